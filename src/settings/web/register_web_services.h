#pragma once
// Registers every class of the remote library with the type registry (the
// enumerations, record and array classes, the exception class, the proxies
// under their interface identifiers and the event invoker), and removes
// them again at shut-down.
namespace kivu {

void RegisterKIVURegLibTypes();
void UnregisterKIVURegLibTypes();

}  // namespace kivu
