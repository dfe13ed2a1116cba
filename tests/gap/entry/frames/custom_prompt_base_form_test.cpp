// The custom prompt form shown offscreen as a top-level window: its editors
// built from the example federal-style plan of the built-in library, its
// script run against them, its values saved and loaded, and its script held
// to the form's own controls and to the step budget.
#include "gap/entry/frames/custom_prompt_base_form.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>

#include "pension/db_account.h"
#include "platform/async/ui_queue.h"
#include "pension/pension_fixture.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/scripter.h"
#include "bindings/program_script_libraries.h"
#include "shared/ini_file.h"
#include "ui/controls/controls_script_library.h"
#include "ui/controls/script_check_combo.h"
#include "ui/controls/script_controls.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

constexpr int kExamplePlan = 902;

// Types an entry into an editor, commits it and leaves the editor.
void EnterInto(QLineEdit& aEdit, const QString& aText) {
  QApplication::setActiveWindow(aEdit.window());
  aEdit.setFocus();
  aEdit.selectAll();
  QTest::keyClicks(&aEdit, aText);
  QTest::keyClick(&aEdit, Qt::Key_Return);
  aEdit.clearFocus();
}

// A click on a check box's own box.
void Click(QAbstractButton* aButton) {
  QTest::mouseClick(aButton, Qt::LeftButton, {}, QPoint(8, aButton->height() / 2));
}

class CustomPromptFormTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterProgramScriptLibraries();
    RegisterControlsScriptLibrary();  // over the empty standard one, as at start-up
  }
  void SetUp() override {
    RegisterBuiltInPlanData();
    FManager.SetPensionSource(psRes);
    FFactory.SetPensionLoader(MakePensionLoader(FManager));
  }
  void TearDown() override { UnregisterBuiltInResource(kPensionDataResource); }

  // A member of the example plan separating at 60 with 28 years.
  TDBAccount& Member(test::PensionHousehold& h) {
    TRetirePerson& p = *h.Client;
    p.SetDOB(EncodeDate(2027 - 60, 7, 15));
    p.SetRetireAgeInt(60);
    p.SetRetireMonth(7);
    p.SetYOSMethod(rymDateYOS);
    p.SetYOSDate(EncodeDate(2100, 1, 1));
    p.SetYOSThroughDate(28);
    h.Plans[kExamplePlan] = [this] { return FFactory.CreatePension(kExamplePlan); };
    p.SetPlanID(kExamplePlan);
    auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
    act.SetFAS(Currency(80000));
    act.Calculate();  // the plan's initialization sets the prompt's limits
    return act;
  }

  // The form of the member's plan: built, stored values loaded, script run.
  static std::unique_ptr<TfrmCustomPromptBaseForm> FormFor(TDBAccount& aAct, const TMemIniFile* aStored = nullptr) {
    auto form = std::make_unique<TfrmCustomPromptBaseForm>();
    form->SetProductID(kExamplePlan);
    form->AddScriptObject("Person", aAct.RetirePerson());
    form->BuildPrompts(aAct.Plan()->Custom().PromptDefs(), aAct.Custom().Prompts());
    if (aStored) form->LoadData(*aStored);
    form->LoadScript(aAct.Plan()->Custom().GUIScript());
    EXPECT_TRUE(form->RunScript()) << form->LastScriptError();
    form->resize(420, 160);
    form->show();
    QCoreApplication::processEvents();
    return form;
  }

  template <class T>
  static T* Find(QWidget& aForm, const char* aName) {
    return aForm.findChild<T*>(QString::fromLatin1(aName));
  }

  // Types an entry into a number editor and leaves it.
  static void Enter(kui::ValueEdit& aEdit, const QString& aText) { EnterInto(aEdit, aText); }

  static void Grab(QWidget& aForm, const QString& aName) {
    QDir().mkpath(QString(kivu::test::ArtifactsFolder()));
    EXPECT_TRUE(aForm.grab().save(QString(kivu::test::ArtifactsFolder()) + "/" + aName));
  }

  TPensionManager FManager;
  TPensionFactory FFactory;
};

TEST_F(CustomPromptFormTest, OneEditorPerVisiblePromptWithItsNamePlainCaptionAndLimits) {
  test::PensionHousehold h;
  TDBAccount& act = Member(h);
  auto form = FormFor(act);
  EXPECT_EQ(form->PromptCount(), 2);

  auto* check = Find<TScriptCheckBox>(*form, "chkHasPurchasedService");
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text(), "Has purchased service");
  auto* edit = Find<TScriptNumberEdit>(*form, "edtPurchasedService");
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->Properties().IsInteger);
  EXPECT_EQ(edit->Properties().MinValue, 0.0);
  EXPECT_EQ(edit->Properties().MaxValue, 5.0);  // set by the plan's initialization
  auto* caption = Find<TScriptLabel>(*form, "lblPurchasedServiceCaption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Years of purchased service");
  EXPECT_EQ(caption->textFormat(), Qt::PlainText);

  // Each editor is linked to the account's value of its prompt.
  TCustomPromptData* value = form->GetPromptByName("purchasedservice");
  EXPECT_EQ(value, act.Custom().Prompts().GetByName("PurchasedService"));
  EXPECT_EQ(form->CustomPromptAssns().ByPromptName("PurchasedService")->Control()->Name(), "edtPurchasedService");
  EXPECT_EQ(form->GetPromptByName("NoSuchPrompt"), nullptr);
}

// What a user of the plan sees: the years of purchased service only while
// the box is ticked, back to 0 when it is unticked; the value entered is
// stored and reaches the plan's calculation, which credits it as service.
TEST_F(CustomPromptFormTest, TickingShowsThePurchasedServiceAndItsValueReachesTheCalculation) {
  TMemIniFile stored;
  {
    test::PensionHousehold h;
    TDBAccount& act = Member(h);
    auto form = FormFor(act);
    std::vector<std::pair<QWidget*, bool>> shown;
    form->OnSetControlVisible = [&](TfrmCustomPromptBaseForm*, QWidget* aControl, bool aVisible) {
      shown.emplace_back(aControl, aVisible);
    };
    auto* check = Find<TScriptCheckBox>(*form, "chkHasPurchasedService");
    auto* edit = Find<TScriptNumberEdit>(*form, "edtPurchasedService");
    ASSERT_TRUE(check && edit);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(Find<QWidget>(*form, "lblPurchasedServiceCaption")->isVisible());

    Click(check);
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(edit->isVisible());
    EXPECT_TRUE(Find<QWidget>(*form, "lblPurchasedServiceCaption")->isVisible());
    ASSERT_EQ(shown.size(), 1u);  // the owner hears of it to show the layout item
    EXPECT_EQ(shown[0], std::make_pair(static_cast<QWidget*>(edit), true));
    // The objects the owner adds are seen by name.
    form->LoadScript("begin\n  Plan := Person.PlanID;\nend.");
    ASSERT_TRUE(form->RunScript()) << form->LastScriptError();
    EXPECT_EQ(form->Scripter().GetGlobal("Plan").AsInteger(), kExamplePlan);
    form->LoadScript(act.Plan()->Custom().GUIScript());
    ASSERT_TRUE(form->RunScript()) << form->LastScriptError();
    Enter(*edit, "2");
    EXPECT_DOUBLE_EQ(form->GetPromptByName("PurchasedService")->Value().AsDouble(), 2);
    Grab(*form, "custom_prompt_form_ticked.png");

    form->SaveData(stored);
    EXPECT_EQ(stored.ReadString("CustomPromptData_902", "HasPurchasedService", ""), "1");
    EXPECT_EQ(stored.ReadString("CustomPromptData_902", "PurchasedService", ""), "2");
  }
  {
    test::PensionHousehold h;
    TDBAccount& act = Member(h);
    auto form = FormFor(act, &stored);
    auto* check = Find<TScriptCheckBox>(*form, "chkHasPurchasedService");
    auto* edit = Find<TScriptNumberEdit>(*form, "edtPurchasedService");
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), "2.00");
    act.Calculate();
    EXPECT_DOUBLE_EQ(act.CreditingValue(), 30);  // 28 years and the 2 bought back

    Click(check);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_DOUBLE_EQ(edit->Number(), 0);
    EXPECT_DOUBLE_EQ(form->GetPromptByName("PurchasedService")->Value().AsDouble(), 0);
    Grab(*form, "custom_prompt_form_unticked.png");
    act.Calculate();
    EXPECT_DOUBLE_EQ(act.CreditingValue(), 28);
  }
}

TEST_F(CustomPromptFormTest, DataEventsFollowTheUsersEditsAndNotTheLoading) {
  test::PensionHousehold h;
  TDBAccount& act = Member(h);
  auto form = FormFor(act);
  int changed = 0;
  int modifying = 0;
  form->OnDataChanged = [&](TfrmCustomPromptBaseForm*) { ++changed; };
  form->OnDataBeingModifed = [&](TfrmCustomPromptBaseForm*) { ++modifying; };
  TMemIniFile stored;
  stored.WriteString("CustomPromptData_902", "HasPurchasedService", "1");
  stored.WriteString("CustomPromptData_902", "PurchasedService", "9");  // beyond the editor's maximum
  form->LoadData(stored);
  EXPECT_EQ(changed + modifying, 0);
  EXPECT_DOUBLE_EQ(form->GetPromptByName("PurchasedService")->Value().AsDouble(), 5);  // the editor's limit applies

  Click(Find<TScriptCheckBox>(*form, "chkHasPurchasedService"));
  EXPECT_EQ(modifying, 1);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(form->GetPromptByName("HasPurchasedService")->Value().AsString(), "0");
}

TEST_F(CustomPromptFormTest, ContributionInDollarsKeepsItsAmountThroughSaveAndLoad) {
  TCustomPromptDefMgr defs;
  TCustomPromptDef* contrib = defs.PromptDefs().Add();
  contrib->SetName("ExtraContrib");
  contrib->SetPromptType(cetContrib);
  contrib->SetCaption("Extra contribution");
  TMemIniFile stored;
  {
    TCustomPromptDataMgr values;
    values.LoadPrompts(&defs.PromptDefs());
    TfrmCustomPromptBaseForm form;
    form.SetProductID(7);
    form.BuildPrompts(defs.PromptDefs(), values.Prompts());
    form.show();
    auto* method = Find<TScriptComboBox>(form, "cboExtraContribMethod");
    auto* edit = Find<TScriptNumberEdit>(form, "edtExtraContrib");
    ASSERT_TRUE(method && edit);
    Enter(*edit, "3.5");  // percent
    form.SetContribMethod("ExtraContrib", ccmDollar);
    Enter(*edit, "1250.25");
    EXPECT_EQ(edit->text(), "$1,250.25");
    form.SaveData(stored);
    EXPECT_EQ(stored.ReadString("CustomPromptData_7", "ExtraContrib_Method", ""), "1");
    EXPECT_EQ(stored.ReadString("CustomPromptData_7", "ExtraContrib_Dollar", ""), "1250.25");
    EXPECT_EQ(stored.ReadString("CustomPromptData_7", "ExtraContrib_Percent", ""), "3.5");
  }
  TCustomPromptDataMgr values;
  values.LoadPrompts(&defs.PromptDefs());
  TfrmCustomPromptBaseForm form;
  form.SetProductID(7);
  form.BuildPrompts(defs.PromptDefs(), values.Prompts());
  form.LoadData(stored);
  TCustomPromptData* value = form.GetPromptByName("ExtraContrib");
  EXPECT_EQ(value->ContribMethod(), ccmDollar);
  EXPECT_EQ(value->ContribDollar(), Currency(1250.25));
  EXPECT_DOUBLE_EQ(value->ContribPercent(), 3.5);
  EXPECT_EQ(Find<TScriptComboBox>(form, "cboExtraContribMethod")->currentText(), "$");
  EXPECT_EQ(Find<TScriptNumberEdit>(form, "edtExtraContrib")->text(), "$1,250.25");
}

// A form with one check box "X" and one number "N", running aScript.
struct ScriptedForm {
  TCustomPromptDefMgr Defs;
  TCustomPromptDataMgr Values;
  TfrmCustomPromptBaseForm Form;
  std::vector<std::string> Errors;

  explicit ScriptedForm(const std::string& aScript, const std::string& aCaption = "Tick me") {
    TCustomPromptDef* check = Defs.PromptDefs().Add();
    check->SetName("X");
    check->SetPromptType(cetCheckbox);
    check->SetCaption(aCaption);
    TCustomPromptDef* number = Defs.PromptDefs().Add();
    number->SetName("N");
    number->SetPromptType(cetFloat);
    number->SetCaption(aCaption);
    number->SetHint(aCaption);
    Values.LoadPrompts(&Defs.PromptDefs());
    Form.OnScriptError = [this](const std::string& aMessage) { Errors.push_back(aMessage); };
    Form.BuildPrompts(Defs.PromptDefs(), Values.Prompts());
    Form.LoadScript(aScript);
    Form.show();
  }
  TScriptCheckBox& Check() { return *Form.findChild<TScriptCheckBox*>("chkX"); }
  TScriptNumberEdit& Number() { return *Form.findChild<TScriptNumberEdit*>("edtN"); }
  ScriptValue Global(const char* aName) { return Form.Scripter().GetGlobal(aName); }
};

TEST_F(CustomPromptFormTest, HandlersAttachByRoutineNameWithTheControlAsSender) {
  ScriptedForm f(
      "procedure chkXClick(Sender: TObject);\n"
      "begin\n"
      "  Clicks := Clicks + 1;\n"
      "  Who := Sender.Name;\n"
      "  edtN.Value := edtN.Value + 1;\n"
      "end;\n"
      "procedure Detach;\nbegin\n  chkX.OnClick := '';\nend;\n"
      "procedure AttachMissing;\nbegin\n  chkX.OnClick := 'NoSuchRoutine';\nend;\n"
      "begin\n"
      "  Clicks := 0;\n"  // undeclared: script-wide variables the handler sees
      "  Who := '';\n"
      "  chkX.OnClick := 'chkXClick';\n"
      "  Attached := chkX.OnClick;\n"
      "end.");
  ASSERT_TRUE(f.Form.RunScript()) << f.Form.LastScriptError();
  EXPECT_EQ(f.Global("Attached").AsString(), "chkXClick");
  Click(&f.Check());
  Click(&f.Check());
  EXPECT_EQ(f.Global("Clicks").AsInteger(), 2);
  EXPECT_EQ(f.Global("Who").AsString(), "chkX");
  // A value the script sets reaches the prompt.
  EXPECT_DOUBLE_EQ(f.Form.GetPromptByName("N")->Value().AsDouble(), 2);

  f.Form.Scripter().ExecuteSubroutine("Detach");
  Click(&f.Check());
  EXPECT_EQ(f.Global("Clicks").AsInteger(), 2);
  EXPECT_TRUE(f.Errors.empty());

  f.Form.Scripter().ExecuteSubroutine("AttachMissing");
  ASSERT_EQ(f.Errors.size(), 1u);
  EXPECT_NE(f.Errors[0].find("NoSuchRoutine"), std::string::npos) << f.Errors[0];
}

TEST_F(CustomPromptFormTest, AHandlerThatNeverEndsStopsAtTheStepBudgetAndLaterEventsStillRun) {
  ScriptedForm f(
      "procedure Spin(Sender: TObject);\nbegin\n  while True do ;\nend;\n"
      "procedure Count(Sender: TObject);\nbegin\n  Changes := Changes + 1;\nend;\n"
      "begin\n  Changes := 0;\n  chkX.OnClick := 'Spin';\n  edtN.OnChange := 'Count';\nend.");
  ASSERT_TRUE(f.Form.RunScript()) << f.Form.LastScriptError();
  Click(&f.Check());
  ASSERT_EQ(f.Errors.size(), 1u);
  EXPECT_NE(f.Errors[0].find("The script ran too long"), std::string::npos) << f.Errors[0];
  EXPECT_TRUE(f.Check().isChecked());  // the window took the click and stays usable
  EnterInto(f.Number(), "4");
  EXPECT_EQ(f.Global("Changes").AsInteger(), 1);
  Click(&f.Check());  // the looping handler is stopped again
  EXPECT_EQ(f.Errors.size(), 2u);
}

TEST_F(CustomPromptFormTest, CaptionsAndHintsAreShownAsPlainText) {
  const std::string markup = "<b>x</b><img src='a.png'>";
  ScriptedForm f("begin\n  lblNCaption.Caption := '<i>y</i>';\n  edtN.Hint := '<b>h</b>';\nend.", markup);
  EXPECT_EQ(f.Check().text().toStdString(), markup);
  auto* caption = f.Form.findChild<TScriptLabel*>("lblNCaption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text().toStdString(), markup);
  EXPECT_EQ(caption->textFormat(), Qt::PlainText);
  EXPECT_TRUE(f.Number().toolTip().contains("&lt;img src="));
  ASSERT_TRUE(f.Form.RunScript()) << f.Form.LastScriptError();
  EXPECT_EQ(caption->text(), "<i>y</i>");
  EXPECT_EQ(f.Number().Hint(), "<b>h</b>");
  EXPECT_FALSE(f.Number().toolTip().contains("<b>"));
}

TEST_F(CustomPromptFormTest, AControlKeptAfterTheFormClosedIsAFreedObjectAndNoEventRuns) {
  ScriptedForm f(
      "procedure Touch;\nbegin\n  Kept.Value := 1;\nend;\n"
      "procedure Clicked(Sender: TObject);\nbegin\n  Clicks := Clicks + 1;\nend;\n"
      "begin\n  Clicks := 0;\n  Kept := edtN;\n  chkX.OnClick := 'Clicked';\nend.");
  ASSERT_TRUE(f.Form.RunScript()) << f.Form.LastScriptError();
  const TObjectHandle check = f.Check().Handle();
  f.Form.Scripter().ExecuteSubroutine("Touch");
  EXPECT_TRUE(f.Errors.empty());
  // A click queued before the close finds no control when it comes.
  async::enqueueInUiThread([check] {
    if (auto* box = check.As<TScriptCheckBox>()) box->click();
  });
  EXPECT_TRUE(f.Form.close());
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.Form.Closed());
  EXPECT_EQ(check.Get(), nullptr);  // freed with the form's close
  f.Form.Scripter().ExecuteSubroutine("Touch");
  ASSERT_EQ(f.Errors.size(), 1u);
  EXPECT_NE(f.Errors[0].find("freed"), std::string::npos) << f.Errors[0];
  EXPECT_EQ(f.Global("Clicks").AsInteger(), 0);
}

TEST_F(CustomPromptFormTest, TheScriptReachesOnlyTheFormsOwnControls) {
  // No routine of the form's libraries opens files, runs programs or finds windows.
  for (const char* call : {"FileExists('/etc/passwd')", "CreateOleObject('x')", "ShellExecute(0, 'open', 'sh', '', '', 0)",
                           "Clipboard.AsText", "Application.MainForm", "FindComponent('x')", "TForm.Create(nil)",
                           "frmCustomPromptBaseForm.FindComponent('x')", "edtN.Parent", "chkX.Owner"}) {
    ScriptedForm f(std::string("begin\n  V := ") + call + ";\nend.");
    EXPECT_FALSE(f.Form.RunScript()) << call;
    EXPECT_FALSE(f.Errors.empty()) << call;
  }
}

// The other controls as a script sees them: a choice whose list the script
// fills, a date, a multiple choice shown as text, and the common properties.
TEST_F(CustomPromptFormTest, ChoicesDatesAndCommonPropertiesFromTheScript) {
  TCustomPromptDefMgr defs;
  TCustomPromptDef* plan = defs.PromptDefs().Add();
  plan->SetName("Plan");
  plan->SetPromptType(cetComboBox);
  plan->SetDetails("\"Basic\",\"Enhanced\"");
  plan->SetDefaultValue("Basic");
  TCustomPromptDef* when = defs.PromptDefs().Add();
  when->SetName("When");
  when->SetPromptType(cetDateEdit);
  TCustomPromptDef* ages = defs.PromptDefs().Add();
  ages->SetName("Ages");
  ages->SetPromptType(cetCheckComboBox);
  for (const char* age : {"50", "55", "60"}) ages->DetailItems().Add(age, std::string("Age ") + age);
  TCustomPromptDef* note = defs.PromptDefs().Add();
  note->SetName("Note");
  note->SetPromptType(cetNotation);
  note->SetDetails("Read this first");
  defs.Groups().Add(3, "Dates", "<b>Dates</b>");
  when->SetGroupID(3);
  ages->SetGroupID(3);
  TCustomPromptDataMgr values;
  values.LoadPrompts(&defs.PromptDefs());
  TfrmCustomPromptBaseForm form;
  std::vector<std::string> errors;
  form.OnScriptError = [&](const std::string& aMessage) { errors.push_back(aMessage); };
  form.BuildPrompts(defs.PromptDefs(), values.Prompts());
  EXPECT_EQ(form.PromptCount(), 4);
  auto* header = Find<QLabel>(form, "lblGroup3");
  ASSERT_NE(header, nullptr);  // one caption over the group's prompts
  EXPECT_EQ(header->text(), "<b>Dates</b>");
  EXPECT_EQ(header->textFormat(), Qt::PlainText);
  auto* combo = Find<TScriptComboBox>(form, "cboPlan");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "Basic");
  EXPECT_EQ(Find<TScriptLabel>(form, "lblNote")->text(), "Read this first");
  form.LoadScript(
      "begin\n"
      "  cboPlan.Items.Add('Deluxe');\n"
      "  Count := cboPlan.Items.Count;\n"
      "  cboPlan.ItemIndex := 2;\n"
      "  Chosen := cboPlan.Text;\n"
      "  cboPlan.Items.Add('Later');\n"  // shown once the run ends
      "  edtWhen.Date := 45292;\n"
      "  cboAges.Text := '<50><55>';\n"
      "  lblNote.Tag := 7;\n"
      "  Tagged := lblNote.Tag;\n"
      "  edtWhen.Enabled := False;\n"
      "  cboPlan.ItemIndex := 99;\n"
      "  Gone := cboPlan.ItemIndex;\n"
      "  cboPlan.Text := 'Enhanced';\n"
      "  Named := frmCustomPromptBaseForm.Name;\n"
      "end.");
  ASSERT_TRUE(form.RunScript()) << form.LastScriptError();
  EXPECT_EQ(form.Scripter().GetGlobal("Count").AsInteger(), 3);
  EXPECT_EQ(form.Scripter().GetGlobal("Chosen").AsString(), "Deluxe");
  EXPECT_EQ(form.Scripter().GetGlobal("Tagged").AsInteger(), 7);
  EXPECT_EQ(form.Scripter().GetGlobal("Gone").AsInteger(), -1);
  EXPECT_EQ(form.Scripter().GetGlobal("Named").AsString(), "frmCustomPromptBaseForm");
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(form.GetPromptByName("Plan")->Value().AsString(), "Enhanced");
  EXPECT_DOUBLE_EQ(form.GetPromptByName("When")->Value().AsDouble(), 45292);
  EXPECT_FALSE(Find<QWidget>(form, "edtWhen")->isEnabled());
  EXPECT_EQ(form.GetPromptByName("Ages")->Value().AsString(), "<50><55>");
  EXPECT_TRUE(errors.empty());
  TMemIniFile stored;
  form.SaveData(stored);
  EXPECT_EQ(stored.ReadString("CustomPromptData", "Plan", ""), "Enhanced");
  EXPECT_EQ(stored.ReadString("CustomPromptData", "When", ""), "45292");
  EXPECT_EQ(stored.ReadString("CustomPromptData", "Ages", ""), "<50><55>");
}

// An owner that rebuilds the prompts while it hears of an edit frees the
// control the user is using; the rest of that control's action is dropped.
TEST_F(CustomPromptFormTest, ARebuildDuringAnEditEndsThatControlsAction) {
  ScriptedForm f("procedure Clicked(Sender: TObject);\nbegin\n  Clicks := Clicks + 1;\nend;\n"
                 "begin\n  Clicks := 0;\n  chkX.OnClick := 'Clicked';\nend.");
  ASSERT_TRUE(f.Form.RunScript()) << f.Form.LastScriptError();
  int rebuilt = 0;
  f.Form.OnDataBeingModifed = [&](TfrmCustomPromptBaseForm* aForm) {
    ++rebuilt;
    aForm->BuildPrompts(f.Defs.PromptDefs(), f.Values.Prompts());
  };
  QPointer<QWidget> before(&f.Check());
  Click(&f.Check());
  EXPECT_EQ(rebuilt, 1);
  EXPECT_TRUE(before.isNull());
  EXPECT_EQ(f.Global("Clicks").AsInteger(), 0);
  EXPECT_EQ(f.Values.Prompts().GetByName("X")->Value().AsString(), "1");  // the value was taken first
  EXPECT_TRUE(f.Check().isChecked());  // the new box shows the value taken
}

TEST_F(CustomPromptFormTest, APlanWithTooManyPromptsShowsNoneAndKeepsItsStoredValues) {
  TCustomPromptDefMgr defs;
  for (int i = 0; i <= TfrmCustomPromptBaseForm::kMaxPrompts; ++i) {
    TCustomPromptDef* def = defs.PromptDefs().Add();
    def->SetName("P" + std::to_string(i));
    def->SetPromptType(cetInteger);
  }
  TCustomPromptDataMgr values;
  values.LoadPrompts(&defs.PromptDefs());
  TfrmCustomPromptBaseForm form;
  std::vector<std::string> errors;
  form.OnScriptError = [&](const std::string& aMessage) { errors.push_back(aMessage); };
  form.BuildPrompts(defs.PromptDefs(), values.Prompts());
  EXPECT_EQ(form.PromptCount(), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("at most 400"), std::string::npos) << errors[0];
  TMemIniFile stored;
  stored.WriteString("CustomPromptData", "P1", "5");
  form.SaveData(stored);
  EXPECT_EQ(stored.ReadString("CustomPromptData", "P1", ""), "5");
}

// A multiple-choice prompt is a list of ticks: the ticked items' IDs are its
// value, saved and shown again by a form built afresh, and a script reads
// and sets them through the control's Text.
TEST_F(CustomPromptFormTest, AMultipleChoicePromptKeepsItsTicksThroughSaveAndANewForm) {
  const auto addChoices = [](TDBAccount& aAct) {
    TCustomPromptDef* def = aAct.Plan()->Custom().PromptDefs().Add();
    def->SetName("ServiceKinds");
    def->SetCaption("Kinds of service");
    def->SetPromptType(cetCheckComboBox);
    def->DetailItems().Add("MIL", "Military");
    def->DetailItems().Add("SEA", "Seasonal");
    def->DetailItems().Add("PT", "Part-time");
  };
  TMemIniFile stored;
  {
    test::PensionHousehold h;
    TDBAccount& act = Member(h);
    addChoices(act);
    auto form = FormFor(act);
    auto* checks = Find<TScriptCheckComboBox>(*form, "cboServiceKinds");
    ASSERT_NE(checks, nullptr);
    ASSERT_EQ(checks->ItemCount(), 3);
    EXPECT_EQ(checks->Summary(), "None Selected");
    checks->ToggleItem(0);
    checks->ToggleItem(2);
    EXPECT_EQ(checks->Summary(), "Military, Part-time");
    EXPECT_EQ(form->GetPromptByName("ServiceKinds")->Value().AsString(), "<MIL><PT>");
    // A click in the open list ticks the item under the pointer.
    checks->showPopup();
    QCoreApplication::processEvents();
    const QRect second = checks->view()->visualRect(checks->view()->model()->index(1, 0));
    QTest::mouseClick(checks->view()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_TRUE(checks->ItemChecked(1));
    checks->hidePopup();
    EXPECT_EQ(form->GetPromptByName("ServiceKinds")->Value().AsString(), "<MIL><SEA><PT>");
    checks->ToggleItem(1);
    form->SaveData(stored);
    EXPECT_EQ(stored.ReadString("CustomPromptData_902", "ServiceKinds", ""), "<MIL><PT>");
  }
  {
    test::PensionHousehold h;
    TDBAccount& act = Member(h);
    addChoices(act);
    auto form = FormFor(act, &stored);
    auto* checks = Find<TScriptCheckComboBox>(*form, "cboServiceKinds");
    ASSERT_NE(checks, nullptr);
    EXPECT_TRUE(checks->ItemChecked(0));
    EXPECT_FALSE(checks->ItemChecked(1));
    EXPECT_TRUE(checks->ItemChecked(2));
    EXPECT_EQ(form->GetPromptByName("ServiceKinds")->Value().AsString(), "<MIL><PT>");
    form->LoadScript("begin\n  Before := cboServiceKinds.Text;\n  cboServiceKinds.Text := '<SEA>';\nend.");
    ASSERT_TRUE(form->RunScript()) << form->LastScriptError();
    EXPECT_EQ(form->Scripter().GetGlobal("Before").AsString(), "<MIL><PT>");
    EXPECT_EQ(checks->Summary(), "Seasonal");
    EXPECT_EQ(form->GetPromptByName("ServiceKinds")->Value().AsString(), "<SEA>");
  }
}

}  // namespace
}  // namespace kivu
