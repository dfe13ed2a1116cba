#include "engine/retire_roll_up.h"

#include <memory>
#include <vector>

#include "model/tax/retire_act_tax.h"

namespace kivu {

namespace {

// One calendar year of the months: its first and last month, and whether
// the year adds into the retirement totals as its months would, one sum
// for a dozen.
struct TYearSpan {
  int First;
  int Last;
  bool SumsLikeMonths;
};

// The months hold nothing whose order or merging a sum of sums could
// change: no budget, custom-expense or account-tax items.
bool MonthsHoldNoNeedItems(const TRetireValuesMonthlyMonies& aMonths, int aFirst, int aLast) {
  for (int i = aFirst; i <= aLast; ++i) {
    const TRetireValuesTimePeriod& month = *aMonths[i];
    if (!month.BudgetItems().IsEmpty() || !month.CustomExpenses().IsEmpty() || !month.ActTaxes().IsEmpty())
      return false;
  }
  return true;
}

// The year, read before the retirement-start period's transfers are added
// to the first one, holds no transfers, no rates met in it or in its last
// month, and no tier on any entry: lists the totals keep in month order.
bool YearHoldsNoOrderedLists(const TRetireValuesTimePeriod& aYear, const TRetireValuesTimePeriod& aLastMonth) {
  const TRetireAccountIncomes& entries = aYear.Accounts();
  if (entries.Transfers().Count() > 0 || !entries.TaxRates().IsEmpty()) return false;
  if (!aLastMonth.Accounts().TaxRates().IsEmpty()) return false;
  for (int i = 0; i < entries.Count(); ++i)
    if (!entries[i]->TaxTiers().IsEmpty()) return false;
  return true;
}

// Every account of aYear already has its entry in aTotals: adding the
// year makes no entry, whose place and balances would come from the
// months in the order the totals take them.
bool AccountsAllIn(const TRetireValuesTimePeriod& aYear, const TRetireValuesTimePeriod& aTotals) {
  const TRetireAccountIncomes& entries = aYear.Accounts();
  for (int i = 0; i < entries.Count(); ++i)
    if (!aTotals.Accounts().ByAccount(entries[i]->Account())) return false;
  return true;
}

void AddMonthsBackwards(TRetireValuesTimePeriod& aTotals, const TRetireValuesMonthlyMonies& aMonths, int aFrom,
                        int aDownTo) {
  for (int i = aFrom; i >= aDownTo; --i) aTotals.AddValues(*aMonths[i]);
}

// Builds year k of aSpans into aAnnual and its average month into aMonthlyAvgs.
void BuildYear(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods& aAnnual,
               TRetireValuesTimePeriods& aMonthlyAvgs, std::vector<TYearSpan>& aSpans, int k) {
  TYearSpan& span = aSpans[static_cast<size_t>(k)];
  const int s = span.First;
  const int e = span.Last;
  TRetireValuesTimePeriod& year = *aAnnual.Items(k);
  // Balances and other point-in-time values come from the year's last month.
  year.Assign(*aMonths[e]);
  for (int i = s; i < e; ++i) year.AddValues(*aMonths[i]);
  span.SumsLikeMonths = YearHoldsNoOrderedLists(year, *aMonths[e]) && MonthsHoldNoNeedItems(aMonths, s, e);
  if (k == 0) year.Accounts().Transfers().AddCopies(aMonths[0]->Accounts().Transfers());
  TRetireValuesTimePeriod& average = *aMonthlyAvgs.Items(k);
  average.Assign(year);
  average.AverageValues(e - s + 1);
}

// The totals as the last month and then every month before it down to the
// first after the retirement-start period, taken a year at a time where
// that sums the same; answers whether the retirement-start period's
// transfers came along with the first year. Each year is built just before
// the totals take it in, from the last year back, so the months a year
// reads are still at hand when the totals read them again.
bool YearsAndTotals(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods& aAnnual,
                    TRetireValuesTimePeriods& aMonthlyAvgs, std::vector<TYearSpan>& aSpans,
                    TRetireValuesTimePeriod& aTotals) {
  const int n = aMonths.Count();
  const int years = static_cast<int>(aSpans.size());
  bool startTransfers = false;
  bool anyYear = false;
  BuildYear(aMonths, aAnnual, aMonthlyAvgs, aSpans, years - 1);
  const TYearSpan& lastYear = aSpans.back();
  bool lastAsYear = false;
  if (lastYear.SumsLikeMonths) {
    aTotals.Assign(*aAnnual.Items(years - 1));
    lastAsYear = aTotals.Accounts().Count() == aMonths[n - 1]->Accounts().Count();
    if (!lastAsYear) aTotals.Clear();
  }
  if (lastAsYear) {
    anyYear = true;
    startTransfers = years == 1;
  } else {
    aTotals.Assign(*aMonths[n - 1]);
    AddMonthsBackwards(aTotals, aMonths, n - 2, lastYear.First);
  }
  for (int k = years - 2; k >= 0; --k) {
    BuildYear(aMonths, aAnnual, aMonthlyAvgs, aSpans, k);
    const TYearSpan& span = aSpans[static_cast<size_t>(k)];
    const TRetireValuesTimePeriod& year = *aAnnual.Items(k);
    if (span.SumsLikeMonths && AccountsAllIn(year, aTotals)) {
      aTotals.AddValues(year);
      anyYear = true;
      if (k == 0) startTransfers = true;
    } else {
      AddMonthsBackwards(aTotals, aMonths, span.Last, span.First);
    }
  }
  if (anyYear) {
    // The ignored income is listed by account in the order the months
    // bring them.
    TActIgnoredIncomes& ignored = aTotals.IgnoredIncomes();
    ignored.Assign(aMonths[n - 1]->IgnoredIncomes());
    for (int i = n - 2; i >= 1; --i) ignored.AddActs(aMonths[i]->IgnoredIncomes());
  }
  return startTransfers;
}

}  // namespace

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
  thread_local std::vector<TYearSpan> spans;
  spans.clear();
  int b = 0;
  for (int k = 0; k < years; ++k) {
    const int s = b + 1;
    const int e = aMonths.GetYearEndIndex(s, aMonths[s]->Year());
    spans.push_back({s, e, false});
    b = e;
  }
  const bool totals = aTotals && aAverages;
  // Every year ends on a month of the list: the totals can take the years in.
  const bool byYears = totals && n > 0 && years > 0 && b == n - 1;
  if (!byYears)
    for (int k = 0; k < years; ++k) BuildYear(aMonths, *aAnnual, aMonthlyAvgs, spans, k);
  if (!totals) return;
  aTotals->Clear();
  aAverages->Clear();
  if (n > 0) {
    bool startTransfers = false;
    if (byYears) {
      startTransfers = YearsAndTotals(aMonths, *aAnnual, aMonthlyAvgs, spans, *aTotals);
    } else {
      aTotals->Assign(*aMonths[n - 1]);
      AddMonthsBackwards(*aTotals, aMonths, n - 2, 1);
    }
    // The retirement-start period's flows count nowhere, its transfers do.
    if (!startTransfers && n > 1 && aMonths[0]->Accounts().Transfers().Count() > 0)
      aTotals->Accounts().Transfers().AddCopies(aMonths[0]->Accounts().Transfers());
  }
  aAverages->Assign(*aTotals);
  // A projection of the retirement-start period alone has no month to average over.
  if (n > 1) aAverages->AverageValues(n - 1);
}

}  // namespace kivu
