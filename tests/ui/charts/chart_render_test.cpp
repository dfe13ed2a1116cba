// Charts drawn into pictures, replayed into a one-page PDF and read back as
// text; a PNG of each goes to the artifacts folder for a person to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QChart>
#include <QPieSeries>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include "ui/charts/chart.h"
#include "support/build_paths.h"

namespace kivu::kui::charts {
namespace {

QString ArtifactPath(const QString& aName) {
  QDir().mkpath(QString(kivu::test::ArtifactsFolder()));
  return QString(kivu::test::ArtifactsFolder()) + "/" + aName;
}

void StackedAreas(Chart& aChart) {
  aChart.Style().Title.Text = "Income Sources";
  aChart.Axis(AxisId::Left).TitleText = "Annual Income";
  aChart.Axis(AxisId::Left).LabelsFormat = "$#,###0";
  Series& pension = aChart.AddSeries(SeriesKind::Area, "Pension");
  Series& savings = aChart.AddSeries(SeriesKind::Area, "Savings");
  pension.Color = QColor(68, 114, 196);
  savings.Color = QColor(112, 173, 71);
  savings.Transparency = 30;
  for (Series* s : {&pension, &savings}) s->Stack = Stacking::Stacked;
  const char* ages[] = {"62", "63", "64", "65", "65", "66", "67"};
  const double p[] = {30000, 31000, 32000, 33000, 33000, 34000, 35000};
  const double v[] = {20000, 18000, 16000, 15000, 0, 0, 0};  // savings run out at 65: a drop
  for (int i = 0; i < 7; ++i) {
    const double x = i < 4 ? i : i - 1;
    pension.AddXY(x, p[i], ages[i]);
    if (i == 5)
      savings.AddNullXY(x, ages[i]);
    else
      savings.AddXY(x, v[i], ages[i]);
  }
}

void Pie(Chart& aChart) {
  aChart.Style().Title.Text = "Monthly Budget";
  aChart.Style().Legend.Alignment = LegendAlignment::Bottom;
  Series& pie = aChart.AddSeries(SeriesKind::Pie, "Budget");
  pie.Callouts = true;
  pie.RotationDegrees = 90;
  pie.Style.Marks.Visible = true;
  pie.Add(1500, "Housing");
  pie.Add(600, "Food");
  pie.Add(400, "Travel");
  pie.Add(500, "Other");
}

void BarsWithBand(Chart& aChart) {
  aChart.Style().Title.Text = "Savings Needed";
  aChart.Axis(AxisId::Bottom).TitleText = "Retirement Age";
  Series& bars = aChart.AddSeries(SeriesKind::Bar, "Shortfall");
  bars.Style.Marks.Visible = true;
  bars.MarksFormat = "$#,###0";
  bars.Add(120000, "Age 60");
  bars.Add(90000, "Age 62");
  bars.Add(40000, "Age 65");
  aChart.AddColorBand({AxisId::Left, 50000, 100000, QColor(255, 200, 0), 50});
  aChart.AddColorLine({AxisId::Left, 75000, ChartPen{Qt::red, true, 2, Qt::DashLine}});
  aChart.AddAnnotation({QPointF(60, 40), "Goal", ChartFont{}, false});
}

QString PdfText(const QString& aPdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), aPdf, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(ChartRender, PicturesReplayIntoAPdfWithTheirTexts) {
  struct Item {
    const char* Name;
    void (*Build)(Chart&);
    QStringList Texts;
  };
  const std::vector<Item> items{
      {"chart_stacked_area", StackedAreas, {"Income Sources", "Annual Income", "Pension", "Savings", "$40,000", "62"}},
      {"chart_pie_callouts", Pie, {"Monthly Budget", "Housing", "Travel", "50%", "20%"}},
      {"chart_bar_band", BarsWithBand, {"Savings Needed", "Retirement Age", "Shortfall", "Age 62", "$120,000", "Goal"}}};

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("charts.pdf");
  QPdfWriter writer(pdf);
  writer.setResolution(1200);
  writer.setPageSize(QPageSize(QPageSize::Letter));
  writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter(&writer);
  for (std::size_t i = 0; i < items.size(); ++i) {
    Chart chart;
    items[i].Build(chart);
    const QPicture picture = chart.ToMetafile(QSize(400, 300));
    EXPECT_EQ(picture.boundingRect(), QRect(0, 0, 400, 300));

    QImage shot(400, 300, QImage::Format_ARGB32);
    shot.fill(Qt::white);
    {
      QPainter replay(&shot);
      replay.drawPicture(0, 0, picture);
    }
    EXPECT_TRUE(shot.save(ArtifactPath(QString::fromLatin1(items[i].Name) + ".png")));
    int coloured = 0;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4)
        if (shot.pixelColor(x, y) != QColor(Qt::white)) ++coloured;
    EXPECT_GT(coloured, 400) << items[i].Name;  // the picture holds a drawing

    // A picture keeps its size in inches: replayed at 1200 dpi it scales by itself.
    painter.save();
    painter.translate(0.5 * 1200, (0.3 + 3.3 * static_cast<double>(i)) * 1200);
    painter.drawPicture(0, 0, picture);
    painter.restore();
  }
  painter.end();

  const QString text = PdfText(pdf);
  ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
  for (const Item& item : items)
    for (const QString& expected : item.Texts)
      EXPECT_TRUE(text.contains(expected)) << item.Name << ": " << expected.toStdString() << "\n" << text.toStdString();
}

TEST(ChartRender, DonutsAtPixelPositions) {
  Chart chart;
  chart.Style().Legend.Visible = false;
  for (int k = 0; k < 2; ++k) {
    Series& pie = chart.AddSeries(SeriesKind::Pie, "Same title");
    pie.Donut = true;
    pie.DonutPercent = 50;
    pie.CustomPosition = QRectF(20 + 200 * k, 60, 160, 160);
    pie.Style.Marks.Visible = true;
    pie.Add(1 + k, "Stocks");
    pie.Add(3, "Bonds");
  }
  chart.Layout(QSizeF(400, 300));
  std::vector<QPieSeries*> pies;
  for (QAbstractSeries* qs : chart.qchart()->series())
    if (auto* pie = qobject_cast<QPieSeries*>(qs)) pies.push_back(pie);
  ASSERT_EQ(pies.size(), 2u);
  const QRectF plot = chart.PlotArea();
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(plot.left() + pies[k]->horizontalPosition() * plot.width(), 100 + 200 * k, 0.5);
    EXPECT_NEAR(plot.top() + pies[k]->verticalPosition() * plot.height(), 140, 0.5);
    EXPECT_NEAR(pies[k]->holeSize(), pies[k]->pieSize() / 2, 1e-9);
  }
  EXPECT_EQ(pies[0]->slices().front()->label(), "25%");
  EXPECT_EQ(pies[1]->slices().front()->label(), "40%");
  EXPECT_TRUE(chart.ToBitmap(QSize(400, 300)).save(ArtifactPath("chart_donuts.png")));
}

// A horizontal bar's mark sits beyond the bar's end; one too wide for the
// room left there moves back over the bar and ends inside the plot, while a
// mark with room keeps its place beside its bar.
TEST(ChartRender, HorizontalBarMarksStayInsideThePlot) {
  Chart chart;
  chart.Style().Legend.Visible = false;
  Series& bars = chart.AddSeries(SeriesKind::HorizBar, "Incomes");
  bars.Style.Marks.Visible = true;
  bars.Add(900, "Long");
  bars.Add(100, "Short");
  chart.OnGetMarkText = [](const Series&, int aIndex, const QString& aText) -> QString {
    return aIndex == 0 ? QStringLiteral("A mark wider than the room left") : aText;
  };
  for (const QSizeF size : {QSizeF(320, 240), QSizeF(640, 480)}) {
    chart.Layout(size);
    const QRectF plot = chart.PlotArea();
    ASSERT_EQ(chart.Marks().size(), 2u);
    for (const MarkInfo& mark : chart.Marks()) {
      EXPECT_LE(mark.Rect.right(), plot.right() + 0.5) << mark.Text.toStdString() << " at " << size.width();
      EXPECT_GE(mark.Rect.left(), plot.left() - 0.5) << mark.Text.toStdString() << " at " << size.width();
    }
    const auto shortBar = chart.BarRect(bars, 1);
    ASSERT_TRUE(shortBar.has_value());
    EXPECT_NEAR(chart.Marks()[1].Rect.left(), shortBar->right() + 4, 0.5);
  }
}

// A blank margin moves everything of the chart inward by its width; the
// chart keeps it only while its style says so.
TEST(ChartRender, MarginsKeepTheWholeChartInside) {
  Chart chart;
  chart.Style().Title.Text = "Values";
  chart.Style().Legend.Alignment = LegendAlignment::Bottom;
  Series& bars = chart.AddSeries(SeriesKind::Bar, "Values");
  bars.Add(100, "One");
  bars.Add(200, "Two");
  chart.Layout(QSizeF(400, 300));
  const QRectF plot = chart.PlotArea();
  const QRectF legend = chart.LegendItemRect(0);
  ASSERT_FALSE(legend.isEmpty());

  const struct {
    ChartMargins Margins;
    QPointF LegendShift;
  } cases[] = {
      {{0, 0, 0, 10}, {0, -10}},
      {{12, 0, 0, 0}, {6, 0}},  // the legend stays centred in what is left
      {{0, 0, 12, 0}, {-6, 0}},
  };
  for (const auto& c : cases) {
    chart.Style().Margins = c.Margins;
    chart.Layout(QSizeF(400, 300));
    const QRectF moved = chart.PlotArea();
    EXPECT_NEAR(moved.bottom(), plot.bottom() - c.Margins.Bottom, 1) << c.Margins.Bottom;
    EXPECT_NEAR(moved.left(), plot.left() + c.Margins.Left, 1) << c.Margins.Left;
    EXPECT_NEAR(moved.right(), plot.right() - c.Margins.Right, 1) << c.Margins.Right;
    EXPECT_NEAR(moved.top(), plot.top() + c.Margins.Top, 1);
    const QRectF legendMoved = chart.LegendItemRect(0);
    EXPECT_NEAR(legendMoved.left() - legend.left(), c.LegendShift.x(), 1);
    EXPECT_NEAR(legendMoved.top() - legend.top(), c.LegendShift.y(), 1);
  }
  // A picture drawn with a margin for the occasion leaves the chart as it was.
  chart.Style().Margins = {};
  chart.Layout(QSizeF(400, 300));
  bool margined = false;
  chart.ToMetafile(QSize(400, 300), false, [&margined](Chart& aPrinted) {
    aPrinted.Style().Margins.Bottom = 10;
    margined = true;
  });
  EXPECT_TRUE(margined);
  EXPECT_EQ(chart.Style().Margins, ChartMargins{});
  EXPECT_EQ(chart.PlotArea(), plot);
}

TEST(ChartRender, TransparentBitmapKeepsTheBackgroundClear) {
  Chart chart;
  BarsWithBand(chart);
  const QImage image = chart.ToBitmap(QSize(200, 150), true);
  EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
  const QImage white = chart.ToBitmap(QSize(200, 150));
  EXPECT_EQ(white.pixelColor(1, 1), QColor(Qt::white));
}

TEST(ChartRender, ChartWithoutSeriesDraws) {
  Chart chart;
  chart.Style().Title.Text = "Empty";
  const QImage image = chart.ToBitmap(QSize(200, 150));
  EXPECT_EQ(image.size(), QSize(200, 150));
  EXPECT_TRUE(chart.Marks().empty());
  EXPECT_TRUE(chart.LegendEntries().empty());
}

// A picture made right after the chart was laid out at another size (the
// screen's) holds nothing of that layout: the axes it dropped draw nothing.
TEST(ChartRender, APictureKeepsNothingOfAnEarlierLayout) {
  const auto fill = [](Chart& aChart) {
    Series& bars = aChart.AddSeries(SeriesKind::HorizBar, "Income");
    bars.Add(1200, "Pension");
    bars.Add(800, "Savings");
  };
  Chart shown;
  fill(shown);
  shown.Layout(QSizeF(160, 90));
  Chart fresh;
  fill(fresh);
  const QImage once = fresh.ToBitmap(QSize(600, 400));
  EXPECT_EQ(shown.ToBitmap(QSize(600, 400)), once);
}

void TwoLines(Chart& aChart) {
  aChart.Axis(AxisId::Left).TitleText = "Hypothetical Account Value";
  aChart.Axis(AxisId::Bottom).TitleText = "Accumulation Years";
  for (double rate : {1.03, 1.05}) {
    Series& s = aChart.AddSeries(SeriesKind::Line, QString::number(rate));
    double value = 100000;
    for (int year = 0; year <= 10; ++year, value *= rate) s.AddXY(year, value);
  }
}

// A chart last laid out small (its view on a hidden tab) and then drawn
// large for a report draws only the large chart: the pieces of the earlier
// layout are gone before the drawing, not after the next event loop.
TEST(ChartRender, APictureAfterASmallLayoutHoldsOnlyTheNewLayout) {
  Chart drawnBefore, fresh;
  TwoLines(drawnBefore);
  TwoLines(fresh);
  drawnBefore.Layout(QSizeF(90, 40));
  const QSize size(750, 380);
  const QImage afterSmall = drawnBefore.ToBitmap(size);
  const QImage direct = fresh.ToBitmap(size);
  afterSmall.save(ArtifactPath("chart_after_small_layout.png"));
  EXPECT_EQ(afterSmall, direct);
}

// Laid out again in the same call (a report picture after the screen), a
// chart shows only its new axes: the old ones' labels and grid lines are gone
// at once, not when the event loop next runs.
TEST(ChartRender, LayingOutAgainLeavesNoOldAxesBehind) {
  struct Case {
    SeriesKind Kind;
  };
  for (const Case c : {Case{SeriesKind::HorizBar}, Case{SeriesKind::Bar}, Case{SeriesKind::Line}}) {
    Chart chart;
    Series& s = chart.AddSeries(c.Kind, "Payout");
    for (double v : {15822.78, 31806.70, 32391.35}) s.Add(v, QStringLiteral("Label"));
    const auto visibleItems = [&chart] {
      int count = 0;
      for (QGraphicsItem* item : chart.scene()->items())
        if (item->isVisible()) ++count;
      return count;
    };
    chart.Layout(QSizeF(300, 200));
    const int once = visibleItems();
    chart.Layout(QSizeF(600, 300));
    chart.Layout(QSizeF(300, 200));
    EXPECT_EQ(visibleItems(), once) << static_cast<int>(c.Kind);
  }
}

// A chart on a hidden page drawn into a thumbnail is not laid out again for
// its view at once (that doubled the cost of every thumbnail): asked for a
// place, drawn or shown, it has its view's layout, not the thumbnail's.
TEST(ChartRender, AHiddenViewDrawnIntoAPictureHasItsOwnLayoutWhenAskedOrDrawn) {
  ChartView reference, drawn;
  for (ChartView* view : {&reference, &drawn}) {
    view->resize(420, 300);
    BarsWithBand(view->chart());
    view->Refresh();
  }
  Chart& chart = drawn.chart();
  const Series& bars = chart.SeriesAt(0);
  const QRectF plot = reference.chart().PlotArea();
  const std::optional<QRectF> bar = reference.chart().BarRect(reference.chart().SeriesAt(0), 1);
  ASSERT_TRUE(bar.has_value());

  EXPECT_FALSE(chart.ToBitmap(QSize(128, 128)).isNull());
  EXPECT_EQ(chart.PlotArea(), plot);
  EXPECT_EQ(chart.BarRect(bars, 1), bar);

  chart.ToBitmap(QSize(128, 128));
  chart.Style().Title.Text = "Savings Needed";  // a change shown while hidden
  chart.Invalidate();
  EXPECT_EQ(drawn.grab().toImage(), reference.grab().toImage());
}

}  // namespace
}  // namespace kivu::kui::charts
