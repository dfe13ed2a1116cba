// The engine over a real projection: the member's account and its options,
// one calculation from the member's incomes, the need by year and on a date,
// and the comparison that puts the projection back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calculators/pension_max/model/db_pension_max.h"
#include "calculators/pension_max/model/pmax_household.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"

namespace kivu {
namespace {

using pmax_test::PMaxHousehold;

// Ann's options: the single life pays 3,720 a month and nothing to Bob,
// 50 % pays 3,348 and 1,674 to Bob, 100 % pays 2,976 to either.
using pmax_test::kJoint100;
using pmax_test::kJoint50;
using pmax_test::kSingle;

TEST_F(PMaxHousehold, OptionsThatMayBeComparedFollowTheirPayouts) {
  TDBPensionMax engine(Calcs.get());
  ASSERT_EQ(Option(kSingle)->MonthlyValue(), Currency(3720));
  ASSERT_EQ(Option(kJoint50)->SpouseValue(), Currency(1674));
  ASSERT_EQ(Option(kJoint100)->SpouseValue(), Currency(2976));
  EXPECT_EQ(engine.DBAct(), &Act());
  TPMaxDBPlanOptions options;
  engine.GetAllowedOption1(options);
  EXPECT_EQ(options, (TPMaxDBPlanOptions{Option(kSingle), Option(kJoint50)}));
  engine.GetAllowedOption2s(Option(kSingle), options);
  EXPECT_EQ(options, (TPMaxDBPlanOptions{Option(kJoint50), Option(kJoint100)}));
  engine.GetAllowedOption2s(Option(kJoint50), options);
  EXPECT_EQ(options, (TPMaxDBPlanOptions{Option(kJoint100)}));
  EXPECT_EQ(engine.GetDefaultOption2(Option(kSingle)), Option(kJoint50));
  EXPECT_EQ(engine.GetDefaultOption2(Option(kJoint100)), nullptr);
  EXPECT_TRUE(engine.GetAllowedAsOption2(Option(kSingle), Option(kJoint100)));
  EXPECT_FALSE(engine.GetAllowedAsOption2(Option(kJoint100), Option(kSingle)));
  EXPECT_TRUE(engine.GetCanCalculate(Option(kSingle), Option(kJoint100)));
  EXPECT_FALSE(engine.GetCanCalculate(Option(kSingle), nullptr));
  Option(kJoint100)->SetVisible(false);
  EXPECT_FALSE(engine.GetCanCalculate(Option(kSingle), Option(kJoint100)));

  // Bob has no plan of his own.
  TDBPensionMax bobs(Calcs.get());
  bobs.ClientSpouse = csSpouse;
  EXPECT_EQ(bobs.DBAct(), nullptr);
  bobs.GetAllowedOption1(options);
  EXPECT_TRUE(options.empty());
  EXPECT_FALSE(bobs.GetCanCalculate(Option(kSingle), Option(kJoint100)));
}

// The interest method at 4 %, tax 25 %: Bob loses 2,976 × 0.75 = 2,232 a
// month after tax if Ann takes the single life and dies at retirement.
TEST_F(PMaxHousehold, OneCalculationInsuresWhatTheSurvivorWouldLose) {
  TDBPensionMax engine(Calcs.get());
  engine.SetManualPayoutMethod(pmmpmInterest);
  engine.SetManualPayoutRate(4);
  std::string error;
  const std::unique_ptr<TPMaxInsuanceNeed> need = engine.LifeInsuranceNeeded(Option(kSingle), Option(kJoint100), error);
  ASSERT_EQ(error, "");
  const TPMaxSpouseValuesList& months = need->SpouseMonths;
  ASSERT_GT(months.Count(), 300);
  EXPECT_EQ(months[0]->Date, Person(csClient).RetireDate());
  EXPECT_GE(months[months.Count() - 1]->Date, Person(csClient).RetireSpouseLifeExpectDate());
  long double growth = 1;
  long double expected = 0;
  for (int m = 1; m < months.Count(); ++m) {
    ASSERT_EQ(months[m]->Option2PreTax, Currency(2976)) << m;
    ASSERT_EQ(months[m]->Option1PreTax, Currency()) << m;
    const long double daily = std::pow(1.04L, 1.0L / (IsLeapYearOf(months[m]->Date) ? 366 : 365));
    growth *= 1 + (std::pow(daily, static_cast<long double>(months[m]->Days)) - 1) * 0.75L;
    expected += 2232 / growth;
  }
  expected += 100000 / growth;
  const double rows = months.Count() - 1;
  EXPECT_GE(need->WholeLifeIns.ToDouble() - static_cast<double>(expected), -0.02 - 0.01 * rows);
  EXPECT_LE(need->WholeLifeIns.ToDouble() - static_cast<double>(expected), 1.00 + 0.01 * rows);

  // While both live Ann gives up 744 a month for the survivor option.
  ASSERT_GT(need->BothMonths.Count(), 2);
  EXPECT_EQ(need->BothMonths[1]->Option1Monthly, Currency(3720));
  EXPECT_EQ(need->BothMonths[1]->Option2Monthly, Currency(2976));
  int paidMonths = 0;
  for (const TPMaxBothMonth* month : need->BothMonths)
    if (month->Option1Monthly > Currency() && month->Date <= Person(csClient).RetireLifeExpectDate()) ++paidMonths;
  EXPECT_EQ(need->LifetimeCostOfOption, Currency(744 * paidMonths));
  EXPECT_EQ(need->SpouseYears.Count(), (months.Count() + 10) / 12);
  EXPECT_FALSE(engine.HasError());
}

TEST_F(PMaxHousehold, ASurvivorWhoseLifeEndsInTheRetirementMonthGetsAMessage) {
  TDBPensionMax engine(Calcs.get());
  engine.SetUsesLocalSpouseLifeExpectValues(true);
  engine.SetSpousesLifeExpectMethod(lemAge);
  engine.SetSpousesLifeExpectValue(Person(csClient).RetireSpouseAge());  // Bob's age when Ann retires
  EXPECT_EQ(engine.SpouseFinalDate(), LastDayOfMonth(Person(csClient).RetireDate()));
  std::string error;
  const std::unique_ptr<TPMaxInsuanceNeed> need = engine.LifeInsuranceNeeded(Option(kSingle), Option(kJoint100), error);
  EXPECT_EQ(error, "Spouse's life expectancy finished before client's retirement starts.");
  EXPECT_EQ(engine.ErrorMsg(), error);
  EXPECT_TRUE(engine.HasError());
  EXPECT_EQ(need->WholeLifeIns, Currency());
  // Options that do not qualify give an empty need without a message.
  EXPECT_EQ(engine.LifeInsuranceNeeded(Option(kSingle), nullptr, error)->SpouseMonths.Count(), 0);
  EXPECT_EQ(error, "");
}

// Bob living to 120 by the engine's own setting: the years stop once he
// would pass 120, and the last, short year reads no row outside the months.
TEST_F(PMaxHousehold, NeedByYearStopsAtTheSurvivorsAgeOf120) {
  TDBPensionMax engine(Calcs.get());
  engine.SetUsesLocalSpouseLifeExpectValues(true);
  engine.SetSpousesLifeExpectMethod(lemAge);
  engine.SetSpousesLifeExpectValue(120);
  engine.SetManualPayoutMethod(pmmpmInterest);
  TPMaxInsNeedYears years;
  engine.InsuranceByYear(Option(kSingle), Option(kJoint100), years);
  ASSERT_GT(years.Count(), 50);
  EXPECT_EQ(engine.InsuranceStartMonthIdx(), 0);
  for (int y = 0; y < years.Count(); ++y) {
    EXPECT_LE(years[y]->SpouseAge, 120.0) << y;
    EXPECT_EQ(years[y]->Year, y < years.Count() - 1 ? y : years[y]->Year) << y;
  }
  // The insurance bought for a death at retirement pays in every year.
  EXPECT_EQ(years[0]->InsInPlace, years[0]->InsNeed.WholeLifeIns);
  EXPECT_EQ(years[10]->InsInPlace, years[0]->InsNeed.WholeLifeIns);
  // The need falls as fewer survivor years remain.
  EXPECT_GT(years[0]->InsNeed.WholeLifeIns, years[20]->InsNeed.WholeLifeIns);
  EXPECT_DOUBLE_EQ(years[1]->SpouseAge, years[0]->SpouseAge + 1);
}

// Bob's own plan, Bob the member: the need for his death on a date is the
// need started at the survivor month of that date with Bob living long
// enough, and afterwards both life expectancies are as they were.
TEST_F(PMaxHousehold, NeedOnADateLengthensTheMembersLifeAndPutsItBack) {
  GivePlan(csSpouse);
  TDBPensionMax engine(Calcs.get());
  engine.ClientSpouse = csSpouse;
  engine.SetManualPayoutMethod(pmmpmInterest);
  TDBActBaseOption* single = Option(kSingle, csSpouse);
  TDBActBaseOption* joint = Option(kJoint100, csSpouse);
  const TDateTime annsLife = Person(csClient).RetireLifeExpectDate();
  const TDateTime bobsLife = Person(csSpouse).RetireLifeExpectDate();
  double memberAge = 0;
  double survivorAge = 0;
  std::string error;
  const TDateTime death = EncodeDate(2035, 3, 15);
  const std::unique_ptr<TPMaxInsuanceNeed> need =
      engine.InsuranceForDate(single, joint, death, memberAge, survivorAge, error);
  ASSERT_NE(need, nullptr);
  ASSERT_EQ(error, "");
  EXPECT_NEAR(memberAge, CalculateAge(EncodeDate(1964, 2, 10), death), 1e-12);
  EXPECT_NEAR(survivorAge, CalculateAge(EncodeDate(1962, 6, 15), death), 1e-12);
  EXPECT_EQ(Person(csSpouse).RetireLifeExpectDate(), bobsLife);
  EXPECT_EQ(Person(csClient).RetireLifeExpectDate(), annsLife);
  EXPECT_EQ(Person(csSpouse).RetireLifeExpectMethod(), lemAge);
  EXPECT_EQ(engine.InsuranceStartMonthIdx(), 0);

  // The same need worked the long way: Bob to 110, death in March 2035,
  // 73 months after his retirement at the end of February 2029.
  Person(csSpouse).SetRetireLifeExpectAgeData(110);
  engine.SetInsuranceStartMonthIdx(CountMonthsBetween(Person(csSpouse).RetireDate(), death));
  ASSERT_EQ(engine.InsuranceStartMonthIdx(), 73);
  const std::unique_ptr<TPMaxInsuanceNeed> direct = engine.LifeInsuranceNeeded(single, joint, error);
  EXPECT_EQ(need->WholeLifeIns, direct->WholeLifeIns);
  EXPECT_GT(need->WholeLifeIns, Currency());
  // What the option costs Bob runs to his lengthened life, not to 92.
  EXPECT_EQ(need->LifetimeCostOfOption, direct->LifetimeCostOfOption);
  Person(csSpouse).SetRetireLifeExpectAgeData(92);
  EXPECT_LT(engine.LifeInsuranceNeeded(single, joint, error)->LifetimeCostOfOption, need->LifetimeCostOfOption);
  engine.SetInsuranceStartMonthIdx(0);

  // A date past the survivor's months gives none.
  EXPECT_EQ(engine.InsuranceForDate(single, joint, EncodeDate(2099, 1, 1), memberAge, survivorAge, error), nullptr);
}

TEST_F(PMaxHousehold, ComparisonPutsTheActiveOptionAndTheProjectionBack) {
  Act().SetActiveOption(Option(kJoint50));
  const int active = Act().ActiveOptionIdx();
  const Currency before = Calcs->RetireValues().RetireSavingsNeeded();
  TDBPensionMax engine(Calcs.get());
  engine.SetManualPayoutMethod(pmmpmInterest);
  TPMaxLifeInsOptions rows;
  engine.RunComparison(Option(kSingle), Option(kJoint100), rows);
  ASSERT_EQ(rows.Count(), 2);
  EXPECT_EQ(rows[0]->Option2Name, kJoint50);
  const TPMaxLifeInsOption& joint = *rows[1];
  EXPECT_EQ(rows.SelectedOption(), &joint);
  EXPECT_EQ(joint.MonthlyCost, Currency(744));
  EXPECT_EQ(joint.DollarReduction, Currency(-744));
  EXPECT_EQ(joint.SpouseIncome, Currency(2976));
  EXPECT_EQ(joint.SpouseIncomeCost, Currency(-2976));
  EXPECT_EQ(joint.SecondaryIncomeBoth, Currency(2976));
  EXPECT_FALSE(joint.Popup);
  EXPECT_FALSE(joint.HasError());
  EXPECT_GT(joint.InsNeeded.WholeLifeIns, rows[0]->InsNeeded.WholeLifeIns);
  EXPECT_EQ(joint.LifetimeCost, joint.InsNeeded.LifetimeCostOfOption);

  EXPECT_EQ(Act().ActiveOptionIdx(), active);
  EXPECT_FALSE(Calcs->RetireValues().Dirty());
  EXPECT_EQ(Calcs->RetireValues().RetireSavingsNeeded(), before);

  // Without both options nothing is compared.
  engine.RunComparison(Option(kSingle), nullptr, rows);
  EXPECT_EQ(rows.Count(), 0);
}

// A goal of ten trillion is past what the search may try: the failure
// reaches the caller, and the projection is put back on its way out.
TEST_F(PMaxHousehold, AFailedComparisonStillPutsTheProjectionBack) {
  Act().SetActiveOption(Option(kJoint50));
  const int active = Act().ActiveOptionIdx();
  TDBPensionMax engine(Calcs.get());
  engine.SetManualPayoutMethod(pmmpmInterest);
  engine.SetSideFundFinalBalance(10000000000000.0);
  TPMaxLifeInsOptions rows;
  try {
    engine.RunComparison(Option(kSingle), Option(kJoint100), rows);
    ADD_FAILURE() << "no exception";
  } catch (const EUnabeToResovlePensionMax& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to calculate Pension Max [Unassigned, Joint 50%]");
  }
  EXPECT_EQ(Act().ActiveOptionIdx(), active);
  EXPECT_FALSE(Calcs->RetireValues().Dirty());
}

}  // namespace
}  // namespace kivu
