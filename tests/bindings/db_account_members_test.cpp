// The defined-benefit account, its early-retirement calculator and its
// integrated-Social-Security crediting as plan scripts reach them.
#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <string>

#include "pension/db_account.h"
#include "pension/db_early_retire_act.h"
#include "pension/pension_fixture.h"
#include "plans/plan/custom_pension_calc_mgr.h"
#include "plans/plan/pension_plan.h"
#include "bindings/pension_account_class_library.h"
#include "bindings/plan_script_fixture.h"

namespace kivu {
namespace {

using ::testing::HasSubstr;
using DBAccountMembers = test::PlanScriptTest;

TEST_F(DBAccountMembers, PropertiesInDeclaredOrder) {
  const std::vector<std::string> expected = {
      "CashActs", "Loading", "COLA", "COLAStartDate", "DelayedStartDate", "QualifyingYOS", "QualifyingYOSThrough",
      "ManualCrediting", "ActiveCreditingMethod", "ScriptDelayedStartDate", "HasDivorceReduction",
      "DivorceReduceMethod", "DivorceReduceDollar", "DivorceReducePercent", "DivorcePercentYOS", "DeferredRetire",
      "RetireCOLADescrip", "Crediting", "ReductionPrompt", "DBPlan", "FASDate", "BenefitStartDate",
      "BenefitStartAge", "BenefitStartSpouseAge", "BenefitStartYear", "SeparationDate", "SeparationAge",
      "SeparationSpouseAge", "SeparationYear", "IncomeStartDate", "SurvivorBenefitClientAge",
      "SurvivorBenefitSpouseAge", "SurvivorBenefitElectionDate", "RetirePenaltyAge", "PrimaryOption", "Options",
      "ActiveOptionVisibleIdx", "ActiveOptionIdx", "ActiveOption", "ActiveOptionID", "ActiveOptionName", "SSIL",
      "RetireAllowed", "CustomizedPrimaryOption", "OptionsCustomized", "SSOffsetValue", "SSOffsetAge",
      "PensionAdjAge", "PensionAdjValue", "CalcFAS", "FAS", "FASCalc", "FASExact", "FASSimple", "FASManual",
      "MinMonthlyValue", "EarliestNormalRetireAge", "EarliestNormalRetireDate", "HasCOLA", "FASMethod",
      "EarlyRetire", "CashAct", "AddCreditingYOS", "ScriptedAddCreditingYOS", "AddQualifyingYOS",
      "ScriptedAddQualifyingYOS", "AddFunds", "PrePenaltyValue", "AverageCrediting", "MaxPercentCreditingUsed",
      "CreditingValue", "FinalYearCrediting", "AnnualCrediting", "UseAnnualCrediting", "AlwaysConsiderSpouseAlive",
      "HasCreditingNote", "CreditingNote"};
  ScriptDeclarations all;
  DeclarePensionAccountClassLibrary(all);
  const ScriptClassDef* act = nullptr;
  for (const auto& c : all.Classes())
    if (c->Name() == "TDBAccount") act = c.get();
  ASSERT_NE(act, nullptr);
  std::vector<std::string> names;
  for (const auto& p : act->Properties()) names.push_back(p->Name);
  EXPECT_EQ(names, expected);
}

// Outside the plan's calculation the model refuses the values only a plan
// formula decides, with its own texts, and the values stay.
TEST_F(DBAccountMembers, ScriptOnlyValuesAreRefusedOutsideTheCalculation) {
  test::PensionHousehold h;
  TDBAccount act(&h.Mgr, h.Client.get());
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  const struct {
    const char* Body;
    const char* Error;
  } refused[] = {
      {"Act.FASExact := 50000;", "Access to SetFASExact denied. Value can only be set in scripting."},
      {"Act.FASSimple := 50000;", "Access to SetFASSimple denied. Value can only be set in scripting."},
      {"Act.FinalYearCrediting := 2;", "Access to SetFinalYearCrediting denied. Value can only be set in scripting."},
      {"Act.AnnualCrediting := 1;", "Unable to set AnnualCrediting.  Value not assignable."},
      {"Act.UseAnnualCrediting := True;", "Unable to set UseAnnualCrediting.  Value not assignable."},
      {"Act.EarlyRetire.MonthsEarly := 6;", "Only able to set value via scripting."},
      {"Act.SSIL.SSIL := 1000;", "Access to SILL denied. Value can only be set in scripting."},
  };
  for (const auto& c : refused) EXPECT_THAT(RunError(c.Body, objects), HasSubstr(c.Error)) << c.Body;
  EXPECT_EQ(act.FASExact(), Currency());
  EXPECT_EQ(act.EarlyRetireNoCalc().MonthsEarly(), 0);

  Run("Act.FAS := 12345.678;", objects);
  EXPECT_EQ(act.FASManual(), Currency::FromRaw(123456780));
  EXPECT_EQ(act.FASMethod(), fasmManual);
  EXPECT_FALSE(act.CalcFAS());
  EXPECT_EQ(Run("Result := IntToStr(Act.FASMethod) + ' ' + BoolToStr(Act.CalcFAS, True);", objects).AsString(),
            "2 False");
  Scripter.reset();
}

// Inside the plan's "After FAS" hook the same assignments are the plan
// formula's: accepted, and FAS sets both computed averages to the cent.
TEST_F(DBAccountMembers, InsideTheAfterFASHookTheScriptSetsTheAverages) {
  const struct {
    const char* Statement;
    double Exact;
    double Simple;
  } cases[] = {
      {"Person.DBAct.FASExact := 50000;", 50000, -1},
      {"Person.DBAct.FAS := 12345.678;", 12345.68, 12345.68},
  };
  for (const auto& c : cases) {
    test::PensionHousehold h;
    h.AddDBPlan(20000011);
    h.Client->SetPlanID(20000011);
    TDBAccount* act = h.Client->DBAct();
    ASSERT_NE(act, nullptr);
    std::istringstream script(std::string("procedure Calculate;\r\nbegin\r\n  ") + c.Statement + "\r\nend;");
    act->Plan()->CustomPensionCalcs().AddCalc(cpcAfterFAS, true, &script);
    act->Plan()->CustomPensionCalcs().AddObjectToScript("Person", h.Client.get());
    act->Calculate();
    EXPECT_TRUE(act->ScriptErrors().empty()) << c.Statement;
    EXPECT_EQ(act->FASExact(), Currency(c.Exact)) << c.Statement;
    if (c.Simple >= 0) EXPECT_EQ(act->FASSimple(), Currency(c.Simple)) << c.Statement;
    EXPECT_EQ(act->FASMethod(), fasmExact) << c.Statement;
  }
}

TEST_F(DBAccountMembers, EligibilityCalculationsWriteANewWrapperIntoTheVariable) {
  test::PensionHousehold h;
  h.AddDBPlan(20000011);
  h.Client->SetPlanID(20000011);
  TDBAccount* act = h.Client->DBAct();
  ASSERT_NE(act, nullptr);
  const std::vector<test::TNamedObject> objects = {{"Act", act}};
  EXPECT_EQ(Run("var v: variant;\r\nbegin\r\n  Act.CalcEarlyRetireOptions(v);\r\n  Result := v <> nil;", objects)
                .AsBoolean(),
            true);
  const std::string normal =
      "  Act.CalcNormalRetireOptions(v);\r\n  Result := FloatToStr(v.EarliestLeaveAge) + ' ' + "
      "FloatToStr(v.CurrentBenefitYOS) + ' ' + FloatToStr(v.EarliestLeaveDate);";
  const std::string fresh = Run("var v: variant;\r\nbegin\r\n" + normal, objects).AsString();
  EXPECT_EQ(Run("var v: variant;\r\nbegin\r\n  Act.CalcEarlyRetireOptions(v);\r\n  v.EarliestLeaveAge := 99;\r\n" +
                    normal,
                objects)
                .AsString(),
            fresh);
  EXPECT_THAT(CompileError("var Act: TDBAccount;\r\nprocedure P;\r\nbegin\r\n  Act.CalcNormalRetireOptions(5);\r\nend;"),
              HasSubstr("CalcNormalRetireOptions"));
  Scripter.reset();
}

// An account that records the record its early eligibility starts from.
class TEligibilityProbeAccount : public TDBAccount {
public:
  using TDBAccount::TDBAccount;
  void CalcEarlyRetireOptions(TDBRetireAgeElgibilityOptions& aOptions) override { Seen = aOptions; }
  TDBRetireAgeElgibilityOptions Seen;
};

TEST_F(DBAccountMembers, EarlyEligibilityStartsFromTheWrapperAtTenThousandths) {
  test::PensionHousehold h;
  TEligibilityProbeAccount act(&h.Mgr, h.Client.get());
  Run("var v: variant;\r\nbegin\r\n  Act.CalcNormalRetireOptions(v);\r\n  v.EarliestLeaveAge := 62.123456;\r\n"
      "  Act.CalcEarlyRetireOptions(v);",
      {{"Act", &act}});
  EXPECT_EQ(act.Seen.EarliestLeaveAge, Currency::FromRaw(621235));
  Scripter.reset();
}

TEST_F(DBAccountMembers, TheProgramsAccountCannotBeFreedNorItsPlanReplaced) {
  test::PensionHousehold h;
  h.AddDBPlan(20000011);
  h.AddDBPlan(20000012);
  h.Client->SetPlanID(20000011);
  TDBAccount* act = h.Client->DBAct();
  ASSERT_NE(act, nullptr);
  TDBAccount other(&h.Mgr, h.Client.get());
  other.SetPlan(h.Plans.at(20000012)());
  const TPensionPlan* plan = act->Plan();
  EXPECT_THAT(RunError("Act.Destroy;", {{"Act", act}}), HasSubstr("that the program owns"));
  EXPECT_NE(RunError("Act.Plan := Other.Plan;", {{"Act", act}, {"Other", &other}}), "");
  EXPECT_EQ(act->Plan(), plan);
  EXPECT_NE(other.Plan(), nullptr);
  EXPECT_EQ(Run("Result := Act.PlanID;", {{"Act", act}}).AsInt64(), 20000011);
  Scripter.reset();
}

// A calculator a script made keeps a handle on its account: once the account
// is gone, a call on it is a script error.
TEST_F(DBAccountMembers, APartTheScriptMadeFailsOnceItsAccountIsFreed) {
  test::PensionHousehold h;
  auto act = std::make_unique<TDBAccount>(&h.Mgr, h.Client.get());
  Scripter = std::make_unique<TatPascalScripter>();
  AddScriptLibraries(*Scripter, skPlanCalculation);
  Scripter->AddObject("Act", act.get());
  Scripter->SetSourceCode(
      "var E: TDBEarlyRetire;\r\n  S: TDBActISSCrediting;\r\n"
      "procedure Make;\r\nbegin\r\n  E := TDBEarlyRetire.Create(Act);\r\n  S := TDBActISSCrediting.Create(Act);\r\n"
      "  E.Assign(Act.EarlyRetire);\r\nend;\r\n"
      "function Months: integer;\r\nbegin\r\n  Result := E.MonthsEarly;\r\nend;\r\n"
      "function Level: currency;\r\nbegin\r\n  Result := S.FactoredSSIL;\r\nend;\r\n"
      "procedure MakeWithoutAccount;\r\nbegin\r\n  E := TDBEarlyRetire.Create(nil);\r\nend;");
  Scripter->ExecuteSubroutine("Make");
  EXPECT_EQ(Scripter->ExecuteFunction("Months").AsInt64(), 0);
  act.reset();
  for (const char* name : {"Months", "Level"}) {
    try {
      Scripter->ExecuteFunction(name);
      ADD_FAILURE() << name << " ran on a freed account";
    } catch (const EScriptRuntimeError& e) {
      EXPECT_THAT(e.what(), HasSubstr("has been freed")) << name;
    }
  }
  EXPECT_THROW(Scripter->ExecuteSubroutine("MakeWithoutAccount"), EScriptRuntimeError);
  Scripter.reset();
}

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

// The crediting rule in force crosses to scripts as the plan's own object;
// an account without a plan has none.
TEST_F(DBAccountMembers, TheCreditingInForceIsThePlansRule) {
  test::PensionHousehold h;
  h.AddDBPlan(20000011, dbcmYOSAccum, [](TDBCrediting& aRule) { aRule.SetMaxPercent(75); });
  h.Client->SetPlanID(20000011);
  TDBAccount* act = h.Client->DBAct();
  ASSERT_NE(act, nullptr);
  const std::vector<test::TNamedObject> objects = {{"Act", act}};
  EXPECT_EQ(Run("Result := Act.ActiveCreditingMethod.CreditingMethod;", objects).AsInt64(),
            static_cast<int>(dbcmYOSAccum));
  ASSERT_NE(act->Crediting(), nullptr);
  EXPECT_EQ(Run("Result := Act.Crediting.MaxPercent;", objects).AsDouble(), 75);
  EXPECT_TRUE(Run("Result := Act.Crediting = Act.ActiveCreditingMethod;", objects).AsBoolean());

  TDBAccount bare(&h.Mgr, h.Client.get());
  EXPECT_TRUE(Run("Result := Act.Crediting = nil;", {{"Act", &bare}}).AsBoolean());
  Scripter.reset();
}

}  // namespace
}  // namespace kivu
