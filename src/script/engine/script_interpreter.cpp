#include "script/engine/script_interpreter.h"

#include <algorithm>
#include <memory>
#include <new>

#include "script/engine/script_binding.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_exceptions.h"
#include "script/engine/script_interpreter_internal.h"
#include "script/engine/script_operators.h"
#include "script/engine/script_routine_code.h"

namespace kivu {

namespace {

constexpr int kInlineSlots = 12;
constexpr int kInlineArgs = 6;
// The most typed steps one threaded call runs (see ExecSteps).
constexpr std::int64_t kThreadedPart = 64;

}  // namespace

const char*& ScriptStackBase() {
  thread_local const char* base = nullptr;
  return base;
}

namespace {

// The limit errors, out of the way of the statement loop.
[[noreturn, gnu::cold, gnu::noinline]] void RanTooLong(std::int64_t aMaxSteps, SourcePos aPos) {
  throw ScriptLimitReached{"The script ran too long (more than " + std::to_string(aMaxSteps) + " steps)", aPos};
}

[[noreturn, gnu::cold, gnu::noinline]] void RanOutOfMemory(std::size_t aMaxHeldBytes, SourcePos aPos) {
  throw ScriptLimitReached{"The script ran out of memory (its values hold more than " +
                               std::to_string(aMaxHeldBytes >> 20) + " MB)",
                           aPos};
}

[[noreturn, gnu::cold, gnu::noinline]] void CalledTooDeep(int aMaxCallDepth, SourcePos aPos) {
  throw ScriptLimitReached{"Too many nested calls (more than " + std::to_string(aMaxCallDepth) +
                               "); the script calls itself without end",
                           aPos};
}

[[noreturn, gnu::cold, gnu::noinline]] void StackUsedUp(SourcePos aPos) {
  throw ScriptLimitReached{"Too many nested calls: the run has used up its stack", aPos};
}

struct DepthGuard {
  int& Depth;
  explicit DepthGuard(int& d) : Depth(d) { ++Depth; }
  ~DepthGuard() { --Depth; }
};

// Raises the call limits' errors for a call at aPos whose frame is the
// caller's own (inline, so that the stack is measured at that frame).
[[gnu::always_inline]] inline void CheckCallLimits(const ScriptRunCounters& aCounters, const ScriptLimits& aLimits,
                                                   SourcePos aPos) {
  const char here = 0;
  const char* base = ScriptStackBase();
  const bool stackFull =
      base && static_cast<std::size_t>(base > &here ? base - &here : &here - base) > aLimits.MaxStackBytes;
  if (aCounters.CallDepth >= aLimits.MaxCallDepth) CalledTooDeep(aLimits.MaxCallDepth, aPos);
  if (stackFull) StackUsedUp(aPos);
}

// A frame's inline slots, on a line of their own: a value that straddles
// two cache lines costs every typed step that reads or writes it, and where
// the frame falls depends on the callers above.
union alignas(64) InlineSlots {
  InlineSlots() {}
  ~InlineSlots() {}
  ScriptValue Values[kInlineSlots];
};

}  // namespace

// Runs before every statement, so it is two comparisons and nothing else;
// only this file calls it, and here it is inlined.
inline void ScriptInterpreter::Step(SourcePos aPos) {
  ScriptRunCounters& counters = *FEnv.Counters;
  if (++counters.Steps > FEnv.Limits->MaxSteps) RanTooLong(FEnv.Limits->MaxSteps, aPos);
  if (counters.Memory && counters.Memory->Held() > static_cast<std::int64_t>(FEnv.Limits->MaxHeldBytes))
    RanOutOfMemory(FEnv.Limits->MaxHeldBytes, aPos);
}

void ScriptInterpreter::ChargeText(std::size_t aBytes, SourcePos aPos) {
  FEnv.Counters->Steps += static_cast<std::int64_t>(aBytes / 64);
  Step(aPos);
}

void ScriptInterpreter::RaiseText(const std::string& aClass, const std::string& aMessage, SourcePos aPos) {
  throw ScriptRaised{std::make_shared<ScriptExceptionObject>(aClass, aMessage), aPos};
}

void ScriptInterpreter::RaiseFrom(const std::exception& aError, SourcePos aPos) {
  if (dynamic_cast<const EScriptLimitError*>(&aError)) throw ScriptLimitReached{aError.what(), aPos};
  if (dynamic_cast<const std::bad_alloc*>(&aError))
    throw ScriptLimitReached{"The script ran out of memory", aPos};
  if (dynamic_cast<const EScriptAbort*>(&aError)) RaiseText("EAbort", aError.what(), aPos);
  RaiseText(ScriptExceptionClassNameOf(aError), aError.what(), aPos);
}

ScriptValue ScriptInterpreter::Call(const ScriptRoutine& aRoutine, std::vector<ScriptValue>& aArgs) {
  // A hook's call passes nothing: no references to make.
  if (aArgs.empty()) {
    if (aRoutine.Code && aRoutine.Code->PlainFrame && aRoutine.FrameSize <= kInlineSlots)
      return InvokePlain(aRoutine);
    return Invoke(aRoutine, 0, nullptr, nullptr, aRoutine.Pos);
  }
  const int argc = static_cast<int>(std::min(aArgs.size(), aRoutine.Params.size()));
  // Most routines a host calls take a few parameters: their references
  // need no heap.
  ScriptValue* inlineRefs[kInlineArgs];
  std::unique_ptr<ScriptValue*[]> heapRefs;
  ScriptValue** refs = inlineRefs;
  if (aRoutine.Params.size() > kInlineArgs) refs = (heapRefs = std::make_unique<ScriptValue*[]>(aRoutine.Params.size())).get();
  for (int i = 0; i < argc; ++i) refs[i] = &aArgs[i];
  return Invoke(aRoutine, argc, aArgs.data(), refs, aRoutine.Pos);
}

ScriptValue ScriptInterpreter::EvaluateGlobalInit(const ScriptExpr& aExpr) {
  Frame f{nullptr, nullptr};
  try {
    return Eval(aExpr, f);
  } catch (const std::exception& ex) {
    RaiseFrom(ex, aExpr.Pos);
  }
}

ScriptValue ScriptInterpreter::InvokePlain(const ScriptRoutine& r) {
  ScriptRunCounters& counters = *FEnv.Counters;
  CheckCallLimits(counters, *FEnv.Limits, r.Pos);
  DepthGuard guard(counters.CallDepth);
  // As Invoke's inline frame, its slots made from their kinds.
  InlineSlots inlineSlots;
  const int size = r.FrameSize;
  ScriptValue* const slots = inlineSlots.Values;
  const ScriptValueKind* const kinds = r.Code->FrameKinds.data();
  for (int i = 0; i < size; ++i) std::construct_at(slots + i, ScriptValue::ZeroOf(kinds[i]));
  struct MadeSlots {
    ScriptValue* Values;
    int Count;
    ~MadeSlots() { std::destroy_n(Values, Count); }
  } made{slots, size};
  Frame f{slots, nullptr};
  ExecCode(*r.Code, f);
  return r.ResultSlot >= 0 ? std::move(slots[r.ResultSlot]) : ScriptValue();
}

ScriptValue ScriptInterpreter::Invoke(const ScriptRoutine& r, int aArgc, ScriptValue* aValues, ScriptValue** aRefs,
                                      SourcePos aPos) {
  ScriptRunCounters& counters = *FEnv.Counters;
  CheckCallLimits(counters, *FEnv.Limits, aPos);
  DepthGuard guard(counters.CallDepth);

  // Inline frames make only the routine's own slots, each at its type's zero.
  InlineSlots inlineSlots;
  struct MadeSlots {
    ScriptValue* Values;
    int Count = 0;
    ~MadeSlots() { std::destroy_n(Values, Count); }
  } made{inlineSlots.Values};
  ScriptValue* inlineRefs[kInlineArgs];
  std::unique_ptr<ScriptValue[]> heapSlots;
  std::unique_ptr<ScriptValue*[]> heapRefs;
  ScriptValue* slots = inlineSlots.Values;
  ScriptValue** refs = inlineRefs;
  if (r.RefCount > kInlineArgs) refs = (heapRefs = std::make_unique<ScriptValue*[]>(r.RefCount)).get();
  if (r.FrameSize > kInlineSlots) {
    slots = (heapSlots = std::make_unique<ScriptValue[]>(r.FrameSize)).get();
    for (int i = 0; i < r.FrameSize; ++i)
      if (r.SlotTypes[i] != ScriptVarType::svtVariant) slots[i] = ScriptInitialValue(r.SlotTypes[i]);
  } else if (r.Code && !r.Code->FrameKinds.empty()) {
    // Untyped and number slots only: each a zero of its kind, two plain
    // stores and no choice made per slot.
    const ScriptValueKind* const kinds = r.Code->FrameKinds.data();
    for (int i = 0; i < r.FrameSize; ++i) std::construct_at(slots + i, ScriptValue::ZeroOf(kinds[i]));
    made.Count = r.FrameSize;
  } else {
    for (; made.Count < r.FrameSize; ++made.Count) {
      ScriptValue* slot = slots + made.Count;
      switch (r.SlotTypes[made.Count]) {
        case ScriptVarType::svtVariant: std::construct_at(slot); break;
        case ScriptVarType::svtInteger: std::construct_at(slot, 0); break;
        case ScriptVarType::svtDouble: std::construct_at(slot, 0.0); break;
        default: std::construct_at(slot, ScriptInitialValue(r.SlotTypes[made.Count])); break;
      }
    }
  }

  Frame f{slots, refs};
  for (std::size_t i = 0; i < r.Params.size(); ++i) {
    const ScriptParam& p = r.Params[i];
    const bool byRef = p.Mode == ScriptParamMode::spmVar || p.Mode == ScriptParamMode::spmOut;
    if (static_cast<int>(i) < aArgc) {
      if (byRef) refs[p.Slot] = aRefs[i];
      else slots[p.Slot] = ScriptConvertForStore(p.Type, aValues[i]);
    } else if (p.Default && !byRef) {
      slots[p.Slot] = ScriptConvertForStore(p.Type, Eval(*p.Default, f));
    } else {
      throw ScriptRaised{std::make_shared<ScriptExceptionObject>(
                             "Exception", "Not enough actual parameters for '" + r.Name + "'"),
                         aPos};
    }
  }
  if (r.Code) {
    for (const ScriptVarDecl* d : r.Code->InitialisedLocals)
      slots[d->Slot] = ScriptConvertForStore(d->Type, Eval(*d->Init, f));
  } else {
    for (const ScriptVarDecl& d : r.Locals)
      if (d.Init) slots[d.Slot] = ScriptConvertForStore(d.Type, Eval(*d.Init, f));
  }
  if (r.Code) ExecCode(*r.Code, f);
  else Exec(*r.Body, f);
  return r.ResultSlot >= 0 ? std::move(slots[r.ResultSlot]) : ScriptValue();
}

namespace {

// An integer or a double as arithmetic yields it, outside a ScriptValue.
struct PlainNumber {
  bool IsInt;
  std::int64_t Int;
  double Double;
  double AsDouble() const { return IsInt ? static_cast<double>(Int) : Double; }
};

bool EvalPlainNumber(const ScriptExpr& e, const ScriptValue* aSlots, ScriptValue* const* aRefs,
                     const std::vector<ScriptValue>& aGlobals, PlainNumber& aOut);

// An integer or double variable or literal, or arithmetic on them.
inline bool PlainOperand(const ScriptExpr& e, const ScriptValue* aSlots, ScriptValue* const* aRefs,
                         const std::vector<ScriptValue>& aGlobals, PlainNumber& aOut) {
  // Tested in the order of how often each kind comes.
  const ScriptValue* leaf;
  if (e.Kind == ScriptExprKind::sekLocal) leaf = &aSlots[e.Slot];
  else if (e.Kind == ScriptExprKind::sekLiteral) leaf = &e.Value;
  else if (e.Kind == ScriptExprKind::sekBinary) return EvalPlainNumber(e, aSlots, aRefs, aGlobals, aOut);
  else if (e.Kind == ScriptExprKind::sekGlobal) leaf = &aGlobals[e.Slot];
  else if (e.Kind == ScriptExprKind::sekRefParam) leaf = aRefs[e.Slot];
  else return false;
  aOut.IsInt = leaf->Kind() == ScriptValueKind::svkInteger;
  if (aOut.IsInt) aOut.Int = leaf->RawInt();
  else if (leaf->Kind() == ScriptValueKind::svkDouble) aOut.Double = leaf->RawDouble();
  else return false;
  return true;
}

// Evaluates arithmetic (+, -, *, /) on integer and double variables and
// literals without making a value for each operation, with the results of
// EvalBinary's number cases. False when the tree holds anything else or an
// operation that the full operators decide (an integer overflow, a division
// by zero): such a tree has no effects, so the caller evaluates it again the
// full way.
bool EvalPlainNumber(const ScriptExpr& e, const ScriptValue* aSlots, ScriptValue* const* aRefs,
                     const std::vector<ScriptValue>& aGlobals, PlainNumber& aOut) {
  PlainNumber a{}, b{};
  if (e.Op > ScriptOp::sopDivide || !PlainOperand(*e.Left, aSlots, aRefs, aGlobals, a) ||
      !PlainOperand(*e.Right, aSlots, aRefs, aGlobals, b))
    return false;
  if (a.IsInt && b.IsInt && e.Op != ScriptOp::sopDivide) {
    aOut.IsInt = true;
    switch (e.Op) {
      case ScriptOp::sopAdd: return !__builtin_add_overflow(a.Int, b.Int, &aOut.Int);
      case ScriptOp::sopSub: return !__builtin_sub_overflow(a.Int, b.Int, &aOut.Int);
      default: return !__builtin_mul_overflow(a.Int, b.Int, &aOut.Int);
    }
  }
  const double x = a.AsDouble(), y = b.AsDouble();
  aOut.IsInt = false;
  switch (e.Op) {
    case ScriptOp::sopAdd: aOut.Double = x + y; return true;
    case ScriptOp::sopSub: aOut.Double = x - y; return true;
    case ScriptOp::sopMul: aOut.Double = x * y; return true;
    default: aOut.Double = x / y; return y != 0;
  }
}

// A number operand of a laid-out statement.
inline bool CodeOperand(const ScriptCodeOperand& o, const ScriptValue* aSlots, ScriptValue* const* aRefs,
                        const std::vector<ScriptValue>& aGlobals, const PlainNumber* aTemps, PlainNumber& aOut) {
  const ScriptValue* v;
  switch (o.Where) {
    case ScriptCodeWhere::scwLocal: v = &aSlots[o.Slot]; break;
    case ScriptCodeWhere::scwTemp: aOut = aTemps[o.Slot]; return true;
    case ScriptCodeWhere::scwLiteral:
      aOut.IsInt = o.IsInt;
      aOut.Int = o.Int;
      aOut.Double = o.Double;
      return true;
    case ScriptCodeWhere::scwGlobal: v = &aGlobals[o.Slot]; break;
    default: v = aRefs[o.Slot]; break;
  }
  aOut.IsInt = v->Kind() == ScriptValueKind::svkInteger;
  if (aOut.IsInt) aOut.Int = v->RawInt();
  else if (v->Kind() == ScriptValueKind::svkDouble) aOut.Double = v->RawDouble();
  else return false;
  return true;
}

// Runs a laid-out number statement: EvalPlainNumber's arithmetic, then the
// store as the statement's tree makes it. False, with nothing changed, when
// the statement's tree has to decide.
inline bool CodeNumber(const ScriptCodeStep& aStep, const ScriptCodeArith* aAriths, ScriptValue* aSlots,
                       ScriptValue* const* aRefs, std::vector<ScriptValue>& aGlobals) {
  PlainNumber temps[kScriptCodeMaxTemps];
  const ScriptCodeArith* arith = aAriths + aStep.FirstArith;
  for (std::uint32_t i = 0; i < aStep.ArithCount; ++i, ++arith) {
    PlainNumber a{}, b{};
    if (!CodeOperand(arith->Left, aSlots, aRefs, aGlobals, temps, a) ||
        !CodeOperand(arith->Right, aSlots, aRefs, aGlobals, temps, b))
      return false;
    PlainNumber& r = temps[i];
    if (a.IsInt && b.IsInt && arith->Op != ScriptOp::sopDivide) {
      r.IsInt = true;
      bool overflow;
      switch (arith->Op) {
        case ScriptOp::sopAdd: overflow = __builtin_add_overflow(a.Int, b.Int, &r.Int); break;
        case ScriptOp::sopSub: overflow = __builtin_sub_overflow(a.Int, b.Int, &r.Int); break;
        default: overflow = __builtin_mul_overflow(a.Int, b.Int, &r.Int); break;
      }
      if (overflow) return false;
      continue;
    }
    const double x = a.AsDouble(), y = b.AsDouble();
    r.IsInt = false;
    switch (arith->Op) {
      case ScriptOp::sopAdd: r.Double = x + y; break;
      case ScriptOp::sopSub: r.Double = x - y; break;
      case ScriptOp::sopMul: r.Double = x * y; break;
      default:
        if (y == 0) return false;
        r.Double = x / y;
        break;
    }
  }
  PlainNumber n{};
  if (!CodeOperand(aStep.Source, aSlots, aRefs, aGlobals, temps, n)) return false;
  ScriptValue* target;
  switch (aStep.TargetWhere) {
    case ScriptCodeWhere::scwLocal: target = &aSlots[aStep.TargetSlot]; break;
    case ScriptCodeWhere::scwGlobal: target = &aGlobals[aStep.TargetSlot]; break;
    default: target = aRefs[aStep.TargetSlot]; break;
  }
  switch (aStep.StoreType) {
    case ScriptVarType::svtVariant: *target = n.IsInt ? ScriptValue(n.Int) : ScriptValue(n.Double); return true;
    case ScriptVarType::svtDouble: *target = ScriptValue(n.AsDouble()); return true;
    case ScriptVarType::svtInteger:
      if (!n.IsInt) return false;
      *target = ScriptValue(n.Int);
      return true;
    default: return false;
  }
}

// Stores an integer result in a local as the statement's tree would; false
// when the tree has to convert it.
// A number put in place of a variable's value: what assigning it does,
// without a temporary value to move from.
template <typename T>
inline void PutNumber(ScriptValue& aVariable, T aValue) {
  std::destroy_at(&aVariable);
  std::construct_at(&aVariable, aValue);
}

inline bool StoreIntLocal(ScriptValue& aLocal, ScriptVarType aType, std::int64_t aValue) {
  if (aType == ScriptVarType::svtVariant || aType == ScriptVarType::svtInteger) PutNumber(aLocal, aValue);
  else if (aType == ScriptVarType::svtDouble) PutNumber(aLocal, static_cast<double>(aValue));
  else return false;
  return true;
}

inline bool StoreDoubleLocal(ScriptValue& aLocal, ScriptVarType aType, double aValue) {
  if (aType != ScriptVarType::svtVariant && aType != ScriptVarType::svtDouble) return false;
  PutNumber(aLocal, aValue);
  return true;
}

inline const ScriptValue& PairLeaf(const ScriptCodeOperand& o, const ScriptValue* aSlots) {
  return o.Literal ? *o.Literal : aSlots[o.Slot];
}

// local := local or literal, when it holds a number.
inline bool CodeLocalCopy(const ScriptCodeStep& aStep, ScriptValue* aSlots) {
  const ScriptValue& v = PairLeaf(aStep.Source, aSlots);
  ScriptValue& target = aSlots[aStep.TargetSlot];
  if (v.Kind() == ScriptValueKind::svkDouble) return StoreDoubleLocal(target, aStep.StoreType, v.RawDouble());
  if (v.Kind() == ScriptValueKind::svkInteger) return StoreIntLocal(target, aStep.StoreType, v.RawInt());
  return false;
}

// local := a op b on locals and literals, with EvalPlainNumber's results.
inline bool CodeLocalPair(const ScriptCodeStep& aStep, ScriptValue* aSlots) {
  const ScriptValue& a = PairLeaf(aStep.Pair.Left, aSlots);
  const ScriptValue& b = PairLeaf(aStep.Pair.Right, aSlots);
  const ScriptOp op = aStep.Pair.Op;
  double x, y;
  if (a.Kind() == ScriptValueKind::svkDouble) {
    x = a.RawDouble();
    if (b.Kind() == ScriptValueKind::svkDouble) y = b.RawDouble();
    else if (b.Kind() == ScriptValueKind::svkInteger) y = static_cast<double>(b.RawInt());
    else return false;
  } else if (a.Kind() == ScriptValueKind::svkInteger) {
    if (b.Kind() == ScriptValueKind::svkInteger) {
      if (op != ScriptOp::sopDivide) {
        std::int64_t r;
        bool overflow;
        switch (op) {
          case ScriptOp::sopAdd: overflow = __builtin_add_overflow(a.RawInt(), b.RawInt(), &r); break;
          case ScriptOp::sopSub: overflow = __builtin_sub_overflow(a.RawInt(), b.RawInt(), &r); break;
          default: overflow = __builtin_mul_overflow(a.RawInt(), b.RawInt(), &r); break;
        }
        return !overflow && StoreIntLocal(aSlots[aStep.TargetSlot], aStep.StoreType, r);
      }
      y = static_cast<double>(b.RawInt());
    } else if (b.Kind() == ScriptValueKind::svkDouble) {
      y = b.RawDouble();
    } else {
      return false;
    }
    x = static_cast<double>(a.RawInt());
  } else {
    return false;
  }
  double r;
  switch (op) {
    case ScriptOp::sopAdd: r = x + y; break;
    case ScriptOp::sopSub: r = x - y; break;
    case ScriptOp::sopMul: r = x * y; break;
    default:
      if (y == 0) return false;
      r = x / y;
      break;
  }
  return StoreDoubleLocal(aSlots[aStep.TargetSlot], aStep.StoreType, r);
}

// acc := acc op b for a chain, with EvalPlainNumber's results; false when
// the tree has to decide.
inline bool ChainLink(ScriptOp aOp, PlainNumber& aAcc, const ScriptValue& b) {
  double y;
  if (b.Kind() == ScriptValueKind::svkInteger) {
    if (aAcc.IsInt && aOp != ScriptOp::sopDivide) {
      switch (aOp) {
        case ScriptOp::sopAdd: return !__builtin_add_overflow(aAcc.Int, b.RawInt(), &aAcc.Int);
        case ScriptOp::sopSub: return !__builtin_sub_overflow(aAcc.Int, b.RawInt(), &aAcc.Int);
        default: return !__builtin_mul_overflow(aAcc.Int, b.RawInt(), &aAcc.Int);
      }
    }
    y = static_cast<double>(b.RawInt());
  } else if (b.Kind() == ScriptValueKind::svkDouble) {
    y = b.RawDouble();
  } else {
    return false;
  }
  const double x = aAcc.AsDouble();
  aAcc.IsInt = false;
  switch (aOp) {
    case ScriptOp::sopAdd: aAcc.Double = x + y; return true;
    case ScriptOp::sopSub: aAcc.Double = x - y; return true;
    case ScriptOp::sopMul: aAcc.Double = x * y; return true;
    default: aAcc.Double = x / y; return y != 0;
  }
}

inline bool CodeChain(const ScriptCodeStep& aStep, const ScriptCodeArith* aAriths, ScriptValue* aSlots,
                      ScriptValue* const* aRefs, std::vector<ScriptValue>& aGlobals) {
  const ScriptCodeArith* arith = aAriths + aStep.FirstArith;
  const ScriptCodeArith* const end = arith + aStep.ArithCount;
  const ScriptValue& first = PairLeaf(arith->Left, aSlots);
  PlainNumber acc{};
  acc.IsInt = first.Kind() == ScriptValueKind::svkInteger;
  if (acc.IsInt) acc.Int = first.RawInt();
  else if (first.Kind() == ScriptValueKind::svkDouble) acc.Double = first.RawDouble();
  else return false;
  for (; arith != end; ++arith)
    if (!ChainLink(arith->Op, acc, PairLeaf(arith->Right, aSlots))) return false;
  ScriptValue* target;
  switch (aStep.TargetWhere) {
    case ScriptCodeWhere::scwLocal: target = &aSlots[aStep.TargetSlot]; break;
    case ScriptCodeWhere::scwGlobal: target = &aGlobals[aStep.TargetSlot]; break;
    default: target = aRefs[aStep.TargetSlot]; break;
  }
  return acc.IsInt ? StoreIntLocal(*target, aStep.StoreType, acc.Int)
                   : StoreDoubleLocal(*target, aStep.StoreType, acc.Double);
}

}  // namespace

// ---- statements ----

ScriptInterpreter::Flow ScriptInterpreter::ExecSteps(const ScriptRoutineCode& aCode, std::uint32_t aBegin,
                                                      std::uint32_t aEnd, Frame& f) {
  const ScriptCodeStep* const steps = aCode.Steps.data();
  const ScriptCodeArith* const ariths = aCode.Ariths.data();
  const ScriptCodeStep* const end = steps + aEnd;
  ScriptValue* const globals = FEnv.Globals->data();
  // Step(), with the counters and limits kept at hand. The memory a run
  // holds grows only by values made on its thread: after a check passed and
  // then only number statements on plain numbers (which make nothing), it
  // would pass again, so it is left out until something else runs. The
  // step count is kept here while number steps run, and handed back to the
  // counters before anything else runs (which counts its own steps).
  ScriptRunCounters& counters = *FEnv.Counters;
  const ScriptLimits& limits = *FEnv.Limits;
  const std::int64_t maxSteps = limits.MaxSteps;
  std::int64_t stepCount = counters.Steps;
  bool nothingMade = false;
  const auto count = [&](const ScriptCodeStep& aStep) {
    if (++stepCount > maxSteps) {
      counters.Steps = stepCount;
      RanTooLong(maxSteps, aStep.Stmt->Pos);
    }
    if (!nothingMade && counters.Memory &&
        counters.Memory->Held() > static_cast<std::int64_t>(limits.MaxHeldBytes)) {
      counters.Steps = stepCount;
      RanOutOfMemory(limits.MaxHeldBytes, aStep.Stmt->Pos);
    }
  };
  for (const ScriptCodeStep* next = steps + aBegin; next < end;) {
    const ScriptCodeStep& step = *next;
    if (step.Kind == ScriptCodeKind::sckTyped) {
      // Typed steps that follow each other run without a check between
      // them when the step budget holds them all and the memory check
      // passes before the first (they make nothing). One that leaves its
      // statement to the tree ends the run, with the steps before it and
      // its own counted; the budget's last steps go one by one below, so a
      // run past the budget stops at the same step.
      const std::int64_t run = std::min<std::int64_t>(step.TypedRun, end - next);
      if (stepCount + run <= maxSteps &&
          (nothingMade || !counters.Memory ||
           counters.Memory->Held() <= static_cast<std::int64_t>(limits.MaxHeldBytes))) {
        const ScriptCodeStep* const stop = next + run;
        const ScriptCodeStep* typed = next;
        ScriptValue* const slots = f.Slots;
        // A few dozen steps at a time: where the compiler does not make
        // each step's call of the next a jump (an unoptimised build), the
        // calls nest as deep as that and no deeper.
        while (typed != stop) {
          const ScriptCodeStep* const part = stop - typed > kThreadedPart ? typed + kThreadedPart : stop;
          const ScriptCodeStep* const at = typed->Threaded(typed, slots, globals, part);
          typed = at;
          if (at != part) break;
        }
        if (typed == stop) {
          stepCount += run;
          nothingMade = true;
          next = stop;
          continue;
        }
        stepCount += typed - next + 1;
        next = typed + 1;
        nothingMade = false;
        counters.Steps = stepCount;
        ExecUncounted(*typed->Stmt, f);
        stepCount = counters.Steps;
        continue;
      }
    }
    // Number steps: each either finishes here or leaves its statement to
    // the tree below, with its step counted.
    bool done;
    switch (step.Kind) {
      case ScriptCodeKind::sckTyped:
        count(step);
        done = step.Typed(step, f.Slots, globals);
        break;
      case ScriptCodeKind::sckLocalPair:
        count(step);
        done = CodeLocalPair(step, f.Slots);
        break;
      case ScriptCodeKind::sckLocalCopy:
        count(step);
        done = CodeLocalCopy(step, f.Slots);
        break;
      case ScriptCodeKind::sckChain:
        count(step);
        done = CodeChain(step, ariths, f.Slots, f.Refs, *FEnv.Globals);
        break;
      case ScriptCodeKind::sckNumber:
        count(step);
        done = CodeNumber(step, ariths, f.Slots, f.Refs, *FEnv.Globals);
        break;
      case ScriptCodeKind::sckEmpty:
        count(step);
        done = true;
        break;
      case ScriptCodeKind::sckBlock:
        // Its statements follow it and catch their own errors, and a break,
        // continue or exit among them ends this list as it ends the block.
        nothingMade = false;
        count(step);
        // Counting it made nothing: the memory check just made holds for
        // the step after it.
        nothingMade = true;
        ++next;
        continue;
      default: {
        // A statement of the tree, or a block, if or loop with its parts.
        nothingMade = false;
        next = steps + step.Next;
        Flow flow;
        counters.Steps = stepCount;
        if (step.Kind == ScriptCodeKind::sckStatement) {
          flow = Exec(*step.Stmt, f);
        } else {
          count(step);
          counters.Steps = stepCount;
          flow = ExecCompound(aCode, static_cast<std::uint32_t>(&step - steps), f);
        }
        stepCount = counters.Steps;
        if (flow != Flow::Normal) return flow;
        continue;
      }
    }
    ++next;
    nothingMade = done;
    if (done) continue;
    // A number step whose statement the tree decides; its step is counted.
    // An assignment ends normally, whichever way it runs.
    counters.Steps = stepCount;
    ExecUncounted(*step.Stmt, f);
    stepCount = counters.Steps;
  }
  counters.Steps = stepCount;
  return Flow::Normal;
}

void ScriptInterpreter::ExecCode(const ScriptRoutineCode& aCode, Frame& f) {
  const auto size = static_cast<std::uint32_t>(aCode.Steps.size());
  const std::uint32_t run = aCode.WholeTypedRun;
  ScriptRunCounters& counters = *FEnv.Counters;
  const ScriptLimits& limits = *FEnv.Limits;
  // A body of number statements only, the commonest a host calls: its block
  // and statements (and empty ones after them) counted at once and run in
  // one threaded call, as the step loop would run them, without the loop.
  // The block's step makes the memory check the loop makes. When the budget
  // does not hold them all or the memory check fails, the loop runs them and
  // stops where it must.
  if (run != 0 && run <= kThreadedPart && counters.Steps + size <= limits.MaxSteps &&
      (!counters.Memory || counters.Memory->Held() <= static_cast<std::int64_t>(limits.MaxHeldBytes))) {
    const ScriptCodeStep* const first = aCode.Steps.data() + 1;
    const ScriptCodeStep* const stop = first + run;
    const ScriptCodeStep* const at = first->Threaded(first, f.Slots, FEnv.Globals->data(), stop);
    if (at == stop) {
      counters.Steps += size;
      return;
    }
    // A statement its tree decides, counted with the block and those
    // before it; the loop goes on after it.
    counters.Steps += 1 + (at - first) + 1;
    ExecUncounted(*at->Stmt, f);
    const auto after = static_cast<std::uint32_t>(at - aCode.Steps.data()) + 1;
    if (after < size) ExecSteps(aCode, after, size, f);
    return;
  }
  ExecSteps(aCode, 0, size, f);
}

ScriptInterpreter::Flow ScriptInterpreter::ExecCompound(const ScriptRoutineCode& aCode, std::uint32_t aIndex,
                                                         Frame& f) {
  const ScriptCodeStep& step = aCode.Steps[aIndex];
  const ScriptStmt& s = *step.Stmt;
  const std::uint32_t first = aIndex + 1;
  // A condition of two numbers is decided here when the tree's own fast
  // cases would decide it: any comparison of integers, < and > of doubles.
  const auto condition = [&]() {
    if (step.PlainCondition) {
      const ScriptValue& a = PairLeaf(step.Pair.Left, f.Slots);
      const ScriptValue& b = PairLeaf(step.Pair.Right, f.Slots);
      if (a.Kind() == ScriptValueKind::svkInteger && b.Kind() == ScriptValueKind::svkInteger) {
        const std::int64_t x = a.RawInt(), y = b.RawInt();
        switch (step.Pair.Op) {
          case ScriptOp::sopEq: return x == y;
          case ScriptOp::sopNe: return x != y;
          case ScriptOp::sopLt: return x < y;
          case ScriptOp::sopLe: return x <= y;
          case ScriptOp::sopGt: return x > y;
          default: return x >= y;
        }
      }
      if (a.Kind() == ScriptValueKind::svkDouble && b.Kind() == ScriptValueKind::svkDouble) {
        if (step.Pair.Op == ScriptOp::sopLt) return a.RawDouble() < b.RawDouble();
        if (step.Pair.Op == ScriptOp::sopGt) return a.RawDouble() > b.RawDouble();
      }
    }
    return Eval(*s.Value, f).AsBoolean();
  };
  try {
    switch (step.Kind) {
      case ScriptCodeKind::sckBlock: return ExecSteps(aCode, first, step.Next, f);
      case ScriptCodeKind::sckIf:
        if (condition()) return ExecSteps(aCode, first, step.ElseStart, f);
        return ExecSteps(aCode, step.ElseStart, step.Next, f);
      case ScriptCodeKind::sckWhile:
        while (condition()) {
          const Flow flow = ExecSteps(aCode, first, step.Next, f);
          if (flow == Flow::Break) break;
          if (flow == Flow::Exit) return flow;
          Step(s.Pos);
        }
        return Flow::Normal;
      case ScriptCodeKind::sckRepeat:
        for (;;) {
          const Flow flow = ExecSteps(aCode, first, step.Next, f);
          if (flow == Flow::Break) break;
          if (flow == Flow::Exit) return flow;
          if (condition()) break;
          Step(s.Pos);
        }
        return Flow::Normal;
      case ScriptCodeKind::sckFor: {
        const std::int64_t from = Eval(*s.Value, f).AsInt64();
        const std::int64_t to = Eval(*s.Limit, f).AsInt64();
        ScriptValue* var = VariableRef(*s.Target, f);
        if (s.Downto ? from < to : from > to) return Flow::Normal;
        const bool asItStands = s.StoreType == ScriptVarType::svtInteger || s.StoreType == ScriptVarType::svtVariant;
        for (std::int64_t i = from;; s.Downto ? --i : ++i) {
          if (asItStands) *var = ScriptValue(i);
          else *var = ScriptConvertForStore(s.StoreType, ScriptValue(i));
          const Flow flow = ExecSteps(aCode, first, step.Next, f);
          if (flow == Flow::Break) break;
          if (flow == Flow::Exit) return flow;
          if (i == to) break;
        }
        return Flow::Normal;
      }
      default: return ExecUncounted(s, f);
    }
  } catch (const std::exception& ex) {
    RaiseFrom(ex, s.Pos);
  }
}

ScriptInterpreter::Flow ScriptInterpreter::ExecList(const std::vector<std::unique_ptr<ScriptStmt>>& aList,
                                                     Frame& f) {
  for (const auto& s : aList) {
    const Flow flow = Exec(*s, f);
    if (flow != Flow::Normal) return flow;
  }
  return Flow::Normal;
}

ScriptInterpreter::Flow ScriptInterpreter::Exec(const ScriptStmt& s, Frame& f) {
  Step(s.Pos);
  return ExecUncounted(s, f);
}

ScriptInterpreter::Flow ScriptInterpreter::ExecUncounted(const ScriptStmt& s, Frame& f) {
  try {
    if (s.Kind == ScriptStmtKind::sskAssign && s.Target->Kind == ScriptExprKind::sekLocal) {
      // The commonest statement, kept out of the general one: a local takes
      // a value of its own type as it stands, and arithmetic on numbers is
      // worked out without a value per operation.
      ScriptValue& local = f.Slots[s.Target->Slot];
      PlainNumber n{};
      if (s.Value->Kind == ScriptExprKind::sekBinary && EvalPlainNumber(*s.Value, f.Slots, f.Refs, *FEnv.Globals, n)) {
        const bool asItStands = s.StoreType == ScriptVarType::svtVariant ||
                                s.StoreType == (n.IsInt ? ScriptVarType::svtInteger : ScriptVarType::svtDouble);
        if (asItStands && n.IsInt) local = ScriptValue(n.Int);
        else if (asItStands) local = ScriptValue(n.Double);
        else local = ScriptConvertForStore(s.StoreType, n.IsInt ? ScriptValue(n.Int) : ScriptValue(n.Double));
        return Flow::Normal;
      }
      ScriptValue v = Eval(*s.Value, f);
      const ScriptValueKind kind = v.Kind();
      if (s.StoreType == ScriptVarType::svtVariant ||
          (s.StoreType == ScriptVarType::svtDouble && kind == ScriptValueKind::svkDouble) ||
          (s.StoreType == ScriptVarType::svtInteger && kind == ScriptValueKind::svkInteger))
        local = std::move(v);
      else
        local = ScriptConvertForStore(s.StoreType, v);
      return Flow::Normal;
    }
    return ExecStmt(s, f);
  } catch (const std::exception& ex) {
    RaiseFrom(ex, s.Pos);
  }
}

ScriptInterpreter::Flow ScriptInterpreter::ExecStmt(const ScriptStmt& s, Frame& f) {
  switch (s.Kind) {
    case ScriptStmtKind::sskEmpty: return Flow::Normal;
    case ScriptStmtKind::sskCompound: return ExecList(s.Body, f);
    case ScriptStmtKind::sskAssign: {
      const ScriptExpr& t = *s.Target;
      ScriptValue v = Eval(*s.Value, f);
      if (t.Kind == ScriptExprKind::sekMember) {
        EvalMember(t, f, &v);
      } else if (t.Kind == ScriptExprKind::sekIndex) {
        EvalIndex(t, f, &v);
      } else {
        Store(t, s.StoreType, std::move(v), f);
      }
      return Flow::Normal;
    }
    case ScriptStmtKind::sskCall: Eval(*s.Target, f); return Flow::Normal;
    case ScriptStmtKind::sskIf:
      if (Eval(*s.Value, f).AsBoolean()) return Exec(*s.Then, f);
      return s.Else ? Exec(*s.Else, f) : Flow::Normal;
    case ScriptStmtKind::sskCase: return ExecCase(s, f);
    case ScriptStmtKind::sskFor: return ExecFor(s, f);
    case ScriptStmtKind::sskWhile:
      while (Eval(*s.Value, f).AsBoolean()) {
        const Flow flow = Exec(*s.Then, f);
        if (flow == Flow::Break) break;
        if (flow == Flow::Exit) return flow;
        Step(s.Pos);
      }
      return Flow::Normal;
    case ScriptStmtKind::sskRepeat:
      for (;;) {
        const Flow flow = ExecList(s.Body, f);
        if (flow == Flow::Break) break;
        if (flow == Flow::Exit) return flow;
        if (Eval(*s.Value, f).AsBoolean()) break;
        Step(s.Pos);
      }
      return Flow::Normal;
    case ScriptStmtKind::sskExit:
      if (s.Target) {
        // The binder allows a value only in functions: slot 0 is Result.
        ScriptValue v = Eval(*s.Target, f);
        f.Slots[0] = ScriptConvertForStore(s.StoreType, v);
      }
      return Flow::Exit;
    case ScriptStmtKind::sskBreak: return Flow::Break;
    case ScriptStmtKind::sskContinue: return Flow::Continue;
    case ScriptStmtKind::sskTryExcept: return ExecTryExcept(s, f);
    case ScriptStmtKind::sskTryFinally: return ExecTryFinally(s, f);
    case ScriptStmtKind::sskRaise: ExecRaise(s, f);
  }
  return Flow::Normal;
}

ScriptInterpreter::Flow ScriptInterpreter::ExecFor(const ScriptStmt& s, Frame& f) {
  const std::int64_t from = Eval(*s.Value, f).AsInt64();
  const std::int64_t to = Eval(*s.Limit, f).AsInt64();
  ScriptValue* var = VariableRef(*s.Target, f);
  if (s.Downto ? from < to : from > to) return Flow::Normal;
  for (std::int64_t i = from;; s.Downto ? --i : ++i) {
    *var = ScriptConvertForStore(s.StoreType, ScriptValue(i));
    const Flow flow = Exec(*s.Then, f);
    if (flow == Flow::Break) break;
    if (flow == Flow::Exit) return flow;
    if (i == to) break;
  }
  return Flow::Normal;
}

ScriptInterpreter::Flow ScriptInterpreter::ExecCase(const ScriptStmt& s, Frame& f) {
  const ScriptValue selector = Eval(*s.Value, f);
  const std::size_t maxString = FEnv.Limits->MaxStringLength;
  for (const ScriptCaseBranch& b : s.Branches) {
    for (const auto& [low, high] : b.Labels) {
      const ScriptValue lowValue = Eval(*low, f);
      bool match;
      if (high) {
        match = ScriptBinaryOp(ScriptOp::sopGe, selector, lowValue, maxString).RawBool() &&
                ScriptBinaryOp(ScriptOp::sopLe, selector, Eval(*high, f), maxString).RawBool();
      } else {
        match = ScriptValuesEqual(selector, lowValue);
      }
      if (match) return Exec(*b.Body, f);
    }
  }
  return ExecList(s.ElseBody, f);
}

ScriptInterpreter::Flow ScriptInterpreter::ExecTryExcept(const ScriptStmt& s, Frame& f) {
  try {
    return ExecList(s.Body, f);
  } catch (const ScriptRaised& raised) {
    const ScriptRaised current = raised;
    struct HandlingGuard {
      std::vector<const ScriptRaised*>& List;
      HandlingGuard(std::vector<const ScriptRaised*>& l, const ScriptRaised* r) : List(l) { List.push_back(r); }
      ~HandlingGuard() { List.pop_back(); }
    } guard(FHandling, &current);
    if (s.HasHandlers) {
      auto cls = FEnv.Services->ClassByName(current.Exception->ClassName());
      for (const ScriptExceptHandler& h : s.Handlers) {
        if (!cls || !cls->InheritsFrom(*h.Class)) continue;
        if (h.VarSlot >= 0) f.Slots[h.VarSlot] = ScriptValue::Object(current.Exception.get(), cls);
        const Flow flow = Exec(*h.Body, f);
        if (h.VarSlot >= 0) f.Slots[h.VarSlot] = ScriptValue::Nil();
        return flow;
      }
      if (s.ElseBody.empty()) throw;
    }
    return ExecList(s.ElseBody, f);
  }
}

ScriptInterpreter::Flow ScriptInterpreter::ExecTryFinally(const ScriptStmt& s, Frame& f) {
  Flow flow;
  try {
    flow = ExecList(s.Body, f);
  } catch (...) {
    ExecList(s.ElseBody, f);
    throw;
  }
  const Flow after = ExecList(s.ElseBody, f);
  return after != Flow::Normal ? after : flow;
}

void ScriptInterpreter::ExecRaise(const ScriptStmt& s, Frame& f) {
  if (!s.Target) {
    if (FHandling.empty()) RaiseText("Exception", "Re-raising an exception is only allowed in an exception handler", s.Pos);
    throw *FHandling.back();
  }
  const ScriptValue v = Eval(*s.Target, f);
  TKIVUObject* obj = v.IsObject() ? v.AsObject() : nullptr;
  auto* exc = dynamic_cast<ScriptExceptionObject*>(obj);
  if (!exc) RaiseText("Exception", "raise needs an exception object", s.Pos);
  std::unique_ptr<TKIVUObject> owned = FEnv.Services->AdoptObject(obj);
  if (!owned) {
    // Raised again from a handler variable: the object travels as a copy.
    RaiseText(exc->ClassName(), exc->Message(), s.Pos);
  }
  owned.release();
  throw ScriptRaised{std::shared_ptr<ScriptExceptionObject>(exc), s.Pos};
}

// ---- variables ----

ScriptValue* ScriptInterpreter::VariableRef(const ScriptExpr& e, Frame& f) {
  switch (e.Kind) {
    case ScriptExprKind::sekLocal: return &f.Slots[e.Slot];
    case ScriptExprKind::sekRefParam: return f.Refs[e.Slot];
    case ScriptExprKind::sekGlobal: return &(*FEnv.Globals)[e.Slot];
    default: return nullptr;
  }
}

void ScriptInterpreter::Store(const ScriptExpr& aTarget, ScriptVarType aType, ScriptValue aValue, Frame& f) {
  ScriptValue* var = VariableRef(aTarget, f);
  if (!var) RaiseText("Exception", "Left side cannot be assigned to", aTarget.Pos);
  if (aType == ScriptVarType::svtVariant) *var = std::move(aValue);
  else *var = ScriptConvertForStore(aType, aValue);
}

// ---- expressions ----

ScriptValue ScriptInterpreter::Eval(const ScriptExpr& e, Frame& f) {
  switch (e.Kind) {
    case ScriptExprKind::sekLiteral: return e.Value;
    case ScriptExprKind::sekLocal: return f.Slots[e.Slot];
    case ScriptExprKind::sekRefParam: return *f.Refs[e.Slot];
    case ScriptExprKind::sekGlobal: return (*FEnv.Globals)[e.Slot];
    case ScriptExprKind::sekBinary: return EvalBinary(e, f);
    case ScriptExprKind::sekUnary: {
      const ScriptValue v = Eval(*e.Left, f);
      try {
        return ScriptUnaryOp(e.Op, v);
      } catch (const std::exception& ex) {
        RaiseFrom(ex, e.Pos);
      }
    }
    case ScriptExprKind::sekRoutineCall: return EvalRoutineCall(e, f);
    case ScriptExprKind::sekLibraryCall: return EvalLibraryCall(e, f);
    case ScriptExprKind::sekIntrinsicCall: return EvalIntrinsic(e, f);
    case ScriptExprKind::sekMember: return EvalMember(e, f, nullptr);
    case ScriptExprKind::sekIndex: return EvalIndex(e, f, nullptr);
    case ScriptExprKind::sekNamedObject: return EvalNamedObject(e);
    case ScriptExprKind::sekArray: {
      ScriptArray items;
      items.reserve(e.Args.size());
      for (const auto& a : e.Args) items.push_back(Eval(*a, f));
      return ScriptValue::Array(std::move(items));
    }
    case ScriptExprKind::sekIs: {
      const ScriptValue v = Eval(*e.Left, f);
      if (!v.IsObject() || v.IsNil()) return ScriptValue(false);
      TKIVUObject* obj = v.RawObject().Handle.Get();
      if (!obj) return ScriptValue(false);
      const ScriptClassDef* wanted = e.Value.RawClassPtr();
      auto cls = FEnv.Services->ClassOf(*obj);
      return ScriptValue((cls && cls->InheritsFrom(*wanted)) || wanted->IsInstance(*obj));
    }
    default: break;
  }
  RaiseText("Exception", "Internal error: unbound expression", e.Pos);
}

// A variable or a literal as it stands, without a copy; null for any other
// expression, which has to be evaluated.
static const ScriptValue* LeafValue(const ScriptExpr& e, const ScriptValue* aSlots, ScriptValue* const* aRefs,
                                    const std::vector<ScriptValue>& aGlobals) {
  switch (e.Kind) {
    case ScriptExprKind::sekLiteral: return &e.Value;
    case ScriptExprKind::sekLocal: return &aSlots[e.Slot];
    case ScriptExprKind::sekRefParam: return aRefs[e.Slot];
    case ScriptExprKind::sekGlobal: return &aGlobals[e.Slot];
    default: return nullptr;
  }
}

ScriptValue ScriptInterpreter::EvalBinary(const ScriptExpr& e, Frame& f) {
  // Operands that are variables or literals are read where they are. The
  // left one only when the right one cannot run code that changes it.
  const ScriptValue* rightLeaf = LeafValue(*e.Right, f.Slots, f.Refs, *FEnv.Globals);
  const ScriptValue* leftLeaf = rightLeaf ? LeafValue(*e.Left, f.Slots, f.Refs, *FEnv.Globals) : nullptr;
  ScriptValue leftHeld, rightHeld;
  if (!leftLeaf) leftHeld = Eval(*e.Left, f);
  const ScriptValue& a = leftLeaf ? *leftLeaf : leftHeld;
  if ((e.Op == ScriptOp::sopAnd || e.Op == ScriptOp::sopOr) && a.Kind() == ScriptValueKind::svkBoolean) {
    // Booleans short-circuit.
    if (e.Op == ScriptOp::sopAnd ? !a.RawBool() : a.RawBool()) return a;
    if (!rightLeaf) rightHeld = Eval(*e.Right, f);
    const ScriptValue& b = rightLeaf ? *rightLeaf : rightHeld;
    if (b.Kind() == ScriptValueKind::svkBoolean) return b;
    try {
      return ScriptBinaryOp(e.Op, a, b, FEnv.Limits->MaxStringLength);
    } catch (const std::exception& ex) {
      RaiseFrom(ex, e.Pos);
    }
  }
  if (!rightLeaf) rightHeld = Eval(*e.Right, f);
  const ScriptValue& b = rightLeaf ? *rightLeaf : rightHeld;
  if (a.Kind() == ScriptValueKind::svkInteger && b.Kind() == ScriptValueKind::svkInteger) {
    const std::int64_t x = a.RawInt(), y = b.RawInt();
    std::int64_t r;
    switch (e.Op) {
      case ScriptOp::sopAdd:
        if (!__builtin_add_overflow(x, y, &r)) return ScriptValue(r);
        break;
      case ScriptOp::sopSub:
        if (!__builtin_sub_overflow(x, y, &r)) return ScriptValue(r);
        break;
      case ScriptOp::sopMul:
        if (!__builtin_mul_overflow(x, y, &r)) return ScriptValue(r);
        break;
      case ScriptOp::sopEq: return ScriptValue(x == y);
      case ScriptOp::sopNe: return ScriptValue(x != y);
      case ScriptOp::sopLt: return ScriptValue(x < y);
      case ScriptOp::sopLe: return ScriptValue(x <= y);
      case ScriptOp::sopGt: return ScriptValue(x > y);
      case ScriptOp::sopGe: return ScriptValue(x >= y);
      default: break;
    }
    if (e.Op == ScriptOp::sopDivide && y != 0) return ScriptValue(static_cast<double>(x) / static_cast<double>(y));
  } else if (a.Kind() == ScriptValueKind::svkDouble && b.Kind() == ScriptValueKind::svkDouble) {
    const double x = a.RawDouble(), y = b.RawDouble();
    switch (e.Op) {
      case ScriptOp::sopAdd: return ScriptValue(x + y);
      case ScriptOp::sopSub: return ScriptValue(x - y);
      case ScriptOp::sopMul: return ScriptValue(x * y);
      case ScriptOp::sopDivide:
        if (y != 0) return ScriptValue(x / y);
        break;
      case ScriptOp::sopLt: return ScriptValue(x < y);
      case ScriptOp::sopGt: return ScriptValue(x > y);
      default: break;
    }
  } else if ((a.Kind() == ScriptValueKind::svkDouble && b.Kind() == ScriptValueKind::svkInteger) ||
             (a.Kind() == ScriptValueKind::svkInteger && b.Kind() == ScriptValueKind::svkDouble)) {
    // An integer with a double: the arithmetic of doubles.
    const double x = a.Kind() == ScriptValueKind::svkDouble ? a.RawDouble() : static_cast<double>(a.RawInt());
    const double y = b.Kind() == ScriptValueKind::svkDouble ? b.RawDouble() : static_cast<double>(b.RawInt());
    switch (e.Op) {
      case ScriptOp::sopAdd: return ScriptValue(x + y);
      case ScriptOp::sopSub: return ScriptValue(x - y);
      case ScriptOp::sopMul: return ScriptValue(x * y);
      case ScriptOp::sopDivide:
        if (y != 0) return ScriptValue(x / y);
        break;
      default: break;
    }
  }
  ScriptValue result;
  try {
    result = ScriptBinaryOp(e.Op, a, b, FEnv.Limits->MaxStringLength);
  } catch (const std::exception& ex) {
    RaiseFrom(ex, e.Pos);
  }
  // Building long texts costs steps by their length, so a loop that grows a
  // text one character at a time ends within the budget too.
  if (result.IsString() && result.RawString().size() >= 256) ChargeText(result.RawString().size(), e.Pos);
  return result;
}

ScriptValue ScriptInterpreter::EvalRoutineCall(const ScriptExpr& e, Frame& f) {
  const ScriptRoutine& r = *FEnv.Script->Routines[e.Slot];
  const int argc = static_cast<int>(e.Args.size());
  ScriptValue inlineValues[kInlineArgs];
  ScriptValue* inlineRefs[kInlineArgs];
  std::vector<ScriptValue> heapValues;
  std::vector<ScriptValue*> heapRefs;
  ScriptValue* values = inlineValues;
  ScriptValue** refs = inlineRefs;
  if (argc > kInlineArgs) {
    heapValues.resize(argc);
    heapRefs.resize(argc);
    values = heapValues.data();
    refs = heapRefs.data();
  }
  for (int i = 0; i < argc; ++i) {
    const ScriptParam& p = r.Params[i];
    if (p.Mode == ScriptParamMode::spmVar || p.Mode == ScriptParamMode::spmOut) refs[i] = VariableRef(*e.Args[i], f);
    else values[i] = Eval(*e.Args[i], f);
  }
  return Invoke(r, argc, values, refs, e.Pos);
}

}  // namespace kivu
