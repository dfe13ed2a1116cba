#pragma once
// How the participant benchmark's report data asks for one of its summary
// charts without linking any widgets: a chart source draws catalogue chart
// aIndex of the module's current data into a picture of aSize.
#include <QPicture>
#include <QSize>
#include <functional>

namespace kivu {

class TdmBPGapSumPrint;

// False, leaving the picture alone, for an index it does not draw.
using TBPGapSumChartSource =
    std::function<bool(const TdmBPGapSumPrint& aModule, int aIndex, const QSize& aSize, QPicture& aPicture)>;

// The source installed at start-up (by the batch charts); empty before.
void SetDefaultBPGapSumChartSource(TBPGapSumChartSource aSource);
const TBPGapSumChartSource& DefaultBPGapSumChartSource();

}  // namespace kivu
