#include "shell/services/bug_report_threads.h"

#include <filesystem>
#include <memory>

#include "platform/async/process.h"
#include "platform/async/ui_queue.h"
#include "platform/host_names.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/rtl/class_name.h"
#include "settings/web/called_services.h"
#include "settings/web/server_comm.h"
#include "shell/services/bug_report_log.h"
#include "shell/services/crash_report_text.h"

namespace kivu {

namespace {

void Trace(const char* aClass, const char* aMethod) {
  if (IsLoggingOn()) DebugMessage(aClass, 0, aMethod);
}

void RemoveIfExists(const std::string& aFileName) {
  std::error_code ec;
  std::filesystem::remove(aFileName, ec);
}

}  // namespace

TSendBugReports::TSendBugReports(std::string aFileName, bool aDeleteFiles, TReportSentEvent aAfterReportSent)
    : FFileName(std::move(aFileName)), FDeleteFiles(aDeleteFiles), FAfterReportSent(std::move(aAfterReportSent)) {}

void TSendBugReports::Start(std::string aFileName, bool aDeleteFiles, TReportSentEvent aAfterReportSent) {
  auto thread = std::make_shared<TSendBugReports>(std::move(aFileName), aDeleteFiles, std::move(aAfterReportSent));
  async::StartDetached([thread] { thread->Execute(); });
}

void TSendBugReports::Execute() {
  Trace("TSendBugReports", "Execute");
  if (FFileName.empty() || !FileExists(FFileName)) {
    FFileName = FirstUnsentBugReport();
    if (FFileName.empty()) return;
  }
  const std::string base = BugReportBaseOf(FFileName);
  const std::string details = ReadBoundedFile(FFileName, kMaxBugReportTextBytes);
  const std::vector<std::string> lines = SplitReportLines(details);
  TKIVUExceptionInfo info;
  info.SetHeader(GetReportValue(lines, "exception message") + " [" + GetReportValue(lines, "exception class") + "]");
  FEventDateTime = ParseBugReportDateTime(GetReportValue(lines, "date/time"), ", ");
  info.SetEventDateTime(FEventDateTime);
  info.SetExeDateTime(ParseBugReportDateTime(GetReportValue(lines, "exec. date/time"), " "));
  info.SetExeName(ExtractFileName(GetExeFileName()));
  info.SetUserName(GetReportValue(lines, "registered owner"));
  info.SetMachineName(ComputerName());
  info.Details() = details;
  if (FileExists(base + ".PNG")) {
    try {
      info.ScreenShot() = ReadBoundedFile(base + ".PNG", kMaxBugReportImageBytes);
    } catch (const EBugReportError&) {
      // An unreadable screenshot leaves the report without one.
    }
  }
  bool answered = false;
  try {
    // Crash reports carry client data: they travel over the HTTPS channel only.
    TKIVUServerComm comm(TKIVUServerComm::kHttpsOnly);
    std::unique_ptr<IKIVUExceptionsSvc> service = CoKIVUExceptionsSvc::Create(comm.ROMessage(), comm.ROChannel());
    std::string reason;
    answered = service->UploadException(&info, reason);
    FErrorMsg = answered ? std::string() : reason;
    if (!answered && FErrorMsg.empty()) FErrorMsg = "The server did not accept the bug report.";
  } catch (const std::exception& e) {
    FErrorMsg = std::string(e.what()) + " [" + ShortClassName(typeid(e)) + "]";
  }
  if (IsLoggingOn()) DiagLogger().SendMsgValue("Sending Exception Error Msg", FErrorMsg);
  // Only the service's yes counts as sent.
  FSent = answered;
  // A failed upload keeps its files for a later try; the purge removes them in time.
  if (FDeleteFiles && FSent) {
    RemoveIfExists(base + ".PNG");
    RemoveIfExists(base + ".TXT");
  }
  RecordBugReportSent(FFileName, FSent, FEventDateTime, FErrorMsg);
  DoAfterReportSent();
}

void TSendBugReports::DoAfterReportSent() {
  if (!FAfterReportSent || async::ApplicationTerminating()) return;
  const std::string name = BugReportBaseOf(FFileName);
  if (!async::uiDispatcher()) {
    FAfterReportSent(this, name, FSent, FEventDateTime, FErrorMsg);
    return;
  }
  async::synchronize([&] { FAfterReportSent(this, name, FSent, FEventDateTime, FErrorMsg); });
}

void TDeleteOldBugReports::Start(TDateTime aOldestAllowed) {
  if (!FileExists(GetBugRptLogFileName())) return;
  auto thread = std::make_shared<TDeleteOldBugReports>(aOldestAllowed);
  async::StartDetached([thread] { thread->Execute(); });
}

void TDeleteOldBugReports::Execute() {
  Trace("TDeleteOldBugReports", "Execute");
  PurgeOldBugReports(FOldestAllowed);
}

}  // namespace kivu
