#pragma once
// What the group reports of a batch gap run take from the participant gap
// layout: which of the 29 summary charts appear and in what order, the
// ranges by which participants are grouped, the chart colours, the word for
// "qualified" participants, the highly-compensated-employee income level,
// the date formats and the sort field of the age and funding report.
#include <memory>
#include <string>
#include <vector>

#include "gap_core/settings/gap_chart_config.h"
#include "shared/highlight_colors.h"
#include "shared/owned_list.h"

namespace kivu {

class TMemIniFile;

enum TBatchSumQualifiedFieldText : int { bsqftEligible, bsqftQualified };
inline constexpr const char* kBatchSumQualifiedFieldTextNames[] = {"Eligible", "Qualified"};
enum TBPColorMethod : int { bpcmTheme, bpcmCustom };
inline constexpr const char* kBPColorMethodNames[] = {"Color Theme", "Custom Colors"};
enum TBPFundingSortField : int { bpfsfName, bpfsAge, bpfsPercentFunded };
inline constexpr const char* kBPFundingSortFieldNames[] = {"Name", "Age", "Percent Funded"};
inline constexpr const char* kRetireActArrayColorThemeNames[] = {
    "Default", "Harmony", "Soft-Pastel", "Pastel", "Bright", "Soft", "Ocean", "Vintage", "Violet", "Custom"};

// The summary charts, by ID.
inline constexpr int kGapSummaryChartCount = 29;
inline constexpr const char* kQualifiedTag = "%Qualified%";
struct TGapSummaryChartInfo {
  const char* Key;
  const char* Caption;  // in the layout editor's list
  const char* Title;    // as printed
};
// Raises EKIVUException for an ID outside 0 to 28.
const TGapSummaryChartInfo& GapSummaryChartInfo(int aID);
// "Default description placeholder for " and the chart's name; the
// "%Qualified%" tag left for the caller.
std::string GapSummaryChartDescription(int aID);

class TGapSummaryChartItem {
public:
  void Assign(const TGapSummaryChartItem& aItem) { *this = aItem; }
  bool Visible = false;
  std::string Name;
  int ID = 0;
};

class TGapSummaryRangeItem {
public:
  void Assign(const TGapSummaryRangeItem& aItem) { *this = aItem; }
  int ID = 0;
  double Min = 0;  // negative: open below
  double Max = 0;  // negative: open above
  std::string Text;
};

// The ranges of one grouping ("Age", "Income", "Yos", "Contrib", "Replace").
class TGapSummaryRange {
public:
  TGapSummaryRange() = default;
  TGapSummaryRange(const TGapSummaryRange&) = delete;
  TGapSummaryRange& operator=(const TGapSummaryRange&) = delete;

  void Assign(const TGapSummaryRange& aRange);
  void Clear() { FItems.Clear(); }
  // An index outside the list is ignored.
  void Delete(int aIndex);
  // The item at that position, appending empty items (ID = position) up to it.
  TGapSummaryRangeItem* GetItem(int aIndex);
  const TGapSummaryRangeItem* Items(int aIndex) const { return FItems.Items(aIndex); }
  int Count() const { return FItems.Count(); }
  // The position of the first item that holds the value, -1 for none: with
  // EqualMin Min <= v < Max, otherwise Min < v <= Max; an open side always
  // holds, and Min = Max = v always matches.
  int IndexOfValue(double aValue) const;
  static bool Holds(const TGapSummaryRangeItem& aItem, bool aEqualMin, double aValue);

  std::string Name;
  int ID = 0;
  bool EqualMin = false;

private:
  TOwnedList<TGapSummaryRangeItem> FItems;
};

class TGapSummaryOptions {
public:
  static constexpr const char* kDefaultDateFormat = "mm/dd/yyyy";
  static const char* const kRangeNames[5];

  TGapSummaryOptions();
  TGapSummaryOptions(const TGapSummaryOptions&) = delete;
  TGapSummaryOptions& operator=(const TGapSummaryOptions&) = delete;

  void Assign(const TGapSummaryOptions& aOptions);
  // Section aSection + "_Summary".
  void LoadSettings(const TMemIniFile& aIni, const std::string& aSection);
  void SaveSettings(TMemIniFile& aIni, const std::string& aSection) const;
  void LoadDefaults();
  void LoadColorDefaults();
  // The defaults of the grouping of that name (case ignored); all five for "".
  void LoadRangeDefaults(const std::string& aName);

  // Charts: the one at a position, empty ones appended up to it.
  TGapSummaryChartItem* GetChart(int aIndex);
  const TGapSummaryChartItem* Chart(int aIndex) const { return FCharts.Items(aIndex); }
  int ChartCount() const { return FCharts.Count(); }
  void DeleteChart(int aIndex) { FCharts.Delete(aIndex); }
  void ClearCharts() { FCharts.Clear(); }

  // Ranges: by position (empty sets appended up to it) or by name (the first
  // of that name or without a name, which takes it; else a new one).
  TGapSummaryRange* GetRangeByIndex(int aIndex);
  TGapSummaryRange* GetRangeByName(const std::string& aName);
  bool RangeExists(const std::string& aName) const;
  void DeleteRange(int aIndex) { FRanges.Delete(aIndex); }
  void DeleteRange(const std::string& aName);
  void ClearRanges() { FRanges.Clear(); }
  int RangeCount() const { return FRanges.Count(); }

  // The custom list, or the theme's palette (made again whenever the theme
  // differs from the one it was made for).
  const TColorList& Colors() const;
  TColorList& CustomColors() { return FColors; }
  const TColorList& CustomColors() const { return FColors; }
  std::string QualifiedFieldText() const { return kBatchSumQualifiedFieldTextNames[FQualifiedFieldIndex()]; }
  // The HCE income level in dollars: the custom one, or the current limit.
  double ActiveHCE() const;
  // The first "%Qualified%" replaced by QualifiedFieldText.
  std::string GetQualifiedPlanText(const std::string& aTaggedStr) const;
  // The current limit (IRC 414(q)) in dollars.
  static double CurrentHCELimit();

  std::string MonthlyDateFormat = kDefaultDateFormat;
  std::string AnnualDateFormat = kDefaultDateFormat;
  bool UseCustomHCELevel = false;
  double CustomHCEIncome = 0;
  bool Charts3D = false;
  bool GridsVisible = true;
  bool DefaultColors = false;
  TBatchSumQualifiedFieldText QualifiedField = bsqftEligible;
  TBPColorMethod ColorMethod = bpcmCustom;
  TRetireActArrayColorTheme ColorTheme = raactDefault;
  TBPFundingSortField ClientSortField = bpfsfName;

private:
  int FQualifiedFieldIndex() const { return QualifiedField == bsqftQualified ? 1 : 0; }
  void ResetCharts();
  TColorList FColors;
  TOwnedList<TGapSummaryChartItem> FCharts;
  TOwnedList<TGapSummaryRange> FRanges;
  mutable TColorList FThemeColors;
  mutable bool FThemeColorsMade = false;
  mutable TRetireActArrayColorTheme FThemeColorsTheme = raactDefault;
};

}  // namespace kivu
