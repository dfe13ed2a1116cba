// The plan scripts of a client's plan in the running Gap Analysis window:
// the scripters of the plan's calculations hold the projection, settings,
// plan catalogue and Social Security libraries, and a script on one of them
// reaches the program's own projection context through them.
#include <gtest/gtest.h>

#include "pension/db_account.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/pension_plan.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "shell/main/gap_window_session.h"

namespace kivu {
namespace {

using namespace kivu::test;

class GapPlanScriptLibraries : public GapWindowSession {};

TEST_F(GapPlanScriptLibraries, TheClientsPlanScriptsReachTheProjectionLibraries) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true, 900);  // the generic defined-benefit plan, whose scripts run in the projection
  TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
  ASSERT_NE(centre, nullptr);
  auto& jane = dynamic_cast<TRetirePerson&>(gap->RetireCalcs()->Client());
  ASSERT_NE(jane.DBAct(), nullptr);
  TPensionPlan* plan = jane.DBAct()->Plan();
  ASSERT_NE(plan, nullptr);
  TCustomPensionCalc* calc = plan->CustomPensionCalcs().ByIndex(0);
  ASSERT_NE(calc, nullptr);
  for (const char* name : {"RetireCalcClass", "RetireSettingsClass", "PensionFunctions", "SocialSecurityTypes"})
    EXPECT_TRUE(calc->Scripter().HasLibrary(name)) << name;

  // A scripter of the plan's kind given the window's projection context.
  TatPascalScripter scripter;
  scripter.SetOptionExplicit(true);
  AddScriptLibraries(scripter, skPlanCalculation);
  scripter.AddObject("Calcs", gap->RetireCalcs());
  scripter.SetSourceCode(
      "function Test: string;\r\nbegin\r\n"
      "  Result := Calcs.Client.FirstName + ' ' + Calcs.Settings.TSPActName + ' ' + "
      "BoolToStr(GetIsFederalPlan(Calcs.Client.PlanID), True);\r\nend;");
  EXPECT_EQ(scripter.ExecuteFunction("Test").AsString(), "Jane Federal Savings Plan False");
}

}  // namespace
}  // namespace kivu
