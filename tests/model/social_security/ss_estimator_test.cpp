#include "model/social_security/ss_estimator.h"

#include <gtest/gtest.h>

#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

struct EstimatorTest : ::testing::Test {
  ScopedFixedClock Clock{D(2026, 3, 10)};
  TSSEstimator E;
  void Person(TDateTime aDOB, int aRetireAge, int aRetireMonth = 6) {
    E.SetDOB(aDOB);
    E.SetRetireAgeInt(aRetireAge);
    E.SetRetireMonth(aRetireMonth);
  }
  void Entered(TSSValueMethod aMethod, double aValue) {
    E.SetValueMethod(aMethod);
    E.SetManualValue(Currency(aValue));
  }
};

TEST_F(EstimatorTest, StartMethods) {
  Person(D(1962, 6, 15), 68);
  E.SetStartMethod(sssmNoPenalty);
  // Retired at the end of June 2030: paid from July, at 68 and 1 month.
  EXPECT_DOUBLE_EQ(E.StartAge(), 68 + 1 / 12.0);
  E.SetRetireAgeInt(72);
  EXPECT_EQ(E.StartDate(), D(2032, 6, 1));  // 70 at the latest: the month 70 is attained
  E.SetStartMethod(sssmRetireAge);
  E.SetRetireAgeInt(58);
  EXPECT_EQ(E.StartDate(), D(2024, 7, 1));  // born on the 15th: the month after the birthday
  E.SetStartMethod(static_cast<TSSStartMethod>(9));
  try {
    E.MonthlyValue();
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "undefined start method for Social Security: 9");
  }
  E.SetStartMethod(sssmNone);
  Entered(ssvmFRAValueFuture, 1000);
  EXPECT_EQ(E.MonthlyValue(), Currency());
}

// SSA pays by the month. A person attains an age on the day before the
// birthday; a claim at 62 is paid from the first month the person is 62
// throughout (so from the birth month only for births on the 1st or 2nd);
// a claim at a later age, full retirement age included, from the month in
// which that age is attained, so one born on the 1st counts as born in the
// month before, and one born on 1 January looks up full retirement age
// under the year before. The start date shown is the first of that month.
TEST_F(EstimatorTest, AClaimStartsOnTheFirstOfTheMonthSSAPaysFrom) {
  struct Case {
    const char* Why;
    TDateTime DOB;
    TSSStartMethod Method;
    double Age;  // the manual start age
    TDateTime Start;
  };
  const Case cases[] = {
      {"62, born on the 1st: 62 on the last day of April, so all of May", D(1964, 5, 1), sssmManualAge, 62,
       D(2026, 5, 1)},
      {"62, born on the 2nd: 62 on 1 May", D(1964, 5, 2), sssmManualAge, 62, D(2026, 5, 1)},
      {"62, born on the 3rd: 62 on 2 May, so June", D(1964, 5, 3), sssmManualAge, 62, D(2026, 6, 1)},
      {"62, born on the last day of a 31-day month", D(1964, 5, 31), sssmManualAge, 62, D(2026, 6, 1)},
      {"62, born on the last day of a 30-day month", D(1964, 4, 30), sssmManualAge, 62, D(2026, 5, 1)},
      {"62, born on 1 January: 62 on 31 December", D(1964, 1, 1), sssmManualAge, 62, D(2026, 1, 1)},
      {"62, born on the last day of December", D(1963, 12, 31), sssmManualAge, 62, D(2026, 1, 1)},
      {"62 and 6 months, born on the 15th", D(1964, 5, 15), sssmManualAge, 62.5, D(2026, 11, 1)},
      {"70, born on the 15th: the birth month", D(1962, 6, 15), sssmManualAge, 70, D(2032, 6, 1)},
      {"70, born on the 1st: the month before", D(1962, 6, 1), sssmManualAge, 70, D(2032, 5, 1)},
      {"70, born on the 2nd: the birth month", D(1962, 6, 2), sssmManualAge, 70, D(2032, 6, 1)},
      {"full retirement age 67, born on the 15th", D(1965, 7, 15), sssmNoPenalty, 0, D(2032, 7, 1)},
      {"full retirement age 67, born on the 1st: June, not July", D(1965, 7, 1), sssmNoPenalty, 0, D(2032, 6, 1)},
      {"born 1 January 1960: the 1959 age of 66 and 10 months, in October 2026", D(1960, 1, 1), sssmNoPenalty, 0,
       D(2026, 10, 1)},
      {"born 2 January 1960: 67, in January 2027", D(1960, 1, 2), sssmNoPenalty, 0, D(2027, 1, 1)},
  };
  for (const Case& c : cases) {
    Person(c.DOB, 58);
    Entered(ssvmSpecificValue, 1000);
    E.SetStartMethod(c.Method);
    if (c.Method == sssmManualAge) E.SetManualStartAge(c.Age);
    EXPECT_EQ(DateToISO(E.StartDate()), DateToISO(c.Start)) << c.Why;
    // The claiming engine's first month at 62 is the same month.
    if (c.Method == sssmManualAge && c.Age == 62)
      EXPECT_EQ(DateToISO(TSSPIACalc(c.DOB).FirstEligibleMonth()), DateToISO(c.Start)) << c.Why;
  }
}

TEST_F(EstimatorTest, ReductionAndCreditOfEnteredValues) {
  Person(D(1957, 6, 2), 60);
  E.SetStartMethod(sssmRetireAge);
  Entered(ssvmFRAValueFuture, 1000);
  E.SetPercentOfCalcValue(50);  // never scales an entered value
  EXPECT_EQ(E.MonthsEarly(), 54);
  EXPECT_DOUBLE_EQ(E.PenaltyPercent(), 27.5);
  EXPECT_EQ(E.PenaltyDollar(), Currency(275));
  EXPECT_EQ(E.MonthlyValue(), Currency(725));
  Person(D(1960, 6, 5), 60);
  E.SetStartMethod(sssmManualAge);
  E.SetManualStartAge(70);
  EXPECT_EQ(E.MonthsDelayed(), 36);
  EXPECT_EQ(E.MonthlyValue(), Currency(1240));  // exactly 2/3 % a month
  // Today's dollars grow to the start year: 3 years at 2.5 % from 2026.
  Person(D(1962, 6, 15), 60);
  E.SetManualStartAge(67);
  E.SetRetireCOLA(2.5);
  Entered(ssvmFRAToday, 2000);
  EXPECT_EQ(E.MonthsEarly(), 0);
  EXPECT_EQ(E.MonthlyValue(), Currency(2153.78));
}

TEST_F(EstimatorTest, CalculatedBenefitMatchesTheBenefitFormula) {
  Person(D(1964, 8, 20), 63, 8);
  E.SetAnnualIncome(Currency(90000));
  E.SetRaises(3);
  E.SetStartMethod(sssmRetireAge);
  const Currency value = E.MonthlyValue();
  ASSERT_GT(E.AIME(), Currency());
  // The same person and start month through the formula the claiming engine uses.
  TSSPIACalc calc(D(1964, 8, 20));
  calc.SetAIME(E.AIME());
  EXPECT_EQ(calc.SSIncomeFRA(), E.PIA());
  EXPECT_EQ(value, calc.MonthlyBenefitAtDate(E.StartDate()));
  // A share of the calculated value, rounded down to dimes.
  E.SetPercentOfCalcValue(80);
  EXPECT_EQ(E.MonthlyValue(), SSFloorToDime(Currency(MoneyRound(value.ToDouble() * 0.8))));
  // The yearly COLAs after 62 are applied to the PIA before the reduction.
  E.SetPercentOfCalcValue(100);
  E.SetRetireCOLA(2.8);
  const Currency withCOLA = SSApplyCOLAs(E.PIA(), 1.028, YearOf(E.StartDate()) - 2026);
  EXPECT_EQ(E.MonthlyValue(), SSAdjustBenefit(withCOLA, -E.MonthsEarly(), 1964));  // a calculated value is kept to dimes
}

TEST_F(EstimatorTest, EarningsHistoryFromTheSalary) {
  Person(D(1980, 4, 10), 60, 3);
  E.SetAnnualIncome(Currency(50000));
  E.SetIncomeYears(10);
  E.SetStartMethod(sssmRetireAge);
  E.MonthlyValue();
  const TSSAnnualEarnings& h = E.AIMECalc().Earnings();
  // Retires in March 2041, the first March at 60.
  EXPECT_EQ(h.StartYear(), 2032);
  EXPECT_EQ(h.EndYear(), 2041);
  EXPECT_EQ(h.IncomeByYear(2031), Currency(-1));  // before the counted years
  EXPECT_EQ(h.IncomeByYear(2032), Currency(50000));
  EXPECT_EQ(h.IncomeByYear(2041), Currency(12500));  // through March of the retirement year
}

TEST(SSEstimatorClass, AverageCOLAsAndAgeMoves) {
  EXPECT_DOUBLE_EQ(TSSEstimator::Avg10YearCOLA(), 3.11);
  EXPECT_DOUBLE_EQ(TSSEstimator::Avg20YearCOLA(), 2.55);
  EXPECT_DOUBLE_EQ(TSSEstimator::Avg30YearCOLA(), 2.54);
  EXPECT_DOUBLE_EQ(TSSEstimator::CalcSSFullRetireAge(D(1960, 1, 1)), 66 + 10 / 12.0);
  TDateTime start = 0;
  Currency income;
  // 1,000 at FRA 67; 62 is 60 months early (70 %), 70 is 36 months late (124 %).
  TSSEstimator::CalcAdjAgeValue(D(1962, 6, 2), 62, Currency(700), 70, start, income);
  EXPECT_EQ(income, Currency(1240));
  EXPECT_EQ(start, D(2032, 6, 1));  // 70 on 1 June 2032, the day before the birthday
  TSSEstimator::CalcAdjAgeValue(D(1962, 6, 2), 61, Currency(700), 70, start, income);
  EXPECT_EQ(income, Currency());
  EXPECT_EQ(start, 0);
}

}  // namespace
}  // namespace kivu
