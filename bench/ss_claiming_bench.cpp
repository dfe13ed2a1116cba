// The claiming calculator's full sweep: every pair of claiming months of a
// couple (both 61 and born mid-month, projected PIAs of 2,400 and 1,200, life
// expectancies 90 and 92, the clock fixed), generated with duplicate removal
// and calculated, ending with the highest-income choice. Measured apart and
// together for the monthly, quarterly and annual frequencies (argument 1, 3
// and 12 months); the quick-select update on its own; and the calculation on
// pools of 1 to the machine's cores against a single thread (counters
// speedup and per_thread, cold_per_thread, and fast_per_thread and
// fast_cold_per_thread from the faster iterations; the working couple's
// quarterly sweep too, argument 3 set). Target: the monthly sweep
// (9,216 scenarios) under 20 ms on one core, and a pool of N threads at
// least 0.7 × N as fast as one thread. Allocations per scenario and the peak
// resident memory are reported.
// The Working cases sweep a couple with earnings histories, both still
// working at 62 (the earnings test reaches them), with the present-value
// comparison: every scenario goes through the month engine. Target: the
// monthly sweep under 100 ms on one core. Each reports a digest of every
// scenario's results (lifetime income, present value, start, description),
// to compare two builds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "alloc_counter.h"
#include "calculators/social_security/model/ss_calc_async.h"
#include "model/social_security/ss_calcs.h"
#include "platform/async/task.h"
#include "platform/async/ui_queue.h"
#include "ss_working_couple.h"
#include "shared/rtl/clock.h"

namespace {

using namespace kivu;

using bench::ScenarioDigest;
using bench::TClaimingCouple;
using bench::TWorkingCouple;

TScenarioFrequency Frequency(std::int64_t aMonths) { return bench::SweepFrequency(aMonths); }

double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Report(benchmark::State& aState, int aScenarios, std::uint64_t aAllocations) {
  aState.counters["scenarios"] = aScenarios;
  aState.counters["allocs_per_scenario"] =
      static_cast<double>(aAllocations) / static_cast<double>(aState.iterations()) / std::max(1, aScenarios);
  aState.counters["peak_MiB"] = PeakResidentMiB();
}

void BM_SSGenerate(benchmark::State& aState) {
  TClaimingCouple couple(Frequency(aState.range(0)));
  int count = 0;
  std::uint64_t allocations = 0;
  for (auto _ : aState) {
    TSocialSecurityCalcs calcs(&couple.Data);
    const std::uint64_t before = bench::AllocationCount();
    calcs.GenerateScenarios();
    allocations += bench::AllocationCount() - before;
    count = calcs.GeneratedScenarios().Count();
    aState.PauseTiming();
    calcs.GeneratedScenarios().Clear();
    aState.ResumeTiming();
  }
  Report(aState, count, allocations);
}
BENCHMARK(BM_SSGenerate)->Arg(1)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

// The calculation of a generated list, with a pool of aState.range(1) threads (0: none).
void BM_SSCalculateAll(benchmark::State& aState) {
  TClaimingCouple couple(Frequency(aState.range(0)));
  TSocialSecurityCalcs calcs(&couple.Data);
  calcs.GenerateScenarios();
  TSSGenScenarios& list = calcs.GeneratedScenarios();
  std::unique_ptr<async::ThreadPool> pool;
  if (aState.range(1) > 0) pool = std::make_unique<async::ThreadPool>(static_cast<unsigned>(aState.range(1)));
  const int count = list.Count();
  std::uint64_t allocations = 0;
  for (auto _ : aState) {
    aState.PauseTiming();
    for (TSSScenario* s : list) s->Invalidate();
    aState.ResumeTiming();
    const std::uint64_t before = bench::AllocationCount();
    list.CalculateAll(pool.get(), calcs.RunNow());
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(list.HighestIncome());
  }
  Report(aState, count, allocations);
}
BENCHMARK(BM_SSCalculateAll)->Args({1, 0})->Args({3, 0})->Args({12, 0})->Unit(benchmark::kMillisecond);

// Seconds of one calculation of aList (all made dirty first), on aPool or
// on this thread alone.
double CalculationSeconds(TSSGenScenarios& aList, async::ThreadPool* aPool, TDateTime aNow) {
  for (TSSScenario* s : aList) s->Invalidate();
  const auto start = std::chrono::steady_clock::now();
  aList.CalculateAll(aPool, aNow);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// This thread's processor seconds of one calculation of aList on this thread
// alone: idle pool threads poll for work a moment before they sleep, and time
// the scheduler gives one of them instead of this thread is left out.
double AloneSeconds(TSSGenScenarios& aList, TDateTime aNow) {
  for (TSSScenario* s : aList) s->Invalidate();
  timespec start{}, end{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
  aList.CalculateAll(nullptr, aNow);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

// A generated list that counts the threads taking part in each of its
// calculations. On a busy host a pool thread woken for a calculation may get
// no processor before the others have taken its share (the shares are
// stolen, so nothing waits for it): the per-thread speed-up counts it all the
// same, and this count tells the host's share of the loss from the cost of
// the threads that worked.
class TJoinCountingScenarios : public TSSGenScenarios {
public:
  // Before each calculation counted.
  void BeginCount() {
    ++FCalculation;
    FJoined.Count.store(0, std::memory_order_relaxed);
  }
  int Joined() const { return FJoined.Count.load(std::memory_order_relaxed); }

protected:
  void CalculateScenario(TSSScenario& aScenario, TDateTime aNow) override {
    // Once per thread and calculation: the count's line is written by each
    // thread once, and the calculation's number (written between
    // calculations only) is read beside what every scenario reads.
    thread_local const TJoinCountingScenarios* tList = nullptr;
    thread_local std::uint64_t tCalculation = 0;
    if (tList != this || tCalculation != FCalculation) {
      tList = this;
      tCalculation = FCalculation;
      FJoined.Count.fetch_add(1, std::memory_order_relaxed);
    }
    TSSGenScenarios::CalculateScenario(aScenario, aNow);
  }

private:
  std::uint64_t FCalculation = 0;
  struct alignas(64) TCount {
    std::atomic<int> Count{0};
  } FJoined;
};

class TJoinCountingCalcs : public TSocialSecurityCalcs {
public:
  explicit TJoinCountingCalcs(TSocialSecurityData* aData) : TSocialSecurityCalcs(aData) { UseGenScenarios(); }
  TJoinCountingScenarios& Counted() { return static_cast<TJoinCountingScenarios&>(GeneratedScenarios()); }

protected:
  std::unique_ptr<TSSGenScenarios> CreateGenScenarios() override { return std::make_unique<TJoinCountingScenarios>(); }
};

// The tenth fastest in a hundred of aSeconds (the fastest of fewer than ten).
double Fast(std::vector<double> aSeconds) {
  if (aSeconds.empty()) return 0;
  const std::size_t k = aSeconds.size() / 10;
  std::nth_element(aSeconds.begin(), aSeconds.begin() + static_cast<std::ptrdiff_t>(k), aSeconds.end());
  return aSeconds[k];
}

// The calculation on a pool of aState.range(1) threads against this thread
// alone (the machine's load drifts, so each iteration measures both). Each
// iteration times one calculation on this thread alone, one on the pool
// whose threads went idle meanwhile (cold: their wake-up is paid) and one
// straight after on the pool still awake (warm: as the calculator's runs
// follow one another while its inputs are edited). The warm runs are the
// benchmark's time; speedup and per_thread (target at least 0.7) compare
// them with the single-thread runs, cold_per_thread the cold ones. On a
// host shared with other work the means swing by half from one run to the
// next (a thread of the pool taken off its processor holds up the whole
// calculation): fast_per_thread and fast_cold_per_thread compare the tenth
// fastest in a hundred iterations of each, as a quiet host gives them.
void BM_SSCalculateAllPool(benchmark::State& aState) {
  // Argument 2: the working couple (every scenario through the month engine).
  std::unique_ptr<TClaimingCouple> ownedCouple;
  if (aState.range(2) != 0)
    ownedCouple = std::make_unique<TWorkingCouple>(Frequency(aState.range(0)));
  else
    ownedCouple = std::make_unique<TClaimingCouple>(Frequency(aState.range(0)));
  TClaimingCouple& couple = *ownedCouple;
  TJoinCountingCalcs calcs(&couple.Data);
  calcs.GenerateScenarios();
  TJoinCountingScenarios& list = calcs.Counted();
  const unsigned threads = static_cast<unsigned>(aState.range(1));
  // N threads at work: the caller and a pool of N - 1.
  std::unique_ptr<async::ThreadPool> owned;
  if (threads > 1) owned = std::make_unique<async::ThreadPool>(threads - 1);
  async::ThreadPool* pool = owned.get();
  double alone = 0, cold = 0, warm = 0;
  std::vector<double> alones, colds, warms;
  std::uint64_t allocations = 0;
  double coldJoined = 0, warmJoined = 0;
  for (auto _ : aState) {
    alones.push_back(AloneSeconds(list, calcs.RunNow()));
    list.BeginCount();
    colds.push_back(CalculationSeconds(list, pool, calcs.RunNow()));
    coldJoined += list.Joined();
    alone += alones.back();
    cold += colds.back();
    const std::uint64_t before = bench::AllocationCount();
    list.BeginCount();
    const double seconds = CalculationSeconds(list, pool, calcs.RunNow());
    warmJoined += list.Joined();
    allocations += bench::AllocationCount() - before;
    aState.SetIterationTime(seconds);
    warm += seconds;
    warms.push_back(seconds);
    benchmark::DoNotOptimize(list.HighestIncome());
  }
  Report(aState, list.Count(), allocations);
  const double iterations = static_cast<double>(aState.iterations());
  aState.counters["one_thread_ms"] = alone * 1000 / iterations;
  aState.counters["cold_ms"] = cold * 1000 / iterations;
  aState.counters["speedup"] = warm > 0 ? alone / warm : 0;
  aState.counters["per_thread"] = warm > 0 ? alone / warm / threads : 0;
  aState.counters["cold_per_thread"] = cold > 0 ? alone / cold / threads : 0;
  // The threads that calculated at least one scenario, and the speed-up per
  // such thread: what the host's other work left of the pool, and what the
  // threads that worked made of it.
  aState.counters["joined"] = warmJoined / iterations;
  aState.counters["cold_joined"] = coldJoined / iterations;
  aState.counters["per_joined_thread"] = warm > 0 && warmJoined > 0 ? alone / warm / (warmJoined / iterations) : 0;
  aState.counters["cold_per_joined_thread"] =
      cold > 0 && coldJoined > 0 ? alone / cold / (coldJoined / iterations) : 0;
  const double fastAlone = Fast(alones), fastCold = Fast(colds), fastWarm = Fast(warms);
  aState.counters["fast_ms"] = fastWarm * 1000;
  aState.counters["fast_per_thread"] = fastWarm > 0 ? fastAlone / fastWarm / threads : 0;
  aState.counters["fast_cold_per_thread"] = fastCold > 0 ? fastAlone / fastCold / threads : 0;
}

void PoolArgs(benchmark::internal::Benchmark* aBench) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned n = 1; n <= cores; ++n) aBench->Args({1, n, 0});
  // The working couple's quarterly sweep (1,090 scenarios through the month engine)
  // and its monthly one: since a person's months are kept for the calculation
  // the quarterly sweep takes little more than a pool's wake-up, so the
  // monthly sweep is the one that shows how the pool scales.
  for (unsigned n : {1u, 2u, 4u, 8u}) aBench->Args({3, n, 1});
  for (unsigned n : {1u, 2u, 4u, 8u}) aBench->Args({1, n, 1});
}
BENCHMARK(BM_SSCalculateAllPool)->Apply(PoolArgs)->UseManualTime()->Unit(benchmark::kMillisecond);

// The control for the pool's figures: aState.range(0) threads of this
// process each calculate a list of their own (the working couple's monthly
// sweep, each its couple, scenarios, persons' months and thread copies) at
// once, against one of them calculating alone in the same iteration. What
// they share is only what the process shares (the heap, the statics, the
// processors' caches and clocks): apart_per_thread near 1 puts a pool's loss
// in what one calculation's threads share, well under 1 in the process or
// the host (compare the same count of single-thread processes run at once).
// Each thread's list is made dirty by that thread, so its memory stays on its
// processor as on one thread; with the second argument 1 the lists are passed
// round instead, so that each thread reads scenarios another processor
// wrote last, and with 2 every list is of one couple, whose persons' data and
// settings all threads read. On a host whose one-thread time swings by a
// half from run to run these readings tell apart only what moves more than
// that; separate processes run at once are the steadier ceiling.
void BM_SSCalculateApart(benchmark::State& aState) {
  const int threads = static_cast<int>(aState.range(0));
  // Second argument 1: each round every thread takes the list another thread
  // calculated last, so that each reads memory another processor wrote, as
  // a pool's threads read the scenarios the caller made or made dirty.
  const bool passed = aState.range(1) == 1;
  // Second argument 2: every list is of the one couple (the persons' data and
  // the settings the scenarios read shared by all threads, as on a pool).
  const bool oneCouple = aState.range(1) == 2;
  std::vector<std::unique_ptr<TWorkingCouple>> couples;
  std::vector<std::unique_ptr<TSocialSecurityCalcs>> calcs;
  for (int k = 0; k < threads; ++k) {
    couples.push_back(std::make_unique<TWorkingCouple>(sfMonthly));
    calcs.push_back(std::make_unique<TSocialSecurityCalcs>(&(oneCouple ? couples.front() : couples.back())->Data));
    calcs.back()->GenerateScenarios();
  }
  const TDateTime now = calcs.front()->RunNow();
  std::vector<double> seconds(static_cast<std::size_t>(threads)), processor(static_cast<std::size_t>(threads));
  std::atomic<int> round{0}, done{0};
  std::atomic<bool> quit{false};
  // Idle threads block rather than poll, so that the one calculating alone
  // runs beside idle processors, as a pool's one-thread run does: on a
  // virtual machine the cores may share more than they show.
  std::mutex lock;
  std::condition_variable changed;
  const auto awaitUntil = [&](auto aReady) {
    std::unique_lock guard(lock);
    changed.wait(guard, aReady);
  };
  const auto notifyAll = [&] {
    { std::lock_guard guard(lock); }
    changed.notify_all();
  };
  std::vector<std::thread> workers;
  for (int k = 0; k < threads; ++k)
    workers.emplace_back([&, k] {
      for (TSSScenario* s : calcs[static_cast<std::size_t>(k)]->GeneratedScenarios()) s->Invalidate();
      done.fetch_add(1);
      notifyAll();
      for (int seen = 0;;) {
        // Idle threads sleep, leaving the processors to the one alone.
        awaitUntil([&] { return round.load() != seen || quit.load(); });
        if (quit.load()) return;
        seen = round.load();
        // Odd rounds: this thread only.
        if (seen % 2 == 1 && k != 0) continue;
        TSSGenScenarios& list =
            calcs[static_cast<std::size_t>(passed ? (k + seen) % threads : k)]->GeneratedScenarios();
        timespec start{}, end{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
        const auto from = std::chrono::steady_clock::now();
        list.CalculateAll(nullptr, now);
        seconds[static_cast<std::size_t>(k)] = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
        processor[static_cast<std::size_t>(k)] = static_cast<double>(end.tv_sec - start.tv_sec) +
                                                 static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
        for (TSSScenario* s : list) s->Invalidate();
        done.fetch_add(1);
        notifyAll();
      }
    });
  const auto runRound = [&](int aThreads) {
    awaitUntil([&] { return done.load() >= threads; });
    done.store(threads - aThreads);
    round.fetch_add(1);
    notifyAll();
    awaitUntil([&] { return done.load() >= threads; });
  };
  double alone = 0, aloneCPU = 0, apart = 0, apartCPU = 0;
  std::vector<double> alones, aparts;
  for (auto _ : aState) {
    runRound(1);
    alone += seconds[0];
    aloneCPU += processor[0];
    alones.push_back(seconds[0]);
    runRound(threads);
    double sum = 0, sumCPU = 0;
    for (int k = 0; k < threads; ++k) {
      sum += seconds[static_cast<std::size_t>(k)];
      sumCPU += processor[static_cast<std::size_t>(k)];
    }
    apart += sum / threads;
    apartCPU += sumCPU / threads;
    aparts.push_back(sum / threads);
    aState.SetIterationTime(sum / threads);
  }
  quit.store(true);
  notifyAll();
  for (std::thread& w : workers) w.join();
  // The couples' fixed clocks are undone in the reverse order of their making.
  while (!couples.empty()) {
    calcs.pop_back();
    couples.pop_back();
  }
  const double iterations = static_cast<double>(aState.iterations());
  aState.counters["one_thread_ms"] = alone * 1000 / iterations;
  aState.counters["one_thread_cpu_ms"] = aloneCPU * 1000 / iterations;
  aState.counters["apart_cpu_ms"] = apartCPU * 1000 / iterations;
  aState.counters["apart_per_thread"] = apart > 0 ? alone / apart : 0;
  aState.counters["apart_cpu_per_thread"] = apartCPU > 0 ? aloneCPU / apartCPU : 0;
  const double fastApart = Fast(aparts);
  aState.counters["fast_apart_per_thread"] = fastApart > 0 ? Fast(alones) / fastApart : 0;
}
BENCHMARK(BM_SSCalculateApart)
    ->ArgsProduct({{1, 2, 4, 8}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Generation and calculation together, as the calculator runs them.
void BM_SSSweep(benchmark::State& aState) {
  TClaimingCouple couple(Frequency(aState.range(0)));
  int count = 0;
  std::uint64_t allocations = 0;
  for (auto _ : aState) {
    TSocialSecurityCalcs calcs(&couple.Data);
    const std::uint64_t before = bench::AllocationCount();
    calcs.Calculate();
    allocations += bench::AllocationCount() - before;
    count = calcs.GeneratedScenarios().Count();
    benchmark::DoNotOptimize(calcs.GeneratedScenarios().HighestIncome());
    aState.PauseTiming();
    calcs.GeneratedScenarios().Clear();
    aState.ResumeTiming();
  }
  Report(aState, count, allocations);
}
BENCHMARK(BM_SSSweep)->Arg(1)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

// The working couple's sweep, generation and calculation together.
void BM_SSSweepWorking(benchmark::State& aState) {
  TWorkingCouple couple(Frequency(aState.range(0)));
  int count = 0;
  std::uint64_t allocations = 0;
  std::uint32_t digest = 0;
  for (auto _ : aState) {
    TSocialSecurityCalcs calcs(&couple.Data);
    const std::uint64_t before = bench::AllocationCount();
    calcs.Calculate();
    allocations += bench::AllocationCount() - before;
    count = calcs.GeneratedScenarios().Count();
    benchmark::DoNotOptimize(calcs.GeneratedScenarios().HighestIncome());
    aState.PauseTiming();
    const std::uint32_t d = ScenarioDigest(calcs.GeneratedScenarios());
    if (digest != 0 && d != digest) aState.SkipWithError("two sweeps of one couple gave different results");
    digest = d;
    calcs.GeneratedScenarios().Clear();
    aState.ResumeTiming();
  }
  Report(aState, count, allocations);
  aState.counters["digest"] = static_cast<double>(digest);
}
BENCHMARK(BM_SSSweepWorking)->Arg(1)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_SSQuickSelects(benchmark::State& aState) {
  TClaimingCouple couple(Frequency(aState.range(0)));
  TSocialSecurityCalcs calcs(&couple.Data);
  calcs.Calculate();
  for (auto _ : aState) {
    calcs.UpdateQuickSelectScenarios();
    benchmark::DoNotOptimize(calcs.QuickSelectManager().GetQuickSelectByType(qstHighest)->Scenario());
  }
  aState.counters["scenarios"] = calcs.GeneratedScenarios().Count();
}
BENCHMARK(BM_SSQuickSelects)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---- The background calculation of the claiming calculator ----
// Both couples at the monthly frequency (argument 1) or as quick mode
// (argument 0), end to end on pools of 1 to all threads with a manually
// pumped 1 ms poll (the selection page polls every 25 ms, which would bound
// the figure by the poll) that wakes early for a call queued for the UI
// thread, as an event loop does; one poll of a finished list; the stop latency at
// 0 %, 10 % and 50 % done. Targets: the claiming couple end to end on one
// thread at most 1.5 × BM_SSSweep; the
// working couple ≤ 3 s on 4 cores and ≤ 10 s on one; one poll ≤ 1 ms; a stop
// during calculation ≤ 100 ms; quick mode ≤ 10 % of the monthly scenarios.
namespace {

std::unique_ptr<TClaimingCouple> AsyncCouple(std::int64_t aWorking, TScenarioFrequency aFreq) {
  if (aWorking) return std::make_unique<TWorkingCouple>(aFreq);
  return std::make_unique<TClaimingCouple>(aFreq);
}

void BM_SSAsyncEndToEnd(benchmark::State& aState) {
  const TScenarioFrequency freq = aState.range(0) == 0 ? sfQuick : Frequency(aState.range(0));
  std::unique_ptr<TClaimingCouple> couple = AsyncCouple(aState.range(2), freq);
  async::ThreadPool pool(static_cast<unsigned>(aState.range(1)));
  async::ManualUiDispatcher ui;
  int count = 0;
  for (auto _ : aState) {
    TSSCalcsAsync calcs(&couple->Data, &pool);
    calcs.Calculate();
    while (calcs.Calculating()) {
      ui.runPending();
      // The 1 ms tick, or sooner a call queued for the UI thread (the
      // calculation's end posts one), as the page's event loop wakes.
      ui.waitForWork(std::chrono::milliseconds(1));
    }
    count = calcs.ScenarioCount();
    aState.PauseTiming();
    calcs.StopCalculations();
    aState.ResumeTiming();
  }
  aState.counters["scenarios"] = count;
  aState.counters["peak_MiB"] = PeakResidentMiB();
}

void AsyncArgs(benchmark::internal::Benchmark* aBench) {
  const int all = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int working : {0, 1})
    for (int freq : {1, 0})
      for (int threads : {1, 2, 4, all}) aBench->Args({freq, threads, working});
}
BENCHMARK(BM_SSAsyncEndToEnd)->Apply(AsyncArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SSAsyncPoll(benchmark::State& aState) {
  TClaimingCouple couple(sfMonthly);
  async::ManualUiDispatcher ui;
  TSSCalcsAsync calcs(&couple.Data);
  calcs.Calculate();
  while (calcs.Calculating()) ui.runPending();
  for (auto _ : aState) benchmark::DoNotOptimize(calcs.Calculating());
  aState.counters["scenarios"] = calcs.ScenarioCount();
}
BENCHMARK(BM_SSAsyncPoll)->Unit(benchmark::kMicrosecond);

// The stop once the given per cent of the working couple's scenarios are done.
void BM_SSAsyncStop(benchmark::State& aState) {
  TWorkingCouple couple(sfMonthly);
  async::ManualUiDispatcher ui;
  for (auto _ : aState) {
    aState.PauseTiming();
    TSSCalcsAsync calcs(&couple.Data);
    calcs.Calculate();
    while (calcs.CalcState() == csGenerating) ui.runPending();
    while (calcs.CalculatingPercent() < aState.range(0)) std::this_thread::yield();
    aState.ResumeTiming();
    calcs.StopCalculations();
  }
}
BENCHMARK(BM_SSAsyncStop)->Arg(0)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
