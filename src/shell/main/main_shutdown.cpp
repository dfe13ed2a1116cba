// Closing the main window ends the program: the close question, the
// automatic backup when it is due, the window position, the disconnect and,
// in debug mode, the diagnostic log on disk.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>

#include "db/access/db_access.h"
#include "datamodules/custom_pension_plans_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "model/tsp/settings/tsp_annuity_rate_updater.h"
#include "platform/async/process.h"
#include "platform/async/ui_queue.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "settings/ini_file_config.h"
#include "settings/system_setup.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/diagnostic.h"
#include "shared/rtl/clock.h"
#include "shell/main/machine_settings.h"
#include "shell/main/master_form.h"
#include "shell/main/master_trace.h"
#include "shell/main/ribbon_state.h"
#include "shell/services/update_threads.h"
#include "shell/print/report_archive_check.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/long_run_guard.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/status_bar.h"

namespace kivu {

namespace {

bool gMainWindowDestroyed = false;

// What an unattended close did or could not do, in the diagnostics log
// (which crash reports attach) and, when logging is on, the log file.
void LogCloseStep(const std::string& aText) {
  GetDiagnostic().Add("Close: " + aText);
  if (IsLoggingOn()) DebugMessage("TfrmMaster", 0, "Close: " + aText);
}

}  // namespace

bool MainWindowDestroyed() { return gMainWindowDestroyed; }
void MainWindowCreated() { gMainWindowDestroyed = false; }

bool AutoBackupDue(bool aForce, const TAutoBackupSettings& aSettings, double aNow, double aLastBackup) {
  return aForce || (aSettings.AutoBackup && aNow - aLastBackup > aSettings.BackUpFrequency);
}

void PutBackupFileFirst(std::vector<std::string>& aFiles, const std::string& aFileName) {
  if (aFileName.empty()) return;
  aFiles.erase(std::remove(aFiles.begin(), aFiles.end(), aFileName), aFiles.end());
  aFiles.insert(aFiles.begin(), aFileName);
}

bool TfrmMaster::CloseQuery() {
  if (LongRunInProgress() || (ReportGenerating && ReportGenerating())) return false;
  const TModalResult answer = CheckForChangesToSave(false);
  FClosing = answer != mrCancel;
  if (!FClosing) return false;
  CloseChildren();
  SaveWindowPosition();
  if (BackstageView().IsShown()) BackstageView().CloseView();
  return true;
}

void TfrmMaster::closeEvent(QCloseEvent* aEvent) {
  if (!CloseQuery()) {
    aEvent->ignore();
    return;
  }
  TCloseAction action = caFree;
  DoClose(action);
  if (action == caNone) {
    // A cancelled close leaves the window as usable as before it: later
    // closes ask their save questions again.
    FClosing = false;
    aEvent->ignore();
    return;
  }
  tmrCheckDBVersion->SetEnabled(false);
  kui::MainFrame::closeEvent(aEvent);
}

void TfrmMaster::DoClose(TCloseAction& aAction) {
  Trace("DoClose");
  bool cancel = false;
  RunAutoBackup(cancel, false);
  if (cancel) {
    aAction = caNone;
    return;
  }
  CloseChildren();
  if (TSystemSetup* system = GetConfig() ? GetConfig()->Get<TSystemSetup>("System") : nullptr) {
    if (const QAction* header = findChild<QAction*>("actMinimizeHeader")) system->SetMinProgHeaders(header->isChecked());
    if (const QAction* tabs = findChild<QAction*>("actHideTabs")) system->SetHideProgTabs(tabs->isChecked());
  }
  // A background rate check still running stores nothing from here on, and
  // the settings outlive it: it ends within its call's timeouts.
  async::SetApplicationTerminating();
  TTSPAnnuityInterestRateUpdater::WaitForRunning(kTSPAnnuityUpdaterCloseWait);
  TBaseKIVUUpdate::WaitForRunning(kUpdateThreadsCloseWait);
  // A move of archives to files deletes rows on this thread: it ends with
  // the archive it is on, before the database goes.
  WaitForReportArchiveCheck();
  SaveMachineSettings();
  hide();
  DisconnectData(true);
  if (IsDebugMode()) {
    const QString folder = QString::fromStdString(GetLocalAppDataFolder()) + "Diagnostics/";
    QDir().mkpath(folder);
    QFile file(folder + "Diagnostic.txt");
    if (QDir(folder).exists() && file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
      QTextStream out(&file);
      for (const std::string& line : GetDiagnostic().Lines()) out << QString::fromStdString(line) << "\n";
    }
  }
}

void TfrmMaster::SaveWindowPosition() {
  const QRect bounds = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  const int state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
  StoreMainFormPosition(bounds.left(), bounds.top(), bounds.width(), bounds.height(), state);
}

void TfrmMaster::RunAutoBackup(bool& aCancel, bool aForce) {
  aCancel = false;
  if (!ClientDatabaseOnThisMachine()) return;
  const TAutoBackupService& service = AutoBackupService();
  if (!service.Settings || !service.Run) return;
  const TAutoBackupSettings settings = service.Settings();
  if (!AutoBackupDue(aForce, settings, Now(), LastBackup())) return;
  const QString folder = QString::fromStdString(settings.AutoUpdateBackupDir);
  if (!folder.isEmpty() && QDir(folder).exists()) {
    DisconnectData(true);
    const TAutoBackupOutcome outcome = service.Run(settings.AutoUpdateBackupDir, FUnattendedClose);
    for (const std::string& warning : outcome.Warnings) NoteUnattendedCloseProblem(warning);
    if (!outcome.ErrorText.empty()) {
      if (FUnattendedClose)
        NoteUnattendedCloseProblem("Error Occurred Backing Up Database: " + outcome.ErrorText);
      else
        kui::Dialogs::current().message(QString::fromStdString(outcome.ErrorText),
                                        "Error Occurred Backing Up Database", kui::MsgIcon::Error, kui::mbOK,
                                        kui::mbOK);
    } else if (!outcome.Cancelled) {
      PutBackupFileFirst(BackupFiles(), outcome.BackupFileName);
      SetLastBackup(Now());
      if (FUnattendedClose) {
        // Where the archive went, without a window that waits for OK.
        const QString done = QString("WQH Client Data File backed up to \"%1\"").arg(QString::fromStdString(outcome.BackupFileName));
        LogCloseStep(done.toStdString());
        Status().SetPanelText(0, done);
      }
    }
    return;
  }
  const QString text =
      QString("Unable to automatically backup %1's client data: Target directory (\"%2\") does not exist.  (To change "
              "the target directory, go to \"File\"/\"Config\"/\"Backup/Restore\").")
          .arg("WQH", folder);
  if (FUnattendedClose) {
    // No one could choose Cancel: the close goes on without the backup.
    NoteUnattendedCloseProblem(text.toStdString());
    return;
  }
  const TModalResult answer = kui::Dialogs::current().message(
      text, QString("Unable to Backup %1's Client Data").arg("WQH"), kui::MsgIcon::Error, kui::mbOK | kui::mbCancel,
      kui::mbOK);
  if (answer == mrCancel) aCancel = true;
}

void TfrmMaster::SetUnattendedClose(bool v) {
  if (v == FUnattendedClose) return;
  FUnattendedClose = v;
  if (v) {
    FAttendedDialogs = &kui::Dialogs::current();
    FUnattendedDialogs = std::make_unique<TUnattendedDialogs>([this](const QString& aCaption, const QString& aText) {
      NoteUnattendedCloseProblem((aCaption.isEmpty() ? aText : aCaption + ": " + aText).toStdString());
    });
    kui::Dialogs::install(FUnattendedDialogs.get());
    return;
  }
  if (&kui::Dialogs::current() == FUnattendedDialogs.get()) kui::Dialogs::install(FAttendedDialogs);
  FUnattendedDialogs.reset();
}

void TfrmMaster::NoteUnattendedCloseProblem(const std::string& aText) {
  if (aText.empty()) return;
  LogCloseStep(aText);
  GetINIFileConfig().AddCloseProblem(aText);
}

void TfrmMaster::ReportUnattendedCloseProblems() {
  std::vector<std::string> problems;
  problems.swap(GetINIFileConfig().CloseProblems());
  if (problems.empty()) return;
  SaveMachineSettings();
  for (const std::string& problem : problems)
    kui::Dialogs::current().message(
        QString::fromStdString("When WQH last closed with the session, this could not be done:\n\n" + problem),
        "WQH", kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
}

void TfrmMaster::DisconnectData(bool aDisconnect) {
  Trace("DisconnectData");
  if (!FDBAccess || !FDBAccess->Connected()) return;
  if (TConfig* config = GetConfig()) WriteRibbonBarState(config->INIFile(), RibbonBar());
  if (TSystemSetup* system = GetConfig() ? GetConfig()->Get<TSystemSetup>("System") : nullptr)
    system->SetFileNumber(static_cast<int>(GetMasterDM().ClientID()));
  if (TConfig* config = GetConfig()) {
    const TSystemSetup* system = config->Get<TSystemSetup>("System");
    SaveShownQuickAccessToolbar(config->INIFile(), RibbonBar(), system && system->ShowQuickAccessToolbar());
  }
  try {
    GetMasterDM().SaveConfig();
  } catch (const std::exception& e) {
    Trace(std::string("SaveConfig: ") + e.what());
  }
  if (aDisconnect) FDBAccess->Disconnect();
}

void TfrmMaster::DestroySteps() {
  FDestroying = true;
  try {
    HideSplash();
    UnmergeChildRibbon();
    CloseChildren();
    async::cancelFor(this);
    // The modules made over this window's connection go with it, so a later
    // main window's modules are made over that window's connection.
    FreeSocialSecDataDM();
    FreeCustomPensionPlansModule();
    FreeMasterDM();
    SetLoseConfigDataPrompt({});
    SetMasterDBAccess(nullptr);
    FDBAccess.reset();
  } catch (const std::exception& e) {
    Trace(std::string("Exception before destroy inherited: ") + e.what());
  } catch (...) {
    Trace("Exception before destroy inherited");
  }
}

TfrmMaster::~TfrmMaster() {
  Trace("Destroy");
  DestroySteps();
  SetUnattendedClose(false);
  gMainWindowDestroyed = true;
}

}  // namespace kivu
