#pragma once
// The rules of the person input page, free of the UI: the raise check
// number, the Social Security items that show, the reduction year and its
// warning, the data check and whether the previous Social Security value
// can fill the new full-retirement-age value. The page fills the input
// structs from its editors and applies the answers.
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

// The earliest birth date the page takes: 1 January of the current year
// less 106, so the range moves with the clock as its upper end does.
TDateTime PersonDOBMin();
// The latest: 1 January of the current year less 17, so a young employee
// can always be entered.
TDateTime PersonDOBMax();
// The birth date given to the person: an earlier or empty date counts as
// the earliest.
TDateTime AssignedPersonDOB(TDateTime aDOB, bool aEmpty);

// ---- raises ----
// The stored raise check number once the page has looked at it: with
// monthly pay a month outside 1 to 12 becomes 6, otherwise a number above
// the pay per year becomes 1.
int CorrectedRaiseCheckNo(int aPayPerYear, int aStoredNo);
// The number given to the person: the month when the month list shows
// (monthly pay with raises), limited to the pay per year, else the check
// number; 1 when empty, below 1 or (check number) above the pay per year.
int PersonRaiseCheckNo(bool aMonthListShown, int aPayPerYear, bool aEmpty, int aStoredNo);

// ---- Social Security ----
struct TPersonSSInput {
  bool SpousePage = false;
  // The client's account claims through a stored scenario (start method 4).
  bool ClientUsesScenario = false;
  int StartMethod = 0;
  int ValueMethod = 0;
  bool HasSpouse = false;
  bool HasMaxCOLA = false;
  bool UseMinimumRaise = false;
  bool TaxMethodNone = true;
  bool ReduceChecked = false;
  // At least one stored scenario besides "None".
  bool ScenariosAllowed = false;
};

struct TPersonSSVisibility {
  bool Group = true;
  // The start method the rest of the page works with; 1 where a stored 4
  // has no scenario to claim with.
  int StartMethod = 0;
  bool Scenario = false;
  bool StartAge = false;
  bool ValueMethod = false;
  bool Survivor = false;
  bool MaxCOLA = false;
  bool MaxCOLAValueEnabled = false;
  bool FRAValuePresent = false;
  bool FRAValueFRA = false;
  bool SpecificValue = false;
  bool PercentOfCalc = false;
  bool IncomeYears = false;
  bool UseMinimumRaise = false;
  bool MinimumRaise = false;
  bool PercentTaxable = false;
  bool Reduce = false;
  bool ReduceValues = false;
};
TPersonSSVisibility PersonSSVisibility(const TPersonSSInput& aIn);

// The start-method items offered: 0 to 3, and 4 with a stored scenario.
std::vector<int> SSStartMethodItems(bool aScenariosAllowed);
// A stored start method 4 without a scenario becomes 1.
int CorrectedSSStartMethod(int aStored, bool aScenariosAllowed);

// A fractional SSPERCENT counts as the whole percent below it.
int LoadedSSPercent(double aStored);
// SSIncomeYears outside 10 to 35 becomes 35.
int CorrectedSSIncomeYears(int aStored);

// The reduction year taken for an empty or negative one.
int DefaultSSReductionYear(int aRetireYear, int aLifeExpectYear);
// The warning when the year does not lie in retirement, else empty.
std::string SSReductionYearWarning(int aYear, int aRetireYear, int aLifeExpectYear);

// ---- data check ----
enum TPersonCheckField { pcfDOB, pcfIncome, pcfLifeExpectAge };
struct TPersonDataError {
  TPersonCheckField Field;
  std::string Text;
};
struct TPersonCheckInput {
  TDateTime DOB = 0;
  bool DOBEmpty = true;
  double Income = 0;
  int LifeExpectMethod = 0;
  double LifeExpectAge = 0;
  double RetireAge = 0;
};
std::vector<TPersonDataError> CheckPersonData(const TPersonCheckInput& aIn);

// ---- the previous Social Security value ----
// Value methods 1 ("Value at FRA") and 2 (FRA value in today's dollars).
struct TPersonOldSSValue {
  double OldMonthlyValue = 0;
  int ValueMethod = 0;
  double FRAValueFRA = 0;
  double FRAValuePresent = 0;
};
bool CanSSValueBeUpdated(const TPersonOldSSValue& aIn);

}  // namespace kivu
