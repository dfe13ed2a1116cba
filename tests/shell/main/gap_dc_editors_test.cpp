// The defined-contribution editors through the Gap Analysis window: Jane on
// the generic defined-contribution plan sees the pre-tax account with its
// contribution editor on her plan tab; a contribution typed there changes
// the Overview's retirement account and is stored with her, so it shows
// again after the window is closed and opened again. On the generic Roth
// 401(k) she sees both accounts, the mandatory deferral's note, and a Roth
// contribution is calculated and kept the same way. The generic plan's question
// "Contribute the maximum each year?", answered on the plan tab's question
// menu, runs the plan's configuration script: the yearly maximum, 60%
// before tax and 40% to the Roth account.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "gap/entry/frames/retire_plan_contrib_layout_editor.h"
#include "gap/input/pages/plan_dc_editors.h"
#include "gap/input/pages/plan_questions_menu.h"
#include "pension/dc_roth_account.h"
#include "pension/dc_account.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/layout_control.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapDCEditors : public GapWindowSession {
protected:
  std::vector<std::string> AccountLines(TfrmGapAnalysis& aGap) {
    kui::PageControl& tabs = *aGap.pgCtrl();
    for (int i = 0; i < tabs.count(); ++i)
      if (tabs.pageCaption(i) == "Calculations") tabs.setCurrentIndex(i);
    Pump();
    auto* overview = aGap.findChild<TfrmPensionOverview*>();
    EXPECT_NE(overview, nullptr);
    return overview ? overview->GroupLines("lgDCRetirementAccount") : std::vector<std::string>{};
  }
};

TEST_F(GapDCEditors, AContributionTypedOnThePlanTabChangesTheOverviewAndIsKept) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TframeFedClientPension* plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(plan->Group("lgDCEditors")->isShownInLayout());
  EXPECT_TRUE(plan->Group("lgDCEEPreTaxContrib")->isShownInLayout());
  EXPECT_TRUE(plan->Group("lgDCPreTaxDist")->isShownInLayout());
  // The generic plan takes Roth deferrals beside the pre-tax ones.
  EXPECT_TRUE(plan->Group("lgDCRothAct")->isShownInLayout());
  TRetirePlanContribLayoutEditor* contrib = plan->DCEditors()->EditPreTaxContrib();
  ASSERT_NE(contrib, nullptr);
  EXPECT_EQ(contrib->Group()->parentGroup(), plan->Group("lgDCEEPreTaxContrib"));
  Type(*contrib->PercentEdit(), "2");
  const std::vector<std::string> before = AccountLines(*gap);
  ASSERT_FALSE(before.empty());

  plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  contrib = plan->DCEditors()->EditPreTaxContrib();
  Type(*contrib->PercentEdit(), "12");
  auto* dc = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DCAct();
  ASSERT_NE(dc, nullptr);
  EXPECT_DOUBLE_EQ(dc->ElectivePercent(), 12);
  EXPECT_NE(AccountLines(*gap), before);

  FMaster->SaveData(false);
  Pump();
  FMaster->CloseChildren();
  Pump();
  TDBDataSet& row = GetMasterDM().GetCSDataset(csClient);
  EXPECT_DOUBLE_EQ(row.FieldByName("DCEEElective").AsFloat(), 12);
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  EXPECT_DOUBLE_EQ(plan->DCEditors()->EditPreTaxContrib()->GetPercentContrib(), 12);
  EXPECT_DOUBLE_EQ(static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DCAct()->ElectivePercent(), 12);
}

TEST_F(GapDCEditors, ARothPlansTwoAccountsAreShownCalculatedAndKept) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false, 907);
  TframeFedClientPension* plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(plan->Group("lgDCEditors")->isShownInLayout());
  EXPECT_TRUE(plan->Group("lgDCEEPreTaxContrib")->isShownInLayout());
  EXPECT_TRUE(plan->Group("lgDCRothAct")->isShownInLayout());
  EXPECT_TRUE(plan->Group("lgDCEERothContrib")->isShownInLayout());
  kui::LayoutItem* note = plan->Item("lliDCEEMandatoryContrib");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->isShownInLayout());
  EXPECT_TRUE(note->caption().contains("3%")) << note->caption().toStdString();
  TRetirePlanContribLayoutEditor* roth = plan->DCEditors()->EditRothContrib();
  ASSERT_NE(roth, nullptr);
  Type(*roth->PercentEdit(), "1");
  const std::vector<std::string> before = AccountLines(*gap);
  ASSERT_FALSE(before.empty());

  plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  Type(*plan->DCEditors()->EditRothContrib()->PercentEdit(), "7");
  auto* dc = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DCAct();
  ASSERT_NE(dc, nullptr);
  ASSERT_TRUE(dc->HasRothAct());
  EXPECT_NE(AccountLines(*gap), before);

  FMaster->SaveData(false);
  Pump();
  FMaster->CloseChildren();
  Pump();
  EXPECT_DOUBLE_EQ(GetMasterDM().GetCSDataset(csClient).FieldByName("DCEERothElective").AsFloat(), 7);
  gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  EXPECT_DOUBLE_EQ(plan->DCEditors()->EditRothContrib()->GetPercentContrib(), 7);
}

TEST_F(GapDCEditors, AnsweringTheMaximumQuestionOnThePlanTabSplitsTheMaximumAndANoRestoresThePercent) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false);
  TframeFedClientPension* plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(plan->QuestionsMenu()->ButtonShown());
  QMenu& menu = *plan->QuestionsMenu()->pumConfigQuestions();
  ASSERT_EQ(menu.actions().size(), 1);
  QAction* maximum = menu.actions()[0];
  EXPECT_EQ(maximum->text(), "Contribute the Maximum");
  ASSERT_TRUE(maximum->isCheckable());
  EXPECT_FALSE(maximum->isChecked());
  auto* dc = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DCAct();
  ASSERT_NE(dc, nullptr);
  EXPECT_EQ(dc->ContribMethod(), radmPercentOfPay);
  const std::vector<std::string> percent = AccountLines(*gap);
  ASSERT_FALSE(percent.empty());

  plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  plan->QuestionsMenu()->pumConfigQuestions()->actions()[0]->trigger();
  Pump();
  dc = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DCAct();
  ASSERT_NE(dc, nullptr);
  for (const std::string& e : dc->ScriptErrors()) ADD_FAILURE() << e;
  EXPECT_EQ(dc->ContribMethod(), radmMaximum);
  EXPECT_EQ(dc->RothAct().ContribMethod(), radmMaximum);
  EXPECT_DOUBLE_EQ(dc->PreTaxPercentOfMax(), 60);
  EXPECT_DOUBLE_EQ(dc->RothAct().RothPercentOfMax(), 40);
  EXPECT_NE(AccountLines(*gap), percent);

  plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  plan->QuestionsMenu()->pumConfigQuestions()->actions()[0]->trigger();
  Pump();
  dc = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DCAct();
  EXPECT_EQ(dc->ContribMethod(), radmPercentOfPay);
  EXPECT_EQ(dc->RothAct().ContribMethod(), radmPercentOfPay);
  EXPECT_EQ(AccountLines(*gap), percent);
}

}  // namespace
}  // namespace kivu
