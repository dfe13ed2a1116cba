#include "shared/rtl/datetime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

TEST(DateTime, DayZeroAndKnownSerials) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
  int y, m, d;
  DecodeDate(36526.75, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 20000101);
  DecodeDate(-1, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
}

struct SerialDate {
  double serial;
  int ymd;  // year * 10000 + month * 100 + day
};

class DecodeKnownDate : public ::testing::TestWithParam<SerialDate> {};

TEST_P(DecodeKnownDate, GivesTheCivilDate) {
  int y, m, d;
  DecodeDate(GetParam().serial, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, GetParam().ymd);
}

// Century and leap-day edges before and after 1900; the time of day never
// moves the date, and a negative serial's whole days truncate toward zero.
INSTANTIATE_TEST_SUITE_P(
    DateTime, DecodeKnownDate,
    ::testing::Values(SerialDate{-693593, 10101}, SerialDate{-693229, 11231},
                      SerialDate{-692439, 40229}, SerialDate{-657375, 1000301},
                      SerialDate{-547803, 4000229}, SerialDate{-109512, 16000229},
                      SerialDate{-72988, 17000228}, SerialDate{-72987, 17000301},
                      SerialDate{-53797, 17520914}, SerialDate{1, 18991231},
                      SerialDate{60, 19000228}, SerialDate{61, 19000301},
                      SerialDate{36585, 20000229}, SerialDate{45657.999, 20241231},
                      SerialDate{73110.5, 21000301}, SerialDate{2958465.75, 99991231},
                      SerialDate{-0.5, 18991230}, SerialDate{-1.25, 18991229},
                      SerialDate{-693592.5, 10102}));

// The date algorithm DecodeDate used before, kept here as the reference its
// faster replacement must match on every day of years 1 to 9999.
void ReferenceCivilFromSerial(std::int64_t aSerial, int& aYear, int& aMonth, int& aDay) {
  std::int64_t z = aSerial - 25569 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  aYear = static_cast<int>(y + (m <= 2));
  aMonth = static_cast<int>(m);
  aDay = static_cast<int>(d);
}

TEST(DateTime, DecodeMatchesTheReferenceAndEncodesBackOnEveryDay) {
  int mismatches = 0;
  for (std::int64_t serial = -693593; serial <= 2958465; ++serial) {
    int y, m, d, ry, rm, rd;
    DecodeDate(static_cast<double>(serial), y, m, d);
    ReferenceCivilFromSerial(serial, ry, rm, rd);
    // Each day also encodes back to its serial.
    if (y != ry || m != rm || d != rd || EncodeDate(y, m, d) != static_cast<double>(serial)) {
      if (++mismatches <= 5) ADD_FAILURE() << "serial " << serial;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(DateTime, DecodeRefusesWhatNoDateIs) {
  int y, m, d;
  for (double bad : {-693593.5, -693594.0, 2958466.0, 1e300, -1e300,
                     std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()})
    EXPECT_THROW(DecodeDate(bad, y, m, d), EConvertError) << bad;
}

TEST(DateTime, ImpossibleDatesRaise) {
  EXPECT_THROW(EncodeDate(2023, 2, 29), EConvertError);
  EXPECT_THROW(EncodeDate(2024, 13, 1), EConvertError);
  EXPECT_THROW(EncodeDate(2024, 0, 1), EConvertError);
  EXPECT_THROW(EncodeDate(0, 1, 1), EConvertError);
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
  EXPECT_THROW(DecodeDate(1e12, *new int, *new int, *new int), EConvertError);
}

TEST(DateTime, IncMonthClampsAndKeepsTime) {
  EXPECT_EQ(IncMonth(EncodeDate(2020, 1, 31), 1), EncodeDate(2020, 2, 29));
  EXPECT_EQ(IncMonth(EncodeDate(2021, 1, 31), 1), EncodeDate(2021, 2, 28));
  EXPECT_EQ(IncMonth(EncodeDate(2020, 3, 31), -1), EncodeDate(2020, 2, 29));
  EXPECT_EQ(IncMonth(EncodeDate(2020, 1, 15), -13), EncodeDate(2018, 12, 15));
  EXPECT_DOUBLE_EQ(IncMonth(EncodeDate(2020, 1, 15) + 0.25, 12), EncodeDate(2021, 1, 15) + 0.25);
}

TEST(DateTime, DayOfYearAndWeek) {
  EXPECT_EQ(DayOfTheYear(EncodeDate(2020, 12, 31)), 366);
  EXPECT_EQ(DayOfTheYear(EncodeDate(2021, 3, 1)), 60);
  EXPECT_EQ(DayOfTheWeek(EncodeDate(2024, 1, 15)), 1);  // a Monday
  EXPECT_EQ(DayOfTheWeek(EncodeDate(1899, 12, 30)), 6);
}

TEST(DateTime, RoundIsBankers) {
  EXPECT_EQ(Round(0.5), 0);
  EXPECT_EQ(Round(1.5), 2);
  EXPECT_EQ(Round(2.5), 2);
  EXPECT_EQ(Round(-2.5), -2);
  EXPECT_EQ(Round(2.5000001), 3);
  EXPECT_EQ(Trunc(-2.7), -2);
}

TEST(Clock, FixedClockGivesToday) {
  {
    ScopedFixedClock fixed(EncodeDate(2025, 6, 30) + 0.5);
    EXPECT_EQ(Date(), EncodeDate(2025, 6, 30));
    EXPECT_DOUBLE_EQ(Now(), EncodeDate(2025, 6, 30) + 0.5);
  }
  EXPECT_GT(Date(), EncodeDate(2020, 1, 1));
}

// A fixed clock's time is read without the installed function: whatever is
// installed after it, or its end, must be what is read next.
TEST(Clock, WhatIsInstalledLastIsRead) {
  const TDateTime early = EncodeDate(1995, 3, 15) + 0.25;
  {
    ScopedFixedClock fixed(early);
    EXPECT_DOUBLE_EQ(Now(), early);
    SetClock([] { return EncodeDate(2001, 7, 4) + 0.75; });
    EXPECT_DOUBLE_EQ(Now(), EncodeDate(2001, 7, 4) + 0.75);
    EXPECT_EQ(Date(), EncodeDate(2001, 7, 4));
    {
      ScopedFixedClock refixed(early + 1);
      EXPECT_DOUBLE_EQ(Now(), early + 1);
    }
    // The inner clock's end restores the system clock.
    EXPECT_GT(Date(), EncodeDate(2020, 1, 1));
  }
  {
    ScopedFixedClock fixed(early);
    SetClock(nullptr);
    EXPECT_GT(Date(), EncodeDate(2020, 1, 1));
  }
  EXPECT_GT(Date(), EncodeDate(2020, 1, 1));
  // A function over the system clock, and the system clock back.
  SetClock([] { return EncodeDate(2003, 2, 1); });
  EXPECT_EQ(Date(), EncodeDate(2003, 2, 1));
  SetClock(nullptr);
  EXPECT_GT(Date(), EncodeDate(2020, 1, 1));
}

}  // namespace
}  // namespace kivu
