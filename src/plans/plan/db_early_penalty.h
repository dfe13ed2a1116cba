#pragma once
// How early a defined-benefit member retires and the reduction the plan's
// penalty tables give for it. The account runs its hooks around these.
#include "plans/plan/db_early_retire.h"

namespace kivu {

// Years short of normal retirement for age aAge and service aYOS; 0 for an
// empty requirement list.
double YearsShortOfNormal(const TDBPlanEarlyRetire& aRules, double aAge, double aYOS, double aSSFullRetirementAge);
// Whole months early: from the years short, or from PenaltyAge by age.
int MonthsEarly(const TDBPlanEarlyRetire& aRules, double aYearsShort, double aAge);
// The penalty percent, rounded to four decimals and capped at 100. aYOS
// chooses the table when the penalty is based on service. Past the last
// entry of a multiplier table the last entry's rate goes on applying.
double EarlyPenaltyPercent(const TDBPlanEarlyRetire& aRules, int aMonthsEarly, double aAge, double aYOS);

}  // namespace kivu
