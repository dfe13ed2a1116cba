#include "ui/framework/dock_site.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <set>

#include "shared/rtl/exceptions.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/page_control.h"
#include "ui/framework/qt_ui_dispatcher.h"
#include "support/build_paths.h"

namespace kivu::kui {
namespace {

using State = DockPanel::State;

struct Site {
  DockSite Dock{nullptr, "dstMain"};
  DockPanel* Config;
  Site() {
    Config = Dock.createSidePanel("dpnlGridConfig1", "Config");
    Config->setPanelSize(200);
    Dock.resize(800, 500);
    Dock.show();
    DrainQueuedCalls();
  }
};

TEST(DockSite, ADockedSidePanelTakesItsRoomOnTheRightAndItsHideButtonHidesIt) {
  Site s;
  EXPECT_EQ(s.Config->state(), State::Docked);
  EXPECT_EQ(s.Config->geometry().right(), s.Dock.width() - 1);
  EXPECT_EQ(s.Dock.mainPanel().width(), 600);
  QSignalSpy shown(s.Config, &DockPanel::visibleChanged);
  QTest::mouseClick(s.Config->hideButton(), Qt::LeftButton);
  EXPECT_FALSE(s.Config->Visible());
  EXPECT_FALSE(s.Config->isVisible());
  EXPECT_EQ(s.Dock.mainPanel().width(), 800);
  EXPECT_EQ(shown.count(), 1);
}

TEST(DockSite, VisibleAndAutoHideReadBackWhatWasSet) {
  Site s;
  s.Dock.setHideImmediately(true);
  const struct {
    bool Visible, AutoHide;
    State Expected;
  } cases[] = {
      {true, true, State::Collapsed}, {false, true, State::Hidden}, {false, false, State::Hidden},
      {true, false, State::Docked},   {true, true, State::Collapsed},
  };
  for (const auto& c : cases) {
    s.Config->SetVisible(c.Visible);
    s.Config->SetAutoHide(c.AutoHide);
    EXPECT_EQ(s.Config->Visible(), c.Visible);
    EXPECT_EQ(s.Config->AutoHide(), c.AutoHide);
    EXPECT_EQ(s.Config->state(), c.Expected) << c.Visible << c.AutoHide;
    EXPECT_EQ(s.Config->tabButton()->isVisible(), c.Expected == State::Collapsed);
  }
}

TEST(DockSite, WithTimingAnAutoHidePanelSlidesOutAndBackOnItsTimers) {
  Site s;
  s.Dock.setHideImmediately(true);
  s.Dock.setAutoHideTiming(500, 1, 20);
  s.Config->SetAutoHide(true);
  ASSERT_EQ(s.Config->state(), State::Collapsed);
  QSignalSpy activated(s.Config, &DockPanel::activated);
  QTest::mouseClick(s.Config->tabButton(), Qt::LeftButton);
  EXPECT_EQ(activated.count(), 1);
  EXPECT_EQ(s.Config->state(), State::SlidingOut);
  EXPECT_LT(s.Config->extent(), 200);
  int ticks = 0;
  while (s.Config->state() == State::SlidingOut && ticks < 100) {
    s.Config->moveTimer()->Tick();
    ++ticks;
  }
  EXPECT_EQ(s.Config->state(), State::Shown);
  EXPECT_LE(ticks, 10);  // 20 pixels a step
  EXPECT_EQ(s.Config->geometry().width(), 200);
  EXPECT_EQ(s.Dock.mainPanel().width(), 800 - s.Config->tabButton()->width());  // it lies over the main panel
  EXPECT_FALSE(s.Config->moveTimer()->Enabled());

  // The pointer leaves: after the interval it slides back in.
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(s.Config, &leave);
  ASSERT_TRUE(s.Config->hideTimer()->Enabled());
  EXPECT_EQ(s.Config->hideTimer()->Interval(), 500);
  s.Config->hideTimer()->Tick();
  EXPECT_EQ(s.Config->state(), State::SlidingIn);
  for (ticks = 0; s.Config->state() == State::SlidingIn && ticks < 100; ++ticks) s.Config->moveTimer()->Tick();
  EXPECT_EQ(s.Config->state(), State::Collapsed);
  EXPECT_FALSE(s.Config->isVisible());
}

TEST(DockSite, WithoutTimingItShowsAndHidesAtOnceWithoutATimer) {
  Site s;
  s.Dock.setAutoHideTiming(0, 0, 0);
  s.Config->SetAutoHide(true);  // without immediate hide it stays out until the pointer leaves
  EXPECT_EQ(s.Config->state(), State::Collapsed);  // interval 0: "leaving" hides at once
  s.Config->slideOut();
  EXPECT_EQ(s.Config->state(), State::Shown);
  EXPECT_EQ(s.Config->extent(), 200);
  EXPECT_FALSE(s.Config->moveTimer()->Enabled());
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(s.Config, &leave);
  EXPECT_EQ(s.Config->state(), State::Collapsed);
  EXPECT_FALSE(s.Config->hideTimer()->Enabled());
}

TEST(DockSite, ABottomPanelsTabAsksForItsControlAndTakesItsHeightFromIt) {
  Site s;
  DockPanel* tool = s.Dock.createBottomPanel("dpnlIncomes", "Incomes", 7);
  DockPanel* other = s.Dock.createBottomPanel("dpnlSpouse", "Spouse", 8);
  EXPECT_TRUE(tool->AutoHide());
  QList<QVariant> tags;
  QObject::connect(&s.Dock, &DockSite::showControl, &s.Dock, [&](DockPanel* aPanel) {
    tags << aPanel->tag();
    if (aPanel->content()->layout()) return;
    auto* box = new QVBoxLayout(aPanel->content());
    auto* frame = new QLabel("sliders");
    frame->setFixedHeight(90);
    box->addWidget(frame);
  });
  QTest::mouseClick(tool->tabButton(), Qt::LeftButton);
  ASSERT_EQ(tags.size(), 1);
  EXPECT_EQ(tags[0].toInt(), 7);
  EXPECT_EQ(tool->state(), State::Shown);
  EXPECT_GE(tool->panelSize(), 90);
  EXPECT_LT(tool->panelSize(), 140);
  EXPECT_EQ(tool->geometry().bottom(), tool->tabButton()->geometry().top() - 1);
  EXPECT_EQ(other->state(), State::Collapsed);

  EXPECT_EQ(s.Dock.panel("DPNLINCOMES"), tool);
  EXPECT_THROW(s.Dock.panel("dpnlNone"), EKIVUException);
  EXPECT_THROW(s.Dock.createSidePanel("dpnlIncomes", "Again"), EKIVUException);
}

// A window made of the layers a result page uses, grabbed to a PNG for a person to look at.
TEST(Screenshot, PageControlLayoutNavigationAndDockSite) {
  QWidget window;
  window.setObjectName("frmScreenshot");
  window.setWindowTitle("WQH");
  auto* box = new QVBoxLayout(&window);
  auto* pages = new PageControl(&window, "pgCtrl");
  box->addWidget(pages);
  for (const char* caption : {"Setup", "Taxation", "Client", "Calculations"})
    pages->addPage(QString("ts") + caption, caption, QString(caption) == "Calculations" ? "Ctrl+F10" : "");
  pages->setCurrentIndex(3);
  auto* row = new QHBoxLayout(pages->sheet(3));
  auto* nav = new NavBar(pages->sheet(3), "dxNavBar1");
  nav->setFixedWidth(220);
  NavGroup* calcPages = nav->addGroup("nvgrpCalcPages", "Calculation Pages");
  for (const char* caption : {"Overview", "Retirement Years", "Average Values", "Taxation"}) calcPages->addLink(caption);
  calcPages->setSelectedLink(calcPages->link(0));
  nav->addGroup("nvgrpScenarioEditor", "Scenario Editor")->setControl(new QLabel("Scenarios"));
  row->addWidget(nav);
  auto* dock = new DockSite(pages->sheet(3), "dstMain");
  row->addWidget(dock, 1);

  auto* layout = new LayoutControl(&dock->mainPanel(), "lctrlOverview");
  (new QVBoxLayout(&dock->mainPanel()))->addWidget(layout);
  LayoutGroup* values = layout->root().addGroup("lgValues", "Retirement Values", LayoutGroup::Orientation::Vertical);
  values->addItem("liRetireAge", "Retirement Age", new QLineEdit("62 Years, 6 Months"));
  values->addItem("liBalance", "Balance at Retirement", new QLineEdit("$412,000"));
  values->addItem("liIncome", "Monthly Income", new QLineEdit("$3,150"));
  values->addLabel("llNote", "[B]Note:[/B] values are shown without cents.");
  LayoutGroup* options = layout->root().addGroup("lgOptions", "Show Values For", LayoutGroup::Orientation::Horizontal);
  options->addRadio("lrbClient", "Client")->setChecked(true);
  options->addRadio("lrbSpouse", "Spouse");

  DockPanel* config = dock->createSidePanel("dpnlGridConfig1", "Config");
  auto* configBox = new QVBoxLayout(config->content());
  configBox->addWidget(new QLabel("Life Expectancy Display Value"));
  configBox->addWidget(new QComboBox);
  configBox->addWidget(new QCheckBox("Allow Customization of Values"));
  configBox->addStretch(1);
  dock->createBottomPanel("dpnlIncomes", "Incomes", 1);
  dock->createBottomPanel("dpnlClientPlan", "Client Retirement Plan", 2);

  window.resize(1024, 640);
  window.show();
  DrainQueuedCalls();
  const QImage shot = window.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(1024, 640));
  QDir().mkpath(kivu::test::ArtifactsFolder());
  ASSERT_TRUE(shot.save(QString(kivu::test::ArtifactsFolder()) + "/layers_window.png"));

  // The pieces a person looks for are where they belong.
  const QPoint dockOrigin = dock->mapTo(&window, QPoint(0, 0));
  EXPECT_GT(config->mapTo(&window, QPoint(0, 0)).x(), dockOrigin.x() + dock->width() / 2);
  EXPECT_TRUE(dock->panel("dpnlIncomes")->tabButton()->isVisible());
  EXPECT_TRUE(layout->item("liBalance")->control()->isVisible());
  std::set<QRgb> colours;
  for (int x = 0; x < shot.width(); x += 7) colours.insert(shot.pixel(x, shot.height() / 3));
  EXPECT_GT(colours.size(), 3u);
}

}  // namespace
}  // namespace kivu::kui
