// The judging of exceptions that reach the crash reporter, and what a
// captured report holds.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <new>
#include <system_error>

#include "model/model_exceptions.h"
#include "shared/save_all_exceptions.h"
#include "settings/sysinfo/system_info.h"
#include "settings/web/web_errors.h"
#include "shell/services/bug_report_fixture.h"
#include "shell/services/crash_report_text.h"
#include "shell/services/crash_reporter.h"
#include "shell/services/exceptions_handler.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editor_errors.h"
#include "ui/framework/message_sink.h"

namespace kivu::testing {
namespace {

// A real error of the editor layer, as its descendants are.
class EEditorFault : public kui::EEditorError {
public:
  using EEditorError::EEditorError;
};

// Message boxes answered at once, each recorded with its caption.
class TCaptionDialogs : public kui::ScriptedDialogs {
public:
  TModalResult message(const QString& aText, const QString& aCaption, kui::MsgIcon, kui::MsgButtons,
                       kui::MsgButton) override {
    Boxes.push_back((aCaption + " | " + aText).toStdString());
    return mrOk;
  }
  std::vector<std::string> Boxes;
};

class ExceptionsHandler : public BugReportTest {
protected:
  void SetUp() override {
    BugReportTest::SetUp();
    kui::Dialogs::install(&FDialogs);
    kui::SetMessageHandler([this](const std::string& aText) { FPlain.push_back(aText); });
  }
  void TearDown() override {
    SetSaveAllExceptions(false);
    kui::SetMessageHandler({});
    kui::Dialogs::install(nullptr);
    BugReportTest::TearDown();
  }
  int StoredReports() const {
    const TBugReportLog log = TBugReportLog::Parse(LogText());
    return log.Lines().empty() ? 0 : static_cast<int>(log.Lines().size()) - 1;
  }
  TCaptionDialogs FDialogs;
  std::vector<std::string> FPlain;
};

TEST_F(ExceptionsHandler, Judging) {
  struct Case {
    const char* Name;
    std::function<void()> Raise;
    bool SaveAll, Log, Send;
    bool Handled;
    const char* Shown;  // "Message: <caption>" or "" or "plain"
    int Stored;
  };
  const Case cases[] = {
      {"OS error, save-all on", [] { throw std::system_error(EACCES, std::generic_category(), "denied"); }, true,
       false, false, true, "System Error", 1},
      {"OS error, save-all off", [] { throw std::system_error(EACCES, std::generic_category(), "denied"); }, false,
       true, false, true, "System Error", 0},
      {"range", [] { throw EPensionRangeException("too far"); }, false, true, false, true, "Value out of range", 0},
      {"validation", [] { throw kui::EcxEditValidationError("bad"); }, false, true, false, true, "Invalid value.", 0},
      {"memory", [] { throw std::bad_alloc(); }, false, true, false, true, "Insufficient system resources", 0},
      {"network", [] { throw EROTransportError("no route"); }, false, true, false, true, "plain", 0},
      {"editor base", [] { throw kui::EEditorError("dealt with"); }, false, true, true, true, "", 0},
      {"editor descendant", [] { throw EEditorFault("real"); }, false, true, false, false, "", 1},
      {"not saved, not sent", [] { throw EKIVUException("x"); }, false, false, false, false, "", 0},
      {"saved", [] { throw EKIVUException("x"); }, false, true, false, false, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    DeleteAllBugReports();
    FPlain.clear();
    FDialogs.Boxes.clear();
    SetSaveAllExceptions(c.SaveAll);
    try {
      c.Raise();
    } catch (const std::exception& e) {
      std::unique_ptr<TCrashException> report = CaptureCrashException(&e);
      bool handled = !c.Handled;
      TKIVUExceptionsHandler::madHandleException(*report, c.Log, c.Send, handled);
      EXPECT_EQ(handled, c.Handled);
    }
    const std::vector<std::string>& shown = FDialogs.Boxes;
    if (std::string(c.Shown) == "plain") {
      ASSERT_EQ(FPlain.size(), 1u);
      EXPECT_EQ(FPlain[0], "An exception occurred in accessing the network and/or Internet: no route [EROTransportError]");
    } else if (*c.Shown) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].rfind(std::string(c.Shown) + " | ", 0), 0u) << shown[0];
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_TRUE(FPlain.empty());
    }
    EXPECT_EQ(StoredReports(), c.Stored);
  }
}

TEST_F(ExceptionsHandler, ACapturedReportHoldsTheLabelsTheSystemReportAndTheCallStack) {
  try {
    throw EKIVUException("It failed on purpose");
  } catch (const std::exception& e) {
    std::unique_ptr<TCrashException> report = CaptureCrashException(&e);
    const std::vector<std::string> lines = SplitReportLines(report->BugReport());
    EXPECT_EQ(GetReportValue(lines, "exception class"), "EKIVUException");
    EXPECT_EQ(GetReportValue(lines, "exception message"), "It failed on purpose");
    EXPECT_EQ(GetReportValue(lines, "registered owner"), GetWindowsUserName());
    EXPECT_GT(ParseBugReportDateTime(GetReportValue(lines, "date/time"), ", "), 40000);
    EXPECT_GT(ParseBugReportDateTime(GetReportValue(lines, "exec. date/time"), " "), 40000);
    for (const std::string& line : SplitReportLines(GetSystemInfoText()))
      if (!line.empty() && line.find("Memory") == std::string::npos)
        EXPECT_NE(report->BugReport().find(line), std::string::npos) << line;
    EXPECT_NE(report->BugReport().find("call stack:"), std::string::npos);
    EXPECT_NE(report->BugReport().find("exceptions_handler_test line"), std::string::npos) << report->BugReport();
  }
}

// Without the main window's events the program's settings decide; scripted
// dialogs answer the crash dialog's question, and Yes reaches the send event.
TEST_F(ExceptionsHandler, TheCrashDialogsAnswerReachesTheSendEvent) {
  std::vector<std::string> sent;
  SetCrashReporterEvents({{}, [&](TCrashException& aExcept) { sent.push_back(aExcept.ExceptMessage()); }});
  struct TYesDialogs : kui::ScriptedDialogs {
    TModalResult message(const QString& aText, const QString& aCaption, kui::MsgIcon, kui::MsgButtons aButtons,
                         kui::MsgButton) override {
      Asked.push_back((aCaption + " | " + aText).toStdString());
      return (aButtons & kui::mbYes) ? mrYes : mrOk;
    }
    std::vector<std::string> Asked;
  } yes;
  kui::Dialogs::install(&yes);
  ReportUnhandledException(EKIVUException("Nothing caught it."));
  kui::Dialogs::install(&FDialogs);
  SetCrashReporterEvents({});
  ASSERT_EQ(yes.Asked.size(), 1u);
  EXPECT_NE(yes.Asked[0].find("Nothing caught it. [EKIVUException]"), std::string::npos) << yes.Asked[0];
  EXPECT_NE(yes.Asked[0].find("Send a bug report?"), std::string::npos);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "Nothing caught it.");
  EXPECT_EQ(StoredReports(), 1);  // "Save" is on by default
}

TEST_F(ExceptionsHandler, ANullPointerUnderTheHandlerLeavesAReportWithABacktrace) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_STATE_HOME", QString::fromStdString(FFolder.Path() + "/state"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // In an address-sanitizer build the sanitizer would take the fault itself.
  env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":handle_segv=0:allow_user_segv_handler=1");
  process.setProcessEnvironment(env);
  process.start(KIVU_CRASH_PROGRAM, {});
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
  const std::string file = Folder() + "KIVUBugReport00001.TXT";
  ASSERT_TRUE(FileExists(file));
  EXPECT_EQ(Mode(file), 0600);
  const std::vector<std::string> lines = SplitReportLines(ReadBoundedFile(file, 1 << 20));
  EXPECT_EQ(GetReportValue(lines, "exception class"), "SIGSEGV");
  EXPECT_GT(ParseBugReportDateTime(GetReportValue(lines, "date/time"), ", "), 40000);
  EXPECT_FALSE(GetReportValue(lines, "registered owner").empty());
  const std::string text = ReadBoundedFile(file, 1 << 20);
  const size_t stack = text.find("call stack:");
  ASSERT_NE(stack, std::string::npos);
  EXPECT_NE(text.find("kivu_crash_test_program", stack), std::string::npos) << text;
  const TBugReportLog log = TBugReportLog::Parse(LogText());
  EXPECT_EQ(log.Value("Index"), "1");
  bool sent = true;
  TDateTime when = 0;
  std::string reason;
  GetValuesFromLogFileRecord(log.Value("KIVUBugReport00001"), sent, when, reason);
  EXPECT_FALSE(sent);
  EXPECT_GT(when, 40000);
}

}  // namespace
}  // namespace kivu::testing
