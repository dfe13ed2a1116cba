#pragma once
// The Batch Processing program in the real main window on a generated client
// database: the session starts on the population's database, opens the
// window from its program action and prints a run through the report centre.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "calculators/batch/window/batch_paycheck_window.h"
#include "calculators/batch/window/bp_print_config_editor.h"
#include "ui/report_centre/select_files_dir.h"
#include "settings/backup_restore_setup.h"
#include "settings/ini_file_config.h"
#include "shell/main/gap_window_session.h"
#include "support/batch_client_database.h"

namespace kivu::test {

class BatchProcessingSession : public GapWindowSession {
protected:
  virtual TBatchClientOptions Options() const = 0;
  void SetUp() override {
    // The session starts on a client database that holds the population.
    const std::string folder = GetDataFolder();
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/" + kClientDatabaseFileName;
    std::filesystem::remove(file);
    Population = CopyBatchClientDatabase(file, Options());
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    GapWindowSession::SetUp();
    // Closing the main window backs nothing up.
    if (auto* backup = GetConfig()->Get<TBackupRestoreSetup>("BackupRestore")) backup->SetAutoBackup(false);
    GetINIFileConfig().SetShowAutoBackedupMsg(false);
  }
  TfrmChildBatchPaycheck* OpenBatch() {
    QAction* action = FMaster->ProgramAction(TfrmChildBatchPaycheck::Class());
    EXPECT_NE(action, nullptr);
    if (!action) return nullptr;
    action->trigger();
    Pump(10);
    return qobject_cast<TfrmChildBatchPaycheck*>(FMaster->ActiveCalculator());
  }
  // The window's Print: the report centre it shows, once its preview is made.
  TfrmKIVUPrint* RequestPrint(TfrmChildBatchPaycheck& aWindow) {
    aWindow.btnPrint()->click();
    Pump(10);
    TfrmKIVUPrint* centre =
        FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
    EXPECT_NE(centre, nullptr);
    if (centre) WaitWhileGenerating(*centre);
    return centre;
  }
  static void WaitWhileGenerating(TfrmKIVUPrint& aCentre) {
    for (int i = 0; i < 6000 && aCentre.GeneratingReport(); ++i) {
      QTest::qWait(10);
      Pump(1);
    }
  }
  // An empty folder under the program's home.
  QString EmptyFolder(const QString& aName) const {
    const QString folder = FHome->path() + "/" + aName;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
  }
  static void CheckOnly(TfrmKIVUPrint& aCentre, const std::string& aReportID) {
    for (TReportTreeNode* report : aCentre.Tree().LeafReportRows()) report->SetChecked(report->ReportID() == aReportID);
  }
  // Prints the checked reports to PDF: the folder question (one file per
  // client) is answered with aFolder; with aFile, the file question with
  // aFile in aFolder, then aMessages messages are answered; the questions
  // and messages the dialogs were asked.
  static QStringList PrintToPdfIn(TfrmKIVUPrint& aCentre, const QString& aFolder, const QString& aFile = {},
                                  int aMessages = 0) {
    WaitWhileGenerating(aCentre);
    aCentre.Generation().ShowCancelDialog = false;
    aCentre.SelectOutput(rcoPDF);
    std::optional<kui::ScriptedDialogs> dialogs;
    if (!aFile.isEmpty()) {
      dialogs.emplace();
      dialogs->expect({kui::ScriptedDialogs::Kind::Save, mrOk, aFolder + "/" + aFile});
      for (int i = 0; i < aMessages; ++i) dialogs->expect({kui::ScriptedDialogs::Kind::Message, mrOk});
    }
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<TfrmPrintFilesDir*>(QApplication::activeModalWidget())) {
        dialog->SetDirectory(aFolder);
        dialog->accept();
      }
    });
    poll.start();
    aCentre.ExecutePrint();
    Pump(10);
    poll.stop();
    if (!dialogs) return {};
    EXPECT_TRUE(dialogs->allAnswered()) << dialogs->shown().join("; ").toStdString();
    return dialogs->shown();
  }
  static QStringList PdfFiles(const QString& aFolder) {
    return QDir(aFolder).entryList({"*.pdf", "*.PDF"}, QDir::Files, QDir::Name);
  }
  TBatchClientPopulation Population;
};

}  // namespace kivu::test
