#pragma once
// The script library "RetireBaseClass": the account manager, the retirement
// and cash-value accounts, their monthly rows and pre-retirement values, the
// contribution rules, the date and age lists and the person base classes,
// with the library's constants, its two read-only values and the dispatcher
// of its two event types.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "script/engine/script_binding.h"

namespace kivu {

class IRetirePersonManager;
class TContribChangeEvent;
class TLifeExpectancyValues;
class TRetireAccount;
class TRetirePersonBase;

using TRetireAccountEvent = std::function<void(TKIVUObject* Sender, TRetireAccount* aAct)>;
using TInitEventValuesEvent = std::function<void(TContribChangeEvent* aEvent)>;

// Turns a script routine into a handler of either event type; the routine
// receives the event's objects, its result is dropped and nothing is written
// back. A handler whose scripter is gone does nothing.
class TatRetireBaseClassDispatcher {
public:
  static TRetireAccountEvent RetireAccountEvent(ScriptRuntimeServices& aServices, std::string aRoutine);
  static TInitEventValuesEvent InitEventValuesEvent(ScriptRuntimeServices& aServices, std::string aRoutine);
};

// What RetireAccountType gives when called on a class.
inline constexpr int kNotAnAccountClass = -1;
inline constexpr int kAbstractAccountType = -2;

// The classes of the library in declaration order, with the ancestor each
// names ('' for a list with no declared ancestor) and, for account classes,
// the account type of the class or kAbstractAccountType.
struct TRetireBaseClassInfo {
  const char* Name;
  const char* Ancestor;
  int AccountType;
};
const std::vector<TRetireBaseClassInfo>& RetireBaseClassLibraryClasses();

// An account class another library declares carries its account type for
// RetireAccountType called on the class (kAbstractAccountType where the
// class leaves it abstract); called when that library registers.
void SetScriptAccountClassType(const std::string& aClassName, int aAccountType);

// The person class a script's TRetirePersonBase.Create builds (the base is
// abstract); the person library installs it. Without one Create fails.
using TScriptPersonMaker = std::function<std::unique_ptr<TRetirePersonBase>(
    IRetirePersonManager* aActMgr, TClientSpouse aClientSpouse, const TLifeExpectancyValues* aLifeValues)>;
void SetScriptPersonMaker(TScriptPersonMaker aMaker);
const TScriptPersonMaker& ScriptPersonMaker();

void DeclareRetireBaseClassLibrary(ScriptDeclarations& aDecl);
void RegisterRetireBaseClassLibrary();

}  // namespace kivu
