#include <gtest/gtest.h>

#include "model/contrib/contrib_limit_tables.h"
#include "model/social_security/ss_year_consts.h"
#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "script/functions/scripted_functions.h"
#include "bindings/program_script_libraries.h"
#include "script/stdlib/script_stdlib.h"

namespace kivu {
namespace {

// After the start-up registration the script functions read the model's own
// wage-base and compensation-limit tables, in plan and in tax scripts alike.
TEST(ModelLimitTables, ScriptFunctionsReadTheModelTablesAfterStartUp) {
  RegisterScriptStandardLibraries();
  RegisterScriptedFunctionsLibrary();
  RegisterProgramScriptLibraries();
  struct Case {
    const char* Expr;
    double Expected;
    double Model;
  };
  const Case cases[] = {
      {"GetSSILForYear(1936)", 0, GetSSILForYear(1936).ToDouble()},
      {"GetSSILForYear(2026)", 184500, GetSSILForYear(2026).ToDouble()},
      {"GetSSILForYear(2027)", 190800, GetSSILForYear(2027).ToDouble()},
      {"GetAvgSSIL(3, 2026)", 176400, GetAvgSSIL(3, 2026).ToDouble()},
      {"GetSSILHighYear", 2026, static_cast<double>(GetSSILHighYear())},
      {"GetSSILInlfation", 3.418271, static_cast<double>(GetSSILInlfation())},
      {"AnnualCompensationLimit(2026)", 360000, TContribLimits::AnnualCompensationLimit(2026).ToDouble()},
      {"AnnualCompensationLimit(2027)", 369000, TContribLimits::AnnualCompensationLimit(2027).ToDouble()},
      // The published 2007 limit.
      {"AnnualCompensationLimit(2007)", 225000, TContribLimits::AnnualCompensationLimit(2007).ToDouble()},
      {"AnnualCompensationCOLA", 2.5202611042, TContribLimits::AnnualCompensationCOLA()},
      {"AnnualCompensationLastYear", 2026, LimitTableYear},
      {"AnnualCompensationAvgCOLANumYears", 18, LimitTableYear - FirstLimitTableYear},
  };
  for (int kind : {skPlanCalculation, skTaxTable}) {
    TatPascalScripter s;
    s.SetOptionExplicit(true);
    AddScriptLibraries(s, kind);
    for (const Case& c : cases) {
      s.SetSourceCode(std::string("function F: variant; begin Result := ") + c.Expr + "; end;");
      const double v = s.ExecuteFunction("F").AsDouble();
      EXPECT_NEAR(v, c.Expected, 5e-7) << c.Expr << " kind " << kind;
      EXPECT_DOUBLE_EQ(v, c.Model) << c.Expr;
    }
  }
}

}  // namespace
}  // namespace kivu
