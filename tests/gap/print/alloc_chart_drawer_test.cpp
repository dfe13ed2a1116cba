// The allocation chart of the risk-profile report, built and drawn offscreen.
#include "gap/print/alloc_chart_drawer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "reports/engine/report_graphics.h"

namespace kivu {
namespace {

TAllocChart ThreeFunds(TAllocChartStyle aStyle) {
  TAllocChart chart;
  chart.Style = aStyle;
  chart.Title = "Asset Allocation for a Moderately Conservative Investor Near Retirement";
  chart.WrapTitle = true;
  chart.Slices = {{"Stocks", 60, kAllocDonutColors[0]}, {"Bonds", 30, kAllocDonutColors[1]},
                  {"Cash", 10, kAllocDonutColors[2]}};
  return chart;
}

TEST(AllocChartDrawerTest, TheDonutHasOneSliceAFundInItsColourAndTheShareInTheLegend) {
  kui::charts::Chart chart;
  BuildAllocChart(ThreeFunds(acsDonut), 200, chart);
  ASSERT_EQ(chart.SeriesCount(), 1);
  const kui::charts::Series& series = chart.SeriesAt(0);
  EXPECT_EQ(series.Kind(), kui::charts::SeriesKind::Pie);
  EXPECT_TRUE(series.Donut);
  ASSERT_EQ(series.Count(), 3);
  EXPECT_EQ(series.PointColor(0), QColor(75, 120, 184));
  EXPECT_EQ(series.PointColor(2), QColor(239, 145, 81));
  EXPECT_EQ(series.Point(0).Label, QStringLiteral("60% Stocks"));
  EXPECT_EQ(series.Point(2).Label, QStringLiteral("10% Cash"));
  EXPECT_FALSE(series.Style.Marks.Visible);
  EXPECT_EQ(chart.Style().Legend.Alignment, kui::charts::LegendAlignment::Bottom);
  EXPECT_EQ(chart.Style().Legend.Shape.Font.Name, QStringLiteral("Arial"));
  // The long title is broken into lines that fit 200 pixels.
  EXPECT_TRUE(chart.Style().Title.Text.contains(QLatin1Char('\n')));
  EXPECT_EQ(chart.Style().Title.Text.split(QLatin1Char('\n')).join(QLatin1Char(' ')),
            QStringLiteral("Asset Allocation for a Moderately Conservative Investor Near Retirement"));
}

TEST(AllocChartDrawerTest, AChartWithoutTitleShowsNone) {
  TAllocChart alloc = ThreeFunds(acsPie);
  alloc.Title.clear();
  kui::charts::Chart chart;
  BuildAllocChart(alloc, 300, chart);
  EXPECT_FALSE(chart.Style().Title.Visible);
  EXPECT_FALSE(chart.SeriesAt(0).Donut);
}

TEST(AllocChartDrawerTest, TheChartIsDrawnIntoTheGraphicsPicture) {
  TKIVUReportGraphic graphic("AllocDefault", QRect(0, 0, 300, 240));
  DrawAllocChart(ThreeFunds(acsDonut), graphic);
  ASSERT_FALSE(graphic.Metafile().isNull());
  QImage image(300, 240, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  graphic.Metafile().play(&painter);
  painter.end();
  // Somewhere the first fund's colour shows.
  bool found = false;
  for (int y = 0; y < image.height() && !found; ++y)
    for (int x = 0; x < image.width() && !found; ++x) found = QColor(image.pixel(x, y)) == QColor(75, 120, 184);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace kivu
