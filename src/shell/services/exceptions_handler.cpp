#include "shell/services/exceptions_handler.h"

#include <new>
#include <system_error>

#include "model/model_exceptions.h"
#include "platform/crash/crash_backtrace.h"
#include "shared/custom_logs.h"
#include "shared/diag_logger.h"
#include "shared/save_all_exceptions.h"
#include "shared/text_utils.h"
#include "settings/web/web_errors.h"
#include "shell/services/bug_report_log.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editor_errors.h"
#include "ui/framework/message_sink.h"

namespace kivu {

namespace {

void ShowBox(const std::exception& e, const char* aCaption) {
  kui::Dialogs::current().message(QString::fromStdString(e.what()), aCaption, kui::MsgIcon::Error, kui::mbOK,
                                  kui::mbOK);
}

// The editor layer's own base class: the editor has dealt with it already.
bool IsEditorLayerBaseError(const std::exception* aExceptObj) {
  return aExceptObj && typeid(*aExceptObj) == typeid(kui::EEditorError);
}

}  // namespace

bool TKIVUExceptionsHandler::GetExceptHandled(const std::exception* aExceptObj, bool aShowMsg) {
  if (!aExceptObj) return false;
  const std::exception& e = *aExceptObj;
  if (dynamic_cast<const EROTransportError*>(&e)) {
    if (aShowMsg)
      kui::ShowMessage("An exception occurred in accessing the network and/or Internet: " + std::string(e.what()) +
                       " [" + crash::ShortTypeName(typeid(e)) + "]");
    return true;
  }
  const char* caption = nullptr;
  if (dynamic_cast<const EPensionRangeException*>(&e)) caption = "Value out of range";
  else if (dynamic_cast<const kui::EcxEditValidationError*>(&e)) caption = "Invalid value.";
  else if (dynamic_cast<const std::bad_alloc*>(&e)) caption = "Insufficient system resources";
  else if (dynamic_cast<const std::system_error*>(&e)) caption = "System Error";
  if (!caption) return false;
  if (aShowMsg) ShowBox(e, caption);
  return true;
}

void TKIVUExceptionsHandler::madHandleException(TCrashException& aExcept, bool aLogExceptions, bool aSendReport,
                                                bool& aHandled) {
  if (IsLoggingOn()) {
    DebugMessage("TfrmKIVUMaster.MadExceptionHandler1Exception", 0, "Enter");
    DiagLogger().Send("Error: Excpetion Unit " + aExcept.ExceptUnit() + ", Line " + std::to_string(aExcept.ExceptLine()));
    DiagLogger().SendMsgValue("Exception class", aExcept.ExceptClass());
  }
  std::string fileName;
  if (SaveAllExceptions()) SaveKIVUException(aExcept, fileName);
  aHandled = GetExceptHandled(aExcept.ExceptObject(), true);
  if (!aHandled) aHandled = IsEditorLayerBaseError(aExcept.ExceptObject());
  if (!aHandled && GetCustomLogs().HasLog())
    aExcept.SetBugReport(aExcept.BugReport() + "\r\n" + GetCustomLogs().Log());
  if (!aHandled && (aSendReport || aLogExceptions)) {
    if (fileName.empty()) SaveKIVUException(aExcept, fileName);
    if (aSendReport) SendBugReport(fileName, !aLogExceptions, {});
  }
  // A report stays unhandled, so the crash dialog still shows.
}

void TKIVUExceptionsHandler::madSendBugReport(TCrashException& aExcept, TReportSentEvent aAfterSentReport) {
  std::string fileName;
  SaveKIVUException(aExcept, fileName);
  SendBugReport(fileName, true, std::move(aAfterSentReport));
}

void TKIVUExceptionsHandler::SaveKIVUException(TCrashException& aExcept, std::string& aFileName) {
  StoreBugReport(aExcept.BugReport(), aExcept.ScreenShotPng(), aFileName);
}

void TKIVUExceptionsHandler::SendBugReport(const std::string& aFileName, bool aDeleteAfterSend,
                                           TReportSentEvent aAfterReportSent) {
  TSendBugReports::Start(aFileName, aDeleteAfterSend, std::move(aAfterReportSent));
}

void TKIVUExceptionsHandler::DeleteOldBugReports(TDateTime aOldestReportDate) {
  TDeleteOldBugReports::Start(aOldestReportDate);
}

void TKIVUExceptionsHandler::DeleteBugReport(const std::string& aFileName) { kivu::DeleteBugReport(aFileName); }

std::string TKIVUExceptionsHandler::GeBugRptPath() { return kivu::GeBugRptPath(); }

std::string TKIVUExceptionsHandler::GetBugRptLogFileName() { return kivu::GetBugRptLogFileName(); }

void TKIVUExceptionsHandler::GetValuesFromLogFileRecord(const std::string& aRecord, bool& aSent, TDateTime& aDateTime,
                                                        std::string& aExceptionMsg) {
  kivu::GetValuesFromLogFileRecord(aRecord, aSent, aDateTime, aExceptionMsg);
}

}  // namespace kivu
