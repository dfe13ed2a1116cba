#pragma once
// The connection for one web-service exchange, and the connection settings
// kept in section "ServerComm" of an INI file in the data folder (named like
// the program file with the extension ".INI").
//
// The HTTPS host is a machine setting, "WebServiceHost" (read, never
// written), so one build can be pointed at the maker's servers; the build
// setting KIVU_WEB_SERVICE_HOST only gives its default. Without a host every
// exchange over HTTPS raises kWebServicesNotConfigured without opening a
// connection.
#include <cstdint>
#include <memory>
#include <string>

#include "settings/web/bin_message.h"
#include "settings/web/transport_channel.h"

namespace kivu {

// The build's default host (KIVU_WEB_SERVICE_HOST; "" without one).
std::string DefaultWebServiceHost();
// Whether the text is a host name only: letters, digits, "-" and "." (no
// scheme, port, path, user or blank).
bool IsWebServiceHostName(const std::string& aHost);

struct TServerCommSettings {
  bool UseTCPIP = false;
  std::string TCPIPAddress = "127.0.0.1";
  std::int32_t TCPIPPort = 8090;
  bool SaveSettingsOnExit = true;
  // Trusted roots besides the system's, from "CABundle" (read, never written).
  std::string CABundleFile;
  // The HTTPS host, from "WebServiceHost": a host name alone; a value that
  // is more than that leaves the services without a host.
  std::string WebServiceHost = DefaultWebServiceHost();
  int ReadTimeoutMs = 10000;
  int ConnectTimeoutMs = 10000;
};

// The process's settings: defaults until LoadServerCommSettings runs.
TServerCommSettings& ServerCommSettings();

std::string GetServerCommINIFileName();
// Start-up: file values over the defaults, then the switches "/UseTCPIP",
// "/TCPIPAddress" and "/TCPIPPort" over those (each switch that takes effect
// keeps the settings from being written back).
void LoadServerCommSettings();
// Shut-down: writes "UseTCPIP", "TCPIPAddress" and "TCPIPPort" unless a
// switch took effect or the data folder is missing. Never raises.
void SaveServerCommSettings();

// "https://<host>/OsprelleReg1.DLL/Bin", or "" when the build names no host.
std::string ServiceURL();
// The web-service address an administrator chose for this run on the Debug
// Connections tab. Only an https address with a plain host name is taken
// (false otherwise, nothing changed); "" returns to the built-in address.
bool SetTargetServiceURL(const std::string& aURL);
// Whether the text is such an address: "https://" + host name [":" port]
// [path], at most 2,048 characters, no blanks or control characters.
bool IsTargetServiceURL(const std::string& aURL);
// Tests point the HTTPS channel elsewhere (the loopback test server); an
// empty text returns to the built-in address.
void SetServiceURLForTesting(const std::string& aURL);

class TKIVUServerComm {
public:
  // The channel the settings name: TCP when "UseTCPIP" is on, else HTTPS.
  TKIVUServerComm();
  // HTTPS whatever the settings say, for exchanges that carry private data
  // (crash reports); without a host it refuses as the HTTPS channel does.
  enum THttpsOnly { kHttpsOnly };
  explicit TKIVUServerComm(THttpsOnly);
  ~TKIVUServerComm();
  TKIVUServerComm(const TKIVUServerComm&) = delete;
  TKIVUServerComm& operator=(const TKIVUServerComm&) = delete;

  IROMessage& ROMessage() const { return *FROMessage; }
  TROTransportChannel& ROChannel() const { return *FROChannel; }

  // Traces the size of every reply while the diagnostic logger is on.
  static void ChannelReceiveStream(std::uint64_t aSize);

private:
  struct TChannelChoice {
    bool UseTCPIP;
  };
  explicit TKIVUServerComm(TChannelChoice aChoice);
  std::unique_ptr<IROMessage> FROMessage;
  std::unique_ptr<TROTransportChannel> FROChannel;
};

}  // namespace kivu
