#pragma once
// A borderless tool window that drops down under a control, stays inside
// the desktop (it opens above the control when there is no room below) and
// closes when it loses the focus.
#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kivu::kui {

// Where a window of the size goes under a control occupying aControl (global
// coordinates) inside aDesktop.
QPoint PlaceUnder(const QRect& aControl, const QSize& aSize, const QRect& aDesktop);

class PopupWindow : public QFrame {
  Q_OBJECT
public:
  explicit PopupWindow(QWidget* aParent = nullptr);
  // Shows the window under the control, inside the control's screen.
  void showUnder(QWidget* aControl);

signals:
  void closed();

protected:
  bool event(QEvent* aEvent) override;
  void hideEvent(QHideEvent* aEvent) override;
};

}  // namespace kivu::kui
