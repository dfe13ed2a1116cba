#include "ui/framework/main_frame.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <set>

#include "ui/framework/backstage.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/qt_ui_dispatcher.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/status_bar.h"
#include "support/build_paths.h"

namespace kivu::kui {
namespace {

// A frame dressed the way the shell will dress it, with a few commands.
struct Frame {
  MainFrame Main;
  RibbonTab* Home;
  RibbonContext* Context;
  int PagesMade = 0;
  int Triggered = 0;

  Frame() {
    Home = Main.RibbonBar().AddTab("rtHome", "Home", "H");
    RibbonTab* tools = Main.RibbonBar().AddTab("rtTools", "Tools", "T");
    QStyle* style = QApplication::style();
    RibbonGroup* programs = Home->AddGroup("rgPrograms", "Programs");
    auto* gap = new QAction(style->standardIcon(QStyle::SP_FileDialogDetailedView), "Gap Analysis", &Main);
    connect(gap);
    Ribbon::SetKeyTip(programs->AddButton(gap, "btnGapAnalysis", ButtonSize::Large,
                                          {"Gap Analysis", "Retirement income gap analysis.", {}}),
                      "G");
    programs->AddButton(new QAction(style->standardIcon(QStyle::SP_FileDialogListView), "Quick Gap", &Main),
                        "btnQuickGap", ButtonSize::Large);
    RibbonGroup* client = Home->AddGroup("rgClient", "Client");
    for (const char* name : {"New", "Open", "Save"})
      client->AddButton(new QAction(style->standardIcon(QStyle::SP_DialogOpenButton), name, &Main),
                        QString("btn") + name, ButtonSize::Small);
    tools->AddGroup("rgTools", "Tools")
        ->AddButton(new QAction(style->standardIcon(QStyle::SP_ComputerIcon), "Options", &Main), "btnOptions",
                    ButtonSize::Large);
    Context = Main.RibbonBar().AddContext("Gap Analysis", QColor(0x00, 0x80, 0x00));
    Main.RibbonBar().AddTab("rtGapHome", "Gap Tools", "GT", Context)->AddGroup("rgGap", "Gap");

    Main.BackstageView().AddTab("bsInfo", "Client", "C", [this](QWidget* aParent) {
      ++PagesMade;
      return new QLabel("Client page", aParent);
    });
    Main.BackstageView().AddTab("bsOther", "Other", "O", nullptr);

    StatusBar& status = Main.Status();
    status.AddPanel("spAgent", 180)->setText("Agent: Default");
    status.AddPanel("spHint", 0)->setText("Ready");
    status.AddPanel("spDate", 150, Qt::AlignCenter)->setText("12/15/2026");
  }
  void connect(QAction* aAction) {
    QObject::connect(aAction, &QAction::triggered, &Main, [this] { ++Triggered; });
  }
};

TEST(Ribbon, ContextualTabsMergeInTheirColourAndLeaveAgain) {
  Frame f;
  Ribbon& ribbon = f.Main.RibbonBar();
  EXPECT_EQ(ribbon.VisibleTabs().size(), 2u);
  ribbon.MergeContext(f.Context);
  ASSERT_EQ(ribbon.VisibleTabs().size(), 3u);
  EXPECT_EQ(ribbon.ActiveTab()->Caption(), "Gap Tools");
  auto* bar = ribbon.findChild<QTabBar*>("RibbonTabs");
  EXPECT_EQ(bar->tabTextColor(2), QColor(0x00, 0x80, 0x00));
  ribbon.UnmergeContext(f.Context);
  EXPECT_EQ(ribbon.VisibleTabs().size(), 2u);
  EXPECT_EQ(ribbon.ActiveTab()->Caption(), "Home");
}

TEST(Ribbon, KeyTipsActivateTabsAndPressButtons) {
  Frame f;
  Ribbon& ribbon = f.Main.RibbonBar();
  EXPECT_TRUE(ribbon.ExecuteKeyTip("t"));
  EXPECT_EQ(ribbon.ActiveTab()->Caption(), "Tools");
  EXPECT_TRUE(ribbon.ExecuteKeyTip("H"));
  EXPECT_TRUE(ribbon.ExecuteKeyTip("G"));
  EXPECT_EQ(f.Triggered, 1);
  EXPECT_FALSE(ribbon.ExecuteKeyTip("ZZ"));
  auto* gap = qobject_cast<QToolButton*>(ribbon.ItemByName("btnGapAnalysis"));
  ASSERT_NE(gap, nullptr);
  EXPECT_TRUE(gap->toolTip().contains("<b>Gap Analysis</b>"));
}

TEST(Ribbon, QuickAccessToolbarIsStoredByComponentNameAndSkipsStaleNames) {
  Frame f;
  QuickAccessToolbar& qat = f.Main.RibbonBar().Qat();
  EXPECT_TRUE(qat.Add("btnSave"));
  EXPECT_FALSE(qat.Add("btnGone"));
  const QStringList stored = qat.Items();
  EXPECT_EQ(stored, QStringList{"btnSave"});
  qat.Load({"btnGapAnalysis", "btnRemovedLongAgo", "btnOptions"});
  EXPECT_EQ(qat.Items(), (QStringList{"btnGapAnalysis", "btnOptions"}));
}

TEST(Ribbon, QuickAccessItemsHideInPlaceAndAreNeverDoubled) {
  Frame f;
  QuickAccessToolbar& qat = f.Main.RibbonBar().Qat();
  ASSERT_TRUE(qat.Add("btnSave"));
  ASSERT_TRUE(qat.Add("btnGapAnalysis"));
  EXPECT_TRUE(qat.Add("btnSave"));  // already there: not a second button
  EXPECT_EQ(qat.Items(), (QStringList{"btnSave", "btnGapAnalysis"}));
  // The customize drop-down lists each item with its visible state.
  auto* menu = qat.findChild<QMenu*>("qatCustomizeMenu");
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  QAction* showSave = menu->findChild<QAction*>("qatShow_btnSave");
  ASSERT_NE(showSave, nullptr);
  EXPECT_TRUE(showSave->isChecked());
  showSave->trigger();  // unchecked: hidden, keeping its place
  using Entry = QuickAccessToolbar::Entry;
  EXPECT_EQ(qat.Entries(), (QList<Entry>{{"btnSave", false}, {"btnGapAnalysis", true}}));
  qat.Load(QList<Entry>{{"btnGapAnalysis", false}, {"btnGone", true}, {"btnSave", true}});
  EXPECT_EQ(qat.Entries(), (QList<Entry>{{"btnGapAnalysis", false}, {"btnSave", true}}));
  EXPECT_TRUE(qat.Remove("btnGapAnalysis"));
  EXPECT_FALSE(qat.Remove("btnGapAnalysis"));
  EXPECT_EQ(qat.Items(), QStringList{"btnSave"});
}

TEST(Ribbon, AButtonsRightClickMenuPutsItOnTheQuickAccessToolbarAndTakesItOff) {
  Frame f;
  f.Main.resize(1000, 700);
  f.Main.show();
  auto* gap = f.Main.RibbonBar().findChild<QToolButton*>("btnGapAnalysis");
  ASSERT_NE(gap, nullptr);
  QStringList offered;
  const auto rightClickAndChoose = [&] {
    QTimer::singleShot(0, [&] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(popup, nullptr);
      QAction* item = popup->findChild<QAction*>("actQuickAccessMenuItem");
      ASSERT_NE(item, nullptr);
      offered << item->text();
      item->trigger();
      popup->close();
    });
    emit gap->customContextMenuRequested(QPoint(2, 2));
  };
  rightClickAndChoose();
  EXPECT_EQ(f.Main.RibbonBar().Qat().Items(), QStringList{"btnGapAnalysis"});
  rightClickAndChoose();
  EXPECT_TRUE(f.Main.RibbonBar().Qat().Items().isEmpty());
  EXPECT_EQ(offered, (QStringList{"Add to Quick Access Toolbar", "Remove from Quick Access Toolbar"}));
}

TEST(Ribbon, MinimisingHidesThePages) {
  Frame f;
  f.Main.resize(1000, 700);
  f.Main.show();
  auto* pages = f.Main.RibbonBar().findChild<QWidget*>("RibbonPages");
  EXPECT_TRUE(pages->isVisible());
  f.Main.RibbonBar().SetMinimized(true);
  EXPECT_FALSE(pages->isVisible());
  f.Main.RibbonBar().SetMinimized(false);
  EXPECT_TRUE(pages->isVisible());
}

TEST(Backstage, PagesAreMadeOnFirstUseAndTabChangesAreReported) {
  Frame f;
  Backstage& bs = f.Main.BackstageView();
  EXPECT_EQ(f.PagesMade, 0);
  std::vector<QString> changes;
  QObject::connect(&bs, &Backstage::ActiveTabChanged, [&](BackstageTab* aNow, BackstageTab*) {
    changes.push_back(aNow->Name);
  });
  f.Main.show();
  bs.Popup();
  EXPECT_TRUE(bs.IsShown());
  EXPECT_EQ(f.PagesMade, 1);
  bs.SetActiveTab(bs.TabByName("bsOther"), true);  // silent
  bs.SetActiveTab(bs.TabByName("bsInfo"));
  EXPECT_EQ(f.PagesMade, 1);
  EXPECT_EQ(changes, (std::vector<QString>{"bsInfo", "bsInfo"}));
  bool closed = false;
  QObject::connect(&bs, &Backstage::Closed, [&] { closed = true; });
  bs.CloseView();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(bs.IsShown());
}

TEST(MdiHost, ChildrenRunTopFirstAndTheMainPanelShowsExactlyWithoutChildren) {
  Frame f;
  f.Main.resize(1000, 700);
  f.Main.show();
  EXPECT_TRUE(f.Main.MainPanel().isVisible());
  auto* first = new QLabel("first");
  first->setWindowTitle("First");
  auto* second = new QLabel("second");
  second->setWindowTitle("Second");
  f.Main.Mdi().AddChild(first);
  f.Main.Mdi().AddChild(second);
  DrainQueuedCalls();
  EXPECT_FALSE(f.Main.MainPanel().isVisible());
  EXPECT_EQ(f.Main.Mdi().Children(), (QList<QWidget*>{second, first}));
  f.Main.Mdi().Activate(first);
  EXPECT_EQ(f.Main.Mdi().ActiveChild(), first);
  EXPECT_EQ(f.Main.Mdi().Children().front(), first);
  f.Main.Mdi().SetTabsVisible(true);
  EXPECT_EQ(f.Main.Mdi().TabCaption(1), "Second");
  EXPECT_TRUE(f.Main.findChild<QTabBar*>("MdiTabs")->isVisible());
  f.Main.Mdi().SetTabsVisible(false);
  EXPECT_FALSE(f.Main.findChild<QTabBar*>("MdiTabs")->isVisible());
  delete first;
  delete second;
  DrainQueuedCalls();
  EXPECT_EQ(f.Main.Mdi().ChildCount(), 0);
  EXPECT_TRUE(f.Main.MainPanel().isVisible());
}

TEST(StatusBar, PanelsKeepTheirWidthsAndTexts) {
  Frame f;
  StatusBar& status = f.Main.Status();
  ASSERT_EQ(status.PanelCount(), 3);
  EXPECT_EQ(status.Panel(0)->width(), 180);
  status.SetPanelText(1, "Saving");
  EXPECT_EQ(status.PanelText(1), "Saving");
  EXPECT_EQ(status.Panel(2)->alignment(), Qt::AlignCenter);
  EXPECT_EQ(f.Main.ComponentByName("spDate"), status.Panel(2));
  EXPECT_EQ(f.Main.ComponentByName("btnQuickGap"), f.Main.RibbonBar().ItemByName("btnQuickGap"));
}

// The empty main frame, grabbed offscreen to a PNG for a person to look at.
TEST(Screenshot, EmptyMainFrameWithRibbonAndStatusBar) {
  Frame f;
  f.Main.setWindowTitle("WQH");
  f.Main.resize(1280, 800);
  f.Main.show();
  DrainQueuedCalls();
  const QImage shot = f.Main.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(1280, 800));
  QDir().mkpath(kivu::test::ArtifactsFolder());
  ASSERT_TRUE(shot.save(QString(kivu::test::ArtifactsFolder()) + "/main_frame.png"));

  // The ribbon row is drawn (not one flat colour) and the status bar sits at the bottom.
  const QWidget* ribbon = &f.Main.RibbonBar();
  std::set<QRgb> colours;
  for (int x = 0; x < 600; x += 3)
    for (int y = 0; y < ribbon->height(); y += 3) colours.insert(shot.pixel(x, y));
  EXPECT_GT(colours.size(), 8u);
  EXPECT_GE(f.Main.Status().geometry().bottom(), 790);
  EXPECT_TRUE(f.Main.MainPanel().isVisible());
}

}  // namespace
}  // namespace kivu::kui
