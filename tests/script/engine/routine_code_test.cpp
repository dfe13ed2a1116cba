// Routines run through their flat statement lists: number statements worked
// out on plain numbers, and everything those meet that they cannot decide
// (other kinds of value, overflows, divisions by zero, conversions on store,
// variables changed through var parameters) handed to the statement's tree,
// with the results, errors, positions and step counts a tree walk gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/script_errors.h"
#include "script/engine/scripter.h"

namespace kivu {
namespace {

// What a run ends with: the result's kind and text, or the error and where.
std::string Outcome(TatPascalScripter& s, const char* aRoutine) {
  try {
    const ScriptValue v = s.ExecuteFunction(aRoutine);
    return std::string(ScriptValueKindName(v.Kind())) + " " + v.AsString();
  } catch (const EScriptRuntimeError& e) {
    return std::string("error '") + e.what() + "' at " + std::to_string(e.Line()) + ":" + std::to_string(e.Column());
  }
}

// A run's error as "line:column message".
std::string Positioned(const EScriptRuntimeError& e) {
  return std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + " " + e.what();
}

// "ran" when Calculate runs through, else its error put as above.
std::string RunOutcome(TatPascalScripter& aScripter) {
  try {
    aScripter.ExecuteSubroutine("Calculate");
  } catch (const EScriptRuntimeError& e) {
    return Positioned(e);
  }
  return "ran";
}

const char* const kDeclarations =
    "var gi: integer; gd: double; gv;\n"
    "procedure ToInteger(var x: integer);\nbegin\n  x := x * 2;\nend;\n"
    "procedure AddOne(var x: double);\nbegin\n  x := x + 1;\nend;\n"
    "procedure SetText(var x);\nbegin\n  x := 'text';\nend;\n"
    "function F: variant;\n"
    "var r: double; i: integer; v, w: variant; c: currency; b: boolean; s: string; d: TDateTime;\n"
    "begin\n";  // the body is line 17

TEST(ScriptRoutineCode, NumberStatementsGiveTheTreesResultsAndErrors) {
  struct Case {
    const char* Body;  // one line; Result := the value asked for
    const char* Expected;
  } cases[] = {
      // Integers and doubles as they meet.
      {"i := 7; r := i / 2; Result := r;", "Double 3.5"},
      {"i := 7; i := i * 3 - 2; Result := i;", "Integer 19"},
      {"r := 2.5; i := r; Result := i;", "Integer 2"},
      {"r := 3.5; i := r * 1; Result := i;", "Integer 4"},
      {"i := 5; r := i; Result := r;", "Double 5"},
      {"i := 5; v := i; w := v * 0.5; Result := w;", "Double 2.5"},
      {"i := 9; v := i div 2 + i mod 4; Result := v;", "Integer 5"},
      // Overflows go to the full operators.
      {"i := 9223372036854775807; v := i + 1; Result := v;", "Double 9.22337203685478E18"},
      {"i := 9223372036854775807; i := i - 1 + 1; Result := i;", "Integer 9223372036854775807"},
      {"i := 4611686018427387904; v := i * 2 - 1; Result := v;", "Double 9.22337203685478E18"},
      {"i := -9223372036854775807; i := i - 2; Result := i;",
       "error 'Cannot convert a value of type Double to Integer' at 17:32"},
      // Values of other kinds in the operands.
      {"v := '2'; w := v + 1; Result := w;", "Double 3"},
      {"v := 'ab'; w := v * 2; Result := w;", "error 'Cannot convert 'ab' to Double' at 17:21"},
      {"b := True; r := b + 1; Result := r;", "Double 2"},
      {"v := Null; r := v * 2; Result := r;", "Double 0"},
      {"w := v + 1; Result := w;", "Integer 1"},
      {"d := 1.5; r := d + 1; Result := r;", "Double 2.5"},
      {"c := 1.25; c := c * 3; Result := c;", "Currency 3.75"},
      {"c := 1.25; r := c + 0.5; Result := r;", "Double 1.75"},
      {"s := '4'; i := s; Result := i;", "Integer 4"},
      // Stores that convert: currency, integers from doubles, globals.
      {"c := 7 / 4 + 0.00004; Result := c;", "Currency 1.75"},
      {"gi := 2.5 * 3; Result := gi;", "Integer 8"},
      {"gd := 3 * 4; Result := gd;", "Double 12"},
      {"gv := 3 * 4; gv := gv / 8; Result := gv;", "Double 1.5"},
      // Divisions by zero, with the operator's position.
      {"r := 0; i := 1; r := i / r; Result := r;", "error 'Division by zero' at 17:26"},
      {"i := 0; r := 4.5; r := r / i + 1; Result := r;", "error 'Division by zero' at 17:28"},
      {"gd := 1; gd := gd / 0; Result := gd;", "error 'Division by zero' at 17:21"},
      // Variables changed through var parameters keep what the callee stored.
      {"r := 3; ToInteger(r); v := r; Result := v;", "Integer 6"},
      {"r := 3; ToInteger(r); r := r * 2; Result := r;", "Double 12"},
      {"i := 3; AddOne(i); w := i; Result := w;", "Double 4"},
      {"i := 3; AddOne(i); i := i + 1; Result := i;", "Integer 5"},
      {"r := 3; SetText(r); v := r; Result := v;", "String text"},
      // Exits, breaks and exceptions end or leave the block where the tree would.
      {"Result := 1; begin if Result = 1 then exit; end; Result := 2;", "Integer 1"},
      {"i := 0; while True do begin i := i + 1; if i > 3 then break; end; Result := i;", "Integer 4"},
      {"i := 0; try i := i + 1; r := i / 0; except i := i * 10; end; Result := i;", "Integer 10"},
      {"i := 2; try i := i * 3; finally i := i + 1; end; Result := i;", "Integer 7"},
      // Loops and ifs, with their conditions and bounds.
      {"i := 0; r := 0; while i < 5 do begin i := i + 1; if i = 2 then continue; r := r + i; end; Result := r;",
       "Double 13"},
      {"i := 10; repeat i := i - 3; until i < 0; Result := i;", "Integer -2"},
      {"r := 0; for i := 5 downto 1 do r := r * 2 + i; Result := r;", "Double 129"},
      {"v := 0; for i := 1 to 3 do for w := i to 3 do v := v + w; Result := v;", "Integer 14"},
      {"i := 1; while i < 100.5 do i := i * 3; Result := i;", "Integer 243"},
      {"r := 0.5; while r < 10 do r := r * 2; Result := r;", "Double 16"},
      {"r := 0.5; while r <= 4 do r := r * 2; Result := r;", "Double 8"},
      {"r := 0; for i := 1 to 3 do begin if i = 3 then exit; r := r + i; end; Result := r;", "Empty "},
      {"r := 7; for i := 1 to 0 do r := 1; Result := r;", "Double 7"},
      {"r := 0; i := 3; if i >= 3 then r := 1 else r := 2; if i <> 3 then r := r + 10; Result := r;", "Double 1"},
      {"i := 0; repeat i := i + 1; if i < 3 then continue; break; until False; Result := i;", "Integer 3"},
      {"v := 'x'; while v > 1 do v := v - 1; Result := v;", "error 'Cannot convert 'x' to Double' at 17:21"},
      {"v := 'x'; for i := 1 to v do r := i; Result := r;", "error 'Cannot convert 'x' to Integer' at 17:13"},
      {"v := 2; if v then r := 1; Result := r;", "Double 1"},
      {"b := True; i := 0; while b do begin i := i + 1; b := i < 4; end; Result := i;", "Integer 4"},
      {"r := 3; SetText(r); r := r + 1; Result := r;", "error 'Cannot convert 'text' to Double' at 17:30"},
      // Statements on typed locals with literals on either side, into typed
      // and untyped variables, and what they leave to the tree.
      {"r := 2; r := 10 / r; Result := r;", "Double 5"},
      {"i := 4; i := 10 - i; Result := i;", "Integer 6"},
      {"i := 4; r := 0.5 * i; Result := r;", "Double 2"},
      {"r := 1.5; i := 3; r := r * i - i / 2; Result := r;", "Double 3"},
      {"r := 1.5; w := r * 2; v := 3; w := w - v; Result := w;", "Double 0"},
      {"v := 'a'; v := 5; w := 'b'; w := 2.5; Result := v + w;", "Double 7.5"},
      {"r := 1.5; i := 2; gd := r + i + 0.5; gv := r * i * 2; Result := gd + gv;", "Double 10"},
      {"r := 1.5; r := r / 0; Result := r;", "error 'Division by zero' at 17:20"},
      {"r := 6; r := r / 0 + 1; Result := r;", "error 'Division by zero' at 17:18"},
      {"i := 0; r := 2; r := r * 3 / i; Result := r;", "error 'Division by zero' at 17:30"},
      {"i := 4611686018427387904; i := i * 2; Result := i;",
       "error 'Cannot convert a value of type Double to Integer' at 17:31"},
      {"i := 3; AddOne(i); r := i * 2.5; Result := r;", "Double 10"},
      {"r := 3; ToInteger(r); r := r + 0.5; gd := r * 2 + 1; Result := gd;", "Double 14"},
      {"r := 3; SetText(r); gd := r + 1 + 2; Result := gd;", "error 'Cannot convert 'text' to Double' at 17:31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Body);
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    s.SetSourceCode(std::string(kDeclarations) + "  " + c.Body + "\nend;");
    EXPECT_EQ(Outcome(s, "F"), c.Expected);
  }
}

// Every statement, block and empty statement counts one step, in the order
// of the text, so a step budget ends a run at the same place as before.
TEST(ScriptRoutineCode, TheStepBudgetEndsTheRunAtTheSameStatement) {
  const char* const source =
      "var gv;\n"
      "procedure Calculate;\n"
      "var a: double; i: integer;\n"
      "begin\n"
      "  a := 1.5;\n"
      "  i := 2;\n"
      "  begin\n"
      "    a := a * i;\n"
      "    ;\n"
      "    gv := a + i + 1;\n"
      "  end;\n"
      "  for i := 1 to 2 do begin a := a + i; end;\n"
      "  if a > 0 then a := -a;\n"
      "  while i < 4 do i := i + 1;\n"
      "  repeat i := i - 2; until i < 1;\n"
      "  a := a - 1\n"
      "end;\n";
  std::vector<std::string> outcomes;
  for (int steps = 0; steps < 30; ++steps) {
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    s.SetSourceCode(source);
    s.Limits().MaxSteps = steps;
    try {
      s.ExecuteSubroutine("Calculate");
      outcomes.push_back("ran, gv = " + s.GetGlobal("gv").AsString());
    } catch (const EScriptRuntimeError& e) {
      outcomes.push_back(Positioned(e));
    }
  }
  const std::vector<std::string> expected = {
      "4:1 The script ran too long (more than 0 steps)",
      "5:5 The script ran too long (more than 1 steps)",
      "6:5 The script ran too long (more than 2 steps)",
      "7:3 The script ran too long (more than 3 steps)",
      "8:7 The script ran too long (more than 4 steps)",
      "9:5 The script ran too long (more than 5 steps)",
      "10:8 The script ran too long (more than 6 steps)",
      "11:3 The script ran too long (more than 7 steps)",
      "12:3 The script ran too long (more than 8 steps)",
      "12:22 The script ran too long (more than 9 steps)",
      "12:30 The script ran too long (more than 10 steps)",
      "12:40 The script ran too long (more than 11 steps)",
      "12:22 The script ran too long (more than 12 steps)",
      "12:30 The script ran too long (more than 13 steps)",
      "12:40 The script ran too long (more than 14 steps)",
      "13:3 The script ran too long (more than 15 steps)",
      "13:19 The script ran too long (more than 16 steps)",
      "14:3 The script ran too long (more than 17 steps)",
      "14:20 The script ran too long (more than 18 steps)",
      "14:3 The script ran too long (more than 19 steps)",
      "14:20 The script ran too long (more than 20 steps)",
      "14:3 The script ran too long (more than 21 steps)",
      "15:3 The script ran too long (more than 22 steps)",
      "15:12 The script ran too long (more than 23 steps)",
      "15:22 The script ran too long (more than 24 steps)",
      "15:3 The script ran too long (more than 25 steps)",
      "15:12 The script ran too long (more than 26 steps)",
      "15:22 The script ran too long (more than 27 steps)",
      "16:5 The script ran too long (more than 28 steps)",
      "ran, gv = 6",
  };
  EXPECT_EQ(outcomes, expected);
}

// Number statements that follow each other run without a check between
// them, yet a budget that runs out among them stops the run at the same
// statement, also when one of them is left to the tree.
TEST(ScriptRoutineCode, TheStepBudgetStopsAmongStatementsThatFollowEachOther) {
  const char* const source =
      "procedure Calculate;\n"
      "var a, b: double; i: integer; v;\n"
      "begin\n"
      "  i := 0;\n"
      "  while i < 2 do begin\n"
      "    a := 1;\n"
      "    b := a * 2;\n"
      "    a := a / i + b;\n"
      "    i := i + 1\n"
      "  end;\n"
      "  v := a\n"
      "end;\n";
  // Each step in the order it runs. Line 8 divides by zero the first time,
  // so its tree works it out and raises.
  const std::vector<std::string> positions = {"3:1", "4:5", "5:3", "5:18", "6:7", "7:7", "8:7"};
  for (int steps = 0; steps <= static_cast<int>(positions.size()); ++steps) {
    SCOPED_TRACE(steps);
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    s.SetSourceCode(source);
    s.Limits().MaxSteps = steps;
    const std::string outcome = RunOutcome(s);
    if (steps < static_cast<int>(positions.size()))
      EXPECT_EQ(outcome, positions[steps] + " The script ran too long (more than " + std::to_string(steps) + " steps)");
    else
      EXPECT_EQ(outcome, "8:12 Division by zero");
  }
  // Without the division the loop runs twice through, each time through its
  // four number statements together.
  const std::vector<std::string> twice = {"3:1", "4:5", "5:3", "5:18", "6:7", "7:7", "8:7", "9:7",
                                          "5:3", "5:18", "6:7", "7:7", "8:7", "9:7", "5:3", "11:5"};
  for (int steps = 0; steps <= static_cast<int>(twice.size()); ++steps) {
    SCOPED_TRACE(steps);
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    std::string text = source;
    text.replace(text.find("a / i + b"), 9, "a + b - i");
    s.SetSourceCode(text);
    s.Limits().MaxSteps = steps;
    const std::string outcome = RunOutcome(s);
    if (steps < static_cast<int>(twice.size()))
      EXPECT_EQ(outcome, twice[steps] + " The script ran too long (more than " + std::to_string(steps) + " steps)");
    else
      EXPECT_EQ(outcome, "ran");
  }
}

// A run of number statements longer than what one call of them goes
// through at a time (a few dozen) still stops at the statement where the
// step budget ends or whose tree has to decide, wherever that falls among
// the parts, and runs through to the same total without either.
TEST(ScriptRoutineCode, ALongRunOfNumberStatementsStopsWhereItMust) {
  constexpr int kStatements = 150;
  // Statement n (from 1) is on line n + 4; with aDivideAt it divides by z,
  // which is zero, instead of adding one.
  const auto source = [&](int aDivideAt) {
    std::string text = "var gv;\nprocedure Calculate;\nvar a, z: double;\nbegin\n";
    for (int n = 1; n <= kStatements; ++n) text += n == aDivideAt ? "  a := a / z;\n" : "  a := a + 1;\n";
    return text + "  gv := a\nend;\n";
  };
  const auto outcome = [&](int aDivideAt, int aMaxSteps) {
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    s.SetSourceCode(source(aDivideAt));
    if (aMaxSteps >= 0) s.Limits().MaxSteps = aMaxSteps;
    try {
      s.ExecuteSubroutine("Calculate");
    } catch (const EScriptRuntimeError& e) {
      return Positioned(e);
    }
    return "gv " + s.GetGlobal("gv").AsString();
  };
  for (int at : {1, 63, 64, 65, 66, 128, 129, 150}) {
    SCOPED_TRACE(at);
    EXPECT_EQ(outcome(at, -1), std::to_string(at + 4) + ":10 Division by zero");
  }
  // The body's block is the first step: a budget of n steps ends the run at
  // statement n, at its assignment.
  for (int steps : {62, 63, 64, 65, 127, 128, 129, 149, 150}) {
    SCOPED_TRACE(steps);
    EXPECT_EQ(outcome(0, steps), std::to_string(steps + 4) + ":5 The script ran too long (more than " +
                                     std::to_string(steps) + " steps)");
  }
  EXPECT_EQ(outcome(0, -1), "gv 150");
}

// A routine whose body is number statements only runs them all in one go,
// its block and statements counted at once; a budget that ends among them,
// a statement its tree has to decide and a run too long to go in one go
// (64 steps, so 63 statements and their block, and one more) all end where
// they would one by one.
TEST(ScriptRoutineCode, ARoutineOfNumberStatementsOnlyStopsWhereItMust) {
  // Statement n (from 1) is on line n + 3, the last the result's (line
  // aCount + 4); with aDivideAt it divides by z, which is zero.
  const auto source = [](int aCount, int aDivideAt, const char* aLastEnd) {
    std::string text = "function Calculate: double;\nvar a, z: double;\nbegin\n";
    for (int n = 1; n <= aCount; ++n) text += n == aDivideAt ? "  a := a / z;\n" : "  a := a + 1;\n";
    return text + (aDivideAt == aCount + 1 ? "  Result := a / z" : "  Result := a * 2") + aLastEnd + "\nend;\n";
  };
  const auto outcome = [&](int aCount, int aDivideAt, int aMaxSteps, const char* aLastEnd = "") {
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    s.SetSourceCode(source(aCount, aDivideAt, aLastEnd));
    if (aMaxSteps >= 0) s.Limits().MaxSteps = aMaxSteps;
    try {
      return "result " + s.ExecuteFunction("Calculate").AsString();
    } catch (const EScriptRuntimeError& e) {
      return Positioned(e);
    }
  };
  for (int count : {1, 20, 62, 63, 64}) {
    SCOPED_TRACE(count);
    for (int at : {1, count, count + 1}) {
      SCOPED_TRACE(at);
      EXPECT_EQ(outcome(count, at, -1), std::to_string(at + 3) + (at > count ? ":15" : ":10") + " Division by zero");
    }
    // The block is the first step, statement n the step n + 1.
    for (int steps : {1, 2, count, count + 1}) {
      SCOPED_TRACE(steps);
      EXPECT_EQ(outcome(count, 0, steps), std::to_string(steps + 3) + ":" + (steps > count ? "10" : "5") +
                                              " The script ran too long (more than " + std::to_string(steps) +
                                              " steps)");
    }
    EXPECT_EQ(outcome(count, 0, count + 2), "result " + std::to_string(2 * count));
    // With a semicolon after the last statement an empty one follows it,
    // the step after those.
    EXPECT_EQ(outcome(count, 0, count + 2, ";"), std::to_string(count + 5) +
                                                   ":1 The script ran too long (more than " +
                                                   std::to_string(count + 2) + " steps)");
    EXPECT_EQ(outcome(count, 0, count + 3, ";"), "result " + std::to_string(2 * count));
    // Run after run, the budget is each run's own.
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    s.SetSourceCode(source(count, 0, ";"));
    s.Limits().MaxSteps = count + 3;
    for (int run = 0; run < 3; ++run) EXPECT_EQ(s.ExecuteFunction("Calculate").AsInt64(), 2 * count);
  }
}

// The memory budget is checked before each statement as before: the first
// statement after the one that made the values ends the run, also when it is
// a number statement and when number statements made them on their trees.
// (Texts of 256 bytes and more are checked as they are made.)
TEST(ScriptRoutineCode, TheMemoryBudgetEndsTheRunAtTheNextStatement) {
  struct Case {
    const char* Making;  // line 5, with s an 80-character text
    const char* Expected;
  } cases[] = {
      {"  v := s + s; w := v + s;", "6:5 The script ran out of memory (its values hold more than 0 MB)"},
      {"  v := s + s; w := s + s + s;", "6:5 The script ran out of memory (its values hold more than 0 MB)"},
      {"  for i := 1 to 1 do begin v := s + s; w := v + s; end;",
       "5:52 The script ran out of memory (its values hold more than 0 MB)"},
      {"  v := s + s; if True then w := v + s;", "6:5 The script ran out of memory (its values hold more than 0 MB)"},
      {"  v := s + s; a := 2; w := v + s; a := a + 1;",
       "5:37 The script ran out of memory (its values hold more than 0 MB)"},
      {"  v := s + s; a := 2;", "ran"},
  };
  const std::string text(80, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Making);
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    s.Limits().MaxHeldBytes = 400;
    s.SetSourceCode("procedure Calculate;\n"
                    "var s, v, w; a: double; i: integer;\n"
                    "begin\n"
                    "  s := '" + text + "';\n" +
                    c.Making +
                    "\n"
                    "  a := 1.5;\n"
                    "  a := a * 2;\n"
                    "end;\n");
    const std::string outcome = RunOutcome(s);
    EXPECT_EQ(outcome, c.Expected);
  }
  // Values made by a call's arguments, after its statement's check, end the
  // run at the called routine's block, also when its body is number
  // statements only.
  TatPascalScripter s;
  s.SetOptionExplicit(true);
  s.Limits().MaxHeldBytes = 400;
  s.SetSourceCode("procedure Twice(x, y, z);\n"
                  "var a: double;\n"
                  "begin\n"
                  "  a := 1.5;\n"
                  "  a := a * 2;\n"
                  "end;\n"
                  "procedure Calculate;\n"
                  "var s;\n"
                  "begin\n"
                  "  s := '" + text + "';\n"
                  "  Twice(s + s, s + s, s + s);\n"
                  "end;\n");
  const std::string outcome = RunOutcome(s);
  EXPECT_EQ(outcome, "3:1 The script ran out of memory (its values hold more than 0 MB)");
}

}  // namespace
}  // namespace kivu
