// The pieces of the partner transfers that need no server: the form body,
// the escaping of transfer addresses and the refusal of upload directories
// that would change what an FTP command does.
#include <gtest/gtest.h>

#include "settings/web/ftp_upload.h"
#include "settings/web/https_requests.h"

namespace kivu {
namespace {

TEST(FormURLEncode, EscapesEverythingButUnreservedCharacters) {
  EXPECT_EQ(FormURLEncode({{"user", "pat planner"}, {"pass", "a&b=c%d+é"}}),
            "user=pat+planner&pass=a%26b%3Dc%25d%2B%C3%A9");
  EXPECT_EQ(FormURLEncode({}), "");
  EXPECT_EQ(URLEscapeComponent("a b/c?"), "a%20b%2Fc%3F");
}

TEST(FTPDirectory, UnsafeNamesAreRefusedAndSafeOnesEscapedPerSegment) {
  using namespace std::string_literals;
  for (const std::string& bad : {".."s, "../x"s, "a/../b"s, "a/.."s, "a\\..\\b"s, "a\nb"s, "a\rb"s, "a\0b"s}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(CheckFTPDirectory(bad), ETransferError);
  }
  for (const char* good : {"incoming", "up/2024/Jan", "..a", "a..", "a/.../b", ""}) {
    SCOPED_TRACE(good);
    EXPECT_NO_THROW(CheckFTPDirectory(good));
  }
  EXPECT_EQ(FTPDirectoryPath("up/Jane Doe#1/x?y"), "up/Jane%20Doe%231/x%3Fy/");
  EXPECT_EQ(FTPDirectoryPath("/abs//dir/"), "%2F/abs/dir/");
  EXPECT_EQ(FTPDirectoryPath(""), "");
}

TEST(HTTPSRequests, OnlyHttpsAddressesAreTried) {
  for (const char* url : {"http://127.0.0.1:1/", "ftp://127.0.0.1/", "file:///etc/passwd"}) {
    try {
      HTTPSGet(url, 5, 1000, {});
      ADD_FAILURE() << url;
    } catch (const ETransferError& e) {
      EXPECT_EQ(e.ErrorName(), "CURLE_UNSUPPORTED_PROTOCOL") << url;
    }
  }
}

TEST(FTPUploadSession, AHostWithAPathOrCredentialsIsRefusedBeforeConnecting) {
  for (const char* host : {"user:pw@host", "host/path", "", "host name"}) {
    TFTPOptions options;
    options.Host = host;
    TFTPUploadSession session(options);
    EXPECT_THROW(session.Connect(), ETransferError) << host;
  }
}

}  // namespace
}  // namespace kivu
