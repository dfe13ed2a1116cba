#pragma once
// The comparison page's charts as plain values over the saved scenarios:
// lifetime or present-value bars, or yearly cash-flow lines, with their
// colours (as indexes into the report palette), pen styles, null points,
// axis bounds and legend. The page renders them.
#include <optional>
#include <string>
#include <vector>

#include "datamodules/ss_settings.h"
#include "model/social_security/ss_account_enums.h"

namespace kivu {

class TSSActions;
class TSSScenarios;
class TSocialSecurityData;

struct TSSChartPoint {
  double X = 0;
  std::optional<double> Y;  // none: a null point
  std::string Label;
  int ColorIndex = 0;
};

// Pen styles of the cash-flow lines, in the order they are handed out.
enum TSSPenStyle : int { sspsSolid, sspsDash, sspsDot, sspsDashDot, sspsDashDotDot };

struct TSSChartSeriesDesc {
  std::string Title;
  bool Line = false;
  int ColorIndex = 0;
  TSSPenStyle Pen = sspsSolid;
  int Width = 3;
  std::vector<TSSChartPoint> Points;
};

struct TSSCompareChartDesc {
  bool Bars = false;
  std::vector<TSSChartSeriesDesc> Series;
  bool LegendVisible = false;
  bool SquaredLegendSymbols = true;
  int LegendSymbolWidth = 0;  // 0: the chart's own
  bool LeftMinFixed = false, LeftMaxFixed = false;
  double LeftMin = 0, LeftMax = 0;
  std::string LeftTitle, BottomTitle;
  bool BottomLabels = true;
};

struct TSSCompareChartOptions {
  TSSCompareChartDisplayType Type = sscdtCompareCashFlow;
  TSSCashFlowChangeLineType LineType = sscfcltAlways;
  TSSLeftAxisType Vert = sslatAverage;
  TBottomAxisType Horz = batAges;
  bool Printing = false;  // drawing a report image
  std::string AgeAxisTitle;  // the title of the age axis ("Ann's Age/Bob's Age")
};

std::string SSCompareLeftAxisTitle(TSSCompareChartDisplayType aType, TSSLeftAxisType aVert,
                                   TSSCompareIncomeMethod aMethod);
// Scenarios without a saved ID are left out.
TSSCompareChartDesc BuildCompareChart(const TSSScenarios& aScenarios, const TSSCompareChartOptions& aOptions,
                                      TSocialSecurityData& aData);

// The lines of one person's actions in a description: the trimmed texts,
// empty ones left out, and whether they are numbered (more than one action).
struct TSSActionLines {
  std::vector<std::string> Lines;
  bool Numbered = false;
};
TSSActionLines SSPersonActionLines(const TSSActions& aActions);
// Names of 11 or more letters put each person's name above the actions.
bool SSDescriptionNamesAbove(const TSocialSecurityData& aData);

}  // namespace kivu
