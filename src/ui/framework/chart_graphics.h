#pragma once
// Preparing charts for reports: the left axis title wrapped to the chart's
// height, and a chart drawn into a report picture or image.
#include <QRect>
#include <QtGlobal>
#include <functional>
#include <string>

class QImage;
class QPicture;
QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

namespace kivu::kui {

// The title of the chart's left axis with its line breaks ("<br>") as carriage returns.
std::string ChartLeftAxisTitle(const QChart& aChart);

// Re-wraps the left axis title (at blanks and hyphens) to the width the
// height allows and sets the chart's left margin to the room it takes.
void WrapChartAxisTitle(QChart& aChart, int aHeight);

// What a chart runs when it is resized: WrapChartAxisTitle for most charts.
using TChartResizeHandler = std::function<void(QChart& aChart, int aHeight)>;

// Draws the chart at the rectangle's size at 100 pixels per inch, on a
// white background or none (transparent), without gradient, bevel, shadow
// or hover highlight. The chart's own settings, size and scene are back
// afterwards, also when drawing fails (the failure is passed on).
void DrawChartToGraphic(QChart& aChart, const QRect& aRect, QPicture& aPicture, bool aTransparent,
                        const TChartResizeHandler& aOnResize = {});
// The image is made at the rectangle's size, on white.
void DrawChartToGraphic(QChart& aChart, const QRect& aRect, QImage& aImage, bool aTransparent,
                        const TChartResizeHandler& aOnResize = {});

}  // namespace kivu::kui
