#pragma once
// Moves overlapping chart marks apart before a chart is drawn for a report,
// each mark at most a bounded number of times so that a crowded chart still
// ends.
#include <QRectF>
#include <vector>

namespace kivu {

// Moves each mark away from the first mark it overlaps, the smaller way
// (sideways when that is the shorter move, else up or down; 2 pixels down
// when the overlap is empty), at most aMaxMoves times per mark. Answers
// whether any mark moved.
bool SeparateMarkRects(std::vector<QRectF>& aRects, int aMaxMoves = 10);

}  // namespace kivu
