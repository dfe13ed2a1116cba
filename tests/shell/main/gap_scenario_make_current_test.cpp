// Make Current Scenario in the Gap Analysis window for the values a scenario
// keeps outside the editors' single values: a special expense's active flag,
// a plan prompt, the defined-benefit option and the income need's percent.
// Each is written into the client's data and is there after reopening. A
// federal client's TSP amounts are written by each account's own method, and
// a client on the IRS tables gets no life-expectancy column.
#include <functional>

#include <gtest/gtest.h>

#include <QToolButton>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "shared/rtl/datetime.h"
#include "gap/input/pages/person_page.h"
#include "gap/input/pages/tsp_page.h"
#include "pension/social_security_act.h"
#include "model/social_security/ss_scenario.h"
#include "ui/framework/choice_controls.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/federal_account.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "pension/pension_account.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/retire_need_base.h"
#include "plans/custom/custom_prompt_data.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

using namespace kivu::test;

constexpr int kGenericDBPlan = 900;  // the library's plan with scenario prompts
constexpr char kSickLeave[] = "UnusedSickLeaveDays";

class GapScenarioMakeCurrent : public GapWindowSession {
protected:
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
  static TRetirePerson& Jane(TfrmGapAnalysis& aGap) { return static_cast<TRetirePerson&>(aGap.RetireCalcs()->Client()); }
  static TRetireNeedBase* Need(TfrmGapAnalysis& aGap) {
    return aGap.RetireCalcs()->RetireValues().ActiveIncomeModel();
  }
  static const TRetireCustomExpense* Expense(TfrmGapAnalysis& aGap) {
    TRetireNeedBase* need = Need(aGap);
    return need && need->CustomExpenses().Count() > 0 ? need->CustomExpenses().Items(0) : nullptr;
  }
  static const TCustomPromptData* Prompt(TfrmGapAnalysis& aGap) {
    TPensionAccount* pension = Jane(aGap).Pension();
    return pension ? pension->Custom().Prompts().GetByName(kSickLeave) : nullptr;
  }
};

// The claim the account pays: from the age the held scenario claims at
// (its first payment comes within that month), with a benefit.
void ExpectPaidFrom(TSocialSecurityAct& aAct, double aAge) {
  EXPECT_GT(aAct.StartDate(), 0);
  EXPECT_NEAR(aAct.SSStartAge(), aAge, 1.0 / 12);
  EXPECT_GT(aAct.InitialValue(), Currency());
}

// What one scenario item changes, read off the projection.
struct TMadeCurrentValue {
  const char* Name;
  std::function<double(TfrmGapAnalysis&)> Read;
};

TEST_F(GapScenarioMakeCurrent, ExpensesPromptsOptionAndIncomePercentStayAfterReopening) {
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    EnterJane(*gap, true, kGenericDBPlan);
    FMaster->CloseChildren();
    Pump();
  }
  // A special expense the client has, active.
  TdmMaster& master = GetMasterDM();
  master.DBAccess().ExecuteSQL(
      "insert into RETIREDISTINFO (CLIENT_ID, RETIREDISTNAME, IS_ACTIVE, PERSON_ID, DISTTYPE_ID, EVENTTYPE_ID, "
      "STARTAGE, ENDMETHOD_ID, ENDYEARS, DISTVALUE, ANNUALINCREASE, TAXABLE) values (" +
          std::to_string(master.ClientID()) + ", 'New roof', 'T', 0, 0, 0, 70, 3, 1, 20000, 0, 'F')",
      true);

  const std::vector<TMadeCurrentValue> values = {
      {"special expense active", [](TfrmGapAnalysis& g) { return Expense(g) ? double(Expense(g)->Active()) : -1; }},
      {"sick-leave prompt",
       [](TfrmGapAnalysis& g) { return Prompt(g) ? Prompt(g)->Value().AsDouble() : -1; }},
      {"defined-benefit option",
       [](TfrmGapAnalysis& g) { return Jane(g).DBAct() ? Jane(g).DBAct()->ActiveOptionID() : -1; }},
      {"income need percent", [](TfrmGapAnalysis& g) {
         auto* percent = dynamic_cast<TRetireIncomePercentModel*>(Need(g));
         return percent ? percent->FirstRetired() : -1;
       }}};
  std::vector<double> made;
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    TfrmGapScenarios* editor = calcs->Scenarios();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(Expense(*gap), nullptr);
    ASSERT_TRUE(Expense(*gap)->Active());
    ASSERT_NE(Prompt(*gap), nullptr);
    TDBAccount* db = Jane(*gap).DBAct();
    ASSERT_NE(db, nullptr);
    int otherOption = -1;
    for (TDBActBaseOption* option : db->Options())
      if (option->OptionID() != db->ActiveOptionID()) otherOption = option->OptionID();
    ASSERT_GE(otherOption, 0);
    ASSERT_TRUE(editor->ScenarioConfig()->ShowIncomePercentMethod());
    std::vector<double> current;
    for (const TMadeCurrentValue& v : values) current.push_back(v.Read(*gap));
    {
      kui::ScriptedDialogs dialogs;
      dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Made current")});
      editor->AddScenario();
      ASSERT_TRUE(dialogs.allAnswered());
    }
    const int id = editor->ActiveScenarioID();
    TScenarioDataItems& items = *editor->GetActiveScenarioData();
    items.Add(radtSpecialExpenseActive, Expense(*gap)->ID(), Variant(false));
    items.Add(rsdtClientDBCustomField, kGenericDBPlan, Variant(current[1] + 120), kSickLeave);
    items.Add(rsdtClientDBOption, Variant(otherOption));
    items.Add(rsdtIncomePercentFirst, Variant(current[3] + 7.5));
    editor->SetActiveScenarioID(0);
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].Read(*gap), current[i]) << values[i].Name;
    editor->SetActiveScenarioID(id);
    for (const TMadeCurrentValue& v : values) made.push_back(v.Read(*gap));
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NE(made[i], current[i]) << values[i].Name;

    kui::ScriptedDialogs ask;
    ask.expect({kui::ScriptedDialogs::Kind::Message, mrYes});
    qobject_cast<QToolButton*>(editor->Control("btnSaveAsCurrent"))->click();
    Pump();
    EXPECT_TRUE(ask.allAnswered());
    EXPECT_EQ(editor->ActiveScenarioID(), 0);
    // The current data now is the scenario's.
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].Read(*gap), made[i]) << values[i].Name;
    TDBDataSet& pension = gap->PenData()->dsqPension();
    EXPECT_DOUBLE_EQ(pension.FieldByName("CLIENT_NEED").AsFloat(), made[3]);
    SaveAndClose();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  for (const auto& [name, id] : calcs->Scenarios()->GetScenarios()) EXPECT_NE(name, "Made current");
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].Read(*gap), made[i]) << values[i].Name;
  FMaster->CloseChildren();
  Pump();
}

TEST_F(GapScenarioMakeCurrent, AFederalClientGetsEachTSPAmountInItsOwnMethod) {
  // A FERS client on the IRS tables whose TSP takes a percent of pay; the
  // scenario puts the Roth TSP on dollars.
  TdmMaster& master = GetMasterDM();
  master.DBAccess().ExecuteSQL(
      "update PERSONINFO set DOB='1975-03-15', PAYCHECKVALUE=3000, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
      "ENTEREDPLANDATE='2000-09-01', FEDTSPBALANCE=100000, FEDTSPPERCENT=5, FEDTSPDOLLAR=0, TSPCONTRIBMETHOD_ID=0, "
      "FEDTSPUSEROTHACT='T', FEDTSPROTHBALANCE=20000, FEDTSPROTHPERCENT=2, FEDTSPROTHDOLLAR=100, "
      "DCEEROTHCONTRIBMETHOD_ID=0, LIFEEXPECTMETHOD=0 where CLIENT_ID=" +
          std::to_string(master.ClientID()) + " and PERSON_TYPE_ID=0",
      true);
  master.RefreshData();
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    auto* federal = dynamic_cast<TFederalAccount*>(Jane(*gap).Pension());
    ASSERT_NE(federal, nullptr);
    // The TSP page gives both accounts one method; a scenario may part them.
    ASSERT_EQ(federal->TSPAct().ContribMethod(), 0);
    ASSERT_TRUE(federal->TSPRothAct().Active());
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    TfrmGapScenarios* editor = calcs->Scenarios();
    ASSERT_NE(editor, nullptr);
    {
      kui::ScriptedDialogs dialogs;
      dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Save more")});
      editor->AddScenario();
      ASSERT_TRUE(dialogs.allAnswered());
    }
    const int id = editor->ActiveScenarioID();
    TScenarioDataItems& items = *editor->GetActiveScenarioData();
    items.Add(rsdtClientDCPreTaxContribPercent, Variant(8.0));
    items.Add(rsdtClientDCRothContribMethod, Variant(1));
    items.Add(rsdtClientDCRothContribDollar, Variant(250.0));
    editor->SetActiveScenarioID(0);
    editor->SetActiveScenarioID(id);
    ASSERT_DOUBLE_EQ(federal->TSPAct().ContribPercent(), 8);
    ASSERT_EQ(federal->TSPRothAct().ContribMethod(), 1);
    ASSERT_EQ(federal->TSPRothAct().ContribDollar(), Currency(250));
    TDBDataSet& client = master.GetCSDataset(csClient);
    const bool lifeAgeNull = client.FieldByName("LIFEEXPECTAGE").IsNull();
    const bool lifeOffsetNull = client.FieldByName("LIFEEXPECTOFFSET").IsNull();
    const bool percentileNull = client.FieldByName("LifeExpectPercentile").IsNull();
    kui::ScriptedDialogs ask;
    ask.expect({kui::ScriptedDialogs::Kind::Message, mrYes});
    qobject_cast<QToolButton*>(editor->Control("btnSaveAsCurrent"))->click();
    Pump();
    EXPECT_TRUE(ask.allAnswered());
    EXPECT_DOUBLE_EQ(client.FieldByName("FedTSPPercent").AsFloat(), 8);
    EXPECT_DOUBLE_EQ(client.FieldByName("FedTSPRothDollar").AsFloat(), 250);
    // The Roth TSP keeps its own method; the plan account's Roth column is not the TSP's.
    EXPECT_EQ(client.FieldByName("TSPRothContribMethod_ID").AsInteger(), 1);
    EXPECT_EQ(client.FieldByName("TSPContribMethod_ID").AsInteger(), 0);
    EXPECT_EQ(client.FieldByName("DCEERothContribMethod_ID").AsInteger(), 0);
    // The amounts of the methods not chosen are left as they were.
    EXPECT_DOUBLE_EQ(client.FieldByName("FedTSPDollar").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(client.FieldByName("FedTSPRothPercent").AsFloat(), 2);
    // On the IRS tables: no life-expectancy column is written.
    EXPECT_EQ(client.FieldByName("LIFEEXPECTMETHOD").AsInteger(), 0);
    EXPECT_EQ(client.FieldByName("LIFEEXPECTAGE").IsNull(), lifeAgeNull);
    EXPECT_EQ(client.FieldByName("LIFEEXPECTOFFSET").IsNull(), lifeOffsetNull);
    EXPECT_EQ(client.FieldByName("LifeExpectPercentile").IsNull(), percentileNull);
    SaveAndClose();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  // Reopened, each TSP account contributes by its own method, and the TSP
  // page shows each account's amount in it.
  auto* federal = dynamic_cast<TFederalAccount*>(Jane(*gap).Pension());
  ASSERT_NE(federal, nullptr);
  EXPECT_EQ(federal->TSPAct().ContribMethod(), 0);
  EXPECT_DOUBLE_EQ(federal->TSPAct().ContribPercent(), 8);
  EXPECT_EQ(federal->TSPRothAct().ContribMethod(), 1);
  EXPECT_EQ(federal->TSPRothAct().ContribDollar(), Currency(250));
  TframeFedClientTSP* tsp = ShowPage<TframeFedClientTSP>(*gap);
  ASSERT_NE(tsp, nullptr);
  EXPECT_TRUE(tsp->Shown(tsp->PreTax().Percent));
  EXPECT_FALSE(tsp->Shown(tsp->PreTax().Dollar));
  EXPECT_TRUE(tsp->Shown(tsp->Roth().Dollar));
  EXPECT_FALSE(tsp->Shown(tsp->Roth().Percent));
  EXPECT_EQ(federal->TSPRothAct().ContribMethod(), 1);
  // Choosing the page's method gives it to both accounts again.
  Choose(*tsp->dbicbContribMethod(), 1);
  EXPECT_EQ(federal->TSPAct().ContribMethod(), 1);
  EXPECT_EQ(federal->TSPRothAct().ContribMethod(), 1);
  Choose(*tsp->dbicbContribMethod(), 0);
  EXPECT_EQ(federal->TSPRothAct().ContribMethod(), 0);
  EXPECT_TRUE(master.GetCSDataset(csClient).FieldByName("TSPRothContribMethod_ID").IsNull());
  EXPECT_EQ(Jane(*gap).RetireLifeExpectMethod(), lemIRSTables);
  TDBDataSet& client = master.GetCSDataset(csClient);
  EXPECT_DOUBLE_EQ(client.FieldByName("FedTSPPercent").AsFloat(), 8);
  EXPECT_DOUBLE_EQ(client.FieldByName("FedTSPRothDollar").AsFloat(), 250);
  FMaster->CloseChildren();
  Pump();
}

// A client claiming through a stored claiming scenario: the editor lists the
// client's stored scenarios, a what-if paying from another one claims
// through it, going back to the current data claims through the client's
// own again, and Make Current stores the what-if's choice.
TEST_F(GapScenarioMakeCurrent, AClaimingScenarioChosenInAScenarioIsPaidAndMadeCurrent) {
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    EnterJane(*gap, true);
    FMaster->CloseChildren();
    Pump();
  }
  // Born 15 March 1966 (full retirement age 67): a retirement claim at 65
  // and 3 months, 21 months early, or at 70, 36 months late. Each stored
  // claim carries the monthly benefit it pays (a PIA of $2,345 less 5/9 % a
  // month early, or plus 2/3 % a month late), as the claiming calculator
  // stores it: a claim stored with none pays nothing.
  TdmSocialSecData& ss = GetSocialSecDataDM();
  ss.LoadClient(GetMasterDM().ClientID(), nullptr);
  ss.dsqSocialSect().Edit();
  ss.dsqSocialSect().FieldByName("ClientSSFRA").SetAsFloat(2345);
  ss.dsqSocialSect().FieldByName("Storage").SetAsString(
      "[Scenario1]\nScenarioID=1\nScenarioTagName=Claim at 65\nClientActionCount=1\nClientAction0=0|2031-06-01|2071.40\n"
      "[Scenario2]\nScenarioID=2\nScenarioTagName=Claim at 70\nClientActionCount=1\nClientAction0=0|2036-03-01|2907.80\n");
  ss.SaveClient(GetMasterDM().ClientID(), nullptr);
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
    ASSERT_NE(person, nullptr);
    Choose(*person->dbicbSSStartMethod(), static_cast<int>(sssmScenario));
    Choose(*person->dbicbSocialSecurityModels(), 1);
    SaveAndClose();
  }
  const auto heldID = [](TfrmGapAnalysis& aGap) {
    const TSSScenario* held = Jane(aGap).SocialSecurity().StoredScenario();
    return held ? held->ID() : -1;
  };
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    ASSERT_EQ(Jane(*gap).SocialSecurity().StartMethod(), sssmScenario);
    ASSERT_EQ(heldID(*gap), 1);
    TframeFederalCalcs* calcs = ShowCalculations(*gap);
    ASSERT_NE(calcs, nullptr);
    TfrmGapScenarios* editor = calcs->Scenarios();
    ASSERT_NE(editor, nullptr);
    auto* chooser = qobject_cast<kui::ChoiceEdit*>(editor->Control("icbClientSSScenario"));
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->count(), 3);
    EXPECT_EQ(chooser->itemText(0), "None");
    EXPECT_EQ(chooser->itemData(2).toInt(), 2);
    EXPECT_EQ(chooser->Value().toInt(), 1);
    {
      kui::ScriptedDialogs dialogs;
      dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Claim at 70")});
      editor->AddScenario();
      ASSERT_TRUE(dialogs.allAnswered());
    }
    const int id = editor->ActiveScenarioID();
    editor->GetActiveScenarioData()->Add(rsdtClientSSScenario, Variant(2));
    editor->SetActiveScenarioID(0);
    EXPECT_EQ(heldID(*gap), 1);
    ExpectPaidFrom(Jane(*gap).SocialSecurity(), 65.25);
    // The current data's choice is the client's own: no what-if holds it,
    // so a change on the person page would be seen.
    EXPECT_FALSE(Jane(*gap).SocialSecurity().ChosenScenarioID().has_value());
    editor->SetActiveScenarioID(id);
    EXPECT_EQ(heldID(*gap), 2);
    EXPECT_EQ(Jane(*gap).SocialSecurity().ChosenScenarioID(), std::optional<int>(2));
    EXPECT_EQ(chooser->Value().toInt(), 2);
    // The projection claims through the what-if's scenario: its claim in March 2036.
    const TSSScenario* held = Jane(*gap).SocialSecurity().StoredScenario();
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->Client().Actions().Count(), 1);
    EXPECT_EQ(DateOf(held->Client().Actions().First()->Date()), EncodeDate(2036, 3, 1));
    ExpectPaidFrom(Jane(*gap).SocialSecurity(), 70);

    kui::ScriptedDialogs ask;
    ask.expect({kui::ScriptedDialogs::Kind::Message, mrYes});
    qobject_cast<QToolButton*>(editor->Control("btnSaveAsCurrent"))->click();
    Pump();
    EXPECT_TRUE(ask.allAnswered());
    EXPECT_EQ(GetMasterDM().GetCSDataset(csClient).FieldByName("SSModelID").AsInteger(), 2);
    SaveAndClose();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EXPECT_EQ(heldID(*gap), 2);
  ExpectPaidFrom(Jane(*gap).SocialSecurity(), 70);
  TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->dbicbSocialSecurityModels()->currentData().toInt(), 2);
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
