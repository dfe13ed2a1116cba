#include "gap_core/results/taxation_chart_models.h"

#include <cmath>

#include "engine/annual_taxation_items.h"
#include "model/tax/shortfall_brackets.h"
#include "model/tax/withdrawal_tiers.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

std::string WholeMoney(double aValue) { return Format("%.0m", {aValue}); }

TTaxChartPoint Point(std::string aLabel, double aValue) { return {std::move(aLabel), aValue, false}; }
TTaxChartPoint EmptyPoint(std::string aLabel) { return {std::move(aLabel), 0, true}; }

}  // namespace

std::string TaxBracketLabel(double aRate, int aDecimals) { return TrimmedPercent(aRate, aDecimals); }

double TruncatedMoney(Currency aValue) { return std::trunc(aValue.ToDouble()); }

double AddSavingsBarValue(Currency aValue) {
  const double v = aValue.ToDouble();
  return v < 1 ? 0 : v;
}

std::string AddSavingsMarkText(double aValue) { return aValue < 0.5 ? std::string() : WholeMoney(aValue); }

std::vector<TTaxChartSeries> YearlyNeedByBracket(const TAnnualTaxationItems& aYears) {
  std::vector<TTaxChartSeries> result;
  const TDoubleList& rates = aYears.NeedBracketRates();
  for (int i = 0; i < rates.Count(); ++i) {
    TTaxChartSeries s{TaxBracketLabel(rates[i]), i, {}, {}};
    for (const TAnnualTaxationItem* year : aYears) {
      const Currency v = year->NeedTiers().IncomeByBracket(rates[i]);
      const std::string label = std::to_string(year->Year());
      s.Points.push_back(v > Currency() ? Point(label, TruncatedMoney(v)) : EmptyPoint(label));
    }
    result.push_back(std::move(s));
  }
  return result;
}

TTaxChartSeries NeedByBracketPie(const TRetireIncomeTaxTiers& aNeedBrackets) {
  TRetireIncomeTaxTiers sorted(aNeedBrackets);
  sorted.Sort();
  TTaxChartSeries pie;
  for (const TRetireIncomeTaxTier* tier : sorted) {
    const std::string label = TaxBracketLabel(tier->WithdrawalBracket(), 4);
    pie.Points.push_back(Point(label, tier->TaxableIncome().ToDouble()));
    pie.Marks.push_back(label + "\r" + WholeMoney(tier->TaxableIncome().ToDouble()));
  }
  return pie;
}

std::vector<TTaxChartSeries> IncomeAndTaxationByYear(const TAnnualTaxationItems& aYears) {
  TTaxChartSeries income{"After-Tax Income", 0, {}, {}};
  TTaxChartSeries taxes{"Taxation", 1, {}, {}};
  for (const TAnnualTaxationItem* year : aYears) {
    const std::string label = std::to_string(year->Year());
    income.Points.push_back(Point(label, year->GetNetIncome().ToDouble()));
    taxes.Points.push_back(Point(label, year->GetTotalTaxation().ToDouble()));
  }
  return {std::move(income), std::move(taxes)};
}

TTaxChartSeries IncomeVsTaxationPie(Currency aGross, Currency aNet, Currency aTaxes) {
  TTaxChartSeries pie;
  if (aGross <= Currency()) return pie;
  const double gross = aGross.ToDouble();
  pie.Points.push_back(Point("Income", aNet.ToDouble()));
  pie.Marks.push_back(Format("After-Tax Income\r%.0m\r%.1f%%", {aNet.ToDouble(), aNet.ToDouble() / gross * 100}));
  pie.Points.push_back(Point("Taxation", aTaxes.ToDouble()));
  pie.Marks.push_back(Format("Taxation\r%.0m\r%.1f%%", {aTaxes.ToDouble(), aTaxes.ToDouble() / gross * 100}));
  return pie;
}

std::vector<TTaxChartSeries> YearlyShortfallByBracket(const TAnnualTaxationItems& aYears) {
  std::vector<TTaxChartSeries> result;
  int i = 0;
  for (const TShortfallBracket* bracket : aYears.ShortfallBrackets()) {
    TTaxChartSeries s{TaxBracketLabel(bracket->Bracket()), i++, {}, {}};
    for (const TAnnualTaxationItem* year : aYears) {
      const std::string label = std::to_string(year->Year());
      const TShortfallBracket* found = year->ShortfallBrackets().FindBracket(bracket->Bracket());
      s.Points.push_back(found ? Point(label, found->PreTaxShortfall().ToDouble()) : EmptyPoint(label));
    }
    result.push_back(std::move(s));
  }
  return result;
}

TTaxChartSeries ShortfallByBracketPie(const TShortfallBrackets& aBrackets) {
  TTaxChartSeries pie;
  for (const TShortfallBracket* bracket : aBrackets) {
    const double value = TruncatedMoney(bracket->PreTaxShortfall());
    pie.Points.push_back(Point(TaxBracketLabel(bracket->Bracket()), value));
    pie.Marks.push_back(TaxBracketLabel(bracket->Bracket()) + "\r" + WholeMoney(value));
  }
  return pie;
}

std::vector<TTaxChartSeries> AccountIncomeByBracket(const std::vector<std::string>& aAccounts,
                                                    const std::vector<double>& aRates,
                                                    const std::function<Currency(int aAccount, double aRate)>& aIncome) {
  std::vector<TTaxChartSeries> result;
  for (size_t i = 0; i < aRates.size(); ++i) {
    TTaxChartSeries s{TaxBracketLabel(aRates[i]), static_cast<int>(i), {}, {}};
    for (size_t a = 0; a < aAccounts.size(); ++a) {
      const Currency v = aIncome(static_cast<int>(a), aRates[i]);
      s.Points.push_back(v > Currency() ? Point(aAccounts[a], v.ToDouble()) : EmptyPoint(aAccounts[a]));
    }
    result.push_back(std::move(s));
  }
  return result;
}

}  // namespace kivu
