#include "bindings/pension_plan_class_library.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "plans/plan/er_contrib_book.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_errors.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "bindings/program_script_libraries.h"
#include "bindings/script_vocabulary.h"

namespace kivu {
namespace {

using test::MemberNames;

struct TNamed {
  std::string Name;
  TKIVUObject* Object;
};

class PensionPlanClassLibraryTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }

  // A kind-0 scripter under OptionExplicit running aBody (statements that
  // set Result) with the named objects.
  ScriptValue Run(const std::string& aBody, const std::vector<TNamed>& aObjects = {}) {
    FScripter = std::make_unique<TatPascalScripter>();
    FScripter->SetOptionExplicit(true);
    AddScriptLibraries(*FScripter, skPlanCalculation);
    for (const TNamed& o : aObjects) FScripter->AddObject(o.Name, o.Object);
    FScripter->SetSourceCode("function Test: Variant;\r\nbegin\r\n" + aBody + "\r\nend;");
    return FScripter->ExecuteFunction("Test");
  }
  std::unique_ptr<TatPascalScripter> FScripter;
};

// ---- the vocabulary ----

TEST_F(PensionPlanClassLibraryTest, VocabularyWalksTheDeclarationTable) {
  ScriptDeclarations decl;
  DeclarePensionPlanClassLibrary(decl);
  const auto& table = PensionPlanClassLibraryClasses();
  ASSERT_EQ(table.size(), 54u);
  ASSERT_EQ(decl.Classes().size(), table.size());
  std::string declareAll;
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(decl.Classes()[i]->Name(), table[i].Name);
    EXPECT_EQ(decl.Classes()[i]->AncestorName(), table[i].Ancestor) << table[i].Name;
    declareAll += "  v" + std::to_string(i) + ": " + table[i].Name + ";\r\n";
  }
  EXPECT_EQ(table.front().Name, std::string("TStateDefaultPensonPlan"));
  EXPECT_EQ(table[12].Name, std::string("TPensionPlan"));
  EXPECT_EQ(table.back().Name, std::string("TDCPlan"));
  // Every class name resolves in a kind-0 script under OptionExplicit.
  TatPascalScripter scripter;
  scripter.SetOptionExplicit(true);
  AddScriptLibraries(scripter, skPlanCalculation);
  scripter.SetSourceCode("var\r\n" + declareAll + "\r\nprocedure P;\r\nbegin\r\nend;");
  EXPECT_TRUE(scripter.Compile());
  EXPECT_TRUE(scripter.HasLibrary("PensionPlanClass"));
  EXPECT_TRUE(scripter.HasLibrary("ScriptedFunctions"));

  // The members of this part, in declaration order.
  const struct {
    const char* Class;
    std::vector<std::string> Members;
  } members[] = {
      {"TStateDefaultPensonPlan", {"Create", "StateID", "PlanID"}},
      {"TDefaultPensionPlansByState", {"Add", "GetByStateID", "CommaText"}},
      {"TPensionPlanData", {"ID", "Data"}},
      {"TPensionPlanDataList", {}},
      {"TDBPrintItemCfg", {"Assign", "PrintOption", "CustomText"}},
      {"TDBPrintingCustomItem", {"Create", "ID", "ItemType", "Indent", "Text"}},
      {"TDBPrintingCustomItems", {"Add", "Assign", "ItemExists", "ByID"}},
      {"TDBPrintingCfg", {"Create", "Destroy", "Assign", "Active", "Items", "CustomItems"}},
      {"TPensionPlans", {"ByID", "GetPensionPlans"}},
      {"TCustomPensionCalc", {"Destroy", "PrepareScript", "ScriptContains", "Name", "Active", "CalcType",
                              "ScriptLineAdjs"}},
      {"TCustomPensionInflationCalc", {"Age", "Years", "Date", "InitialValue", "PreviousValue", "COLARate",
                                       "CalendarYear", "COLAEventCount", "Value"}},
      {"TCustomPensionCalcMgr", {"Create", "Destroy", "Assign", "Clear", "RunScript", "ByType", "AddCalc", "EnableAll",
                                 "AddObjectToScript", "Calculating", "RunningScript", "Active", "Items", "ByIndex",
                                 "LookupTables", "HasCustomCalcs", "Count", "HasRetirementScripting"}},
      {"TPensionPlan", {"IsCustomPlan", "Create", "Destroy", "CreateClone", "Assign", "ResetCustomPension",
                        "InitializePlan", "CreateID", "PlanName", "PlanShortName", "PlanCountry", "PlanCategory",
                        "PrimaryGroupID", "SecondaryGroupID", "TertiaryGroupID", "GroupName", "AllowCustomNaming",
                        "RedirectedID", "RequiresDOE", "PlanID", "StateID", "PlanType", "Custom",
                        "HasCustomPensionInput", "CustomPensionCalcs", "HasCustomCalcs", "EEContrib",
                        "HasRetireActBalance", "IsFederalPlan", "DOEStarting", "DOEEnding", "Variables", "PlanWarning",
                        "HasPlanWarning", "ScriptsYOSEndDate"}},
      {"TDBPlan", {"Create", "Destroy", "CreateClone", "Assign", "InitializePlan", "Clear", "GetOptionList",
                   "Scripted", "EarlyRetire", "BenePackageAsIncome", "ReductionPrompt", "AllowAddFunds",
                   "DeferredRetire", "COLA", "Crediting", "PrimaryOption", "Options", "DefaultOptions", "AllowsEditingOptions",
                   "RequireDisplaySpousePercent", "Printing", "Terms", "SalaryCap", "CashAct"}},
      {"TDBPlanOption", {"Create", "Destroy", "Assign", "GetOptionTablePercent", "OptionID", "Order", "Popup", "Table",
                         "ClientPercent",
                         "Info", "SpousePercentMethod", "Editable", "EditPrimaryPercent", "EditClientPercent",
                         "EditSpousePercent", "EditSpouseDollar", "Visible", "MinCustomSpousePercent",
                         "MaxCustomSpousePercent"}},
  };
  for (const auto& m : members) EXPECT_EQ(MemberNames(*decl.FindClass(m.Class)), m.Members) << m.Class;

  // Kinds, argument counts and texts of the rows that need more than a name.
  const auto method = [&](const char* aClass, const char* aName) { return decl.FindClass(aClass)->FindMethod(aName); };
  const auto property = [&](const char* aClass, const char* aName) {
    return decl.FindClass(aClass)->FindProperty(aName);
  };
  EXPECT_TRUE(method("TPensionPlan", "IsCustomPlan")->IsClassMethod);
  EXPECT_TRUE(method("TPensionPlan", "Create")->IsClassMethod);
  EXPECT_EQ(method("TPensionPlan", "CreateClone")->ResultKind, ScriptResultKind::srkClass);
  EXPECT_EQ(method("TCustomPensionCalcMgr", "AddCalc")->ParamText,
            "aCalcType: TCustomPensionCalcTypes; aActive: boolean; aTMSStream: TStream");
  EXPECT_EQ(method("TCustomPensionCalcMgr", "AddCalc")->ArgCount, 3);
  EXPECT_EQ(method("TCustomPensionCalcMgr", "ByType")->ResultClass, "TCustomPensionCalc");
  EXPECT_EQ(method("TDefaultPensionPlansByState", "Add")->DefaultCount, 0);
  EXPECT_EQ(property("TDBPrintingCustomItems", "ItemExists")->IndexCount, 2);
  EXPECT_EQ(property("TCustomPensionCalcMgr", "ByIndex")->IndexCount, 1);
  EXPECT_EQ(decl.FindClass("TCustomPensionCalcMgr")->DefaultProperty()->Name, "Items");
  EXPECT_EQ(property("TPensionPlan", "PlanType")->Kind, ScriptPropertyKind::sprkEnum);
  EXPECT_EQ(property("TPensionPlan", "CustomPensionCalcs")->ClassName, "TCustomPensionCalcMgr");
  EXPECT_FALSE(property("TPensionPlan", "CreateID")->Setter);
  EXPECT_TRUE(property("TPensionPlan", "PlanShortName")->Setter);
  EXPECT_FALSE(property("TCustomPensionCalc", "CalcType")->Setter);
  // A TDBPlan answers the members of TPensionPlan.
  EXPECT_NE(decl.FindClass("TDBPlan")->FindProperty("PlanName"), nullptr);
  EXPECT_NE(decl.FindClass("TCustomPensionInflationCalc")->FindMethod("ScriptContains"), nullptr);
  const ScriptFunctionDef* description = decl.FindFunction("GetERContribDescription");
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->ArgCount, 6);
  EXPECT_EQ(description->ParamText,
            "aDollarPerPaycheck: double; aPercent: double; aMatch: double; aMaxMatch: double; aMaxMatchDollar: "
            "double; aAllowBlankDescrip: boolean");

  // The constants, read by a script.
  EXPECT_EQ(Run("Result := IntToStr(dbotwmtNone) + IntToStr(dbotwmtClientBelow) + IntToStr(dbotwmtClientAbove) + "
                "IntToStr(dbotwmtSpouseBelow) + IntToStr(dbotwmtSpouseAbove) + IntToStr(dbotwmtClientBelowSpouseAbove) + "
                "IntToStr(dbotwmtClientAboveSpouseBelow) + IntToStr(dbotwmtBothBelow) + IntToStr(dbotwmtBothAbove) + "
                "IntToStr(dbotwmtDataError) + IntToStr(dboteNone) + IntToStr(dboteBelow) + IntToStr(dboteAbove);")
                .AsString(),
            "0123456789012");
  EXPECT_EQ(Run("Result := Copy(STR_DB_PLAN_COLA_NOTE, 1, 27);").AsString(), "Each defined benefit plan h");

  // The names of the 25 calculation types.
  const char* names[] = {"Override Crediting Calculation (Override)", "After Crediting", "Calculate Penalty (Override)",
                         "After Calculate Penalty", "After Calculate Value", "After Request Funds",
                         "After Re-Request Funds", "On Values Changed", "Override Calculate SSIL", "Override Inflation",
                         "After FAS", "After Calc Years Early", "After SSIL", "Initialize Pension Plan",
                         "Before Calculate Value", "Begin Calculate", "Override FAS", "Override Employer Contribution",
                         "After Calc Alt. Options", "Override Contrib", "Initialize Account", "Cash Act Adj Contrib",
                         "Config Prompts", "Earliest Separation", "After Calc Pre-Penalty Value"};
  TPensionPlan plan;
  std::string body = "Result := '';";
  for (int t = 0; t < 25; ++t)
    body += "\r\nResult := Result + Plan.CustomPensionCalcs.AddCalc(" + std::to_string(t) + ", True, nil).Name + '|';";
  std::string expected;
  for (const char* n : names) expected += std::string(n) + "|";
  EXPECT_EQ(Run(body, {{"Plan", &plan}}).AsString(), expected);
  EXPECT_EQ(plan.CustomPensionCalcs().CalcCount(), 25);
}

// ---- the plan and its lists ----

TEST_F(PensionPlanClassLibraryTest, PlansListsAndPrinting) {
  TDBPlan db;
  TDefaultPensionPlansByState defaults;
  TPensionPlans plans, target;
  plans.Add(std::make_unique<TDBPlan>())->SetStateID(5);
  plans.Add(std::make_unique<TDCPlan>())->SetStateID(7);
  target.Add(std::make_unique<TPensionPlan>())->SetPlanID(1);
  TDBPrintingCfg printing;
  const std::vector<TNamed> objects = {{"DB", &db},
                                       {"Defaults", &defaults},
                                       {"Plans", &plans},
                                       {"Target", &target},
                                       {"Printing", &printing}};
  const struct {
    const char* Body;
    ScriptValue Expected;
  } cases[] = {
      {"Result := TPensionPlan.IsCustomPlan(9999999);", false},
      {"Result := TPensionPlan.IsCustomPlan(10000000);", true},
      {"Result := TPensionPlan.IsCustomPlan(99999999);", true},
      {"Result := TPensionPlan.IsCustomPlan(100000000);", false},
      {"Result := TPensionPlan.Create.PlanName;", "(None)"},
      {"Result := TPensionPlan.Create.PlanShortName;", "(None)"},
      {"DB.PlanName := 'Teachers'; Result := DB.PlanShortName;", "Teachers"},
      {"DB.PlanShortName := 'TRS'; Result := DB.PlanShortName + '/' + DB.PlanName;", "TRS/Teachers"},
      {"Result := DB.PlanType;", 1},
      {"Result := TDBPlan.Create.PlanType;", 1},
      {"Result := TPensionPlan.Create.PlanType;", 0},
      {"Result := DB.CreateClone.PlanType;", 1},
      {"DB.PlanID := 440; Result := DB.IsFederalPlan;", true},
      {"Defaults.Add(5, 101); Result := Defaults.Add(5, 202).PlanID;", 202},
      {"Defaults.Add(12, 303); Result := Defaults.CommaText;", "\r\n5:202\r\n12:303"},
      {"Result := Assigned(Defaults.GetByStateID(99));", false},
      {"Plans.GetPensionPlans(0, Target); Result := Plans.ByID(0).PlanType;", 1},
      {"Printing.CustomItems.Add(0, 1, 'Header'); Result := Printing.CustomItems.ItemExists[0, 'HEADER'];", false},
      {"Result := Printing.CustomItems.ItemExists[0, 'Header'];", true},
      {"Printing.Items[14].CustomText := 'Last'; Result := Printing.Items[14].CustomText;", "Last"},
  };
  for (const auto& c : cases) {
    ScriptValue got = Run(c.Body, objects);
    EXPECT_EQ(got.AsString(), c.Expected.AsString()) << c.Body;
  }
  EXPECT_EQ(defaults.Count(), 2);
  ASSERT_EQ(target.Count(), 3);  // the one it held, then the two plans appended
  EXPECT_EQ(target.Items(0)->PlanID(), 1);
  EXPECT_EQ(target.Items(1)->PlanType(), pptDB);
  EXPECT_EQ(target.Items(2)->PlanType(), pptDC);
  EXPECT_THROW(Run("Result := Printing.Items[15].CustomText;", objects), EScriptRuntimeError);
}

// Two libraries declare a TPensionPlanData; a plan record answers as this
// library's class although the name finds the other one first.
class TCatalogueStandIn : public TKIVUObject {
public:
  std::string ClassName() const override { return "TPensionPlanData"; }
};

TEST_F(PensionPlanClassLibraryTest, APlanRecordAnswersAsItsOwnClass) {
  RegisterScriptLibrary({"PensionFunctions", false, [](ScriptDeclarations& d) {
                           d.DeclareClass<TCatalogueStandIn>("TPensionPlanData", "TObject");
                         }});
  TPensionPlanDataList list;
  list.Add(103, "[Main]");
  TCatalogueStandIn catalogue;
  EXPECT_EQ(Run("Result := IntToStr(Rec.ID) + Rec.Data;", {{"Rec", list.Items(0)}}).AsString(), "103[Main]");
  EXPECT_TRUE(FScripter->HasLibrary("PensionFunctions"));
  EXPECT_THROW(Run("Result := Cat.ID;", {{"Cat", &catalogue}}), EScriptRuntimeError);
}

// ---- the custom calculations ----

std::istringstream Script(const std::string& aText) { return std::istringstream(aText); }

TEST_F(PensionPlanClassLibraryTest, CustomCalculations) {
  TPensionPlan plan;
  TCustomPensionCalcMgr& mgr = plan.CustomPensionCalcs();
  auto running = Script(
      "var gv_Inside;\r\nprocedure Calculate;\r\nbegin\r\n"
      "  gv_Inside := Mgr.RunningScript[4] and Mgr.Calculating and not Mgr.RunningScript[9];\r\nend;");
  mgr.AddCalc(cpcAfterCalculateValue, true, &running);
  auto none = Script("");
  mgr.AddCalc(cpcInitPensionPlan, false, &none);
  mgr.AddCalc(cpcBeforeCalculateValue, true, &none);
  mgr.AddObjectToScript("Mgr", &mgr);
  const std::vector<TNamed> objects = {{"Plan", &plan}, {"Mgr", &mgr}};
  const struct {
    const char* Body;
    ScriptValue Expected;
  } cases[] = {
      {"Result := Plan.CustomPensionCalcs.ByIndex[0].ScriptContains('calculate');", true},
      {"Result := Plan.CustomPensionCalcs.Count;", 2},
      {"Result := Plan.CustomPensionCalcs.ByIndex[2].CalcType;", 14},
      {"Result := Assigned(Plan.CustomPensionCalcs.ByType(13, True));", false},
      {"Result := Plan.CustomPensionCalcs.Active[13];", false},
      {"Result := Mgr[4].ScriptContains('CALCULATE');", true},
      {"Result := Plan.CustomPensionCalcs[13].Active;", false},
      {"Result := Plan.CustomPensionCalcs.HasRetirementScripting;", false},
      {"Result := Plan.CustomPensionCalcs.Calculating or Plan.CustomPensionCalcs.RunningScript[4];", false},
      {"Result := Assigned(Plan.CustomPensionCalcs.AddCalc(25, True, nil));", false},
      {"Result := Plan.CustomPensionCalcs.RunningScript[200] or Plan.CustomPensionCalcs.Active[200];", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.Body, objects).AsString(), c.Expected.AsString()) << c.Body;
  EXPECT_EQ(mgr.CalcCount(), 3);

  // The first calculation of a type decides, a later active one does not.
  mgr.AddCalc(cpcAfterCalculateValue, true, &none);
  mgr.ByIndex(0)->SetActive(false);
  EXPECT_FALSE(Run("Result := Assigned(Plan.CustomPensionCalcs.ByType(4, True));", objects).AsBoolean());
  EXPECT_TRUE(Run("Result := Plan.CustomPensionCalcs.ByType(4, False) = Plan.CustomPensionCalcs.ByIndex[0];", objects)
                  .AsBoolean());
  mgr.ByIndex(0)->SetActive(true);

  // Inside a type-4 run RunningScript[4] and Calculating are true.
  mgr.RunCalc(cpcAfterCalculateValue);
  ASSERT_NE(mgr.GlobalVars().GetByName("gv_Inside"), nullptr);
  EXPECT_TRUE(mgr.GlobalVars().GetByName("gv_Inside")->Value().AsBoolean());
  EXPECT_FALSE(mgr.Calculating());

  // An active type 9 makes the plan's scripting part of the projection.
  EXPECT_TRUE(Run("Plan.CustomPensionCalcs.AddCalc(9, True, nil); Result := Plan.CustomPensionCalcs.HasRetirementScripting;",
                  objects)
                  .AsBoolean());
  EXPECT_EQ(mgr.ByType(cpcOverrideInflation, true)->ClassName(), "TCustomPensionInflationCalc");

  // AddObjectToScript reaches the calculations present, not later ones.
  TPensionPlan other;
  auto seen = Script("var gv_Seen;\r\nprocedure Calculate;\r\nbegin\r\n  gv_Seen := Person.PlanName;\r\nend;");
  TCustomPensionCalc* before = mgr.AddCalc(cpcAfterCrediting, true, &seen);
  mgr.AddObjectToScript("Person", &other);
  auto late = Script("var gv_Late;\r\nprocedure Calculate;\r\nbegin\r\n  gv_Late := Person.PlanName;\r\nend;");
  TCustomPensionCalc* after = mgr.AddCalc(cpcAfterFAS, true, &late);
  mgr.RunScript(*before);
  EXPECT_EQ(mgr.GlobalVars().GetByName("gv_Seen")->Value().AsString(), "(None)");
  EXPECT_THROW(mgr.RunScript(*after), EScriptRuntimeError);
  EXPECT_FALSE(mgr.Calculating());
}

// ---- what scripts must not be able to do ----

TEST_F(PensionPlanClassLibraryTest, ACopyMadeDuringARunIsNotRunning) {
  TPensionPlan plan;
  TPensionPlan copy;
  auto script = Script(
      "var gv_CopyCalculating;\r\nprocedure Calculate;\r\nbegin\r\n"
      "  Copy.CustomPensionCalcs.Assign(Plan.CustomPensionCalcs);\r\n"
      "  gv_CopyCalculating := Copy.CustomPensionCalcs.Calculating;\r\nend;");
  TCustomPensionCalc* calc = plan.CustomPensionCalcs().AddCalc(cpcAfterCalculateValue, true, &script);
  plan.CustomPensionCalcs().AddObjectToScript("Plan", &plan);
  calc->AddObject("Copy", &copy);
  plan.CustomPensionCalcs().RunCalc(cpcAfterCalculateValue);
  EXPECT_FALSE(plan.CustomPensionCalcs().GlobalVars().GetByName("gv_CopyCalculating")->Value().AsBoolean());
  EXPECT_FALSE(copy.CustomPensionCalcs().Calculating());
}

TEST_F(PensionPlanClassLibraryTest, AScriptCannotRemoveTheCalculationsThatRun) {
  for (const char* call : {"Plan.ResetCustomPension", "Plan.CustomPensionCalcs.Clear"}) {
    TDBPlan plan;
    plan.SetPlanName("Teachers");
    plan.SetPlanID(77);
    std::string reported;
    plan.SetOnScriptError([&](TKIVUObject*, const std::string& aText, bool& aShowError) {
      reported = aText;
      aShowError = false;
    });
    auto script = Script(std::string("procedure InitializePlan;\r\nbegin\r\n  ") + call + ";\r\nend;");
    plan.CustomPensionCalcs().AddCalc(cpcInitPensionPlan, true, &script);
    plan.InitializePlan();
    EXPECT_EQ(plan.CustomPensionCalcs().CalcCount(), 1) << call;
    EXPECT_EQ(reported.rfind("A Runtime Exception in pension script \"Teachers\" [\"77\"] in \"Initialize Pension Plan\" "
                             "script.",
                             0),
              0u)
        << reported;
    EXPECT_NE(reported.find("cannot be removed while one of them runs"), std::string::npos) << reported;
    EXPECT_FALSE(plan.CustomPensionCalcs().Calculating());
  }
}

TEST_F(PensionPlanClassLibraryTest, ACalculationThatRunsItselfEndsAtTheNestingLimit) {
  TPensionPlan plan;
  auto script = Script("procedure Calculate;\r\nbegin\r\n  Plan.CustomPensionCalcs.RunScript(CustomCalc);\r\nend;");
  TCustomPensionCalc* calc = plan.CustomPensionCalcs().AddCalc(cpcAfterCalculateValue, true, &script);
  plan.CustomPensionCalcs().AddObjectToScript("Plan", &plan);
  const TCustomPensionCalc* current = plan.CustomPensionCalcs().CurrentCalc();
  try {
    plan.CustomPensionCalcs().RunScript(*calc);
    FAIL() << "the run did not end";
  } catch (const EScriptRuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("Too many script runs inside each other"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(plan.CustomPensionCalcs().Calculating());
  EXPECT_FALSE(plan.CustomPensionCalcs().RunningScript(cpcAfterCalculateValue));
  EXPECT_EQ(plan.CustomPensionCalcs().CurrentCalc(), current);
}

TEST_F(PensionPlanClassLibraryTest, APlanGlobalHoldingAFreedObjectReadsAsFreed) {
  TPensionPlan plan;
  auto keep = Script("var gv_Held;\r\nprocedure Calculate;\r\nbegin\r\n  gv_Held := Person;\r\nend;");
  auto read = Script(
      "var gv_Held, gv_Assigned;\r\nprocedure Calculate;\r\nbegin\r\n  gv_Assigned := Assigned(gv_Held);\r\n"
      "  if not gv_Assigned then gv_Held := gv_Held.PlanName;\r\nend;");
  TCustomPensionCalc* keeper = plan.CustomPensionCalcs().AddCalc(cpcAfterCalculateValue, true, &keep);
  TCustomPensionCalc* reader = plan.CustomPensionCalcs().AddCalc(cpcAfterFAS, true, &read);
  auto account = std::make_unique<TDBPlan>();
  plan.CustomPensionCalcs().AddObjectToScript("Person", account.get());
  plan.CustomPensionCalcs().RunScript(*keeper);
  account.reset();
  EXPECT_THROW(plan.CustomPensionCalcs().RunScript(*reader), EScriptRuntimeError);
  EXPECT_FALSE(reader->Scripter().GetGlobal("gv_Assigned").AsBoolean());
}

// ---- the library function and the event dispatcher ----

TEST_F(PensionPlanClassLibraryTest, GetERContribDescriptionTakesTheBlankSwitchLast) {
  const std::string percent = Run("Result := GetERContribDescription(0, 3, 0, 0, 0, False);").AsString();
  EXPECT_EQ(percent, GetERContribDescription(0, 3, 0, 0, 0, false));
  EXPECT_NE(percent.find("3"), std::string::npos) << percent;
  const std::string none = Run("Result := GetERContribDescription(0, 0, 0, 0, 0, False);").AsString();
  EXPECT_EQ(none, ActiveERContribBook().NoERContrib());
  EXPECT_EQ(Run("Result := GetERContribDescription(0, 0, 0, 0, 0, True);").AsString(), "");
}

TEST_F(PensionPlanClassLibraryTest, TheDispatcherRunsTheScriptRoutineAndWritesBack) {
  // A probe library attaches script routines to the two event types.
  static TPensionPlan* target = nullptr;
  static TTMSScriptError engineHandler;
  RegisterScriptLibrary({"DispatcherProbe", false, [](ScriptDeclarations& d) {
                           ScriptFunctionDef attach;
                           attach.Name = "Attach";
                           attach.Adapter = [](ScriptCallContext& ctx) {
                             target->SetOnScriptError(
                                 TatPensionPlanClassDispatcher::ScriptErrorEvent(ctx.Services(), "OnPlanError"));
                             engineHandler = TatPensionPlanClassDispatcher::TMSScriptError(ctx.Services(), "OnEngineError");
                           };
                           d.DeclareFunction(std::move(attach));
                         }});
  TPensionPlan plan;
  target = &plan;
  {
    TatPascalScripter scripter;
    AddScriptLibraries(scripter, skPlanCalculation);
    scripter.AddLibrary("DispatcherProbe");
    scripter.SetSourceCode(
        "var Seen: string;\r\n"
        "procedure Setup;\r\nbegin\r\n  Attach;\r\nend;\r\n"
        "procedure OnPlanError(Sender: TObject; aErrorMsg: string; var aShowError: boolean);\r\n"
        "begin\r\n  Seen := aErrorMsg;\r\n  aShowError := False;\r\nend;\r\n"
        "procedure OnEngineError(Sender: TObject; var aErrorMsg: string; aRowNumber, aColNumber: integer; "
        "var aRaiseException: boolean);\r\n"
        "begin\r\n  aErrorMsg := aErrorMsg + ' at ' + IntToStr(aRowNumber) + ':' + IntToStr(aColNumber);\r\n"
        "  aRaiseException := False;\r\nend;");
    scripter.ExecuteSubroutine("Setup");
    bool show = true;
    plan.ScriptError(&plan, "Broken", show);
    EXPECT_FALSE(show);
    EXPECT_EQ(scripter.GetGlobal("Seen").AsString(), "Broken");
    std::string text = "Bad";
    bool raise = true;
    engineHandler(nullptr, text, 3, 7, raise);
    EXPECT_EQ(text, "Bad at 3:7");
    EXPECT_FALSE(raise);
  }
  // Once the scripter is gone the handler does nothing.
  bool show = true;
  plan.ScriptError(&plan, "Later", show);
  EXPECT_TRUE(show);
  engineHandler = nullptr;
}

}  // namespace
}  // namespace kivu
