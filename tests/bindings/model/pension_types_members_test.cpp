#include "model/model_exceptions.h"
#include "model/monthly_act_value.h"
#include "model/ror_equivalents.h"
#include "script/engine/script_adapters.h"
#include "script/engine/script_errors.h"
#include "bindings/model/pension_types_test_fixture.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

using PensionTypesMembers = PensionTypesScript;

TEST_F(PensionTypesMembers, ModelFunctions) {
  ScopedFixedClock clock(EncodeDate(2026, 5, 20));
  const std::pair<const char*, std::int64_t> cases[] = {
      {"GetAnnualIncMethodCount(0)", 0},
      {"GetAnnualIncMethodCount(255)", 4},
      {"GetAnnualIncMethodCount(256 + 3)", 2},  // only the low byte counts
      {"GetAnnualIncMethodFromSet(12)", 2},
      {"GetAnnualIncMethodFromSet(0)", 0},
      {"GetAnnualIncMethodsFromID(3)", 8},
      {"GetAnnualIncMethodsFromID(4)", 1},
      {"GetAnnualIncMethodsFromID(-1)", 1},
      {"GetRaiseOffsetYear(prrmEveryOtherYear, False)", 2027},
      {"GetRaiseOffsetYear(prrmEveryOtherYear, True)", 2028},
      {"GetRaiseOffsetYear(prrmEveryThirdYear, True)", 2029},
      {"GetRaiseOffsetYear(prrmEveryYear, True)", 0},
      {"GetRaiseOffsetYear(prrmWaitUntilDate, False)", 0},
  };
  for (const auto& [expr, expected] : cases) EXPECT_EQ(Eval(expr).AsInt64(), expected) << expr;

  S.SetSourceCode(
      "var a, b: double;\n"
      "function F: variant; begin a := 1; b := 2; GetRestrictDistDateRange(2030, a, b); Result := 0; end;");
  S.ExecuteFunction("F");
  EXPECT_EQ(S.GetGlobal("a").AsDouble(), EncodeDate(2026, 5, 20));
  EXPECT_EQ(S.GetGlobal("b").AsDouble(), EncodeDate(2080, 12, 31));
  EXPECT_EQ(S.GetGlobal("b").Kind(), ScriptValueKind::svkDouble);
  EXPECT_FALSE(CompileError("var b: double; begin GetRestrictDistDateRange(2030, 45000, b); end.").empty());
}

TEST_F(PensionTypesMembers, RateTablesAndMonthlyValues) {
  TROREquivalents tables;
  TROREquivalent& five = tables.GetRates(5);
  TMonthlyActValue value, copy;
  value.Balance = 1000.5;
  value.Distribution = 25;
  S.AddObject("Rates", &tables);
  S.AddObject("Value", &value);
  S.AddObject("Copy", &copy);
  S.SetSourceCode(
      "function Ror: double; var r: TROREquivalent; begin r := TROREquivalent.Create(5); Result := r.ROR; "
      "r.Free; end;\n"
      "function Same: variant; begin Result := Rates.GetRates(5.00005); end;\n"
      "function Added: variant; begin Result := Rates.Add(6); end;\n"
      "function Copied: double; begin Copy.Assign(Value); Result := Copy.Balance + Copy.Distribution; end;");
  EXPECT_DOUBLE_EQ(S.ExecuteFunction("Ror").AsDouble(), 5);
  EXPECT_EQ(S.ExecuteFunction("Same").AsObject(), &five);
  TKIVUObject* added = S.ExecuteFunction("Added").AsObject();
  ASSERT_EQ(tables.Count(), 2);
  EXPECT_EQ(added, &tables.Items(1));
  EXPECT_DOUBLE_EQ(S.ExecuteFunction("Copied").AsDouble(), 1025.5);
  S.SetSourceCode("procedure W; begin Value.Balance := 1; end;");
  EXPECT_THROW(S.ExecuteSubroutine("W"), EScriptError);  // read-only
  EXPECT_EQ(value.Balance, 1000.5);
}

TEST_F(PensionTypesMembers, ModelExceptionsReachScriptsAsTheirClasses) {
  // A stand-in for a model member that refuses a caller.
  RegisterScriptLibrary({"PensionTypesTestRaiser", false, [](ScriptDeclarations& d) {
                           d.DeclareFunction(ScriptFunction("RefusePlanRule", "", []() -> int {
                             throw ERetirePlanException("Incorrect crediting method for adding age tier");
                           }));
                         }});
  TatPascalScripter s;
  s.SetOptionExplicit(true);
  AddScriptLibraries(s, skPlanCalculation);
  s.AddLibrary("PensionTypesTestRaiser");
  s.SetSourceCode(
      "function F: string; begin Result := 'none';\n"
      "  try RefusePlanRule; except on E: ERetirePlanException do\n"
      "    if E is EPensionRangeException then Result := 'range' else Result := E.Message; end; end;\n"
      "function G: string; begin Result := 'none';\n"
      "  try TROREquivalent.Create(-150); except on E: ERetirePlanException do Result := 'plan';\n"
      "    on E: EPensionRangeException do Result := E.ClassName; end; end;");
  EXPECT_EQ(s.ExecuteFunction("F").AsString(), "Incorrect crediting method for adding age tier");
  EXPECT_EQ(s.ExecuteFunction("G").AsString(), "EPensionRangeException");
}

}  // namespace
}  // namespace kivu
