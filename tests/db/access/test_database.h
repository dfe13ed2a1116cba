#pragma once
// Test databases: dialect-1 files in a temporary folder, opened with the
// embedded engine, or through the test server when KIVU_FB_SERVER_STATE
// names the folder of a running one (see scripts/firebird-test-server.sh).
#include <functional>
#include <string>

#include "db/access/db_types.h"

namespace kivu::test {

class TTempFolder {
public:
  TTempFolder();
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;
  const std::string& Path() const { return FPath; }

private:
  std::string FPath;
};

// The server to use ("" for the embedded engine), its port and password.
struct TTestServer {
  std::string Host;
  std::string Port;
  std::string Password;
  bool Active() const { return !Host.empty(); }
};
const TTestServer& TestServer();

// Parameters for a database file in aFolder, through the test server when
// one is in use.
TDBConnectionParams TestParams(const std::string& aFilePath);
// Creates the dialect-1 database file of the parameters.
void CreateTestDatabase(const TDBConnectionParams& aParams);

// Makes the shared file aPath once for all test processes of a run: the first
// to ask builds it (aBuild writes the file, or folder, it is given, renamed
// into place when done, so nobody copies a half-built one) while the others
// wait on a lock beside it, and then find it made. Without the lock every
// process that started at once built the same database for itself. Files
// built from each other share one aLockPath, so each is built from the last
// one made.
void BuildSharedFileOnce(const std::string& aPath, const std::function<void(const std::string& aBuilding)>& aBuild,
                         const std::string& aLockPath = {});

}  // namespace kivu::test
