#pragma once
// The chart frame of the "Account Accumulation" page: one stacked series
// per account of its balance at the key dates all accounts share, falling
// straight down where an account empties, with a line and a note at the
// first of two different retirement dates. Its pop-up menu switches the
// 3-D view and the legend's place; the page also asks it for the chart's
// picture for the printed report.
#include <QWidget>
#include <functional>
#include <vector>

#include "gap_core/results/account_accum_chart.h"

class QAction;
class QMenu;

namespace kivu {

class TGapChartConfig;
class TKIVUReportGraphic;
class TRetireAccount;
class TRetireCalcs;

namespace kui::charts {
class Chart;
class ChartView;
}  // namespace kui::charts

using TGetAccountColorEvent = std::function<TColor(QObject* aSender, const TRetireAccount& aAct)>;

class TframeRetireAccumChart : public QWidget {
  Q_OBJECT
public:
  TframeRetireAccumChart(QWidget* aOwner, TRetireCalcs* aRetireCalcs);
  ~TframeRetireAccumChart() override;

  // Rebuilds all series from the accounts (each with itemized rows).
  void UpdateDisplay(const std::vector<TRetireAccount*>& aActs);
  // Applies the menu: the legend's place and the 3-D view.
  void UpdateChart();
  void SkinChanged();
  // Draws the chart into the graphic's picture in the print colours; the
  // screen's colours and margin come back whatever happens.
  void GetReportGraphic(TKIVUReportGraphic& aRG);

  bool ShowBalancesUntilSecondRetire() const { return FShowBalancesUntilSecondRetire; }
  void SetShowBalancesUntilSecondRetire(bool aValue) { FShowBalancesUntilSecondRetire = aValue; }
  TGetAccountColorEvent OnGetActColor;

  kui::charts::Chart& chrtAccumValues() const;
  kui::charts::ChartView* ChartView() const { return FView; }
  QMenu* dxpumChart() const { return FMenu; }
  QAction* dxbbView3D() const { return FView3D; }
  QAction* dxbbLegendRight() const { return FLegendRight; }
  QAction* dxbbLegendBottom() const { return FLegendBottom; }
  QAction* dxbbLegendTop() const { return FLegendTop; }
  QAction* dxbbLegendLeft() const { return FLegendLeft; }
  // What the last drawing built, and the first-retirement mark it showed.
  const TAccumChartModel& Model() const { return FModel; }
  const TFirstRetireMark& RetireMark() const { return FMark; }

private:
  void SyncLegendButtons();
  void MarkFirstRetirement();

  TRetireCalcs* FRetireCalcs;
  TGapChartConfig* FGapChartConfig = nullptr;
  kui::charts::ChartView* FView;
  QMenu* FMenu;
  QAction* FView3D;
  QAction* FLegendRight;
  QAction* FLegendBottom;
  QAction* FLegendTop;
  QAction* FLegendLeft;
  bool FShowBalancesUntilSecondRetire = true;
  TAccumChartModel FModel;
  TFirstRetireMark FMark;
};

}  // namespace kivu
