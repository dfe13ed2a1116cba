// The vocabularies of the accumulation libraries and of the cash-account
// classes of "PensionAccountClass": classes with their ancestors, members in
// declaration order, constants and library values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/pension_fixture.h"
#include "bindings/accumulation_script_libraries.h"
#include "bindings/pension_account_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_vocabulary.h"

namespace kivu {
namespace {

using test::MemberNames;
using test::TClassMembers;

using script_rows::TScriptClassInfo;

struct TLibraryCase {
  const char* Library;
  void (*Declare)(ScriptDeclarations&);
  std::vector<TScriptClassInfo> (*Classes)();
  std::vector<TClassMembers> Members;
  std::vector<std::string> Functions;
  std::vector<std::pair<std::string, int>> Constants;
};

std::vector<std::pair<std::string, int>> CashActConstants() {
  std::vector<std::pair<std::string, int>> list;
  const char* methods[] = {"cacmNone", "cacmPercent", "cacmDollar", "cacmTieredAgePercent", "cacmTieredYOSPercent",
                           "cacmDollarPercent", "cacmPercentAboveSSWB", "cacmERMatch", "cacmTieredIncome",
                           "cacmTieredYOSIncome", "cacmEmploymentDate", "cacmEmploymentAge", "cacmMTDSalaryTiers"};
  int i = 0;
  for (const char* m : methods) list.emplace_back(m, i++);
  for (auto c : std::vector<std::pair<std::string, int>>{{"cacsmRetirement", 0}, {"cacsmCustomDate", 1},
                                                         {"cacsmSeparation", 2}, {"caicmNormal", 0},
                                                         {"caicmAnnual", 1},     {"caicmQuarterly", 2},
                                                         {"cattAge", 0},         {"cattYOS", 1}})
    list.push_back(c);
  return list;
}

const std::vector<TLibraryCase>& Libraries() {
  static const std::vector<TLibraryCase> cases = {
      {"RetireBaseAccum",
       DeclareRetireBaseAccumLibrary,
       RetireBaseAccumLibraryClasses,
       {{"TBaseActAccumulator", "TObject",
         {"Assign", "ProcessDateForLoanPayment", "Initialize", "Finalize", "Name", "AccumValues", "HasLoan",
          "HasEEContrib", "HasERContrib", "RequiresResort", "ERContribSortOrder", "EEBalance", "ERBalance",
          "TotalAccumBalance", "InitialAnnualRMD", "RequiresAge", "ROR", "Balance", "ERActualContrib", "RetireDate",
          "InitialDate", "AnnualFeePercent"}}},
       {},
       {}},
      {"RetireCashValueCalc",
       DeclareRetireCashValueCalcLibrary,
       RetireCashValueCalcLibraryClasses,
       {{"TActAccumulators", "",
         {"SortForEndDateProcessing", "HasLoan", "InitialDate", "MaxYOSRequired", "RequiresAge", "SSWBRequired",
          "Dirty"}},
        {"TAccumLastData", "TObject",
         {"Destroy", "Assign", "PayPerYear", "PayrollIncome", "Raises", "RaiseCheckNo", "InitDate", "EndDate", "DOB",
          "RaiseMethod", "RaiseStartDate", "YOSMethod", "DOE", "YOSDate", "YOSThroughDate", "MaxYOSRequired",
          "RequiresAge", "PlanHistory"}},
        {"TCashCalcRetireBalance", "TObject",
         {"Destroy", "Assign", "Calculate", "AnnualRMD", "PayPerYearInverse", "PayPerYear", "AnnualPercentFee"}}},
       {},
       {}},
      {"PensionPlanEEContrib",
       DeclarePensionPlanEEContribLibrary,
       PensionPlanEEContribLibraryClasses,
       {{"TEEContrib", "TObject",
         {"Create", "Destroy", "Assign", "ClearPreTaxTiers", "Clear", "PaycheckHasContribution",
          "AfterTaxPercentContrib", "AfterTaxDollarContrib", "HasEEPlanContrib1", "Config", "TieredContribs",
          "YOSIncomeTiers", "SkipPaycheckDepSchedule", "CapLastYear", "RateChanges", "PreTaxMethod", "PreTaxPercent",
          "DollarOffset", "AddPercentContribAboveSSIL", "PromptForContrib", "Mandatory", "AllowElective",
          "DollarContrib", "AfterTaxPercent", "RequiresDOE", "PreTaxContribRequiresEmploymentAge",
          "PreTaxContribRequiresYOS"}}},
       {},
       {}},
      {"RetireEEContribYOSIncomeTier",
       DeclareRetireEEContribYOSIncomeTierLibrary,
       RetireEEContribYOSIncomeTierLibraryClasses,
       {{"TEEContribTierConfig", "TObject", {"Assign", "CapLastYear"}},
        {"TEEContribTierItem", "TObject", {"Create", "Assign", "High", "Percent"}},
        {"TEEContribTierItems", "",
         {"Create", "Clear", "Assign", "Add", "GetTieredIncomeContrib", "GetYOSPercentContrib",
          "GetTieredIncomePercentContrib", "GetEmploymentDatePercentContrib", "GetDatePercentContrib",
          "GetContribAgePercentContrib", "GetEmploymentAgePercentContrib"}},
        {"TEEContribYOSIncomeTier", "TObject", {"Create", "Destroy", "Assign", "MaxYOS", "Tiers"}},
        {"TEEContribYOSIncomeTiers", "",
         {"Create", "IndexByYOS", "ByYOS", "ByExactYOS", "Add", "GetTieredYOSIncomeContrib",
          "GetTieredYOSIncomePercentContrib", "Assign"}}},
       {},
       {}},
      {"RetireAccumDBCashAct",
       DeclareRetireAccumDBCashActLibrary,
       RetireAccumDBCashActLibraryClasses,
       {{"TDBCashActContrib", "TObject",
         {"Create", "Destroy", "Clear", "Assign", "Initialize", "Balance", "Dollar", "Percent", "PercentDollarOffset",
          "AnnualDollarContribInc", "AnnualDollarContribIncCheckNo", "ContribMethod", "Tiers"}},
        {"TDBEECashActContrib", "TDBCashActContrib", {"AssignPlanContrib"}},
        {"TDBERCashActContrib", "TDBCashActContrib", {"Assign", "ERMatchPercent", "ERMaxMatchPercent"}},
        {"TDBCashActAccumulator", "TBaseActAccumulator",
         {"Create", "Destroy", "Initialize", "Assign", "PayPerYearSet", "UsePaycheckValues", "PayPerYear",
          "InterestAccrueMethod", "InterestAccrueMonth", "StartMonthsBeforeRetire", "StartYearsBeforeRetire",
          "StartMonthsFromNow", "StartDate", "FundClassID", "ContribsStopMethod", "CustomContribStopDate",
          "EEContrib", "ERContrib"}}},
       {"CASH_ACT_CONTRIB_METHOD_USES_AGE", "CASH_ACT_CONTRIB_METHOD_USES_YOS"},
       CashActConstants()},
  };
  return cases;
}

class AccumulationLibraries : public test::PlanScriptTest {};

TEST_F(AccumulationLibraries, EachLibraryDeclaresItsTable) {
  for (const TLibraryCase& lib : Libraries()) {
    SCOPED_TRACE(lib.Library);
    ASSERT_NE(FindScriptLibrary(lib.Library), nullptr);
    ScriptDeclarations decl;
    lib.Declare(decl);
    const std::vector<TScriptClassInfo> table = lib.Classes();
    ASSERT_EQ(table.size(), lib.Members.size());
    ASSERT_EQ(decl.Classes().size(), lib.Members.size());
    for (std::size_t i = 0; i < lib.Members.size(); ++i) {
      const TClassMembers& want = lib.Members[i];
      EXPECT_STREQ(table[i].Name, want.Class);
      EXPECT_STREQ(table[i].Ancestor, want.Ancestor);
      EXPECT_EQ(decl.Classes()[i]->Name(), want.Class);
      EXPECT_EQ(decl.Classes()[i]->AncestorName(), want.Ancestor);
      EXPECT_EQ(MemberNames(*decl.Classes()[i]), want.Members) << want.Class;
    }
    std::vector<std::string> functions;
    for (const auto& f : decl.Functions()) functions.push_back(f->Name);
    EXPECT_EQ(functions, lib.Functions);
    ASSERT_EQ(decl.Constants().size(), lib.Constants.size());
    for (std::size_t i = 0; i < lib.Constants.size(); ++i) {
      EXPECT_EQ(decl.Constants()[i].first, lib.Constants[i].first);
      EXPECT_EQ(decl.Constants()[i].second.AsInt64(), lib.Constants[i].second) << lib.Constants[i].first;
    }
  }
}

TEST_F(AccumulationLibraries, TheContributionMethodSetsAreBitMasks) {
  EXPECT_EQ(Run("Result := CASH_ACT_CONTRIB_METHOD_USES_AGE;").AsInt64(), 8);
  EXPECT_EQ(Run("Result := CASH_ACT_CONTRIB_METHOD_USES_YOS;").AsInt64(), 528);
  EXPECT_EQ(Run("Result := cacmMTDSalaryTiers;").AsInt64(), 12);
}

TEST_F(AccumulationLibraries, TheCashAccumulatorIsABaseAccumulatorAcrossLibraries) {
  // "RetireAccumDBCashAct" comes before "RetireBaseAccum" in the order.
  const std::vector<std::string> order = ScriptLibrariesForKind(skPlanCalculation);
  const auto at = [&](const char* aName) { return std::find(order.begin(), order.end(), aName) - order.begin(); };
  ASSERT_LT(at("RetireAccumDBCashAct"), at("RetireBaseAccum"));
  test::PensionHousehold h;
  TDBAccount act(&h.Mgr, h.Client.get());
  TDBCashActAccumulator& acc = act.CashAct().Accum();
  acc.SetBalance(Currency(1234.5));
  acc.SetROR(5.5);
  const ScriptValue v = Run("Result := CurrToStr(Acc.Balance) + ' ' + FloatToStr(Acc.ROR) + ' ' + "
                            "BoolToStr(Acc is TBaseActAccumulator, True);",
                            {{"Acc", &acc}});
  EXPECT_EQ(v.AsString(), "1234.5 5.5 True");
  Scripter.reset();
}

// The eight cash-account classes of "PensionAccountClass", filled.
TEST_F(AccumulationLibraries, TheCashAccountClassesOfThePensionAccountLibrary) {
  ScriptDeclarations decl;
  DeclarePensionAccountClassLibrary(decl);
  const std::vector<TClassMembers> expected = {
      {"TDBBaseCashAccount", "TCashValueAccount",
       {"RetireAccountType", "Assign", "DBAct", "RetireBalance", "UseForRetireIncome"}},
      {"TCashActScriptEvent", "TObject", {"Create", "Freq", "Value"}},
      {"TCashActScriptevents", "", {"Clear", "Add", "Assign", "HasEventType"}},
      {"TDBCashActFixedIncomeChange", "TObject", {"ChangeType", "ChangeValue", "Income"}},
      {"TDBCashActFixedIncomeChanges", "", {"Assign", "AddDateChange", "AddAgeChange", "AddYearsInRetireChange"}},
      {"TDBCashActFixedIncome", "TObject",
       {"Create", "Destroy", "Assign", "IsFixedIncome", "StartDate", "EndDate", "Income", "Changes"}},
      {"TDBCashAccount", "TDBBaseCashAccount",
       {"Destroy", "Invalidate", "AllowReRequest", "Calculate", "Assign", "ScriptEvents", "RequiresAge",
        "RequiresYOS", "InterestCredit", "AllowPreRetireWithdrawal", "AllowRetireWithdrawal",
        "IncludeCashActBalanceInFootnote", "UseDBPlanDef", "ActActive", "Name", "CustomPayoutROR",
        "ReduceBalanceWithDist", "NormalPayoutStartDate", "ActHasAccum", "AllowDist", "ContribLimits", "Accum",
        "FixedIncome", "AssignPayoutOptions", "RetireEEBalance", "RetireERBalance", "ScriptFreq",
        "ScriptFreqValue"}},
      {"TDBCashAccounts", "", {"Add", "ByID", "ByName", "Assign", "Items"}},
  };
  for (const TClassMembers& want : expected) {
    const auto c = decl.FindClass(want.Class);
    ASSERT_NE(c, nullptr) << want.Class;
    EXPECT_EQ(c->AncestorName(), want.Ancestor);
    EXPECT_EQ(MemberNames(*c), want.Members) << want.Class;
  }
  const auto list = decl.FindClass("TDBCashAccounts");
  ASSERT_NE(list->DefaultProperty(), nullptr);
  EXPECT_EQ(list->DefaultProperty()->Name, "Items");
  EXPECT_EQ(Run("Result := TDBCashAccount.RetireAccountType;").AsInt64(), static_cast<int>(ratRolloverTSP));
}

}  // namespace
}  // namespace kivu
