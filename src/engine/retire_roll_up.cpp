#include "engine/retire_roll_up.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <vector>

namespace kivu {

namespace {

// One calendar year of the months: its first and last month, whether the
// year adds into the retirement totals as its months would, one sum for a
// dozen, and whether the year or its last month lists tax rates.
struct TYearSpan {
  int First;
  int Last;
  bool SumsLikeMonths;
  bool HasRates;
};

// The month holds something whose order or merging a sum of sums could
// change: budget or custom-expense items.
bool HoldsNeedItems(const TRetireValuesTimePeriod& aMonth) {
  return !aMonth.BudgetItems().IsEmpty() || !aMonth.CustomExpenses().IsEmpty();
}

bool MonthsHoldNoNeedItems(const TRetireValuesMonthlyMonies& aMonths, int aFirst, int aLast) {
  for (int i = aFirst; i <= aLast; ++i)
    if (HoldsNeedItems(*aMonths[i])) return false;
  return true;
}

// The year, read before the retirement-start period's transfers are added
// to the first one, holds no transfers (a list the totals keep in month
// order), and every tier line of its months went into a line of exactly
// its own rates: the year's entries hold each month's lines as they were,
// merged only with their equals (the totals' account taxes are summed
// from the months themselves, SumTotalsActTaxesOnRead). Each entry's tier lines
// also ascend by bracket, and the entry is the one its account is found
// by, so that where the lines land in the totals does not depend on which
// month brought them first.
bool YearKeepsMonthLines(const TRetireValuesTimePeriod& aYear) {
  const TRetireAccountIncomes& entries = aYear.Accounts();
  if (entries.Transfers().Count() > 0 || entries.NearRatesMerged()) return false;
  for (int i = 0; i < entries.Count(); ++i) {
    const TRetireAccountIncome& entry = *entries[i];
    if (entry.TaxTiers().IsEmpty()) continue;
    if (!entry.TaxTiers().BracketsAscend()) return false;
    // Without repeated accounts an account's entry is the one it is found by.
    if ((entries.HasRepeats() || !entry.Account()) && entries.ByAccount(entry.Account()) != &entry) return false;
  }
  return true;
}

// Where the months from a year's last one back first bring an entry: the
// month and the place in its list. What the totals lack they append in
// this order.
struct TMet {
  int Month = -1;
  int Place = -1;
};

// aEarlier is brought before aLater.
bool BroughtBefore(const TMet& aEarlier, const TMet& aLater) {
  return aEarlier.Month > aLater.Month || (aEarlier.Month == aLater.Month && aEarlier.Place < aLater.Place);
}

// Adding year aSpan's entries (the year built from its last month and then
// the months before it) to aTotals makes the totals' entries adding its
// months from the last back would make. Each of the year's tier lines
// stands for month lines of exactly its rates, so it meets the totals' line
// they would meet; what is left is the order and the balances of what gets
// appended. The last month's entries come first in the year, in its order,
// and would be appended in that order either way. What the earlier months
// bring besides the year lists in the order they first bring it: the
// entries of it new to the totals must come in the order the months from
// the last back bring them. A new entry is made from the latest month
// holding its account, so it must have that month's balances; its tier
// lines, there and in the year, ascend by bracket, which is the order the
// lines merged into it keep.
bool TotalsTakeYearEntriesAsMonths(const TRetireValuesTimePeriod& aYear, const TYearSpan& aSpan,
                                   const TRetireValuesMonthlyMonies& aMonths, const TRetireValuesTimePeriod& aTotals) {
  const TRetireValuesTimePeriod& lastMonth = *aMonths[aSpan.Last];
  const TRetireAccountIncomes& entries = aYear.Accounts();
  TMet previous{aSpan.Last, -1};
  for (int i = lastMonth.MonthAccounts().Count(); i < entries.Count(); ++i) {
    const TRetireAccountIncome& entry = *entries[i];
    if (aTotals.Accounts().ByAccount(entry.Account())) continue;
    TMet met;
    for (int m = aSpan.Last - 1; m >= aSpan.First && met.Place < 0; --m)
      if (const int place = aMonths[m]->MonthAccounts().IndexOfAct(entry.Account()); place >= 0) met = {m, place};
    if (met.Place < 0 || !BroughtBefore(previous, met)) return false;
    const TRetireAccountIncome& made = *aMonths[met.Month]->MonthAccounts()[met.Place];
    if (made.Balance() != entry.Balance() || made.AltBalance() != entry.AltBalance() ||
        !made.TaxTiers().BracketsAscend())
      return false;
    previous = met;
  }
  return true;
}

void AddMonthsBackwards(TRetireValuesTimePeriod& aTotals, const TRetireValuesMonthlyMonies& aMonths, int aFrom,
                        int aDownTo) {
  for (int i = aFrom; i >= aDownTo; --i) aTotals.AddValues(*aMonths[i]);
}

// What the totals list in the order the months bring it from the last one
// back: the ignored income by account, and the rates met from the month
// before the last (a copied period lists none of its own). Gathered while
// each year's months are at hand, the years taken from the last back.
struct TMonthsBack {
  TActIgnoredIncomes Ignored;
  // The few distinct rates, unboxed.
  std::vector<double> Rates;

  void Clear() {
    Ignored.Clear();
    Rates.clear();
  }
  // Whether aRate is listed: a plain walk, as the list holds a few rates
  // (std::find's unrolled search costs more to set up than it saves here).
  bool Holds(double aRate) const {
    for (const double rate : Rates)
      if (rate == aRate) return true;
    return false;
  }
  // Takes in months aLast down to aFirst, which list rates only when
  // aRates, just after aYear was built from them: the year holds income
  // left unused when one of its months does (its copy of the last month
  // and every other month's added in), and its rates list every rate its
  // months before the last list (their lists merged into it, exact
  // repeats left out; a copy lists none of its own). So a year without
  // unused income has no month to ask, and once the rates taken in hold
  // every rate of the year, the months before bring none new.
  void Take(const TRetireValuesMonthlyMonies& aMonths, int aFirst, int aLast, bool aRates,
            const TRetireValuesTimePeriod& aYear) {
    if (!aYear.IgnoredIncomes().IsEmpty())
      for (int i = aLast; i >= aFirst; --i) {
        const TActIgnoredIncomes& ignored = aMonths[i]->IgnoredIncomes();
        if (!ignored.IsEmpty()) Ignored.AddActs(ignored);
      }
    if (!aRates) return;
    const auto held = [&](double aRate) { return Holds(aRate); };
    const int top = std::min(aLast, aMonths.Count() - 2);
    if (top < aFirst) return;
    for (const TDoubleClass* rate : aMonths[top]->MonthAccounts().TaxRates())
      if (!held(rate->Value())) Rates.push_back(rate->Value());
    // The months before top are among the year's before its last, so each
    // rate one of them brings anew is one of the year's not held so far:
    // counted, the walk ends when the year's are all held.
    const TDoubleList& yearRates = aYear.Accounts().TaxRates();
    const int wanted = yearRates.Count();
    int holding = static_cast<int>(std::count_if(yearRates.begin(), yearRates.end(),
                                                 [&](const TDoubleClass* aRate) { return held(aRate->Value()); }));
    for (int i = top - 1; i >= aFirst && holding < wanted; --i)
      for (const TDoubleClass* rate : aMonths[i]->MonthAccounts().TaxRates())
        if (!held(rate->Value())) {
          Rates.push_back(rate->Value());
          ++holding;
        }
  }
  // Takes in what aLater took from later months than any taken here: the
  // same lists as taking in those months.
  void TakeLater(const TMonthsBack& aLater) {
    if (!aLater.Ignored.IsEmpty()) Ignored.AddActs(aLater.Ignored);
    for (double rate : aLater.Rates)
      if (!Holds(rate)) Rates.push_back(rate);
  }
};

// Whether a month lists aCount entries, with no transfers or rates a sum of
// them would take in: in a year whose months all do, as many as the run's
// sums have bits, the entries' flows are the run's sums.
bool MonthTakesYearFlows(const TRetireAccountIncomes& aEntries, int aCount) {
  return aEntries.Count() == aCount && !aEntries.HasRepeats() && !aEntries.NearRatesMerged() &&
         aEntries.Transfers().Count() == 0 && aEntries.TaxRates().IsEmpty() && aEntries.WithdrawalRates().IsEmpty();
}

// The bits set in aBits, counted inline: the build targets no instruction
// for it, and std::popcount then calls the runtime's routine (some 20
// instructions with the call, a few hundred times a recompute here).
constexpr int BitCount(std::uint64_t aBits) {
  aBits -= (aBits >> 1) & 0x5555555555555555u;
  aBits = (aBits & 0x3333333333333333u) + ((aBits >> 2) & 0x3333333333333333u);
  aBits = (aBits + (aBits >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  return static_cast<int>((aBits * 0x0101010101010101u) >> 56);
}
static_assert(BitCount(0) == 0 && BitCount(0b1011) == 3 && BitCount(~std::uint64_t{0}) == 64 &&
              BitCount(std::uint64_t{1} << 63) == 1);

// The places of the run's paying accounts in months listing the accounts
// of a year by the run's bits, each month's entries there added up alone.
struct TPayingPlaces {
  // The first Count hold places.
  std::array<int, 64> Places;
  int Count = 0;
  std::span<const int> Span() const { return {Places.data(), static_cast<size_t>(Count)}; }
};

// The places of the accounts of aPaying among those of aListed, in aPlaces;
// false when some paying account is not listed.
bool NotePayingPlaces(std::uint64_t aListed, std::uint64_t aPaying, TPayingPlaces& aPlaces) {
  if ((aPaying & ~aListed) != 0) return false;
  aPlaces.Count = 0;
  for (std::uint64_t bits = aPaying; bits != 0; bits &= bits - 1) {
    const std::uint64_t below = (bits & (~bits + 1)) - 1;
    aPlaces.Places[static_cast<size_t>(aPlaces.Count++)] = BitCount(aListed & below);
  }
  return true;
}

// Whether a month lists aCount entries, without repeats, near merges or
// transfers. In a year whose months all do, each as many as the run's
// bits of the accounts it lists, the run made each month's entries of
// those accounts in their order, into a list it found empty, so a list no
// longer than that holds no other. The places of the accounts not paying
// then hold the booking of balances the last month's hold, and the year
// adds up the paying places and the accounts its last month lacks alone.
bool MonthAddsAtPlaces(const TRetireAccountIncomes& aEntries, int aCount) {
  return aEntries.Count() == aCount && !aEntries.HasRepeats() && !aEntries.NearRatesMerged() &&
         aEntries.Transfers().Count() == 0;
}

// Builds year k of aSpans into aAnnual and its average month into
// aMonthlyAvgs; with aFlows (for exactly the year's months) the entries
// take the run's sums of their flows instead of each month's, and with
// aListed (the accounts each of the year's months lists) only the entries
// of the accounts of aPaying, and of those the last month does not list,
// add up their months'.
void BuildYear(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods& aAnnual,
               TRetireValuesTimePeriods& aMonthlyAvgs, std::vector<TYearSpan>& aSpans, int k,
               std::span<const TEntryYearFlows> aFlows = {}, std::uint64_t aUsed = 0,
               std::span<const std::uint64_t> aListed = {}, std::uint64_t aPaying = 0) {
  TYearSpan& span = aSpans[static_cast<size_t>(k)];
  const int s = span.First;
  const int e = span.Last;
  TRetireValuesTimePeriod& year = *aAnnual.Items(k);
  const TRetireValuesTimePeriod& last = *aMonths[e];
  // The year's account taxes and its average month's are its months',
  // summed when read.
  year.SumActTaxesOnRead();
  // Balances and other point-in-time values come from the year's last month.
  // A fast path checks each earlier month as it comes to it, where it reads
  // the month anyway; a month that fails sends the year to the next path,
  // which assigns the year anew, writing over all the failed one wrote.
  bool built = false;
  // Some month before the last holds budget or custom-expense items.
  bool needItems = false;
  if (!aFlows.empty()) {
    const int count = BitCount(aUsed);
    built = MonthTakesYearFlows(last.MonthAccounts(), count) && year.AssignWithYearFlows(last, aFlows, aUsed);
    for (int i = s; built && i < e; ++i) {
      const TRetireValuesTimePeriod& month = *aMonths[i];
      built = MonthTakesYearFlows(month.MonthAccounts(), count);
      if (!built) break;
      year.AddValuesButEntries(month);
      needItems |= HoldsNeedItems(month);
    }
  }
  TPayingPlaces paying;
  if (!built && static_cast<int>(aListed.size()) == e - s + 1) {
    // The last month's accounts come first in the year, in its order; the
    // places of those paying are the same in every month listing the same.
    const std::uint64_t yearListed = aListed.back();
    const int yearCount = BitCount(yearListed);
    built = NotePayingPlaces(yearListed, aPaying & yearListed, paying) &&
            MonthAddsAtPlaces(last.MonthAccounts(), yearCount);
    if (built) year.Assign(last);
    needItems = false;
    for (int i = s; built && i < e; ++i) {
      const TRetireValuesTimePeriod& month = *aMonths[i];
      const std::uint64_t listed = aListed[static_cast<size_t>(i - s)];
      built = MonthAddsAtPlaces(month.MonthAccounts(), listed == yearListed ? yearCount : BitCount(listed));
      if (!built) break;
      year.AddValuesButEntries(month);
      if (listed == yearListed)
        year.Accounts().AddEntriesAt(month.MonthAccounts(), paying.Span());
      else
        built = year.Accounts().AddEntriesOfSlots(month.MonthAccounts(), listed, yearListed, aPaying);
      needItems |= HoldsNeedItems(month);
    }
  }
  if (!built) {
    year.Assign(last);
    for (int i = s; i < e; ++i) year.AddValues(*aMonths[i]);
    needItems = !MonthsHoldNoNeedItems(aMonths, s, e - 1);
  }
  span.SumsLikeMonths = !needItems && !HoldsNeedItems(last) && YearKeepsMonthLines(year);
  span.HasRates = !year.Accounts().TaxRates().IsEmpty() || !aMonths[e]->MonthAccounts().TaxRates().IsEmpty();
  if (k == 0) year.Accounts().Transfers().AddCopies(aMonths[0]->MonthAccounts().Transfers());
  TRetireValuesTimePeriod& average = *aMonthlyAvgs.Items(k);
  average.SumActTaxesOnRead();
  average.AssignAveraged(year, e - s + 1);
}

// The calendar years after the retirement-start period; answers the index
// of the last month a year ends on.
int LayOutYears(const TRetireValuesMonthlyMonies& aMonths, std::vector<TYearSpan>& aSpans) {
  const int n = aMonths.Count();
  const int years = n < 2 ? 0 : aMonths[n - 1]->Year() - aMonths[1]->Year() + 1;
  aSpans.clear();
  int b = 0;
  for (int k = 0; k < years; ++k) {
    const int s = b + 1;
    const int e = aMonths.GetYearEndIndex(s, aMonths[s]->Year());
    aSpans.push_back({s, e, false, false});
    b = e;
  }
  return b;
}

// The totals as the last month and then every month before it down to the
// first after the retirement-start period, taken a year at a time where
// that sums the same; answers whether the retirement-start period's
// transfers came along with the first year. Each year is built just before
// the totals take it in, from the last year back, so the months a year
// reads are still at hand when the totals read them again. With aBuilt the
// years were built already, each with what it took in from its months.
bool YearsAndTotals(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods& aAnnual,
                    TRetireValuesTimePeriods& aMonthlyAvgs, std::vector<TYearSpan>& aSpans,
                    TRetireValuesTimePeriod& aTotals, const std::vector<TMonthsBack>* aBuilt) {
  const int n = aMonths.Count();
  const int years = static_cast<int>(aSpans.size());
  bool startTransfers = false;
  bool anyYear = false;
  // A whole year brings its rates in another order than its months.
  bool ratesByYear = false;
  thread_local TMonthsBack back;
  back.Clear();
  auto take = [&](int k) {
    const TYearSpan& span = aSpans[static_cast<size_t>(k)];
    if (aBuilt) back.TakeLater((*aBuilt)[static_cast<size_t>(k)]);
    else back.Take(aMonths, span.First, span.Last, span.HasRates, *aAnnual.Items(k));
  };
  if (!aBuilt) BuildYear(aMonths, aAnnual, aMonthlyAvgs, aSpans, years - 1);
  const TYearSpan& lastYear = aSpans.back();
  take(years - 1);
  const TRetireValuesTimePeriod& last = *aAnnual.Items(years - 1);
  const TRetireValuesTimePeriod& lastMonth = *aMonths[n - 1];
  // The last year stands for the last month and the months before it when
  // those bring no entry the last month lacks.
  if (lastYear.SumsLikeMonths && last.Accounts().Count() == lastMonth.MonthAccounts().Count()) {
    aTotals.Assign(last);
    anyYear = true;
    ratesByYear = lastYear.HasRates;
    startTransfers = years == 1;
  } else {
    aTotals.Assign(lastMonth);
    AddMonthsBackwards(aTotals, aMonths, n - 2, lastYear.First);
  }
  for (int k = years - 2; k >= 0; --k) {
    if (!aBuilt) BuildYear(aMonths, aAnnual, aMonthlyAvgs, aSpans, k);
    const TYearSpan& span = aSpans[static_cast<size_t>(k)];
    take(k);
    const TRetireValuesTimePeriod& year = *aAnnual.Items(k);
    if (span.SumsLikeMonths && TotalsTakeYearEntriesAsMonths(year, span, aMonths, aTotals)) {
      aTotals.AddValues(year);
      anyYear = true;
      ratesByYear |= span.HasRates;
      if (k == 0) startTransfers = true;
    } else {
      AddMonthsBackwards(aTotals, aMonths, span.Last, span.First);
    }
  }
  // The ignored income and the rates are listed in the order the months
  // bring them, which a whole year does otherwise.
  if (anyYear) aTotals.IgnoredIncomes().Assign(back.Ignored);
  if (ratesByYear) {
    TDoubleList& rates = aTotals.Accounts().TaxRates();
    rates.Clear();
    for (double rate : back.Rates) rates.Add(rate);
  }
  return startTransfers;
}

}  // namespace

TRetireAverageValuesTimePeriod::TRetireAverageValuesTimePeriod(TRetireActMgr* aActMgr, TRetireSideFundAct* aSideFund)
    : TRetireValuesTimePeriod(aActMgr), FAverageConfig(rmtRetireAverage, aSideFund) {
  SetConfig(&FAverageConfig);
}

namespace {

// The totals' account taxes are the last month's and then every month's
// before it down to the first after the retirement-start period (that
// period's alone when it is the only one), summed when read, whatever the
// totals take in whole: a year's list holds its last month's items first
// and the others in its months' order, which the months from the last back
// bring in another order wherever an item first comes in a month before
// the last one of its year, and a year's near brackets may merge otherwise
// than its months'.
void SumTotalsActTaxesOnRead(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriod& aTotals) {
  const int n = aMonths.Count();
  aTotals.SumActTaxesOnReadOf(aMonths, n - 1, n > 1 ? 1 : 0);
}

// The totals and their average month from the months and aSpans, the years
// of aAnnual and aMonthlyAvgs built already when aBuilt (what each year
// took in from its months).
void RollUpTotals(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods& aAnnual,
                  TRetireValuesTimePeriod* aTotals, TRetireValuesTimePeriod* aAverages,
                  TRetireValuesTimePeriods& aMonthlyAvgs, std::vector<TYearSpan>& aSpans,
                  const std::vector<TMonthsBack>* aBuilt) {
  const int n = aMonths.Count();
  const int years = static_cast<int>(aSpans.size());
  const bool totals = aTotals && aAverages;
  // Every year ends on a month of the list: the totals can take the years in.
  const bool byYears = totals && n > 0 && years > 0 && aSpans.back().Last == n - 1;
  if (!byYears && !aBuilt)
    for (int k = 0; k < years; ++k) BuildYear(aMonths, aAnnual, aMonthlyAvgs, aSpans, k);
  if (!totals) return;
  // The average first: its noted entries go unmade.
  aAverages->Clear();
  aTotals->Clear();
  SumTotalsActTaxesOnRead(aMonths, *aTotals);
  aAverages->SumActTaxesOnRead();
  if (n > 0) {
    bool startTransfers = false;
    if (byYears) {
      startTransfers = YearsAndTotals(aMonths, aAnnual, aMonthlyAvgs, aSpans, *aTotals, aBuilt);
    } else {
      aTotals->Assign(*aMonths[n - 1]);
      AddMonthsBackwards(*aTotals, aMonths, n - 2, 1);
    }
    // The retirement-start period's flows count nowhere, its transfers do.
    if (!startTransfers && n > 1 && aMonths[0]->MonthAccounts().Transfers().Count() > 0)
      aTotals->Accounts().Transfers().AddCopies(aMonths[0]->MonthAccounts().Transfers());
  }
  // A projection of the retirement-start period alone has no month to average over.
  if (n > 1)
    aAverages->AssignAveraged(*aTotals, n - 1);
  else
    aAverages->Assign(*aTotals);
}

}  // namespace

void RollUpPeriods(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods* aAnnual,
                   TRetireValuesTimePeriod* aTotals, TRetireValuesTimePeriod* aAverages,
                   TRetireValuesTimePeriods& aMonthlyAvgs) {
  std::unique_ptr<TRetireValuesTimePeriods> scratch;
  if (!aAnnual) {
    scratch = std::make_unique<TRetireValuesTimePeriods>(rmtAnnualTotal, aMonths.ActMgr(), nullptr);
    aAnnual = scratch.get();
  }
  thread_local std::vector<TYearSpan> spans;
  LayOutYears(aMonths, spans);
  const int years = static_cast<int>(spans.size());
  aMonthlyAvgs.SetCount(years);
  aAnnual->SetCount(years);
  RollUpTotals(aMonths, *aAnnual, aTotals, aAverages, aMonthlyAvgs, spans, nullptr);
}

struct TRollUpInRun::TSpans {
  std::vector<TYearSpan> Items;
  // What each year built took in from its months for the totals, while
  // they were at hand.
  std::vector<TMonthsBack> Backs;
};

TRollUpInRun::TRollUpInRun() : FSpans(std::make_unique<TSpans>()) {}
TRollUpInRun::~TRollUpInRun() = default;

void TRollUpInRun::Begin(const TRetireValuesMonthlyMonies& aMonths, TRetireValuesTimePeriods& aAnnual,
                         TRetireValuesTimePeriods& aMonthlyAvgs) {
  FMonths = &aMonths;
  FAnnual = &aAnnual;
  FMonthlyAvgs = &aMonthlyAvgs;
  FCount = aMonths.Count();
  FFirstDate = FCount > 0 ? aMonths[0]->Date() : 0;
  FLastDate = FCount > 0 ? aMonths[FCount - 1]->Date() : 0;
  LayOutYears(aMonths, FSpans->Items);
  const int years = static_cast<int>(FSpans->Items.size());
  // Kept from run to run: grown only.
  if (FSpans->Backs.size() < FSpans->Items.size()) FSpans->Backs.resize(FSpans->Items.size());
  // The averages first: their noted entries go unmade.
  aMonthlyAvgs.SetCount(years);
  aAnnual.SetCount(years);
  FBuilt = 0;
  FFlowsFirst = FFlowsLast = -1;
  FFlows = {};
  FListedFirst = FListedLast = -1;
}

void TRollUpInRun::MonthsDone(int aLastIndex) {
  std::vector<TYearSpan>& spans = FSpans->Items;
  const int years = static_cast<int>(spans.size());
  while (FBuilt < years && spans[static_cast<size_t>(FBuilt)].Last <= aLastIndex) {
    const TYearSpan& next = spans[static_cast<size_t>(FBuilt)];
    const bool told = next.First == FFlowsFirst && next.Last == FFlowsLast;
    const bool listed = next.First == FListedFirst && next.Last == FListedLast;
    BuildYear(*FMonths, *FAnnual, *FMonthlyAvgs, spans, FBuilt, told ? FFlows : std::span<const TEntryYearFlows>(),
              FFlowsUsed, listed ? FListed : std::span<const std::uint64_t>(), FPaying);
    const TYearSpan& span = spans[static_cast<size_t>(FBuilt)];
    TMonthsBack& back = FSpans->Backs[static_cast<size_t>(FBuilt)];
    back.Clear();
    back.Take(*FMonths, span.First, span.Last, span.HasRates, *FAnnual->Items(FBuilt));
    ++FBuilt;
  }
  // The run's sums were for this call alone.
  FFlowsFirst = FFlowsLast = -1;
  FFlows = {};
  FListedFirst = FListedLast = -1;
  FListed = {};
}

void TRollUpInRun::YearFlowsBooked(int aFirst, int aLast, std::span<const TEntryYearFlows> aFlows,
                                   std::uint64_t aUsed) {
  FFlowsFirst = aFirst;
  FFlowsLast = aLast;
  FFlows = aFlows;
  FFlowsUsed = aUsed;
}

void TRollUpInRun::YearEntriesBooked(int aFirst, int aLast, std::span<const std::uint64_t> aListed,
                                     std::uint64_t aPaying) {
  FListedFirst = aFirst;
  FListedLast = aLast;
  FListed = aListed;
  FPaying = aPaying;
}

bool TRollUpInRun::BalanceChanged(int aIndex, const TRetireAccount* aAct, Currency aBalance) {
  const std::vector<TYearSpan>& spans = FSpans->Items;
  // The first built year ending on or after the month.
  const auto end = spans.begin() + FBuilt;
  const auto at = std::lower_bound(spans.begin(), end, aIndex,
                                   [](const TYearSpan& aSpan, int aMonth) { return aSpan.Last < aMonth; });
  // Months before the years or in a year not built yet are read when it is.
  if (at == end || aIndex < at->First) return true;
  const TRetireValuesMonthlyMonies& months = *FMonths;
  if (aIndex < at->Last) {
    // The year's balance of the account comes from its last month when that
    // month holds the account.
    return months[at->Last]->MonthAccounts().IndexOfAct(aAct) >= 0;
  }
  // A year copies its last month's entries in their order, and its average
  // month the year's: the account's first entry in each is the month's.
  const int k = static_cast<int>(at - spans.begin());
  TRetireAccountIncome* entry = FAnnual->Items(k)->Accounts().ByAccount(aAct);
  TRetireAccountIncome* average = FMonthlyAvgs->Items(k)->Accounts().ByAccount(aAct);
  if (!entry || !average) return false;
  entry->SetBalance(aBalance);
  average->SetBalance(aBalance);
  return true;
}

bool TRollUpInRun::EntryAdded(int aIndex) const {
  const std::vector<TYearSpan>& spans = FSpans->Items;
  // Only the months before the years or of a year not built yet may gain one.
  return FBuilt == 0 || aIndex < spans.front().First || aIndex > spans[static_cast<size_t>(FBuilt - 1)].Last;
}

bool TRollUpInRun::Finish(TRetireValuesTimePeriod* aTotals, TRetireValuesTimePeriod* aAverages) {
  const TRetireValuesMonthlyMonies& months = *FMonths;
  // The run kept the months it was given: the years laid out still fit.
  const int n = months.Count();
  if (n != FCount || (n > 0 && (months[0]->Date() != FFirstDate || months[n - 1]->Date() != FLastDate)) ||
      FAnnual->Count() != static_cast<int>(FSpans->Items.size()) || FMonthlyAvgs->Count() != FAnnual->Count())
    return false;
  MonthsDone(n - 1);
  RollUpTotals(months, *FAnnual, aTotals, aAverages, *FMonthlyAvgs, FSpans->Items, &FSpans->Backs);
  return true;
}

}  // namespace kivu
