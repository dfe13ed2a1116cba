// Calculating one loaded batch client on the plan library's 403(b) plan:
// the employer file's terms on the plan, the steps each process type runs,
// and the participant's summary row.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/run/bp_client_rows_fixture.h"
#include "calculators/batch/run/bp_gap_summary_row.h"
#include "engine/retire_calcs.h"
#include "pension/dc_account.h"
#include "pension/pension_plan_source.h"
#include "model/contrib/ee_contrib.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"
#include "bindings/program_script_libraries.h"

namespace kivu {
namespace {

using namespace kivu::test;

constexpr int kGeneric403b = 426;

// The program's plan look-up over the built-in plan library.
class BatchClientCalc : public BatchClientRowsFixture {
protected:
  static void SetUpTestSuite() {
    BatchClientRowsFixture::SetUpTestSuite();
    RegisterProgramScriptLibraries();
  }
  void SetUp() override {
    BatchClientRowsFixture::SetUp();
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FreePensionPlanData();
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) { return PensionPlanData().LoadPensionPlanData(aPlanID); });
  }
  void TearDown() override {
    SetPensionPlanLookup({});
    FreePensionPlanData();
    DisconnectPensionData();
    UnregisterBuiltInResource(kPensionDataResource);
    BatchClientRowsFixture::TearDown();
  }
};

TEST_F(BatchClientCalc, APlan426ClientRunsWithTheEmployerFilesValuesNotThePlansOwn) {
  // The employer file's terms: 1 % plus a 50 % match up to 6 %, $25 a
  // paycheck, and no deposit on the first two paychecks.
  FEmployer.TSA().SetDollarPerPaycheck(25);
  FEmployer.TSA().SetMaxMatchDollar(900);
  FEmployer.TSA().SetSchedule("FF" + std::string(24, 'T'));
  NewEmployerDM(*FDB)->SaveEmployer(FEmployer);
  const TClientPersonPay row = AddClient(1);

  std::unique_ptr<TPensionPlan> own = PensionPlanData().LoadPensionPlanData(kGeneric403b);
  auto* ownPlan = dynamic_cast<TDCPlan*>(own.get());
  ASSERT_NE(ownPlan, nullptr);
  ASSERT_EQ(ownPlan->PlanName(), "Generic 403(b) Plan");
  const bool ownDiffers = ownPlan->ERContrib().Percent() != 1 || ownPlan->ERContrib().MatchPercent() != 50 ||
                          ownPlan->ERContrib().DollarContribFreq() != edcfAllChecks;
  ASSERT_TRUE(ownDiffers) << "the library plan carries the test's values itself";

  auto engine = NewEngine(bptPaycheck);
  TPaycheck paycheck(&FConfig);
  TBPClient client(engine->BatchGapReportLayout());
  ASSERT_TRUE(engine->LoadBatchClient(client, paycheck, row));
  bool checked = false;
  engine->OnCalcStep = [&](const std::string& aStep, TBPClient&, TRetireCalcs& aCalcs) {
    if (aStep != "rows") return;
    checked = true;
    auto& person = static_cast<TRetirePerson&>(aCalcs.Client());
    EXPECT_EQ(person.PlanID(), kGeneric403b);
    TDCAccount* dc = person.DCAct();
    ASSERT_NE(dc, nullptr);
    TDCPlan* plan = dc->DCPlan();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->PlanName(), "Generic 403(b) Plan");
    EXPECT_EQ(plan->FundClass(), FEmployer.TSA().FundClass());
    const TDCERContrib& er = plan->ERContrib();
    EXPECT_DOUBLE_EQ(er.Percent(), 1);
    EXPECT_DOUBLE_EQ(er.MatchPercent(), 50);
    EXPECT_DOUBLE_EQ(er.MatchMaxPercent(), 6);
    EXPECT_DOUBLE_EQ(er.MatchMaxDollar(), 900);
    EXPECT_EQ(er.DollarContribFreq(), edcfAllChecks);
    EXPECT_EQ(er.DollarContribValue(), Currency(25));
    EXPECT_EQ(er.TierCount(), 0);
    const TIntegerList& skip = plan->EEContrib().SkipPaycheckDepSchedule();
    ASSERT_EQ(skip.Count(), 2);
    EXPECT_EQ(skip.Items(0), 1);
    EXPECT_EQ(skip.Items(1), 2);
    EXPECT_DOUBLE_EQ(dc->ElectivePercent(), 6);
    EXPECT_EQ(dc->ActBalance(), Currency(50000));
    EXPECT_EQ(dc->StoredPayoutMethod(), rpmAmortizeWithInflation);
    EXPECT_EQ(person.PayPerYear(), 26);
    EXPECT_EQ(person.PayrollIncome(), Currency(2000));
    EXPECT_EQ(person.RetireAgeInt(), 65);
    EXPECT_EQ(person.RetireMonth(), 3);
  };
  engine->CalculateBatchClient(client, paycheck);
  EXPECT_TRUE(checked);
}

TEST_F(BatchClientCalc, EachProcessTypeRunsItsSteps) {
  struct Case {
    TBatchProcessType Type;
    std::vector<std::string> Steps;
    int SummaryRows;
  } cases[] = {
      {bptPaycheck, {"rows"}, 0},
      {bptGap, {"gap", "summary"}, 1},
      {bptGapSummary, {"gap", "summary", "rows"}, 1},
      {bptGapWithPay, {"gap", "summary", "rows"}, 1},
  };
  // The same 6 % of $2,000 as a percent line and as a line of dollars.
  const TClientPersonPay loaded[] = {AddClient(1), AddClient(2, {}, {}, {{"TSAContribConfig", 2}, {"TSA", 120.0}})};
  for (const Case& c : cases)
    for (const TClientPersonPay& row : loaded) {
      SCOPED_TRACE(static_cast<int>(c.Type));
      SCOPED_TRACE(row.Client.ClientId == 1 ? "percent" : "dollars");
      auto engine = NewEngine(c.Type);
      engine->BatchGapReportLayout().PreRetireReturn = 6;
      engine->BatchGapReportLayout().RetireROR = 4;
      TPaycheck paycheck(&FConfig);
      TBPClient client(engine->BatchGapReportLayout());
      ASSERT_TRUE(engine->LoadBatchClient(client, paycheck, row));
      std::vector<std::string> steps;
      engine->OnCalcStep = [&](const std::string& aStep, TBPClient&, TRetireCalcs& aCalcs) {
        steps.push_back(aStep);
        auto& person = static_cast<TRetirePerson&>(aCalcs.Client());
        if (aStep == "gap") {
          ASSERT_NE(person.DCAct(), nullptr);
          EXPECT_EQ(person.DCAct()->StoredPayoutMethod(), rpmAsNeeded);
          EXPECT_DOUBLE_EQ(person.DCAct()->AccumROR(), 6);
        }
      };
      engine->CalculateBatchClient(client, paycheck);
      EXPECT_EQ(steps, c.Steps);
      // The contribution-analysis columns exist only where the rows ran.
      const bool rows = std::find(c.Steps.begin(), c.Steps.end(), "rows") != c.Steps.end();
      EXPECT_EQ(client.Columns().Count() > 0, rows);
      // The current column is the loaded 6 %, whatever ran before the rows,
      // and the paycheck keeps it.
      if (rows) {
        ASSERT_NE(client.Columns().CurrentContrib(), nullptr);
        EXPECT_DOUBLE_EQ(client.Columns().CurrentContrib()->PreTaxValue(), 6);
        EXPECT_DOUBLE_EQ(paycheck.TSAPercentCalc(), 6);
        EXPECT_EQ(paycheck.TSADollarCalc(), Currency(120));
      }
      EXPECT_EQ(engine->GapSummary().Clients().Count(), c.SummaryRows);
      if (c.SummaryRows > 0) {
        const TBPGapSumClient& summary = *engine->GapSummary().Clients().Items(0);
        EXPECT_EQ(summary.FirstName, "Ann");
        EXPECT_DOUBLE_EQ(summary.Income, 52000);
        EXPECT_DOUBLE_EQ(summary.AccountBalance, 50000);
        // 6 % of 26 pays of $2,000: $260.00 a month.
        EXPECT_DOUBLE_EQ(summary.CurrContribPercent, 6);
        EXPECT_DOUBLE_EQ(summary.ContribAmount, 260);
      }
    }
}

TEST_F(BatchClientCalc, TheSummaryRowsContribAmountIsMonthly) {
  struct Case {
    int PayPerYear;
    double GrossPay;
    double Monthly;
  } cases[] = {{26, 2000, 260.00}, {12, 4333.33, 260.00}, {24, 3000, 360.00}};
  TBatchGapReportLayout layout(0, "Default");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.PayPerYear);
    TBPClient client(layout);
    client.PayPerYear = c.PayPerYear;
    TBatchGapPaycheck& current = client.GapValues().Paychecks().Current();
    current.PreTaxPercent = 4;
    current.RothPercent = 2;
    current.GrossPay = Currency(c.GrossPay);
    TBPGapSumClient row;
    FillGapSummaryRow(row, client, {});
    EXPECT_DOUBLE_EQ(row.CurrContribPercent, 6);
    EXPECT_DOUBLE_EQ(row.ContribAmount, c.Monthly);
    // The group statistics take a row's year as 12 months of it.
    EXPECT_DOUBLE_EQ(row.ContribAmount * 12, c.Monthly * 12);
  }
}

TEST_F(BatchClientCalc, TheSummaryRowsShares) {
  TBatchGapReportLayout layout(0, "Default");
  TBPClient client(layout);
  client.FirstName = "Ann";
  client.CurrTSABalance = Currency(1000);
  client.CurrRothBalance = Currency(500);
  client.GapValues().Paychecks().Proposed().PreTaxPercent = 9;
  TBPGapSummaryRowInputs in;
  in.ShortfallPercent = 20;
  in.TotalNeed = 4000;
  in.SSIncome = 1000;
  in.Shortfall = 800;
  in.PercentFunded = 80;
  in.QualifyYos = 1;
  TBPGapSumClient row;
  FillGapSummaryRow(row, client, in);
  EXPECT_DOUBLE_EQ(row.AccountBalance, 1000);  // Roth left out of the projection
  EXPECT_DOUBLE_EQ(row.PropContribPercent, 9);
  EXPECT_DOUBLE_EQ(row.RetireIncomePercent, 80);
  EXPECT_DOUBLE_EQ(row.SSIncomePercent, 25);
  EXPECT_DOUBLE_EQ(row.AccountIncomePercent, 55);
  EXPECT_DOUBLE_EQ(row.PercentFunded, 80);
  EXPECT_DOUBLE_EQ(row.PercentFundedNoSS, 55);
  EXPECT_DOUBLE_EQ(row.QualifyYos, 1);

  client.RothIncludeProj = true;
  client.GapValues().ErrorType = rsetUnableToFund;
  in.TotalNeed = 0;
  TBPGapSumClient errorRow;
  FillGapSummaryRow(errorRow, client, in);
  EXPECT_DOUBLE_EQ(errorRow.AccountBalance, 1500);
  EXPECT_DOUBLE_EQ(errorRow.PropContribPercent, -1);
  EXPECT_DOUBLE_EQ(errorRow.SSIncomePercent, 0);
  EXPECT_DOUBLE_EQ(errorRow.PercentFunded, 0);
  EXPECT_DOUBLE_EQ(errorRow.PercentFundedNoSS, 0);
}

}  // namespace
}  // namespace kivu
