#include "script/engine/script_parser.h"

#include "script/engine/script_errors.h"
#include "script/engine/script_lexer.h"

namespace kivu {

namespace {

bool SameUpper(const std::string& aText, std::string_view aUpper) {
  if (aText.size() != aUpper.size()) return false;
  for (std::size_t i = 0; i < aText.size(); ++i) {
    char c = aText[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != aUpper[i]) return false;
  }
  return true;
}

class Parser {
public:
  Parser(std::vector<ScriptToken> aTokens, const ScriptParseLimits& aLimits)
      : FTokens(std::move(aTokens)), FLimits(aLimits) {}

  std::unique_ptr<ScriptUnit> ParseUnit() {
    auto unit = std::make_unique<ScriptUnit>();
    if (Cur().IsKeyword("PROGRAM")) {
      Next();
      ExpectIdentifier();
      Expect(";");
    }
    if (Cur().IsKeyword("USES")) {
      Next();
      for (;;) {
        const SourcePos pos = Cur().Pos;
        std::string name = ExpectIdentifier();
        while (Cur().IsSymbol(".")) {  // dotted unit names
          Next();
          name += "." + ExpectIdentifier();
        }
        unit->Uses.emplace_back(std::move(name), pos);
        if (!Cur().IsSymbol(",")) break;
        Next();
      }
      Expect(";");
    }
    for (;;) {
      if (Cur().IsKeyword("VAR")) {
        Next();
        ParseVarSection(unit->Globals);
      } else if (Cur().IsKeyword("CONST")) {
        Next();
        ParseConstSection(unit->Globals);
      } else if (Cur().IsKeyword("PROCEDURE") || Cur().IsKeyword("FUNCTION")) {
        ParseRoutine(*unit);
      } else {
        break;
      }
    }
    if (Cur().Kind == ScriptTokenKind::stkEnd) return unit;
    auto main = std::make_unique<ScriptRoutine>();
    main->Pos = Cur().Pos;
    auto body = std::make_unique<ScriptStmt>();
    body->Kind = ScriptStmtKind::sskCompound;
    body->Pos = Cur().Pos;
    if (Cur().IsKeyword("BEGIN")) {
      Next();
      ParseStatementList(body->Body);
      Expect("END");
      Expect(".");
    } else {
      // A main block written without begin/end runs to the end of the text.
      ParseStatementList(body->Body);
      if (Cur().IsSymbol(".")) Next();
    }
    if (Cur().Kind != ScriptTokenKind::stkEnd) Fail("end of file expected but " + Cur().Describe() + " found");
    main->Body = std::move(body);
    unit->Main = std::move(main);
    return unit;
  }

private:
  const ScriptToken& Cur() const { return FTokens[FAt]; }
  const ScriptToken& Ahead(std::size_t n = 1) const {
    return FTokens[std::min(FAt + n, FTokens.size() - 1)];
  }
  void Next() {
    if (FAt + 1 < FTokens.size()) ++FAt;
  }

  [[noreturn]] void Fail(const std::string& aMessage) const { FailAt(aMessage, Cur().Pos); }
  [[noreturn]] static void FailAt(const std::string& aMessage, SourcePos aPos) {
    throw EScriptCompileError(aMessage, aPos.Line, aPos.Column);
  }

  bool IsText(std::string_view aUpper) const {
    const ScriptToken& t = Cur();
    return (t.Kind == ScriptTokenKind::stkKeyword || t.Kind == ScriptTokenKind::stkSymbol) && t.Text == aUpper;
  }
  void Expect(std::string_view aUpper) {
    if (!IsText(aUpper)) Fail("'" + std::string(aUpper) + "' expected but " + Cur().Describe() + " found");
    Next();
  }
  bool Accept(std::string_view aUpper) {
    if (!IsText(aUpper)) return false;
    Next();
    return true;
  }
  bool IsWord(std::string_view aUpper) const {
    return Cur().Kind == ScriptTokenKind::stkIdentifier && SameUpper(Cur().Text, aUpper);
  }
  std::string ExpectIdentifier() {
    if (Cur().Kind != ScriptTokenKind::stkIdentifier) Fail("Identifier expected but " + Cur().Describe() + " found");
    std::string name = Cur().Text;
    Next();
    return name;
  }

  struct NestGuard {
    Parser& P;
    explicit NestGuard(Parser& aP) : P(aP) {
      if (++P.FNesting > P.FLimits.MaxNesting) P.Fail("Statements or expressions nested too deeply");
    }
    ~NestGuard() { --P.FNesting; }
  };
  // Each operator of a chain ("1 + 1 + ... + 1") adds a level to the tree
  // that the compiler and the interpreter walk, so it counts as nesting too.
  struct ChainGuard {
    Parser& P;
    int Links = 0;
    explicit ChainGuard(Parser& aP) : P(aP) {}
    void Add() {
      ++Links;
      if (++P.FNesting > P.FLimits.MaxNesting) P.Fail("Statements or expressions nested too deeply");
    }
    ~ChainGuard() { P.FNesting -= Links; }
  };

  std::string ParseTypeName() {
    if (Accept("ARRAY")) {
      Expect("OF");
      return "array of " + ParseTypeName();
    }
    std::string name = ExpectIdentifier();
    while (Accept(".")) name += "." + ExpectIdentifier();
    return name;
  }

  void ParseVarSection(std::vector<ScriptVarDecl>& aInto) {
    do {
      std::vector<std::pair<std::string, SourcePos>> names;
      for (;;) {
        const SourcePos pos = Cur().Pos;
        names.emplace_back(ExpectIdentifier(), pos);
        if (!Accept(",")) break;
      }
      std::string type;
      if (Accept(":")) type = ParseTypeName();
      ScriptExprPtr init;
      if (names.size() == 1 && Accept("=")) init = ParseExpression();
      Expect(";");
      for (auto& [name, pos] : names) {
        ScriptVarDecl d;
        d.Name = name;
        d.Pos = pos;
        d.TypeName = type;
        d.Type = ScriptVarTypeOf(type);
        if (init) d.Init = std::move(init);
        aInto.push_back(std::move(d));
      }
    } while (Cur().Kind == ScriptTokenKind::stkIdentifier);
  }

  void ParseConstSection(std::vector<ScriptVarDecl>& aInto) {
    do {
      ScriptVarDecl d;
      d.Pos = Cur().Pos;
      d.Name = ExpectIdentifier();
      d.IsConstant = true;
      if (Accept(":")) {
        d.TypeName = ParseTypeName();
        d.Type = ScriptVarTypeOf(d.TypeName);
      }
      Expect("=");
      d.Init = ParseExpression();
      Expect(";");
      aInto.push_back(std::move(d));
    } while (Cur().Kind == ScriptTokenKind::stkIdentifier);
  }

  void ParseRoutine(ScriptUnit& aUnit) {
    auto r = std::make_unique<ScriptRoutine>();
    r->IsFunction = Cur().IsKeyword("FUNCTION");
    Next();
    r->Pos = Cur().Pos;
    r->Name = ExpectIdentifier();
    if (Accept("(")) {
      if (!IsText(")")) {
        do ParseParamGroup(r->Params);
        while (Accept(";"));
      }
      Expect(")");
    }
    if (r->IsFunction && Accept(":")) r->ResultTypeName = ParseTypeName();
    Expect(";");
    if (IsWord("FORWARD")) {
      // The routine is found by name wherever it stands, so forward
      // declarations need no second entry.
      Next();
      Expect(";");
      return;
    }
    for (;;) {
      if (Accept("VAR")) {
        ParseVarSection(r->Locals);
      } else if (Accept("CONST")) {
        ParseConstSection(r->Locals);
      } else if (Cur().IsKeyword("PROCEDURE") || Cur().IsKeyword("FUNCTION")) {
        Fail("Routines inside routines are not supported");
      } else {
        break;
      }
    }
    if (!Cur().IsKeyword("BEGIN")) Fail("'BEGIN' expected but " + Cur().Describe() + " found");
    r->Body = ParseCompound();
    Expect(";");
    aUnit.Routines.push_back(std::move(r));
  }

  void ParseParamGroup(std::vector<ScriptParam>& aInto) {
    ScriptParamMode mode = ScriptParamMode::spmValue;
    if (Accept("VAR")) mode = ScriptParamMode::spmVar;
    else if (Accept("CONST")) mode = ScriptParamMode::spmConst;
    else if (IsWord("OUT") && Ahead().Kind == ScriptTokenKind::stkIdentifier) {
      Next();
      mode = ScriptParamMode::spmOut;
    }
    std::vector<std::pair<std::string, SourcePos>> names;
    for (;;) {
      const SourcePos pos = Cur().Pos;
      names.emplace_back(ExpectIdentifier(), pos);
      if (!Accept(",")) break;
    }
    std::string type;
    if (Accept(":")) type = ParseTypeName();
    ScriptExprPtr def;
    if (Accept("=")) def = ParseExpression();
    for (auto& [name, pos] : names) {
      ScriptParam p;
      p.Name = name;
      p.Pos = pos;
      p.Mode = mode;
      p.TypeName = type;
      p.Type = ScriptVarTypeOf(type);
      if (def && names.size() == 1) p.Default = std::move(def);
      aInto.push_back(std::move(p));
    }
  }

  // ---- statements ----

  ScriptStmtPtr ParseCompound() {
    auto s = NewStmt(ScriptStmtKind::sskCompound);
    Expect("BEGIN");
    ParseStatementList(s->Body);
    Expect("END");
    return s;
  }

  bool AtListEnd() const {
    return IsText("END") || IsText("UNTIL") || IsText("EXCEPT") || IsText("FINALLY") ||
           Cur().Kind == ScriptTokenKind::stkEnd;
  }

  void ParseStatementList(std::vector<ScriptStmtPtr>& aInto) {
    for (;;) {
      aInto.push_back(ParseStatement());
      if (Accept(";")) continue;
      if (AtListEnd() || IsText(".")) return;
      Fail("';' expected but " + Cur().Describe() + " found");
    }
  }

  ScriptStmtPtr NewStmt(ScriptStmtKind aKind) {
    auto s = std::make_unique<ScriptStmt>();
    s->Kind = aKind;
    s->Pos = Cur().Pos;
    return s;
  }

  ScriptStmtPtr ParseStatement() {
    NestGuard guard(*this);
    const ScriptToken& t = Cur();
    if (t.Kind == ScriptTokenKind::stkEnd) return NewStmt(ScriptStmtKind::sskEmpty);
    if (t.Kind == ScriptTokenKind::stkKeyword) {
      if (t.Text == "BEGIN") return ParseCompound();
      if (t.Text == "IF") return ParseIf();
      if (t.Text == "CASE") return ParseCase();
      if (t.Text == "FOR") return ParseFor();
      if (t.Text == "WHILE") return ParseWhile();
      if (t.Text == "REPEAT") return ParseRepeat();
      if (t.Text == "TRY") return ParseTry();
      if (t.Text == "RAISE") return ParseRaise();
      if (t.Text == "WITH") Fail("'with' is not supported");
      if (AtListEnd() || t.Text == "ELSE") return NewStmt(ScriptStmtKind::sskEmpty);
      if (t.Text == "PROCEDURE" || t.Text == "FUNCTION" || t.Text == "VAR" || t.Text == "CONST")
        Fail("'END' expected but " + t.Describe() + " found");
    }
    if (t.IsSymbol(";")) return NewStmt(ScriptStmtKind::sskEmpty);
    if (t.Kind == ScriptTokenKind::stkIdentifier && (SameUpper(t.Text, "EXIT") || SameUpper(t.Text, "BREAK") ||
                                                      SameUpper(t.Text, "CONTINUE"))) {
      auto s = NewStmt(SameUpper(t.Text, "EXIT")      ? ScriptStmtKind::sskExit
                       : SameUpper(t.Text, "BREAK") ? ScriptStmtKind::sskBreak
                                                    : ScriptStmtKind::sskContinue);
      Next();
      if (s->Kind == ScriptStmtKind::sskExit && Accept("(")) {
        if (!IsText(")")) s->Target = ParseExpression();
        Expect(")");
      }
      return s;
    }
    auto s = NewStmt(ScriptStmtKind::sskCall);
    ScriptExprPtr target = ParseDesignator();
    if (Cur().IsSymbol(":=")) {
      s->Pos = Cur().Pos;
      Next();
      s->Kind = ScriptStmtKind::sskAssign;
      s->Target = std::move(target);
      s->Value = ParseExpression();
    } else {
      if (Cur().IsSymbol("=")) Fail("':=' expected but '=' found");
      s->Target = std::move(target);
    }
    return s;
  }

  ScriptStmtPtr ParseIf() {
    auto s = NewStmt(ScriptStmtKind::sskIf);
    Next();
    s->Value = ParseExpression();
    Expect("THEN");
    s->Then = ParseStatement();
    if (Accept("ELSE")) s->Else = ParseStatement();
    return s;
  }

  ScriptStmtPtr ParseCase() {
    auto s = NewStmt(ScriptStmtKind::sskCase);
    Next();
    s->Value = ParseExpression();
    Expect("OF");
    while (!IsText("ELSE") && !IsText("END")) {
      ScriptCaseBranch b;
      for (;;) {
        ScriptExprPtr low = ParseExpression();
        ScriptExprPtr high;
        if (Accept("..")) high = ParseExpression();
        b.Labels.emplace_back(std::move(low), std::move(high));
        if (!Accept(",")) break;
      }
      Expect(":");
      b.Body = ParseStatement();
      s->Branches.push_back(std::move(b));
      if (!Accept(";")) break;
    }
    if (Accept("ELSE")) {
      // The else part holds a statement list up to END.
      for (;;) {
        if (IsText("END")) break;
        s->ElseBody.push_back(ParseStatement());
        if (!Accept(";")) break;
      }
    }
    Expect("END");
    return s;
  }

  ScriptStmtPtr ParseFor() {
    auto s = NewStmt(ScriptStmtKind::sskFor);
    Next();
    s->Target = NewExpr(ScriptExprKind::sekName);
    s->Target->Name = ExpectIdentifier();
    Expect(":=");
    s->Value = ParseExpression();
    if (Accept("DOWNTO")) s->Downto = true;
    else Expect("TO");
    s->Limit = ParseExpression();
    Expect("DO");
    s->Then = ParseStatement();
    return s;
  }

  ScriptStmtPtr ParseWhile() {
    auto s = NewStmt(ScriptStmtKind::sskWhile);
    Next();
    s->Value = ParseExpression();
    Expect("DO");
    s->Then = ParseStatement();
    return s;
  }

  ScriptStmtPtr ParseRepeat() {
    auto s = NewStmt(ScriptStmtKind::sskRepeat);
    Next();
    ParseStatementList(s->Body);
    Expect("UNTIL");
    s->Value = ParseExpression();
    return s;
  }

  ScriptStmtPtr ParseTry() {
    auto s = NewStmt(ScriptStmtKind::sskTryExcept);
    Next();
    ParseStatementList(s->Body);
    if (Accept("FINALLY")) {
      s->Kind = ScriptStmtKind::sskTryFinally;
      if (!IsText("END")) ParseStatementList(s->ElseBody);
      Expect("END");
      return s;
    }
    Expect("EXCEPT");
    if (IsWord("ON")) {
      s->HasHandlers = true;
      while (IsWord("ON")) {
        ScriptExceptHandler h;
        h.Pos = Cur().Pos;
        Next();
        std::string first = ExpectIdentifier();
        if (Accept(":")) {
          h.VarName = first;
          h.ClassName = ExpectIdentifier();
        } else {
          h.ClassName = first;
        }
        Expect("DO");
        h.Body = ParseStatement();
        s->Handlers.push_back(std::move(h));
        if (!Accept(";")) break;
      }
      if (Accept("ELSE")) {
        if (!IsText("END")) ParseStatementList(s->ElseBody);
      }
    } else if (!IsText("END")) {
      ParseStatementList(s->ElseBody);
    }
    Expect("END");
    return s;
  }

  ScriptStmtPtr ParseRaise() {
    auto s = NewStmt(ScriptStmtKind::sskRaise);
    Next();
    if (!IsText(";") && !AtListEnd() && !IsText("ELSE")) s->Target = ParseExpression();
    return s;
  }

  // ---- expressions ----

  ScriptExprPtr NewExpr(ScriptExprKind aKind) {
    auto e = std::make_unique<ScriptExpr>();
    e->Kind = aKind;
    e->Pos = Cur().Pos;
    return e;
  }

  ScriptExprPtr Binary(ScriptOp aOp, SourcePos aPos, ScriptExprPtr aLeft, ScriptExprPtr aRight) {
    auto e = std::make_unique<ScriptExpr>();
    e->Kind = ScriptExprKind::sekBinary;
    e->Op = aOp;
    e->Pos = aPos;
    e->Left = std::move(aLeft);
    e->Right = std::move(aRight);
    return e;
  }

  ScriptExprPtr ParseExpression() {
    NestGuard guard(*this);
    ScriptExprPtr left = ParseSimple();
    ChainGuard chain(*this);
    for (;;) {
      const SourcePos pos = Cur().Pos;
      ScriptOp op;
      if (IsText("=")) op = ScriptOp::sopEq;
      else if (IsText("<>")) op = ScriptOp::sopNe;
      else if (IsText("<")) op = ScriptOp::sopLt;
      else if (IsText("<=")) op = ScriptOp::sopLe;
      else if (IsText(">")) op = ScriptOp::sopGt;
      else if (IsText(">=")) op = ScriptOp::sopGe;
      else if (IsText("IN")) op = ScriptOp::sopIn;
      else if (IsText("IS")) {
        Next();
        auto e = std::make_unique<ScriptExpr>();
        e->Kind = ScriptExprKind::sekIs;
        e->Pos = pos;
        e->Left = std::move(left);
        e->Name = ExpectIdentifier();
        left = std::move(e);
        chain.Add();
        continue;
      } else return left;
      Next();
      chain.Add();
      left = Binary(op, pos, std::move(left), ParseSimple());
    }
  }

  ScriptExprPtr ParseSimple() {
    ScriptExprPtr left = ParseTerm();
    ChainGuard chain(*this);
    for (;;) {
      const SourcePos pos = Cur().Pos;
      ScriptOp op;
      if (IsText("+")) op = ScriptOp::sopAdd;
      else if (IsText("-")) op = ScriptOp::sopSub;
      else if (IsText("OR")) op = ScriptOp::sopOr;
      else if (IsText("XOR")) op = ScriptOp::sopXor;
      else return left;
      Next();
      chain.Add();
      left = Binary(op, pos, std::move(left), ParseTerm());
    }
  }

  ScriptExprPtr ParseTerm() {
    ScriptExprPtr left = ParseFactor();
    ChainGuard chain(*this);
    for (;;) {
      const SourcePos pos = Cur().Pos;
      ScriptOp op;
      if (IsText("*")) op = ScriptOp::sopMul;
      else if (IsText("/")) op = ScriptOp::sopDivide;
      else if (IsText("DIV")) op = ScriptOp::sopIntDiv;
      else if (IsText("MOD")) op = ScriptOp::sopMod;
      else if (IsText("AND")) op = ScriptOp::sopAnd;
      else if (IsText("SHL")) op = ScriptOp::sopShl;
      else if (IsText("SHR")) op = ScriptOp::sopShr;
      else return left;
      Next();
      chain.Add();
      left = Binary(op, pos, std::move(left), ParseFactor());
    }
  }

  ScriptExprPtr ParseFactor() {
    NestGuard guard(*this);
    const ScriptToken& t = Cur();
    if (IsText("NOT") || IsText("-") || IsText("+")) {
      auto e = NewExpr(ScriptExprKind::sekUnary);
      e->Op = IsText("NOT") ? ScriptOp::sopNot : IsText("-") ? ScriptOp::sopNeg : ScriptOp::sopPlus;
      Next();
      e->Left = ParseFactor();
      return e;
    }
    switch (t.Kind) {
      case ScriptTokenKind::stkInteger: {
        auto e = NewExpr(ScriptExprKind::sekLiteral);
        e->Value = ScriptValue(t.IntValue);
        Next();
        return e;
      }
      case ScriptTokenKind::stkReal: {
        auto e = NewExpr(ScriptExprKind::sekLiteral);
        e->Value = ScriptValue(t.RealValue);
        Next();
        return e;
      }
      case ScriptTokenKind::stkString: {
        auto e = NewExpr(ScriptExprKind::sekLiteral);
        e->Value = ScriptValue(t.Text);
        Next();
        return e;
      }
      default: break;
    }
    if (IsText("NIL")) {
      auto e = NewExpr(ScriptExprKind::sekLiteral);
      e->Value = ScriptValue::Nil();
      Next();
      return e;
    }
    if (IsText("(")) {
      Next();
      ScriptExprPtr inner = ParseExpression();
      Expect(")");
      return ParsePostfix(std::move(inner));
    }
    if (IsText("[")) {
      auto e = NewExpr(ScriptExprKind::sekArray);
      Next();
      if (!IsText("]")) {
        do e->Args.push_back(ParseExpression());
        while (Accept(","));
      }
      Expect("]");
      return e;
    }
    if (t.Kind == ScriptTokenKind::stkIdentifier) return ParseDesignator();
    Fail("Expression expected but " + t.Describe() + " found");
  }

  ScriptExprPtr ParseDesignator() {
    if (Cur().Kind != ScriptTokenKind::stkIdentifier) {
      if (Cur().IsSymbol("(")) return ParseFactor();
      Fail("Statement expected but " + Cur().Describe() + " found");
    }
    auto e = NewExpr(ScriptExprKind::sekName);
    e->Name = ExpectIdentifier();
    return ParsePostfix(std::move(e));
  }

  void ParseArgs(std::vector<ScriptExprPtr>& aInto, std::string_view aClose) {
    if (!IsText(aClose)) {
      do aInto.push_back(ParseExpression());
      while (Accept(","));
    }
    Expect(aClose);
  }

  ScriptExprPtr ParsePostfix(ScriptExprPtr e) {
    for (;;) {
      if (IsText(".")) {
        Next();
        auto m = NewExpr(ScriptExprKind::sekMember);
        m->Name = ExpectIdentifier();
        m->Left = std::move(e);
        e = std::move(m);
      } else if (IsText("(")) {
        Next();
        auto c = std::make_unique<ScriptExpr>();
        c->Kind = ScriptExprKind::sekCall;
        c->Pos = e->Pos;
        ParseArgs(c->Args, ")");
        c->Left = std::move(e);
        e = std::move(c);
      } else if (IsText("[")) {
        Next();
        auto x = std::make_unique<ScriptExpr>();
        x->Kind = ScriptExprKind::sekIndex;
        x->Pos = e->Pos;
        ParseArgs(x->Args, "]");
        x->Left = std::move(e);
        e = std::move(x);
      } else {
        return e;
      }
    }
  }

  std::vector<ScriptToken> FTokens;
  const ScriptParseLimits& FLimits;
  std::size_t FAt = 0;
  int FNesting = 0;
};

}  // namespace

std::unique_ptr<ScriptUnit> ParseScript(std::string_view aText, const ScriptParseLimits& aLimits) {
  Parser parser(TokenizeScript(aText, aLimits.MaxStringLength), aLimits);
  return parser.ParseUnit();
}

}  // namespace kivu
