#include "settings/web/type_registry.h"

#include "settings/web/complex_type.h"
#include "settings/web/event_invoker.h"
#include "settings/web/ro_array.h"
#include "settings/web/ro_proxy.h"
#include "settings/web/web_errors.h"

namespace kivu {

TROTypeRegistry& ROTypeRegistry() {
  static TROTypeRegistry registry;
  return registry;
}

template <class TMap>
auto TROTypeRegistry::Find(const TMap& aMap, const std::string& aName) -> const typename TMap::mapped_type* {
  const auto it = aMap.find(aName);
  return it == aMap.end() ? nullptr : &it->second;
}

void TROTypeRegistry::RegisterEnum(const TEnumTypeInfo& aInfo, const std::string& aNamespace) {
  std::lock_guard lock(FLock);
  FEnums[std::string(aInfo.TypeName)] = {&aInfo, aNamespace};
}
void TROTypeRegistry::RegisterRecordClass(const std::string& aName, TRecordFactory aFactory) {
  std::lock_guard lock(FLock);
  FRecords[aName] = std::move(aFactory);
}
void TROTypeRegistry::RegisterArrayClass(const std::string& aName, TArrayFactory aFactory) {
  std::lock_guard lock(FLock);
  FArrays[aName] = std::move(aFactory);
}
void TROTypeRegistry::RegisterExceptionClass(const std::string& aName, TFaultRaiser aRaiser) {
  std::lock_guard lock(FLock);
  FExceptions[aName] = std::move(aRaiser);
}
void TROTypeRegistry::RegisterProxyClass(const std::string& aInterfaceID, TProxyFactory aFactory) {
  std::lock_guard lock(FLock);
  FProxies[aInterfaceID] = std::move(aFactory);
}
void TROTypeRegistry::RegisterEventInvoker(const std::string& aSinkName, TInvokerFactory aFactory) {
  std::lock_guard lock(FLock);
  FInvokers[aSinkName] = std::move(aFactory);
}

void TROTypeRegistry::UnregisterEnum(const std::string& aName) {
  std::lock_guard lock(FLock);
  FEnums.erase(aName);
}
void TROTypeRegistry::UnregisterRecordClass(const std::string& aName) {
  std::lock_guard lock(FLock);
  FRecords.erase(aName);
}
void TROTypeRegistry::UnregisterArrayClass(const std::string& aName) {
  std::lock_guard lock(FLock);
  FArrays.erase(aName);
}
void TROTypeRegistry::UnregisterExceptionClass(const std::string& aName) {
  std::lock_guard lock(FLock);
  FExceptions.erase(aName);
}
void TROTypeRegistry::UnregisterProxyClass(const std::string& aInterfaceID) {
  std::lock_guard lock(FLock);
  FProxies.erase(aInterfaceID);
}
void TROTypeRegistry::UnregisterEventInvoker(const std::string& aSinkName) {
  std::lock_guard lock(FLock);
  FInvokers.erase(aSinkName);
}

bool TROTypeRegistry::HasEnum(const std::string& aName) const {
  std::lock_guard lock(FLock);
  return FEnums.count(aName) > 0;
}
std::string TROTypeRegistry::EnumNamespace(const std::string& aName) const {
  std::lock_guard lock(FLock);
  const auto* e = Find(FEnums, aName);
  return e ? e->second : std::string();
}
bool TROTypeRegistry::HasRecordClass(const std::string& aName) const {
  std::lock_guard lock(FLock);
  return FRecords.count(aName) > 0;
}
bool TROTypeRegistry::HasArrayClass(const std::string& aName) const {
  std::lock_guard lock(FLock);
  return FArrays.count(aName) > 0;
}
bool TROTypeRegistry::HasExceptionClass(const std::string& aName) const {
  std::lock_guard lock(FLock);
  return FExceptions.count(aName) > 0;
}
bool TROTypeRegistry::HasProxyClass(const std::string& aInterfaceID) const {
  std::lock_guard lock(FLock);
  return FProxies.count(aInterfaceID) > 0;
}
bool TROTypeRegistry::HasEventInvoker(const std::string& aSinkName) const {
  std::lock_guard lock(FLock);
  return FInvokers.count(aSinkName) > 0;
}
std::size_t TROTypeRegistry::Count() const {
  std::lock_guard lock(FLock);
  return FEnums.size() + FRecords.size() + FArrays.size() + FExceptions.size() + FProxies.size() + FInvokers.size();
}

std::unique_ptr<TROComplexType> TROTypeRegistry::CreateRecord(const std::string& aName) const {
  TRecordFactory factory;
  {
    std::lock_guard lock(FLock);
    if (const auto* f = Find(FRecords, aName)) factory = *f;
  }
  if (!factory) throw EROCodecError("The record class " + aName + " is not registered.");
  return factory();
}

std::unique_ptr<TROArrayBase> TROTypeRegistry::CreateArray(const std::string& aName) const {
  TArrayFactory factory;
  {
    std::lock_guard lock(FLock);
    if (const auto* f = Find(FArrays, aName)) factory = *f;
  }
  if (!factory) throw EROCodecError("The array class " + aName + " is not registered.");
  return factory();
}

std::unique_ptr<TROProxy> TROTypeRegistry::CreateProxy(const std::string& aInterfaceID, IROMessage& aMessage,
                                                       TROTransportChannel& aChannel) const {
  TProxyFactory factory;
  {
    std::lock_guard lock(FLock);
    if (const auto* f = Find(FProxies, aInterfaceID)) factory = *f;
  }
  if (!factory) throw EROCodecError("No proxy class is registered for the interface " + aInterfaceID + ".");
  return factory(aMessage, aChannel);
}

std::unique_ptr<TROEventInvoker> TROTypeRegistry::CreateEventInvoker(const std::string& aSinkName) const {
  TInvokerFactory factory;
  {
    std::lock_guard lock(FLock);
    if (const auto* f = Find(FInvokers, aSinkName)) factory = *f;
  }
  if (!factory) throw EROCodecError("No event invoker is registered for the sink " + aSinkName + ".");
  return factory();
}

void TROTypeRegistry::RaiseServerFault(const std::string& aClassName, const std::string& aMessage) const {
  TFaultRaiser raiser;
  {
    std::lock_guard lock(FLock);
    if (const auto* f = Find(FExceptions, aClassName)) raiser = *f;
  }
  if (raiser) raiser(aMessage);
  throw EROServerFault(aClassName, aMessage);
}

}  // namespace kivu
