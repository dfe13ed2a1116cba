// The overview's "Retirement Income Need" group: the average monthly need,
// the average shortfall with its share of the need, and the savings that
// cover the shortfall at retirement. It shows for every kind of plan, so
// the gap reads the same whether the person has a defined-benefit plan or
// an account.
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "gap_core/results/overview_values.h"
#include "gap/results/pages/overview_value_group.h"
#include "gap/results/pages/pension_overview.h"
#include "model/calc_settings/retire_calc_settings.h"

#include <algorithm>

namespace kivu {

void TfrmPensionOverview::UpdateIncomeNeed() {
  TRetireSavingValues& values = FRetireCalcs->RetireValues();
  const TRetireValuesTimePeriod& averages = values.Averages();
  const bool taxNeutral = FRetireCalcs->Settings().TaxMethod() == rtmNone;
  FNeedGroup->Clear();
  FNeedGroup->AddRow("Average Monthly Income Need", {OverviewMoney(averages.TotalNeed())});
  FNeedGroup->AddRow("Average Monthly Shortfall", {ShortfallWithPercent(averages.Shortfall(), averages.ShortfallPercent())});
  // Under a tax method the need is after taxes and is met by pre-tax savings.
  const Currency atRetirement = values.GetLumpSumSavingsNeeded(taxNeutral ? rtsmNoTaxes : rtsmPreTaxMoney, true, 0);
  FNeedGroup->AddRow("Savings Needed at Retirement", {OverviewMoney(std::max(atRetirement, Currency()))});
  FNeedGroup->show();
}

}  // namespace kivu
