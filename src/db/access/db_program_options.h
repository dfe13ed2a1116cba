#pragma once
// The options of the program's own connections, taken from the command
// line: "/DBMonitor" switches the statement trace on. Its lines go to the
// diagnostic log under the category "DB Monitor" while logging is on, and
// nowhere while it is off.
#include "db/access/db_access.h"

namespace kivu {

TDBAccessOptions ProgramDBAccessOptions(TDBAccessOptions aOptions = {});

}  // namespace kivu
