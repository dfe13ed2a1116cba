// The scenario editor window offscreen on a couple's projection: the
// scenario selector with scripted dialogs, the result-page picker, the view
// mode, the editor items, the rules mapped onto the layout, the reset
// markers and the plan prompts.
#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap_core/print_data/scenario_compare_print_dm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "gap_core/results/db_option_household.h"
#include "gap_core/results/db_calc_form_registry.h"
#include "gap/scenarios/frames/fed_calc_scenario_mgr.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/gap_scenario_list.h"
#include "gap_core/scenarios/scenario_markers.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan/pension_plan.h"
#include "bindings/program_script_libraries.h"
#include "settings/config.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "ui/controls/controls_script_library.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/track_bar.h"

namespace kivu {
namespace {

using kui::ScriptedDialogs;
using Names = std::vector<std::pair<std::string, int>>;

void Pump() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

// Scripted answers that also keep the text each input box proposed.
class RecordingDialogs : public ScriptedDialogs {
public:
  std::optional<QString> inputBox(const QString& aTitle, const QString& aPrompt, const QString& aDefault) override {
    Proposed.push_back(aDefault.toStdString());
    return ScriptedDialogs::inputBox(aTitle, aPrompt, aDefault);
  }
  std::vector<std::string> Proposed;
  void Name(const char* aAnswer) { expect({Kind::Input, mrOk, QString::fromUtf8(aAnswer)}); }
  void Cancel() { expect({Kind::Input, mrOk, std::nullopt}); }
  void Box(TModalResult aResult) { expect({Kind::Message, aResult, std::nullopt}); }
};

class GapScenariosWindow : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    RegisterProgramScriptLibraries();
    RegisterControlsScriptLibrary();
  }
  void SetUp() override {
    Dialogs.OnUnexpected = [](const QString& aWhat) { ADD_FAILURE() << "Unexpected dialog: " << aWhat.toStdString(); };
    Window = std::make_unique<TfrmGapScenarios>(nullptr, H.Calcs.get(), nullptr);
    Window->OnScenarioChanged = [this](TfrmGapScenarios*, bool aData) { Changes.push_back(aData); };
    TMemIniFile settings;
    Window->LoadData(settings);
    Window->InitDefaultValues();
    Pump();
  }
  void TearDown() override { EXPECT_TRUE(Dialogs.allAnswered()); }
  kui::LayoutElement* Element(const char* aName) const { return Window->Layout()->findElement(aName); }
  bool Shown(const char* aName) const {
    kui::LayoutElement* e = Element(aName);
    return e && e->isShownInLayout();
  }
  std::string Label(const char* aName) const {
    auto* label = qobject_cast<QLabel*>(Window->Control(aName));
    return label ? label->text().toStdString() : "?";
  }
  void Add(const char* aName) {
    Dialogs.Name(aName);
    Window->AddScenario();
  }

  test::DBOptionHousehold H;
  RecordingDialogs Dialogs;
  std::unique_ptr<TfrmGapScenarios> Window;
  std::vector<bool> Changes;
};

TEST_F(GapScenariosWindow, AddingProposesTheFirstFreeNumberAndTheNewScenarioIsActive) {
  EXPECT_EQ(Window->GetScenarios(), (Names{{"Current Scenario", 0}}));
  Add("Scenario #2");
  EXPECT_EQ(Window->ActiveScenarioID(), 1);
  EXPECT_EQ(Window->ActiveScenarioName(), "Scenario #2");
  Add("Scenario #3");
  Add("Later");
  EXPECT_EQ(Dialogs.Proposed, (std::vector<std::string>{"Scenario #2", "Scenario #3", "Scenario #4"}));
  EXPECT_EQ(Window->GetScenarios(), (Names{{"Current Scenario", 0}, {"Scenario #2", 1}, {"Scenario #3", 2},
                                           {"Later", 3}}));
  EXPECT_TRUE(Window->HasScenarios());
  EXPECT_TRUE(Window->DataHasChanged());
  // Every add tells the host that data changed.
  EXPECT_GE(std::count(Changes.begin(), Changes.end(), true), 3);
}

TEST_F(GapScenariosWindow, RefusedNamesGiveTheirMessagesAndAskAgainOrEnd) {
  Add("Retire at 60");
  struct Case {
    const char* Name;
    const char* Message;
  } cases[] = {{"current scenario", "Unable to create scenario.  The scenario name already exists."},
               {"CURRENT SCENARIO", "Unable to create scenario.  The scenario name already exists."},
               {"retire AT 60", "Unable to create scenario.  The scenario name already exists."},
               {"   ", "Unable to create scenario.  The scenario name is blank."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // OK asks again (answered with a cancel), Cancel ends at once.
    Dialogs.Name(c.Name);
    Dialogs.Box(mrOk);
    Dialogs.Cancel();
    Window->AddScenario();
    Dialogs.Name(c.Name);
    Dialogs.Box(mrCancel);
    Window->AddScenario();
  }
  EXPECT_EQ(Dialogs.shown().filter("The scenario name already exists.").size(), 6);
  EXPECT_EQ(Dialogs.shown().filter("The scenario name is blank.").size(), 2);
  EXPECT_EQ(Window->GetScenarios(), (Names{{"Current Scenario", 0}, {"Retire at 60", 1}}));
}

TEST_F(GapScenariosWindow, DeletingSelectsTheCurrentScenarioAndTheLastIDIsReused) {
  Add("A");
  Add("B");
  EXPECT_EQ(Window->ActiveScenarioID(), 2);
  Dialogs.Box(mrNo);
  Window->DeleteActiveScenario(true);
  EXPECT_EQ(Window->ActiveScenarioID(), 2);
  Dialogs.Box(mrYes);
  Window->DeleteActiveScenario(true);
  EXPECT_TRUE(Dialogs.shown().back().contains("Do you wish to delete \"B\"?"));
  EXPECT_EQ(Window->ActiveScenarioID(), 0);
  EXPECT_EQ(Window->ScenarioSelector()->currentText(), "Current Scenario");
  Add("C");
  EXPECT_EQ(Window->GetScenarios(), (Names{{"Current Scenario", 0}, {"A", 1}, {"C", 2}}));
  // The current data cannot be deleted.
  Window->SetActiveScenarioID(0);
  Window->DeleteActiveScenario(false);
  EXPECT_EQ(Window->GetScenarios().size(), 3u);
}

TEST_F(GapScenariosWindow, RenamingRefusesAnotherNameAndKeepsItsOwn) {
  Add("A");
  Add("B");
  Dialogs.Name("a");
  Dialogs.Box(mrOk);
  Dialogs.Name("Current Scenario");
  Dialogs.Box(mrCancel);
  Window->RenameActiveScenario();
  EXPECT_EQ(Dialogs.shown().filter("Unable to rename scenario.  Scenario already exists.").size(), 2);
  Dialogs.Name("b");  // its own name in another case: nothing changes
  Window->RenameActiveScenario();
  Dialogs.Name("Bigger savings");
  Window->RenameActiveScenario();
  EXPECT_EQ(Window->GetScenarios(), (Names{{"Current Scenario", 0}, {"A", 1}, {"Bigger savings", 2}}));
  EXPECT_EQ(Window->ScenarioList()->ByID(2)->Name(), "Bigger savings");
}

TEST_F(GapScenariosWindow, AnUnknownScenarioIDSelectsTheCurrentScenario) {
  Add("A");
  for (int id : {99, -1, 0}) {
    Window->SetActiveScenarioID(1);
    Window->SetActiveScenarioID(id);
    EXPECT_EQ(Window->ActiveScenarioID(), 0) << id;
    EXPECT_EQ(Window->ActiveScenarioName(), "") << id;
  }
}

// Two result-page classes for the picker.
class TPageClass : public TDBCalcFormClass {
public:
  TPageClass(const char* aClass, const char* aName) : TDBCalcFormClass(aClass), FName(aName) {}
  int ClassPageOrder() const override { return 1; }
  std::string ClassDescrip() const override { return FName; }
  std::string ClassPageName() const override { return FName; }
  TGapPageType ClassPageType() const override { return {}; }
  std::string CalcReportPageName() const override { return {}; }
  std::string ImageBaseName(TCalcImageSize) const override { return "NO_SUCH_IMAGE"; }

private:
  std::string FName;
};

TEST_F(GapScenariosWindow, ThePagePickerListsThePagesInTheOrderGivenAndIgnoresWritesWhileFilling) {
  const TPageClass overview("TfrmOverview", "Overview"), years("TfrmYears", "Retirement Years"),
      budget("TfrmBudget", "Budget");
  int picked = 0;
  Window->OnCalcPageChanged = [&](TfrmGapScenarios*) { ++picked; };
  Window->UpdateCalcPages({&years, &budget, &overview});
  kui::ImageComboBox* combo = Window->CalcPagesCombo();
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->itemText(0), "Retirement Years");
  EXPECT_EQ(combo->itemText(2), "Overview");
  Window->SetActiveCalcPage(&budget);
  EXPECT_EQ(Window->ActiveCalcPage(), &budget);
  EXPECT_EQ(picked, 0);
  combo->setCurrentIndex(2);  // the user picks
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(Window->ActiveCalcPage(), &overview);
  // A new order keeps the active page.
  Window->UpdateCalcPages({&overview, &years});
  EXPECT_EQ(Window->ActiveCalcPage(), &overview);
  EXPECT_EQ(picked, 1);
}

TEST_F(GapScenariosWindow, AContributionPercentIsHeldToNinety) {
  auto* percent = qobject_cast<kui::CurrencyEdit*>(Window->Control("curClientDCPreTaxContribPercent"));
  ASSERT_NE(percent, nullptr);
  EXPECT_EQ(percent->RepositoryItem(), Window->Mgr()->CurrencyItem(eriContribPercent));
  percent->setText("95");
  percent->PostEditValue();
  ASSERT_TRUE(percent->Value().has_value());
  EXPECT_EQ(percent->Value()->ToDouble(), 90);
  // The spouse's and the Roth editors share the item.
  auto* spouse = qobject_cast<kui::CurrencyEdit*>(Window->Control("curSpouseDCRothContribPercent"));
  ASSERT_NE(spouse, nullptr);
  EXPECT_EQ(spouse->RepositoryItem(), percent->RepositoryItem());
}

TEST_F(GapScenariosWindow, PayoutListsOfferTheTSPAnnuityToFederalPersonsOnly) {
  const auto offers = [](kui::ChoiceListRepositoryItem* aItem) {
    return std::any_of(aItem->Items.begin(), aItem->Items.end(),
                       [](const kui::ChoiceItem& c) { return c.Value.toInt() == rpmTSPAnnuity; });
  };
  EXPECT_TRUE(offers(Window->Mgr()->GetPayoutMethodEditRepository(true)));
  EXPECT_FALSE(offers(Window->Mgr()->GetPayoutMethodEditRepository(false)));
  // The client's plan is no federal plan.
  auto* method = qobject_cast<kui::ChoiceEdit*>(Window->Editor(rsdtClientDCPreTaxPayoutMethod));
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->RepositoryItem(), Window->Mgr()->GetPayoutMethodEditRepository(false));
}

TEST_F(GapScenariosWindow, TheRulesAreMappedOntoTheLayout) {
  // The couple's percent-of-income need: both rows and the first-retiree caption.
  EXPECT_TRUE(Shown("lgIncomePercent"));
  EXPECT_TRUE(Shown("lgPercentIncomeBoth"));
  EXPECT_EQ(Window->Layout()->item("liPercentIncomeFirst")->caption(), "First Retiree");
  EXPECT_EQ(Element("lgSpouse")->isVisible(), true);
  EXPECT_FALSE(Element("lgTaxation")->isVisible());  // no tax method
  EXPECT_FALSE(Element("lgFlatTax")->isVisible());
  H.Calcs->SetHasSpouse(false);
  Window->InitDefaultValues();
  EXPECT_FALSE(Element("lgSpouse")->isVisible());
  EXPECT_FALSE(Element("lgPercentIncomeBoth")->isVisible());
  EXPECT_EQ(Window->Layout()->item("liPercentIncomeFirst")->caption(), "Percent of Income at Retirement");
  EXPECT_EQ(Label("lliClientRetireAgeValue"), "62");
  EXPECT_EQ(Label("lliClientLifeExpectAgeValue"), "90y 0m");
  EXPECT_EQ(Label("lliClientLifeAdjValue"), "");
}

TEST_F(GapScenariosWindow, DisablingInconsequentialEditorsLeavesTheAgeEnabled) {
  Window->ScenarioConfig()->SetDisableNonRelevantEditors(true);
  Window->UpdateActiveAnalysisControls(TRetireSavingsSolutionSet{cvLifeExpect});
  EXPECT_FALSE(Window->Layout()->findElement("lgClientRetireMonth")->frame()->isEnabled());
  EXPECT_TRUE(Window->Layout()->findElement("lgClientRetireAge")->frame()->isEnabled());
  EXPECT_EQ(Window->ActiveAnalysisControls(), TRetireSavingsSolutionSet{cvLifeExpect});
  Window->ScenarioConfig()->SetDisableNonRelevantEditors(false);
  Window->UpdateActiveAnalysisControls(TRetireSavingsSolutionSet{cvLifeExpect});
  EXPECT_TRUE(Window->Layout()->findElement("lgClientRetireMonth")->frame()->isEnabled());
}

TEST_F(GapScenariosWindow, MarkersShowExactlyTheActiveScenariosChanges) {
  Pump();
  // The current data: only the income adjustment's marker, and only with an offset.
  EXPECT_FALSE(Element("liChangeIncomeAdj")->isVisible());
  EXPECT_FALSE(Element("liChangeClientRetireAge")->isVisible());
  Add("Retire later");
  TScenarioDataItems* items = Window->GetActiveScenarioData();
  ASSERT_NE(items, nullptr);
  items->Add(rsdtClientRetireAge, Variant(64));
  items->Add(rsdtClientDCPreTaxContribMethod, Variant(1));
  Window->UpdateDataChangeImages();
  int shown = 0;
  for (const TScenarioMarkerDef& def : ScenarioMarkerDefs())
    shown += Element(("liChange" + def.Name.substr(9)).c_str())->isVisible();
  EXPECT_EQ(shown, 4);  // retirement age and the three contribution rows
  EXPECT_TRUE(Element("liChangeClientRetireAge")->isVisible());
  EXPECT_TRUE(Element("liChangeClientDCPreTaxContribMax")->isVisible());
  Window->SetActiveScenarioID(0);
  Window->UpdateDataChangeImages();
  EXPECT_FALSE(Element("liChangeClientRetireAge")->isVisible());
  EXPECT_FALSE(Element("liChangeIncomeAdj")->isVisible());
  // The current data with an adjustment to the income need.
  H.Calcs->RetireValues().IncomeModels().PercentModel().SetPercentOffset(5);
  Window->InitDefaultValues();
  EXPECT_TRUE(Element("liChangeIncomeAdj")->isVisible());
  EXPECT_FALSE(Element("liChangeClientRetireAge")->isVisible());
}

TEST_F(GapScenariosWindow, AnEditedAgeIsTheScenariosOneChangeAndItsResetShowsTheCurrentAgeAgain) {
  const int current = H.Calcs->Client().RetireAgeInt();
  Add("Later");
  auto* age = qobject_cast<kui::SpinEdit*>(Window->Editor(rsdtClientRetireAge));
  ASSERT_NE(age, nullptr);
  age->SetValue(current + 2);
  emit age->valueChanged();  // as a typed value is taken
  TScenarioDataItems* items = Window->GetActiveScenarioData();
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->Count(), 1) << items->CommaText21();
  EXPECT_TRUE(items->TypeExists(rsdtClientRetireAge));
  EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), current + 2);
  qobject_cast<QToolButton*>(Window->Control("btnChangeClientRetireAge"))->click();
  EXPECT_TRUE(items->IsEmpty());
  EXPECT_EQ(age->Value(), std::optional<double>(current));
  EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), current);
}

TEST_F(GapScenariosWindow, DraggingTheTaxFactorBarChangesTheDataOnceAfterTheDelay) {
  Add("Taxes");
  Changes.clear();
  auto* bar = qobject_cast<kui::TrackBar*>(Window->Control("tbrTaxFactorRate"));
  ASSERT_NE(bar, nullptr);
  for (int position = 1; position <= 10; ++position) bar->setValue(position);
  EXPECT_TRUE(Changes.empty());
  Window->DelayTimer()->Tick();
  EXPECT_EQ(Changes, std::vector<bool>{true});
  Window->DelayTimer()->Tick();  // stopped after firing
  EXPECT_EQ(Changes.size(), 1u);
}

TEST_F(GapScenariosWindow, UpStepsANumberEditorByAWholeStepWithinItsMaximum) {
  Add("Inflation");
  auto* inflation = qobject_cast<kui::CurrencyEdit*>(Window->Editor(rsdtInflationBeforeReitre));
  ASSERT_NE(inflation, nullptr);
  inflation->Properties().MaxValue = Currency(12);
  const auto up = [&] {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(inflation, &key);
  };
  inflation->SetValue(Currency(11.5));
  up();
  EXPECT_EQ(inflation->Value(), std::optional<Currency>(Currency(11.5)));
  inflation->SetValue(Currency(10));
  up();
  EXPECT_EQ(inflation->Value(), std::optional<Currency>(Currency(11)));
}

TEST_F(GapScenariosWindow, PrintingSelectsScenariosByNameAndAnUnknownNameFails) {
  Add("Later");
  Window->GetActiveScenarioData()->Add(rsdtClientRetireAge, Variant(H.Calcs->Client().RetireAgeInt() + 1));
  Window->SelectScenarioByName("current scenario");
  EXPECT_EQ(Window->ActiveScenarioID(), 0);
  const int current = H.Calcs->Client().RetireAgeInt();
  Window->SelectScenarioByName("LATER");
  EXPECT_EQ(Window->ActiveScenarioID(), 1);
  EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), current + 1);
  try {
    Window->SelectScenarioByName("Renamed meanwhile");
    ADD_FAILURE() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to locate scenario for priting");
  }
  EXPECT_EQ(Window->ActiveScenarioID(), 1);
}

TEST_F(GapScenariosWindow, PreparingThePrintPutsBackTheScenarioActiveBeforeEvenWhenItFails) {
  const int current = H.Calcs->Client().RetireAgeInt();
  Add("Sooner");
  Window->GetActiveScenarioData()->Add(rsdtClientRetireAge, Variant(current - 1));
  Add("Later");
  Window->GetActiveScenarioData()->Add(rsdtClientRetireAge, Variant(current + 2));
  Window->SetActiveScenarioID(1);
  ASSERT_EQ(H.Calcs->Client().RetireAgeInt(), current - 1);
  TdmFedPrintScenarios* print = Window->PrintScenarios();
  ASSERT_NE(print, nullptr);
  Window->PreparePrint();
  EXPECT_EQ(print->Headers(), (std::vector<std::string>{"Current Scenario", "Sooner", "Later"}));
  EXPECT_EQ(Window->ActiveScenarioID(), 1);
  EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), current - 1);
  // A print that fails on its last scenario: the one before is active again.
  const auto select = print->OnAssignScenario;
  print->OnAssignScenario = [select](TdmFedPrintScenarios* aSender, const std::string& aName) {
    if (aName == "Later") throw EKIVUException("failed in the middle");
    select(aSender, aName);
  };
  EXPECT_THROW(Window->PreparePrint(), EKIVUException);
  EXPECT_EQ(Window->ActiveScenarioID(), 1);
  EXPECT_EQ(H.Calcs->Client().RetireAgeInt(), current - 1);
}

TEST_F(GapScenariosWindow, AStoredViewModeOutsideTheTwoIsTheCategoryView) {
  for (int mode : {0, 1}) {
    Window->SetViewMode(mode);
    EXPECT_EQ(Window->GetViewMode(), mode);
    EXPECT_EQ(Element("lgPages")->isVisible(), mode == 0);
    EXPECT_EQ(Element("lgGeneral")->parentGroup()->name(), mode == 0 ? "lgPages" : "lgPagesVertical");
  }
  Window->SetViewMode(5);
  EXPECT_EQ(Window->GetViewMode(), 0);
  // The mode kept in the settings INI between runs.
  TConfig* config = GetConfig();
  ASSERT_NE(config, nullptr);
  TMemIniFile* ini = config->FileINIFile();
  ASSERT_NE(ini, nullptr);
  struct Case {
    int Stored, Opens;
  } cases[] = {{5, 0}, {-1, 0}, {1, 1}, {0, 0}};
  for (const Case& c : cases) {
    ini->WriteInteger("TfrmGapScenarios", "ViewMode", c.Stored);
    {
      TfrmGapScenarios window(nullptr, H.Calcs.get(), nullptr);
      EXPECT_EQ(window.GetViewMode(), c.Opens) << c.Stored;
    }
    EXPECT_EQ(ini->ReadInteger("TfrmGapScenarios", "ViewMode", -7), c.Opens) << c.Stored;
  }
}

TEST_F(GapScenariosWindow, PlanPromptRowsForScenarioPromptsOnly) {
  TPensionPlan* plan = H.DBAct() ? H.DBAct()->Plan() : nullptr;
  ASSERT_NE(plan, nullptr);
  TCustomPromptDefs& defs = plan->Custom().PromptDefs();
  defs.Clear();
  const auto add = [&](const char* aName, TCustomEditorType aType, bool aScenario) {
    TCustomPromptDef* def = defs.Add();
    def->SetName(aName);
    def->SetPromptType(aType);
    def->SetCaption(aName);
    def->SetShowInScenarioEditor(aScenario);
    def->SetCustomScenarioPrompt(std::string("Scenario ") + aName);
  };
  add("Note", cetPrintNotation, true);
  {
    // Print notations only: the group shows, empty.
    TfrmGapScenarios window(nullptr, H.Calcs.get(), nullptr);
    window.InitDefaultValues();
    EXPECT_EQ(window.CustomPrompts().GetPersonPromptCount(csClient), 0);
    EXPECT_TRUE(window.Layout()->findElement("lgClientPlanPrompts")->isVisible());
    EXPECT_EQ(window.Layout()->findElement("lgClientPrompt1"), nullptr);
  }
  add("Years", cetFloat, true);
  add("Hidden", cetFloat, false);
  TfrmGapScenarios window(nullptr, H.Calcs.get(), nullptr);
  window.InitDefaultValues();
  // Only the prompt shown in the scenario editor makes a row.
  ASSERT_EQ(window.CustomPrompts().GetPersonPromptCount(csClient), 1);
  TRetireScenarioCustomPrompt* years = window.CustomPrompts().GetPersonPrompts(csClient, 0);
  EXPECT_EQ(years->Name(), "Years");
  EXPECT_EQ(years->DataType(), rsdtClientDBCustomField);
  ASSERT_NE(years->ControlItem, nullptr);
  EXPECT_EQ(years->ControlItem->caption(), "Scenario Years");
  EXPECT_NE(window.Layout()->findElement("lgClientPrompt1"), nullptr);
  EXPECT_EQ(window.Layout()->findElement("lgClientPrompt2"), nullptr);
  ASSERT_NE(window.PromptForm(TScenarioPromptColumn::Proposed, csClient), nullptr);
  EXPECT_EQ(window.PromptForm(TScenarioPromptColumn::Proposed, csClient)->objectName(),
            "frmScenarioGUI_Client_Proposed");
  EXPECT_EQ(window.PromptForm(TScenarioPromptColumn::Current, csClient)->objectName(),
            "frmScenarioGUI_Client_Current");
  // The reset button shows only while the active scenario holds the prompt's value.
  EXPECT_FALSE(years->ResetBtnItem->isVisible());
  defs.Clear();
}

TEST_F(GapScenariosWindow, AFailingPlanPromptScriptIsTheRowsErrorAndNoCrash) {
  TPensionPlan* plan = H.DBAct() ? H.DBAct()->Plan() : nullptr;
  ASSERT_NE(plan, nullptr);
  TCustomPromptDefs& defs = plan->Custom().PromptDefs();
  defs.Clear();
  TCustomPromptDef* def = defs.Add();
  def->SetName("Years");
  def->SetPromptType(cetFloat);
  def->SetShowInScenarioEditor(true);
  struct Case {
    const char* Script;
  } cases[] = {{"begin x := ; end."}, {"begin while True do begin end; end."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Script);
    plan->Custom().SetGUIScript(c.Script);
    TfrmGapScenarios window(nullptr, H.Calcs.get(), nullptr);
    window.InitDefaultValues();
    EXPECT_EQ(window.CustomPrompts().GetPersonPromptCount(csClient), 1);
    EXPECT_NE(window.PromptScriptError(csClient), "");
  }
  plan->Custom().SetGUIScript("");
  defs.Clear();
}

TEST(ScenarioCustomPrompts, ThePersonsPromptsAreNumberedAmongTheirOwn) {
  TCustomPromptDefMgr mgr;
  std::vector<TCustomPromptDef*> defs;
  for (const char* name : {"c1", "s1", "c2", "c3", "s2"}) {
    TCustomPromptDef* def = mgr.PromptDefs().Add();
    def->SetName(name);
    defs.push_back(def);
  }
  TRetireScenarioCustomPrompts prompts;
  for (TCustomPromptDef* def : defs)
    prompts.Add(def->Name()[0] == 's' ? rsdtSpouseDBCustomField : rsdtClientDBCustomField, *def);
  EXPECT_EQ(prompts.GetPersonPromptCount(csSpouse), 2);
  ASSERT_NE(prompts.GetPersonPrompts(csSpouse, 1), nullptr);
  EXPECT_EQ(prompts.GetPersonPrompts(csSpouse, 1)->Name(), "s2");
  EXPECT_EQ(prompts.GetPersonPrompts(csClient, 2)->Name(), "c3");
  EXPECT_EQ(prompts.GetPersonPrompts(csSpouse, 2), nullptr);
  EXPECT_EQ(prompts.GetPersonPrompts(csClient, -1), nullptr);
  prompts.Clear(csClient);
  EXPECT_FALSE(prompts.GetHasPersonPrompts(csClient));
  EXPECT_EQ(prompts.GetPersonPrompts(csSpouse, 0)->Name(), "s1");
}

}  // namespace
}  // namespace kivu
