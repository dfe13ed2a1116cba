// The defined-benefit plan classes of the plan library, through scripts
// compiled and run by the program's scripter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plans/plan/pension_plan.h"
#include "bindings/pension_plan_class_library.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_vocabulary.h"

namespace kivu {
namespace {

using test::MemberNames;

class DBPlanClassLibraryTest : public test::PlanScriptTest {
protected:
  // Each case's body runs on a fresh plan named Plan; Result as text.
  void ExpectCases(const std::vector<std::pair<std::string, std::string>>& aCases) {
    for (const auto& [body, expected] : aCases) {
      TDBPlan plan;
      EXPECT_EQ(Run(body, {{"Plan", &plan}}).AsString(), expected) << body;
    }
  }
  std::string ErrorOf(const std::string& aBody, TDBPlan& aPlan) { return RunError(aBody, {{"Plan", &aPlan}}); }
};

TEST_F(DBPlanClassLibraryTest, VocabularyOfTheDefinedBenefitClasses) {
  ScriptDeclarations decl;
  DeclarePensionPlanClassLibrary(decl);
  const test::TClassMembers classes[] = {
      {"TBenefitCreditingItem", "TObject", {"Create", "Ending", "Crediting", "BaseCrediting"}},
      {"TDBPlanNormalRequirement", "TObject", {"Create", "SSAge", "YOS", "Age", "AgePlusYOS", "Descrip"}},
      {"TDBPlanNormalRequirements", "",
       {"Create", "Assign", "Add", "AddAgePlusYOSRequire", "Clear", "Count", "Items", "Descrip", "ByAge"}},
      {"TDBPlanEarlyRequirement", "TObject", {"Create", "YOS", "Age", "AgePlusYOS", "YearsWithinNormalAge", "Descrip"}},
      {"TDBPlanEarlyRequirements", "",
       {"Create", "Assign", "Add", "AddAgePlusYOSRequire", "Clear", "Count", "Items", "Descrip"}},
      {"TDBPlanEarlyRetirePenaltyItem", "TObject", {"Create", "EndMonth", "PenaltyPerMonth"}},
      {"TDBPlanEarlyRetirePenaltyItems", "", {"Add", "Assign", "GetPenaltyForAge", "Clear", "Count"}},
      {"TDBPlanEarlyRetireYOSItem", "TObject", {"Create", "Destroy", "Assign", "EarlyPenalties", "YOS"}},
      {"TDBPlanEarlyRetireYOSItems", "", {"Clear", "Count", "Add", "FindAdd", "ByYOS", "Assign"}},
      {"TDBPlanEarlyRetire", "TObject",
       {"Create", "Destroy", "Assign", "Clear", "AddNormalRetireRequirements", "AddEarlyRetireRequirements",
        "IncludeAddYOSInNormalRetire", "LessThanFullTimeQualifiesForFullCrediting", "PercentYOSQualifesForFullYear",
        "QualifingMethodLessThanThreshold", "QualifingYOSTimePeriodMethod", "Allowed", "PenaltyMethod",
        "PenaltyBaseOnYOS", "CalcBasis", "PenaltyAge", "TermMethod", "NormalRequirements", "EarlyRequirements",
        "EarlyPenalty", "YOSPenalties", "ShowPenaltyWarning"}},
      {"TDBPlanISSCrediting", "TObject",
       {"Assign", "BelowCrediting", "AboveCrediting", "Factor", "Years", "UseRetireYear", "Round", "RoundValue",
        "FirstTierMethod", "LimitFASYears", "MaxFASYears", "FinalAvgSSIL"}},
      {"TBenefitCreditingItems", "", {"GetHighTier", "Assign", "Clear", "Items"}},
      {"TDBCreditingYOSTier", "TObject", {"Create", "Assign", "YOS", "Crediting", "IsNull"}},
      {"TDBCreditingYOSTiers", "", {"Add", "AddNull", "Sort", "Assign", "ByYOS"}},
      {"TDBCreditingAge", "TObject", {"Create", "Destroy", "Assign", "Age", "Years"}},
      {"TDBCreditingAges", "", {"Add", "Sort", "Assign", "ByAge"}},
      {"TDBCreditingAgeTable", "TObject",
       {"Create", "Destroy", "Assign", "Clear", "MinAge", "MaxAge", "MinYOS", "MaxYOS", "AddCreditingYOS",
        "MaxCrediting", "Ages"}},
      {"TDBCrediting", "TObject",
       {"Create", "Destroy", "Clear", "Assign", "AddAgeCrediting", "AddYOSCrediting", "AddDOECrediting",
        "AddAgePlusYOS", "AddYOSTierWithBase", "HasStartDate", "StartDate", "HasEndDate", "EndDate", "FASYears",
        "FASYearsInverse", "FASLimitMethod", "FASLimitValue", "FASLimitCOLA", "FASLimitBaseYear",
        "FASLimitRoundFactor", "MaxPercent", "MaxAnnualBenefitDollar", "AllowFractionalYears", "CreditingMethod",
        "ShowFAS", "ProrateMethod", "Tiers", "SSIL", "AgeGrid"}},
      {"TDBCreditingList", "",
       {"Create", "Add", "GetCreditingMethodForDOEDate", "Clear", "Assign", "Items", "Methods", "CreditingDateMethod",
        "ScriptAllowsDateYOSMethod"}},
      {"TDBPlanBaseOption", "TObject",
       {"Create", "Destroy", "SetDescription", "InitScripter", "ScriptContains", "Guarantee", "Name", "Description",
        "DescriptionTxt", "ShortName", "FullName", "SpousePercent", "GuaranteeCount", "ScriptErrorOccurred",
        "ScriptErrorMsg", "TMSScripter2", "ScriptedCalc", "TMSScripterText", "Scripted", "TMSScript", "ScriptLineAdjs",
        "ScripterInitialized", "ActiveProc", "RunningScript"}},
      {"TDBPlanPrimaryOption", "TDBPlanBaseOption",
       {"Create", "Destroy", "Clear", "SpouseHasPercent", "SpouseBenefitLoss", "SpouseBenefitLossNotes"}},
      {"TDBPlanOptionTable", "TObject",
       {"Create", "Destroy", "Assign", "SaveToINIFile", "LoadFromINIFile", "GetPercent", "RequiresSpouseDOB",
        "TranslateMethod", "MinClientAge", "MaxClientAge", "MinSpouseAge", "MaxSpouseAge"}},
      {"TCOLARequirement", "TObject", {"Create", "AgeAtRetirement", "AgeInRetirement", "RetireYOS", "RetireYears"}},
      {"TCOLARequirements", "", {"Create", "Add", "Clear", "QualifiesForCOLA", "Count", "Assign", "Items"}},
      {"TDBPlanDeferredRetire", "TObject",
       {"Create", "Assign", "Allowed", "PlanAllows", "ScriptAllows", "CalcsOccur",
        "UserSelectsCalcTimeForSeparationBefore"}},
      {"TDBCOLA", "TObject",
       {"Create", "Destroy", "Assign", "AllowOverride", "Method", "Month", "Prorate", "Rate", "EffectiveRate",
        "CILPercent", "EffectiveCILPercent", "MinPercent", "EffectiveMinPercent", "MaxPercent", "EffectiveMaxPercent",
        "MaxAnnualBenefitForCOLA", "MaxMonthlyBenefitForCOLA", "HasMaxCOLAReduction", "MaxCOLAReduction",
        "MaxAnnualIncrease", "MaxMonthlyIncrease", "ScriptHasCOLA", "MaxTotalRetireCOLA",
        "EffectiveMaxTotalRetireCOLA", "COLAArrayCount", "COLAArrayItem", "Requirements", "Descrip"}},
      {"TDBPlanReductionPrompt", "TObject", {"Assign", "Enabled", "Text"}},
      {"TDBTerm", "TObject", {"Create", "TermType", "DefaultName", "DefaultAbbr", "NewTerm", "NewAbbr", "HasAbbr"}},
      {"TDBTerms", "", {"Create", "Assign", "GetByType", "Add", "Term", "TermAbbr"}},
      {"TDBActScripted", "TObject", {"Create", "Assign", "Initialize", "HasRetireActBalance"}},
      {"TDBPlanCashAct", "TObject", {"Assign", "Name", "HasAccum", "ShowRetireBalanceInReport", "ShowLumpSumPayoutOptions"}},
      {"TDBSalaryCap", "TObject", {"Assign", "GetCapForYear", "Method", "CustomValue", "CustomYear", "IndexMethod", "CustomCOLA"}},
      {"TDBPlan", "TPensionPlan",
       {"Create", "Destroy", "CreateClone", "Assign", "InitializePlan", "Clear", "GetOptionList", "Scripted",
        "EarlyRetire", "BenePackageAsIncome", "ReductionPrompt", "AllowAddFunds", "DeferredRetire", "COLA",
        "Crediting", "PrimaryOption", "Options", "DefaultOptions", "AllowsEditingOptions", "RequireDisplaySpousePercent",
        "Printing",
        "Terms", "SalaryCap", "CashAct"}},
  };
  for (const auto& c : classes) {
    const auto found = decl.FindClass(c.Class);
    ASSERT_NE(found, nullptr) << c.Class;
    EXPECT_EQ(found->AncestorName(), c.Ancestor) << c.Class;
    EXPECT_EQ(MemberNames(*found), c.Members) << c.Class;
  }
  const auto method = [&](const char* aClass, const char* aName) { return decl.FindClass(aClass)->FindMethod(aName); };
  const auto property = [&](const char* aClass, const char* aName) { return decl.FindClass(aClass)->FindProperty(aName); };
  EXPECT_EQ(method("TDBPlanEarlyRequirements", "Add")->ParamText,
            "aAge: double; aYOS: double; aYearsWihtinNormalAge: double");
  EXPECT_EQ(method("TDBPlanEarlyRequirements", "Add")->ArgCount, 3);
  EXPECT_EQ(method("TDBPlanEarlyRequirement", "Create")->ArgCount, 4);
  EXPECT_TRUE(method("TDBPlanEarlyRequirement", "Create")->IsClassMethod);
  EXPECT_EQ(method("TDBCrediting", "AddDOECrediting")->ParamText, "aEnding: TDateTime; aCrediting: Double");
  EXPECT_EQ(method("TDBSalaryCap", "GetCapForYear")->ParamText, "aYear: word; aCustomCOLA: double");
  EXPECT_EQ(method("TDBPlanEarlyRetirePenaltyItems", "Add")->ResultKind, ScriptResultKind::srkInteger);
  EXPECT_EQ(property("TDBPlanISSCrediting", "FinalAvgSSIL")->IndexCount, 1);
  EXPECT_EQ(property("TDBCOLA", "COLAArrayItem")->IndexCount, 1);
  EXPECT_TRUE(property("TDBCOLA", "COLAArrayItem")->Setter);
  EXPECT_FALSE(property("TDBCOLA", "EffectiveRate")->Setter);
  EXPECT_EQ(decl.FindClass("TDBTerms")->DefaultProperty()->Name, "Term");
  EXPECT_EQ(property("TDBPlan", "EarlyRetire")->ClassName, "TDBPlanEarlyRetire");
  EXPECT_EQ(property("TDBPlan", "Options")->ClassName, "TDBPlanOptions");
  EXPECT_EQ(method("TDBPlanOptionTable", "GetPercent")->ByRefPositions, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(method("TDBPlanOption", "Create")->ArgCount, 11);
  EXPECT_TRUE(method("TDBPlanOption", "Create")->IsClassMethod);
  EXPECT_EQ(property("TDBPlanOption", "Table")->ClassName, "TDBPlanOptionTable");
  // The engine, the notes and the default options are plain values: no class.
  for (const auto& [cls, name] : {std::pair{"TDBPlanBaseOption", "TMSScripter2"},
                                  {"TDBPlanPrimaryOption", "SpouseBenefitLossNotes"}, {"TDBPlan", "DefaultOptions"}}) {
    EXPECT_EQ(property(cls, name)->Kind, ScriptPropertyKind::sprkVariant) << name;
    EXPECT_FALSE(property(cls, name)->Setter) << name;
  }
}

TEST_F(DBPlanClassLibraryTest, Requirements) {
  ExpectCases({
      {"var r: TDBPlanNormalRequirement; begin r := Plan.EarlyRetire.NormalRequirements.Add(-1, 30); "
       "Result := BoolToStr(r.SSAge, True) + '|' + FloatToStr(r.Age) + '|' + FloatToStr(r.YOS) + '|' + r.Descrip;",
       "True|0|30|any age with 30 YOS"},
      {"Result := Plan.EarlyRetire.NormalRequirements.Add(62, 5).Descrip;", "62 years old and 5 YOS"},
      {"Result := Plan.EarlyRetire.NormalRequirements.AddAgePlusYOSRequire(80).Descrip;", "age plus YOS at least 80"},
      {"Result := Plan.EarlyRetire.NormalRequirements.Add(60, 27.5).Descrip;", "60 years old and 27.5 YOS"},
      {"Plan.EarlyRetire.NormalRequirements.Add(55, 30); Plan.EarlyRetire.NormalRequirements.Add(60, 20); "
       "Plan.EarlyRetire.NormalRequirements.Add(62, 5); Result := Plan.EarlyRetire.NormalRequirements.Descrip;",
       "55 years old and 30 YOS; 60 years old and 20 YOS; or 62 years old and 5 YOS"},
      {"Result := Plan.EarlyRetire.EarlyRequirements.Add(55, 10, 2.5).YearsWithinNormalAge;", "2"},
      {"Result := Plan.EarlyRetire.EarlyRequirements.Add(55, 10, 3.5).YearsWithinNormalAge;", "4"},
      {"Result := TDBPlanEarlyRequirement.Create(10, 55, 0, 2.5).YearsWithinNormalAge;", "2"},
      {"Result := Plan.EarlyRetire.EarlyRequirements.Add(55, 10, 3).Descrip;",
       "55 years old and 10 YOS, and within 3 years of normal retirement age"},
      {"Result := Assigned(Plan.EarlyRetire.NormalRequirements.ByAge[70]);", "False"},
      {"Plan.EarlyRetire.NormalRequirements.Add(70, 1); Result := Plan.EarlyRetire.NormalRequirements.ByAge[70].YOS;",
       "1"},
  });
}

const char kPenaltyTable[] =
    "Plan.EarlyRetire.EarlyPenalty.Add(TDBPlanEarlyRetirePenaltyItem.Create(12, 0.5)); "
    "Plan.EarlyRetire.EarlyPenalty.Add(TDBPlanEarlyRetirePenaltyItem.Create(24, 0.25)); "
    "Plan.EarlyRetire.EarlyPenalty.Add(TDBPlanEarlyRetirePenaltyItem.Create(36, 0.125)); ";

TEST_F(DBPlanClassLibraryTest, Penalties) {
  const std::string table = kPenaltyTable;
  ExpectCases({
      {table + "Result := FloatToStr(Plan.EarlyRetire.EarlyPenalty.GetPenaltyForAge(6));", "0.5"},
      {table + "Result := FloatToStr(Plan.EarlyRetire.EarlyPenalty.GetPenaltyForAge(24));", "0.25"},
      {table + "Result := FloatToStr(Plan.EarlyRetire.EarlyPenalty.GetPenaltyForAge(40));", "0"},
      {"Plan.EarlyRetire.EarlyPenalty.Add(TDBPlanEarlyRetirePenaltyItem.Create(12, 1)); "
       "Plan.EarlyRetire.EarlyPenalty.Add(TDBPlanEarlyRetirePenaltyItem.Create(24, 2)); "
       "Result := IntToStr(Plan.EarlyRetire.EarlyPenalty.Add(TDBPlanEarlyRetirePenaltyItem.Create(6, 3))) + '|' + "
       "IntToStr(Plan.EarlyRetire.EarlyPenalty.Count) + '|' + FloatToStr(Plan.EarlyRetire.EarlyPenalty.GetPenaltyForAge(6));",
       "2|3|3"},
      {"Plan.EarlyRetire.YOSPenalties.FindAdd(10); Plan.EarlyRetire.YOSPenalties.FindAdd(5); "
       "Plan.EarlyRetire.YOSPenalties.Add(TDBPlanEarlyRetireYOSItem.Create(20)); "
       "Result := IntToStr(Plan.EarlyRetire.YOSPenalties.ByYOS(9.5).YOS) + '|' + "
       "BoolToStr(Assigned(Plan.EarlyRetire.YOSPenalties.ByYOS(4)), True);",
       "5|False"},
      {"Plan.EarlyRetire.YOSPenalties.FindAdd(10); Plan.EarlyRetire.NormalRequirements.Add(60, 5); " + table +
           "Plan.EarlyRetire.Clear; Result := IntToStr(Plan.EarlyRetire.YOSPenalties.Count) + '|' + "
           "IntToStr(Plan.EarlyRetire.NormalRequirements.Count) + '|' + IntToStr(Plan.EarlyRetire.EarlyPenalty.Count);",
       "1|0|0"},
  });
  TDBPlan plan;
  EXPECT_EQ(ErrorOf(table + "Result := Plan.EarlyRetire.EarlyPenalty.GetPenaltyForAge(18);", plan),
            "Penalty age  18 not found in pension plan");
}

TEST_F(DBPlanClassLibraryTest, Crediting) {
  const std::string method = "var c: TDBCrediting; begin c := TDBCrediting.Create; Plan.Crediting.Add(c); ";
  ExpectCases({
      {method + "c.CreditingMethod := 2; c.AddYOSCrediting(10, 1.5); c.AddYOSCrediting(5, 1.25); "
                "Result := FloatToStr(c.Tiers.Items[0].Ending);",
       "5"},
      {method + "c.CreditingMethod := 4; c.AddDOECrediting(33000.75, 2); Result := FloatToStr(c.Tiers.Items[0].Ending);",
       "33000"},
      {method + "c.FASYears := 5; Result := FloatToStr(c.FASYearsInverse);", "0.2"},
      {method + "c.FASYears := 5; c.FASYears := 0; Result := IntToStr(c.FASYears) + '|' + FloatToStr(c.FASYearsInverse);",
       "0|1"},
      {method + "c.CreditingMethod := 2; c.AddYOSCrediting(10, 1); c.AddYOSCrediting(20, 2); c.AddYOSCrediting(30, 3); "
                "Result := FloatToStr(c.Tiers.GetHighTier(25).Ending) + '|' + FloatToStr(c.Tiers.GetHighTier(40).Ending);",
       "30|30"},
      {method + "Result := c = Plan.Crediting.Items[0]; if Result then Result := Plan.Crediting.Methods[0] = "
                "Plan.Crediting.Items[0];",
       "True"},
      {method + "c.SSIL.Years := 0; Result := FloatToStr(c.SSIL.FinalAvgSSIL[2026]);", "0"},
      {method + "c.SSIL.Years := 5; c.SSIL.UseRetireYear := True; c.SSIL.Factor := 100; "
                "Result := FloatToStr(c.SSIL.FinalAvgSSIL[2026]);",
       "167280"},
      {"var a, b: TDBCrediting; begin a := TDBCrediting.Create; b := TDBCrediting.Create; Plan.Crediting.Add(a); "
       "Plan.Crediting.Add(b); Plan.Crediting.CreditingDateMethod := 1; a.HasEndDate := True; "
       "a.EndDate := EncodeDate(1990, 12, 31); b.HasStartDate := True; b.StartDate := EncodeDate(1991, 1, 1); "
       "Result := BoolToStr(Plan.Crediting.GetCreditingMethodForDOEDate(EncodeDate(1985, 6, 1)) = a, True) + '|' + "
       "BoolToStr(Plan.Crediting.GetCreditingMethodForDOEDate(EncodeDate(2000, 6, 1)) = b, True);",
       "True|True"},
      {method + "c.MaxAnnualBenefitDollar := 1234.5678; Result := CurrToStr(c.MaxAnnualBenefitDollar);", "1234.5678"},
  });
  TDBPlan plan;
  EXPECT_EQ(ErrorOf(method + "c.CreditingMethod := 2; c.AddAgeCrediting(50, 1);", plan),
            "Incorrect crediting method for adding age tier");
  ASSERT_EQ(plan.Crediting().Count(), 1);
  EXPECT_EQ(plan.Crediting().Items(0)->Tiers().Count(), 0);
  // An ordinal the crediting step cannot name is refused at the assignment.
  TDBPlan bad;
  EXPECT_NE(ErrorOf(method + "c.CreditingMethod := 2; c.CreditingMethod := 11;", bad), "");
  EXPECT_EQ(bad.Crediting().Items(0)->CreditingMethod(), dbcmYOSAccum);
}

TEST_F(DBPlanClassLibraryTest, AnItemOfAnotherListIsRefused) {
  TDBPlan first, second;
  first.EarlyRetire().EarlyPenalty().Add(12, 1);
  first.Crediting().Add();
  const std::vector<test::TNamedObject> plans = {{"First", &first}, {"Second", &second}};
  EXPECT_NE(RunError("Second.Crediting.Add(First.Crediting.Items[0]);", plans), "");
  EXPECT_NE(RunError("var c: TDBCrediting; begin c := TDBCrediting.Create; First.Crediting.Add(c); "
                     "Second.Crediting.Add(c);",
                     plans),
            "");
  EXPECT_NE(RunError("var p: TDBPlanEarlyRetirePenaltyItem; begin p := TDBPlanEarlyRetirePenaltyItem.Create(6, 1); "
                     "First.EarlyRetire.EarlyPenalty.Add(p); Second.EarlyRetire.EarlyPenalty.Add(p);",
                     plans),
            "");
  EXPECT_EQ(first.Crediting().Count(), 2);
  EXPECT_EQ(second.Crediting().Count(), 0);
  EXPECT_EQ(first.EarlyRetire().EarlyPenalty().Count(), 2);
  EXPECT_EQ(second.EarlyRetire().EarlyPenalty().Count(), 0);
}

TEST_F(DBPlanClassLibraryTest, COLATermsAndCap) {
  ExpectCases({
      {"Plan.COLA.Method := comCOLArray; Plan.COLA.COLAArrayCount := 3; Plan.COLA.Rate := 2.5; "
       "Result := FloatToStr(Plan.COLA.EffectiveRate) + '|' + FloatToStr(Plan.COLA.COLAArrayItem[0]) + '|' + "
       "FloatToStr(Plan.COLA.COLAArrayItem[1]) + '|' + FloatToStr(Plan.COLA.COLAArrayItem[2]);",
       "1.025|2.5|2.5|2.5"},
      {"Plan.COLA.MaxAnnualBenefitForCOLA := 1000; Result := CurrToStr(Plan.COLA.MaxMonthlyBenefitForCOLA);", "83.33"},
      {"Result := Plan.COLA.Requirements.QualifiesForCOLA(1, 2, 3, 4);", "True"},
      {"Plan.COLA.COLAArrayCount := 3; Plan.COLA.COLAArrayItem[1] := 7; Result := FloatToStr(Plan.COLA.COLAArrayItem[4]);",
       "7"},
      {"Result := Plan.Terms.Term[dbptFAS] + '|' + Plan.Terms.TermAbbr[dbptFAS];", "Final Average Salary|FAS"},
      {"Plan.Terms.Add(dbptFAS, 'X', ''); Result := Plan.Terms.TermAbbr[dbptFAS] + '|' + Plan.Terms[dbptFAS];", "X|X"},
      {"Plan.ReductionPrompt.Enabled := True; Result := Plan.ReductionPrompt.Enabled;", "False"},
      {"Plan.ReductionPrompt.Enabled := True; Plan.ReductionPrompt.Text := 'Reduce?'; Result := Plan.ReductionPrompt.Enabled;",
       "True"},
      {"Result := CurrToStr(Plan.SalaryCap.GetCapForYear(2026, 0));", "0"},
      {"Plan.SalaryCap.Method := 2; Plan.SalaryCap.CustomValue := 250000; "
       "Result := CurrToStr(Plan.SalaryCap.GetCapForYear(2030, 0));",
       "250000"},
      {"Plan.SalaryCap.Method := scvm401A17Limit; Result := CurrToStr(Plan.SalaryCap.GetCapForYear(2026, 0)) + '|' + "
       "CurrToStr(Plan.SalaryCap.GetCapForYear(2025, 0));",
       "360000|350000"},
      {"Plan.SalaryCap.Method := 1; Plan.SalaryCap.IndexMethod := scim401A17_10YearAvg; "
       "Result := CurrToStr(Plan.SalaryCap.GetCapForYear(2027, 0));",
       "372500"},
      {"Plan.SalaryCap.Method := 1; Plan.SalaryCap.IndexMethod := scimInflation; "
       "Result := CurrToStr(Plan.SalaryCap.GetCapForYear(2027, 2.5));",
       "369000"},
      {"Plan.DeferredRetire.PlanAllows := True; Result := Plan.DeferredRetire.Allowed;", "True"},
  });
  TDBPlan plan;
  plan.PrimaryOption().SetShortName("Life");
  EXPECT_EQ(Run("Result := Plan.Terms.Term[dbptPrimaryOption];", {{"Plan", &plan}}).AsString(), "Life");
  EXPECT_NE(ErrorOf("Result := Plan.COLA.COLAArrayItem[0];", plan), "");
  plan.COLA().SetCOLAArrayCount(3);
  EXPECT_NE(ErrorOf("Result := Plan.COLA.COLAArrayItem[-1];", plan), "");
  EXPECT_NE(ErrorOf("Plan.COLA.COLAArrayCount := -1;", plan), "");
  EXPECT_NE(ErrorOf("Plan.COLA.COLAArrayCount := 1001;", plan), "");
  EXPECT_EQ(plan.COLA().COLAArrayCount(), 3);
  EXPECT_NE(ErrorOf("Result := Plan.Terms.Term[8];", plan), "");
  EXPECT_NE(ErrorOf("Plan.SalaryCap.Method := 3;", plan), "");
}

TEST_F(DBPlanClassLibraryTest, Options) {
  TDBPlan plan;
  TDBPlanOption* option = plan.Options().Add(1, 1, "Joint and Survivor 50%", "", 100, 50, dbspmReducedOption, 0, false);
  option->SetShortName("J&S 50%");
  option->SetTMSScript("function GetOptionVisible: boolean; begin Result := True; end;");
  TDBPlanOptionTable& table = option->Table();
  table.ClientAges() = {60, 65};
  table.SpouseAges() = {60, 65};
  table.Grid() = {{0.5f, -1}, {0.5f, 0.5f}};  // fractions of the stored percentages; -1 an empty cell
  const std::vector<test::TNamedObject> objects = {{"Plan", &plan}};
  const auto text = [&](const std::string& aBody) { return Run(aBody, objects).AsString(); };
  EXPECT_EQ(text("var w, ca, sa: integer; begin Result := FloatToStr(Plan.Options.Items[0].GetOptionTablePercent(60, 60, "
                 "w, ca, sa)) + '|' + IntToStr(w) + IntToStr(ca) + IntToStr(sa);"),
            "0.5|000");
  EXPECT_EQ(text("var w, ca, sa: integer; begin Result := FloatToStr(Plan.Options.Items[0].GetOptionTablePercent(60, 65, "
                 "w, ca, sa)) + '|' + IntToStr(w) + '|' + IntToStr(ca) + '|' + IntToStr(sa);"),
            "-1|9|60|65");
  EXPECT_EQ(text("var w, ca, sa: integer; begin Plan.Options.Items[0].GetOptionTablePercent(55, 60, w, ca, sa); "
                 "Result := w;"),
            "1");
  EXPECT_EQ(text("Result := BoolToStr(Plan.Options.Items[0].ScriptedCalc[0], True) + BoolToStr(Plan.Options.Items[0]."
                 "ScriptedCalc[13], True) + BoolToStr(Plan.Options.Items[0].ScriptedCalc[-1], True) + "
                 "BoolToStr(Plan.Options.Items[0].ScriptedCalc[8], True);"),
            "FalseFalseFalseFalse");
  EXPECT_EQ(text("Result := Plan.Options.ScriptContains('GetOptionVisible');"), "False");
  EXPECT_EQ(text("Result := Plan.Options.ByName['j&s 50%'].OptionID;"), "1");
  EXPECT_EQ(text("Result := Assigned(Plan.Options.ByName['nothing']);"), "False");
  EXPECT_EQ(text("Result := Plan.Options.Items[0].Info;"), option->Info());
  EXPECT_EQ(option->Info().find("Guaranteed"), std::string::npos);
  // An option of another plan's list is refused; both lists keep their counts.
  TDBPlan other;
  EXPECT_NE(RunError("Other.Options.Add(Plan.Options.Items[0]);", {{"Plan", &plan}, {"Other", &other}}), "");
  EXPECT_EQ(plan.Options().Count(), 1);
  EXPECT_EQ(other.Options().Count(), 0);
}

// The option's table, its engine and the lists the program keeps to itself,
// as scripts reach them; an option made by a script joins the plan's list.
TEST_F(DBPlanClassLibraryTest, OptionTablesEnginesAndPlainValues) {
  TDBPlan plan;
  TDBPlanOption* option =
      plan.Options().Add(1, 1, "Joint and Survivor 50%", "Half to the survivor.", 100, 50, dbspmReducedOption, 0, false);
  option->SetTMSScript("function GetOptionVisible: boolean; begin Result := True; end;");
  TDBPlanOptionTable& table = option->Table();
  table.ClientAges() = {60, 65};
  table.SpouseAges() = {55, 60, 65};
  table.Grid() = {{0.5f, 0.5f, -1}, {0.5f, 0.5f, 0.5f}};
  const std::vector<test::TNamedObject> objects = {{"Plan", &plan}};
  const auto text = [&](const std::string& aBody) { return Run(aBody, objects).AsString(); };
  const auto error = [&](const std::string& aBody) { return RunError(aBody, objects); };

  EXPECT_EQ(text("var w, ca, sa: integer; begin Result := FloatToStr(Plan.Options.Items[0].Table.GetPercent(60, 60, w, "
                 "ca, sa)) + '|' + IntToStr(w);"),
            "0.5|0");
  EXPECT_EQ(text("var w, ca, sa: integer; begin Result := FloatToStr(Plan.Options.Items[0].Table.GetPercent(60, 65, w, "
                 "ca, sa)) + '|' + IntToStr(w) + '|' + IntToStr(ca) + '|' + IntToStr(sa);"),
            "-1|9|60|65");
  EXPECT_EQ(text("var t: TDBPlanOptionTable; begin t := Plan.Options.Items[0].Table; Result := IntToStr(t.MinClientAge) "
                 "+ IntToStr(t.MaxClientAge) + IntToStr(t.MinSpouseAge) + IntToStr(t.MaxSpouseAge);"),
            "60655565");
  EXPECT_EQ(text("var t: TDBPlanOptionTable; begin t := TDBPlanOptionTable.Create(Plan.Options.Items[0]); "
                 "Result := IntToStr(t.MinClientAge); t.Assign(Plan.Options.Items[0].Table); "
                 "Result := Result + '|' + IntToStr(t.MaxSpouseAge); t.Free;"),
            "-1|65");
  EXPECT_EQ(text("Plan.Options.Items[0].Table.LoadFromINIFile(nil, 'Option1'); Result := "
                 "Plan.Options.Items[0].Table.MaxClientAge;"),
            "65");  // nothing to read from: the table stays
  EXPECT_NE(error("Plan.Options.Items[0].Table.TranslateMethod := 256;"), "");
  // A literal where the table writes back does not compile, naming the argument.
  EXPECT_NE(CompileError("procedure P(t: TDBPlanOptionTable);\r\nvar w: integer;\r\nbegin\r\n  t.GetPercent(60, 60, w, "
                         "0, 0);\r\nend;")
                .find("argument 4"),
            std::string::npos);

  // The engine: nil on a new option, the same one after a second preparation,
  // and nothing a script can call.
  EXPECT_EQ(text("Result := Plan.Options.Items[0].TMSScripter2 = nil;"), "True");
  EXPECT_EQ(text("var first: Variant; begin Plan.Options.Items[0].InitScripter; first := "
                 "Plan.Options.Items[0].TMSScripter2; Plan.Options.Items[0].InitScripter; "
                 "Result := BoolToStr(first <> nil, True) + BoolToStr(first = Plan.Options.Items[0].TMSScripter2, True);"),
            "TrueTrue");
  EXPECT_NE(error("Plan.Options.Items[0].InitScripter; Plan.Options.Items[0].TMSScripter2.Compile;"), "");
  EXPECT_EQ(text("Result := BoolToStr(Plan.DefaultOptions <> nil, True) + BoolToStr(Plan.PrimaryOption."
                 "SpouseBenefitLossNotes <> nil, True);"),
            "TrueTrue");
  EXPECT_NE(error("Result := Plan.DefaultOptions.Count;"), "");

  // A new option from its eleven arguments, its description taken from
  // another option's.
  EXPECT_EQ(text("var o: TDBPlanOption; begin o := TDBPlanOption.Create(Plan, Plan.Options, 7, 3, 'Ten Years Certain', "
                 "Plan.Options.Items[0].Description, 100, 0, dbspmReducedOption, 120, False); "
                 "Result := IntToStr(o.OptionID) + '|' + IntToStr(o.Order) + '|' + o.Name + '|' + o.DescriptionTxt + '|' "
                 "+ BoolToStr(o.Guarantee, True) + '|' + BoolToStr(o.Visible, True) + '|' + "
                 "IntToStr(o.Table.MinClientAge); Plan.Options.Add(o);"),
            "7|3|Ten Years Certain|Half to the survivor.|True|True|-1");
  EXPECT_EQ(plan.Options().Count(), 2);
  EXPECT_EQ(plan.Options().ByID(7)->GuaranteeCount(), 120);
  EXPECT_NE(error("TDBPlanOption.Create(Plan, Plan.Options, 8, 4, 'X', nil, 100, 0, 2, 0, False);"), "");
  EXPECT_NE(error("TDBPlanOption.Create(Plan, Plan.Options, 8, 4, 'X', Plan, 100, 0, 0, 0, False);"), "");
  EXPECT_EQ(plan.Options().Count(), 2);
}

}  // namespace
}  // namespace kivu
