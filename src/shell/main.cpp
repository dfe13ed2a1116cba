// The program's entry point. The main window is not built yet: the program
// takes its command line, makes sure it is the only copy running, registers
// its settings classes and built-in plan library, reports its version and
// the data folder it uses, creates the client database there on the first
// start, and ends.
#include <cstdio>
#include <exception>

#include "db/upgrade/client_db_builder.h"
#include "platform/instance/one_instance.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "settings/data_folders.h"
#include "shell/startup_registration.h"

int main(int argc, char** argv) {
  kivu::SetCommandLine(argc, argv);
  kivu::InitCodeSiteLogging();
  // Another copy runs: it has been asked to come to the front.
  const kivu::TKIVUOneInstanceApp guard;
  if (guard.IsSecondInstance()) return kivu::TKIVUOneInstanceApp::kSecondInstanceExitCode;
  kivu::RegisterStartupServices();
  std::printf("WQH %s\n", KIVU_VERSION);
  std::printf("Data folder: %s\n", kivu::GetDataFolder().c_str());
  // The client database is created on the first start, on the embedded engine.
  try {
    const bool created = kivu::EnsureClientDatabase(kivu::GetDataFolder());
    std::printf("Client database: %s%s (%s)\n", kivu::GetDataFolder().c_str(),
                kivu::kClientDatabaseFileName, created ? "created" : "found");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "The client database cannot be opened or created: %s\n", e.what());
    kivu::UnregisterStartupServices();
    return 1;
  }
  kivu::UnregisterStartupServices();
  return 0;
}
