// The client's stored scenarios in the gap settings: loading with its
// pruning by the household as it is now, saving, the IDs and names, and a
// scenario that cannot be read kept as it was stored.
#include "gap_core/scenarios/gap_scenario_list.h"

#include <gtest/gtest.h>

#include "engine/retire_income_percent_model.h"
#include "gap_core/results/db_option_household.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_pruning.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/special_expenses.h"
#include "plans/plan/pension_plan.h"
#include "shared/ini_file.h"

namespace kivu {
namespace {

using test::DBOptionHousehold;
using test::kSurvivorOptionsPlan;
using Names = std::vector<std::pair<std::string, int>>;
constexpr int kGenericDCPlan = 901;

// A stored scenario text of standard items (type, value).
std::string Data(std::initializer_list<std::pair<TRetireScenarioDataType, Variant>> aItems) {
  TScenarioDataItems items;
  for (const auto& [type, value] : aItems) items.Add(type, value);
  return items.SaveToStr();
}

struct Store {
  explicit Store(int aPlan = kSurvivorOptionsPlan) : H(aPlan), Config(*H.Calcs), List(Config, Defaults) {}
  DBOptionHousehold H;
  TScenarioDataItems Defaults{STR_CURRENT_SCENARIO};
  TGapScenarioConfig Config;
  TGapScenarioList List;
  std::vector<std::string> Load(const std::string& aIni) {
    TMemIniFile ini;
    ini.LoadFromText(aIni);
    return List.LoadData(ini);
  }
};

TEST(GapScenarioList, WithoutTheSectionOnlyTheCurrentDataAndTheOptionsOn) {
  Store s;
  EXPECT_TRUE(s.Load("[Other]\nA=1\n").empty());
  EXPECT_TRUE(s.Config.IncludeAccumROR());
  EXPECT_TRUE(s.Config.IncludeDistOptions());
  EXPECT_TRUE(s.Config.DisableNonRelevantEditors());
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}}));
  EXPECT_FALSE(s.List.HasScenarios());
  EXPECT_EQ(s.List.NextID(), 1);
  s.Load("[GapScenario]\nIncludeAccumROR=0\nIncludeDistOptions=0\nDisableNonRelevantEditors=2\n");
  EXPECT_FALSE(s.Config.IncludeAccumROR());
  EXPECT_FALSE(s.Config.IncludeDistOptions());
  EXPECT_TRUE(s.Config.DisableNonRelevantEditors());
}

TEST(GapScenarioList, NamesIDsAndSkippedSections) {
  Store s;
  const std::string age = Data({{rsdtClientRetireAge, Variant(63)}});
  s.Load("[GapScenario]\nCount=6\n"
         "[GapScenario_1]\nName=current scenario\nData=" + age + "\n"
         "[GapScenario_2]\nName=Early\nData=" + age + "\n"
         "[GapScenario_3]\nName=EARLY\nData=" + age + "\n"  // the first of a name wins
         "[GapScenario_4]\nName=Empty\n"                       // no data
         "[GapScenario_5]\nData=" + age + "\n"                 // no name
         "[GapScenario_7]\nName=Above the count\nData=" + age + "\n");
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}, {"Early", 2}, {"Scenario #5", 5}}));
  EXPECT_EQ(s.List.NextID(), 6);
  TScenarioDataItems* early = s.List.ByID(2);
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->Name(), "Early");
  EXPECT_EQ(early->Defaults(), &s.Defaults);
  EXPECT_EQ(s.List.ByID(0), nullptr);
  EXPECT_TRUE(s.List.NameExists("CURRENT SCENARIO"));
  EXPECT_TRUE(s.List.NameExists("early"));
  EXPECT_FALSE(s.List.NameExists("early", 2));
  EXPECT_EQ(s.List.Add("Early"), nullptr);
  TScenarioDataItems* added = s.List.Add("Late");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(s.List.GetScenarios().back(), (std::pair<std::string, int>{"Late", 6}));
  EXPECT_FALSE(s.List.Rename(6, "scenario #5"));
  EXPECT_TRUE(s.List.Rename(6, "Later"));
  EXPECT_EQ(added->Name(), "Later");
}

TEST(GapScenarioList, AScenarioSavedWithoutChangesIsLoadedAgainButOneEmptiedByPruningIsNot) {
  Store s;
  ASSERT_NE(s.List.Add("Not changed yet"), nullptr);
  TMemIniFile ini;
  s.List.SaveData(ini);  // nothing loaded yet: nothing written
  s.Load("");
  ASSERT_NE(s.List.Add("Not changed yet"), nullptr);
  s.List.SaveData(ini);
  s.Load(ini.SaveToText());
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}, {"Not changed yet", 1}}));
  EXPECT_TRUE(s.List.ByID(1)->IsEmpty());
  // Only spouse items, and no spouse any more: gone.
  s.H.Calcs->SetHasSpouse(false);
  s.Load("[GapScenario]\nCount=2\n[GapScenario_1]\nName=Spouse only\nData=" +
         Data({{rsdtSpouseRetireAge, Variant(61)}}) + "\n[GapScenario_2]\nName=Empty\nData=" + Data({}) + "\n");
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}, {"Empty", 2}}));
}

TEST(GapScenarioList, TheSecondOfTwoWithTheCurrentName) {
  Store s;
  const std::string age = Data({{rsdtClientRetireAge, Variant(63)}});
  s.Load("[GapScenario]\nCount=2\n[GapScenario_1]\nName=Current Scenario\nData=" + age +
         "\n[GapScenario_2]\nName=B\nData=" + age + "\n");
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}, {"B", 2}}));
}

TEST(GapScenarioList, ASpouseRemovedTakesTheSpouseItemsAlong) {
  Store s;
  const std::string ini = "[GapScenario]\nCount=2\n[GapScenario_1]\nName=Both\nData=" +
                          Data({{rsdtClientRetireAge, Variant(63)}, {rsdtSpouseRetireAge, Variant(60)},
                                {rsdtSpouseDBOption, Variant(2)}}) +
                          "\n[GapScenario_2]\nName=Spouse only\nData=" +
                          Data({{rsdtSpouseRetireAge, Variant(61)}, {rsdtSpouseSSValue, Variant(900.0)}}) + "\n";
  s.Load(ini);
  ASSERT_EQ(s.List.GetScenarios().size(), 3u);
  EXPECT_EQ(s.List.ByID(1)->Count(), 2);  // the spouse has no defined-benefit plan
  s.H.Calcs->SetHasSpouse(false);
  s.Load(ini);
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}, {"Both", 1}}));
  const TScenarioDataItems& both = *s.List.ByID(1);
  ASSERT_EQ(both.Count(), 1);
  EXPECT_EQ(both[0]->DataType(), rsdtClientRetireAge);
}

TEST(GapScenarioList, APlanChangeFromDCToANonFederalDBPlanKeepsOnlyTheOptionItems) {
  Store s{kGenericDCPlan};
  ASSERT_EQ(s.H.Calcs->Client().PlanType(), pptDC);
  const std::string ini = "[GapScenario]\nCount=1\n[GapScenario_1]\nName=Plan\nData=" +
                          Data({{rsdtClientDCPreTaxContribMethod, Variant(1)},
                                {rsdtClientDCPreTaxContribPercent, Variant(6.0)},
                                {rsdtClientDCPreTaxPayoutMethod, Variant(2)},
                                {rsdtClientDCPreTaxAccumROR, Variant(7.5)},
                                {rsdtClientDCRothContribPercent, Variant(3.0)},
                                {rsdtClientDBOption, Variant(4)}}) +
                          "\n";
  s.Load(ini);
  // The generic plan's Roth part keeps the Roth item; a DC member without an
  // active Roth part keeps all but the Roth item.
  ASSERT_NE(s.List.ByID(1), nullptr);
  EXPECT_EQ(s.List.ByID(1)->Count(), 6);
  EXPECT_TRUE(s.List.ByID(1)->TypeExists(rsdtClientDCRothContribPercent));
  TDCAccount* dc = static_cast<TRetirePerson&>(s.H.Calcs->Client()).DCAct();
  ASSERT_NE(dc, nullptr);
  dc->SetAllowRothAct(false);
  dc->RetireActBalance();
  ASSERT_FALSE(dc->RothAct().Active());
  s.Load(ini);
  ASSERT_NE(s.List.ByID(1), nullptr);
  EXPECT_EQ(s.List.ByID(1)->Count(), 5);
  EXPECT_FALSE(s.List.ByID(1)->TypeExists(rsdtClientDCRothContribPercent));

  s.H.Calcs->Client().SetPlanID(kSurvivorOptionsPlan);
  ASSERT_EQ(s.H.Calcs->Client().PlanType(), pptDB);
  s.Load(ini);
  const TScenarioDataItems& plan = *s.List.ByID(1);
  ASSERT_EQ(plan.Count(), 1);
  EXPECT_EQ(plan[0]->DataType(), rsdtClientDBOption);
}

TEST(GapScenarioList, PruningJudgesEachKindOfItem) {
  Store s;
  TRetireNeedBase* need = s.H.Calcs->RetireValues().ActiveIncomeModel();
  ASSERT_NE(need, nullptr);
  TSpecialExpenseItem expense;
  expense.SetID(12);
  expense.SetName("Roof");
  need->CustomExpenses().Add(expense);
  const int plan = s.H.Calcs->Client().PlanID();

  TScenarioDataItems items;
  items.Add(radtSpecialExpenseActive, 12, Variant(false));     // kept: the expense exists
  items.Add(radtSpecialExpenseActive, 13, Variant(false));     // no such expense
  items.Add(radtSpecialExpenseActive, Variant(false));         // a standard item of an account type
  items.Add(rsdtSavingsAccumROR, 3, Variant(6.0));             // retirement investments are not kept
  items.Add(rsdtSavingsActive, 3, Variant(true));
  items.Add(rsdtAnnuityActive, 3, Variant(true));
  items.Add(rsdtIULActive, 3, Variant(true));                  // kept
  items.Add(rsdtInflationRetire, Variant(2.5));                // kept
  items.Add(rsdtClientDBCustomField, plan + 1, Variant("3"), "Years");  // another plan's prompt
  items.Add(rsdtClientDBCustomField, plan, Variant("3"), "No Such Prompt");
  items.Add(rsdtClientDCPreTaxContribPercent, Variant(5.0));   // no DC or federal account
  items.Add(rsdtClientDBOption, Variant(1));                   // kept
  PruneScenarioItems(items, s.Config);
  std::vector<int> kept;
  for (const TScenarioDataItem* item : items) kept.push_back(item->DataType());
  EXPECT_EQ(kept, (std::vector<int>{radtSpecialExpenseActive, rsdtIULActive, rsdtInflationRetire, rsdtClientDBOption}));
  EXPECT_EQ(items[0]->ActID(), 12);
  // Pruning again changes nothing.
  PruneScenarioItems(items, s.Config);
  EXPECT_EQ(items.Count(), 4);
}

TEST(GapScenarioList, ADCMembersRothItemsNeedTheActiveRothPart) {
  Store s{kGenericDCPlan};
  TDCAccount* dc = static_cast<TRetirePerson&>(s.H.Calcs->Client()).DCAct();
  ASSERT_NE(dc, nullptr);
  dc->DCPlan()->SetHasRothAct(true);
  dc->RothAct().SetEnabled(true);
  // The fixture's plan takes a Roth part; a plan that did not would hide the case.
  ASSERT_TRUE(dc->RothAct().Active()) << "the generic plan's fund type takes no Roth part";
  TScenarioDataItems items;
  items.Add(rsdtClientDCRothContribMethod, Variant(0));
  items.Add(rsdtClientDCRothPayoutTSPAnnuity, Variant(3));
  PruneScenarioItems(items, s.Config);
  EXPECT_EQ(items.Count(), 2);
  dc->RothAct().SetEnabled(false);
  PruneScenarioItems(items, s.Config);
  EXPECT_TRUE(items.IsEmpty());
}

TEST(GapScenarioList, SavingWritesTheChooserOrderAndLeavesHigherSectionsAlone) {
  Store s;
  s.Load("");
  s.Config.SetIncludeDistOptions(false);
  s.List.Add("A")->Add(rsdtClientRetireAge, Variant(63));
  s.List.Add("B")->Add(rsdtInflationRetire, Variant(2.75));
  TMemIniFile ini;
  s.List.SaveData(ini);
  EXPECT_EQ(ini.ReadInteger("GapScenario", "Count", -1), 2);
  EXPECT_EQ(ini.ReadString("GapScenario", "IncludeDistOptions", ""), "0");
  EXPECT_EQ(ini.ReadString("GapScenario", "IncludeAccumROR", ""), "1");
  EXPECT_EQ(ini.ReadString("GapScenario_1", "Name", ""), "A");
  EXPECT_EQ(ini.ReadString("GapScenario_1", "Data", ""), "Version%3D2%0D%0A5%3D63%0D%0A");
  EXPECT_EQ(ini.ReadString("GapScenario_2", "Name", ""), "B");
  EXPECT_EQ(ini.ReadString("GapScenario_2", "Data", ""), "Version%3D2%0D%0A1%3D2%2E75%0D%0A");

  ASSERT_TRUE(s.List.Delete(1));
  s.List.SaveData(ini);
  EXPECT_EQ(ini.ReadInteger("GapScenario", "Count", -1), 1);
  EXPECT_EQ(ini.ReadString("GapScenario_1", "Name", ""), "B");
  EXPECT_EQ(ini.ReadString("GapScenario_2", "Name", ""), "B");  // left from before, never read
  s.Load(ini.SaveToText());
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}, {"B", 1}}));
  EXPECT_FALSE(s.Config.IncludeDistOptions());

  // Saved and loaded again, the lists stay as they were.
  TMemIniFile again;
  s.List.SaveData(again);
  s.Load(again.SaveToText());
  ASSERT_NE(s.List.ByID(1), nullptr);
  EXPECT_EQ(s.List.ByID(1)->CommaText21(), "Version=2\r\n1=2.75\r\n");
}

TEST(GapScenarioList, NothingIsSavedBeforeTheScenariosWereLoaded) {
  Store s;
  TMemIniFile ini;
  ini.LoadFromText("[GapScenario]\nCount=1\n[GapScenario_1]\nName=A\nData=" +
                   Data({{rsdtClientRetireAge, Variant(63)}}) + "\n");
  const std::string before = ini.SaveToText();
  s.List.SaveData(ini);
  EXPECT_EQ(ini.SaveToText(), before);
}

TEST(GapScenarioList, AnUnreadableScenarioIsNamedSkippedAndKeptAsStored) {
  Store s;
  const std::string third = Data({{rsdtInflationRetire, Variant(2.5)}});
  const std::string bad = "Version%3D3%0D%0A5%3D61%0D%0A";
  const std::string ini = "[GapScenario]\nCount=4\n"
                          "[GapScenario_1]\nName=First\nData=" + Data({{rsdtClientRetireAge, Variant(63)}}) + "\n"
                          "[GapScenario_2]\nName=Second\nData=" + bad + "\n"
                          "[GapScenario_3]\nName=Third\nData=" + third + "\n"
                          "[GapScenario_4]\nName=Fourth\nData=5%3D6%G\n";
  const std::vector<std::string> messages = s.Load(ini);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "The scenario \"Second\" could not be read and is kept as stored: Scenario verison data number not "
            "supported: 3 [3].");
  EXPECT_NE(messages[1].find("\"Fourth\""), std::string::npos);
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}, {"First", 1}, {"Third", 3}}));
  // Its name stays taken, so no later scenario hides behind it.
  EXPECT_TRUE(s.List.NameExists("second"));
  EXPECT_EQ(s.List.NextID(), 5);

  TMemIniFile saved;
  saved.LoadFromText(ini);
  s.List.Delete(1);
  s.List.SaveData(saved);
  EXPECT_EQ(saved.ReadInteger("GapScenario", "Count", 0), 3);
  EXPECT_EQ(saved.ReadString("GapScenario_1", "Name", ""), "Second");
  EXPECT_EQ(saved.ReadString("GapScenario_1", "Data", ""), bad);
  EXPECT_EQ(saved.ReadString("GapScenario_2", "Data", ""), third);
  EXPECT_EQ(saved.ReadString("GapScenario_3", "Data", ""), "5%3D6%G");
}

TEST(GapScenarioList, ScenariosBeyondTheBoundAreKeptAsStored) {
  Store s;
  const std::string data = Data({{rsdtClientRetireAge, Variant(63)}});
  const std::string ini = "[GapScenario]\nCount=2000000000\n[GapScenario_1]\nName=One\nData=" + data +
                          "\n[GapScenario_1500]\nName=Far\nData=" + data + "\n";
  const std::vector<std::string> messages = s.Load(ini);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(s.List.GetScenarios(), (Names{{"Current Scenario", 0}, {"One", 1}}));
  TMemIniFile saved;
  s.List.SaveData(saved);
  EXPECT_EQ(saved.ReadInteger("GapScenario", "Count", 0), 2);
  EXPECT_EQ(saved.ReadString("GapScenario_2", "Name", ""), "Far");
  EXPECT_EQ(saved.ReadString("GapScenario_2", "Data", ""), data);
}

}  // namespace
}  // namespace kivu
