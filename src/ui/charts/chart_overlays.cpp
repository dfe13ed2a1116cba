// The chart's own items: marks, bands and lines, annotations, legends and
// the after-draw hook, placed from the chart's geometry after each layout.
#include <QAbstractTextDocumentLayout>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/charts/chart.h"
#include "ui/charts/chart_items.h"

namespace kivu::kui::charts {

namespace {
QPen OverlayPen(const ChartPen& aPen) {
  if (!aPen.Visible) return Qt::NoPen;
  return QPen(aPen.Color, aPen.Width, aPen.Style);
}
}  // namespace

TextBoxItem::TextBoxItem(const QString& aText, bool aHtml, const QFont& aFont, const ChartTextShape& aShape,
                         QGraphicsItem* aParent)
    : QGraphicsItem(aParent), FShape(aShape) {
  FDocument.setDefaultFont(aFont);
  FDocument.setDocumentMargin(2);
  FDocument.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(aShape.Font.Color.name()));
  if (aHtml)
    FDocument.setHtml(QStringLiteral("<body>%1</body>").arg(QString(aText).replace('\n', QStringLiteral("<br>"))));
  else
    FDocument.setHtml(QStringLiteral("<body>%1</body>")
                          .arg(aText.toHtmlEscaped().replace('\n', QStringLiteral("<br>"))));
  FDocument.setTextWidth(FDocument.idealWidth());
}

QSizeF TextBoxItem::Size() const { return FDocument.size(); }
QRectF TextBoxItem::boundingRect() const { return QRectF(QPointF(0, 0), Size()).adjusted(-1, -1, 1, 1); }

void TextBoxItem::paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*) {
  const QRectF box(QPointF(0, 0), Size());
  if (!FShape.Transparent || FShape.Frame.Visible) {
    aPainter->setPen(OverlayPen(FShape.Frame));
    aPainter->setBrush(FShape.Transparent ? QBrush(Qt::NoBrush) : QBrush(FShape.Color));
    aPainter->drawRect(box);
  }
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, FShape.Font.Color);
  FDocument.documentLayout()->draw(aPainter, context);
}

QStringList TextLines(const QString& aText) {
  QString text = aText;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text.split(QLatin1Char('\n'));
}

LegendLayout LayOutLegend(const std::vector<LegendEntry>& aEntries, const QFont& aFont, bool aVertical,
                          qreal aMaxWidth, const QString& aTitle, const QFont& aTitleFont) {
  LegendLayout layout;
  const QFontMetricsF metrics(aFont);
  const qreal height = metrics.height() + 4;
  const qreal symbol = metrics.height() * 0.8;
  // The title's lines stand above the entries.
  QSizeF title;
  if (!aTitle.trimmed().isEmpty()) {
    const QFontMetricsF titleMetrics(aTitleFont);
    const QStringList lines = TextLines(aTitle);
    for (const QString& line : lines) title.setWidth(std::max(title.width(), titleMetrics.horizontalAdvance(line) + 4));
    title.setHeight(lines.size() * titleMetrics.lineSpacing() + 2);
  }
  const qreal top = title.height();
  qreal x = 0, y = top, rowWidth = 0, widest = 0;
  for (const LegendEntry& e : aEntries) {
    const qreal width = symbol + 6 + metrics.horizontalAdvance(e.Text) + 10;
    if (aVertical) {
      layout.Rects.emplace_back(0, y, width, height);
      y += height;
      widest = std::max(widest, width);
    } else {
      if (x > 0 && x + width > aMaxWidth) {
        rowWidth = std::max(rowWidth, x);
        x = 0;
        y += height;
      }
      layout.Rects.emplace_back(x, y, width, height);
      x += width;
    }
  }
  if (aVertical) {
    for (QRectF& r : layout.Rects) r.setWidth(widest);
    layout.Size = {std::max(widest, title.width()), y};
  } else {
    rowWidth = std::max(rowWidth, x);
    layout.Size = {std::max(rowWidth, title.width()), aEntries.empty() ? top : y + height};
  }
  if (!title.isEmpty()) layout.TitleRect = QRectF(0, 0, layout.Size.width(), title.height());
  return layout;
}

LegendItem::LegendItem(Chart& aChart, int aLegend, std::vector<LegendEntry> aEntries, std::vector<QRectF> aRects,
                       const ChartLegendStyle& aStyle, const QFont& aFont, const QRectF& aTitleRect,
                       const QFont& aTitleFont, QGraphicsItem* aParent)
    : QGraphicsItem(aParent), FChart(aChart), FLegend(aLegend), FEntries(std::move(aEntries)),
      FRects(std::move(aRects)), FStyle(aStyle), FFont(aFont), FTitleRect(aTitleRect), FTitleFont(aTitleFont) {
  for (const QRectF& r : FRects) FBounds = FBounds.united(r);
  if (!FTitleRect.isEmpty()) FBounds = FBounds.united(FTitleRect);
  FBounds.adjust(-2, -2, 2, 2);
}

QRectF LegendItem::boundingRect() const { return FBounds; }

void LegendItem::paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*) {
  if (!FStyle.Shape.Transparent || FStyle.Shape.Frame.Visible) {
    aPainter->setPen(OverlayPen(FStyle.Shape.Frame));
    aPainter->setBrush(FStyle.Shape.Transparent ? QBrush(Qt::NoBrush) : QBrush(FStyle.Shape.Color));
    aPainter->drawRect(FBounds.adjusted(1, 1, -1, -1));
  }
  if (!FTitleRect.isEmpty()) {
    aPainter->setFont(FTitleFont);
    aPainter->setPen(FStyle.Title.Font.Color);
    aPainter->drawText(FTitleRect, Qt::AlignHCenter | Qt::AlignTop, TextLines(FStyle.TitleText).join('\n'));
  }
  aPainter->setFont(FFont);
  const QFontMetricsF metrics(FFont);
  const qreal symbol = metrics.height() * 0.8;
  for (std::size_t i = 0; i < FEntries.size() && i < FRects.size(); ++i) {
    const QRectF& r = FRects[i];
    const LegendEntry& e = FEntries[i];
    if (FLegend == 0 && static_cast<int>(i) == FChart.HoveredLegendItem()) {
      aPainter->setPen(Qt::NoPen);
      aPainter->setBrush(QColor(0, 120, 215, 40));
      aPainter->drawRect(r);
    }
    const QRectF sym(r.left() + 2, r.center().y() - symbol / 2, symbol, symbol);
    if (FChart.OnDrawLegendSymbol) {
      aPainter->save();
      FChart.OnDrawLegendSymbol(FLegend, e, *aPainter, sym);
      aPainter->restore();
    } else {
      aPainter->setPen(OverlayPen(FStyle.SymbolPen));
      aPainter->setBrush(e.Color);
      switch (FStyle.Symbol) {
        case LegendSymbol::Circle: aPainter->drawEllipse(sym); break;
        case LegendSymbol::Line:
          aPainter->setPen(QPen(e.Color, 2));
          aPainter->drawLine(QPointF(sym.left(), sym.center().y()), QPointF(sym.right(), sym.center().y()));
          break;
        default: aPainter->drawRect(sym); break;
      }
    }
    aPainter->setPen(FStyle.Shape.Font.Color);
    aPainter->drawText(QRectF(sym.right() + 6, r.top(), r.width() - symbol - 8, r.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, e.Text);
  }
}

AfterDrawItem::AfterDrawItem(Chart& aChart, QGraphicsItem* aParent) : QGraphicsItem(aParent), FChart(aChart) {}

QRectF AfterDrawItem::boundingRect() const { return QRectF(QPointF(0, 0), FChart.LaidOutSize()); }

void AfterDrawItem::paint(QPainter* aPainter, const QStyleOptionGraphicsItem*, QWidget*) {
  FChart.RunAfterDraw(*aPainter);
}

void Chart::RunAfterDraw(QPainter& aPainter) {
  if (!OnAfterDraw) return;
  aPainter.save();
  // A failure may not unwind through the drawing library: it is kept and
  // raised once the drawing has returned.
  try {
    OnAfterDraw(aPainter, ChartGeometry{QRectF(QPointF(0, 0), FLaidOutSize), FPlotArea, this});
  } catch (...) {
    if (!FDrawFailure) FDrawFailure = std::current_exception();
  }
  aPainter.restore();
}

void Chart::RaiseDrawFailure() {
  if (!FDrawFailure) return;
  std::exception_ptr failure = FDrawFailure;
  FDrawFailure = nullptr;
  std::rethrow_exception(failure);
}

void Chart::ClearOverlays() {
  for (QGraphicsItem* item : FOverlayItems) delete item;
  FOverlayItems.clear();
}

void Chart::PlaceOverlays() {
  // Colour bands lie over the plot's background, under the grid and series.
  const QRectF plot = FPlotArea;
  for (const ColorBand& band : FBands) {
    const bool vertical = band.Axis == AxisId::Left || band.Axis == AxisId::Right;
    const double a = AxisToPixel(band.Axis, band.From), b = AxisToPixel(band.Axis, band.To);
    QRectF r = vertical ? QRectF(QPointF(plot.left(), a), QPointF(plot.right(), b))
                        : QRectF(QPointF(a, plot.top()), QPointF(b, plot.bottom()));
    r = r.normalized().intersected(plot);
    auto* item = new QGraphicsRectItem(r, FChart);
    QColor color = band.Color;
    color.setAlpha(color.alpha() * (100 - std::clamp(band.Transparency, 0, 100)) / 100);
    item->setBrush(color);
    item->setPen(Qt::NoPen);
    item->setZValue(kBandZ);
    FOverlayItems.push_back(item);
  }
  for (const ColorLine& line : FLines) {
    const bool vertical = line.Axis == AxisId::Left || line.Axis == AxisId::Right;
    const double v = AxisToPixel(line.Axis, line.Value);
    const QLineF l = vertical ? QLineF(plot.left(), v, plot.right(), v) : QLineF(v, plot.top(), v, plot.bottom());
    auto* item = new QGraphicsLineItem(l, FChart);
    item->setPen(OverlayPen(line.Pen));
    item->setZValue(kOverlayZ);
    FOverlayItems.push_back(item);
  }

  // Marks of every series but pies, whose slices carry their own.
  for (const auto& owned : FSeries) {
    const Series& s = *owned;
    if (!s.Visible || !s.Style.Marks.Visible || s.Kind() == SeriesKind::Pie || s.Kind() == SeriesKind::Other)
      continue;
    const QFont font = FontOf(s.Style.Marks.Shape.Font);
    const AxisId valueAxis = s.Kind() == SeriesKind::HorizBar ? AxisId::Bottom
                             : s.VertAxis == AxisId::Right   ? AxisId::Right
                                                             : AxisId::Left;
    const AxisId xAxis = s.Kind() == SeriesKind::HorizBar ? AxisId::Left : AxisId::Bottom;
    for (int i = 0; i < s.Count(); ++i) {
      const SeriesPoint& p = s.Point(i);
      if (p.Null) continue;
      if (s.HideZeroMarks && p.Y == 0) continue;
      const QString text = MarkText(s, i);
      if (text.isEmpty()) continue;
      auto* item = new TextBoxItem(text, s.MarksHtml, font, s.Style.Marks.Shape, FChart);
      const QSizeF size = item->Size();
      QPointF topLeft;
      if (const auto bar = BarRect(s, i)) {
        const bool centred = s.MarksCentered;
        if (s.Kind() == SeriesKind::HorizBar) {
          topLeft = centred ? QPointF(bar->center().x() - size.width() / 2, bar->center().y() - size.height() / 2)
                            : QPointF(bar->right() + 4, bar->center().y() - size.height() / 2);
          // A mark too wide for the room beyond its bar moves back over the
          // bar, so that it ends inside the plot.
          if (topLeft.x() + size.width() > plot.right())
            topLeft.setX(std::max(plot.left(), plot.right() - size.width()));
        } else
          topLeft = centred ? QPointF(bar->center().x() - size.width() / 2, bar->center().y() - size.height() / 2)
                            : QPointF(bar->center().x() - size.width() / 2, bar->top() - size.height() - 4);
      } else {
        double y = p.Y;
        if (s.Kind() == SeriesKind::Area && s.Stack != Stacking::None) {
          // The mark sits on the top of its stacked band.
          double base = 0, total = 0;
          for (const auto& other : FSeries)
            if (other->Visible && other->Kind() == SeriesKind::Area && other->Stack != Stacking::None &&
                i < other->Count() && !other->Point(i).Null)
              total += other->Point(i).Y;
          for (const auto& other : FSeries) {
            if (!other->Visible || other->Kind() != SeriesKind::Area || other->Stack == Stacking::None) continue;
            if (i < other->Count() && !other->Point(i).Null) base += other->Point(i).Y;
            if (other.get() == &s) break;
          }
          y = s.Stack == Stacking::Stacked100 && total != 0 ? base * 100 / total : base;
        }
        const QPointF at(AxisToPixel(xAxis, p.X), AxisToPixel(valueAxis, y));
        topLeft = QPointF(at.x() - size.width() / 2, at.y() - size.height() - 4);
      }
      topLeft += s.MarkOffsets.value(i);
      item->setPos(topLeft);
      item->setZValue(kOverlayZ);
      FOverlayItems.push_back(item);
      FMarks.push_back({&s, i, text, QRectF(topLeft, size)});
    }
  }

  for (const Annotation& note : FAnnotations) {
    ChartTextShape shape;
    shape.Font = note.Font;
    auto* item = new TextBoxItem(note.Text, note.Html, FontOf(note.Font), shape, FChart);
    item->setPos(note.Position);
    item->setZValue(kOverlayZ);
    FOverlayItems.push_back(item);
  }
}

int Chart::LegendItemAt(const QPointF& aPoint) const {
  EnsureLaidOut();
  for (std::size_t i = 0; i < FLegendRects.size(); ++i)
    if (FLegendRects[i].contains(aPoint)) return static_cast<int>(i);
  return -1;
}

Series* Chart::LegendSeriesAt(const QPointF& aPoint) const {
  const int item = LegendItemAt(aPoint);
  if (item < 0) return nullptr;
  const std::vector<LegendEntry> entries = LegendEntries();
  return item < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(item)].Owner : nullptr;
}

QRectF Chart::LegendItemRect(int aItem) const {
  EnsureLaidOut();
  if (aItem < 0 || aItem >= static_cast<int>(FLegendRects.size())) return {};
  return FLegendRects[static_cast<std::size_t>(aItem)];
}

QRectF Chart::LegendTitleRect() const {
  EnsureLaidOut();
  return FLegendTitleRect;
}

void Chart::SetHoveredLegendItem(int aItem) {
  if (aItem == FHoveredLegendItem) return;
  FHoveredLegendItem = aItem;
  if (OnLegendHover) OnLegendHover(aItem);
  FScene->update();
}

}  // namespace kivu::kui::charts
