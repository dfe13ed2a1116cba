#pragma once
// The classes of the remote library by name: record and array classes,
// enumerations, exception classes (a server fault of a registered class
// arrives as that class), proxies under their interface identifiers and
// event invokers under their sink names. Filled at start-up and emptied at
// shut-down by the library's registration function.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "shared/enum_info.h"

namespace kivu {

class IROMessage;
class TROTransportChannel;
class TROComplexType;
class TROArrayBase;
class TROProxy;
class TROEventInvoker;

using TRecordFactory = std::function<std::unique_ptr<TROComplexType>()>;
using TArrayFactory = std::function<std::unique_ptr<TROArrayBase>()>;
// Raises the exception of the class with the server's message.
using TFaultRaiser = std::function<void(const std::string& aMessage)>;
using TProxyFactory = std::function<std::unique_ptr<TROProxy>(IROMessage&, TROTransportChannel&)>;
using TInvokerFactory = std::function<std::unique_ptr<TROEventInvoker>()>;

class TROTypeRegistry {
public:
  void RegisterEnum(const TEnumTypeInfo& aInfo, const std::string& aNamespace);
  void RegisterRecordClass(const std::string& aName, TRecordFactory aFactory);
  void RegisterArrayClass(const std::string& aName, TArrayFactory aFactory);
  void RegisterExceptionClass(const std::string& aName, TFaultRaiser aRaiser);
  void RegisterProxyClass(const std::string& aInterfaceID, TProxyFactory aFactory);
  void RegisterEventInvoker(const std::string& aSinkName, TInvokerFactory aFactory);

  void UnregisterEnum(const std::string& aName);
  void UnregisterRecordClass(const std::string& aName);
  void UnregisterArrayClass(const std::string& aName);
  void UnregisterExceptionClass(const std::string& aName);
  void UnregisterProxyClass(const std::string& aInterfaceID);
  void UnregisterEventInvoker(const std::string& aSinkName);

  bool HasEnum(const std::string& aName) const;
  // The namespace an enumeration was registered in ("" when it was not).
  std::string EnumNamespace(const std::string& aName) const;
  bool HasRecordClass(const std::string& aName) const;
  bool HasArrayClass(const std::string& aName) const;
  bool HasExceptionClass(const std::string& aName) const;
  bool HasProxyClass(const std::string& aInterfaceID) const;
  bool HasEventInvoker(const std::string& aSinkName) const;
  std::size_t Count() const;

  // EROCodecError for a class that is not registered.
  std::unique_ptr<TROComplexType> CreateRecord(const std::string& aName) const;
  std::unique_ptr<TROArrayBase> CreateArray(const std::string& aName) const;
  std::unique_ptr<TROProxy> CreateProxy(const std::string& aInterfaceID, IROMessage& aMessage,
                                        TROTransportChannel& aChannel) const;
  std::unique_ptr<TROEventInvoker> CreateEventInvoker(const std::string& aSinkName) const;
  // The registered class's exception, else EROServerFault with the class name.
  [[noreturn]] void RaiseServerFault(const std::string& aClassName, const std::string& aMessage) const;

private:
  template <class TMap>
  static auto Find(const TMap& aMap, const std::string& aName) -> const typename TMap::mapped_type*;

  mutable std::mutex FLock;
  std::map<std::string, std::pair<const TEnumTypeInfo*, std::string>> FEnums;
  std::map<std::string, TRecordFactory> FRecords;
  std::map<std::string, TArrayFactory> FArrays;
  std::map<std::string, TFaultRaiser> FExceptions;
  std::map<std::string, TProxyFactory> FProxies;
  std::map<std::string, TInvokerFactory> FInvokers;
};

TROTypeRegistry& ROTypeRegistry();

}  // namespace kivu
