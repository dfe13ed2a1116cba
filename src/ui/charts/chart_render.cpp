// Drawing a chart into an image or a picture, and the chart on screen.
#include <QChart>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "ui/charts/chart.h"
#include "ui/charts/chart_state.h"

namespace kivu::kui::charts {

ChartStateGuard::ChartStateGuard(Chart& aChart)
    : FChart(aChart), FStyle(aChart.Style()), FSize(aChart.LaidOutSize()) {
  for (int i = 0; i < kAxisCount; ++i) FAxes[i] = aChart.Axis(static_cast<AxisId>(i));
  for (int i = 0; i < aChart.SeriesCount(); ++i) FSeries.push_back({&aChart.SeriesAt(i), aChart.SeriesAt(i).Style});
}

ChartStateGuard::~ChartStateGuard() {
  FChart.Style() = FStyle;
  for (int i = 0; i < kAxisCount; ++i) FChart.Axis(static_cast<AxisId>(i)) = FAxes[i];
  for (auto& [series, style] : FSeries)
    if (FChart.IndexOf(*series) >= 0) series->Style = style;
  try {
    ChartView* view = FChart.View();
    if (view && !view->isVisible())
      FChart.DeferLayout(view->viewport()->size());  // shown later: laid out then
    else if (view)
      view->Refresh();
    else if (FSize.isValid() && !FSize.isEmpty())
      FChart.Layout(FSize);
  } catch (...) {
    // Laying out again is best effort; the restored settings stand.
  }
}

void Chart::RenderTo(QPainter& aPainter, const QRectF& aTarget, bool aTransparent,
                     const std::function<void(Chart&)>& aPrepare) {
  ChartStateGuard guard(*this);
  if (aPrepare) aPrepare(*this);
  if (aTransparent) {
    FStyle.Color = Qt::transparent;
    FStyle.BackWall.Visible = false;
    FStyle.LeftWall.Color = Qt::transparent;
  }
  FDrawFailure = nullptr;
  Layout(aTarget.size());
  aPainter.save();
  aPainter.translate(aTarget.topLeft());
  FScene->render(&aPainter, QRectF(QPointF(0, 0), aTarget.size()), QRectF(QPointF(0, 0), aTarget.size()));
  aPainter.restore();
  RaiseDrawFailure();
}

QImage Chart::ToBitmap(const QSize& aSize, bool aTransparent, const std::function<void(Chart&)>& aPrepare) {
  QImage image(aSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(aTransparent ? Qt::transparent : Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  RenderTo(painter, QRectF(QPointF(0, 0), QSizeF(aSize)), aTransparent, aPrepare);
  painter.end();
  return image;
}

QPicture Chart::ToMetafile(const QSize& aSize, bool aTransparent, const std::function<void(Chart&)>& aPrepare) {
  QPicture picture;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setClipRect(QRect(QPoint(0, 0), aSize));
  if (!aTransparent) painter.fillRect(QRect(QPoint(0, 0), aSize), Qt::white);
  try {
    RenderTo(painter, QRectF(QPointF(0, 0), QSizeF(aSize)), aTransparent, aPrepare);
  } catch (...) {
    painter.end();
    throw;
  }
  painter.end();
  picture.setBoundingRect(QRect(QPoint(0, 0), aSize));
  return picture;
}

void Chart::DeferLayout(const QSizeF& aSize) {
  FLaidOutSize = aSize.isValid() && !aSize.isEmpty() ? aSize : QSizeF(400, 300);
  FLayoutDeferred = true;
}

void Chart::EnsureLaidOut() const {
  if (FLayoutDeferred) const_cast<Chart*>(this)->Layout(FLaidOutSize);
}

QSizeF Chart::LaidOutSize() const { return FLaidOutSize; }

QRectF Chart::PlotArea() const {
  EnsureLaidOut();
  return FPlotArea;
}

const std::vector<MarkInfo>& Chart::Marks() const {
  EnsureLaidOut();
  return FMarks;
}

void Chart::Invalidate() {
  ChartView* view = View();
  if (view && !view->isVisible())
    DeferLayout(view->viewport()->size());  // shown later: laid out then
  else if (view)
    view->Refresh();
  else if (FLaidOutSize.isValid() && !FLaidOutSize.isEmpty())
    Layout(FLaidOutSize);
  else
    ApplyStyle();
}

ChartView::ChartView(QWidget* aParent) : QGraphicsView(aParent), FChart(new Chart(this)) {
  setScene(FChart->scene());
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  setRenderHint(QPainter::Antialiasing);
  setMouseTracking(true);
}

void ChartView::Refresh() {
  FChart->Layout(viewport()->size());
  setSceneRect(QRectF(QPointF(0, 0), viewport()->size()));
}

void ChartView::resizeEvent(QResizeEvent* aEvent) {
  QGraphicsView::resizeEvent(aEvent);
  Refresh();
}

void ChartView::showEvent(QShowEvent* aEvent) {
  QGraphicsView::showEvent(aEvent);
  Refresh();
}

void ChartView::paintEvent(QPaintEvent* aEvent) {
  // A hidden view drawn without being shown (grabbed into a picture) has
  // its layout still deferred.
  FChart->EnsureLaidOut();
  QGraphicsView::paintEvent(aEvent);
}

void ChartView::mouseMoveEvent(QMouseEvent* aEvent) {
  QGraphicsView::mouseMoveEvent(aEvent);
  FChart->SetHoveredLegendItem(FChart->LegendItemAt(mapToScene(aEvent->position().toPoint())));
}

void ChartView::leaveEvent(QEvent* aEvent) {
  QGraphicsView::leaveEvent(aEvent);
  FChart->SetHoveredLegendItem(-1);
}

std::vector<Chart*> ChartsOn(QWidget& aWindow) {
  std::vector<Chart*> charts;
  for (ChartView* view : aWindow.findChildren<ChartView*>()) charts.push_back(&view->chart());
  return charts;
}

}  // namespace kivu::kui::charts
