// A tax script that fails inside the paycheck's calculation.
#include <gtest/gtest.h>

#include "paycheck/paycheck.h"
#include "paycheck_test_support.h"
#include "script/engine/script_errors.h"

namespace kivu::test {
namespace {

TEST(PaycheckScriptError, AFailingStateScriptPropagatesAndLeavesThePaycheckChanged) {
  RegisterTaxScriptLibraries();
  TFixtureTaxLibrary library = FederalFixtureLibrary();
  library.Tables[90] = [](TTaxTable& aTable) {
    aTable.SetTableName("Failing");
    aTable.SetIsState(true);
    TTaxYear& year = aTable.Years().Add(1, "2026");
    year.SetScriptText(
        "procedure BeforeCalculate;\r\n"
        "var a: Integer;\r\n"
        "begin\r\n"
        "  a := 0;\r\n"
        "  a := 10 div a;\r\n"
        "end;\r\n");
    AddStatus(year, 1, "S", "Single", {{-1, 0, 5, 0}});
  };
  TTaxTables& previous = TaxTables();
  TTaxTables tables(&library);
  SetGlobalTaxTables(&tables);
  {
    TPaycheckConfig config;
    TEmployer employer;
    MakeBiweeklyEmployer(employer);
    employer.HiddenFields().SetHideStateTaxes(false);
    TPaycheck pay(&config);
    pay.SetEmployer(&employer);
    pay.SetStateMethod(smUseCustomState);
    pay.SetStateTaxTableID(90);
    pay.SetFedStatus("S");
    pay.SetIncome(2000);
    try {
      pay.Calculate();
      ADD_FAILURE() << "no script error";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("Division by zero"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(pay.Calculating());
    EXPECT_TRUE(pay.Changed());  // the next read recalculates, never half-computed lines
  }
  SetGlobalTaxTables(&previous);
}

}  // namespace
}  // namespace kivu::test
