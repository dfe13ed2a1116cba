#include "model/employment/employment_history.h"

#include <gtest/gtest.h>

#include "shared/rtl/exceptions.h"
#include "shared/test_dates.h"

namespace kivu {
namespace {

using test::D;

struct HistoryFixture : ::testing::Test {
  int Notices = 0;
  void Changed(TKIVUObject* aSender) {
    EXPECT_EQ(aSender, &History);
    ++Notices;
  }
  void CopyChanged(TKIVUObject*) { ++Notices; }
  TEmploymentHistory History{TNotifyEvent::Of<&HistoryFixture::Changed>(this)};
  HistoryFixture() { History.SetStartDate(D(2000, 1, 1)); }
};

TEST_F(HistoryFixture, HasHistoryRules) {
  EXPECT_FALSE(History.HasHistory());
  History.AddTier(-1, -1, 100);
  EXPECT_FALSE(History.HasHistory());  // one full-time tier: the date of employment serves
  History.GetTier(0);
  History.Clear();
  History.AddTier(-1, -1, 50);
  EXPECT_TRUE(History.HasHistory());
  History.Clear();
  History.AddTier(-1, D(2009, 12, 31), 100);
  History.AddTier(D(2010, 1, 1), -1, 100);
  EXPECT_TRUE(History.HasHistory());
}

TEST_F(HistoryFixture, NoticesAndInitializingBrackets) {
  History.Clear();
  EXPECT_EQ(Notices, 0);  // nothing to clear, nothing to tell
  History.AddTier(-1, -1, 100);
  EXPECT_EQ(Notices, 1);
  History.SetInitializing(true);
  History.SetInitializing(true);
  History.Clear();
  History.AddTier(-1, D(2005, 1, 1), 100);
  History.AddTier(D(2005, 1, 2), -1, 60);
  EXPECT_TRUE(History.Initializing());
  History.SetInitializing(false);
  EXPECT_EQ(Notices, 1);  // the inner bracket holds
  History.SetInitializing(false);
  EXPECT_EQ(Notices, 2);  // one notice when the outermost closes
  History.SetInitializing(false);  // never below zero
  EXPECT_FALSE(History.Initializing());
  History.SetStartDate(D(1999, 1, 1));
  EXPECT_EQ(Notices, 2);
}

TEST_F(HistoryFixture, GetTierOutOfRangeAndNegativePercentRaise) {
  History.AddTier(-1, -1, 100);
  EXPECT_THROW(History.GetTier(1), EListError);
  EXPECT_THROW(History.GetTier(-1), EListError);
  EXPECT_THROW(History.AddTier(-1, -1, -5), EKIVUException);
  EXPECT_EQ(History.Count(), 1);
}

TEST_F(HistoryFixture, AssignDifferentAndAssignTiers) {
  History.AddTier(-1, D(2009, 12, 31), 100);
  History.AddTier(D(2010, 1, 1), -1, 50);
  TEmploymentHistory copy;
  copy.Assign(History);
  EXPECT_FALSE(copy.Different(History));
  EXPECT_EQ(copy.GetTier(1).Percent(), 50);
  copy.SetStartDate(D(2000, 1, 2));
  EXPECT_TRUE(copy.Different(History));
  copy.SetStartDate(D(2000, 1, 1));
  Notices = 0;
  copy.SetOnChanged(TNotifyEvent::Of<&HistoryFixture::CopyChanged>(this));
  TEmploymentHistory other;
  other.AddTier(-1, -1, 50.00005);
  copy.AssignTiers(other);
  EXPECT_EQ(Notices, 1);  // the clear's notice only
  EXPECT_EQ(copy.Count(), 1);
  TEmploymentHistory near;
  near.SetStartDate(D(2000, 1, 1));
  near.AddTier(-1, -1, 50);
  EXPECT_FALSE(copy.Different(near));  // percents within 0.0001
}

TEST_F(HistoryFixture, OneOpenFullTimeTier) {
  History.AddTier(-1, -1, 100);
  EXPECT_DOUBLE_EQ(History.YOSThrough(D(2009, 12, 31)), 3598.0 / 360);
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2000, 1, 1), 5, 100), 5 + 1.0 / 360);
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2000, 1, 1), 0, 100), 0);
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2000, 1, 1), 250, 100), kEmploymentHistoryNeverYears);
  EXPECT_EQ(History.DateForYOS(D(2000, 1, 1), 250, 100), kEmploymentHistoryEndDate);
  EXPECT_EQ(History.DateForYOS(D(2000, 1, 1), 0, 100), D(2000, 1, 1));
  EXPECT_EQ(History.DateAtYOS(0), D(2000, 1, 1));
  // Age plus service grows two years a calendar year.
  EXPECT_DOUBLE_EQ(History.YearsForAgePlusYOS(D(2000, 1, 1), 10, 100), 5);
  EXPECT_EQ(History.DateForAgePlusYOS(D(2000, 1, 1), 10, 100), D(2004, 12, 31));
  EXPECT_DOUBLE_EQ(History.YearsForAgePlusYOS(D(2000, 1, 1), 1000, 100), kEmploymentHistoryNeverYears);
}

TEST_F(HistoryFixture, YOSBetweenCountsFromTheGivenStart) {
  History.AddTier(-1, -1, 100);
  EXPECT_DOUBLE_EQ(History.YOSBetween(D(2005, 1, 1), D(2009, 12, 31)), 1798.0 / 360);
  // A start before employment counts from employment, like YOSThrough.
  EXPECT_DOUBLE_EQ(History.YOSBetween(D(1990, 1, 1), D(2009, 12, 31)), History.YOSThrough(D(2009, 12, 31)));
  EXPECT_DOUBLE_EQ(History.YOSBetween(D(2010, 1, 1), D(2009, 12, 31)), 0);
}

TEST_F(HistoryFixture, PartTimeTiersAndTheQualifyingPercent) {
  History.AddTier(-1, -1, 50);
  EXPECT_DOUBLE_EQ(History.YOSThrough(D(2009, 12, 31), 100), 3598.0 / 360 / 2);
  EXPECT_DOUBLE_EQ(History.YOSThrough(D(2009, 12, 31), 40), 3598.0 / 360);
  EXPECT_DOUBLE_EQ(History.YOSBetween(D(2000, 1, 1), D(2009, 12, 31), 100), 3598.0 / 360 / 2);
  // Half years take twice the calendar time.
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2000, 1, 1), 5, 100), 10 + 1.0 / 360);
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2000, 1, 1), 5, 40), 5 + 1.0 / 360);
  // One and a half years of age plus service per calendar year.
  EXPECT_DOUBLE_EQ(History.YearsForAgePlusYOS(D(2000, 1, 1), 15, 100), 10);
}

TEST_F(HistoryFixture, TheLastTierWindowEndsAtItsOwnEndDate) {
  History.AddTier(D(2000, 1, 1), D(2009, 12, 31), 100);
  // Ten years earned in ten calendar years, not spread over two centuries.
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2000, 1, 1), 5, 100), 5 + 1.0 / 360);
  EXPECT_NEAR(History.DateForYOS(D(2000, 1, 1), 5, 100), D(2004, 12, 31), 1);
  // Beyond its end the history never reaches the target.
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2000, 1, 1), 11, 100), kEmploymentHistoryNeverYears);
  EXPECT_EQ(History.DateAtYOS(11), kEmploymentHistoryEndDate);
}

TEST_F(HistoryFixture, SearchesFromADateInsideATier) {
  History.AddTier(D(2000, 1, 1), D(2019, 12, 31), 100);
  History.AddTier(D(2020, 1, 1), -1, 100);
  // From 2010 the first tier still has ten years to give.
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2010, 1, 1), 3, 100), 3 + 1.0 / 360);
  // A search from a later tier skips the earlier ones.
  EXPECT_DOUBLE_EQ(History.YearsForYOS(D(2025, 1, 1), 2, 100), 2 + 1.0 / 360);
}

TEST_F(HistoryFixture, DateAtYOSMovesOnAtAnExactTierTotal) {
  History.AddTier(-1, D(2009, 12, 31), 100);
  History.AddTier(D(2010, 1, 1), -1, 100);
  EXPECT_EQ(History.DateForYOS(D(2000, 1, 1), 10, 100), D(2009, 12, 31));
  EXPECT_EQ(History.DateAtYOS(10), D(2010, 1, 1));
  EXPECT_DOUBLE_EQ(History.YOSThrough(D(2019, 12, 31)), 2 * 3598.0 / 360);  // each tier leaves its first day out
}

TEST_F(HistoryFixture, PercentEmployedInPeriod) {
  History.AddTier(D(2000, 1, 1), D(2000, 1, 10), 100);
  EXPECT_DOUBLE_EQ(History.PercentEmployedInPeriod(D(2000, 1, 1), D(2001, 1, 1), D(2000, 1, 1), D(2000, 1, 20)), 50);
  EXPECT_DOUBLE_EQ(History.PercentEmployedInPeriod(D(2000, 1, 1), D(2001, 1, 1), D(2000, 1, 2), D(2000, 1, 1)), 0);
  EXPECT_DOUBLE_EQ(History.PercentEmployedInPeriod(D(2000, 1, 1), D(2001, 1, 1), D(2000, 1, 5), D(2000, 1, 1)), 0);
  History.AddTier(D(2000, 1, 11), -1, 40);
  // Open end reads as the employment end.
  EXPECT_DOUBLE_EQ(History.PercentEmployedInPeriod(D(2000, 1, 1), D(2000, 1, 15), D(2000, 1, 1), D(2000, 1, 20)),
                   (100.0 * 10 + 40.0 * 5) / 20);
}

}  // namespace
}  // namespace kivu
