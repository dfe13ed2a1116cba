// The seed library's generic Roth 401(k) read from the built container: its
// initialization opens the Roth account and builds the employer's match by
// years of service (50% of deferrals up to 4% of pay through the fifth year,
// 100% up to 6% after that), which the employer contribution rules of a
// paycheck then pay; the definition's mandatory 3% deferral and loans.
#include <gtest/gtest.h>

#include <memory>

#include "plans/employer/dc_plan_er_contrib_rules.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

constexpr int kRothDCPlan = 907;

class GenericRothDCPlanTest : public test::BuiltInPlansTest {
protected:
  std::unique_ptr<TPensionPlan> FPlan;
  TDCPlan& Plan() {
    if (!FPlan) FPlan = FFactory.CreatePension(kRothDCPlan);
    auto* dc = dynamic_cast<TDCPlan*>(FPlan.get());
    EXPECT_NE(dc, nullptr);
    return *dc;
  }
};

TEST_F(GenericRothDCPlanTest, TheRothAccountLoansAndTheMandatoryDeferral) {
  TDCPlan& plan = Plan();
  EXPECT_TRUE(plan.HasRothAct());
  EXPECT_TRUE(plan.ERRothContrib().ERMatchesWithPreTaxContrib());
  EXPECT_TRUE(plan.PreTaxAllowsLoans());
  EXPECT_TRUE(plan.RothAllowsLoans());
  EXPECT_TRUE(plan.EEContrib().Mandatory());
  EXPECT_DOUBLE_EQ(plan.EEContrib().PreTaxPercent(), 3);
  EXPECT_TRUE(plan.EEContrib().AllowElective());
  EXPECT_TRUE(plan.RequiresDOE()) << "the match goes by years of service";
}

TEST_F(GenericRothDCPlanTest, APaycheckGetsTheMatchOfItsYearsOfService) {
  TDCPlan& plan = Plan();
  const TDCPlanERContribRules rules;
  const struct {
    double Deferral;
    double YOS;
    double Match;
  } cases[] = {
      {60, 3, 20},   // 50% of the first 4% of pay
      {20, 3, 10},   // 50% of all of it
      {60, 5, 20},   // the fifth year still in the first group
      {60, 6, 60},   // 100% up to 6%
      {100, 6, 60},  // nothing beyond 6% of pay
      {0, 6, 0},
  };
  for (const auto& c : cases) {
    TERContribArgs args;
    args.Date = EncodeDate(2026, 3, 13);
    args.NextDate = EncodeDate(2026, 3, 27);
    args.EEIncome = 1000;
    args.YTDIncome = 6000;
    args.EEContrib = c.Deferral;
    args.AnnualSalaryLimit = 360000;
    args.Age = 45;
    args.YOS = c.YOS;
    EXPECT_DOUBLE_EQ(rules.CalcERContrib(plan, args), c.Match) << c.Deferral << " at " << c.YOS << " years";
  }
}

}  // namespace
}  // namespace kivu
