// The Average Values page's sums, shares, sentence and chart items, against
// cases worked by hand.
#include "gap_core/results/average_values.h"

#include <gtest/gtest.h>

#include "shared/ini_file.h"

namespace kivu {
namespace {

TAvgIncomeAccount Act(const char* aName, double aIncome, bool aFixed) {
  return {aName, std::string(aName) + "_1", Currency(aIncome), aFixed};
}

TEST(AverageValues, IncomeTypeSharesAndTheirSentence) {
  struct Case {
    const char* What;
    std::vector<TAvgIncomeAccount> Accounts;
    bool WithShortfall;
    double Shortfall;
    std::vector<double> Percents;
    std::string Sentence;
  };
  const std::vector<Case> cases = {
      {"1800 of 3000 fixed", {Act("SS", 1200, true), Act("Pension", 600, true), Act("Savings", 1200, false)}, false, 0,
       {60, 40, 0}, "Of the Income 60% is Fixed Income, and 40% is Flexible Income."},
      {"the shortfall as a third type", {Act("SS", 2500, true), Act("Savings", 1500, false)}, true, 1000,
       {50, 30, 20}, "50% is Fixed Income, 30% is Flexible Income, and 20% is Income Shortfall."},
      {"a negative income counts nowhere",
       {Act("SS", 1000, true), Act("Annuity", -200, false), Act("Savings", 1000, false)}, false, 0, {50, 50, 0},
       "Of the Income 50% is Fixed Income, and 50% is Flexible Income."},
      // 1/400 is 0.25% and 399/400 is 99.75%: halves go to the even tenth.
      {"halves to even, down", {Act("SS", 1, true), Act("Savings", 399, false)}, false, 0, {0.2, 99.8, 0},
       "Of the Income 0.2% is Fixed Income, and 99.8% is Flexible Income."},
      {"halves to even, up", {Act("SS", 7, true), Act("Savings", 393, false)}, false, 0, {1.8, 98.2, 0},
       "Of the Income 1.8% is Fixed Income, and 98.2% is Flexible Income."},
      {"nothing to share", {Act("Savings", 0, false)}, false, 0, {0, 0, 0},
       "Of the Income 0% is Fixed Income, and 0% is Flexible Income."},
  };
  for (const Case& c : cases) {
    const TIncomeTypeShares s = SumIncomeTypes(c.Accounts, c.WithShortfall, Currency(c.Shortfall));
    EXPECT_EQ(s.Last, c.WithShortfall ? 2 : 1) << c.What;
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(s.Percents[i], c.Percents[i]) << c.What << " type " << i;
    EXPECT_EQ(IncomeTypeSentence(s, c.WithShortfall), c.Sentence) << c.What;
  }
}

TEST(AverageValues, TheAmountsOfTheTypes) {
  const TIncomeTypeShares s =
      SumIncomeTypes({Act("SS", 1000.5, true), Act("Savings", -10, false), Act("IRA", 250.25, false)}, true, 300);
  EXPECT_EQ(s.Amounts[itFixedIncome], Currency(1000.5));
  EXPECT_EQ(s.Amounts[itFlexibleIncome], Currency(250.25));
  EXPECT_EQ(s.Amounts[itIncomeShortfall], Currency(300));
  EXPECT_EQ(s.Total, Currency(1550.75));
}

std::vector<std::string> Labels(const std::vector<TAvgChartItem>& aItems) {
  std::vector<std::string> l;
  for (const TAvgChartItem& i : aItems) l.push_back(i.Label);
  return l;
}

TEST(AverageValues, BarItemsRunFromTheShortfallThroughTheAccountsToTheGoal) {
  const std::vector<TAvgIncomeAccount> acts = {Act("IRA", 300, false), Act("SS", 100, true),
                                               Act("Annuity", -50, false), Act("Cash", 0, false)};
  TAvgChartRequest r;
  r.Shortfall = Currency(500);
  r.TotalNeed = Currency(900);
  EXPECT_EQ(Labels(AvgChartItems(acts, r)),
            (std::vector<std::string>{"Shortfall\r<b>$500</b>", "SS\r<b>$100</b>", "IRA\r<b>$300</b>",
                                      "Income Goal\r<b>$900</b>"}));
  // The printed chart of many bars: the values go into the marks.
  r.IncludeValueInName = false;
  EXPECT_EQ(Labels(AvgChartItems(acts, r)), (std::vector<std::string>{"Shortfall", "SS", "IRA", "Income Goal"}));
  // A pie by account: no goal, plain amounts; a negative shortfall shows no item.
  r.Bars = false;
  r.IncludeValueInName = true;
  r.Shortfall = Currency(-75);
  EXPECT_EQ(Labels(AvgChartItems(acts, r)), (std::vector<std::string>{"SS\r$100", "IRA\r$300"}));
  // Nothing at all: an empty chart.
  EXPECT_TRUE(AvgChartItems({Act("Cash", 0, false)}, r).empty());
}

TEST(AverageValues, AccountsWithinHalfACentKeepTheirOrder) {
  const std::vector<TAvgIncomeAccount> acts = {Act("First", 100.004, false), Act("Second", 100.001, false),
                                               Act("Small", 99.99, false)};
  TAvgChartRequest r;
  r.IncludeValueInName = false;
  EXPECT_EQ(Labels(AvgChartItems(acts, r)), (std::vector<std::string>{"Small", "First", "Second"}));
}

TEST(AverageValues, ThePieOfIncomeTypes) {
  TAvgChartRequest r;
  r.Bars = false;
  r.ByIncomeType = true;
  r.IncludeShortfall = true;
  r.Shortfall = Currency(0);
  // Every type gets its slice, the empty shortfall too.
  const std::vector<TAvgChartItem> items = AvgChartItems({Act("SS", 600, true), Act("IRA", 400, false)}, r);
  EXPECT_EQ(Labels(items),
            (std::vector<std::string>{"Fixed Income\r60%", "Flexible Income\r40%", "Income Shortfall\r0%"}));
  EXPECT_DOUBLE_EQ(items[0].Value, 60);
  EXPECT_TRUE(AvgChartItems({Act("SS", 0, true)}, r).empty());
}

TEST(AverageValues, TheShortfallMark) {
  EXPECT_EQ(ShortfallMarkText(Currency(4000), 12.5), "Represents 12.50% of\rmonthly income needed.");
  EXPECT_EQ(ShortfallMarkText(Currency(0), 12.5), "");
  EXPECT_EQ(ShortfallMarkText(Currency(4000), 0), "");
}

TEST(AverageValues, TheStoredFixedIncomeMethod) {
  for (const auto& [stored, method] : std::vector<std::pair<const char*, TFixedIncomeActMethod>>{
           {"0", fimAutomatic}, {"1", fimManual}, {"7", fimAutomatic}, {"-1", fimAutomatic}, {"x", fimAutomatic}}) {
    TMemIniFile ini;
    ini.WriteString(kAverageValuesSection, kFixedIncomeActMethodKey, stored);
    EXPECT_EQ(ReadFixedIncomeActMethod(ini), method) << stored;
  }
  EXPECT_EQ(ReadFixedIncomeActMethod(TMemIniFile()), fimAutomatic);
  EXPECT_EQ(FixedIncomeKey("TSocialSecurityAct_3"), "TSocialSecurityAct_3_FixedIncome");
}

TEST(AverageValues, PrintedValuesMoveIntoTheMarksFromSixBars) {
  struct Case {
    bool Pie;
    int Series, Points;
    bool InMarks;
  };
  for (const Case& c : std::vector<Case>{
           {false, 1, 6, true}, {false, 1, 5, false}, {true, 1, 6, false}, {false, 2, 8, false}, {false, 0, 0, false}})
    EXPECT_EQ(PrintValuesInMarks(c.Pie, c.Series, c.Points), c.InMarks) << c.Pie << " " << c.Series << " " << c.Points;
}

}  // namespace
}  // namespace kivu
