// The seed library's generic defined-benefit plan, read from the built
// container through the plan factory and paid by the DB account: its
// initialization stores the COLA cap that its inflation override applies,
// and its after-value hook pays a bridge of the Social Security estimate
// at 62 to a member who retires before that age.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/accounts/month_harness.h"
#include "pension/db_account.h"
#include "pension/social_security_act.h"
#include "pension/pension_fixture.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

constexpr int kGenericDBPlan = 900;

class GenericDBPlanScriptsTest : public test::BuiltInPlansTest {};

TEST_F(GenericDBPlanScriptsTest, TheCOLAFollowsInflationUpToTheCap) {
  test::PensionHousehold h;
  TRetirePerson& p = *h.Client;
  p.SetRetireMonth(1);  // the plan sets no COLA month: the COLA comes each January
  p.SetYOSMethod(rymDateYOS);
  p.SetYOSDate(EncodeDate(2100, 1, 1));
  p.SetYOSThroughDate(25);
  h.Plans[kGenericDBPlan] = [this] { return FFactory.CreatePension(kGenericDBPlan); };
  p.SetPlanID(kGenericDBPlan);
  auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
  ASSERT_NE(act.Plan(), nullptr);
  const TGlobalScriptVar* cap = act.Plan()->CustomPensionCalcs().GlobalVars().GetByName("gv_COLACap");
  ASSERT_NE(cap, nullptr);
  EXPECT_DOUBLE_EQ(cap->Value().AsDouble(), 0.03);

  const struct {
    double Inflation;
    double Annual;
  } cases[] = {{3.2, 24720}, {2.5, 24600}, {1.5, 24360}};
  for (const auto& c : cases) {
    h.Mgr.Settings().SetRetireCOLA(c.Inflation);
    act.Calculate();
    const Currency monthly = act.ApplyCOLA(2030, 1, EncodeDate(2030, 1, 31), 100, 64, Currency(2000), Currency(2000));
    EXPECT_EQ(monthly, Currency(c.Annual / 12)) << c.Inflation;
    const auto* calc = dynamic_cast<const TCustomPensionInflationCalc*>(
        act.Plan()->CustomPensionCalcs().ByType(cpcOverrideInflation, true));
    ASSERT_NE(calc, nullptr);
    EXPECT_DOUBLE_EQ(calc->Value, c.Annual) << c.Inflation;
  }
}

TEST_F(GenericDBPlanScriptsTest, TheInitializationGivesTheReportItsFinalAverageSalaryText) {
  auto plan = FFactory.CreatePension(kGenericDBPlan);
  auto* db = dynamic_cast<TDBPlan*>(plan.get());
  ASSERT_NE(db, nullptr);
  const TDBPrintItemCfg& fas = db->Printing().Items(pritFAS);
  EXPECT_EQ(static_cast<int>(pritFAS), 2);
  EXPECT_EQ(static_cast<int>(fas.PrintOption()), 1);
  EXPECT_EQ(fas.CustomText(), "Final average salary: the average of the highest five consecutive years of pay.");
}

TEST_F(GenericDBPlanScriptsTest, FewerThanTwentyYearsOfServiceGetHalfTheCappedCOLA) {
  const struct {
    double Years;
    double Annual;
    double Monthly;
  } cases[] = {{25, 24576, 2048}, {15, 24288, 2024}};
  for (const auto& c : cases) {
    test::PensionHousehold h;
    TRetirePerson& p = *h.Client;
    p.SetRetireMonth(1);
    p.SetYOSMethod(rymDateYOS);
    p.SetYOSDate(EncodeDate(2100, 1, 1));
    p.SetYOSThroughDate(c.Years);
    h.Plans[kGenericDBPlan] = [this] { return FFactory.CreatePension(kGenericDBPlan); };
    p.SetPlanID(kGenericDBPlan);
    auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
    ASSERT_DOUBLE_EQ(p.RetireYOS(), c.Years);
    h.Mgr.Settings().SetRetireCOLA(2.4);
    act.Calculate();
    const Currency monthly =
        act.ApplyCOLA(2030, 1, EncodeDate(2030, 1, 31), 100, 64, Currency(2000), Currency(2000));
    EXPECT_EQ(monthly, Currency(c.Monthly)) << c.Years;
    const auto* calc = dynamic_cast<const TCustomPensionInflationCalc*>(
        act.Plan()->CustomPensionCalcs().ByType(cpcOverrideInflation, true));
    ASSERT_NE(calc, nullptr);
    EXPECT_DOUBLE_EQ(calc->Value, c.Annual) << c.Years;
  }
}

TEST_F(GenericDBPlanScriptsTest, WithoutTheInitializationTheCapIsNull) {
  auto plan = FFactory.CreatePension(kGenericDBPlan);
  TCustomPensionCalcMgr fresh(nullptr);
  std::istringstream probe(
      "var gv_COLACap, gv_WasNull;\r\nprocedure Calculate;\r\nbegin\r\n  gv_WasNull := VarIsNull(gv_COLACap);\r\nend;");
  fresh.AddCalc(cpcOverrideInflation, true, &probe);
  fresh.RunCalc(cpcOverrideInflation);
  EXPECT_TRUE(fresh.GlobalVars().GetByName("gv_WasNull")->Value().AsBoolean());
  // The plan's own hook 9 reads the cap its initialization stored (and the
  // member's service: 25 years get the whole capped COLA).
  test::PensionHousehold h;
  h.Client->SetYOSMethod(rymDateYOS);
  h.Client->SetYOSDate(EncodeDate(2100, 1, 1));
  h.Client->SetYOSThroughDate(25);
  plan->CustomPensionCalcs().AddObjectToScript("Person", h.Client.get());
  auto* calc = dynamic_cast<TCustomPensionInflationCalc*>(plan->CustomPensionCalcs().ByType(cpcOverrideInflation, true));
  ASSERT_NE(calc, nullptr);
  calc->PreviousValue = calc->Value = 24000;
  calc->COLARate = 0.05;
  plan->CustomPensionCalcs().RunCalc(cpcOverrideInflation);
  EXPECT_DOUBLE_EQ(calc->Value, 24720);
}


TEST_F(GenericDBPlanScriptsTest, AMemberRetiringAt57GetsTheAge62EstimateBesideTheBenefitUntil62) {
  test::PensionHousehold h;
  TRetirePerson& p = *h.Client;
  // Born 15 July 1975, retiring at 57 at the end of July 2032 after 37 years.
  test::PensionHousehold::SetUp(p, "Ann", EncodeDate(1975, 7, 15), 57, 7);
  p.SetDOE(EncodeDate(1995, 7, 1));
  p.SetPayPerYear(12);
  p.SetPayrollIncome(Currency(72000));
  h.Mgr.Settings().SetRetireCOLA(0);
  TSocialSecurityAct& ss = p.SocialSecurity();
  ss.SetStartMethod(sssmRetireAge);
  ss.SetValueMethod(ssvmFRAValueFuture);
  ss.SetManualValue(Currency(2400));
  h.Plans[kGenericDBPlan] = [this] { return FFactory.CreatePension(kGenericDBPlan); };
  p.SetPlanID(kGenericDBPlan);
  auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
  act.Calculate();
  for (const std::string& e : act.ScriptErrors()) ADD_FAILURE() << e;
  const Currency bridge = MoneyRoundCurrency(ss.Age62Value());
  ASSERT_GT(bridge, Currency());
  EXPECT_EQ(act.SSOffsetValue(), bridge);
  EXPECT_DOUBLE_EQ(act.SSOffsetAge, 62);

  test::TMonthHarness harness(h.Mgr);
  harness.Add(act);
  harness.Run(act.CalcedRetireDate(), EncodeDate(2037, 10, 1));
  const std::vector<test::TMonthStep>& steps = harness.Steps(act);
  ASSERT_GT(steps.size(), 60u);
  const Currency benefit = steps.back().Paid;
  ASSERT_GT(benefit, Currency());
  int bridged = 0;
  for (const test::TMonthStep& step : steps) {
    if (step.Date <= EncodeDate(2032, 7, 31)) continue;  // the retirement month pays nothing
    const bool before62 = step.Date < EncodeDate(2037, 7, 15);
    EXPECT_EQ(step.Paid, before62 ? benefit + bridge : benefit) << DateToStr(step.Date);
    bridged += before62;
  }
  EXPECT_EQ(bridged, 59);  // August 2032 to June 2037
}

// A member born 15 July 1975 leaves at 57 (31 July 2032). The plan asks
// "Defer the benefit to age 62?"; its configuration script, run when an
// answer changes, delays the benefit to 62 on yes and starts it at the
// separation on no, and the projection follows.
TEST_F(GenericDBPlanScriptsTest, DeferringTheBenefitStartsItAtSixtyTwo) {
  test::PensionHousehold h;
  TRetirePerson& p = *h.Client;
  p.SetDOB(EncodeDate(1975, 7, 15));
  p.SetRetireAgeInt(57);
  p.SetPayPerYear(12);
  p.SetRaises(0);
  p.SetPayrollIncome(Currency(6000));
  h.Plans[kGenericDBPlan] = [this] { return FFactory.CreatePension(kGenericDBPlan); };
  p.SetPlanID(kGenericDBPlan);
  auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
  ASSERT_EQ(p.RetireDate(), EncodeDate(2032, 7, 31));
  TCustomQuestionAnswerValue* answer = act.Custom().Answers().GetByQuestionName("DeferBenefit");
  ASSERT_NE(answer, nullptr);
  EXPECT_FALSE(answer->Checked());
  EXPECT_EQ(answer->Question()->Question(), "Defer the benefit to age 62?");
  // The first month the primary option pays anything.
  const auto firstPayment = [&] {
    TPensionMonthlyValuesList months;
    act.GetMonthlyIncome(0, p.RetireLifeExpectDate(), 0, months);
    for (const TPensionMonthlyValues* m : months)
      if (m->Income > Currency()) return m->Date();
    return TDateTime(0);
  };
  const TDateTime birthday62 = EncodeDate(2037, 7, 15);

  answer->SetChecked(true);
  act.ConfigChanged();
  EXPECT_EQ(act.DeferredRetire().Data().Election(), dbdreDelayBenefits);
  EXPECT_EQ(act.DeferredRetire().Data().DelayStartAge(), 62);
  EXPECT_NEAR(act.BenefitStartAge(), 62, 0.1);
  const Currency deferred = act.GetLifetimeIncome(0);
  const TDateTime deferredStart = firstPayment();
  EXPECT_GE(deferredStart, birthday62);
  EXPECT_LT(deferredStart, birthday62 + 62);

  answer->SetChecked(false);
  act.ConfigChanged();
  EXPECT_EQ(act.DeferredRetire().Data().Election(), dbdreNone);
  EXPECT_NEAR(act.BenefitStartAge(), 57, 0.1);
  const TDateTime start = firstPayment();
  EXPECT_GT(start, p.RetireDate() - 1);
  EXPECT_LT(start, p.RetireDate() + 62);
  // Five more years of payments over the member's life.
  EXPECT_GT(act.GetLifetimeIncome(0), deferred);
}

}  // namespace
}  // namespace kivu
