#pragma once
// The charts of the "Retirement Years" page as data: for every period of the
// projection its label, the income each account pays or its balance, the
// income need and the shortfall, built into the bar series of the multi-year
// chart (with the years whose captions turn red) or into the slices of the
// single-year pie. The page renders what this builds and reads nothing else
// of the projection for its charts.
#include <functional>
#include <string>
#include <vector>

#include "shared/color_routines.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireAccount;
class TRetireCalcs;
class TRetireValuesTimePeriods;

// What the chart shows; stored by ordinal.
enum TRetirementValuesView : int { rvvIncomes, rvvBalances, rvvBoth };
// Which period list the chart draws.
enum TRetireChartVertAxis : int { rvAvgMonthly, rvAnnual, rvMonthly };
enum TRetireChartLegendPos : int { rclpBottom, rclpRight, rclpTop, rclpLeft };
// What labels the time axis.
enum TRetireIncomesBottomAxisType : int { ribatDate, ribatAges, ribatCalendarYear, ribatRetireYear };

// "Average Monthly", "Annual", "Monthly".
std::string RetireChartVertAxisName(TRetireChartVertAxis aAxis);
// "Date", "Client/Spouse's Age", "Calendar Year", "Retirement Year".
std::string RetireIncomesBottomAxisTitle(TRetireIncomesBottomAxisType aAxis);
// A stored ordinal, or 0 when it lies outside 0..aHigh.
int StoredChoice(int aValue, int aHigh);

// The ages label: the client's whole age alone without a spouse; with one
// "client/spouse", each "--" when that age truncates to 0.
std::string FormatAgesLabel(bool aHasSpouse, double aClientAge, double aSpouseAge);

struct TRetireYearsChartAccount {
  std::string Name;  // the short name
  TColor Color = 0;
  bool PaysIncome = false;  // drawn in the multi-year incomes chart
  bool HasBalance = false;  // drawn in the multi-year balances chart
};

// One period, in currency units; Incomes and Balances by account index.
struct TRetireYearsChartPeriod {
  TDateTime Date = 0;
  int Year = 0;
  double ClientAge = 0, SpouseAge = 0;  // 0 for a person not alive
  double Need = 0;
  double Shortfall = 0;
  double TotalIncome = 0;
  double TotalBalance = 0;
  std::vector<double> Incomes;
  std::vector<double> Balances;
};

struct TRetireYearsChartData {
  // Every account of the projection; the multi-year charts take those with
  // PaysIncome or HasBalance in the order of IncomeOrder or BalanceOrder.
  std::vector<TRetireYearsChartAccount> Accounts;
  std::vector<int> IncomeOrder;
  std::vector<int> BalanceOrder;
  std::vector<TRetireYearsChartPeriod> Periods;
};

struct TRetireYearsChartOptions {
  TRetireChartVertAxis VertAxis = rvAvgMonthly;
  TRetireIncomesBottomAxisType HorzAxis = ribatAges;
  bool HasSpouse = false;
  bool Simplified = false;  // income against shortfall instead of by account
  bool IncomeNeedLine = false;
  bool RedCaptions = false;
  bool SingleYearTotal = true;
  TColor IncomeNeedColor = 0;
  TColor ShortfallColor = 0;
  TColor GroupedIncomeColor = 0;
  int ShortfallTransparency = 0;
};

// The label of the period at aIndex on the time axis.
std::string RetireYearsPointLabel(int aIndex, const TRetireYearsChartPeriod& aPeriod,
                                  const TRetireYearsChartOptions& aOptions);

enum class TRetireYearsSeriesKind { Bar, Line };

struct TRetireYearsChartPoint {
  double Value = 0;
  bool Null = false;
};

struct TRetireYearsChartSeries {
  std::string Title;
  TRetireYearsSeriesKind Kind = TRetireYearsSeriesKind::Bar;
  TColor Color = 0;
  int Transparency = 0;
  // Drawn as an outline: a clear brush with a grey dotted pen.
  bool Outline = false;
  std::vector<TRetireYearsChartPoint> Points;  // one per period
};

struct TRetireYearsBarChart {
  std::string BottomTitle;
  std::string LeftTitle;
  std::vector<std::string> Labels;             // one per period
  std::vector<TRetireYearsChartSeries> Series;  // in drawing order
  std::vector<int> RedYears;                    // period indexes with a red caption
};

// aBalances false: incomes, true: balances.
TRetireYearsBarChart BuildRetireYearsBars(const TRetireYearsChartData& aData, bool aBalances,
                                          const TRetireYearsChartOptions& aOptions);

struct TRetireYearsPieSlice {
  std::string Label;
  TColor Color = 0;
  double Value = 0;  // truncated to whole currency units
};

struct TRetireYearsPieChart {
  // No period to show: the chart stays empty.
  bool Empty = true;
  int YearIdx = -1;  // the index actually shown
  int Year = 0;      // the shown period's year
  std::string Title;
  std::string Subtitle;  // empty unless the total is asked for
  std::vector<TRetireYearsPieSlice> Slices;
};

// aYearIdx at or beyond the period count shows the last period.
TRetireYearsPieChart BuildRetireYearsPie(const TRetireYearsChartData& aData, bool aBalances, int aYearIdx,
                                         const TRetireYearsChartOptions& aOptions);
// A slice's mark: empty below 0.01, else the label, a line break and "%.0m".
std::string RetireYearsPieMarkText(const std::string& aLabel, double aValue);

// ---- Reading the projection ----

using TRetireYearsColorFunc = std::function<TColor(const TRetireAccount&)>;

// The period list the chart draws: the monthly periods for balances drawn as
// areas, else the list of the vertical axis.
TRetireValuesTimePeriods& RetireYearsChartPeriods(TRetireCalcs& aCalcs, TRetirementValuesView aView,
                                                  bool aAreaBalances, TRetireChartVertAxis aAxis);
// The chart data of the periods; incomes after tax without transfers.
TRetireYearsChartData ReadRetireYearsChartData(TRetireCalcs& aCalcs, const TRetireValuesTimePeriods& aPeriods,
                                               bool aIncludeExcess, const TRetireYearsColorFunc& aColor);
// The period indexes where the distribution order changes, for the mode of
// the projection: each change year (0 or less meaning the retirement year)
// that starts a year of the list, from the last change to the first.
std::vector<int> RetireYearsDistChangeIndexes(TRetireCalcs& aCalcs, const TRetireValuesTimePeriods& aPeriods);

}  // namespace kivu
