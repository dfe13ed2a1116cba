// A plan script reading the defined-benefit account's final average salary
// through the script library's adapters, as hooks do every calculation.
// Target: at least 2 million member accesses a second on one core; names
// are resolved when the script compiles, never per call.
#include <benchmark/benchmark.h>

#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "bindings/program_script_libraries.h"

namespace {

using namespace kivu;

constexpr int kReads = 1000000;

void BM_ReadDBAccountFASFromAScript(benchmark::State& state) {
  RegisterProgramScriptLibraries();
  test::PensionHousehold h;
  h.AddDBPlan(20000011);
  h.Client->SetPlanID(20000011);
  h.Client->DBAct()->SetFAS(Currency(80000));
  TatPascalScripter scripter;
  AddScriptLibraries(scripter, skPlanCalculation);
  scripter.AddObject("Person", h.Client.get());
  scripter.SetSourceCode(
      "function Loop: currency;\r\nvar i: integer;\r\n  s: currency;\r\nbegin\r\n"
      "  for i := 1 to " + std::to_string(kReads) + " do\r\n    s := Person.DBAct.FAS;\r\n  Result := s;\r\nend;");
  scripter.Compile();
  for (auto _ : state) benchmark::DoNotOptimize(scripter.ExecuteFunction("Loop"));
  // Each read reaches two members: the person's DBAct and the account's FAS.
  state.counters["member_accesses_per_s"] =
      benchmark::Counter(2.0 * kReads * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["FAS_reads_per_s"] =
      benchmark::Counter(static_cast<double>(kReads) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadDBAccountFASFromAScript)->Unit(benchmark::kMillisecond);

}  // namespace
