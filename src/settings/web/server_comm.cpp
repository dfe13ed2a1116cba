#include "settings/web/server_comm.h"

#include <filesystem>
#include <mutex>

#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "settings/data_folders.h"
#include "settings/web/https_channel.h"
#include "settings/web/tcp_channel.h"
#include "settings/web/web_errors.h"

#ifndef KIVU_WEB_SERVICE_HOST
#define KIVU_WEB_SERVICE_HOST ""
#endif

namespace kivu {

namespace {

constexpr const char* kSection = "ServerComm";

std::mutex& URLLock() {
  static std::mutex lock;
  return lock;
}
std::string& ChosenURL() {
  static std::string url;
  return url;
}

std::string ProgramININame() {
  std::string name = ExtractFileName(GetExeFileName());
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name + ".INI";
}

}  // namespace

TServerCommSettings& ServerCommSettings() {
  static TServerCommSettings settings;
  return settings;
}

std::string GetServerCommINIFileName() { return GetDataFolder() + ProgramININame(); }

void LoadServerCommSettings() {
  TServerCommSettings& s = ServerCommSettings();
  try {
    const TMemIniFile ini(GetServerCommINIFileName());
    s.UseTCPIP = ini.ReadBool(kSection, "UseTCPIP", s.UseTCPIP);
    s.TCPIPAddress = ini.ReadString(kSection, "TCPIPAddress", s.TCPIPAddress);
    s.TCPIPPort = ini.ReadInteger(kSection, "TCPIPPort", s.TCPIPPort);
    s.CABundleFile = ini.ReadString(kSection, "CABundle", s.CABundleFile);
    const std::string host = ini.ReadString(kSection, "WebServiceHost", s.WebServiceHost);
    s.WebServiceHost = IsWebServiceHostName(host) ? host : std::string();
  } catch (const std::exception&) {
    // An unreadable file gives the defaults.
  }
  if (!s.UseTCPIP && HasCmdLineParam("/UseTCPIP")) {
    s.UseTCPIP = true;
    s.SaveSettingsOnExit = false;
  }
  const std::string address = GetCmdLineValue("/TCPIPAddress");
  if (!address.empty()) {
    s.TCPIPAddress = address;
    s.SaveSettingsOnExit = false;
  }
  const std::string port = GetCmdLineValue("/TCPIPPort");
  if (!port.empty()) {
    const int value = StrToIntDef(port, -1);
    if (value > 0) {
      s.TCPIPPort = value;
      s.SaveSettingsOnExit = false;
    }
  }
}

void SaveServerCommSettings() {
  const TServerCommSettings& s = ServerCommSettings();
  if (!s.SaveSettingsOnExit) return;
  try {
    const std::string file = GetServerCommINIFileName();
    std::error_code ec;
    if (!std::filesystem::is_directory(ExtractFilePath(file), ec)) return;
    TMemIniFile ini(file);
    ini.WriteBool(kSection, "UseTCPIP", s.UseTCPIP);
    ini.WriteString(kSection, "TCPIPAddress", s.TCPIPAddress);
    ini.WriteInteger(kSection, "TCPIPPort", s.TCPIPPort);
    ini.UpdateFile();
  } catch (...) {
    // The program ends normally; the file keeps whatever reached it.
  }
}

std::string DefaultWebServiceHost() { return KIVU_WEB_SERVICE_HOST; }

bool IsWebServiceHostName(const std::string& aHost) {
  if (aHost.empty() || aHost.size() > 253 || aHost.front() == '.' || aHost.front() == '-') return false;
  for (const char ch : aHost) {
    const bool letterOrDigit = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    if (!letterOrDigit && ch != '-' && ch != '.') return false;
  }
  return true;
}

std::string ServiceURL() {
  {
    std::lock_guard lock(URLLock());
    if (!ChosenURL().empty()) return ChosenURL();
  }
  const std::string host = ServerCommSettings().WebServiceHost;
  if (!IsWebServiceHostName(host)) return std::string();
  return "https://" + host + "/OsprelleReg1.DLL/Bin";
}

bool IsTargetServiceURL(const std::string& aURL) {
  constexpr size_t kMaxURL = 2048;
  const std::string scheme = "https://";
  if (aURL.size() > kMaxURL || aURL.rfind(scheme, 0) != 0) return false;
  for (const char ch : aURL)
    if (static_cast<unsigned char>(ch) <= ' ' || ch == 0x7F) return false;
  const std::string rest = aURL.substr(scheme.size());
  const size_t end = rest.find_first_of("/?#");
  const std::string authority = rest.substr(0, end);
  const size_t colon = authority.find(':');
  const std::string host = authority.substr(0, colon);
  if (!IsWebServiceHostName(host)) return false;
  if (colon == std::string::npos) return true;
  const std::string port = authority.substr(colon + 1);
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
  const int value = std::stoi(port);
  return value >= 1 && value <= 65535;
}

bool SetTargetServiceURL(const std::string& aURL) {
  if (!aURL.empty() && !IsTargetServiceURL(aURL)) return false;
  std::lock_guard lock(URLLock());
  ChosenURL() = aURL;
  return true;
}

void SetServiceURLForTesting(const std::string& aURL) {
  std::lock_guard lock(URLLock());
  ChosenURL() = aURL;
}

namespace {

// Without a built-in address the HTTPS channel refuses every exchange.
class TUnconfiguredChannel : public TROTransportChannel {
public:
  std::string Dispatch(const std::string&) override { throw EROTransportError(kWebServicesNotConfigured); }
};

}  // namespace

TKIVUServerComm::TKIVUServerComm() : TKIVUServerComm(TChannelChoice{ServerCommSettings().UseTCPIP}) {}

TKIVUServerComm::TKIVUServerComm(THttpsOnly) : TKIVUServerComm(TChannelChoice{false}) {}

TKIVUServerComm::TKIVUServerComm(TChannelChoice aChoice) {
  const TServerCommSettings& s = ServerCommSettings();
  if (IsLoggingOn()) DiagLogger().SendMsgValue("UseTCPIP", aChoice.UseTCPIP ? "True" : "False");
  if (aChoice.UseTCPIP) {
    TTCPChannelOptions options;
    options.Host = s.TCPIPAddress;
    options.Port = s.TCPIPPort;
    options.ConnectTimeoutMs = s.ConnectTimeoutMs;
    options.ReadTimeoutMs = s.ReadTimeoutMs;
    FROChannel = std::make_unique<TROTCPChannel>(options);
  } else if (const std::string url = ServiceURL(); url.empty()) {
    FROChannel = std::make_unique<TUnconfiguredChannel>();
  } else {
    THTTPChannelOptions options;
    options.TargetURL = url;
    options.ReadTimeoutMs = s.ReadTimeoutMs;
    options.ConnectTimeoutMs = s.ConnectTimeoutMs;
    options.CABundleFile = s.CABundleFile;
    FROChannel = std::make_unique<TROHTTPChannel>(options);
  }
  FROChannel->OnReceiveStream = &TKIVUServerComm::ChannelReceiveStream;
  FROMessage = std::make_unique<TROBinMessage>();
}

TKIVUServerComm::~TKIVUServerComm() {
  FROMessage.reset();
  FROChannel.reset();
}

void TKIVUServerComm::ChannelReceiveStream(std::uint64_t aSize) {
  if (IsLoggingOn()) DiagLogger().SendMsgValue("Received Stream Size", std::to_string(aSize));
}

}  // namespace kivu
