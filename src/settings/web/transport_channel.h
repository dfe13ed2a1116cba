#pragma once
// A transport channel sends one encoded request and gives back the encoded
// reply. Failures to reach the server, TLS failures and time-outs raise
// EROTransportError; a reply over kMaxWireMessageBytes raises it too, and
// nothing beyond the bound is read.
#include <cstdint>
#include <functional>
#include <string>

namespace kivu {

class TROTransportChannel {
public:
  virtual ~TROTransportChannel() = default;
  virtual std::string Dispatch(const std::string& aRequest) = 0;
  // Told the size of every reply received.
  std::function<void(std::uint64_t aSize)> OnReceiveStream;

protected:
  void ReceivedStream(std::uint64_t aSize) const {
    if (OnReceiveStream) OnReceiveStream(aSize);
  }
};

}  // namespace kivu
