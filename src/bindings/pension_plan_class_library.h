#pragma once
// The script library "PensionPlanClass": the plan object model as plan and
// prompt-form scripts see it (the plan, its custom calculations and their
// manager, the plan lists, the per-state default plans, the plan records,
// the report printing configuration), its constants, the event dispatcher
// of its two event types and the function GetERContribDescription.
#include <functional>
#include <string>
#include <vector>

#include "plans/plan/plan_script_error.h"
#include "script/engine/script_binding.h"

namespace kivu {

class ScriptDeclarations;

// The event type of the script engine's compile-time and run-time error
// handlers: sender, error text (var), row, column, raise flag (var).
using TTMSScriptError = std::function<void(TKIVUObject* Sender, std::string& aErrorMsg, int aRowNumber,
                                           int aColNumber, bool& aRaiseException)>;

// Turns a script routine into a handler of either event type: the routine
// is called with the event's arguments and its var arguments go back into
// the event's variables. A handler whose scripter is gone does nothing.
class TatPensionPlanClassDispatcher {
public:
  static TPensoinPlanScriptErrorEvent ScriptErrorEvent(ScriptRuntimeServices& aServices, std::string aRoutine);
  static TTMSScriptError TMSScriptError(ScriptRuntimeServices& aServices, std::string aRoutine);
};

// The classes of the library in declaration order, with the ancestor each
// names ('' for none).
struct TPensionPlanClassInfo {
  const char* Name;
  const char* Ancestor;
};
const std::vector<TPensionPlanClassInfo>& PensionPlanClassLibraryClasses();

void DeclarePensionPlanClassLibrary(ScriptDeclarations& aDecl);
void RegisterPensionPlanClassLibrary();

}  // namespace kivu
