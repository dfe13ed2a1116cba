#include "engine/retire_roll_up.h"

#include <memory>

namespace kivu {

TRetireAverageValuesTimePeriod::TRetireAverageValuesTimePeriod(TRetireActMgr* aActMgr, TRetireSideFundAct* aSideFund)
    : TRetireValuesTimePeriod(aActMgr), FAverageConfig(rmtRetireAverage, aSideFund) {
  SetConfig(&FAverageConfig);
}

void RollUpPeriods(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods* aAnnual,
                   TRetireValuesTimePeriod* aTotals, TRetireValuesTimePeriod* aAverages,
                   TRetireValuesTimePeriods& aMonthlyAvgs) {
  const int n = aMonths.Count();
  const int years = n < 2 ? 0 : aMonths[n - 1]->Year() - aMonths[1]->Year() + 1;
  std::unique_ptr<TRetireValuesTimePeriods> scratch;
  if (!aAnnual) {
    scratch = std::make_unique<TRetireValuesTimePeriods>(rmtAnnualTotal, aMonths.ActMgr(), nullptr);
    aAnnual = scratch.get();
  }
  aAnnual->SetCount(years);
  aMonthlyAvgs.SetCount(years);
  int b = 0;
  for (int k = 0; k < years; ++k) {
    const int s = b + 1;
    const int e = aMonths.GetYearEndIndex(s, aMonths[s]->Year());
    TRetireValuesTimePeriod& year = *aAnnual->Items(k);
    // Balances and other point-in-time values come from the year's last month.
    year.Assign(*aMonths[e]);
    for (int i = s; i < e; ++i) year.AddValues(*aMonths[i]);
    if (k == 0) year.Accounts().Transfers().AddCopies(aMonths[0]->Accounts().Transfers());
    TRetireValuesTimePeriod& average = *aMonthlyAvgs.Items(k);
    average.Assign(year);
    average.AverageValues(e - b);
    b = e;
  }
  if (!aTotals || !aAverages) return;
  aTotals->Clear();
  aAverages->Clear();
  if (n > 0) {
    aTotals->Assign(*aMonths[n - 1]);
    for (int i = n - 2; i >= 1; --i) aTotals->AddValues(*aMonths[i]);
    // The retirement-start period's flows count nowhere, its transfers do.
    if (n > 1 && aMonths[0]->Accounts().Transfers().Count() > 0)
      aTotals->Accounts().Transfers().AddCopies(aMonths[0]->Accounts().Transfers());
  }
  aAverages->Assign(*aTotals);
  // A projection of the retirement-start period alone has no month to average over.
  if (n > 1) aAverages->AverageValues(n - 1);
}

}  // namespace kivu
