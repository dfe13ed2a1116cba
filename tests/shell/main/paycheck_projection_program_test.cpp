// The paycheck projections as the adviser reaches them: "Projections" of
// the paycheck calculator opened from the main window shows the projection
// view with the registered result pages in place of the paycheck controls,
// its settings page is the projection's chart options, and "Paycheck Data
// Editor" saves the projection's data (the person's inputs and the other
// savings accounts in the embedded database) and returns to the paycheck.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QSplitter>
#include <QTabWidget>

#include "calculators/paycheck/projection/pay_proj_acts_window.h"
#include "calculators/paycheck/projection/pay_proj_input_frame.h"
#include "calculators/paycheck/projection/pay_proj_window.h"
#include "calculators/paycheck/window/pay_calc_window.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "datamodules/other_acts_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "engine/retire_calcs.h"
#include "pension/dc_account.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck.h"
#include "plans/plan/pension_plan.h"
#include "db/access/db_access.h"
#include "datamodules/employer_dm.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/paycheck_program_session.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"

namespace kivu {
namespace {

using namespace kivu::test;

using PaycheckProjectionProgram = PaycheckProgramSession;

TEST_F(PaycheckProjectionProgram, ProjectionsShowsTheProjectionViewAndTheDataEditorSavesIt) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->actProjection()->isVisible());
  ASSERT_TRUE(window->actProjection()->isEnabled());

  window->actProjection()->trigger();
  Pump();
  TfrmPaycheckProjections* projections = window->Projections();
  ASSERT_NE(projections, nullptr);
  EXPECT_TRUE(window->ShowingProjections());
  EXPECT_EQ(window->DefaultSetup(), "Paycheck:Projection's Chart Options");
  EXPECT_FALSE(window->findChild<QSplitter*>("splData")->isVisibleTo(window));
  // The result pages start-up registers, in their order.
  ASSERT_EQ(projections->Pages()->count(), 3);
  EXPECT_EQ(projections->Pages()->tabText(0), "Accumulation && Distribution Charts");
  EXPECT_EQ(projections->Pages()->tabText(1), "Accumulation && Distribution Grids");
  EXPECT_EQ(projections->Pages()->tabText(2), "Cost of Waiting");
  ASSERT_FALSE(projections->CalcPages().empty());  // the shown tab's page is made
  EXPECT_EQ(&projections->InputFrame()->ActivePaycheck(), &window->DataModule().Paycheck(csClient, pitCurrent));
  EXPECT_FALSE(window->actViewCharts()->isEnabled());
  EXPECT_FALSE(window->actConvertW4()->isEnabled());
  EXPECT_TRUE(window->PreparePrint());

  // The adviser enters a retirement age and an other account.
  TframePayProjInput& input = *projections->InputFrame();
  input.RetireAge()->SetValue(61);
  input.ChangeStep(true);
  EXPECT_TRUE(window->DataChanged());
  kui::ScriptedDialogs dialogs;
  kui::Dialogs::install(&dialogs);
  input.ShowActEditor();
  TfrmPayProjActs* acts = input.OtherActsWindow();
  ASSERT_NE(acts, nullptr);
  const int before = acts->Rows().Count();
  acts->AddRow();
  acts->EditBalance(before, Currency(15000));
  acts->EditName(before, "Credit Union IRA");
  acts->Commit();
  acts->hide();
  EXPECT_TRUE(dialogs.allAnswered());

  window->actPaychecks()->trigger();
  Pump();
  EXPECT_FALSE(window->ShowingProjections());
  EXPECT_TRUE(window->findChild<QSplitter*>("splData")->isVisibleTo(window));
  EXPECT_EQ(window->DefaultSetup(), "Paycheck:Calculator");
  EXPECT_EQ(GetMasterDM().GetCSDataset(csClient).FieldByName("RetireAge").AsInteger(), 61);

  // The savings accounts went through the other-accounts module.
  TdmPayCalc reread;
  TSavingsActs& saved = reread.RetireCalcs().SavingsActs();
  reread.OtherActs().LoadLiteSavingsActs(0, csClient, saved);
  bool found = false;
  for (TSavingsAct* act : saved)
    if (act->Name() == "Credit Union IRA") {
      found = true;
      EXPECT_EQ(act->Balance(), Currency(15000));
      EXPECT_GT(act->ActID(), 0);
    }
  EXPECT_TRUE(found);

  // Shown again, the view keeps its pages and reloads the client.
  window->actProjection()->trigger();
  Pump();
  EXPECT_EQ(window->Projections(), projections);
  EXPECT_TRUE(window->ShowingProjections());
  EXPECT_EQ(input.RetireAge()->Value(), 61.0);
}

// An employer file that names no plan of its own gives the client the
// library's 403(b) plan: a defined-contribution account whose plan loads
// without the warning of a plan the library does not have, with loans and
// the Roth account the plan opens.
TEST_F(PaycheckProjectionProgram, TheProjectedAccountIsTheLibrarys403bPlan) {
  TfrmPayCalc* window = Open();
  ASSERT_NE(window, nullptr);
  window->actProjection()->trigger();
  Pump();
  ASSERT_NE(window->Projections(), nullptr);
  auto& client = static_cast<TRetirePerson&>(window->DataModule().RetireCalcs().Client());
  EXPECT_EQ(client.PlanID(), kPayProjDefaultPlanID);
  TDCAccount* tsa = client.DCAct();
  ASSERT_NE(tsa, nullptr);
  TDCPlan* plan = tsa->DCPlan();
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->PlanID(), 426);
  EXPECT_EQ(plan->PlanWarning(), "");
  EXPECT_TRUE(plan->PreTaxAllowsLoans());
  EXPECT_TRUE(plan->RothAllowsLoans());
  window->actPaychecks()->trigger();
  Pump();
}

}  // namespace
}  // namespace kivu
