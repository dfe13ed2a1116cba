#include "gap_core/input/plan_dc_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/pension_fixture.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/contrib/retire_fund_types.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"

namespace kivu {
namespace {

using test::PensionHousehold;

class PlanDCValuesTest : public ::testing::Test {
protected:
  TDCAccount& Plan(bool aRoth) {
    const int id = aRoth ? 951 : 950;
    H.Plans[id] = [aRoth, id] {
      auto plan = std::make_unique<TDCPlan>();
      plan->SetPlanID(id);
      plan->SetFundClass(T401kFund::Class());
      plan->SetHasRothAct(aRoth);
      return plan;
    };
    P.SetPlanID(id);
    return *P.DCAct();
  }
  static TPlanPageDCValues Values() {
    TPlanPageDCValues v;
    v.Present = true;
    v.AllowEEContrib = true;
    return v;
  }
  PensionHousehold H;
  TRetirePerson& P = *H.Client;
};

TEST_F(PlanDCValuesTest, MaximumCarriesNoIncreasesAndClearsTheChangeEvents) {
  TDCAccount& act = Plan(false);
  act.CustomContribChanges().Events().Add()->SetYears(3);
  act.DepositIncrease().SetMethod(sadimIncContribPercent);
  TPlanPageDCValues v = Values();
  v.PreTax.ContribMethod = radmMaximum;
  v.PreTax.IncMethod = sadimIncContribValue;
  v.PreTax.IncPercent = 1;
  v.PreTax.ChangeContrib = true;
  AssignDCPlanValues(v, act);
  EXPECT_EQ(act.ContribMethod(), radmMaximum);
  EXPECT_EQ(act.CustomContribChanges().Events().Count(), 0);
  EXPECT_EQ(act.DepositIncrease().Method(), sadimNone);
  // Without a Roth part the percent of the maximum is all pre-tax.
  EXPECT_DOUBLE_EQ(act.PreTaxPercentOfMax(), 100);
}

TEST_F(PlanDCValuesTest, AFutureChangeBecomesOneEventCarryingTheIncrease) {
  TDCAccount& act = Plan(false);
  act.CustomContribChanges().Events().Add();
  act.CustomContribChanges().Events().Add();
  TPlanPageDCValues v = Values();
  v.PreTax.ContribMethod = radmPercentOfPay;
  v.PreTax.Percent = 6;
  v.PreTax.ChangeContrib = true;
  v.PreTax.ChangeYears = 5;
  v.PreTax.NewMethod = radmDollar;
  v.PreTax.NewDollar = 250;
  v.PreTax.IncMethod = sadimIncContribValue;
  v.PreTax.IncDollar = 10;
  AssignDCPlanValues(v, act);
  EXPECT_DOUBLE_EQ(act.ElectivePercent(), 6);
  EXPECT_EQ(act.DepositIncrease().Method(), sadimCustomize);
  EXPECT_EQ(act.CustomContribChanges().ChangeEventType(), ccetYears);
  ASSERT_EQ(act.CustomContribChanges().Events().Count(), 1);
  const TContribChangeEvent& e = *act.CustomContribChanges().Events().Items(0);
  EXPECT_DOUBLE_EQ(e.Years(), 5);
  EXPECT_EQ(e.ContribMethod(), radmDollar);
  EXPECT_EQ(e.DollarContrib(), Currency(250));
  EXPECT_EQ(e.IncInfo().Method(), sadimIncContribValue);
  EXPECT_EQ(e.IncInfo().IncDollar(), Currency(10));
}

TEST_F(PlanDCValuesTest, WithoutEmployeeContributionsNothingIsDeposited) {
  TDCAccount& act = Plan(false);
  act.SetElectivePercent(8);
  TPlanPageDCValues v = Values();
  v.AllowEEContrib = false;
  v.PreTax.Percent = 6;
  AssignDCPlanValues(v, act);
  EXPECT_DOUBLE_EQ(act.ElectivePercent(), 0);
  EXPECT_EQ(act.ElectiveDollar(), Currency());
}

TEST_F(PlanDCValuesTest, RothValuesOnlyWhenThePlanHasARothAccount) {
  TDCAccount& act = Plan(false);
  TPlanPageDCValues v = Values();
  v.RothBalance = 12000;
  v.Roth.Percent = 4;
  v.RothPayout.Method = rpmPercentOfAct;
  AssignDCPlanValues(v, act);
  EXPECT_EQ(act.RothAct().ActBalance(), Currency());
  EXPECT_DOUBLE_EQ(act.RothAct().ElectivePercent(), 0);

  TDCAccount& roth = Plan(true);
  AssignDCPlanValues(v, roth);
  EXPECT_EQ(roth.RothAct().ActBalance(), Currency(12000));
  EXPECT_DOUBLE_EQ(roth.RothAct().ElectivePercent(), 4);
  EXPECT_EQ(roth.RothAct().PayoutMethod(), rpmPercentOfAct);
}

TEST_F(PlanDCValuesTest, TransferDefaultsForEmptyEditors) {
  TDCAccount& act = Plan(false);
  TPlanPageDCValues v = Values();
  v.Transfer.Active = true;
  v.Transfer.PreTransIncrease = std::nan("");
  v.Transfer.Target = "IRA_1";
  AssignDCPlanValues(v, act);
  EXPECT_TRUE(act.HasTaxTransfer());
  EXPECT_EQ(act.TaxTransferStartAge(), 65);
  EXPECT_EQ(act.TaxTransferYears(), 1);
  EXPECT_DOUBLE_EQ(act.TaxTransferPreTransIncrease(), 3);
  EXPECT_DOUBLE_EQ(act.TaxTransferTransIncrease(), 0);
  EXPECT_EQ(act.TaxTransferTargetInternalName(), "IRA_1");
  v.Transfer.Active = false;
  AssignDCPlanValues(v, act);
  EXPECT_FALSE(act.HasTaxTransfer());
}

TEST_F(PlanDCValuesTest, EmptyEmployerEditorsKeepThePlansMatch) {
  TDCAccount& act = Plan(false);
  TDCERContrib& er = act.DCPlan()->ERContrib();
  ASSERT_EQ(&act, P.DCAct());
  er.SetPercent(2);
  er.SetMatchPercent(50);
  er.SetMatchMaxPercent(6);
  ASSERT_TRUE(er.HasERContrib());
  TPlanPageDCValues v = Values();
  AssignDCPlanValues(v, act);
  EXPECT_DOUBLE_EQ(er.MatchPercent(), 50);
  EXPECT_DOUBLE_EQ(er.MatchMaxPercent(), 6);
  // An entered percent of pay is added; the match stays the plan's.
  v.ERPercent = 4;
  AssignDCPlanValues(v, act);
  ASSERT_EQ(&er, &act.DCPlan()->ERContrib());
  EXPECT_DOUBLE_EQ(er.Percent(), 4);
  // Without employee contributions nothing is matched.
  const double match = act.CanHaveEEContrib() ? 50 : 0;
  EXPECT_DOUBLE_EQ(er.MatchPercent(), match);
}

TEST(DCPayoutValues, DefaultsGiveTheRothTheSettingsMethodAndThePreTaxTheListed) {
  TDCPayoutDefaults d;
  d.UseDefaultMethod = d.UseDefaultValues = true;
  d.DefaultMethod = rpmAmortizeWithInflation;
  d.DefaultROR = 5;
  d.DefaultPercent = 4;
  d.Offered = {0, 2, 4, 5};
  TDCPayoutEditors e;
  e.Method = rpmPercentOfAct;
  e.Rate = 9;
  e.Percent = 7;
  const TDCPayoutValues preTax = DCPayoutValues(e, d, false, false);
  const TDCPayoutValues roth = DCPayoutValues(e, d, true, false);
  EXPECT_EQ(preTax.Method, rpmPercentOfAct);
  EXPECT_EQ(roth.Method, rpmAmortizeWithInflation);
  // The values are the settings' in both.
  EXPECT_DOUBLE_EQ(preTax.Rate, 5);
  EXPECT_DOUBLE_EQ(roth.Percent, 4);
}

TEST(DCPayoutValues, StartValueByMethodAndReductionOnlyWhenAnnuitized) {
  TDCPayoutDefaults d;
  d.Offered = {0, 2, 5};
  TDCPayoutEditors e;
  e.Method = rpmAsNeeded;
  e.ReduceMethod = 2;
  e.ReduceValue = 50;
  e.StartMethod = sdsmDate;
  e.StartValue = 62;
  e.StartDate = EncodeDate(2035, 6, 30) + 0.5;
  TDCPayoutValues v = DCPayoutValues(e, d, false, false);
  EXPECT_EQ(v.ReduceMethod, 0);
  EXPECT_DOUBLE_EQ(v.ReduceValue, 0);
  EXPECT_DOUBLE_EQ(v.StartValue, EncodeDate(2035, 6, 30));
  e.Method = rpmAnnuitize;
  e.StartMethod = sdsmOwnersAge;
  v = DCPayoutValues(e, d, false, false);
  EXPECT_EQ(v.ReduceMethod, 2);
  EXPECT_DOUBLE_EQ(v.ReduceValue, 50);
  EXPECT_DOUBLE_EQ(v.StartValue, 62);
}

}  // namespace
}  // namespace kivu
