// A 40-year biweekly accumulation (1,040 dates) of a defined-benefit plan's
// cash-balance account whose plan hook runs before every date, setting the
// employer credit by service. Target: under 25 ms a calculation on one
// core; the hook compiles in the first calculation, before the timing.
#include <benchmark/benchmark.h>

#include <string>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/pension_fixture.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "plans/plan/pension_plan.h"
#include "bindings/program_script_libraries.h"

namespace {

using namespace kivu;

constexpr char kAdjustContrib[] =
    "procedure Calculate;\r\nbegin\r\n"
    "  Accumulator.ERContrib.ContribMethod := cacmPercent;\r\n"
    "  if AccumDate.YOS >= 10 then\r\n    Accumulator.ERContrib.Percent := 6\r\n"
    "  else\r\n    Accumulator.ERContrib.Percent := 4;\r\nend;";

void BM_CashBalanceAccumulationWithTheHookEveryDate(benchmark::State& state) {
  RegisterProgramScriptLibraries();
  test::PensionHousehold h;
  TRetirePerson& p = *h.Client;
  test::PensionHousehold::SetUp(p, "Ann", EncodeDate(2000, 7, 15), 65, 7);  // retires July 2065
  p.SetDOE(EncodeDate(2020, 1, 1));
  p.SetPayPerYear(26);
  p.SetPayrollIncome(Currency(2000));
  h.Plans[971] = [] {
    auto plan = test::PensionHousehold::DBPlan(971);
    plan->SetHasRetireActBalance(true);
    plan->CashAct().SetHasAccum(true);
    plan->CustomPensionCalcs().AddCalc(cpcDBCashActAdjContrib, true, std::string(kAdjustContrib), nullptr);
    return plan;
  };
  p.SetPlanID(971);
  auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
  TDBCashAccount& cash = act.CashAct();
  cash.SetScriptFreq(casfEveryTime);
  cash.SetRequiresYOS(true);
  act.Calculate();
  const auto dates = static_cast<double>(cash.RetireCalc().Dates().size());
  for (auto _ : state) {
    act.Changed();
    act.Calculate();
    benchmark::DoNotOptimize(cash.RetireERBalance());
  }
  state.counters["dates"] = dates;
  state.counters["er_balance"] = cash.RetireERBalance().ToDouble();
}
BENCHMARK(BM_CashBalanceAccumulationWithTheHookEveryDate)->Unit(benchmark::kMillisecond);

}  // namespace
