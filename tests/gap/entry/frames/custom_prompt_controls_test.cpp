// The control the prompt form makes for each kind of prompt, the further
// controls it lists beside it, the value put into and read back from each
// control, and the contribution prompt's switch between percent and dollars.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "gap/entry/frames/custom_prompt_base_form.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/custom/prompt_value_texts.h"
#include "bindings/program_script_libraries.h"
#include "ui/controls/controls_script_library.h"
#include "ui/controls/script_check_combo.h"
#include "ui/controls/script_controls.h"

namespace kivu {
namespace {

class FactoryForm : public TfrmCustomPromptBaseForm {
public:
  using TfrmCustomPromptBaseForm::CreateCustomPrompt;
};

template <class T>
bool Is(TScriptControl* aControl) {
  return dynamic_cast<T*>(aControl) != nullptr;
}

class PromptControlsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterProgramScriptLibraries();
    RegisterControlsScriptLibrary();
  }
};

TEST_F(PromptControlsTest, EachKindGetsItsControlAndItsValueRoundTrips) {
  struct Case {
    TCustomEditorType Type;
    std::function<bool(TScriptControl*)> Expected;  // null: no control
    int Extras;
    ScriptValue Value;  // empty: the control holds no value
  };
  const Case cases[] = {
      {cetComboBox, Is<TScriptComboBox>, 1, ScriptValue(std::string("Enhanced"))},
      {cetCheckbox, Is<TScriptCheckBox>, 0, ScriptValue(std::string("1"))},
      {cetInteger, Is<TScriptNumberEdit>, 1, ScriptValue(7)},
      {cetFloat, Is<TScriptNumberEdit>, 1, ScriptValue(2.75)},
      {cetLabel, Is<TScriptLabel>, 0, {}},
      {cetNotation, Is<TScriptLabel>, 0, {}},
      {cetDateEdit, Is<TScriptDateEdit>, 1, ScriptValue(45292.0)},
      {cetPrintNotation, nullptr, 0, {}},
      {cetRateOfReturn, Is<TScriptNumberEdit>, 1, ScriptValue(5.25)},
      {cetActBalance, Is<TScriptNumberEdit>, 1, ScriptValue(1250.5)},
      {cetContrib, Is<TScriptNumberEdit>, 2, ScriptValue(3.5)},
      {cetSSIncome, Is<TScriptNumberEdit>, 1, ScriptValue(1800.0)},
      {cetCheckComboBox, Is<TScriptCheckComboBox>, 1, ScriptValue(std::string("<50><55>"))},
  };
  FactoryForm form;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    TCustomPromptDefs defs;
    TCustomPromptDef* def = defs.Add();
    def->SetName("P");
    def->SetPromptType(c.Type);
    def->SetCaption("A prompt");
    if (c.Type == cetComboBox) def->SetDetails("\"Basic\",\"Enhanced\"");
    if (c.Type == cetCheckComboBox)
      for (const char* age : {"50", "55", "60"}) def->DetailItems().Add(age, std::string("Age ") + age);
    std::vector<TScriptControl*> extras;
    TScriptControl* control = form.CreateCustomPrompt(*def, &form, extras);
    if (!c.Expected) {
      EXPECT_EQ(control, nullptr);
      EXPECT_TRUE(extras.empty());
      continue;
    }
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(c.Expected(control)) << control->Name();
    ASSERT_EQ(static_cast<int>(extras.size()), c.Extras);
    if (c.Extras > 0) EXPECT_TRUE(Is<TScriptLabel>(extras[0]));  // the caption first
    if (c.Type == cetContrib) {
      EXPECT_TRUE(Is<TScriptComboBox>(extras[1]));
      EXPECT_EQ(extras[1]->Name(), "cboPMethod");
    }
    if (!c.Value.IsEmptyOrNull()) {
      SetControlClassValue(*control, c.Value, *def);
      EXPECT_EQ(PromptValueToText(*def, GetControlClassValue(*control, *def)), PromptValueToText(*def, c.Value));
    }
    for (TScriptControl* extra : extras) delete &extra->Widget();
    delete &control->Widget();
  }
}

TEST_F(PromptControlsTest, TheContributionMethodSwitchesTheEditorBetweenPercentAndDollars) {
  TCustomPromptDefMgr defs;
  TCustomPromptDef* contrib = defs.PromptDefs().Add();
  contrib->SetName("Extra");
  contrib->SetPromptType(cetContrib);
  contrib->SetCaption("Extra contribution");
  TCustomPromptDataMgr values;
  values.LoadPrompts(&defs.PromptDefs());
  TCustomPromptData* value = values.Prompts().GetByName("Extra");
  value->SetContribPercent(4);
  value->SetContribDollar(Currency(1500));
  TfrmCustomPromptBaseForm form;
  form.BuildPrompts(defs.PromptDefs(), values.Prompts());
  auto* edit = form.findChild<TScriptNumberEdit*>("edtExtra");
  auto* method = form.findChild<TScriptComboBox*>("cboExtraMethod");
  ASSERT_TRUE(edit && method);
  EXPECT_FALSE(form.ContribMethodChanged());

  form.ConfigContribMethodPrompt("Extra", ccmDollar);
  EXPECT_TRUE(form.ContribMethodChanged());
  EXPECT_EQ(method->currentText(), "$");
  EXPECT_EQ(edit->text(), "$1,500.00");
  EXPECT_EQ(value->ContribMethod(), ccmDollar);

  form.ConfigContribMethodPrompt("Extra", ccmPercent);
  EXPECT_EQ(method->currentText(), "%");
  EXPECT_DOUBLE_EQ(edit->Number(), 4);
  EXPECT_EQ(value->ContribMethod(), ccmPercent);
  EXPECT_TRUE(form.ContribMethodChanged());
}

}  // namespace
}  // namespace kivu
