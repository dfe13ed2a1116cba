// The claiming calculation in the background: the same scenarios, order,
// totals and best choice as the engine's synchronous run, on the default
// pool and on a pool of one thread; the stop, wait, poll and memory-guard
// protocol; quick mode. Every wait runs under a watchdog.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "calculators/social_security/latched_scenarios.h"
#include "calculators/social_security/model/ss_calc_async.h"
#include "calculators/social_security/model/ss_calc_timer.h"
#include "platform/async/ui_queue.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>

namespace kivu {
namespace {

using namespace std::chrono_literals;

using test::D;

void PrepareCouple(TSocialSecurityData& aData, TScenarioFrequency aFreq) {
  aData.FIncludeSpouse = true;
  aData.FCOLAMethod = ssimCustom;
  aData.FCOLACustomValue = 2.5;
  aData.FScenarioFreq = aFreq;
  TSSClient& c = aData.Client();
  c.SetDOB(D(1965, 3, 15));
  c.FSSIncomeFRA = Currency(2400);
  c.FLifeExpectAge = 90;
  TSSPerson& s = aData.Spouse();
  s.SetDOB(D(1965, 8, 15));
  s.FSSIncomeFRA = Currency(1200);
  s.FLifeExpectAge = 92;
  aData.CalcPersons();
}

void UseHistories(TSocialSecurityData& aData) {
  for (TSSPerson* p : {static_cast<TSSPerson*>(&aData.Client()), &aData.Spouse()}) {
    p->FBenefitMethod = ssbmHistoricalIncome;
    double pay = 58000;
    for (int year = 2025; year >= 1990; --year, pay /= 1.04) p->FEarnings.Add(year, Currency(std::round(pay)));
  }
  // Wages until 66: each claim's benefit projects the years after the history.
  aData.Client().SetRetireAge(66);
  aData.Client().FIncome.FIncome = Currency(4000);
  aData.Client().FEarnings.SetEndYear(2031);
  aData.CalcPersons();
}

struct TRow {
  double Lifetime;
  TDateTime Start;
  std::string Description, Tag;
  bool operator==(const TRow&) const = default;
};

// The list's row of each scenario against the scenario as it stands.
void ExpectRowsOfTheScenarios(const TSSGenScenarios& aList, const std::string& aWhat) {
  for (int i = 0; i < aList.Count(); ++i) {
    const TSSScenario& s = *aList.Items(i);
    const TSSScenarioRow& row = aList.Row(i);
    EXPECT_EQ(row.LifetimeIncome, s.LifetimeIncome()) << aWhat << ", scenario " << i;
    EXPECT_EQ(row.IncomeStart, s.IncomeStartDate()) << aWhat << ", scenario " << i;
    for (TClientSpouse cs : {csClient, csSpouse}) {
      const std::size_t k = cs == csSpouse ? 1 : 0;
      EXPECT_EQ(row.FirstPayment[k], s.GetPerson(cs).IncomeStartDate()) << aWhat << ", scenario " << i;
      const TSSAction* first = s.GetPerson(cs).Actions().First();
      EXPECT_EQ(row.FirstActionDay[k], first ? first->DateInt() : 0) << aWhat << ", scenario " << i;
    }
  }
}

std::vector<TRow> Rows(TSSGenScenarios& aList) {
  std::vector<TRow> rows;
  for (TSSScenario* s : aList)
    rows.push_back({s->LifetimeIncome(), s->IncomeStartDate(), s->GetDescription(ssdtShort), s->TagName()});
  rows.push_back({static_cast<double>(aList.IndexOf(aList.HighestIncome())), 0, "highest", ""});
  return rows;
}

// The persons as a text, to see that generation left them as they were.
std::string PersonsDigest(TSocialSecurityData& aData) {
  std::string text;
  for (TSSPerson* p : {static_cast<TSSPerson*>(&aData.Client()), &aData.Spouse()}) {
    text += std::to_string(p->FPIA.ToDouble()) + "/" + std::to_string(p->FEarnings.Count()) + "/" +
            std::to_string(p->FEarnings.YearsWithIndexedEarnings()) + "/" + std::to_string(p->FFRADate) + ";";
  }
  return text;
}

// Polls as the selection page does, serving the UI queue; false when the
// watchdog ran out.
bool PumpUntilDone(TSSCalcsAsync& aCalcs, async::ManualUiDispatcher& aUi,
                   const std::function<void()>& aEachPoll = {}) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (aCalcs.Calculating()) {
    aUi.runPending();
    if (aEachPoll) aEachPoll();
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  aUi.runPending();
  return true;
}

class SSCalcAsyncTest : public ::testing::Test {
protected:
  ScopedFixedClock Clock{D(2026, 12, 16)};
  async::ManualUiDispatcher Ui;
};

TEST_F(SSCalcAsyncTest, NewObjectAndRefusedCalculationsChangeNothing) {
  TSocialSecurityData data;  // no birth dates: input errors
  TSSCalcsAsync calcs(&data);
  EXPECT_FALSE(calcs.Calculating());
  EXPECT_EQ(calcs.CalcState(), csNoCalculations);
  calcs.Calculate();
  EXPECT_EQ(calcs.CalcState(), csNoCalculations);
  EXPECT_EQ(calcs.ScenarioCount(), 0);
  TSSCalcsAsync none(nullptr);
  none.Calculate();
  EXPECT_EQ(none.CalcState(), csNoCalculations);
}

TEST_F(SSCalcAsyncTest, BackgroundRunGivesTheSynchronousListOnEveryPool) {
  async::ThreadPool one(1);
  for (bool histories : {false, true})
    for (TScenarioFrequency freq : {sfMonthly, sfAnnual}) {
      if (histories && freq == sfMonthly) continue;  // the benchmark's case
      TSocialSecurityData syncData;
      PrepareCouple(syncData, freq);
      if (histories) UseHistories(syncData);
      TSocialSecurityCalcs sync(&syncData);
      sync.Calculate();
      const std::vector<TRow> expected = Rows(sync.GeneratedScenarios());
      ASSERT_GT(expected.size(), 10u);
      for (async::ThreadPool* pool : {static_cast<async::ThreadPool*>(nullptr), &one}) {
        TSocialSecurityData data;
        PrepareCouple(data, freq);
        if (histories) UseHistories(data);
        const std::string before = PersonsDigest(data);
        TSSCalcsAsync calcs(&data, pool);
        calcs.Calculate();
        // The UI thread reads the persons while the generation task runs.
        EXPECT_EQ(PersonsDigest(data), before);
        // The UI thread reads the persons while the tasks run (the earnings
        // records included): generation works on a copy of its own.
        ASSERT_TRUE(PumpUntilDone(calcs, Ui, [&] { EXPECT_EQ(PersonsDigest(data), before); })) << freq;
        EXPECT_EQ(calcs.CalcState(), csIdle);
        EXPECT_EQ(Rows(calcs.GeneratedScenarios()), expected) << freq << (pool ? " one thread" : " default");
        ExpectRowsOfTheScenarios(calcs.GeneratedScenarios(), pool ? "one thread" : "default");
        EXPECT_EQ(PersonsDigest(data), before);
        EXPECT_FALSE(calcs.RanOutOfMemory());
      }
    }
}

// The generation queues the calculation itself as it ends: a run goes from
// generating to its last scenario with nothing of the UI queue served, the
// progress only rising, and the first poll after it hands the list over.
TEST_F(SSCalcAsyncTest, GenerationQueuesTheCalculationWithoutWaitingForAPoll) {
  TSocialSecurityData data;
  PrepareCouple(data, sfMonthly);
  TSSCalcsAsync calcs(&data);
  calcs.Calculate();
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (calcs.CalcState() == csGenerating && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(1ms);
  ASSERT_EQ(calcs.CalcState(), csCalculating);
  int percent = 0;
  while (calcs.Calculating() && std::chrono::steady_clock::now() < deadline) {
    const int now = calcs.CalculatingPercent();
    EXPECT_GE(now, percent);
    percent = now;
    std::this_thread::sleep_for(100us);
  }
  ASSERT_FALSE(calcs.Calculating()) << "the calculation waited for the UI thread";
  EXPECT_EQ(async::pendingSynchronizeCount(), 0);
  EXPECT_EQ(calcs.CalcState(), csIdle);
  EXPECT_EQ(calcs.CalculatingPercent(), 100);
  TSocialSecurityData syncData;
  PrepareCouple(syncData, sfMonthly);
  TSocialSecurityCalcs sync(&syncData);
  sync.Calculate();
  EXPECT_EQ(Rows(calcs.GeneratedScenarios()), Rows(sync.GeneratedScenarios()));
  ExpectRowsOfTheScenarios(calcs.GeneratedScenarios(), "without a poll");
}

using test::TLatch;
using test::TLatchedCalcs;

// The run's end tells the UI thread once, after the generation and the last
// scenario ended, so that the poll it brings hands the list over: nothing
// here polls until the notice came.
TEST_F(SSCalcAsyncTest, TheRunsEndPostsOneNoticeAndThePollItBringsEndsTheRun) {
  TSocialSecurityData syncData;
  PrepareCouple(syncData, sfMonthly);
  TSocialSecurityCalcs sync(&syncData);
  sync.Calculate();
  async::ThreadPool one(1), three(3);
  for (async::ThreadPool* pool : {&one, &three, static_cast<async::ThreadPool*>(nullptr)}) {
    SCOPED_TRACE(pool ? pool->ThreadCount() : 0);
    TSocialSecurityData data;
    PrepareCouple(data, sfMonthly);
    TSSCalcsAsync calcs(&data, pool);
    int notices = 0;
    bool calculatingAtNotice = true;
    calcs.OnCalculated = [&] {
      ++notices;
      calculatingAtNotice = calcs.Calculating();
    };
    calcs.Calculate();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (notices == 0 && std::chrono::steady_clock::now() < deadline) {
      Ui.waitForWork(std::chrono::milliseconds(100));
      Ui.runPending();
    }
    ASSERT_EQ(notices, 1);
    EXPECT_FALSE(calculatingAtNotice);
    EXPECT_EQ(calcs.CalcState(), csIdle);
    EXPECT_EQ(Rows(calcs.GeneratedScenarios()), Rows(sync.GeneratedScenarios()));
    // A second look changes nothing, and nothing more is posted.
    EXPECT_FALSE(calcs.Calculating());
    EXPECT_FALSE(Ui.waitForWork(std::chrono::milliseconds(20)));
    EXPECT_EQ(Ui.runPending(), 0);
  }
}

// A notice already queued when the calculations go is dropped with them;
// a stopped run posts none.
TEST_F(SSCalcAsyncTest, NoNoticeOutlivesTheCalculationsOrFollowsAStop) {
  TSocialSecurityData data;
  PrepareCouple(data, sfAnnual);
  bool called = false;
  {
    TSSCalcsAsync calcs(&data);
    calcs.OnCalculated = [&called] { called = true; };
    calcs.Calculate();
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (Ui.queuedCount() == 0 && std::chrono::steady_clock::now() < deadline) Ui.waitForWork(100ms);
    ASSERT_EQ(Ui.queuedCount(), 1);
  }
  Ui.runPending();
  EXPECT_FALSE(called);

  TLatch latch;
  TLatchedCalcs stopped(latch, &data);
  stopped.OnCalculated = [&called] { called = true; };
  stopped.Calculate();
  ASSERT_TRUE(latch.WaitStarted(1));
  std::thread release([&latch] {
    std::this_thread::sleep_for(20ms);
    latch.Release();
  });
  stopped.StopCalculations();
  release.join();
  EXPECT_FALSE(Ui.waitForWork(20ms));
  Ui.runPending();
  EXPECT_FALSE(called);
}


// Generation held at its first scenario until aHold opens (once per object);
// every scenario's calculation passes aCalculations.
class TGenerationHeldCalcs : public TSSCalcsAsync {
public:
  TGenerationHeldCalcs(TLatch& aHold, TLatch& aCalculations, TSocialSecurityData* aData)
      : TSSCalcsAsync(aData), FHold(aHold), FCalculations(aCalculations) {}

protected:
  std::unique_ptr<TSSScenario> CreateScenario(TDateTime aClient, TDateTime aSpouse) override {
    if (!FHeld) {
      FHeld = true;
      FHold.Enter();
      FHold.Leave();
    }
    return std::make_unique<test::TLatchedScenario>(FCalculations, Data(), aClient, aSpouse, RunNow());
  }

private:
  TLatch& FHold;
  TLatch& FCalculations;
  bool FHeld = false;  // the generation task's alone
};

// Stops a generation held at its first scenario; true when it was held.
bool StopDuringGeneration(TSSCalcsAsync& aCalcs, TLatch& aHold) {
  aCalcs.Calculate();
  if (!aHold.WaitStarted(1) || aCalcs.CalcState() != csGenerating) return false;
  std::thread release([&aHold] {
    std::this_thread::sleep_for(50ms);
    aHold.Release();
  });
  aCalcs.StopCalculations();
  release.join();
  return true;
}

TEST_F(SSCalcAsyncTest, AStopDuringGenerationQueuesNoCalculation) {
  TSocialSecurityData data;
  PrepareCouple(data, sfAnnual);
  TLatch hold, calculations;
  calculations.Release();
  TGenerationHeldCalcs calcs(hold, calculations, &data);
  ASSERT_TRUE(StopDuringGeneration(calcs, hold));
  EXPECT_EQ(calcs.CalcState(), csIdle);
  EXPECT_EQ(calcs.ScenarioCount(), 0);
  EXPECT_FALSE(calcs.StoppingCalculations());
  EXPECT_FALSE(calcs.Calculating());
  {
    const std::lock_guard lock(calculations.Lock);
    EXPECT_EQ(calculations.Started, 0);
  }
  // A new calculation after the stop runs to its end.
  calcs.Calculate();
  ASSERT_TRUE(PumpUntilDone(calcs, Ui));
  EXPECT_GT(calcs.ScenarioCount(), 10);
  const std::lock_guard lock(calculations.Lock);
  EXPECT_EQ(calculations.Finished, calcs.ScenarioCount());
}

TEST_F(SSCalcAsyncTest, CalculateDuringAGenerationStartsAnew) {
  TSocialSecurityData data;
  PrepareCouple(data, sfMonthly);
  TSSCalcsAsync calcs(&data);
  calcs.Calculate();
  calcs.Calculate();
  ASSERT_TRUE(PumpUntilDone(calcs, Ui));
  TSocialSecurityData syncData;
  PrepareCouple(syncData, sfMonthly);
  TSocialSecurityCalcs sync(&syncData);
  sync.Calculate();
  EXPECT_EQ(Rows(calcs.GeneratedScenarios()), Rows(sync.GeneratedScenarios()));
}

TEST_F(SSCalcAsyncTest, StopDuringCalculationNeverRunsQueuedTasksAndWaitsForRunningOnes) {
  async::ThreadPool two(2);
  TSocialSecurityData data;
  PrepareCouple(data, sfAnnual);
  TLatch latch;
  TLatchedCalcs calcs(latch, &data, &two);
  calcs.Calculate();
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (calcs.CalcState() != csCalculating && std::chrono::steady_clock::now() < deadline) Ui.runPending();
  ASSERT_EQ(calcs.CalcState(), csCalculating);
  const int count = calcs.ScenarioCount();
  ASSERT_GT(count, 10);
  ASSERT_TRUE(latch.WaitStarted(2));
  EXPECT_TRUE(calcs.Calculating());
  EXPECT_EQ(calcs.CalculatingPercent(), 0);
  std::thread release([&latch] {
    std::this_thread::sleep_for(50ms);
    latch.Release();
  });
  calcs.StopCalculations();
  release.join();
  // The two running calculations ended before the list was emptied; the
  // queued ones never ran.
  const std::lock_guard lock(latch.Lock);
  EXPECT_EQ(latch.Started, 2);
  EXPECT_EQ(latch.Finished, 2);
  EXPECT_EQ(calcs.ScenarioCount(), 0);
  EXPECT_EQ(calcs.CalcState(), csIdle);
}

class SSCalcAsyncLogTest : public SSCalcAsyncTest {
protected:
  void SetUp() override {
    FFile = MakeTempFileName("kivu_ss_log");
    FOldFile = DiagLogger().LogFileName();
    DiagLogger().SetLogFileName(FFile);
  }
  void TearDown() override {
    Logging(false);
    DiagLogger().SetLogFileName(FOldFile);
    std::remove(FFile.c_str());
  }
  void Logging(bool aOn) {
    SetCommandLine(std::vector<std::string>{"kivu", aOn ? "/CS" : ""});
    InitCodeSiteLogging();
  }
  std::string LogText() const {
    std::ifstream in(FFile, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static int Occurrences(const std::string& aText, const std::string& aPart) {
    int n = 0;
    for (std::size_t at = aText.find(aPart); at != std::string::npos; at = aText.find(aPart, at + 1)) ++n;
    return n;
  }
  std::string FFile, FOldFile;
};

TEST_F(SSCalcAsyncLogTest, TheLogOffWritesNothingAndOnWritesTheProfilingLines) {
  GetSSCalcTimer().ResetTimer();
  for (bool on : {false, true}) {
    Logging(on);
    TSocialSecurityData data;
    PrepareCouple(data, sfAnnual);
    TSSCalcsAsync calcs(&data);
    calcs.Calculate();
    ASSERT_TRUE(PumpUntilDone(calcs, Ui));
    const std::string log = LogText();
    if (!on) {
      EXPECT_EQ(log, "");
      continue;
    }
    EXPECT_EQ(Occurrences(log, "GenerateScenariosAsync"), 1) << log;
    // One finished poll, nothing timed.
    for (const char* line : {"\tNew Method Count = 0\n", "\tOld Method Count = 0\n",
                             "\tNew Method Time = 00:00:00.0\n", "\tOld Method Time = 00:00:00.0\n"})
      EXPECT_EQ(Occurrences(log, line), 1) << line << log;
  }
}

TEST_F(SSCalcAsyncLogTest, AStopDuringGenerationIsLogged) {
  Logging(true);
  TSocialSecurityData data;
  PrepareCouple(data, sfAnnual);
  TLatch hold, calculations;
  calculations.Release();
  TGenerationHeldCalcs calcs(hold, calculations, &data);
  ASSERT_TRUE(StopDuringGeneration(calcs, hold));
  const std::string log = LogText();
  EXPECT_EQ(Occurrences(log, "Need to cancel generating!"), 1) << log;
  EXPECT_EQ(Occurrences(log, "CalculateAll cancelled"), 1) << log;
}

TEST(SSPercent, HalfGoesToTheEvenNeighbour) {
  struct TCase {
    int Done, Count, Percent;
  } cases[] = {{2, 3, 67}, {1, 8, 12}, {0, 0, 100}, {3, 8, 38}, {5, 8, 62}, {1, 2, 50}, {0, 5, 0}, {7, 7, 100}};
  for (const TCase& c : cases) EXPECT_EQ(SSPercentHalfEven(c.Done, c.Count), c.Percent) << c.Done << "/" << c.Count;
}

TEST_F(SSCalcAsyncTest, MemoryGuardAtTwoGibibytes) {
  struct TCase {
    std::uint64_t Bytes;
    bool OutOfMemory;
  } cases[] = {{2147483648ULL, false}, {2147483649ULL, true}};
  for (const TCase& c : cases) {
    TSocialSecurityData data;
    PrepareCouple(data, sfAnnual);
    TSSCalcsAsync calcs(&data);
    calcs.SetMemoryProvider([bytes = c.Bytes] { return bytes; });
    calcs.Calculate();
    ASSERT_TRUE(PumpUntilDone(calcs, Ui));
    EXPECT_EQ(calcs.RanOutOfMemory(), c.OutOfMemory) << c.Bytes;
    ASSERT_GT(calcs.ScenarioCount(), 0);
    EXPECT_EQ(calcs.GeneratedScenarios()[0]->LifetimeIncome() > 0, !c.OutOfMemory) << c.Bytes;
  }
}

// The working set is read once per slice of a chunk, not per scenario, and a
// reading past the limit still stops the scenarios after it: with one thread
// and only the first reading under the limit, exactly the first slice is
// calculated.
TEST_F(SSCalcAsyncTest, AReadingPastTheLimitStopsTheRestOfTheRun) {
  async::ThreadPool one(1);
  TSocialSecurityData data;
  PrepareCouple(data, sfMonthly);
  std::atomic<int> readings{0};
  TSSCalcsAsync calcs(&data, &one);
  calcs.SetMemoryProvider([&readings]() -> std::uint64_t {
    return readings.fetch_add(1) == 0 ? 1000 : TSSScenarioAsync::kMemoryLimit + 1;
  });
  calcs.Calculate();
  ASSERT_TRUE(PumpUntilDone(calcs, Ui));
  const int count = calcs.ScenarioCount();
  ASSERT_GT(count, 4 * TSSGenScenariosAsync::kMemoryCheckEvery);
  EXPECT_TRUE(calcs.RanOutOfMemory());
  int calculated = 0;
  for (TSSScenario* s : calcs.GeneratedScenarios())
    if (s->LifetimeIncome() > 0) ++calculated;
  EXPECT_EQ(calculated, TSSGenScenariosAsync::kMemoryCheckEvery);
  ExpectRowsOfTheScenarios(calcs.GeneratedScenarios(), "past the limit");
  const int chunks = TSSGenScenariosAsync::kChunksPerThread;
  EXPECT_LE(readings.load(), count / TSSGenScenariosAsync::kMemoryCheckEvery + chunks);
}

TEST_F(SSCalcAsyncTest, AFailingMemoryQueryDropsThatScenarioOnly) {
  TSocialSecurityData data;
  PrepareCouple(data, sfAnnual);
  TSocialSecurityData syncData;
  PrepareCouple(syncData, sfAnnual);
  TSocialSecurityCalcs sync(&syncData);
  sync.Calculate();
  std::atomic<int> calls{0};
  TSSCalcsAsync calcs(&data);
  calcs.SetMemoryProvider([&calls]() -> std::uint64_t {
    if (calls.fetch_add(1) == 0) throw std::runtime_error("counters unreadable");
    return 1000;
  });
  calcs.Calculate();
  ASSERT_TRUE(PumpUntilDone(calcs, Ui));
  EXPECT_EQ(calcs.CalcState(), csIdle);
  EXPECT_EQ(calcs.ScenarioCount(), sync.GeneratedScenarios().Count() - 1);
  for (TSSScenario* s : calcs.GeneratedScenarios()) EXPECT_GT(s->LifetimeIncome(), 0);
  ExpectRowsOfTheScenarios(calcs.GeneratedScenarios(), "one dropped");
}

TEST_F(SSCalcAsyncTest, QuickModeWithAFailingScenarioTaskStillEndsIdle) {
  async::ThreadPool one(1);
  TSocialSecurityData data;
  PrepareCouple(data, sfQuick);
  std::atomic<int> calls{0};
  TSSCalcsAsync calcs(&data, &one);
  calcs.SetMemoryProvider([&calls]() -> std::uint64_t {
    if (calls.fetch_add(1) % 7 == 3) throw std::runtime_error("counters unreadable");
    return 1000;
  });
  calcs.Calculate();
  ASSERT_TRUE(PumpUntilDone(calcs, Ui));
  EXPECT_EQ(calcs.CalcState(), csIdle);
  EXPECT_EQ(data.FScenarioFreq, sfQuick);
  ASSERT_NE(calcs.GeneratedScenarios().HighestIncome(), nullptr);
  for (TSSScenario* s : calcs.GeneratedScenarios()) EXPECT_GT(s->LifetimeIncome(), 0);
}

TEST_F(SSCalcAsyncTest, QuickModeEndsIdleWithTheFrequencyKept) {
  async::ThreadPool one(1);
  for (async::ThreadPool* pool : {static_cast<async::ThreadPool*>(nullptr), &one})
    for (TSSBenefitMethod spouseMethod : {ssbmProjectedValue, ssbmMonthlyIncome}) {
      TSocialSecurityData data;
      PrepareCouple(data, sfQuick);
      if (spouseMethod == ssbmMonthlyIncome) {
        data.Spouse().FBenefitMethod = ssbmMonthlyIncome;
        data.Spouse().FCurrentBenefit = Currency(900);
        data.Spouse().SetDOB(D(1958, 8, 15));
        data.CalcPersons();
      }
      TSSCalcsAsync calcs(&data, pool);
      calcs.Calculate();
      ASSERT_TRUE(PumpUntilDone(calcs, Ui));
      EXPECT_EQ(calcs.CalcState(), csIdle);
      EXPECT_EQ(data.FScenarioFreq, sfQuick);
      ASSERT_NE(calcs.GeneratedScenarios().HighestIncome(), nullptr);
      // The best of quick mode is the best of the monthly grid.
      TSocialSecurityData monthly;
      PrepareCouple(monthly, sfMonthly);
      if (spouseMethod == ssbmMonthlyIncome) {
        monthly.Spouse().FBenefitMethod = ssbmMonthlyIncome;
        monthly.Spouse().FCurrentBenefit = Currency(900);
        monthly.Spouse().SetDOB(D(1958, 8, 15));
        monthly.CalcPersons();
      }
      TSocialSecurityCalcs sync(&monthly);
      sync.Calculate();
      EXPECT_LT(calcs.ScenarioCount(), sync.GeneratedScenarios().Count());
      EXPECT_DOUBLE_EQ(calcs.GeneratedScenarios().HighestIncome()->LifetimeIncome(),
                       sync.GeneratedScenarios().HighestIncome()->LifetimeIncome());
    }
}

TEST_F(SSCalcAsyncTest, DestroyingWhileQuickModeRunsWaitsForIt) {
  async::ThreadPool one(1);
  for (int i = 0; i < 5; ++i) {
    TSocialSecurityData data;
    PrepareCouple(data, sfQuick);
    auto calcs = std::make_unique<TSSCalcsAsync>(&data, &one);
    calcs->Calculate();
    std::this_thread::sleep_for(std::chrono::milliseconds(i));
    calcs.reset();
  }
}

// A generation whose scenario factory throws.
class TThrowingCalcs : public TSSCalcsAsync {
public:
  using TSSCalcsAsync::TSSCalcsAsync;

protected:
  std::unique_ptr<TSSScenario> CreateScenario(TDateTime, TDateTime) override {
    throw std::runtime_error("Scenario could not be made");
  }
};

TEST_F(SSCalcAsyncTest, AFailedGenerationEndsIdleWithOneMessage) {
  for (TScenarioFrequency freq : {sfAnnual, sfQuick}) {
    TSocialSecurityData data;
    PrepareCouple(data, freq);
    TThrowingCalcs calcs(&data);
    std::vector<std::string> messages;
    calcs.OnGenerationError = [&messages](const std::string& aText) { messages.push_back(aText); };
    calcs.Calculate();
    ASSERT_TRUE(PumpUntilDone(calcs, Ui));
    EXPECT_EQ(calcs.CalcState(), csIdle);
    EXPECT_EQ(messages, std::vector<std::string>{"Scenario could not be made"}) << freq;
    EXPECT_EQ(calcs.TakeGenerationError(), "Scenario could not be made");
    EXPECT_EQ(calcs.TakeGenerationError(), "");
  }
}

TEST(SSCalcTimer, TicksAsTimeOfDay) {
  EXPECT_EQ(TSSCalcTimer::TicksText(0, 1000), "00:00:00.0");
  EXPECT_EQ(TSSCalcTimer::TicksText(3723045, 1000), "01:02:03.45");
  EXPECT_EQ(TSSCalcTimer::TicksText(90000000ULL * 10, 10000), "01:00:00.0");  // a day and an hour
  TSSCalcTimer timer;
  EXPECT_EQ(timer.CalcTime1(), "00:00:00.0");
  timer.AddTimer1TickCounts(5);
  timer.AddTimer2TickCounts(7);
  EXPECT_EQ(timer.Calc1Count(), 5u);
  EXPECT_EQ(timer.Calc2Count(), 7u);
  timer.ResetTimer();
  EXPECT_EQ(timer.Calc1Count() + timer.Calc2Count(), 0u);
}

}  // namespace
}  // namespace kivu
