#include "ui/framework/chart_graphics.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <cmath>

#include "shared/axis_title_rules.h"
#include "shared/text_searches.h"

namespace kivu::kui {
namespace {

QAbstractAxis* LeftAxis(const QChart& aChart) {
  for (QAbstractAxis* axis : aChart.axes(Qt::Vertical))
    if (axis->alignment() == Qt::AlignLeft) return axis;
  return nullptr;
}

class FontWidthMeasure : public ITextWidthMeasure {
public:
  explicit FontWidthMeasure(const QFont& aFont) : FMetrics(aFont) {}
  int TextWidth(const std::string& aText) const override {
    return FMetrics.horizontalAdvance(QString::fromStdString(aText));
  }

private:
  QFontMetrics FMetrics;
};

// Everything a report drawing changes on the chart, put back when it goes.
class ChartLookGuard {
public:
  explicit ChartLookGuard(QChart& aChart)
      : FChart(aChart),
        FBrush(aChart.backgroundBrush()),
        FPen(aChart.backgroundPen()),
        FBackgroundVisible(aChart.isBackgroundVisible()),
        FRoundness(aChart.backgroundRoundness()),
        FShadow(aChart.isDropShadowEnabled()),
        FHover(aChart.acceptHoverEvents()),
        FAnimations(aChart.animationOptions()),
        FGeometry(aChart.geometry()),
        FScene(aChart.scene()) {}
  ~ChartLookGuard() {
    if (!FScene && FChart.scene()) FChart.scene()->removeItem(&FChart);
    FChart.setBackgroundBrush(FBrush);
    FChart.setBackgroundPen(FPen);
    FChart.setBackgroundVisible(FBackgroundVisible);
    FChart.setBackgroundRoundness(FRoundness);
    FChart.setDropShadowEnabled(FShadow);
    FChart.setAcceptHoverEvents(FHover);
    FChart.setAnimationOptions(FAnimations);
    FChart.setGeometry(FGeometry);
    if (!FOnResize) return;
    try {
      FOnResize(FChart, static_cast<int>(FGeometry.height()));
    } catch (...) {
      // The chart is back as it was but for the title's wrapping; the next
      // resize wraps it again. A destructor must not pass the failure on.
    }
  }
  ChartLookGuard(const ChartLookGuard&) = delete;
  ChartLookGuard& operator=(const ChartLookGuard&) = delete;
  // Re-wraps for the chart's own height on the way out (a handler that
  // fails then is not run again from the destructor).
  void SetResizeHandler(const TChartResizeHandler& aHandler) { FOnResize = aHandler; }

private:
  QChart& FChart;
  QBrush FBrush;
  QPen FPen;
  bool FBackgroundVisible;
  qreal FRoundness;
  bool FShadow;
  bool FHover;
  QChart::AnimationOptions FAnimations;
  QRectF FGeometry;
  QGraphicsScene* FScene;
  TChartResizeHandler FOnResize;
};

template <class Render>
void DrawPrepared(QChart& aChart, const QRect& aRect, bool aTransparent, const TChartResizeHandler& aOnResize,
                  Render&& aRender) {
  QGraphicsScene ownScene;  // a chart not on a window is drawn through a scene of its own;
  ChartLookGuard guard(aChart);  // it takes the chart out of that scene again before the scene goes
  if (!aChart.scene()) ownScene.addItem(&aChart);
  aChart.setAnimationOptions(QChart::NoAnimation);
  aChart.setBackgroundVisible(true);
  aChart.setBackgroundBrush(aTransparent ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
  aChart.setBackgroundPen(Qt::NoPen);
  aChart.setBackgroundRoundness(0);
  aChart.setDropShadowEnabled(false);
  aChart.setAcceptHoverEvents(false);
  aChart.setGeometry(QRectF(QPointF(0, 0), aRect.size()));
  if (aOnResize) aOnResize(aChart, aRect.height());
  guard.SetResizeHandler(aOnResize);
  if (QGraphicsLayout* layout = aChart.layout()) layout->activate();
  aRender(*aChart.scene(), aChart.sceneBoundingRect());
}

constexpr int kReportDotsPerMeter = 3937;  // 100 pixels per inch

}  // namespace

std::string ChartLeftAxisTitle(const QChart& aChart) {
  const QAbstractAxis* axis = LeftAxis(aChart);
  if (!axis) return {};
  QString text = axis->titleText();
  text.replace(QRegularExpression("<br\\s*/?>", QRegularExpression::CaseInsensitiveOption), "\r");
  return text.toStdString();
}

void WrapChartAxisTitle(QChart& aChart, int aHeight) {
  QAbstractAxis* axis = LeftAxis(aChart);
  if (!axis) return;
  if (QGraphicsLayout* layout = aChart.layout()) layout->activate();  // the plot area as laid out
  const QFont font = axis->titleFont();
  const bool legendTopOrBottom = aChart.legend() && aChart.legend()->isVisible() &&
                                 (aChart.legend()->alignment() & (Qt::AlignTop | Qt::AlignBottom));
  const int width = AxisTitleWidth(aHeight, legendTopOrBottom, static_cast<int>(aChart.plotArea().height()),
                                   static_cast<int>(aChart.size().height()));
  const std::string wrapped =
      WrapTextToWidth(FontWidthMeasure(font), FlattenAxisTitle(ChartLeftAxisTitle(aChart)), "\r", width, " -");
  QString shown = QString::fromStdString(wrapped);
  axis->setTitleText(shown.replace('\r', "<br>"));
  const int chartWidth = static_cast<int>(aChart.size().width());
  const int percent = AxisTitleLeftMargin(wrapped, QFontMetrics(font).height(), chartWidth);
  QMargins margins = aChart.margins();
  margins.setLeft(static_cast<int>(std::lround(percent * chartWidth / 100.0)));
  aChart.setMargins(margins);
}

void DrawChartToGraphic(QChart& aChart, const QRect& aRect, QPicture& aPicture, bool aTransparent,
                        const TChartResizeHandler& aOnResize) {
  DrawPrepared(aChart, aRect, aTransparent, aOnResize, [&](QGraphicsScene& aScene, const QRectF& aSource) {
    QPicture picture;
    QPainter painter(&picture);
    aScene.render(&painter, QRectF(QPointF(0, 0), aRect.size()), aSource);
    painter.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), aRect.size()));
    aPicture = picture;
  });
}

void DrawChartToGraphic(QChart& aChart, const QRect& aRect, QImage& aImage, bool aTransparent,
                        const TChartResizeHandler& aOnResize) {
  DrawPrepared(aChart, aRect, aTransparent, aOnResize, [&](QGraphicsScene& aScene, const QRectF& aSource) {
    QImage image(aRect.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(kReportDotsPerMeter);
    image.setDotsPerMeterY(kReportDotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    aScene.render(&painter, QRectF(image.rect()), aSource);
    painter.end();
    aImage = image;
  });
}

}  // namespace kivu::kui
