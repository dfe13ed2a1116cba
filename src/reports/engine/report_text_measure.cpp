#include "reports/engine/report_text_measure.h"

#include <cmath>
#include <string>

#include "reports/pipeline/expression.h"
#include "reports/engine/page_archive.h"
#include "reports/engine/report_renderer.h"

namespace kivu::report {

double LayoutTextMeasure::TextWidth(std::string_view aText) const {
  return FMetrics.horizontalAdvance(QString::fromUtf8(aText.data(), static_cast<qsizetype>(aText.size())));
}

void RegisterReportMeasureFunctions() {
  // TextWidthPx(font, text) or TextWidthPx(font, size, text); size 10 when left out.
  auto width = [](ExpressionContext&, std::span<const Variant> a) -> Variant {
    auto text = [](const Variant& v) { return v.IsNull() || v.IsEmpty() ? std::string() : v.ToString(); };
    const double size = a.size() == 3 && a[1].IsNumeric() ? a[1].ToDouble() : 10.0;
    if (!(size > 0) || size > 1000) return Variant(0);
    const LayoutTextMeasure measure(ReportFont(text(a[0]), size, false, false, false));
    const double dots = measure.TextWidth(text(a[a.size() - 1]));
    return Variant(static_cast<int>(std::trunc(dots / kLayoutDpi * kPictureDpi)));
  };
  for (const char* name : {"TextWidthPx", "ppGetSpTextWidth"}) ReportFunctions().Register(name, {2, 3, false, width});
}

}  // namespace kivu::report
