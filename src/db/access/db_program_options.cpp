#include "db/access/db_program_options.h"

#include "shared/cmdline.h"
#include "shared/diag_logger.h"

namespace kivu {

TDBAccessOptions ProgramDBAccessOptions(TDBAccessOptions aOptions) {
  aOptions.DBMonitor = HasCmdLineParam("/DBMonitor");
  if (aOptions.DBMonitor)
    // DebugMessage writes only while logging is on and restores the
    // logger's category afterwards; it may be called from any thread.
    aOptions.MonitorProc = [](const std::string& aCategory, const std::string& aLine) {
      DebugMessage(aCategory, 0x00808080, aLine);
    };
  return aOptions;
}

}  // namespace kivu
