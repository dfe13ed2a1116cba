#pragma once
// The participant benchmark's 29 summary charts, built from the report
// data's tables and client rows, and the chart source that draws them into
// the report's pictures.
#include <QPicture>
#include <QSize>
#include <memory>

#include "ui/charts/chart.h"

namespace kivu {

class TdmBPGapSumPrint;

// Catalogue chart aIndex of the module's current data, laid out for aSize
// (the two-pie chart places its pies by it); none outside 0 to 28. The
// module's palette is applied.
std::unique_ptr<kui::charts::Chart> BuildGapSumChart(const TdmBPGapSumPrint& aModule, int aIndex,
                                                     const QSize& aSize);

// The chart source: the chart drawn into aPicture at aSize.
bool DrawGapSumChartPicture(const TdmBPGapSumPrint& aModule, int aIndex, const QSize& aSize, QPicture& aPicture);

// Installs DrawGapSumChartPicture as the report data's chart source (start-up).
void RegisterGapSumChartPictures();

}  // namespace kivu
