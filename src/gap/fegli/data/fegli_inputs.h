#pragma once
// What the federal life insurance model is given: the person's pay and
// retirement data, and the elections and dependents of the person's stored
// row; with the rules the calculator applies to a row (a chosen enrollment
// code, the reduce counts that follow a reduction method).
#include <string>

#include "pension/federal/fegli.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TDBDataSet;
class TRetireCalcs;
class TRetirePersonBase;
struct TFEGLICode;

// A dependent who continues after 22, or has no birth date, is given to the
// model as born on this date.
TDateTime FEGLIDefaultDependentDOB();

// The person exists and has a federal defined-benefit plan.
bool FEGLIEligible(TClientSpouse aCS, const TRetireCalcs* aRetireCalcs);

void AssignFEGLIPerson(TFEGLIClass& aModel, const TRetirePersonBase& aPerson, TClientSpouse aCS);
// The elections of the row and its dependents' rows (in their order).
// A multiple outside 1 to 5 of an elected option counts as 1.
void AssignFEGLIElections(TFEGLIClass& aModel, TDBDataSet& aRow, TDBDataSet& aDependents);

// Sets the coverage flags and multiples of the code, writing a field only
// when it is null or differs; nothing else of the row is touched.
void ApplyFEGLICode(TDBDataSet& aRow, const TFEGLICode& aCode);

// The reduce count after a change of method or multiple: with partial
// reduction at most the multiple, otherwise the multiple itself.
int FEGLIReduceCount(TFEGLIMultiplierReduction aMethod, int aMultiplier, int aCount);

// A yearly premium as a monthly one, to cents (ties to even).
Currency FEGLIMonthlyOf(Currency aAnnual);

// "Client" or "Spouse" when the first name is blank.
std::string FEGLIIllustrationFor(const TRetirePersonBase& aPerson, TClientSpouse aCS);
std::string FEGLIMonthName(int aMonth);

}  // namespace kivu
