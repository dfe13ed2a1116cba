#include "plans/plan/db_options.h"

#include <gtest/gtest.h>

#include "plans/plan/pension_plan.h"
#include "script/engine/script_errors.h"

namespace kivu {
namespace {

class DBOptionsTest : public ::testing::Test {
protected:
  DBOptionsTest() {
    plan.SetPlanName("County Plan");
    plan.SetPlanID(812);
    plan.SetOnScriptError([this](TKIVUObject*, const std::string& aText, bool&) { received.push_back(aText); });
  }
  TDBPlanOption* AddScripted(const std::string& aName, const std::string& aScript) {
    TDBPlanOption* option = plan.Options().Add(plan.Options().Count() + 1, 1, aName, "", 100, 50,
                                               dbspmReducedOption, 0, true);
    option->SetTMSScript(aScript);
    return option;
  }

  TDBPlan plan;
  std::vector<std::string> received;
};

TEST_F(DBOptionsTest, TheListSortsByOrderAndFindsByNameShortNameFullNameAndID) {
  TDBPlanOptions& options = plan.Options();
  for (int order : {3, 1, 2})
    options.Add(order * 10, order, "Option " + std::to_string(order), "", 100, 50, dbspmReducedOption, 0, false);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(options.Items(i)->Order(), i + 1);
    EXPECT_EQ(options.Items(i)->Plan(), &plan);
  }
  EXPECT_EQ(options.ByID(30)->ListPosition(), 0);  // positions in adding order
  EXPECT_EQ(options.ByID(10)->ListPosition(), 1);
  EXPECT_EQ(options.ByID(20)->ListPosition(), 2);
  options.ByID(20)->SetShortName("J&S");
  options.ByID(10)->SetFullName("Joint and Survivor");
  EXPECT_EQ(options.ByName("j&s"), options.ByID(20));
  EXPECT_EQ(options.ByName("OPTION 3"), options.ByID(30));
  EXPECT_EQ(options.ByName("none"), nullptr);
  EXPECT_EQ(options.IndexByFullName("joint AND survivor"), 0);
  EXPECT_EQ(options.IndexByFullName("other"), -1);
}

TEST_F(DBOptionsTest, InfoAndSurvivorPercentTexts) {
  TDBPlanOption* popup = plan.Options().Add(1, 1, "Pop-up 50%", "", -1, 50, dbspmReducedOption, 0, false);
  EXPECT_TRUE(popup->Popup());
  EXPECT_EQ(popup->Info(), "Client Perent: Pop-Up; Spouse 50%");
  plan.Options().SetPopupTextMethod(dbpotCustom);
  plan.Options().SetCustomPopupText("Bounce-back");
  EXPECT_EQ(popup->Info(), "Client Perent: Bounce-back; Spouse 50%");
  TDBPlanOption* certain =
      plan.Options().Add(2, 2, "10 Years Certain", "", 97.5, 66.666666, dbspmUmodifiedOption, 120, false);
  EXPECT_EQ(certain->Info(),
            "Client Perent: 97.5%; Spouse 66.6667%; Guaranteed Payments: 120; Percent of Primary");
  EXPECT_EQ(certain->SurvivorPercentText(), "");
  certain->SetPercentOfOptionDisplay(1);
  EXPECT_EQ(certain->SurvivorPercentText(), "N/A");
  certain->SetPercentOfOptionDisplay(2);
  certain->SetDBPercentOfOptionCustomText("Balance");
  EXPECT_EQ(certain->SurvivorPercentText(), "Balance");
}

TEST_F(DBOptionsTest, OnlyScriptedOptionsAreSearched) {
  TDBPlanOption* option = AddScripted("Joint", "begin Person.Age; end;");
  EXPECT_TRUE(plan.Options().ScriptContains("person.AGE"));
  option->SetScripted(false);
  EXPECT_FALSE(option->ScriptContains("Person"));
  EXPECT_FALSE(plan.Options().ScriptContains("Person"));
}

// The text of the error the run ends with.
template <class E, class F>
std::string ErrorOf(F aRun) {
  try {
    aRun();
  } catch (const E& e) {
    return e.what();
  }
  ADD_FAILURE() << "no error";
  return {};
}

bool StartsWith(const std::string& aText, const std::string& aStart) { return aText.rfind(aStart, 0) == 0; }

constexpr char kCountingScript[] =
    "var gv_Count, aValue, aUntouched;\r\n"
    "procedure CalcSpousePercent;\r\n"
    "begin\r\n"
    "  gv_Count := gv_Count + 1;\r\n"
    "  aValue := aValue * 2;\r\n"
    "end;\r\n"
    "function GetOptionVisible: Boolean;\r\n"
    "begin\r\n"
    "  Result := gv_Count < 6;\r\n"
    "end;";

TEST_F(DBOptionsTest, AScriptRunsItsProceduresWithVariablesAndPlanGlobals) {
  TDBPlanOption* option = AddScripted("Joint 50%", kCountingScript);
  EXPECT_TRUE(option->Visible());  // not compiled yet: the stored flag
  option->CompileScript();
  EXPECT_TRUE(option->ScripterInitialized());
  EXPECT_EQ(option->TMSScripterText(), kCountingScript);
  EXPECT_TRUE(option->HasCalcSpousePercent());
  EXPECT_FALSE(option->HasCalcSpouseDollar());
  EXPECT_TRUE(option->ScriptedCalc(dboscGetOptionVisible));
  EXPECT_FALSE(option->ScriptedCalc(dboscCalcMonthlyDollar));
  EXPECT_TRUE(plan.Options().VisibilityScripted());
  EXPECT_EQ(option->GlobalNames(), std::vector<std::string>{"gv_Count"});

  plan.CustomPensionCalcs().GlobalVars().AddUpdate("gv_Count", ScriptValue(4));
  EXPECT_TRUE(option->Visible());
  TScriptedVariables vars(3);
  vars[0].Init("aValue", ScriptValue(21));
  vars[1].Init("aUntouched", ScriptValue(7));
  vars[2].Init("aNotDeclared", ScriptValue(1), true);
  option->ExecScriptMethod(dboscCalcSpousePercent, vars);
  EXPECT_EQ(vars[0].Value.AsInteger(), 42);  // read back whatever its flags
  EXPECT_EQ(vars[1].Value.AsInteger(), 7);
  EXPECT_EQ(vars[2].Value.AsInteger(), 1);
  EXPECT_EQ(plan.CustomPensionCalcs().GlobalVars().GetByName("gv_Count")->Value().AsInteger(), 5);
  option->ExecScriptMethod(dboscCalcSpousePercent, vars);
  EXPECT_FALSE(option->Visible());
  EXPECT_FALSE(option->RunningScript());
  EXPECT_EQ(option->ActiveProc(), 0);
  EXPECT_TRUE(received.empty());

  // A copy starts without an engine and builds its own.
  TDBPlanOption copy(&plan, &plan.Options());
  copy.Assign(*option);
  EXPECT_FALSE(copy.ScripterInitialized());
  EXPECT_FALSE(copy.Visible());
  EXPECT_TRUE(copy.ScripterInitialized());
}

TEST_F(DBOptionsTest, ARunTimeErrorIsFramedWithPlanOptionAndLineAndVisibilityFallsBack) {
  TDBPlanOption* option = AddScripted("Joint 50%",
                                      "var Zero;\r\n"
                                      "procedure CalcMonthlyDollar;\r\n"
                                      "begin Zero := 0; Zero := 1 div Zero; end;\r\n"
                                      "function GetOptionVisible: Boolean;\r\n"
                                      "begin Zero := 0; Result := (1 div Zero) = 0; end;");
  option->CompileScript();
  TScriptedVariables none;
  const std::string text =
      ErrorOf<EScriptRuntimeError>([&] { option->ExecScriptMethod(dboscCalcMonthlyDollar, none); });
  EXPECT_TRUE(StartsWith(text, "A Runtime Exception in the survivor benefit option script (County Plan [812]) "
                               "[B]Joint 50%[/B].  Exception: "))
      << text;
  EXPECT_NE(text.find(" Calculation cancelled.\rLine 3, column "), std::string::npos) << text;
  EXPECT_EQ(option->ScriptErrorMsg(), text);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0], option->ScriptErrorMsg());  // markers kept for the window
  EXPECT_TRUE(option->ScriptErrorOccurred());
  EXPECT_FALSE(option->RunningScript());
  EXPECT_EQ(option->ActiveProc(), 0);

  option->SetVisible(false);
  EXPECT_FALSE(option->Visible());  // the stored flag, the script not run again
  EXPECT_EQ(received.size(), 1u);

  TDBPlanOption* second = AddScripted("Certain", "var Zero;\r\nfunction GetOptionVisible: Boolean;\r\n"
                                                 "begin Zero := 0; Result := (1 div Zero) = 0; end;");
  second->CompileScript();
  EXPECT_TRUE(second->Visible());  // the error is reported, the stored flag answers
  EXPECT_EQ(received.size(), 2u);
  EXPECT_TRUE(second->ScriptErrorOccurred());
}

TEST_F(DBOptionsTest, IncludeErrorsNameTheIncludeAndALeftoverDirectiveItsOwnPlace) {
  TCustomCalctIncludces includes("CustomOptionIncludes");
  includes.Add("Rates", "var R, Zero;\r\nprocedure Rate;\r\nbegin\r\n  R := 1 div Zero;\r\nend;");
  std::string script = "{#Rates}\r\nprocedure CalcMonthlyDollar;\r\nbegin\r\n  Rate;\r\nend;";
  TDBPlanOption* option = AddScripted("Joint 50%", "");
  includes.ParseScript(script, &option->ScriptLineAdjs());
  option->SetTMSScript(script);
  option->CompileScript();
  TScriptedVariables none;
  const std::string text =
      ErrorOf<EScriptRuntimeError>([&] { option->ExecScriptMethod(dboscCalcMonthlyDollar, none); });
  EXPECT_TRUE(StartsWith(text, "A Runtime Exception in the survivor benefit option include file (County Plan "
                               "[812]) [B]Rates[/B] (used in [B]Joint 50%[/B]).  Exception: "))
      << text;
  EXPECT_NE(text.find("\rLine 4, column 10."), std::string::npos) << text;

  std::string missing = "procedure CalcMonthlyDollar;\r\nbegin\r\n  {#Missing}\r\nend;";
  TDBPlanOption* other = AddScripted("Certain", "");
  includes.ParseScript(missing, &other->ScriptLineAdjs());
  other->SetTMSScript(missing);
  const std::string leftover = ErrorOf<EScriptCompileError>([&] { other->CompileScript(); });
  EXPECT_TRUE(StartsWith(leftover, "A Compile Time Exception in the survivor benefit option script (County Plan "
                                   "[812]) [B]Certain[/B]."))
      << leftover;
  EXPECT_NE(leftover.find("Missing"), std::string::npos) << leftover;
  EXPECT_NE(leftover.find("\rLine 3, column 3."), std::string::npos) << leftover;
}

}  // namespace
}  // namespace kivu
