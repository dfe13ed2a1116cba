#include "ui/chart_config/report_chart_graphic.h"

#include <vector>

#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "ui/charts/chart_series.h"

namespace kivu {

using kui::charts::Chart;

namespace {

// Which series were shown and listed in the legend; put back when it goes.
class TSeriesShownGuard {
public:
  explicit TSeriesShownGuard(Chart& aChart) : FChart(aChart) {
    for (int i = 0; i < aChart.SeriesCount(); ++i)
      FShown.push_back({&aChart.SeriesAt(i), aChart.SeriesAt(i).Visible, aChart.SeriesAt(i).ShowInLegend});
  }
  ~TSeriesShownGuard() {
    bool changed = false;
    for (const TShown& s : FShown) {
      if (FChart.IndexOf(*s.Series) < 0) continue;
      changed = changed || s.Series->Visible != s.Visible || s.Series->ShowInLegend != s.InLegend;
      s.Series->Visible = s.Visible;
      s.Series->ShowInLegend = s.InLegend;
    }
    if (!changed) return;
    try {
      FChart.Invalidate();
    } catch (...) {
      // Laying out again is best effort; the restored flags stand.
    }
  }
  TSeriesShownGuard(const TSeriesShownGuard&) = delete;
  TSeriesShownGuard& operator=(const TSeriesShownGuard&) = delete;

private:
  struct TShown {
    kui::charts::Series* Series;
    bool Visible;
    bool InLegend;
  };
  Chart& FChart;
  std::vector<TShown> FShown;
};

}  // namespace

void DrawChartToReportGraphic(Chart& aChart, TKIVUReportGraphic& aGraphic,
                              const std::function<void(Chart&)>& aPrepare) {
  TSeriesShownGuard shown(aChart);
  const auto prepare = [&aPrepare](Chart& aPrinted) {
    TChartConfig::ConfigureChartColors(cctPrinting, aPrinted);
    if (aPrepare) aPrepare(aPrinted);
  };
  const QSize size = aGraphic.Rect().size();
  if (aGraphic.UseBitmap()) aGraphic.Bitmap() = aChart.ToBitmap(size, false, prepare);
  else aGraphic.Metafile() = aChart.ToMetafile(size, false, prepare);
}

}  // namespace kivu
