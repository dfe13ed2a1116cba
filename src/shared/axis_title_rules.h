#pragma once
// The rules by which a chart's left axis title is wrapped and given room.
#include <string>

namespace kivu {

// Carriage returns become blanks and double blanks collapse to one.
std::string FlattenAxisTitle(const std::string& aTitle);
// The width the title may take: round(height * 0.9) (ties to even), or
// height * plot height / chart height when the legend sits at the top or bottom.
int AxisTitleWidth(int aHeight, bool aLegendTopOrBottom, int aPlotHeight, int aChartHeight);
// The left margin in percent of the chart width:
// round(((carriage returns + 1) * |font height| + 5) * 100 / chart width); 0 for no width.
int AxisTitleLeftMargin(const std::string& aWrappedTitle, int aFontHeight, int aChartWidth);

}  // namespace kivu
