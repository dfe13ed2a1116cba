#include "gap/input/frame/frame_control.h"

#include <QPainter>
#include <QPainterPath>

namespace kivu {

namespace {
constexpr int kRingWidth = 2;
constexpr int kCorner = 4;

QRegion RoundedRegion(const QRect& aRect) {
  QPainterPath path;
  path.addRoundedRect(QRectF(aRect), kCorner / 2.0, kCorner / 2.0);
  return QRegion(path.toFillPolygon().toPolygon());
}
}  // namespace

TcxFrameControl::TcxFrameControl(QWidget* aParent, const QColor& aColor, QWidget* aFramedControl)
    : QWidget(aParent), FColor(aColor), FFramedControl(aFramedControl) {
  setObjectName(QStringLiteral("cxFrameControl"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRegion TcxFrameControl::RingRegion(const QSize& aSize) {
  const QRect outer(QPoint(0, 0), aSize);
  const QRect inner = outer.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth);
  QRegion ring = RoundedRegion(outer);
  if (inner.isValid()) ring -= RoundedRegion(inner);
  return ring;
}

void TcxFrameControl::PlaceOver(QWidget& aControl) {
  QRect bounds = aControl.geometry();
  if (QWidget* controlParent = aControl.parentWidget()) {
    bounds = bounds.intersected(controlParent->rect());
    if (parentWidget() && controlParent != parentWidget())
      bounds.moveTopLeft(controlParent->mapTo(parentWidget()->window(), bounds.topLeft()) -
                         parentWidget()->mapTo(parentWidget()->window(), QPoint(0, 0)));
  }
  setGeometry(bounds);
  raise();
  show();
}

void TcxFrameControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FColor);
}

void TcxFrameControl::resizeEvent(QResizeEvent* aEvent) {
  QWidget::resizeEvent(aEvent);
  setMask(RingRegion(size()));
}

TcxFrameControl* TcxFrameControlList::Add(const QColor& aColor, QWidget& aControl) {
  auto* outline = new TcxFrameControl(FParent, aColor, &aControl);
  outline->PlaceOver(aControl);
  FItems.emplace_back(outline);
  return outline;
}

void TcxFrameControlList::Clear() {
  for (auto& outline : FItems) delete outline.data();
  FItems.clear();
}

}  // namespace kivu
