#include <gtest/gtest.h>

#include "model/income/income_fixture.h"
#include "model/income/income_rounding.h"

namespace kivu {
namespace {

using test::D;
using test::IncomeFixture;

TEST_F(IncomeFixture, AnnualIncomeForYearStopsAtRetirement) {
  ASSERT_EQ(Client.RetireDate(), D(2035, 3, 31));
  EXPECT_EQ(Client.AnnualIncome(), Currency(52000));
  EXPECT_EQ(Client.AnnualIncomeForYear(2030), Currency(52000));
  EXPECT_EQ(Client.AnnualIncomeForYear(2035), Currency(12000));  // six pay dates to 31 March
  EXPECT_EQ(Client.AnnualIncomeForYear(2036), Currency());
  Client.SetRaises(3);
  Client.SetRaiseCheckNo(14);
  // From the pay on 1 January (two raises after today): 13 checks before
  // the raise and 13 after, rounded once.
  EXPECT_EQ(Client.AnnualIncomeForYear(2027), Currency(55994.30));
  Client.SetRaiseCheckNo(3);  // the third pay date of the retirement year raises
  const Currency start = Client.PaycheckIncomeForDate(D(2035, 1, 1));
  EXPECT_EQ(Client.AnnualIncomeForYear(2035), start * 2.0 + MultiplyToCents(start, 1.03) * 4.0);
}

// The retirement year's pay dates are counted once for the same pay
// frequency and dates: the income follows every change of either, and a
// setting asked again after several others is still counted right.
TEST_F(IncomeFixture, RetirementYearIncomeFollowsTheRetireMonthAndPayFrequency) {
  struct TCase {
    int RetireMonth, PayPerYear, PayDates;
  };
  const TCase cases[] = {{3, 26, 6}, {6, 12, 6}, {6, 24, 12}, {9, 4, 3}, {12, 12, 12}, {4, 24, 8}, {3, 26, 6}};
  for (int round = 0; round < 2; ++round)
    for (const TCase& c : cases) {
      Client.SetRetireMonth(c.RetireMonth);
      Client.SetPayPerYear(c.PayPerYear);
      ASSERT_EQ(Client.RetireYear(), 2035);
      const Currency pay = Client.PaycheckIncomeForDate(D(2035, 1, 1));
      EXPECT_EQ(Client.AnnualIncomeForYear(2035), pay * static_cast<double>(c.PayDates))
          << "retiring in month " << c.RetireMonth << ", paid " << c.PayPerYear << " times a year";
    }
}

TEST_F(IncomeFixture, YearToDateIncome) {
  // 11 pay dates before today.
  EXPECT_EQ(Client.NextCheckNo(), 12);
  EXPECT_DOUBLE_EQ(Client.YTDIncome(), 22000);
  Client.SetRaises(3);
  Client.SetRaiseCheckNo(5);  // 4 checks at the pay before the raise
  EXPECT_DOUBLE_EQ(Client.YTDIncome(), 4 * 1941.75 + 7 * 2000);
  // Hired on 3 March: the four pay dates before it do not count.
  Client.SetDOE(D(2025, 3, 3));
  EXPECT_DOUBLE_EQ(Client.YTDIncome(), 7 * 2000);
  Client.SetRaises(0);
  EXPECT_DOUBLE_EQ(Client.YTDIncome(), 7 * 2000);
  // Under a service date the count does not look at the date of employment.
  Client.SetYOSMethod(rymDateYOS);
  EXPECT_DOUBLE_EQ(Client.YTDIncome(), 11 * 2000);
}

TEST_F(IncomeFixture, CalendarIncomeAndPaychecksUntilRetirement) {
  Client.SetPayPerYear(12);
  Client.SetPayrollIncome(5000);
  EXPECT_DOUBLE_EQ(Client.CalendarIncomeAfterDate(D(2025, 9, 15)), 4 * 5000);
  EXPECT_DOUBLE_EQ(Client.CalendarIncomeAfterDate(D(2035, 2, 1)), 2 * 5000);
  EXPECT_DOUBLE_EQ(Client.CalendarIncomeAfterDate(D(2035, 4, 1)), 0);
  EXPECT_EQ(Client.NumPaychecksLastWorkYear(), 3);
  // June to December, nine whole years, January to March.
  EXPECT_EQ(Client.PaychecksUntilRetire(), 7 + 9 * 12 + 3);
  Client.SetRaises(2);
  Client.SetRaiseCheckNo(11);
  EXPECT_DOUBLE_EQ(Client.CalendarIncomeAfterDate(D(2025, 9, 15)), 2 * 5000 + 2 * 5100);
}

TEST_F(IncomeFixture, RetirementIncomesWithoutAndWithRaises) {
  EXPECT_EQ(Client.RetireAnnualIncome(), Currency(52000));
  EXPECT_EQ(Client.RetireMonthlyProratedIncome(), Currency(4333.33));
  EXPECT_DOUBLE_EQ(Client.RetireAnnualProratedIncome(), 51999.96);
  Client.SetPayPerYear(12);
  Client.SetPayrollIncome(5000);
  Client.SetRaises(3);
  Client.SetRaiseCheckNo(1);
  const Currency p = Client.PaycheckIncomeForDate(D(2035, 3, 31));
  EXPECT_EQ(p, Client.RaisedIncomeForDate(D(2035, 3, 31), 5000));
  EXPECT_EQ(Client.RetireMonthlyProratedIncome(), MultiplyToCents(p, 1.005));  // two months past the raise
  EXPECT_EQ(Client.RetireAnnualIncome(), p * 3.0 + DivideToCents(p, 1.03) * 9.0);
  // The COLA of the calculation raises it once for each whole year retired.
  Manager.Settings.SetRetireCOLA(2);
  const Currency monthly = Client.RetireMonthlyProratedIncome();
  EXPECT_EQ(Client.GetRetireMonthlyIncomeForDate(D(2030, 1, 1)), monthly);
  EXPECT_EQ(Client.GetRetireMonthlyIncomeForDate(D(2036, 3, 30)), MultiplyToCents(monthly, 1.02));
  EXPECT_EQ(Client.GetRetireMonthlyIncomeForDate(D(2037, 4, 30)),
            MultiplyToCents(MultiplyToCents(monthly, 1.02), 1.02));
}

TEST_F(IncomeFixture, RaisedIncomeForDateFollowsThePaychecks) {
  EXPECT_EQ(Client.RaisedIncomeForDate(D(2030, 1, 1), 1000), Currency(1000));
  Client.SetRaises(3);
  Client.SetRaiseCheckNo(14);
  EXPECT_EQ(Client.RaisedIncomeForDate(D(2026, 12, 31), 1000), Currency(1060.90));
  EXPECT_EQ(Client.RaisedIncomeForDate(D(2024, 1, 1), 1000), Currency(970.87));
  EXPECT_EQ(Client.RaisedIncomeForDate(D(2025, 6, 15), 1000), Currency(1000));
  EXPECT_EQ(Client.PaycheckIncomeForDate(D(2027, 1, 1)), Currency(2121.80));
  EXPECT_EQ(Client.PaycheckIncomeForDate(D(1999, 1, 1)), Currency());
}

TEST_F(IncomeFixture, ACopiedPersonBuildsItsOwnHistory) {
  Client.SetRaises(3);
  Client.SetRaiseCheckNo(14);
  Checks();
  test::TTestPerson copy(nullptr, csSpouse, nullptr);
  copy.Assign(Client);
  EXPECT_EQ(copy.IncomeHistory().Paychecks().Count(), Checks().Count());
  EXPECT_EQ(copy.PaycheckIncomeForDate(D(2027, 1, 1)), Currency(2121.80));
}

TEST_F(IncomeFixture, RaiseDateOfAYear) {
  Client.SetRaiseCheckNo(14);
  EXPECT_EQ(Client.GetRaiseDate(2027), D(2027, 7, 16));
  EXPECT_EQ(Client.RaiseMonth(), 7);
  EXPECT_EQ(Client.RaiseDay(), 16);
  EXPECT_EQ(Client.GetRaiseDate(1850), D(1900, 7, 16));
  Client.SetRaiseCheckNo(2);
  EXPECT_TRUE(Client.HadRaiseThisYear());
  EXPECT_EQ(Client.RaiseDayOfTheYear(), 28);
}

}  // namespace
}  // namespace kivu
