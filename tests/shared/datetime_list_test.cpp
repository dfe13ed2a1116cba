#include "shared/datetime_list.h"

#include <gtest/gtest.h>

#include "shared/integer_list.h"
#include "shared/rtl/exceptions.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

TEST(DateTimeEntry, KnowsItsPartsAndMovesToOtherYears) {
  TDateTimeClass entry(D(2000, 2, 29));
  EXPECT_EQ(entry.Year(), 2000);
  EXPECT_EQ(entry.Month(), 2);
  EXPECT_EQ(entry.Day(), 29);
  EXPECT_TRUE(entry.LeapYear());
  EXPECT_EQ(entry.NumInYear(), 0);
  EXPECT_EQ(entry.DateForYear(2023), D(2023, 2, 28));
  EXPECT_EQ(entry.DateForYear(2024), D(2024, 2, 29));
  EXPECT_FALSE(TDateTimeClass(D(1900, 3, 1)).LeapYear());
  EXPECT_THROW(TDateTimeClass(1e9), EConvertError);
}

TEST(DateTimeList, AddRecordsTheDaysSinceTheLastEntry) {
  TDateTimeList list(true);
  EXPECT_EQ(list.Add(D(2024, 1, 31)), 0);
  EXPECT_EQ(list.Add(D(2024, 1, 15)), 1);  // appended at 1, sorted to the front
  EXPECT_EQ(list.Add(D(2024, 3, 1)), 2);
  EXPECT_EQ(list[0], D(2024, 1, 15));
  EXPECT_EQ(list.Items(0)->DaysSinceLast(), -16);  // measured from the entry last when it was added
  EXPECT_EQ(list.Items(1)->DaysSinceLast(), 0);
  EXPECT_EQ(list.Items(2)->DaysSinceLast(), 30);  // from 2024-01-31, the last entry then
}

TEST(DateTimeList, DuplicatesRules) {
  TDateTimeList list;
  list.Add(D(2024, 1, 15));
  EXPECT_EQ(list.Add(D(2024, 1, 15)), 1);  // accepted after creation
  list.SetDuplicates(dupIgnore);
  EXPECT_EQ(list.Add(D(2024, 1, 15)), 0);
  list.SetDuplicates(dupError);
  try {
    list.Add(D(2024, 1, 15));
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "Value already exists in list (1/15/2024)");
  }
  EXPECT_EQ(list.Count(), 2);
}

TEST(DateTimeList, IndexOfRemoveDuplicatesAndClear) {
  TDateTimeList list;
  for (TDateTime d : {D(2024, 5, 1), D(2024, 1, 1), D(2024, 5, 1), D(2024, 3, 1), D(2024, 1, 1)}) list.Add(d);
  EXPECT_EQ(list.IndexOf(D(2024, 3, 1)), 3);
  EXPECT_EQ(list.IndexOf(D(2024, 3, 3)), -1);
  EXPECT_EQ(list.IndexOf(D(2024, 3, 3), 2), 3);
  EXPECT_EQ(list.IndexOf(D(2024, 3, 3), 1.5), -1);
  EXPECT_EQ(list.IndexOf(D(2024, 4, 30), 1), 0);
  int index;
  EXPECT_TRUE(list.Find(D(2024, 1, 1), index));
  EXPECT_EQ(index, 1);
  list.RemoveDuplicates();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], D(2024, 5, 1));
  EXPECT_EQ(list[1], D(2024, 1, 1));
  EXPECT_EQ(list[2], D(2024, 3, 1));
  list.Sort();
  EXPECT_EQ(list[0], D(2024, 1, 1));
  EXPECT_THROW(list.Items(3), EListError);
}

TEST(DateTimeList, ClearMakesAGenericListPlainAndAssignCopiesTheKind) {
  TDateTimeList generic;
  generic.CreateGenericYearSchedule(26, false);
  generic.SetDuplicates(dupIgnore);
  ASSERT_TRUE(generic.IsGenericYear());
  ASSERT_EQ(generic.Items(0)->NumInYear(), 1);

  TDateTimeList copy;
  copy.Add(D(2024, 1, 1));
  copy.Assign(generic);
  EXPECT_TRUE(copy.IsGenericYear());
  EXPECT_EQ(copy.PaysPerYear(), 26);
  EXPECT_EQ(copy.Duplicates(), dupIgnore);
  ASSERT_EQ(copy.Count(), 26);
  EXPECT_EQ(copy[0], D(1900, 1, 14));
  EXPECT_EQ(copy.Items(0)->NumInYear(), 0);  // numbers are not copied
  EXPECT_EQ(copy.GetNextDate(D(2023, 1, 1)), D(2023, 1, 14));

  copy.Clear();
  EXPECT_FALSE(copy.IsGenericYear());
  EXPECT_TRUE(copy.IsEmpty());

  TIntegerList days;
  days.AssignFromArray({45306, 45291});
  copy.Assign(days);
  EXPECT_EQ(copy[0], D(2024, 1, 15));
  EXPECT_EQ(copy[1], D(2023, 12, 31));
}

}  // namespace
}  // namespace kivu
