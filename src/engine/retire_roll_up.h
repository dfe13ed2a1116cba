#pragma once
// The monthly periods of a projection rolled up into calendar years, the
// years' average months, the totals over the whole retirement and its
// average month.
#include <cstdint>
#include <memory>
#include <span>

#include "engine/projection_seams.h"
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

// RollUpPeriods with each year built as soon as the run is done with its
// months, while they are still in cache, and the totals after the run.
// Begin before the run (its months laid out), MonthsDone from the run,
// BalanceChanged and EntryAdded for what changes the months after the
// run, then Finish; the periods come out as RollUpPeriods makes them from
// the finished months.
class TRollUpInRun final : public IRunMonthsDone {
public:
  TRollUpInRun();
  ~TRollUpInRun();
  TRollUpInRun(const TRollUpInRun&) = delete;
  TRollUpInRun& operator=(const TRollUpInRun&) = delete;

  void Begin(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods& aAnnual,
             TRetireValuesTimePeriods& aMonthlyAvgs);
  // Builds every year ending on or before month aLastIndex not built yet.
  void MonthsDone(int aLastIndex) override;
  // The next year built from months aFirst to aLast takes its entries'
  // flows from aFlows rather than from adding up its months' entries.
  void YearFlowsBooked(int aFirst, int aLast, std::span<const TEntryYearFlows> aFlows, std::uint64_t aUsed) override;
  // The next year built from months aFirst to aLast adds up its months'
  // entries of the accounts of aPaying alone.
  void YearEntriesBooked(int aFirst, int aLast, std::span<const std::uint64_t> aListed,
                         std::uint64_t aPaying) override;
  // Month aIndex's entry of aAct took aBalance after the run: the years
  // built follow it; false when they cannot.
  bool BalanceChanged(int aIndex, const TRetireAccount* aAct, Currency aBalance);
  // Month aIndex gained an entry after the run: false when a year built
  // from it is out of date.
  bool EntryAdded(int aIndex) const;
  // Builds the years left and the totals (either may be null, as for
  // RollUpPeriods); false when the months no longer fit the years laid out,
  // and nothing is made.
  bool Finish(TRetireValuesTimePeriod* aTotals, TRetireValuesTimePeriod* aAverages);

private:
  struct TSpans;
  std::unique_ptr<TSpans> FSpans;
  const TRetireValuesMonthlyMonies* FMonths = nullptr;
  TRetireValuesTimePeriods* FAnnual = nullptr;
  TRetireValuesTimePeriods* FMonthlyAvgs = nullptr;
  int FCount = 0;
  TDateTime FFirstDate = 0;
  TDateTime FLastDate = 0;
  int FBuilt = 0;
  // Told by the run for the year it is finishing (none: FFlowsLast -1).
  int FFlowsFirst = -1;
  int FFlowsLast = -1;
  std::span<const TEntryYearFlows> FFlows;
  std::uint64_t FFlowsUsed = 0;
  // Told by the run for the year it is finishing (none: FListedLast -1).
  int FListedFirst = -1;
  int FListedLast = -1;
  std::span<const std::uint64_t> FListed;
  std::uint64_t FPaying = 0;
};

}  // namespace kivu
