// The quick tools in the running program: a client on the library's
// defined-benefit plan 156 opens the Gap Analysis window, goes to the
// Calculations page and finds the tool panels under the result page; a
// spouse included later gets the spouse's panels in place; a savings
// account's slider writes the account's "SavingsInfo" row and the result
// page on display is worked out again.
#include "shell/main/gap_window_session.h"

#include <QTest>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/other_acts_dm.h"
#include "engine/retire_saving_values.h"
#include "gap/results/frame/db_calc_base_frame.h"
#include "gap/scenarios/frames/quick_change_cash_act.h"
#include "gap/scenarios/frames/quick_change_person.h"
#include "gap/scenarios/frames/quick_change_plan.h"
#include "gap/scenarios/frames/quick_tool_page.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/track_bar.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapQuickTools : public GapWindowSession {
protected:
  void SetUp() override {
    GapWindowSession::SetUp();
    if (HasFatalFailure()) return;
    TdmMaster& master = GetMasterDM();
    master.DBAccess().ExecuteSQL(
        "update PERSONINFO set DOB='1966-03-15', PAYCHECKVALUE=6500, PAYPERYEAR=12, PENSIONPLAN_ID=156, "
        "ENTEREDPLANDATE='1996-09-01' where CLIENT_ID=" + std::to_string(master.ClientID()) +
            " and PERSON_TYPE_ID=0",
        true);
    master.SetShowSpouseDeleteWarningMsg(false);
    master.SetHasSpouse(false);
    master.DBAccess().ExecuteSQL(
        "update PENSIONINFO set SPOUSEMETHOD_ID=0 where CLIENT_ID=" + std::to_string(master.ClientID()), true);
    master.SetShowSpouseDeleteWarningMsg(true);
    master.RefreshData();
    ASSERT_FALSE(master.HasSpouse());
  }

  // The Calculations tab chosen, as a click on it does, with the queued
  // rebuild of the tool panels run.
  static TframeFederalCalcs* ShowCalculations(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") tabs.setCurrentIndex(i);
    Pump();
    return aGap.ActiveCalcsPage();
  }

  static std::vector<std::string> ShownPanels(TfrmGAQuickToolPage& aPage) {
    std::vector<std::string> captions;
    for (kui::DockPanel* panel : aPage.DockPanels())
      if (panel->Visible()) captions.push_back(panel->caption().toStdString());
    return captions;
  }

  static double StoredPreRetireInt(int aSavingsID) {
    TdmMaster& master = GetMasterDM();
    auto tx = master.DBAccess().CreateTransaction(false);
    auto c = master.DBAccess().CreateCursor(tx.get(), "select PreRetireInt from SavingsInfo where Savings_Id=:id");
    c->ParamByName("id").SetAsInteger(aSavingsID);
    c->Open();
    const double value = c->Eof() ? -1 : c->Fields(0).AsFloat();
    tx->Commit();
    return value;
  }
};

TEST_F(GapQuickTools, ToolPanelsUnderTheResultPageFollowTheClientsDataAndASavingsSliderIsStored) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  TfrmGAQuickToolPage& tools = *calcs->QuickToolPage();
  ASSERT_NE(calcs->ActiveCalculator(), nullptr);
  EXPECT_TRUE(tools.CalcPageParent()->isAncestorOf(calcs->ActiveCalculator()));
  std::vector<std::string> expected{"Jane", "Client Retire Plan", "Incomes"};
  const TRetireCalcSettings& settings = gap->RetireCalcs()->Settings();
  if (settings.UseDefaultAccumROR() || settings.UseDefaultPayoutROR()) expected.insert(expected.begin(), "Act. Default");
  EXPECT_EQ(ShownPanels(tools), expected);
  const std::vector<kui::DockPanel*> panels = tools.DockPanels();

  // A savings account of the client, in the projection and in "SavingsInfo"
  // (the window does not load the other accounts itself yet).
  TSavingsAct* act = gap->RetireCalcs()->SavingsActs().AddAccount(1);
  act->SetClientSpouseID(csClient);
  act->SetName("Brokerage");
  act->SetBalance(Currency(40000));
  act->SetPreRetireInt(5);
  gap->PenData()->OtherActs().AddLiteSavingsAct(*act, true);
  ASSERT_DOUBLE_EQ(StoredPreRetireInt(act->ActID()), 5);
  // Leaving the Calculations page and coming back lists the savings tool in
  // its place, without new panels.
  ShowPage<TframeFedClient>(*gap);
  calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  EXPECT_EQ(tools.DockPanels(), panels);
  expected.push_back("Retirement Investments");
  EXPECT_EQ(ShownPanels(tools), expected);

  // The savings panel slid out, its accumulation slider moved.
  kui::DockPanel* savings = tools.PanelOf(TframeGAQuickChangeSavingsAct::Class());
  ASSERT_NE(savings, nullptr);
  savings->slideOut();
  auto* tool = dynamic_cast<TframeGAQuickChangeSavingsAct*>(tools.ToolOf(TframeGAQuickChangeSavingsAct::Class()));
  ASSERT_NE(tool, nullptr);
  ASSERT_EQ(tool->Act(), act);
  EXPECT_EQ(tool->Row().Slider(qcsadtAccumROR)->value(), 50);
  TfrmDBCalcBaseFrame* page = calcs->ActiveCalculator();
  ASSERT_NE(page, nullptr);
  const int runs = gap->RetireCalcs()->RetireValues().CalculateCount();
  tool->Row().Slider(qcsadtAccumROR)->setValue(70);
  for (int i = 0; i < 100 && StoredPreRetireInt(act->ActID()) != 7; ++i) {
    QTest::qWait(10);
    Pump(1);
  }
  EXPECT_DOUBLE_EQ(StoredPreRetireInt(act->ActID()), 7);
  EXPECT_DOUBLE_EQ(act->PreRetireInt(), 7);
  // The result page on display was worked out again on the new rate.
  EXPECT_FALSE(page->Dirty());
  EXPECT_GT(gap->RetireCalcs()->RetireValues().CalculateCount(), runs);
  EXPECT_EQ(tools.QuickTools().Count(), 1);

  // The account, stored in the short form only, opens and calculates again:
  // the horizon a new row is given reads back as a horizon.
  const int actID = act->ActID();
  FMaster->CloseChildren();
  Pump();
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  ASSERT_NE(ShowCalculations(*gap), nullptr);
  const TSavingsAct* back = gap->RetireCalcs()->SavingsActs().ByActID(actID);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->PayoutTimeHorz(), rpth40Years);
  EXPECT_DOUBLE_EQ(back->PreRetireInt(), 7);
}

TEST_F(GapQuickTools, ASpouseIncludedLaterGetsTheSpousesPanelInPlace) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  TframeFederalCalcs* calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  TfrmGAQuickToolPage& tools = *calcs->QuickToolPage();
  const std::vector<kui::DockPanel*> panels = tools.DockPanels();
  ASSERT_EQ(panels.size(), 8u);
  kui::DockPanel* spousePanel = tools.PanelOf(TframeGAQuickChangeSpouse::Class());
  ASSERT_NE(spousePanel, nullptr);
  EXPECT_FALSE(spousePanel->Visible());

  TframeFedSetup* setup = ShowPage<TframeFedSetup>(*gap);
  ASSERT_NE(setup, nullptr);
  setup->lrbSpouseInclude()->click();
  Pump();
  TframeFedSpouse* spouse = ShowPage<TframeFedSpouse>(*gap);
  ASSERT_NE(spouse, nullptr);
  Type(*spouse->dbdteDOB(), "7/4/1968");
  Type(*spouse->dbspnPayPerYear(), "26");
  Type(*spouse->dbcurPayrollIncome(), "2750");
  // The pages after the spouse's open once the spouse has a plan.
  TframeFedSpousePension* plan = ShowPage<TframeFedSpousePension>(*gap);
  ASSERT_NE(plan, nullptr);
  Choose(*plan->dbicbPensionPlans(), 156);
  Type(*plan->dbdteDB_DOE(), "9/1/1998");
  calcs = ShowCalculations(*gap);
  ASSERT_NE(calcs, nullptr);
  EXPECT_EQ(tools.DockPanels(), panels);
  EXPECT_TRUE(spousePanel->Visible());
  kui::DockPanel* spousePlan = tools.PanelOf(TframeGAQuickChangeSpouseRetireAct::Class());
  ASSERT_NE(spousePlan, nullptr);
  EXPECT_TRUE(spousePlan->Visible());
  // In its sorted place: after the client's plan, before "Incomes".
  const std::vector<std::string> shown = ShownPanels(tools);
  const auto at = [&shown](const std::string& aCaption) {
    return std::find(shown.begin(), shown.end(), aCaption) - shown.begin();
  };
  EXPECT_LT(at("Client Retire Plan"), at(spousePanel->caption().toStdString()));
  EXPECT_LT(at(spousePanel->caption().toStdString()), at("Spouse Retire Plan"));
  EXPECT_LT(at("Spouse Retire Plan"), at("Incomes"));
}

}  // namespace
}  // namespace kivu
