#include "shared/datetime_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

std::vector<TDateTime> DatesOf(const TDateTimeList& aList) {
  std::vector<TDateTime> dates;
  for (const TDateTimeClass* entry : aList) dates.push_back(entry->Date());
  return dates;
}

std::vector<int> NumbersOf(const TDateTimeList& aList) {
  std::vector<int> numbers;
  for (const TDateTimeClass* entry : aList) numbers.push_back(entry->NumInYear());
  return numbers;
}

TDateTimeList Generic(int aPerYear, bool aLeapYear = false) {
  TDateTimeList list;
  list.CreateGenericYearSchedule(aPerYear, aLeapYear);
  return list;
}

TEST(GenericYearSchedule, FixedSchedulesPayOnMonthEnds) {
  struct Case {
    int perYear;
    bool leap;
    std::vector<TDateTime> dates;
  };
  const Case cases[] = {
      {1, false, {D(1900, 12, 31)}},
      {2, false, {D(1900, 6, 30), D(1900, 12, 31)}},
      {3, false, {D(1900, 4, 30), D(1900, 8, 31), D(1900, 12, 31)}},
      {4, true, {D(2000, 3, 31), D(2000, 6, 30), D(2000, 9, 30), D(2000, 12, 31)}},
      {6, false, {D(1900, 2, 28), D(1900, 4, 30), D(1900, 6, 30), D(1900, 8, 31), D(1900, 10, 31), D(1900, 12, 31)}},
      {6, true, {D(2000, 2, 29), D(2000, 4, 30), D(2000, 6, 30), D(2000, 8, 31), D(2000, 10, 31), D(2000, 12, 31)}},
  };
  for (const Case& c : cases) {
    TDateTimeList list = Generic(c.perYear, c.leap);
    EXPECT_EQ(DatesOf(list), c.dates) << c.perYear << (c.leap ? " leap" : "");
    EXPECT_EQ(NumbersOf(list), std::vector<int>(c.dates.size(), 0));  // fixed schedules are not numbered
    EXPECT_TRUE(list.IsGenericYear());
    EXPECT_EQ(list.PaysPerYear(), c.perYear);
  }
  TDateTimeList monthly = Generic(12, true);
  ASSERT_EQ(monthly.Count(), 12);
  EXPECT_EQ(monthly[1], D(2000, 2, 29));
  EXPECT_EQ(monthly[10], D(2000, 11, 30));
}

TEST(GenericYearSchedule, TwentyFourPaysOnThe15thAndMonthEnd) {
  TDateTimeList list = Generic(24);
  ASSERT_EQ(list.Count(), 24);
  EXPECT_EQ(list[0], D(1900, 1, 15));
  EXPECT_EQ(list[1], D(1900, 1, 31));
  EXPECT_EQ(list[2], D(1900, 2, 15));
  EXPECT_EQ(list[3], D(1900, 2, 28));
  EXPECT_EQ(list[22], D(1900, 12, 15));
  EXPECT_EQ(list[23], D(1900, 12, 31));
}

TEST(GenericYearSchedule, OtherCountsAreEvenlySpacedAndNumbered) {
  TDateTimeList biweekly = Generic(26);
  ASSERT_EQ(biweekly.Count(), 26);
  EXPECT_EQ(biweekly[0], D(1900, 1, 14));
  EXPECT_EQ(biweekly[1], D(1900, 1, 28));
  EXPECT_EQ(biweekly[25], D(1900, 12, 31));
  EXPECT_EQ(biweekly.Items(0)->NumInYear(), 1);
  EXPECT_EQ(biweekly.Items(25)->NumInYear(), 26);

  EXPECT_EQ(Generic(26, true)[3], D(2000, 2, 25));
  TDateTimeList weekly = Generic(52);
  EXPECT_EQ(weekly[0], D(1900, 1, 7));
  EXPECT_EQ(weekly[51], D(1900, 12, 31));

  // 36.5 days apart: the halves round to even day numbers.
  TDateTimeList ten = Generic(10);
  EXPECT_EQ(ten[0], D(1900, 2, 6));   // day 37.5 -> 38
  EXPECT_EQ(ten[2], D(1900, 4, 19));  // day 110.5 -> 110
  EXPECT_EQ(ten[9], D(1900, 12, 31));
}

TEST(GenericYearSchedule, NoPaysLeavesThePlainEmptyList) {
  for (int perYear : {0, -3}) {
    TDateTimeList list = Generic(perYear);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_FALSE(list.IsGenericYear());
    EXPECT_EQ(list.GetNextDate(D(2024, 1, 1)), -1);
    EXPECT_EQ(list.GetPriorDate(D(2024, 1, 1)), -1);
  }
}

TEST(GenericYearSchedule, NextAndPriorDates) {
  struct Case {
    int perYear;
    TDateTime from, next, prior;
  };
  const Case cases[] = {
      // The February rule: 12 and 6 pays move 28 February to the 29th in a leap year...
      {12, D(2024, 2, 10), D(2024, 2, 29), D(2024, 1, 31)},
      {12, D(2024, 3, 10), D(2024, 3, 31), D(2024, 2, 29)},
      {6, D(2024, 2, 28), D(2024, 2, 29), D(2023, 12, 31)},
      {12, D(2023, 2, 10), D(2023, 2, 28), D(2023, 1, 31)},
      // ...other counts keep it.
      {24, D(2024, 2, 10), D(2024, 2, 15), D(2024, 1, 31)},
      {24, D(2024, 2, 15), D(2024, 2, 28), D(2024, 1, 31)},
      // Past the year's last pay date into the next year, before its first into the prior one.
      {12, D(2024, 12, 31), D(2025, 1, 31), D(2024, 11, 30)},
      {12, D(2024, 1, 15), D(2024, 1, 31), D(2023, 12, 31)},
      {26, D(2023, 12, 31), D(2024, 1, 14), D(2023, 12, 17)},
      {26, D(2024, 1, 14), D(2024, 1, 28), D(2023, 12, 31)},
      {1, D(2024, 6, 1), D(2024, 12, 31), D(2023, 12, 31)},
  };
  for (const Case& c : cases) {
    TDateTimeList list = Generic(c.perYear);
    EXPECT_EQ(list.GetNextDate(c.from), c.next) << c.perYear << " after " << c.from;
    EXPECT_EQ(list.GetPriorDate(c.from), c.prior) << c.perYear << " before " << c.from;
  }
  int num = -1;
  EXPECT_EQ(Generic(26).GetNextDate(D(2024, 12, 30), num), D(2024, 12, 31));
  EXPECT_EQ(num, 26);
  EXPECT_EQ(Generic(26).GetNextDate(D(2024, 12, 31), num), D(2025, 1, 14));
  EXPECT_EQ(num, 1);
}

TEST(GenericYearSchedule, ALeapScheduleOnACommonYearPaysOn28February) {
  TDateTimeList leap = Generic(12, true);
  EXPECT_EQ(leap.GetNextDate(D(2023, 2, 1)), D(2023, 2, 28));
  EXPECT_EQ(leap.GetNextDate(D(2024, 2, 1)), D(2024, 2, 29));
}

TEST(GenericYearSchedule, DateNumberInYear) {
  TDateTimeList common = Generic(12);
  TDateTimeList leap = Generic(12, true);
  EXPECT_EQ(common.DateNoInYear(D(2023, 1, 30)), 0);
  EXPECT_EQ(common.DateNoInYear(D(2023, 6, 29)), 5);
  EXPECT_EQ(common.DateNoInYear(D(2023, 6, 30)), 6);
  EXPECT_EQ(common.DateNoInYear(D(2023, 12, 31)), 12);
  EXPECT_EQ(leap.DateNoInYear(D(2024, 2, 28)), 1);
  EXPECT_EQ(leap.DateNoInYear(D(2024, 2, 29)), 2);
  EXPECT_EQ(Generic(26).DateNoInYear(D(2023, 1, 28)), 2);
}

TEST(PlainDateList, NextPriorAndNumberInYearFollowListOrder) {
  TDateTimeList list;
  for (TDateTime d : {D(2023, 11, 30), D(2023, 12, 31), D(2024, 1, 31), D(2024, 2, 29)}) list.Add(d);
  EXPECT_EQ(list.GetNextDate(D(2023, 12, 1)), D(2023, 12, 31));
  EXPECT_EQ(list.GetNextDate(D(2024, 2, 29)), -1);
  EXPECT_EQ(list.GetPriorDate(D(2024, 1, 31)), D(2023, 12, 31));
  EXPECT_EQ(list.GetPriorDate(D(2023, 11, 30)), -1);
  EXPECT_EQ(list.DateNoInYear(D(2024, 2, 1)), 1);
  EXPECT_EQ(list.DateNoInYear(D(2024, 2, 29)), 2);
  EXPECT_EQ(list.DateNoInYear(D(2023, 12, 31)), 2);
  EXPECT_EQ(list.DateNoInYear(D(2023, 1, 1)), 0);
}

TEST(GenerateDateList, PayDatesBetweenTwoDates) {
  struct Case {
    const char* name;
    int perYear;
    TDateTime start, end;
    std::vector<TDateTime> dates;
  };
  const Case cases[] = {
      {"monthly in a leap year", 12, D(2024, 1, 15), D(2024, 4, 30),
       {D(2024, 1, 15), D(2024, 1, 31), D(2024, 2, 29), D(2024, 3, 31), D(2024, 4, 30)}},
      {"monthly across a year end", 12, D(2023, 11, 15), D(2024, 3, 31),
       {D(2023, 11, 15), D(2023, 11, 30), D(2023, 12, 31), D(2024, 1, 31), D(2024, 2, 29), D(2024, 3, 31)}},
      {"start on a pay date", 12, D(2024, 1, 31), D(2024, 3, 30), {D(2024, 1, 31), D(2024, 2, 29)}},
      {"semi-monthly, one leap year", 24, D(2024, 2, 1), D(2024, 3, 1), {D(2024, 2, 1), D(2024, 2, 15), D(2024, 2, 29)}},
      {"semi-monthly, two years", 24, D(2023, 12, 20), D(2024, 3, 1),
       {D(2023, 12, 20), D(2023, 12, 31), D(2024, 1, 15), D(2024, 1, 31), D(2024, 2, 15), D(2024, 2, 28)}},
      {"quarterly", 4, D(2024, 1, 1), D(2024, 12, 31),
       {D(2024, 1, 1), D(2024, 3, 31), D(2024, 6, 30), D(2024, 9, 30), D(2024, 12, 31)}},
      {"end before start", 12, D(2024, 5, 1), D(2024, 4, 1), {D(2024, 5, 1)}},
      {"no pays", 0, D(2024, 1, 1), D(2024, 12, 31), {D(2024, 1, 1)}},
  };
  for (const Case& c : cases) {
    TDateTimeList list;
    list.GenerateDateList(c.perYear, c.start, c.end);
    EXPECT_EQ(DatesOf(list), c.dates) << c.name;
    EXPECT_FALSE(list.IsGenericYear()) << c.name;
    EXPECT_EQ(NumbersOf(list), std::vector<int>(c.dates.size(), 0)) << c.name;
  }
}

TEST(GenerateDateList, NumbersTheDatesWithinTheirYearWhenAsked) {
  TDateTimeList list;
  list.GenerateDateList(12, D(2023, 10, 15), D(2024, 2, 29), true);
  EXPECT_EQ(DatesOf(list), (std::vector<TDateTime>{D(2023, 10, 15), D(2023, 10, 31), D(2023, 11, 30),
                                                   D(2023, 12, 31), D(2024, 1, 31), D(2024, 2, 29)}));
  EXPECT_EQ(NumbersOf(list), (std::vector<int>{0, 10, 11, 12, 1, 2}));

  // Biweekly in a leap year: the leap-year spacing.
  list.GenerateDateList(26, D(2024, 1, 1), D(2024, 2, 15), true);
  EXPECT_EQ(DatesOf(list), (std::vector<TDateTime>{D(2024, 1, 1), D(2024, 1, 14), D(2024, 1, 28), D(2024, 2, 11)}));
  EXPECT_EQ(NumbersOf(list), (std::vector<int>{0, 1, 2, 3}));
}

TEST(GenerateDateList, ReplacesEarlierContentAndSortsASortedList) {
  TDateTimeList list(true);
  list.Add(D(2030, 1, 1));
  list.GenerateDateList(2, D(2024, 7, 1), D(2025, 12, 31));
  EXPECT_EQ(DatesOf(list), (std::vector<TDateTime>{D(2024, 7, 1), D(2024, 12, 31), D(2025, 6, 30), D(2025, 12, 31)}));
  EXPECT_EQ(list.Items(1)->DaysSinceLast(), 183);
}

}  // namespace
}  // namespace kivu
