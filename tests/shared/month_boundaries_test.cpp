#include "shared/month_boundaries.h"

#include <gtest/gtest.h>

#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

TEST(MonthBoundaries, DropTheTimeOfDay) {
  const TDateTime d = D(2024, 2, 10) + 0.6;
  EXPECT_EQ(FirstDayOfMonth(d), D(2024, 2, 1));
  EXPECT_EQ(LastDayOfMonth(d), D(2024, 2, 29));
  EXPECT_EQ(LastDayOfMonthInt(d), static_cast<int>(D(2024, 2, 29)));
  EXPECT_EQ(GetDaysInMonth(d), 29);
  EXPECT_EQ(GetDaysInMonth(D(2023, 2, 10)), 28);
  EXPECT_EQ(FirstDayOfNextMonth(d), D(2024, 3, 1));
  EXPECT_EQ(FirstDayOfNextMonth(D(2024, 12, 31)), D(2025, 1, 1));
  EXPECT_EQ(PrevMonthLastDay(d), D(2024, 1, 31));
  EXPECT_EQ(PrevMonthLastDay(D(2024, 1, 15)), D(2023, 12, 31));
  EXPECT_EQ(EndOfYear(d), D(2024, 12, 31));
  EXPECT_EQ(EndOfPriorYear(d), D(2023, 12, 31));
  EXPECT_TRUE(IsLeapYearOf(d));
  EXPECT_FALSE(IsLeapYearOf(D(1900, 6, 1)));
}

TEST(MonthBoundaries, IsLastDayOfMonth) {
  EXPECT_TRUE(IsLastDayOfMonth(D(2024, 2, 29) + 0.9));
  EXPECT_FALSE(IsLastDayOfMonth(D(2024, 2, 28)));
  EXPECT_TRUE(IsLastDayOfMonth(D(2023, 2, 28)));
  EXPECT_TRUE(IsLastDayOfMonth(D(2023, 12, 31)));
}

TEST(MonthBoundaries, NextAndPriorMonthEnds) {
  const TDateTime withTime = D(2020, 1, 15) + 0.25;
  EXPECT_EQ(NextMonthLastDay(0, withTime), withTime);  // unchanged, time included
  EXPECT_EQ(NextMonthLastDay(1, D(2020, 1, 15)), D(2020, 2, 29));
  EXPECT_EQ(NextMonthLastDay(D(2020, 1, 15)), D(2020, 2, 29));
  EXPECT_EQ(NextMonthLastDay(13, D(2020, 12, 5)), D(2022, 1, 31));
  EXPECT_EQ(NextMonthLastDay(D(2023, 12, 31) + 0.7), D(2024, 1, 31));  // into the next year
  EXPECT_EQ(NextMonthLastDay(D(2023, 1, 31)), D(2023, 2, 28));
  EXPECT_EQ(NextMonthLastDay(D(2024, 2, 29)), D(2024, 3, 31));
  EXPECT_THROW(NextMonthLastDay(D(9999, 12, 1)), EConvertError);
  EXPECT_THROW(NextMonthLastDay(2, D(9999, 11, 30)), EConvertError);
  EXPECT_EQ(PriorMonthsLastDay(0, withTime), withTime);
  EXPECT_EQ(PriorMonthsLastDay(-3, withTime), withTime);
  EXPECT_EQ(PriorMonthsLastDay(1, D(2020, 3, 31)), D(2020, 2, 29));
  EXPECT_EQ(PriorMonthsLastDay(14, D(2020, 3, 5)), D(2019, 1, 31));
}

TEST(MonthBoundaries, EndOfThisYearReadsTheClock) {
  const ScopedFixedClock fixed(D(2031, 5, 20) + 0.3);
  EXPECT_EQ(EndOfThisYear(), D(2031, 12, 31));
}

}  // namespace
}  // namespace kivu
