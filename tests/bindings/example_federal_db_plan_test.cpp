// The example federal-style defined-benefit plan, read from the built
// container through the plan factory and paid by the DB account. The
// expected figures follow OPM's FERS basic annuity computation: 1% of the
// high-3 average salary per year of service, 1.1% at separation at 62 or
// later with at least 20 years.
#include <gtest/gtest.h>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_early_retire_act.h"
#include "pension/pension_comparisons.h"
#include "pension/pension_fixture.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"

namespace kivu {
namespace {

constexpr int kExamplePlan = 902;

class ExampleFederalDBPlanTest : public test::BuiltInPlansTest {
protected:
  // A member separating in July 2027 at aAge with aYears of service and a
  // final average salary of 80,000.00.
  TDBAccount& Member(test::PensionHousehold& h, int aAge, double aYears, double aPurchased = 0) {
    TRetirePerson& p = *h.Client;
    p.SetDOB(EncodeDate(2027 - aAge, 7, 15));
    p.SetRetireAgeInt(aAge);
    p.SetRetireMonth(7);
    p.SetYOSMethod(rymDateYOS);
    p.SetYOSDate(EncodeDate(2100, 1, 1));
    p.SetYOSThroughDate(aYears);
    h.Plans[kExamplePlan] = [this] { return FFactory.CreatePension(kExamplePlan); };
    p.SetPlanID(kExamplePlan);
    auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
    act.SetFAS(Currency(80000));
    if (aPurchased != 0) act.Custom().Prompts().GetByName("PurchasedService")->SetValue(ScriptValue(aPurchased));
    act.Calculate();
    return act;
  }
  static Currency Monthly(TDBAccount& aAct) { return aAct.PrimaryOption()->MonthlyValue(); }
  // The yearly benefit before any early reduction: the crediting percent of
  // the final average salary (the account pays it monthly, in cents).
  static double Annual(TDBAccount& aAct) { return aAct.FAS().ToDouble() * aAct.CreditingValue() / 100; }
};

TEST_F(ExampleFederalDBPlanTest, TheFERSFormulaWithTheFactorAtSixtyTwo) {
  const struct {
    int Age;
    double Years;
    double Annual;
    double Monthly;
    bool Factor11;
  } cases[] = {
      {60, 30, 24000, 2000, false},  // 1% x 80,000 x 30
      {62, 30, 26400, 2200, true},   // 1.1% x 80,000 x 30
      {62, 19, 15200, 1266.67, false},  // under 20 years: 1%
  };
  for (const auto& c : cases) {
    test::PensionHousehold h;
    TDBAccount& act = Member(h, c.Age, c.Years);
    EXPECT_DOUBLE_EQ(Annual(act), c.Annual) << c.Age << " " << c.Years;
    EXPECT_EQ(Monthly(act), Currency(c.Monthly)) << c.Age << " " << c.Years;
    const bool noted = [&] {
      for (int i = 0; i < act.Notations().Count(); ++i)
        if (act.Notations().NotationID(i) == 1) return true;
      return false;
    }();
    EXPECT_EQ(noted, c.Factor11) << c.Age << " " << c.Years;
    EXPECT_EQ(act.Comparisons().ByID(1) != nullptr, c.Factor11) << c.Age << " " << c.Years;
  }
}

TEST_F(ExampleFederalDBPlanTest, PurchasedServiceAddsToTheCreditingAndItsPromptIsCappedAtFive) {
  const struct {
    double Purchased;
    double Crediting;
    double Annual;
  } cases[] = {{2, 30, 24000}, {0, 28, 22400}};
  for (const auto& c : cases) {
    test::PensionHousehold h;
    TDBAccount& act = Member(h, 60, 28, c.Purchased);
    EXPECT_DOUBLE_EQ(act.CreditingValue(), c.Crediting) << c.Purchased;
    EXPECT_DOUBLE_EQ(Annual(act), c.Annual) << c.Purchased;
    const TCustomPromptDef* prompt = act.Plan()->Custom().PromptDefs().GetByName("PurchasedService");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->HasMaxValue());
    EXPECT_DOUBLE_EQ(prompt->MaxValue(), 5);
  }
}

TEST_F(ExampleFederalDBPlanTest, AnEarlyBenefitTakesThePlansFactorForAgeAndService) {
  test::PensionHousehold h;
  TDBAccount& act = Member(h, 57, 20);
  // 1% x 80,000 x 20 = 16,000, times the table's 0.85 for (57, 20).
  EXPECT_DOUBLE_EQ(Annual(act), 16000);
  EXPECT_DOUBLE_EQ(act.EarlyRetireNoCalc().PenaltyPercent(), 15);
  EXPECT_EQ(Monthly(act), Currency(1133.33));  // 13,600 a year
}

}  // namespace
}  // namespace kivu
