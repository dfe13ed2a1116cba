#include "ui/framework/nav_bar.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "shared/rtl/exceptions.h"
#include "ui/framework/qt_ui_dispatcher.h"

namespace kivu::kui {
namespace {

// The Calculations page's bar: result pages as links, and a group hosting an editor.
struct Bar {
  NavBar Nav{nullptr, "dxNavBar1"};
  NavGroup* Pages;
  NavGroup* Scenarios;
  QLabel* Editor;
  Bar() {
    Pages = Nav.addGroup("nvgrpCalcPages", "Calculation Pages");
    for (const char* caption : {"Overview", "Retirement Years", "Average Values", "Taxation"})
      Pages->addLink(caption);
    Scenarios = Nav.addGroup("nvgrpScenarioEditor", "Scenario Editor");
    Editor = new QLabel("scenario editor");
    Editor->setObjectName("frmGapScenarios");
    Scenarios->setControl(Editor);
    Nav.resize(250, 500);
    Nav.show();
    DrainQueuedCalls();
  }
  QWidget* Links(NavGroup* aGroup) { return static_cast<QScrollArea*>(Nav.findChild<QWidget*>(aGroup->name() + "Links"))->widget(); }
};

TEST(NavBar, DraggingALinkAboveTheFirstReordersTheGroup) {
  Bar b;
  QWidget* links = b.Links(b.Pages);
  const int row = links->sizeHint().height() / 4;  // four links of equal height
  ASSERT_GT(row, 0);
  QSignalSpy reordered(&b.Nav, &NavBar::linksReordered);
  QSignalSpy clicked(&b.Nav, &NavBar::linkClicked);
  const QPoint third(40, 2 * row + row / 2);
  QTest::mousePress(links, Qt::LeftButton, {}, third);
  QTest::mouseMove(links, QPoint(40, 2 * row));
  QTest::mouseMove(links, QPoint(40, row / 2));
  QTest::mouseMove(links, QPoint(40, 2));
  QTest::mouseRelease(links, Qt::LeftButton, {}, QPoint(40, 2));
  ASSERT_EQ(reordered.count(), 1);
  EXPECT_EQ(reordered[0][0].value<NavGroup*>(), b.Pages);
  EXPECT_EQ(b.Pages->linkCaptions(),
            QStringList({"Average Values", "Overview", "Retirement Years", "Taxation"}));
  EXPECT_EQ(clicked.count(), 0);

  // Down past the last one, and a plain click selects without moving.
  QTest::mousePress(links, Qt::LeftButton, {}, QPoint(40, row / 2));
  QTest::mouseMove(links, QPoint(40, 2 * row));
  QTest::mouseRelease(links, Qt::LeftButton, {}, QPoint(40, 4 * row - 2));
  EXPECT_EQ(b.Pages->linkCaptions(),
            QStringList({"Overview", "Retirement Years", "Taxation", "Average Values"}));
  QTest::mouseClick(links, Qt::LeftButton, {}, QPoint(40, row + row / 2));
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(b.Pages->selectedLink()->caption(), "Retirement Years");
  EXPECT_EQ(reordered.count(), 2);
}

TEST(NavBar, AHostedWidgetShowsInsideItsGroupAndEachGroupKeepsItsSelection) {
  Bar b;
  b.Pages->setSelectedLink(b.Pages->link(2));
  QSignalSpy active(&b.Nav, &NavBar::activeGroupChanged);
  EXPECT_FALSE(b.Editor->isVisible());
  QTest::mouseClick(b.Nav.findChild<QWidget*>("nvgrpScenarioEditorButton"), Qt::LeftButton);
  EXPECT_EQ(b.Nav.activeGroup(), b.Scenarios);
  ASSERT_EQ(active.count(), 1);
  EXPECT_TRUE(b.Editor->isVisible());
  EXPECT_TRUE(b.Scenarios->controlContainer()->isAncestorOf(b.Editor));
  EXPECT_FALSE(b.Links(b.Pages)->isVisible());
  b.Nav.setActiveGroup(b.Pages);
  EXPECT_EQ(b.Pages->selectedIndex(), 2);
  // While the bar is being updated, group changes are not reported.
  b.Nav.beginUpdate();
  b.Nav.setActiveGroup(b.Scenarios);
  b.Nav.endUpdate();
  EXPECT_EQ(active.count(), 2);
}

TEST(NavBar, WithOneVisibleGroupOnlyTheActiveGroupsLinksShow) {
  Bar b;
  NavGroup* third = b.Nav.addGroup("nvgrpMore", "More");
  third->addLink("Extra");
  b.Nav.setMaxVisibleGroups(1);
  b.Nav.setActiveGroup(third);
  DrainQueuedCalls();
  EXPECT_TRUE(b.Links(third)->isVisible());
  EXPECT_FALSE(b.Links(b.Pages)->isVisible());
  EXPECT_TRUE(b.Nav.findChild<QWidget*>("nvgrpCalcPagesButton")->isVisible());
  EXPECT_FALSE(b.Nav.findChild<QWidget*>("nvgrpMoreButton")->isVisible());
  EXPECT_TRUE(b.Nav.findChild<QWidget*>("nvgrpMoreSmallButton")->isVisible());
  EXPECT_EQ(b.Nav.maxVisibleGroups(), 1);
  // A hidden active group gives way to the first visible one.
  third->setVisible(false);
  EXPECT_EQ(b.Nav.activeGroup(), b.Pages);
}

TEST(NavBar, ThumbnailWidthFitsOnePictureColumnAtThePixelScale) {
  NavBar nav;
  nav.setThumbnailView(true);
  const int scrollBar = nav.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &nav);
  const int base = 4 + 4 + 128 + 2 * 4 + scrollBar + 1;
  EXPECT_EQ(nav.thumbnailClientWidth(1.0), base);
  EXPECT_EQ(nav.thumbnailClientWidth(1.5), static_cast<int>(std::lround(base * 1.5)));
}

TEST(NavBar, UnknownGroupsAndLinkIndexesAreErrorsNamingThem) {
  Bar b;
  EXPECT_THROW(b.Nav.group("nvgrpNone"), EKIVUException);
  EXPECT_EQ(b.Nav.group("NVGRPCALCPAGES"), b.Pages);
  try {
    b.Pages->link(4);
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_NE(std::string(e.what()).find("nvgrpCalcPages"), std::string::npos) << e.what();
  }
  EXPECT_THROW(b.Nav.addGroup("nvgrpCalcPages", "Again"), EKIVUException);
  EXPECT_THROW(b.Scenarios->setSelectedLink(b.Pages->link(0)), EKIVUException);
}

}  // namespace
}  // namespace kivu::kui
