// The participant gap run of one batch client on a real one-person
// projection and paycheck built in memory: unsolvable clients, the proposal
// without thresholds, an over-funded client retiring earlier step by step,
// thresholds that can never be met, and the participant benchmark.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "calculators/batch/model/bg_auto_inc_search.h"
#include "calculators/batch/model/bg_funding_loop.h"
#include "calculators/batch/model/bg_gap_paycheck_values.h"
#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_batch_calc.h"
#include "calculators/batch/model/bp_client.h"
#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/cash_value/cash_act_contribs.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/retire_fund_types.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_test_support.h"
#include "plans/employer/employer.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

// Ann, 50 on 1 January 2027, paid 2,000 on each of 26 checks, retiring at
// 65 in January and needing 70 % of pay to age 90; 6 % into a 403(b).
class BGGapRunTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { test::UseBuiltInTaxTables(); }

  BGGapRunTest() {
    RegisterEngineClasses();
    FLayout.LoadSettings(TMemIniFile(), "Main");
    FLayout.FundingChangeOptions().OverFundedChanges().Clear();
    FLayout.FundingChangeOptions().UnderFundedChanges().Clear();
    FLayout.FundingChangeOptions().HasThresholds = false;
    FLayout.FundingChangeOptions().AllowAdjScenario = false;
    FLayout.IncludeAutoIncSolutions = false;
    FContext.ProcessType = bptGap;
    FContext.GapLayout = &FLayout;
    FContext.ErrorLog = &FErrorLog;
    FContext.GenerationLog = &FGenerationLog;

    FCalcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    FCalcs->Settings().SetTaxMethod(rtmNone);
    TRetirePerson& p = Person();
    p.SetOnGetPensionPlanType([](TRetirePerson&, int, bool& aAssigned, TPensionPlanType& aType) {
      aAssigned = true;
      aType = pptDC;
    });
    p.SetOnGetPensionAct([this](TRetirePerson& aPerson, int aPlanID, TPensionPlanType,
                                std::unique_ptr<TPensionAccount>& aAct) {
      auto plan = std::make_unique<TDCPlan>();
      plan->SetPlanID(aPlanID);
      plan->SetPlanName("Generic 403(b) Plan");
      plan->SetFundClass(RetireFunds().GetByType(dcft403b));
      plan->EEContrib().SetAllowElective(true);
      auto dc = std::make_unique<TDCAccount>(&FCalcs->ActMgr(), &aPerson);
      dc->SetPlan(std::move(plan));
      aAct = std::move(dc);
    });
    p.SetFirstName("Ann");
    p.SetDOB(EncodeDate(1976, 12, 15));
    p.SetRetireAgeInt(65);
    p.SetRetireMonth(1);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(90);
    p.SetPayPerYear(26);
    p.SetPayrollIncome(Currency(2000));
    p.SetPlanID(426);
    FCalcs->RetireValues().SetPreRetireROR(6);
    FCalcs->RetireValues().SetRetireROR(5);
    FCalcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(70);
    TDCAccount& dc = DC();
    dc.SetAllowRothAct(false);
    dc.SetElectivePercent(6);
    dc.SetAccumROR(6);
    dc.SetPayoutROR(5);
    dc.SetPayoutMethod(rpmAsNeeded);
    dc.SetActBalance(Currency(20000));

    FClient.FirstName = "Ann";
    FClient.LastName = "Lee";
    FClient.KIVU_ID = 17;
    FClient.SetDOB(EncodeDate(1976, 12, 15));
    FClient.SetRetireAgeInt(65);
    FClient.SetRetireMonth(moJanuary);
    FClient.SetLifeExpectMethod(bplemSpecifyAge);
    FClient.SetLifeExpectAge(90);
    FClient.AnnualIncome = Currency(52000);
    FClient.PayPerYear = 26;
    FClient.SocialSecurityPercent = 100;
    FClient.PercentOfIncome = 70;

    test::MakeBiweeklyEmployer(FEmployer);
    FEmployer.HiddenFields().SetHideStateTaxes(true);
    FPaycheck.SetEmployer(&FEmployer);
    FPaycheck.SetFedStatus("S");
    FPaycheck.SetDOB(EncodeDate(1976, 12, 15));
    FPaycheck.SetIncome(Currency(2000));
    FPaycheck.SetTSAContribConfig(pccPercent);
    FPaycheck.SetTSAPercent(6);
  }
  ~BGGapRunTest() override { FCalcs.reset(); }

  TRetirePerson& Person() const { return static_cast<TRetirePerson&>(FCalcs->Client()); }
  TDCAccount& DC() const { return *Person().DCAct(); }
  TBatchGapValues& Values() { return FClient.GapValues(); }
  TBGFundingChangeOptions& Funding() { return FLayout.FundingChangeOptions(); }
  void Run() { RunGapForClient(FContext, FClient, FPaycheck, *FCalcs); }
  // The plan's Roth side in the projection, with aRothPercent of pay.
  TDCRothAccount& UseRoth(double aRothPercent) {
    DC().DCPlan()->SetHasRothAct(true);
    DC().SetAllowRothAct(true);
    TDCRothAccount& roth = DC().RothAct();
    roth.SetPayoutMethod(rpmAsNeeded);
    roth.SetAccumROR(6);
    roth.SetPayoutROR(5);
    roth.SetElectivePercent(aRothPercent);
    FClient.RothIncludeProj = true;
    Values().HasRothAct = true;
    FPaycheck.SetRothTSAContribConfig(pccPercent);
    FPaycheck.SetRothTSAPercent(aRothPercent);
    return roth;
  }
  // Enough saved that retiring at 60 is still funded.
  void MakeOverFunded() { DC().SetActBalance(Currency(3000000)); }

  ScopedFixedClock FClock{EncodeDate(2027, 1, 1) + 0.5};
  TBatchGapReportLayout FLayout{-1, "Test"};
  TBPClient FClient{FLayout};
  TBatchCalcContext FContext;
  std::vector<std::string> FErrorLog, FGenerationLog;
  std::unique_ptr<TRetireCalcs> FCalcs;
  TPaycheckConfig FConfig;
  TEmployer FEmployer;
  TPaycheck FPaycheck{&FConfig};
};

TEST_F(BGGapRunTest, AClientWithoutPayGetsNoGapPaychecks) {
  Person().SetPayrollIncome(Currency());
  Run();
  EXPECT_EQ(Values().ErrorType, rsetDataError);
  ASSERT_EQ(Values().Errors().size(), 1u);
  EXPECT_EQ(Values().Errors()[0], "Client has no income to illustrate");
  const TBatchGapPaychecks& paychecks = Values().Paychecks();
  for (const TBatchGapPaycheck* paycheck : {&paychecks.Current(), &paychecks.Proposed(), &paychecks.WaitOneYear(),
                                            &paychecks.RetireYearLater(), &paychecks.AutoInc()}) {
    EXPECT_EQ(paycheck->GrossPay, Currency());
    EXPECT_DOUBLE_EQ(paycheck->TotalContribPercent(), 0);
  }
  EXPECT_EQ(FContext.Counters.SolverCalls, 0);
}

TEST_F(BGGapRunTest, AnAccountThatDoesNotPayAsNeededIsNotSolved) {
  DC().SetPayoutMethod(rpmAmortizeWithInflation);
  Run();
  EXPECT_EQ(Values().ErrorType, rsetDataError);
  ASSERT_EQ(Values().Errors().size(), 1u);
  EXPECT_EQ(Values().Errors()[0], "Unable to solve shortfall with account payout method set to \"Amortize with Inflation\"");
}

TEST_F(BGGapRunTest, WithoutThresholdsTheShortfallIsSolvedAndNothingAdjusted) {
  Funding().AllowAdjScenario = true;
  Funding().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  Funding().UnderFundedChanges().Add(bgufcRetireAge, 1, 70);
  Run();
  EXPECT_EQ(Values().ErrorType, rsetNone) << (Values().Errors().empty() ? "" : Values().Errors()[0]);
  EXPECT_EQ(Values().DataChanges().SolveFor, bgfsUnassigned);
  EXPECT_EQ(Values().DataChanges().Count(), 0);
  EXPECT_EQ(Person().RetireAgeInt(), 65);
  EXPECT_FALSE(Values().FullyFunded());

  const TBatchGapPaychecks& paychecks = Values().Paychecks();
  EXPECT_DOUBLE_EQ(paychecks.Current().PreTaxPercent, 6);
  EXPECT_EQ(paychecks.Current().GrossPay, Currency(2000));
  EXPECT_EQ(paychecks.Current().PreTaxDollar, Currency(120));
  EXPECT_GT(paychecks.Proposed().PreTaxPercent, 6);
  // Waiting a year costs more, retiring a year later less.
  EXPECT_GT(paychecks.WaitOneYear().PreTaxPercent, paychecks.Proposed().PreTaxPercent);
  EXPECT_LT(paychecks.RetireYearLater().PreTaxPercent, paychecks.Proposed().PreTaxPercent);
  EXPECT_LT(paychecks.Proposed().NetPay, paychecks.Current().NetPay);
  EXPECT_GT(Values().LumpSumAtRetirement, Values().LumpSumToday);
  EXPECT_DOUBLE_EQ(Values().RetireIncomePercent, 70);
  EXPECT_FALSE(Values().AvgMonthlyValues().IsEmpty());
  EXPECT_TRUE(Values().ActiveActs(bgatDCPreTax));
  EXPECT_TRUE(Values().ActiveActs(bgatShortfall));
  EXPECT_FALSE(Values().ActiveActs(bgatDCRoth));
  // The solver leaves the account as it was.
  EXPECT_DOUBLE_EQ(DC().ElectivePercent(), 6);
  // The loop, waiting a year and retiring a year later.
  EXPECT_EQ(FContext.Counters.SolverCalls, 3);
  EXPECT_GT(FContext.Counters.Projections, 3);
}

TEST_F(BGGapRunTest, RoundingTakesTheProposalUpToAWholePercent) {
  Run();
  const double proposed = Values().Paychecks().Proposed().PreTaxPercent;
  FLayout.RoundContribUp = true;
  Run();
  EXPECT_DOUBLE_EQ(Values().Paychecks().Proposed().PreTaxPercent, std::ceil(proposed - 1e-9));
  EXPECT_DOUBLE_EQ(Values().Paychecks().Current().PreTaxPercent, 6);
}

TEST_F(BGGapRunTest, AnAdditionalPercentIsSharedByTheFundingOptionAtTheLayoutsDecimals) {
  TDCRothAccount& roth = UseRoth(2);
  struct Case {
    TBGShortfallIncFundingOption Option;
    int Decimals;
    double Add;
    double PreTax, Roth;
  };
  // Pre-tax 6 % and Roth 2 % today.
  const Case cases[] = {
      {rsifoBothProportionally, 2, 3, 8.25, 2.75}, {rsifoBothSameValue, 2, 3, 7.5, 3.5},
      {rsifoRothOnly, 2, 3, 6, 5},                 {rsifoPreTaxOnly, 2, 3, 9, 2},
      {rsifoBothProportionally, 0, 3.3, 8, 3},     {rsifoBothSameValue, 1, 0.25, 6.1, 2.1},
      {rsifoBothSameValue, 2, 0, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Option << " " << c.Decimals << " " << c.Add);
    FLayout.ContribPercentDecimalCount = c.Decimals;
    TBatchGapPaycheck paycheck(ptProposed);
    GapPaycheckValues(FLayout, Person(), FPaycheck, DC(), &roth, c.Add, c.Option, paycheck);
    EXPECT_NEAR(paycheck.PreTaxPercent, c.PreTax, 1e-9);
    EXPECT_NEAR(paycheck.RothPercent, c.Roth, 1e-9);
    EXPECT_EQ(paycheck.RothDollar, Currency(MoneyRound(2000 * c.Roth / 100)));
    EXPECT_NEAR(FPaycheck.RothTSAPercent(), c.Roth, 1e-9);
  }
  // Up to whole percents, but never today's paycheck.
  FLayout.ContribPercentDecimalCount = 2;
  FLayout.RoundContribUp = true;
  TBatchGapPaycheck proposed(ptProposed), current(ptCurrent);
  GapPaycheckValues(FLayout, Person(), FPaycheck, DC(), &roth, 3, rsifoBothProportionally, proposed);
  GapPaycheckValues(FLayout, Person(), FPaycheck, DC(), &roth, 0.25, rsifoBothSameValue, current);
  EXPECT_DOUBLE_EQ(proposed.PreTaxPercent, 9);
  EXPECT_DOUBLE_EQ(proposed.RothPercent, 3);
  // 0.125 to two decimals is 0.12 (halves to even), leaving 0.13.
  EXPECT_DOUBLE_EQ(current.PreTaxPercent, 6.13);
  EXPECT_DOUBLE_EQ(current.RothPercent, 2.12);
}

TEST_F(BGGapRunTest, AProportionalIncreaseWithoutARothContributionGoesWhereTheLayoutSays) {
  UseRoth(0);
  FLayout.RothAct().IncFundOption = rsifoBothProportionally;
  // A pre-tax contribution takes it all.
  Run();
  ASSERT_EQ(Values().ErrorType, rsetNone);
  EXPECT_GT(Values().Paychecks().Proposed().PreTaxPercent, 6);
  EXPECT_DOUBLE_EQ(Values().Paychecks().Proposed().RothPercent, 0);

  // Without either, the proportional option decides: here the Roth side.
  DC().SetElectivePercent(0);
  FLayout.RothAct().ProportionalIncOption = bppioRoth;
  Run();
  ASSERT_EQ(Values().ErrorType, rsetNone);
  EXPECT_DOUBLE_EQ(Values().Paychecks().Proposed().PreTaxPercent, 0);
  EXPECT_GT(Values().Paychecks().Proposed().RothPercent, 0);

  // An income tier overrides the layout's own choice.
  FLayout.RothAct().ContribChangeBasis = bgrciIncome;
  FLayout.RothAct().ContribChangeIncomes.InitDefaults(bgrciIncome);
  for (TBGRothChangeContribTier* tier : FLayout.RothAct().ContribChangeIncomes) {
    tier->SetIncFundOption(rsifoBothSameValue);
    tier->SetProportionalIncOption(bppioRoth);
  }
  Run();
  ASSERT_EQ(Values().ErrorType, rsetNone);
  // Halves, each at the layout's decimals.
  const double step = std::pow(10.0, -FLayout.ContribPercentDecimalCount);
  EXPECT_GT(Values().Paychecks().Proposed().PreTaxPercent, 0);
  EXPECT_NEAR(Values().Paychecks().Proposed().PreTaxPercent, Values().Paychecks().Proposed().RothPercent,
              step + 1e-9);
}

TEST_F(BGGapRunTest, AnOverFundedClientRetiresEarlierOneYearARoundKeepingTheLifeExpectancy) {
  MakeOverFunded();
  Funding().AllowAdjScenario = true;
  Funding().HasThresholds = true;
  Funding().MinRelativeValue = 1;
  Funding().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  Run();
  EXPECT_EQ(Values().DataChanges().SolveFor, bgfsOverfunded);
  EXPECT_EQ(Person().RetireAgeInt(), 60);
  EXPECT_EQ(FClient.RetireAgeInt(), 60);
  // 65, 64, … 60: one solve a round, then retiring a year later.
  EXPECT_EQ(FContext.Counters.SolverCalls, 6 + 1);
  ASSERT_EQ(Values().DataChanges().Count(), 1);
  EXPECT_DOUBLE_EQ(Values().DataChanges().Items(0)->OriginalValue, 65);
  EXPECT_DOUBLE_EQ(Values().DataChanges().Items(0)->NewValue, 60);
  EXPECT_EQ(Person().RetireLifeExpectMethod(), lemAge);
  EXPECT_NEAR(Person().RetireLifeExpectAgeCalc(), 90, 1e-9);
  EXPECT_EQ(FClient.LifeExpectMethod(), bplemSpecifyAge);
  EXPECT_NEAR(FClient.LifeExpectAge(), 90, 1e-9);
  EXPECT_TRUE(Values().FullyFunded());
  EXPECT_EQ(Values().ErrorType, rsetNone);
}

TEST_F(BGGapRunTest, ThresholdsThatCanNeverBeMetEndTheClientAndTheNextRunsOn) {
  MakeOverFunded();
  Funding().AllowAdjScenario = true;
  Funding().HasThresholds = true;
  Funding().MinRelativeValue = 1;
  // A step of 0: the age never reaches its limit.
  Funding().OverFundedChanges().Add(bgffcRetireAge, 0, 60);
  Run();
  EXPECT_EQ(Values().ErrorType, rsetUnableToFund);
  ASSERT_FALSE(Values().Errors().empty());
  EXPECT_EQ(Values().Errors().back(), kFundingRoundsExceeded);
  EXPECT_EQ(FContext.Counters.SolverCalls, kMaxFundingRounds);
  ASSERT_EQ(FErrorLog.size(), 1u);
  EXPECT_EQ(FErrorLog[0], std::string("Ann Lee [ID: 17]: ") + kFundingRoundsExceeded);

  // The next client of the batch.
  Funding().OverFundedChanges().Clear();
  Funding().HasThresholds = false;
  DC().SetActBalance(Currency(20000));
  FContext.Counters.Clear();
  Run();
  EXPECT_EQ(Values().ErrorType, rsetNone);
  EXPECT_TRUE(Values().Errors().empty());
  EXPECT_GT(Values().Paychecks().Proposed().PreTaxPercent, 6);
}

TEST_F(BGGapRunTest, TheParticipantBenchmarkMakesNoAdjustmentAndNoAutomaticIncrease) {
  MakeOverFunded();
  FContext.ProcessType = bptGapSummary;
  Funding().AllowAdjScenario = true;
  Funding().HasThresholds = true;
  Funding().MinRelativeValue = 1;
  Funding().OverFundedChanges().Add(bgffcRetireAge, 1, 60);
  FLayout.IncludeAutoIncSolutions = true;
  FLayout.PropAutoInc().Steps().Initialize();
  Run();
  EXPECT_EQ(Values().DataChanges().SolveFor, bgfsUnassigned);
  EXPECT_EQ(Values().DataChanges().Count(), 0);
  EXPECT_EQ(Person().RetireAgeInt(), 65);
  EXPECT_FALSE(Values().ShowAutoInc);
  EXPECT_EQ(FContext.Counters.SolverCalls, 2);
}

TEST_F(BGGapRunTest, TheAutomaticIncreaseSolutionFundsTheNeed) {
  FLayout.IncludeAutoIncSolutions = true;
  FLayout.CurrPayAllowAutoInc = false;
  FLayout.PropAutoInc().Steps().Initialize();
  FLayout.PropAutoInc().MaxInitialInc = 10;
  FLayout.PropAutoInc().MaxAnnualInc = 3;
  FLayout.PropAutoInc().IncYearsMax = 10;
  FLayout.PropAutoInc().Steps().Initialize();
  DC().SetActBalance(Currency(150000));
  Run();
  ASSERT_EQ(Values().ErrorType, rsetNone);
  ASSERT_TRUE(Values().ShowAutoInc);
  const TBatchGapPaycheck& autoInc = Values().Paychecks().AutoInc();
  EXPECT_GE(autoInc.PreTaxPercent, 6);
  EXPECT_EQ(autoInc.IncPreTax.Method, sadimIncContribValue);
  EXPECT_GT(autoInc.IncPreTax.IncYears, 0);
  // The run leaves no increase on the account.
  EXPECT_EQ(DC().DepositIncrease().Method(), sadimNone);
  EXPECT_DOUBLE_EQ(DC().ElectivePercent(), 6);
}

TEST_F(BGGapRunTest, AnAutomaticIncreaseWithoutStepsIsUnableToFund) {
  TICashActContribs accounts;
  accounts.Add(&DC());
  FLayout.PropAutoInc().Steps().Clear();
  const TBGAutoIncResult result = AutoIncSolution(FLayout.PropAutoInc(), accounts, *FCalcs);
  EXPECT_EQ(result.Result.Code, rsetUnableToFund);
  EXPECT_EQ(result.Result.Message, "No auto-increment steps included in configuration data.");
  EXPECT_EQ(result.Step, -1);
}

}  // namespace
}  // namespace kivu
