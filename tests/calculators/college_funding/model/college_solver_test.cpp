// The monthly cash flow and the savings solved for Plan A and Plan B.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/college_funding/model/college_funding_calc.h"
#include "calculators/college_funding/model/college_setup.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

struct SolverFixture : ::testing::Test {
  ScopedFixedClock clock{EncodeDate(2026, 1, 15)};
  TCollegeSetup setup;
  TCollegeFundingCalc calc{&setup};
  TCollegeStudent& student = calc.Students().CreateNewStudent(1);

  // Balance by balance from the stored deposits: the previous balance with a
  // month's return when it is above 0, plus the deposit, less the expense.
  static void ExpectBalancesFollowDeposits(const TCollegeFundingCalc& aCalc, Currency aStart, bool aWait) {
    const double growth = 1 + DeAnnualizeReturn(aCalc.RateOfReturn(), 12);
    Currency balance = aStart;
    for (const TCollegeCashFlow& row : aCalc.MonthlyCashFlow()) {
      if (balance > Currency()) balance = MoneyRoundCurrency(balance * growth);
      balance += (aWait ? row.FWaitDeposit : row.FProposedDeposit) - row.FExpense;
      EXPECT_EQ(aWait ? row.FWaitBalance : row.FProposedBalance, balance) << DateToStrForTest(row.FDate);
      EXPECT_GE(balance, Currency()) << "short of money on " << DateToStrForTest(row.FDate);
    }
  }
  static std::string DateToStrForTest(TDateTime aDate) {
    int y, m, d;
    DecodeDate(aDate, y, m, d);
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
  }
};

TEST_F(SolverFixture, NoCostsGiveNoRowsAndAPositiveBalanceNeedsNothing) {
  student.SetEnrollmentDate(EncodeDate(2010, 9, 1));  // college long over
  calc.SetBalance(Currency(5000));
  calc.Calculate();
  ASSERT_FALSE(calc.HasErrors());
  EXPECT_EQ(calc.MonthlyCashFlow().Count(), 0);
  EXPECT_FALSE(calc.CurrentlyFunded());
  ASSERT_EQ(calc.AddSavings().Count(), 1);
  EXPECT_EQ(calc.AddSavings().Initial(), Currency());  // done at level 0
  EXPECT_EQ(calc.AddSavings12Months().Count(), 0);
  EXPECT_EQ(calc.WaitMonths(), 0);
}

// Worked by hand: no return, no increases, 12,000 due on 1 September 2026
// and the rows February to September: 1,500 a month starting next month, or
// the whole 12,000 in September after waiting seven months.
TEST_F(SolverFixture, OnePaymentSolvedByHandForBothPlans) {
  calc.SetRateOfReturn(0);
  calc.SetCostConfig(cfcoManualEntry);
  setup.SetCustomBaseYear(2026);
  student.SetAnnualCost(Currency(12000));
  student.SetEnrollmentDate(EncodeDate(2026, 9, 1));
  student.SetEnrollmentYears(1);
  calc.Calculate();
  ASSERT_FALSE(calc.HasErrors());
  ASSERT_EQ(calc.MonthlyCashFlow().Count(), 8);
  EXPECT_EQ(calc.MonthlyCashFlow().Items(0).FDate, EncodeDate(2026, 2, 1));
  EXPECT_EQ(calc.MonthlyCashFlow().Last().FExpense, Currency(12000));
  EXPECT_FALSE(calc.CurrentlyFunded());
  ASSERT_EQ(calc.AddSavings().Count(), 1);
  EXPECT_NEAR(calc.AddSavings().Initial().ToDouble(), 1500.00, 0.0101);
  EXPECT_EQ(calc.WaitMonths(), 7);
  EXPECT_EQ(calc.WaitPeriodDescrip(), "Wait Before Savings: Monthly Savings Starting in 7 Months");
  ASSERT_EQ(calc.AddSavings12Months().Count(), 2);
  EXPECT_NEAR(calc.AddSavings12Months().Items(1).FMonthlySavings.ToDouble(), 12000.00, 0.0101);
  EXPECT_EQ(calc.AddSavings12Months().Items(1).FDate, EncodeDate(2026, 9, 1));
  ExpectBalancesFollowDeposits(calc, calc.Balance(), false);
  ExpectBalancesFollowDeposits(calc, calc.Balance(), true);
  // The annual roll-up: one year holding every month.
  ASSERT_EQ(calc.AnnualCashFlow().Count(), 1);
  EXPECT_EQ(calc.AnnualCashFlow().Items(0).FExpense, Currency(12000));
  EXPECT_EQ(calc.AnnualCashFlow().Items(0).FProposedBalance, calc.MonthlyCashFlow().Last().FProposedBalance);
}

TEST_F(SolverFixture, TwoStudentsWithReturnAndIncreasesStayFundedEveryMonth) {
  calc.SetCOLA(5);
  calc.SetRateOfReturn(6);
  calc.SetBalance(Currency(10000));
  calc.SetMonthlySavings(Currency(200));
  calc.SetAnnIncMonthlySavings(3);
  calc.SetExpenseMethod(cemMonthly9Months);
  student.SetEnrollmentDate(EncodeDate(2030, 9, 1));
  TCollegeStudent& second = calc.Students().CreateNewStudent(-1);
  EXPECT_EQ(second.ID(), 2);
  EXPECT_EQ(second.Name(), "Student Name #1");
  second.SetCollegeTypeID(2);
  second.SetEnrollmentDate(EncodeDate(2034, 9, 1));
  calc.Calculate();
  ASSERT_FALSE(calc.HasErrors());
  ASSERT_GT(calc.MonthlyCashFlow().Count(), 100);
  EXPECT_FALSE(calc.CurrentlyFunded());
  EXPECT_GT(calc.AddSavings().Initial(), Currency());
  ExpectBalancesFollowDeposits(calc, calc.Balance(), false);
  // The first payment is years away: the wait is capped at a year.
  EXPECT_EQ(calc.WaitMonths(), 12);
  EXPECT_EQ(calc.WaitPeriodDescrip(), "Wait Before Savings: Monthly Savings Starting in One Year");
  ASSERT_GE(calc.AddSavings12Months().Count(), 2);
  EXPECT_EQ(calc.AddSavings12Months().Items(1).FDate, calc.MonthlyCashFlow().Items(12).FDate);
  ExpectBalancesFollowDeposits(calc, calc.Balance(), true);
}

TEST_F(SolverFixture, APaymentInTheFirstRowsLeavesNoTimeToWait) {
  calc.SetCostConfig(cfcoManualEntry);
  setup.SetCustomBaseYear(2026);
  student.SetAnnualCost(Currency(6000));
  student.SetEnrollmentDate(EncodeDate(2026, 3, 1));  // the second row
  student.SetEnrollmentYears(2);
  calc.Calculate();
  ASSERT_FALSE(calc.HasErrors());
  EXPECT_EQ(calc.MonthlyCashFlow().FirstExpenseIndex(), 1);
  EXPECT_EQ(calc.WaitMonths(), 0);
  EXPECT_EQ(calc.AddSavings12Months().Count(), 0);
  for (const TCollegeCashFlow& row : calc.MonthlyCashFlow()) EXPECT_EQ(row.FWaitBalance, Currency());
  ExpectBalancesFollowDeposits(calc, calc.Balance(), false);
}

TEST_F(SolverFixture, MessagesStopTheCalculation) {
  student.SetCollegeTypeID(77);
  student.SetEnrollmentYears(0.5);
  calc.Calculate();
  EXPECT_EQ(calc.ErrorMsgs(), (std::vector<std::string>{"College type not found for Student Name",
                                                        "Enrollment years less than a year"}));
  EXPECT_EQ(calc.MonthlyCashFlow().Count(), 0);
  calc.SetCostConfig(cfcoManualEntry);  // manual costs: no type, and no messages at all
  calc.Calculate();
  EXPECT_FALSE(calc.HasErrors());
}

TEST_F(SolverFixture, ASavingsIncreaseInTheStartMonthCountsAtOnce) {
  calc.SetAnnIncMonthID(8);  // September
  calc.SetAnnIncMonthlySavings(10);
  calc.SetMonthlySavings(Currency(100));
  calc.SetRateOfReturn(0);
  student.SetEnrollmentDate(EncodeDate(2027, 9, 1));
  calc.Calculate();
  ASSERT_FALSE(calc.HasErrors());
  // The current level starts in February 2026; each 1 September since raises it by 10 %.
  ASSERT_GT(calc.MonthlyCashFlow().Count(), 20);
  for (const TCollegeCashFlow& row : calc.MonthlyCashFlow()) {
    int rises = 0;
    for (int year = 2026; EncodeDate(year, 9, 1) <= row.FDate; ++year) ++rises;
    EXPECT_EQ(row.FCurrentDeposit, MoneyRoundCurrency(Currency(100) * std::pow(1.1, rises)))
        << DateToStrForTest(row.FDate);
  }
  EXPECT_EQ(calc.MonthlyCashFlow().Items(7).FCurrentDeposit, Currency(110));  // September 2026
}

}  // namespace
}  // namespace kivu
