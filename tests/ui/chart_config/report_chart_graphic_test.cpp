// A chart handed to a report picture: the kind the report asked for, at the
// picture's size, in the print colours, and the chart as it was afterwards,
// also when one picture hid series or the drawing failed.
#include <gtest/gtest.h>

#include <QPainter>
#include <stdexcept>

#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "ui/charts/chart_series.h"

namespace kivu {
namespace {

using namespace kui::charts;

class ReportChartGraphicTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetChartSkinColorsSource([] { return TChartSkinColors{QColor(30, 30, 30), QColor(240, 240, 240), QColor(90, 90, 90)}; });
    Series& a = FChart.AddSeries(SeriesKind::Line, "Balance");
    Series& b = FChart.AddSeries(SeriesKind::Line, "Distribution");
    b.ShowInLegend = false;
    for (int i = 0; i < 5; ++i) {
      a.Add(1000 * i);
      b.Add(100 * i);
    }
    TChartConfig::ConfigureChartColors(cctDisplay, FChart);
    FChart.Layout(QSizeF(300, 200));
  }
  void TearDown() override { SetChartSkinColorsSource({}); }
  Chart FChart;
};

TEST_F(ReportChartGraphicTest, DrawsTheKindTheReportAskedForAtItsSize) {
  struct Case {
    bool Bitmap;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    TKIVUReportGraphic graphic("imgChart", QRect(0, 0, 480, 240));
    graphic.SetUseBitmap(c.Bitmap);
    DrawChartToReportGraphic(FChart, graphic);
    EXPECT_FALSE(graphic.GraphicIsEmpty()) << c.Bitmap;
    if (c.Bitmap) {
      EXPECT_EQ(graphic.Bitmap().size(), QSize(480, 240));
      EXPECT_TRUE(graphic.Metafile().isNull());
      // White behind the chart on paper, not the dark screen background.
      EXPECT_EQ(graphic.Bitmap().pixelColor(2, 2), QColor(Qt::white));
    } else {
      EXPECT_EQ(graphic.Metafile().boundingRect(), QRect(0, 0, 480, 240));
      EXPECT_TRUE(graphic.Bitmap().isNull());
    }
  }
}

TEST_F(ReportChartGraphicTest, TheChartIsAsItWasAfterwards) {
  const ChartStyle before = FChart.Style();
  TKIVUReportGraphic graphic("imgChart", QRect(0, 0, 400, 200));
  bool prepared = false;
  DrawChartToReportGraphic(FChart, graphic, [&](Chart& aChart) {
    prepared = true;
    // The print colours are in place when a picture's own changes run.
    EXPECT_EQ(aChart.Style().Color, QColor(Qt::white));
    aChart.SeriesAt(0).Visible = false;
    aChart.SeriesAt(1).ShowInLegend = true;
    aChart.Style().Legend.Alignment = LegendAlignment::Right;
  });
  EXPECT_TRUE(prepared);
  EXPECT_TRUE(FChart.SeriesAt(0).Visible);
  EXPECT_FALSE(FChart.SeriesAt(1).ShowInLegend);
  EXPECT_TRUE(FChart.Style() == before);
  EXPECT_EQ(FChart.LaidOutSize(), QSizeF(300, 200));

  // A failing picture passes its failure on and still leaves the chart as it was.
  EXPECT_THROW(DrawChartToReportGraphic(FChart, graphic,
                                        [](Chart& aChart) {
                                          aChart.SeriesAt(1).Visible = false;
                                          throw std::runtime_error("no room");
                                        }),
               std::runtime_error);
  EXPECT_TRUE(FChart.SeriesAt(1).Visible);
  EXPECT_TRUE(FChart.Style() == before);
}

}  // namespace
}  // namespace kivu
