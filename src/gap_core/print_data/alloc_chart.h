#pragma once
// The asset-allocation chart of the risk-profile report as data: its style,
// title and slices. The window that prints the report draws it; the title is
// broken into lines there, where text can be measured (WrapChartTitle).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shared/highlight_colors.h"

namespace kivu {

enum TAllocChartStyle : int { acsDonut, acsPie };

struct TAllocChartSlice {
  std::string Name;
  double Weight = 0;
  TColor Color = 0;
};

struct TAllocChart {
  TAllocChartStyle Style = acsPie;
  // Empty: the chart has no title.
  std::string Title;
  // The title is broken into lines that fit the chart's width.
  bool WrapTitle = false;
  std::vector<TAllocChartSlice> Slices;
};

// The colours of a donut's slices, used in turn.
inline constexpr std::array<TColor, 5> kAllocDonutColors{
    75 | (120 << 8) | (184 << 16), 165 | (187 << 8) | (219 << 16), 239 | (145 << 8) | (81 << 16),
    116 | (157 << 8) | (83 << 16), 248 | (209 << 8) | (46 << 16)};

// The width of a text in the chart's title font, in pixels.
using TTextWidth = std::function<int(const std::string& aText)>;

// Breaks a title into lines no wider than aWidth where it can: a line ends at
// the first blank from 60% of the width on, or at the last blank before the
// text grows too wide; a word wider than the width stays whole. Every line
// ends with a carriage return.
std::string WrapChartTitle(int aWidth, const TTextWidth& aTextWidth, const std::string& aText);

}  // namespace kivu
