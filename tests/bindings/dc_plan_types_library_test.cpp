// The library "DCPlanTypes" as plan scripts use it: the fund-type classes
// with their class methods, the registry of fund types, the limits of the
// limit tables (the IRS figures of 2026, Notice 2025-67) and an account's or
// plan's annual contribution limits.
#include "bindings/dc_plan_types_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plans/plan/pension_plan.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_vocabulary.h"

namespace kivu {
namespace {

using test::MemberNames;
using test::TClassMembers;

class DCPlanTypesLibraryTest : public test::PlanScriptTest {
protected:
  // B(x) is '1' or '0'.
  static constexpr const char* kBoolText =
      "function B(aValue: Boolean): string;\r\nbegin\r\n  if aValue then Result := '1' else Result := '0';\r\nend;";

  // A 401(k) plan as plan scripts receive it.
  static std::unique_ptr<TDCPlan> Plan401k() {
    auto plan = std::make_unique<TDCPlan>();
    plan->SetFundClass(RetireFunds().GetByType(dcft401k));
    return plan;
  }
};

const std::vector<std::string> kBaseClassMethods = {
    "ID", "FundName", "FundType", "Custom", "HighIncomeLimitsPreTaxContribToBasic", "SupportsRoth",
    "DefaultFundClass", "SupportsLoans", "AllowedAsERAct", "RequiresEOYAge", "ContribLimitYear",
    "EEContribBasedOnAge", "SupportsStrechIRA", "AllowEEContrib", "AnnualEEContribLimit", "AnnualEECatchup",
    "AnnualEEHigherCatchUpMinDollar", "AnnualEEHigherCatchUpMinPercentOfBase", "ContribsStopAtRMDAge", "MaxActValue",
    "AllowERContrib", "ERContribLimit", "AnnualTotalContribLimit", "Description"};

const std::vector<std::string> kFundClasses = {"TBaseRetireFundType", "T401kFund", "T457Fund", "TSEPIRAFund",
                                               "TSimpleIRA", "T403bBaseFund", "TTSAFund", "T403bFund",
                                               "T403b7Fund", "TTDAFund", "TTSPFundLimits", "TCustomFund",
                                               "TIRAFund"};

TEST_F(DCPlanTypesLibraryTest, VocabularyWalksTheDeclarationTable) {
  const std::vector<TClassMembers> table = {
      {"TDCContribConfig", "TObject",
       {"Assign", "Clear", "TaxType", "IncomeAllowsCatchUp", "TargetActUniqueName", "RolloverCatchupContrib",
        "ExcessContrib"}},
      {"TAnnualSalaryLimit", "TObject", {"GetSalaryLimitForYear"}},
      {"TBaseRetireFundType", "TObject", kBaseClassMethods},
      {"TRetireFundTypeClasses", "", {"GetIDByName", "GetIdxByName", "GetIdxByID", "GetFundTypes"}},
      {"T401kFund", "TBaseRetireFundType",
       {"ID", "FundName", "FundType", "SupportsRoth", "SupportsLoans", "SupportsStrechIRA"}},
      {"T457Fund", "TBaseRetireFundType",
       {"ID", "FundName", "FundType", "SupportsRoth", "SupportsLoans", "SupportsStrechIRA"}},
      {"TSEPIRAFund", "TBaseRetireFundType",
       {"ID", "FundName", "FundType", "ContribsStopAtRMDAge", "AnnualEEContribLimit", "AnnualEECatchup",
        "AnnualEEHigherCatchUpMinDollar", "AnnualEEHigherCatchUpMinPercentOfBase", "AnnualTotalContribLimit",
        "AllowEEContrib", "SupportsRoth"}},
      {"TSimpleIRA", "TBaseRetireFundType",
       {"ID", "FundName", "FundType", "ContribsStopAtRMDAge", "AnnualEEContribLimit", "AnnualEECatchup",
        "AnnualTotalContribLimit", "AnnualEEHigherCatchUpMinDollar", "AllowERContrib", "SupportsRoth"}},
      {"T403bBaseFund", "TBaseRetireFundType", {"SupportsRoth", "SupportsLoans"}},
      {"TTSAFund", "T403bBaseFund", {"ID", "FundName", "FundType", "DefaultFundClass"}},
      {"T403bFund", "T403bBaseFund", {"ID", "FundName", "FundType", "SupportsStrechIRA"}},
      {"T403b7Fund", "T403bBaseFund", {"ID", "FundName", "FundType", "SupportsLoans"}},
      {"TTDAFund", "T403bBaseFund", {"ID", "FundName", "FundType"}},
      {"TTSPFundLimits", "TBaseRetireFundType", {"ID", "FundName", "FundType", "SupportsStrechIRA", "SupportsRoth"}},
      {"TCustomFund", "TBaseRetireFundType", {"ID", "FundName", "FundType", "Custom"}},
      {"TIRAFund", "TBaseRetireFundType",
       {"AllowedAsERAct", "ID", "FundName", "FundType", "SupportsRoth", "ContribsStopAtRMDAge",
        "AnnualEEContribLimit", "AnnualEECatchup", "AnnualTotalContribLimit", "AnnualEEHigherCatchUpMinDollar",
        "AnnualEEHigherCatchUpMinPercentOfBase", "AllowERContrib", "SupportsStrechIRA"}},
      {"TEEYTDContrib", "TObject", {"IncContrib", "Clear", "Assign", "YTDPreTax", "YTDRoth", "YTDTotal"}},
      {"TEEContribLimit", "TObject", {"TotalLimit", "Clear", "Assign", "BaseLimit", "CatchupLimit"}},
      {"TAnnualContribInfo", "TObject",
       {"Destroy", "Assign", "ClearYTDContrib", "SetLimitsToPercent", "GetEEActualContrib", "GetERActualContrib",
        "SetYTDValues", "UpdateLimitsForYear", "HasAnnualLimits", "IndexContribLimits", "IndexERContribLimits",
        "FundClassID", "EEAnnualLimit", "ERAnnualLimit", "TotalAnnualLimit", "MaxActValue", "MaxActValueCOLA",
        "RequiredEOYAge", "YTDEEContrib", "YTDERContrib", "YTDTotalContrib", "AnnualSalaryLimit", "EOYAge",
        "AllowEEContrib", "AllowERContrib", "CustomLimits", "CustomContribLimitYear", "CustomAllowEEContrib",
        "CustomizeEEContribLimit", "CustomEELimit", "CustomEECatchupLimit", "CustomEECatchUpAge60Dollar",
        "CustomEECatchupAge60IncPercent", "CustomERLimit", "CustomERLimitStepValue", "CustomAllowERContrib",
        "CustomContribsStopAfterRMDAge", "CustomTotalLimit", "Description"}},
  };
  ScriptDeclarations decl;
  DeclareDCPlanTypesLibrary(decl);
  const auto infos = DCPlanTypesLibraryClasses();
  ASSERT_EQ(infos.size(), table.size());
  ASSERT_EQ(decl.Classes().size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(infos[i].Name, std::string(table[i].Class));
    EXPECT_EQ(decl.Classes()[i]->Name(), table[i].Class);
    EXPECT_EQ(decl.Classes()[i]->AncestorName(), table[i].Ancestor) << table[i].Class;
    EXPECT_EQ(MemberNames(*decl.Classes()[i]), table[i].Members) << table[i].Class;
  }
  // The fund types' members are class methods, and with the base class's
  // ancestry every class method resolves on every fund type class.
  Run("Result := 0;");
  for (const std::string& c : kFundClasses) {
    auto cls = decl.FindClass(c);
    ASSERT_TRUE(cls) << c;
    for (const auto& m : cls->Methods()) EXPECT_TRUE(m->IsClassMethod) << c << "." << m->Name;
    std::string body = "Result := '';";
    for (const std::string& m : kBaseClassMethods) {
      if (m == "ID" || m == "FundName" || m == "FundType") continue;
      const bool takesAge = m == "ERContribLimit" || m == "AnnualTotalContribLimit";
      body += "\r\nResult := Result + VarToStr(" + c + "." + m + (takesAge ? "(50)" : "") + ") + '|';";
    }
    EXPECT_EQ(RunError(body), "") << c;
  }
  EXPECT_TRUE(decl.FindClass("TAnnualSalaryLimit")->FindMethod("GetSalaryLimitForYear")->IsClassMethod);
  EXPECT_EQ(decl.FindClass("TRetireFundTypeClasses")->FindMethod("GetFundTypes")->ArgCount, 3);
  EXPECT_EQ(decl.FindClass("TAnnualContribInfo")->FindMethod("UpdateLimitsForYear")->ParamText,
            "aYear: integer; aBirthYear: integer; aResetYTDContrib: boolean; aIncludeCatchup: boolean; "
            "aIncludeAge60Incease: boolean; aRMDAgeThisYear: boolean; aCOLA: Double");
  EXPECT_EQ(decl.FindClass("TAnnualContribInfo")->FindProperty("EEAnnualLimit")->ClassName, "TEEContribLimit");
  EXPECT_FALSE(decl.FindClass("TAnnualContribInfo")->FindProperty("ERAnnualLimit")->Setter);
  const ScriptFunctionDef* funds = decl.FindFunction("RetireFunds");
  ASSERT_NE(funds, nullptr);
  EXPECT_EQ(funds->ResultClass, "TRetireFundTypeClasses");
}

TEST_F(DCPlanTypesLibraryTest, ConstantsOfFundClassesAndLimits) {
  ScriptDeclarations decl;
  DeclareDCPlanTypesLibrary(decl);
  EXPECT_EQ(decl.Constants().size(), 22u);
  const struct {
    const char* Name;
    ScriptValue Value;
  } cases[] = {
      {"MAX_ER_MATCH_PERCENT", 400},    {"MAX_ER_MAX_MATCH_PERCENT", 100}, {"MAX_ER_MAX_CONTRIB", 100},
      {"UNUSED_EOY_AGE", -1},           {"USUSED_CONTRIB_CLASS_ID", -9999}, {"FUND_CLASS_ID_TSA", 0},
      {"FUND_CLASS_401K", 1},           {"FUND_CLASS_457", 2},             {"FUND_CLASS_SEP", 3},
      {"FUND_CLASS_403B", 4},           {"FUND_CLASS_403B7", 5},           {"FUND_CLASS_TDA", 6},
      {"FUND_CLASS_TSP", 7},            {"FUND_CLASS_SIMPLE", 8},          {"FUND_CLASS_IRA", 9},
      {"FUND_CLASS_DEFAULT", 1},        {"FUND_CLASS_CUSTOM", 10000},      {"LIMIT_TRUNC_FACTOR", 500},
      {"PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_BRIEF", "% of Max. to Pre-Tax Act"},
  };
  for (const auto& c : cases) {
    const ScriptValue v = Run(std::string("Result := ") + c.Name + ";");
    EXPECT_EQ(v.Kind(), c.Value.Kind()) << c.Name;
    EXPECT_EQ(v.AsString(), c.Value.AsString()) << c.Name;
  }
  // A currency 0.002, not an integer: 500 of them make one.
  const ScriptValue inverse = Run("Result := LIMIT_TRUNC_FACTOR_INVERSE;");
  EXPECT_EQ(inverse.Kind(), ScriptValueKind::svkCurrency);
  EXPECT_EQ(inverse.AsCurrency(), Currency::FromRaw(20));
  EXPECT_EQ(Run("Result := LIMIT_TRUNC_FACTOR_INVERSE * LIMIT_TRUNC_FACTOR;").AsDouble(), 1.0);
  EXPECT_EQ(Run("Result := PROMPT_ER_MATCHES_ROTH_CONTRIB;").AsString(),
            "Matching Contributions to the Roth Account are Integrated with the Pre-Tax Account");
  EXPECT_EQ(Run("Result := PROMPT_PERCENT_OF_MAX_TO_PRE_TAX_ACT_DESCRIP;").AsString(),
            "Percent of Maximum to Pre-Tax Account (Remainder Deposited to Roth)");
}

// The boolean class methods of every fund type as the table of fund types
// gives them: each override reached through its class, the rest the base's.
TEST_F(DCPlanTypesLibraryTest, EachClassAnswersItsOwnOverrides) {
  // Custom, HighIncomeLimitsPreTaxContribToBasic, SupportsRoth, DefaultFundClass,
  // SupportsLoans, AllowedAsERAct, RequiresEOYAge, EEContribBasedOnAge,
  // SupportsStrechIRA, AllowEEContrib, ContribsStopAtRMDAge, AllowERContrib.
  const struct {
    const char* Class;
    const char* Flags;
  } cases[] = {
      {"TBaseRetireFundType", "000001000101"}, {"T401kFund", "011011001101"},  {"T457Fund", "011011001101"},
      {"TSEPIRAFund", "011001000111"},         {"TSimpleIRA", "011001000111"}, {"T403bBaseFund", "011011000101"},
      {"TTSAFund", "011111000101"},            {"T403bFund", "011011001101"},  {"T403b7Fund", "011001000101"},
      {"TTDAFund", "011011000101"},            {"TTSPFundLimits", "011001001101"}, {"TCustomFund", "100001000101"},
      {"TIRAFund", "011000001110"},
  };
  for (const auto& c : cases) {
    std::string body = "Result := ";
    bool first = true;
    for (const char* m : {"Custom", "HighIncomeLimitsPreTaxContribToBasic", "SupportsRoth", "DefaultFundClass",
                          "SupportsLoans", "AllowedAsERAct", "RequiresEOYAge", "EEContribBasedOnAge",
                          "SupportsStrechIRA", "AllowEEContrib", "ContribsStopAtRMDAge", "AllowERContrib"}) {
      body += std::string(first ? "" : " + ") + "B(" + c.Class + "." + m + ")";
      first = false;
    }
    EXPECT_EQ(Run(body + ";", {}, kBoolText).AsString(), c.Flags) << c.Class;
  }
  // The base's other answers.
  EXPECT_EQ(Run("Result := TBaseRetireFundType.MaxActValue;").AsDouble(), -1);
  EXPECT_EQ(Run("Result := TBaseRetireFundType.ERContribLimit(55);").AsDouble(), -1);
  EXPECT_EQ(Run("Result := TBaseRetireFundType.AnnualEEHigherCatchUpMinPercentOfBase;").AsDouble(), 150);
  EXPECT_EQ(Run("Result := T401kFund.AnnualEEHigherCatchUpMinPercentOfBase;").AsDouble(), 150);
  EXPECT_EQ(Run("Result := TIRAFund.AnnualEEHigherCatchUpMinPercentOfBase;").AsDouble(), 0);
  EXPECT_EQ(Run("Result := T401kFund.ContribLimitYear;").AsInteger(), 2026);
  EXPECT_EQ(Run("Result := T401kFund.Description;").AsString(), T401kFund::Class()->Description());
}

TEST_F(DCPlanTypesLibraryTest, IdentityOfTheFundTypes) {
  const struct {
    const char* Class;
    int ID;
    const char* Name;
    int Type;
  } cases[] = {
      {"TTSAFund", 0, "TSA", 6},          {"T401kFund", 1, "401(k)", 1},     {"T457Fund", 2, "457(b)", 2},
      {"TSEPIRAFund", 3, "SEP IRA", 3},   {"T403bFund", 4, "403(b)", 5},     {"T403b7Fund", 5, "403(b)(7)", 7},
      {"TTDAFund", 6, "TDA", 8},          {"TTSPFundLimits", 7, "TSP", 9},   {"TSimpleIRA", 8, "SIMPLE IRA", 4},
      {"TIRAFund", 9, "IRA", 11},         {"TCustomFund", 10000, "Custom Plan", 12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(std::string("Result := ") + c.Class + ".ID;").AsInteger(), c.ID) << c.Class;
    EXPECT_EQ(Run(std::string("Result := ") + c.Class + ".FundName;").AsString(), c.Name) << c.Class;
    EXPECT_EQ(Run(std::string("Result := ") + c.Class + ".FundType;").AsInteger(), c.Type) << c.Class;
  }
  // The two base classes identify no fund type.
  for (const char* call : {"TBaseRetireFundType.ID", "TBaseRetireFundType.FundName", "TBaseRetireFundType.FundType",
                           "T403bBaseFund.ID", "T403bBaseFund.FundName", "T403bBaseFund.FundType"}) {
    const std::string error = RunError(std::string("Result := ") + call + ";");
    EXPECT_NE(error.find("Abstract method"), std::string::npos) << call << ": " << error;
  }
}

TEST_F(DCPlanTypesLibraryTest, TheRegistryOfFundTypes) {
  const struct {
    const char* Body;
    ScriptValue Expected;
  } cases[] = {
      {"Result := RetireFunds.GetIdxByName('401(k)');", 0},
      {"Result := RetireFunds.GetIdxByName('tsp');", 10},
      {"Result := RetireFunds.GetIdxByName('Keogh');", -1},
      {"Result := RetireFunds.GetIdxByID(10000);", 4},
      {"Result := RetireFunds.GetIdxByID(12);", -1},
      {"Result := RetireFunds.GetIDByName('IRA');", 9},
      {"Result := RetireFunds.GetIDByName('Keogh');", 1},
      {"Result := RetireFunds.ClassName;", "TRetireFundTypeClasses"},
      {"Result := DCPlanTypes.RetireFunds.GetIDByName('sep ira');", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(Run(c.Body).AsString(), c.Expected.AsString()) << c.Body;

  // Ten lines without the custom type, whatever set is passed third; the ID
  // rides along with each name.
  for (const char* exclude : {"0", "2", "65535", "'no set'"}) {
    const std::string body = std::string("var S: TStringList; I: Integer;\r\nbegin\r\n  S := TStringList.Create;\r\n") +
                             "  S.Add('kept');\r\n  RetireFunds.GetFundTypes(False, S, " + exclude +
                             ");\r\n  Result := IntToStr(S.Count);\r\n  for I := 1 to S.Count - 1 do\r\n"
                             "    Result := Result + '|' + S[I] + '=' + IntToStr(S.Objects[I]);";
    EXPECT_EQ(Run(body).AsString(),
              "11|401(k)=1|403(b)=4|403(b)(7)=5|457(b)=2|IRA=9|SEP IRA=3|SIMPLE IRA=8|TDA=6|TSA=0|TSP=7")
        << exclude;
  }
  EXPECT_EQ(Run("var S: TStringList;\r\nbegin\r\n  S := TStringList.Create;\r\n  RetireFunds.GetFundTypes(True, S, 0);"
                "\r\n  Result := IntToStr(S.Count) + S[4];")
                .AsString(),
            "11Custom Plan");
  // The program's one registry: a script cannot free it, and it keeps working.
  const std::string error = RunError("RetireFunds.Destroy;");
  EXPECT_NE(error.find("program owns"), std::string::npos) << error;
  EXPECT_EQ(Run("Result := RetireFunds.GetIdxByName('TSA');").AsInteger(), 9);
  EXPECT_NE(RunError("RetireFunds.GetFundTypes(False, nil, 0);"), "");
}

// The published IRS figures: 2026 from Notice 2025-67 (402(g) 24,500,
// 414(v) age-50 catch-up 8,000 and age 60-63 catch-up 11,250, 415(c)
// 72,000, 401(a)(17) 360,000, IRA 7,500 with catch-up 1,100); 2007's
// compensation limit 225,000.
TEST_F(DCPlanTypesLibraryTest, LimitsOfTheLimitYearAreThePublishedFigures) {
  const struct {
    const char* Expr;
    double Expected;
  } cases[] = {
      {"T401kFund.AnnualEEContribLimit", 24500},
      {"T401kFund.AnnualEECatchup", 8000},
      {"T403bFund.AnnualEEContribLimit", 24500},
      {"T457Fund.AnnualEECatchup", 8000},
      {"TIRAFund.AnnualEEContribLimit", 7500},
      {"TIRAFund.AnnualEECatchup", 1100},
      {"TIRAFund.AnnualTotalContribLimit(50)", 0},
      {"TSEPIRAFund.AnnualEEContribLimit", 72000},
      {"TSEPIRAFund.AnnualTotalContribLimit(40)", 72000},
      {"TSEPIRAFund.AnnualEECatchup", 0},
      {"T401kFund.AnnualTotalContribLimit(40)", 72000},
      {"TSimpleIRA.AnnualEEContribLimit", 17000},
      {"TSimpleIRA.AnnualEECatchup", 4000},
      {"TAnnualSalaryLimit.GetSalaryLimitForYear(2026, 0)", 360000},
      {"TAnnualSalaryLimit.GetSalaryLimitForYear(2025, 0)", 350000},
      {"TAnnualSalaryLimit.GetSalaryLimitForYear(2007, 0)", 225000},
  };
  for (const auto& c : cases) {
    const ScriptValue v = Run(std::string("Result := ") + c.Expr + ";");
    EXPECT_EQ(v.Kind(), ScriptValueKind::svkCurrency) << c.Expr;
    EXPECT_EQ(v.AsDouble(), c.Expected) << c.Expr;
  }
}

TEST_F(DCPlanTypesLibraryTest, APlansContributionLimitsForAYear) {
  auto plan = Plan401k();
  const std::vector<test::TNamedObject> objects = {{"Plan", plan.get()}};
  // Catch-up and the age-60 increase: 24,500 + 8,000 at 56, + 11,250 at 61.
  EXPECT_EQ(Run("Plan.ContribLimits.UpdateLimitsForYear(2026, 1970, True, True, True, False, 0);\r\n"
                "Result := Plan.ContribLimits.EEAnnualLimit.TotalLimit;",
                objects)
                .AsDouble(),
            32500);
  EXPECT_EQ(Run("Plan.ContribLimits.UpdateLimitsForYear(2026, 1965, True, True, True, False, 0);\r\n"
                "Result := CurrToStr(Plan.ContribLimits.EEAnnualLimit.BaseLimit) + '+' + "
                "CurrToStr(Plan.ContribLimits.EEAnnualLimit.CatchupLimit) + '=' + "
                "CurrToStr(Plan.ContribLimits.EEAnnualLimit.TotalLimit) + ' age ' + IntToStr(Plan.ContribLimits.EOYAge);",
                objects)
                .AsString(),
            "24500+11250=35750 age 61");
  EXPECT_EQ(plan->ContribLimits().EEAnnualLimit().TotalLimit(), Currency(35750));
  EXPECT_EQ(Run("Result := Plan.ContribLimits.AnnualSalaryLimit;", objects).AsDouble(), 360000);
  EXPECT_EQ(Run("Result := Plan.ContribLimits.FundClassID;", objects).AsInteger(), 1);
  EXPECT_TRUE(Run("Result := Plan.ContribLimits.HasAnnualLimits and Plan.ContribLimits.AllowEEContrib;", objects)
                  .AsBoolean());
  // Year-to-date deposits seen through the records of the object.
  EXPECT_EQ(Run("Plan.ContribLimits.SetYTDValues(1000, 250, 400);\r\n"
                "Plan.ContribLimits.YTDEEContrib.IncContrib(1, 50);\r\n"
                "Result := CurrToStr(Plan.ContribLimits.YTDEEContrib.YTDPreTax) + '/' + "
                "CurrToStr(Plan.ContribLimits.YTDEEContrib.YTDRoth) + '/' + CurrToStr(Plan.ContribLimits.YTDERContrib);",
                objects)
                .AsString(),
            "1000/300/400");
  // Writing a limit record changes the object's own record.
  Run("Plan.ContribLimits.EEAnnualLimit.BaseLimit := 20000;", objects);
  EXPECT_EQ(plan->ContribLimits().EEAnnualLimit().FBaseLimit, Currency(20000));

  // Without a fund type.
  TAnnualContribInfo none;
  EXPECT_EQ(Run("Result := Limits.FundClassID;", {{"Limits", &none}}).AsInteger(), -9999);
  EXPECT_EQ(Run("Result := Limits.FundClassID = USUSED_CONTRIB_CLASS_ID;", {{"Limits", &none}}).AsBoolean(), true);
  EXPECT_EQ(Run("Result := Limits.Description;", {{"Limits", &none}}).AsString(), "None");
  EXPECT_EQ(Run("Limits.FundClassID := FUND_CLASS_IRA; Result := Limits.HasAnnualLimits and not Limits.AllowERContrib;",
                {{"Limits", &none}})
                .AsBoolean(),
            true);
  EXPECT_EQ(Run("Limits.FundClassID := 77; Result := Limits.FundClassID;", {{"Limits", &none}}).AsInteger(), -9999);
}

TEST_F(DCPlanTypesLibraryTest, BadInputChangesNothing) {
  auto plan = Plan401k();
  const std::vector<test::TNamedObject> objects = {{"Plan", plan.get()}};
  Run("Plan.ContribLimits.UpdateLimitsForYear(2026, 1970, True, True, False, False, 0);", objects);
  // The objects a script reaches belong to the plan: Destroy is refused and
  // the object keeps working.
  std::string error = RunError("Plan.ContribLimits.Destroy;", objects);
  EXPECT_NE(error.find("program owns"), std::string::npos) << error;
  EXPECT_EQ(Run("Result := Plan.ContribLimits.EEAnnualLimit.TotalLimit;", objects).AsDouble(), 32500);
  // A text that is no number where a currency is declared.
  for (const char* call : {"Plan.ContribLimits.SetYTDValues(100, 'lots', 5);",
                           "Plan.ContribLimits.GetERActualContrib('x', 1000, 0);",
                           "Plan.ContribLimits.EEAnnualLimit.BaseLimit := 'none';",
                           "Plan.ContribLimits.CustomEELimit := 'twelve';"}) {
    error = RunError(call, objects);
    EXPECT_NE(error.find("Cannot convert"), std::string::npos) << call << ": " << error;
  }
  EXPECT_EQ(plan->ContribLimits().YTDEEContrib().YTDTotal(), Currency(0));
  EXPECT_EQ(plan->ContribLimits().YTDERContrib(), Currency(0));
  EXPECT_EQ(plan->ContribLimits().EEAnnualLimit().FBaseLimit, Currency(24500));
  EXPECT_EQ(plan->ContribLimits().CustomEELimit(), Currency(0));
  // A tax type the record does not have.
  EXPECT_NE(RunError("Plan.ContribLimits.YTDEEContrib.IncContrib(5, 10);", objects), "");
  EXPECT_EQ(plan->ContribLimits().YTDEEContrib().YTDTotal(), Currency(0));
  // No configuration to book a deposit with.
  EXPECT_NE(RunError("Result := Plan.ContribLimits.GetEEActualContrib(nil, 100);", objects), "");
}

// A record view a script still holds after the plan is gone.
TEST_F(DCPlanTypesLibraryTest, ARecordOfAFreedObjectIsAnError) {
  auto plan = Plan401k();
  TatPascalScripter scripter;
  AddScriptLibraries(scripter, skPlanCalculation);
  scripter.AddObject("Plan", plan.get());
  scripter.SetSourceCode(
      "var Kept;\r\nprocedure Keep;\r\nbegin\r\n  Kept := Plan.ContribLimits.EEAnnualLimit;\r\nend;\r\n"
      "function Read: Variant;\r\nbegin\r\n  Result := Kept.BaseLimit;\r\nend;");
  scripter.ExecuteSubroutine("Keep");
  EXPECT_EQ(scripter.ExecuteFunction("Read").AsDouble(), 0);
  plan.reset();
  EXPECT_THROW(scripter.ExecuteFunction("Read"), EScriptRuntimeError);
}

}  // namespace
}  // namespace kivu
