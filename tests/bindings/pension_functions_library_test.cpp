// The plan catalogue and the plan questions as plan scripts use them
// ("PensionFunctions"): federal plan IDs, the FERS transfer windows, the
// life-expectancy captions, the date-of-employment warning, the catalogue's
// plan types and the plans a script builds from a definition; and the
// example tiered-service plan, read from the built container, warning a
// member hired after its last day of hire.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/pension_fixture.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/plan/pension_plan.h"
#include "bindings/builtin_plans_fixture.h"
#include "bindings/plan_script_fixture.h"
#include "bindings/script_ini_file.h"
#include "shared/duration_texts.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

std::string Day(int y, int m, int d) { return std::to_string(static_cast<int>(EncodeDate(y, m, d))); }

class PensionFunctionsTest : public test::PlanScriptTest {
protected:
  void SetUp() override {
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FreePensionPlanData();
  }
  void TearDown() override {
    Scripter.reset();
    FreePensionPlanData();
    DisconnectPensionData();
    UnregisterBuiltInResource(kPensionDataResource);
  }
  // The library's definition of a plan, as a script receives it.
  static std::unique_ptr<TScriptIniFile> Definition(int aPlanID) {
    auto ini = std::make_unique<TScriptIniFile>();
    PensionManager().GetPlanData(aPlanID, false, ini->Ini());
    return ini;
  }
};

TEST_F(PensionFunctionsTest, PlanQuestionsByIDAndDate) {
  const struct {
    std::string Expr;
    bool Expected;
  } cases[] = {
      {"GetIsFederalPlan(439)", true},
      {"GetIsFederalPlan(440)", true},
      {"GetIsFederalPlan(441)", true},
      {"GetIsFederalPlan(442)", false},
      {"GetIsCSRSOffset(441)", true},
      {"GetIsCSRSOffset(440)", false},
      // The two windows in which a CSRS employee could elect FERS.
      {"GetFERTransferDateValid(" + Day(1987, 7, 1) + ")", true},
      {"GetFERTransferDateValid(" + Day(1988, 6, 30) + ")", true},
      {"GetFERTransferDateValid(" + Day(1998, 12, 31) + ")", true},
      {"GetFERTransferDateValid(" + Day(1987, 6, 30) + ")", false},
      {"GetFERTransferDateValid(" + Day(1988, 7, 1) + ")", false},
      {"GetFERTransferDateValid(" + Day(1999, 1, 1) + ")", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Run("Result := " + c.Expr + ";").AsBoolean(), c.Expected) << c.Expr;
}

TEST_F(PensionFunctionsTest, LifeExpectancyCaptions) {
  const struct {
    const char* Args;
    std::string Expected;
  } cases[] = {
      {"0, 5", "IRS Tables"},
      {"1, 5", "IRS Tables plus " + GetYearsDescription(5, true, false, true)},
      {"2, 5", "Entered Age"},
      {"3, 5", "Percentile"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Run(std::string("Result := GetLifeExpectMethodDescrip(") + c.Args + ");").AsString(), c.Expected)
        << c.Args;
  EXPECT_EQ(RunError("Result := GetLifeExpectMethodDescrip(4, 0);"),
            "GetLifeExpectMethodDescrip: Unknown life expectancy method: 4");
  EXPECT_EQ(RunError("Result := GetLifeExpectMethodDescrip(-1, 0);"),
            "GetLifeExpectMethodDescrip: Unknown life expectancy method: -1");
}

TEST_F(PensionFunctionsTest, DateOfEmploymentWarnings) {
  const struct {
    int Starting, Ending;
    TDateTime DOE;
    std::string Expected;
  } cases[] = {
      {0, static_cast<int>(EncodeDate(1990, 12, 31)), EncodeDate(1991, 1, 2),
       "Warning: Retirement plan expects a date of employment before " + DateToStr(EncodeDate(1991, 1, 1)) + "."},
      {0, static_cast<int>(EncodeDate(1990, 12, 31)), EncodeDate(1990, 12, 31), ""},
      {static_cast<int>(EncodeDate(2000, 1, 1)), 0, EncodeDate(1999, 6, 1),
       "Warning: Retirement plan expects a date of employment after " + DateToStr(EncodeDate(1999, 12, 31)) + "."},
      {static_cast<int>(EncodeDate(2000, 1, 1)), static_cast<int>(EncodeDate(2009, 12, 31)), EncodeDate(2010, 3, 1),
       "Warning: Retirement plan expects a date of employment between " + DateToStr(EncodeDate(2000, 1, 1)) +
           " and " + DateToStr(EncodeDate(2009, 12, 31)) + "."},
      {0, 0, EncodeDate(2010, 3, 1), ""},
  };
  for (const auto& c : cases) {
    TPensionPlan plan;
    plan.SetDOEStarting(c.Starting);
    plan.SetDOEEnding(c.Ending);
    EXPECT_EQ(Run("Result := GetPensionPlanDOEWarningMsg(Plan, " + std::to_string(c.DOE) + ");", {{"Plan", &plan}})
                  .AsString(),
              c.Expected);
  }
  EXPECT_EQ(Run("Result := GetPensionPlanDOEWarningMsg(nil, 0);").AsString(), "");
}

TEST_F(PensionFunctionsTest, TheCatalogueAnswersPlanTypesAndTheNamesItKeepsEmpty) {
  EXPECT_EQ(Run("Result := PensionPlanData.PlanType[440];").AsInteger(), pptDB);
  EXPECT_EQ(Run("Result := PensionPlanData.PlanType[901];").AsInteger(), pptDC);
  EXPECT_EQ(Run("Result := PensionPlanData.PlanType[4242];").AsInteger(), pptNone);
  EXPECT_TRUE(Run("Result := VarIsEmpty(PensionPlanData.GetEmployeePercent(440, 50000, 30000, 45000, 30));")
                  .AsBoolean());
  EXPECT_TRUE(Run("Result := VarIsEmpty(PensionPlanData.EmployeeContrib[440, 1, 2, 3, 4, 5]);").AsBoolean());
  EXPECT_EQ(Run("Result := TPensionPlanData.GetStateName(-7);").AsString(), "Unknown State ID: -7");
  EXPECT_EQ(Run("Result := ritNeed + 10 * ritSource;").AsInteger(), 10);
  // The shared catalogue is the program's; a script frees only one it made.
  EXPECT_NE(RunError("PensionPlanData.Destroy;"), "");
  EXPECT_EQ(Run("var D: TPensionPlanData;\r\nbegin\r\n  D := TPensionPlanData.Create;\r\n"
                "  Result := D.PlanType[440];\r\n  D.Destroy;")
                .AsInteger(),
            pptDB);
  EXPECT_EQ(Scripter->OwnedObjectCount(), 0u);
}

// The catalogue's class and the plan record of "PensionPlanClass" share the
// script name TPensionPlanData: the name reaches the catalogue, and a plan
// record still answers as a record.
TEST_F(PensionFunctionsTest, TheCatalogueNameAndThePlanRecordLiveSideBySide) {
  TPensionPlanDataItem record;
  record.SetID(77);
  record.SetData("[Main]");
  EXPECT_EQ(Run("var D: TPensionPlanData;\r\nbegin\r\n  D := TPensionPlanData.Create;\r\n"
                "  Result := IntToStr(D.PlanType[901]) + ' ' + IntToStr(Rec.ID) + ' ' + Rec.Data;\r\n  D.Free;",
                {{"Rec", &record}})
                .AsString(),
            "2 77 [Main]");
}

TEST_F(PensionFunctionsTest, PlansBuiltFromADefinitionBelongToTheRun) {
  std::unique_ptr<TScriptIniFile> fers = Definition(440);
  TScriptIniFile empty;
  EXPECT_EQ(Run("var P: TPensionPlan;\r\nbegin\r\n  P := PensionPlanData.CreatePlanWithData(440, Ini);\r\n"
                "  Result := IntToStr(P.PlanID) + ' ' + P.PlanName;",
                {{"Ini", fers.get()}})
                .AsString(),
            "440 " + fers->Ini().ReadString("Main", "PlanName", "?"));
  // Kept only in a local variable, the plan is gone once the run ends.
  EXPECT_EQ(Scripter->OwnedObjectCount(), 0u);

  // A global holding it afterwards reads as freed, never as a dangling plan.
  Scripter = std::make_unique<TatPascalScripter>();
  Scripter->SetOptionExplicit(true);
  AddScriptLibraries(*Scripter, skPlanCalculation);
  Scripter->AddObject("Ini", fers.get());
  Scripter->SetSourceCode(
      "var Kept: TPensionPlan;\r\nprocedure MakeIt;\r\nbegin\r\n  Kept := PensionPlanData.CreatePlanWithData(440, Ini);\r\n"
      "end;\r\nfunction NameOf: string;\r\nbegin\r\n  Result := Kept.PlanName;\r\nend;");
  Scripter->ExecuteSubroutine("MakeIt");
  EXPECT_EQ(Scripter->OwnedObjectCount(), 0u);
  EXPECT_THROW(Scripter->ExecuteFunction("NameOf"), EScriptRuntimeError);

  // One the script frees itself is simply gone.
  EXPECT_EQ(RunError("var P: TPensionPlan;\r\nbegin\r\n  P := PensionPlanData.CreatePlanWithData(440, Ini);\r\n"
                     "  P.Free;",
                     {{"Ini", fers.get()}}),
            "");

  // Without a definition, or with one that holds no plan, nothing is built.
  EXPECT_EQ(RunError("Result := PensionPlanData.CreatePlanWithData(440, nil);"),
            "Unable to load pension 440, no plan definition given");
  EXPECT_EQ(RunError("Result := PensionPlanData.CreatePlanWithData(440, Ini);", {{"Ini", &empty}}),
            "Unable to load pension 440, the plan definition holds no plan");
  EXPECT_EQ(Scripter->OwnedObjectCount(), 0u);
}

TEST_F(PensionFunctionsTest, LookupTablesGoThroughTheDefinitionText) {
  TScriptIniFile ini;
  TCustomCalcLookupTables tables;
  EXPECT_EQ(RunError("var T: TCustomCalcLookupTable;\r\nbegin\r\n  T := TCustomCalcLookupTable.Create;\r\n"
                     "  T.Name := 'Factors';\r\n  TPensionPlanData.SaveLookupTable(Ini, 'Early', T);\r\n"
                     "  TPensionPlanData.LoadLookupTables(Ini, 'Missing', Tables);\r\n  T.Free;",
                     {{"Ini", &ini}, {"Tables", &tables}}),
            "");
  EXPECT_EQ(ini.Ini().ReadString("Early", "Name", ""), "Factors");
  EXPECT_EQ(tables.Count(), 0);
  EXPECT_EQ(RunError("TPensionPlanData.LoadLookupTables(nil, 'Early', Tables);", {{"Tables", &tables}}),
            "LoadLookupTables: aIF is nil");
  EXPECT_EQ(RunError("TPensionPlanData.SaveLookupTable(Ini, 'Early', nil);", {{"Ini", &ini}}),
            "SaveLookupTable: aTable is nil");
}

// ---- the example tiered-service plan, as the program loads it ----

class TieredServicePlanWarningTest : public test::BuiltInPlansTest {
protected:
  static constexpr int kTieredPlan = 906;
  static bool HasNotation(TPensionAccount& aAct, int aID, std::string* aText = nullptr) {
    for (int i = 0; i < aAct.Notations().Count(); ++i)
      if (aAct.Notations().NotationID(i) == aID) {
        if (aText) *aText = aAct.Notations().Notation(i);
        return true;
      }
    return false;
  }
};

TEST_F(TieredServicePlanWarningTest, AMemberHiredAfterTheLastDayOfHireIsWarned) {
  const std::string warning =
      "Warning: Retirement plan expects a date of employment before " + DateToStr(EncodeDate(1984, 1, 1)) + ".";
  const struct {
    TDateTime DOE;
    bool Warned;
  } cases[] = {{EncodeDate(1984, 1, 2), true}, {EncodeDate(1980, 3, 3), false}, {EncodeDate(1983, 12, 31), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(DateToStr(c.DOE));
    test::PensionHousehold h;
    TRetirePerson& p = *h.Client;
    p.SetDOE(c.DOE);
    h.Plans[kTieredPlan] = [this] { return FFactory.CreatePension(kTieredPlan); };
    p.SetPlanID(kTieredPlan);
    auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
    ASSERT_NE(act.Plan(), nullptr);
    EXPECT_EQ(act.Plan()->DOEEnding(), static_cast<int>(EncodeDate(1983, 12, 31)));
    std::string text;
    // From the account's initialization ...
    EXPECT_EQ(HasNotation(act, 30, &text), c.Warned);
    if (c.Warned) EXPECT_EQ(text, warning);
    // ... and after every calculation, which starts with no notations.
    act.Calculate();
    EXPECT_EQ(HasNotation(act, 30, &text), c.Warned);
    if (c.Warned) EXPECT_EQ(text, warning);
    EXPECT_TRUE(act.ScriptErrors().empty());
  }
}

// The warning follows a date of employment changed later.
TEST_F(TieredServicePlanWarningTest, TheWarningFollowsTheDateOfEmployment) {
  test::PensionHousehold h;
  TRetirePerson& p = *h.Client;
  p.SetDOE(EncodeDate(1980, 3, 3));
  h.Plans[kTieredPlan] = [this] { return FFactory.CreatePension(kTieredPlan); };
  p.SetPlanID(kTieredPlan);
  auto& act = dynamic_cast<TDBAccount&>(*p.DBAct());
  act.Calculate();
  EXPECT_FALSE(HasNotation(act, 30));
  p.SetDOE(EncodeDate(1990, 5, 1));
  act.Calculate();
  EXPECT_TRUE(HasNotation(act, 30));
}

}  // namespace
}  // namespace kivu
