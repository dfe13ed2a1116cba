#include "gap_core/results/retire_budget_chart.h"

#include <algorithm>
#include <cmath>

#include "engine/retire_budget_items.h"
#include "gap_core/settings/retire_budget_setup.h"
#include "model/income_need/budget_catalogue.h"
#include "model/income_need/budget_needs.h"
#include "shared/color_routines.h"
#include "shared/enum_info.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr TRetireBudgetPriority kPriorities[] = {rbpEssential, rbpImportant, rbpDiscretionary};
constexpr TRetireBudgetCategory kCategories[] = {rbcHousing,    rbcMeals, rbcPersonal, rbcHealthCare, rbcFamilyCare,
                                                 rbcTransport, rbcTaxes, rbcLeisure,  rbcMisc};
constexpr int kDescripCount = rbdTheater + 1;

std::string Name(TRetireBudgetPriority aPriority) { return std::string(EnumText(aPriority)); }
std::string Name(TRetireBudgetCategory aCategory) { return std::string(EnumText(aCategory)); }

double Money(Currency aValue) { return aValue.ToDouble(); }

// Where a bar point or a slice counts: above 0.
bool Present(double aValue) { return aValue > 0; }

std::vector<TBudgetChartPoint> Points(const std::vector<TBudgetChartPeriod>& aPeriods,
                                      const auto& aValueOf) {
  std::vector<TBudgetChartPoint> points;
  for (const TBudgetChartPeriod& period : aPeriods) {
    TBudgetChartPoint point;
    point.Label = std::to_string(period.Year);
    point.Value = period.Needs ? Money(aValueOf(*period.Needs)) : 0;
    point.Null = !Present(point.Value);
    if (point.Null) point.Value = 0;
    points.push_back(std::move(point));
  }
  return points;
}

void BuildBars(const TBudgetChartInput& aInput, const TRetireBudgetColors& aColors, TBudgetChartModel& aModel) {
  const bool monthly = aInput.DisplayValue == rbdvAvgMonthly;
  const std::vector<TBudgetChartPeriod>& periods = monthly ? aInput.MonthlyAvgs : aInput.AnnualValues;
  aModel.LeftAxisTitle = monthly                                 ? "Average Monthly Budget Need"
                         : aInput.DisplayValue == rbdvAnnual ? "Annual Budget Need"
                                                                 : "Percent of Expense";
  aModel.Stacked100 = aInput.DisplayValue == rbdvPercent;
  aModel.Title = "Retirement Budget by Year";
  aModel.BottomAxisTitle = "Retirement Years";
  const TRetireBudgetIncomeNeeds* averages = aInput.Averages;
  switch (aInput.ValueOption) {
    case rbvoCategoryValue:
      if (!averages) return;
      for (TRetireBudgetPriority p : kPriorities)
        for (TRetireBudgetCategory c : kCategories) {
          if (!averages->GetHasCategoryValue(p, c)) continue;
          aModel.Series.push_back({Format("%s (%s)", {Name(c), Name(p)}), aColors.Categories.Color(p, c),
                                   Points(periods, [&](const TRetireBudgetIncomeNeeds& n) {
                                     return n.GetCategoryValue(p, c);
                                   })});
        }
      break;
    case rbvoPriorityValue:
      if (!averages) return;
      for (TRetireBudgetPriority p : kPriorities) {
        if (!averages->GetHasPriorityValue(p)) continue;
        aModel.Series.push_back({Name(p), aColors.Priorities.Color(p),
                                 Points(periods, [&](const TRetireBudgetIncomeNeeds& n) {
                                   return n.GetPriorityValue(p);
                                 })});
      }
      break;
    default: {
      if (!aInput.Items) return;
      aInput.Items->SortDescending();
      for (const TRetireBudgetItem* item : *aInput.Items) {
        if (!(item->Value() > Currency())) continue;
        TBudgetChartSeries series{item->Description,
                                  aColors.Items.Color(item->Priority, item->Category, item->Descrip),
                                  Points(periods, [&](const TRetireBudgetIncomeNeeds& n) {
                                    return n.GetDescripValue(item->Priority, item->Category, item->Descrip);
                                  })};
        series.Active = std::any_of(series.Points.begin(), series.Points.end(),
                                    [](const TBudgetChartPoint& p) { return !p.Null; });
        aModel.Series.push_back(std::move(series));
      }
      break;
    }
  }
}

void BuildPie(const TBudgetChartInput& aInput, const TRetireBudgetColors& aColors, TBudgetChartModel& aModel) {
  aModel.Pie = true;
  const bool annualPie = aInput.ChartType == rbctAnnualPie;
  const TRetireBudgetIncomeNeeds* needs = aInput.Averages;
  int year = 0, months = 1;
  if (annualPie) {
    const int count = static_cast<int>(aInput.AnnualValues.size());
    aModel.YearMax = std::max(0, count - 1);
    aModel.YearPosition = std::clamp(aInput.YearPosition, 0, aModel.YearMax);
    // Without an annual period there is no year to show: an empty pie.
    needs = nullptr;
    if (count > 0) {
      const TBudgetChartPeriod& period = aInput.AnnualValues[static_cast<std::size_t>(aModel.YearPosition)];
      needs = period.Needs;
      year = period.Year;
      months = period.NumMonths;
    }
  }
  std::string word;
  switch (aInput.DisplayValue) {
    case rbdvAvgMonthly: word = "Monthly"; break;
    case rbdvAnnual: word = "Annual"; break;
    case rbdvPercent: word = "Percent of"; break;
  }
  if (!annualPie) aModel.Title = Format("Average %s Expenses for Retirement", {word});
  else if (!aInput.AnnualValues.empty()) aModel.Title = Format("Average %s Expense for %d", {word, year});
  double multiplier = 1;
  if (!annualPie && aInput.DisplayValue == rbdvAnnual) multiplier = 12;
  if (annualPie && aInput.DisplayValue == rbdvAvgMonthly && months >= 1) multiplier = 1.0 / months;
  aModel.Multiplier = multiplier;
  aModel.LegendPercent = aInput.DisplayValue == rbdvPercent;
  if (aInput.ValueOption == rbvoCategoryValue) aModel.SubTitle = "Expenses by Category";
  else if (aInput.ValueOption == rbvoPriorityValue) aModel.SubTitle = "Expenses by Priority";
  if (!needs) return;
  const auto add = [&](std::string aLabel, Currency aValue, TColor aColor) {
    const double value = Money(aValue) * multiplier;
    if (Present(Money(aValue))) aModel.Slices.push_back({std::move(aLabel), value, aColor});
  };
  switch (aInput.ValueOption) {
    case rbvoCategoryValue:
      for (TRetireBudgetPriority p : kPriorities)
        for (TRetireBudgetCategory c : kCategories)
          add(Format("%s (%s)", {Name(c), Name(p)}), needs->GetCategoryValue(p, c), aColors.Categories.Color(p, c));
      break;
    case rbvoPriorityValue:
      for (TRetireBudgetPriority p : kPriorities) add(Name(p), needs->GetPriorityValue(p), aColors.Priorities.Color(p));
      break;
    default:
      for (const TRetireBudgetIncomeNeed* need : *needs)
        for (TRetireBudgetPriority p : kPriorities)
          add(Format("%s (%s: %s)", {need->Name(), Name(p), Name(need->Category())}), need->GetValue(p),
              aColors.Items.Color(p, need->Category(), need->Descript()));
      break;
  }
}

}  // namespace

// ---- Colour lists ----

TRetireBudgetPriorityColor* TRetireBudgetPriorityColors::Add(TRetireBudgetPriority aPriority, TColor aColor) {
  TRetireBudgetPriorityColor entry;
  entry.FColor = aColor;
  entry.FPriority = aPriority;
  return Append(entry);
}

const TRetireBudgetPriorityColor* TRetireBudgetPriorityColors::Find(TRetireBudgetPriority aPriority) const {
  return FindIf([&](const TRetireBudgetPriorityColor& e) { return e.FPriority == aPriority; });
}

TColor TRetireBudgetPriorityColors::Color(TRetireBudgetPriority aPriority) const {
  const TRetireBudgetPriorityColor* entry = Find(aPriority);
  return entry ? entry->FColor : 0;
}

TRetireBudgetCategoryColor* TRetireBudgetCategoryColors::Add(TRetireBudgetPriority aPriority,
                                                             TRetireBudgetCategory aCategory, TColor aColor) {
  TRetireBudgetCategoryColor entry;
  entry.FColor = aColor;
  entry.FPriority = aPriority;
  entry.FCategory = aCategory;
  return Append(entry);
}

const TRetireBudgetCategoryColor* TRetireBudgetCategoryColors::Find(TRetireBudgetPriority aPriority,
                                                                    TRetireBudgetCategory aCategory) const {
  return FindIf([&](const TRetireBudgetCategoryColor& e) { return e.FPriority == aPriority && e.FCategory == aCategory; });
}

TColor TRetireBudgetCategoryColors::Color(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory) const {
  const TRetireBudgetCategoryColor* entry = Find(aPriority, aCategory);
  return entry ? entry->FColor : 0;
}

TRetireBudgetItemColor* TRetireBudgetItemColors::Add(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory,
                                                     TRetireBudgetDescrip aItem, TColor aColor) {
  TRetireBudgetItemColor entry;
  entry.FColor = aColor;
  entry.FPriority = aPriority;
  entry.FCategory = aCategory;
  entry.FItem = aItem;
  return Append(entry);
}

const TRetireBudgetItemColor* TRetireBudgetItemColors::Find(TRetireBudgetPriority aPriority,
                                                            TRetireBudgetCategory aCategory,
                                                            TRetireBudgetDescrip aItem) const {
  return FindIf([&](const TRetireBudgetItemColor& e) {
    return e.FPriority == aPriority && e.FCategory == aCategory && e.FItem == aItem;
  });
}

TColor TRetireBudgetItemColors::Color(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory,
                                      TRetireBudgetDescrip aItem) const {
  const TRetireBudgetItemColor* entry = Find(aPriority, aCategory, aItem);
  return entry ? entry->FColor : 0;
}

// ---- Colour assignment ----

std::vector<TColor> BudgetPalette(const std::vector<TColor>& aSeriesColors) {
  if (!aSeriesColors.empty()) return aSeriesColors;
  std::vector<TColor> defaults;
  for (int i = 0; i < TRetireBudgetSetup::DefaultColorCount; ++i)
    defaults.push_back(TRetireBudgetSetup::GetDefaultColor(i));
  return defaults;
}

void AssignBudgetColors(const TRetireBudgetIncomeNeeds& aAverages, const std::vector<TColor>& aSeriesColors,
                        TRetireBudgetColors& aColors) {
  aColors.Priorities.Clear();
  aColors.Categories.Clear();
  aColors.Items.Clear();
  const std::vector<TColor> palette = BudgetPalette(aSeriesColors);
  int priorities = 0, categories = 0, items = 0;
  for (TRetireBudgetPriority p : kPriorities)
    if (aAverages.GetHasPriorityValue(p)) aColors.Priorities.Add(p, GetPaletteColor(palette, priorities++));
  for (TRetireBudgetPriority p : kPriorities)
    for (TRetireBudgetCategory c : kCategories)
      if (aAverages.GetHasCategoryValue(p, c)) aColors.Categories.Add(p, c, GetPaletteColor(palette, categories++));
  for (TRetireBudgetPriority p : kPriorities)
    for (TRetireBudgetCategory c : kCategories)
      for (int d = 0; d < kDescripCount; ++d) {
        const auto descrip = static_cast<TRetireBudgetDescrip>(d);
        if (IsRetireBudgetExpense(c, descrip) && aAverages.GetHasDescripValue(p, c, descrip))
          aColors.Items.Add(p, c, descrip, GetPaletteColor(palette, items++));
      }
}

// ---- The chart ----

TBudgetChartModel BuildBudgetChart(const TBudgetChartInput& aInput, const TRetireBudgetColors& aColors) {
  TBudgetChartModel model;
  if (aInput.ChartType == rbctOnePie || aInput.ChartType == rbctAnnualPie) BuildPie(aInput, aColors, model);
  else BuildBars(aInput, aColors, model);
  return model;
}

std::string BudgetMarkText(const std::string& aLabel, double aValue) {
  if (aValue < 0.01) return {};
  return aLabel + ":\r" + Format("%.0m", {Currency(aValue)});
}

std::string BudgetLegendText(const TBudgetChartModel& aModel, int aSlice) {
  if (aSlice < 0 || aSlice >= static_cast<int>(aModel.Slices.size())) return {};
  const TBudgetChartSlice& slice = aModel.Slices[static_cast<std::size_t>(aSlice)];
  if (!aModel.LegendPercent) return Format("%.0n", {slice.Value}) + " " + slice.Label;
  double total = 0;
  for (const TBudgetChartSlice& s : aModel.Slices) total += s.Value;
  const double percent = total > 0 ? slice.Value / total * 100 : 0;
  std::string text = Format("%.1f", {percent});
  if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text + "% " + slice.Label;
}

bool BudgetGraphicOptions(const std::string& aName, TRetireBudgetChartType& aChartType,
                          TRetireBudgetValueOption& aValueOption) {
  struct TRow {
    const char* Name;
    TRetireBudgetChartType ChartType;
    TRetireBudgetValueOption ValueOption;
  };
  static constexpr TRow kRows[] = {
      {"BudgetBarItems", rbctMultiYearBar, rbvoItemizeValue},
      {"BudgetPieItems", rbctOnePie, rbvoItemizeValue},
      {"BudgetBarCategories", rbctMultiYearBar, rbvoCategoryValue},
      {"BudgetPieCategories", rbctOnePie, rbvoCategoryValue},
      {"BudgetBarPriorities", rbctMultiYearBar, rbvoPriorityValue},
      {"BudgetPiePriorities", rbctOnePie, rbvoPriorityValue},
  };
  for (const TRow& row : kRows)
    if (SameText(aName, row.Name)) {
      aChartType = row.ChartType;
      aValueOption = row.ValueOption;
      return true;
    }
  return false;
}

}  // namespace kivu
