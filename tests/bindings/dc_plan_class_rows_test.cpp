// The defined-contribution classes of "PensionPlanClass" as plan scripts
// use them: the plan, its employer contribution, the Roth match and the
// wage-base part.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "plans/plan/pension_plan.h"
#include "bindings/pension_plan_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_vocabulary.h"

namespace kivu {
namespace {

using test::MemberNames;

class DCPlanClassRowsTest : public test::PlanScriptTest {
protected:
  DCPlanClassRowsTest() { Plan.SetFundClass(RetireFunds().GetByType(dcft401k)); }
  ScriptValue RunOnPlan(const std::string& aBody, const std::string& aGlobals = {}) {
    return Run(aBody, {{"Plan", &Plan}}, aGlobals);
  }
  std::string ErrorOnPlan(const std::string& aBody) { return RunError(aBody, {{"Plan", &Plan}}); }
  TDCPlan Plan;
};

TEST_F(DCPlanClassRowsTest, VocabularyOfTheDefinedContributionClasses) {
  ScriptDeclarations decl;
  DeclarePensionPlanClassLibrary(decl);
  const test::TClassMembers table[] = {
      {"TDCERBaseMatchingContrib", "TObject",
       {"Create", "Destroy", "Assign", "ClearTiers", "AddPercentMatchingTier", "AddYOSPercentMachingTier",
        "SortTiers", "Contribution", "HasERContrib", "HasMatch", "MatchPercent", "MatchMaxPercent", "MatchMaxDollar",
        "Tiers", "HasTiers", "CalcTiered", "ContribTypes"}},
      {"TDCPlanERSSWBContrib", "TObject", {"Assign", "Active", "PercentBelow", "PercentAbove"}},
      {"TDCERContrib", "TDCERBaseMatchingContrib",
       {"Create", "Destroy", "Assign", "SortTiers", "AddSalaryTier", "AddAgeTier", "AddYOSTier",
        "GetMatchingMaxPercent", "DepositTiming", "AllowCustomValues", "EditableMethods", "PercentMethodEditable",
        "MatchMethodEditable", "MatchHasTrueUp", "HasDollarContrib", "DollarContribFreq", "DollarContribValue",
        "Percent", "ProfitSharing", "SSWB", "ConditionalEEMin", "ConditionalERContrib", "AggregateLimit",
        "TierMethod", "TierCount", "RequiresAge", "CustomCalcValue", "MaxYOSRequired"}},
      {"TDCERRothMatchingContrib", "TDCERBaseMatchingContrib", {"Assign", "ERMatchesWithPreTaxContrib"}},
      {"TDC_ESOPPlan", "TObject", {"Assign", "Active", "ContribValue", "HasLoan", "ContribChangeYear", "NewContribValue"}},
      {"TDCPlan", "TPensionPlan",
       {"Create", "Destroy", "CreateClone", "InitializePlan", "Assign", "GetERContribDescrip", "QualifyingYears",
        "ContribPlanType", "ERContrib", "ERRothContrib", "RequiresDOEDOB", "ContribLimits", "DCPlanType",
        "HasRothAct", "AnnualPercentFee", "MaxYOSRequired", "PreTaxAllowsLoans", "RothAllowsLoans",
        "ScriptedYOSRequired", "ScriptedAgeRequired"}},
  };
  for (const auto& row : table) {
    auto cls = decl.FindClass(row.Class);
    ASSERT_TRUE(cls) << row.Class;
    EXPECT_EQ(cls->AncestorName(), row.Ancestor) << row.Class;
    EXPECT_EQ(MemberNames(*cls), row.Members) << row.Class;
  }
  const ScriptFunctionDef* max = decl.FindClass("TDCERContrib")->FindMethod("GetMatchingMaxPercent");
  EXPECT_EQ(max->ByRefPositions, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(max->ParamText, "aPaycheckIncome: currency; aYOS: double; aCombinedPercent: double; aPreTaxPercent: "
                            "double; aRothPercent: double");
  EXPECT_EQ(decl.FindClass("TDCERBaseMatchingContrib")->FindMethod("AddYOSPercentMachingTier")->ParamText,
            "aPercent: double; aMatching: double; aMaxPercent: double");
  EXPECT_EQ(decl.FindClass("TDCPlan")->FindMethod("GetERContribDescrip")->ParamText,
            "aProfitSharingClass: string; aAllowBlankDescip: boolean");
  EXPECT_EQ(decl.FindClass("TDCPlan")->FindProperty("ContribLimits")->ClassName, "TAnnualContribInfo");
  EXPECT_EQ(decl.FindClass("TDCERContrib")->FindProperty("TierMethod")->Kind, ScriptPropertyKind::sprkEnum);
  EXPECT_FALSE(decl.FindClass("TDCERContrib")->FindProperty("TierCount")->Setter);
  EXPECT_TRUE(decl.FindClass("TDCERBaseMatchingContrib")->FindMethod("Create")->IsClassMethod);
  // The inherited members of the plan and the rule.
  EXPECT_NE(decl.FindClass("TDCPlan")->FindProperty("PlanName"), nullptr);
  EXPECT_NE(decl.FindClass("TDCERRothMatchingContrib")->FindProperty("MatchMaxPercent"), nullptr);
}

TEST_F(DCPlanClassRowsTest, RulesOfTheEmployerContribution) {
  const struct {
    const char* Body;
    ScriptValue Expected;
  } cases[] = {
      // The contribution types as a bit mask.
      {"Plan.ERContrib.Percent := 3; Result := Plan.ERContrib.ContribTypes;", 2},
      {"Plan.ERContrib.Percent := 3; Plan.ERContrib.MatchPercent := 50; Plan.ERContrib.MatchMaxPercent := 6;"
       " Result := Plan.ERContrib.ContribTypes;",
       3},
      {"Plan.ERContrib.TierMethod := etmPercentMatching; Plan.ERContrib.AddPercentMatchingTier(0.03, 1);"
       " Result := Plan.ERContrib.ContribTypes;",
       32},
      {"Result := Plan.ERContrib.ContribTypes;", 0},
      // Writing the dollar frequency sets whether there is a dollar contribution.
      {"Plan.ERContrib.DollarContribFreq := edcfAllChecks; Result := Plan.ERContrib.HasDollarContrib;", true},
      {"Plan.ERContrib.DollarContribFreq := 1; Plan.ERContrib.DollarContribFreq := 0;"
       " Result := Plan.ERContrib.HasDollarContrib;",
       false},
      // The aggregate limit counts only with an integrated Roth match.
      {"Plan.ERContrib.AggregateLimit := 8; Result := Plan.ERContrib.AggregateLimit;", 0.0},
      {"Plan.HasRothAct := True; Plan.ERRothContrib.ERMatchesWithPreTaxContrib := True;"
       " Plan.ERContrib.AggregateLimit := 8; Result := Plan.ERContrib.AggregateLimit;",
       8.0},
      {"Plan.HasRothAct := True; Plan.ERContrib.AggregateLimit := 8; Result := Plan.ERContrib.AggregateLimit;", 0.0},
      // Tiers by age: a percent given as a percent.
      {"Plan.ERContrib.TierMethod := etmAge; Plan.ERContrib.AddAgeTier(40, 3); Plan.ERContrib.AddAgeTier(-1, 5);"
       " Result := IntToStr(Plan.ERContrib.TierCount) + BoolToStr(Plan.ERContrib.RequiresAge, True) +"
       " BoolToStr(Plan.RequiresDOEDOB, True);",
       "2TrueTrue"},
      {"Plan.ERContrib.EditableMethods := eecmMatchingOnly;"
       " Result := BoolToStr(Plan.ERContrib.PercentMethodEditable, True) + BoolToStr(Plan.ERContrib.MatchMethodEditable, True);",
       "FalseTrue"},
      // The wage-base part is the contribution's own.
      {"Plan.ERContrib.SSWB.Active := True; Plan.ERContrib.SSWB.PercentAbove := 5.7;"
       " Result := FloatToStr(Plan.ERContrib.SSWB.PercentAbove) + BoolToStr(Plan.ERContrib.SSWB.Active, True);",
       "5.7True"},
      // The plan.
      {"Result := Plan.ContribPlanType;", 1},
      {"Result := Plan.PreTaxAllowsLoans and Plan.RothAllowsLoans;", true},
      {"Plan.QualifyingYears := 3; Result := Plan.MaxYOSRequired;", 3.0},
      {"Plan.HasRothAct := True; Result := Plan.HasRothAct;", true},
      {"Result := Plan.ClassName + '/' + Plan.ERContrib.ClassName + '/' + Plan.ERRothContrib.ClassName;",
       "TDCPlan/TDCERContrib/TDCERRothMatchingContrib"},
      {"Result := TDCPlan.Create.ClassName + IntToStr(TDCPlan.Create.PlanType);", "TDCPlan2"},
      {"Result := Plan.CreateClone.ClassName;", "TDCPlan"},
      // Virtual constructors make an object of the class called on.
      {"Result := TDCERRothMatchingContrib.Create(Plan).ClassName;", "TDCERRothMatchingContrib"},
      {"Result := TDCERContrib.Create(Plan).ClassName;", "TDCERContrib"},
      {"Result := TDCERBaseMatchingContrib.Create(nil).CalcTiered;", true},
      {"Result := TDCERContrib.Create(nil).CalcTiered;", false},
      // A matching rule's contribution of one pay period: 50% of 60 capped at 50% of 6% of 1,000.
      {"var M: TDCERBaseMatchingContrib;\r\nbegin\r\n  M := TDCERBaseMatchingContrib.Create(Plan);\r\n"
       "  M.CalcTiered := False; M.MatchPercent := 50; M.MatchMaxPercent := 6;\r\n"
       "  Result := M.Contribution(5, 1000, 1000, 80, 0);",
       Currency(30)},
  };
  for (const auto& c : cases) {
    Plan.Assign(TDCPlan());
    Plan.SetFundClass(RetireFunds().GetByType(dcft401k));
    Plan.SetHasRothAct(false);
    Plan.ERRothContrib().SetERMatchesWithPreTaxContrib(false);
    const ScriptValue v = RunOnPlan(c.Body);
    EXPECT_EQ(v.Kind(), c.Expected.Kind()) << c.Body;
    EXPECT_EQ(v.AsString(), c.Expected.AsString()) << c.Body;
  }
}

TEST_F(DCPlanClassRowsTest, TiersOfTheWrongMethodAreRefused) {
  Plan.ERContrib().SetTierMethod(etmAge);
  const std::string error = ErrorOnPlan("Plan.ERContrib.AddSalaryTier(50000, 3);");
  EXPECT_NE(error.find("Can not assign to DC salary tier"), std::string::npos) << error;
  EXPECT_EQ(RunOnPlan("Result := Plan.ERContrib.TierCount;").AsInteger(), 0);
  EXPECT_NE(ErrorOnPlan("Plan.ERContrib.AddYOSTier(5, 3);"), "");
  // An ordinal the tier method does not have.
  EXPECT_NE(ErrorOnPlan("Plan.ERContrib.TierMethod := 9;"), "");
  EXPECT_EQ(Plan.ERContrib().TierMethod(), etmAge);
  // The plan's own parts cannot be freed by a script.
  EXPECT_NE(ErrorOnPlan("Plan.ERContrib.Destroy;").find("program owns"), std::string::npos);
  EXPECT_NE(ErrorOnPlan("Plan.Destroy;").find("program owns"), std::string::npos);
  EXPECT_EQ(RunOnPlan("Result := Plan.ERContrib.TierCount;").AsInteger(), 0);
}

TEST_F(DCPlanClassRowsTest, MatchingMaxPercentWritesBackItsThreeVariables) {
  Plan.ERContrib().SetMatchPercent(50);
  Plan.ERContrib().SetMatchMaxPercent(6);
  Plan.ERRothContrib().SetMatchMaxPercent(4);
  const std::string body =
      "var C, P, R: Double;\r\nbegin\r\n  C := 99; P := 99; R := 99;\r\n"
      "  Plan.ERContrib.GetMatchingMaxPercent(1000, 5, C, P, R);\r\n"
      "  Result := FloatToStr(C) + '/' + FloatToStr(P) + '/' + FloatToStr(R);";
  // Separate pre-tax and Roth sides: nothing combined.
  EXPECT_EQ(RunOnPlan(body).AsString(), "0/6/4");
  // An integrated Roth match: only the combined percent.
  Plan.ERRothContrib().SetERMatchesWithPreTaxContrib(true);
  EXPECT_EQ(RunOnPlan(body).AsString(), "6/0/0");
  // A literal in a place the method writes back does not compile.
  const std::string error = CompileError(
      "var E: TDCERContrib; C, P: Double;\r\nprocedure Calc;\r\nbegin\r\n"
      "  E.GetMatchingMaxPercent(1000, 5, C, P, 0);\r\nend;");
  EXPECT_NE(error.find("variable reference"), std::string::npos) << error;
}

}  // namespace
}  // namespace kivu
