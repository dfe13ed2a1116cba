#include "ui/charts/chart_math.h"

#include <algorithm>
#include <cmath>

namespace kivu::kui::charts {

std::vector<std::vector<StackedSpan>> StackValues(const std::vector<std::vector<std::optional<double>>>& aSeries,
                                                  Stacking aStacking) {
  std::size_t points = 0;
  for (const auto& s : aSeries) points = std::max(points, s.size());
  std::vector<double> totals(points, 0.0);
  for (const auto& s : aSeries)
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i]) totals[i] += *s[i];

  std::vector<std::vector<StackedSpan>> result(aSeries.size());
  std::vector<double> base(points, 0.0);
  for (std::size_t k = 0; k < aSeries.size(); ++k) {
    const auto& s = aSeries[k];
    result[k].resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      double value = s[i].value_or(0.0);
      if (aStacking == Stacking::Stacked100) value = totals[i] != 0 ? value * 100.0 / totals[i] : 0.0;
      const double low = aStacking == Stacking::None ? 0.0 : base[i];
      result[k][i] = {low, low + value};
      if (aStacking != Stacking::None) base[i] += value;
    }
  }
  return result;
}

AxisTicks NiceTicks(double aLow, double aHigh, int aTargetCount, double aIncrement) {
  if (!std::isfinite(aLow) || !std::isfinite(aHigh)) aLow = aHigh = 0;
  if (aLow > aHigh) std::swap(aLow, aHigh);
  aTargetCount = std::max(aTargetCount, 2);
  double step = aIncrement;
  if (!(step > 0)) {
    const double span = aHigh - aLow;
    const double raw = span > 0 ? span / (aTargetCount - 1) : (aLow != 0 ? std::fabs(aLow) / 2 : 1.0);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    step = 10 * magnitude;
    for (double f : {1.0, 2.0, 2.5, 5.0})
      if (f * magnitude >= raw) {
        step = f * magnitude;
        break;
      }
  }
  AxisTicks ticks;
  ticks.Increment = step;
  ticks.Minimum = std::floor(aLow / step + 1e-9) * step;
  ticks.Maximum = std::ceil(aHigh / step - 1e-9) * step;
  if (ticks.Maximum <= ticks.Minimum) ticks.Maximum = ticks.Minimum + step;
  // A given increment on a huge range must not make a tick per pixel.
  const double count = (ticks.Maximum - ticks.Minimum) / step;
  if (count > 1000) return NiceTicks(aLow, aHigh, aTargetCount, 0);
  for (int i = 0; i <= static_cast<int>(std::lround(count)); ++i) {
    double v = ticks.Minimum + i * step;
    if (std::fabs(v) < step * 1e-9) v = 0;
    ticks.Values.push_back(v);
  }
  return ticks;
}

}  // namespace kivu::kui::charts
