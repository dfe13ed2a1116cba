#include "gap/results/pages/grid_width_handle.h"

#include <QMouseEvent>
#include <algorithm>

namespace kivu {

namespace {
constexpr int kHandleWidth = 6;
constexpr int kMinGridWidth = 100;
}  // namespace

TGridWidthHandle::TGridWidthHandle(QWidget& aGrid, QWidget* aParent) : QWidget(aParent), FGrid(&aGrid) {
  setObjectName("splDBGridWidth");
  setFixedWidth(kHandleWidth);
  setCursor(Qt::SizeHorCursor);
}

void TGridWidthHandle::mousePressEvent(QMouseEvent* aEvent) {
  if (aEvent->button() != Qt::LeftButton || !FGrid) return QWidget::mousePressEvent(aEvent);
  FDragging = true;
  FStartX = static_cast<int>(aEvent->globalPosition().x());
  FStartWidth = FGrid->width();
}

void TGridWidthHandle::mouseMoveEvent(QMouseEvent* aEvent) {
  if (!FDragging || !FGrid) return QWidget::mouseMoveEvent(aEvent);
  const int width = std::max(kMinGridWidth, FStartWidth + static_cast<int>(aEvent->globalPosition().x()) - FStartX);
  FGrid->setFixedWidth(width);
  if (OnWidthDragged) OnWidthDragged(width);
}

void TGridWidthHandle::mouseReleaseEvent(QMouseEvent* aEvent) {
  if (aEvent->button() == Qt::LeftButton) FDragging = false;
  QWidget::mouseReleaseEvent(aEvent);
}

}  // namespace kivu
