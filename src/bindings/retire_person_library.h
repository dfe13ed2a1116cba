#pragma once
// The script library "RetirePerson": the retirement person (the plan
// script's "Person") with its Social Security and pension accounts, the
// owning list of persons, the raise-rule sentence and the dispatcher of the
// person's two plan look-up events.
#include <string>

#include "pension/retire_person/retire_person.h"

namespace kivu {

class ScriptDeclarations;
class ScriptRuntimeServices;

// Turns a script routine into a handler of either event. TGetPensionPlanType
// hands the routine (Sender, aPlanID, aAssigned, aPlanType) and takes both
// answers back; TGetPensionAct hands (Sender, aPlanID, aPlanType,
// aPensionPlan) and takes back only the account, which must be one the
// script created (the person then owns it). A handler whose scripter is gone
// does nothing.
class TatRetirePersonDispatcher {
public:
  static TGetPensionPlanType GetPensionPlanType(ScriptRuntimeServices& aServices, std::string aRoutine);
  static TGetPensionAct GetPensionAct(ScriptRuntimeServices& aServices, std::string aRoutine);
};

// The classes of the library in declaration order with their ancestors.
struct TRetirePersonClassInfo {
  const char* Name;
  const char* Ancestor;
};
const std::vector<TRetirePersonClassInfo>& RetirePersonLibraryClasses();

void DeclareRetirePersonLibrary(ScriptDeclarations& aDecl);
// Registers the library and makes the retirement person the class a
// script's TRetirePersonBase.Create builds.
void RegisterRetirePersonLibrary();

}  // namespace kivu
