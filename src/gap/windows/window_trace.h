#pragma once
// The gap windows' steps in the diagnostic log.
#include "shared/diag_logger.h"

namespace kivu {

inline void Trace(const char* aMethod) {
  if (IsLoggingOn()) DiagLogger().Send(aMethod);
}

}  // namespace kivu
