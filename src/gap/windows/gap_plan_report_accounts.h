#pragma once
// What the Gap Analysis and Quick Gap windows both ask of the projection's
// persons for the defined-benefit plan report.
#include <functional>

#include "model/model_enums.h"
#include "model/plan_enums.h"

namespace kivu {

class TRetireCalcs;
class TdmDBActReporting;
class TParser;
class TRetirePersonBase;

// The plan type of the person's default pension account; pptNone without one.
TPensionPlanType GapPlanKindOf(TRetireCalcs& aCalcs, int aCS);

// Gives the person's plan text parser the variables plan texts use
// (RetireYOS, RetireDate, DOE, DOB, Age, RetireAge), as they are now.
void SetPlanTextVariables(TParser& aParser, TRetirePersonBase& aPerson);

// Adds to the (initialised) report module every person's defined-benefit
// account that prints the plan report, each with the person's text parser;
// federal plans have reports of their own. Answers the count of accounts.
int AddDBPlanReportAccounts(TdmDBActReporting& aReporting, TRetireCalcs& aCalcs,
                            const std::function<TParser&(TClientSpouse)>& aParser);

}  // namespace kivu
