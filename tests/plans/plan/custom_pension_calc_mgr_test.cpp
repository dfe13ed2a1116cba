#include "plans/plan/custom_pension_calc_mgr.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/model_exceptions.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_errors.h"

namespace kivu {
namespace {

class CustomCalcMgrTest : public ::testing::Test {
protected:
  CustomCalcMgrTest() {
    plan.SetPlanName("County Plan");
    plan.SetPlanID(812);
    plan.SetOnScriptError([this](TKIVUObject*, const std::string& aText, bool& aShow) {
      received.push_back(aText);
      if (onError) onError(aShow);
    });
  }
  TCustomPensionCalcMgr& mgr() { return plan.CustomPensionCalcs(); }
  TCustomPensionCalc* Add(TCustomPensionCalcTypes aType, const std::string& aScript, bool aActive = true,
                          const TCustomCalctIncludces* aIncludes = nullptr) {
    return mgr().AddCalc(aType, aActive, aScript, aIncludes);
  }
  ScriptValue Stored(const char* aName) {
    const TGlobalScriptVar* v = mgr().GlobalVars().GetByName(aName);
    return v ? v->Value() : ScriptValue();
  }

  TDCPlan plan;
  std::vector<std::string> received;
  std::function<void(bool&)> onError;
};

std::string SetWhich(const char* aValue) {
  return std::string("var gv_Which;\r\nprocedure Calculate;\r\nbegin\r\n  gv_Which := '") + aValue + "';\r\nend;";
}

TEST_F(CustomCalcMgrTest, TheFirstActiveCalculationOfATypeRunsAndPlanGlobalsAreShared) {
  Add(cpcAfterFAS, SetWhich("inactive"), false);
  Add(cpcAfterFAS, SetWhich("first"));
  Add(cpcAfterFAS, SetWhich("second"));
  EXPECT_EQ(mgr().Count(), 2);
  EXPECT_EQ(mgr().Items(cpcAfterFAS), mgr().ByIndex(0));
  TCustomPensionCalc* lastAdded = mgr().CurrentCalc();
  mgr().RunCalc(cpcAfterFAS);
  EXPECT_EQ(Stored("gv_Which").AsString(), "first");
  EXPECT_EQ(mgr().CurrentCalc(), lastAdded);

  Add(cpcBeginCalculate, "var gv_Count;\nprocedure Calculate;\nbegin\n  gv_Count := gv_Count + 1;\nend;");
  Add(cpcAfterCalculateValue, "var gv_COUNT, Seen;\nprocedure Calculate;\nbegin\n  gv_Count := gv_Count * 10;\nend;");
  // A plan global not stored yet reaches the script as Null.
  mgr().RunCalc(cpcBeginCalculate);
  EXPECT_TRUE(Stored("gv_Count").IsNull());
  mgr().GlobalVars().AddUpdate("gv_Count", ScriptValue(0));
  mgr().RunCalc(cpcBeginCalculate);
  mgr().RunCalc(cpcAfterCalculateValue);
  mgr().RunCalc(cpcBeginCalculate);
  EXPECT_EQ(Stored("gv_Count").AsInteger(), 11);
  mgr().RunCalc(cpcDBCalcFAS);  // no calculation: nothing happens
  EXPECT_FALSE(mgr().Calculating());

  std::istringstream stream("procedure Calculate; begin end;");
  EXPECT_EQ(mgr().AddCalc(static_cast<TCustomPensionCalcTypes>(25), true, &stream), nullptr);
  EXPECT_NE(mgr().AddCalc(cpcOverrideInflation, true, &stream), nullptr);
  EXPECT_NE(dynamic_cast<TCustomPensionInflationCalc*>(mgr().Items(cpcOverrideInflation)), nullptr);
  EXPECT_EQ(mgr().CalcCount(), 6);
  EXPECT_TRUE(mgr().HasRetirementScripting());
  EXPECT_EQ(mgr().ScriptContainsTypes("GV_COUNT"),
            (TCustomPensionCalcTypesSet{cpcBeginCalculate, cpcAfterCalculateValue}));
  mgr().Clear();
  EXPECT_EQ(mgr().CalcCount(), 0);
  EXPECT_EQ(mgr().GlobalVars().Count(), 0);
}

TScriptedVariables ERContribVariables() {
  TScriptedVariables vars(8);
  const char* names[] = {"aDate", "aYOS", "aAge", "aEEContrib", "aEROutsideContrib", "aPaycheckSalary",
                         "aYTDSalary", "aERDeposit"};
  for (int i = 0; i < 8; ++i) vars[i].Init(names[i], ScriptValue(i == 5 ? 2000.0 : 1.0), i == 7);
  return vars;
}

TEST_F(CustomCalcMgrTest, RequiredGlobalsAreCheckedOncePerHookAndOutputsReadBack) {
  Add(cpcDCOverrideERContrib,
      "var aDate, aYOS, aAge, aEEContrib, aEROutsideContrib, aPaycheckSalary, aERDeposit;\r\n"
      "procedure Calculate;\r\nbegin\r\n  aERDeposit := aPaycheckSalary * 0.05;\r\nend;");
  onError = [](bool& aShow) { aShow = false; };
  TScriptedVariables vars = ERContribVariables();
  mgr().RunCalc(cpcDCOverrideERContrib, vars);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0],
            "Error in County Plan [812] script: cpcDCOverrideERContrib [Override Employer Contribution]:  "
            "Script missing 1 required global variables. ");
  EXPECT_DOUBLE_EQ(vars[7].Value.AsDouble(), 100.0);
  onError = nullptr;
  mgr().RunCalc(cpcDCOverrideERContrib, vars);  // not checked again, so no error
  EXPECT_EQ(received.size(), 1u);

  // Left to raise, the check ends the hook with a plan error.
  TDCPlan other;
  other.CustomPensionCalcs().AddCalc(cpcDCOverrideERContrib, true, "procedure Calculate; begin end;", nullptr);
  TScriptedVariables more = ERContribVariables();
  EXPECT_THROW(other.CustomPensionCalcs().RunCalc(cpcDCOverrideERContrib, more), ERetirePlanException);
}

TEST_F(CustomCalcMgrTest, OptionalAndUndeclaredVariables) {
  Add(cpcDCOverrideERContrib,
      "var aDate, aYOS, aAge, aEEContrib, aEROutsideContrib, aPaycheckSalary, aERDeposit;\r\n"
      "procedure Calculate;\r\nbegin\r\n  aERDeposit := 7;\r\nend;");
  TScriptedVariables vars = ERContribVariables();
  vars[6].Optional = true;  // aYTDSalary, not declared
  vars.emplace_back();
  vars.back().Init("aExtra", ScriptValue(3), true, true);
  mgr().RunCalc(cpcDCOverrideERContrib, vars);
  EXPECT_TRUE(received.empty());
  EXPECT_EQ(vars[7].Value.AsInteger(), 7);
  EXPECT_EQ(vars[8].Value.AsInteger(), 3);  // undeclared: neither set nor read back
}

TEST_F(CustomCalcMgrTest, ARunTimeErrorInAnIncludeNamesTheIncludeAndItsPosition) {
  TCustomCalctIncludces includes("CustomCalcIncludes");
  includes.Add("Rates", "var R, Zero;\r\nprocedure Rate;\r\nbegin\r\n  R := 1 div Zero;\r\nend;");
  Add(cpcAfterFAS, "{#Rates}\r\nprocedure Calculate;\r\nbegin\r\n  Rate;\r\nend;", true, &includes);
  try {
    mgr().RunCalc(cpcAfterFAS);
    FAIL() << "no error";
  } catch (const EScriptRuntimeError& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("A Runtime Exception in pension script [B]County Plan[/B] [[B]812[/B]] in "
                         "[B]Rates[/B]\" include file (used in [B]After FAS[/B]).  Exception: ",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(". Calculation cancelled.\r[B]Line 4, column 10.[/B]"), std::string::npos) << text;
  }
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].find("[B]"), std::string::npos);
  EXPECT_NE(received[0].find("\"Rates\"\" include file (used in \"After FAS\")"), std::string::npos);
  EXPECT_TRUE(mgr().ErrorOccurred());
  EXPECT_FALSE(mgr().Calculating());

  onError = [](bool& aShow) { aShow = false; };
  EXPECT_NO_THROW(mgr().RunCalc(cpcAfterFAS));
  EXPECT_EQ(received.size(), 2u);
}

TEST_F(CustomCalcMgrTest, RunawayScriptsAndSelfIncludingIncludesEndWithFramedErrors) {
  TCustomPensionCalc* loop = Add(cpcAfterFAS, "procedure Calculate;\nbegin\n  while True do ;\nend;");
  loop->Scripter().Limits().MaxSteps = 10000;
  try {
    mgr().RunCalc(cpcAfterFAS);
    FAIL() << "no error";
  } catch (const EScriptRuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("in [B]After FAS[/B] script."), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Line 3, column"), std::string::npos) << e.what();
  }

  Add(cpcAfterCalculatePenalty, "procedure Calculate;\nbegin\n  Undeclared := 1;\nend;");
  try {
    mgr().RunCalc(cpcAfterCalculatePenalty);
    FAIL() << "no error";
  } catch (const EScriptCompileError& e) {
    EXPECT_NE(std::string(e.what()).find("A Compile Time Exception in pension script [B]County Plan[/B] [[B]812[/B]] "
                                         "in [B]After Calculate Penalty[/B] script."),
              std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("[B]Line 3, column 3.[/B]"), std::string::npos) << e.what();
  }
  // Objects added later are known by name from the start.
  TCustomPensionCalc* account =
      Add(cpcInitPensionAct, "var Seen;\nprocedure InitializeAccount;\nbegin\n  Seen := Person <> nil;\nend;");
  received.clear();
  EXPECT_TRUE(account->Scripter().Compile());
  mgr().AddObjectToScript("Person", &plan);
  EXPECT_NO_THROW(mgr().RunCalc(cpcInitPensionAct));
  EXPECT_TRUE(account->Scripter().GetGlobal("Seen").AsBoolean());
  EXPECT_TRUE(received.empty());

  TCustomCalctIncludces includes("CustomCalcIncludes");
  includes.Add("Loop", "x; {#Again}");
  includes.Add("Again", "{#Loop}");
  EXPECT_THROW(Add(cpcAfterCrediting, "{#Loop}\nprocedure Calculate; begin end;", true, &includes),
               EScriptCompileError);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_NE(received[0].find("A Compile Time Exception"), std::string::npos) << received[0];
  EXPECT_NE(received[0].find("Loop"), std::string::npos) << received[0];
  onError = [](bool& aShow) { aShow = false; };
  EXPECT_EQ(Add(cpcAfterCrediting, "{#Loop}", true, &includes), nullptr);
  EXPECT_EQ(mgr().Items(cpcAfterCrediting), nullptr);
}

// The lookup by type answers as a walk of the calculations would after
// every change the list and its calculations go through: a type with no
// calculation is answered without one, so it must never hide one.
TEST_F(CustomCalcMgrTest, TheLookupByTypeMatchesTheCalculationsAfterEveryChange) {
  const auto walk = [](TCustomPensionCalcMgr& aMgr, int aType, bool aMustBeActive) -> TCustomPensionCalc* {
    for (int i = 0; i < aMgr.CalcCount(); ++i) {
      TCustomPensionCalc* calc = aMgr.ByIndex(i);
      if (calc->CalcType() == aType && (!aMustBeActive || calc->Active())) return calc;
    }
    return nullptr;
  };
  const auto same = [&](TCustomPensionCalcMgr& aMgr, const char* aStep) {
    for (int type = -1; type <= kCustomPensionCalcTypeCount; ++type)
      for (const bool active : {false, true})
        EXPECT_EQ(aMgr.ByType(static_cast<TCustomPensionCalcTypes>(type), active), walk(aMgr, type, active))
            << aStep << ": type " << type << (active ? ", active" : "");
  };
  const std::string empty = "procedure Calculate;\nbegin\nend;";
  TCustomCalctIncludces includes("CustomCalcIncludes");
  includes.Add("Loop", "{#Loop}");
  onError = [](bool& aShow) { aShow = false; };
  TCustomPensionCalc* inactive = nullptr;
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"no calculations", [] {}},
      {"an inactive one", [&] { inactive = Add(cpcAfterRequestFunds, empty, false); }},
      {"an active one of another type", [&] { Add(cpcOverrideInflation, empty); }},
      {"the inactive one made active, as a script may", [&] { inactive->SetActive(true); }},
      {"and inactive again", [&] { inactive->SetActive(false); }},
      {"one not kept for its include", [&] { EXPECT_EQ(Add(cpcAfterCrediting, "{#Loop}", true, &includes), nullptr); }},
      {"a second of the same type, active", [&] { Add(cpcAfterRequestFunds, empty); }},
      {"all enabled", [&] { mgr().EnableAll(); }},
      {"emptied", [&] { mgr().Clear(); }},
      {"one after emptying", [&] { Add(cpcDBCashActAdjContrib, empty); }},
  };
  for (const auto& [step, change] : steps) {
    change();
    same(mgr(), step);
  }
  std::unique_ptr<TPensionPlan> clone = plan.CreateClone();
  same(clone->CustomPensionCalcs(), "a clone");
}

TEST_F(CustomCalcMgrTest, NestedRunsRestoreTheCurrentCalculationAndClonesStartIdle) {
  TCustomPensionCalc* outer = Add(cpcAfterFAS, "var Zero;\nprocedure Calculate;\nbegin\n  Zero := 1 div Zero;\nend;");
  Add(cpcBeginCalculate, "var Zero;\nprocedure Calculate;\nbegin\n  Zero := 1 div Zero;\nend;");
  bool checked = false;
  onError = [&](bool& aShow) {
    if (mgr().CurrentCalc() != outer) return;  // the inner run's report
    EXPECT_THROW(mgr().RunCalc(cpcBeginCalculate), EScriptRuntimeError);
    EXPECT_EQ(mgr().CurrentCalc(), outer);
    EXPECT_TRUE(mgr().Calculating());
    EXPECT_TRUE(mgr().RunningScript(cpcAfterFAS));
    EXPECT_FALSE(mgr().RunningScript(cpcBeginCalculate));
    std::unique_ptr<TPensionPlan> clone = plan.CreateClone();
    EXPECT_FALSE(clone->CustomPensionCalcs().Calculating());
    checked = true;
    aShow = false;
  };
  TCustomPensionCalc* lastAdded = mgr().CurrentCalc();
  mgr().RunCalc(cpcAfterFAS);
  EXPECT_TRUE(checked);
  EXPECT_EQ(mgr().CurrentCalc(), lastAdded);
  EXPECT_FALSE(mgr().Calculating());
}

// A cash account hands its three objects to every calculation of the plan
// before its hook runs and takes them back after it.
TEST_F(CustomCalcMgrTest, TheCashAccountsObjectsReachEveryCalculationThenReadAsNil) {
  const char* const kKeeps = "var D, A, C;\nprocedure Calculate;\nbegin\n  D := AccumDate;\n  A := Accumulator;\n"
                             "  C := CashAct;\nend;";
  TCustomPensionCalc* first = Add(cpcAfterFAS, kKeeps);
  TCustomPensionCalc* second = Add(cpcBeginCalculate, kKeeps);
  TKIVUObject date, accumulator, cashAct;
  mgr().AddCashActObjectsToScript(&date, &accumulator, &cashAct);
  TCustomPensionCalc* later = Add(cpcAfterCrediting, kKeeps);
  for (const auto [type, calc] : {std::pair{cpcAfterFAS, first}, std::pair{cpcBeginCalculate, second}}) {
    mgr().RunCalc(type);
    EXPECT_EQ(calc->Scripter().GetGlobal("D").AsObject(), &date);
    EXPECT_EQ(calc->Scripter().GetGlobal("A").AsObject(), &accumulator);
    EXPECT_EQ(calc->Scripter().GetGlobal("C").AsObject(), &cashAct);
  }
  // Added after the objects were handed out, it never received them.
  EXPECT_THROW(mgr().RunCalc(cpcAfterCrediting), EScriptRuntimeError);
  mgr().AddCashActObjectsToScript(nullptr, nullptr, nullptr);
  for (const auto [type, calc] : {std::pair{cpcAfterFAS, first}, std::pair{cpcBeginCalculate, second}}) {
    mgr().RunCalc(type);
    for (const char* name : {"D", "A", "C"}) {
      const ScriptValue v = calc->Scripter().GetGlobal(name);
      EXPECT_TRUE(v.IsObject() && v.IsNil()) << name;
    }
  }
  mgr().RunCalc(cpcAfterCrediting);
  EXPECT_TRUE(later->Scripter().GetGlobal("D").IsNil());
}

TEST_F(CustomCalcMgrTest, TheInitializationHookSeesThePlan) {
  Add(cpcInitPensionPlan, "var gv_Ready;\nprocedure InitializePlan;\nbegin\n  gv_Ready := Plan <> nil;\nend;");
  plan.InitializePlan();
  EXPECT_TRUE(Stored("gv_Ready").AsBoolean());
}

}  // namespace
}  // namespace kivu
