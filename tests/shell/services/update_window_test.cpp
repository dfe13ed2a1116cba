// The update window against the loopback HTTPS update site, offscreen: the
// automatic and forced checks, errors, the download with its cancel and
// close rules, and the checks before an installer may run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/async/process.h"
#include "shared/rtl/clock.h"
#include "settings/web/server_comm.h"
#include "shell/services/update_control_file.h"
#include "shell/services/update_settings.h"
#include "shell/services/update_threads.h"
#include "shell/services/update_window.h"
#include "ui/framework/dialogs.h"
#include "update_test_env.h"
#include "update_test_site.h"

namespace kivu {
namespace {

namespace fs = std::filesystem;
using testing::SignedControlFile;
using testing::TTestSigningKey;
using testing::TTestUpdate;
using testing::TTestUpdateSite;
using testing::TFakeCertificate;

using testing::RunUntil;

int Today() { return static_cast<int>(std::floor(Date())); }

void Flip(const std::string& aFileName, std::size_t aAt) {
  std::fstream f(aFileName, std::ios::in | std::ios::out | std::ios::binary);
  f.seekg(static_cast<std::streamoff>(aAt));
  char c = 0;
  f.get(c);
  f.seekp(static_cast<std::streamoff>(aAt));
  f.put(static_cast<char>(c ^ 1));
}

class UpdateWindow : public testing::UpdateTestEnv {
protected:
  void SetUp() override {
    UpdateTestEnv::SetUp();
    SetUpdatePublicKeyForTesting(FKey.PublicHex());
    FMarker = FFolder / "installer-ran";
    FUpdate.Installer = testing::TestInstaller(FMarker);
    FDialogs.OnUnexpected = [](const QString& aWhat) { ADD_FAILURE() << "Unexpected dialog: " << aWhat.toStdString(); };
  }
  void TearDown() override {
    if (FWindow) {
      delete FWindow.data();
    }
    UpdateTestEnv::TearDown();
  }
  // The site with the update signed by the test key.
  std::unique_ptr<TTestUpdateSite> Site(TFakeCertificate aCertificate = TFakeCertificate::fcGood) {
    auto site = std::make_unique<TTestUpdateSite>(aCertificate);
    site->ControlFile = SignedControlFile(FKey, FUpdate);
    site->Installer = FUpdate.Installer;
    ServerCommSettings().CABundleFile = site->CAFile();
    FSetup.SetUpdateLocation(site->Location());
    return site;
  }
  TfrmKIVUUpdater& Open() {
    FWindow = new TfrmKIVUUpdater(nullptr, &FSetup);
    FWindow->OnDisconnectData = [this](TfrmKIVUUpdater*) { FEvents.push_back("disconnect"); };
    FWindow->OnEndProgram = [this] { FEvents.push_back("end"); };
    return *FWindow;
  }
  // The action runs once the window is up modally (inside its modal run).
  void WhenModal(std::function<void(TfrmKIVUUpdater&)> aAction) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [this, poll, aAction] {
      if (!FWindow || !FWindow->isVisible() || FWindow->windowModality() != Qt::ApplicationModal) return;
      poll->stop();
      poll->deleteLater();
      aAction(*FWindow);
    });
    poll->start();
  }
  bool WindowGone(int aMs = 20000) {
    return RunUntil([this] { return FWindow.isNull(); }, aMs);
  }
  // A forced check that offers the update; the action then runs in the modal window.
  void OfferUpdate(std::function<void(TfrmKIVUUpdater&)> aAction) {
    WhenModal([aAction](TfrmKIVUUpdater& aWindow) {
      EXPECT_EQ(aWindow.StatusLabel().text(), "There is a new version of WQH");
      EXPECT_TRUE(aWindow.DownloadButton().isVisible());
      aAction(aWindow);
      aWindow.close();
    });
    Open().CheckForUpdates(true);
  }
  static void DownloadAndWait(TfrmKIVUUpdater& aWindow) {
    aWindow.DownloadButton().click();
    EXPECT_TRUE(aWindow.Downloading());
    EXPECT_TRUE(RunUntil([&] { return !aWindow.Downloading(); }));
  }
  bool InstallerRan(int aMs) {
    return RunUntil([this] { return fs::exists(FMarker); }, aMs);
  }

  TTestSigningKey FKey;
  TTestUpdate FUpdate;
  std::string FMarker;
  TSetupUpdates FSetup;
  QPointer<TfrmKIVUUpdater> FWindow;
  std::vector<std::string> FEvents;
  kui::ScriptedDialogs FDialogs;
};

TEST_F(UpdateWindow, AnAutomaticCheckWithNothingNewShowsNoWindowAndRemembersTheDay) {
  FUpdate.Date = 1;
  auto site = Site();
  FSetup.SetLastChecked(45600);
  bool shown = false;
  TfrmKIVUUpdater& window = Open();
  auto* spy = new testing::TShowSpy(&shown);
  spy->setParent(&window);
  window.installEventFilter(spy);
  window.CheckForUpdates(false);
  ASSERT_TRUE(WindowGone());
  EXPECT_FALSE(shown);
  EXPECT_EQ(site->ControlRequests(), 1);
  EXPECT_EQ(FSetup.LastChecked(), Today());
  EXPECT_EQ(TSetupUpdates::ReadLastChecked(), Today());
}

TEST_F(UpdateWindow, AnAutomaticCheckOffersOnlyAnUpdateForAWatchedState) {
  FUpdate.States = {"99999 CA"};
  auto site = Site();
  FSetup.SetStateIds({43});  // Texas
  Open().CheckForUpdates(false);
  ASSERT_TRUE(WindowGone());
  EXPECT_EQ(site->ControlRequests(), 1);
  FSetup.SetStateIds({5});  // California
  WhenModal([](TfrmKIVUUpdater& aWindow) {
    EXPECT_EQ(aWindow.StatusLabel().text(), "There is a new version of WQH");
    aWindow.close();
  });
  Open().CheckForUpdates(false);
  ASSERT_TRUE(WindowGone());
}

TEST_F(UpdateWindow, AForcedCheckSaysTheVersionIsTheNewest) {
  FUpdate.Date = 1;
  auto site = Site();
  QString status;
  WhenModal([&](TfrmKIVUUpdater& aWindow) {
    status = aWindow.StatusLabel().text();
    EXPECT_FALSE(aWindow.DownloadButton().isVisible());
    EXPECT_TRUE(aWindow.CloseButton().isEnabled());
    EXPECT_TRUE(aWindow.StatusLogButton().isVisible());
    // The window fits itself to its texts on a short timer after they change.
    EXPECT_TRUE(RunUntil([&] { return aWindow.width() >= 425; })) << aWindow.width();
    aWindow.StatusLogButton().click();
    EXPECT_TRUE(aWindow.StatusLog().isVisible());
    EXPECT_EQ(aWindow.StatusLogButton().text(), "Hide Status Log");
    EXPECT_TRUE(aWindow.StatusLogText().startsWith("1\t"));
    QAction* copy = aWindow.findChild<QAction*>("actCopyToClipboard");
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), aWindow.StatusLogText());
    aWindow.StatusLogButton().click();
    EXPECT_FALSE(aWindow.StatusLog().isVisible());
    EXPECT_EQ(aWindow.StatusLogButton().text(), "Show Status Log");
    aWindow.CloseButton().click();
  });
  Open().CheckForUpdates(true);
  ASSERT_TRUE(WindowGone());
  EXPECT_EQ(status, "You have the most recent version of WQH");
  EXPECT_EQ(FSetup.LastChecked(), Today());
}

TEST_F(UpdateWindow, AServerErrorShowsTheErrorListAndKeepsTheLastCheck) {
  auto site = Site();
  site->ControlStatus = 500;
  FSetup.SetLastChecked(45600);
  TfrmKIVUUpdater& window = Open();
  window.CheckForUpdates(true);
  ASSERT_TRUE(RunUntil([&] { return window.CloseButton().isEnabled(); }));
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.StatusLabel().text(),
            "The following excpetion(s) occurred attemping to download the update information:");
  ASSERT_TRUE(window.ErrorList().isVisible());
  ASSERT_EQ(window.ErrorList().topLevelItemCount(), 1);
  EXPECT_EQ(window.ErrorList().topLevelItem(0)->text(1), "The update site answered with status 500.");
  EXPECT_EQ(FSetup.LastChecked(), 45600);
  window.close();
  ASSERT_TRUE(WindowGone());
  // The automatic check says nothing and keeps the day too.
  Open().CheckForUpdates(false);
  ASSERT_TRUE(WindowGone());
  EXPECT_EQ(FSetup.LastChecked(), 45600);
}

TEST_F(UpdateWindow, AControlFileThatCannotBeTrustedIsRefusedWithItsReason) {
  TTestSigningKey otherKey;
  struct Case {
    const char* What;
    std::function<void(TTestUpdateSite&)> Spoil;
    TFakeCertificate Certificate;
    const char* Reason;
  } cases[] = {
      {"signed by another key", [&](TTestUpdateSite& s) { s.ControlFile = SignedControlFile(otherKey, FUpdate); },
       TFakeCertificate::fcGood, "signature does not verify"},
      {"one byte changed", [](TTestUpdateSite& s) { s.ControlFile[s.ControlFile.find("Date=") + 5] ^= 1; },
       TFakeCertificate::fcGood, "signature does not verify"},
      {"no signature", [](TTestUpdateSite& s) { s.ControlFile.erase(s.ControlFile.find("[Signature]")); },
       TFakeCertificate::fcGood, "is not signed"},
      {"an http address", [this](TTestUpdateSite& s) {
         std::string location = s.Location();
         FSetup.SetUpdateLocation(location.replace(0, 5, "http"));
       },
       TFakeCertificate::fcGood, "not an https address"},
      {"a certificate for another host", [](TTestUpdateSite&) {}, TFakeCertificate::fcOtherHost, "could not be reached"},
      {"no update location", [this](TTestUpdateSite&) { FSetup.SetUpdateLocation(""); }, TFakeCertificate::fcGood,
       "No update location is set."},
      {"too large", [](TTestUpdateSite& s) { s.ControlFile += std::string(kMaxUpdateControlFileBytes, ';'); },
       TFakeCertificate::fcGood, "too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto site = Site(c.Certificate);
    c.Spoil(*site);
    TfrmKIVUUpdater& window = Open();
    window.CheckForUpdates(true);
    ASSERT_TRUE(RunUntil([&] { return window.CloseButton().isEnabled(); }));
    EXPECT_FALSE(window.DownloadButton().isVisible());
    ASSERT_GE(window.ErrorList().topLevelItemCount(), 1);
    EXPECT_NE(window.ErrorList().topLevelItem(0)->text(1).toStdString().find(c.Reason), std::string::npos)
        << window.ErrorList().topLevelItem(0)->text(1).toStdString();
    EXPECT_EQ(site->InstallerRequests(), 0);
    window.close();
    ASSERT_TRUE(WindowGone());
  }
  EXPECT_FALSE(fs::exists(FMarker));
}

TEST_F(UpdateWindow, AGoodInstallerIsMovedAsideCheckedAndRunAfterTheDisconnect) {
  auto site = Site();
  std::string installer;
  OfferUpdate([&](TfrmKIVUUpdater& aWindow) {
    DownloadAndWait(aWindow);
    installer = aWindow.InstallerFileName();
    EXPECT_EQ(fs::path(installer).filename(), "Setup.EXE_Temp.EXE");
    EXPECT_TRUE(fs::exists(installer));
    EXPECT_FALSE(fs::exists(fs::path(installer).parent_path() / "Setup.EXE"));
    EXPECT_TRUE(aWindow.RunInstallerButton().isVisible());
    EXPECT_EQ(aWindow.StatusLabel().text(), "Update downloaded and ready to install.");
    // Private to the user.
    EXPECT_EQ(fs::status(fs::path(installer).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    FDialogs.expect({kui::ScriptedDialogs::Kind::Message, mrYes, std::nullopt});
    aWindow.RunInstallerButton().click();
  });
  ASSERT_TRUE(WindowGone());
  EXPECT_EQ(FDialogs.shown().size(), 1);
  EXPECT_TRUE(FDialogs.shown().value(0).contains(
      "Running the installer will immediately close WQH.  Do you wish to continue?"));
  EXPECT_EQ(FEvents, (std::vector<std::string>{"disconnect", "end"}));
  EXPECT_TRUE(InstallerRan(10000));
}

TEST_F(UpdateWindow, CancelAtTheQuestionRunsNothing) {
  auto site = Site();
  OfferUpdate([&](TfrmKIVUUpdater& aWindow) {
    DownloadAndWait(aWindow);
    FDialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel, std::nullopt});
    aWindow.RunInstallerButton().click();
  });
  ASSERT_TRUE(WindowGone());
  EXPECT_TRUE(FEvents.empty());
  EXPECT_FALSE(InstallerRan(300));
}

TEST_F(UpdateWindow, AnInstallerThatDoesNotCheckOutIsNeverRun) {
  TTestSigningKey otherKey;
  struct Case {
    const char* What;
    std::function<void(TTestUpdate&, TTestUpdateSite&)> Serve;  // before the download
    std::function<void(TfrmKIVUUpdater&)> Spoil;                 // after it
    const char* Reason;
  } cases[] = {
      {"one byte changed on the site",
       [](TTestUpdate&, TTestUpdateSite& s) { s.Installer[s.Installer.size() - 3] ^= 1; }, {}, "checksum"},
      {"longer than declared", [](TTestUpdate&, TTestUpdateSite& s) { s.Installer += "rm -rf ~\n"; }, {}, "too large"},
      {"a signature by another key",
       [&](TTestUpdate& u, TTestUpdateSite& s) {
         std::string text = SignedControlFile(FKey, u);
         const std::size_t at = text.find("Signature=") + 10;
         text.replace(at, 128, otherKey.Sign(u.Installer));
         text.erase(text.find("[Signature]"));
         s.ControlFile = text + "[Signature]\r\nEd25519=" + FKey.Sign(text) + "\r\n";
       },
       {}, "signature does not verify"},
      {"one byte of the downloaded installer changed", {},
       [](TfrmKIVUUpdater& w) { Flip(w.InstallerFileName(), 12); }, "checksum"},
      {"one byte of the downloaded control file changed", {},
       [](TfrmKIVUUpdater& w) {
         const fs::path folder = fs::path(w.InstallerFileName()).parent_path();
         for (const auto& entry : fs::directory_iterator(folder))
           if (entry.path().extension() == ".INF") Flip(entry.path().string(), 20);
       },
       "signature does not verify"},
      {"the downloaded installer gone", {},
       [](TfrmKIVUUpdater& w) { fs::remove(w.InstallerFileName()); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    auto site = Site();
    if (c.Serve) c.Serve(FUpdate, *site);
    OfferUpdate([&](TfrmKIVUUpdater& aWindow) {
      DownloadAndWait(aWindow);
      if (!c.Spoil) {
        EXPECT_FALSE(aWindow.RunInstallerButton().isVisible());
        ASSERT_GE(aWindow.ErrorList().topLevelItemCount(), 1);
        EXPECT_NE(aWindow.ErrorList().topLevelItem(0)->text(1).toStdString().find(c.Reason), std::string::npos)
            << aWindow.ErrorList().topLevelItem(0)->text(1).toStdString();
        return;
      }
      ASSERT_TRUE(aWindow.RunInstallerButton().isVisible());
      c.Spoil(aWindow);
      if (!*c.Reason) FDialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
      aWindow.RunInstallerButton().click();
      if (*c.Reason) {
        EXPECT_NE(aWindow.StatusLabel().text().toStdString().find(c.Reason), std::string::npos)
            << aWindow.StatusLabel().text().toStdString();
        EXPECT_TRUE(aWindow.StatusLabel().text().startsWith("The installer failed verification"));
      } else {
        EXPECT_TRUE(FDialogs.shown().last().contains("Installer file not found.  Unable to continue."));
      }
    });
    ASSERT_TRUE(WindowGone());
    EXPECT_TRUE(FDialogs.allAnswered());
    EXPECT_TRUE(FEvents.empty());
    FUpdate.Installer = testing::TestInstaller(FMarker);
  }
  EXPECT_FALSE(InstallerRan(300));
}

TEST_F(UpdateWindow, CancelStopsTheDownloadAndOffersItAgain) {
  FUpdate.Installer += std::string(30000, '#');
  auto site = Site();
  site->InstallerMsPerByte = 1;
  OfferUpdate([&](TfrmKIVUUpdater& aWindow) {
    aWindow.DownloadButton().click();
    EXPECT_TRUE(aWindow.CancelButton().isVisible());
    EXPECT_FALSE(aWindow.CloseButton().isVisible());
    EXPECT_TRUE(aWindow.ProgressBar().isVisible());
    ASSERT_TRUE(RunUntil([&] { return site->InstallerRequests() == 1; }));
    aWindow.CancelButton().click();
    EXPECT_FALSE(aWindow.CancelButton().isEnabled());
    ASSERT_TRUE(RunUntil([&] { return !aWindow.Downloading(); }));
    EXPECT_EQ(aWindow.StatusLabel().text(), "Download Cancelled");
    EXPECT_TRUE(aWindow.DownloadButton().isVisible());
    EXPECT_TRUE(aWindow.DownloadButton().isEnabled());
    EXPECT_TRUE(aWindow.CloseButton().isVisible());
    EXPECT_FALSE(aWindow.RunInstallerButton().isVisible());
  });
  ASSERT_TRUE(WindowGone());
}

TEST_F(UpdateWindow, ClosingDuringADownloadCancelsItAndClosesOnceTheThreadEnded) {
  FUpdate.Installer += std::string(30000, '#');
  auto site = Site();
  site->InstallerMsPerByte = 1;
  WhenModal([&](TfrmKIVUUpdater& aWindow) {
    aWindow.DownloadButton().click();
    ASSERT_TRUE(RunUntil([&] { return site->InstallerRequests() == 1; }));
    aWindow.close();
    EXPECT_TRUE(aWindow.isVisible());  // refused while the thread runs
    EXPECT_TRUE(aWindow.Downloading());
  });
  Open().CheckForUpdates(true);
  ASSERT_TRUE(WindowGone());
  EXPECT_FALSE(InstallerRan(300));
}

TEST_F(UpdateWindow, AClosingProgramStopsARunningDownloadWithoutFurtherEvents) {
  FUpdate.Installer += std::string(30000, '#');
  auto site = Site();
  site->InstallerMsPerByte = 1;
  bool stopped = false, acted = false;
  WhenModal([&](TfrmKIVUUpdater& aWindow) {
    aWindow.DownloadButton().click();
    ASSERT_TRUE(RunUntil([&] { return site->InstallerRequests() == 1; }));
    const QString status = aWindow.StatusLabel().text();
    async::SetApplicationTerminating(true);
    stopped = TBaseKIVUUpdate::WaitForRunning(std::chrono::seconds(10));
    QCoreApplication::processEvents();
    async::SetApplicationTerminating(false);
    EXPECT_EQ(aWindow.StatusLabel().text(), status) << "no event reached the window";
    // The window goes with the main window, as a closing program leaves it.
    aWindow.SetModalResult(mrCancel);
    acted = true;
  });
  Open().CheckForUpdates(true);
  ASSERT_TRUE(RunUntil([&] { return acted; }));
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(fs::exists(FMarker));
}

TEST_F(UpdateWindow, TheProgressShowsOnlyAboveTenThousandBytes) {
  for (std::size_t extra : {std::size_t(100), std::size_t(40000)}) {
    SCOPED_TRACE(extra);
    FUpdate.Installer = testing::TestInstaller(FMarker) + std::string(extra, '#');
    auto site = Site();
    int highest = 0;
    OfferUpdate([&](TfrmKIVUUpdater& aWindow) {
      QObject::connect(&aWindow.ProgressBar(), &QProgressBar::valueChanged, &aWindow,
                       [&](int aValue) { highest = std::max(highest, aValue); });
      DownloadAndWait(aWindow);
    });
    ASSERT_TRUE(WindowGone());
    if (extra < 10000) EXPECT_EQ(highest, 0);
    else EXPECT_EQ(highest, 100);
  }
}

}  // namespace
}  // namespace kivu
