#include "model/projection/dates_and_ages.h"

#include <gtest/gtest.h>

#include "shared/rtl/exceptions.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

TEST(TDatesAndAgesItems, MonthEndsWithAgesByTheDaysOfEachYear) {
  TDatesAndAgesItems items;
  items.SetStartDate(D(2027, 11, 30));
  items.SetStartAge(65);
  items.SetCount(4);
  items.Update();
  EXPECT_EQ(items.Items(0).Date, D(2027, 11, 30));
  EXPECT_EQ(items.Items(0).Days, 0);
  EXPECT_DOUBLE_EQ(items.Items(0).Age, 65);
  EXPECT_EQ(items.Items(1).Date, D(2027, 12, 31));
  EXPECT_DOUBLE_EQ(items.Items(1).Age, 65 + 31.0 / 365);
  // January and February 2028 lie in a leap year: days over 366.
  EXPECT_EQ(items.Items(2).Date, D(2028, 1, 31));
  EXPECT_TRUE(items.Items(2).LeapYear);
  EXPECT_DOUBLE_EQ(items.Items(2).Age, 65 + 31.0 / 365 + 31.0 / 366);
  EXPECT_EQ(items.Items(3).Date, D(2028, 2, 29));
  EXPECT_EQ(items.Items(3).Days, 29);
  EXPECT_DOUBLE_EQ(items.Items(3).Age, 65 + 31.0 / 365 + 60.0 / 366);
  EXPECT_FALSE(items.NeedsUpdate());
  EXPECT_THROW(items.Items(4), EListError);
}

TEST(TDatesAndAgesItems, FlagsOnlyRealChanges) {
  TDatesAndAgesItems items;
  items.SetCount(2);
  items.SetStartDate(D(2030, 1, 31));
  items.SetStartAge(62);
  items.Update();
  items.SetStartDate(D(2030, 1, 31) + 0.75);  // the same day
  items.SetStartAge(62.00005);
  items.SetCount(2);
  EXPECT_FALSE(items.NeedsUpdate());
  items.SetStartAge(62.0001);
  EXPECT_TRUE(items.NeedsUpdate());
  items.Update();
  items.SetCount(1);
  EXPECT_TRUE(items.NeedsUpdate());
  items.SetCount(-3);
  EXPECT_EQ(items.Count(), 0);

  TDatesAndAgesItems copy;
  items.SetCount(3);
  items.Update();
  copy.Assign(items);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.Items(2).Date, items.Items(2).Date);
  EXPECT_FALSE(copy.NeedsUpdate());
}

}  // namespace
}  // namespace kivu
