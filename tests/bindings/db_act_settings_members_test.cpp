// The settings objects of a defined-benefit account as plan scripts reach
// them: the COLA override and its factors, the deferred-retirement election
// and the dates it gives, the reduction prompt, and the held qualifying
// service with its matching rule.
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "pension/db_account.h"
#include "pension/db_cola_config.h"
#include "pension/db_support_records.h"
#include "pension/pension_fixture.h"
#include "plans/plan/pension_plan.h"
#include "bindings/pension_account_class_library.h"
#include "bindings/plan_script_fixture.h"

namespace kivu {
namespace {

using ::testing::HasSubstr;
using DBActSettingsMembers = test::PlanScriptTest;

TEST_F(DBActSettingsMembers, TheCOLAFactorsFollowTheirValuesAndOnlyAChangeNotifies) {
  TDBCOLAConfig cola;
  int changes = 0;
  cola.SetOnChange([&] { ++changes; });
  const std::vector<test::TNamedObject> objects = {{"C", &cola}};
  EXPECT_EQ(Run("Result := FloatToStr(C.EffectiveMaxCOLA) + ' ' + FloatToStr(C.EffectivePercentOfCOLA) + ' ' + "
                "FloatToStr(C.EffectiveFixedRate) + ' ' + FloatToStr(C.PercentOfCOLA);",
                objects)
                .AsString(),
            "1 1 1 100");
  EXPECT_DOUBLE_EQ(Run("C.MaxCOLA := 3;\r\n  Result := C.EffectiveMaxCOLA;", objects).AsDouble(), 1.03);
  EXPECT_EQ(changes, 1);
  Run("C.MaxCOLA := 3;", objects);
  EXPECT_EQ(changes, 1);
  Run("C.PercentOfCOLA := 50;\r\n  C.FixedRate := 2;\r\n  C.Method := dbccmFixedRateCompound;\r\n"
      "  C.Frequency := dbccfEveryThirdYear;",
      objects);
  EXPECT_EQ(changes, 5);
  EXPECT_DOUBLE_EQ(cola.EffectivePercentOfCOLA(), 0.5);
  EXPECT_DOUBLE_EQ(cola.EffectiveFixedRate(), 1.02);
  EXPECT_THAT(Run("Result := C.ReportDescription;", objects).AsString(), HasSubstr("compounded every third year."));
  // Ordinals the program cannot name change nothing.
  for (const char* bad : {"C.Method := 4;", "C.Frequency := 3;", "C.Frequency := -1;"})
    EXPECT_NE(RunError(bad, objects), "") << bad;
  EXPECT_EQ(cola.Method(), dbccmFixedRateCompound);
  EXPECT_EQ(cola.Frequency(), 2);
  EXPECT_EQ(changes, 5);
  Scripter.reset();
}

TEST_F(DBActSettingsMembers, AnOverrideReadsFalseWhereThePlanAllowsNone) {
  test::PensionHousehold h;
  h.AddDBPlan(961);
  h.Client->SetPlanID(961);
  TDBAccount& act = *h.Client->DBAct();
  const std::vector<test::TNamedObject> objects = {{"Act", &act}};
  EXPECT_FALSE(Run("Act.COLA.OverrideCOLA := True;\r\n  Result := Act.COLA.OverrideCOLA;", objects).AsBoolean());
  EXPECT_TRUE(act.COLA().OwnOverrideFlag());
  act.DBPlan()->COLA().SetAllowOverride(true);
  EXPECT_TRUE(Run("Result := Act.COLA.OverrideCOLA;", objects).AsBoolean());
  Scripter.reset();
}

TEST_F(DBActSettingsMembers, HeldServiceMatchesOnlyWhatItHolds) {
  const ScriptValue v = Run(
      "var h: THoldQualifiedHistory;\r\nbegin\r\n  h := THoldQualifiedHistory.Create;\r\n  h.PlanID := 5;\r\n"
      "  h.YOS := 3;\r\n  h.Clear;\r\n"
      "  Result := BoolToStr(h.Matches(-1, -1, -1, h.History), True) + ' ' +\r\n"
      "    BoolToStr(h.Matches(-1, -1, 46000, h.History), True) + ' ' +\r\n"
      "    BoolToStr(h.Matches(7, -1, -1, h.History), True) + ' ' +\r\n"
      "    BoolToStr(h.Matches(-1, -1, -1, nil), True) + ' ' +\r\n"
      "    BoolToStr(h.Matches(1, 40000, 46000, nil), True) + ' ' + IntToStr(h.PlanID) + ' ' + FloatToStr(h.YOS);\r\n"
      "  h.Destroy;");
  EXPECT_EQ(v.AsString(), "True False False True False -1 0");
}

TEST_F(DBActSettingsMembers, HeldServiceAddsANewItemEveryTime) {
  THoldQualifiedHistoryItems items;
  const std::vector<test::TNamedObject> objects = {{"L", &items}};
  const ScriptValue v = Run(
      "var a, b: THoldQualifiedHistory;\r\nbegin\r\n  a := L.Add(900, 35000, 46000);\r\n  a.YOS := 12;\r\n"
      "  b := L.Add(900, 35000, 46000);\r\n"
      "  Result := IntToStr(L.ByEndDate(46000)) + ' ' + IntToStr(L.ByEndDate(1)) + ' ' + FloatToStr(b.YOS) + ' ' +"
      " IntToStr(b.PlanID) + ' ' + BoolToStr(b.Matches(900, 35000, 46000, a.History), True);",
      objects);
  EXPECT_EQ(v.AsString(), "0 -1 0 900 True");
  EXPECT_EQ(items.Count(), 2);
  EXPECT_DOUBLE_EQ(items.Items(0)->YOS, 12);
  // The list's items are its own.
  EXPECT_THAT(RunError("L.Add(1, 2, 3).Destroy;", objects), HasSubstr("that the program owns"));
  EXPECT_EQ(items.Count(), 3);
  Scripter.reset();
}

// Normal retirement at 65 with 5 years, early from 63 with 10; the member
// (born 15 July 1965) retires at 62, on 31 July 2027.
class DeferredRetireMembers : public test::PlanScriptTest {
protected:
  DeferredRetireMembers() {
    H.Plans[951] = [] {
      auto plan = test::PensionHousehold::DBPlan(951, dbcmYOSFlat, [](TDBCrediting& r) { r.AddYOSCrediting(40, 2); });
      plan->EarlyRetire().AddNormalRetireRequirements(false, 5, 65, 0);
      plan->EarlyRetire().AddEarlyRetireRequirements(10, 63, 0, 0);
      plan->EarlyRetire().SetAllowed(true);
      plan->DeferredRetire().SetPlanAllows(true);
      return plan;
    };
    H.Client->SetPlanID(951);
  }
  TDBAccount& Act() { return *H.Client->DBAct(); }
  test::PensionHousehold H;
};

TEST_F(DeferredRetireMembers, ADelayByDateStartsAtTheEndOfThatMonth) {
  const std::vector<test::TNamedObject> objects = {{"Act", &Act()}};
  const double date = Run("var d: TDBActDeferredRetireData;\r\nbegin\r\n  d := Act.DeferredRetire.Data;\r\n"
                          "  d.Method := dbdrmDate;\r\n  d.DelayStartDate := " +
                              std::to_string(static_cast<int>(EncodeDate(2030, 3, 15))) +
                              ";\r\n  Result := Act.DeferredRetire.DelayDate;",
                          objects)
                          .AsDouble();
  EXPECT_EQ(date, Act().DeferredRetire().DelayDate());  // no election yet: the retirement date
  EXPECT_EQ(date, EncodeDate(2027, 7, 31));
  EXPECT_EQ(Run("Act.DeferredRetire.Data.Election := dbdreDelayBenefits;\r\n  Result := Act.DeferredRetire.DelayDate;",
                objects)
                .AsDouble(),
            EncodeDate(2030, 3, 31));
  EXPECT_NEAR(Run("Result := Act.DeferredRetire.DelayAge;", objects).AsDouble(), 64.7, 0.05);
  EXPECT_EQ(Act().BenefitStartDate(), EncodeDate(2030, 3, 31));
  for (const char* bad : {"Act.DeferredRetire.Data.Election := 3;", "Act.DeferredRetire.Data.Method := 2;",
                          "Act.DeferredRetire.Data.SeparationStartBenefitStart := 3;"})
    EXPECT_NE(RunError(bad, objects), "") << bad;
  EXPECT_EQ(Act().DeferredRetire().Data().Election(), dbdreDelayBenefits);
  // The account's own record cannot be freed.
  EXPECT_THAT(RunError("Act.DeferredRetire.Destroy;", objects), HasSubstr("that the program owns"));
  Scripter.reset();
}

TEST_F(DeferredRetireMembers, AnAgeWithoutAMonthIsReachedInTheBirthdayMonth) {
  const std::vector<test::TNamedObject> objects = {{"Act", &Act()}};
  const struct {
    int Month;
    TDateTime Date;
  } cases[] = {{0, EncodeDate(2029, 7, 31)}, {13, EncodeDate(2029, 7, 31)}, {3, EncodeDate(2030, 3, 31)}};
  for (const auto& c : cases) {
    const ScriptValue v = Run("var d: TDBActDeferredRetireData;\r\nbegin\r\n  d := Act.DeferredRetire.Data;\r\n"
                              "  d.Election := dbdreDelayBenefits;\r\n  d.Method := dbdrmAge;\r\n  d.DelayStartAge := 64;\r\n"
                              "  d.DelayStartMonth := " +
                                  std::to_string(c.Month) + ";\r\n  Result := Act.DeferredRetire.DelayDate;",
                              objects);
    EXPECT_EQ(v.AsDouble(), c.Date) << c.Month;
  }
  Scripter.reset();
}

TEST_F(DeferredRetireMembers, WhenALeaverIsPaidIsAThreeWayChoice) {
  const std::vector<test::TNamedObject> objects = {{"Act", &Act()}};
  const std::string leave = std::to_string(static_cast<int>(EncodeDate(2027, 1, 31)));
  const struct {
    int Choice;
    TDateTime Start;
  } cases[] = {{1, EncodeDate(2030, 7, 31)}, {2, EncodeDate(2028, 7, 31)}, {0, EncodeDate(2028, 7, 31)}};
  for (const auto& c : cases) {
    const ScriptValue v = Run(
        "var d: TDBActDeferredRetireData;\r\nbegin\r\n  d := Act.DeferredRetire.Data;\r\n"
        "  d.Election := dbdreSeparateBefore;\r\n  d.Method := dbdrmDate;\r\n  d.SeparationStartDate := " +
            leave + ";\r\n  d.SeparationStartBenefitStart := " + std::to_string(c.Choice) +
            ";\r\n  Result := d.SeparationStartBenefitStart;",
        objects);
    EXPECT_EQ(v.AsInt64(), c.Choice);
    EXPECT_EQ(Act().BenefitStartDate(), c.Start) << c.Choice;
  }
  Scripter.reset();
}

TEST_F(DeferredRetireMembers, RecordsAScriptMakesFailOnceTheirOwnerIsGone) {
  const std::vector<test::TNamedObject> objects = {{"Act", &Act()}};
  // A copy of the account's election, bound to its record; Assign takes it back.
  EXPECT_EQ(Run("var d: TDBActDeferredRetireData;\r\nbegin\r\n  d := TDBActDeferredRetireData.Create(Act.DeferredRetire);\r\n"
                "  d.Election := dbdreDelayBenefits;\r\n  d.DelayStartAge := 64;\r\n  Act.DeferredRetire.Data.Assign(d);\r\n"
                "  Result := Act.DeferredRetire.Data.DelayStartAge;",
                objects)
                .AsInt64(),
            64);
  EXPECT_EQ(Act().DeferredRetire().Data().Election(), dbdreDelayBenefits);
  EXPECT_NE(RunError("TDBActDeferredRetireData.Create(nil);", objects), "");

  Scripter = std::make_unique<TatPascalScripter>();
  AddScriptLibraries(*Scripter, skPlanCalculation);
  Scripter->AddObject("Act", &Act());
  Scripter->SetSourceCode(
      "var D: TDBActDeferredRetireData;\r\n  R: TDBReduceAccount;\r\n"
      "procedure Make;\r\nbegin\r\n  D := TDBActDeferredRetireData.Create(Act.DeferredRetire);\r\n"
      "  R := TDBReduceAccount.Create(Act);\r\nend;\r\n"
      "procedure SetAge;\r\nbegin\r\n  D.DelayStartAge := 63;\r\nend;\r\n"
      "function Shown: boolean;\r\nbegin\r\n  Result := R.Visible;\r\nend;");
  Scripter->ExecuteSubroutine("Make");
  EXPECT_FALSE(Scripter->ExecuteFunction("Shown").AsBoolean());
  H.Client->SetPlanID(0);  // frees the account with its records
  for (const char* routine : {"SetAge", "Shown"}) {
    try {
      if (std::string(routine) == "Shown") Scripter->ExecuteFunction(routine);
      else Scripter->ExecuteSubroutine(routine);
      ADD_FAILURE() << routine << " reached a freed owner";
    } catch (const EScriptRuntimeError& e) {
      EXPECT_THAT(e.what(), HasSubstr("has been freed")) << routine;
    }
  }
  Scripter.reset();
}

TEST_F(DeferredRetireMembers, TheReductionPromptShowsOnlyWhenThePlanDefinesOne) {
  const std::vector<test::TNamedObject> objects = {{"Act", &Act()}};
  EXPECT_EQ(Run("Act.ReductionPrompt.Active := True;\r\n  Act.ReductionPrompt.Value := 125.5;\r\n"
                "  Act.ReductionPrompt.Text := 'Mine';\r\n"
                "  Result := BoolToStr(Act.ReductionPrompt.Visible, True) + ' ' + CurrToStr(Act.ReductionPrompt.Value);",
                objects)
                .AsString(),
            "False 125.5");
  Act().DBPlan()->ReductionPrompt().SetEnabled(true);
  Act().DBPlan()->ReductionPrompt().SetText("Reduce by");
  EXPECT_TRUE(Run("Result := Act.ReductionPrompt.Visible;", objects).AsBoolean());
  EXPECT_EQ(Run("Act.ReductionPrompt.Reset;\r\n  Result := Act.ReductionPrompt.Text + ' ' + "
                "BoolToStr(Act.ReductionPrompt.Active, True) + ' ' + CurrToStr(Act.ReductionPrompt.Value);",
                objects)
                .AsString(),
            "Reduce by False 0");
  Scripter.reset();
}

}  // namespace
}  // namespace kivu
