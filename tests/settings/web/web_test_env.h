#pragma once
// Connection settings of a test: defaults, an empty command line, a data
// folder of its own, the type registry filled, and the HTTPS address pointed
// at nothing until the test names its server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/temp_folder.h"
#include "shared/cmdline.h"
#include "settings/web/register_web_services.h"
#include "settings/web/server_comm.h"

namespace kivu::testing {

class WebTestEnv : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", FFolder.Path().c_str(), 1);
    SetCommandLine(std::vector<std::string>{"kivu"});
    ServerCommSettings() = TServerCommSettings();
    SetServiceURLForTesting("");
    RegisterKIVURegLibTypes();
  }
  void TearDown() override {
    UnregisterKIVURegLibTypes();
    SetServiceURLForTesting("");
    ServerCommSettings() = TServerCommSettings();
    SetCommandLine(std::vector<std::string>{"kivu"});
  }
  // Trust the test server's CA and send HTTPS to it.
  template <class TServer>
  void UseHttpsServer(const TServer& aServer) {
    SetServiceURLForTesting(aServer.URL());
    ServerCommSettings().CABundleFile = aServer.CAFile();
  }
  void UseTcpServer(int aPort) {
    ServerCommSettings().UseTCPIP = true;
    ServerCommSettings().TCPIPAddress = "127.0.0.1";
    ServerCommSettings().TCPIPPort = aPort;
  }
  std::string DataFolder() const { return FFolder.Path() + "/Kestwind/Data/"; }

  TTempFolder FFolder;
};

}  // namespace kivu::testing
