// The vocabularies of the projection's libraries ("RetireCalcClass",
// "RetireSettingsClass"), the plan catalogue's ("PensionFunctions") and the
// Social Security constants ("SocialSecurityTypes"), walked over their
// declaration tables, and the names they leave out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/engine/script_libraries.h"
#include "script/engine/scripter.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/projection_script_libraries.h"
#include "bindings/script_vocabulary.h"

namespace kivu {
namespace {

using script_rows::TScriptClassInfo;
using test::TLibraryVocabulary;

std::vector<TScriptClassInfo> NoClasses() { return {}; }

// sswep20..sswep30, ssniy10..ssniy34 and ssniy35OrMore after the seven
// start and value methods.
std::vector<std::pair<std::string, ScriptValue>> SocialSecurityConstants() {
  std::vector<std::pair<std::string, ScriptValue>> list = {
      {"sssmNone", 0},      {"sssmRetireAge", 1},      {"sssmNoPenalty", 2}, {"sssmManualAge", 3},
      {"ssvmCalculate", 0}, {"ssvmFRAValueFuture", 1}, {"ssvmFRAToday", 2}};
  for (int i = 20; i <= 30; ++i) list.emplace_back("sswep" + std::to_string(i), i);
  for (int i = 10; i <= 34; ++i) list.emplace_back("ssniy" + std::to_string(i), i);
  list.emplace_back("ssniy35OrMore", 35);
  return list;
}

const std::vector<TLibraryVocabulary>& Libraries() {
  static const std::vector<TLibraryVocabulary> cases = {
      {"RetireCalcClass",
       DeclareRetireCalcClassLibrary,
       RetireCalcClassLibraryClasses,
       {{"TRetireAverageValuesTimePeriod", "TRetireValuesTimePeriod", {"Destroy"}},
        {"TRetireSavingValues", "TObject",
         {"Create", "Destroy", "Assign", "Calculate", "Invalidate", "GetLumpSumSavingsNeeded",
          "GetAddMonthlySavingsBelowBracket", "GetAddMonthlySavingsAboveBracket", "GetAddMonthlySavingsAtBracket",
          "GetAccounts", "Dirty", "Accounts", "SideFundAct", "IncomeNeedBrackets", "HasShortfall", "EvenDistributions",
          "InitialNeed", "PreRetireROR", "RetireROR", "IncreaseMonthlySavings", "YearsUntilRetire", "MonthlyValues",
          "AnnualValues", "MonthlyAvgs", "RetireSavingsNeeded", "SavingsNeededPreTax", "SavingsNeededAfterTax",
          "FinalBalanceTotal", "CurrBalance", "CurrRetireSavings", "RetireBalance", "Averages", "OnChanged",
          "RerequestActListCount"}},
        {"TRetireCalcs", "TObject",
         {"Create", "Destroy", "Assign", "Calculate", "Invalidate", "ResetRequests", "SetAccountIndexes", "Settings",
          "Advanced", "Client", "Dirty", "HasPreRetireInflation", "HighCS", "HasSpouse", "Persons", "RetireStartDate",
          "BothRetiredDate", "FirstRetiredDate", "RetireEndDate", "RetireMonthCount", "RetireValues", "SavingsActs",
          "KnownIncomeActs", "LumpSumActs", "Spouse", "SpouseHasPlan"}}},
       {},
       {{"brtRestricted", 0}, {"brtUnrestricted", 1}, {"rtsmNoTaxes", 0}, {"rtsmPreTaxMoney", 1},
        {"rtsmAfterTaxMoney", 2}}},
      {"RetireSettingsClass",
       DeclareRetireSettingsClassLibrary,
       RetireSettingsClassLibraryClasses,
       {{"TRetireCalcSettings", "TObject",
         {"Assign", "LoadSettings", "SaveSettings", "TSPUseDetailMode", "TSPActName", "TSPActNameShort",
          "UseDefaultAccumROR", "DefaultAccumROR", "AddSavingsFreq", "UseDefaultPayoutMethod", "DefaultPayoutMethod",
          "UseDefaultPayoutROR", "DefaultPayoutROR", "DefaultAnnuityReduceMethod", "DefaultAnnuityReduceValue",
          "TSPUsesDefaultSettings", "DefaultPayoutAssetAlloc", "DefaultPayoutTimeHorz", "DefaultPayoutPercent",
          "DefaultAnnuityRate", "DefaultPayoutDollar", "PreRetireROR", "PreRetireCOLA", "RetireCOLA",
          "EffectiveRetireCOLA", "RMDsFrom401kRoth", "RMDsFromTSPRoth", "IndexContribLimits", "TrackAssetClasses"}}},
       {},
       {}},
      {"PensionFunctions",
       DeclarePensionFunctionsLibrary,
       PensionFunctionsLibraryClasses,
       {{"TPensionPlanData", "TObject",
         {"Create", "Destroy", "GetEmployeePercent", "CreatePlanWithData", "GetStateName", "LoadLookupTable",
          "LoadLookupTables", "SaveLookupTable", "SaveLookupTables", "EmployeeContrib", "PlanType"}}},
       {"GetLifeExpectMethodDescrip", "PensionPlanData", "GetIsFederalPlan", "GetIsCSRSOffset",
        "GetFERTransferDateValid", "GetPensionPlanDOEWarningMsg"},
       {{"ritNeed", 0}, {"ritSource", 1}}},
      {"SocialSecurityTypes", DeclareSocialSecurityTypesLibrary, NoClasses, {}, {}, SocialSecurityConstants()},
  };
  return cases;
}

class ProjectionLibraries : public test::PlanScriptTest {};

TEST_F(ProjectionLibraries, EachLibraryDeclaresItsTableInOrder) {
  for (const TLibraryVocabulary& lib : Libraries()) {
    const std::string declareAll = test::ExpectLibraryVocabulary(lib);
    // The constants are integers, as scripts compare them.
    ScriptDeclarations decl;
    lib.Declare(decl);
    for (const auto& [name, value] : decl.Constants())
      EXPECT_EQ(value.Kind(), ScriptValueKind::svkInteger) << lib.Library << " " << name;
    // Every class name resolves in a kind-0 script under OptionExplicit.
    if (!declareAll.empty())
      EXPECT_EQ(CompileError("var\r\n" + declareAll + "\r\nprocedure P;\r\nbegin\r\nend;"), "") << lib.Library;
  }
  EXPECT_EQ(SocialSecurityTypesConstants().size(), 44u);
}

TEST_F(ProjectionLibraries, MemberKindsThatScriptsDependOn) {
  ScriptDeclarations calc, settings, functions;
  DeclareRetireCalcClassLibrary(calc);
  DeclareRetireSettingsClassLibrary(settings);
  DeclarePensionFunctionsLibrary(functions);
  const auto property = [](const ScriptDeclarations& d, const char* aClass, const char* aName) {
    return d.FindClass(aClass)->FindProperty(aName);
  };
  const auto method = [](const ScriptDeclarations& d, const char* aClass, const char* aName) {
    return d.FindClass(aClass)->FindMethod(aName);
  };
  EXPECT_EQ(method(calc, "TRetireSavingValues", "GetLumpSumSavingsNeeded")->ParamText,
            "aTaxMethod: TRetireTaxSavingsMethod; aYears: double");
  EXPECT_EQ(method(calc, "TRetireSavingValues", "GetAccounts")->ParamText,
            "aActs: TRetireAccounts; aCheckAct: TCheckActFunc");
  EXPECT_TRUE(method(calc, "TRetireSavingValues", "Create")->IsClassMethod);
  EXPECT_TRUE(method(calc, "TRetireCalcs", "Create")->IsClassMethod);
  EXPECT_EQ(method(calc, "TRetireCalcs", "Create")->ParamText, "aAdvanced: boolean");
  EXPECT_EQ(property(calc, "TRetireCalcs", "Persons")->IndexCount, 1);
  EXPECT_EQ(property(calc, "TRetireCalcs", "Persons")->ClassName, "TRetirePerson");
  EXPECT_EQ(property(calc, "TRetireCalcs", "HighCS")->Kind, ScriptPropertyKind::sprkEnum);
  EXPECT_TRUE(property(calc, "TRetireCalcs", "HasSpouse")->Setter);
  EXPECT_FALSE(property(calc, "TRetireCalcs", "SpouseHasPlan")->Setter);
  EXPECT_EQ(property(calc, "TRetireCalcs", "Settings")->ClassName, "TRetireCalcSettings");
  EXPECT_EQ(property(calc, "TRetireSavingValues", "IncomeNeedBrackets")->ClassName, "TRetireIncomeTaxTiers");
  EXPECT_EQ(property(calc, "TRetireSavingValues", "Averages")->ClassName, "TRetireValuesTimePeriod");
  EXPECT_EQ(property(calc, "TRetireSavingValues", "Accounts")->ClassName, "");
  for (const char* rw : {"EvenDistributions", "InitialNeed", "PreRetireROR", "RetireROR", "IncreaseMonthlySavings",
                         "OnChanged"})
    EXPECT_TRUE(property(calc, "TRetireSavingValues", rw)->Setter) << rw;
  EXPECT_FALSE(property(calc, "TRetireSavingValues", "RetireSavingsNeeded")->Setter);

  for (const char* ro : {"TSPUseDetailMode", "TSPActName", "TSPActNameShort", "EffectiveRetireCOLA"})
    EXPECT_FALSE(property(settings, "TRetireCalcSettings", ro)->Setter) << ro;
  for (const char* e : {"AddSavingsFreq", "DefaultPayoutMethod", "DefaultAnnuityReduceMethod",
                        "DefaultPayoutAssetAlloc", "DefaultPayoutTimeHorz"})
    EXPECT_EQ(property(settings, "TRetireCalcSettings", e)->Kind, ScriptPropertyKind::sprkEnum) << e;

  EXPECT_EQ(property(functions, "TPensionPlanData", "EmployeeContrib")->IndexCount, 6);
  EXPECT_EQ(property(functions, "TPensionPlanData", "PlanType")->IndexCount, 1);
  EXPECT_EQ(property(functions, "TPensionPlanData", "PlanType")->Kind, ScriptPropertyKind::sprkEnum);
  EXPECT_EQ(method(functions, "TPensionPlanData", "CreatePlanWithData")->ResultClass, "TPensionPlan");
  for (const char* cls : {"GetStateName", "LoadLookupTable", "LoadLookupTables", "SaveLookupTable",
                          "SaveLookupTables", "Create"})
    EXPECT_TRUE(method(functions, "TPensionPlanData", cls)->IsClassMethod) << cls;
  EXPECT_FALSE(method(functions, "TPensionPlanData", "CreatePlanWithData")->IsClassMethod);
  EXPECT_EQ(functions.FindFunction("PensionPlanData")->ResultClass, "TPensionPlanData");
}

// Names the libraries leave out are unknown to plan scripts.
TEST_F(ProjectionLibraries, NamesLeftOutDoNotCompile) {
  const struct {
    const char* Source;
    const char* Name;
  } cases[] = {
      {"uses SocialSecurityTypes;\r\nfunction F: integer;\r\nbegin\r\n  Result := sssmScenario;\r\nend;",
       "sssmScenario"},
      {"function F: integer;\r\nbegin\r\n  Result := ssvmSpecificValue;\r\nend;", "ssvmSpecificValue"},
  };
  for (const auto& c : cases) {
    const std::string error = CompileError(c.Source);
    EXPECT_NE(error.find(c.Name), std::string::npos) << error;
  }
  EXPECT_EQ(CompileError("uses RetireCalcClass, RetireSettingsClass, SocialSecurityTypes;\r\n"
                         "function F: integer;\r\nbegin\r\n  Result := sssmManualAge + ssniy35OrMore;\r\nend;"),
            "");
}

TEST_F(ProjectionLibraries, KindsThatReceiveEachLibrary) {
  for (const char* name : {"RetireCalcClass", "RetireSettingsClass", "PensionFunctions", "SocialSecurityTypes"}) {
    SCOPED_TRACE(name);
    for (int kind : {skPlanCalculation, skCustomPromptForm}) {
      TatPascalScripter scripter;
      AddScriptLibraries(scripter, kind);
      EXPECT_TRUE(scripter.HasLibrary(name)) << kind;
    }
    TatPascalScripter tax;
    AddScriptLibraries(tax, skTaxTable);
    EXPECT_FALSE(tax.HasLibrary(name));
  }
}

}  // namespace
}  // namespace kivu
