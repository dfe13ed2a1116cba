// Crash reports in the program: the real main window's start-up checks
// purge old reports once, an exception of a start-up step reaches the crash
// dialog and leaves a report, and the settings window offers the
// bug-reporting page, whose button opens the bug reports window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "db/schema/current_schema_template.h"
#include "platform/async/process.h"
#include "db/access/test_database.h"
#include "shared/file_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shell/main/crash_hooks.h"
#include "shell/main/master_form.h"
#include "shell/main/shown_modal_form.h"
#include "shell/services/bug_report_log.h"
#include "shell/services/bug_reports_form.h"
#include "shell/services/crash_reporter.h"
#include "shell/services/setup_bug_reporting.h"
#include "shell/startup_registration.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/setup_form.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {
namespace {

class CrashReportsProgram : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    const char* old = std::getenv("XDG_STATE_HOME");
    FOldDataHome = old ? old : "";
    setenv("XDG_STATE_HOME", FData.Path().c_str(), 1);
    async::SetApplicationTerminating(false);
    RegisterStartupServices();
    FMaster = std::make_unique<TfrmMaster>();
    InstallCrashReporterInMainWindow(*FMaster);
    FMaster->DBAccess().SetConnectionParams(FParams);
    FMaster->DBAccess().Connect();
    ASSERT_TRUE(FMaster->DBAccess().Connected()) << FMaster->DBAccess().Error();
    FDialogs.OnUnexpected = [](const QString& aWhat) { ADD_FAILURE() << aWhat.toStdString(); };
  }
  void TearDown() override {
    SetCrashDialogDisplay({});
    FMaster.reset();
    if (FOldDataHome.empty()) unsetenv("XDG_STATE_HOME");
    else setenv("XDG_STATE_HOME", FOldDataHome.c_str(), 1);
    CurrentSchemaFixture::TearDown();
  }
  static void OldReport(const std::string& aName, TDateTime aWhen) {
    ForceOwnerOnlyDirectories(GeBugRptPath());
    TBugReportLog log = TBugReportLog::Load(GetBugRptLogFileName());
    log.SetValue("Index", "9");
    log.SetValue(aName, "1," + FloatToStr(aWhen));
    log.Save(GetBugRptLogFileName());
    WritePrivateFile(GeBugRptPath() + aName + ".TXT", "old");
  }
  static bool WaitGone(const std::string& aFile) {
    for (int i = 0; i < 200 && FileExists(aFile); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
    return !FileExists(aFile);
  }

  test::TTempFolder FData;
  std::string FOldDataHome;
  kui::ScriptedDialogs FDialogs;
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(CrashReportsProgram, TheFirstIdleMomentAfterAMinutePurgesOldReportsOnce) {
  OldReport("KIVUBugReport00001", Now() - 100);
  FMaster->StartChecks().LoginSucceeded();
  FMaster->StartChecks().Idle(TStartChecks::TClock::now() + std::chrono::seconds(30), false);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(FileExists(GeBugRptPath() + "KIVUBugReport00001.TXT")) << "not before a minute has passed";
  FMaster->StartChecks().Idle(TStartChecks::TClock::now() + std::chrono::seconds(61), false);
  EXPECT_TRUE(WaitGone(GeBugRptPath() + "KIVUBugReport00001.TXT"));
  OldReport("KIVUBugReport00002", Now() - 100);
  FMaster->StartChecks().Idle(TStartChecks::TClock::now() + std::chrono::seconds(120), false);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(FileExists(GeBugRptPath() + "KIVUBugReport00002.TXT")) << "once per run";
}

TEST_F(CrashReportsProgram, AnExceptionOfAStartUpStepShowsTheCrashDialogAndLeavesAReport) {
  std::vector<std::string> shown;
  SetCrashDialogDisplay([&](TCrashException& aExcept) {
    shown.push_back(aExcept.ExceptClass() + " | " + aExcept.ExceptMessage());
    return false;
  });
  ASSERT_TRUE(FMaster->OnUnhandledException);
  FMaster->OnUnhandledException(EKIVUException("A step failed."));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "EKIVUException | A step failed.");
  const std::string report = GeBugRptPath() + "KIVUBugReport00001.TXT";
  ASSERT_TRUE(FileExists(report));
  const std::string text = ReadBoundedFile(report, 1 << 22);
  EXPECT_EQ(text.rfind("Agent information\r\n", 0), 0u) << text.substr(0, 200);
  EXPECT_NE(text.find("active client file: ["), std::string::npos);
  EXPECT_NE(text.find("db conn. info"), std::string::npos);
  EXPECT_TRUE(FDialogs.shown().isEmpty());
}

TEST_F(CrashReportsProgram, TheSettingsWindowOffersThePageWhoseButtonOpensTheBugReportsWindow) {
  std::vector<std::string> offered;
  for (const TSetupFormClass* cls : SetupFormsToOffer(false)) offered.push_back(cls->ClassCalculatorName());
  EXPECT_NE(std::find(offered.begin(), offered.end(), "System:Bug Reporting"), offered.end());
  std::string opened;
  bool reached = false;
  QTimer::singleShot(0, FMaster.get(), [&] {
    TfrmSetup* setup = test::ShownModalForm<TfrmSetup>();
    if (!setup) {
      ADD_FAILURE() << "no settings window is shown";
      test::CancelShownModalForm();
      return;
    }
    if (auto* page = dynamic_cast<TfrmSetupSystemBugReporting*>(setup->ActivePage())) {
      reached = true;
      QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (auto* window = dynamic_cast<TfrmBugReports*>(w); window && window->isVisible()) {
            opened = window->windowTitle().toStdString();
            window->close();
          }
        if (opened.empty())
          for (QWidget* w : QApplication::allWidgets())
            if (auto* window = dynamic_cast<TfrmBugReports*>(w); window && window->isVisible()) {
              opened = window->windowTitle().toStdString();
              window->close();
            }
      });
      page->btnViewBugReportLog()->click();
    }
    setup->btnOK()->click();
  });
  FMaster->EditSetup("System:Bug Reporting");
  EXPECT_TRUE(reached);
  EXPECT_EQ(opened, "WQH Bug Reports");
}

}  // namespace
}  // namespace kivu
