#pragma once
// The parsed script: a tree with source positions. The parser fills the
// syntactic fields; the compiler then binds names in place (kind, slot index,
// definition), so the interpreter walks the same tree without name lookups.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "script/engine/script_value.h"
#include "script/engine/source_position.h"

namespace kivu {

struct ScriptFunctionDef;
struct ScriptMemberCache;
struct ScriptRoutineCode;

// What a declared type makes of the values assigned to a variable.
enum class ScriptVarType : std::uint8_t {
  svtVariant,  // keeps whatever is assigned
  svtInteger,
  svtDouble,
  svtCurrency,
  svtBoolean,
  svtString,
  svtDate,
};

ScriptVarType ScriptVarTypeOf(const std::string& aTypeName);
ScriptValue ScriptInitialValue(ScriptVarType aType);
ScriptValue ScriptConvertForStore(ScriptVarType aType, const ScriptValue& aValue);

enum class ScriptOp : std::uint8_t {
  sopAdd, sopSub, sopMul, sopDivide, sopIntDiv, sopMod, sopAnd, sopOr, sopXor, sopShl, sopShr,
  sopEq, sopNe, sopLt, sopLe, sopGt, sopGe, sopIn, sopNeg, sopPlus, sopNot,
};

enum class ScriptIntrinsic : std::uint8_t { sinInc, sinDec, sinLength, sinAssigned, sinAbort, sinOrd };

enum class ScriptExprKind : std::uint8_t {
  // Parser output.
  sekLiteral,
  sekName,    // Name, unbound
  sekCall,    // Left(Args); Left is a name or a member
  sekMember,  // Left.Name, with Args when HasArgs
  sekIndex,   // Left[Args]
  sekUnary,   // Op Left
  sekBinary,  // Left Op Right
  sekArray,   // [Args]
  sekIs,      // Left is Name
  // Bound forms.
  sekLocal,          // frame slot Slot
  sekRefParam,       // frame reference Slot (var and out parameters)
  sekGlobal,         // script global or constant Slot
  sekNamedObject,    // named-object slot Slot, looked up at run time
  sekRoutineCall,    // script routine Slot with Args
  sekLibraryCall,    // library-level function Function with Args
  sekIntrinsicCall,  // Intrinsic with Args
};

struct ScriptExpr {
  ScriptExprKind Kind = ScriptExprKind::sekLiteral;
  ScriptOp Op = ScriptOp::sopAdd;
  ScriptIntrinsic Intrinsic = ScriptIntrinsic::sinInc;
  bool HasArgs = false;  // a member written with parentheses
  SourcePos Pos;
  int Slot = -1;
  ScriptValue Value;  // literal; the class of an "is" test
  std::string Name;
  std::unique_ptr<ScriptExpr> Left;
  std::unique_ptr<ScriptExpr> Right;
  std::vector<std::unique_ptr<ScriptExpr>> Args;
  const ScriptFunctionDef* Function = nullptr;
  // Member lookups remembered per call site (class seen last, member found).
  mutable std::shared_ptr<ScriptMemberCache> Cache;
};

using ScriptExprPtr = std::unique_ptr<ScriptExpr>;

enum class ScriptStmtKind : std::uint8_t {
  sskEmpty, sskCompound, sskAssign, sskCall, sskIf, sskCase, sskFor, sskWhile, sskRepeat,
  sskExit, sskBreak, sskContinue, sskTryExcept, sskTryFinally, sskRaise,
};

struct ScriptStmt;
using ScriptStmtPtr = std::unique_ptr<ScriptStmt>;

struct ScriptCaseBranch {
  std::vector<std::pair<ScriptExprPtr, ScriptExprPtr>> Labels;  // value, or low..high
  ScriptStmtPtr Body;
};

struct ScriptExceptHandler {
  SourcePos Pos;
  std::string VarName;    // may be empty
  std::string ClassName;  // empty: the bare handler part
  int VarSlot = -1;       // frame slot of the exception variable
  std::shared_ptr<const ScriptClassDef> Class;
  ScriptStmtPtr Body;
};

struct ScriptStmt {
  ScriptStmtKind Kind = ScriptStmtKind::sskEmpty;
  SourcePos Pos;
  ScriptVarType StoreType = ScriptVarType::svtVariant;  // of the assigned variable
  bool Downto = false;
  ScriptExprPtr Target;  // assignment target, for variable, exit value, raised object
  ScriptExprPtr Value;   // assigned value, condition, for start
  ScriptExprPtr Limit;   // for end
  ScriptStmtPtr Then;    // if-then, loop body
  ScriptStmtPtr Else;
  std::vector<ScriptStmtPtr> Body;      // compound, repeat, try part
  std::vector<ScriptStmtPtr> ElseBody;  // case else, except else, finally part
  std::vector<ScriptCaseBranch> Branches;
  std::vector<ScriptExceptHandler> Handlers;
  bool HasHandlers = false;  // except part made of "on" handlers
};

enum class ScriptParamMode : std::uint8_t { spmValue, spmConst, spmVar, spmOut };

struct ScriptParam {
  std::string Name;
  SourcePos Pos;
  ScriptParamMode Mode = ScriptParamMode::spmValue;
  std::string TypeName;
  ScriptVarType Type = ScriptVarType::svtVariant;
  ScriptExprPtr Default;
  int Slot = -1;  // frame slot (value, const) or reference slot (var, out)
};

struct ScriptVarDecl {
  std::string Name;
  SourcePos Pos;
  std::string TypeName;
  ScriptVarType Type = ScriptVarType::svtVariant;
  bool IsConstant = false;
  ScriptExprPtr Init;
  int Slot = -1;
};

struct ScriptRoutine {
  std::string Name;
  SourcePos Pos;
  bool IsFunction = false;
  std::string ResultTypeName;
  std::vector<ScriptParam> Params;
  std::vector<ScriptVarDecl> Locals;  // local var and const
  ScriptStmtPtr Body;
  // Bound.
  int FrameSize = 0;  // value slots: Result, parameters, locals, hidden
  int RefCount = 0;   // reference slots
  int ResultSlot = -1;
  std::vector<ScriptVarType> SlotTypes;
  int Index = -1;
  // The body laid out flat for the interpreter, once it is bound.
  std::shared_ptr<const ScriptRoutineCode> Code;
};

struct ScriptUnit {
  std::vector<std::pair<std::string, SourcePos>> Uses;
  std::vector<ScriptVarDecl> Globals;  // var and const, in declaration order
  std::vector<std::unique_ptr<ScriptRoutine>> Routines;
  std::unique_ptr<ScriptRoutine> Main;  // the main block, when the script has one
};

}  // namespace kivu
