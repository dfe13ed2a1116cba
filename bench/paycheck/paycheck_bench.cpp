// One paycheck calculation on the scripted federal table and a state table
// (target: 50 µs or less on one core), and one net-pay goal seek on the
// pre-tax 403(b) line (target: 10 ms or less).
#include <benchmark/benchmark.h>

#include "paycheck/paycheck.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/tax/withholding_fixtures.h"

namespace {

using namespace kivu;

struct TBiweeklyPaycheck {
  TBiweeklyPaycheck() {
    test::RegisterTaxScriptLibraries();
    RegisterBuiltInTaxTableData();
    Employer.SetEditorMode(eemAdvanced);
    Employer.SetPayPerYear(26);
    Employer.SetWithholdingTable(wtBiWeekly);
    Employer.SetFICARate(6.2);
    Employer.SetMedicareRate(1.45);
    Employer.SetStateTaxTableID(78);  // California
    Pay.SetEmployer(&Employer);
    Pay.SetFedStatus("S");
    Pay.SetStateStatus("S");
    Pay.SetIncome(2000);
    Pay.SetTSAContribConfig(pccPercent);
    Pay.SetTSAPercent(10);
  }
  TPaycheckConfig Config;
  TEmployer Employer;
  TPaycheck Pay{&Config};
};

void BM_PaycheckCalculate(benchmark::State& aState) {
  TBiweeklyPaycheck p;
  for (auto _ : aState) {
    p.Pay.Invalidate();
    benchmark::DoNotOptimize(p.Pay.THP());
  }
}
BENCHMARK(BM_PaycheckCalculate)->Unit(benchmark::kMicrosecond);

void BM_PaycheckNetPayGoalSeek(benchmark::State& aState) {
  TBiweeklyPaycheck p;
  p.Pay.SetChangeInPayLine(pciplTSAPreTax);
  for (auto _ : aState) {
    p.Pay.SetTSAPercent(10);
    p.Pay.SetNetPay(Currency(1200));
    benchmark::DoNotOptimize(p.Pay.THP());
  }
}
BENCHMARK(BM_PaycheckNetPayGoalSeek)->Unit(benchmark::kMillisecond);

}  // namespace
