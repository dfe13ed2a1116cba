#pragma once
// The services, records, arrays, enumerations and event sink that the
// library declares but the program never calls. These services carry client
// data and a login, so nothing in the program reaches them: there is no
// factory, and nothing creates an event receiver. Their proxies exist (and
// are registered under their identifiers) and go by the declaration rows.
#include <string>

#include "settings/web/declared_service_types.h"
#include "settings/web/event_invoker.h"
#include "settings/web/ro_proxy.h"
#include "settings/web/type_registry.h"
#include "settings/web/web_errors.h"

namespace kivu {

// Implemented by the peer: a service of the WQH server.
struct IClientSupport {
  static constexpr const char* kServiceName = "ClientSupport";
  static constexpr const char* kInterfaceID = "{F07A8A72-ACB9-4F3C-8C9C-B753DB33EF92}";
};
// Implemented by the peer: a service of the WQH server.
struct IMarketing {
  static constexpr const char* kServiceName = "Marketing";
  static constexpr const char* kInterfaceID = "{A946E0D0-112A-4A79-8010-28AE608B63B0}";
};
// Implemented by the peer: a service of the WQH server.
struct IKIVUNews {
  static constexpr const char* kServiceName = "KIVUNews";
  static constexpr const char* kInterfaceID = "{F58C048B-E423-429A-BAD0-2C28CB4AAB27}";
};
// Implemented by the peer: a service of the WQH server.
struct IKIVUTraining {
  static constexpr const char* kServiceName = "KIVUTraining";
  static constexpr const char* kInterfaceID = "{AE103374-BE02-471A-BBF8-570FF2DE2095}";
};
// Implemented by the peer: a service of the WQH server.
struct IWebAction {
  static constexpr const char* kServiceName = "WebAction";
  static constexpr const char* kInterfaceID = "{5219B266-EF67-418D-95BC-85103FA4B09F}";
};

// Operations are called by name through TROProxy::Call, with the inputs of
// the declaration rows in order.
template <class TInterface>
class TDeclaredServiceProxy : public TROProxy, public TInterface {
public:
  using TROProxy::TROProxy;
  std::string GetInterfaceName() const override { return TInterface::kServiceName; }
};

using TClientSupport_Proxy = TDeclaredServiceProxy<IClientSupport>;
using TMarketing_Proxy = TDeclaredServiceProxy<IMarketing>;
using TKIVUNews_Proxy = TDeclaredServiceProxy<IKIVUNews>;
using TKIVUTraining_Proxy = TDeclaredServiceProxy<IKIVUTraining>;
using TWebAction_Proxy = TDeclaredServiceProxy<IWebAction>;

// The event sink "AcquireClientData".
// Test hook: only tests implement it; the program creates no receiver.
class IAcquireClientData {
public:
  static constexpr const char* kSinkName = "AcquireClientData";
  static constexpr const char* kInterfaceID = "{311A2287-4423-43E6-A911-8BC7FABF2EA0}";
  virtual ~IAcquireClientData() = default;
  // The block is dropped after the call unless the handler asks the
  // receiver to retain it.
  virtual void DownloadData(const std::string& aCompanyName, const std::string& aClientName, TDateTime aEXEDateTime,
                            const TROBinaryBlock& aClientData) = 0;
};

// A target that does not implement the sink's interface.
class EROInterfaceCastError : public EROException {
public:
  using EROException::EROException;
};

class TAcquireClientData_Invoker : public TROEventInvoker {
public:
  void Invoke(TROEventReceiver& aReceiver, const TROMessageData& aMessage, TROEventTarget& aTarget) override {
    Invoke_DownloadData(aReceiver, aMessage, aTarget);
  }
  void Invoke_DownloadData(TROEventReceiver& aReceiver, const TROMessageData& aMessage, TROEventTarget& aTarget);
};

void RegisterDeclaredEnums(TROTypeRegistry& aRegistry);
void RegisterDeclaredRecords(TROTypeRegistry& aRegistry);
void RegisterDeclaredArrays(TROTypeRegistry& aRegistry);
void RegisterDeclaredProxies(TROTypeRegistry& aRegistry);
void RegisterDeclaredEventInvokers(TROTypeRegistry& aRegistry);
void UnregisterDeclaredEnums(TROTypeRegistry& aRegistry);
void UnregisterDeclaredRecords(TROTypeRegistry& aRegistry);
void UnregisterDeclaredArrays(TROTypeRegistry& aRegistry);
void UnregisterDeclaredProxies(TROTypeRegistry& aRegistry);
void UnregisterDeclaredEventInvokers(TROTypeRegistry& aRegistry);

}  // namespace kivu
