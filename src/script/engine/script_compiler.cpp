#include "script/engine/script_compiler.h"

#include <algorithm>
#include <cstring>

#include "script/engine/script_binding.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_routine_code.h"

namespace kivu {

const ScriptRoutine* CompiledScript::FindRoutine(std::string_view aName) const {
  auto it = RoutineIndex.find(ScriptNameKey(aName));
  return it == RoutineIndex.end() ? nullptr : Routines[it->second];
}

int CompiledScript::FindGlobal(std::string_view aName) const {
  auto it = GlobalIndex.find(ScriptNameKey(aName));
  return it == GlobalIndex.end() ? -1 : it->second;
}

namespace {

[[noreturn]] void FailAt(const std::string& aMessage, SourcePos aPos) {
  throw EScriptCompileError(aMessage, aPos.Line, aPos.Column);
}

enum class Usage { uValue, uMemberBase, uTarget };

struct LocalEntry {
  bool IsRef = false;
  bool IsConst = false;
  int Slot = -1;
  ScriptVarType Type = ScriptVarType::svtVariant;
};

struct IntrinsicInfo {
  const char* Name;
  ScriptIntrinsic Id;
  int MinArgs, MaxArgs;
};

constexpr IntrinsicInfo kIntrinsics[] = {
    {"Inc", ScriptIntrinsic::sinInc, 1, 2},          {"Dec", ScriptIntrinsic::sinDec, 1, 2},
    {"Length", ScriptIntrinsic::sinLength, 1, 1},    {"Assigned", ScriptIntrinsic::sinAssigned, 1, 1},
    {"Abort", ScriptIntrinsic::sinAbort, 0, 0},      {"Ord", ScriptIntrinsic::sinOrd, 1, 1},
};

const IntrinsicInfo* FindIntrinsic(std::string_view aName) {
  for (const auto& i : kIntrinsics)
    if (SameScriptName(i.Name, aName)) return &i;
  return nullptr;
}

class Binder {
public:
  Binder(CompiledScript& aScript, ScriptCompileEnvironment& aEnv, bool aExplicit)
      : S(aScript), E(aEnv), Explicit(aExplicit) {}

  void Run() {
    ScriptUnit& unit = *S.Unit;
    for (auto& [name, pos] : unit.Uses)
      if (!E.UseLibrary(name)) FailAt("Library '" + name + "' not found", pos);
    for (auto& d : unit.Globals) {
      const std::string key = ScriptNameKey(d.Name);
      if (S.GlobalIndex.count(key)) FailAt("Identifier redeclared: '" + d.Name + "'", d.Pos);
      d.Slot = static_cast<int>(S.Globals.size());
      S.GlobalIndex.emplace(key, d.Slot);
      S.Globals.push_back({d.Name, d.Pos, d.IsConstant, d.Type, d.Init.get()});
    }
    for (auto& r : unit.Routines) {
      const std::string key = ScriptNameKey(r->Name);
      if (S.RoutineIndex.count(key) || S.GlobalIndex.count(key))
        FailAt("Identifier redeclared: '" + r->Name + "'", r->Pos);
      r->Index = static_cast<int>(S.Routines.size());
      S.RoutineIndex.emplace(key, r->Index);
      S.Routines.push_back(r.get());
    }
    // Constant and initial-value expressions see the globals declared before.
    BeginRoutine(nullptr);
    for (auto& d : unit.Globals)
      if (d.Init) BindExpr(*d.Init, Usage::uValue);
    // The main block first: a name it uses without a declaration (no
    // OptionExplicit) is a script-wide variable, which the routines then see
    // too, so a handler reads what the main block kept there.
    if (unit.Main) BindRoutine(*unit.Main, true);
    for (auto& r : unit.Routines) BindRoutine(*r, false);
  }

private:
  void BeginRoutine(ScriptRoutine* aRoutine) {
    R = aRoutine;
    Locals.clear();
    HandlerVars.clear();
  }

  int NewSlot(ScriptVarType aType) {
    R->SlotTypes.push_back(aType);
    return R->FrameSize++;
  }

  void AddLocal(const std::string& aName, SourcePos aPos, LocalEntry aEntry) {
    if (!Locals.emplace(ScriptNameKey(aName), aEntry).second) FailAt("Identifier redeclared: '" + aName + "'", aPos);
  }

  void BindRoutine(ScriptRoutine& r, bool aMain) {
    BeginRoutine(&r);
    InMain = aMain;
    if (r.IsFunction) r.ResultSlot = NewSlot(ScriptVarTypeOf(r.ResultTypeName));
    for (auto& p : r.Params) {
      LocalEntry e;
      e.Type = p.Type;
      e.IsConst = p.Mode == ScriptParamMode::spmConst;
      if (p.Mode == ScriptParamMode::spmVar || p.Mode == ScriptParamMode::spmOut) {
        if (p.Default) FailAt("A var parameter cannot have a default value", p.Pos);
        e.IsRef = true;
        e.Slot = p.Slot = r.RefCount++;
      } else {
        e.Slot = p.Slot = NewSlot(p.Type);
      }
      if (p.Default) BindExpr(*p.Default, Usage::uValue);
      AddLocal(p.Name, p.Pos, e);
    }
    for (auto& d : r.Locals) {
      if (d.Init) BindExpr(*d.Init, Usage::uValue);
      LocalEntry e;
      e.Type = d.Type;
      e.IsConst = d.IsConstant;
      e.Slot = d.Slot = NewSlot(d.Type);
      AddLocal(d.Name, d.Pos, e);
    }
    BindStmt(*r.Body);
    R = nullptr;
  }

  // ---- statements ----

  void BindStmts(std::vector<ScriptStmtPtr>& aList) {
    for (auto& s : aList) BindStmt(*s);
  }

  void BindStmt(ScriptStmt& s) {
    switch (s.Kind) {
      case ScriptStmtKind::sskEmpty: break;
      case ScriptStmtKind::sskBreak:
      case ScriptStmtKind::sskContinue:
        if (LoopDepth == 0) FailAt("BREAK or CONTINUE outside of a loop", s.Pos);
        break;
      case ScriptStmtKind::sskCompound: BindStmts(s.Body); break;
      case ScriptStmtKind::sskAssign:
        BindExpr(*s.Value, Usage::uValue);
        s.StoreType = BindTarget(*s.Target);
        break;
      case ScriptStmtKind::sskCall: BindCallStatement(*s.Target); break;
      case ScriptStmtKind::sskIf:
        BindExpr(*s.Value, Usage::uValue);
        BindStmt(*s.Then);
        if (s.Else) BindStmt(*s.Else);
        break;
      case ScriptStmtKind::sskCase:
        BindExpr(*s.Value, Usage::uValue);
        for (auto& b : s.Branches) {
          for (auto& [low, high] : b.Labels) {
            BindExpr(*low, Usage::uValue);
            if (high) BindExpr(*high, Usage::uValue);
          }
          BindStmt(*b.Body);
        }
        BindStmts(s.ElseBody);
        break;
      case ScriptStmtKind::sskFor:
        BindExpr(*s.Value, Usage::uValue);
        BindExpr(*s.Limit, Usage::uValue);
        s.StoreType = BindTarget(*s.Target);
        if (s.Target->Kind != ScriptExprKind::sekLocal && s.Target->Kind != ScriptExprKind::sekGlobal &&
            s.Target->Kind != ScriptExprKind::sekRefParam)
          FailAt("For loop control variable must be a simple variable", s.Target->Pos);
        ++LoopDepth;
        BindStmt(*s.Then);
        --LoopDepth;
        break;
      case ScriptStmtKind::sskWhile:
        BindExpr(*s.Value, Usage::uValue);
        ++LoopDepth;
        BindStmt(*s.Then);
        --LoopDepth;
        break;
      case ScriptStmtKind::sskRepeat:
        ++LoopDepth;
        BindStmts(s.Body);
        --LoopDepth;
        BindExpr(*s.Value, Usage::uValue);
        break;
      case ScriptStmtKind::sskExit:
        if (s.Target) {
          if (!R || R->ResultSlot < 0) FailAt("Exit with a value is allowed only in a function", s.Pos);
          BindExpr(*s.Target, Usage::uValue);
          s.StoreType = R->SlotTypes[R->ResultSlot];
        }
        break;
      case ScriptStmtKind::sskTryFinally:
        BindStmts(s.Body);
        BindStmts(s.ElseBody);
        break;
      case ScriptStmtKind::sskTryExcept:
        BindStmts(s.Body);
        for (auto& h : s.Handlers) {
          h.Class = E.FindClass(h.ClassName, {});
          if (!h.Class) FailAt("Undeclared identifier: '" + h.ClassName + "'", h.Pos);
          if (!h.VarName.empty()) {
            h.VarSlot = NewSlot(ScriptVarType::svtVariant);
            HandlerVars.emplace_back(ScriptNameKey(h.VarName), h.VarSlot);
          }
          BindStmt(*h.Body);
          if (!h.VarName.empty()) HandlerVars.pop_back();
        }
        BindStmts(s.ElseBody);
        break;
      case ScriptStmtKind::sskRaise:
        if (s.Target) BindExpr(*s.Target, Usage::uValue);
        break;
    }
  }

  void BindCallStatement(ScriptExpr& e) {
    BindExpr(e, Usage::uValue);
    switch (e.Kind) {
      case ScriptExprKind::sekRoutineCall:
      case ScriptExprKind::sekLibraryCall:
      case ScriptExprKind::sekIntrinsicCall:
      case ScriptExprKind::sekMember:
      case ScriptExprKind::sekIndex:
      case ScriptExprKind::sekNamedObject: return;
      default: FailAt("Statement expected", e.Pos);
    }
  }

  // Binds an assignment target; returns the type the stored value takes.
  ScriptVarType BindTarget(ScriptExpr& e) {
    switch (e.Kind) {
      case ScriptExprKind::sekName: {
        BindName(e, Usage::uTarget);
        if (e.Kind == ScriptExprKind::sekLocal || e.Kind == ScriptExprKind::sekRefParam) return TargetType;
        if (e.Kind == ScriptExprKind::sekGlobal) {
          const ScriptGlobalInfo& g = S.Globals[e.Slot];
          if (g.IsConstant) FailAt("Cannot assign to a constant: '" + g.Name + "'", e.Pos);
          return g.Type;
        }
        FailAt("Left side cannot be assigned to", e.Pos);
      }
      case ScriptExprKind::sekMember:
      case ScriptExprKind::sekIndex:
        BindExpr(e, Usage::uValue);
        if (e.Kind != ScriptExprKind::sekMember && e.Kind != ScriptExprKind::sekIndex)
          FailAt("Left side cannot be assigned to", e.Pos);
        return ScriptVarType::svtVariant;
      default: FailAt("Left side cannot be assigned to", e.Pos);
    }
  }

  // ---- expressions ----

  void BindArgs(ScriptExpr& e) {
    for (auto& a : e.Args) BindExpr(*a, Usage::uValue);
  }

  void BindExpr(ScriptExpr& e, Usage aUsage) {
    switch (e.Kind) {
      case ScriptExprKind::sekName: BindName(e, aUsage); return;
      case ScriptExprKind::sekCall: BindCall(e); return;
      case ScriptExprKind::sekMember: BindMember(e); return;
      case ScriptExprKind::sekIndex:
        BindExpr(*e.Left, Usage::uMemberBase);
        BindArgs(e);
        return;
      case ScriptExprKind::sekUnary: BindExpr(*e.Left, Usage::uValue); return;
      case ScriptExprKind::sekBinary:
        BindExpr(*e.Left, Usage::uValue);
        BindExpr(*e.Right, Usage::uValue);
        return;
      case ScriptExprKind::sekArray: BindArgs(e); return;
      case ScriptExprKind::sekIs:
        BindExpr(*e.Left, Usage::uValue);
        if (auto c = E.FindClass(e.Name, {})) e.Value = ScriptValue::ClassRef(c);
        else FailAt("Undeclared identifier: '" + e.Name + "'", e.Pos);
        return;
      default: return;  // literals and forms bound already
    }
  }

  // Looks a name up among the script's own names; true when found.
  bool BindScriptName(ScriptExpr& e, Usage aUsage) {
    const std::string key = ScriptNameKey(e.Name);
    for (auto it = HandlerVars.rbegin(); it != HandlerVars.rend(); ++it)
      if (it->first == key) {
        e.Kind = ScriptExprKind::sekLocal;
        e.Slot = it->second;
        TargetType = ScriptVarType::svtVariant;
        return true;
      }
    if (R) {
      auto it = Locals.find(key);
      if (it != Locals.end()) {
        if (aUsage == Usage::uTarget && it->second.IsConst)
          FailAt("Cannot assign to a constant: '" + e.Name + "'", e.Pos);
        e.Kind = it->second.IsRef ? ScriptExprKind::sekRefParam : ScriptExprKind::sekLocal;
        e.Slot = it->second.Slot;
        TargetType = it->second.Type;
        return true;
      }
      if (R->ResultSlot >= 0 && (key == "RESULT" || (aUsage == Usage::uTarget && SameScriptName(e.Name, R->Name)))) {
        e.Kind = ScriptExprKind::sekLocal;
        e.Slot = R->ResultSlot;
        TargetType = R->SlotTypes[R->ResultSlot];
        return true;
      }
    }
    if (auto it = S.GlobalIndex.find(key); it != S.GlobalIndex.end()) {
      e.Kind = ScriptExprKind::sekGlobal;
      e.Slot = it->second;
      TargetType = S.Globals[e.Slot].Type;
      return true;
    }
    if (auto it = S.RoutineIndex.find(key); it != S.RoutineIndex.end() && aUsage != Usage::uTarget) {
      MakeRoutineCall(e, *S.Routines[it->second], {});
      return true;
    }
    return false;
  }

  bool IsScriptVariable(const std::string& aKey) const {
    for (const auto& h : HandlerVars)
      if (h.first == aKey) return true;
    if (R && (Locals.count(aKey) || (R->ResultSlot >= 0 && aKey == "RESULT"))) return true;
    return S.GlobalIndex.count(aKey) > 0;
  }

  void BindName(ScriptExpr& e, Usage aUsage) {
    if (BindScriptName(e, aUsage)) return;
    if (int slot = E.NamedObjectSlot(e.Name, false); slot >= 0) {
      e.Kind = ScriptExprKind::sekNamedObject;
      e.Slot = slot;
      return;
    }
    if (aUsage != Usage::uTarget && BindOutsideName(e, {})) return;
    if (aUsage == Usage::uMemberBase) {
      // An object the host has not added yet: found by name when the script
      // runs, so a script may compile before its host adds "Taxes".
      e.Kind = ScriptExprKind::sekNamedObject;
      e.Slot = E.NamedObjectSlot(e.Name, true);
      return;
    }
    if (!Explicit) {
      DeclareImplicit(e);
      return;
    }
    FailAt("Undeclared identifier: '" + e.Name + "'", e.Pos);
  }

  // Library members, constants, classes and the words every script knows.
  bool BindOutsideName(ScriptExpr& e, std::string_view aLibrary, int aArgCount = 0) {
    if (aLibrary.empty()) {
      if (SameScriptName(e.Name, "True") || SameScriptName(e.Name, "False")) {
        e.Kind = ScriptExprKind::sekLiteral;
        e.Value = ScriptValue(SameScriptName(e.Name, "True"));
        return true;
      }
      if (SameScriptName(e.Name, "Null") || SameScriptName(e.Name, "Unassigned")) {
        e.Kind = ScriptExprKind::sekLiteral;
        e.Value = SameScriptName(e.Name, "Null") ? ScriptValue::Null() : ScriptValue();
        return true;
      }
      if (const IntrinsicInfo* in = FindIntrinsic(e.Name); in && in->MinArgs == 0) {
        e.Kind = ScriptExprKind::sekIntrinsicCall;
        e.Intrinsic = in->Id;
        return true;
      }
    }
    if (const ScriptFunctionDef* f = E.FindFunction(e.Name, aLibrary)) {
      CheckArgCount(e, f->Name, aArgCount, f->ArgCount - f->DefaultCount, f->ArgCount);
      e.Kind = ScriptExprKind::sekLibraryCall;
      e.Function = f;
      return true;
    }
    if (const ScriptValue* c = E.FindConstant(e.Name, aLibrary)) {
      e.Kind = ScriptExprKind::sekLiteral;
      e.Value = *c;
      return true;
    }
    if (auto c = E.FindClass(e.Name, aLibrary)) {
      e.Kind = ScriptExprKind::sekLiteral;
      e.Value = ScriptValue::ClassRef(c);
      return true;
    }
    return false;
  }

  void DeclareImplicit(ScriptExpr& e) {
    // Without OptionExplicit a new name is a variable of the routine it first
    // appears in; in the main block it is a global.
    if (R && !InMain) {
      LocalEntry entry;
      entry.Slot = NewSlot(ScriptVarType::svtVariant);
      Locals.emplace(ScriptNameKey(e.Name), entry);
      e.Kind = ScriptExprKind::sekLocal;
      e.Slot = entry.Slot;
    } else {
      const int slot = static_cast<int>(S.Globals.size());
      S.GlobalIndex.emplace(ScriptNameKey(e.Name), slot);
      S.Globals.push_back({e.Name, e.Pos, false, ScriptVarType::svtVariant, nullptr});
      e.Kind = ScriptExprKind::sekGlobal;
      e.Slot = slot;
    }
    TargetType = ScriptVarType::svtVariant;
  }

  static void CheckArgCount(const ScriptExpr& e, const std::string& aName, int aGiven, int aMin, int aMax) {
    if (aGiven < aMin) FailAt("Not enough actual parameters for '" + aName + "'", e.Pos);
    if (aGiven > aMax) FailAt("Too many actual parameters for '" + aName + "'", e.Pos);
  }

  void MakeRoutineCall(ScriptExpr& e, ScriptRoutine& r, std::vector<ScriptExprPtr> aArgs) {
    int required = 0;
    for (const auto& p : r.Params)
      if (!p.Default) ++required;
    CheckArgCount(e, r.Name, static_cast<int>(aArgs.size()), required, static_cast<int>(r.Params.size()));
    e.Kind = ScriptExprKind::sekRoutineCall;
    e.Slot = r.Index;
    e.Args = std::move(aArgs);
    for (std::size_t i = 0; i < e.Args.size(); ++i) {
      const ScriptParam& p = r.Params[i];
      if (p.Mode == ScriptParamMode::spmVar || p.Mode == ScriptParamMode::spmOut) BindVarArg(*e.Args[i], r.Name, i);
      else BindExpr(*e.Args[i], Usage::uValue);
    }
  }

  // A by-reference argument must be a variable of the script.
  void BindVarArg(ScriptExpr& a, const std::string& aRoutine, std::size_t aIndex) {
    if (a.Kind == ScriptExprKind::sekName) {
      BindName(a, Usage::uTarget);
      if (a.Kind == ScriptExprKind::sekLocal || a.Kind == ScriptExprKind::sekRefParam ||
          (a.Kind == ScriptExprKind::sekGlobal && !S.Globals[a.Slot].IsConstant))
        return;
    }
    FailAt("Argument " + std::to_string(aIndex + 1) + " of '" + aRoutine + "' must be a variable", a.Pos);
  }

  void BindCall(ScriptExpr& e) {
    ScriptExpr& callee = *e.Left;
    if (callee.Kind == ScriptExprKind::sekMember) {
      // obj.Method(args): one member node that carries the arguments.
      auto member = std::move(e.Left);
      e.Kind = ScriptExprKind::sekMember;
      e.Name = member->Name;
      e.Pos = member->Pos;
      e.HasArgs = true;
      e.Left = std::move(member->Left);
      BindMember(e);
      return;
    }
    if (callee.Kind != ScriptExprKind::sekName) FailAt("Routine expected", e.Pos);
    const std::string name = callee.Name;
    const std::string key = ScriptNameKey(name);
    // Script routines, unless a local or global of that name hides them.
    const bool hidden = IsScriptVariable(key);
    if (!hidden) {
      if (auto it = S.RoutineIndex.find(key); it != S.RoutineIndex.end()) {
        std::vector<ScriptExprPtr> args = std::move(e.Args);
        e.Left.reset();
        MakeRoutineCall(e, *S.Routines[it->second], std::move(args));
        return;
      }
      if (const IntrinsicInfo* in = FindIntrinsic(name)) {
        CheckArgCount(e, in->Name, static_cast<int>(e.Args.size()), in->MinArgs, in->MaxArgs);
        e.Kind = ScriptExprKind::sekIntrinsicCall;
        e.Intrinsic = in->Id;
        e.Left.reset();
        if (in->Id == ScriptIntrinsic::sinInc || in->Id == ScriptIntrinsic::sinDec) {
          BindVarArg(*e.Args[0], in->Name, 0);
          for (std::size_t i = 1; i < e.Args.size(); ++i) BindExpr(*e.Args[i], Usage::uValue);
        } else {
          BindArgs(e);
        }
        return;
      }
      if (const ScriptFunctionDef* f = E.FindFunction(name, {})) {
        CheckArgCount(e, f->Name, static_cast<int>(e.Args.size()), f->ArgCount - f->DefaultCount, f->ArgCount);
        e.Kind = ScriptExprKind::sekLibraryCall;
        e.Function = f;
        e.Left.reset();
        BindProgramArgs(e, f->Name, f->ParamText, f->ByRefPositions);
        return;
      }
      if (E.FindClass(name, {}) && e.Args.size() == 1) {
        // A type cast: the value passes unchanged.
        ScriptExprPtr inner = std::move(e.Args[0]);
        e = std::move(*inner);
        BindExpr(e, Usage::uValue);
        return;
      }
    }
    if (hidden) FailAt("'" + name + "' is not a routine", callee.Pos);
    FailAt("Undeclared identifier: '" + name + "'", callee.Pos);
  }

  void BindMember(ScriptExpr& e) {
    ScriptExpr& base = *e.Left;
    if (base.Kind == ScriptExprKind::sekName && E.IsLibraryName(base.Name)) {
      if (!IsScriptVariable(ScriptNameKey(base.Name)) && !S.RoutineIndex.count(ScriptNameKey(base.Name)) &&
          E.NamedObjectSlot(base.Name, false) < 0) {
        // Library.Member: resolved now, as if written without the qualifier.
        const std::string library = base.Name;
        ScriptExpr member;
        member.Kind = ScriptExprKind::sekName;
        member.Name = e.Name;
        member.Pos = e.Pos;
        if (!BindOutsideName(member, library, static_cast<int>(e.Args.size())))
          FailAt("Undeclared identifier: '" + e.Name + "'", e.Pos);
        if (member.Kind == ScriptExprKind::sekLibraryCall) {
          CheckArgCount(e, member.Function->Name, static_cast<int>(e.Args.size()),
                        member.Function->ArgCount - member.Function->DefaultCount, member.Function->ArgCount);
          e.Kind = ScriptExprKind::sekLibraryCall;
          e.Function = member.Function;
          e.Left.reset();
          BindProgramArgs(e, member.Function->Name, member.Function->ParamText, member.Function->ByRefPositions);
          return;
        }
        if (e.HasArgs) FailAt("'" + e.Name + "' is not a routine", e.Pos);
        e.Kind = ScriptExprKind::sekLiteral;
        e.Value = member.Value;
        e.Left.reset();
        return;
      }
    }
    BindExpr(base, Usage::uMemberBase);
    if (!e.HasArgs) return;
    // By-reference positions are declaration data: on a class the method is
    // known now; on an object, a position every method of that name takes by
    // reference is known too.
    if (base.Kind == ScriptExprKind::sekLiteral && base.Value.Kind() == ScriptValueKind::svkClass)
      if (const ScriptFunctionDef* m = base.Value.RawClassPtr()->FindMethod(e.Name)) {
        BindProgramArgs(e, m->Name, m->ParamText, m->ByRefPositions);
        return;
      }
    BindProgramArgs(e, e.Name, {}, E.MemberByRefPositions(e.Name));
  }

  // Arguments of a program member: a literal or any other value that is no
  // variable of the script, in a by-reference position, is refused.
  void BindProgramArgs(ScriptExpr& e, const std::string& aName, const std::string& aParamText,
                       const std::vector<int>& aByRef) {
    for (std::size_t i = 0; i < e.Args.size(); ++i) {
      const bool byRef = std::find(aByRef.begin(), aByRef.end(), static_cast<int>(i)) != aByRef.end();
      if (!byRef) {
        BindExpr(*e.Args[i], Usage::uValue);
        continue;
      }
      ScriptExpr& a = *e.Args[i];
      if (a.Kind == ScriptExprKind::sekName) {
        BindName(a, Usage::uTarget);
        if (a.Kind == ScriptExprKind::sekLocal || a.Kind == ScriptExprKind::sekRefParam ||
            (a.Kind == ScriptExprKind::sekGlobal && !S.Globals[a.Slot].IsConstant))
          continue;
      }
      FailAt("'" + aName + "' expects " + ScriptParamName(aParamText, static_cast<int>(i)) +
                 " as a variable reference",
             a.Pos);
    }
  }

  CompiledScript& S;
  ScriptCompileEnvironment& E;
  bool Explicit;
  ScriptRoutine* R = nullptr;
  bool InMain = false;
  std::unordered_map<std::string, LocalEntry> Locals;
  std::vector<std::pair<std::string, int>> HandlerVars;
  ScriptVarType TargetType = ScriptVarType::svtVariant;
  int LoopDepth = 0;
};

}  // namespace

std::string ScriptParamName(const std::string& aParamText, int aIndex) {
  std::size_t start = 0;
  for (int i = 0; i < aIndex && start != std::string::npos; ++i) {
    start = aParamText.find(';', start);
    if (start != std::string::npos) ++start;
  }
  std::string name;
  if (start != std::string::npos && start < aParamText.size()) {
    std::string part = aParamText.substr(start, aParamText.find_first_of(":;", start) - start);
    std::size_t b = part.find_first_not_of(' ');
    std::size_t en = part.find_last_not_of(' ');
    if (b != std::string::npos) part = part.substr(b, en - b + 1);
    for (const char* word : {"var ", "const ", "out "})
      if (part.size() > std::strlen(word) && SameScriptName(part.substr(0, std::strlen(word)), word))
        part = part.substr(std::strlen(word));
    name = part;
  }
  if (name.empty() || name.find(',') != std::string::npos)
    return "argument " + std::to_string(aIndex + 1);
  return "argument " + std::to_string(aIndex + 1) + " (" + name + ")";
}

std::unique_ptr<CompiledScript> CompileScriptUnit(std::unique_ptr<ScriptUnit> aUnit, ScriptCompileEnvironment& aEnv,
                                                  bool aOptionExplicit) {
  auto script = std::make_unique<CompiledScript>();
  script->Unit = std::move(aUnit);
  Binder(*script, aEnv, aOptionExplicit).Run();
  if (script->Unit->Main) script->Unit->Main->Code = BuildScriptRoutineCode(*script->Unit->Main);
  for (auto& r : script->Unit->Routines) r->Code = BuildScriptRoutineCode(*r);
  return script;
}

}  // namespace kivu
