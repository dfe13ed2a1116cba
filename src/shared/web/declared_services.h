#pragma once
// The services, records, arrays, enumerations and event sink that the
// library declares but the program never calls.
#include "shared/web/type_registry.h"

namespace kivu {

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
