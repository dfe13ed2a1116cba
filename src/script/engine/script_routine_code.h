#pragma once
// A routine's statements laid out flat, made once when the script is
// compiled, so that a run steps through a list instead of walking the tree
// for its commonest statements. The routine's block and the blocks inside it
// become one list; an assignment of integer and double arithmetic (+, -, *,
// /) on variables and literals becomes a few operations on plain numbers with
// the variables' slots resolved; every other statement stays a reference to
// its tree, which the interpreter runs as before. A number operation that
// meets anything else (a value of another kind, an integer overflow, a
// division by zero, a store that needs a conversion) runs its statement's
// tree instead, with the same result or error.
//
// Only the interpreter and the compiler include this header.
#include <cstdint>
#include <memory>
#include <vector>

#include "script/engine/script_ast.h"

namespace kivu {

// Where an operand of a number operation, or an assignment's target, is.
enum class ScriptCodeWhere : std::uint8_t {
  scwLocal,    // frame slot
  scwGlobal,   // script global
  scwRef,      // frame reference (var and out parameters)
  scwLiteral,  // the operand's own number
  scwTemp,     // the result of an earlier operation of the same statement
};

struct ScriptCodeOperand {
  ScriptCodeWhere Where = ScriptCodeWhere::scwLocal;
  bool IsInt = false;  // of a literal
  int Slot = 0;        // local, global, reference or temp index
  std::int64_t Int = 0;
  double Double = 0;
  const ScriptValue* Literal = nullptr;  // the literal's value in the tree
};

// One arithmetic operation; its result is the temp of its own index within
// its statement.
struct ScriptCodeArith {
  ScriptOp Op = ScriptOp::sopAdd;
  ScriptCodeOperand Left;
  ScriptCodeOperand Right;
};

enum class ScriptCodeKind : std::uint8_t {
  sckCount,      // a begin..end or an empty statement: counts its step, nothing else
  sckNumber,     // target := number arithmetic (or a number variable or literal)
  sckLocalCopy,  // local := a number local or literal (Source)
  sckLocalPair,  // local := Pair.Left Pair.Op Pair.Right, each a local or a literal
  sckStatement,  // any other statement, run from its tree
};

struct ScriptCodeStep {
  ScriptCodeKind Kind = ScriptCodeKind::sckStatement;
  ScriptVarType StoreType = ScriptVarType::svtVariant;
  ScriptCodeWhere TargetWhere = ScriptCodeWhere::scwLocal;
  // An error outside any statement of the block (one the step check itself
  // meets) is reported at the innermost block around it, if any.
  bool HasOuter = false;
  int TargetSlot = 0;
  std::uint32_t FirstArith = 0;
  std::uint32_t ArithCount = 0;  // none: Source is assigned as it stands
  ScriptCodeOperand Source;
  ScriptCodeArith Pair;
  const ScriptStmt* Stmt = nullptr;
  SourcePos OuterPos;
};

// The most operations one number statement is laid out with; a longer
// expression stays a tree.
inline constexpr std::uint32_t kScriptCodeMaxTemps = 16;

struct ScriptRoutineCode {
  std::vector<ScriptCodeStep> Steps;
  std::vector<ScriptCodeArith> Ariths;
};

// Lays out a bound routine.
std::shared_ptr<const ScriptRoutineCode> BuildScriptRoutineCode(const ScriptRoutine& aRoutine);

}  // namespace kivu
