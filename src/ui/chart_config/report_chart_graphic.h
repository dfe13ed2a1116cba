#pragma once
// A chart drawn into a picture a report asked for, the one way every
// calculator hands its charts to the report centre.
#include <functional>

#include "ui/charts/chart.h"

namespace kivu {

class TKIVUReportGraphic;

// Draws the chart into the graphic at the graphic's size in the print colour
// scheme: into its bitmap when the report asks for one ("…_B"), else into its
// metafile, which keeps the chart's texts as texts. aPrepare runs after the
// print colours, for what one picture changes (series hidden, the legend
// moved). The chart's style, axes, series looks and series visibility are
// back afterwards, also when drawing fails (the failure is passed on).
void DrawChartToReportGraphic(kui::charts::Chart& aChart, TKIVUReportGraphic& aGraphic,
                              const std::function<void(kui::charts::Chart&)>& aPrepare = {});

}  // namespace kivu
