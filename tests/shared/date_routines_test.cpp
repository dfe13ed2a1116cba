#include "shared/date_routines.h"

#include <gtest/gtest.h>

#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

TEST(CalculateAge, ThirtyThreeSixtyCases) {
  struct Case { TDateTime start, end; double want; };
  const Case cases[] = {
      {D(1960, 3, 15), D(2025, 3, 15), 65.0},                 // birthday: whole years
      {D(1960, 3, 15), D(2025, 6, 30), 23505.0 / 360.0},
      {D(2025, 6, 30), D(1960, 3, 15), 23505.0 / 360.0},      // order does not matter
      {D(2000, 1, 31), D(2000, 3, 1), 31.0 / 360.0},          // the 31st counts as the 30th
      {D(2001, 2, 28), D(2001, 3, 30), 30.0 / 360.0},         // 28 Feb of a common year is day 30
      {D(2000, 2, 28), D(2000, 3, 30), 32.0 / 360.0},         // ... of a leap year stays 28
      {D(2000, 2, 29), D(2001, 2, 28), 1.0},                  // both February ends are day 30
      {D(2000, 2, 29), D(2004, 2, 29), 4.0},
      {D(2020, 5, 5), D(2020, 5, 5), 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(CalculateAge(c.start, c.end), c.want) << DateToISO(c.start) << " " << DateToISO(c.end);
    // Split once beforehand, the same age exactly.
    EXPECT_EQ(CalculateAge(TCalendarDate(c.start), TCalendarDate(c.end)), CalculateAge(c.start, c.end));
  }
  const TCalendarDate yearEnd(2001, 12, 31);
  EXPECT_EQ(yearEnd.Day, Trunc(D(2001, 12, 31)));
  EXPECT_EQ(CalculateAge(TCalendarDate(D(1960, 3, 15) + 0.5), yearEnd), CalculateAge(D(1960, 3, 15), D(2001, 12, 31)));
  // The exact quotient, not just close to it.
  EXPECT_EQ(CalculateAge(D(1960, 3, 15), D(2025, 6, 30)), 23505.0 / 360.0);
  EXPECT_EQ(CalculateAgeYears(D(1960, 3, 15), D(2025, 6, 30)), 23505.0 / 360.0);
}

TEST(CalculateAge, IgnoresTimeOfDay) {
  EXPECT_EQ(CalculateAge(D(1960, 3, 15) + 0.9, D(2025, 3, 15) + 0.1), 65.0);
}

TEST(CalculateYears, CountsTheEndDay) {
  EXPECT_EQ(CalculateYears(D(2000, 1, 1), D(2009, 12, 31)), 10.0);
  EXPECT_EQ(CalculateYOSYears(D(2000, 1, 1), D(2009, 12, 31)), 10.0);
}

TEST(WholeYearsBetween, AgeInWholeYears) {
  EXPECT_EQ(WholeYearsBetween(D(1960, 3, 15), D(2025, 3, 14)), 64);
  EXPECT_EQ(WholeYearsBetween(D(1960, 3, 15), D(2025, 3, 15)), 65);
  EXPECT_EQ(WholeYearsBetweenInclusive(D(1960, 3, 15), D(2025, 3, 14)), 65);
  EXPECT_EQ(WholeYearsBetweenInclusive(D(1960, 3, 15), D(2025, 3, 13)), 64);
}

TEST(MonthCounts, ExclusiveAndInclusive) {
  EXPECT_EQ(CountMonthsBetween(D(2020, 1, 31), D(2020, 2, 1)), 1);
  EXPECT_EQ(GetMonthCount(D(2021, 5, 1), D(2020, 2, 1)), -15);
  EXPECT_EQ(GetMonthCountInclusive(D(2020, 1, 1), D(2020, 12, 31)), 12);
  EXPECT_EQ(GetMonthCountInclusive(D(2020, 1, 15), D(2020, 2, 15)), 1);
  EXPECT_EQ(GetMonthCountInclusive(D(2020, 1, 31), D(2020, 2, 29)), 1);
}

TEST(CountDOYBetween, BothEndsIncluded) {
  EXPECT_EQ(CountDOYBetween(D(2020, 3, 1), D(2023, 2, 28), 3, 1), 3);
  EXPECT_EQ(CountDOYBetween(D(2020, 3, 2), D(2023, 3, 1), 3, 1), 3);
  EXPECT_EQ(CountDOYBetween(D(2020, 3, 1), D(2023, 3, 1), 3, 1), 4);
  // 29 February counts in every year, leap or not.
  EXPECT_EQ(CountDOYBetween(D(2021, 1, 1), D(2023, 12, 31), 2, 29), 3);
}

TEST(YearFracToYearEnd, HalfYears) {
  EXPECT_DOUBLE_EQ(YearFracToYearEnd(2020, D(2020, 1, 1)), 181.0 / 182.0 * 0.5 + 0.5);
  EXPECT_EQ(YearFracToYearEnd(2021, D(2021, 12, 31)), 0.0);
  EXPECT_DOUBLE_EQ(YearFracToYearEnd(2025, D(2021, 7, 1)), 4 + 183.0 / 184.0 * 0.5);
  EXPECT_EQ(YearFracToYearEnd(2021, D(2021, 6, 30)), 0.5);
  EXPECT_DOUBLE_EQ(YearFracToDateYearEnd(D(2021, 7, 1), D(2025, 3, 3)), 4 + 183.0 / 184.0 * 0.5);
}

TEST(CalculateDate, WholeYearsAndFractions) {
  struct Case { TDateTime start; double years; TDateTime want; };
  const Case cases[] = {
      {D(2020, 1, 1), 0.5, D(2020, 7, 2)},      // 183 of 366 days
      {D(1960, 3, 15), 62.5, D(2022, 9, 13)},   // 182.5 days round to even 182
      {D(2019, 12, 1), 0.25, D(2020, 3, 1)},    // past 31 December from 2020's days, cut to 61
      {D(2020, 7, 1), -0.25, D(2020, 3, 31)},   // 91.5 rounds to even 92
      {D(2020, 2, 1), -0.25, D(2019, 11, 2)},   // reaches back past 1 January
      {D(1960, 2, 29), 65, D(2025, 2, 28)},     // a day past the month end becomes its last day
      {D(2025, 3, 15), -2, D(2023, 3, 15)},
      {D(2025, 3, 15), 0, D(2025, 3, 15)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateToISO(CalculateDate(c.start, c.years)), DateToISO(c.want))
        << DateToISO(c.start) << " + " << c.years;
}

TEST(CalculateDate, KeepsTimeOfDay) {
  EXPECT_DOUBLE_EQ(CalculateDate(D(2020, 1, 1) + 0.25, 1.5), D(2021, 7, 2) + 0.25);
}

TEST(CalculateDate, YearsOutsideTheCalendarRaise) {
  EXPECT_THROW(CalculateDate(D(2020, 1, 1), 1e9), EConvertError);
  EXPECT_THROW(CalculateDate(D(2020, 1, 1), 9000), EConvertError);
}

TEST(CalculateDateEOM, MonthEndNearTheDate) {
  EXPECT_EQ(DateToISO(CalculateDateEOM(D(2020, 1, 1), 0.5)), "2020-06-30");  // 2 July falls back
  EXPECT_EQ(DateToISO(CalculateDateEOM(D(1960, 3, 15), 62.5)), "2022-09-30");
  EXPECT_EQ(DateToISO(CalculateDateEOM(D(2020, 1, 5), 1)), "2020-12-31");  // January to December
}

TEST(CalculateDateOfRetire, MonthEndOfRetirementMonth) {
  const TDateTime dob = D(1960, 3, 15);
  EXPECT_EQ(DateToISO(CalculateDateOfRetire(dob, 65, 6)), "2025-06-30");
  EXPECT_EQ(DateToISO(CalculateDateOfRetire(dob, 65, 3)), "2025-03-31");
  EXPECT_EQ(DateToISO(CalculateDateOfRetire(dob, 65, 2)), "2026-02-28");
  EXPECT_EQ(DateToISO(CalculateDateOfRetire(dob, 65, 12)), "2025-12-31");
}

TEST(CalculateDateOfRetire, ImpossibleMonthOrYearRaises) {
  const TDateTime dob = D(1960, 3, 15);
  EXPECT_THROW(CalculateDateOfRetire(dob, 65, 0), EConvertError);
  EXPECT_THROW(CalculateDateOfRetire(dob, 65, 13), EConvertError);
  EXPECT_THROW(CalculateDateOfRetire(dob, 2147483647, 6), EConvertError);
}

TEST(GetRetireAgeFromDates, AgeAndMonth) {
  struct Case { TDateTime dob, retire; int age, month; };
  const Case cases[] = {
      {D(1960, 3, 15), D(2025, 3, 15), 65, 3},
      {D(1960, 3, 15), D(2025, 9, 15), 65, 9},
      {D(1960, 10, 15), D(2026, 3, 15), 65, 3},  // 10 + 5 wraps past 12
  };
  for (const auto& c : cases) {
    int age = -1, month = -1;
    GetRetireAgeFromDates(c.dob, c.retire, age, month);
    EXPECT_EQ(age, c.age) << DateToISO(c.retire);
    EXPECT_EQ(month, c.month) << DateToISO(c.retire);
  }
}

TEST(DateOfBirthBounds, EditorRangeAndValidity) {
  const ScopedFixedClock fixed(D(2025, 6, 30) + 0.5);
  const TDateTime dob = D(1960, 3, 15);
  EXPECT_EQ(DateToISO(GetMinDateFromDOB(dob)), "1975-03-15");
  EXPECT_EQ(DateToISO(GetMaxDateFromDOB(dob, D(2100, 1, 1))), "2026-06-30");  // today + 12 months
  EXPECT_EQ(DateToISO(GetMaxDateFromDOB(dob, D(2025, 1, 1))), "2025-01-01");
  EXPECT_EQ(DateToISO(GetMaxDateFromDOB(D(1920, 1, 1), D(2100, 1, 1))), "2010-01-01");  // dob + 90 years

}

// The plausible birth dates move with the years: 106 to 17 years before
// 1 January of the current year, both ends included.
TEST(DateOfBirthBounds, ValidityMovesWithTheClock) {
  struct TCase {
    TDateTime Today;
    TDateTime DOB;
    bool Valid;
  };
  const TCase cases[] = {
      {D(2026, 3, 1), D(1920, 1, 1), true},         {D(2026, 3, 1), D(2009, 1, 1) + 0.75, true},
      {D(2026, 3, 1), D(1919, 12, 31), false},      {D(2026, 3, 1), D(2009, 1, 2), false},
      {D(2031, 7, 1), D(2013, 5, 1), true},         {D(2031, 7, 1), D(2014, 1, 2), false},
      {D(2031, 7, 1), D(1924, 12, 31), false},      {D(2031, 7, 1), D(1925, 1, 1), true},
      {D(2025, 6, 30), D(1919, 12, 31), false},  // the invalid-spouse marker stays invalid
  };
  for (const TCase& c : cases) {
    const ScopedFixedClock fixed(c.Today);
    EXPECT_EQ(IsValidDOB(c.DOB), c.Valid) << DateToISO(c.Today) << " " << DateToISO(c.DOB);
  }
}

}  // namespace
}  // namespace kivu
