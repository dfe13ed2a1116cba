#pragma once
// The operations of number statements on locals of declared number types,
// each made for its own operator and operand places when the script
// compiles, so that a run calls one small function per statement with
// nothing left to decide but the kinds it expects. Where doubles meet, a
// literal carries its number as a double and an integer local is marked
// IsInt (read as an integer, worked as a double).
//
// Only the routine code builder and the interpreter include this header.
#include "script/engine/script_routine_code.h"

namespace kivu {

// Where a typed pair's operands are: both locals, a local and a constant,
// or a constant and a local.
enum class ScriptTypedShape : std::uint8_t { stsLocalLocal, stsLocalConst, stsConstLocal };

// An operation on its own and as a step of a run; both empty where none fits.
struct ScriptTypedOps {
  ScriptTypedRun Run = nullptr;
  ScriptThreadedRun Threaded = nullptr;
};

// local := Pair on doubles (+, -, *, /) or on integers (+, -, *).
ScriptTypedOps ScriptDoublePairRun(ScriptOp aOp, ScriptTypedShape aShape);
ScriptTypedOps ScriptIntPairRun(ScriptOp aOp, ScriptTypedShape aShape);
// local := Source.Double or Source.Int.
ScriptTypedOps ScriptSetDoubleRun();
ScriptTypedOps ScriptSetIntRun();
// local or global := a chain of double operations from the step's first
// arithmetic, its leaves literals and double and integer locals.
ScriptTypedOps ScriptDoubleChainRun(bool aToGlobal);
// local := Pair on doubles where one side is an integer local.
ScriptTypedOps ScriptMixedPairRun();

}  // namespace kivu
