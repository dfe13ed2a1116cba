#pragma once
// The plain TCP channel: each request opens a connection, sends the message
// behind a 4-byte length (big-endian) and reads the reply framed the same
// way. Plain TCP carries no encryption and no check of the peer, so it only
// ever connects to a loopback address; any other host is refused before a
// byte is sent. A port outside 1..65535 is refused as well.
#include <chrono>
#include <cstdint>
#include <string>

#include "settings/web/transport_channel.h"

namespace kivu {

struct TTCPChannelOptions {
  std::string Host = "127.0.0.1";
  std::int32_t Port = 8090;
  int ConnectTimeoutMs = 10000;
  int ReadTimeoutMs = 10000;
  // The longest a whole exchange may take, however steadily bytes arrive.
  int ExchangeTimeoutMs = 120000;
};

class TROTCPChannel : public TROTransportChannel {
public:
  explicit TROTCPChannel(TTCPChannelOptions aOptions);
  const TTCPChannelOptions& Options() const { return FOptions; }
  std::string Dispatch(const std::string& aRequest) override;

private:
  TTCPChannelOptions FOptions;
};

// When an exchange must be over, whatever the waits for single bytes allow.
struct TExchangeDeadline {
  std::chrono::steady_clock::time_point At = std::chrono::steady_clock::time_point::max();
  static TExchangeDeadline In(int aMs) {
    return {std::chrono::steady_clock::now() + std::chrono::milliseconds(aMs)};
  }
};

// One framed message on a connected socket, for the channel and the test
// server. aTimeoutMs is the longest wait for the next bytes, aDeadline the
// end of the whole exchange. Read raises EROTransportError on a time-out, a
// closed connection or a length over kMaxWireMessageBytes; it takes memory
// for the message as its bytes arrive, never for the length it announces.
void WriteFramedMessage(int aSocket, const std::string& aMessage, int aTimeoutMs, TExchangeDeadline aDeadline = {});
std::string ReadFramedMessage(int aSocket, int aTimeoutMs, TExchangeDeadline aDeadline = {});

}  // namespace kivu
