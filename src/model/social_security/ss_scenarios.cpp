#include "model/social_security/ss_scenarios.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/social_security/ss_person_streams.h"
#include "platform/async/parallel_runs.h"
#include "platform/async/task.h"
#include "shared/rtl/clock.h"

namespace kivu {

namespace {

constexpr double kIncomeTolerance = 0.00999999999;
// 31 December 2099, the start of an empty list.
constexpr TDateTime kNoIncomeStart = 73050;

bool ActionMatchedIn(const TSSAction& aAction, const TSSActions& aIn) {
  for (int i = 0; i < aIn.Count(); ++i) {
    const TSSAction& b = *aIn.Items(i);
    if (b.ActionType() == aAction.ActionType() && b.DateInt() == aAction.DateInt() &&
        std::fabs(b.Income() - aAction.Income()) < kIncomeTolerance)
      return true;
  }
  return false;
}

// The scenarios of one calculation on a pool, split into one contiguous
// share a thread. A share's scenarios are calculated by its own thread from
// the top down in runs; a thread whose share is done takes the lower half
// of the largest share left and calculates it as its own.
//  - Neighbouring scenarios share a person's months: a thread that walks a
//    share straight through finds most of them kept by itself, where runs
//    dealt out in turn to every thread had each new person's months met by
//    all threads at once (put off, waited for or walked twice).
//  - A thread sits at the seat it had in the calculation before, so on the
//    same pool it mostly calculates the scenarios it wrote last time, whose
//    lines no other processor has written since.
//  - A thread the host takes off its processor holds up only the run it is
//    in: the rest of its share goes to the others.
// Each share's claims and its seat are on a cache line of their own, so a
// thread's runs are claimed without touching the others' lines.
class TSSShares {
public:
  TSSShares(int aSeats, int aCount) : FSeats(aSeats), FShares(new TShare[static_cast<std::size_t>(aSeats)]) {
    for (int k = 0; k < aSeats; ++k) {
      const auto first = static_cast<int>(static_cast<std::int64_t>(aCount) * k / aSeats);
      const auto last = static_cast<int>(static_cast<std::int64_t>(aCount) * (k + 1) / aSeats);
      FShares[k].Span.store(Pack(first, last), std::memory_order_relaxed);
    }
  }
  int Seats() const { return FSeats; }

  // The calling thread's seat: the one it had before (in a calculation of
  // as many seats) when free, else the free one highest in the list.
  // ParallelRuns calls no more bodies than there are seats. The list is
  // calculated from the top down, as on one thread, and the first thread to
  // arrive (the caller, as a rule) takes the top share: its first scenarios
  // walk the most new persons' months.
  int Sit() {
    struct TSeat {
      int Seat = -1, Of = 0;
    };
    thread_local TSeat tSeat;
    if (tSeat.Of == FSeats && !FShares[tSeat.Seat].Taken.exchange(true, std::memory_order_relaxed)) return tSeat.Seat;
    for (int k = FSeats - 1; k >= 0; --k)
      if (!FShares[k].Taken.exchange(true, std::memory_order_relaxed)) {
        if (tSeat.Of != FSeats) tSeat = {k, FSeats};
        return k;
      }
    return 0;  // not reached: a seat for each body
  }

  // The next run of at most aLength of aSeat's share, from its top; false
  // when the share is empty.
  bool TakeOwn(int aSeat, int aLength, int& aFirst, int& aLast) {
    std::atomic<std::uint64_t>& span = FShares[aSeat].Span;
    std::uint64_t seen = span.load(std::memory_order_relaxed);
    for (;;) {
      const int first = First(seen), last = Last(seen);
      if (first >= last) return false;
      const int from = std::max(first, last - aLength);
      if (span.compare_exchange_weak(seen, Pack(first, from), std::memory_order_relaxed)) {
        aFirst = from;
        aLast = last;
        return true;
      }
    }
  }

  // Moves the lower half of the largest share left into aSeat's (empty)
  // share and takes its first run as TakeOwn does; false when every
  // share is empty.
  bool Steal(int aSeat, int& aFirst, int& aLast) {
    for (;;) {
      int victim = -1, most = 0;
      std::uint64_t seen = 0;
      for (int k = 0; k < FSeats; ++k) {
        const std::uint64_t span = FShares[k].Span.load(std::memory_order_relaxed);
        if (Last(span) - First(span) > most) {
          victim = k;
          most = Last(span) - First(span);
          seen = span;
        }
      }
      if (victim < 0) return false;
      const int first = First(seen), taken = most >= 2 ? most / 2 : 1;
      if (!FShares[victim].Span.compare_exchange_strong(seen, Pack(first + taken, Last(seen)),
                                                         std::memory_order_relaxed))
        continue;
      // Only this thread makes its own share longer; others at most
      // shorten what they saw of it before, and a share never holds the
      // same scenarios twice, so a stale view of the empty share fails.
      FShares[aSeat].Span.store(Pack(first, first + taken), std::memory_order_relaxed);
      if (TakeOwn(aSeat, taken, aFirst, aLast)) return true;
    }
  }

  // After a failed run: nobody starts another.
  void Abandon() {
    for (int k = 0; k < FSeats; ++k) FShares[k].Span.store(0, std::memory_order_relaxed);
  }

private:
  struct alignas(64) TShare {
    std::atomic<std::uint64_t> Span{0};  // the scenarios not yet taken: first << 32 | last
    std::atomic<bool> Taken{false};
  };
  static std::uint64_t Pack(int aFirst, int aLast) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(aFirst)) << 32 | static_cast<std::uint32_t>(aLast);
  }
  static int First(std::uint64_t aSpan) { return static_cast<int>(aSpan >> 32); }
  static int Last(std::uint64_t aSpan) { return static_cast<int>(aSpan & 0xffffffffu); }

  int FSeats;
  std::unique_ptr<TShare[]> FShares;
};

}  // namespace

bool SSActionsMatched(const TSSActions& aActions, const TSSActions& aIn) {
  for (int i = 0; i < aActions.Count(); ++i) {
    const TSSAction& a = *aActions.Items(i);
    if (SSIsComparableAction(a.ActionType()) && !ActionMatchedIn(a, aIn)) return false;
  }
  return true;
}

// ---- Scenario lists ----

TSSScenario* TSSScenarios::ByID(int aID) const {
  const int i = IndexOfID(aID);
  return i < 0 ? nullptr : Items(i);
}

int TSSScenarios::IndexOfID(int aID) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->ID() == aID) return i;
  return -1;
}

namespace {

// SSActionsMatched for aScenario's actions of aCS, read without making
// actions a generator deferred (the saved scenarios' matching and the
// duplicate test read thousands of generated ones).
bool PartMatched(const TSSScenario& aScenario, TClientSpouse aCS, const TSSActions& aIn) {
  const int count = aScenario.ReadActionCount(aCS);
  for (int i = 0; i < count; ++i) {
    const TSSAction& a = aScenario.ReadAction(aCS, i);
    if (SSIsComparableAction(a.ActionType()) && !ActionMatchedIn(a, aIn)) return false;
  }
  return true;
}

}  // namespace

bool TSSScenarios::SameScenario(const TSSScenario& aItem1, const TSSScenario& aItem2) {
  return PartMatched(aItem1, csClient, aItem2.Client().Actions()) &&
         PartMatched(aItem1, csSpouse, aItem2.Spouse().Actions());
}

TSSScenario* TSSScenarios::FindMatching(const TSSScenario& aScenario) const {
  for (TSSScenario* s : *this)
    if (SameScenario(*s, aScenario)) return s;
  return nullptr;
}

TDateTime TSSScenarios::IncomeStartDate() const {
  TDateTime result = kNoIncomeStart;
  for (const TSSScenario* s : *this) result = std::min(result, s->IncomeStartDate());
  return result;
}

TDateTime TSSScenarios::IncomeEndDate() const {
  TDateTime result = 0;
  for (const TSSScenario* s : *this) result = std::max(result, s->IncomeEndDate());
  return result;
}

// ---- Generated scenarios ----

TSSScenarioRow TSSScenarioRow::Of(const TSSScenario& aScenario) {
  TSSScenarioRow row;
  row.LifetimeIncome = aScenario.LifetimeIncome();
  row.IncomeStart = aScenario.IncomeStartDate();
  row.HasSpouse = aScenario.HasSpouse();
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const std::size_t k = cs == csSpouse ? 1 : 0;
    // Read without making actions a generator deferred.
    row.FirstPayment[k] = aScenario.PartTotals(cs).IncomeStartDate();
    const TSSAction* first = aScenario.FirstAction(cs);
    row.HasActions[k] = first != nullptr;
    row.FirstActionDay[k] = first ? first->DateInt() : 0;
    row.FRADay[k] = static_cast<int>(aScenario.Data()->GetPerson(cs).FFRAFirstDayOfMonth);
  }
  return row;
}

bool TSSGenScenarios::RowsKnown() const { return FRowsValid && FRows.size() == FItems.size(); }

const TSSScenarioRow& TSSGenScenarios::Row(int aIndex) const {
  const std::size_t i = CheckedIndex(aIndex);
  if (!RowsKnown()) {
    FRows.resize(FItems.size());
    for (std::size_t k = 0; k < FItems.size(); ++k) FRows[k] = TSSScenarioRow::Of(*FItems[k]);
    FRowsValid = true;
  }
  return FRows[i];
}

void TSSGenScenarios::Delete(int aIndex) {
  const bool inStep = FRows.size() == FItems.size();
  TSSScenarios::Delete(aIndex);
  if (inStep) FRows.erase(FRows.begin() + aIndex);
}

void TSSGenScenarios::BeginRows() {
  FRows.assign(FItems.size(), TSSScenarioRow{});
  FRowsValid = false;
}

void TSSGenScenarios::Clear() {
  TSSScenarios::Clear();
  FRows.clear();
  FRowsValid = false;
  FHighestIncomeScenario = nullptr;
  PublishCount();
}

void TSSGenScenarios::CalculateAll(async::ThreadPool* aPool, TDateTime aNow) {
  const TDateTime now = aNow != 0 ? aNow : Now();
  const int count = Count();
  InvalidateRows();
  FNotedValid = false;
  FNotedBest = {};
  FNotedCount = count;
  // What the runs of one thread report as each ends, each thread's on a
  // cache line of its own: the list's own fields beside FNotedBest are read
  // for every scenario by every thread, and a write among them would send
  // that line back and forth between the processors. Not under a lock: a
  // thread that found one held slept, and on a busy host it could wait
  // milliseconds for a processor after being woken, with its share idle.
  struct alignas(64) TRunsNotes {
    int Calculated = 0;
    bool Failed = false;
    TNotedBest Best;
  };
  const unsigned threads = aPool && count >= 2 ? aPool->ThreadCount() + 1 : 1;  // the caller works too
  const int seats = std::min(static_cast<int>(threads), std::max(count, 1));
  std::vector<TRunsNotes> notes(static_cast<std::size_t>(seats));
  // The persons' months kept for this calculation's scenarios.
  auto kept = std::make_unique<TSSPersonStreams>(count);
  TSSPersonStreams& streams = *kept;
  // Calculates the scenarios [aFirst, aLast) from the last to the first.
  // On a pool, threads that start together meet the same new persons'
  // months at once: a scenario whose months another thread is walking is
  // put off to the end of the run (by then they are kept) rather than
  // walked twice.
  const bool defer = aPool != nullptr;
  auto calculate = [this, now, defer, &streams](int aFirst, int aLast, TRunsNotes& aNotes) {
    TSSStreamScope scope(streams, defer);
    int done = 0;
    bool anyFailed = false;
    TNotedBest best;
    auto note = [&](int aIndex) {
      const TSSScenario& scenario = *Items(aIndex);
      const double income = scenario.LifetimeIncome();
      if (best.Beaten(income, aIndex)) best = {aIndex, income, &scenario};
      anyFailed = anyFailed || scenario.HasCalcErrors();
      ++done;
    };
    constexpr int kMostPutOff = 64;
    int putOff[kMostPutOff];
    int putOffCount = 0;
    // The memory of the scenarios ahead is fetched while this one is
    // calculated (on a pool it was mostly written by another processor):
    // two ahead the scenario itself, one ahead, that having arrived, its
    // actions.
    if (aLast - 2 >= aFirst) Items(aLast - 2)->Prefetch();
    for (int i = aLast - 1; i >= aFirst; --i) {
      if (Stopping()) break;
      TSSScenario& scenario = *Items(i);
      if (i - 2 >= aFirst) Items(i - 2)->Prefetch();
      if (i - 1 >= aFirst) Items(i - 1)->PrefetchActions();
      CalculateScenario(scenario, now);
      if (scope.TakeDeferred()) {
        putOff[putOffCount++] = i;
        if (putOffCount == kMostPutOff) scope.SetDefer(false);
        continue;
      }
      note(i);
    }
    // Put off only once: a walk still under way is walked here too.
    scope.SetDefer(false);
    for (int k = 0; k < putOffCount && !Stopping(); ++k) {
      CalculateScenario(*Items(putOff[k]), now);
      note(putOff[k]);
    }
    aNotes.Calculated += done;
    aNotes.Failed = aNotes.Failed || anyFailed;
    if (best.Index >= 0 && aNotes.Best.Beaten(best.Income, best.Index)) aNotes.Best = best;
  };
  if (seats == 1) {
    calculate(0, count, notes[0]);
  } else {
    TSSShares shares(seats, count);
    const int chunk = async::ParallelRunLength(count, threads);
    // Each seat is one thread's: its share of the list first, then halves
    // of what the others have left.
    async::ParallelRuns(aPool, seats, 1, [&](int, int) {
      const int seat = shares.Sit();
      int first = 0, last = 0;
      while (!Stopping() && (shares.TakeOwn(seat, chunk, first, last) || shares.Steal(seat, first, last))) {
        try {
          calculate(first, last, notes[static_cast<std::size_t>(seat)]);
        } catch (...) {
          shares.Abandon();
          throw;
        }
      }
    });
  }
  TRunsNotes all;
  for (const TRunsNotes& n : notes) {
    all.Calculated += n.Calculated;
    all.Failed = all.Failed || n.Failed;
    if (n.Best.Index >= 0 && all.Best.Beaten(n.Best.Income, n.Best.Index)) all.Best = n.Best;
  }
  FNotedBest = all.Best;
  FNotedValid = all.Calculated == count && !all.Failed;
  AfterCalculate();
  FNotedValid = false;
  // Freeing the kept months, written by every thread, took the caller a
  // tenth of a millisecond and more after a pool's calculation of a couple
  // of milliseconds: one of the pool's threads frees them after it.
  if (aPool) async::Task::Create([streams = std::shared_ptr<TSSPersonStreams>(std::move(kept))] {})->Start(aPool);
}

void TSSGenScenarios::CalculateScenario(TSSScenario& aScenario, TDateTime aNow) {
  if (aScenario.NowDate() != aNow) aScenario.SetNow(aNow);
  if (FBuildMonths)
    aScenario.Calculate();
  else
    aScenario.CalculateTotals();
}

void TSSGenScenarios::AfterCalculate() {
  // With valid notes no scenario failed.
  if (!FNotedValid)
    for (int i = Count() - 1; i >= 0; --i)
      if (Items(i)->HasCalcErrors()) Delete(i);
  PublishCount();
  UpdateIncomeScenarios();
}

bool TSSGenScenarios::HighestFromNotes() {
  if (!FNotedValid || FCompareIncomeMethod != sscaNone || FNotedCount != Count() || FNotedBest.Index < 0 ||
      FNotedBest.Index >= Count() || Items(FNotedBest.Index) != FNotedBest.Scenario)
    return false;
  FHighestIncomeScenario = Items(FNotedBest.Index);
  return true;
}

void TSSGenScenarios::UpdateIncomeScenarios() {
  FHighestIncomeScenario = nullptr;
  if (Count() == 0) return;
  if (HighestFromNotes()) return;
  // The first highest value. Lifetime incomes from the rows when they are
  // worked out already (the background list's polls ask again and again,
  // and working the rows out reads far more of each scenario than its
  // income); a present value is worked out at the rate set after the
  // calculation, from the scenario itself.
  const auto firstHighest = [this](auto aValue) {
    int best = 0;
    double bestValue = aValue(0);
    for (int i = 1; i < Count(); ++i) {
      const double value = aValue(i);
      if (value > bestValue) {
        best = i;
        bestValue = value;
      }
    }
    return best;
  };
  int best = 0;
  if (FCompareIncomeMethod != sscaNone)
    best = firstHighest([this](int i) { return FItems[static_cast<std::size_t>(i)]->TimeValueOfMoney(); });
  else if (RowsKnown())
    best = firstHighest([this](int i) { return FRows[static_cast<std::size_t>(i)].LifetimeIncome; });
  else
    best = firstHighest([this](int i) { return FItems[static_cast<std::size_t>(i)]->LifetimeIncome(); });
  FHighestIncomeScenario = Items(best);
}

TSSScenario* TSSGenScenarios::GetEarliest() const {
  int result = -1;
  for (int i = 0; i < Count(); ++i)
    if (result < 0 || Row(i).IncomeStart < Row(result).IncomeStart) result = i;
  return result < 0 ? nullptr : Items(result);
}

void TSSGenScenarios::SetCompareIncomeMethod(TSSCompareIncomeMethod aValue) {
  if (aValue == FCompareIncomeMethod) return;
  FCompareIncomeMethod = aValue;
  UpdateIncomeScenarios();
}

}  // namespace kivu
