#include "script/engine/script_routine_code.h"

#include <algorithm>

#include "script/engine/script_typed_steps.h"

namespace kivu {

namespace {

class CodeBuilder {
public:
  CodeBuilder(ScriptRoutineCode& aCode, const std::vector<ScriptVarType>& aSlotTypes)
      : FCode(aCode), FSlotTypes(aSlotTypes) {}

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
    if (where != ScriptCodeWhere::scwLocal) {
      if (where == ScriptCodeWhere::scwGlobal) TypedAssignment(aStep);
      return;
    }
    if (aStep.ArithCount == 0 && LocalOrLiteral(source)) {
      aStep.Kind = ScriptCodeKind::sckLocalCopy;
    } else if (aStep.ArithCount == 1 && LocalOrLiteral(FCode.Ariths[first].Left) &&
               LocalOrLiteral(FCode.Ariths[first].Right)) {
      aStep.Kind = ScriptCodeKind::sckLocalPair;
      aStep.Pair = FCode.Ariths[first];
      FCode.Ariths.resize(first);
      aStep.ArithCount = 0;
    }
    TypedAssignment(aStep);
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

  // The number type an operand has whenever its kind is the declared one:
  // literals by their kind, locals by their declared type.
  enum class Typed { tNone, tInt, tDouble };

  Typed TypeOf(const ScriptCodeOperand& o) const {
    if (o.Where == ScriptCodeWhere::scwLiteral) return o.IsInt ? Typed::tInt : Typed::tDouble;
    if (o.Where != ScriptCodeWhere::scwLocal) return Typed::tNone;
    switch (FSlotTypes[o.Slot]) {
      case ScriptVarType::svtInteger: return Typed::tInt;
      case ScriptVarType::svtDouble: return Typed::tDouble;
      default: return Typed::tNone;
    }
  }

  // An operand beside a double: an integer literal as the double it
  // becomes, an integer local marked to be read as one.
  void AsDoubleOperand(ScriptCodeOperand& o) const {
    if (o.Where == ScriptCodeWhere::scwLiteral) {
      if (o.IsInt) o.Double = static_cast<double>(o.Int);
    } else {
      o.IsInt = TypeOf(o) == Typed::tInt;
    }
  }

  // Turns a number step into a typed one where the declared types of its
  // locals decide every operation's kind: doubles when a double local or
  // literal comes first (or, in a pair, on either side), integers when both
  // sides of a pair are integers. The operations are then those the
  // untyped step would do on the same kinds, so results are the same.
  void TypedAssignment(ScriptCodeStep& aStep) {
    const ScriptVarType target = aStep.StoreType;
    const bool toDouble = target == ScriptVarType::svtDouble || target == ScriptVarType::svtVariant;
    const bool toInt = target == ScriptVarType::svtInteger || target == ScriptVarType::svtVariant;
    const bool toGlobal = aStep.TargetWhere == ScriptCodeWhere::scwGlobal;
    ScriptTypedOps run;
    if (aStep.Kind == ScriptCodeKind::sckLocalCopy) {
      if (aStep.Source.Where != ScriptCodeWhere::scwLiteral) return;
      if (aStep.Source.IsInt && toInt) {
        run = ScriptSetIntRun();
      } else if (toDouble) {
        AsDoubleOperand(aStep.Source);
        run = ScriptSetDoubleRun();
      }
    } else if (aStep.Kind == ScriptCodeKind::sckLocalPair) {
      ScriptCodeOperand& l = aStep.Pair.Left;
      ScriptCodeOperand& r = aStep.Pair.Right;
      const bool lConst = l.Where == ScriptCodeWhere::scwLiteral, rConst = r.Where == ScriptCodeWhere::scwLiteral;
      if (lConst && rConst) return;
      const Typed lt = TypeOf(l), rt = TypeOf(r);
      if (lt == Typed::tNone || rt == Typed::tNone) return;
      const ScriptTypedShape shape = lConst   ? ScriptTypedShape::stsConstLocal
                                     : rConst ? ScriptTypedShape::stsLocalConst
                                              : ScriptTypedShape::stsLocalLocal;
      if (lt == Typed::tInt && rt == Typed::tInt) {
        if (toInt) run = ScriptIntPairRun(aStep.Pair.Op, shape);
      } else if (toDouble) {
        // One side a double, the other a double or an integer.
        const bool mixed = (lt == Typed::tInt && !lConst) || (rt == Typed::tInt && !rConst);
        AsDoubleOperand(l);
        AsDoubleOperand(r);
        run = mixed ? ScriptMixedPairRun() : ScriptDoublePairRun(aStep.Pair.Op, shape);
      }
    } else if (aStep.Kind == ScriptCodeKind::sckChain && toDouble) {
      // Every operation works on doubles once the first leaf is a double.
      ScriptCodeArith* first = FCode.Ariths.data() + aStep.FirstArith;
      if (TypeOf(first->Left) != Typed::tDouble) return;
      for (std::uint32_t i = 0; i < aStep.ArithCount; ++i)
        if (TypeOf(first[i].Right) == Typed::tNone) return;
      AsDoubleOperand(first->Left);
      for (std::uint32_t i = 0; i < aStep.ArithCount; ++i) AsDoubleOperand(first[i].Right);
      run = ScriptDoubleChainRun(toGlobal);
    }
    if (!run.Run) return;
    aStep.Kind = ScriptCodeKind::sckTyped;
    aStep.Typed = run.Run;
    aStep.Threaded = run.Threaded;
  }

  ScriptRoutineCode& FCode;
  const std::vector<ScriptVarType>& FSlotTypes;
};

}  // namespace

std::shared_ptr<const ScriptRoutineCode> BuildScriptRoutineCode(const ScriptRoutine& aRoutine) {
  auto code = std::make_shared<ScriptRoutineCode>();
  for (const ScriptVarDecl& d : aRoutine.Locals)
    if (d.Init) code->InitialisedLocals.push_back(&d);
  if (aRoutine.Body) CodeBuilder(*code, aRoutine.SlotTypes).Statement(*aRoutine.Body);
  std::uint32_t typedRun = 0;
  for (auto step = code->Steps.rbegin(); step != code->Steps.rend(); ++step) {
    step->Ariths = code->Ariths.data() + step->FirstArith;
    typedRun = step->Kind == ScriptCodeKind::sckTyped ? typedRun + 1 : 0;
    step->TypedRun = typedRun;
  }
  const auto& steps = code->Steps;
  if (steps.size() >= 2 && steps[0].Kind == ScriptCodeKind::sckBlock && steps[0].Next == steps.size() &&
      steps[1].TypedRun > 0 &&
      std::all_of(steps.begin() + 1 + steps[1].TypedRun, steps.end(),
                  [](const ScriptCodeStep& aStep) { return aStep.Kind == ScriptCodeKind::sckEmpty; }))
    code->WholeTypedRun = steps[1].TypedRun;
  if (static_cast<std::size_t>(aRoutine.FrameSize) == aRoutine.SlotTypes.size()) {
    for (ScriptVarType type : aRoutine.SlotTypes) {
      if (type == ScriptVarType::svtVariant) code->FrameKinds.push_back(ScriptValueKind::svkEmpty);
      else if (type == ScriptVarType::svtInteger) code->FrameKinds.push_back(ScriptValueKind::svkInteger);
      else if (type == ScriptVarType::svtDouble) code->FrameKinds.push_back(ScriptValueKind::svkDouble);
      else {
        code->FrameKinds.clear();
        break;
      }
    }
  }
  code->PlainFrame = !code->FrameKinds.empty() && aRoutine.Params.empty() && aRoutine.RefCount == 0 &&
                     code->InitialisedLocals.empty();
  return code;
}

}  // namespace kivu
