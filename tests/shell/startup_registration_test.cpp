#include "shell/startup_registration.h"

#include <gtest/gtest.h>

#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"

namespace kivu {
namespace {

TEST(StartupRegistrationTest, PlanCalculationScriptersReceiveTheScriptLibraries) {
  RegisterStartupServices();
  TatPascalScripter scripter;
  AddScriptLibraries(scripter, skPlanCalculation);
  EXPECT_TRUE(scripter.HasLibrary("SysUtils"));
  EXPECT_TRUE(scripter.HasLibrary("ScriptedFunctions"));
  scripter.SetOptionExplicit(true);
  scripter.SetSourceCode("var S, M;\nprocedure Calculate;\nbegin\n  S := UpperCase('ok');\n  M := MoneyRound(2.344);\nend;");
  scripter.ExecuteSubroutine("Calculate");
  EXPECT_EQ(scripter.GetGlobal("S").AsString(), "OK");
  EXPECT_DOUBLE_EQ(scripter.GetGlobal("M").AsDouble(), 2.34);
}

}  // namespace
}  // namespace kivu
