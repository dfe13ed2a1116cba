// A custom plan whose employer matches in tiers, entered through the custom
// plan editor: Jane on that plan, putting in 6% of her pay, gets the tiered
// match on every paycheck of the projection.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>

#include "datamodules/custom_pension_plans_dm.h"
#include "gap/entry/frames/retire_plan_contrib_layout_editor.h"
#include "gap/input/pages/plan_dc_editors.h"
#include "pension/dc_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/model_enums.h"
#include "plans/plan/pension_plan.h"
#include "shell/main/custom_plans_form.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class CustomPlanTiersProjection : public GapWindowSession {};

TEST_F(CustomPlanTiersProjection, AHundredPercentUpToThreeAndHalfUpToFiveIsDepositedOnEachPaycheck) {
  int id = -1;
  {
    TfrmCustomPensionPlans editor(FMaster.get());
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Input, mrOk, QString("Tiered Match Plan")});
    editor.NewButton().click();
    id = editor.PlanID();
    ASSERT_GE(id, 0);
    editor.TierMethodCombo().setCurrentIndex(etmPercentMatching);
    QTableWidget& tiers = editor.TierTable();
    for (const auto& [upTo, rate] : {std::pair{3.0, 100.0}, std::pair{5.0, 50.0}}) {
      editor.AddTierButton().click();
      tiers.item(tiers.rowCount() - 1, 0)->setData(Qt::EditRole, upTo);
      tiers.item(tiers.rowCount() - 1, 1)->setData(Qt::EditRole, rate);
    }
    ASSERT_TRUE(editor.SavePlan());
  }
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, false, id);
  TframeFedClientPension* plan = ShowPage<TframeFedClientPension>(*gap);
  ASSERT_NE(plan, nullptr);
  TRetirePlanContribLayoutEditor* contrib = plan->DCEditors()->EditPreTaxContrib();
  ASSERT_NE(contrib, nullptr);
  Type(*contrib->PercentEdit(), "6");
  kui::PageControl& tabs = *gap->pgCtrl();
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.pageCaption(i) == "Calculations") tabs.setCurrentIndex(i);
  Pump();

  TDCAccount* dc = static_cast<TRetirePerson&>(gap->RetireCalcs()->Client()).DCAct();
  ASSERT_NE(dc, nullptr);
  ASSERT_NE(dc->DCPlan(), nullptr);
  EXPECT_EQ(dc->DCPlan()->PlanID(), id);
  EXPECT_EQ(dc->DCPlan()->ERContrib().TierMethod(), etmPercentMatching);
  EXPECT_EQ(dc->DCPlan()->ERContrib().Tiers().Count(), 2);
  EXPECT_TRUE(dc->DCPlan()->ERContrib().HasERContrib());
  // Each paycheck's 6% is matched 100% on its first 3% and 50% on the next
  // 2%: two-thirds of what she puts in. The first paycheck of the projection
  // (6,695.00, her 6,500.00 with the year's raise) puts in 401.70 and gets
  // 200.85 + 66.95 = 267.80.
  int rows = 0;
  for (const TPreRetireBalance* row : dc->PreRetireValues().ItemizedValues()) {
    if (row->EEContrib() <= Currency()) continue;
    if (rows++ == 0) {
      EXPECT_EQ(row->EEContrib(), Currency(401.70));
      EXPECT_EQ(row->ERContrib(), Currency(267.80));
    }
    EXPECT_NEAR(row->ERContrib().ToDouble(), row->EEContrib().ToDouble() * 4 / 6, 0.02)
        << FormatDateTime("yyyy-mm-dd", row->Date());
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace kivu
