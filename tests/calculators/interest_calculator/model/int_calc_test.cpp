#include "calculators/interest_calculator/model/int_calc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kivu {
namespace {

TIntCalcClass Account(double aPresent, double aRate, double aYears, int aPerYear = 0, double aAmount = 0) {
  TIntCalcClass calc;
  calc.SetCurrentValue(aPresent);
  calc.SetIntRate(aRate);
  calc.SetNumYears(aYears);
  calc.SetDepPerYear(aPerYear);
  calc.SetDepValue(aAmount);
  return calc;
}

TEST(IntCalcProjection, TenThousandAtSixPercentForTenYears) {
  TIntCalcClass calc = Account(10000, 6, 10);
  calc.CalcDeposits(true, true);
  EXPECT_DOUBLE_EQ(calc.FutureValue(), 17908.49);
  ASSERT_EQ(calc.Deposits().Count(), 11);
  ASSERT_EQ(calc.Years().Count(), 11);
  // Interest is rounded to the cent every year.
  EXPECT_DOUBLE_EQ(calc.Years().Items(1).Interest(), 600);
  EXPECT_DOUBLE_EQ(calc.Years().Items(2).Interest(), 636);
  EXPECT_DOUBLE_EQ(calc.Years().Items(3).Interest(), 674.16);
  EXPECT_DOUBLE_EQ(calc.Years().Items(10).EndBalance(), 17908.49);
}

TEST(IntCalcProjection, MonthlyPeriodRateCompoundsToTheAnnualRate) {
  TIntCalcClass calc = Account(10000, 6, 1, 12, 0);
  calc.CalcDeposits(true, true);
  const double g = std::pow(1.06, 1.0 / 12) - 1;
  EXPECT_DOUBLE_EQ(calc.Deposits().Items(1).Interest(), std::round(10000 * g * 100) / 100);
  EXPECT_NEAR(calc.FutureValue(), 10600, 0.05);
}

TEST(IntCalcProjection, PeriodCountsAndTheFractionalLastPeriod) {
  struct Case { double years; int perYear; int periods; double lastFraction; };
  for (const Case c : {Case{2.5, 12, 30, 0}, Case{2.5, 4, 10, 0}, Case{2.4, 4, 10, 0.6}}) {
    TIntCalcClass calc = Account(1000, 6, c.years, c.perYear, 50);
    calc.SetDepOccur(doEndOfPeriod);
    calc.CalcDeposits(true, true);
    ASSERT_EQ(calc.Deposits().Count(), c.periods + 1) << c.years << " x " << c.perYear;
    const TIntCalcDeposit& last = calc.Deposits().Items(c.periods);
    EXPECT_NEAR(last.FracOfPeriod(), c.lastFraction, 1e-9);
    if (c.lastFraction > 0) {
      const double g = std::pow(1.06, 1.0 / c.perYear) - 1;
      EXPECT_DOUBLE_EQ(last.Interest(), std::round(last.StartBalance() * (std::pow(1 + g, 0.6) - 1) * 100) / 100);
      EXPECT_FALSE(last.AllowDeposit());
      EXPECT_DOUBLE_EQ(last.EndBalance(), last.StartBalance() + last.Interest());
      EXPECT_DOUBLE_EQ(last.Period(), 9.6);
    }
  }
}

TEST(IntCalcProjection, TaxOnInterest) {
  TIntCalcClass calc = Account(1000, 10, 1);
  calc.SetTaxRate(25);
  calc.CalcDeposits(true, true);
  EXPECT_DOUBLE_EQ(calc.Deposits().Items(1).Interest(), 100);
  EXPECT_DOUBLE_EQ(calc.Deposits().Items(1).Taxes(), 25);
  EXPECT_DOUBLE_EQ(calc.FutureValue(), 1075);
}

TEST(IntCalcProjection, IncreaseMethods) {
  struct Case { TIntCalcDepIncMethod method; double increase; double year2, year3; };
  for (const Case c : {Case{dtIncPercent, 3, 103, 106.09}, Case{dtIncDollar, 10, 110, 120}, Case{dtLevel, 10, 100, 100}}) {
    TIntCalcClass calc = Account(0, 5, 3, 1, 100);
    calc.SetDepIncMethod(c.method);
    calc.SetDepIncValue(c.increase);
    calc.CalcDeposits(true, true);
    EXPECT_DOUBLE_EQ(calc.Deposits().Items(2).Deposit(), c.year2) << c.method;
    EXPECT_DOUBLE_EQ(calc.Deposits().Items(3).Deposit(), c.year3) << c.method;
  }
}

TEST(IntCalcProjection, LeavingTheRangeStopsWithItsMessage) {
  TIntCalcClass calc = Account(99999999999.0, 12, 5);
  calc.SetFutureValue(5);
  calc.CalcDeposits(true, true);
  EXPECT_EQ(calc.ErrorMsg(), "Future value outside of range. Unable to perform calculation.");
  EXPECT_EQ(calc.Years().Count(), 0);
  EXPECT_DOUBLE_EQ(calc.FutureValue(), 5);
}

TEST(IntCalcProjection, YearEditsCarryToTheirPeriods) {
  TIntCalcClass calc = Account(10000, 6, 5, 12, 100);
  calc.CalcDeposits(true, true);
  const double before = calc.Years().Items(5).EndBalance();
  calc.Years().Items(3).SetROR(8);
  calc.CalcFromYears();
  EXPECT_TRUE(calc.Years().Items(3).InterestChanged());
  EXPECT_FALSE(calc.Years().Items(2).InterestChanged());
  EXPECT_DOUBLE_EQ(calc.Deposits().Items(25).ROR(), 8);
  EXPECT_DOUBLE_EQ(calc.Deposits().Items(37).ROR(), 6);
  EXPECT_GT(calc.Years().Items(5).EndBalance(), before);
}

struct SolveCase {
  const char* name;
  TIntCalcCalculateInterestField field;
  TIntCalcType type;
  double present, rate, years;
  int perYear;
  double amount, future;
  double expected;
  const char* message;
};

TEST(IntCalcSolvers, SolvesOrExplains) {
  const SolveCase cases[] = {
      {"rate", cifInterestRate, ictAccum, 10000, 0, 10, 0, 0, 17908.49, 6.0, ""},
      {"rate too high", cifInterestRate, ictAccum, 10000, 0, 10, 0, 0, 40000, 0,
       "Can not calculate the Present Value. Future value too high.\rCalculation not available."},
      {"rate too low", cifInterestRate, ictAccum, 10000, 0, 10, 0, 0, 5000, 0,
       "Unable to perform calculation: even with an interest rate of 0%, the balance will exceed the desired Future Value."},
      {"present value", cifPresentValue, ictAccum, 0, 6, 10, 0, 0, 17908.49, 10000, ""},
      {"present value too low", cifPresentValue, ictAccum, 0, 6, 10, 1, 1000, 100, 0,
       "Can not calculate Present Value. Future value too low.\rCalculation not available."},
      {"years", cifNumOfYears, ictAccum, 10000, 6, 0, 0, 0, 17908.49, 10, ""},
      {"years too high", cifNumOfYears, ictAccum, 10000, 0, 0, 0, 0, 20000, 0,
       "The current future value can not be attained even in the maximum number of years (99.9999)."},
      {"years too low", cifNumOfYears, ictAccum, 10000, 6, 0, 0, 0, 5000, 0,
       "The present value and/or ongoing deposits will grow greater then the desired future value. \rTry calculating the future value."},
      {"years forever", cifNumOfYears, ictDist, 100000, 6, 0, 1, 1000, 200000, 0,
       "Unable to calculate number of years: at the given interest rate \rthe money will last forever. The payments requested are less than the interest being \rearned on the account balance."},
      {"per year zero amount", cifNumDepPerYear, ictAccum, 0, 6, 10, 0, 0, 1000, 0,
       "Can not calculate number of deposits per year when deposit value is zero.\rCalculation not available."},
      {"per year too high", cifNumDepPerYear, ictAccum, 0, 0, 1, 0, 10, 10000, 0,
       "The future value exceeds the calcaltion even with the maximum number of deposits per year (52)."},
      {"amount no periods", cifAmountOfDeposit, ictAccum, 0, 6, 10, 0, 0, 1000, 0,
       "Deposits per Year must be greater then zero.\rCalculation not available."},
      {"amount distribution no periods", cifAmountOfDeposit, ictDist, 1000, 6, 10, 0, 0, 0, 0,
       "Number of distributions per year must be greater then zero.\rCalculation not available."},
      {"amount too low", cifAmountOfDeposit, ictAccum, 10000, 6, 10, 1, 0, 100, 0,
       "Future Value is exceeded even without any additional deposits to the account.\rCalculation not available."},
      {"increase level", cifDepositInc, ictAccum, 0, 6, 10, 1, 100, 5000, 0,
       "Calculation of increase value method not support for this contribution increase method."},
  };
  for (const SolveCase& c : cases) {
    TIntCalcClass calc = Account(c.present, c.rate, c.years, c.perYear, c.amount);
    calc.SetCalcType(c.type);
    calc.SetFutureValue(c.future);
    std::string message;
    const double result = calc.CalcField(c.field, message);
    EXPECT_EQ(message, c.message) << c.name;
    EXPECT_EQ(calc.ErrorMsg(), c.message) << c.name;
    EXPECT_NEAR(result, c.expected, 0.00005) << c.name;
  }
}

TEST(IntCalcSolvers, DepositsPerYearComeOutWhole) {
  TIntCalcClass calc = Account(0, 5, 10, 0, 100);
  calc.SetFutureValue(16000);
  std::string message;
  const double perYear = calc.CalcField(cifNumDepPerYear, message);
  EXPECT_EQ(message, "");
  EXPECT_EQ(perYear, std::trunc(perYear));
  EXPECT_GE(perYear, 0);
  EXPECT_LE(perYear, 52);
  EXPECT_EQ(calc.DepPerYear(), static_cast<int>(perYear));
}

TEST(IntCalcSolvers, AmountOfADistributionAndALoan) {
  TIntCalcClass calc = Account(100000, 6, 10, 12, 0);
  calc.SetCalcType(ictDist);
  calc.SetFutureValue(0);
  std::string message;
  const double amount = calc.CalcField(cifAmountOfDeposit, message);
  EXPECT_EQ(message, "");
  EXPECT_GT(amount, 1000);
  EXPECT_LT(amount, 1200);
  EXPECT_NEAR(calc.FutureValue(), 0, 50);
  TIntCalcClass loan = Account(100000, 6, 10, 0, 0);
  loan.SetCalcType(ictDist);
  loan.SetIsLoan(true);
  loan.CalcField(cifAmountOfDeposit, message);
  EXPECT_EQ(message, "Number of payments per year must be greater then zero.\rCalculation not available.");
}

}  // namespace
}  // namespace kivu
