// The participant benchmark's finish on a client database: one snapshot per
// complete run in the stored set, the set 0, a set whose row is gone, the
// group's need percent by income method and without any calculated client,
// and the options, texts and tables it hands the report module.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "calculators/batch/model/bg_gap_values.h"
#include "calculators/batch/model/bg_layout_options.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bg_summary_options.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "calculators/batch/run/bp_benchmark_finish.h"
#include "calculators/batch/run/bp_group_history_store.h"
#include "db/access/transaction_runner.h"
#include "db/schema/current_schema_template.h"
#include "plans/employer/employer.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

class BenchmarkFinish : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FModule = std::make_unique<TdmBPGapSumPrint>(&FLayout);
  }

  // A summary row with that replacement percent, a participant.
  void AddRow(double aRetireIncomePercent) {
    TBPGapSumClient& row = FSummary.AddClient();
    row.CurrContribPercent = 4;
    row.YearsOfService = 10;
    row.Income = 50000;
    row.RetireIncomePercent = aRetireIncomePercent;
  }
  TBPClient& Client(double aRetireIncomePercent) {
    FClients.push_back(std::make_unique<TBPClient>(FLayout));
    FClients.back()->GapValues().RetireIncomePercent = aRetireIncomePercent;
    return *FClients.back();
  }
  void Finish(const TBPClient* aLastClient = nullptr) {
    TBenchmarkFinishRun run{*FModule, FSummary, FLayout, aLastClient, nullptr, FEmployers};
    run.DB = FDB.get();
    FinishParticipantBenchmark(run);
  }
  int RowCount() { return std::stoi(CellText("select count(*) from GroupHist")); }
  int StoredSnapshots(int aSetID) {
    TBPGapSummary read;
    ReadHistorySet(*FDB, read, aSetID);
    return read.Historical().Count();
  }
  std::int64_t Avg(const char* aField) { return FModule->mdClientAvgReplace.AsInteger(aField); }

  TBatchGapReportLayout FLayout{0, "Default"};
  TBPGapSummary FSummary;
  std::unique_ptr<TdmBPGapSumPrint> FModule;
  std::vector<std::unique_ptr<TBPClient>> FClients;
  std::vector<const TEmployer*> FEmployers;
};

TEST_F(BenchmarkFinish, EachCompleteRunAddsOneSnapshotToTheStoredSet) {
  ScopedFixedClock clock(EncodeDate(2027, 1, 1) + EncodeTime(9, 30, 0, 0));
  const int id = LoadGroupHistorySets(*FDB)[0].ID;
  FModule->SetHistoricalSet(id);
  AddRow(70);
  const TBPClient& last = Client(70);
  Finish(&last);
  EXPECT_EQ(StoredSnapshots(id), 1);
  EXPECT_EQ(FModule->mdHist.RecordCount(), 1);
  // The earlier snapshot chosen for comparison prints beside this run's.
  FSummary.AddSelectedHistorical(0);
  Finish(&last);
  EXPECT_EQ(StoredSnapshots(id), 2);
  EXPECT_EQ(FModule->mdHist.RecordCount(), 2);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(FModule->HistoricalSet(), id);

  // A run that keeps no snapshot of its own writes the set as it found it.
  FSummary.SetCurrentHistorical(false);
  Finish(&last);
  EXPECT_EQ(StoredSnapshots(id), 2);
}

TEST_F(BenchmarkFinish, TheSetZeroStoresNothingButTheReportIsFilled) {
  AddRow(70);
  FSummary.AddHistorical().SetCount(9);  // left over from an earlier run
  Finish(&Client(70));
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(FModule->HistoricalSet(), 0);
  EXPECT_EQ(FModule->mdClientGroup.AsInteger("Count"), 1);
  EXPECT_EQ(FSummary.Historical().Count(), 1);
}

TEST_F(BenchmarkFinish, ASetDeletedBehindTheWindowsBackTakesOneNewRowForEveryLaterRun) {
  const int gone = LoadGroupHistorySets(*FDB)[0].ID;
  RunInTransaction(*FDB, false, [&](TDBTransaction* aTx) { FDB->DeleteRecord(aTx, "GroupHist", "GroupHist_Id", gone); });
  FModule->SetHistoricalSet(gone);
  AddRow(70);
  Finish(&Client(70));
  const int made = FModule->HistoricalSet();
  EXPECT_NE(made, gone);
  EXPECT_EQ(RowCount(), 1);
  Finish(&Client(70));
  EXPECT_EQ(FModule->HistoricalSet(), made);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(StoredSnapshots(made), 2);
}

TEST_F(BenchmarkFinish, TheGroupsNeedPercentFollowsTheIncomeMethod) {
  FLayout.RetireIncomeMethod = bgpimFlat;
  FLayout.RetireIncomePercent = 80;
  for (double percent : {60.0, 75.0, 82.0, 95.0}) AddRow(percent);
  // The last client calculated was one with its own tiered need; the flat
  // percent holds whichever it was.
  Finish(&Client(70));
  EXPECT_DOUBLE_EQ(FModule->RetireNeedPercent(), 80);
  EXPECT_TRUE(FModule->RetireIncomeMethodFlat());
  const std::int64_t above = Avg("AboveNeedCount"), below = Avg("BelowNeedCount");
  EXPECT_EQ(above, 2);
  EXPECT_EQ(below, 2);
  Finish(&Client(90));
  EXPECT_EQ(Avg("AboveNeedCount"), above);
  EXPECT_EQ(Avg("BelowNeedCount"), below);

  FLayout.RetireIncomeMethod = bgpimIncomeBased;
  Finish(&Client(90));
  EXPECT_DOUBLE_EQ(FModule->RetireNeedPercent(), 90);
  EXPECT_FALSE(FModule->RetireIncomeMethodFlat());
  EXPECT_EQ(Avg("AboveNeedCount"), 1);
}

TEST_F(BenchmarkFinish, ARunWithoutAnyCalculatedClientFinishesWithTheDefaultNeed) {
  ScopedFixedClock clock(EncodeDate(2027, 1, 1));
  const int id = LoadGroupHistorySets(*FDB)[0].ID;
  FModule->SetHistoricalSet(id);
  FModule->SetRetireNeedPercent(60);  // an earlier run's
  FLayout.RetireIncomePercent = 80;
  EXPECT_NO_THROW(Finish(nullptr));
  EXPECT_DOUBLE_EQ(FModule->RetireNeedPercent(), 85);
  EXPECT_EQ(Avg("Count"), 0);
  EXPECT_EQ(Avg("AboveNeedCount"), 0);
  EXPECT_EQ(Avg("BelowNeedCount"), 0);
  EXPECT_EQ(FModule->mdClientGroup.AsInteger("Count"), 0);
  TBPGapSummary read;
  ReadHistorySet(*FDB, read, id);
  ASSERT_EQ(read.Historical().Count(), 1);
  EXPECT_EQ(read.Historical()[0]->Count, 0);
}

TEST_F(BenchmarkFinish, TheLayoutsAssumptionsTextsAndTablesReachTheModule) {
  FLayout.PreRetireReturn = 6;
  FLayout.RetireROR = 4;
  FLayout.RetireCOLA = 2.5;
  FLayout.LifeExpectAge = 91.7;
  FLayout.LifeExpectYears = 22.9;
  FLayout.LifeExpectMethod = bplemSpecifyYears;
  FLayout.SocialSecurity().PreRetirePercentCOLA = 95;
  FLayout.SocialSecurity().CalcPercent = 80;
  FLayout.SocialSecurity().MaxInflation = 2;
  FLayout.SummaryOptions().Charts3D = true;
  FLayout.SummaryOptions().GridsVisible = false;
  FLayout.SummaryOptions().AnnualDateFormat = "yyyy";
  FLayout.RetireIncomeTiers().Clear();
  FLayout.RetireIncomeTiers().Add(40000, 90);
  FLayout.RetireIncomeTiers().Add(100000, 80);
  FLayout.RetireIncomeTiers().TierCOLA = 2.3456;
  FLayout.RetireIncomeTiers().RetireIncomeTierYear = 2024;
  AddRow(70);
  Finish(&Client(70));

  EXPECT_DOUBLE_EQ(FModule->PreRetireRate1(), 6);
  EXPECT_DOUBLE_EQ(FModule->RetireRate(), 4);
  EXPECT_DOUBLE_EQ(FModule->RetireCOLA(), 2.5);
  EXPECT_EQ(FModule->LifeExpectancy(), 91);
  EXPECT_EQ(FModule->LifeExpectancyText,
            "The life expectancy for each participant is 22 years after their respective retirement.");
  EXPECT_DOUBLE_EQ(FModule->SSPreRetireCOLA(), 95);
  EXPECT_DOUBLE_EQ(FModule->SSPercentCalcValue(), 80);
  EXPECT_DOUBLE_EQ(FModule->SSMaxInflation(), 2);
  EXPECT_DOUBLE_EQ(FModule->SSCOLA(), 2);
  EXPECT_TRUE(FModule->Chart3D());
  EXPECT_FALSE(FModule->GridsVisible());
  EXPECT_FALSE(FModule->QGridsVisible());
  EXPECT_EQ(FModule->AnnualDateFormat(), "yyyy");
  EXPECT_DOUBLE_EQ(FModule->HCEIncome(), FLayout.SummaryOptions().ActiveHCE());
  EXPECT_EQ(FModule->mdRetireIncomeTiers.RecordCount(), 2);
  FModule->mdRetireIncomeTiers.First();
  EXPECT_DOUBLE_EQ(FModule->mdRetireIncomeTiers.AsFloat("PercentOfIncome"), 90);
  EXPECT_EQ(FModule->mdRetireIncomeReplacement.RecordCount(), 1);
  EXPECT_EQ(FModule->mdRetireIncomeReplacement.AsString("TierCOLA"), "2.35%");
  EXPECT_EQ(FModule->mdRetireIncomeReplacement.AsInteger("IncomeTiersBaseYear"), 2024);
  EXPECT_GT(FModule->mdAgeRange.RecordCount(), 0);
  EXPECT_EQ(FModule->ColorSS, static_cast<std::uint32_t>(FLayout.ChartOptions().SSActColor()));
  EXPECT_EQ(FModule->ColorShortfall, static_cast<std::uint32_t>(FLayout.ChartOptions().ShortfallColor()));

  struct Case {
    TBPLifeExpectMethod Method;
    const char* Text;
  };
  for (const Case& c : {Case{bplemIRSTables, "is the IRS tables at their respective retirement age."},
                        Case{bplemSpecifyAge, "is 91 years of age."}}) {
    FLayout.LifeExpectMethod = c.Method;
    Finish(&Client(70));
    EXPECT_EQ(FModule->LifeExpectancyText, std::string("The life expectancy for each participant ") + c.Text);
  }
}

TEST_F(BenchmarkFinish, TheLayoutsChartListOrdersTheChartsAndItsColoursBecomeThePalette) {
  TGapSummaryOptions& options = FLayout.SummaryOptions();
  options.ClearCharts();
  const std::pair<int, bool> listed[] = {{28, true}, {4, true}, {0, true}, {6, false}};
  for (int i = 0; i < 4; ++i) {
    options.GetChart(i)->ID = listed[i].first;
    options.GetChart(i)->Visible = listed[i].second;
  }
  options.ColorMethod = bpcmCustom;
  options.CustomColors().assign({0x0000FF, 0x00FF00});
  FModule->SetColorPalette({1, 2, 3});
  AddRow(70);
  Finish(&Client(70));
  EXPECT_EQ(FModule->GetChartItem(28).Order, 0);
  EXPECT_EQ(FModule->GetChartItem(4).Order, 1);
  EXPECT_EQ(FModule->GetChartItem(0).Order, 2);
  EXPECT_EQ(FModule->GetChartItem(6).Order, 3);
  EXPECT_TRUE(FModule->GetChartItem(28).Visible);
  EXPECT_FALSE(FModule->GetChartItem(0).Visible);  // not available
  EXPECT_FALSE(FModule->GetChartItem(6).Visible);
  EXPECT_EQ(FModule->ChartIndexOfRecord(0), 28);
  EXPECT_EQ(FModule->ChartIndexOfRecord(1), 4);
  EXPECT_EQ(FModule->ColorPalette(), (std::vector<std::int32_t>{0x0000FF, 0x00FF00}));

  options.CustomColors().clear();
  Finish(&Client(70));
  EXPECT_TRUE(FModule->ColorPalette().empty());
}

TEST_F(BenchmarkFinish, EmployerMatchingIsNamedOnlyForASingleEmployerFile) {
  AddRow(70);
  Finish(&Client(70));
  EXPECT_EQ(FModule->EmployerMatchText, "");
  TEmployer first, second;
  FEmployers = {&first, &second};
  Finish(&Client(70));
  EXPECT_EQ(FModule->EmployerMatchText,
            "Employer matching is unavailable. This report summarizes various employers which may represent "
            "different employer matching contributions.");
  // One employer file, but no paycheck to say whose contribution it is.
  FEmployers = {&first};
  Finish(&Client(70));
  EXPECT_EQ(FModule->EmployerMatchText, "");
}

}  // namespace
}  // namespace kivu
