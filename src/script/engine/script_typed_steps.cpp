#include "script/engine/script_typed_steps.h"

#include <memory>
#include <type_traits>

namespace kivu {

namespace {

// Each read checks the kind its local's type gives it: a by-reference write
// may have put another kind there, and then the statement's tree decides.
inline bool ReadDouble(const ScriptValue& aLocal, double& aOut) {
  if (aLocal.Kind() != ScriptValueKind::svkDouble) return false;
  aOut = aLocal.RawDouble();
  return true;
}

inline bool ReadInt(const ScriptValue& aLocal, std::int64_t& aOut) {
  if (aLocal.Kind() != ScriptValueKind::svkInteger) return false;
  aOut = aLocal.RawInt();
  return true;
}

// A local of another kind (an untyped one) takes the number as a new value.
template <typename T>
[[gnu::noinline]] void ReplaceByNumber(ScriptValue& aLocal, T aValue) {
  std::destroy_at(&aLocal);
  std::construct_at(&aLocal, aValue);
}

// What assigning a number to a local of its type (or untyped) does; a local
// that holds that kind already takes the number in place.
template <typename T>
inline void StoreNumber(ScriptValue& aLocal, T aValue) {
  constexpr ScriptValueKind kind =
      std::is_same_v<T, double> ? ScriptValueKind::svkDouble : ScriptValueKind::svkInteger;
  if (aLocal.Kind() != kind) [[unlikely]]
    ReplaceByNumber(aLocal, aValue);
  else
    std::construct_at(&aLocal, aValue);  // over a number, which holds no heap part
}

// x op y on doubles as the tree works it out; false for a division by zero,
// whose error the tree raises.
template <ScriptOp Op>
inline bool DoubleOp(double x, double y, double& aOut) {
  if constexpr (Op == ScriptOp::sopAdd) aOut = x + y;
  else if constexpr (Op == ScriptOp::sopSub) aOut = x - y;
  else if constexpr (Op == ScriptOp::sopMul) aOut = x * y;
  else {
    if (y == 0) return false;
    aOut = x / y;
  }
  return true;
}

inline bool DoubleOp(ScriptOp aOp, double x, double y, double& aOut) {
  switch (aOp) {
    case ScriptOp::sopAdd: return DoubleOp<ScriptOp::sopAdd>(x, y, aOut);
    case ScriptOp::sopSub: return DoubleOp<ScriptOp::sopSub>(x, y, aOut);
    case ScriptOp::sopMul: return DoubleOp<ScriptOp::sopMul>(x, y, aOut);
    default: return DoubleOp<ScriptOp::sopDivide>(x, y, aOut);
  }
}

// x op y on integers; false on an overflow, which the tree decides.
template <ScriptOp Op>
inline bool IntOp(std::int64_t x, std::int64_t y, std::int64_t& aOut) {
  if constexpr (Op == ScriptOp::sopAdd) return !__builtin_add_overflow(x, y, &aOut);
  else if constexpr (Op == ScriptOp::sopSub) return !__builtin_sub_overflow(x, y, &aOut);
  else return !__builtin_mul_overflow(x, y, &aOut);
}

template <ScriptOp Op, ScriptTypedShape Shape>
bool DoublePair(const ScriptCodeStep& aStep, ScriptValue* aSlots, ScriptValue*) {
  double x, y, r;
  if constexpr (Shape == ScriptTypedShape::stsConstLocal) x = aStep.Pair.Left.Double;
  else if (!ReadDouble(aSlots[aStep.Pair.Left.Slot], x)) return false;
  if constexpr (Shape == ScriptTypedShape::stsLocalConst) y = aStep.Pair.Right.Double;
  else if (!ReadDouble(aSlots[aStep.Pair.Right.Slot], y)) return false;
  if (!DoubleOp<Op>(x, y, r)) return false;
  StoreNumber(aSlots[aStep.TargetSlot], r);
  return true;
}

template <ScriptOp Op, ScriptTypedShape Shape>
bool IntPair(const ScriptCodeStep& aStep, ScriptValue* aSlots, ScriptValue*) {
  std::int64_t x, y, r;
  if constexpr (Shape == ScriptTypedShape::stsConstLocal) x = aStep.Pair.Left.Int;
  else if (!ReadInt(aSlots[aStep.Pair.Left.Slot], x)) return false;
  if constexpr (Shape == ScriptTypedShape::stsLocalConst) y = aStep.Pair.Right.Int;
  else if (!ReadInt(aSlots[aStep.Pair.Right.Slot], y)) return false;
  if (!IntOp<Op>(x, y, r)) return false;
  StoreNumber(aSlots[aStep.TargetSlot], r);
  return true;
}



bool SetDouble(const ScriptCodeStep& aStep, ScriptValue* aSlots, ScriptValue*) {
  StoreNumber(aSlots[aStep.TargetSlot], aStep.Source.Double);
  return true;
}

bool SetInt(const ScriptCodeStep& aStep, ScriptValue* aSlots, ScriptValue*) {
  StoreNumber(aSlots[aStep.TargetSlot], aStep.Source.Int);
  return true;
}

// A leaf of double arithmetic: a literal, a double local, or an integer
// local (IsInt), read as the double the tree makes of it beside a double.
inline bool DoubleLeaf(const ScriptCodeOperand& o, const ScriptValue* aSlots, double& aOut) {
  if (o.Where == ScriptCodeWhere::scwLiteral) {
    aOut = o.Double;
    return true;
  }
  const ScriptValue& v = aSlots[o.Slot];
  if (!o.IsInt) return ReadDouble(v, aOut);
  if (v.Kind() != ScriptValueKind::svkInteger) return false;
  aOut = static_cast<double>(v.RawInt());
  return true;
}

// The target of a chain: a local or a global, of a double or no type.
template <bool Global>
bool DoubleChain(const ScriptCodeStep& aStep, ScriptValue* aSlots, ScriptValue* aGlobals) {
  const ScriptCodeArith* arith = aStep.Ariths;
  const ScriptCodeArith* const end = arith + aStep.ArithCount;
  double acc, y;
  if (!DoubleLeaf(arith->Left, aSlots, acc)) return false;
  for (; arith != end; ++arith)
    if (!DoubleLeaf(arith->Right, aSlots, y) || !DoubleOp(arith->Op, acc, y, acc)) return false;
  StoreNumber((Global ? aGlobals : aSlots)[aStep.TargetSlot], acc);
  return true;
}

// A pair with an integer local beside a double: the operation as a chain of
// one, on the step's own Pair.
bool MixedPair(const ScriptCodeStep& aStep, ScriptValue* aSlots, ScriptValue*) {
  double x, y, r;
  if (!DoubleLeaf(aStep.Pair.Left, aSlots, x) || !DoubleLeaf(aStep.Pair.Right, aSlots, y) ||
      !DoubleOp(aStep.Pair.Op, x, y, r))
    return false;
  StoreNumber(aSlots[aStep.TargetSlot], r);
  return true;
}

template <ScriptTypedRun Run>
const ScriptCodeStep* Threaded(const ScriptCodeStep* aStep, ScriptValue* aSlots, ScriptValue* aGlobals,
                               const ScriptCodeStep* aStop) {
  if (!Run(*aStep, aSlots, aGlobals)) return aStep;
  const ScriptCodeStep* const next = aStep + 1;
  if (next == aStop) return next;
  return next->Threaded(next, aSlots, aGlobals, aStop);
}

template <ScriptTypedRun Run>
constexpr ScriptTypedOps OpsOf() {
  return {Run, &Threaded<Run>};
}

template <ScriptOp Op>
ScriptTypedOps DoublePairOf2(ScriptTypedShape aShape) {
  switch (aShape) {
    case ScriptTypedShape::stsLocalLocal: return OpsOf<&DoublePair<Op, ScriptTypedShape::stsLocalLocal>>();
    case ScriptTypedShape::stsLocalConst: return OpsOf<&DoublePair<Op, ScriptTypedShape::stsLocalConst>>();
    default: return OpsOf<&DoublePair<Op, ScriptTypedShape::stsConstLocal>>();
  }
}

template <ScriptOp Op>
ScriptTypedOps IntPairOf2(ScriptTypedShape aShape) {
  switch (aShape) {
    case ScriptTypedShape::stsLocalLocal: return OpsOf<&IntPair<Op, ScriptTypedShape::stsLocalLocal>>();
    case ScriptTypedShape::stsLocalConst: return OpsOf<&IntPair<Op, ScriptTypedShape::stsLocalConst>>();
    default: return OpsOf<&IntPair<Op, ScriptTypedShape::stsConstLocal>>();
  }
}

}  // namespace

ScriptTypedOps ScriptDoublePairRun(ScriptOp aOp, ScriptTypedShape aShape) {
  switch (aOp) {
    case ScriptOp::sopAdd: return DoublePairOf2<ScriptOp::sopAdd>(aShape);
    case ScriptOp::sopSub: return DoublePairOf2<ScriptOp::sopSub>(aShape);
    case ScriptOp::sopMul: return DoublePairOf2<ScriptOp::sopMul>(aShape);
    case ScriptOp::sopDivide: return DoublePairOf2<ScriptOp::sopDivide>(aShape);
    default: return {};
  }
}

ScriptTypedOps ScriptIntPairRun(ScriptOp aOp, ScriptTypedShape aShape) {
  switch (aOp) {
    case ScriptOp::sopAdd: return IntPairOf2<ScriptOp::sopAdd>(aShape);
    case ScriptOp::sopSub: return IntPairOf2<ScriptOp::sopSub>(aShape);
    case ScriptOp::sopMul: return IntPairOf2<ScriptOp::sopMul>(aShape);
    default: return {};
  }
}

ScriptTypedOps ScriptSetDoubleRun() { return OpsOf<&SetDouble>(); }
ScriptTypedOps ScriptSetIntRun() { return OpsOf<&SetInt>(); }
ScriptTypedOps ScriptDoubleChainRun(bool aToGlobal) {
  return aToGlobal ? OpsOf<&DoubleChain<true>>() : OpsOf<&DoubleChain<false>>();
}
ScriptTypedOps ScriptMixedPairRun() { return OpsOf<&MixedPair>(); }

}  // namespace kivu
