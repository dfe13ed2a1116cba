#pragma once
// The batch report's charts, built from the participant's report model.
// Each builder returns a chart ready to draw; the picture source renders it
// into the report's graphic.
#include <memory>

#include "settings/report_defs.h"
#include "ui/charts/chart.h"

namespace kivu {

class TBPAccumGroup;
class TBPPayoutRate;
class TBatchGapValues;
class TBatchGapReportLayout;

// The bar colours of an accumulation chart; the legend symbols read them.
struct TBPAccumColors {
  TReportDefColorArray PreTax;
  TReportDefColorArray Roth;
};

// White, flat, silver grid and axes, "$,0" left labels with the "K" rule.
void SetUpBPChart(kui::charts::Chart& aChart, bool aShowHorzLines, bool aShowLinesInFront);

// aSplit: the pre-tax rows each followed by their Roth row, stacked in pairs.
// aColors receives the colours the bars use.
std::unique_ptr<kui::charts::Chart> BuildBPAccumChart(const TBPAccumGroup& aGroup, bool aSplit,
                                                      const TReportDefs& aReportDefs, bool aShowHorzLines,
                                                      bool aShowLinesInFront, TBPAccumColors& aColors);
std::unique_ptr<kui::charts::Chart> BuildBPPayoutChart(const TBPPayoutRate& aRate, const TReportDefs& aReportDefs,
                                                       bool aShowHorzLines, bool aShowLinesInFront);
// The retirement income chart: cumulative areas per account kind, later
// kinds drawn behind, a vertical drop where an income stops. aSecond: the
// "imgLiveGap2" variant (legend on the right, square symbols).
std::unique_ptr<kui::charts::Chart> BuildBPGapChart(TBatchGapValues& aValues, const TBatchGapReportLayout& aLayout,
                                                    bool aSecond);

// The retirement income chart's legend (the first variant) starts above the
// chart's second year, where the incomes of retirement begin, at the size it
// is drawn at.
void PlaceBPGapLegend(kui::charts::Chart& aChart, const QSize& aSize);

// Lays the accumulation chart's "Accounts" legend directly below the main
// legend at the size it is drawn at.
void PlaceBPAccountsLegend(kui::charts::Chart& aChart, const QSize& aSize);

}  // namespace kivu
