#include "ui/framework/menu_states.h"

#include <gtest/gtest.h>

#include <QActionGroup>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <stdexcept>

#include "ui/framework/wait_cursor.h"

namespace kivu::kui {
namespace {

TEST(MenuStates, CheckedStatesRoundTripByPathWithoutTriggeringTheItems) {
  QMenu menu;
  menu.setObjectName("dxbbViewItems");
  AddCaptionedSeparator(menu, "Icons");
  QActionGroup* icons = AddExclusiveChecks(menu, {"&Small", "&Large"}, 0);
  QMenu* sub = menu.addMenu("Show");
  QAction* grid = sub->addAction("Grid");
  grid->setCheckable(true);
  const QMap<QString, bool> designed = MenuCheckStates(menu);
  EXPECT_EQ(designed.keys(), QStringList({"dxbbViewItems\\&Large", "dxbbViewItems\\&Small", "dxbbViewItems\\Show\\Grid"}));
  EXPECT_TRUE(designed.value("dxbbViewItems\\&Small"));

  QSignalSpy triggered(icons, &QActionGroup::triggered);
  QSignalSpy gridTriggered(grid, &QAction::triggered);
  QMap<QString, bool> stored = designed;
  stored["dxbbViewItems\\&Small"] = false;
  stored["dxbbViewItems\\&Large"] = true;
  stored["dxbbViewItems\\Show\\Grid"] = true;
  stored["dxbbViewItems\\Gone"] = true;  // an item that no longer exists is skipped
  RestoreMenuCheckStates(menu, stored);
  EXPECT_TRUE(icons->actions()[1]->isChecked());
  EXPECT_FALSE(icons->actions()[0]->isChecked());
  EXPECT_TRUE(grid->isChecked());
  EXPECT_EQ(triggered.count(), 0);
  EXPECT_EQ(gridTriggered.count(), 0);
  // The group stays exclusive for the user.
  icons->actions()[0]->trigger();
  EXPECT_FALSE(icons->actions()[1]->isChecked());
}

TEST(MenuStates, BarButtonsKeepTheirDownStatesWithoutBeingPressed) {
  QToolBar bar;
  bar.setObjectName("tbView");
  QAction* chart = bar.addAction("&Chart");
  chart->setCheckable(true);
  bar.addAction("Print");  // not a toggle: not stored
  QSignalSpy pressed(chart, &QAction::triggered);
  EXPECT_EQ(BarButtonDownStates(bar), (QMap<QString, bool>{{"tbView\\&Chart", false}}));
  RestoreBarButtonDownStates(bar, {{"tbView\\&Chart", true}, {"tbView\\Print", true}});
  EXPECT_TRUE(chart->isChecked());
  EXPECT_FALSE(bar.actions()[1]->isChecked());
  EXPECT_EQ(pressed.count(), 0);
}

TEST(WaitCursor, TheCursorBeforeIsBackAfterAnException) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  try {
    WaitCursor wait;
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    throw std::runtime_error("calculation failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kivu::kui
