#include "shared/axis_title_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kivu {

std::string FlattenAxisTitle(const std::string& aTitle) {
  std::string text = aTitle;
  std::replace(text.begin(), text.end(), '\r', ' ');
  for (size_t at = text.find("  "); at != std::string::npos; at = text.find("  ")) text.erase(at, 1);
  return text;
}

int AxisTitleWidth(int aHeight, bool aLegendTopOrBottom, int aPlotHeight, int aChartHeight) {
  if (aLegendTopOrBottom && aChartHeight > 0)
    return static_cast<int>(static_cast<long long>(aHeight) * aPlotHeight / aChartHeight);
  return static_cast<int>(std::nearbyint(aHeight * 0.9));
}

int AxisTitleLeftMargin(const std::string& aWrappedTitle, int aFontHeight, int aChartWidth) {
  if (aChartWidth <= 0) return 0;
  const long lines = std::count(aWrappedTitle.begin(), aWrappedTitle.end(), '\r') + 1;
  const double room = (static_cast<double>(lines) * std::abs(aFontHeight) + 5) * 100.0 / aChartWidth;
  return static_cast<int>(std::nearbyint(room));
}

}  // namespace kivu
