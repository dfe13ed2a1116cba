// The overview's survivor option rows on the benchmark couple, whose spouse
// is a member of the example plan with twenty survivor options (21 rows):
// every row is one projection run with that option active. Target: one
// UpdateData under 25 ms on one core.
#include <benchmark/benchmark.h>

#include "gap_core/results/db_option_data.h"
#include "projection_couple.h"

namespace {

using kivu::bench::TProjectionCouple;

void BM_DBOptionDataUpdateData(benchmark::State& aState) {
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
  kivu::TDBOptionData data(*couple.Calcs);
  data.SetDBAct(act);
  data.SetMonthsToWait(12);
  data.UpdateData();
  kivu::TRetireSavingValues& values = couple.Values();
  const int before = values.CalculateCount();
  int updates = 0;
  for (auto _ : aState) {
    data.UpdateData();
    ++updates;
  }
  aState.counters["rows"] = data.RecordCount();
  aState.counters["projection_runs"] =
      updates ? static_cast<double>(values.CalculateCount() - before) / updates : 0.0;
}
BENCHMARK(BM_DBOptionDataUpdateData)->Unit(benchmark::kMillisecond);

}  // namespace
