// The example tiered-service plan, read from the built container through the
// plan factory and paid by the DB account. Its start-up script builds the
// benefit formula and the normal retirement ages; the expected figures follow
// OPM's CSRS general formula: 1.5% of the high-3 average salary for each of
// the first 5 years, 1.75% for each of the next 5 and 2% for each year
// beyond 10, at most 80%.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/pension_fixture.h"
#include "plans/plan/pension_plan.h"
#include "plans/report/db_act_reporting.h"
#include "plans/report/db_plan_descrip.h"
#include "bindings/builtin_plans_fixture.h"

namespace kivu {
namespace {

constexpr int kTieredPlan = 906;

class ExampleTieredServicePlanTest : public test::BuiltInPlansTest {
protected:
  // A member separating in July 2027 at 62 with aYears of service and a
  // final average salary of 60,000.00.
  TDBAccount& Member(test::PensionHousehold& h, double aYears) {
    TRetirePerson& p = *h.Client;
    p.SetDOB(EncodeDate(2027 - 62, 7, 15));
    p.SetRetireAgeInt(62);
    p.SetRetireMonth(7);
    p.SetYOSMethod(rymDateYOS);
    p.SetYOSDate(EncodeDate(2100, 1, 1));
    p.SetYOSThroughDate(aYears);
    h.Plans[kTieredPlan] = [this] { return FFactory.CreatePension(kTieredPlan); };
    p.SetPlanID(kTieredPlan);
    auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
    act.SetFAS(Currency(60000));
    act.Calculate();
    return act;
  }
};

TEST_F(ExampleTieredServicePlanTest, TheScriptBuiltTiersGiveTheCSRSFormulaUpToItsCap) {
  const struct {
    double Years;
    double Percent;
    double Annual;
  } cases[] = {
      {30, 56.25, 33750},  // 5 x 1.5 + 5 x 1.75 + 20 x 2
      {42, 80, 48000},     // 80.25 capped at 80
  };
  for (const auto& c : cases) {
    test::PensionHousehold h;
    TDBAccount& act = Member(h, c.Years);
    EXPECT_DOUBLE_EQ(act.CreditingValue(), c.Percent) << c.Years;
    EXPECT_DOUBLE_EQ(act.FAS().ToDouble() * act.CreditingValue() / 100, c.Annual) << c.Years;
    EXPECT_EQ(act.PrimaryOption()->MonthlyValue(), Currency(c.Annual / 12)) << c.Years;
  }
}

TEST_F(ExampleTieredServicePlanTest, TheScriptWritesTheNormalRetirementAges) {
  test::PensionHousehold h;
  TDBAccount& act = Member(h, 30);
  const auto* plan = dynamic_cast<const TDBPlan*>(act.Plan());
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->EarlyRetire().NormalRequirements().Descrip(),
            "55 years old and 30 YOS; 60 years old and 20 YOS; or 62 years old and 5 YOS");
}

// The generic plan's start-up script caps pay at the 401(a)(17) limit and
// gives the average its own name.
TEST_F(ExampleTieredServicePlanTest, TheGenericPlansScriptSetsItsSalaryCapAndItsAverageTerm) {
  constexpr int kGenericPlan = 900;
  test::PensionHousehold h;
  TRetirePerson& p = *h.Client;
  p.SetDOB(EncodeDate(1965, 7, 15));
  p.SetRetireAgeInt(62);
  h.Plans[kGenericPlan] = [this] { return FFactory.CreatePension(kGenericPlan); };
  p.SetPlanID(kGenericPlan);
  auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
  act.SetFAS(Currency(60000));
  act.Calculate();
  const auto* plan = dynamic_cast<const TDBPlan*>(act.Plan());
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->SalaryCap().Method(), scvm401A17Limit);
  EXPECT_EQ(plan->SalaryCap().GetCapForYear(2026, 0), Currency(360000));  // IRS Notice 2025-67
  EXPECT_EQ(plan->Terms().Term(dbptFAS), "Average Final Compensation");
  EXPECT_EQ(plan->Terms().TermAbbr(dbptFAS), "AFC");
  // The plan summary report names the average so.
  const auto* described = dynamic_cast<const IDBDescripAccount*>(&act);
  ASSERT_NE(described, nullptr);
  TdmDBActReporting reporting;
  reporting.DBActs() = {described};
  reporting.PreparePrint();
  ASSERT_EQ(reporting.plDBRptAccounts.RecordCount(), 1);
  reporting.plDBRptAccounts.SetRecordIndex(0);
  EXPECT_EQ(reporting.plDBRptAccounts.GetFieldValue("FASTerm").ToString(), "Average Final Compensation");
  EXPECT_EQ(reporting.plDBRptAccounts.GetFieldValue("FASAbbrTerm").ToString(), "AFC");
}

// A member of the generic plan paid 400,000.00 a year who retires at the end
// of 2026: each year of the five-year average is taken at most at that year's
// 401(a)(17) limit (IRS: 305,000 for 2022, 330,000, 345,000, 350,000 and
// 360,000 for 2026), so the average is 338,000.00.
TEST_F(ExampleTieredServicePlanTest, TheGenericPlansAverageTakesEachYearsPayAtMostAtItsLimit) {
  constexpr int kGenericPlan = 900;
  test::PensionHousehold h;
  TRetirePerson& p = *h.Client;
  p.SetDOB(EncodeDate(1961, 12, 15));
  p.SetDOE(EncodeDate(1995, 1, 1));
  p.SetRetireAgeInt(65);
  p.SetRetireMonth(12);
  p.SetPayPerYear(12);
  p.SetRaises(0);
  p.SetPayrollIncome(Currency(400000) / 12);
  h.Plans[kGenericPlan] = [this] { return FFactory.CreatePension(kGenericPlan); };
  p.SetPlanID(kGenericPlan);
  auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
  act.Calculate();
  EXPECT_EQ(p.RetireDate(), EncodeDate(2026, 12, 31));
  EXPECT_EQ(act.FASExact(), Currency(338000));
}

// The generic plan's full survivor option asks its script whether it is
// shown: only to a member with a spouse. Both survivor tables also need the
// spouse's birth date; with that rule lifted the script alone decides, so an
// unmarried member sees one option fewer than a married one.
TEST_F(ExampleTieredServicePlanTest, TheFullSurvivorOptionIsOfferedOnlyWithASpouse) {
  const auto options = [this](bool aMarried, bool aTablesNeedSpouse) {
    constexpr int kGenericPlan = 900;
    test::PensionHousehold h;
    if (aMarried) h.AddSpouse();
    TRetirePerson& p = *h.Client;
    p.SetDOB(EncodeDate(1965, 7, 15));
    p.SetRetireAgeInt(62);
    h.Plans[kGenericPlan] = [this, aTablesNeedSpouse] {
      std::unique_ptr<TPensionPlan> plan = FFactory.CreatePension(kGenericPlan);
      auto& options = dynamic_cast<TDBPlan&>(*plan).Options();
      for (int i = 0; i < options.Count(); ++i) options.Items(i)->Table().SetRequiresSpouseDOB(aTablesNeedSpouse);
      return plan;
    };
    p.SetPlanID(kGenericPlan);
    auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
    act.SetFAS(Currency(60000));
    act.Calculate();
    std::vector<std::string> names;
    for (const auto& [name, id] : act.GetOptionList(true)) names.push_back(name);
    return names;
  };
  const std::string full = "Joint and Survivor 100%", half = "Joint and Survivor 50%";
  const auto has = [](const std::vector<std::string>& aNames, const std::string& aName) {
    return std::find(aNames.begin(), aNames.end(), aName) != aNames.end();
  };
  const std::vector<std::string> married = options(true, false);
  const std::vector<std::string> single = options(false, false);
  EXPECT_EQ(single.size() + 1, married.size());
  EXPECT_TRUE(has(married, full));
  EXPECT_FALSE(has(single, full));
  EXPECT_TRUE(has(single, half));
  // As the plan is delivered, a member without a spouse has the life annuity only.
  EXPECT_EQ(options(false, true).size(), 1u);
  EXPECT_EQ(options(true, true), married);
}

}  // namespace
}  // namespace kivu
