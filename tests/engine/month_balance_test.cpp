#include "engine/month_balance.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "model/projection/act_retire_months.h"

namespace kivu::test {
namespace {

class MonthBalanceTest : public ::testing::Test, public TEngineHousehold {};

// The month loops book the balance read inline from the last row; wherever
// that row is not the month's, the answer must still be the one
// BalanceForDate gives (an interpolated balance, none before the rows or
// after them, or none without rows at all).
TEST_F(MonthBalanceTest, GivesWhatBalanceForDateGivesOnEveryDate) {
  TRecordingAct& act = AddIncome(Currency(100));
  struct TCase {
    const char* Name;
    TDateTime Date;
    Currency Want;
  };
  // No rows yet: nothing to read.
  EXPECT_EQ(MonthBalance(act, D(2030, 4, 30)), Currency());
  EXPECT_EQ(MonthBalance(act, D(2030, 4, 30)), act.BalanceForDate(true, D(2030, 4, 30)));

  TActRetireMonths& rows = act.MonthlyValues();
  rows.AddMonth(D(2030, 3, 31), 67, Currency(1000), 0, 1);
  rows.AddMonth(D(2030, 4, 30), 67, Currency(700), 0, 1);
  rows.Items(1)->SetDistNoBalanceAdj(rartRequired, 100);
  rows.AddMonth(D(2030, 5, 31), 67, Currency(600), 0, 1);
  const TCase cases[] = {
      {"the last row's month", D(2030, 5, 31), Currency(600)},
      {"an earlier row's month", D(2030, 4, 30), Currency(700)},
      {"the first row's month", D(2030, 3, 31), Currency(1000)},
      // An earlier row's day, later in the day: the row of that day.
      {"an earlier row's day at noon", D(2030, 4, 30) + 0.5, act.BalanceForDate(true, D(2030, 4, 30) + 0.5)},
      // Halfway (15 of 30 days) from 1,000 towards 700 + 100.
      {"between rows", D(2030, 4, 15), Currency(900)},
      {"before the first row", D(2030, 3, 1), Currency()},
      {"after the last row", D(2031, 1, 1), Currency()},
      // The last row's day, later in the day: not the row's date.
      {"the last row's day at noon", D(2030, 5, 31) + 0.5, act.BalanceForDate(true, D(2030, 5, 31) + 0.5)},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(MonthBalance(act, c.Date), c.Want) << c.Name;
    EXPECT_EQ(MonthBalance(act, c.Date), act.BalanceForDate(true, c.Date)) << c.Name;
    // The read of a month before the last row's, which the tax-wise fills
    // ask, on every date too.
    EXPECT_EQ(EarlierMonthBalance(act, rows, c.Date), act.BalanceForDate(true, c.Date)) << c.Name;
  }

  // The first row moved after the last one's date: the last row's date is
  // no longer in the rows' range, and the inline read must not take it.
  rows.Items(0)->Assign(TActRetireMonth(nullptr, D(2030, 6, 30), 67, Currency(5), 0, 1));
  EXPECT_EQ(MonthBalance(act, D(2030, 5, 31)), act.BalanceForDate(true, D(2030, 5, 31)));
  EXPECT_EQ(EarlierMonthBalance(act, rows, D(2030, 4, 30)), act.BalanceForDate(true, D(2030, 4, 30)));
}

}  // namespace
}  // namespace kivu::test
