#include "ui/framework/chart_graphics.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QLineSeries>
#include <QPicture>
#include <QPieSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kivu::kui {
namespace {

struct SmallChart {
  SmallChart() {
    auto* line = new QLineSeries;
    line->append(0, 1);
    line->append(1, 3);
    chart.addSeries(line);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    line->attachAxis(x);
    line->attachAxis(y);
    auto* pie = new QPieSeries;
    pie->append("A", 1);
    pie->append("B", 2);
    pie->setPieSize(0.4);
    chart.addSeries(pie);
    QLinearGradient gradient(0, 0, 0, 100);
    gradient.setColorAt(0, Qt::blue);
    gradient.setColorAt(1, Qt::yellow);
    chart.setBackgroundBrush(gradient);
    chart.setBackgroundRoundness(6);
    chart.setBackgroundPen(QPen(Qt::darkGray, 3));
    chart.setDropShadowEnabled(true);
    chart.setAcceptHoverEvents(true);
    chart.resize(300, 200);
    y->setTitleText("Annual Retirement Income Before Taxes");
  }
  void ExpectUnchanged() const {
    EXPECT_EQ(chart.backgroundBrush().style(), Qt::LinearGradientPattern);
    EXPECT_EQ(chart.backgroundRoundness(), 6);
    EXPECT_EQ(chart.backgroundPen().width(), 3);
    EXPECT_TRUE(chart.isDropShadowEnabled());
    EXPECT_TRUE(chart.acceptHoverEvents());
    EXPECT_EQ(chart.size(), QSizeF(300, 200));
    EXPECT_EQ(chart.scene(), nullptr);
    EXPECT_DOUBLE_EQ(static_cast<QPieSeries*>(chart.series().at(1))->pieSize(), 0.4);
  }
  QChart chart;
};

TEST(ChartGraphics, DrawsIntoAPictureAndAnImageAndPutsTheChartBack) {
  SmallChart small;
  QPicture picture;
  DrawChartToGraphic(small.chart, QRect(0, 0, 400, 250), picture, true);
  EXPECT_GT(picture.size(), 0u);
  EXPECT_EQ(picture.boundingRect().size(), QSize(400, 250));
  small.ExpectUnchanged();

  QImage image;
  int wrappedFor = 0;
  DrawChartToGraphic(small.chart, QRect(0, 0, 400, 250), image, false,
                     [&](QChart&, int aHeight) { wrappedFor = aHeight; });
  EXPECT_EQ(image.size(), QSize(400, 250));
  EXPECT_EQ(std::lround(image.dotsPerMeterX() * 0.0254), 100);
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));  // no gradient, no bevel
  EXPECT_EQ(wrappedFor, 200);  // re-wrapped for its own height at the end
  small.ExpectUnchanged();
}

TEST(ChartGraphics, AFailingDrawingStillPutsTheChartBack) {
  SmallChart small;
  QImage image;
  int calls = 0;
  EXPECT_THROW(DrawChartToGraphic(small.chart, QRect(0, 0, 400, 250), image, false,
                                  [&](QChart&, int) {
                                    if (++calls == 1) throw std::runtime_error("layout failed");
                                  }),
               std::runtime_error);
  EXPECT_TRUE(image.isNull());
  small.ExpectUnchanged();
}

TEST(ChartGraphics, AxisTitleIsWrappedAndGivesTheLeftMarginRoom) {
  SmallChart small;
  small.chart.legend()->setAlignment(Qt::AlignRight);
  WrapChartAxisTitle(small.chart, 60);  // 54 pixels of title width: several lines
  const std::string wrapped = ChartLeftAxisTitle(small.chart);
  const int lines = static_cast<int>(std::count(wrapped.begin(), wrapped.end(), '\r')) + 1;
  EXPECT_GT(lines, 2);
  EXPECT_EQ(wrapped.find("  "), std::string::npos);
  const QAbstractAxis* axis = small.chart.axes(Qt::Vertical).at(0);
  const int fontHeight = QFontMetrics(axis->titleFont()).height();
  const long percent = std::lround((lines * fontHeight + 5) * 100.0 / 300);
  EXPECT_EQ(small.chart.margins().left(), std::lround(percent * 300 / 100.0));

  WrapChartAxisTitle(small.chart, 2000);  // wide enough again: one line, breaks gone
  EXPECT_EQ(ChartLeftAxisTitle(small.chart), "Annual Retirement Income Before Taxes");
}

}  // namespace
}  // namespace kivu::kui
