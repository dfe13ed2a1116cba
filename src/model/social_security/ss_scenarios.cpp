#include "model/social_security/ss_scenarios.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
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

}  // namespace

bool SSIsComparableAction(TSSActionType aType) {
  return aType == ssaFile || aType == ssaSpousal || aType == ssaSurvivor;
}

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

bool TSSScenarios::SameScenario(const TSSScenario& aItem1, const TSSScenario& aItem2) {
  return SSActionsMatched(aItem1.Client().Actions(), aItem2.Client().Actions()) &&
         SSActionsMatched(aItem1.Spouse().Actions(), aItem2.Spouse().Actions());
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

void TSSGenScenarios::Clear() {
  TSSScenarios::Clear();
  FHighestIncomeScenario = nullptr;
  PublishCount();
}

void TSSGenScenarios::CalculateAll(async::ThreadPool* aPool, TDateTime aNow) {
  const TDateTime now = aNow != 0 ? aNow : Now();
  const int count = Count();
  FNotedValid = false;
  FNotedBest = {};
  FNotedCount = count;
  // What the runs report as each ends, on a cache line of its own: the
  // list's own fields beside FNotedBest are read for every scenario by
  // every thread, and a write among them would send that line back and
  // forth between the processors.
  struct alignas(64) TRunsNotes {
    std::mutex Lock;
    int Calculated = 0;
    bool Failed = false;
    TNotedBest Best;
  } notes;
  // The persons' months kept for this calculation's scenarios.
  auto kept = std::make_unique<TSSPersonStreams>(count);
  TSSPersonStreams& streams = *kept;
  // Calculates the scenarios [aFirst, aLast) from the last to the first.
  // On a pool, threads that start together meet the same new persons'
  // months at once: a scenario whose months another thread is walking is
  // put off to the end of the run (by then they are kept) rather than
  // walked twice.
  const bool defer = aPool != nullptr;
  auto calculate = [this, now, defer, &streams, &notes](int aFirst, int aLast) {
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
    const std::lock_guard lock(notes.Lock);
    notes.Calculated += done;
    notes.Failed = notes.Failed || anyFailed;
    if (best.Index >= 0 && notes.Best.Beaten(best.Income, best.Index)) notes.Best = best;
  };
  const unsigned threads = aPool ? aPool->ThreadCount() + 1 : 1;  // the caller works too
  async::ParallelRuns(aPool, count, async::ParallelRunLength(count, threads), calculate);
  FNotedBest = notes.Best;
  FNotedValid = notes.Calculated == count && !notes.Failed;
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
  auto measure = [this](TSSScenario& aScenario) {
    return FCompareIncomeMethod == sscaNone ? aScenario.LifetimeIncome() : aScenario.TimeValueOfMoney();
  };
  TSSScenario* best = Items(0);
  double bestValue = measure(*best);
  for (int i = 1; i < Count(); ++i) {
    const double value = measure(*Items(i));
    if (value > bestValue) {
      best = Items(i);
      bestValue = value;
    }
  }
  FHighestIncomeScenario = best;
}

TSSScenario* TSSGenScenarios::GetEarliest() const {
  TSSScenario* result = nullptr;
  for (TSSScenario* s : *this)
    if (!result || s->IncomeStartDate() < result->IncomeStartDate()) result = s;
  return result;
}

void TSSGenScenarios::SetCompareIncomeMethod(TSSCompareIncomeMethod aValue) {
  if (aValue == FCompareIncomeMethod) return;
  FCompareIncomeMethod = aValue;
  UpdateIncomeScenarios();
}

}  // namespace kivu
