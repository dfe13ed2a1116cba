#include <gtest/gtest.h>
#include <sstream>

#include "script/engine/script_errors.h"
#include "script/engine/scripter.h"

namespace kivu {
namespace {

struct ErrorLog {
  std::string Text;
  int Line = 0, Column = 0, Calls = 0;
};

std::unique_ptr<TatPascalScripter> Make(const std::string& aSource, bool aExplicit = true) {
  auto s = std::make_unique<TatPascalScripter>();
  s->SetOptionExplicit(aExplicit);
  s->SetSourceCode(aSource);
  return s;
}

// Compiles and returns the compile error, or an empty log.
ErrorLog CompileError(const std::string& aSource, bool aExplicit = true) {
  auto s = Make(aSource, aExplicit);
  ErrorLog log;
  s->SetOnCompileError([&](std::string& aText, int aLine, int aColumn, bool& aRaise) {
    log = {aText, aLine, aColumn, log.Calls + 1};
    aRaise = false;
  });
  const bool compiled = s->Compile();
  EXPECT_EQ(compiled, log.Calls == 0);
  return log;
}

TEST(Scripter, CalculateProcedureCompilesAndIsListed) {
  auto s = Make("procedure Calculate;\r\nbegin\r\nend;");
  EXPECT_FALSE(s->Compiled());
  EXPECT_TRUE(s->Compile());
  EXPECT_TRUE(s->Compiled());
  EXPECT_EQ(s->RoutineNames(), std::vector<std::string>{"Calculate"});
  EXPECT_TRUE(s->RoutineExists("calculate"));
  EXPECT_FALSE(s->RoutineExists("Calcualte"));
  s->ExecuteSubroutine("Calculate");

  auto main = Make("begin end.");
  EXPECT_TRUE(main->Compile());
  EXPECT_TRUE(main->RoutineNames().empty());
  main->Execute();
}

TEST(Scripter, CompileErrorsCarryTheOffendingPosition) {
  struct Case {
    const char* Source;
    int Line, Column;
    const char* Text;
  };
  const Case cases[] = {
      {"procedure A;\r\nbegin\r\n  x := 1;\r\nprocedure B;\r\nbegin\r\nend;", 4, 1,
       "'END' expected but 'PROCEDURE' found"},
      {"procedure A;\nbegin\n  if True then\n", 4, 1, "'END' expected but end of file found"},
      {"{#Rates}\r\nbegin end.", 1, 1, "Include 'Rates' not found"},
      {"var x;\nprocedure A;\nbegin\n  x := 1\n  x := 2;\nend;", 5, 3, "';' expected but 'x' found"},
      {"procedure A;\nbegin\n  y := 1;\nend;", 3, 3, "Undeclared identifier: 'y'"},
      {"const K = 5;\nprocedure A;\nbegin\n  K := 1;\nend;", 4, 3, "Cannot assign to a constant: 'K'"},
      {"var a;\nvar A;", 2, 5, "Identifier redeclared: 'A'"},
      {"uses NoSuchLibrary;\nbegin end.", 1, 6, "Library 'NoSuchLibrary' not found"},
      {"procedure A(var x);\nbegin end;\nprocedure B;\nbegin\n  A(1);\nend;", 5, 5,
       "Argument 1 of 'A' must be a variable"},
      {"procedure A;\nbegin\n  break;\nend;", 3, 3, "BREAK or CONTINUE outside of a loop"},
      {"procedure A(var x = 1);\nbegin\nend;", 1, 17, "A var parameter cannot have a default value"},
      {"function F(a): integer;\nbegin\nend;\nprocedure B;\nbegin\n  F;\nend;", 6, 3,
       "Not enough actual parameters for 'F'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Source);
    const ErrorLog log = CompileError(c.Source);
    EXPECT_EQ(log.Calls, 1);
    EXPECT_EQ(log.Text, c.Text);
    EXPECT_EQ(log.Line, c.Line);
    EXPECT_EQ(log.Column, c.Column);
  }
}

TEST(Scripter, CompileErrorRaisesUnlessTheHandlerClearsTheFlag) {
  auto s = Make("begin x end.");
  s->SetOnCompileError([](std::string& aText, int, int, bool&) { aText = "framed: " + aText; });
  try {
    s->Compile();
    FAIL();
  } catch (const EScriptCompileError& e) {
    EXPECT_STREQ(e.what(), "framed: Undeclared identifier: 'x'");
    EXPECT_EQ(e.Line(), 1);
    EXPECT_EQ(e.Column(), 7);
  }
  EXPECT_FALSE(s->Compiled());
}

TEST(Scripter, HostSetsRunsAndReadsGlobals) {
  auto s = Make("var gv_N;\r\nconst K = 5;\r\nvar Typed: integer;\r\n"
                "procedure Calculate;\r\nbegin\r\n  gv_N := gv_N + 1;\r\nend;");
  s->SetGlobal("gv_N", ScriptValue(1));
  s->ExecuteSubroutine("Calculate");
  s->ExecuteSubroutine("Calculate");
  EXPECT_EQ(s->GetGlobal("GV_N").AsInt64(), 3);

  const auto globals = s->Globals();
  ASSERT_EQ(globals.size(), 3u);
  EXPECT_EQ(globals[0].Name, "gv_N");
  EXPECT_FALSE(globals[0].IsConstant);
  EXPECT_EQ(globals[1].Name, "K");
  EXPECT_TRUE(globals[1].IsConstant);
  EXPECT_EQ(globals[1].Value.AsInt64(), 5);
  EXPECT_EQ(globals[2].Value.Kind(), ScriptValueKind::svkInteger);  // typed start at zero
  EXPECT_THROW(s->SetGlobal("K", ScriptValue(1)), EKIVUException);
  EXPECT_THROW(s->SetGlobal("Missing", ScriptValue(1)), EKIVUException);
  EXPECT_FALSE(s->GlobalExists("Missing"));
  // A typed global converts what the host stores.
  s->SetGlobal("Typed", ScriptValue(2.5));
  EXPECT_EQ(s->GetGlobal("Typed").Kind(), ScriptValueKind::svkInteger);
  EXPECT_EQ(s->GetGlobal("Typed").AsInt64(), 2);
}

TEST(Scripter, OptionExplicitDecidesAboutUndeclaredNames) {
  const std::string source = "procedure Calculate;\nbegin\n  Total := 2;\n  Total := Total * 21;\n  gv_X := Total;\nend;";
  const ErrorLog log = CompileError(source, true);
  EXPECT_EQ(log.Text, "Undeclared identifier: 'Total'");
  EXPECT_EQ(log.Line, 3);

  // Without it, a new name is a variable of its routine; in the main block
  // it would be a global.
  auto s = Make("var gv_X;\n" + source, false);
  s->ExecuteSubroutine("Calculate");
  EXPECT_EQ(s->GetGlobal("gv_X").AsInt64(), 42);
  EXPECT_FALSE(s->GlobalExists("Total"));
  auto m = Make("begin Count := 3; end.", false);
  m->Execute();
  EXPECT_EQ(m->GetGlobal("Count").AsInt64(), 3);
  // A name the main block uses is script-wide: routines written before the
  // main block see it (a prompt form's handlers read what it kept there).
  auto w = Make("procedure Bump;\nbegin\n  Kept := Kept + 1;\nend;\nbegin\n  Kept := 10;\nend.", false);
  w->Execute();
  w->ExecuteSubroutine("Bump");
  EXPECT_EQ(w->GetGlobal("Kept").AsInt64(), 11);
}

TEST(Scripter, RuntimeErrorReachesTheHandlerWithLineAndColumn) {
  auto s = Make("var a, b;\r\nprocedure Calculate;\r\nbegin\r\n  a := 1 div b;\r\nend;");
  ErrorLog log;
  s->SetOnRuntimeError([&](std::string& aText, int aLine, int aColumn, bool& aRaise) {
    log = {aText, aLine, aColumn, log.Calls + 1};
    aText = "Calculation cancelled: " + aText;
    EXPECT_TRUE(aRaise);
  });
  try {
    s->ExecuteSubroutine("Calculate");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_STREQ(e.what(), "Calculation cancelled: Division by zero");
    EXPECT_EQ(e.Line(), 4);
    EXPECT_EQ(e.Column(), 10);
  }
  EXPECT_EQ(log.Calls, 1);
  EXPECT_EQ(log.Text, "Division by zero");
  EXPECT_EQ(log.Line, 4);
  EXPECT_EQ(log.Column, 10);

  // With the flag cleared the call returns quietly.
  s->SetOnRuntimeError([](std::string&, int, int, bool& aRaise) { aRaise = false; });
  EXPECT_NO_THROW(s->ExecuteSubroutine("Calculate"));
}

TEST(Scripter, DivisionByZeroOnLineThree) {
  auto s = Make("procedure Calculate;\nbegin\n  gv := 1 / 0;\nend;", false);
  try {
    s->ExecuteSubroutine("Calculate");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_EQ(e.Column(), 11);
  }
}

TEST(Scripter, EndlessLoopsAndRecursionEndWithRuntimeErrors) {
  struct Case {
    const char* Source;
    const char* Starts;
  };
  const Case cases[] = {
      {"procedure Calculate;\nbegin\n  while True do ;\nend;", "The script ran too long"},
      {"procedure Calculate;\nbegin\n  repeat until False;\nend;", "The script ran too long"},
      {"procedure Calculate;\nbegin\n  while True do try x := 1; except end;\nend;", "The script ran too long"},
      {"procedure Calculate;\nbegin\n  Calculate;\nend;", "Too many nested calls"},
      {"function F(n): integer;\nbegin\n  try Result := F(n + 1); except Result := 0; end;\nend;\n"
       "procedure Calculate;\nbegin\n  F(1);\nend;",
       "Too many nested calls"},
      {"procedure Calculate;\nvar s;\nbegin\n  s := 'ab';\n  while True do s := s + s;\nend;", "String too long"},
      {"procedure Calculate;\nvar s;\nbegin\n  s := '';\n  while True do s := s + 'x';\nend;",
       "The script ran too long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Source);
    auto s = Make(c.Source, false);
    s->Limits().MaxSteps = 100000;
    s->Limits().MaxStringLength = 1 << 16;
    try {
      s->ExecuteSubroutine("Calculate");
      FAIL();
    } catch (const EScriptRuntimeError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.Starts, 0), 0u) << e.what();
      EXPECT_GT(e.Line(), 0);
    }
    // The scripter is usable afterwards.
    EXPECT_FALSE(s->Running());
  }
}

TEST(Scripter, RoutinesParametersAndControlFlow) {
  const std::string source = R"(
const Rate = 0.5;
var Log: string;

function Fact(n: integer): integer;
begin
  if n <= 1 then Fact := 1 else Fact := n * Fact(n - 1);
end;

procedure Swap(var a, b);
var t;
begin
  t := a; a := b; b := t;
end;

function Sum(const aFrom, aTo: integer; aStep: integer = 1): integer;
var i;
begin
  Result := 0;
  for i := aFrom to aTo do begin
    if i mod aStep <> 0 then continue;
    if i > 50 then break;
    Result := Result + i;
  end;
end;

function Classify(x): string;
begin
  case x of
    0: Result := 'zero';
    1, 2: Result := 'small';
    3..9: Result := 'medium';
  else
    Result := 'large';
  end;
end;

function Loops: integer;
var i, n;
begin
  n := 0;
  for i := 10 downto 1 do n := n + 1;
  i := 0;
  while i < 5 do Inc(i);
  repeat Dec(i, 2) until i < 0;
  Result := n * 100 + i;
end;

function Early(x): integer;
begin
  Result := 1;
  if x > 0 then Exit(x * 2);
  Result := -1;
end;

function F: string;
var a, b;
begin
  a := 'x'; b := 'y';
  Swap(a, b);
  Result := a + b + IntStr(Fact(5)) + '/' + IntStr(Sum(1, 10)) + '/' + IntStr(Sum(1, 100, 2)) + '/' +
            Classify(0) + Classify(2) + Classify(7) + Classify(12) + '/' + IntStr(Loops) + '/' +
            IntStr(Early(4)) + IntStr(Early(-1)) + '/' + IntStr(Length('h' + #233 + 'llo'));
end;

const Digits = '0123456789';

// Number to text by hand: the string library comes with the bindings.
function IntStr(v): string;
begin
  if v < 0 then Result := '-' + IntStr(-v)
  else if v < 10 then Result := Digits[v + 1]
  else Result := IntStr(v div 10) + Digits[v mod 10 + 1];
end;
)";
  auto s = Make(source);
  EXPECT_EQ(s->ExecuteFunction("F").AsString(), "yx120/55/650/zerosmallmediumlarge/999/8-1/5");
}

TEST(Scripter, FunctionsTakeArgumentsFromTheHostAndReturnTypedResults) {
  auto s = Make("function GetOptionVisible: boolean;\nbegin\n  Result := 1 > 0;\nend;\n"
                "function Half(x: double): currency;\nbegin\n  Result := x / 2;\nend;");
  const ScriptValue visible = s->ExecuteFunction("GetOptionVisible");
  EXPECT_EQ(visible.Kind(), ScriptValueKind::svkBoolean);
  EXPECT_TRUE(visible.AsBoolean());
  const ScriptValue half = s->ExecuteFunction("Half", {ScriptValue(2.46913)});
  EXPECT_EQ(half.Kind(), ScriptValueKind::svkCurrency);
  EXPECT_EQ(half.AsCurrency().Raw(), 12346);  // 1.234565 to even at 1e-4
  EXPECT_THROW(s->ExecuteFunction("Missing"), EKIVUException);
}

// What typed locals keep and what integers and doubles make together, as
// each statement's result is stored in its variable's type.
TEST(Scripter, TypedLocalsKeepTheirTypeThroughMixedArithmetic) {
  struct Case {
    const char* Body;  // sets r (double), i (integer) or v (variant); Result := the one asked
    const char* Result;
    ScriptValueKind Kind;
    double Value;
  } cases[] = {
      {"i := 7; r := i / 2;", "r", ScriptValueKind::svkDouble, 3.5},
      {"i := 7; r := i * 1.5 + i;", "r", ScriptValueKind::svkDouble, 17.5},
      {"r := 2.5; i := r * 2;", "i", ScriptValueKind::svkInteger, 5},
      {"r := 2.5; i := r + 0;", "i", ScriptValueKind::svkInteger, 2},  // half to even
      {"i := 9; v := i / 3;", "v", ScriptValueKind::svkDouble, 3},
      {"i := 9; v := i - 0.5;", "v", ScriptValueKind::svkDouble, 8.5},
      {"i := 9223372036854775807; v := i + 1;", "v", ScriptValueKind::svkDouble, 9223372036854775808.0},
      {"r := 1.5; v := r - 3;", "v", ScriptValueKind::svkDouble, -1.5},
      // Arithmetic trees of several operations, and results that the
      // variable's type converts.
      {"i := 3; r := 0.5; v := (i + r) * i - i / 2;", "v", ScriptValueKind::svkDouble, 9},
      {"i := 9223372036854775807; r := i * 2 - 1;", "r", ScriptValueKind::svkDouble, 18446744073709551615.0},
      {"i := 7; c := i / 4 + 0.00004;", "c", ScriptValueKind::svkCurrency, 1.75},
      {"r := 2.46913; c := r / 2;", "c", ScriptValueKind::svkCurrency, 1.2346},
      {"i := 7; i := i * 3 - 2;", "i", ScriptValueKind::svkInteger, 19},
  };
  for (const Case& c : cases) {
    auto s = Make(std::string("function F: variant;\nvar r: double; i: integer; v: variant; c: currency;\nbegin\n  ") + c.Body +
                  "\n  Result := " + c.Result + ";\nend;");
    const ScriptValue v = s->ExecuteFunction("F");
    EXPECT_EQ(v.Kind(), c.Kind) << c.Body;
    EXPECT_DOUBLE_EQ(v.AsDouble(), c.Value) << c.Body;
  }
  // Dividing by zero stays an error whatever the operands' types.
  for (const char* body : {"r := 1.5 / 0;", "i := 3; r := i / 0.0;", "r := 0; r := 2.0 / r;", "i := 0; r := 4 / i;"}) {
    auto s = Make(std::string("function F: variant;\nvar r: double; i: integer;\nbegin\n  ") + body +
                  "\n  Result := r;\nend;");
    EXPECT_THROW(s->ExecuteFunction("F"), EScriptRuntimeError) << body;
  }
}

TEST(Scripter, ExceptionsRaiseCatchAndFinally) {
  auto s = Make(R"(
var Trace: string;
function F: string;
begin
  Trace := '';
  try
    try
      raise Exception.Create('boom');
    finally
      Trace := Trace + 'finally;';
    end;
  except
    on E: EConvertError do Trace := Trace + 'wrong;';
    on E: Exception do Trace := Trace + E.ClassName + ':' + E.Message + ';';
  end;
  try
    Trace := Trace + (1 div 0);
  except
    on E: EZeroDivide do Trace := Trace + 'zero:' + E.Message + ';';
  end;
  try
    Trace := Trace + ('abc' * 2);
  except
    on EConvertError do Trace := Trace + 'convert;';
  end;
  try
    try
      raise EConvertError.Create('inner');
    except
      Trace := Trace + 'again;';
      raise;
    end;
  except
    on E: Exception do if E is EConvertError then Trace := Trace + 'is;';
  end;
  Result := Trace;
end;

procedure Uncaught;
begin
  try
    raise Exception.Create('left unhandled');
  finally
    Trace := 'cleaned';
  end;
end;
)");
  EXPECT_EQ(s->ExecuteFunction("F").AsString(),
            "finally;Exception:boom;zero:Division by zero;convert;again;is;");
  try {
    s->ExecuteSubroutine("Uncaught");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_STREQ(e.what(), "left unhandled");
    EXPECT_EQ(e.Line(), 42);
    EXPECT_EQ(e.Column(), 5);
  }
  EXPECT_EQ(s->GetGlobal("Trace").AsString(), "cleaned");
  EXPECT_EQ(s->OwnedObjectCount(), 0u);
}

TEST(Scripter, AbortEndsTheRunSilently) {
  auto s = Make("procedure Calculate;\nbegin\n  Abort;\nend;");
  int calls = 0;
  s->SetOnRuntimeError([&](std::string&, int, int, bool&) { ++calls; });
  EXPECT_THROW(s->ExecuteSubroutine("Calculate"), EScriptAbort);
  EXPECT_EQ(calls, 0);
}

TEST(Scripter, ChangingTheSourceRecompilesAndResetsGlobals) {
  auto s = Make("var a = 4;");
  EXPECT_EQ(s->GetGlobal("a").AsInt64(), 4);
  s->SetGlobal("a", ScriptValue(9));
  EXPECT_EQ(s->GetGlobal("a").AsInt64(), 9);  // kept while compiled
  s->SetSourceCode("var a = 5; b;");
  EXPECT_FALSE(s->Compiled());
  EXPECT_EQ(s->GetGlobal("a").AsInt64(), 5);
}

// A handle finds its routine at its first run and keeps it only while that
// compiled script stands: after the source changes, or in another scripter,
// it runs the routine of that script, and a routine that is gone is the
// same error as by name.
TEST(Scripter, ARoutineHandleFollowsTheScriptItRunsIn) {
  auto s = Make("var gv; procedure Calculate; begin gv := 1; end;");
  TScriptRoutineHandle calculate("calculate");
  s->ExecuteSubroutine(calculate);
  EXPECT_EQ(s->GetGlobal("gv").AsInt64(), 1);
  s->SetSourceCode("var gv; procedure Other; begin end; procedure Calculate; begin gv := 2; end;");
  s->ExecuteSubroutine(calculate);
  EXPECT_EQ(s->GetGlobal("gv").AsInt64(), 2);
  auto other = Make("var gv; function Calculate(x: integer): integer; begin Result := x * 3; end;");
  EXPECT_EQ(other->ExecuteFunction(calculate, {ScriptValue(5)}).AsInt64(), 15);
  EXPECT_THROW(other->ExecuteFunction(calculate, {ScriptValue(5), ScriptValue(6)}), EKIVUException);
  s->ExecuteSubroutine(calculate);
  EXPECT_EQ(s->GetGlobal("gv").AsInt64(), 2);
  s->SetSourceCode("var gv; procedure Other; begin end;");
  EXPECT_THROW(s->ExecuteSubroutine(calculate), EKIVUException);
}

TEST(Scripter, DeeplyNestedExpressionsAreACompileErrorNotACrash) {
  std::string deep = "var x = " + std::string(5000, '(') + "1" + std::string(5000, ')') + ";";
  const ErrorLog log = CompileError(deep);
  EXPECT_EQ(log.Text, "Statements or expressions nested too deeply");
  // Long operator chains build trees as deep as they are long.
  for (const char* op : {"+", "*", " and ", " or ", "-", "=", " div "}) {
    std::string chain = "var x = 1";
    for (int i = 0; i < 100000; ++i) (chain += op) += "1";
    EXPECT_EQ(CompileError(chain + ";").Text, "Statements or expressions nested too deeply") << op;
  }
  std::string usual = "var x = 1";
  for (int i = 0; i < 40; ++i) usual += " + 1";
  EXPECT_EQ(Make(usual + ";")->GetGlobal("x").AsInt64(), 41);
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// The call depth and the machine stack bound a host's call as they bound a
// script's, whatever way the call takes to the routine's body: a routine of
// number statements only and one with a parameter and a text local.
TEST(Scripter, TheCallLimitsHoldForEveryRoutineAHostCalls) {
  const char* const source =
      "procedure Plain;\nvar a: double; i: integer; v;\nbegin\n  a := 1.5;\nend;\n"
      "procedure Other(x = 1);\nvar s: string;\nbegin\n  s := 'ab';\nend;\n";
  struct Case {
    const char* Routine;
    int MaxCallDepth;
    std::size_t MaxStackBytes;
    const char* Expected;
  } cases[] = {
      {"Plain", 0, 3u << 20, "1:11 Too many nested calls (more than 0); the script calls itself without end"},
      {"Other", 0, 3u << 20, "6:11 Too many nested calls (more than 0); the script calls itself without end"},
      {"Plain", 128, 0, "1:11 Too many nested calls: the run has used up its stack"},
      {"Other", 128, 0, "6:11 Too many nested calls: the run has used up its stack"},
      {"Plain", 1, 3u << 20, "ran"},
      {"Other", 1, 3u << 20, "ran"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Routine) + " " + std::to_string(c.MaxCallDepth));
    auto s = Make(source);
    s->Limits().MaxCallDepth = c.MaxCallDepth;
    s->Limits().MaxStackBytes = c.MaxStackBytes;
    std::string outcome = "ran";
    try {
      s->ExecuteSubroutine(c.Routine);
    } catch (const EScriptRuntimeError& e) {
      outcome = std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + " " + e.what();
    }
    EXPECT_EQ(outcome, c.Expected);
  }
}

TEST(Scripter, TheMachineStackBoundsRecursionWhateverTheDepthLimit) {
  auto s = Make("function F(n): integer;\nbegin\n  Result := 1 + (2 * (3 + (4 * (5 + F(n + 1)))));\nend;");
  s->Limits().MaxCallDepth = 1000000;
  s->Limits().MaxStackBytes = 512u << 10;
  try {
    s->ExecuteFunction("F", {ScriptValue(0)});
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Too many nested calls", 0), 0u) << e.what();
  }
}

TEST(Scripter, SourceFromStreamAndLines) {
  TatPascalScripter s;
  std::istringstream in("procedure A;\r\nbegin\r\nend;");
  s.LoadSourceFromStream(in);
  EXPECT_TRUE(s.RoutineExists("A"));
  s.SetSourceLines({"procedure B;", "begin", "  x := ;", "end;"});
  try {
    s.Compile();
    FAIL();
  } catch (const EScriptCompileError& e) {
    EXPECT_EQ(e.Line(), 3);
    EXPECT_EQ(e.Column(), 8);
  }
}

// Scripts are outside input: garbage gives errors, never a crash or a hang.
TEST(Scripter, RandomTokenSoupNeverCrashes) {
  const char* const words[] = {"begin", "end", ";", "if", "then", "else", "x", ":=", "1", "(", ")", "[", "]",
                                ".", ",", "procedure", "function", "var", "const", "try", "except", "finally",
                                "on", "raise", "while", "do", "for", "to", "case", "of", ":", "+", "*", "div",
                                "'s'", "nil", "Result", "exit", "repeat", "until", "{#X}", "..", "=", "not"};
  unsigned seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  for (int round = 0; round < 400; ++round) {
    std::string text;
    const int count = 5 + static_cast<int>(next() % 60);
    for (int i = 0; i < count; ++i) text += std::string(words[next() % std::size(words)]) + " ";
    TatPascalScripter s;
    s.Limits().MaxSteps = 10000;
    s.SetOnCompileError([](std::string&, int, int, bool& aRaise) { aRaise = false; });
    s.SetOnRuntimeError([](std::string&, int, int, bool& aRaise) { aRaise = false; });
    s.SetSourceCode(text);
    if (!s.Compile()) continue;
    try {
      s.Execute();
      for (const std::string& r : s.RoutineNames()) s.ExecuteFunction(r);
    } catch (const EKIVUException&) {
      // a host error (for example too many arguments) is fine
    }
  }
}

}  // namespace
}  // namespace kivu
