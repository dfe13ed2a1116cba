#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/retire_values_time_periods.h"
#include "model/income_need/need_month_builder.h"
#include "model/income_need/need_timelines.h"
#include "engine_fixture.h"
#include "period_text.h"

namespace kivu::test {
namespace {

class PeriodListTest : public ::testing::Test, public TEngineHousehold {
protected:
  TRetireValuesMonthlyMonies Months{rmtMonthly, &Calcs->ActMgr(), nullptr};

  // Month ends from the month of aFirst on.
  void Fill(TDateTime aFirst, int aCount) {
    TDateTime d = LastDayOfMonth(aFirst);
    for (int i = 0; i < aCount; ++i, d = NextMonthLastDay(d))
      Months.Add(d, TRetirementStatusSet{csClient}, itpBothRetired);
  }
};

TEST_F(PeriodListTest, YearRangesOfAListStartingInJuly) {
  Fill(D(2027, 7, 31), 30);
  int start = -9, end = -9;
  Months.GetIndexesForYear(2027, start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 5);
  Months.GetIndexesForYear(2028, start, end);
  EXPECT_EQ(start, 6);
  EXPECT_EQ(end, 17);
  Months.GetIndexesForYear(2029, start, end);
  EXPECT_EQ(start, 18);
  EXPECT_EQ(end, 29);
  start = end = 42;
  Months.GetIndexesForYear(2020, start, end);
  EXPECT_EQ(start, 42);
  EXPECT_THROW(Months.GetIndexesForYear(2031, start, end), EKIVUException);
  EXPECT_EQ(Months.GetStartOfYearIdx(2028), 6);
  EXPECT_EQ(Months.GetYearEndIndex(6, 2028), 17);
}

TEST_F(PeriodListTest, AnEmptyListFindsNothing) {
  int start = -9, end = -9;
  Months.GetIndexesForYear(2027, start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, -1);
  EXPECT_EQ(Months.ByYear(2027), nullptr);
  EXPECT_EQ(Months.ByDate(D(2027, 7, 31)), nullptr);
  Months.UpdateAnnualIndexes();
  EXPECT_EQ(Months.AnnualIndexes().Count(), 0);
  EXPECT_EQ(Months.FirstShortfallIdx(), -1);
}

TEST_F(PeriodListTest, TheStartPeriodHasNoDaysAndNoGrowth) {
  Fill(D(2027, 6, 30), 3);
  Months.SetRetireRate(5);
  EXPECT_EQ(Months[0]->Days(), 0);
  EXPECT_EQ(Months[0]->MonthlyRate(), 0);
  EXPECT_EQ(Months[1]->Days(), 31);
  EXPECT_NEAR(Months[1]->MonthlyRate(), std::pow(1.05, 31.0 / 365), 1e-12);
  // February 2028 has 29 days of a 366-day year.
  Months.Clear();
  Fill(D(2028, 1, 31), 2);
  Months.SetRetireRate(5);
  EXPECT_EQ(Months[1]->Days(), 29);
  EXPECT_NEAR(Months[1]->MonthlyRate(), std::pow(1.05, 29.0 / 366), 1e-12);
}

// The month lengths' growth is kept with the rate: a new rate gives every
// month its own figure at once, and the same rate again over months made
// anew gives the figures of the first time to the bit.
TEST_F(PeriodListTest, EachRateGivesEveryMonthLengthItsOwnGrowthKeptOnlyWhileTheRateStays) {
  // From December 2027: months of 31, 29 (a leap February), 30 and 28 days.
  Fill(D(2027, 12, 31), 15);
  std::vector<double> first;
  for (const double rate : {5.0, 7.0, 5.0}) {
    SCOPED_TRACE(rate);
    Months.SetRetireRate(rate);
    bool lengths[4] = {};
    for (int i = 1; i < Months.Count(); ++i) {
      const int days = Months[i]->Days();
      const double year = Months[i]->LeapYear() ? 366 : 365;
      lengths[days - 28] = true;
      EXPECT_NEAR(Months[i]->MonthlyRate(), std::pow(1 + rate / 100, days / year), 1e-12) << i;
    }
    for (const bool seen : lengths) EXPECT_TRUE(seen);
    if (first.empty())
      for (int i = 0; i < Months.Count(); ++i) first.push_back(Months[i]->MonthlyRate());
  }
  // Back at 5 %, and again over the months made anew at the same rate.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < Months.Count(); ++i) EXPECT_EQ(Months[i]->MonthlyRate(), first[i]) << pass << " " << i;
    Months.Clear();
    Fill(D(2027, 12, 31), 15);
    Months.SetRetireRate(5);
  }
}

TEST_F(PeriodListTest, FirstShortfallSkipsTenCents) {
  Fill(D(2027, 6, 30), 4);
  Months[1]->SetNeed(csClient, Currency(0.10));
  Months[2]->SetNeed(csClient, Currency(0.11));
  Months[3]->SetNeed(csClient, Currency(5));
  EXPECT_EQ(Months.FirstShortfallIdx(), 2);
  EXPECT_TRUE(Months.HasShortfallInRange(2, 3));
  EXPECT_FALSE(Months.HasShortfallInRange(0, 1));
  EXPECT_FALSE(Months.HasShortfallInRange(3, 2));
  EXPECT_EQ(Months.GetTotalShortfall(), Currency(5.11));
}

TEST_F(PeriodListTest, CountGrowsWithEmptyPeriodsAndShrinksFromTheEnd) {
  Fill(D(2027, 6, 30), 2);
  TRetireValuesTimePeriod* second = Months[1];
  Months.SetCount(4);
  EXPECT_EQ(Months.Count(), 4);
  EXPECT_EQ(Months[3]->Date(), 0);
  EXPECT_EQ(Months[3]->Days(), 0);
  Months.SetCount(2);
  EXPECT_EQ(Months.Count(), 2);
  EXPECT_EQ(Months[1], second);
}

TEST_F(PeriodListTest, RefillingTheSameShapeKeepsThePeriodObjects) {
  Fill(D(2027, 6, 30), 5);
  std::vector<TRetireValuesTimePeriod*> before;
  for (int i = 0; i < 5; ++i) before.push_back(Months[i]);
  Months[2]->SetNeed(csClient, Currency(700));
  Months[2]->AddAccount(&AddIncome(Currency(), "Old"), rartRequired, Currency(5), Currency(), Currency(5), Currency(),
                        Currency(1), Currency());
  Months.Clear();
  Fill(D(2027, 6, 30), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Months[i], before[static_cast<size_t>(i)]);
  // Used again, each is as new.
  EXPECT_EQ(Months[2]->TotalNeed(), Currency());
  EXPECT_EQ(Months[2]->Accounts().Count(), 0);
  EXPECT_EQ(Months[2]->NumberOfMonths(), 1);
}

// A year list emptied and refilled, as every recompute refills its years,
// to as many years as it held (all the periods set aside come back at
// once), more or fewer, or grown from periods it holds: every period is as
// a fresh list's, of the list's configuration, and the periods set aside
// come back in their former places.
TEST_F(PeriodListTest, AYearListRefilledToAnyCountHoldsNewPeriodsInTheirFormerPlaces) {
  struct TCase {
    const char* Name;
    int Before;
    // Truncated to FirstKept first when that is not -1, then to Kept.
    int FirstKept;
    int Kept;
    int After;
  };
  const TCase cases[] = {
      {"as many as before", 4, -1, 0, 4},   {"emptied in two steps, as many", 4, 2, 0, 4},
      {"more than before", 3, -1, 0, 5},    {"fewer than before", 5, -1, 0, 2},
      {"grown from two held", 4, -1, 2, 4}, {"one again", 1, -1, 0, 1},
  };
  TRetireAccount& act = AddIncome(Currency(), "Paid");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRetireValuesTimePeriods years(rmtAnnualTotal, &Calcs->ActMgr(), nullptr);
    years.SetCount(c.Before);
    std::vector<TRetireValuesTimePeriod*> before;
    // What a run leaves in its years and their average months.
    for (int i = 0; i < c.Before; ++i) {
      TRetireValuesTimePeriod& year = *years[i];
      before.push_back(&year);
      year.SetNeed(csClient, Currency(700 + i));
      year.AddAccount(&act, rartRequired, Currency(5), Currency(5), Currency(4), Currency(), Currency(1), Currency());
      year.IgnoredIncomes().Add(&act, Currency(3));
      year.ActTaxes().Add(&act, Currency(5), Currency(5), Currency(4), Currency(1), Currency(), 0.22);
      year.SetMonthlyRate(0.01);
      year.AssignAveraged(year, 12);
    }
    if (c.FirstKept >= 0) years.Truncate(c.FirstKept);
    years.Truncate(c.Kept);
    years.SetCount(c.After);
    TRetireValuesTimePeriods fresh(rmtAnnualTotal, &Calcs->ActMgr(), nullptr);
    fresh.SetCount(c.After);
    ASSERT_EQ(years.Count(), c.After);
    for (int i = 0; i < c.After; ++i) {
      const TRetireValuesTimePeriod& year = *years[i];
      if (i >= c.Kept) EXPECT_EQ(PeriodText(year), PeriodText(*fresh[i])) << i;
      EXPECT_EQ(year.Reciprocal(), i >= c.Kept ? 1.0 : 1.0 / 12) << i;
      EXPECT_EQ(year.MonthlyRate(), i >= c.Kept ? 0.0 : 0.01) << i;
      EXPECT_EQ(year.Config(), years[0]->Config()) << i;
      if (i < c.Before) EXPECT_EQ(&year, before[static_cast<size_t>(i)]) << i;
    }
    EXPECT_NE(years[0]->Config(), nullptr);
  }
}

// Every month's date fields, days and states, the numbers to the last bit.
std::string MonthsText(const TRetireIncomeNeedList& aMonths) {
  std::string text;
  for (const auto& slot : aMonths.RecordSlots()) {
    const TRetireIncomeNeed& m = *slot;
    char line[512];
    std::snprintf(line, sizeof line, "%a %d %d %d %d %d %a %d %d", m.Date(), m.Year(), m.Month(),
                  static_cast<int>(m.CalendarMonth()), m.LeapYear(), m.Days(), m.EOYDate(),
                  static_cast<int>(m.IncomeStatus()), m.RetireStatus().Contains(csClient) * 2 +
                                                         m.RetireStatus().Contains(csSpouse));
    text += line;
    for (TClientSpouse cs : {csClient, csSpouse}) {
      std::snprintf(line, sizeof line, " | %a %a %a %d %d %d", m.GetAge(cs), m.GetEOYAge(cs), m.GetYearsRetired(cs),
                    m.GetRMDRequired(cs), m.GetAlive(cs), static_cast<int>(m.GetLivingStatus(cs)));
      text += line;
    }
    text += "\n";
  }
  return text;
}

TEST_F(PeriodListTest, AMonthWrittenBetweenKeptBuildsIsBuiltAgain) {
  // A build from the kept states of the last leaves a period it wrote
  // itself at the same place, nothing written into it since, as it is;
  // every write of a period's month, days or states between two such builds
  // is written over, as a fresh list builds the month.
  TRetireValuesTimePeriod other(&Calcs->ActMgr());
  other.Initialize(D(2099, 6, 30), TRetirementStatusSet{}, itpSurvivor);
  other.SetAge(csClient, 77);
  other.SetDays(3);
  struct TWrite {
    const char* Name;
    std::function<void(TRetireIncomeNeed&)> Apply;
  };
  const std::vector<TWrite> writes = {
      {"nothing", [](TRetireIncomeNeed&) {}},
      {"the month",
       [](TRetireIncomeNeed& m) {
         m.InitializeMonth(D(2099, 1, 31), 2099, 1, false, TRetirementStatusSet{}, itpSurvivor);
       }},
      {"a date", [](TRetireIncomeNeed& m) { m.Initialize(D(2099, 2, 28), TRetirementStatusSet{}, itpSurvivor); }},
      {"no date", [](TRetireIncomeNeed& m) { m.Initialize(0, TRetirementStatusSet{}, itpSurvivor); }},
      {"the days", [](TRetireIncomeNeed& m) { m.SetDays(m.Days() + 7); }},
      {"the end of the year", [](TRetireIncomeNeed& m) { m.SetEOYDate(D(2099, 1, 1)); }},
      {"the states", [](TRetireIncomeNeed& m) { m.SetStates(TNeedRecordStates{}); }},
      {"an age", [](TRetireIncomeNeed& m) { m.SetAge(csClient, 99); }},
      {"an age at the year's end", [](TRetireIncomeNeed& m) { m.SetEOYAge(csSpouse, 98); }},
      {"years retired", [](TRetireIncomeNeed& m) { m.SetYearsRetired(csClient, 42); }},
      {"distributions", [](TRetireIncomeNeed& m) { m.SetRMDRequired(csSpouse, !m.GetRMDRequired(csSpouse)); }},
      {"alive", [](TRetireIncomeNeed& m) { m.SetAlive(csClient, !m.GetAlive(csClient)); }},
      {"living status", [](TRetireIncomeNeed& m) { m.SetLivingStatus(csSpouse, rlsClientAlone); }},
      {"a copy", [&other](TRetireIncomeNeed& m) { m.Assign(other); }},
      {"emptied", [](TRetireIncomeNeed& m) { m.Clear(); }},
      {"made new", [](TRetireIncomeNeed& m) { m.ResetToNew(); }},
  };
  TRetireValuesMonthlyMonies fresh{rmtMonthly, &Calcs->ActMgr(), nullptr};
  BuildIncomeNeedMonths(CoupleNeedTimeline(), fresh);
  const std::string expected = MonthsText(fresh);
  ASSERT_GT(fresh.Count(), 300);
  for (const TWrite& write : writes) {
    SCOPED_TRACE(write.Name);
    TRetireValuesMonthlyMonies months{rmtMonthly, &Calcs->ActMgr(), nullptr};
    BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
    // The second build is one from the kept states, which notes the
    // periods it wrote.
    months.Clear();
    BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
    for (const auto& slot : months.RecordSlots()) write.Apply(*slot);
    months.Clear();
    BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
    EXPECT_EQ(MonthsText(months), expected);
    months.Clear();
    BuildIncomeNeedMonths(CoupleNeedTimeline(), months);
    EXPECT_EQ(MonthsText(months), expected);
  }
}

TEST_F(PeriodListTest, PlanYearIndexRanges) {
  Fill(D(2027, 6, 30), 30);
  int start = 0, end = 0;
  Months.GeStartEndIndexes(1, 1, start, end, 2);
  EXPECT_EQ(start, 13);
  EXPECT_EQ(end, 24);
  // Calendar years: index 1 is July, so the first calendar year holds six months.
  Months.GeStartEndIndexes(2, 0, start, end, 1);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 6);
  Months.GeStartEndIndexes(1, 5, start, end, 6);
  EXPECT_EQ(start, -1);
  EXPECT_EQ(end, -1);
}

TEST_F(PeriodListTest, TheDumpHasAColumnPairPerAccount) {
  Fill(D(2027, 6, 30), 2);
  TRecordingAct& act = AddIncome(Currency(), "Pension");
  Months[1]->SetNeed(csClient, Currency(100));
  Months[1]->AddAccount(&act, rartRequired, Currency(60), Currency(), Currency(60), Currency(), Currency(10),
                        Currency());
  const std::string text = Months.CommaText();
  EXPECT_NE(text.find(",Pension Income,Pension Balance,Total Income"), std::string::npos);
  EXPECT_NE(text.find(",60.00,10.00,60.00,40.00,100.00,100.00,0.00\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kivu::test
