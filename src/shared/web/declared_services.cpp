#include "shared/web/declared_services.h"

namespace kivu {

void RegisterDeclaredEnums(TROTypeRegistry&) {}
void RegisterDeclaredRecords(TROTypeRegistry&) {}
void RegisterDeclaredArrays(TROTypeRegistry&) {}
void RegisterDeclaredProxies(TROTypeRegistry&) {}
void RegisterDeclaredEventInvokers(TROTypeRegistry&) {}
void UnregisterDeclaredEnums(TROTypeRegistry&) {}
void UnregisterDeclaredRecords(TROTypeRegistry&) {}
void UnregisterDeclaredArrays(TROTypeRegistry&) {}
void UnregisterDeclaredProxies(TROTypeRegistry&) {}
void UnregisterDeclaredEventInvokers(TROTypeRegistry&) {}

}  // namespace kivu
