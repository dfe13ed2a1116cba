#pragma once
// The script library "PensionAccountClass": a person's pension account and
// what hangs off it (monthly values, comparisons, the defined-benefit
// account with its options, early retirement, integrated Social Security
// crediting, cash sub-accounts, COLA and deferred-retirement settings, and
// the defined-contribution classes), its constants and the dispatcher of its
// script-error event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pension/db_support_records.h"
#include "script/engine/script_binding.h"
#include "script/engine/script_records.h"

namespace kivu {

class ScriptDeclarations;

// The first argument is named "Sedner" in the script vocabulary.
using TPensionActScriptErrorEvent = std::function<void(TKIVUObject* Sedner, int aPlanID, const std::string& aPlanName,
                                                       const std::string& aErrorMsg, bool& aRaiseException)>;

// Turns a script routine into a handler of the event: the routine receives
// the five arguments and its final aRaiseException goes back to the caller.
// A handler whose scripter is gone does nothing.
class TatPensionAccountClassDispatcher {
public:
  static TPensionActScriptErrorEvent ScriptErrorEvent(ScriptRuntimeServices& aServices, std::string aRoutine);
};

// The classes in declaration order with the ancestor each names ('' for a
// list with no declared ancestor).
struct TPensionAccountClassInfo {
  const char* Name;
  const char* Ancestor;
};
const std::vector<TPensionAccountClassInfo>& PensionAccountClassLibraryClasses();

// The wrapper through which a retirement-age eligibility record crosses:
// eleven read-write properties in the record's order, the ages and years of
// service held as doubles and taken back at ten-thousandths (half to even).
using TDBRetireAgeElgibilityOptionsRecordDef = ScriptRecordDef<TDBRetireAgeElgibilityOptions>;
const std::shared_ptr<const TDBRetireAgeElgibilityOptionsRecordDef>& DBRetireAgeElgibilityOptionsRecordDef();

void DeclarePensionAccountClassLibrary(ScriptDeclarations& aDecl);
void RegisterPensionAccountClassLibrary();

}  // namespace kivu
