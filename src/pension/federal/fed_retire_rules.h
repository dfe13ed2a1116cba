#pragma once
// The federal retirement rules that depend only on ages and service: the
// minimum retirement age, the immediate and reduced retirement rules, the
// reductions for age and the FERS cost-of-living rate.
#include <vector>

#include "pension/federal/fed_types.h"

namespace kivu {

struct TFedRetireElgibilityRule {
  bool IsMRA = false;  // the age is the member's minimum retirement age
  double Age = 0;
  double YOS = 0;
};

// (62, 5), (60, 20), (MRA, 30).
const std::vector<TFedRetireElgibilityRule>& FedRegularRules();
// (50, 20), (any age, 25).
const std::vector<TFedRetireElgibilityRule>& FedSpecialRules();
// (MRA, 10).
const std::vector<TFedRetireElgibilityRule>& FedEarlyRules();
// Special-category employees and VERA or mandatory retirements.
bool FedUsesSpecialRules(TFedEmployeeType aType, TFedRetireType aRetireType);

// The FERS minimum retirement age by birth year, four decimals.
double FedMRA(int aBirthYear);

// The first age at which one of the rules is met by a member who leaves
// with aYOS years of service reached at aAgeAtYOS; 99 when none is.
double FedNoPenaltyAge(const std::vector<TFedRetireElgibilityRule>& aRules, double aMRA, double aAgeAtYOS,
                       double aYOS);

// FERS MRA+10: 5/12% for each month under 62 when the annuity starts.
double FERSAgeReductionPercent(int aMonthsUnder62);
// CSRS early (VERA): 1/6% for each month under 55 when the annuity starts.
double CSRSAgeReductionPercent(int aMonthsUnder55);

// The FERS COLA from the CPI-W rise in percent, as a rate: up to 2% the CPI,
// 2 to 3% gives 2%, above 3% the CPI less 1.
double FERSCOLARate(double aCPIPercent);

}  // namespace kivu
