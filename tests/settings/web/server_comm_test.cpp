#include <gtest/gtest.h>

#include <filesystem>

#include "platform/temp_folder.h"
#include "shared/ini_file.h"
#include "settings/web/called_services.h"
#include "settings/web/web_errors.h"
#include "settings/web/web_test_env.h"

namespace kivu {
namespace {

using testing::ReadWholeFile;
using testing::WebTestEnv;

class ServerCommSettingsTest : public WebTestEnv {
protected:
  void WriteFile(const std::string& aText) {
    std::filesystem::create_directories(DataFolder());
    testing::WriteWholeFile(GetServerCommINIFileName(), aText);
  }
  std::string Stored(const std::string& aKey) const {
    return TMemIniFile(GetServerCommINIFileName()).ReadString("ServerComm", aKey, "<none>");
  }
};

TEST_F(ServerCommSettingsTest, NoFileGivesTheDefaultsAndWritesThemAtExit) {
  std::filesystem::create_directories(DataFolder());
  LoadServerCommSettings();
  EXPECT_FALSE(ServerCommSettings().UseTCPIP);
  EXPECT_EQ(GetServerCommINIFileName(), DataFolder() + "kivu_web_tests.INI");
  SaveServerCommSettings();
  EXPECT_EQ(Stored("UseTCPIP"), "0");
  EXPECT_EQ(Stored("TCPIPAddress"), "127.0.0.1");
  EXPECT_EQ(Stored("TCPIPPort"), "8090");
}

TEST_F(ServerCommSettingsTest, FileValuesAndSwitches) {
  struct Case {
    const char* File;
    std::vector<std::string> Switches;
    bool UseTCPIP;
    const char* Address;
    int Port;
    bool Saved;
  };
  const Case cases[] = {
      {"UseTCPIP=1", {"/UseTCPIP"}, true, "127.0.0.1", 8090, true},
      {"UseTCPIP=2", {}, true, "127.0.0.1", 8090, true},
      {"UseTCPIP=yes\nTCPIPPort=true", {}, false, "127.0.0.1", 8090, true},
      {"", {"/UseTCPIP"}, true, "127.0.0.1", 8090, false},
      {"TCPIPPort=9000", {"/TCPIPPort:abc"}, false, "127.0.0.1", 9000, true},
      {"TCPIPPort=9000", {"/TCPIPPort:0"}, false, "127.0.0.1", 9000, true},
      {"TCPIPPort=9000", {"/TCPIPPort:-5"}, false, "127.0.0.1", 9000, true},
      {"TCPIPPort=9000", {"/TCPIPPort:9100"}, false, "127.0.0.1", 9100, false},
      {"TCPIPPort=70000", {}, false, "127.0.0.1", 70000, true},
      {"TCPIPAddress=127.0.0.2", {"/TCPIPAddress:10.0.0.5"}, false, "10.0.0.5", 8090, false},
      {"TCPIPAddress=127.0.0.2", {"/TCPIPAddress:"}, false, "127.0.0.2", 8090, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.File) + (c.Switches.empty() ? "" : " " + c.Switches[0]));
    ServerCommSettings() = TServerCommSettings();
    WriteFile(std::string("[ServerComm]\n") + c.File + "\n");
    std::vector<std::string> params{"kivu"};
    params.insert(params.end(), c.Switches.begin(), c.Switches.end());
    SetCommandLine(params);
    LoadServerCommSettings();
    const TServerCommSettings& s = ServerCommSettings();
    EXPECT_EQ(s.UseTCPIP, c.UseTCPIP);
    EXPECT_EQ(s.TCPIPAddress, c.Address);
    EXPECT_EQ(s.TCPIPPort, c.Port);
    EXPECT_EQ(s.SaveSettingsOnExit, c.Saved);
    const std::string before = ReadWholeFile(GetServerCommINIFileName());
    SaveServerCommSettings();
    if (!c.Saved) EXPECT_EQ(ReadWholeFile(GetServerCommINIFileName()), before);
    else EXPECT_EQ(Stored("TCPIPPort"), std::to_string(c.Port));
  }
}

TEST_F(ServerCommSettingsTest, AMissingDataFolderAtExitWritesNothing) {
  LoadServerCommSettings();
  ASSERT_FALSE(std::filesystem::exists(DataFolder()));
  EXPECT_NO_THROW(SaveServerCommSettings());
  EXPECT_FALSE(std::filesystem::exists(DataFolder()));
}

TEST_F(ServerCommSettingsTest, WithoutABuiltInHostEveryExchangeIsRefused) {
  ASSERT_EQ(ServiceURL(), "");  // tests build without a host
  TKIVUServerComm comm;
  auto proxy = CoTSPHistory::Create(comm.ROMessage(), comm.ROChannel());
  std::unique_ptr<TTSPHistoricalInfoArray> rates;
  std::string error;
  try {
    proxy->GetTSPRateList(-1.0, rates, error);
    FAIL() << "no exchange may happen";
  } catch (const EROTransportError& e) {
    EXPECT_STREQ(e.what(), "The web services are not configured in this build.");
  }
  EXPECT_THROW(CoTSPHistory::Create("http://127.0.0.1:1/x", kKIVURegLibName), EROTransportError);
}

// The host is a machine setting: a host name alone makes the HTTPS address;
// anything more leaves the services without a host, as with none.
TEST_F(ServerCommSettingsTest, TheWebServiceHostIsAMachineSetting) {
  struct TCase {
    std::string Value, URL;
  };
  const TCase cases[] = {
      {"services.example.org", "https://services.example.org/OsprelleReg1.DLL/Bin"},
      {"10.0.0.7", "https://10.0.0.7/OsprelleReg1.DLL/Bin"},
      {"evil.example/x?", ""},
      {"user@host", ""},
      {"host:444", ""},
      {"two words", ""},
      {"", ""},
  };
  for (const TCase& c : cases) {
    WriteFile("[ServerComm]\nWebServiceHost=" + c.Value + "\n");
    LoadServerCommSettings();
    EXPECT_EQ(ServiceURL(), c.URL) << c.Value;
  }
  // Never written back: the default stays the build's.
  WriteFile("[ServerComm]\n");
  LoadServerCommSettings();
  SaveServerCommSettings();
  EXPECT_EQ(Stored("WebServiceHost"), "<none>");
  ServerCommSettings() = TServerCommSettings{};
  EXPECT_EQ(ServerCommSettings().WebServiceHost, DefaultWebServiceHost());
}

TEST_F(ServerCommSettingsTest, AChosenServerURLMustBeAnHTTPSAddressWithAHostName) {
  struct Case {
    const char* URL;
    bool Taken;
  };
  const Case cases[] = {
      {"https://svc.example.org/OsprelleReg1.DLL/Bin", true},
      {"https://svc.example.org:8443/Bin?x=1", true},
      {"https://localhost", true},
      {"http://svc.example.org/Bin", false},            // not encrypted
      {"https://user@svc.example.org/Bin", false},      // a user in the address
      {"https://svc.example.org:0/Bin", false},
      {"https://svc.example.org:99999/Bin", false},
      {"https://svc example.org/Bin", false},
      {"https:///Bin", false},
      {"file:///etc/passwd", false},
      {"https://svc.example.org/B\nin", false},  // a control character
  };
  for (const Case& c : cases) EXPECT_EQ(IsTargetServiceURL(c.URL), c.Taken) << c.URL;
  EXPECT_FALSE(IsTargetServiceURL("https://a.example/" + std::string(3000, 'x')));
  EXPECT_FALSE(SetTargetServiceURL("http://svc.example.org/Bin"));
  EXPECT_EQ(ServiceURL(), "");
  ASSERT_TRUE(SetTargetServiceURL("https://svc.example.org/Bin"));
  EXPECT_EQ(ServiceURL(), "https://svc.example.org/Bin");
  ASSERT_TRUE(SetTargetServiceURL(""));
  EXPECT_EQ(ServiceURL(), "");
}

}  // namespace
}  // namespace kivu
