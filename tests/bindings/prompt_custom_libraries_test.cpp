// A plan's prompt definitions and a client's entered values as plan and
// prompt-form scripts reach them; the host hands them over as named objects.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/prompt_control_assns.h"
#include "plans/plan/pension_plan.h"
#include "bindings/plan_script_fixture.h"

namespace kivu {
namespace {

class TNamedControl : public TPromptEditorControl {
public:
  explicit TNamedControl(std::string aName) : FName(std::move(aName)) {}
  std::string Name() const override { return FName; }
  bool IsWindowed() const override { return true; }
  std::string ValueText() const override { return {}; }
  void SetValueText(const std::string&) override {}
  ScriptValue Value() const override { return {}; }

private:
  std::string FName;
};

TCustomPromptDef* AddDef(TCustomPromptDefs& aDefs, const std::string& aName, TCustomEditorType aType,
                         const std::string& aDefault = "") {
  TCustomPromptDef* def = aDefs.Add();
  def->SetName(aName);
  def->SetPromptType(aType);
  def->SetDefaultValue(aDefault);
  return def;
}

// A plan's definitions (three prompts, two groups, one question with two
// answers) and one client's values for them.
class PromptScripts : public test::PlanScriptTest {
protected:
  PromptScripts() {
    TCustomPromptDefMgr& defs = FPlan.Custom();
    AddDef(defs.PromptDefs(), "Pay", cetContrib, "0");
    AddDef(defs.PromptDefs(), "Flag", cetCheckbox, "True");
    AddDef(defs.PromptDefs(), "Ages", cetCheckComboBox);
    defs.Groups().Add(1, "grpMain", "Main prompts");
    defs.Groups().Add(2, "grpMore", "More");
    TPromptConfigQuestionDef* q = defs.Questions().Add();
    q->SetQuestionID(7);
    q->SetName("Survivor");
    q->Answers().Add(1, "No", "", "", false);
    q->Answers().Add(2, "Yes", "", "", true);
    q->Answers().SetDefaultAnswerID(2);
    defs.Questions().SetActive(true);
    FData.LoadPrompts(&defs.PromptDefs());
    FData.Answers().Init(defs.Questions());
  }
  std::vector<test::TNamedObject> Objects() {
    return {{"Plan", &FPlan}, {"Data", &FData}, {"Other", &FOther}, {"Controls", &FControls}};
  }

  TPensionPlan FPlan;
  TPensionPlan FOther;
  TCustomPromptDataMgr FData;
  TAddControls FControls;
};

TEST_F(PromptScripts, EnteredValuesFollowTheirDefinitions) {
  TNamedControl caption("lblPay");
  FControls.Add(&caption);
  const struct {
    const char* Body;
    ScriptValue Expected;
  } cases[] = {
      {"Data.Prompts.ByName['pay'].Value := 5; Result := Data.Prompts.ByName['PAY'].ContribPercent;", 5.0},
      {"var p: TCustomPromptData;\r\nbegin\r\n p := Data.Prompts.ByName['Pay']; p.ContribDollar := 250.5;"
       " p.Value := 5; p.ContribMethod := ccmDollar; Result := p.Value;",
       Currency::FromRaw(2505000)},
      {"Result := Data.Prompts.PromptExists['flag'];", true},
      {"Result := Data.Prompts.IndexByName('nothing');", -1},
      {"Result := Assigned(Data.Prompts.ByName['nothing']);", false},
      {"Result := Data.Prompts.ByName['Flag'].PromptDef = Plan.Custom.PromptDefs.ByName['Flag'];", true},
      {"Result := Data.Answers.ByQuestionID[7].Name;", "Survivor"},
      {"Data.Answers.ByQuestionID[7].AnswerID := 1; Result := Data.Answers.ByQuestionName['survivor'].AnswerID;", 1},
      {"Data.Answers.ByQuestionID[7].AnswerID := 99; Result := Data.Answers.ByQuestionID[7].AnswerID;", 2},
      {"Data.Answers.ByQuestionID[7].Checked := False; Result := Data.Answers.ByQuestionID[7].Answer.Text;", "No"},
      {"Result := Data.Answers.Active;", true},
      {"Result := Controls.ByName('nothing');", 0},
      {"Result := Controls.ByName('LBLPAY') <> 0;", true},
      {"var m: TCustomPromptDataMgr;\r\nbegin\r\n m := TCustomPromptDataMgr.Create;"
       " m.LoadPrompts(Plan.Custom.PromptDefs); Result := m.Prompts.PromptExists['Ages']; m.Destroy;",
       true},
  };
  for (const auto& c : cases) {
    FData.LoadPrompts(&FPlan.Custom().PromptDefs());
    FData.Answers().Init(FPlan.Custom().Questions());
    EXPECT_EQ(Run(c.Body, Objects()).AsString(), c.Expected.AsString()) << c.Body;
  }
}

TEST_F(PromptScripts, LoadingPromptsAndCopyingAClientsValues) {
  Run("Data.LoadPrompts(Plan.Custom.PromptDefs);", Objects());
  ASSERT_EQ(FData.Prompts().Count(), 3);
  EXPECT_EQ(FData.Prompts().Items(0)->Name(), "Pay");
  EXPECT_EQ(FData.Prompts().Items(2)->Name(), "Ages");
  EXPECT_EQ(FData.Prompts().Items(1)->Value().AsString(), "1");
  Run("Data.LoadPrompts(nil);", Objects());
  EXPECT_TRUE(FData.Prompts().IsEmpty());
  EXPECT_TRUE(FData.Answers().IsEmpty());

  // A copy holds the source's prompt values and configuration answers.
  FData.LoadPrompts(&FPlan.Custom().PromptDefs());
  FData.Answers().Init(FPlan.Custom().Questions());
  FData.Answers().GetByQuestionID(7)->SetAnswerID(1);
  FData.Prompts().GetByName("Pay")->SetValue(ScriptValue(4.5));
  FData.Variables().Add("gv_x", ScriptValue(3));
  TCustomPromptDataMgr copy;
  copy.LoadPrompts(&FPlan.Custom().PromptDefs());
  Run("Copy.Assign(Data);", {{"Data", &FData}, {"Copy", &copy}});
  ASSERT_NE(copy.Answers().GetByQuestionID(7), nullptr);
  EXPECT_EQ(copy.Answers().GetByQuestionID(7)->AnswerID(), 1);
  EXPECT_EQ(copy.Prompts().GetByName("Pay")->Value().AsDouble(), 4.5);
  EXPECT_EQ(copy.Variables().GetVariable("gv_x").AsInteger(), 3);
}

TEST_F(PromptScripts, DefinitionsAsTheirPropertiesSay) {
  FPlan.Custom().PromptDefs().GetByName("Pay")->AnalysisNotes().Add(4, true, cakNote, 1, "four");
  const struct {
    const char* Body;
    ScriptValue Expected;
  } cases[] = {
      {"Result := GetContribMethod(Null);", 0},
      {"Result := GetContribMethod(-1);", 0},
      {"Result := GetContribMethod(2);", 0},
      {"Result := GetContribMethod(1);", 1},
      {"Result := GetCashAssumKind(4);", 0},
      {"Result := GetCashAssumKind(3);", 3},
      {"Result := GetCashAssumKind(Null);", 0},
      {"Result := Plan.Custom.PromptDefs.ByName['ages'].PromptType;", 12},
      {"Result := Plan.Custom.PromptDefs.ByName['Pay'].PromptType = cetContrib;", true},
      {"Result := Assigned(Plan.Custom.PromptDefs.ByName['nothing']);", false},
      {"Result := Plan.Custom.Groups.NameExists('grpMain');", false},
      {"Result := Plan.Custom.Groups.NameExists('main PROMPTS');", true},
      {"Result := Plan.Custom.Groups.ByName['GRPMAIN'].Caption;", "Main prompts"},
      {"Result := Plan.Custom.Groups.GroupCaption[9];", ""},
      {"Result := Assigned(Plan.Custom.PromptDefs.ByName['Pay'].AnalysisNotes.CustomItem[0]);", false},
      {"Result := Plan.Custom.PromptDefs.ByName['Pay'].AnalysisNotes.ByID(4).Descirp;", "four"},
      {"Result := Plan.Custom.PromptDefs.ByName['Flag'].DefaultValue;", "1"},
      {"Result := Plan.Custom.PromptDefs.DataCount;", 3},
      {"Result := Plan.Custom.Questions.ByID[7].Answers.DefaultAnswer.Text;", "Yes"},
      {"Plan.Custom.PromptDefs.ByName['Pay'].MaxValue := 5; Result := Plan.Custom.PromptDefs.ByName['Pay'].MaxValue;",
       5.0},
      {"Result := Plan.Custom.PromptDefs.Owner = Plan.Custom;", true},
      {"Result := Plan.Custom.StorageSection;", "CustomPensionForm"},
      {"Result := TCustomPromptDefMgr.Create.StorageSection;", "CustomForm"},
      {"Result := Plan.Custom.Groups.Add(TCustomPromptGroup.Create);", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.Body, Objects()).AsString(), c.Expected.AsString()) << c.Body;
  EXPECT_EQ(FPlan.Custom().Groups().Count(), 3);
}

TEST_F(PromptScripts, SharingPromptsOrGroupsOfAnotherListIsRefused) {
  FOther.Custom().Groups().Add(5, "grpOther", "Other");
  AddDef(FOther.Custom().PromptDefs(), "Shown", cetInteger)->SetAnalysisActive(true);
  FOther.Custom().PromptDefs().GetByName("Shown")->SetShowInScenarioEditor(true);
  const char* bodies[] = {
      "Other.Custom.PromptDefs.GetAnalysisPrompts(Plan.Custom.PromptDefs);",
      "Other.Custom.PromptDefs.GetScenarioPrompts(Plan.Custom.PromptDefs);",
      "Plan.Custom.Groups.Add(Other.Custom.Groups.ByID[5]);",
      "Plan.Custom.Groups.Add(nil);",
      "var g: TCustomPromptGroup;\r\nbegin\r\n g := TCustomPromptGroup.Create; Other.Custom.Groups.Add(g);"
      " Plan.Custom.Groups.Add(g);",
  };
  for (const char* body : bodies) {
    EXPECT_NE(RunError(body, Objects()), "") << body;
    EXPECT_EQ(FPlan.Custom().PromptDefs().Count(), 3) << body;
    EXPECT_EQ(FPlan.Custom().Groups().Count(), 2) << body;
    EXPECT_EQ(FOther.Custom().PromptDefs().Count(), 1) << body;
  }
  EXPECT_EQ(FOther.Custom().Groups().Count(), 2);  // the script's own group went to the first list it was given
  EXPECT_EQ(FOther.Custom().Groups().GetByID(5)->Name(), "grpOther");
}

TEST_F(PromptScripts, FormLinksAndReportVariables) {
  TNamedControl payEditor("edPay"), flagEditor("edFlag"), spouseFlag("edFlag2");
  TPromptAndControlAssns links;
  links.Add(csClient, FData.Prompts().GetByName("Pay"), &payEditor, &FControls);
  links.Add(csSpouse, FData.Prompts().GetByName("Flag"), &spouseFlag);
  links.Add(csClient, FData.Prompts().GetByName("Flag"), &flagEditor);
  TReportVariables report;
  report.Add("Service", "12 years");
  const std::vector<test::TNamedObject> objects = {
      {"Links", &links}, {"Data", &FData}, {"Report", &report}};
  EXPECT_EQ(Run("Result := Links.ByPromptName('FLAG').ControlName;", objects).AsString(), "edFlag2");
  EXPECT_EQ(Run("Result := Links.ByControlName('edpay').PromptName;", objects).AsString(), "Pay");
  EXPECT_EQ(Run("Result := Links.ByControlName('edPay').Prompt = Data.Prompts.ByName['Pay'];", objects).AsBoolean(),
            true);
  EXPECT_EQ(Run("Result := Links.ByControlName('edPay').HasData;", objects).AsBoolean(), true);
  EXPECT_EQ(Run("Result := Assigned(Links.ByPromptName('Ages'));", objects).AsBoolean(), false);
  EXPECT_NE(RunError("Links.ByPromptName('Pay').Destroy;", objects), "");
  Run("Links.ClearPersonPrompts(1);", objects);
  ASSERT_EQ(links.Count(), 2);
  EXPECT_EQ(Run("Result := Links.ByPromptName('Flag').CS;", objects).AsInteger(), 0);

  // The caption a prompt shows keeps the kind of the value asked about.
  EXPECT_EQ(Run("Result := Data.Prompts.ByName['Flag'].CaptionValue[1] + Data.Prompts.ByName['Flag'].CaptionValue['0'];",
                objects)
                .AsString(),
            "TrueFalse");
  EXPECT_EQ(Run("Result := Data.Prompts.ByName['Flag'].DisplayValue = Data.Prompts.ByName['Flag'].CaptionValue[1];",
                objects)
                .AsBoolean(),
            true);

  TReportVariables copy;
  Run("Copy.Assign(Report); Result := TReportVariable.Create('a', 'b').Descrip;", {{"Copy", &copy}, {"Report", &report}});
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.Items(0)->Value(), "12 years");
}

TEST_F(PromptScripts, TheProgramsValuesKeepNoDefinitionTheScriptMade) {
  const char* bodies[] = {
      "Data.Prompts.Add(TCustomPromptDef.Create(nil));",
      "Data.Answers.Add(TPromptConfigQuestionDef.Create);",
      "var m: TCustomPromptDefMgr;\r\nbegin\r\n m := TCustomPromptDefMgr.Create; m.PromptDefs.Add;"
      " Data.LoadPrompts(m.PromptDefs);",
  };
  for (const char* body : bodies) {
    FData.LoadPrompts(&FPlan.Custom().PromptDefs());
    FData.Answers().Init(FPlan.Custom().Questions());
    EXPECT_NE(RunError(body, Objects()).find("a definition the script made"), std::string::npos) << body;
    EXPECT_EQ(FData.Prompts().Count(), 3) << body;
    EXPECT_EQ(FData.Answers().Count(), 1) << body;
  }
  // Values the script made itself may refer to its own definitions.
  EXPECT_EQ(Run("var m: TCustomPromptDataMgr; d: TCustomPromptDefMgr;\r\nbegin\r\n"
                " d := TCustomPromptDefMgr.Create; d.PromptDefs.Add.Name := 'Mine';"
                " m := TCustomPromptDataMgr.Create; m.LoadPrompts(d.PromptDefs);"
                " Result := TCustomPromptData.Create(d.PromptDefs.ByName['mine']).Name + m.Prompts.ByName['Mine'].Name;",
                Objects())
                .AsString(),
            "MineMine");
}

// A plan's initialisation adapts its own prompt and reads its own table, as
// a plan definition's scripts do.
TEST_F(PromptScripts, ThePlansInitialisationReachesItsPromptsAndTables) {
  TCustomPromptDef* service = AddDef(FPlan.Custom().PromptDefs(), "PurchasedService", cetFloat, "0");
  service->SetHasMaxValue(true);
  TCustomCalcLookupTable* factors = FPlan.CustomPensionCalcs().LookupTables().Add("EarlyFactors");
  for (int age = 55; age <= 59; ++age) factors->XAxis().Values().Add(age);
  for (int years : {10, 20, 30}) factors->YAxis().Values().Add(years);
  factors->SetInterpolate(true);
  factors->InitTable();
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 3; ++y) factors->SetValueByIndex(x, y, 0.70 + 0.05 * x + 0.02 * y);
  std::istringstream script(
      "var gv_Factor;\r\nprocedure InitializePlan;\r\nbegin\r\n"
      "  Plan.Custom.PromptDefs.ByName['PurchasedService'].MaxValue := 5;\r\n"
      "  gv_Factor := Plan.CustomPensionCalcs.LookupTables.ByName('EarlyFactors').TableByValue[57, 20];\r\n"
      "end;");
  FPlan.CustomPensionCalcs().AddCalc(cpcInitPensionPlan, true, &script);
  FPlan.InitializePlan();
  EXPECT_EQ(service->MaxValue(), 5.0);
  const TGlobalScriptVar* factor = FPlan.CustomPensionCalcs().GlobalVars().GetByName("gv_Factor");
  ASSERT_NE(factor, nullptr);
  EXPECT_DOUBLE_EQ(factor->Value().AsDouble(), 0.82);
}

}  // namespace
}  // namespace kivu
