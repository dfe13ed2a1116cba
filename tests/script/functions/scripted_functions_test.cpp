#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

#include "script/engine/script_binding.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "script/functions/scripted_functions.h"
#include "bindings/model/model_limit_tables.h"
#include "script/stdlib/script_stdlib.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

class ScriptedFunctions : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterScriptStandardLibraries();
    RegisterScriptedFunctionsLibrary();
  }
  void SetUp() override {
    S.SetOptionExplicit(true);
    AddScriptLibraries(S, skPlanCalculation);
    SetScriptLimitTables(&Tables);
  }
  void TearDown() override {
    SetScriptLimitTables(nullptr);
    ClearScriptListeners();
  }
  ScriptValue Eval(const std::string& aExpr) {
    S.SetSourceCode("function F: variant; begin Result := " + aExpr + "; end;");
    return S.ExecuteFunction("F");
  }
  TModelScriptLimitTables Tables;
  TatPascalScripter S;
};

TEST_F(ScriptedFunctions, DeclaresTheFortyThreeFunctionsInOrder) {
  ScriptDeclarations d;
  DeclareScriptedFunctions(d);
  ASSERT_EQ(d.Functions().size(), 43u);
  EXPECT_EQ(d.Functions().front()->Name, "MoneyRound");
  EXPECT_EQ(d.Functions().back()->Name, "GetNumberName");
  EXPECT_TRUE(d.Classes().empty());
  for (const auto& f : d.Functions())
    EXPECT_EQ(f->ByRefPositions, (f->Name == "GetRetireAgeFromDates" ? std::vector<int>{2, 3} : std::vector<int>{}))
        << f->Name;
}

TEST_F(ScriptedFunctions, AgesAndDates) {
  struct Case {
    const char* Expr;
    double Expected;
  };
  const Case cases[] = {
      {"CalculateAge(EncodeDate(1960, 3, 15), EncodeDate(2022, 3, 15))", 62},
      {"CalculateAge(EncodeDate(2022, 3, 15), EncodeDate(1960, 3, 15))", 62},
      {"CalculateAge(EncodeDate(2020, 1, 31), EncodeDate(2021, 1, 30))", 1},
      {"CalculateAge(EncodeDate(2021, 2, 28), EncodeDate(2021, 3, 30))", 1.0 / 12},
      {"CalculateYears(EncodeDate(2022, 3, 15), EncodeDate(2022, 3, 15))", 1.0 / 360},
      {"CalculateAge(EncodeDate(2022, 3, 15), EncodeDate(2022, 3, 15))", 0},
      {"CalculateDateOfRetire(EncodeDate(1960, 10, 10), 62, 3)", EncodeDate(2023, 3, 31)},
      {"CalculateDateOfRetire(EncodeDate(1960, 10, 10), 62, 11)", EncodeDate(2022, 11, 30)},
      {"GetMonthCount(EncodeDate(2023, 1, 31), EncodeDate(2023, 2, 1))", 1},
      {"GetMonthCountInclusive(EncodeDate(2023, 1, 31), EncodeDate(2023, 2, 1))", 1},
      {"GetMonthCountInclusive(EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31))", 1},
      {"CountMonthsBetween(EncodeDate(2023, 5, 1), EncodeDate(2023, 2, 1))", -3},
      {"CountDOYBetween(EncodeDate(2020, 7, 1), EncodeDate(2023, 6, 30), 1, 1)", 3},
      {"CountDOYBetween(EncodeDate(2020, 7, 1), EncodeDate(2023, 6, 30), 7, 1)", 3},
      {"IncYear(EncodeDate(2024, 2, 29) + 0.25, 1)", EncodeDate(2025, 2, 28) + 0.25},
      {"LastDayOfMonth(EncodeDate(2024, 2, 10) + 0.5)", EncodeDate(2024, 2, 29)},
      {"PrevMonthLastDay(EncodeDate(2024, 3, 10))", EncodeDate(2024, 2, 29)},
      {"NextMonthLastDay(EncodeDate(2023, 12, 10))", EncodeDate(2024, 1, 31)},
      {"MonthOf(EncodeDate(2024, 11, 3))", 11},
      {"MoneyRound(0.125)", 0.12},
      {"MoneyRound(0.375)", 0.38},
      {"Power(2, 10)", 1024},
      {"Ceil(2.1)", 3},
      {"MinFloat(2.5, 1.5) + MaxInteger(3, 4)", 5.5},
      {"DeAnnualizeReturn(12, 0)", 0.12},
  };
  for (const Case& c : cases) EXPECT_NEAR(Eval(c.Expr).AsDouble(), c.Expected, 1e-12) << c.Expr;
  EXPECT_EQ(Eval("CalculateDate(EncodeDate(2020, 1, 1), 1)").Kind(), ScriptValueKind::svkDate);
  EXPECT_EQ(Eval("Ceil(2.1)").Kind(), ScriptValueKind::svkDouble);
  EXPECT_THROW(Eval("Ceil(1e10)"), EScriptRuntimeError);
  EXPECT_THROW(Eval("CalculateDateOfRetire(EncodeDate(1960, 10, 10), 62, 13)"), EScriptRuntimeError);
}

TEST_F(ScriptedFunctions, RetireAgeIsWrittenBackIntoTheScriptsVariables) {
  S.SetSourceCode(
      "function F: integer; var age, month: integer; begin\r\n"
      "  GetRetireAgeFromDates(EncodeDate(1960, 3, 1), EncodeDate(2022, 7, 1), age, month);\r\n"
      "  Result := age * 100 + month;\r\n"
      "end;");
  EXPECT_EQ(S.ExecuteFunction("F").AsInt64(), 6207);
  S.SetSourceCode("procedure F; var age: integer; begin GetRetireAgeFromDates(1, 2, age, 0); end;");
  try {
    S.Compile();
    FAIL();
  } catch (const EScriptCompileError& e) {
    EXPECT_STREQ(e.what(), "'GetRetireAgeFromDates' expects argument 4 (aRetireMonth) as a variable reference");
  }
}

TEST_F(ScriptedFunctions, NumberTexts) {
  struct Case {
    const char* Expr;
    const char* Expected;
  };
  const Case cases[] = {
      {"GetNumberName(90)", "ninty"},
      {"GetNumberName(99)", "ninty nine"},
      {"GetNumberName(21)", "twenty one"},
      {"GetNumberName(13)", "thirteen"},
      {"GetNumberName(100)", "one hundred"},
      {"GetNumberName(101)", "101"},
      {"GetNumberName(0)", "0"},
      {"GetNumberName(1234)", "1,234"},
      {"TrimmedValue(2.5)", "2.5"},
      {"TrimmedValue(3, 2)", "3"},
      {"TrimmedValue(10)", "10"},
      {"TrimmedPercent(12.5, 1)", "12.5%"},
      {"TrimmedPercent(1.23456)", "1.2346%"},
      {"TrimmedDollar(1234)", "$1,234"},
      {"TrimmedDollar(1234.5)", "$1,234.50"},
      {"GetYearsDescription(5.25)", "5y 3m"},
      {"GetYearsDescription(5.25, False)", "5 Years, 3 Months"},
      {"GetYearsDescription(0.5)", "0y 6m"},
      {"GetYearsDescription(0.5, True, False, False)", " 6m"},
      {"GetYearsDescription(2.125, False, True)", "2 Years,  1.5 Month"},
      {"StrToFloatDef('x', 1.5) + StrToFloatDef('2.25', 0)", "3.75"},
  };
  for (const Case& c : cases) EXPECT_EQ(Eval(c.Expr).AsString(), c.Expected) << c.Expr;
  EXPECT_EQ(Eval("TrimmedPercent(7.125)").AsString(), Eval("TrimmedPercent(7.125, 4)").AsString());
}

TEST_F(ScriptedFunctions, NamesTwoLibrariesDefineResolveToScriptedFunctions) {
  // Program libraries shadow the standard ones; the qualified name still
  // reaches the standard routine.
  for (const char* name : {"IncYear", "MonthOf", "Power", "Ceil", "StrToFloatDef"})
    EXPECT_EQ(S.LibraryOfFunction(name), "ScriptedFunctions") << name;
  EXPECT_EQ(Eval("Ceil(2.5)").Kind(), ScriptValueKind::svkDouble);
  EXPECT_EQ(Eval("Math.Ceil(2.5)").Kind(), ScriptValueKind::svkInteger);
  EXPECT_EQ(Eval("Math.Power(2, 10)").AsDouble(), 1024);
  EXPECT_EQ(Eval("DateUtils.IncYear(EncodeDate(2024, 2, 29))").AsDouble(), EncodeDate(2025, 2, 28));
  EXPECT_EQ(Eval("SysUtils.StrToFloatDef('1.5', 0)").AsDouble(), 1.5);
  EXPECT_EQ(Eval("DateUtils.MonthOf(EncodeDate(2024, 11, 3))").AsInt64(), 11);
  EXPECT_EQ(Eval("ScriptedFunctions.Ceil(2.5)").AsDouble(), 3);
}

TEST_F(ScriptedFunctions, WageBaseAndCompensationLimitComeFromTheTables) {
  EXPECT_EQ(Eval("GetSSILForYear(2026)").AsCurrency(), Currency(184500));
  EXPECT_EQ(Eval("GetSSILForYear(2026)").Kind(), ScriptValueKind::svkCurrency);
  EXPECT_EQ(Eval("GetAvgSSIL(0, 2020)").AsCurrency(), Currency(0));
  EXPECT_EQ(Eval("AnnualCompensationLimit(2026)").AsCurrency(), Currency(360000));
  EXPECT_EQ(Eval("GetSSILHighYear + AnnualCompensationAvgCOLANumYears").AsInt64(), 2044);
  EXPECT_DOUBLE_EQ(Eval("GetSSILInlfation").AsDouble(), 3.418271);
  EXPECT_DOUBLE_EQ(Eval("AnnualCompensationCOLA").AsDouble(), 2.5202611042);
  SetScriptLimitTables(nullptr);
  EXPECT_THROW(Eval("GetSSILForYear(2026)"), EScriptRuntimeError);
}

TEST_F(ScriptedFunctions, AListenerThatThrowsIsDroppedAndNeverReachesTheScript) {
  std::vector<std::string> received;
  SetPensionScriptListener([&](const std::string& m) { received.push_back(m); });
  SetTaxScriptListener([](const std::string&) { throw std::runtime_error("window gone"); });
  S.SetSourceCode(
      "procedure F; begin DebugMessage('one'); DebugMsgObj('two', nil); TaxDebugMessage('tax', 'detail'); "
      "InsDebugMessage('ins'); end;");
  EXPECT_NO_THROW(S.ExecuteSubroutine("F"));
  EXPECT_EQ(received, (std::vector<std::string>{"one", "two: Class Name: <object not assigned>"}));
  EXPECT_FALSE(HasTaxScriptListener());
  EXPECT_TRUE(HasPensionScriptListener());
  EXPECT_NO_THROW(S.ExecuteSubroutine("F"));
  EXPECT_EQ(received.size(), 4u);
}

}  // namespace
TEST(ScriptListeners, SettingClearingAndCallingFromTwoThreadsAreSafe) {
  std::atomic<int> received{0};
  std::atomic<bool> stop{false};
  std::thread script([&] {
    while (!stop) {
      ScriptDebugMessage("pension");
      ScriptTaxDebugMessage("tax", "detail");
    }
  });
  for (int i = 0; i < 2000; ++i) {
    SetPensionScriptListener([&](const std::string&) { ++received; });
    SetTaxScriptListener([&](const std::string&) { ++received; });
    ClearScriptListeners();
  }
  stop = true;
  script.join();
  EXPECT_FALSE(HasPensionScriptListener());
  // Once cleared, nothing is called again.
  const int before = received;
  ScriptDebugMessage("after");
  EXPECT_EQ(received, before);
}

}  // namespace kivu
