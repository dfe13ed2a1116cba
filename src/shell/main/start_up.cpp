#include "shell/main/start_up.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QScreen>
#include <QSessionManager>
#include <QTextStream>
#include <atomic>
#include <filesystem>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "db/upgrade/client_db_builder.h"
#include "platform/async/ui_queue.h"
#include "platform/instance/one_instance.h"
#include "settings/data_folders.h"
#include "settings/screen_metrics.h"
#include "settings/settings_messages.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/rtl/class_name.h"
#include "shared/rtl/exceptions.h"
#include "settings/sysinfo/system_info.h"
#include "shell/main/kivu_application.h"
#include "shell/main/login_dialog.h"
#include "shell/main/master_form.h"
#include "shell/main/missing_client_db.h"
#include "shell/main/qt_user_prompts.h"
#include "shell/main/splash_screen.h"
#include "shell/main/shipped_documents.h"
#include "shell/main/support_databases.h"
#include "shell/main/terminate_close.h"
#include "shell/main/unattended_dialogs.h"
#include "shared/diagnostic.h"
#include "shell/main/crash_hooks.h"
#include "shell/services/crash_reporter.h"
#include "shell/startup_registration.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/file_manager_select.h"
#include "ui/framework/font_substitutions.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/message_sink.h"
#include "shared/program_constants.h"
#include "ui/framework/qt_ui_dispatcher.h"
#include "ui/framework/skin_color_mgr.h"
#include "ui/framework/status_bar.h"

namespace kivu {

namespace {

// A terminate signal that came before the main window existed.
struct ETerminatedDuringStartUp {};

// Set on the UI thread once the main window exists; read by the guard's
// listening thread, so a raise request that came earlier activates nothing.
std::atomic<bool> gMainWindowExists{false};

void LogStart(const std::string& aName, const std::string& aValue) {
  DebugMessage("Start", 0, aName + ": " + aValue);
}

void LogStartUp() {
  if (!IsLoggingOn()) return;
  DebugMessage("Start", 0, "----------------------------------------");
  DebugMessage("Start", 0, "Starting KIVU");
  const QFileInfo exe(QCoreApplication::applicationFilePath());
  LogStart("Application Date", exe.lastModified().toString("yyyy-MM-dd hh:mm:ss").toStdString());
  LogStart("RELEASE_NAME", kReleaseName);
  std::string cmdLine;
  for (int i = 0; i <= ParamCount(); ++i) cmdLine += (i ? " " : "") + ParamStr(i);
  LogStart("CmdLine", cmdLine);
  LogStart("Logged in name", GetWindowsUserName());
}

// Qt's screens in place of the placeholder monitor: the primary one and the
// desktop spanning all of them.
void TakeScreenMetrics() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) return;
  TScreenMetrics m;
  m.MonitorWidth = primary->geometry().width();
  m.MonitorHeight = primary->geometry().height();
  m.ScreenHeight = m.MonitorHeight;
  const QRect desktop = primary->virtualGeometry();
  m.DesktopLeft = desktop.left();
  m.DesktopTop = desktop.top();
  m.DesktopRight = desktop.right() + 1;
  m.DesktopBottom = desktop.bottom() + 1;
  SetScreenMetrics(m);
}

// Test runs answer every message box at once with its safe button (No,
// else OK) and write what it said into the state file.
class TRecordingDialogs : public kui::QtDialogs {
public:
  explicit TRecordingDialogs(QString aStateFile) : FStateFile(std::move(aStateFile)) {}
  TModalResult message(const QString& aText, const QString& aCaption, kui::MsgIcon, kui::MsgButtons aButtons,
                       kui::MsgButton) override {
    Append("Message=" + aCaption + " | " + QString(aText).replace("\r", " ").replace("\n", " "));
    if (aButtons & kui::mbNo) return mrNo;
    if (aButtons & kui::mbCancel) return mrCancel;
    return mrOk;
  }
  std::optional<TModalResult> dontShowAgain(const QString& aText, const QString& aCaption, bool& aShowAgain) override {
    Append("Message=" + aCaption + " | " + QString(aText).replace("\r", " ").replace("\n", " "));
    aShowAgain = true;
    return mrOk;
  }
  void Append(const QString& aLine) const {
    QFile state(FStateFile);
    if (state.open(QIODevice::WriteOnly | QIODevice::Append)) QTextStream(&state) << aLine << "\n";
  }

private:
  QString FStateFile;
};

// The test-only switch: once start-up is done and the splash is gone, the
// window and its state are written beside each other and the window closes.
void ArmReadyShot(TfrmMaster& aMaster, const QString& aFile) {
  auto* poll = new kui::Timer(&aMaster, 50, true);
  const bool waitForRaise = HasCmdLineSwitch(kWaitForRaiseSwitch);
  const bool throwOnce = HasCmdLineSwitch(kThrowWhenReadySwitch);
  poll->OnTimer = [&aMaster, poll, aFile, waitForRaise, thrown = false, throwOnce]() mutable {
    if (!aMaster.AfterShowDone() || frmSplashScreen) return;
    if (throwOnce && !thrown) {
      thrown = true;
      throw EKIVUException("A handler failed on purpose.");
    }
    if (waitForRaise && aMaster.RaiseRequestsHandled == 0) return;
    poll->SetEnabled(false);
    if (const std::string city = GetCmdLineValue(kEditWhenReadySwitch); !city.empty() && MasterDMCreated()) {
      TDBDataSet& client = GetMasterDM().dsqMaster();
      client.Edit();
      client.FieldByName("City").SetAsString(city);
    }
    aMaster.grab().save(aFile, "PNG");
    QFile state(aFile + ".txt");
    if (state.open(QIODevice::WriteOnly | QIODevice::Append)) {
      QTextStream out(&state);
      const QScreen* screen = QGuiApplication::primaryScreen();
      out << "Caption=" << aMaster.windowTitle() << "\n";
      out << "Status0=" << aMaster.Status().PanelText(0) << "\n";
      out << "Size=" << aMaster.frameGeometry().width() << "x" << aMaster.frameGeometry().height() << "\n";
      out << "ScreenSize=" << (screen ? screen->geometry().width() : 0) << "x"
          << (screen ? screen->geometry().height() : 0) << "\n";
      out << "Agent=" << QString::fromStdString(aMaster.Agent().LoginName) << "\n";
      out << "FirstTime=" << (aMaster.Agent().FirstTime ? 1 : 0) << "\n";
      if (MasterDMCreated()) {
        TdmMaster& dm = GetMasterDM();
        out << "Client=" << QString::fromStdString(dm.dsqMaster().FieldByName("FIRSTNAME").AsString()) << " "
            << QString::fromStdString(dm.dsqMaster().FieldByName("LASTNAME").AsString()) << "\n";
      }
      out << "RaiseRequests=" << aMaster.RaiseRequestsHandled << "\n";
      out << "Programs=" << static_cast<int>(aMaster.CalculatorActions().size()) << "\n";
    }
    if (!HasCmdLineSwitch(kKeepOpenSwitch)) aMaster.close();
  };
}

}  // namespace

std::string StartUpCommandLineText() {
  std::string text;
  for (int i = 0; i <= ParamCount(); ++i) text += std::to_string(i) + ") " + ParamStr(i) + "\r\n";
  // Leading and trailing blanks and control characters go.
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  size_t begin = 0, end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

void ShowStartUpCommandLine() {
  if (!IsShowStartMsgs()) return;
  kui::ShowMessage("Starting");
  kui::ShowMessage("Command Line: " + StartUpCommandLineText());
}

std::string UnexpectedExceptionText(const std::exception& aError) {
  return std::string("Unexpected Exception Occurred in KIVU: ") + aError.what() + "[" +
         ShortClassName(typeid(aError)) + "]";
}

int RunProgram(int argc, char** argv, const std::string& aVersion) {
  SetCommandLine(argc, argv);
  InitCodeSiteLogging();
  if (IsLoggingOn()) DebugMessage("Start", 0, "uZKVOneInstanceApp");
  // Another copy runs: it has been asked to come to the front.
  TKIVUOneInstanceApp guard;
  if (guard.IsSecondInstance()) return TKIVUOneInstanceApp::kSecondInstanceExitCode;

  TKIVUApplication app(argc, argv);
  QApplication::setApplicationName("WQH");
  QApplication::setApplicationDisplayName("WQH");
  QApplication::setApplicationVersion(QString::fromStdString(aVersion));
  QApplication::setFont(kui::ResolveFont("Segoe UI", QApplication::font().pointSizeF()));
  kui::QtUiDispatcher dispatcher;
  // A terminate signal closes as the user's close does; one before the main
  // window exists ends the start-up.
  bool terminateRequested = false;
  TTerminateClose terminateClose([&terminateRequested] {
    terminateRequested = true;
    if (frmMaster && !MainWindowDestroyed()) return CloseMainWindowForSignal(*frmMaster);
    QCoreApplication::exit(0);
    return true;
  });
  const QString shot = QString::fromStdString(GetCmdLineValue(kReadyShotSwitch));
  std::unique_ptr<TRecordingDialogs> recording;
  if (!shot.isEmpty()) {
    QFile::remove(shot + ".txt");
    recording = std::make_unique<TRecordingDialogs>(shot + ".txt");
    kui::Dialogs::install(recording.get());
    // Messages of windows and editors go the same way.
    kui::SetMessageHandler([r = recording.get()](const std::string& aText) {
      r->message(QString::fromStdString(aText), {}, kui::MsgIcon::Information, kui::mbOK, kui::mbOK);
    });
    SetExceptionDisplay([r = recording.get()](const std::string& aCaption, const std::string& aText) {
      r->Append("Exception=" + QString::fromStdString(aCaption) + " | " + QString::fromStdString(aText));
    });
    // The crash dialog says what it would show and is closed without sending.
    SetCrashDialogDisplay([r = recording.get()](TCrashException& aExcept) {
      r->Append("CrashDialog=" + QString::fromStdString(aExcept.ExceptClass()) + " | " +
                QString::fromStdString(aExcept.ExceptMessage()) + " | send " +
                (aExcept.SendButtonVisible() ? "shown" : "hidden"));
      return false;
    });
  }
  guard.SetActivateHandler([] {
    if (!gMainWindowExists.load()) return;
    async::enqueueInUiThread([] {
      if (!frmMaster) return;
      if (frmMaster->isMinimized()) frmMaster->showNormal();
      frmMaster->raise();
      frmMaster->activateWindow();
      ++frmMaster->RaiseRequestsHandled;
    });
  });
  // Machine settings: the real screens, and messages as message boxes.
  TakeScreenMetrics();
  SetSettingsMessageHandler([](const std::string& aMessage) {
    kui::Dialogs::current().message(QString::fromStdString(aMessage), "WQH", kui::MsgIcon::Warning, kui::mbOK,
                                    kui::mbOK);
  });
  TQtUserPrompts prompts;
  SetUserPrompts(&prompts);
  kui::InstallWindowSkinning();
  kui::InstallFileManagerSelection();
  RegisterStartupServices();

  ShowStartUpCommandLine();
  LogStartUp();
  int exitCode = 0;
  TfrmMaster* master = nullptr;
  try {
    if (IsShowStartMsgs()) kui::ShowMessage("Creating Splash Screen");
    frmSplashScreen = new TfrmSplashScreen(nullptr);
    if (IsLoggingOn()) DebugMessage("Start", 0, "Splash Screen Created");
    frmSplashScreen->show();
    frmSplashScreen->repaint();
    QCoreApplication::processEvents();
    // The first start makes the client database on the embedded engine.
    const std::string folder = GetDataFolder();
    // The reports and phrase books this program ships with, where the
    // connection settings look for them.
    const std::vector<std::string> shipped = ShippedDataFolders(QCoreApplication::applicationDirPath().toStdString());
    InstallShippedSupportDatabases(shipped, folder);
    // The user manual and the "Getting Started" page the help page opens.
    InstallShippedDocuments(shipped, GetSharedDocumentsFolder());
    PrepareClientDatabase(
        folder, [](const std::string& aStatus) { if (frmSplashScreen) frmSplashScreen->SetStatus(QString::fromStdString(aStatus)); },
        [] { if (frmSplashScreen) frmSplashScreen->hide(); });
    if (terminateRequested) throw ETerminatedDuringStartUp();
    if (IsShowStartMsgs()) kui::ShowMessage("Creating main form");
    master = new TfrmMaster;
    frmMaster = master;
    gMainWindowExists = true;
    if (recording)
      master->ConnectionDialog = [r = recording.get()](std::string&, std::string&) {
        r->Append("ConnectionDialog=Cancel");
        return false;
      };
    else
      master->ConnectionDialog = [master](std::string& aUserName, std::string& aPassword) {
        return RunConnectionDialog(master, aUserName, aPassword);
      };
    // Exceptions of the start-up steps go to the crash reporter, and the
    // start-up checks purge the old crash reports.
    InstallCrashReporterInMainWindow(*master);
#ifndef QT_NO_SESSIONMANAGER
    // The desktop session ending closes as a terminate signal does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, master,
                     [master](QSessionManager& aManager) { CloseWithSession(*master, aManager); });
#endif
    if (IsShowStartMsgs()) kui::ShowMessage("Main form created");
    if (!shot.isEmpty()) ArmReadyShot(*master, shot);
    master->DoShow();
    QCoreApplication::processEvents();
    // A start-up step may already have ended the program (before the loop ran).
    exitCode = master->RequestedExitCode() != 0 ? master->RequestedExitCode() : QApplication::exec();
    if (master->RequestedExitCode() != 0) exitCode = master->RequestedExitCode();
  } catch (const ETerminatedDuringStartUp&) {
    // Nothing was open yet that a close would have saved.
  } catch (const EClientDatabaseDeclined&) {
    exitCode = kExitDatabaseRefused;
  } catch (const EClientDatabaseNotCreated& e) {
    if (frmSplashScreen) frmSplashScreen->hide();
    kui::Dialogs::current().message(QString::fromStdString(e.what()), "Creating Database", kui::MsgIcon::Error,
                                    kui::mbOK, kui::mbOK);
    exitCode = kExitStartUpFailed;
  } catch (const std::exception& e) {
    // The error is shown; a caller (a script, a desktop session) learns from
    // the code that the program never became usable.
    ShowUnhandledException(e);
    exitCode = kExitStartUpFailed;
  }
  gMainWindowExists = false;
  // What ends after the window may still report: after a signal no one is
  // there to answer, so it goes to the diagnostics log only.
  TUnattendedDialogs unattended([](const QString& aCaption, const QString& aText) {
    GetDiagnostic().Add(("After close: " + aCaption + ": " + aText).toStdString());
    if (IsLoggingOn()) DebugMessage("Start", 0, ("After close: " + aCaption + ": " + aText).toStdString());
  });
  const bool unattendedEnd = master && master->UnattendedClose() && !recording;
  if (unattendedEnd) kui::Dialogs::install(&unattended);
  delete master;
  delete frmSplashScreen;
  SetUserPrompts(nullptr);
  kui::Dialogs::install(unattendedEnd ? &unattended : nullptr);
  kui::SetMessageHandler({});
  SetExceptionDisplay({});
  SetCrashDialogDisplay({});
  UnregisterStartupServices();
  kui::Dialogs::install(nullptr);
  return exitCode;
}

}  // namespace kivu
