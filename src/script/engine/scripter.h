#pragma once
// The scripter a host owns: one per custom calculation, plan option, tax
// year, tax status and prompt form. It holds the source, compiles it on
// demand and keeps the compiled form, lists and sets the script's globals,
// lists and runs its routines, reports compile-time and run-time errors to
// the host's handlers, and holds the named objects and libraries the host
// adds. Runs may nest and re-enter. Nothing here reaches files, processes,
// the network or the environment: a script sees only what libraries and
// named objects give it.
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "script/engine/script_binding.h"
#include "script/engine/script_compiler.h"
#include "script/engine/script_interpreter.h"
#include "script/engine/script_value.h"

namespace kivu {

// (error text, line, column, raise flag). The handler may replace the text;
// with the flag left set the host's call raises an error carrying that text.
using TScriptErrorHandler = std::function<void(std::string& aText, int aLine, int aColumn, bool& aRaise)>;

// A routine found once by name, then run again and again without its name
// being looked up (a hook runs the same routine for every date). It keeps
// the name and the compiled script it found the routine in, so it finds the
// routine again in a script compiled anew or in another scripter.
struct TScriptRoutineHandle {
  explicit TScriptRoutineHandle(std::string aName = {}) : Name(std::move(aName)) {}
  std::string Name;
  const ScriptRoutine* Routine = nullptr;
  std::uint64_t CompileId = 0;  // of the compiled script Routine belongs to
};

struct TScriptVariableInfo {
  std::string Name;
  bool IsConstant = false;
  ScriptValue Value;
};

class TatPascalScripter : private ScriptCompileEnvironment, private ScriptRuntimeServices {
public:
  TatPascalScripter();
  ~TatPascalScripter() override;
  TatPascalScripter(const TatPascalScripter&) = delete;
  TatPascalScripter& operator=(const TatPascalScripter&) = delete;

  // ---- source and options ----
  void SetSourceCode(std::string aText);
  // Source read from a stream from where it stands to its end.
  void LoadSourceFromStream(std::istream& aStream);
  // Source given as lines (joined with CR LF).
  void SetSourceLines(const std::vector<std::string>& aLines);
  const std::string& SourceCode() const { return FSource; }
  bool OptionExplicit() const { return FOptionExplicit; }
  void SetOptionExplicit(bool aValue);
  // The compiled form is always kept until the source or an option changes;
  // the flag is kept for the hosts that set it.
  bool SaveCompiledCode() const { return FSaveCompiledCode; }
  void SetSaveCompiledCode(bool aValue) { FSaveCompiledCode = aValue; }
  ScriptLimits& Limits() { return FLimits; }

  void SetOnCompileError(TScriptErrorHandler aHandler) { FOnCompileError = std::move(aHandler); }
  void SetOnRuntimeError(TScriptErrorHandler aHandler) { FOnRuntimeError = std::move(aHandler); }

  // ---- compiling ----
  bool Compiled() const { return FCompiled != nullptr; }
  // Compiles when not compiled. A failure goes to the compile-error handler;
  // with the raise flag left set it raises EScriptCompileError, otherwise
  // Compile returns false.
  bool Compile();

  // ---- globals (compiled on demand; names without regard to case) ----
  std::vector<TScriptVariableInfo> Globals();
  bool GlobalExists(std::string_view aName);
  ScriptValue GetGlobal(std::string_view aName);
  // Raises for an unknown name or a constant.
  void SetGlobal(std::string_view aName, ScriptValue aValue);

  // ---- routines ----
  std::vector<std::string> RoutineNames();
  bool RoutineExists(std::string_view aName);
  // Runs a procedure (or a function, ignoring its result) without arguments.
  void ExecuteSubroutine(std::string_view aName);
  // Runs a routine with arguments and returns its result (empty for a
  // procedure). A run-time error goes to the run-time handler and, with the
  // raise flag left set, raises EScriptRuntimeError; Abort raises
  // EScriptAbort without calling the handler.
  ScriptValue ExecuteFunction(std::string_view aName, std::vector<ScriptValue> aArgs = {});
  // The same by a handle, which finds its routine at its first run.
  void ExecuteSubroutine(TScriptRoutineHandle& aHandle);
  ScriptValue ExecuteFunction(TScriptRoutineHandle& aHandle, std::vector<ScriptValue> aArgs = {});
  // Runs the main block, when the script has one.
  void Execute();
  bool Running() const { return FCounters.Runs > 0; }

  // ---- named objects and libraries ----
  // Adds or replaces a named object; allowed at any time, also after compiling.
  // A script compiled before the object is added still reaches it by name
  // when it uses a member of it ("Taxes.Income").
  void AddObject(const std::string& aName, TKIVUObject* aObject);
  // The place of a named object, made when the name is new. It stays that
  // name's for the scripter's life, so a host that sets the same names run
  // after run looks them up once and then sets them with SetObjectAt.
  int ObjectSlot(const std::string& aName) { return NamedObjectSlot(aName, true); }
  // AddObject for the name at aSlot (one ObjectSlot gave).
  void SetObjectAt(int aSlot, TKIVUObject* aObject);
  // Makes a name known as a named object before the object exists, so that
  // any use of it compiles (until added it reads as an undeclared name).
  void DeclareObjectName(const std::string& aName) { NamedObjectSlot(aName, true); }
  // Adds a registered library once; false when no library has that name.
  bool AddLibrary(std::string_view aName);
  bool HasLibrary(std::string_view aName) const;
  std::vector<std::string> LibraryNames() const;
  // The library whose function an unqualified name reaches (program
  // libraries shadow standard ones, the first added winning); '' for none.
  std::string LibraryOfFunction(std::string_view aName);

  // The script-owned objects (created by constructors) still alive.
  std::size_t OwnedObjectCount() const { return FOwned.size(); }

private:
  struct LibraryEntry {
    const ScriptLibraryDef* Def = nullptr;
    std::string Name;
    bool IsStandard = false;
    std::unique_ptr<ScriptDeclarations> Decl;
  };

  void Invalidate();
  void EnsureNotRunning(const char* aWhat) const;
  bool EnsureCompiled();
  const ScriptRoutine& RoutineOrFail(std::string_view aName);
  const ScriptRoutine& RoutineOrFail(TScriptRoutineHandle& aHandle);
  ScriptValue Run(const ScriptRoutine& aRoutine, std::vector<ScriptValue>& aArgs);
  ScriptValue ReportRuntime(std::string aText, SourcePos aPos);
  ScriptRunEnvironment Environment(const CompiledScript& aScript);
  void AddDeclarations(const std::string& aName, bool aStandard, const ScriptLibraryDef* aDef,
                       std::unique_ptr<ScriptDeclarations> aDecl);
  // Libraries in lookup order: program libraries first, in the order added.
  template <class F>
  auto FindInLibraries(std::string_view aLibrary, F aFind) -> decltype(aFind(std::declval<ScriptDeclarations&>()));

  // ScriptCompileEnvironment
  int NamedObjectSlot(std::string_view aName, bool aCreate) override;
  bool UseLibrary(std::string_view aName) override;
  bool IsLibraryName(std::string_view aName) override;
  const ScriptFunctionDef* FindFunction(std::string_view aName, std::string_view aLibrary) override;
  const ScriptValue* FindConstant(std::string_view aName, std::string_view aLibrary) override;
  std::shared_ptr<const ScriptClassDef> FindClass(std::string_view aName, std::string_view aLibrary) override;
  std::vector<int> MemberByRefPositions(std::string_view aName) override;

  // ScriptRuntimeServices
  std::shared_ptr<const ScriptClassDef> ClassOf(const TKIVUObject& aObject) override;
  ScriptValue ObjectValue(TKIVUObject& aObject) override;
  std::shared_ptr<const ScriptClassDef> ClassByName(std::string_view aName) override;
  ScriptValue OwnObject(std::unique_ptr<TKIVUObject> aObject) override;
  std::unique_ptr<TKIVUObject> AdoptObject(TKIVUObject* aObject) override;
  bool OwnsObject(const TKIVUObject* aObject) const override {
    return FOwned.count(const_cast<TKIVUObject*>(aObject)) > 0;
  }
  ScriptValue CallScriptRoutine(std::string_view aName, std::vector<ScriptValue>& aArgs) override;
  bool ScriptRoutineExists(std::string_view aName) override { return RoutineExists(aName); }
  std::weak_ptr<const void> LifeToken() const override { return FLifeToken; }
  void AtRunEnd(std::function<void()> aAction) override;
  void RunEndActions();

  std::string FSource;
  bool FOptionExplicit = false;
  bool FSaveCompiledCode = true;
  ScriptLimits FLimits;
  TScriptErrorHandler FOnCompileError;
  TScriptErrorHandler FOnRuntimeError;

  std::unique_ptr<CompiledScript> FCompiled;
  std::uint64_t FCompileId = 0;  // unique among all scripters' compiled scripts
  const ScriptRoutine* FLastRoutine = nullptr;  // of FCompiled, found by FLastRoutineName
  std::string FLastRoutineName;
  std::vector<ScriptValue> FGlobals;
  std::vector<ScriptNamedObject> FObjects;
  std::unordered_map<std::string, int> FObjectIndex;
  std::vector<LibraryEntry> FLibraries;
  std::unordered_map<std::type_index, std::shared_ptr<const ScriptClassDef>> FClassByType;
  std::vector<std::pair<const std::type_info*, std::shared_ptr<const ScriptClassDef>>> FRecentTypes;
  void RememberType(const std::type_info* aType, const std::shared_ptr<const ScriptClassDef>& aClass);
  // The last object values adapters handed out, taken again for the same
  // live object (a hook reads an accumulator's employer rule on every run).
  std::array<ScriptValue, 4> FRecentValues;
  std::size_t FNextRecentValue = 0;
  struct ClassEntry {
    std::shared_ptr<const ScriptClassDef> Class;
    bool IsStandard = false;
  };
  std::unordered_map<std::string, ClassEntry> FClassIndex;  // unqualified class names
  // An object a constructor made, charged to the run that made it at a
  // nominal size (its texts are charged as texts).
  static constexpr std::size_t kOwnedObjectCharge = 256;
  struct TOwnedObject {
    std::unique_ptr<TKIVUObject> Object;
    ScriptMemoryCharge Charge;
  };
  std::unordered_map<TKIVUObject*, TOwnedObject> FOwned;
  ScriptRunCounters FCounters;
  std::shared_ptr<const void> FLifeToken = std::make_shared<int>(0);
  std::vector<std::function<void()>> FRunEndActions;
};

}  // namespace kivu
