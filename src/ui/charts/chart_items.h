#pragma once
// The chart's own scene items: marks, the legends, text, and the item that
// runs the after-draw hook.
#include <QGraphicsItem>
#include <QTextDocument>

#include "ui/charts/chart.h"

namespace kivu::kui::charts {

// Scene heights: bands lie on the plot background under the grid; the rest
// lies over the series.
inline constexpr qreal kBandZ = 1.5;
inline constexpr qreal kOverlayZ = 100;
inline constexpr qreal kAfterDrawZ = 1000;

// A boxed text: a mark, an annotation or a foot line.
class TextBoxItem : public QGraphicsItem {
public:
  TextBoxItem(const QString& aText, bool aHtml, const QFont& aFont, const ChartTextShape& aShape,
              QGraphicsItem* aParent);
  QSizeF Size() const;
  QRectF boundingRect() const override;
  void paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
  QTextDocument FDocument;
  ChartTextShape FShape;
};

class LegendItem : public QGraphicsItem {
public:
  // aLegend 0 is the chart's main legend, 1.. its extra legends.
  // aTitleRect: where the style's title goes (empty: no title).
  LegendItem(Chart& aChart, int aLegend, std::vector<LegendEntry> aEntries, std::vector<QRectF> aRects,
             const ChartLegendStyle& aStyle, const QFont& aFont, const QRectF& aTitleRect, const QFont& aTitleFont,
             QGraphicsItem* aParent);
  QRectF boundingRect() const override;
  void paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
  Chart& FChart;
  int FLegend;
  std::vector<LegendEntry> FEntries;
  std::vector<QRectF> FRects;
  ChartLegendStyle FStyle;
  QFont FFont;
  QRectF FTitleRect;
  QFont FTitleFont;
  QRectF FBounds;
};

class AfterDrawItem : public QGraphicsItem {
public:
  AfterDrawItem(Chart& aChart, QGraphicsItem* aParent);
  QRectF boundingRect() const override;
  void paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
  Chart& FChart;
};

// The rectangles of legend entries laid out in an area: a column beside the
// plot, or rows above or below it, under the legend's title when it has one.
struct LegendLayout {
  std::vector<QRectF> Rects;
  QRectF TitleRect;
  QSizeF Size;
};
LegendLayout LayOutLegend(const std::vector<LegendEntry>& aEntries, const QFont& aFont, bool aVertical,
                          qreal aMaxWidth, const QString& aTitle = {}, const QFont& aTitleFont = {});

// A text's lines: "\r\n", "\r" and "\n" each end one.
QStringList TextLines(const QString& aText);

}  // namespace kivu::kui::charts
