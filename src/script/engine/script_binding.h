#pragma once
// The tables through which libraries make the program visible to scripts:
// classes with methods and properties, library-level functions and
// constants, and the adapter calling context. A library is registered once by
// name at start-up (explicitly, see RegisterScriptLibrary); each scripter that
// adds it receives its own declarations.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "script/engine/script_value.h"

namespace kivu {

class ScriptCallContext;
using ScriptAdapter = std::function<void(ScriptCallContext&)>;

// Result kinds as declared; floats, currency, dates, booleans and strings are
// "variant" results.
enum class ScriptResultKind : std::uint8_t { srkNone, srkInteger, srkEnum, srkClass, srkVariant };

// A method, class method, constructor or library-level function.
struct ScriptFunctionDef {
  std::string Name;
  int ArgCount = 0;
  std::string ParamText;  // as tools and error texts show it: "aID: integer; aLow: currency"
  int DefaultCount = 0;   // trailing arguments with defaults
  bool IsClassMethod = false;
  ScriptResultKind ResultKind = ScriptResultKind::srkNone;
  std::string ResultClass;
  std::vector<int> ByRefPositions;  // 0-based; written back after the call
  ScriptAdapter Adapter;

  bool IsByRef(int aPosition) const;
};

// Value kinds of properties as declared.
enum class ScriptPropertyKind : std::uint8_t { sprkInteger, sprkEnum, sprkClass, sprkVariant, sprkDynArray };

struct ScriptPropertyDef {
  std::string Name;
  ScriptPropertyKind Kind = ScriptPropertyKind::sprkVariant;
  int IndexCount = 0;
  std::string ClassName;  // of an object-valued property
  ScriptAdapter Getter;   // empty: write-only
  ScriptAdapter Setter;   // empty: read-only
};

class ScriptClassDef {
public:
  using InstanceTest = std::function<bool(const TKIVUObject&)>;

  ScriptClassDef(std::string aName, std::string aAncestorName, InstanceTest aIsInstance);

  const std::string& Name() const { return FName; }
  const std::string& AncestorName() const { return FAncestorName; }
  const ScriptClassDef* Ancestor() const { return FAncestor; }
  bool IsInstance(const TKIVUObject& aObject) const { return !FIsInstance || FIsInstance(aObject); }
  // This class or one of its declared ancestors is aOther.
  bool InheritsFrom(const ScriptClassDef& aOther) const;

  ScriptFunctionDef& DefineMethod(ScriptFunctionDef aMethod);
  ScriptPropertyDef& DefineProperty(ScriptPropertyDef aProperty);
  // Marks an indexed property declared before as the default (List[i]).
  void SetDefaultProperty(const std::string& aName);

  // Found here or in the declared ancestors, without regard to case.
  const ScriptFunctionDef* FindMethod(std::string_view aName) const;
  const ScriptPropertyDef* FindProperty(std::string_view aName) const;
  const ScriptPropertyDef* DefaultProperty() const;

  const std::vector<std::unique_ptr<ScriptFunctionDef>>& Methods() const { return FMethods; }
  const std::vector<std::unique_ptr<ScriptPropertyDef>>& Properties() const { return FProperties; }

  void SetAncestor(const ScriptClassDef* aAncestor) { FAncestor = aAncestor; }

private:
  std::string FName;
  std::string FAncestorName;
  InstanceTest FIsInstance;
  const ScriptClassDef* FAncestor = nullptr;
  std::vector<std::unique_ptr<ScriptFunctionDef>> FMethods;
  std::vector<std::unique_ptr<ScriptPropertyDef>> FProperties;
  std::string FDefaultProperty;
};

// What one library declares to one scripter, in declaration order.
class ScriptDeclarations {
public:
  template <class T>
  ScriptClassDef& DeclareClass(const std::string& aName, const std::string& aAncestorName = {}) {
    return DeclareClass(aName, aAncestorName, [](const TKIVUObject& o) {
      if constexpr (std::is_same_v<T, TKIVUObject>) return true;
      else return dynamic_cast<const T*>(&o) != nullptr;
    });
  }
  ScriptClassDef& DeclareClass(const std::string& aName, const std::string& aAncestorName,
                               ScriptClassDef::InstanceTest aIsInstance);
  ScriptFunctionDef& DeclareFunction(ScriptFunctionDef aFunction);
  void DeclareConstant(const std::string& aName, ScriptValue aValue);

  const std::vector<std::shared_ptr<ScriptClassDef>>& Classes() const { return FClasses; }
  const std::vector<std::unique_ptr<ScriptFunctionDef>>& Functions() const { return FFunctions; }
  const std::vector<std::pair<std::string, ScriptValue>>& Constants() const { return FConstants; }

  std::shared_ptr<const ScriptClassDef> FindClass(std::string_view aName) const;
  const ScriptFunctionDef* FindFunction(std::string_view aName) const;
  const ScriptValue* FindConstant(std::string_view aName) const;

private:
  std::vector<std::shared_ptr<ScriptClassDef>> FClasses;
  std::vector<std::unique_ptr<ScriptFunctionDef>> FFunctions;
  std::vector<std::pair<std::string, ScriptValue>> FConstants;
};

struct ScriptLibraryDef {
  std::string Name;
  bool IsStandard = false;  // a standard library; program libraries shadow it
  std::function<void(ScriptDeclarations&)> Init;
};

// The global library list. Filled at start-up through one explicit call per
// module; a name registered twice keeps the later definition.
void RegisterScriptLibrary(ScriptLibraryDef aLibrary);
const ScriptLibraryDef* FindScriptLibrary(std::string_view aName);

// What an adapter may ask of the scripter that runs it.
class ScriptRuntimeServices {
public:
  virtual ~ScriptRuntimeServices() = default;
  // The declared class through which the script sees an object.
  virtual std::shared_ptr<const ScriptClassDef> ClassOf(const TKIVUObject& aObject) = 0;
  // The script's value of a program object, seen through its class.
  virtual ScriptValue ObjectValue(TKIVUObject& aObject) { return ScriptValue::Object(&aObject, ClassOf(aObject)); }
  virtual std::shared_ptr<const ScriptClassDef> ClassByName(std::string_view aName) = 0;
  // Hands a new object to the script, which owns it until it frees it or an
  // adapter adopts it.
  virtual ScriptValue OwnObject(std::unique_ptr<TKIVUObject> aObject) = 0;
  // Takes a script-owned object over; null when the script does not own it.
  virtual std::unique_ptr<TKIVUObject> AdoptObject(TKIVUObject* aObject) = 0;
  // The script created aObject and still owns it.
  virtual bool OwnsObject(const TKIVUObject* /*aObject*/) const { return false; }
  // Runs a routine of the script (event dispatch); var parameters are
  // written back into aArgs. Errors go as for any run of the scripter.
  virtual ScriptValue CallScriptRoutine(std::string_view aName, std::vector<ScriptValue>& aArgs) = 0;
  virtual bool ScriptRoutineExists(std::string_view aName) = 0;
  // Expires when the scripter is freed, so a dispatcher left on a program
  // object never reaches a scripter that is gone.
  virtual std::weak_ptr<const void> LifeToken() const = 0;
  // Runs aAction when the outermost run of this scripter in progress ends
  // (also on error); with no run in progress, at once. The action must not
  // throw.
  virtual void AtRunEnd(std::function<void()> aAction) { aAction(); }
};

// The arguments, indexes and result of one adapter call.
class ScriptCallContext {
public:
  ScriptCallContext(ScriptRuntimeServices& aServices, TKIVUObject* aObject, const ScriptClassDef* aClass,
                    ScriptValue* aArgs, int aArgCount, const ScriptValue* aIndexes, int aIndexCount)
      : FServices(aServices), FObject(aObject), FClass(aClass), FArgs(aArgs), FArgCount(aArgCount),
        FIndexes(aIndexes), FIndexCount(aIndexCount) {}

  // The object called on (null for a class method or a library function).
  TKIVUObject* Object() const { return FObject; }
  template <class T>
  T* ObjectAs() const {
    return dynamic_cast<T*>(FObject);
  }
  // The class called on (class methods and constructors) or the object's class.
  const ScriptClassDef* CalledClass() const { return FClass; }

  int ArgCount() const { return FArgCount; }
  // An argument by position; one not passed reads as empty.
  const ScriptValue& Arg(int aIndex) const;
  int IndexCount() const { return FIndexCount; }
  const ScriptValue& Index(int aIndex) const;
  // An object argument of class T; nil gives null; another class or a value
  // that is no object is an error.
  template <class T>
  T* ObjectArg(int aIndex) const {
    return ObjectArgOf<T>(Arg(aIndex), aIndex);
  }
  template <class T>
  T* ObjectArgOf(const ScriptValue& aValue, int aIndex) const {
    TKIVUObject* o = aValue.AsObject();
    if (!o) return nullptr;
    T* typed = dynamic_cast<T*>(o);
    if (!typed) WrongClass(aIndex, *o);
    return typed;
  }
  // The object called on as a T; an error when there is none or it is of
  // another class.
  template <class T>
  T& Self() const {
    T* typed = SeenCast<T>(FObject);
    if (!typed) WrongSelf();
    return *typed;
  }

  // Takes over an object argument that the script created and still owns
  // (an adder such as Add(AItem) adopting it into a program list). Null for
  // nil; an object the script does not own, or of another class, is an error.
  template <class T>
  std::unique_ptr<T> AdoptArg(int aIndex) const {
    T* typed = ObjectArg<T>(aIndex);
    if (!typed) return nullptr;
    std::unique_ptr<TKIVUObject> owned = FServices.AdoptObject(typed);
    if (!owned) NotOwned(aIndex);
    owned.release();
    return std::unique_ptr<T>(typed);
  }

  void SetResult(ScriptValue aValue) { FResult = std::move(aValue); }
  ScriptValue& Result() { return FResult; }
  // An object result, seen through its declared class (nil for null).
  void SetObjectResult(TKIVUObject* aObject);
  // Writes a by-reference argument back to the script's variable.
  void SetVarArg(int aIndex, ScriptValue aValue);

  ScriptRuntimeServices& Services() const { return FServices; }

private:
  // dynamic_cast<T*>. A member called again and again is called on objects
  // of the same few types: the offset of the T in an object of the type the
  // last cast on this thread met is taken again for that type.
  template <class T>
  static T* SeenCast(TKIVUObject* aObject) {
    if (!aObject) return nullptr;
    struct TSeen {
      const std::type_info* Type = nullptr;
      std::ptrdiff_t Offset = 0;
    };
    thread_local TSeen seen;
    const std::type_info* type = &typeid(*aObject);
    char* whole = static_cast<char*>(dynamic_cast<void*>(aObject));
    if (type == seen.Type) return std::launder(reinterpret_cast<T*>(whole + seen.Offset));
    T* typed = dynamic_cast<T*>(aObject);
    if (typed) seen = TSeen{type, reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(typed)) - whole};
    return typed;
  }

  [[noreturn]] void WrongClass(int aIndex, const TKIVUObject& aObject) const;
  [[noreturn]] void NotOwned(int aIndex) const;
  [[noreturn]] void WrongSelf() const;

  ScriptRuntimeServices& FServices;
  TKIVUObject* FObject;
  const ScriptClassDef* FClass;
  ScriptValue* FArgs;
  int FArgCount;
  const ScriptValue* FIndexes;
  int FIndexCount;
  ScriptValue FResult;
};

// Case-insensitive (ASCII) comparison and key, used for every script name.
bool SameScriptName(std::string_view a, std::string_view b);
std::string ScriptNameKey(std::string_view aName);

}  // namespace kivu
