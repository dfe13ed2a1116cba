// The scenario editor's two prompt forms of a person: "Current" shows a
// label per prompt that the editor fills, "Proposed" the regular editors;
// a label reads its text as a check mark and as a number.
#include "gap/scenarios/frames/scenario_custom_gui.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "bindings/program_script_libraries.h"
#include "ui/controls/controls_script_library.h"

namespace kivu {
namespace {

class ScenarioCustomGUITest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterProgramScriptLibraries();
    RegisterControlsScriptLibrary();
  }
  void SetUp() override {
    auto add = [this](const char* aName, TCustomEditorType aType) {
      TCustomPromptDef* def = FDefs.PromptDefs().Add();
      def->SetName(aName);
      def->SetPromptType(aType);
      def->SetCaption(std::string("The ") + aName);
    };
    add("Bought", cetCheckbox);
    add("Years", cetFloat);
    add("Extra", cetContrib);
    add("Printed", cetPrintNotation);
  }
  TCustomPromptDefMgr FDefs;
};

TEST_F(ScenarioCustomGUITest, TheLabelReadsItsTextAsACheckMarkAndAsAFixedFormNumber) {
  TScenarioLabel label;
  EXPECT_EQ(label.Text(), "");
  struct Case {
    const char* Text;
    bool Checked;
    double Value;
  } cases[] = {
      {"True", true, 0},   {"true", false, 0}, {"TRUE", false, 0}, {"False", false, 0},
      {"1.5", false, 1.5}, {"1,5", false, 0},  {"-2", false, -2},  {"N/A", false, 0},
      {"", false, 0},      {"1.5x", false, 0}, {"inf", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    label.SetText(c.Text);
    EXPECT_EQ(label.Checked(), c.Checked);
    EXPECT_DOUBLE_EQ(label.Value(), c.Value);
  }
  label.SetChecked(true);
  EXPECT_EQ(label.Text(), "True");
  label.SetChecked(false);
  EXPECT_EQ(label.Text(), "False");
  label.SetValue(2.25);
  EXPECT_EQ(label.Text(), "2.25");
  EXPECT_DOUBLE_EQ(label.Value(), 2.25);
}

TEST_F(ScenarioCustomGUITest, CurrentMakesNALabelsAndProposedTheEditorsOfTheSamePrompts) {
  TCustomPromptDataMgr current, proposed;
  current.LoadPrompts(&FDefs.PromptDefs());
  proposed.LoadPrompts(&FDefs.PromptDefs());
  QWidget editor;  // the scenario editor that owns both forms
  auto& now = *new TfrmScenarioCustomGUI(&editor, TScenarioPromptColumn::Current);
  auto& then = *new TfrmScenarioCustomGUI(&editor, TScenarioPromptColumn::Proposed);
  EXPECT_EQ(TfrmScenarioCustomGUI::FormName(csSpouse, TScenarioPromptColumn::Proposed),
            "frmScenarioGUI_Spouse_Proposed");
  now.BuildPrompts(FDefs.PromptDefs(), current.Prompts());
  then.BuildPrompts(FDefs.PromptDefs(), proposed.Prompts());
  EXPECT_FALSE(now.isWindow());
  ASSERT_EQ(now.PromptCount(), 3);  // a print notation shows in neither
  EXPECT_EQ(then.PromptCount(), now.PromptCount());

  for (const char* name : {"Bought", "Years", "Extra"}) {
    SCOPED_TRACE(name);
    auto* label = dynamic_cast<TScenarioLabel*>(now.PromptControl(name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Name(), name);
    EXPECT_EQ(label->Text(), "N/A");
    EXPECT_DOUBLE_EQ(label->Value(), 0);
    EXPECT_FALSE(label->Checked());
    TScriptControl* editor = then.PromptControl(name);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(dynamic_cast<TScenarioLabel*>(editor), nullptr);
  }
  EXPECT_NE(dynamic_cast<TScriptCheckBox*>(then.PromptControl("Bought")), nullptr);
  EXPECT_NE(dynamic_cast<TScriptNumberEdit*>(then.PromptControl("Years")), nullptr);
  EXPECT_NE(then.findChild<TScriptComboBox*>("cboExtraMethod"), nullptr);
  EXPECT_EQ(now.findChild<TScriptComboBox*>("cboExtraMethod"), nullptr);

  // The proposed contribution switches to dollars as the editor asks it.
  proposed.Prompts().GetByName("Extra")->SetContribDollar(Currency(900));
  then.ConfigContribMethodPrompt("Extra", ccmDollar);
  EXPECT_EQ(dynamic_cast<TScriptNumberEdit*>(then.PromptControl("Extra"))->text(), "$900.00");
}

}  // namespace
}  // namespace kivu
