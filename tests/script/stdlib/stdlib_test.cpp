#include <gtest/gtest.h>

#include "script/engine/script_errors.h"
#include "script/engine/scripter.h"
#include "script/stdlib/script_stdlib.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

class StandardLibraries : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterScriptStandardLibraries(); }
  void SetUp() override {
    S = std::make_unique<TatPascalScripter>();
    S->SetOptionExplicit(true);
  }
  ScriptValue Eval(const std::string& aUses, const std::string& aExpr) {
    S->SetSourceCode((aUses.empty() ? "" : "uses " + aUses + ";\r\n") + "function F: variant; begin Result := " +
                     aExpr + "; end;");
    return S->ExecuteFunction("F");
  }
  std::string CompileError(const std::string& aSource) {
    S->SetSourceCode(aSource);
    try {
      S->Compile();
    } catch (const EScriptCompileError& e) {
      return e.what();
    }
    return "(no error)";
  }
  std::string RuntimeError(const std::string& aSource) {
    S->SetSourceCode(aSource);
    try {
      S->ExecuteFunction("F");
    } catch (const EScriptRuntimeError& e) {
      return e.what();
    }
    return "(no error)";
  }
  std::unique_ptr<TatPascalScripter> S;
};

TEST_F(StandardLibraries, UnsafeNamesDoNotExist) {
  EXPECT_EQ(CompileError("uses Windows, Messages, Types, SysUtils;\r\nbegin end."), "(no error)");
  EXPECT_EQ(CompileError("uses Windows, SysUtils;\r\nprocedure P; begin DeleteFile('x'); end;"),
            "Undeclared identifier: 'DeleteFile'");
  EXPECT_EQ(CompileError("uses Windows, SysUtils;\r\nprocedure P; begin ShellExecute(0, 'open', 'x', '', '', 1); end;"),
            "Undeclared identifier: 'ShellExecute'");
  for (const char* name : {"FileExists", "GetEnvironmentVariable", "WinExec", "CreateProcess", "RegOpenKey"})
    EXPECT_EQ(CompileError(std::string("uses Windows, SysUtils, StrUtils, DateUtils, Math;\r\nprocedure P; begin ") +
                           name + "('x'); end;"),
              std::string("Undeclared identifier: '") + name + "'");
  EXPECT_EQ(RuntimeError("uses SysUtils;\r\nfunction F: integer; var L: TStringList; begin L := TStringList.Create; "
                         "L.LoadFromFile('/etc/passwd'); end;"),
            "Undeclared identifier: 'LoadFromFile' of class 'TStringList'");
}

TEST_F(StandardLibraries, FormatChecksTheScriptsFormatAgainstItsArguments) {
  EXPECT_EQ(Eval("SysUtils", "Format('%d items at %.2f (%s) %5.1n%%', [3, 2.5, 'ok', 1234.56])").AsString(),
            "3 items at 2.50 (ok) 1,234.6%");
  EXPECT_EQ(Eval("SysUtils", "Format('%m', [1234.5])").AsString(), "$1,234.50");
  EXPECT_EQ(Eval("SysUtils", "FormatFloat('#,##0.00', 1234.5)").AsString(), "1,234.50");
  EXPECT_EQ(Eval("SysUtils", "FormatDateTime('yyyy-mm-dd', EncodeDate(2024, 2, 29))").AsString(), "2024-02-29");
  for (const char* bad : {"Format('%d', ['x'])", "Format('%s %s', ['x'])", "Format('%f', [nil])",
                          "Format('%99999d', [1])", "Format('%d', [True])"}) {
    SCOPED_TRACE(bad);
    const std::string error =
        RuntimeError(std::string("uses SysUtils;\r\nfunction F: string; begin Result := ") + bad + "; end;");
    EXPECT_NE(error, "(no error)");
  }
  // The error can be caught as the conversion error it is.
  EXPECT_EQ(Eval("SysUtils", "''; try Result := Format('%d', ['x']); except on E: EConvertError do Result := 'bad'; end")
                .AsString(),
            "bad");
}

TEST_F(StandardLibraries, ConversionsStringsAndDates) {
  struct Case {
    const char* Expr;
    const char* Expected;
  };
  const Case cases[] = {
      {"IntToStr(42) + FloatToStr(0.1) + CurrToStr(1.5)", "420.11.5"},
      {"StrToInt('  12 ') + StrToIntDef('x', 7)", "19"},
      {"StrToFloatDef('abc', 2.5)", "2.5"},
      {"UpperCase(Trim('  ab ')) + LowerCase('CD')", "ABcd"},
      {"StringReplace('a-b-c', '-', '+', rfReplaceAll)", "a+b+c"},
      {"StringReplace('A-b-c', 'a', 'x', rfIgnoreCase)", "x-b-c"},
      {"Copy('héllo', 2, 3) + IntToStr(Pos('l', 'héllo'))", "éll3"},
      {"LeftStr('abcdef', 2) + RightStr('abcdef', 2) + MidStr('abcdef', 3, 2)", "abefcd"},
      {"IfThen(ContainsText('Hello', 'ELL'), 'yes', 'no')", "yes"},
      {"IfThen(False, 'yes')", ""},
      {"DateToStr(IncMonth(EncodeDate(2024, 1, 31)))", "2/29/2024"},
      {"DateToStr(IncYear(EncodeDate(2024, 2, 29)))", "2/28/2025"},
      {"IntToStr(YearOf(EncodeDate(2023, 5, 6)) + MonthOf(EncodeDate(2023, 5, 6)) + DayOf(EncodeDate(2023, 5, 6)))", "2034"},
      {"IntToStr(DaysBetween(EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 1)))", "60"},
      {"DateToStr(EndOfTheMonth(EncodeDate(2023, 2, 10)))", "2/28/2023"},
      {"IntToStr(Round(2.5) + Round(3.5) + Trunc(-1.7))", "5"},
      {"FloatToStr(Power(2, 10)) + ' ' + IntToStr(Ceil(1.2)) + IntToStr(Floor(-1.2))", "1024 2-2"},
      {"FloatToStr(RoundTo(1.235, -2)) + ' ' + FloatToStr(SimpleRoundTo(1.235))", "1.24 1.24"},
      {"IntToStr(Max(3, 7)) + FloatToStr(Min(2.5, 1))", "71"},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval("SysUtils, StrUtils, DateUtils, Math", c.Expr).AsString(), c.Expected) << c.Expr;
  ScopedFixedClock clock(EncodeDate(2026, 7, 4) + 0.5);
  EXPECT_EQ(Eval("SysUtils", "FormatDateTime('yyyy-mm-dd hh:nn', Now)").AsString(), "2026-07-04 12:00");
  EXPECT_EQ(Eval("SysUtils", "Date").Kind(), ScriptValueKind::svkDate);
}

TEST_F(StandardLibraries, VarRoutinesWriteBackAndLiteralsAreRefused) {
  S->SetSourceCode(
      "uses SysUtils;\r\n"
      "function F: string; var s: string; y, m, d: integer; begin\r\n"
      "  s := 'abcdef'; Delete(s, 2, 3); Insert('XY', s, 2);\r\n"
      "  DecodeDate(EncodeDate(2022, 3, 15), y, m, d);\r\n"
      "  Result := s + ' ' + IntToStr(y) + '/' + IntToStr(m) + '/' + IntToStr(d);\r\n"
      "end;");
  EXPECT_EQ(S->ExecuteFunction("F").AsString(), "aXYef 2022/3/15");
  EXPECT_EQ(CompileError("procedure P; begin Delete('abc', 1, 1); end;"),
            "'Delete' expects argument 1 (S) as a variable reference");
}

TEST_F(StandardLibraries, StringList) {
  S->SetSourceCode(
      "uses SysUtils;\r\n"
      "function F: string; var L: TStringList; i: integer; begin\r\n"
      "  L := TStringList.Create;\r\n"
      "  L.Add('pear'); L.AddObject('Apple', 7); L.Insert(0, 'fig');\r\n"
      "  L[0] := 'Fig';\r\n"
      "  i := L.IndexOf('APPLE');\r\n"
      "  Result := IntToStr(L.Count) + ' ' + L.Strings[2] + ' ' + IntToStr(i) + ' ' + IntToStr(L.Objects[i]);\r\n"
      "  L.Sort; Result := Result + ' ' + L.CommaText;\r\n"
      "  L.Text := 'a' + #13#10 + 'b' + #10 + 'c'; Result := Result + ' ' + IntToStr(L.Count);\r\n"
      "  L.Free;\r\n"
      "end;\r\n"
      "function Bad: string; var L: TStringList; begin L := TStringList.Create; Result := L[0]; end;");
  EXPECT_EQ(S->ExecuteFunction("F").AsString(), "3 Apple 2 7 Apple,Fig,pear 3");
  EXPECT_EQ(S->OwnedObjectCount(), 0u);
  try {
    S->ExecuteFunction("Bad");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (0)");
  }
  // An integer kept as a list's object stays an integer: it never becomes
  // an object reference.
  S->SetSourceCode(
      "uses SysUtils;\r\nfunction F: integer; var L: TStringList; begin L := TStringList.Create; "
      "L.AddObject('x', 12345); Result := L.Objects[0].Count; end;");
  EXPECT_THROW(S->ExecuteFunction("F"), EScriptRuntimeError);
}

TEST_F(StandardLibraries, RepeatedTextCountsThatWouldWrapAreRefused) {
  // 4 bytes times 2^62 is 2^64: a product that wraps to 0.
  for (const char* call : {"DupeString('abcd', 4611686018427387904)", "StringOfChar('\xF0\x9F\x98\x80', 4611686018427387904)",
                           "DupeString('ab', 9223372036854775807)"})
    EXPECT_EQ(RuntimeError(std::string("uses StrUtils;\r\nfunction F: variant; begin Result := ") + call + "; end;"),
              "The text would be longer than the scripts' limit")
        << call;
  EXPECT_EQ(Eval("StrUtils", "DupeString('ab', 3)").AsString(), "ababab");
  EXPECT_EQ(Eval("StrUtils", "ReverseString('a\xC3\xA9\xF0\x9F\x98\x80z')").AsString(), "z\xF0\x9F\x98\x80\xC3\xA9" "a");
}

TEST_F(StandardLibraries, LibraryCallsCostStepsByTheTextTheyHandle) {
  S->Limits().MaxSteps = 10;
  const std::string error = RuntimeError(
      "uses StrUtils;\r\nfunction F: variant; var s; begin s := StringOfChar('x', 200000); "
      "Result := ReverseString(s); Result := ReverseString(Result); end;");
  EXPECT_EQ(error.rfind("The script ran too long", 0), 0u) << error;
}

TEST_F(StandardLibraries, ARunThatHoldsTooMuchTextEndsAndCannotCatchIt) {
  const std::string error = RuntimeError(
      "uses SysUtils;\r\nfunction F: variant; var L: TStringList; i: integer; begin L := TStringList.Create; "
      "for i := 1 to 100 do try L.Add(StringOfChar('x', 16000000)); except Result := 'caught'; end; end;");
  EXPECT_EQ(error.rfind("The script ran out of memory", 0), 0u) << error;
  EXPECT_EQ(Eval("SysUtils", "Length(StringOfChar('x', 16000000))").AsInt64(), 16000000);  // the next run starts afresh
}

}  // namespace
}  // namespace kivu
