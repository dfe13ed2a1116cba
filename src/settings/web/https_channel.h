#pragma once
// The HTTPS channel: each request is one POST of the binary message to the
// target address through libcurl. Only https is spoken, redirects are not
// followed, loopback addresses never go through a proxy, TLS is at least
// version 1.2 with the peer's chain and host name always checked. An
// exchange ends after ReadTimeoutMs without a byte moving, and after
// ExchangeTimeoutMs in all.
#include <string>

#include "settings/web/transport_channel.h"

namespace kivu {

struct THTTPChannelOptions {
  std::string TargetURL;
  // The longest wait for data once connected, and for the connection.
  int ReadTimeoutMs = 10000;
  int ConnectTimeoutMs = 10000;
  // The longest a whole exchange may take, however steadily bytes arrive.
  int ExchangeTimeoutMs = 120000;
  // Trusted roots besides the system's; empty: the system's only.
  std::string CABundleFile;
};

class TROHTTPChannel : public TROTransportChannel {
public:
  explicit TROHTTPChannel(THTTPChannelOptions aOptions);
  const THTTPChannelOptions& Options() const { return FOptions; }
  std::string Dispatch(const std::string& aRequest) override;

private:
  THTTPChannelOptions FOptions;
};

}  // namespace kivu
