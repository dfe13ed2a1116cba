#include "shell/services/crash_reporter.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QPixmap>
#include <QWidget>

#include <ctime>
#include <exception>

#include "platform/crash/crash_backtrace.h"
#include "platform/crash/fatal_signals.h"
#include "platform/host_names.h"
#include "settings/ini_file_config.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/rtl/clock.h"
#include "settings/sysinfo/system_info.h"
#include "shell/services/bug_report_log.h"
#include "shell/services/crash_report_text.h"
#include "shell/services/exceptions_handler.h"
#include "shell/services/setup_bug_reporting.h"
#include "ui/framework/base_form.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

TCrashReporterEvents& Events() {
  static TCrashReporterEvents events;
  return events;
}

TCrashDialogDisplay& DialogDisplay() {
  static TCrashDialogDisplay display;
  return display;
}

bool gInstalled = false;

// The crash reporter's own frames say nothing about where the error was.
bool IsReporterFrame(const crash::TStackFrame& aFrame) {
  static const char* const own[] = {"crash_reporter", "crash_backtrace", "crash_exception", "exceptions_handler",
                                     "kivu_application", "crash_hooks", "unique_ptr"};
  for (const char* unit : own)
    if (aFrame.Unit == unit) return true;
  return aFrame.Unit == "(unknown)";
}

int UtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

std::string FixedSignalLines() {
  return ReportLine("computer name", ComputerName()) + ReportLine("registered owner", GetWindowsUserName()) +
         ReportLine("program version", GetAppVersion()) + ReportLine("exec. date/time", FormatExecDateTime(GetEXEDate()));
}

[[noreturn]] void OnTerminate() {
  // The fatal-signal path would write a second report for the abort.
  crash::RemoveFatalSignalHandlers();
  try {
    std::unique_ptr<TCrashException> report;
    if (const std::exception_ptr current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& e) {
        report = CaptureCrashException(&e);
      } catch (...) {
        report = CaptureCrashException(nullptr);
      }
    } else {
      report = CaptureCrashException(nullptr);
    }
    std::string fileName;
    StoreBugReport(report->BugReport(), {}, fileName);
  } catch (...) {
    // Nothing more can be kept.
  }
  std::abort();
}

class TCrashDialog : public QDialog {
public:
  explicit TCrashDialog(TCrashException& aExcept) : QDialog(ApplicationMainWindow()), FExcept(aExcept) {
    setObjectName("frmCrashDialog");
    setWindowTitle("WQH");
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(QString::fromStdString("An unexpected error occurred in WQH:\n\n" +
                                                      aExcept.ExceptMessage() + " [" + aExcept.ExceptClass() + "]"),
                               this);
    message->setObjectName("lblMessage");
    message->setWordWrap(true);
    layout->addWidget(message);
    FReport = new QPlainTextEdit(QString::fromStdString(aExcept.BugReport()), this);
    FReport->setObjectName("memBugReport");
    layout->addWidget(FReport, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* send = new QPushButton("&Send Bug Report", this);
    send->setObjectName("btnSend");
    send->setVisible(aExcept.SendButtonVisible());
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("btnClose");
    buttons->addWidget(send);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(send, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(close, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    resize(640, 480);
  }
  // The user may have edited the report before sending it.
  void TakeEdits() { FExcept.SetBugReport(FReport->toPlainText().replace("\n", "\r\n").toStdString()); }

private:
  TCrashException& FExcept;
  QPlainTextEdit* FReport;
};

}  // namespace

void SetCrashReporterEvents(TCrashReporterEvents aEvents) { Events() = std::move(aEvents); }

void InstallCrashReporter() {
  if (gInstalled) return;
  gInstalled = true;
  RegisterBugReportingSetupForm();
  std::set_terminate(OnTerminate);
  crash::TFatalSignalSetup setup;
  setup.Folder = GeBugRptPath();
  setup.LogName = ExtractFileName(GetBugRptLogFileName());
  setup.ReportPrefix = "KIVUBugReport";
  setup.FixedLines = FixedSignalLines();
  setup.MaxNumber = kMaxBugReportNumber;
  setup.UtcOffsetSeconds = UtcOffsetSeconds();
  // The handler cannot make folders; the report folder is there beforehand.
  ForceOwnerOnlyDirectories(setup.Folder);
  crash::InstallFatalSignalHandlers(setup);
}

bool CrashReporterInstalled() { return gInstalled; }

std::string ActiveWindowPng() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return {};
  QWidget* window = QApplication::activeWindow();
  if (!window || !window->isVisible()) window = ApplicationMainWindow();
  if (!window || !window->isVisible()) return {};
  const QPixmap picture = window->window()->grab();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes.toStdString();
}

std::unique_ptr<TCrashException> CaptureCrashException(const std::exception* aObject, int aSkipFrames) {
  const std::string className = aObject ? crash::ShortTypeName(typeid(*aObject)) : std::string("Unknown");
  const std::string message = aObject ? aObject->what() : std::string("An unknown error occurred.");
  auto report = std::make_unique<TCrashException>(aObject, className, message);
  const std::vector<crash::TStackFrame> frames = crash::CaptureBacktrace(aSkipFrames);
  for (const crash::TStackFrame& f : frames)
    if (!IsReporterFrame(f)) {
      report->SetWhere(f.Unit, f.Line);
      break;
    }
  TCrashReportFacts facts;
  facts.When = Now();
  facts.ExecDate = GetEXEDate();
  facts.ComputerName = ComputerName();
  facts.RegisteredOwner = GetWindowsUserName();
  facts.Version = GetAppVersion();
  facts.ExceptionClass = className;
  facts.ExceptionMessage = message;
  facts.ExceptionUnit = report->ExceptUnit();
  facts.ExceptionLine = report->ExceptLine();
  facts.SystemInfo = GetSystemInfoText();
  facts.CallStack = crash::FormatBacktrace(frames);
  report->SetBugReport(BuildCrashReportText(facts));
  report->SetScreenShotSource(ActiveWindowPng);
  return report;
}

void SetCrashDialogDisplay(TCrashDialogDisplay aDisplay) { DialogDisplay() = std::move(aDisplay); }

bool ShowCrashDialog(TCrashException& aExcept) {
  if (DialogDisplay()) return DialogDisplay()(aExcept);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
  // Dialogs of another kind (a scripted run) answer the crash dialog's
  // question themselves instead of a window that would wait for a click.
  if (!dynamic_cast<kui::QtDialogs*>(&kui::Dialogs::current())) {
    const kui::MsgButtons buttons = aExcept.SendButtonVisible() ? kui::mbYes | kui::mbNo : kui::mbOK;
    const TModalResult answer = kui::Dialogs::current().message(
        QString::fromStdString("An unexpected error occurred in WQH:\n\n" + aExcept.ExceptMessage() + " [" +
                               aExcept.ExceptClass() + "]" +
                               (aExcept.SendButtonVisible() ? "\n\nSend a bug report?" : "")),
        "WQH", kui::MsgIcon::Error, buttons, aExcept.SendButtonVisible() ? kui::mbNo : kui::mbOK);
    return aExcept.SendButtonVisible() && answer == mrYes;
  }
  TCrashDialog dialog(aExcept);
  const bool send = dialog.exec() == QDialog::Accepted;
  if (send) dialog.TakeEdits();
  return send;
}

void ReportUnhandledException(const std::exception& aError) {
  std::unique_ptr<TCrashException> report = CaptureCrashException(&aError);
  bool handled = false;
  try {
    if (Events().OnException) {
      Events().OnException(*report, handled);
    } else {
      TINIFileConfig& config = GetINIFileConfig();
      report->SetSendButtonVisible(config.BugReportAction() == braPrompt);
      TKIVUExceptionsHandler::madHandleException(*report, config.SaveBugReports(),
                                                 config.BugReportAction() == braAutomaticallySend, handled);
    }
  } catch (const std::exception& e) {
    // The report could not be kept; the dialog still says what happened.
    if (IsLoggingOn()) DebugMessage("CrashReporter", 0, std::string("Storing the report failed: ") + e.what());
  }
  if (handled) return;
  if (ShowCrashDialog(*report) && Events().OnSendBugReport) Events().OnSendBugReport(*report);
}

}  // namespace kivu
