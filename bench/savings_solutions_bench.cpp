// The Retirement Solutions charts of the benchmark couple, whose spouse is a
// member of the example survivor options plan: the bars of all ten factors
// for both persons, each bar one projection run with the alternative in
// place. Target: under 100 ms on one core for a plan of six options (the
// example plan shows more, so this run is a harder case).
//
// 28 Dec 2026, pinned to one core of 15 with a load average near 28 (eight
// sessions building): 126 ms a pass before the waits shared their run and
// the present bars were kept for the pass, 105 ms after (callgrind: 764 M
// instructions a pass before, 605 M after). Nine in ten instructions are
// the projection runs themselves, one a bar. 29 Dec 2026 on the merged
// main, pinned to one core at a load average of 16: median of five 97.1 ms
// (mean 95.5, 95 bars a pass) — under the target on the harder plan.
#include <benchmark/benchmark.h>

#include "gap_core/results/savings_solutions.h"
#include "projection_couple.h"

namespace {

using kivu::bench::TProjectionCouple;

void BM_SavingsSolutionsAllFactors(benchmark::State& aState) {
  TProjectionCouple couple;
  kivu::TRetirePersonBase& spouse = couple.Calcs->Spouse();
  spouse.SetDOE(kivu::EncodeDate(2000, 2, 1));
  spouse.SetPlanID(903);
  kivu::TDBAccount* act = static_cast<kivu::TRetirePerson&>(spouse).DBAct();
  if (!act) {
    aState.SkipWithError("the example survivor options plan gave no defined-benefit account");
    return;
  }
  act->SetFASMethod(kivu::fasmManual);
  act->SetFASManual(kivu::Currency(70000));
  int bars = 0;
  for (auto _ : aState) {
    bars = 0;
    // As a print pass does: the present values' bars worked out once.
    kivu::TSolutionPresentBars present;
    for (int cs = 0; cs <= 1; ++cs)
      for (int f = 0; f < 10; ++f) {
        kivu::TSolutionRequest request;
        request.Factor = static_cast<kivu::TRetireSavingsSolution>(f);
        request.CS = static_cast<kivu::TClientSpouse>(cs);
        request.Present = &present;
        bars += static_cast<int>(kivu::BuildSolutionAlternatives(*couple.Calcs, request).size());
      }
  }
  aState.counters["bars"] = bars;
}
BENCHMARK(BM_SavingsSolutionsAllFactors)->Unit(benchmark::kMillisecond);

}  // namespace
