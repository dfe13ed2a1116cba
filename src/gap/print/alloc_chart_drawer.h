#pragma once
// Draws the risk-profile report's allocation chart (a donut or a pie of the
// portfolio's funds, the legend below) into a report graphic.
#include "gap_core/print_data/alloc_chart.h"
#include "ui/charts/chart.h"

namespace kivu {

class TKIVUReportGraphic;

// Fills aChart (empty) with the allocation chart at a width in pixels: the
// program's chart look, one slice per fund in its colour, the legend at the
// bottom with each fund's share before its name, and the title broken into
// lines that fit when the chart asks for it.
void BuildAllocChart(const TAllocChart& aAlloc, int aWidth, kui::charts::Chart& aChart);

// The chart drawn into the graphic's picture at its rectangle, not transparent.
void DrawAllocChart(const TAllocChart& aAlloc, TKIVUReportGraphic& aGraphic);

}  // namespace kivu
