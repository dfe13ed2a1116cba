// The client's stored what-if scenarios in the program: the Gap Analysis
// window opened from the main window for the database's client, its
// Calculations page loading the scenarios from the client's gap settings,
// and the main window's save writing them back to the client database.
#include <gtest/gtest.h>

#include <QToolButton>

#include "engine/retire_saving_values.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "pension/social_security_act.h"
#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap_core/scenarios/gap_scenario_list.h"
#include "datamodules/fed_pen_data_dm.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/nav_bar.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapScenarioStorage : public GapWindowSession {
protected:
  // The tests store scenarios in the client's gap settings and save them:
  // each test starts in a new data folder, on a client without scenarios,
  // not on the names (or the unreadable scenario) an earlier test left.
  void SetUp() override {
    delete FHome;
    FHome = new FreshProgramHome;
    GapWindowSession::SetUp();
    kui::SetMessageHandler([this](const std::string& aText) { FMessages.push_back(aText); });
  }
  void TearDown() override {
    kui::SetMessageHandler({});
    GapWindowSession::TearDown();
  }
  static TframeFederalCalcs* ShowCalculations(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") EXPECT_TRUE(tabs.setCurrentIndex(i));
    Pump();
    return aGap.ActiveCalcsPage();
  }
  void SaveAndClose() {
    FMaster->SaveData(false);
    Pump();
    FMaster->CloseChildren();
    Pump();
  }
  // The share of the income need the projection funds, recalculated as a result page reads it.
  static double Needed(TfrmGapAnalysis& aGap) {
    TRetireCalcs& rc = *aGap.RetireCalcs();
    rc.Calculate();
    return rc.RetireValues().GetPercentOfIncomeFunded(4);
  }
  static int ClientRetireAge(TfrmGapAnalysis& aGap) { return aGap.RetireCalcs()->Client().RetireAgeInt(); }
  // A new scenario in the editor in which the client retires at aAge, typed
  // into its retirement-age editor.
  static void AddRetireAgeScenario(TfrmGapScenarios& aEditor, const QString& aName, int aAge) {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, aName});
    aEditor.AddScenario();
    EXPECT_TRUE(dialogs.allAnswered());
    auto* age = qobject_cast<kui::SpinEdit*>(aEditor.Editor(rsdtClientRetireAge));
    ASSERT_NE(age, nullptr);
    Type(*age, QString::number(aAge));
  }
  std::vector<std::string> FMessages;
};

TEST_F(GapScenarioStorage, AnUnreadableScenarioIsNamedAndSavedBackAsItWasStored) {
  // A client's settings as an earlier session left them: three scenarios,
  // the second written by a later program version.
  const std::string bad = "Version%3D3%0D%0A5%3D61%0D%0A";
  const std::string first = "Version%3D2%0D%0A5%3D63%0D%0A15%3D60%0D%0A";
  const std::string third = "Version%3D2%0D%0A0%3D2%2E5%0D%0A";
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    EnterJane(*gap, true);
    TMemIniFile& settings = gap->PenData()->Settings();
    settings.WriteInteger("GapScenario", "Count", 3);
    settings.WriteString("GapScenario_1", "Name", "Retire at 63");
    settings.WriteString("GapScenario_1", "Data", first);
    settings.WriteString("GapScenario_2", "Name", "From a later version");
    settings.WriteString("GapScenario_2", "Data", bad);
    settings.WriteString("GapScenario_3", "Name", "Low inflation");
    settings.WriteString("GapScenario_3", "Data", third);
    // Saved before the Calculations page was ever shown: the list is left as it is.
    SaveAndClose();
  }
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->PenData()->Settings().ReadString("GapScenario_2", "Data", ""), bad);
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    ASSERT_NE(calcs->Scenarios(), nullptr);
    TGapScenarioList* list = calcs->Scenarios()->ScenarioList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetScenarios(),
              (std::vector<std::pair<std::string, int>>{{"Current Scenario", 0}, {"Retire at 63", 1}, {"Low inflation", 3}}));
    // The client has no spouse: the spouse's retirement age is gone.
    ASSERT_NE(list->ByID(1), nullptr);
    EXPECT_EQ(list->ByID(1)->CommaText21(), "Version=2\r\n5=63\r\n");
    ASSERT_EQ(FMessages.size(), 1u);
    EXPECT_NE(FMessages[0].find("\"From a later version\""), std::string::npos) << FMessages[0];
    EXPECT_NE(FMessages[0].find("not supported: 3 [3]"), std::string::npos) << FMessages[0];
    SaveAndClose();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  const TMemIniFile& settings = gap->PenData()->Settings();
  EXPECT_EQ(settings.ReadInteger("GapScenario", "Count", 0), 3);
  EXPECT_EQ(settings.ReadString("GapScenario", "IncludeAccumROR", ""), "1");
  EXPECT_EQ(settings.ReadString("GapScenario_1", "Data", ""), "Version%3D2%0D%0A5%3D63%0D%0A");
  EXPECT_EQ(settings.ReadString("GapScenario_2", "Name", ""), "From a later version");
  EXPECT_EQ(settings.ReadString("GapScenario_2", "Data", ""), bad);
  EXPECT_EQ(settings.ReadString("GapScenario_3", "Data", ""), third);
  // A new window names the scenario once more, but not on each later visit of the page.
  ASSERT_NE(ShowCalculations(*gap), nullptr);
  EXPECT_EQ(FMessages.size(), 2u);
  ASSERT_TRUE(gap->pgCtrl()->setCurrentIndex(0));
  Pump();
  ASSERT_NE(ShowCalculations(*gap), nullptr);
  EXPECT_EQ(FMessages.size(), 2u);
  FMaster->CloseChildren();
  Pump();
}

TEST_F(GapScenarioStorage, AScenarioAddedInTheEditorStaysAcrossTheTabAndReopening) {
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    EnterJane(*gap, true);
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    // The Calculations page's "Scenario Editor" group holds the editor with its pages.
    TfrmGapScenarios* editor = calcs->Scenarios();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(calcs->ScenarioGroup()->control(), editor);
    ASSERT_NE(editor->Layout(), nullptr);
    for (const char* page : {"lgGeneral", "lgClient", "lgSpouse", "lgSpecialExpenses", "lgAccounts"})
      EXPECT_NE(editor->Layout()->findElement(page), nullptr) << page;
    EXPECT_FALSE(editor->CalcPages().empty());
    EXPECT_EQ(editor->CalcPagesCombo()->count(), static_cast<int>(editor->CalcPages().size()));
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Retire at 63")});
    editor->AddScenario();
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_EQ(editor->ActiveScenarioName(), "Retire at 63");
    // Leaving the tab and coming back.
    ASSERT_TRUE(gap->pgCtrl()->setCurrentIndex(0));
    Pump();
    calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    EXPECT_EQ(calcs->Scenarios()->GetScenarios(),
              (std::vector<std::pair<std::string, int>>{{"Current Scenario", 0}, {"Retire at 63", 1}}));
    SaveAndClose();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(gap->PenData()->Settings().ReadString("GapScenario_1", "Name", ""), "Retire at 63");
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  EXPECT_EQ(calcs->Scenarios()->GetScenarios(),
            (std::vector<std::pair<std::string, int>>{{"Current Scenario", 0}, {"Retire at 63", 1}}));
  EXPECT_TRUE(FMessages.empty());
  FMaster->CloseChildren();
  Pump();
}

TEST_F(GapScenarioStorage, AScenarioOfAnotherRetirementAgeChangesTheResultsAndStillAppliesAfterReopening) {
  int currentAge = 0;
  double current = 0, later = 0;
  {
    TfrmGapAnalysis* gap = OpenJaneAndWalter();
    ASSERT_NE(gap, nullptr);
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    TfrmGapScenarios* editor = calcs->Scenarios();
    ASSERT_NE(editor, nullptr);
    currentAge = ClientRetireAge(*gap);
    current = Needed(*gap);
    AddRetireAgeScenario(*editor, "Retire later", currentAge + 3);
    EXPECT_EQ(ClientRetireAge(*gap), currentAge + 3);
    later = Needed(*gap);
    EXPECT_NE(later, current);
    // The scenario holds the one value changed.
    const int id = editor->ActiveScenarioID();
    ASSERT_GT(id, 0);
    ASSERT_NE(editor->ScenarioList()->ByID(id), nullptr);
    EXPECT_EQ(editor->ScenarioList()->ByID(id)->Count(), 1);
    // "Current Scenario" is the client's own data again, and back.
    editor->SetActiveScenarioID(0);
    EXPECT_EQ(ClientRetireAge(*gap), currentAge);
    EXPECT_DOUBLE_EQ(Needed(*gap), current);
    editor->SetActiveScenarioID(id);
    EXPECT_DOUBLE_EQ(Needed(*gap), later);
    // Saved while the scenario is shown: the client is saved with its own data.
    SaveAndClose();
    EXPECT_EQ(GetMasterDM().GetCSDataset(csClient).FieldByName("RetireAge").AsInteger(), currentAge);
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  TfrmGapScenarios* editor = calcs->Scenarios();
  ASSERT_NE(editor, nullptr);
  const auto scenarios = editor->GetScenarios();
  ASSERT_GE(scenarios.size(), 2u);
  EXPECT_EQ(scenarios.back().first, "Retire later");
  EXPECT_EQ(ClientRetireAge(*gap), currentAge);
  EXPECT_NEAR(Needed(*gap), current, 0.5);
  editor->SetActiveScenarioID(scenarios.back().second);
  EXPECT_EQ(ClientRetireAge(*gap), currentAge + 3);
  EXPECT_NEAR(Needed(*gap), later, 0.5);
  EXPECT_TRUE(FMessages.empty());
  FMaster->CloseChildren();
  Pump();
}

TEST_F(GapScenarioStorage, MakeCurrentScenarioWritesTheScenarioIntoTheClientsDataAfterAsking) {
  int madeAge = 0;
  double made = 0;
  {
    TfrmGapAnalysis* gap = OpenJaneAndWalter();
    ASSERT_NE(gap, nullptr);
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    TfrmGapScenarios* editor = calcs->Scenarios();
    ASSERT_NE(editor, nullptr);
    TDBDataSet& client = GetMasterDM().GetCSDataset(csClient);
    const int lifeMethod = client.FieldByName("LIFEEXPECTMETHOD").AsInteger();
    const double adjustment = gap->PenData()->dsqPension().FieldByName("INCOMEADJPERCENT").AsFloat();
    madeAge = ClientRetireAge(*gap) + 2;
    const size_t stored = editor->GetScenarios().size();
    AddRetireAgeScenario(*editor, "Made current", madeAge);
    made = Needed(*gap);
    auto* button = qobject_cast<QToolButton*>(editor->Control("btnSaveAsCurrent"));
    ASSERT_NE(button, nullptr);
    {
      // Declined: nothing changes.
      kui::ScriptedDialogs ask;
      ask.expect({kui::ScriptedDialogs::Kind::Message, mrNo});
      button->click();
      Pump();
      EXPECT_TRUE(ask.allAnswered());
      EXPECT_EQ(editor->GetScenarios().size(), stored + 1);
      EXPECT_NE(client.FieldByName("RetireAge").AsInteger(), madeAge);
    }
    kui::ScriptedDialogs ask;
    ask.expect({kui::ScriptedDialogs::Kind::Message, mrYes});
    button->click();
    Pump();
    EXPECT_TRUE(ask.allAnswered());
    EXPECT_EQ(editor->GetScenarios().size(), stored);
    EXPECT_EQ(editor->ActiveScenarioID(), 0);
    EXPECT_EQ(client.FieldByName("RetireAge").AsInteger(), madeAge);
    EXPECT_EQ(client.FieldByName("LIFEEXPECTMETHOD").AsInteger(), lifeMethod);
    EXPECT_DOUBLE_EQ(gap->PenData()->dsqPension().FieldByName("INCOMEADJPERCENT").AsFloat(), adjustment);
    // Only the person row differs: the pension row was not put into edit state.
    EXPECT_EQ(gap->PenData()->dsqPension().State(), dsBrowse);
    EXPECT_EQ(ClientRetireAge(*gap), madeAge);
    EXPECT_DOUBLE_EQ(Needed(*gap), made);
    SaveAndClose();
  }
  // A fresh projection of the saved client gives what the scenario showed.
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  for (const auto& [name, id] : calcs->Scenarios()->GetScenarios()) EXPECT_NE(name, "Made current");
  EXPECT_EQ(ClientRetireAge(*gap), madeAge);
  EXPECT_NEAR(Needed(*gap), made, 0.5);
  FMaster->CloseChildren();
  Pump();
}

TEST_F(GapScenarioStorage, TheScenarioComparisonIsOfferedWithScenariosAndPrintsThemSideBySide) {
  int currentAge = 0;
  {
    // Without scenarios the report centre does not offer the comparison.
    TfrmGapAnalysis* gap = OpenJaneAndWalter();
    ASSERT_NE(gap, nullptr);
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    TfrmGapScenarios* editor = calcs->Scenarios();
    ASSERT_NE(editor, nullptr);
    for (const auto& [name, id] : editor->GetScenarios()) {
      if (id <= 0) continue;
      editor->SetActiveScenarioID(id);
      editor->DeleteActiveScenario(false);
    }
    ASSERT_FALSE(editor->HasScenarios());
    currentAge = ClientRetireAge(*gap);
    TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
    ASSERT_NE(centre, nullptr);
    const std::vector<std::string> listed = ListedReports(*centre);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "1362"), listed.end());
    EXPECT_EQ(std::find(listed.begin(), listed.end(), "1367"), listed.end());
    WaitForPreview(*centre);
    kui::PostMessage(FMaster.get(), UM_HIDEBACKSTAGE);
    Pump();
    SaveAndClose();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  TfrmGapScenarios* editor = calcs->Scenarios();
  ASSERT_NE(editor, nullptr);
  AddRetireAgeScenario(*editor, "Retire sooner", currentAge - 1);
  AddRetireAgeScenario(*editor, "Retire later", currentAge + 2);
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Unchanged")});
    editor->AddScenario();
    EXPECT_TRUE(dialogs.allAnswered());
  }
  const int later = editor->GetScenarios()[2].second;
  editor->SetActiveScenarioID(later);
  ASSERT_EQ(ClientRetireAge(*gap), currentAge + 2);

  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  ASSERT_NE(std::find(listed.begin(), listed.end(), "1367"), listed.end());
  PreviewOnly(*centre, "1367");
  ASSERT_EQ(CheckedReports(*centre), std::vector<std::string>{"1367"});
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const std::string text = RunTool("pdftotext", {"-layout", pdf, "-"}).simplified().toStdString();
  const std::string ages = std::to_string(currentAge) + " " + std::to_string(currentAge - 1) + " " +
                           std::to_string(currentAge + 2) + " --";
  std::vector<std::string> expected = {"Retirement Scenario Comparison",
                                       "between the four retirement scenarios",
                                       "Current Scenario Retire sooner Retire later Unchanged",
                                       "Scenario Data",
                                       "Retirement Age " + ages,
                                       "Calculations",
                                       "Additional Savings",
                                       "Additional Lump Sum Today $",
                                       "Balance at Life Expectancy $"};
  std::size_t at = 0;
  for (const std::string& part : expected) {
    const std::size_t found = text.find(part, at);
    EXPECT_NE(found, std::string::npos) << part << "\n" << text;
    if (found != std::string::npos) at = found + part.size();
  }
  // Whole dollars only.
  EXPECT_EQ(text.find(".00"), std::string::npos) << text;
  // The scenario active before the print is active again.
  EXPECT_EQ(editor->ActiveScenarioID(), later);
  EXPECT_EQ(ClientRetireAge(*gap), currentAge + 2);
  FMaster->CloseChildren();
  Pump();
}

TEST_F(GapScenarioStorage, MakeCurrentScenarioKeepsAScenariosSocialSecurityStart) {
  {
    TfrmGapAnalysis* gap = OpenJaneAndWalter();
    ASSERT_NE(gap, nullptr);
    // Her benefit is calculated: the scenarios may change when it starts.
    TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
    ASSERT_NE(person, nullptr);
    Choose(*person->dbicbSSValueMethod(), static_cast<int>(ssvmCalculate));
    Pump();
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    TfrmGapScenarios* editor = calcs->Scenarios();
    ASSERT_NE(editor, nullptr);
    TRetirePerson& jane = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client());
    ASSERT_TRUE(editor->ScenarioConfig()->GetShowSSStartMethod(csClient));
    {
      kui::ScriptedDialogs dialogs;
      dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Claim at 64.5")});
      editor->AddScenario();
      EXPECT_TRUE(dialogs.allAnswered());
    }
    const int id = editor->ActiveScenarioID();
    editor->GetActiveScenarioData()->Add(rsdtClientSSStartAge, Variant(64.5));
    editor->SetActiveScenarioID(0);
    editor->SetActiveScenarioID(id);
    ASSERT_EQ(jane.SocialSecurity().StartMethod(), sssmManualAge);
    ASSERT_DOUBLE_EQ(jane.SocialSecurity().ManualStartAge(), 64.5);
    kui::ScriptedDialogs ask;
    ask.expect({kui::ScriptedDialogs::Kind::Message, mrYes});
    qobject_cast<QToolButton*>(editor->Control("btnSaveAsCurrent"))->click();
    Pump();
    EXPECT_TRUE(ask.allAnswered());
    TDBDataSet& client = GetMasterDM().GetCSDataset(csClient);
    EXPECT_EQ(client.FieldByName("SSStartMethod").AsInteger(), static_cast<int>(sssmManualAge));
    EXPECT_DOUBLE_EQ(client.FieldByName("SSAge").AsFloat(), 64.5);
    SaveAndClose();
  }
  // Reopened, the client claims at the scenario's age.
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_NE(ShowCalculations(*gap), nullptr);
  const TSocialSecurityAct& ss = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).SocialSecurity();
  EXPECT_EQ(ss.StartMethod(), sssmManualAge);
  EXPECT_DOUBLE_EQ(ss.ManualStartAge(), 64.5);
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
