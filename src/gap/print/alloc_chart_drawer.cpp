#include "gap/print/alloc_chart_drawer.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <numeric>

#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "ui/framework/color_convert.h"

namespace kivu {

using kui::charts::Chart;
using kui::charts::LegendAlignment;
using kui::charts::Series;
using kui::charts::SeriesKind;

namespace {

// The title's lines, one below the other, without the last line's end.
QString TitleLines(const std::string& aWrapped) {
  QString text = QString::fromStdString(aWrapped);
  if (text.endsWith(QLatin1Char('\r'))) text.chop(1);
  return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

void BuildAllocChart(const TAllocChart& aAlloc, int aWidth, Chart& aChart) {
  const bool donut = aAlloc.Style == acsDonut;
  Series& series = aChart.AddSeries(SeriesKind::Pie);
  series.Donut = donut;
  series.ColorEachPoint = true;
  series.Style.Pen.Color = Qt::white;
  if (donut) series.Style.Pen.Width = 2;
  TChartConfig::ConfigChart(aChart, false);

  auto& style = aChart.Style();
  style.Shadow.Visible = false;
  style.Legend.Alignment = LegendAlignment::Bottom;
  style.Legend.Shape.Frame.Visible = false;
  style.Legend.Shape.Shadow.Visible = false;
  style.Legend.Shape.Font.Size = 8;
  // The squares are filled in the slice's colour, without an outline of another.
  style.Legend.SymbolPen.Visible = false;
  if (donut) style.Legend.Shape.Font.Name = QStringLiteral("Arial");
  series.Style.Marks.Visible = false;

  style.Title.Shape.Font.Size = 11;
  const std::string title = aAlloc.Title;
  if (!title.empty()) {
    QFont font(style.Title.Shape.Font.Name);
    font.setPointSize(style.Title.Shape.Font.Size);
    const QFontMetrics metrics(font);
    style.Title.Text = aAlloc.WrapTitle ? TitleLines(WrapChartTitle(aWidth,
                                                                     [&metrics](const std::string& aText) {
                                                                       return metrics.horizontalAdvance(
                                                                           QString::fromStdString(aText));
                                                                     },
                                                                     title))
                                        : QString::fromStdString(title);
  }
  style.Title.Visible = !title.empty();

  const double total = std::accumulate(aAlloc.Slices.begin(), aAlloc.Slices.end(), 0.0,
                                       [](double aSum, const TAllocChartSlice& aSlice) { return aSum + aSlice.Weight; });
  for (const TAllocChartSlice& slice : aAlloc.Slices) {
    // The legend shows each fund's share before its name.
    const double share = total > 0 ? slice.Weight / total * 100 : 0;
    const QString label = QStringLiteral("%1% %2").arg(QString::number(share, 'f', 0), QString::fromStdString(slice.Name));
    series.Add(slice.Weight, label, kui::QColorOf(slice.Color));
  }
  aChart.OnDrawLegendSymbol = [](int, const kui::charts::LegendEntry& aEntry, QPainter& aPainter,
                                 const QRectF& aRect) {
    aPainter.setPen(aEntry.Color);
    aPainter.setBrush(aEntry.Color);
    aPainter.drawRect(aRect);
  };
}

void DrawAllocChart(const TAllocChart& aAlloc, TKIVUReportGraphic& aGraphic) {
  Chart chart;
  BuildAllocChart(aAlloc, aGraphic.Rect().width(), chart);
  aGraphic.Metafile() = chart.ToMetafile(aGraphic.Rect().size(), false);
}

}  // namespace kivu
