#pragma once
// The connection tests of the connection settings windows, and the rights
// check of the diagnostics that reach other databases. "Local" is the
// embedded engine: a path without a host.
#include <string>

namespace kivu {

inline constexpr const char* kReportsDBFileName = "WQHReports.FDB";

struct TConnTestOutcome {
  bool Ok = false;
  std::string Text;
  std::string Caption;
};

struct TSupportTest {
  bool LocalProtocol = true;  // embedded; otherwise TCP/IP to Server
  std::string Server;
  std::string UserName, Password;
  std::string Folder;
};

// Opens "WQHReports.FDB" in the folder with a private connection of the
// support databases' client library; false with the error text on failure.
bool TestSupportConnection(const TSupportTest& aTest, std::string& aError);

TConnTestOutcome TestLocalConnections(const std::string& aClientDB, const std::string& aUserName,
                                      const std::string& aPassword, const std::string& aSupportFolder);

struct TRemoteConnTest {
  std::string Server, ClientDB, UserName, Password;
  bool SupportDBsAreLocal = false;
  std::string SupportServer, SupportFolder, SupportUserName, SupportPassword;
};
TConnTestOutcome TestRemoteConnections(const TRemoteConnTest& aTest);

// The logged-in adviser has administrator rights (ADMINRIGHTS "T"); false
// without a connection or an adviser.
bool AdviserHasAdminRights();

// Runs the statement on the client database (the debug settings page).
void ExecuteClientSQL(const std::string& aSQL, bool aAutoCommit);

}  // namespace kivu
