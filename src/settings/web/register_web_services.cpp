#include "settings/web/register_web_services.h"

#include "settings/web/called_services.h"
#include "settings/web/declared_services.h"
#include "settings/web/type_registry.h"
#include "settings/web/web_errors.h"

namespace kivu {

namespace {

template <class T>
void Record(TROTypeRegistry& aRegistry, const char* aName) {
  aRegistry.RegisterRecordClass(aName, [] { return std::make_unique<T>(); });
}
template <class T>
void Array(TROTypeRegistry& aRegistry, const char* aName) {
  aRegistry.RegisterArrayClass(aName, [] { return std::make_unique<T>(); });
}
template <class T>
void Proxy(TROTypeRegistry& aRegistry, const char* aInterfaceID) {
  aRegistry.RegisterProxyClass(aInterfaceID, [](IROMessage& aMessage, TROTransportChannel& aChannel) {
    return std::make_unique<T>(aMessage, aChannel);
  });
}

}  // namespace

void RegisterKIVURegLibTypes() {
  TROTypeRegistry& r = ROTypeRegistry();
  RegisterDeclaredEnums(r);
  Record<TSeventy2TRate>(r, "TSeventy2TRate");
  Record<TTSPAnnuityInterestRate>(r, "TTSPAnnuityInterestRate");
  Record<TSPHistoricalInfo>(r, "TSPHistoricalInfo");
  Record<TKIVUExceptionInfo>(r, "TKIVUExceptionInfo");
  RegisterDeclaredRecords(r);
  Array<TSeventy2TRateArray>(r, "TSeventy2TRateArray");
  Array<TTSPAnnuityInterestRateArray>(r, "TTSPAnnuityInterestRateArray");
  Array<TTSPHistoricalInfoArray>(r, "TTSPHistoricalInfoArray");
  Array<TKIVUExceptionInfoArray>(r, "TKIVUExceptionInfoArray");
  Array<IntegerArray>(r, "IntegerArray");
  Array<TROIntegerArray>(r, "TROIntegerArray");
  Array<StringArray>(r, "StringArray");
  RegisterDeclaredArrays(r);
  r.RegisterExceptionClass("ENotLoggedIn", [](const std::string& aMessage) { throw ENotLoggedIn(aMessage); });
  Proxy<TSeventTDSvcs_Proxy>(r, ISeventTDSvcs::kInterfaceID);
  Proxy<TKIVUExceptionsSvc_Proxy>(r, IKIVUExceptionsSvc::kInterfaceID);
  Proxy<TTSPAnnuityInterestSvc_Proxy>(r, ITSPAnnuityInterestSvc::kInterfaceID);
  Proxy<TTSPHistory_Proxy>(r, ITSPHistory::kInterfaceID);
  RegisterDeclaredProxies(r);
  RegisterDeclaredEventInvokers(r);
}

void UnregisterKIVURegLibTypes() {
  TROTypeRegistry& r = ROTypeRegistry();
  UnregisterDeclaredEnums(r);
  for (const char* name : {"TSeventy2TRate", "TTSPAnnuityInterestRate", "TSPHistoricalInfo", "TKIVUExceptionInfo"})
    r.UnregisterRecordClass(name);
  UnregisterDeclaredRecords(r);
  for (const char* name : {"TSeventy2TRateArray", "TTSPAnnuityInterestRateArray", "TTSPHistoricalInfoArray",
                           "TKIVUExceptionInfoArray", "IntegerArray", "TROIntegerArray", "StringArray"})
    r.UnregisterArrayClass(name);
  UnregisterDeclaredArrays(r);
  r.UnregisterExceptionClass("ENotLoggedIn");
  for (const char* id : {ISeventTDSvcs::kInterfaceID, IKIVUExceptionsSvc::kInterfaceID,
                         ITSPAnnuityInterestSvc::kInterfaceID, ITSPHistory::kInterfaceID})
    r.UnregisterProxyClass(id);
  UnregisterDeclaredProxies(r);
  UnregisterDeclaredEventInvokers(r);
}

}  // namespace kivu
