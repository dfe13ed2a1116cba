#pragma once
// The plain TCP channel: each request opens a connection, sends the message
// behind a 4-byte length (big-endian) and reads the reply framed the same
// way. Plain TCP carries no encryption and no check of the peer, so it only
// ever connects to a loopback address; any other host is refused before a
// byte is sent. A port outside 1..65535 is refused as well.
#include <cstdint>
#include <string>

#include "shared/web/transport_channel.h"

namespace kivu {

struct TTCPChannelOptions {
  std::string Host = "127.0.0.1";
  std::int32_t Port = 8090;
  int ConnectTimeoutMs = 10000;
  int ReadTimeoutMs = 10000;
};

class TROTCPChannel : public TROTransportChannel {
public:
  explicit TROTCPChannel(TTCPChannelOptions aOptions);
  const TTCPChannelOptions& Options() const { return FOptions; }
  std::string Dispatch(const std::string& aRequest) override;

private:
  TTCPChannelOptions FOptions;
};

// One framed message on a connected socket, for the channel and the test
// server. Read raises EROTransportError on a time-out, a closed connection
// or a length over kMaxWireMessageBytes.
void WriteFramedMessage(int aSocket, const std::string& aMessage, int aTimeoutMs);
std::string ReadFramedMessage(int aSocket, int aTimeoutMs);

}  // namespace kivu
