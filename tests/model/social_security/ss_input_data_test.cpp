#include "model/social_security/ss_input_data.h"

#include <gtest/gtest.h>

#include "model/social_security/ss_year_consts.h"
#include "shared/rtl/clock.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

TEST(SSInputData, PaymentDayFollowsTheBirthDay) {
  // December 2026 begins on a Tuesday: Wednesdays 2, 9, 16, 23.
  EXPECT_EQ(SSPaymentDate(SSPaymentDayForBirthDay(10), D(2026, 12, 1)), D(2026, 12, 9));
  EXPECT_EQ(SSPaymentDate(SSPaymentDayForBirthDay(11), D(2026, 12, 1)), D(2026, 12, 16));
  EXPECT_EQ(SSPaymentDate(SSPaymentDayForBirthDay(31), D(2026, 12, 1)), D(2026, 12, 23));
  // July 2026 begins on a Wednesday: the second is the 8th.
  EXPECT_EQ(SSPaymentDate(ssdom2ndWed, D(2026, 7, 1)), D(2026, 7, 8));
}

TEST(SSInputData, EarningsTestYear) {
  TSSPersonIncomeYear before(2026, Currency(34480), Currency(24480), Currency(65160), false);
  EXPECT_EQ(before.FEarningsReduction, Currency(5000));  // 10,000 above: one for two
  TSSPersonIncomeYear fraYear(2026, Currency(34480), Currency(24480), Currency(65160), true);
  EXPECT_EQ(fraYear.FEarningsReduction, Currency());  // below the high amount
  TSSPersonIncomeYear fraHigh(2026, Currency(71160), Currency(24480), Currency(65160), true);
  EXPECT_EQ(fraHigh.FEarningsReduction, Currency(2000));  // one for three above 65,160
  EXPECT_EQ(TSSEarningsTest::LoEarningsTest(2026), Currency(24480));
  EXPECT_EQ(TSSEarningsTest::HiEarningsTest(2026), Currency(65160));
  EXPECT_EQ(TSSEarningsTest::LoEarningsTest(2027), Currency(25290));
}

TEST(SSInputData, FRADescriptions) {
  EXPECT_EQ(SSFRADescription(66 * 12 + 4), "66 years, 4 months");
  EXPECT_EQ(SSFRADescription(66 * 12 + 1), "66 years, 1 month");
  EXPECT_EQ(SSFRADescription(67 * 12), "67 years");
}

TEST(SSInputData, InputCheck) {
  ScopedFixedClock clock(D(2030, 3, 1));
  TSocialSecurityData data;
  data.Client().SetDOB(D(1965, 4, 10));
  data.Client().FBenefitMethod = ssbmNone;
  data.Spouse().SetDOB(D(1966, 4, 10));
  data.Spouse().FBenefitMethod = ssbmNone;
  data.FIncludeSpouse = true;
  ASSERT_TRUE(data.GetHasErrors());
  ASSERT_EQ(data.Errors().Count(), 1);
  EXPECT_EQ(data.Errors().Item(0).FOwner, csSpouse);
  EXPECT_EQ(data.Errors().Item(0).FErrorMsg, "Either the client or spouse must have earnings.");
  // A widowed single client with a predeceased PIA needs no benefit of their own.
  data.FIncludeSpouse = false;
  data.Client().FHasWidowBenes = true;
  data.Client().FPredeceasedPIA = Currency(1500);
  EXPECT_FALSE(data.GetHasErrors());
  // The birth-date range moves with the clock: in 2030 a birth in June 2012 is valid.
  data.Client().SetDOB(D(2012, 6, 1));
  EXPECT_TRUE(data.Client().DOBValid());
  data.Client().SetDOB(D(2014, 6, 1));
  data.GetHasErrors();
  ASSERT_EQ(data.Errors().Count(), 1);
  EXPECT_EQ(data.Errors().Item(0).FErrorMsg, "The client' DOB is out of range. It must be between 1/1/1924 and 1/1/2013.");
}

TEST(SSInputData, PensionForGPO) {
  ScopedFixedClock clock(D(2026, 3, 1));
  TSSPerson p(csClient);
  p.SetDOB(D(1960, 5, 10));
  p.FLifeExpectAge = 85;
  p.Pension().FIncome = Currency(1000);
  p.Pension().FSubjectToGPO = true;
  p.Pension().FStartAge = 60;
  p.Pension().FStartMonth = 5;
  p.Pension().FAnnualIncrease = 0.02;
  p.Pension().FIsCompounded = true;
  p.Calculate();
  const auto& items = p.Pension().Items();
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0].FDate, D(2020, 5, 1));
  EXPECT_EQ(items[1].FIncome, Currency(1020));
  EXPECT_EQ(p.Pension().GPOOffsetByDate(D(2021, 6, 1)), Currency(680));
  // GPO reduces nothing from January 2024 on.
  EXPECT_GT(p.Pension().GetGPOReductionByDate(D(2023, 12, 15)), Currency());
  EXPECT_EQ(p.Pension().GetGPOReductionByDate(D(2024, 1, 1)), Currency());
  EXPECT_EQ(p.Pension().GetGPOReductionByDate(D(2040, 1, 1)), Currency());
}

TEST(SSInputData, PersonDatesAndBenefits) {
  ScopedFixedClock clock(D(2026, 3, 1));
  TSSPerson p(csClient);
  p.SetDOB(D(1960, 1, 1));
  EXPECT_EQ(p.SSBirthYear(), 1959);
  p.FSSIncomeFRA = Currency(2000);
  p.Calculate();
  EXPECT_EQ(p.FFRADescrip, "66 years, 10 months");
  EXPECT_EQ(p.FPIA, Currency(2000));
  EXPECT_EQ(p.FSSIncomeAge70, Currency(2506.60));  // 2,000 + a credit of 506.67, down to the dime
}

TEST(SSInputData, SpousalAndExSpousalBenefits) {
  ScopedFixedClock clock(D(2026, 3, 1));
  TSSClient worker;
  worker.SetDOB(D(1962, 6, 2));
  worker.FSSIncomeFRA = Currency(2000);
  worker.FExSpousePIA = Currency(1501.25);
  worker.Calculate();
  TSSPerson spouse(csSpouse);
  spouse.SetDOB(D(1965, 6, 2));
  spouse.FSSIncomeFRA = Currency(600);
  spouse.Calculate();
  EXPECT_EQ(worker.GetSpousalBenefit(spouse, false), Currency(1000));
  EXPECT_EQ(worker.GetSpousalBenefit(spouse, true), Currency(400));
  // Half of a 2,000.30 PIA is 1,000.15, down to the dime 1,000.10; less the
  // spouse's own 600: 400.10.
  worker.FSSIncomeFRA = Currency(2000.30);
  worker.Calculate();
  EXPECT_EQ(worker.GetSpousalBenefit(spouse, false), Currency(1000.10));
  EXPECT_EQ(worker.GetSpousalBenefit(spouse, true), Currency(400.10));
  worker.FSSIncomeFRA = Currency(2000);
  worker.Calculate();
  // Half of 1,501.25 is 750.625, a benefit amount rounded down to the dime.
  EXPECT_EQ(worker.GetExSpousalBenefit(), Currency(750.60));
  // Claimed at 62, 60 months before an FRA of 67: 32.5 % of the worker's PIA.
  int months = 0;
  const double cut = spouse.GetSpousalBenefitPenalty(D(2027, 6, 1), months);
  EXPECT_EQ(months, 60);
  EXPECT_NEAR(worker.FPIA.ToDouble() / 2 * (1 - cut), 650, 1e-9);
}

}  // namespace
}  // namespace kivu
