// The strip over the main panel in the running main window: the open
// client's name, "Database not connected", and the ID that fades in while
// the pointer is over the strip.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QResizeEvent>

#include "client_windows_fixture.h"
#include "shell/main/client_name_strip.h"
#include "shell/main/master_form.h"
#include "ui/framework/kui_timer.h"

namespace kivu {
namespace {

class ClientNameStrip : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    GetMasterDM().LoadFile(test::fcOpen);
    FMaster->resize(1000, 700);
  }
  void TearDown() override {
    FMaster.reset();
    ClientListFixture::TearDown();
  }
  TClientNameStrip& Strip() { return FMaster->ClientNameStrip(); }
  // One paint of the strip (the main window stays hidden).
  const TClientNameStrip::TPainted& Paint() {
    Strip().grab();
    return Strip().LastPainted();
  }
  void Enter() {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&Strip(), &enter);
  }
  void Leave() {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&Strip(), &leave);
  }
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(ClientNameStrip, NamesTheOpenClientAndSaysWhenTheDatabaseIsNotConnected) {
  const TClientNameStrip::TPainted& painted = Paint();
  EXPECT_EQ(painted.Caption, "Active Client File: ");
  EXPECT_EQ(painted.Name.toStdString(), GetMasterDM().ClientSpouseName());
  EXPECT_FALSE(painted.Name.isEmpty());
  EXPECT_TRUE(painted.NotConnected.isEmpty());
  EXPECT_TRUE(painted.ID.isEmpty());  // no fade before the pointer came

  // The strip follows the panel's width, less its left margin on both sides.
  // (The hidden panel is told of its new size as a shown one is.)
  const QSize old = FMaster->MainPanel().size();
  FMaster->MainPanel().resize(800, 500);
  QResizeEvent resized(QSize(800, 500), old);
  QCoreApplication::sendEvent(&FMaster->MainPanel(), &resized);
  EXPECT_EQ(Strip().width(), 800 - 2 * Strip().x());

  FMaster->DBAccess().Disconnect();
  const TClientNameStrip::TPainted& disconnected = Paint();
  EXPECT_EQ(disconnected.NotConnected, "Database not connected");
  EXPECT_TRUE(disconnected.Caption.isEmpty());
  EXPECT_TRUE(disconnected.Name.isEmpty());
}

TEST_F(ClientNameStrip, TheIDFadesInOverSeventeenStepsStaysWhileThePointerStaysAndFadesOut) {
  Enter();
  EXPECT_EQ(Strip().FadeLevel(), 0);
  EXPECT_TRUE(Strip().FadeTimer().Enabled());
  EXPECT_EQ(Strip().FadeTimer().Interval(), 75);
  std::vector<double> levels;
  for (int i = 0; i < 20; ++i) {
    const TClientNameStrip::TPainted& painted = Paint();
    levels.push_back(Strip().FadeLevel());
    EXPECT_EQ(painted.ID, QString("[ID: %1]").arg(test::fcOpen)) << i;
  }
  // 0.05 a step: 0.85 after the 17th, and there it stays.
  EXPECT_NEAR(levels[15], 0.80, 1e-9);
  EXPECT_EQ(levels[16], 0.85);
  EXPECT_EQ(levels[19], 0.85);
  FMaster->ClientNameStrip().FadeTimer().Tick();
  EXPECT_TRUE(Strip().FadeTimer().Enabled());  // still in range while the pointer stays

  // The ID drawn at full fade is the blend of the skin's two colours, not the background.
  const unsigned full = Strip().LastPainted().IDColor;
  Leave();
  int steps = 0;
  while (TClientNameStrip::InFadeRange(Strip().FadeLevel()) && steps < 40) {
    Paint();
    ++steps;
  }
  EXPECT_GE(steps, 17);  // 0.85 down through 0 to below it
  EXPECT_LE(steps, 18);
  EXPECT_TRUE(Paint().ID.isEmpty());
  FMaster->ClientNameStrip().FadeTimer().Tick();
  EXPECT_FALSE(Strip().FadeTimer().Enabled());
  EXPECT_NE(full, 0xFFFFFFu);
}

TEST(ClientNameStripFade, StepsTowardTheCapOrDownByAStep) {
  const struct {
    double Level;
    bool Over;
    double Next;
  } cases[] = {{0, true, 0.05}, {0.83, true, 0.85}, {0.85, true, 0.85}, {0.85, false, 0.80}, {0.02, false, -0.03}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Level);
    EXPECT_NEAR(TClientNameStrip::NextFadeLevel(c.Level, c.Over), c.Next, 1e-12);
  }
  EXPECT_TRUE(TClientNameStrip::InFadeRange(0));
  EXPECT_TRUE(TClientNameStrip::InFadeRange(0.85));
  EXPECT_FALSE(TClientNameStrip::InFadeRange(-1));
  EXPECT_FALSE(TClientNameStrip::InFadeRange(0.86));
}

}  // namespace
}  // namespace kivu
