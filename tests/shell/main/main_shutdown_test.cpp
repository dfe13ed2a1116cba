// Closing the main window without a database: the backup rules, the
// cancelled close, the diagnostic log and the saved window position.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/data_folders.h"
#include "settings/main_form_position.h"
#include "shell/main/machine_settings.h"
#include "shared/cmdline.h"
#include "shared/diagnostic.h"
#include "shared/rtl/clock.h"
#include "shell/main/master_form.h"
#include "shell/startup_registration.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

TEST(AutoBackupRules, DueAfterMoreDaysThanTheFrequencyOrWhenForced) {
  struct TCase {
    bool Force, On;
    int Frequency;
    double DaysAgo;
    bool Due;
  };
  const TCase cases[] = {
      {false, true, 7, 8, true},  {false, true, 7, 6, false}, {false, true, 7, 7, false},
      {false, false, 7, 30, false}, {true, false, 7, 0, true},
  };
  const double now = EncodeDate(2026, 12, 16) + 0.5;
  for (const TCase& c : cases) {
    TAutoBackupSettings settings{c.On, c.Frequency, "/tmp"};
    EXPECT_EQ(AutoBackupDue(c.Force, settings, now, now - c.DaysAgo), c.Due) << c.DaysAgo << " days ago";
  }
}

TEST(AutoBackupRules, ABackupFileNameIsListedOnceAndFirst) {
  std::vector<std::string> files{"b.fbk", "a.fbk", "c.fbk"};
  PutBackupFileFirst(files, "a.fbk");
  PutBackupFileFirst(files, "a.fbk");
  EXPECT_EQ(files, (std::vector<std::string>{"a.fbk", "b.fbk", "c.fbk"}));
  PutBackupFileFirst(files, "");
  EXPECT_EQ(files.size(), 3u);
}

class MainShutdown : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterStartupServices();
    ASSERT_TRUE(ClientDatabaseOnThisMachine());
    SetLastBackup(Now() - 8);
    Runs = 0;
    SetAutoBackupService({[this] { return TAutoBackupSettings{true, 7, Folder}; },
                          [this](const std::string&) {
                            ++Runs;
                            return TAutoBackupOutcome{{}, false, "backup-1.fbk"};
                          }});
  }
  void TearDown() override {
    SetAutoBackupService({});
    SetCommandLine({"kivu"});
  }
  QTemporaryDir FTemp;
  std::string Folder = FTemp.path().toStdString();
  int Runs = 0;
};

TEST_F(MainShutdown, ADueBackupRunsOnceAndListsItsFileFirst) {
  BackupFiles() = {"older.fbk", "backup-1.fbk"};
  TfrmMaster master;
  bool cancel = false;
  master.RunAutoBackup(cancel, false);
  EXPECT_EQ(Runs, 1);
  EXPECT_EQ(BackupFiles(), (std::vector<std::string>{"backup-1.fbk", "older.fbk"}));
  EXPECT_LT(Now() - LastBackup(), 0.01);
  master.RunAutoBackup(cancel, false);  // no longer due
  EXPECT_EQ(Runs, 1);
}

TEST_F(MainShutdown, CancelInTheMissingFolderQuestionKeepsTheWindowAndLaterClosesAskAgain) {
  Folder = FTemp.path().toStdString() + "/gone";
  TfrmMaster master;
  master.show();
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel, std::nullopt});
  EXPECT_FALSE(master.close());
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains("Unable to automatically backup WQH's client data: Target directory"));
  EXPECT_TRUE(master.isVisible());
  EXPECT_FALSE(master.Closing());
  EXPECT_EQ(Runs, 0);
  // Next time OK: the close goes on without a backup.
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, std::nullopt});
  EXPECT_TRUE(master.close());
  EXPECT_TRUE(dialogs.allAnswered());
}

TEST_F(MainShutdown, AReportBeingGeneratedRefusesTheCloseSilently) {
  TfrmMaster master;
  master.show();
  bool generating = true;
  master.ReportGenerating = [&] { return generating; };
  kui::ScriptedDialogs dialogs;  // an unexpected box raises
  EXPECT_FALSE(master.close());
  EXPECT_TRUE(master.isVisible());
  EXPECT_FALSE(master.Closing());
  EXPECT_TRUE(dialogs.shown().isEmpty());
  generating = false;
  SetAutoBackupService({});
  EXPECT_TRUE(master.close());
}

TEST_F(MainShutdown, InDebugModeTheCloseLeavesTheDiagnosticLog) {
  SetAutoBackupService({});
  SetCommandLine({"kivu", "/debug"});
  GetDiagnostic().Add("diagnostic line for the test");
  const QString file = QString::fromStdString(GetLocalAppDataFolder()) + "Diagnostics/Diagnostic.txt";
  QFile::remove(file);
  {
    TfrmMaster master;
    master.show();
    EXPECT_TRUE(master.close());
  }
  QFile log(file);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(log.readAll().contains("diagnostic line for the test"));
}

TEST_F(MainShutdown, TheCloseStoresTheMovedAndResizedBounds) {
  SetAutoBackupService({});
  {
    TfrmMaster master;
    master.showNormal();
    master.setGeometry(110, 120, 900, 640);
    EXPECT_TRUE(master.close());
  }
  const TMainFormPostion& saved = SavedMainFormPosition();
  EXPECT_EQ(saved.Left(), 110);
  EXPECT_EQ(saved.Top(), 120);
  EXPECT_EQ(saved.Width(), 900);
  EXPECT_EQ(saved.Height(), 640);
  EXPECT_EQ(saved.WindowState(), 0);
  const TMainWindowPlacement p = MainWindowPlacement(saved, 0, 1080);
  EXPECT_EQ(p.Left, 110);
  EXPECT_EQ(p.Top, 120);
}

}  // namespace
}  // namespace kivu
