// Scenario generation and calculation on worker pools give exactly what one
// thread gives; a stop request ends generation at the next spouse date and
// the calculation before the next scenario. The ThreadSanitizer build runs
// this too.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "model/social_security/ss_calcs.h"
#include "platform/async/task.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

// A semiannual couple with a COLA, the client still working (earnings test).
void PrepareCouple(TSocialSecurityData& aData) {
  aData.FIncludeSpouse = true;
  aData.FCOLAMethod = ssimCustom;
  aData.FCOLACustomValue = 2.5;
  aData.FScenarioFreq = sfSemiannual;
  aData.FCalcAnalysis = sscaTimeValueMoney;
  aData.FRetireCOLA = 3;
  TSSClient& c = aData.Client();
  c.SetDOB(D(1965, 3, 15));
  c.FSSIncomeFRA = Currency(2400);
  c.FLifeExpectAge = 90;
  c.SetRetireAge(64);
  c.SetRetireMonth(6);
  c.FIncome.FIncome = Currency(5000);
  TSSPerson& s = aData.Spouse();
  s.SetDOB(D(1965, 8, 15));
  s.FSSIncomeFRA = Currency(1000);
  s.FLifeExpectAge = 92;
  aData.CalcPersons();
}

struct TRow {
  double Lifetime, PresentValue;
  TDateTime Start;
  std::string Tag, Description;
  std::vector<int> Ids;
  bool operator==(const TRow&) const = default;
};

std::vector<TRow> RunAll(TSocialSecurityData& aData, async::ThreadPool* aPool) {
  TSocialSecurityCalcs calcs(&aData);
  calcs.SetThreadPool(aPool);
  calcs.Calculate();
  calcs.UpdateScenarioAnalysis();
  calcs.UpdateQuickSelectScenarios();
  std::vector<TRow> rows;
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  for (TSSScenario* s : list)
    rows.push_back({s->LifetimeIncome(), s->TimeValueOfMoney(), s->IncomeStartDate(), s->TagName(),
                    s->GetDescription(ssdtShort), s->QuickSelectIds()});
  rows.push_back({static_cast<double>(list.IndexOf(list.HighestIncome())), 0, 0, "", "", {}});
  return rows;
}

TEST(SSCalcsPool, PoolsGiveTheListOfOneThread) {
  ScopedFixedClock clock(D(2026, 12, 16));
  // Working with a present-value comparison (every month built), and retired
  // without one (the totals only, the months built when read).
  for (bool totalsOnly : {false, true}) {
    TSocialSecurityData data;
    PrepareCouple(data);
    if (totalsOnly) {
      data.FCalcAnalysis = sscaNone;
      data.Client().FIncome.FIncome = Currency();
      data.CalcPersons();
    }
    const std::vector<TRow> alone = RunAll(data, nullptr);
    ASSERT_GT(alone.size(), 250u);
    for (unsigned threads : {1u, 2u, 4u}) {
      async::ThreadPool pool(threads);
      const std::vector<TRow> pooled = RunAll(data, &pool);
      ASSERT_EQ(pooled.size(), alone.size()) << threads;
      for (std::size_t i = 0; i < alone.size(); ++i)
        ASSERT_EQ(pooled[i], alone[i]) << totalsOnly << ", " << threads << " threads, row " << i;
    }
  }
}

// With earnings histories a sweep works out each claiming month's benefit
// once and shares it between scenarios and threads: the shared figures are
// those each scenario works out alone (the list calculated again outside a
// sweep, where nothing is shared).
TEST(SSCalcsPool, SharedClaimsFromEarningsHistoriesGiveWhatEachScenarioWorksOut) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  PrepareCouple(data);
  for (TSSPerson* p : {static_cast<TSSPerson*>(&data.Client()), &data.Spouse()}) {
    p->FBenefitMethod = ssbmHistoricalIncome;
    double pay = 60000;
    for (int year = 2025; year >= 1990; --year, pay /= 1.04) p->FEarnings.Add(year, Currency(std::round(pay)));
  }
  data.Spouse().SetRetireAge(63);
  data.Spouse().FIncome.FIncome = Currency(3000);
  data.CalcPersons();
  async::ThreadPool pool(4);
  TSocialSecurityCalcs calcs(&data);
  calcs.SetThreadPool(&pool);
  calcs.Calculate();
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  ASSERT_GT(list.Count(), 250);
  std::vector<std::vector<double>> shared;
  for (TSSScenario* s : list) shared.push_back({s->LifetimeIncome(), s->TimeValueOfMoney(), s->IncomeStartDate()});
  for (TSSScenario* s : list) s->Invalidate();
  list.CalculateAll(nullptr, calcs.RunNow());
  for (int i = 0; i < list.Count(); ++i) {
    TSSScenario* s = list[i];
    ASSERT_EQ(shared[i], (std::vector<double>{s->LifetimeIncome(), s->TimeValueOfMoney(), s->IncomeStartDate()}))
        << s->GetDescription(ssdtShort);
  }
}

// A list generated, then calculated straight on a pool (no calculator run
// around it, so no claims shared for the run): the working copies of the
// persons are made on the pool's tasks from the one data, whose earnings
// records nothing may extend meanwhile. Every scenario gives what one thread
// gives; under the ThreadSanitizer build a write to a shared record fails
// the run.
TEST(SSCalcsPool, ListCalculatedStraightOnAPoolReadsTheEarningsRecordsOnly) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  PrepareCouple(data);
  for (TSSPerson* p : {static_cast<TSSPerson*>(&data.Client()), &data.Spouse()}) {
    p->FBenefitMethod = ssbmHistoricalIncome;
    double pay = 52000;
    for (int year = 2025; year >= 1990; --year, pay /= 1.04) p->FEarnings.Add(year, Currency(std::round(pay)));
  }
  data.Spouse().SetRetireAge(63);
  data.Spouse().SetRetireMonth(10);
  data.Spouse().FIncome.FIncome = Currency(3500);
  data.CalcPersons();
  TSocialSecurityCalcs calcs(&data);
  calcs.GenerateScenarios();
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  ASSERT_GT(list.Count(), 250);
  list.SetBuildMonths(true);
  list.CalculateAll(nullptr, calcs.RunNow());
  std::vector<std::vector<double>> alone;
  for (TSSScenario* s : list) alone.push_back({s->LifetimeIncome(), s->TimeValueOfMoney(), s->IncomeStartDate()});
  async::ThreadPool pool(4);
  for (bool buildMonths : {true, false}) {
    list.SetBuildMonths(buildMonths);
    for (TSSScenario* s : list) s->Invalidate();
    list.CalculateAll(&pool, calcs.RunNow());
    ASSERT_EQ(list.Count(), static_cast<int>(alone.size()));
    for (int i = 0; i < list.Count(); ++i) {
      TSSScenario* s = list[i];
      ASSERT_EQ(alone[static_cast<std::size_t>(i)],
                (std::vector<double>{s->LifetimeIncome(), s->TimeValueOfMoney(), s->IncomeStartDate()}))
          << buildMonths << ", " << s->GetDescription(ssdtShort);
    }
  }
}

// Asks the run to stop once it has made aAfter candidates (each one is
// looked up among the kept scenarios).
class TStoppingCalcs : public TSocialSecurityCalcs {
public:
  TStoppingCalcs(TSocialSecurityData* aData, int aAfter) : TSocialSecurityCalcs(aData), FAfter(aAfter) {}

protected:
  int IndexOfMatching(const TSSScenario& aCandidate) const override {
    if (++FMade == FAfter) const_cast<TStoppingCalcs*>(this)->SetStoppingCalculations(true);
    return TSocialSecurityCalcs::IndexOfMatching(aCandidate);
  }

private:
  int FAfter;
  mutable int FMade = 0;
};

TEST(SSCalcsPool, StopDuringGenerationKeepsWhatWasMade) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  PrepareCouple(data);
  // Both file, so each spouse date makes one candidate (the other order
  // would be its duplicate); the stop asked during the fifth ends
  // generation after it.
  TStoppingCalcs calcs(&data, 5);
  calcs.GenerateScenarios();
  EXPECT_EQ(calcs.GeneratedScenarios().Count(), 5);
}

// Asks the list to stop once it has calculated aAfter scenarios.
class TStoppingList : public TSSGenScenarios {
public:
  TStoppingList(std::atomic<bool>& aFlag, int aAfter) : FFlag(aFlag), FAfter(aAfter) { SetStopFlag(&aFlag); }
  int Calculated() const { return FCalculated; }

protected:
  void CalculateScenario(TSSScenario& aScenario, TDateTime aNow) override {
    TSSGenScenarios::CalculateScenario(aScenario, aNow);
    if (++FCalculated == FAfter) FFlag.store(true);
  }

private:
  std::atomic<bool>& FFlag;
  int FAfter, FCalculated = 0;
};

TEST(SSCalcsPool, StopDuringTheCalculationEndsBeforeTheNextScenario) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  PrepareCouple(data);
  std::atomic<bool> stop{false};
  TStoppingList list(stop, 3);
  for (int i = 0; i < 10; ++i) {
    auto s = std::make_unique<TSSScenario>(&data, 0, 0);
    s->Client().Actions().Add(std::make_unique<TSSAction>(ssaFile, D(2028, 1 + i, 1), 1800, 0));
    list.Add(std::move(s));
  }
  list.CalculateAll();
  EXPECT_EQ(list.Calculated(), 3);
  ASSERT_EQ(list.Count(), 10);
  // From the last to the first: the last three are calculated.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(list.Items(i)->IsDirty(), i < 7) << i;
}

// Counts each scenario's calculations (by its ID) and the threads that made
// them; throws, when asked, in place of calculating one scenario.
class TCountingList : public TSSGenScenarios {
public:
  explicit TCountingList(int aCount) : FCalls(static_cast<std::size_t>(aCount)) {}
  int Calls(int aID) const { return FCalls[static_cast<std::size_t>(aID)].load(); }
  void ThrowAt(int aID) { FThrowAt = aID; }

protected:
  void CalculateScenario(TSSScenario& aScenario, TDateTime aNow) override {
    ++FCalls[static_cast<std::size_t>(aScenario.ID())];
    if (aScenario.ID() == FThrowAt) throw std::runtime_error("scenario failed");
    TSSGenScenarios::CalculateScenario(aScenario, aNow);
  }

private:
  std::vector<std::atomic<int>> FCalls;
  int FThrowAt = -1;
};

// aCount scenarios of the client filing in successive months (their totals
// need no month engine, so none is put off and calculated again).
void FillFilings(TSSGenScenarios& aList, TSocialSecurityData& aData, int aCount) {
  for (int i = 0; i < aCount; ++i) {
    auto s = std::make_unique<TSSScenario>(&aData, 0, 0);
    s->SetID(i);
    s->Client().Actions().Add(std::make_unique<TSSAction>(ssaFile, IncMonth(D(2028, 1, 1), i % 96), 1800 + i, 0));
    aList.Add(std::move(s));
  }
}

// However the list divides among a pool's threads (fewer scenarios than
// threads, shares of one, uneven shares, halves taken from the others),
// each scenario is calculated once and gives what it gives on one thread.
TEST(SSCalcsPool, EveryScenarioIsCalculatedOnceOnEveryPool) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  PrepareCouple(data);
  data.FCalcAnalysis = sscaNone;
  data.Client().FIncome.FIncome = Currency();
  data.CalcPersons();
  for (unsigned threads : {1u, 2u, 3u, 7u}) {
    async::ThreadPool pool(threads);
    for (int count : {1, 2, 3, 5, 8, 9, 17, 250, 1001}) {
      TCountingList alone(count), pooled(count);
      FillFilings(alone, data, count);
      FillFilings(pooled, data, count);
      alone.CalculateAll(nullptr, D(2026, 12, 16));
      // Twice on the same pool: the second time each thread takes the seat it had.
      for (int run = 1; run <= 2; ++run) {
        for (TSSScenario* s : pooled) s->Invalidate();
        pooled.CalculateAll(&pool, D(2026, 12, 16));
        ASSERT_EQ(pooled.Count(), count);
        for (int i = 0; i < count; ++i) {
          ASSERT_EQ(pooled.Calls(i), run) << threads << " threads, " << count << " scenarios, scenario " << i;
          ASSERT_FALSE(pooled.Items(i)->IsDirty());
          ASSERT_EQ(pooled.Items(i)->LifetimeIncome(), alone.Items(i)->LifetimeIncome()) << i;
          ASSERT_EQ(pooled.Items(i)->IncomeStartDate(), alone.Items(i)->IncomeStartDate()) << i;
        }
        ASSERT_EQ(pooled.IndexOf(pooled.HighestIncome()), alone.IndexOf(alone.HighestIncome()));
      }
    }
  }
}

// Pool threads held by other work never take their seats: the threads that
// run take the scenarios of those seats, and the calculation does not wait
// for the held threads.
TEST(SSCalcsPool, SharesOfThreadsHeldByOtherWorkAreTakenByTheOthers) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  PrepareCouple(data);
  async::ThreadPool pool(4);
  std::atomic<int> holding{0};
  std::atomic<bool> release{false};
  std::vector<async::TaskPtr> held;
  for (int i = 0; i < 3; ++i)
    held.push_back(async::Task::Create([&] {
      ++holding;
      while (!release.load()) std::this_thread::yield();
    }));
  for (async::TaskPtr& t : held) t->Start(&pool);
  while (holding.load() < 3) std::this_thread::yield();
  const int count = 400;
  TCountingList list(count);
  FillFilings(list, data, count);
  list.CalculateAll(&pool, D(2026, 12, 16));
  release.store(true);
  for (int i = 0; i < count; ++i) ASSERT_EQ(list.Calls(i), 1) << i;
  for (TSSScenario* s : list) EXPECT_FALSE(s->IsDirty());
  async::WaitAll(held);
}

// A scenario whose calculation throws ends the calculation with that error
// on the caller, and the pool calculates the next list in full.
TEST(SSCalcsPool, AFailedScenarioIsRaisedToTheCallerAndThePoolCarriesOn) {
  ScopedFixedClock clock(D(2026, 12, 16));
  TSocialSecurityData data;
  PrepareCouple(data);
  async::ThreadPool pool(3);
  const int count = 300;
  TCountingList failing(count);
  FillFilings(failing, data, count);
  failing.ThrowAt(150);
  EXPECT_THROW(failing.CalculateAll(&pool, D(2026, 12, 16)), std::runtime_error);
  TCountingList next(count);
  FillFilings(next, data, count);
  next.CalculateAll(&pool, D(2026, 12, 16));
  for (int i = 0; i < count; ++i) ASSERT_EQ(next.Calls(i), 1) << i;
}

}  // namespace
}  // namespace kivu
