#pragma once
// The survivor and both-alive rows of one calculation, built from the
// member's monthly pension incomes under option 1 and option 2: with the
// member living to the member's life expectancy (the both-lists) or dying at
// retirement (the spouse-lists).
#include "calculators/pension_max/model/pmax_both_values.h"
#include "calculators/pension_max/model/pmax_spouse_values.h"
#include "pension/db_support_records.h"
#include "model/model_enums.h"
#include "shared/rtl/datetime.h"

namespace kivu {

struct TPMaxIncomeLists {
  const TPensionMonthlyValuesList& BothOption1;
  const TPensionMonthlyValuesList& BothOption2;
  const TPensionMonthlyValuesList& SpouseOption1;
  const TPensionMonthlyValuesList& SpouseOption2;
};

// Survivor months from the month of death up to and including the first on
// or after aSpouseFinalDate; after-tax incomes at aEffectiveTaxRate (a
// fraction). Spouse-lists that end first raise the list's out-of-range error.
void BuildSurvivorMonths(TClientSpouse aCS, const TPMaxIncomeLists& aIncomes, TDateTime aSpouseFinalDate,
                         double aEffectiveTaxRate, TPMaxSpouseValuesList& aMonths);

// Months while both live, from aFirstDate (the member aFirstAge old then) up
// to and including the first on or after the member's life-expectancy date
// aMemberLifeDate. Both-lists that end first raise the list's out-of-range
// error.
void BuildBothMonths(TClientSpouse aCS, const TPMaxIncomeLists& aIncomes, TDateTime aFirstDate, double aFirstAge,
                     TDateTime aMemberLifeDate, TPMaxBothMonths& aMonths);

}  // namespace kivu
