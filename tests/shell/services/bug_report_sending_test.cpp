// Sending stored reports to the loopback stand-in of the exception service.
#include <gtest/gtest.h>

#include <atomic>

#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "settings/web/called_service_types.h"
#include "settings/web/fake_server/fake_web_server.h"
#include "shell/services/bug_report_fixture.h"
#include "shell/services/bug_report_threads.h"

namespace kivu::testing {
namespace {

constexpr const char* kReport =
    "date/time          : 2025-01-15, 14:23:45, 123ms\r\n"
    "registered owner   : jdoe\r\n"
    "exec. date/time    : 2025-01-10 09:00\r\n"
    "exception class    : EKIVUException\r\n"
    "exception message  : It failed\r\n";

class BugReportSending : public BugReportTest {
protected:
  // The service answers with the result and reason the test sets.
  void Serve(bool aResult, std::string aReason) {
    FResult = aResult;
    FReason = std::move(aReason);
    FServer = std::make_unique<TFakeWebServer>(TFakeServerOptions{}, [this](const std::string&) {
      return TFakeReply::Reply(FakeResponse({{"Result", WireBoolean(FResult)}, {"aErrorMsg", WireText(FReason)}}));
    });
    UseHttpsServer(*FServer);
  }
  static TSendBugReports Send(const std::string& aFile, bool aDelete) {
    TSendBugReports sender(aFile, aDelete, {});
    sender.Execute();
    return sender;
  }
  bool FResult = true;
  std::string FReason;
  std::unique_ptr<TFakeWebServer> FServer;
};

const double kEventDate = EncodeDate(2025, 1, 15) + 14 / 24.0 + 23 / 1440.0 + 45 / 86400.0;

TEST_F(BugReportSending, ASuccessIsLoggedAsSentWithTheReportsOwnDateAndFillsTheUpload) {
  Serve(true, "");
  const std::string file = Store(kReport, "PNGDATA");
  const TSendBugReports sender = Send(file, false);
  EXPECT_TRUE(sender.Sent());
  EXPECT_EQ(TBugReportLog::Parse(LogText()).Value("KIVUBugReport00001"), "1," + FloatToStr(kEventDate));
  EXPECT_TRUE(FileExists(file));
  const TROMessageData request = DecodeFakeRequest(FServer->Requests().at(0));
  TKIVUExceptionInfo info;
  info.FromWire(request.Values.at(0).second);
  EXPECT_EQ(info.Header(), "It failed [EKIVUException]");
  EXPECT_NEAR(info.EventDateTime(), kEventDate, 1e-9);
  EXPECT_NEAR(info.ExeDateTime(), EncodeDate(2025, 1, 10) + 9 / 24.0, 1e-9);
  EXPECT_EQ(info.UserName(), "jdoe");
  EXPECT_EQ(info.Details(), kReport);
  EXPECT_EQ(info.ScreenShot(), "PNGDATA");
  EXPECT_FALSE(info.MachineName().empty());
}

TEST_F(BugReportSending, FailuresAreLoggedUnsentWithTheEscapedReason) {
  struct Case {
    bool Result;
    const char* Reason;
    const char* Logged;  // after the date
  };
  const Case cases[] = {
      {false, "Connection refused, retry", ",Connection+refused%2C+retry"},
      // An answer of no without a reason is still no.
      {false, "", ",The+server+did+not+accept+the+bug+report%2E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Reason);
    DeleteAllBugReports();
    Serve(c.Result, c.Reason);
    const TSendBugReports sender = Send(Store(kReport), false);
    EXPECT_FALSE(sender.Sent());
    EXPECT_EQ(TBugReportLog::Parse(LogText()).Value("KIVUBugReport00001"), "0," + FloatToStr(kEventDate) + c.Logged);
  }
}

TEST_F(BugReportSending, WithDeletionTheFilesGoOnlyAfterASuccess) {
  Serve(false, "busy");
  const std::string file = Store(kReport);
  Send(file, true);
  EXPECT_TRUE(FileExists(file));
  EXPECT_TRUE(FileExists(BugReportBaseOf(file) + ".PNG"));
  FResult = true;
  // A later send of the first unsent report picks it up again.
  EXPECT_TRUE(Send("", true).Sent());
  EXPECT_FALSE(FileExists(file));
  EXPECT_FALSE(FileExists(BugReportBaseOf(file) + ".PNG"));
  EXPECT_EQ(TBugReportLog::Parse(LogText()).Value("KIVUBugReport00001").substr(0, 2), "1,");
}

TEST_F(BugReportSending, AReportWhoseFilesWentDoesNotBlockLaterOnes) {
  Serve(true, "");
  const std::string gone = Store(kReport);
  const std::string later = Store(kReport);
  std::remove(gone.c_str());
  const TSendBugReports sender = Send("", false);
  EXPECT_TRUE(sender.Sent());
  EXPECT_EQ(sender.FileName(), later);
  const TBugReportLog log = TBugReportLog::Parse(LogText());
  EXPECT_EQ(log.Value("KIVUBugReport00001").substr(0, 2), "0,");
  EXPECT_EQ(log.Value("KIVUBugReport00002").substr(0, 2), "1,");
}

TEST_F(BugReportSending, ReportsTravelOverHttpsEvenWhenTheSettingsNameTcp) {
  Serve(true, "");
  ServerCommSettings().UseTCPIP = true;
  ServerCommSettings().TCPIPPort = 1;
  EXPECT_TRUE(Send(Store(kReport), false).Sent());
  EXPECT_EQ(FServer->Requests().size(), 1u);
}

TEST_F(BugReportSending, TheAfterSentEventHearsTheOutcome) {
  Serve(false, "Connection refused, retry");
  const std::string file = Store(kReport);
  std::string name, reason;
  bool sent = true;
  TSendBugReports sender(file, false, [&](TSendBugReports*, const std::string& aName, bool aSent, TDateTime,
                                          const std::string& aReason) {
    name = aName;
    sent = aSent;
    reason = aReason;
  });
  sender.Execute();
  EXPECT_EQ(name, BugReportBaseOf(file));
  EXPECT_FALSE(sent);
  EXPECT_EQ(reason, "Connection refused, retry");
}

}  // namespace
}  // namespace kivu::testing
