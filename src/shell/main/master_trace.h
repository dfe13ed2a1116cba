#pragma once
// The main window's steps in the debug log, under its class's name.
#include <string>

#include "shared/diag_logger.h"

namespace kivu {

inline void Trace(const std::string& aText) {
  if (IsLoggingOn()) DebugMessage("TfrmMaster", 0, aText);
}

}  // namespace kivu
