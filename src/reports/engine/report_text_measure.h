#pragma once
// Text measured with a report font on the engine's layout device, in layout
// dots; the one measure behind shortening, column fits and circle text.
#include <QFont>
#include <QFontMetricsF>

#include "reports/functions/text_measure.h"

namespace kivu::report {

class LayoutTextMeasure : public TTextMeasure {
public:
  explicit LayoutTextMeasure(const QFont& aFont) : FMetrics(aFont) {}
  explicit LayoutTextMeasure(const QFontMetricsF& aMetrics) : FMetrics(aMetrics) {}
  double TextWidth(std::string_view aText) const override;
  double LineHeight() const override { return FMetrics.height(); }

private:
  QFontMetricsF FMetrics;
};

// Enters the functions that measure text ("TextWidthPx", "ppGetSpTextWidth":
// the width in screen pixels of a text in a font and size) into the
// expression functions. Called at start-up beside the report functions.
void RegisterReportMeasureFunctions();

}  // namespace kivu::report
