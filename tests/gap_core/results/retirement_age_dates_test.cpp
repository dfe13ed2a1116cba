// The candidate retirement dates around the planned one and the captions
// of their columns.
#include "gap_core/results/retirement_age_dates.h"

#include <gtest/gtest.h>

#include <vector>

namespace kivu {
namespace {

TRetireAgeDateInput Plain(TDateTime aRetire) {
  TRetireAgeDateInput in;
  in.Retire = aRetire;
  in.Today = EncodeDate(2026, 3, 15);
  in.ShowKeyYears = false;
  in.YearsBefore = 2;
  in.YearsAfter = 3;
  in.RetireAgeInt = 62;
  return in;
}

std::vector<TDateTime> Dates(std::initializer_list<TDateTime> aList) { return aList; }

TEST(RetirementAgeDates, WholeYearsAroundThePlannedDateEndTheDayBeforeTheSameDay) {
  const TDateTime r = EncodeDate(2030, 6, 15);
  TRetireAgeDateInput in = Plain(r);
  EXPECT_EQ(RetirementAgeDates(in).Dates,
            Dates({EncodeDate(2028, 6, 15), EncodeDate(2029, 6, 15), r, EncodeDate(2031, 6, 15),
                   EncodeDate(2032, 6, 15), EncodeDate(2033, 6, 15)}));
  // A month-end planned date: the day after is the first, so the years end on month ends.
  in.Retire = EncodeDate(2030, 2, 28);
  EXPECT_EQ(RetirementAgeDates(in).Dates.front(), EncodeDate(2028, 2, 29));
}

TEST(RetirementAgeDates, ABeforeDateOnOrBeforeTheEarlyDateIsLeftOut) {
  TRetireAgeDateInput in = Plain(EncodeDate(2030, 6, 15));
  in.Early = EncodeDate(2028, 6, 15);
  in.Normal = EncodeDate(2032, 1, 31);
  const TRetireAgeDates d = RetirementAgeDates(in);
  EXPECT_TRUE(d.EarlyValid);
  EXPECT_TRUE(d.NormalValid);
  EXPECT_EQ(d.Dates.front(), EncodeDate(2029, 6, 15));
  EXPECT_EQ(d.Dates.size(), 5u);
}

TEST(RetirementAgeDates, AfterDatesStopAtAge85) {
  TRetireAgeDateInput in = Plain(EncodeDate(2030, 6, 15));
  in.RetireAgeInt = 83;
  EXPECT_EQ(RetirementAgeDates(in).Dates.back(), EncodeDate(2032, 6, 15));
}

TEST(RetirementAgeDates, NineDatesAtMostWithTheLaterAfterDatesDroppedFirst) {
  TRetireAgeDateInput in = Plain(EncodeDate(2040, 6, 15));
  in.YearsBefore = 9;
  in.YearsAfter = 9;
  const TRetireAgeDates d = RetirementAgeDates(in);
  // R, then one before and one after per year until nine: 4 before, 4 after.
  ASSERT_EQ(d.Dates.size(), 9u);
  EXPECT_EQ(d.Dates.front(), EncodeDate(2036, 6, 15));
  EXPECT_EQ(d.Dates.back(), EncodeDate(2044, 6, 15));
}

TEST(RetirementAgeDates, AHugeStoredYearCountEndsAtOnce) {
  TRetireAgeDateInput in = Plain(EncodeDate(2030, 6, 15));
  in.YearsBefore = 1000000;
  in.YearsAfter = 1;
  in.Early = EncodeDate(2029, 12, 31);  // every before-date falls on or before it
  const TRetireAgeDates d = RetirementAgeDates(in);
  EXPECT_EQ(d.Dates, Dates({EncodeDate(2030, 6, 15), EncodeDate(2031, 6, 15)}));
}

TEST(RetirementAgeDates, APassedEarlyDateBecomesTheMonthEndAndIsNotCalledEarliest) {
  TRetireAgeDateInput in = Plain(EncodeDate(2030, 6, 15));
  in.ShowKeyYears = true;
  in.Early = EncodeDate(2025, 1, 31);
  in.Normal = EncodeDate(2033, 6, 15);
  in.NormalAge = 65;
  const TRetireAgeDates d = RetirementAgeDates(in);
  EXPECT_FALSE(d.EarlyValid);
  EXPECT_EQ(d.Early, EncodeDate(2026, 3, 31));
  EXPECT_EQ(d.Dates.front(), EncodeDate(2026, 3, 31));
  EXPECT_EQ(RetirementAgeColumnTitle(d.Early, d, in.Retire).Caption, "4 Years 3 Months  Before");
  EXPECT_EQ(RetirementAgeColumnTitle(in.Normal, d, in.Retire).Caption, "Normal");
}

TEST(RetirementAgeDates, ColumnTitles) {
  const TDateTime r = EncodeDate(2030, 6, 15);
  TRetireAgeDates d;
  d.Normal = r;
  d.NormalValid = true;
  d.Early = EncodeDate(2028, 1, 31);
  d.EarlyValid = true;
  const TRetireAgeColumnTitle planned = RetirementAgeColumnTitle(r, d, r);
  EXPECT_EQ(planned.Caption, "Planned Retirement");
  EXPECT_EQ(planned.Label, "Planned\rRetirement");
  EXPECT_EQ(planned.Footnote,
            "The Planned Retirement date is the same date as the earliest retirement date without a penalty.");
  EXPECT_EQ(RetirementAgeColumnTitle(d.Early, d, r).Caption, "Earliest");
  const TRetireAgeColumnTitle before = RetirementAgeColumnTitle(EncodeDate(2027, 12, 15), d, r);
  EXPECT_EQ(before.Caption, "2 Years 6 Months  Before");
  EXPECT_EQ(before.Label, "2 Years 6 Months\r Before");
  EXPECT_EQ(RetirementAgeColumnTitle(EncodeDate(2031, 6, 15), d, r).Caption, "1 Year  After");
  d.NormalValid = false;
  d.Early = r;
  EXPECT_EQ(RetirementAgeColumnTitle(r, d, r).Footnote,
            "The Planned Retirement date is the same date as the earliest retirement date with a penalty.");
}

}  // namespace
}  // namespace kivu
