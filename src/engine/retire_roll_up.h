#pragma once
// The monthly periods of a projection rolled up into calendar years, the
// years' average months, the totals over the whole retirement and its
// average month.
#include "engine/retire_values_time_periods.h"
#include "model/income_need/income_need_record.h"

namespace kivu {

// A period over the whole retirement (its totals or its average month).
class TRetireAverageValuesTimePeriod : public TRetireValuesTimePeriod {
public:
  TRetireAverageValuesTimePeriod(TRetireActMgr* aActMgr, TRetireSideFundAct* aSideFund);
  std::string ClassName() const override { return "TRetireAverageValuesTimePeriod"; }
  TRetireIncomeNeedConfig& AverageConfig() { return FAverageConfig; }

private:
  TRetireIncomeNeedConfig FAverageConfig;
};

// Builds aAnnual and aMonthlyAvgs (one period per calendar year after the
// retirement-start period: the year's last month's balances, the year's
// flows, and those flows per month of the year), and aTotals and aAverages
// (the flows of every month but the retirement-start period, whose
// transfers alone are kept, and those per month). aTotals and aAverages may
// be null; without aAnnual the years are still formed for aMonthlyAvgs.
void RollUpPeriods(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods* aAnnual,
                   TRetireValuesTimePeriod* aTotals, TRetireValuesTimePeriod* aAverages,
                   TRetireValuesTimePeriods& aMonthlyAvgs);

}  // namespace kivu
