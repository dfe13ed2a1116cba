// Axis texts as a small chart shows them: labels whole and apart from one
// another, a long vertical title on as many lines as the plot's height
// needs, and a legend title above its entries.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPicture>
#include <QTextDocument>

#include "ui/charts/chart.h"

namespace kivu::kui::charts {
namespace {

struct ShownText {
  QString Text;
  QRectF Rect;  // the glyphs' box, without the item's margin
};

// Every text the drawing library shows for the axes: labels and titles.
std::vector<ShownText> AxisTexts(const Chart& aChart) {
  std::vector<ShownText> texts;
  for (QGraphicsItem* item : aChart.scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    // The blanks that keep equal category labels apart show nothing.
    const QString shown = text ? text->toPlainText().remove(QChar(0x200B)).trimmed() : QString();
    if (!text || !text->isVisible() || shown.isEmpty()) continue;
    const qreal margin = text->document()->documentMargin();
    QRectF rect = text->sceneBoundingRect();
    rect.adjust(margin, margin, -margin, -margin);
    // A rotated title's margin runs the other way round; its box is what matters.
    texts.push_back({shown, rect.normalized()});
  }
  return texts;
}

void Values(Chart& aChart, SeriesKind aKind, int aCount, double aHigh, const QString& aLabel) {
  Series& s = aChart.AddSeries(aKind, "Values");
  for (int i = 0; i < aCount; ++i) {
    const double value = aHigh * (i + 1) / aCount;
    if (aKind == SeriesKind::Line || aKind == SeriesKind::Area)
      s.AddXY(i, value, aLabel.isEmpty() ? QString() : aLabel + QString::number(i + 1));
    else
      s.Add(value, aLabel + QString::number(i + 1));
  }
}

// Small charts of every axis kind, as the calculators and the gap window
// show them beside their grids: every label whole, inside the chart and
// clear of the others of its axis; where a chart is too small to hold its
// widest value labels at all, they are cut rather than run off the chart.
TEST(ChartAxisText, SmallChartsShowWholeLabelsApart) {
  struct Case {
    const char* Name;
    SeriesKind Kind;
    int Count;
    double High;
    const char* Label;
    QSizeF Size;
    bool Cut;  // too small for "$2,500,000" beside its plot
  };
  const Case cases[] = {
      {"short bars", SeriesKind::Bar, 4, 1250000, "Option ", {260, 90}, false},
      {"narrow bars", SeriesKind::Bar, 8, 90000, "Age 6", {200, 140}, false},
      {"horizontal bars", SeriesKind::HorizBar, 3, 1250000, "Pension ", {180, 120}, false},
      {"labelled years", SeriesKind::Area, 30, 48000, "Year ", {150, 100}, false},
      {"plain line", SeriesKind::Line, 12, 2500000, "", {200, 80}, false},
      {"strip", SeriesKind::Area, 25, 36000, "", {400, 60}, false},
      {"thumbnail", SeriesKind::Line, 12, 2500000, "", {90, 60}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Chart chart;
    chart.Style().Legend.Visible = false;
    chart.Axis(AxisId::Left).LabelsFormat = QStringLiteral("$#,##0");
    chart.Axis(AxisId::Bottom).LabelsFormat = QStringLiteral("$#,##0");
    Values(chart, c.Kind, c.Count, c.High, QString::fromLatin1(c.Label));
    chart.Layout(c.Size);
    const std::vector<ShownText> texts = AxisTexts(chart);
    ASSERT_GE(texts.size(), 4u);
    // The texts of one axis: below the plot, or beside it. (Where the two
    // axes meet, the first labels of each may touch, as ever.)
    const QRectF plot = chart.PlotArea();
    const auto below = [&plot](const ShownText& t) { return t.Rect.center().y() > plot.bottom() + 2; };
    const QRectF whole = QRectF(QPointF(0, 0), c.Size).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const bool cut = texts[i].Text.contains(QChar(0x2026)) || texts[i].Text.contains("...");
      if (!c.Cut) EXPECT_FALSE(cut) << texts[i].Text.toStdString();
      EXPECT_TRUE(whole.contains(texts[i].Rect)) << texts[i].Text.toStdString();
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        if (below(texts[i]) == below(texts[j]))
          EXPECT_FALSE(texts[i].Rect.intersects(texts[j].Rect))
              << texts[i].Text.toStdString() << " and " << texts[j].Text.toStdString();
    }
    if (c.Cut) continue;
    // The value labels shown are the ones the axis reports, at least two.
    const QStringList labels = chart.AxisLabels(c.Kind == SeriesKind::HorizBar ? AxisId::Bottom : AxisId::Left);
    EXPECT_GE(labels.size(), 2);
    for (const QString& label : labels)
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return t.Text == label; }))
          << label.toStdString();
    // Below the plot, a label at least (eight narrow bars have room for one).
    EXPECT_GE(std::count_if(texts.begin(), texts.end(), below), c.Kind == SeriesKind::Bar ? 1 : 2);
  }
}

// A vertical title longer than the plot is high goes onto lines of whole
// words, each shown whole; one that fits stays on one line. Written line
// breaks ("\r", "\n" or both) always start a new line.
TEST(ChartAxisText, VerticalTitlesWrapToThePlotsHeight) {
  struct Case {
    QString Title;
    QSizeF Size;
    int Lines;
  };
  const Case cases[] = {
      {"Estimated Balance at Retirement", {420, 160}, 2},
      {"Estimated Balance at Retirement", {420, 400}, 1},
      {"Estimated Balance in Ten Years from Now", {420, 110}, 0},  // 0: as many as it needs
      {"Hypothetical Monthly\rPayout Value", {420, 400}, 2},
      {"Rates of\r\nReturn", {420, 400}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Title.toStdString() + " at " + std::to_string(int(c.Size.height())));
    Chart chart;
    chart.Style().Legend.Visible = false;
    chart.Axis(AxisId::Left).TitleText = c.Title;
    Values(chart, SeriesKind::Bar, 3, 250000, "Level ");
    chart.Layout(c.Size);
    const QRectF plot = chart.PlotArea();
    const std::vector<ShownText> texts = AxisTexts(chart);
    const auto title = std::find_if(texts.begin(), texts.end(), [](const ShownText& t) {
      return t.Rect.height() > t.Rect.width() && t.Text.size() > 6;
    });
    ASSERT_NE(title, texts.end());
    QString words = c.Title;
    words.replace("\r\n", " ").replace('\r', ' ').replace('\n', ' ');
    QString shown = title->Text;
    shown.replace(QChar::LineSeparator, ' ').replace(QChar::ParagraphSeparator, ' ').replace('\n', ' ');
    EXPECT_EQ(shown.simplified(), words.simplified());
    const int lines = static_cast<int>(title->Text.count(QChar::LineSeparator) + title->Text.count('\n')) + 1;
    if (c.Lines > 0)
      EXPECT_EQ(lines, c.Lines) << title->Text.toStdString();
    else
      EXPECT_GT(lines, 2) << title->Text.toStdString();
    EXPECT_LE(title->Rect.height(), plot.height() + 2);
  }
}

// The legend's title stands above its entries, on its own lines, and the
// entries keep their room below it.
TEST(ChartAxisText, LegendTitleAboveItsEntries) {
  for (LegendAlignment alignment : {LegendAlignment::Top, LegendAlignment::Right}) {
    SCOPED_TRACE(static_cast<int>(alignment));
    Chart chart;
    chart.Style().Legend.Alignment = alignment;
    chart.Style().Legend.TitleText = QStringLiteral("Rates of\r\nReturn");
    chart.Style().Legend.Title.Font.Bold = true;
    Values(chart, SeriesKind::Bar, 3, 1000, "A");
    chart.AddSeries(SeriesKind::Bar, "Second").Add(500, "A1");
    chart.Layout(QSizeF(420, 300));
    const QRectF first = chart.LegendItemRect(0);
    const QRectF title = chart.LegendTitleRect();
    ASSERT_FALSE(title.isEmpty());
    EXPECT_LE(title.bottom(), first.top() + 0.5);
    EXPECT_GT(title.height(), QFontMetricsF(QFont()).height());  // two lines
    EXPECT_GE(first.left(), title.left() - 0.5);
    if (alignment == LegendAlignment::Top) EXPECT_GE(chart.PlotArea().top(), first.bottom());
    if (alignment == LegendAlignment::Right) EXPECT_GE(title.left(), chart.PlotArea().right());
  }
}

}  // namespace
}  // namespace kivu::kui::charts
