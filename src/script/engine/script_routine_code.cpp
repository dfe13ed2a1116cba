#include "script/engine/script_routine_code.h"

namespace kivu {

namespace {

class CodeBuilder {
public:
  explicit CodeBuilder(ScriptRoutineCode& aCode) : FCode(aCode) {}

  void Statement(const ScriptStmt& s) {
    const std::size_t k = FCode.Steps.size();
    FCode.Steps.emplace_back();
    FCode.Steps[k].Stmt = &s;
    ScriptCodeKind kind = ScriptCodeKind::sckStatement;
    switch (s.Kind) {
      case ScriptStmtKind::sskEmpty: kind = ScriptCodeKind::sckEmpty; break;
      case ScriptStmtKind::sskAssign: NumberAssignment(s, FCode.Steps[k]); kind = FCode.Steps[k].Kind; break;
      case ScriptStmtKind::sskCompound:
        kind = ScriptCodeKind::sckBlock;
        for (const auto& c : s.Body) Statement(*c);
        break;
      case ScriptStmtKind::sskIf:
        kind = ScriptCodeKind::sckIf;
        Condition(s, FCode.Steps[k]);
        Statement(*s.Then);
        FCode.Steps[k].ElseStart = static_cast<std::uint32_t>(FCode.Steps.size());
        if (s.Else) Statement(*s.Else);
        break;
      case ScriptStmtKind::sskWhile:
        kind = ScriptCodeKind::sckWhile;
        Condition(s, FCode.Steps[k]);
        Statement(*s.Then);
        break;
      case ScriptStmtKind::sskRepeat:
        kind = ScriptCodeKind::sckRepeat;
        Condition(s, FCode.Steps[k]);
        for (const auto& c : s.Body) Statement(*c);
        break;
      case ScriptStmtKind::sskFor:
        kind = ScriptCodeKind::sckFor;
        Statement(*s.Then);
        break;
      default: break;
    }
    FCode.Steps[k].Kind = kind;
    FCode.Steps[k].Next = static_cast<std::uint32_t>(FCode.Steps.size());
  }

private:
  // A comparison of two locals or literals as the condition.
  void Condition(const ScriptStmt& s, ScriptCodeStep& aStep) {
    const ScriptExpr& e = *s.Value;
    if (e.Kind != ScriptExprKind::sekBinary || e.Op < ScriptOp::sopEq || e.Op > ScriptOp::sopGe) return;
    const std::size_t first = FCode.Ariths.size();
    ScriptCodeArith pair;
    pair.Op = e.Op;
    if (Operand(*e.Left, first, pair.Left) && Operand(*e.Right, first, pair.Right) && LocalOrLiteral(pair.Left) &&
        LocalOrLiteral(pair.Right)) {
      aStep.PlainCondition = true;
      aStep.Pair = pair;
    }
    FCode.Ariths.resize(first);
  }

  // Fills aStep as a number statement when its target is a variable and its
  // value arithmetic on variables and number literals; else leaves it a tree.
  void NumberAssignment(const ScriptStmt& s, ScriptCodeStep& aStep) {
    ScriptCodeWhere where;
    if (!Variable(*s.Target, where)) return;
    const std::size_t first = FCode.Ariths.size();
    ScriptCodeOperand source;
    if (!Operand(*s.Value, first, source) || FCode.Ariths.size() - first > kScriptCodeMaxTemps) {
      FCode.Ariths.resize(first);
      return;
    }
    aStep.Kind = ScriptCodeKind::sckNumber;
    aStep.StoreType = s.StoreType;
    aStep.TargetWhere = where;
    aStep.TargetSlot = s.Target->Slot;
    aStep.FirstArith = static_cast<std::uint32_t>(first);
    aStep.ArithCount = static_cast<std::uint32_t>(FCode.Ariths.size() - first);
    aStep.Source = source;
    // The commonest shapes, on leaves that are locals or literals, get steps
    // of their own: a local target with one operation or none, and a chain of
    // operations from the left (a + b - c) into any variable.
    if (aStep.ArithCount > 0 && IsChain(first)) aStep.Kind = ScriptCodeKind::sckChain;
    if (where != ScriptCodeWhere::scwLocal) return;
    if (aStep.ArithCount == 0 && LocalOrLiteral(source)) {
      aStep.Kind = ScriptCodeKind::sckLocalCopy;
    } else if (aStep.ArithCount == 1 && LocalOrLiteral(FCode.Ariths[first].Left) &&
               LocalOrLiteral(FCode.Ariths[first].Right)) {
      aStep.Kind = ScriptCodeKind::sckLocalPair;
      aStep.Pair = FCode.Ariths[first];
      FCode.Ariths.resize(first);
      aStep.ArithCount = 0;
    }
  }

  // Each operation after the first takes the one before it on its left.
  bool IsChain(std::size_t aFirst) const {
    const auto& ariths = FCode.Ariths;
    if (!LocalOrLiteral(ariths[aFirst].Left)) return false;
    for (std::size_t j = aFirst; j < ariths.size(); ++j) {
      if (!LocalOrLiteral(ariths[j].Right)) return false;
      if (j > aFirst && (ariths[j].Left.Where != ScriptCodeWhere::scwTemp ||
                         ariths[j].Left.Slot != static_cast<int>(j - aFirst - 1)))
        return false;
    }
    return true;
  }

  static bool LocalOrLiteral(const ScriptCodeOperand& o) {
    return o.Where == ScriptCodeWhere::scwLocal || o.Where == ScriptCodeWhere::scwLiteral;
  }

  static bool Variable(const ScriptExpr& e, ScriptCodeWhere& aWhere) {
    switch (e.Kind) {
      case ScriptExprKind::sekLocal: aWhere = ScriptCodeWhere::scwLocal; return true;
      case ScriptExprKind::sekGlobal: aWhere = ScriptCodeWhere::scwGlobal; return true;
      case ScriptExprKind::sekRefParam: aWhere = ScriptCodeWhere::scwRef; return true;
      default: return false;
    }
  }

  bool Operand(const ScriptExpr& e, std::size_t aFirst, ScriptCodeOperand& aOut) {
    if (Variable(e, aOut.Where)) {
      aOut.Slot = e.Slot;
      return true;
    }
    if (e.Kind == ScriptExprKind::sekLiteral) {
      aOut.Where = ScriptCodeWhere::scwLiteral;
      aOut.Literal = &e.Value;
      if (e.Value.Kind() == ScriptValueKind::svkInteger) {
        aOut.IsInt = true;
        aOut.Int = e.Value.RawInt();
        return true;
      }
      if (e.Value.Kind() == ScriptValueKind::svkDouble) {
        aOut.Double = e.Value.RawDouble();
        return true;
      }
      return false;
    }
    if (e.Kind != ScriptExprKind::sekBinary || e.Op > ScriptOp::sopDivide) return false;
    ScriptCodeArith arith;
    arith.Op = e.Op;
    if (!Operand(*e.Left, aFirst, arith.Left) || !Operand(*e.Right, aFirst, arith.Right)) return false;
    aOut.Where = ScriptCodeWhere::scwTemp;
    aOut.Slot = static_cast<int>(FCode.Ariths.size() - aFirst);
    FCode.Ariths.push_back(arith);
    return true;
  }

  ScriptRoutineCode& FCode;
};

}  // namespace

std::shared_ptr<const ScriptRoutineCode> BuildScriptRoutineCode(const ScriptRoutine& aRoutine) {
  auto code = std::make_shared<ScriptRoutineCode>();
  for (const ScriptVarDecl& d : aRoutine.Locals)
    if (d.Init) code->InitialisedLocals.push_back(&d);
  if (aRoutine.Body) CodeBuilder(*code).Statement(*aRoutine.Body);
  return code;
}

}  // namespace kivu
