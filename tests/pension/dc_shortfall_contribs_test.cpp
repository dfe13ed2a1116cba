// The extra contributions that remove a projection's shortfall, spread over
// a 401(k) account and its Roth part.
#include <gtest/gtest.h>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/cash_value/cash_act_contribs.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/contrib/retire_fund_types.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

// A client of 35 paid 6,000 a month, retiring at 65 and needing 40 % of pay,
// who puts 1 % into each side of the plan.
struct DCShortfallContribsTest : ::testing::Test {
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TDCAccount> DC;
  TICashActContribs List;

  DCShortfallContribsTest() {
    RegisterEngineClasses();
    Calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    TRetirePersonBase& p = Calcs->Client();
    p.SetFirstName("Ann");
    p.SetDOB(EncodeDate(1991, 1, 10));
    p.SetRetireAgeInt(65);
    p.SetRetireMonth(1);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(85);
    p.SetPayPerYear(12);
    p.SetPayrollIncome(Currency(6000));
    Calcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(40);
    auto plan = std::make_unique<TDCPlan>();
    plan->SetPlanID(870);
    plan->SetPlanName("City 401(k)");
    plan->SetFundClass(RetireFunds().GetByType(dcft401k));
    plan->SetHasRothAct(true);
    plan->EEContrib().SetAllowElective(true);
    DC = std::make_unique<TDCAccount>(&Calcs->ActMgr(), &Calcs->Client());
    DC->SetPlan(std::move(plan));
    DC->SetElectivePercent(1);
    DC->SetAccumROR(6);
    DC->RothAct().SetElectivePercent(1);
    DC->RothAct().SetAccumROR(6);
    List.Add(DC.get());
    List.Add(&DC->RothAct());
  }
  ~DCShortfallContribsTest() override {
    DC.reset();
    Calcs.reset();
  }
};

TEST_F(DCShortfallContribsTest, EachFundingOptionFindsAPercentAndLeavesThePlanAsItWas) {
  ASSERT_GT(Calcs->RetireValues().RetireSavingsNeeded(), Currency(1000));
  const Currency balance = List.RetireBalance();
  for (TBGShortfallIncFundingOption option :
       {rsifoBothProportionally, rsifoBothSameValue, rsifoRothOnly, rsifoPreTaxOnly}) {
    std::string message;
    double percent = 0;
    EXPECT_EQ(Calcs->RetireValues().CalcAddContribsForShortfall(List, option, message, percent, 0), rsetNone)
        << option << ": " << message;
    EXPECT_GT(percent, 1) << option;
    EXPECT_LT(percent, 30) << option;
    EXPECT_DOUBLE_EQ(DC->ElectivePercent(), 1);
    EXPECT_DOUBLE_EQ(DC->RothAct().ElectivePercent(), 1);
    EXPECT_EQ(DC->ContribMethod(), radmPercentOfPay);
    EXPECT_EQ(List.RetireBalance(), balance);
  }
}

TEST_F(DCShortfallContribsTest, ALaterStartAsksForMoreAndTakesItsChangeEventAway) {
  std::string message;
  double now = 0;
  double later = 0;
  ASSERT_EQ(Calcs->RetireValues().CalcAddContribsForShortfall(List, rsifoBothSameValue, message, now, 0), rsetNone);
  ASSERT_EQ(Calcs->RetireValues().CalcAddContribsForShortfall(List, rsifoBothSameValue, message, later, 5), rsetNone)
      << message;
  EXPECT_GT(later, now);
  EXPECT_EQ(DC->CustomContribChanges().Events().Count(), 0);
  EXPECT_EQ(DC->RothAct().CustomContribChanges().Events().Count(), 0);
  EXPECT_EQ(DC->DepositIncrease().Method(), sadimNone);
}

}  // namespace
}  // namespace kivu
