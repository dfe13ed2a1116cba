#include "shell/main/crash_hooks.h"

#include <QtGlobal>

#include "datamodules/master_dm.h"
#include "settings/agent_setup.h"
#include "settings/config.h"
#include "settings/ini_file_config.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"
#include "shell/main/master_form.h"
#include "shell/services/crash_reporter.h"
#include "shell/services/exceptions_handler.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

std::string HeaderLine(const std::string& aName, const std::string& aValue) {
  std::string line = aName;
  if (line.size() < 18) line.append(18 - line.size(), ' ');
  return line + ": " + aValue + "\r\n";
}

void ExceptionEvent(TCrashException& aExcept, bool& aHandled) {
  if (IsLoggingOn()) DebugMessage("TfrmMaster", 0, "madExceptHandlerException");
  if (MainWindowDestroyed()) {
    aHandled = true;
    return;
  }
  if (!TKIVUExceptionsHandler::GetExceptHandled(aExcept.ExceptObject(), false))
    aExcept.SetBugReport(MainWindowReportHeader() + aExcept.BugReport());
  TINIFileConfig& config = GetINIFileConfig();
  aExcept.SetSendButtonVisible(config.BugReportAction() == braPrompt);
  TKIVUExceptionsHandler::madHandleException(aExcept, config.SaveBugReports(),
                                             config.BugReportAction() == braAutomaticallySend, aHandled);
  if (IsLoggingOn()) {
    DiagLogger().SendMsgValue("exceptIntf.bugReport", aExcept.BugReport());
    DiagLogger().SendMsgValue("exceptIntf.ExceptMessage", aExcept.ExceptMessage());
  }
}

void SendEvent(TCrashException& aExcept) {
  TKIVUExceptionsHandler::madSendBugReport(
      aExcept, [](TSendBugReports*, const std::string&, bool aSent, TDateTime, const std::string& aErrorMsg) {
        if (MainWindowDestroyed()) return;
        if (aSent)
          kui::Dialogs::current().message("Bug report was successfully sent to the server", "Bug Report Sent",
                                          kui::MsgIcon::Information, kui::mbOK, kui::mbOK);
        else
          kui::Dialogs::current().message(
              QString::fromStdString("The bug report was not sent. The following exception occurred when attempting "
                                     "to send the bug report: " +
                                     aErrorMsg),
              "Bug Report Not Sent", kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
      });
}

}  // namespace

std::string MainWindowReportHeader() {
  std::string block = "Agent information\r\n";
  const TAgentSetup* agent = GetConfig() ? GetConfig()->Get<TAgentSetup>("Agents") : nullptr;
  block += HeaderLine("  first name", agent ? agent->FirstName() : std::string());
  block += HeaderLine("  last name", agent ? agent->LastName() : std::string());
  block += HeaderLine("  phone", agent ? agent->Phone : std::string());
  if (agent && !agent->EMail().empty()) block += HeaderLine("  email address", agent->EMail());
  // The client's ID finds the file; the client's name stays out of the report.
  const std::int64_t clientID = MasterDMCreated() ? GetMasterDM().ClientID() : 0;
  block += HeaderLine("active client file", "[" + std::to_string(clientID) + "]");
  block += HeaderLine("db conn. info", GetINIFileConfig().ActiveConnSettings().GetDescrip());
  block += HeaderLine("Developers Express Controls ", std::string("Qt ") + qVersion());
  return block + "\r\n";
}

void InstallMainWindowCrashEvents() { SetCrashReporterEvents({ExceptionEvent, SendEvent}); }

void InstallCrashReporterInMainWindow(TfrmMaster& aMaster) {
  aMaster.OnUnhandledException = [](const std::exception& e) { ReportUnhandledException(e); };
  aMaster.StartChecks().DeleteOldBugReports = [] {
    TKIVUExceptionsHandler::DeleteOldBugReports(Now() - GetINIFileConfig().BugReportDays());
  };
}

}  // namespace kivu
