#include "ui/framework/popup_window.h"

#include <QEvent>
#include <QScreen>
#include <algorithm>

namespace kivu::kui {

QPoint PlaceUnder(const QRect& aControl, const QSize& aSize, const QRect& aDesktop) {
  int y = aControl.bottom() + 1;
  if (y + aSize.height() - 1 > aDesktop.bottom() && aControl.top() - aSize.height() >= aDesktop.top())
    y = aControl.top() - aSize.height();
  y = std::clamp(y, aDesktop.top(), std::max(aDesktop.top(), aDesktop.bottom() - aSize.height() + 1));
  const int x =
      std::clamp(aControl.left(), aDesktop.left(), std::max(aDesktop.left(), aDesktop.right() - aSize.width() + 1));
  return {x, y};
}

PopupWindow::PopupWindow(QWidget* aParent) : QFrame(aParent, Qt::Tool | Qt::FramelessWindowHint) {
  setFrameShape(QFrame::Box);
}

void PopupWindow::showUnder(QWidget* aControl) {
  adjustSize();
  const QRect control(aControl->mapToGlobal(QPoint(0, 0)), aControl->size());
  const QScreen* screen = aControl->screen();
  const QRect desktop = screen ? screen->availableGeometry() : QRect(control.topLeft(), size());
  move(PlaceUnder(control, size(), desktop));
  show();
  raise();
  activateWindow();
}

bool PopupWindow::event(QEvent* aEvent) {
  if (aEvent->type() == QEvent::WindowDeactivate && isVisible()) close();
  return QFrame::event(aEvent);
}

void PopupWindow::hideEvent(QHideEvent* aEvent) {
  QFrame::hideEvent(aEvent);
  emit closed();
}

}  // namespace kivu::kui
