#pragma once
// The base of every service proxy: the call sequence that each operation
// runs, driven by the operation's declaration rows.
//
//   1. (the typed operation empties its outputs)
//   2. the message's default namespace becomes the library's
//   3. a request of the library, the proxy's interface name and the operation
//   4. the inputs in declared order, each under its name, checked against
//      its declared type
//   5. encode, dispatch through the channel, decode
//   6. a fault raises (a registered class as that class); else "Result" for
//      a function, then every output in declared order under its name, each
//      checked against its declared type
//   7. whatever happened, nothing of the call is kept
#include <memory>
#include <string>
#include <vector>

#include "settings/web/bin_message.h"
#include "settings/web/ro_array.h"
#include "settings/web/service_decls.h"
#include "settings/web/transport_channel.h"
#include "settings/web/wire_value.h"

namespace kivu {

class TROProxy {
public:
  TROProxy(IROMessage& aMessage, TROTransportChannel& aChannel) : FMessage(aMessage), FChannel(aChannel) {}
  virtual ~TROProxy() = default;
  TROProxy(const TROProxy&) = delete;
  TROProxy& operator=(const TROProxy&) = delete;

  // The service name sent with every request.
  virtual std::string GetInterfaceName() const = 0;

  // One operation by name: the inputs in declared order; gives "Result"
  // (for a function) followed by the outputs. EROCodecError for an operation
  // the service does not declare or inputs that do not match it.
  std::vector<TWireValue> Call(const std::string& aOperation, const std::vector<TWireValue>& aInputs);

protected:
  IROMessage& Message() const { return FMessage; }

private:
  IROMessage& FMessage;
  TROTransportChannel& FChannel;
};

// A record or array read back, as the caller's own object (nil stays empty).
template <class T>
std::unique_ptr<T> WireOut(const TWireValue& aValue) {
  if (aValue.IsNil()) return nullptr;
  auto result = std::make_unique<T>();
  result->FromWire(aValue);
  return result;
}

// A record or array sent; nil when the caller passes none.
template <class T>
TWireValue WireIn(const T* aValue) {
  return aValue ? aValue->ToWire() : WireNil();
}

}  // namespace kivu
