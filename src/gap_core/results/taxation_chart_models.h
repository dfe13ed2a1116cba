#pragma once
// What the Taxation result page's charts show, worked out from the tax-wise
// projection without drawing anything: series of labelled points (an empty
// point keeps its label's place on the axis but has no value), pie slices
// with their mark texts, and the rules for the bracket labels, the truncated
// money values and the additional-savings marks.
#include <functional>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"

namespace kivu {

class TAnnualTaxationItems;
class TRetireIncomeTaxTiers;
class TShortfallBrackets;

struct TTaxChartPoint {
  std::string Label;
  double Value = 0;
  bool Empty = false;
  friend bool operator==(const TTaxChartPoint&, const TTaxChartPoint&) = default;
};

struct TTaxChartSeries {
  std::string Title;
  // The account colour of this index, unless the page gives another.
  int ColorIndex = 0;
  std::vector<TTaxChartPoint> Points;
  // The mark text of each point, by point index (pies only).
  std::vector<std::string> Marks;
};

// A bracket rate as its label: "22%", "12.5%" (aDecimals before trimming).
std::string TaxBracketLabel(double aRate, int aDecimals = 2);
// The whole currency units of a money value, cut towards zero: 1234.99 is 1234.
double TruncatedMoney(Currency aValue);
// An additional-savings amount as its bar shows it: below 1 it is 0.
double AddSavingsBarValue(Currency aValue);
// The mark of an additional-savings bar: empty below 0.5, else whole money.
std::string AddSavingsMarkText(double aValue);

// Per year, the taxable need in each withdrawal bracket met in any year.
std::vector<TTaxChartSeries> YearlyNeedByBracket(const TAnnualTaxationItems& aYears);
// One slice per bracket of the retirement's need (sorted first), each marked
// with its label and its taxable income.
TTaxChartSeries NeedByBracketPie(const TRetireIncomeTaxTiers& aNeedBrackets);
// Two stacked series: each year's after-tax income and taxes.
std::vector<TTaxChartSeries> IncomeAndTaxationByYear(const TAnnualTaxationItems& aYears);
// "Income" and "Taxation" slices of the whole retirement; no slice without
// gross income.
TTaxChartSeries IncomeVsTaxationPie(Currency aGross, Currency aNet, Currency aTaxes);
// Per year, the pre-tax shortfall in each bracket of the retirement's list.
std::vector<TTaxChartSeries> YearlyShortfallByBracket(const TAnnualTaxationItems& aYears);
// One slice per shortfall bracket, its value truncated to whole money.
TTaxChartSeries ShortfallByBracketPie(const TShortfallBrackets& aBrackets);

// One series per rate and in each one point per account: an account without
// income in a rate keeps its place with an empty point.
std::vector<TTaxChartSeries> AccountIncomeByBracket(const std::vector<std::string>& aAccounts,
                                                    const std::vector<double>& aRates,
                                                    const std::function<Currency(int aAccount, double aRate)>& aIncome);

}  // namespace kivu
