// "Show Script Log..." in the running program: the real main window opens
// the one script log, a second click brings the same window, and a debug
// message a plan script sends while its plan loads shows in it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QToolButton>

#include "db/schema/current_schema_template.h"
#include "plans/plan/pension_plan.h"
#include "shared/cmdline.h"
#include "shell/main/master_form.h"
#include "shell/startup_registration.h"
#include "shell/tools/script_log_form.h"
#include "script/functions/scripted_functions.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/ribbon.h"
#include "ui/grid/grid_model.h"

namespace kivu {
namespace {

class ScriptLogCommand : public test::CurrentSchemaFixture {
protected:
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    RegisterStartupServices();
    // The "Debug" tab shows in debug mode.
    SetCommandLine(std::vector<std::string>{"kivu", "/debug"});
    FMaster = std::make_unique<TfrmMaster>();
    FMaster->UpdateMenuControls(false, true);  // as before the login
    // The developer tab is an administrator's.
    TLoggedInAgent admin;
    admin.AdminRights = true;
    FMaster->SetLoggedInAgent(admin);
  }
  void TearDown() override {
    FMaster.reset();
    SetCommandLine(std::vector<std::string>{"kivu"});
    CurrentSchemaFixture::TearDown();
  }
  void ShowScriptLog() {
    QAction* action = FMaster->findChild<QAction*>("actShowScriptLog");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Show Script Log...");
    EXPECT_TRUE(action->isVisible());
    auto* button = qobject_cast<QToolButton*>(FMaster->RibbonBar().ItemByName("dxbShowScriptLog"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->defaultAction(), action);
    button->click();
    QCoreApplication::processEvents();
  }
  std::unique_ptr<TfrmMaster> FMaster;
};

TEST_F(ScriptLogCommand, OpensOneWindowThatShowsAPlanScriptsMessageWhileThePlanLoads) {
  ShowScriptLog();
  QPointer<TfrmScriptLog> log = FMaster->ScriptLog();
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->isVisible());
  EXPECT_EQ(log->parentWidget(), FMaster.get());
  ShowScriptLog();
  EXPECT_EQ(FMaster->ScriptLog(), log.data());
  EXPECT_EQ(FMaster->findChildren<TfrmScriptLog*>().size(), 1);

  TDCPlan plan;
  plan.SetPlanName("County Plan");
  plan.CustomPensionCalcs().AddCalc(cpcInitPensionPlan, true,
                                    "procedure InitializePlan;\nbegin\n  DebugMessage('County Plan loading');\nend;",
                                    nullptr);
  plan.InitializePlan();
  log->UpdateTimer(TfrmScriptLog::lsPension)->Tick();
  kui::GridModel& grid = *log->LogModel(TfrmScriptLog::lsPension);
  ASSERT_EQ(grid.recordCount(), 1);
  EXPECT_EQ(grid.value(0, TfrmScriptLog::clmCaption).AsString(), "County Plan loading");

  // Closing frees the window and the main window forgets it; the hooks go with it.
  log->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(log.isNull());
  EXPECT_EQ(FMaster->ScriptLog(), nullptr);
  EXPECT_FALSE(HasPensionScriptListener());
  ShowScriptLog();
  EXPECT_NE(FMaster->ScriptLog(), nullptr);
}

}  // namespace
}  // namespace kivu
