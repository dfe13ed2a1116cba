#pragma once
// The retirement budget chart as data: the colour of each priority, each
// priority and category pair and each budget item, given from the budget
// colour array in three independent runs, and the series of the stacked
// bars per year or the slices of a pie (the average of all years or one
// year), by item, category or priority, in average monthly money, annual
// money or percent of the year's expense. The Retirement Budget page draws
// what this builds.
#include <memory>
#include <string>
#include <vector>

#include "gap_core/settings/gap_settings_enums.h"
#include "model/income_need/income_need_enums.h"
#include "shared/highlight_colors.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireBudgetIncomeNeeds;
class TRetireBudgetItems;

struct TRetireBudgetPriorityColor {
  TColor FColor = 0;
  TRetireBudgetPriority FPriority = rbpEssential;
};

struct TRetireBudgetCategoryColor : TRetireBudgetPriorityColor {
  TRetireBudgetCategory FCategory = rbcHousing;
};

struct TRetireBudgetItemColor : TRetireBudgetCategoryColor {
  TRetireBudgetDescrip FItem = rbdMortage;
};

// An owning list of colour entries. Add appends without looking for the
// key; Find gives the first entry of the key in list order; Color gives its
// colour, black (0) for a key without an entry.
template <class T>
class TRetireBudgetColorList {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const T& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }

protected:
  T* Append(T aEntry) {
    FItems.push_back(std::make_unique<T>(aEntry));
    return FItems.back().get();
  }
  template <class TMatch>
  const T* FindIf(TMatch aMatch) const {
    for (const auto& item : FItems)
      if (aMatch(*item)) return item.get();
    return nullptr;
  }

private:
  std::vector<std::unique_ptr<T>> FItems;
};

class TRetireBudgetPriorityColors : public TRetireBudgetColorList<TRetireBudgetPriorityColor> {
public:
  TRetireBudgetPriorityColor* Add(TRetireBudgetPriority aPriority, TColor aColor);
  const TRetireBudgetPriorityColor* Find(TRetireBudgetPriority aPriority) const;
  TColor Color(TRetireBudgetPriority aPriority) const;
};

class TRetireBudgetCategoryColors : public TRetireBudgetColorList<TRetireBudgetCategoryColor> {
public:
  TRetireBudgetCategoryColor* Add(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory, TColor aColor);
  const TRetireBudgetCategoryColor* Find(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory) const;
  TColor Color(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory) const;
};

class TRetireBudgetItemColors : public TRetireBudgetColorList<TRetireBudgetItemColor> {
public:
  TRetireBudgetItemColor* Add(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory,
                              TRetireBudgetDescrip aItem, TColor aColor);
  const TRetireBudgetItemColor* Find(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory,
                                     TRetireBudgetDescrip aItem) const;
  TColor Color(TRetireBudgetPriority aPriority, TRetireBudgetCategory aCategory, TRetireBudgetDescrip aItem) const;
};

struct TRetireBudgetColors {
  TRetireBudgetPriorityColors Priorities;
  TRetireBudgetCategoryColors Categories;
  TRetireBudgetItemColors Items;
};

// The colour array of the budget settings, or the eight default colours
// when it holds none (a stored array whose colours were all skipped).
std::vector<TColor> BudgetPalette(const std::vector<TColor>& aSeriesColors);

// Clears the lists and gives, in enumeration order, each priority, each
// priority and category pair, and each built-in item whose value in the
// averages is above 0 the next colour of its own run; the colour of count n
// is palette entry n, lighter and then darker beyond the palette's end.
void AssignBudgetColors(const TRetireBudgetIncomeNeeds& aAverages, const std::vector<TColor>& aSeriesColors,
                        TRetireBudgetColors& aColors);

// One period as the chart reads it.
struct TBudgetChartPeriod {
  int Year = 0;
  int NumMonths = 1;
  const TRetireBudgetIncomeNeeds* Needs = nullptr;
};

struct TBudgetChartInput {
  TRetireBudgetChartType ChartType = rbctMultiYearBar;
  TRetireBudgetDisplayValue DisplayValue = rbdvAvgMonthly;
  TRetireBudgetValueOption ValueOption = rbvoItemizeValue;
  // The averages of all retirement months (monthly money).
  const TRetireBudgetIncomeNeeds* Averages = nullptr;
  std::vector<TBudgetChartPeriod> MonthlyAvgs;
  std::vector<TBudgetChartPeriod> AnnualValues;
  // The budget model's items; the itemized bars sort them, largest first.
  TRetireBudgetItems* Items = nullptr;
  // The single-year pie's position among the annual periods.
  int YearPosition = 0;
};

struct TBudgetChartPoint {
  std::string Label;
  double Value = 0;  // currency units
  bool Null = false;
};

struct TBudgetChartSeries {
  std::string Title;
  TColor Color = 0;
  std::vector<TBudgetChartPoint> Points;
  // Shown only with at least one present point.
  bool Active = true;
};

struct TBudgetChartSlice {
  std::string Label;
  double Value = 0;  // currency units, multiplier applied
  TColor Color = 0;
};

struct TBudgetChartModel {
  bool Pie = false;
  std::string Title;
  std::string SubTitle;
  std::string LeftAxisTitle;
  std::string BottomAxisTitle;
  // Bars stacked to 100 percent.
  bool Stacked100 = false;
  // The legend tells each slice's percent (else its value).
  bool LegendPercent = false;
  std::vector<TBudgetChartSeries> Series;
  std::vector<TBudgetChartSlice> Slices;
  // The single-year pie: the track bar's maximum and position (both 0
  // without an annual period, when the pie has no slices).
  int YearMax = 0;
  int YearPosition = 0;
  double Multiplier = 1;
};

TBudgetChartModel BuildBudgetChart(const TBudgetChartInput& aInput, const TRetireBudgetColors& aColors);

// A slice's mark: empty below a cent, else "<label>:" a carriage return and
// the money without cents.
std::string BudgetMarkText(const std::string& aLabel, double aValue);
// A slice's legend line: its percent of the pie or its value, then its label.
std::string BudgetLegendText(const TBudgetChartModel& aModel, int aSlice);

// The chart type and value option of a report graphic's name (any letter
// case): "BudgetBarItems", "BudgetPieItems", "BudgetBarCategories",
// "BudgetPieCategories", "BudgetBarPriorities", "BudgetPiePriorities".
bool BudgetGraphicOptions(const std::string& aName, TRetireBudgetChartType& aChartType,
                          TRetireBudgetValueOption& aValueOption);

}  // namespace kivu
