#include "ui/framework/popup_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

namespace kivu::kui {
namespace {

TEST(PopupWindow, PlacedUnderItsControlAndKeptInsideTheDesktop) {
  const QRect desktop(0, 0, 1280, 800);
  const struct {
    QRect Control;
    QSize Size;
    QPoint Expected;
  } cases[] = {
      {{100, 100, 80, 20}, {200, 150}, {100, 120}},    // room below
      {{100, 700, 80, 20}, {200, 150}, {100, 550}},    // no room below: above the control
      {{1200, 100, 80, 20}, {200, 150}, {1080, 120}},  // pushed back from the right edge
      {{-50, 100, 80, 20}, {200, 150}, {0, 120}},      // and from the left
      {{100, 10, 80, 20}, {200, 900}, {100, 0}},       // taller than the desktop: from its top
  };
  for (const auto& c : cases) EXPECT_EQ(PlaceUnder(c.Control, c.Size, desktop), c.Expected) << c.Control.y();
}

TEST(PopupWindow, ClosesWhenItLosesTheFocus) {
  QWidget owner;
  owner.resize(300, 200);
  owner.show();
  PopupWindow popup;
  popup.resize(120, 80);
  QSignalSpy closed(&popup, &PopupWindow::closed);
  popup.showUnder(&owner);
  ASSERT_TRUE(popup.isVisible());
  QEvent deactivate(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&popup, &deactivate);
  EXPECT_FALSE(popup.isVisible());
  EXPECT_EQ(closed.count(), 1);
}

}  // namespace
}  // namespace kivu::kui
