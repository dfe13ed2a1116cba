// The persons of a Pension Max calculation over a real projection: the
// recalculation that keeps the adviser's illustration values, the checks
// the pages ask, and the projection the calculator owns or leaves alone.
#include "calculators/pension_max/model/pmax_person.h"

#include <gtest/gtest.h>

#include <string>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_household.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "plans/plan/pension_plan.h"

namespace kivu {
namespace {

using pmax_test::kJoint100;
using pmax_test::kJoint50;
using pmax_test::kSingle;
using pmax_test::PMaxHousehold;

struct PMaxPersonTest : PMaxHousehold {
  TPensionMaxCalcs PMax{Calcs.get()};
  TPMaxPerson& Ann = PMax.GetPerson(csClient);

  PMaxPersonTest() {
    Ann.PensionMax().SetManualPayoutMethod(pmmpmInterest);
    Ann.Option1 = Option(kSingle);
    Ann.Option2 = Option(kJoint100);
  }
  Currency Illustrated(const char* aOption) {
    const TPMaxLifeInsOption* row = Ann.Options().GetByOptionName(aOption);
    return row ? row->InsValues.LifeInsRetireMonthlyCost : Currency(-1);
  }
  void Illustrate(const char* aOption, Currency aCost) {
    Ann.Options().GetByOptionName(aOption)->InsValues.LifeInsRetireMonthlyCost = aCost;
  }
};

TEST_F(PMaxPersonTest, RecalculationKeepsTheIllustrationValuesOfEveryRowStillAdmissible) {
  Ann.UpdateCalcs(true);
  ASSERT_EQ(Ann.Options().Count(), 2);
  EXPECT_EQ(Ann.Options().SelectedOption()->Option2Name, kJoint100);
  EXPECT_GT(Ann.InsNeededByYear().Count(), 20);
  Illustrate(kJoint50, 111);
  Illustrate(kJoint100, 222);
  Ann.UpdateCalcs(false);
  EXPECT_EQ(Illustrated(kJoint50), Currency(111));
  EXPECT_EQ(Illustrated(kJoint100), Currency(222));

  // Against the 50 % option only the 100 % option is admissible: the 50 %
  // row and its values are gone, also once the single life is back.
  Ann.Option1 = Option(kJoint50);
  Ann.UpdateCalcs(false);
  ASSERT_EQ(Ann.Options().Count(), 1);
  EXPECT_EQ(Illustrated(kJoint100), Currency(222));
  Ann.Option1 = Option(kSingle);
  Ann.UpdateCalcs(false);
  EXPECT_EQ(Illustrated(kJoint50), Currency());
  EXPECT_EQ(Illustrated(kJoint100), Currency(222));

  // An option 2 that is not admissible selects no row and loses nothing.
  Ann.Option2 = Option(kSingle);
  Ann.UpdateCalcs(false);
  EXPECT_EQ(Ann.Options().SelectedOption(), nullptr);
  EXPECT_EQ(Illustrated(kJoint100), Currency(222));

  Ann.UpdateCalcs(true);
  EXPECT_EQ(Illustrated(kJoint50), Currency());
  EXPECT_EQ(Illustrated(kJoint100), Currency());
}

TEST_F(PMaxPersonTest, ChecksThePagesAsk) {
  std::string error;
  EXPECT_TRUE(Ann.CanCalculate(error));
  EXPECT_EQ(error, "");
  EXPECT_TRUE(Ann.CanPrint());
  EXPECT_TRUE(Ann.OptionsValid());
  Ann.Option2 = nullptr;
  EXPECT_FALSE(Ann.CanCalculate(error));
  EXPECT_EQ(error, "Survivor benefit options do not allow for pension max calculation");
  EXPECT_TRUE(Ann.OptionsValid());  // option 1 is still one of the account's
  Option(kJoint50)->SetVisible(false);
  Option(kJoint100)->SetVisible(false);
  EXPECT_FALSE(Ann.CanPrint());  // a single visible option leaves nothing to weigh

  // Bob has no defined-benefit plan.
  TPMaxPerson& bob = PMax.GetPerson(csSpouse);
  EXPECT_FALSE(bob.OptionsValid());
  EXPECT_FALSE(bob.CanPrint());
  EXPECT_FALSE(bob.HasTermPolicies());
  bob.PensionMax().TermPolicies().Add("Ten", 10);
  EXPECT_TRUE(bob.HasTermPolicies());
  bob.UpdateCalcs(false);  // empty results, no failure
  EXPECT_EQ(bob.Options().Count(), 0);
}

TEST_F(PMaxPersonTest, TheSideFundIsUsedWithInterestAGoalOrACostOfLivingRise) {
  EXPECT_TRUE(Ann.UsesSideFund());  // the interest method
  Ann.PensionMax().SetManualPayoutMethod(pmmpmAnnuitizePercentPerYear);
  EXPECT_TRUE(Ann.UsesSideFund());  // a final balance of 100,000
  Ann.PensionMax().SetSideFundFinalBalance(0);
  EXPECT_FALSE(Ann.UsesSideFund());
  GivePlan(csClient, pmax_test::kCOLAPlanID);
  EXPECT_TRUE(Ann.UsesSideFund());
}

TEST_F(PMaxHousehold, ACalculatorOverAProjectionLeavesItAlone) {
  {
    TPensionMaxCalcs pmax(Calcs.get());
    EXPECT_FALSE(pmax.OwnsRetireCalcs());
    EXPECT_EQ(&pmax.RetireCalcs(), Calcs.get());
    EXPECT_EQ(pmax.GetPerson(csSpouse).CS(), csSpouse);
    EXPECT_EQ(pmax.GetPerson(csClient).PensionMax().ClientSpouse, csClient);
    EXPECT_EQ(pmax.GetPerson(csSpouse).PensionMax().ClientSpouse, csSpouse);
  }
  EXPECT_EQ(Person(csClient).FirstName(), "Ann");
  EXPECT_NE(Person(csClient).DBAct(), nullptr);
  Calcs->RetireValues().RetireSavingsNeeded();  // still calculates
  EXPECT_FALSE(Calcs->RetireValues().Dirty());
}

// Without a projection the calculator builds its own, in which plan ID -200
// is the person's typed-in defined-benefit pension.
TEST_F(PMaxHousehold, ACalculatorWithoutAProjectionOwnsOneWithItsEnteredOptionsPlan) {
  TPensionMaxCalcs pmax(nullptr);
  ASSERT_TRUE(pmax.OwnsRetireCalcs());
  TRetireCalcs& own = pmax.RetireCalcs();
  EXPECT_NE(&own, Calcs.get());
  EXPECT_EQ(own.Settings().TaxMethod(), rtmNone);
  EXPECT_EQ(own.RetireValues().IncomeModels().IncomeMethod(), ritnmPercent);
  for (const TClientSpouse cs : {csClient, csSpouse}) {
    auto& person = static_cast<TRetirePerson&>(own.Persons(cs));
    person.SetPlanID(kPMaxEnteredOptionsPlanID);
    ASSERT_NE(person.DBAct(), nullptr) << cs;
    EXPECT_EQ(person.DBAct()->PlanID(), kPMaxEnteredOptionsPlanID);
    EXPECT_TRUE(person.DBAct()->DBPlan()->COLA().AllowOverride());
    EXPECT_TRUE(person.CustomizeSpouseLifeExpect());
  }
  EXPECT_EQ(&pmax.GetPerson(csClient).RetireCalcs(), &own);
}

}  // namespace
}  // namespace kivu
