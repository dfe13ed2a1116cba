#pragma once
// A routine's statements laid out flat, made once when the script is
// compiled, so that a run steps through a list instead of walking the tree
// for its commonest statements. Blocks, ifs and loops are followed by their
// parts in the same list, in the order of the text. An assignment of integer
// and double arithmetic (+, -, *, /) on variables and literals becomes a few
// operations on plain numbers with the variables' slots resolved; every other
// statement stays a reference to its tree, which the interpreter runs as
// before. A number operation that meets anything else (a value of another
// kind, an integer overflow, a division by zero, a store that needs a
// conversion) runs its statement's tree instead, with the same result or
// error; step counts and error positions are those of the tree.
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
  bool IsInt = false;  // of a literal; in a typed step, an integer local beside doubles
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

// The kinds before sckStatement have no parts.
enum class ScriptCodeKind : std::uint8_t {
  sckEmpty,      // an empty statement: counts its step, nothing else
  sckNumber,     // target := number arithmetic (or a number variable or literal)
  sckLocalCopy,  // local := a number local or literal (Source)
  sckLocalPair,  // local := Pair.Left Pair.Op Pair.Right, each a local or a literal
  sckChain,      // variable := ((a op b) op c) ..., the leaves locals or literals
  // A number statement on locals (and a target) of declared number types,
  // run by the step's Typed operation, made for its operator and operand
  // places when the script compiles; when that cannot decide, the tree does.
  sckTyped,
  sckStatement,  // any other statement, run from its tree
  // Statements whose parts follow them in the list.
  sckBlock,   // begin..end: its statements up to Next
  sckIf,      // the then part up to ElseStart, the else part from there up to Next
  sckWhile,   // the body up to Next
  sckRepeat,  // the statements up to Next
  sckFor,     // the body up to Next
};

struct ScriptCodeStep;

// True when it finished its statement, false (with nothing changed) when the
// statement's tree has to decide.
using ScriptTypedRun = bool (*)(const ScriptCodeStep& aStep, ScriptValue* aSlots, ScriptValue* aGlobals);
// The same operation for a run of typed steps: a step that finished goes on
// to the next step's operation itself, up to aStop, so that a run needs no
// loop around it and each operation's own jump to the next is predicted on
// its own (what follows an addition is mostly another statement than what
// follows a division). Answers aStop when every step finished, else the
// step whose statement the tree has to decide (nothing changed by it).
using ScriptThreadedRun = const ScriptCodeStep* (*)(const ScriptCodeStep* aStep, ScriptValue* aSlots,
                                                    ScriptValue* aGlobals, const ScriptCodeStep* aStop);

struct ScriptCodeStep {
  ScriptCodeKind Kind = ScriptCodeKind::sckStatement;
  ScriptVarType StoreType = ScriptVarType::svtVariant;
  ScriptCodeWhere TargetWhere = ScriptCodeWhere::scwLocal;
  // An if, while or repeat condition that compares two locals or literals
  // (Pair), tried on plain numbers before its tree.
  bool PlainCondition = false;
  int TargetSlot = 0;
  std::uint32_t FirstArith = 0;
  std::uint32_t ArithCount = 0;  // none: Source is assigned as it stands
  std::uint32_t ElseStart = 0;
  std::uint32_t Next = 0;  // the step after this one and its parts
  ScriptCodeOperand Source;
  ScriptCodeArith Pair;
  const ScriptStmt* Stmt = nullptr;
  ScriptTypedRun Typed = nullptr;           // of an sckTyped step
  ScriptThreadedRun Threaded = nullptr;     // the same, going on through its run
  // Of an sckTyped step: it and the sckTyped steps right after it in the
  // list, which run one after the other unless a part ends first (a then
  // part before its else part).
  std::uint32_t TypedRun = 0;
  const ScriptCodeArith* Ariths = nullptr;  // its FirstArith, once the list is laid out
};

// The most operations one number statement is laid out with; a longer
// expression stays a tree.
inline constexpr std::uint32_t kScriptCodeMaxTemps = 16;

struct ScriptRoutineCode {
  std::vector<ScriptCodeStep> Steps;
  std::vector<ScriptCodeArith> Ariths;
  std::vector<const ScriptVarDecl*> InitialisedLocals;  // locals with an initial value, in order
  // The kind each frame slot starts with when every slot is untyped or of a
  // number type (all of them zeros with nothing on the heap); empty when a
  // slot starts otherwise or there are none.
  std::vector<ScriptValueKind> FrameKinds;
  // The typed steps after the body's block when nothing but empty
  // statements follows them (the body is number statements only, in one
  // run, as "a := 1; end" ends with an empty statement); else 0.
  std::uint32_t WholeTypedRun = 0;
  // Its frame is FrameKinds alone: no parameters, no references and no
  // locals with initial values.
  bool PlainFrame = false;
};

// Lays out a bound routine.
std::shared_ptr<const ScriptRoutineCode> BuildScriptRoutineCode(const ScriptRoutine& aRoutine);

}  // namespace kivu
