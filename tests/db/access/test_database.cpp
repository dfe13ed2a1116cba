#include "test_database.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "db/access/db_connection.h"
#include "db/access/db_access.h"

namespace kivu::test {

TTempFolder::TTempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/kivu-db-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  FPath = pattern;
}

TTempFolder::~TTempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(FPath, ec);
}

const TTestServer& TestServer() {
  static const TTestServer server = [] {
    TTestServer s;
    const char* state = std::getenv("KIVU_FB_SERVER_STATE");
    if (!state || !*state) return s;
    // server.env: KEY=value lines written by the server script.
    std::ifstream in(std::string(state) + "/server.env");
    if (!in) {
      throw std::runtime_error(std::string("The Firebird test server is expected but its state file ") + state +
                               "/server.env is missing: the server was not started.");
    }
    std::string line;
    while (std::getline(in, line)) {
      const auto eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
      if (key == "KIVU_FB_HOST") s.Host = value;
      if (key == "KIVU_FB_PORT") s.Port = value;
      if (key == "KIVU_FB_PASSWORD") s.Password = value;
    }
    if (s.Host.empty()) throw std::runtime_error("The Firebird test server state names no host.");
    return s;
  }();
  return server;
}

// The embedded engine keeps its lock files in a folder of the tests' own,
// so test runs leave the machine's Firebird lock folder alone.
static void UsePrivateLockFolder() {
  static const bool done = [] {
    if (!std::getenv("FIREBIRD_LOCK")) {
      const char* base = std::getenv("TMPDIR");
      const std::string folder =
          std::string(base && *base ? base : "/tmp") + "/kivu-fb-lock-" + std::to_string(getuid());
      std::filesystem::create_directories(folder);
      setenv("FIREBIRD_LOCK", folder.c_str(), 0);
    }
    return true;
  }();
  (void)done;
}

TDBConnectionParams TestParams(const std::string& aFilePath) {
  UsePrivateLockFolder();
  TDBConnectionParams p;
  p.DatabasePath = aFilePath;
  p.UserName = "SYSDBA";
  const TTestServer& server = TestServer();
  if (server.Active()) {
    p.Server = server.Host;
    p.Port = server.Port;
    p.Password = server.Password;
  }
  return p;
}

void CreateTestDatabase(const TDBConnectionParams& aParams) {
  TDBConnection conn;
  conn.SetDatabaseName(BuildConnectionString(aParams.Server, aParams.Port, aParams.DatabasePath));
  conn.SetUserName(aParams.UserName);
  conn.SetPassword(aParams.Password);
  conn.CreateDatabase(1, 4096);
  conn.Disconnect();
  // Scratch files: their commits need not wait for the disk.
  conn.SetForcedWrites(false);
}

void BuildSharedFileOnce(const std::string& aPath, const std::function<void(const std::string& aBuilding)>& aBuild,
                         const std::string& aLockPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(aPath, ec)) return;
  const std::string lockPath = aLockPath.empty() ? aPath + ".lock" : aLockPath;
  const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lock < 0) throw std::runtime_error("cannot open the lock file " + lockPath);
  struct Unlock {
    int fd;
    ~Unlock() {
      ::flock(fd, LOCK_UN);
      ::close(fd);
    }
  } unlock{lock};
  while (::flock(lock, LOCK_EX) != 0) {
    if (errno != EINTR) throw std::runtime_error("cannot lock " + lockPath);
  }
  if (fs::exists(aPath, ec)) return;  // made by the process that held the lock
  const std::string building = aPath + "." + std::to_string(getpid());
  fs::remove_all(building, ec);
  try {
    aBuild(building);
  } catch (...) {
    fs::remove_all(building, ec);
    throw;
  }
  fs::rename(building, aPath);
}

}  // namespace kivu::test
