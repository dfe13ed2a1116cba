#include "calculators/debt_analyzer/model/debt_account.h"

#include <gtest/gtest.h>

#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

class DebtAccountTest : public ::testing::Test {
protected:
  ScopedFixedClock FClock{EncodeDate(2025, 1, 31)};
};

TEST(DebtSchedule, DailyInterestOverEachMonthsDays) {
  // Worked by hand from the daily rule: g = 1.12^(1/365), each month's
  // interest over its own days, rounded to the cent; the last payment is
  // the remaining balance over the payment.
  struct Case { TDateTime today, start, end; double payments, interest, firstInterest; };
  for (const Case c : {Case{EncodeDate(2025, 2, 28), EncodeDate(2025, 1, 31), EncodeDate(2025, 12, 31), 10.547, 55.23, 8.73},
                       Case{EncodeDate(2025, 1, 31), EncodeDate(2024, 12, 31), EncodeDate(2025, 11, 30), 10.5495, 55.46, 9.67}}) {
    ScopedFixedClock clock(c.today);
    TDebtAccount debt(true, datOther, 1000, 12, 100);
    EXPECT_NEAR(debt.NumPayments(), c.payments, 0.00005);
    EXPECT_NEAR(debt.InterestPaid(), c.interest, 0.001);
    EXPECT_EQ(debt.StartDate(), c.start);
    ASSERT_GE(debt.Months().Count(), 2);
    EXPECT_NEAR(debt.Months().Items(1).InterestPaid(), c.firstInterest, 0.001);
    EXPECT_EQ(debt.EndDate(), c.end);
    EXPECT_EQ(debt.Months().Items(debt.Months().Count() - 1).Balance(), 0);
  }
}

TEST(DebtSchedule, PaymentsThatNeverPayOffCountMinusOne) {
  // February is the first month: a payment of its interest falls behind in March.
  ScopedFixedClock clock(EncodeDate(2025, 2, 28));
  struct Case { double balance, rate, payment; };
  for (const Case c : {Case{1000, 12, 8.73}, Case{1000, 12, 5}, Case{0, 12, 100}, Case{1000, 12, 0},
                       Case{100000, 10, 800}, Case{100000, 12, 950}}) {
    TDebtAccount debt(false, datVisa, c.balance, c.rate, c.payment);
    EXPECT_EQ(debt.NumPayments(), -1) << c.balance << " " << c.payment;
    EXPECT_EQ(debt.InterestPaid(), 0);
  }
  // Just above the interest it pays off, within 500 payments or not at all.
  EXPECT_GT(TDebtAccount(false, datVisa, 1000, 12, 20).NumPayments(), 0);
}

TEST_F(DebtAccountTest, BalanceBetweenMonthEndsIsDrawnStraight) {
  TDebtAccount debt(true, datOther, 1000, 12, 100);
  const double jan = debt.Months().BalanceForDate(EncodeDate(2025, 1, 31));
  const double feb = debt.Months().BalanceForDate(EncodeDate(2025, 2, 28));
  EXPECT_EQ(debt.BalanceByDate(EncodeDate(2025, 1, 31)), jan);
  EXPECT_NEAR(debt.BalanceByDate(EncodeDate(2025, 2, 14)), jan - (jan - feb) * 14 / 28, 0.006);
  EXPECT_EQ(debt.BalanceByDate(EncodeDate(2024, 12, 1)), 0);
  EXPECT_EQ(debt.BalanceByDate(debt.EndDate()), 0);
  EXPECT_THROW(debt.Months().IndexOfDate(EncodeDate(2025, 2, 14)), EKIVUException);
  EXPECT_EQ(debt.Months().IndexOfDate(EncodeDate(2030, 1, 31)), -1);
}

TEST(DebtAccountTypes, NeutralCaptionsKeepTheirOrdinals) {
  EXPECT_EQ(DebtAccountTypeName(0), "Credit Union");
  EXPECT_EQ(DebtAccountTypeName(2), "Department Store");
  EXPECT_EQ(DebtAccountTypeName(datDiscover), "Credit Card");
  EXPECT_EQ(DebtAccountTypeName(datMasterCard), "Charge Card");
  EXPECT_EQ(DebtAccountTypeName(datVisa), "Bank Card");
  EXPECT_EQ(DebtAccountTypeName(datAmEx), "Store Card");
  EXPECT_EQ(DebtAccountTypeName(9), "Student Loan");
  EXPECT_EQ(DebtAccountTypeName(42), "Other");
}

}  // namespace
}  // namespace kivu
