#pragma once
// Helpers the member tables of the base-model library share: checked
// enumeration arguments, object arguments a program object only refers to,
// and the error of a member a class leaves abstract.
#include <string>
#include <type_traits>

#include "bindings/script_library_rows.h"
#include "shared/enum_info.h"
#include "shared/rtl/exceptions.h"

namespace kivu::retire_base_rows {

using namespace script_rows;

// An enumeration argument in the enumeration's range (another ordinal is a
// conversion error, never a value a program switch does not know).
template <class E>
E EnumArg(const ScriptValue& aValue) {
  const TEnumTypeInfo& type = EnumType<E>();
  return static_cast<E>(ScriptCheckedOrdinal(aValue, type.Count(), std::string(type.TypeName).c_str()));
}

// A read-write enumeration property through the program's getter and setter.
template <class C, class E, class G, class S>
ScriptPropertyDef EnumProperty(std::string aName, G aGet, S aSet) {
  ScriptPropertyDef p = Get<C>(std::move(aName), aGet);
  p.Setter = [aSet](ScriptCallContext& ctx) { aSet(ctx.Self<C>(), EnumArg<E>(ctx.Arg(0))); };
  return p;
}

// An object argument that the program keeps only a reference to: an object
// the script created is refused, since it is freed with the script while the
// program would still refer to it.
template <class T>
T* ReferenceArg(const ScriptCallContext& aCtx, int aIndex) {
  T* object = aCtx.ObjectArg<T>(aIndex);
  if (object && aCtx.Services().OwnsObject(object))
    throw EKIVUException("A " + object->ClassName() +
                         " that the script created cannot be stored here: it is freed with the script");
  return object;
}

// Declares a class whose members come later under the program class T: its
// objects answer as the class already; a class the model does not yet hand
// to scripts as an object accepts none.
template <class T>
void DeclareOfType(ScriptDeclarations& d, const char* aName, const char* aAncestor) {
  if constexpr (std::is_base_of_v<TKIVUObject, T>) d.DeclareClass<T>(aName, aAncestor);
  else d.DeclareClass(aName, aAncestor, [](const TKIVUObject&) { return false; });
}

// The error of a member that the class called on leaves abstract.
[[noreturn]] inline void AbstractMember(const std::string& aClass, const char* aMember) {
  throw EKIVUException("Abstract method " + aClass + "." + aMember + " called");
}

}  // namespace kivu::retire_base_rows

namespace kivu {
class ScriptDeclarations;
class ScriptClassDef;
}  // namespace kivu

namespace kivu::retire_base_rows {

// The member tables of the library's classes, each declaring its class.
void DeclareRetireAddSavingsMsg(ScriptDeclarations& d);
void DeclareCashContribDepositInc(ScriptDeclarations& d);
void DeclareDistStartMethodPrompt(ScriptDeclarations& d);
void DeclareDateDaysRaiseItem(ScriptDeclarations& d);
void DeclareDateDaysRaiseItems(ScriptDeclarations& d);
void DeclareDatesAndAgesItem(ScriptDeclarations& d);
void DeclareDatesAndAgesItems(ScriptDeclarations& d);
void DeclareICashActContribs(ScriptDeclarations& d);
void DeclareBaseContribConfig(ScriptDeclarations& d);
void DeclareContribChangeEvents(ScriptDeclarations& d);
void DeclareCustomContribConfig(ScriptDeclarations& d);
void DeclareMaxContribMgr(ScriptDeclarations& d);
void DeclareCalcContributionValue(ScriptDeclarations& d);
void DeclareRetireUpdatedBalance(ScriptDeclarations& d);
void DeclareRetireUpdatedBalances(ScriptDeclarations& d);
void DeclareActRetireMonth(ScriptDeclarations& d);
void DeclareActRetireMonths(ScriptDeclarations& d);
void DeclarePreRetireBalance(ScriptDeclarations& d);
void DeclarePreRetireBalances(ScriptDeclarations& d);
void DeclarePreRetireValues(ScriptDeclarations& d);
void DeclareContribChangeEvent(ScriptDeclarations& d);
void DeclareRetireTaxCalcClass(ScriptDeclarations& d);
void DeclareRetireActMgr(ScriptDeclarations& d);
void DeclareRetireAccount(ScriptDeclarations& d);
void DeclareCashValueAccount(ScriptDeclarations& d);
void DeclarePersonIncomeHistory(ScriptDeclarations& d);
void DeclareRetirePersonBase(ScriptDeclarations& d);

// The account type a declared class carries (called on the class), found
// along its declared ancestors; raises the abstract-member error where the
// class leaves it abstract.
int ClassAccountType(const ScriptClassDef& aClass);

// RetireAccountType, a class method: the object's own type, or, called on a
// class, the type the class carries (aKind: how the class declares it).
ScriptFunctionDef RetireAccountTypeMethod(ScriptResultKind aKind);

}  // namespace kivu::retire_base_rows
