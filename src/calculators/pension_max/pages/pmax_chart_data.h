#pragma once
// What the Pension Max charts show, worked out from the model as plain
// values: series with their points, vertical lines with their notes, and
// where the notes go so that none covers another. The sub-pages hand these
// to the chart; tests read them without drawing.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gap_core/settings/pension_max_config.h"

namespace kivu {

class TPMaxPerson;

struct TPMaxChartPoint {
  double X = 0;
  std::optional<double> Y;  // none: an empty point
  std::string Label;
};

struct TPMaxChartSeriesData {
  std::string Title;
  bool Visible = true;
  std::vector<TPMaxChartPoint> Points;
};

// A vertical line at a data X with its note.
struct TPMaxChartMarker {
  bool Active = false;
  double X = 0;
  std::string Name;  // the note's name
  std::string Text;  // lines broken by '\r'
};

// ---- Cash flow ----

enum TPMaxCashFlowSeries : int {
  pcfsPensionPreTax, pcfsPensionAfterTax, pcfsAnnuityPreTax, pcfsAnnuityAfterTax, pcfsSideFundWithdrawal,
  pcfsAccumAfterTaxDiff, pcfsSideFundBalance, pcfsCount,
};

inline constexpr char kPMaxPensionExceedsNote[] = "After-Tax-Income from Pension\rExceeds Annuity";
inline constexpr char kPMaxLifeExpectancyNote[] = "Spouse's Life\rExpectancy";
inline constexpr int kPMaxRedLineColor = 0xFF0000;       // RGB
inline constexpr int kPMaxGreenLineColor = 0x008000;     // RGB
inline constexpr int kPMaxEventLineColor = 0xC0C0C0;     // RGB

struct TPMaxCashFlowChartData {
  std::string LeftTitle;
  std::string BottomTitle;
  std::array<TPMaxChartSeriesData, pcfsCount> Series;
  bool AnnuityItemsEnabled = false;
  bool HasRows = false;
  TPMaxChartMarker PensionExceeds;  // the red line
  TPMaxChartMarker LifeExpectancy;  // the green line
  // The grey dotted lines of the annuity purchases and of the ends of term
  // policies, in placing order.
  std::vector<TPMaxChartMarker> Tools;
};

// The seven series titles (the side-fund ones carry the reserve name).
std::array<std::string, pcfsCount> CashFlowSeriesTitles(const std::string& aReserveName);
// The series' settings switches, in series order.
std::array<bool, pcfsCount> CashFlowSeriesSwitches(const TPensionMaxConfig& aConfig);
void SetCashFlowSeriesSwitches(TPensionMaxConfig& aConfig, const std::array<bool, pcfsCount>& aSwitches);

// The chart for the person's selected option; no rows without one. The
// yearly rows are walked from the first (the first year after the member's
// death), each labelled by its year number on the retirement-year axis.
TPMaxCashFlowChartData BuildCashFlowChart(TPMaxPerson& aPerson, const TPensionMaxConfig& aConfig);

// ---- Placing the notes ----

struct TPMaxRect {
  double Left = 0, Top = 0, Width = 0, Height = 0;
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  bool Intersects(const TPMaxRect& aOther) const;
};

struct TPMaxNoteToPlace {
  bool Active = false;
  double LineX = 0;  // pixels
  double Width = 0, Height = 0;
};

inline constexpr double kPMaxNoteTop = 30;
inline constexpr double kPMaxNoteGap = 10;

// The first note (the red line's) is centred on its line at the top; every
// later one likewise, then moved down below each placed note it would
// cover. Every note is kept inside aMaxWidth. Inactive notes get no place.
std::vector<std::optional<TPMaxRect>> PlaceNotes(const std::vector<TPMaxNoteToPlace>& aNotes, double aMaxWidth);

// ---- Insurance needed ----

struct TPMaxAreaSeriesData : TPMaxChartSeriesData {
  int StackGroup = 0;  // above 0: stacked in that group
  int Transparency = 70;
};

inline constexpr char kPMaxInsuranceNeededTitle[] = "Insurance Needed";

std::vector<TPMaxAreaSeriesData> BuildInsNeededChart(TPMaxPerson& aPerson);

// ---- Cost of option ----

// The year indexes plotted: 0, 5, 10, … and the last.
std::vector<int> CostOfOptionIndexes(int aYearCount);
std::string CostOfOptionLabel(int aIndex);

struct TPMaxCostOfOptionChartData {
  std::string Option1Title, Option2Title;
  TPMaxChartSeriesData Option1, Option2, AccumDiff;
};
TPMaxCostOfOptionChartData BuildCostOfOptionChart(TPMaxPerson& aPerson);

}  // namespace kivu
