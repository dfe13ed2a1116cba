// Update checking in the running program: "Check for Update" on the Setup
// tab runs a forced check against the loopback update site, and the first
// idle moment after login runs the automatic check once when one is due.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cmath>

#include "client_windows_fixture.h"
#include "datamodules/master_dm.h"
#include "settings/config.h"
#include "shared/rtl/clock.h"
#include "settings/web/server_comm.h"
#include "shell/main/master_form.h"
#include "shell/services/update_settings.h"
#include "shell/services/update_test_site.h"
#include "shell/services/update_threads.h"
#include "shell/services/update_window.h"
#include "ui/framework/ribbon.h"

namespace kivu {
namespace {

using testing::SignedControlFile;
using testing::TTestSigningKey;
using testing::TTestUpdate;
using testing::TTestUpdateSite;

using testing::RunUntil;

class UpdateCheckProgram : public test::ClientListFixture {
protected:
  void SetUp() override {
    ClientListFixture::SetUp();
    SetUpdatePublicKeyForTesting(FKey.PublicHex());
    FSite = std::make_unique<TTestUpdateSite>();
    ServerCommSettings().CABundleFile = FSite->CAFile();
    Updates().SetUpdateLocation(FSite->Location());
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FMaster->UpdateMenuControls(true, true);
  }
  void TearDown() override {
    while (TfrmKIVUUpdater* window = Window()) delete window;
    EXPECT_TRUE(TBaseKIVUUpdate::WaitForRunning(std::chrono::seconds(30)));
    FMaster.reset();
    FSite.reset();
    SetUpdatePublicKeyForTesting("");
    ServerCommSettings() = TServerCommSettings();
    ClientListFixture::TearDown();
  }
  static TSetupUpdates& Updates() { return *GetConfig()->Get<TSetupUpdates>("Updates"); }
  void Serve(int aDate) {
    TTestUpdate update;
    update.Date = aDate;
    update.Installer = "#!/bin/sh\nexit 0\n";
    FSite->ControlFile = SignedControlFile(FKey, update);
    FSite->Installer = update.Installer;
  }
  // Wherever the modal run put it (the pop-up mode gives it the backdrop as parent).
  static TfrmKIVUUpdater* Window() {
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* window = qobject_cast<TfrmKIVUUpdater*>(widget)) return window;
    return nullptr;
  }
  // The status the update window shows modally; the window is then closed.
  QString ModalStatus() {
    QString status;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
      TfrmKIVUUpdater* window = Window();
      if (!window || !window->isVisible() || window->windowModality() != Qt::ApplicationModal) return;
      poll.stop();
      status = window->StatusLabel().text();
      window->CloseButton().click();
    });
    poll.start();
    EXPECT_TRUE(RunUntil([&] { return !status.isEmpty() && !Window(); }));
    return status;
  }
  void IdleAfterLogin(int aSecondsAfterCreation = 11) {
    FMaster->StartChecks().LoginSucceeded();
    FMaster->StartChecks().Idle(TStartChecks::TClock::now() + std::chrono::seconds(aSecondsAfterCreation), false);
  }

  TTestSigningKey FKey;
  std::unique_ptr<TTestUpdateSite> FSite;
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(UpdateCheckProgram, CheckForUpdateOnTheSetupTabRunsAForcedCheck) {
  Serve(1);
  QAction* action = FMaster->findChild<QAction*>("actCheckForUpdate");
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isVisible());
  EXPECT_EQ(action->text(), "Check for Update");
  EXPECT_EQ(action->toolTip().toStdString(), TfrmKIVUUpdater::ClassDescription());
  QWidget* button = FMaster->RibbonBar().findChild<QWidget*>("dxbCheckForUpdate");
  ASSERT_NE(button, nullptr);
  bool inSystem = false, onSetup = false;
  for (QWidget* parent = button->parentWidget(); parent; parent = parent->parentWidget()) {
    inSystem = inSystem || parent->objectName() == "dxbSystem";
    onSetup = onSetup || parent->objectName() == "tabSetup";
  }
  EXPECT_TRUE(inSystem);
  EXPECT_TRUE(onSetup);
  action->trigger();
  EXPECT_EQ(ModalStatus(), "You have the most recent version of WQH");
  EXPECT_EQ(FSite->ControlRequests(), 1);
  EXPECT_EQ(Updates().LastChecked(), static_cast<int>(std::floor(Date())));
}

TEST_F(UpdateCheckProgram, TheFirstIdleMomentAfterLoginRunsTheDueCheckOnce) {
  Serve(99999);
  Updates().SetLastChecked(0);
  IdleAfterLogin(5);  // too early: nothing yet
  EXPECT_EQ(Window(), nullptr);
  IdleAfterLogin();
  EXPECT_EQ(ModalStatus(), "There is a new version of WQH");
  EXPECT_EQ(FSite->ControlRequests(), 1);
  FMaster->StartChecks().Idle(TStartChecks::TClock::now() + std::chrono::seconds(30), false);
  QCoreApplication::processEvents();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(FSite->ControlRequests(), 1);
}

TEST_F(UpdateCheckProgram, NoCheckRunsWhenNoneIsDueOrNoLocationIsSet) {
  Serve(99999);
  struct Case {
    const char* What;
    bool Active;
    int LastChecked;
    bool Location;
  } cases[] = {
      {"checked today", true, static_cast<int>(std::floor(Date())), true},
      {"automatic checks off", false, 0, true},
      {"no update location", true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Updates().SetActive(c.Active);
    Updates().SetLastChecked(c.LastChecked);
    Updates().SetUpdateLocation(c.Location ? FSite->Location() : "");
    FMaster->StartChecks().UpdateCheck();
    QCoreApplication::processEvents();
    EXPECT_EQ(Window(), nullptr);
  }
  EXPECT_EQ(FSite->ControlRequests(), 0);
}

}  // namespace
}  // namespace kivu
