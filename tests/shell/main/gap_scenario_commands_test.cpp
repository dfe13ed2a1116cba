// Commands of the scenario editor in the program: resetting the income
// adjustment of a stored scenario takes the change out of the scenario only
// (the client's own adjustment in the database stays as it was); the
// contribution-method popup opens only for an account with contribution
// settings, from each of its controls, and sets the account's method: in a
// scenario for the scenario, under the current data for the client.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_saving_values.h"
#include "gap/scenarios/frames/gap_scenarios.h"
#include "pension/federal_account.h"
#include "model/income_need/retire_need_base.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/dialogs.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapScenarioCommands : public GapWindowSession {
protected:
  static TfrmGapScenarios* ShowEditor(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") EXPECT_TRUE(tabs.setCurrentIndex(i));
    Pump();
    return aGap.ActiveCalcsPage() ? aGap.ActiveCalcsPage()->Scenarios() : nullptr;
  }
  void SaveAndClose() {
    FMaster->SaveData(false);
    Pump();
    FMaster->CloseChildren();
    Pump();
  }
  static double Adjustment(TfrmGapAnalysis& aGap) {
    TRetireNeedBase* need = aGap.RetireCalcs()->RetireValues().ActiveIncomeModel();
    return need ? need->PercentOffset() : -1;
  }
  // A FERS client whose TSP takes a percent of pay.
  static void MakeFERSClient() {
    GetMasterDM().DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1975-03-15', PAYCHECKVALUE=3000, PAYPERYEAR=26, PENSIONPLAN_ID=440, "
        "ENTEREDPLANDATE='2000-09-01', FEDTSPBALANCE=100000, FEDTSPPERCENT=5, TSPCONTRIBMETHOD_ID=0 where CLIENT_ID=" +
            std::to_string(GetMasterDM().ClientID()) + " and PERSON_TYPE_ID=0",
        true);
    GetMasterDM().RefreshData();
  }
  static TFederalAccount* Federal(TfrmGapAnalysis& aGap) {
    return dynamic_cast<TFederalAccount*>(static_cast<TRetirePerson&>(aGap.RetireCalcs()->Client()).Pension());
  }
  static std::string StoredAdjustment() {
    TDBAccess& db = GetMasterDM().DBAccess();
    auto tx = db.CreateTransaction(true);
    auto c = db.CreateCursor(tx.get(), "select INCOMEADJPERCENT from PensionInfo where Client_ID = " +
                                           std::to_string(GetMasterDM().ClientID()));
    c->Open();
    const std::string v = c->Eof() ? "<none>" : c->Fields(0).AsString();
    c.reset();
    tx->Commit();
    return v;
  }
};

TEST_F(GapScenarioCommands, ResettingTheIncomeAdjustmentOfAStoredScenarioLeavesTheClientsAdjustment) {
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    EnterJane(*gap, true);
    FMaster->CloseChildren();
    Pump();
  }
  // The income need in dollars, raised by 5 percent.
  GetMasterDM().DBAccess().ExecuteSQL("update PensionInfo set TaxNeutralIncomeNeedsMethod_ID = 1, INCOMEADJPERCENT = 5 "
                                      "where Client_ID = " + std::to_string(GetMasterDM().ClientID()),
                                      true);
  const std::string stored = StoredAdjustment();
  ASSERT_NE(stored, "<none>");
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    TfrmGapScenarios* editor = ShowEditor(*gap);
    ASSERT_NE(editor, nullptr);
    ASSERT_DOUBLE_EQ(Adjustment(*gap), 5);
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("No adjustment")});
    editor->AddScenario();
    ASSERT_TRUE(dialogs.allAnswered());
    editor->GetActiveScenarioData()->Add(rsdtAdjIncome, Variant(0.0));
    const int id = editor->ActiveScenarioID();
    editor->SetActiveScenarioID(0);
    editor->SetActiveScenarioID(id);
    ASSERT_DOUBLE_EQ(Adjustment(*gap), 0);
    SaveAndClose();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TfrmGapScenarios* editor = ShowEditor(*gap);
  ASSERT_NE(editor, nullptr);
  const auto scenarios = editor->GetScenarios();
  ASSERT_EQ(scenarios.back().first, "No adjustment");
  editor->SetActiveScenarioID(scenarios.back().second);
  ASSERT_TRUE(editor->GetActiveScenarioData()->TypeExists(rsdtAdjIncome));
  ASSERT_DOUBLE_EQ(Adjustment(*gap), 0);
  auto* reset = qobject_cast<QToolButton*>(editor->Control("btnChangeIncomeAdj"));
  ASSERT_NE(reset, nullptr);
  reset->click();
  Pump();
  // The scenario lost its change and shows the client's adjustment; the
  // client's row is as it was, in the window and after the save.
  EXPECT_FALSE(editor->GetActiveScenarioData()->TypeExists(rsdtAdjIncome));
  EXPECT_DOUBLE_EQ(Adjustment(*gap), 5);
  EXPECT_DOUBLE_EQ(gap->PenData()->dsqPension().FieldByName("INCOMEADJPERCENT").AsFloat(), 5);
  SaveAndClose();
  EXPECT_EQ(StoredAdjustment(), stored);
}

TEST_F(GapScenarioCommands, TheContributionPopupOpensOnlyForAnAccountWithContributionSettings) {
  {
    // Jane's defined-benefit plan has no plan account: nothing opens.
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    EnterJane(*gap, true);
    TfrmGapScenarios* editor = ShowEditor(*gap);
    ASSERT_NE(editor, nullptr);
    QWidget* button = editor->Control("btnClientDCPreTaxContribMaxMethod");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(editor->ContribMethodMenu(), nullptr);
    EXPECT_FALSE(editor->PopupContribMethod(button));
    qobject_cast<QToolButton*>(button)->click();
    Pump();
    EXPECT_FALSE(editor->ContribMethodMenu()->isVisible());
    // A control of no account opens nothing either.
    EXPECT_FALSE(editor->PopupContribMethod(editor->Control("btnSaveAsCurrent")));
    FMaster->CloseChildren();
    Pump();
  }
  MakeFERSClient();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TfrmGapScenarios* editor = ShowEditor(*gap);
  ASSERT_NE(editor, nullptr);
  TFederalAccount* federal = Federal(*gap);
  ASSERT_NE(federal, nullptr);
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("In dollars")});
    editor->AddScenario();
    ASSERT_TRUE(dialogs.allAnswered());
  }
  QWidget* button = editor->Control("btnClientDCPreTaxContribMaxMethod");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(editor->PopupContribMethod(button));
  QMenu& menu = *editor->ContribMethodMenu();
  const QList<QAction*> actions = menu.actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_TRUE(actions[0]->isChecked());
  EXPECT_EQ(actions[1]->text(), "Dollar per Paycheck");
  EXPECT_TRUE(actions[2]->isVisible());
  actions[1]->trigger();
  Pump();
  menu.hide();
  EXPECT_EQ(federal->TSPAct().ContribMethod(), 1);
  // The scenario keeps the method; the client's own data does not change.
  const TScenarioDataItem* method = editor->GetActiveScenarioData()->ByType(rsdtClientDCPreTaxContribMethod, false);
  ASSERT_NE(method, nullptr);
  EXPECT_EQ(method->Value().ToDouble(), 1);
  editor->SetActiveScenarioID(0);
  EXPECT_EQ(federal->TSPAct().ContribMethod(), 0);
  FMaster->CloseChildren();
  Pump();
}

// The maximum button, the "..." of either amount editor and Ctrl+Down in
// an amount editor each open the popup under their control, for the
// control's account.
TEST_F(GapScenarioCommands, EachContributionControlOpensThePopupForItsAccount) {
  MakeFERSClient();
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TfrmGapScenarios* editor = ShowEditor(*gap);
  ASSERT_NE(editor, nullptr);
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("Routes")});
    editor->AddScenario();
    ASSERT_TRUE(dialogs.allAnswered());
  }
  const auto ellipsis = [editor](const char* aEditor) {
    QWidget* amount = editor->Control(aEditor);
    EXPECT_NE(amount, nullptr);
    QAction* button = amount ? amount->findChild<QAction*>(QString(aEditor) + "Ellipsis") : nullptr;
    EXPECT_NE(button, nullptr) << aEditor;
    if (button) button->trigger();
  };
  const auto ctrlDown = [editor](const char* aEditor) {
    QWidget* amount = editor->Control(aEditor);
    EXPECT_NE(amount, nullptr);
    if (amount) QTest::keyClick(amount, Qt::Key_Down, Qt::ControlModifier);
  };
  struct TRoute {
    const char* Name;
    std::function<void()> Open;
  };
  const std::vector<TRoute> routes = {
      {"maximum button",
       [editor] { qobject_cast<QToolButton*>(editor->Control("btnClientDCPreTaxContribMaxMethod"))->click(); }},
      {"dollar editor's ellipsis", [&] { ellipsis("curClientDCPreTaxContribDollar"); }},
      {"percent editor's ellipsis", [&] { ellipsis("curClientDCPreTaxContribPercent"); }},
      {"Ctrl+Down in the percent editor", [&] { ctrlDown("curClientDCPreTaxContribPercent"); }},
  };
  QMenu& menu = *editor->ContribMethodMenu();
  for (const TRoute& route : routes) {
    menu.hide();
    Pump();
    route.Open();
    Pump();
    EXPECT_TRUE(menu.isVisible()) << route.Name;
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3) << route.Name;
    EXPECT_TRUE(actions[0]->isChecked()) << route.Name;
    EXPECT_FALSE(actions[1]->isChecked()) << route.Name;
  }
  // The last route's choice is the pre-tax account's.
  menu.actions()[1]->trigger();
  Pump();
  menu.hide();
  EXPECT_EQ(Federal(*gap)->TSPAct().ContribMethod(), 1);
  FMaster->CloseChildren();
  Pump();
}

// Under "Current Scenario" a method chosen in the popup is the client's own:
// it stays in the projection, becomes the current data, is in the client's
// record and is there after reopening.
TEST_F(GapScenarioCommands, AMethodChosenUnderTheCurrentDataBecomesTheClients) {
  MakeFERSClient();
  {
    TfrmGapAnalysis* gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    TfrmGapScenarios* editor = ShowEditor(*gap);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->ActiveScenarioID(), 0);
    ASSERT_EQ(Federal(*gap)->TSPAct().ContribMethod(), 0);
    ASSERT_TRUE(editor->PopupContribMethod(editor->Control("btnClientDCPreTaxContribMaxMethod")));
    QMenu& menu = *editor->ContribMethodMenu();
    menu.actions()[1]->trigger();
    Pump();
    menu.hide();
    EXPECT_EQ(Federal(*gap)->TSPAct().ContribMethod(), 1);
    const TScenarioDataItem* method = editor->GetActiveScenarioData()->ByType(rsdtClientDCPreTaxContribMethod, false);
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->Value().ToDouble(), 1);
    EXPECT_EQ(GetMasterDM().GetCSDataset(csClient).FieldByName("TSPContribMethod_ID").AsInteger(), 1);
    // A scenario added now starts from it, and leaving it keeps it.
    {
      kui::ScriptedDialogs dialogs;
      dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QStringLiteral("After")});
      editor->AddScenario();
      ASSERT_TRUE(dialogs.allAnswered());
    }
    EXPECT_EQ(Federal(*gap)->TSPAct().ContribMethod(), 1);
    editor->SetActiveScenarioID(0);
    EXPECT_EQ(Federal(*gap)->TSPAct().ContribMethod(), 1);
    SaveAndClose();
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_NE(Federal(*gap), nullptr);
  EXPECT_EQ(Federal(*gap)->TSPAct().ContribMethod(), 1);
  FMaster->CloseChildren();
  Pump();
}

}  // namespace
}  // namespace kivu
