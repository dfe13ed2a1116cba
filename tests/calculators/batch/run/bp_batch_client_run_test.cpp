// Whole runs over the generated clients with the real loading and
// calculating of each client: every client prints, nothing lands in the
// error log, no participant's SSN reaches a log, and a participant
// benchmark collects one summary row per client with a monthly
// contribution amount.
#include <gtest/gtest.h>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/register_batch_processing.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/fake_report_centre.h"
#include "pension/pension_plan_source.h"
#include "paycheck/paycheck_test_support.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/employer/dc_plan_er_contrib_rules.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "bindings/program_script_libraries.h"
#include "settings/config.h"
#include "shared/rtl/clock.h"
#include "support/batch_client_database.h"

namespace kivu::test {
namespace {

class BatchClientRealRun : public BatchClientFixture {
protected:
  static void SetUpTestSuite() {
    UseBuiltInTaxTables();
    RegisterProgramScriptLibraries();
    RegisterEmployerContribRules();
  }
  TBatchClientOptions Options() const override {
    TBatchClientOptions o;
    o.ClientCount = 12;
    o.GroupCount = 1;
    o.SpousePercent = 0;
    return o;
  }
  void SetUp() override {
    BatchClientFixture::SetUp();
    RegisterBatchProcessing();
    FreeConfig();
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FreePensionPlanData();
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) { return PensionPlanData().LoadPensionPlanData(aPlanID); });
    FEngine.SetDBAccess(FDB.get());
    FEngine.SortOrder = bpsoID;
    FEngine.ClientsPerFileMethod = bprocManyPerFile;
    FEngine.ReportsPerFile = 100;
  }
  void TearDown() override {
    SetPensionPlanLookup({});
    FreePensionPlanData();
    DisconnectPensionData();
    UnregisterBuiltInResource(kPensionDataResource);
    FreeConfig();
    BatchClientFixture::TearDown();
  }
  void ExpectNoSSNInTheLogs() {
    for (const auto* log : {&FEngine.ErrorLog(), &FEngine.GenerationLog(), &FEngine.WarningLog()})
      for (const std::string& line : *log)
        for (const auto& client : FPopulation.Clients)
          if (!client.SSN.empty()) EXPECT_EQ(line.find(client.SSN), std::string::npos) << line;
  }

  ScopedFixedClock FClock{EncodeDate(2027, 1, 1) + 0.5};
  TdmBatchPaycheck FEngine;
  TFakeReportCentre FCentre;
};

TEST_F(BatchClientRealRun, EveryGeneratedClientLoadsCalculatesAndPrints) {
  for (TBatchProcessType type : {bptPaycheck, bptGapWithPay}) {
    SCOPED_TRACE(static_cast<int>(type));
    FEngine.SetProcessType(type);
    FCentre.Jobs.clear();
    FEngine.PreparePrint(FCentre);
    EXPECT_EQ(static_cast<int>(FCentre.Jobs.size()), FEngine.RecordCount());
    EXPECT_GT(FEngine.RecordCount(), 0);
    EXPECT_TRUE(FEngine.ErrorLog().empty()) << FEngine.ErrorLog().front();
    EXPECT_EQ(FEngine.ActiveClient(), nullptr);
    ExpectNoSSNInTheLogs();
  }
}

TEST_F(BatchClientRealRun, ABenchmarkRunCollectsOneSummaryRowPerClient) {
  FEngine.SetProcessType(bptGapSummary);
  FEngine.BatchGapReportLayout().PreRetireReturn = 6;
  FEngine.BatchGapReportLayout().RetireROR = 4;
  FEngine.BatchGapReportLayout().RetireIncomePercent = 80;
  FEngine.PreparePrint(FCentre);
  EXPECT_TRUE(FCentre.Jobs.empty());  // the benchmark prints once, after the run
  EXPECT_EQ(FEngine.GapSummary().Clients().Count(), FEngine.RecordCount());
  for (int i = 0; i < FEngine.GapSummary().Clients().Count(); ++i) {
    const TBPGapSumClient& row = *FEngine.GapSummary().Clients().Items(i);
    SCOPED_TRACE(row.LastName);
    EXPECT_GT(row.Income, 0);
    // A month's contribution: the current percent of a twelfth of the year's pay.
    EXPECT_NEAR(row.ContribAmount, row.CurrContribPercent / 100 * row.Income / 12, 0.01);
    EXPECT_DOUBLE_EQ(row.RetireIncomePercent, 100 - row.ShortFallPercent);
    EXPECT_GT(row.SSIncomePercent, 0);
    EXPECT_GT(row.PercentFunded, 0);
  }
  EXPECT_TRUE(FEngine.ErrorLog().empty()) << FEngine.ErrorLog().front();
  ExpectNoSSNInTheLogs();
}

}  // namespace
}  // namespace kivu::test
