// Participant benchmark runs of the engine on generated clients, with the
// real finish and the history set in the client database: one snapshot per
// complete run, none for a cancelled one, and a run of retired clients only.
#include <gtest/gtest.h>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "calculators/batch/register_batch_processing.h"
#include "calculators/batch/run/batch_paycheck_dm.h"
#include "calculators/batch/run/bp_group_history_store.h"
#include "calculators/batch/run/fake_report_centre.h"
#include "paycheck/paycheck_test_support.h"
#include "settings/config.h"
#include "shared/rtl/clock.h"
#include "support/batch_client_database.h"

namespace kivu::test {
namespace {

class BenchmarkRunHistory : public BatchClientFixture {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  TBatchClientOptions Options() const override {
    TBatchClientOptions o;
    o.ClientCount = 8;
    o.GroupCount = 1;
    o.SpousePercent = 0;
    if (AllRetired()) {
      o.FirstBirthYear = 1940;
      o.LastBirthYear = 1955;
    }
    return o;
  }
  virtual bool AllRetired() const { return false; }
  void SetUp() override {
    BatchClientFixture::SetUp();
    RegisterBatchProcessing();
    FreeConfig();
    FEngine.SetDBAccess(FDB.get());
    FEngine.SortOrder = bpsoID;
    FEngine.SetProcessType(bptGapSummary);
    // Loading and calculating stand in for the real steps: each client's
    // summary row is a participant with a replacement percent of its id.
    TdmBatchPaycheck::TBatchClientSteps steps;
    steps.Load = [](TBPClient& aClient, TPaycheck&, const TClientPersonPay& aRow) {
      aClient.KIVU_ID = aRow.Client.ClientId;
      aClient.SetDOB(aRow.Person.DOB);
      aClient.SetRetireAgeInt(aRow.Person.RetireAge);
      return true;
    };
    steps.Calculate = [this](TBPClient& aClient, TPaycheck&) {
      aClient.GapValues().RetireIncomePercent = 70;
      TBPGapSumClient& row = FEngine.GapSummary().AddClient();
      row.CurrContribPercent = 5;
      row.YearsOfService = 10;
      row.RetireIncomePercent = 60 + 5 * aClient.KIVU_ID;
    };
    FEngine.SetClientSteps(steps);
    FSetID = LoadGroupHistorySets(*FDB)[0].ID;
    FEngine.dmBPGapSumPrint().SetHistoricalSet(FSetID);
  }
  void TearDown() override {
    FreeConfig();
    BatchClientFixture::TearDown();
  }
  int Snapshots() {
    TBPGapSummary read;
    ReadHistorySet(*FDB, read, FSetID);
    return read.Historical().Count();
  }
  int RowCount() { return std::stoi(CellText("select count(*) from GroupHist")); }

  ScopedFixedClock FClock{EncodeDate(2027, 1, 1) + 0.5};
  TdmBatchPaycheck FEngine;
  TFakeReportCentre FCentre;
  int FSetID = 0;
};

TEST_F(BenchmarkRunHistory, EachCompleteRunAddsOneSnapshotAndACancelledOneNone) {
  FEngine.BatchGapReportLayout().RetireIncomeMethod = bgpimFlat;
  FEngine.BatchGapReportLayout().RetireIncomePercent = 80;
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(Snapshots(), 1);
  EXPECT_DOUBLE_EQ(FEngine.dmBPGapSumPrint().RetireNeedPercent(), 80);
  // Clients 1 to 8 at 65 % to 100 %: 4 to 8 reach the flat 80 %.
  EXPECT_EQ(FEngine.dmBPGapSumPrint().mdClientAvgReplace.AsInteger("AboveNeedCount"), 5);
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(Snapshots(), 2);

  FEngine.OnCalcProgress = [](int aNumber, int, const std::string&, bool& aCancel) { aCancel = aNumber == 3; };
  FEngine.PreparePrint(FCentre);
  EXPECT_EQ(Snapshots(), 2);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(FCentre.Jobs.size(), 0u);  // a benchmark prints nothing per client
}

class RetiredBenchmarkRunHistory : public BenchmarkRunHistory {
protected:
  bool AllRetired() const override { return true; }
};

TEST_F(RetiredBenchmarkRunHistory, ARunOfRetiredClientsOnlyFinishesWithTheDefaultNeed) {
  FEngine.dmBPGapSumPrint().SetRetireNeedPercent(60);
  EXPECT_NO_THROW(FEngine.PreparePrint(FCentre));
  EXPECT_EQ(FEngine.GapSummary().Clients().Count(), 0);
  const TdmBPGapSumPrint& module = FEngine.dmBPGapSumPrint();
  EXPECT_DOUBLE_EQ(module.RetireNeedPercent(), 85);
  EXPECT_EQ(module.mdClientAvgReplace.AsInteger("Count"), 0);
  EXPECT_EQ(module.mdClientAvgReplace.AsInteger("AboveNeedCount"), 0);
  EXPECT_EQ(module.mdClientAvgReplace.AsInteger("BelowNeedCount"), 0);
  EXPECT_EQ(Snapshots(), 1);
  EXPECT_TRUE(FEngine.ErrorLog().empty());
}

}  // namespace
}  // namespace kivu::test
