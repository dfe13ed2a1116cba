// The Taxation result page's chart contents as plain data: bracket labels,
// truncated money, additional-savings bars and marks, pies of the shortfall
// and the need, and series whose empty points keep their label's place.
#include "gap_core/results/taxation_chart_models.h"

#include <gtest/gtest.h>

#include "engine/annual_taxation_items.h"
#include "model/tax/shortfall_brackets.h"
#include "model/tax/withdrawal_tiers.h"

namespace kivu {
namespace {

TEST(TaxationChartModels, BracketLabelsDropTrailingZeros) {
  const struct {
    double Rate;
    int Decimals;
    const char* Label;
  } cases[] = {{22, 2, "22%"}, {12.5, 2, "12.5%"}, {12.0, 2, "12%"}, {24.1234, 4, "24.1234%"}, {24.1234, 2, "24.12%"}};
  for (const auto& c : cases) EXPECT_EQ(TaxBracketLabel(c.Rate, c.Decimals), c.Label) << c.Rate;
}

TEST(TaxationChartModels, MoneyIsTruncatedToWholeUnits) {
  EXPECT_EQ(TruncatedMoney(Currency(1234.99)), 1234);
  EXPECT_EQ(TruncatedMoney(Currency(0.99)), 0);
  EXPECT_EQ(TruncatedMoney(Currency(5)), 5);
}

TEST(TaxationChartModels, AdditionalSavingsBelowOneDrawAsZeroWithoutAMark) {
  const struct {
    double Amount;
    double Bar;
    const char* Mark;
  } cases[] = {{0.75, 0, ""}, {1.49, 1.49, "$1"}, {0, 0, ""}, {250.6, 250.6, "$251"}};
  for (const auto& c : cases) {
    const double bar = AddSavingsBarValue(Currency(c.Amount));
    EXPECT_DOUBLE_EQ(bar, c.Bar) << c.Amount;
    EXPECT_EQ(AddSavingsMarkText(bar), c.Mark) << c.Amount;
  }
}

TEST(TaxationChartModels, TheShortfallPieHasOneSliceABracketTruncated) {
  TShortfallBrackets brackets;
  brackets.Add(Currency(12), Currency(1234.99));
  brackets.Add(Currency(22), Currency(500.5));
  const TTaxChartSeries pie = ShortfallByBracketPie(brackets);
  ASSERT_EQ(pie.Points.size(), 2u);
  EXPECT_EQ(pie.Points[0].Label, "12%");
  EXPECT_EQ(pie.Points[1].Label, "22%");
  EXPECT_EQ(pie.Points[0].Value, 1234);
  EXPECT_EQ(pie.Points[1].Value, 500);
  EXPECT_EQ(pie.Marks[0], "12%\r$1,234");
}

TEST(TaxationChartModels, TheNeedPieIsSortedAndLabelledWithFourDecimals) {
  TRetireIncomeTaxTiers need;
  need.Add(22, Currency(3000));
  need.Add(12.125, Currency(1000));
  const TTaxChartSeries pie = NeedByBracketPie(need);
  ASSERT_EQ(pie.Points.size(), 2u);
  EXPECT_EQ(pie.Points[0].Label, "12.125%");
  EXPECT_EQ(pie.Points[0].Value, 1000);
  EXPECT_EQ(pie.Marks[1], "22%\r$3,000");
}

TEST(TaxationChartModels, IncomeAgainstTaxationNeedsGrossIncome) {
  EXPECT_TRUE(IncomeVsTaxationPie(Currency(0), Currency(0), Currency(0)).Points.empty());
  const TTaxChartSeries pie = IncomeVsTaxationPie(Currency(1000), Currency(800), Currency(200));
  ASSERT_EQ(pie.Points.size(), 2u);
  EXPECT_EQ(pie.Points[0].Label, "Income");
  EXPECT_EQ(pie.Marks[0], "After-Tax Income\r$800\r80.0%");
  EXPECT_EQ(pie.Marks[1], "Taxation\r$200\r20.0%");
}

TEST(TaxationChartModels, AnAccountWithoutIncomeInABracketKeepsItsPlace) {
  const std::vector<std::string> accounts{"IRA", "401(k)", "Roth"};
  const std::vector<double> rates{12, 22};
  const auto series = AccountIncomeByBracket(accounts, rates, [](int aAccount, double aRate) {
    if (aAccount == 1 && aRate == 22) return Currency(0);
    return Currency(100 * (aAccount + 1));
  });
  ASSERT_EQ(series.size(), 2u);
  EXPECT_EQ(series[1].Title, "22%");
  ASSERT_EQ(series[1].Points.size(), 3u);
  EXPECT_EQ(series[1].Points[1], (TTaxChartPoint{"401(k)", 0, true}));
  EXPECT_EQ(series[1].Points[2], (TTaxChartPoint{"Roth", 300, false}));
  EXPECT_FALSE(series[0].Points[1].Empty);
}

TEST(TaxationChartModels, YearlySeriesLabelYearsAndMarkYearsWithoutValuesEmpty) {
  TAnnualTaxationItems years(nullptr);
  years.Rebuild(2030, 2031);
  years[0]->NeedTiers().Add(12, Currency(1000.7));
  years[1]->NeedTiers().Add(22, Currency(50));
  years[0]->ShortfallBrackets().Add(Currency(12), Currency(300));
  for (const TAnnualTaxationItem* year : years) years.CollectYear(*year);
  years.SortRates();
  const auto need = YearlyNeedByBracket(years);
  ASSERT_EQ(need.size(), 2u);
  EXPECT_EQ(need[0].Title, "12%");
  EXPECT_EQ(need[0].Points[0], (TTaxChartPoint{"2030", 1000, false}));
  EXPECT_EQ(need[0].Points[1], (TTaxChartPoint{"2031", 0, true}));
  EXPECT_EQ(need[1].Points[1], (TTaxChartPoint{"2031", 50, false}));
  const auto shortfall = YearlyShortfallByBracket(years);
  ASSERT_EQ(shortfall.size(), 1u);
  EXPECT_EQ(shortfall[0].Points[0], (TTaxChartPoint{"2030", 300, false}));
  EXPECT_TRUE(shortfall[0].Points[1].Empty);
}

}  // namespace
}  // namespace kivu
