#include "script/engine/scripter.h"

#include <atomic>
#include <istream>
#include <sstream>

#include "script/engine/script_errors.h"
#include "script/engine/script_exceptions.h"
#include "script/engine/script_parser.h"

namespace kivu {

namespace {

// Runs in progress on this thread over all scripters: a script that reaches
// the program, which runs another script, and so on, ends at this depth.
thread_local int gNestedRuns = 0;

int Depth(const ScriptClassDef& c) {
  int d = 0;
  for (const ScriptClassDef* a = c.Ancestor(); a; a = a->Ancestor()) ++d;
  return d;
}

}  // namespace

TatPascalScripter::TatPascalScripter() {
  auto system = std::make_unique<ScriptDeclarations>();
  DeclareScriptSystemClasses(*system);
  // The registered "System" library (the standard routines) joins the
  // engine's own classes: every script has it without a uses clause.
  if (const ScriptLibraryDef* def = FindScriptLibrary("System"); def && def->Init) def->Init(*system);
  AddDeclarations("System", true, nullptr, std::move(system));
}

TatPascalScripter::~TatPascalScripter() = default;

void TatPascalScripter::EnsureNotRunning(const char* aWhat) const {
  if (Running()) throw EKIVUException(std::string("The script cannot ") + aWhat + " while it runs");
}

void TatPascalScripter::Invalidate() {
  EnsureNotRunning("change");
  FCompiled.reset();
  FLastRoutine = nullptr;
  FGlobals.clear();
}

void TatPascalScripter::SetSourceCode(std::string aText) {
  Invalidate();
  FSource = std::move(aText);
}

void TatPascalScripter::LoadSourceFromStream(std::istream& aStream) {
  std::ostringstream text;
  text << aStream.rdbuf();
  SetSourceCode(text.str());
}

void TatPascalScripter::SetSourceLines(const std::vector<std::string>& aLines) {
  std::string text;
  for (std::size_t i = 0; i < aLines.size(); ++i) {
    if (i) text += "\r\n";
    text += aLines[i];
  }
  SetSourceCode(std::move(text));
}

void TatPascalScripter::SetOptionExplicit(bool aValue) {
  if (aValue == FOptionExplicit) return;
  Invalidate();
  FOptionExplicit = aValue;
}

ScriptRunEnvironment TatPascalScripter::Environment(const CompiledScript& aScript) {
  ScriptRunEnvironment env;
  env.Script = &aScript;
  env.Globals = &FGlobals;
  env.Objects = &FObjects;
  env.Services = this;
  env.Limits = &FLimits;
  env.Counters = &FCounters;
  return env;
}

bool TatPascalScripter::Compile() {
  if (FCompiled) return true;
  EnsureNotRunning("be compiled");
  try {
    ScriptParseLimits parseLimits;
    parseLimits.MaxStringLength = FLimits.MaxStringLength;
    parseLimits.MaxNesting = FLimits.MaxNesting;
    auto compiled = CompileScriptUnit(ParseScript(FSource, parseLimits), *this, FOptionExplicit);
    // Globals start at their type's zero, constants and initialised
    // variables at their value, in declaration order.
    std::vector<ScriptValue> globals(compiled->Globals.size());
    for (std::size_t i = 0; i < globals.size(); ++i) globals[i] = ScriptInitialValue(compiled->Globals[i].Type);
    FGlobals.swap(globals);
    ScriptInterpreter interpreter(Environment(*compiled));
    for (std::size_t i = 0; i < compiled->Globals.size(); ++i) {
      const ScriptGlobalInfo& g = compiled->Globals[i];
      if (!g.Init) continue;
      try {
        FGlobals[i] = ScriptConvertForStore(g.Type, interpreter.EvaluateGlobalInit(*g.Init));
      } catch (const ScriptRaised& raised) {
        throw EScriptCompileError(raised.Exception->Message(), g.Pos.Line, g.Pos.Column);
      } catch (const ScriptLimitReached& limit) {
        throw EScriptCompileError(limit.Message, g.Pos.Line, g.Pos.Column);
      } catch (const std::exception& ex) {
        throw EScriptCompileError(ex.what(), g.Pos.Line, g.Pos.Column);
      }
    }
    FCompiled = std::move(compiled);
    static std::atomic<std::uint64_t> compileIds{0};
    FCompileId = ++compileIds;
    return true;
  } catch (const EScriptCompileError& error) {
    FGlobals.clear();
    std::string text = error.what();
    bool raise = true;
    if (FOnCompileError) FOnCompileError(text, error.Line(), error.Column(), raise);
    if (raise) throw EScriptCompileError(text, error.Line(), error.Column());
    return false;
  }
}

bool TatPascalScripter::EnsureCompiled() { return FCompiled || Compile(); }

std::vector<TScriptVariableInfo> TatPascalScripter::Globals() {
  std::vector<TScriptVariableInfo> list;
  if (!EnsureCompiled()) return list;
  for (std::size_t i = 0; i < FCompiled->Globals.size(); ++i)
    list.push_back({FCompiled->Globals[i].Name, FCompiled->Globals[i].IsConstant, FGlobals[i]});
  return list;
}

bool TatPascalScripter::GlobalExists(std::string_view aName) {
  return EnsureCompiled() && FCompiled->FindGlobal(aName) >= 0;
}

ScriptValue TatPascalScripter::GetGlobal(std::string_view aName) {
  const int slot = EnsureCompiled() ? FCompiled->FindGlobal(aName) : -1;
  if (slot < 0) throw EKIVUException("The script has no global variable '" + std::string(aName) + "'");
  return FGlobals[slot];
}

void TatPascalScripter::SetGlobal(std::string_view aName, ScriptValue aValue) {
  const int slot = EnsureCompiled() ? FCompiled->FindGlobal(aName) : -1;
  if (slot < 0) throw EKIVUException("The script has no global variable '" + std::string(aName) + "'");
  const ScriptGlobalInfo& g = FCompiled->Globals[slot];
  if (g.IsConstant) throw EKIVUException("Cannot assign to the constant '" + g.Name + "'");
  FGlobals[slot] = ScriptConvertForStore(g.Type, aValue);
}

std::vector<std::string> TatPascalScripter::RoutineNames() {
  std::vector<std::string> names;
  if (!EnsureCompiled()) return names;
  for (const ScriptRoutine* r : FCompiled->Routines) names.push_back(r->Name);
  return names;
}

bool TatPascalScripter::RoutineExists(std::string_view aName) {
  return EnsureCompiled() && FCompiled->FindRoutine(aName) != nullptr;
}

const ScriptRoutine& TatPascalScripter::RoutineOrFail(std::string_view aName) {
  // A hook calls the same routine run after run: the last one found is kept
  // until the script changes.
  if (FLastRoutine && aName == FLastRoutineName) return *FLastRoutine;
  const ScriptRoutine* r = FCompiled->FindRoutine(aName);
  if (!r) throw EKIVUException("The script has no routine '" + std::string(aName) + "'");
  FLastRoutineName.assign(aName);
  FLastRoutine = r;
  return *r;
}

void TatPascalScripter::ExecuteSubroutine(std::string_view aName) { ExecuteFunction(aName); }

const ScriptRoutine& TatPascalScripter::RoutineOrFail(TScriptRoutineHandle& aHandle) {
  if (aHandle.Routine && aHandle.CompileId == FCompileId) return *aHandle.Routine;
  aHandle.Routine = &RoutineOrFail(aHandle.Name);
  aHandle.CompileId = FCompileId;
  return *aHandle.Routine;
}

void TatPascalScripter::ExecuteSubroutine(TScriptRoutineHandle& aHandle) {
  if (!EnsureCompiled()) return;
  std::vector<ScriptValue> args;
  Run(RoutineOrFail(aHandle), args);
}

ScriptValue TatPascalScripter::ExecuteFunction(TScriptRoutineHandle& aHandle, std::vector<ScriptValue> aArgs) {
  if (!EnsureCompiled()) return {};
  const ScriptRoutine& r = RoutineOrFail(aHandle);
  if (aArgs.size() > r.Params.size())
    throw EKIVUException("Too many arguments for '" + r.Name + "'");
  return Run(r, aArgs);
}

ScriptValue TatPascalScripter::ExecuteFunction(std::string_view aName, std::vector<ScriptValue> aArgs) {
  if (!EnsureCompiled()) return {};
  const ScriptRoutine& r = RoutineOrFail(aName);
  if (aArgs.size() > r.Params.size())
    throw EKIVUException("Too many arguments for '" + r.Name + "'");
  return Run(r, aArgs);
}

void TatPascalScripter::Execute() {
  if (!EnsureCompiled() || !FCompiled->Unit->Main) return;
  std::vector<ScriptValue> none;
  Run(*FCompiled->Unit->Main, none);
}

ScriptValue TatPascalScripter::ReportRuntime(std::string aText, SourcePos aPos) {
  bool raise = true;
  if (FOnRuntimeError) FOnRuntimeError(aText, aPos.Line, aPos.Column, raise);
  if (raise) throw EScriptRuntimeError(aText, aPos.Line, aPos.Column);
  return {};
}

ScriptValue TatPascalScripter::Run(const ScriptRoutine& aRoutine, std::vector<ScriptValue>& aArgs) {
  if (gNestedRuns >= FLimits.MaxNestedRuns)
    return ReportRuntime("Too many script runs inside each other (more than " +
                             std::to_string(FLimits.MaxNestedRuns) + ")",
                         aRoutine.Pos);
  struct RunGuard {
    TatPascalScripter& S;
    ScriptRunCounters& C;
    explicit RunGuard(TatPascalScripter& s) : S(s), C(s.FCounters) {
      if (C.Runs++ == 0) {  // the budgets are per outermost run
        C.Steps = 0;
        // An account that nothing charged to it holds any more is empty and
        // is taken again; values kept from earlier runs keep theirs.
        if (!C.Memory || C.Memory.use_count() != 1) C.Memory = std::make_shared<ScriptMemoryAccount>();
      }
      if (gNestedRuns++ == 0) ScriptStackBase() = reinterpret_cast<const char*>(this);
    }
    ~RunGuard() {
      if (--C.Runs == 0 && !S.FRunEndActions.empty()) S.RunEndActions();
      if (--gNestedRuns == 0) ScriptStackBase() = nullptr;
    }
  } guard(*this);
  // What this run makes on this thread is charged to it, also while a run
  // of another scripter nested in it has ended.
  const ScriptMemoryScope memory(FCounters.Memory);
  // The compiled form stays alive for the run: it cannot change while any
  // run of this scripter is in progress.
  const CompiledScript& script = *FCompiled;
  try {
    ScriptInterpreter interpreter(Environment(script));
    return interpreter.Call(aRoutine, aArgs);
  } catch (const ScriptRaised& raised) {
    if (SameScriptName(raised.Exception->ClassName(), "EAbort")) throw EScriptAbort();
    return ReportRuntime(raised.Exception->Message(), raised.Pos);
  } catch (const ScriptLimitReached& limit) {
    return ReportRuntime(limit.Message, limit.Pos);
  } catch (const EScriptRuntimeError&) {
    throw;  // reported by the run that raised it
  } catch (const std::exception& ex) {
    return ReportRuntime(ex.what(), aRoutine.Pos);
  }
}

void TatPascalScripter::AddObject(const std::string& aName, TKIVUObject* aObject) {
  SetObjectAt(NamedObjectSlot(aName, true), aObject);
}

void TatPascalScripter::SetObjectAt(int aSlot, TKIVUObject* aObject) {
  ScriptNamedObject& o = FObjects.at(static_cast<std::size_t>(aSlot));
  o.Added = true;
  if (!aObject) {
    o.Value = ScriptValue::Nil();
  } else if (o.Recent.IsObject() && !o.Recent.IsNil() && o.Recent.RawObject().Handle.Get() == aObject) {
    // The same object, still alive (a freed object's handle reads null).
    o.Value = o.Recent;
  } else {
    o.Value = ScriptValue::Object(aObject, ClassOf(*aObject));
    o.Recent = o.Value;
  }
}

void TatPascalScripter::AddDeclarations(const std::string& aName, bool aStandard, const ScriptLibraryDef* aDef,
                                        std::unique_ptr<ScriptDeclarations> aDecl) {
  // Program libraries shadow the standard ones; otherwise the first wins.
  for (const auto& c : aDecl->Classes()) {
    auto [it, added] = FClassIndex.try_emplace(ScriptNameKey(c->Name()), ClassEntry{c, aStandard});
    if (!added && it->second.IsStandard && !aStandard) it->second = ClassEntry{c, aStandard};
  }
  FLibraries.push_back({aDef, aName, aStandard, std::move(aDecl)});
  // Ancestors are linked whichever library is added first: the new
  // library's classes to ancestors known so far, and classes of libraries
  // added before to ancestors the new library declares.
  for (const auto& l : FLibraries)
    for (const auto& c : l.Decl->Classes())
      if (!c->Ancestor() && !c->AncestorName().empty())
        if (auto a = FindClass(c->AncestorName(), {}); a && a.get() != c.get()) c->SetAncestor(a.get());
  // A new library may give objects another class.
  FClassByType.clear();
  FRecentTypes.clear();
  for (ScriptNamedObject& o : FObjects) o.Recent = ScriptValue();
  FRecentValues.fill(ScriptValue());
}

bool TatPascalScripter::AddLibrary(std::string_view aName) {
  if (HasLibrary(aName)) return true;
  const ScriptLibraryDef* def = FindScriptLibrary(aName);
  if (!def) return false;
  auto decl = std::make_unique<ScriptDeclarations>();
  if (def->Init) def->Init(*decl);
  AddDeclarations(def->Name, def->IsStandard, def, std::move(decl));
  return true;
}

bool TatPascalScripter::HasLibrary(std::string_view aName) const {
  for (const auto& l : FLibraries)
    if (SameScriptName(l.Name, aName)) return true;
  return false;
}

std::vector<std::string> TatPascalScripter::LibraryNames() const {
  std::vector<std::string> names;
  for (const auto& l : FLibraries)
    if (l.Def) names.push_back(l.Name);
  return names;
}

std::string TatPascalScripter::LibraryOfFunction(std::string_view aName) {
  const ScriptFunctionDef* f = FindFunction(aName, {});
  if (!f) return {};
  for (const auto& l : FLibraries)
    if (l.Decl->FindFunction(aName) == f) return l.Name;
  return {};
}

template <class F>
auto TatPascalScripter::FindInLibraries(std::string_view aLibrary, F aFind)
    -> decltype(aFind(std::declval<ScriptDeclarations&>())) {
  // Program libraries shadow the standard ones; among each, the first added wins.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& l : FLibraries) {
      if (l.IsStandard != (pass == 1)) continue;
      if (!aLibrary.empty() && !SameScriptName(l.Name, aLibrary)) continue;
      if (auto found = aFind(*l.Decl)) return found;
    }
  return {};
}

int TatPascalScripter::NamedObjectSlot(std::string_view aName, bool aCreate) {
  // A script knows a handful of named objects: a scan finds one without
  // making a folded key.
  constexpr std::size_t kScanned = 16;
  if (FObjects.size() <= kScanned) {
    for (std::size_t i = 0; i < FObjects.size(); ++i)
      if (SameScriptName(FObjects[i].Name, aName)) return static_cast<int>(i);
    if (!aCreate) return -1;
  }
  const std::string key = ScriptNameKey(aName);
  if (auto it = FObjectIndex.find(key); it != FObjectIndex.end()) return it->second;
  if (!aCreate) return -1;
  const int slot = static_cast<int>(FObjects.size());
  FObjects.push_back({std::string(aName), ScriptValue::Nil(), false});
  FObjectIndex.emplace(key, slot);
  return slot;
}

bool TatPascalScripter::UseLibrary(std::string_view aName) { return AddLibrary(aName); }

bool TatPascalScripter::IsLibraryName(std::string_view aName) { return HasLibrary(aName); }

const ScriptFunctionDef* TatPascalScripter::FindFunction(std::string_view aName, std::string_view aLibrary) {
  return FindInLibraries(aLibrary, [&](ScriptDeclarations& d) { return d.FindFunction(aName); });
}

const ScriptValue* TatPascalScripter::FindConstant(std::string_view aName, std::string_view aLibrary) {
  return FindInLibraries(aLibrary, [&](ScriptDeclarations& d) { return d.FindConstant(aName); });
}

std::shared_ptr<const ScriptClassDef> TatPascalScripter::FindClass(std::string_view aName,
                                                                   std::string_view aLibrary) {
  if (aLibrary.empty()) {
    auto it = FClassIndex.find(ScriptNameKey(aName));
    return it == FClassIndex.end() ? nullptr : it->second.Class;
  }
  return FindInLibraries(aLibrary, [&](ScriptDeclarations& d) { return d.FindClass(aName); });
}

std::vector<int> TatPascalScripter::MemberByRefPositions(std::string_view aName) {
  std::vector<int> common;
  bool first = true;
  for (const auto& l : FLibraries)
    for (const auto& c : l.Decl->Classes()) {
      for (const auto& p : c->Properties())
        if (SameScriptName(p->Name, aName)) return {};
      for (const auto& m : c->Methods()) {
        if (!SameScriptName(m->Name, aName)) continue;
        if (first) {
          common = m->ByRefPositions;
          first = false;
        } else {
          std::vector<int> kept;
          for (int pos : common)
            if (m->IsByRef(pos)) kept.push_back(pos);
          common.swap(kept);
        }
      }
    }
  return common;
}

std::shared_ptr<const ScriptClassDef> TatPascalScripter::ClassByName(std::string_view aName) {
  return FindClass(aName, {});
}

std::shared_ptr<const ScriptClassDef> TatPascalScripter::ClassOf(const TKIVUObject& aObject) {
  // The class of the object's own name when declared and it accepts the
  // object (two libraries may declare different classes under one name);
  // otherwise the most derived declared class the object belongs to.
  // Exception objects carry their class name per object; other objects are
  // looked up once per type.
  // The few types a run meets over and over are found by their type's
  // address first; exception types never enter either cache.
  const std::type_info* typeInfo = &typeid(aObject);
  for (const auto& [seen, cls] : FRecentTypes)
    if (seen == typeInfo) return cls;
  if (dynamic_cast<const ScriptExceptionObject*>(&aObject)) return FindClass(aObject.ClassName(), {});
  const std::type_index type(*typeInfo);
  if (auto it = FClassByType.find(type); it != FClassByType.end()) {
    RememberType(typeInfo, it->second);
    return it->second;
  }
  std::shared_ptr<const ScriptClassDef> best = FindClass(aObject.ClassName(), {});
  if (best && !best->IsInstance(aObject)) best = nullptr;
  if (!best)
    for (const auto& l : FLibraries)
      for (const auto& c : l.Decl->Classes())
        if (c->IsInstance(aObject) && (!best || Depth(*c) > Depth(*best))) best = c;
  FClassByType.emplace(type, best);
  RememberType(typeInfo, best);
  return best;
}

ScriptValue TatPascalScripter::ObjectValue(TKIVUObject& aObject) {
  // A freed object's handle reads null, so a value kept for it never
  // matches an object made since at the same address.
  for (const ScriptValue& v : FRecentValues)
    if (v.IsObject() && !v.IsNil() && v.RawObject().Handle.Get() == &aObject) return v;
  ScriptValue v = ScriptValue::Object(&aObject, ClassOf(aObject));
  FRecentValues[FNextRecentValue] = v;
  FNextRecentValue = (FNextRecentValue + 1) % FRecentValues.size();
  return v;
}

void TatPascalScripter::RememberType(const std::type_info* aType, const std::shared_ptr<const ScriptClassDef>& aClass) {
  constexpr std::size_t kRecentTypes = 16;
  if (FRecentTypes.size() < kRecentTypes) FRecentTypes.emplace_back(aType, aClass);
}

ScriptValue TatPascalScripter::OwnObject(std::unique_ptr<TKIVUObject> aObject) {
  TKIVUObject* raw = aObject.get();
  if (!raw) return ScriptValue::Nil();
  FOwned.emplace(raw, TOwnedObject{std::move(aObject), ScriptMemoryCharge(kOwnedObjectCharge)});
  return ScriptValue::Object(raw, ClassOf(*raw));
}

ScriptValue TatPascalScripter::CallScriptRoutine(std::string_view aName, std::vector<ScriptValue>& aArgs) {
  if (!EnsureCompiled()) return {};
  const ScriptRoutine& r = RoutineOrFail(aName);
  if (aArgs.size() > r.Params.size()) throw EKIVUException("Too many arguments for '" + r.Name + "'");
  return Run(r, aArgs);
}

std::unique_ptr<TKIVUObject> TatPascalScripter::AdoptObject(TKIVUObject* aObject) {
  auto it = FOwned.find(aObject);
  if (it == FOwned.end()) return nullptr;
  std::unique_ptr<TKIVUObject> owned = std::move(it->second.Object);
  FOwned.erase(it);
  return owned;
}

void TatPascalScripter::AtRunEnd(std::function<void()> aAction) {
  if (FCounters.Runs == 0) {
    aAction();
    return;
  }
  FRunEndActions.push_back(std::move(aAction));
}

void TatPascalScripter::RunEndActions() {
  if (FRunEndActions.empty()) return;
  std::vector<std::function<void()>> actions;
  actions.swap(FRunEndActions);
  for (auto& action : actions) action();
}

}  // namespace kivu
