#pragma once
// Keeps a chart's look while something changes it for a while (drawing in
// print colours) and puts it back when it goes, failures included.
#include <utility>
#include <vector>

#include "ui/charts/chart.h"

namespace kivu::kui::charts {

class ChartStateGuard {
public:
  explicit ChartStateGuard(Chart& aChart);
  ~ChartStateGuard();
  ChartStateGuard(const ChartStateGuard&) = delete;
  ChartStateGuard& operator=(const ChartStateGuard&) = delete;

private:
  Chart& FChart;
  ChartStyle FStyle;
  AxisSettings FAxes[kAxisCount];
  std::vector<std::pair<Series*, ChartSeriesStyle>> FSeries;
  QSizeF FSize;
};

}  // namespace kivu::kui::charts
