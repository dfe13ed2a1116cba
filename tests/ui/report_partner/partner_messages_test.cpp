// The boxes of the partner access for reply and connection failures.
#include <gtest/gtest.h>

#include <curl/curl.h>

#include "partner_dialogs.h"
#include "ui/report_partner/partner_access.h"
#include "settings/partner_site_setup.h"
#include "shared/ini_file.h"

namespace kivu::test {
namespace {

class PartnerMessages : public ::testing::Test {
protected:
  TPartnerSiteSetup FSetup;
  TMemIniFile FIni;
  TdmPartnerAccess FAccess{FSetup, FIni};
  TRecordingDialogs FDialogs;
};

TEST_F(PartnerMessages, ReplyErrorsNameTheirKind) {
  struct TCase {
    bool ServerError, Retry;
    const char* Class;
    const char* Caption;
    const char* Text;
  } cases[] = {
      {false, false, "status_bad_start_element", "XML Parsing Exception",
       "An exception occurred when attempting to parse the XML: Unable to extract information from data. "
       "[status_bad_start_element]"},
      {true, true, "", "Partner Server Login Error",
       "The server returned the following error: Unable to extract information from data..\r\r"
       "Do you wish to attempt to login again?"},
      {false, true, "", "XML Parsing Error",
       "Unable to extract information from data.\r\rDo you wish to attempt to login again?"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Caption);
    FDialogs.Shown.clear();
    FDialogs.Answers = {mrNo};
    EXPECT_EQ(FAccess.ShowReplyError(c.ServerError, c.Retry, kui::mbYes | kui::mbNo, kui::MsgIcon::Warning,
                                     "Unable to extract information from data.", c.Class),
              kui::mbNo);
    ASSERT_EQ(FDialogs.Shown.size(), 1u);
    EXPECT_EQ(FDialogs.Shown[0].Caption, c.Caption);
    EXPECT_EQ(FDialogs.Shown[0].Text, c.Text);
  }
}

TEST_F(PartnerMessages, ConnectionFailuresOfTheNetworkGetTheInternetBox) {
  for (int code : {CURLE_COULDNT_RESOLVE_HOST, CURLE_COULDNT_CONNECT, CURLE_OPERATION_TIMEDOUT}) {
    FDialogs.Shown.clear();
    FAccess.ShowConnectionError("doing it", ETransferError("down", CurlErrorName(code), code));
    ASSERT_EQ(FDialogs.Shown.size(), 1u);
    EXPECT_EQ(FDialogs.Shown[0].Caption, "Unable to Connect to the Internet");
    EXPECT_EQ(FDialogs.Shown[0].Text,
              "WQH was unable to connect to the internet.  Please confirm an internet connection and no firewalls are "
              "blocking access. (The following exception was returned: down [Error class: " +
                  CurlErrorName(code) + "]).");
  }
  FDialogs.Shown.clear();
  FAccess.ShowConnectionError("attempting to finalize upload",
                              ETransferError("bad peer", "CURLE_PEER_FAILED_VERIFICATION", CURLE_PEER_FAILED_VERIFICATION));
  ASSERT_EQ(FDialogs.Shown.size(), 1u);
  EXPECT_EQ(FDialogs.Shown[0].Caption, "Exception Accessing Internet/partner Servers");
  EXPECT_EQ(FDialogs.Shown[0].Text, "The following exception was returned when attempting to finalize upload: bad peer, "
                                    "[Error class: CURLE_PEER_FAILED_VERIFICATION]");
}

TEST_F(PartnerMessages, OnlyHttpsAddressesArePrepared) {
  EXPECT_NO_THROW(FAccess.PrepareRequest("HTTPS://partner.example/x"));
  for (const char* url : {"http://partner.example/", "file:///etc/passwd", "ftp://partner.example/", "partner.example"})
    EXPECT_THROW(FAccess.PrepareRequest(url), ETransferError) << url;
}

}  // namespace
}  // namespace kivu::test
