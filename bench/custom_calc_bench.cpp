#include <benchmark/benchmark.h>

#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/pension_plan.h"

namespace {

using namespace kivu;

// An employer contribution hook of ten statements, run once per paycheck.
const char* const kERContribScript = R"(
var aDate, aYOS, aAge, aEEContrib, aEROutsideContrib, aPaycheckSalary, aYTDSalary, aERDeposit;
procedure Calculate;
var rate, cap, match: double;
begin
  rate := 0.03;
  if aYOS >= 5 then rate := 0.04;
  if aYOS >= 10 then rate := 0.05;
  if aAge >= 50 then rate := rate + 0.01;
  cap := 280000;
  match := aEEContrib * 0.5;
  if aYTDSalary > cap then aPaycheckSalary := 0;
  aERDeposit := aPaycheckSalary * rate + match;
  if aERDeposit < aEROutsideContrib then aERDeposit := 0;
  aERDeposit := aERDeposit - aEROutsideContrib;
end;
)";

// One run per paycheck, 26 paychecks a year for 40 years; the time shown is
// per run, after the first compile.
void BM_RunCalcOverrideERContrib(benchmark::State& state) {
  TDCPlan plan;
  TCustomPensionCalcMgr& mgr = plan.CustomPensionCalcs();
  mgr.AddCalc(cpcDCOverrideERContrib, true, kERContribScript, nullptr);
  const char* names[] = {"aDate", "aYOS", "aAge", "aEEContrib", "aEROutsideContrib", "aPaycheckSalary",
                         "aYTDSalary", "aERDeposit"};
  TScriptedVariables vars(8);
  for (int i = 0; i < 8; ++i) vars[i].Init(names[i], ScriptValue(0.0), i == 7);
  mgr.RunCalc(cpcDCOverrideERContrib, vars);  // compiles
  constexpr int kPaychecks = 26 * 40;
  int paycheck = 0;
  double total = 0;
  for (auto _ : state) {
    const int year = paycheck / 26;
    vars[0].Value = ScriptValue::Date(TDateTime(45000.0 + paycheck * 14));
    vars[1].Value = ScriptValue(year);
    vars[2].Value = ScriptValue(25.0 + year);
    vars[3].Value = ScriptValue(150.0);
    vars[4].Value = ScriptValue(0.0);
    vars[5].Value = ScriptValue(2500.0);
    vars[6].Value = ScriptValue(2500.0 * (paycheck % 26 + 1));
    mgr.RunCalc(cpcDCOverrideERContrib, vars);
    total += vars[7].Value.AsDouble();
    paycheck = (paycheck + 1) % kPaychecks;
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RunCalcOverrideERContrib);

}  // namespace
