// One quick-tool slider apply and the recalculation the host then runs, on
// the benchmark couple (about twenty accounts): the accumulation rate of
// the client's first savings account moves between two positions, the
// apply step writes it, and the savings needed are read again. Target:
// under 5 ms on one core, so that dragging a slider stays fluid.
#include <benchmark/benchmark.h>

#include "gap_core/scenarios/quick_change_accounts.h"
#include "projection_couple.h"

namespace {

using kivu::bench::TProjectionCouple;
using kivu::bench::TSpousePension;

void BM_QuickSliderApply(benchmark::State& aState) {
  TProjectionCouple couple(95, TSpousePension::KnownIncome);
  kivu::TSavingsAct& act = *couple.Calcs->SavingsActs()[0];
  kivu::TSavingsQuickValues values(act, couple.Calcs->Settings());
  kivu::TCashActSliders sliders = kivu::ReadCashActSliders(values);
  const kivu::TGQSavingsActDataTypeSet moved{kivu::qcsadtAccumROR};
  benchmark::DoNotOptimize(couple.Values().RetireSavingsNeeded());
  bool flip = false;
  for (auto _ : aState) {
    flip = !flip;
    sliders.Positions[kivu::qcsadtAccumROR] = flip ? 61 : 60;
    benchmark::DoNotOptimize(kivu::ApplyCashActSliders(values, sliders, moved));
    benchmark::DoNotOptimize(couple.Values().RetireSavingsNeeded());
  }
}
BENCHMARK(BM_QuickSliderApply)->Unit(benchmark::kMillisecond);

}  // namespace
