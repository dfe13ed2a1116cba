// The projection context and its projection as plan scripts see them
// ("RetireCalcClass"), on a real context over retirement persons that the
// test adds as the named object "Calcs": the household's persons and plan
// question, the recalculation on reading a result, the lump sum needed
// today or some years from today, copies of a context and projections a
// script makes, and the members kept as names only.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/register_engine_classes.h"
#include "engine/retire_income_models.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "pension/pension_plan_source.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "bindings/plan_script_fixture.h"
#include "shared/rtl/clock.h"

namespace kivu {
namespace {

class RetireCalcClassTest : public test::PlanScriptTest {
protected:
  RetireCalcClassTest() {
    RegisterEngineClasses();
    SetPensionPlanLookup([this](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
      if (TypeOf(aPlanID) != pptDB) return nullptr;
      auto plan = std::make_unique<TDBPlan>();
      plan->SetPlanID(aPlanID);
      return plan;
    });
    SetCustomPlanTypeLookup([this](int aPlanID) { return TypeOf(aPlanID); });
    for (int cs : {0, 1}) {
      TRetirePerson& person = Person(cs);
      person.SetOnGetPensionPlanType([this](TRetirePerson&, int aPlanID, bool& aAssigned, TPensionPlanType& aType) {
        aAssigned = true;
        aType = TypeOf(aPlanID);
      });
      person.SetFirstName(cs ? "Bob" : "Ann");
      // Retiring in May 2036, ten years from today.
      person.SetDOB(EncodeDate(1971 + cs, 5, 10));
      person.SetRetireAgeInt(65);
      person.SetRetireMonth(5);
      person.SetRetireLifeExpectMethod(lemAge);
      person.SetRetireLifeExpectAgeData(90);
      person.SetPayPerYear(12);
      person.SetPayrollIncome(Currency(6000));
    }
    // A need of 80 % of pay, with nothing saved towards it.
    TRetireIncomePercentModel& need = Values().IncomeModels().PercentModel();
    need.SetFirstRetired(80);
    need.SetBothRetired(80);
    need.SetSurvivor(80);
    Values().SetPreRetireROR(6);
  }
  ~RetireCalcClassTest() override {
    Scripter.reset();
    SetPensionPlanLookup({});
    SetCustomPlanTypeLookup({});
  }
  TPensionPlanType TypeOf(int aPlanID) const { return aPlanID == 900 ? pptDB : pptNone; }
  TRetirePerson& Person(int aCS) { return dynamic_cast<TRetirePerson&>(Calcs.Persons(aCS)); }
  TRetireSavingValues& Values() { return Calcs.RetireValues(); }

  ScriptValue OnCalcs(const std::string& aBody) { return Run(aBody, {{"Calcs", &Calcs}}); }
  std::string ErrorOnCalcs(const std::string& aBody) { return RunError(aBody, {{"Calcs", &Calcs}}); }

  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  TRetireCalcs Calcs{false, &NewRetirePerson};
};

TEST_F(RetireCalcClassTest, PersonsAndTheSpousesPlan) {
  const struct {
    const char* Name;
    bool HasSpouse;
    int SpousePlan;
    int HighCS;
    bool SpouseHasPlan;
  } cases[] = {
      {"single", false, 0, 0, false},
      {"single; a spouse's plan does not count", false, 900, 0, false},
      {"couple, the spouse without a plan", true, 0, 1, false},
      {"couple, the spouse in a plan", true, 900, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Calcs.SetHasSpouse(c.HasSpouse);
    Person(1).SetPlanID(c.SpousePlan);
    EXPECT_TRUE(OnCalcs("Result := (Calcs.Persons[0] = Calcs.Client) and (Calcs.Persons[1] = Calcs.Spouse) and "
                        "(Calcs.Client <> Calcs.Spouse);")
                    .AsBoolean());
    EXPECT_EQ(OnCalcs("Result := Calcs.HighCS;").AsInteger(), c.HighCS);
    EXPECT_EQ(OnCalcs("Result := Calcs.SpouseHasPlan;").AsBoolean(), c.SpouseHasPlan);
  }
  EXPECT_EQ(OnCalcs("Result := Calcs.Persons[1].FirstName;").AsString(), "Bob");
  EXPECT_NE(ErrorOnCalcs("Result := Calcs.Persons[2];"), "");
  // A script may say whether there is a spouse; the program's setter decides the rest.
  OnCalcs("Calcs.HasSpouse := False;");
  EXPECT_FALSE(Calcs.HasSpouse());
  EXPECT_EQ(OnCalcs("Result := Calcs.Settings.EffectiveRetireCOLA;").AsDouble(),
            Calcs.Settings().EffectiveRetireCOLA());
}

TEST_F(RetireCalcClassTest, AResultReadAfterAChangeIsRecalculated) {
  const Currency before = Values().RetireSavingsNeeded();
  ASSERT_GT(before, Currency(1000));
  const int runs = Values().CalculateCount();
  EXPECT_TRUE(OnCalcs("Calcs.RetireValues.InitialNeed := 5000; Result := Calcs.RetireValues.Dirty;").AsBoolean());
  const Currency read = OnCalcs("Result := Calcs.RetireValues.RetireSavingsNeeded;").AsCurrency();
  EXPECT_EQ(Values().CalculateCount(), runs + 1);
  EXPECT_FALSE(Values().Dirty());
  EXPECT_EQ(read, Values().RetireSavingsNeeded());
  EXPECT_EQ(Values().InitialNeed(), Currency(5000));
  // The same value again changes nothing; even distributions are stored
  // without marking the projection changed.
  EXPECT_FALSE(OnCalcs("Calcs.RetireValues.InitialNeed := 5000; Calcs.RetireValues.EvenDistributions := True; "
                       "Result := Calcs.RetireValues.Dirty;")
                   .AsBoolean());
  EXPECT_TRUE(Values().EvenDistributions());
  // A rate the projection uses does change the figure it reads next.
  const Currency atNone = Values().RetireSavingsNeeded();  // no growth in retirement
  const Currency atTwo =
      OnCalcs("Calcs.RetireValues.RetireROR := 2; Result := Calcs.RetireValues.RetireSavingsNeeded;").AsCurrency();
  EXPECT_EQ(atTwo, Values().RetireSavingsNeeded());
  EXPECT_LT(atTwo, atNone);  // growth in retirement needs less at its start
}

// The pre-tax figure needs a tax method.
TEST_F(RetireCalcClassTest, TheLumpSumIsDiscountedToTheYearsFromToday) {
  Calcs.Settings().SetTaxMethod(rtmFlatTax);
  Calcs.Settings().SetFlatTaxRate(20);
  const Currency atRetirement = Values().GetLumpSumSavingsNeeded(rtsmPreTaxMoney, true, 0);
  const Currency today = Values().GetLumpSumSavingsNeeded(rtsmPreTaxMoney, false, 0);
  const Currency inFive = Values().GetLumpSumSavingsNeeded(rtsmPreTaxMoney, false, 5);
  ASSERT_GT(today, Currency(1000));
  ASSERT_LT(today, inFive);
  ASSERT_LT(inFive, atRetirement);
  const struct {
    const char* Years;
    Currency Expected;
  } cases[] = {{"0", today}, {"5", inFive}, {"5.4", inFive}, {"40", atRetirement}};
  for (const auto& c : cases)
    EXPECT_EQ(OnCalcs(std::string("Result := Calcs.RetireValues.GetLumpSumSavingsNeeded(rtsmPreTaxMoney, ") + c.Years +
                      ");")
                  .AsCurrency(),
              c.Expected)
        << c.Years;
  EXPECT_EQ(ErrorOnCalcs("Result := Calcs.RetireValues.GetLumpSumSavingsNeeded(rtsmPreTaxMoney, -3);"),
            "GetLumpSumSavingsNeeded: the number of years cannot be negative (-3)");
}

TEST_F(RetireCalcClassTest, MembersKeptAsNamesOnly) {
  for (const char* call : {"GetAddMonthlySavingsBelowBracket", "GetAddMonthlySavingsAboveBracket",
                           "GetAddMonthlySavingsAtBracket"})
    EXPECT_TRUE(OnCalcs(std::string("Result := VarIsEmpty(Calcs.RetireValues.") + call + "(rtsmPreTaxMoney, 22));")
                    .AsBoolean())
        << call;
  EXPECT_TRUE(OnCalcs("Calcs.RetireValues.GetAccounts(nil, nil); Calcs.RetireValues.OnChanged := 5; "
                      "Result := VarIsEmpty(Calcs.RetireValues.OnChanged);")
                  .AsBoolean());
}

TEST_F(RetireCalcClassTest, ObjectValuedResultsAreTheProjectionsOwn) {
  EXPECT_TRUE(OnCalcs("Result := (Calcs.RetireValues = Calcs.RetireValues) and "
                      "(Calcs.RetireValues.IncomeNeedBrackets = Calcs.RetireValues.IncomeNeedBrackets) and "
                      "(Calcs.RetireValues.SideFundAct = Calcs.RetireValues.SideFundAct) and "
                      "(Calcs.RetireValues.Averages = Calcs.RetireValues.Averages) and "
                      "(Calcs.RetireValues.MonthlyValues <> Calcs.RetireValues.AnnualValues);")
                  .AsBoolean());
  EXPECT_EQ(OnCalcs("Result := Calcs.RetireValues.Averages.ClassName;").AsString(), "TRetireAverageValuesTimePeriod");
  // The program's objects are not the script's to free.
  EXPECT_NE(ErrorOnCalcs("Calcs.RetireValues.Averages.Destroy;"), "");
  EXPECT_NE(ErrorOnCalcs("Calcs.RetireValues.Destroy;"), "");
  EXPECT_NE(ErrorOnCalcs("Calcs.Destroy;"), "");
  EXPECT_EQ(Values().Averages().ClassName(), "TRetireAverageValuesTimePeriod");
}

TEST_F(RetireCalcClassTest, ACopiedContextProjectsTheSameSavingsNeeded) {
  Calcs.SetHasSpouse(true);
  const Currency needed = Values().RetireSavingsNeeded();
  ASSERT_GT(needed, Currency(1000));
  EXPECT_EQ(OnCalcs("var C: TRetireCalcs;\r\nbegin\r\n  C := TRetireCalcs.Create(False);\r\n  C.Assign(Calcs);\r\n"
                    "  Result := C.RetireValues.RetireSavingsNeeded;\r\n  C.Free;")
                .AsCurrency(),
            needed);
  EXPECT_TRUE(OnCalcs("var C: TRetireCalcs;\r\nbegin\r\n  C := TRetireCalcs.Create(True);\r\n  C.Assign(Calcs);\r\n"
                      "  Result := C.HasSpouse and (C.HighCS = 1) and (C.Spouse.FirstName = 'Bob');\r\n  C.Free;")
                  .AsBoolean());
  EXPECT_EQ(Scripter->OwnedObjectCount(), 0u);
}

// A projection a script makes works on its context while that lives; once
// the context is freed every call on it is a run-time error.
TEST_F(RetireCalcClassTest, AProjectionAScriptMakesOutlivesNoContext) {
  const Currency needed = Values().RetireSavingsNeeded();
  Scripter = std::make_unique<TatPascalScripter>();
  Scripter->SetOptionExplicit(true);
  AddScriptLibraries(*Scripter, skPlanCalculation);
  Scripter->AddObject("Calcs", &Calcs);
  Scripter->SetSourceCode(
      "var C: TRetireCalcs;\r\n  V: TRetireSavingValues;\r\n"
      "function Make: currency;\r\nbegin\r\n  C := TRetireCalcs.Create(False);\r\n  C.Assign(Calcs);\r\n"
      "  V := TRetireSavingValues.Create(C);\r\n  V.Assign(C.RetireValues);\r\n  V.Invalidate;\r\n"
      "  Result := V.RetireSavingsNeeded;\r\nend;\r\n"
      "procedure FreeContext;\r\nbegin\r\n  C.Free;\r\nend;\r\n"
      "function Read: boolean;\r\nbegin\r\n  Result := V.Dirty;\r\nend;\r\n"
      "procedure Nothing;\r\nbegin\r\n  V := TRetireSavingValues.Create(nil);\r\nend;");
  EXPECT_EQ(Scripter->ExecuteFunction("Make").AsCurrency(), needed);
  EXPECT_EQ(Scripter->OwnedObjectCount(), 2u);
  Scripter->ExecuteSubroutine("FreeContext");
  try {
    Scripter->ExecuteFunction("Read");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_STREQ(e.what(), "The object this TRetireSavingValues was made for has been freed");
  }
  try {
    Scripter->ExecuteSubroutine("Nothing");
    FAIL();
  } catch (const EScriptRuntimeError& e) {
    EXPECT_STREQ(e.what(), "TRetireSavingValues.Create: aRetireCalcs is nil");
  }
}

}  // namespace
}  // namespace kivu
