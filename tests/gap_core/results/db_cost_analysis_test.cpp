// The option cost comparison and overview against worked figures: years
// closing after every twelfth row and at the last, the spouse incomes of
// both passes, the accumulated difference grown by daily compounding
// against the textbook future value, row spacings of any length, and the
// overview's lines with rows that end early; then both on a real
// defined-benefit account, which is always put back.
#include "gap_core/results/db_cost_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gap_core/results/db_option_household.h"
#include "pension/db_act_options.h"

namespace kivu {
namespace {

// Rows on the first of each month from January 2030; income of row m from aIncome.
std::vector<TDBCostRow> MonthlyRows(int aCount, const std::function<double(int)>& aIncome) {
  std::vector<TDBCostRow> rows;
  for (int m = 0; m < aCount; ++m) rows.push_back({IncMonth(EncodeDate(2030, 1, 1), m), aIncome(m)});
  return rows;
}

const TDateTime kFarEnd = EncodeDate(2090, 1, 1);

TEST(DBCostYears, TwentySevenRowsCloseThreeYearsTheLastWithTwoMonths) {
  const auto primary = MonthlyRows(27, [](int) { return 1000.0; });
  const auto secondary = MonthlyRows(27, [](int) { return 900.0; });
  TDBIncomeYears years;
  BuildIncomeYears(years, 62, primary, {}, secondary, {}, 0, kFarEnd, 26);
  ASSERT_EQ(years.Count(), 3);
  EXPECT_EQ(years.Items(0)->Age(), 62);
  EXPECT_EQ(years.Items(2)->Age(), 64);
  EXPECT_DOUBLE_EQ(years.Items(0)->PrimaryAnnuallyAnnuity(), 12000);
  EXPECT_DOUBLE_EQ(years.Items(2)->PrimaryAnnuallyAnnuity(), 2000);
  EXPECT_DOUBLE_EQ(years.Items(2)->SecondaryAnnuallyAnnuity(), 1800);
  EXPECT_DOUBLE_EQ(years.Items(2)->AnnualDiff(), 200);
  EXPECT_DOUBLE_EQ(years.Items(0)->MonthlyDiff(), 100);
  EXPECT_DOUBLE_EQ(years.Items(0)->AccumDiff(), 1200);
  EXPECT_DOUBLE_EQ(years.Items(1)->AccumDiff(), 2400);
  EXPECT_DOUBLE_EQ(years.Items(2)->AccumDiff(), 2600);
  // A rate of 0 grows nothing.
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(years.Items(k)->AccumDiffROR(), years.Items(k)->AccumDiff());
}

TEST(DBCostYears, RowZeroNeverCountsAndRowsAfterTheEndStopBothPasses) {
  const auto primary = MonthlyRows(40, [](int m) { return m == 0 ? 99999.0 : 1000.0; });
  const auto secondary = MonthlyRows(40, [](int m) { return m == 0 ? 1.0 : 600.0; });
  // The end on the day of row 15: months 1 to 15 count.
  const TDateTime end = primary[15].Date;
  const int last = LastRowThrough(primary, end);
  ASSERT_EQ(last, 15);
  TDBIncomeYears years;
  BuildIncomeYears(years, 60, primary, {}, secondary, {}, 0, end, last);
  ASSERT_EQ(years.Count(), 2);
  EXPECT_DOUBLE_EQ(years.Items(0)->PrimaryAnnuallyAnnuity(), 12000);
  EXPECT_DOUBLE_EQ(years.Items(1)->PrimaryAnnuallyAnnuity(), 3000);
  EXPECT_DOUBLE_EQ(years.Items(1)->AccumDiff(), 15 * 400);
  // An end between rows takes the row before it.
  EXPECT_EQ(LastRowThrough(primary, primary[15].Date + 10), 15);
  EXPECT_EQ(LastRowThrough(primary, primary[0].Date - 1), -1);
  EXPECT_EQ(LastRowThrough({}, end), -1);
}

TEST(DBCostYears, SpouseIncomeOfEachPass) {
  // Incomes rise each month, so the month read shows.
  const auto primary = MonthlyRows(13, [](int m) { return 1000.0 + m; });
  const auto secondary = MonthlyRows(13, [](int m) { return 800.0 + m; });
  struct Case {
    TDBSpouseIncomeRule Primary, Secondary;
    double PrimarySpouse, SecondarySpouse;
  } cases[] = {
      // Own income: the primary pass reads the month closing the year, the
      // secondary pass the year's first month.
      {{false, 0.5}, {false, 0.5}, 1012 * 0.5, 801 * 0.5},
      // Of the primary income: both read the primary income of the closing month.
      {{true, 0.5}, {true, 0.25}, 1012 * 0.5, 1012 * 0.25},
      {{false, 0}, {false, 0.333}, 0, 266.73},
  };
  for (const Case& c : cases) {
    TDBIncomeYears years;
    BuildIncomeYears(years, 62, primary, c.Primary, secondary, c.Secondary, 0, kFarEnd, 12);
    ASSERT_EQ(years.Count(), 1);
    EXPECT_DOUBLE_EQ(years.Items(0)->PrimarySpouseMonthlyAnnuity(), c.PrimarySpouse);
    EXPECT_DOUBLE_EQ(years.Items(0)->SecondarySpouseMonthlyAnnuity(), c.SecondarySpouse);
    EXPECT_DOUBLE_EQ(years.Items(0)->PrimaryMonthlyAnnuity(), 1001);
    EXPECT_DOUBLE_EQ(years.Items(0)->SecondaryMonthlyAnnuity(), 801);
  }
}

TEST(DBCostYears, AccumulatedDifferenceAtFourPercentIsTheFutureValueWithDailyCompounding) {
  // Differences of 100, 110, … 210 a month over the 2030 calendar months.
  const auto primary = MonthlyRows(13, [](int m) { return 2000.0 + 10 * m; });
  const auto secondary = MonthlyRows(13, [](int) { return 1910.0; });
  TDBIncomeYears years;
  BuildIncomeYears(years, 62, primary, {}, secondary, {}, 4, kFarEnd, 12);
  ASSERT_EQ(years.Count(), 1);
  // Textbook future value: each month's difference grows by 1.04^(days/365)
  // from its row to the year's last row.
  double fv = 0;
  double sum = 0;
  for (int m = 1; m <= 12; ++m) {
    const double diff = primary[static_cast<std::size_t>(m)].Income - 1910.0;
    const double days = primary[12].Date - primary[static_cast<std::size_t>(m)].Date;
    fv += diff * std::pow(1.04, days / 365.0);
    sum += diff;
  }
  EXPECT_DOUBLE_EQ(years.Items(0)->AccumDiff(), sum);
  // Twelve cent roundings at most.
  EXPECT_NEAR(years.Items(0)->AccumDiffROR(), fv, 0.06);
  EXPECT_GT(years.Items(0)->AccumDiffROR(), sum + 25);
}

TEST(DBCostYears, AnyRowSpacingHasAGrowthFactor) {
  const double d = std::pow(1.05, 1.0 / 365) - 1;
  for (int days : {0, 1, 27, 28, 31, 32, 61, 365}) EXPECT_NEAR(DaysGrowthFactor(d, days), std::pow(1 + d, days), 1e-12) << days;
  EXPECT_DOUBLE_EQ(DaysGrowthFactor(d, -3), 1.0);
  EXPECT_NEAR(DaysGrowthFactor(d, 365), 1.05, 1e-12);
  // Quarterly rows: the accumulated difference still grows by the days between them.
  std::vector<TDBCostRow> primary, secondary;
  for (int q = 0; q < 5; ++q) {
    primary.push_back({IncMonth(EncodeDate(2030, 1, 1), 3 * q), 1000});
    secondary.push_back({IncMonth(EncodeDate(2030, 1, 1), 3 * q), 0});
  }
  TDBIncomeYears years;
  BuildIncomeYears(years, 62, primary, {}, secondary, {}, 5, kFarEnd, 4);
  ASSERT_EQ(years.Count(), 1);
  double fv = 0;
  for (int q = 1; q <= 4; ++q) fv += 1000 * std::pow(1.05, (primary[4].Date - primary[static_cast<std::size_t>(q)].Date) / 365.0);
  EXPECT_NEAR(years.Items(0)->AccumDiffROR(), fv, 0.03);
}

TEST(DBCostYears, ASecondaryWithFewerRowsClosesItsLastYear) {
  const auto primary = MonthlyRows(27, [](int) { return 1000.0; });
  const auto secondary = MonthlyRows(20, [](int) { return 900.0; });
  TDBIncomeYears years;
  BuildIncomeYears(years, 62, primary, {}, secondary, {}, 0, kFarEnd, 26);
  ASSERT_EQ(years.Count(), 3);
  EXPECT_DOUBLE_EQ(years.Items(1)->SecondaryAnnuallyAnnuity(), 7 * 900);
  EXPECT_DOUBLE_EQ(years.Items(2)->SecondaryAnnuallyAnnuity(), 0);
}

TDBOverviewOption Option(const char* aName, double aMonthly, int aRows) {
  TDBOverviewOption o;
  o.Name = aName;
  o.MonthlyValue = Currency(aMonthly);
  o.AnnualValue = Currency(aMonthly * 12);
  o.RowTotals.assign(static_cast<std::size_t>(aRows), Currency(aMonthly));
  return o;
}

TEST(DBCostOverview, LinesOfThePrimaryAndOfEveryOtherOption) {
  TDBOverviewItems items;
  AddOverviewLines(items, csClient, {Option("Single", 2000, 241), Option("Joint", 1800, 241)}, obvMonthly);
  ASSERT_EQ(items.Count(), 6);
  const char* descrips[] = {"Monthly Benefit", "Accumulated Income", "Monthly Benefit", "Accumulated Income",
                            "Monthly Cost", "Accumulated Cost"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(items.Items(i)->Descrip(), descrips[i]) << i;
  EXPECT_EQ(items.Items(0)->Retirement(), Currency(2000));
  EXPECT_EQ(items.Items(0)->Year20(), Currency(2000));
  // Rows 0 to 60 make 61 payments by year 5.
  EXPECT_EQ(items.Items(1)->Year5(), Currency(61 * 2000));
  EXPECT_EQ(items.Items(1)->Year20(), Currency(241 * 2000));
  EXPECT_EQ(items.Items(1)->Retirement(), Currency());
  EXPECT_EQ(items.Items(4)->Retirement(), Currency(200));
  EXPECT_EQ(items.Items(4)->Year15(), Currency(200));
  EXPECT_EQ(items.Items(5)->Year10(), Currency(121 * 200));
  EXPECT_EQ(items.Items(5)->Retirement(), Currency());
}

TEST(DBCostOverview, AnnualValuesOneOptionAndRowsThatEndEarly) {
  TDBOverviewItems annual;
  AddOverviewLines(annual, csSpouse, {Option("Single", 2000, 241)}, obvAnnual);
  ASSERT_EQ(annual.Count(), 2);
  EXPECT_EQ(annual.Items(0)->Descrip(), "Annual Benefit");
  EXPECT_EQ(annual.Items(0)->Retirement(), Currency(24000));
  EXPECT_EQ(annual.Items(0)->Year5(), Currency(24000));
  EXPECT_EQ(annual.Items(0)->CS(), csSpouse);

  // Rows for four years only: nothing in the 5- to 20-year columns.
  TDBOverviewItems shortRows;
  AddOverviewLines(shortRows, csClient, {Option("Single", 2000, 49), Option("Joint", 1800, 241)}, obvMonthly);
  ASSERT_EQ(shortRows.Count(), 6);
  for (int line : {0, 1, 4, 5})
    for (int y = 0; y < 4; ++y) EXPECT_EQ(shortRows.Items(line)->YearValue(y), Currency()) << line << " " << y;
  EXPECT_EQ(shortRows.Items(2)->Year5(), Currency(1800));
  EXPECT_EQ(shortRows.Items(4)->Retirement(), Currency(200));
}

// ---- on a real account ----

class DBCostOnAccount : public ::testing::Test {
protected:
  test::DBOptionHousehold H;
  TDBAccount& Act() { return *H.DBAct(); }
  std::string VisibleName(int aIndex) { return Act().Options().VisibleOptions(aIndex)->Name(); }
};

TEST_F(DBCostOnAccount, NamesMatchWithoutCaseAndTheAccountIsPutBack) {
  ASSERT_GT(Act().VisibleCount(), 2);
  Act().SetActiveOptionIdx(Act().Options().IndexOf(Act().Options().VisibleOptions(2)));
  const int active = Act().ActiveOptionIdx();
  std::string lower = VisibleName(1);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  TDBCostAnalysisCalc calc(H.Calcs.get());
  calc.UpdateCalcs(csClient, VisibleName(0), 4, lower);
  ASSERT_GT(calc.Years().Count(), 10);
  const TDBIncomeYear& first = *calc.Years().Items(0);
  EXPECT_EQ(first.Age(), H.Calcs->Client().RetireAgeInt());
  EXPECT_GT(first.PrimaryMonthlyAnnuity(), first.SecondaryMonthlyAnnuity());
  EXPECT_GT(first.SecondarySpouseMonthlyAnnuity(), 0);
  EXPECT_EQ(Act().ActiveOptionIdx(), active);

  // A hidden option of the right name is not found; neither is a spouse without a plan.
  TDBActBaseOption* hidden = Act().Options().VisibleOptions(1);
  hidden->SetVisible(false);
  calc.UpdateCalcs(csClient, VisibleName(0), 4, hidden->Name());
  EXPECT_TRUE(calc.Years().IsEmpty());
  hidden->SetVisible(true);
  calc.UpdateCalcs(csSpouse, VisibleName(0), 4, VisibleName(1));
  EXPECT_TRUE(calc.Years().IsEmpty());
}

TEST_F(DBCostOnAccount, OverviewLengthensAShortLifeExpectancyAndRestoresIt) {
  TRetirePersonBase& client = H.Calcs->Client();
  client.SetRetireLifeExpectAgeData(77);  // 15 years after retirement at 62
  ASSERT_LT(client.RetireLifeExpectYears(), 20);
  const int activeID = Act().ActiveOptionID();
  TDBCostAnalysisOverview overview(false, H.Calcs.get());
  overview.UpdateCalcs(csClient);
  const int visible = Act().VisibleCount();
  ASSERT_EQ(overview.Data().Count(), 2 + 4 * (visible - 1));
  EXPECT_GT(overview.Data().Items(0)->Year20(), Currency());
  EXPECT_GT(overview.Data().Items(1)->Year20(), overview.Data().Items(1)->Year15());
  EXPECT_EQ(overview.Data().Items(0)->OptionName(), Act().Options().VisibleOptions(0)->ShortName());
  EXPECT_EQ(client.RetireLifeExpectMethod(), lemAge);
  EXPECT_DOUBLE_EQ(client.RetireLifeExpectAgeCalc(), 77);
  EXPECT_EQ(Act().ActiveOptionID(), activeID);
  // Not printing: only the person asked.
  for (const TDBOverviewItem& item : overview.Data()) EXPECT_EQ(item.CS(), csClient);
}

}  // namespace
}  // namespace kivu
