// The retirement-years chart model: labels and titles by axis and household,
// null points and red captions by display mode, and the single-year pie with
// its truncated slices, its marks and an empty period list.
#include "gap_core/results/retire_years_chart.h"

#include <gtest/gtest.h>

#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

TRetireYearsChartPeriod Period(int aYear, double aNeed, double aShortfall, std::vector<double> aIncomes,
                               std::vector<double> aBalances = {}) {
  TRetireYearsChartPeriod p;
  p.Year = aYear;
  p.Date = EncodeDate(aYear, 1, 1);
  p.ClientAge = 67 + (aYear - 2033);
  p.Need = aNeed;
  p.Shortfall = aShortfall;
  for (double v : aIncomes) p.TotalIncome += v;
  for (double v : aBalances) p.TotalBalance += v;
  p.Incomes = std::move(aIncomes);
  p.Balances = std::move(aBalances);
  return p;
}

TRetireYearsChartData TwoAccounts() {
  TRetireYearsChartData d;
  d.Accounts = {{"Pension", 10, true, false}, {"Savings", 20, true, true}};
  // Savings drawn first in the incomes chart.
  d.IncomeOrder = {1, 0};
  d.BalanceOrder = {0, 1};
  d.Periods = {Period(2033, 5000, 0.5, {4000, 999.5}, {0, 1.0}),    // tiny shortfall, tiny savings
               Period(2034, 5000, 1.0, {4000, 1.0}, {0, 25000}),     // exactly 1.00
               Period(2035, 5000, 0.04, {4000, 996}, {0, 12000}),    // simplified: no red
               Period(2036, 5000, 3000, {2000, 0}, {0, 0})};         // a shortfall year
  return d;
}

TEST(RetireYearsChart, LabelsAndTitlesByAxisAndHousehold) {
  struct Case {
    const char* Name;
    TRetireIncomesBottomAxisType Axis;
    TRetireChartVertAxis Vert;
    bool Spouse;
    double ClientAge, SpouseAge;
    int Index;
    std::string Label, BottomTitle;
  };
  const Case cases[] = {
      {"client alone", ribatAges, rvAvgMonthly, false, 67.9, 0, 0, "67", "Client's Age"},
      {"spouse not alive", ribatAges, rvAvgMonthly, true, 67.2, 0, 0, "67/--", "Client/Spouse's Age"},
      {"client not alive", ribatAges, rvAvgMonthly, true, 0, 64.7, 0, "--/64", "Client/Spouse's Age"},
      {"calendar year", ribatCalendarYear, rvAnnual, false, 67, 0, 0, "2033", "Calendar Year"},
      {"retirement year", ribatRetireYear, rvAnnual, false, 67, 0, 4, "5", "Retirement Year"},
      {"retirement year, month 13", ribatRetireYear, rvMonthly, false, 67, 0, 12, "2", "Retirement Year"},
      {"retirement year, month 14", ribatRetireYear, rvMonthly, false, 67, 0, 13, "", "Retirement Year"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRetireYearsChartOptions o;
    o.HorzAxis = c.Axis;
    o.VertAxis = c.Vert;
    o.HasSpouse = c.Spouse;
    TRetireYearsChartPeriod p = Period(2033, 0, 0, {});
    p.ClientAge = c.ClientAge;
    p.SpouseAge = c.SpouseAge;
    EXPECT_EQ(RetireYearsPointLabel(c.Index, p, o), c.Label);
    TRetireYearsChartData d;
    d.Periods = {p};
    const TRetireYearsBarChart bars = BuildRetireYearsBars(d, false, o);
    EXPECT_EQ(bars.BottomTitle, c.BottomTitle);
  }
  TRetireYearsChartOptions o;
  o.VertAxis = rvAnnual;
  EXPECT_EQ(BuildRetireYearsBars({}, false, o).LeftTitle, "Estimated Annual Incomes");
  EXPECT_EQ(BuildRetireYearsBars({}, true, o).LeftTitle, "Estimated End-of-Year\rAccount Balances");
  EXPECT_EQ(StoredChoice(3, 2), 0);
  EXPECT_EQ(StoredChoice(-1, 3), 0);
  EXPECT_EQ(StoredChoice(2, 2), 2);
}

TEST(RetireYearsChart, ByAccountBarsLeaveNullPointsAndMarkEveryDrawnShortfall) {
  TRetireYearsChartOptions o;
  o.RedCaptions = true;
  o.IncomeNeedLine = true;
  const TRetireYearsBarChart bars = BuildRetireYearsBars(TwoAccounts(), false, o);
  // The accounts in the chart's order, then the shortfall, then the goal line.
  ASSERT_EQ(bars.Series.size(), 4u);
  EXPECT_EQ(bars.Series[0].Title, "Savings");
  EXPECT_EQ(bars.Series[1].Title, "Pension");
  EXPECT_EQ(bars.Series[2].Title, "Shortfall");
  EXPECT_EQ(bars.Series[3].Title, "Income Goal");
  EXPECT_EQ(bars.Series[3].Kind, TRetireYearsSeriesKind::Line);
  const auto nulls = [](const TRetireYearsChartSeries& s) {
    std::vector<bool> n;
    for (const TRetireYearsChartPoint& p : s.Points) n.push_back(p.Null);
    return n;
  };
  // An income of 1.00 or less is a gap; a shortfall below 1.00 is one.
  EXPECT_EQ(nulls(bars.Series[0]), (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(nulls(bars.Series[2]), (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(bars.RedYears, (std::vector<int>{1, 3}));
  EXPECT_EQ(bars.Labels, (std::vector<std::string>{"67", "68", "69", "70"}));
}

TEST(RetireYearsChart, SimplifiedBarsCountOnlyShortfallsAboveFiveCents) {
  TRetireYearsChartOptions o;
  o.RedCaptions = true;
  o.Simplified = true;
  TRetireYearsChartData d = TwoAccounts();
  d.Periods[2].Shortfall = 0.06;
  const TRetireYearsBarChart bars = BuildRetireYearsBars(d, false, o);
  ASSERT_EQ(bars.Series.size(), 2u);
  EXPECT_EQ(bars.Series[0].Title, "Income");
  EXPECT_EQ(bars.Series[1].Title, "Shortfall");
  // 0.5, 1.00 and 0.06 are all gaps in the simplified bars ...
  for (int i : {0, 1, 2}) EXPECT_TRUE(bars.Series[1].Points[i].Null) << i;
  // ... but the captions count every shortfall above 0.05.
  EXPECT_EQ(bars.RedYears, (std::vector<int>{0, 1, 2, 3}));
  const TRetireYearsBarChart balances = BuildRetireYearsBars(d, true, o);
  ASSERT_EQ(balances.Series.size(), 1u);
  EXPECT_EQ(balances.Series[0].Title, "Balances");
  EXPECT_TRUE(balances.Series[0].Points[0].Null);
  EXPECT_DOUBLE_EQ(balances.Series[0].Points[1].Value, 25000);
  EXPECT_TRUE(balances.Series[0].Points[3].Null);
}

TEST(RetireYearsChart, ByAccountBalancesDrawOnlyAccountsWithABalance) {
  TRetireYearsChartOptions o;
  const TRetireYearsBarChart bars = BuildRetireYearsBars(TwoAccounts(), true, o);
  ASSERT_EQ(bars.Series.size(), 1u);
  EXPECT_EQ(bars.Series[0].Title, "Savings");
  EXPECT_TRUE(bars.Series[0].Points[0].Null);  // a balance of 1.00
  EXPECT_TRUE(bars.RedYears.empty());
}

TEST(RetireYearsChart, ShortfallOutlinedAtFullTransparency) {
  TRetireYearsChartOptions o;
  o.ShortfallTransparency = 100;
  EXPECT_TRUE(BuildRetireYearsBars(TwoAccounts(), false, o).Series.back().Outline);
  o.ShortfallTransparency = 60;
  const TRetireYearsChartSeries s = BuildRetireYearsBars(TwoAccounts(), false, o).Series.back();
  EXPECT_FALSE(s.Outline);
  EXPECT_EQ(s.Transparency, 60);
}

TEST(RetireYearsChart, PieSlicesTruncatedAscendingWithTheShortfallLast) {
  TRetireYearsChartOptions o;
  o.VertAxis = rvAnnual;
  TRetireYearsChartData d = TwoAccounts();
  d.Periods[3].Incomes = {2000.75, 0.5};
  const TRetireYearsPieChart pie = BuildRetireYearsPie(d, false, 3, o);
  ASSERT_FALSE(pie.Empty);
  EXPECT_EQ(pie.Title, "Estimated Annual Incomes for 2036");
  ASSERT_EQ(pie.Slices.size(), 3u);
  EXPECT_EQ(pie.Slices[0].Label, "Savings");
  EXPECT_DOUBLE_EQ(pie.Slices[0].Value, 0);  // 0.5 is drawn as 0
  EXPECT_DOUBLE_EQ(pie.Slices[1].Value, 2000);
  EXPECT_EQ(pie.Slices[2].Label, "Shortfall");
  EXPECT_EQ(pie.Subtitle.rfind("Total Account Incomes: ", 0), 0u) << pie.Subtitle;
  EXPECT_EQ(RetireYearsPieMarkText("Savings", 0), "");
  EXPECT_EQ(RetireYearsPieMarkText("Savings", 0.009), "");
  EXPECT_NE(RetireYearsPieMarkText("Savings", 2000).find("Savings:\r"), std::string::npos);

  const TRetireYearsPieChart balances = BuildRetireYearsPie(d, true, 1, o);
  EXPECT_EQ(balances.Title, "Estimated Annual Balances for Year Ending 2034");
  ASSERT_EQ(balances.Slices.size(), 1u);
  o.SingleYearTotal = false;
  EXPECT_TRUE(BuildRetireYearsPie(d, true, 1, o).Subtitle.empty());
}

TEST(RetireYearsChart, PieYearBeyondTheListShowsTheLastAndNoPeriodShowsNothing) {
  TRetireYearsChartOptions o;
  const TRetireYearsPieChart last = BuildRetireYearsPie(TwoAccounts(), false, 40, o);
  EXPECT_EQ(last.YearIdx, 3);
  EXPECT_EQ(last.Year, 2036);
  TRetireYearsChartData none;
  none.Accounts = TwoAccounts().Accounts;
  const TRetireYearsPieChart empty = BuildRetireYearsPie(none, false, 0, o);
  EXPECT_TRUE(empty.Empty);
  EXPECT_TRUE(empty.Slices.empty());
  for (const TRetireYearsChartSeries& s : BuildRetireYearsBars(none, false, o).Series) EXPECT_TRUE(s.Points.empty());
}

}  // namespace
}  // namespace kivu
