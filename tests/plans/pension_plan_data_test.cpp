#include "plans/pension_plan_data.h"

#include <gtest/gtest.h>

#include "model/model_exceptions.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/pension_manager.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_utilities.h"
#include "plans/plan/custom_calc_lookup_table.h"
#include "bindings/program_script_libraries.h"
#include "shared/diagnostic.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

bool DiagnosticsHold(const std::string& aText) {
  for (const std::string& line : GetDiagnostic().Lines())
    if (line.find(aText) != std::string::npos) return true;
  return false;
}

// The service over the seed library, with custom plans from a loader of the
// test's own.
class PensionPlanDataTest : public testing::Test {
protected:
  // The seed DB plan's initialization reaches the plan through the
  // program's script libraries, as it does after the program's start-up.
  static void SetUpTestSuite() { RegisterProgramScriptLibraries(); }
  void SetUp() override {
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    FreePensionPlanData();
    GetDiagnostic().Clear();
    SetCustomPensionPlanLoader([this](int aPlanID) -> std::unique_ptr<TPensionPlan> {
      ++FCustomLoads;
      if (FFailCustom) throw ERetirePlanException("the custom plan text is damaged");
      if (aPlanID != kCustomID) return nullptr;
      auto plan = std::make_unique<TDCPlan>();
      plan->SetPlanID(aPlanID);
      plan->EEContrib().SetPreTaxMethod(ptmPercent);
      plan->EEContrib().SetPreTaxPercent(FCustomPercent);
      return plan;
    });
  }
  void TearDown() override {
    SetCustomPensionPlanLoader({});
    FreePensionPlanData();
    DisconnectPensionData();
    UnregisterBuiltInResource(kPensionDataResource);
  }
  double Percent(int aPlanID) { return PensionPlanData().GetEmployeePercent(aPlanID, 0, 0, 0, 0, 0, 0, 0, 0); }

  static constexpr int kCustomID = 10000005;
  int FCustomLoads = 0;
  bool FFailCustom = false;
  double FCustomPercent = 5;
};

TEST_F(PensionPlanDataTest, LibraryPlansAreBuiltAndCached) {
  TPensionPlanData& service = PensionPlanData();
  EXPECT_EQ(&service, &PensionPlanData());
  std::unique_ptr<TPensionPlan> plan = service.LoadPensionPlanData(901);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->PlanType(), pptDC);
  EXPECT_EQ(plan->PlanName(), "Generic Defined Contribution Plan");
  EXPECT_FALSE(plan->HasPlanWarning());

  TPensionPlanRef first = service.GetPensionPlan(901, true);
  TPensionPlanRef second = service.GetPensionPlan(901, true);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first.Owned());
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(service.CachedPlanCount(), 1);
  TPensionPlanRef own = service.GetPensionPlan(901, false);
  ASSERT_TRUE(own.Owned());
  EXPECT_NE(own.get(), first.get());
  EXPECT_EQ(service.GetPensionPlanType(900), pptDB);
  EXPECT_EQ(Percent(901), 6);
  EXPECT_EQ(service.CachedPlanCount(), 2);
}

// The flat service plan asks a fixed $150.00 of each paycheck: its rule of
// dollars answers that amount on any pay and no percent, where before it
// raised the rule's error.
TEST_F(PensionPlanDataTest, APlanOfDollarsPerPaycheckAnswersItsAmount) {
  TPensionPlanRef plan = PensionPlanData().GetPensionPlan(9009, true);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->EEContrib().PreTaxMethod(), ptmDollar);
  EXPECT_TRUE(plan->EEContrib().Mandatory());
  EXPECT_EQ(plan->EEContrib().DollarContrib(), Currency(150));
  for (double pay : {2000.0, 3456.78})
    EXPECT_EQ(PensionPlanData().GetEmployeeContrib(9009, 0, Currency(pay), 0, 0, 0, 0, 0, 0), 150) << pay;
  EXPECT_EQ(Percent(9009), 0);
}

TEST_F(PensionPlanDataTest, TheFederalPlansLoadThroughTheService) {
  for (int id : {439, 440, 441}) {
    SCOPED_TRACE(id);
    std::unique_ptr<TPensionPlan> loaded = PensionPlanData().LoadPensionPlanData(id);
    auto* plan = dynamic_cast<TDBPlan*>(loaded.get());
    ASSERT_NE(plan, nullptr);
    EXPECT_FALSE(plan->HasPlanWarning()) << plan->PlanWarning();
    EXPECT_TRUE(plan->IsFederalPlan());
    EXPECT_EQ(plan->YOSMethod(), pymFederal);
    EXPECT_TRUE(plan->COLA().HasCOLA());
    EXPECT_EQ(GetIsCSRSOffset(id), id == 441);
    // The plain after-tax contribution of the definition: CSRS 7 %, CSRS
    // Offset and FERS 0.8 % (FERS's script sets its coverage's rate per
    // account).
    EXPECT_DOUBLE_EQ(plan->EEContrib().AfterTaxPercent(), id == 439 ? 7 : 0.8);
    EXPECT_EQ(Percent(id), 0);
  }
  // FERS asks for its coverage.
  std::unique_ptr<TPensionPlan> fers = PensionPlanData().LoadPensionPlanData(440);
  const TCustomPromptDef* coverage = fers->Custom().PromptDefs().GetByName("FERSCoverage");
  ASSERT_NE(coverage, nullptr);
  EXPECT_EQ(coverage->PromptType(), cetComboBox);
  EXPECT_EQ(coverage->DefaultValue(), "By date of employment");
}

TEST_F(PensionPlanDataTest, APlanNobodyOffersIsTheBasePlanWithAWarning) {
  std::unique_ptr<TPensionPlan> plan = PensionPlanData().LoadPensionPlanData(4242);
  ASSERT_NE(plan, nullptr);
  EXPECT_EQ(plan->PlanType(), pptNone);
  EXPECT_EQ(plan->PlanName(), "(None)");
  EXPECT_EQ(plan->PlanWarning(), "Retirement plan 4242 is not available in the plan library.");
  EXPECT_TRUE(DiagnosticsHold("Retirement plan 4242 is not available in the plan library."));
  // A custom ID the database does not hold fares the same.
  EXPECT_EQ(PensionPlanData().LoadPensionPlanData(kCustomID + 1)->PlanWarning(),
            "Retirement plan 10000006 is not available in the plan library.");
  // The quick questions answer 0 and cache nothing.
  EXPECT_EQ(PensionPlanData().GetPensionPlanType(4242), pptNone);
  EXPECT_FALSE(PensionPlanData().GetPensionPlan(4242, true));
  EXPECT_EQ(PensionPlanData().CachedPlanCount(), 0);
}

TEST_F(PensionPlanDataTest, CustomPlansAreCachedUntilDropped) {
  EXPECT_EQ(PensionPlanData().GetPensionPlanType(kCustomID), pptDC);
  EXPECT_EQ(Percent(kCustomID), 5);
  EXPECT_DOUBLE_EQ(PensionPlanData().GetEmployeeContrib(kCustomID, 2000, 2000, 0, 0, 0, 0, 0, 0), 100);
  EXPECT_EQ(FCustomLoads, 1);
  FCustomPercent = 6;
  EXPECT_EQ(Percent(kCustomID), 5);  // the cached copy
  DropCachedPensionPlan(kCustomID);
  EXPECT_EQ(Percent(kCustomID), 6);
  EXPECT_EQ(FCustomLoads, 2);
}

TEST_F(PensionPlanDataTest, ALoadingFailureIsLoggedAndTriedAgain) {
  FFailCustom = true;
  EXPECT_EQ(Percent(kCustomID), 0);
  EXPECT_FALSE(PensionPlanData().GetPensionPlan(kCustomID, true));
  EXPECT_TRUE(DiagnosticsHold("Retirement plan 10000005 could not be loaded: the custom plan text is damaged"));
  FFailCustom = false;
  EXPECT_EQ(Percent(kCustomID), 5);
  EXPECT_EQ(FCustomLoads, 3);
  // Without aManage the error reaches the caller.
  FFailCustom = true;
  EXPECT_THROW(PensionPlanData().GetPensionPlan(kCustomID, false), ERetirePlanException);
}

// ---- lookup tables ----

TEST(PensionPlanDataTablesTest, ATableSavedAndLoadedKeepsItsCells) {
  TCustomCalcLookupTable table("Reduction; 'factors'");
  table.SetHasShortName(true);
  table.SetShortName("RF");
  table.SetDecimals(3);
  table.SetExtrapolate(true);
  table.XAxis().SetName("Age");
  table.XAxis().Values().SetCommaText("55,60");
  table.XAxis().SetAxisDataTrend(ccatGreaterOrEqual);
  table.YAxis().Values().SetCommaText("10,20,30");
  table.SetNotes("  Line one\r\nwith 100% = full  ");
  table.InitTable();
  table.SetValueByIndex(0, 0, 0.125);
  table.SetValueByIndex(0, 2, -3);
  table.SetValueByIndex(1, 1, 1234567.5);

  TPensionPlanData service;
  TMemIniFile ini;
  service.SaveLookupTable(ini, "T", table);
  EXPECT_EQ(ini.ReadString("T", "TableRow0", ""), "0.125,-,-3");
  EXPECT_EQ(ini.ReadString("T", "TableRow1", ""), "-,1234567.5,-");
  EXPECT_EQ(ini.ReadString("T", "XAxisValues", ""), "55,60");
  EXPECT_EQ(ini.ReadInteger("T", "XAxisDataTrend", 0), ccatGreaterOrEqual);

  TCustomCalcLookupTable back;
  service.LoadLookupTable(ini, "T", back);
  EXPECT_EQ(back.Name(), table.Name());
  EXPECT_EQ(back.ShortName(), "RF");
  EXPECT_TRUE(back.HasShortName());
  EXPECT_EQ(back.Decimals(), 3);
  EXPECT_TRUE(back.Extrapolate());
  EXPECT_EQ(back.XAxis().Name(), "Age");
  EXPECT_EQ(back.XAxis().Values().CommaText(), "55, 60");
  EXPECT_EQ(back.YAxis().Values().CommaText(), "10, 20, 30");
  EXPECT_EQ(back.Notes(), "Line one\r\nwith 100% = full");
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 3; ++y) {
      EXPECT_EQ(back.ValidByIndex(x, y), table.ValidByIndex(x, y)) << x << "," << y;
      EXPECT_EQ(back.ValueByIndex(x, y), table.ValueByIndex(x, y)) << x << "," << y;
    }

  // Empty notes remove the key.
  table.SetNotes("   ");
  service.SaveLookupTable(ini, "T", table);
  EXPECT_FALSE(ini.ValueExists("T", "Notes"));
}

TEST(PensionPlanDataTablesTest, DefaultsAndTheTableList) {
  TPensionPlanData service;
  TMemIniFile ini;
  ini.LoadFromText(
      "[Tables]\r\nCount=4\r\n"
      "[Tables_0]\r\nXAxisValues=1,2\r\nYAxisValues=1\r\nTableRow0=abc\r\nTableRow1=2.5\r\n"
      "[Tables_1]\r\nName=Factors\r\n"
      "[Tables_2]\r\nName=FACTORS\r\n"
      "[Tables_3]\r\nName=Second\r\n");
  TCustomCalcLookupTable single;
  service.LoadLookupTable(ini, "Tables_0", single);
  EXPECT_EQ(single.Name(), "Unassigned");
  EXPECT_FALSE(single.ValidByIndex(0, 0));
  EXPECT_EQ(single.ValueByIndex(1, 0), 2.5);

  TCustomCalcLookupTables tables;
  tables.Add("left over");
  service.LoadLookupTables(ini, "Tables", tables);
  ASSERT_EQ(tables.Count(), 2);  // no name, and a repeated name, are skipped
  EXPECT_EQ(tables.Items(0)->Name(), "Factors");
  EXPECT_EQ(tables.Items(1)->Name(), "Second");
  EXPECT_EQ(tables.Items(0)->XAxis().Values().CommaText(), "1, 2, 3, 4, 5");

  TMemIniFile saved;
  service.SaveLookupTables(saved, "Out", tables);
  EXPECT_EQ(saved.ReadInteger("Out", "Count", 0), 2);
  TCustomCalcLookupTables again;
  service.LoadLookupTables(saved, "Out", again);
  ASSERT_EQ(again.Count(), 2);
  EXPECT_EQ(again.Items(1)->Name(), "Second");
}

}  // namespace
}  // namespace kivu
