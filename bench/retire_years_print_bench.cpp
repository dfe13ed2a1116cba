// Preparing the printed retirement-years grid for the benchmark couple with
// about twenty accounts, month by month over about 480 months: the column
// choice, the band layout and the header lines. The projection runs once
// before the loop. Target: under 20 ms per preparation on one core.
#include <benchmark/benchmark.h>

#include "gap_core/settings/pension_config.h"
#include "projection_couple.h"
#include "gap_core/print_data/retire_years_print_dm.h"

namespace {

void BM_RetireYearsPreparePrint(benchmark::State& aState) {
  kivu::bench::TProjectionCouple couple(100);
  kivu::TPensionConfig config;
  config.SetGridDisplayValues(kivu::rgdvMonthly);
  benchmark::DoNotOptimize(couple.Values().MonthlyValues().Count());
  kivu::TdmPensionMonthlyValuesPrint print(*couple.Calcs, config);
  const auto info = [](const std::string& aID) {
    kivu::TRetireYearsReportInfo r;
    if (aID == "1364" || aID == "1467") r = {true, true, 10, 7.5};
    return r;
  };
  for (auto _ : aState) {
    print.PreparePrint(info);
    benchmark::DoNotOptimize(print.plPMVActValues.RecordCount());
  }
  aState.counters["months"] = couple.Values().MonthlyValues().Count();
  aState.counters["account_columns"] = print.FAccountValueItems.Count();
}
BENCHMARK(BM_RetireYearsPreparePrint)->Unit(benchmark::kMillisecond);

}  // namespace
