// The gap window recomputes the whole projection on every input change.
// Each iteration changes one need input (alternating two values, so every
// account is invalidated as the window does) and reads the savings needed
// and the years. Target: at most 1 ms per full monthly recompute on one
// core (0.8 ms tax-neutral with the spouse's scripted plan). The allocations per recompute are reported; after the first run
// they must not grow with the number of months (compare the two household
// lengths). Besides the mean, median_ms is the median of the single
// recomputes' wall times: a burst of the host's other work moves the mean of
// a repetition, and so the median of repetitions, by a third and more, while
// it takes only the recomputes it falls on out of the middle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "alloc_counter.h"
#include "projection_couple.h"

namespace {

using kivu::bench::TProjectionCouple;
using kivu::bench::TSpousePension;

// Runs the recomputes, each after aChange(flip) alters one need input.
template <class F>
void RunRecomputes(benchmark::State& aState, kivu::TRetireSavingValues& aValues, F aChange) {
  benchmark::DoNotOptimize(aValues.RetireSavingsNeeded());
  // Both need values once before the loop: the first recomputes fill the
  // projection's kept lists, and the count is of the recomputes after them.
  for (bool value : {true, false}) {
    aChange(value);
    benchmark::DoNotOptimize(aValues.RetireSavingsNeeded());
    benchmark::DoNotOptimize(aValues.AnnualValues().Count());
  }
  const int months = aValues.MonthlyValues().Count();
  bool flip = false;
  std::uint64_t allocations = 0;
  // Room for every time up front, so that no allocation of the timing falls
  // among the recomputes'.
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(aState.max_iterations));
  for (auto _ : aState) {
    flip = !flip;
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t before = kivu::bench::AllocationCount();
    aChange(flip);
    benchmark::DoNotOptimize(aValues.RetireSavingsNeeded());
    benchmark::DoNotOptimize(aValues.AnnualValues().Count());
    allocations += kivu::bench::AllocationCount() - before;
    if (times.size() < times.capacity())
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (!times.empty()) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    aState.counters["median_ms"] = *middle;
  }
  aState.counters["months"] = months;
  aState.counters["allocs_per_recompute"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void GapRecompute(benchmark::State& aState, TSpousePension aPension) {
  TProjectionCouple couple(static_cast<double>(aState.range(0)), aPension);
  RunRecomputes(aState, couple.Values(), [&](bool aFlip) { couple.Need().SetBothRetired(aFlip ? 81 : 80); });
}

void BM_GapRecompute(benchmark::State& aState) { GapRecompute(aState, TSpousePension::KnownIncome); }
// Client life expectancy 95 (the benchmark couple) and 85 (fewer months).
BENCHMARK(BM_GapRecompute)->Arg(95)->Arg(85)->Unit(benchmark::kMillisecond);

// The spouse on the scripted generic plan 900 in place of the known income:
// its COLA script runs at every COLA date and its cash-balance hook before
// every paycheck. Target: at most 0.8 ms.
void BM_GapRecomputeScripted(benchmark::State& aState) { GapRecompute(aState, TSpousePension::Scripted); }
BENCHMARK(BM_GapRecomputeScripted)->Arg(95)->Arg(85)->Unit(benchmark::kMillisecond);

// The same couple under the tax-wise method (rtmTaxWise): the dollar need
// model with the built-in default federal table, every payment taxed by
// bracket. Target: at most 1 ms, with the scripted plan too.
void GapRecomputeTaxWise(benchmark::State& aState, TSpousePension aPension) {
  TProjectionCouple couple(static_cast<double>(aState.range(0)), aPension);
  kivu::TRetireIncomeDollarModel* need = &couple.UseTaxWise();
  RunRecomputes(aState, couple.Values(),
                [&](bool aFlip) { need->SetBothRetiredIncome(kivu::Currency(aFlip ? 9600 : 9500)); });
}

void BM_GapRecomputeTaxWise(benchmark::State& aState) { GapRecomputeTaxWise(aState, TSpousePension::KnownIncome); }
BENCHMARK(BM_GapRecomputeTaxWise)->Arg(95)->Arg(85)->Unit(benchmark::kMillisecond);

void BM_GapRecomputeTaxWiseScripted(benchmark::State& aState) {
  GapRecomputeTaxWise(aState, TSpousePension::Scripted);
}
BENCHMARK(BM_GapRecomputeTaxWiseScripted)->Arg(95)->Arg(85)->Unit(benchmark::kMillisecond);

}  // namespace
