#pragma once
// Runs a compiled script by walking its bound tree. The interpreter keeps no
// static state: frames live on the C++ stack of each call, so runs may nest
// and re-enter the same scripter. Limits end a run with an error the script
// cannot catch.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "script/engine/script_compiler.h"
#include "script/engine/script_value.h"

namespace kivu {

class ScriptRuntimeServices;
class ScriptExceptionObject;

struct ScriptLimits {
  std::int64_t MaxSteps = 50'000'000;  // statements of one outermost run (long texts count more)
  int MaxCallDepth = 128;               // nested script routine calls
  std::size_t MaxStringLength = 16u << 20;
  int MaxNesting = 100;        // statements and expressions inside each other
  int MaxIncludeDepth = 16;    // includes inside includes
  int MaxNestedRuns = 32;      // runs started while others run, over all scripters
  std::size_t MaxStackBytes = 3u << 20;  // machine stack a run may use, nested runs included
  std::size_t MaxHeldBytes = 256u << 20;  // what a run's texts, arrays and objects may hold at once
};

struct ScriptNamedObject {
  std::string Name;
  ScriptValue Value;
  bool Added = false;
  // The last object value given under this name, taken again when the same
  // live object is added again (hooks add the same objects before every run).
  ScriptValue Recent;
};

// Counters shared by all nested runs of one scripter.
struct ScriptRunCounters {
  std::int64_t Steps = 0;
  std::shared_ptr<ScriptMemoryAccount> Memory;  // what the outermost run and its nested runs hold
  int CallDepth = 0;
  int Runs = 0;
};

// Where the outermost run on this thread started on the machine stack; calls
// check how far the stack has grown from there, so deep recursion through
// nested runs and large expressions ends with an error, not a crash.
const char*& ScriptStackBase();

// A script exception in flight (raised by the script, or a program or engine
// error turned into one).
struct ScriptRaised {
  std::shared_ptr<ScriptExceptionObject> Exception;
  SourcePos Pos;
};

// A limit was passed; not catchable by the script.
struct ScriptLimitReached {
  std::string Message;
  SourcePos Pos;
};

struct ScriptRunEnvironment {
  const CompiledScript* Script = nullptr;
  std::vector<ScriptValue>* Globals = nullptr;
  std::vector<ScriptNamedObject>* Objects = nullptr;
  ScriptRuntimeServices* Services = nullptr;
  const ScriptLimits* Limits = nullptr;
  ScriptRunCounters* Counters = nullptr;
};

class ScriptInterpreter {
public:
  explicit ScriptInterpreter(const ScriptRunEnvironment& aEnv) : FEnv(aEnv) {}

  // Calls a routine with argument values (by-reference parameters receive
  // the given variables). Raises ScriptRaised or ScriptLimitReached.
  ScriptValue Call(const ScriptRoutine& aRoutine, std::vector<ScriptValue>& aArgs);
  // Evaluates a global's initial value or constant expression.
  ScriptValue EvaluateGlobalInit(const ScriptExpr& aExpr);

private:
  struct Frame;
  enum class Flow { Normal, Break, Continue, Exit };

  ScriptValue Invoke(const ScriptRoutine& r, int aArgc, ScriptValue* aValues, ScriptValue** aRefs, SourcePos aPos);
  // Invoke for a routine without parameters, references or initial values
  // whose frame is inline and plain (ScriptRoutineCode::PlainFrame).
  ScriptValue InvokePlain(const ScriptRoutine& r);
  Flow Exec(const ScriptStmt& s, Frame& f);
  // A statement whose step is already counted.
  Flow ExecUncounted(const ScriptStmt& s, Frame& f);
  // The laid-out steps [aBegin, aEnd) of a routine, as ExecList runs statements.
  Flow ExecSteps(const ScriptRoutineCode& aCode, std::uint32_t aBegin, std::uint32_t aEnd, Frame& f);
  // A routine's laid-out body.
  void ExecCode(const ScriptRoutineCode& aCode, Frame& f);
  // A block, if or loop whose step is counted, with its parts.
  Flow ExecCompound(const ScriptRoutineCode& aCode, std::uint32_t aIndex, Frame& f);
  Flow ExecStmt(const ScriptStmt& s, Frame& f);
  Flow ExecList(const std::vector<std::unique_ptr<ScriptStmt>>& aList, Frame& f);
  Flow ExecFor(const ScriptStmt& s, Frame& f);
  Flow ExecCase(const ScriptStmt& s, Frame& f);
  Flow ExecTryExcept(const ScriptStmt& s, Frame& f);
  Flow ExecTryFinally(const ScriptStmt& s, Frame& f);
  [[noreturn]] void ExecRaise(const ScriptStmt& s, Frame& f);

  ScriptValue Eval(const ScriptExpr& e, Frame& f);
  ScriptValue EvalBinary(const ScriptExpr& e, Frame& f);
  ScriptValue EvalRoutineCall(const ScriptExpr& e, Frame& f);
  ScriptValue EvalLibraryCall(const ScriptExpr& e, Frame& f);
  ScriptValue EvalIntrinsic(const ScriptExpr& e, Frame& f);
  ScriptValue EvalMember(const ScriptExpr& e, Frame& f, const ScriptValue* aAssign);
  ScriptValue EvalIndex(const ScriptExpr& e, Frame& f, const ScriptValue* aAssign);
  ScriptValue EvalNamedObject(const ScriptExpr& e);

  // A member call or property access on an object or class value.
  ScriptValue InvokeMember(const ScriptValue& aBase, const ScriptExpr& e, std::span<ScriptValue> aArgs,
                           Frame& f, const ScriptValue* aAssign, bool aIndexed);
  ScriptValue CallAdapter(const ScriptFunctionDef& aDef, TKIVUObject* aObject, const ScriptClassDef* aClass,
                          const ScriptExpr& e, std::span<ScriptValue> aArgs, Frame& f);

  ScriptValue* VariableRef(const ScriptExpr& e, Frame& f);
  void Store(const ScriptExpr& aTarget, ScriptVarType aType, ScriptValue aValue, Frame& f);
  void Step(SourcePos aPos);
  // Charges the steps of making or reading aBytes of text (one per 64), then
  // one more.
  void ChargeText(std::size_t aBytes, SourcePos aPos);

  [[noreturn]] void RaiseFrom(const std::exception& aError, SourcePos aPos);
  [[noreturn]] void RaiseText(const std::string& aClass, const std::string& aMessage, SourcePos aPos);

  ScriptRunEnvironment FEnv;
  std::vector<const ScriptRaised*> FHandling;  // exceptions whose handler runs now
};

}  // namespace kivu
