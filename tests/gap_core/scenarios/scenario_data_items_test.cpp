// The scenario data types with their fixed kind, shape and person, the item
// lists' keys and fallback to the current data, the lists handed to
// printing, the change markers and the comparison report's row table.
#include "gap_core/scenarios/scenario_data_items.h"

#include <gtest/gtest.h>

#include <set>

#include "gap_core/scenarios/scenario_change_images.h"
#include "gap_core/scenarios/scenario_print_items.h"
#include "shared/integer_list.h"

namespace kivu {
namespace {

TEST(ScenarioDataTypes, KindShapeAndPersonFollowTheTypeTable) {
  struct Case {
    int Ordinal;
    TRetireScenarioDataKind Kind;
    TScenarioItemType Item;
    TClientSpouse Person;
  };
  const Case cases[] = {
      {0, rsdkFloat, sitStandard, csClient},        {5, rsdkInteger, sitStandard, csClient},
      {14, rsdkInteger, sitStandard, csClient},     {15, rsdkInteger, sitStandard, csSpouse},
      {24, rsdkInteger, sitStandard, csSpouse},     {29, rsdkFloat, sitAccount, csClient},
      {35, rsdkFloat, sitStandard, csSpouse},       {36, rsdkInteger, sitStandard, csClient},
      {53, rsdkInteger, sitStandard, csSpouse},     {57, rsdkInteger, sitStandard, csClient},
      {65, rsdkFloat, sitStandard, csSpouse},       {66, rsdkBool, sitAccount, csClient},
      {67, rsdkInteger, sitStandard, csClient},     {74, rsdkFloat, sitStandard, csClient},
      {82, rsdkFloat, sitStandard, csSpouse},       {83, rsdkBool, sitAccount, csClient},
      {88, rsdkInteger, sitAccount, csClient},      {92, rsdkInteger, sitStandard, csSpouse},
      {93, rsdkVariant, sitCustomPrompt, csClient}, {94, rsdkVariant, sitCustomPrompt, csSpouse},
      {96, rsdkBool, sitAccount, csClient},         {97, rsdkString, sitAccount, csClient},
  };
  for (const Case& c : cases) {
    const auto type = static_cast<TRetireScenarioDataType>(c.Ordinal);
    EXPECT_EQ(ScenarioDataKind(type), c.Kind) << c.Ordinal;
    EXPECT_EQ(ScenarioItemType(type), c.Item) << c.Ordinal;
    EXPECT_EQ(ScenarioDataPerson(type), c.Person) << c.Ordinal;
  }
  int spouse = 0, account = 0;
  for (int t = 0; t < kScenarioDataTypeCount; ++t) {
    const auto type = static_cast<TRetireScenarioDataType>(t);
    spouse += ScenarioDataPerson(type) == csSpouse;
    account += ScenarioItemType(type) == sitAccount;
  }
  EXPECT_EQ(spouse, 31);
  EXPECT_EQ(account, 15);
  EXPECT_EQ(radtSpecialExpenseActive, 66);
  EXPECT_EQ(radtDefaultCashActAnnuityReduceValue, 74);
  EXPECT_FALSE(IsScenarioDataType(98));
  EXPECT_FALSE(IsScenarioDataType(-1));
}

TEST(ScenarioDataTypes, TheLookupTablesNameEachPersonsAndAccountsTypes) {
  EXPECT_EQ(SCENARIO_RETIRE_AGE[csSpouse], 15);
  EXPECT_EQ(SCENARIO_LIFE_EXPECT_PERCENTILE[csClient], 41);
  EXPECT_EQ(SCENARIO_DB_CUSTOM_FIELD[csSpouse], 94);
  const int contribMethod[2][2] = {{89, 90}, {91, 92}};
  const int tspAnnuity[2][2] = {{57, 59}, {61, 63}};
  const int reduceValue[2][2] = {{76, 78}, {80, 82}};
  for (int cs = 0; cs < 2; ++cs)
    for (int act = 0; act < 2; ++act) {
      EXPECT_EQ(SCENARIO_CONTRIB_METHOD[cs][act], contribMethod[cs][act]);
      EXPECT_EQ(SCENARIO_TSP_ANNUITY[cs][act], tspAnnuity[cs][act]);
      EXPECT_EQ(SCENARIO_ANNUITY_REDUCE_VALUE[cs][act], reduceValue[cs][act]);
      // Every account type is a plan type, the Roth column exactly the Roth types.
      for (const TScenarioActTypes* table :
           {&SCENARIO_CONTRIB_DOLLAR, &SCENARIO_CONTRIB_PERCENT, &SCENARIO_ACCUM_ROR, &SCENARIO_PAYOUT_METHOD,
            &SCENARIO_PAYOUT_ROR, &SCENARIO_PAYOUT_PERCENT, &SCENARIO_PAYOUT_DOLLAR, &SCENARIO_TSP_ANNUITY,
            &SCENARIO_ANNUITY_REDUCE_METHOD, &SCENARIO_ANNUITY_REDUCE_VALUE, &SCENARIO_CONTRIB_METHOD}) {
        const TRetireScenarioDataType type = (*table)[cs][act];
        EXPECT_TRUE(IsScenarioPlanType(type)) << type;
        EXPECT_EQ(IsScenarioRothType(type), act == sratRoth) << type;
        EXPECT_EQ(ScenarioDataPerson(type), static_cast<TClientSpouse>(cs)) << type;
      }
    }
  EXPECT_FALSE(IsScenarioPlanType(rsdtSpouseRetireAge));
  EXPECT_TRUE(IsScenarioPlanType(rsdtSpouseDBOption));
  EXPECT_TRUE(IsScenarioDBType(rsdtClientDBCustomField));
}

// The item semantics, each case on a fresh scenario over one default list.
TEST(ScenarioDataItems, KeysFallbackAndDeletion) {
  TScenarioDataItems defaults(STR_CURRENT_SCENARIO);
  defaults.Add(rsdtClientRetireAge, Variant(62));
  defaults.Add(rsdtClientDBCustomField, 7, Variant("7"), "Years");
  TScenarioDataItems scenario("A", &defaults);

  // A type the scenario does not override: the current value, or none.
  ASSERT_NE(scenario.ByType(rsdtClientRetireAge, true), nullptr);
  EXPECT_EQ(scenario.ByType(rsdtClientRetireAge, true)->Value(), Variant(62));
  EXPECT_EQ(scenario.ByType(rsdtClientRetireAge, false), nullptr);
  EXPECT_EQ(scenario.ByType(rsdtClientDBCustomField, 7, true, "YEARS"), defaults[1]);
  EXPECT_EQ(scenario.ByType(rsdtClientRetireMonth, true), nullptr);

  // Added twice: one item with the second value.
  TScenarioDataItem* first = scenario.Add(rsdtClientRetireAge, Variant(63));
  EXPECT_EQ(scenario.Add(rsdtClientRetireAge, Variant(64)), first);
  EXPECT_EQ(scenario.Count(), 1);
  EXPECT_EQ(scenario.ByType(rsdtClientRetireAge, true)->Value(), Variant(64));
  EXPECT_EQ(defaults[0]->Value(), Variant(62));

  // An account item and a standard item of one type are two items.
  scenario.Add(radtSpecialExpenseActive, 12, Variant(true));
  scenario.Add(radtSpecialExpenseActive, Variant(false));
  EXPECT_EQ(scenario.CountByType(radtSpecialExpenseActive), 2);
  EXPECT_EQ(scenario.ByType(radtSpecialExpenseActive, false)->ItemType(), sitStandard);
  EXPECT_EQ(scenario.ByType(radtSpecialExpenseActive, 12, false)->Value(), Variant(true));
  EXPECT_EQ(scenario.ByType(radtSpecialExpenseActive, 13, false), nullptr);
  EXPECT_EQ(scenario.IndexOfType(radtSpecialExpenseActive), 1);
  EXPECT_EQ(scenario.ByTypeAndIdex(radtSpecialExpenseActive, 1)->ItemType(), sitStandard);
  EXPECT_EQ(scenario.ByTypeAndIdex(radtSpecialExpenseActive, 2), nullptr);

  // Prompt names are one prompt whatever their case, never across plans.
  TScenarioDataItem* prompt = scenario.Add(rsdtClientDBCustomField, 7, Variant("10"), "Years Bought");
  EXPECT_EQ(scenario.Add(rsdtClientDBCustomField, 7, Variant("11"), "years bought"), prompt);
  EXPECT_EQ(prompt->PromptName(), "Years Bought");
  EXPECT_EQ(prompt->Value(), Variant("11"));
  EXPECT_NE(scenario.Add(rsdtClientDBCustomField, 8, Variant("12"), "Years Bought"), prompt);
  EXPECT_TRUE(scenario.TypeExists(rsdtClientDBCustomField, 8, "YEARS BOUGHT"));
  EXPECT_FALSE(scenario.TypeExists(rsdtClientDBCustomField, 9, "Years Bought"));
  // The contribution form changes only method, percent and dollars.
  TScenarioDataItem* contrib =
      scenario.Add(rsdtSpouseDBCustomField, 7, Currency(100), 4.5, ccmDollar, "Deposit");
  EXPECT_TRUE(contrib->StoreContribInfo());
  EXPECT_EQ(contrib->Value(), Variant(0));
  EXPECT_EQ(contrib->ClientSpouse(), csSpouse);
  EXPECT_EQ(scenario.Add(rsdtSpouseDBCustomField, 7, Currency(200), 3, ccmPercent, "DEPOSIT"), contrib);
  EXPECT_EQ(contrib->ContribDollar(), Currency(200));
  EXPECT_EQ(contrib->ContribMethod(), ccmPercent);
  EXPECT_EQ(contrib->PromptName(), "Deposit");

  // The later of two items of the type is deleted.
  EXPECT_TRUE(scenario.DeleteByfType(radtSpecialExpenseActive));
  EXPECT_TRUE(scenario.TypeExists(radtSpecialExpenseActive, 12));
  EXPECT_FALSE(scenario.TypeExists(radtSpecialExpenseActive));
  EXPECT_TRUE(scenario.DeleteByfType(radtSpecialExpenseActive));
  EXPECT_FALSE(scenario.DeleteByfType(radtSpecialExpenseActive));
}

TEST(ScenarioDataItems, DataChangesAndAccountQueries) {
  TScenarioDataItems items;
  items.Add(rsdtClientRetireAge, Variant(63));
  items.Add(rsdtSavingsActive, 5, Variant(true));
  items.Add(rsdtSavingsAccumROR, 5, Variant(6.0));
  items.Add(rsdtSavingsAccumROR, 6, Variant(6.0));
  EXPECT_EQ(items.DataChanges(), (TRetireScenarioDataTypeSet{rsdtClientRetireAge, rsdtSavingsActive,
                                                            rsdtSavingsAccumROR}));
  const TRetireScenarioDataTypeSet savings = TRetireScenarioDataTypeSet::Range(rsdtSavingsContribDollar,
                                                                               rsdtSavingsDistPercent);
  EXPECT_EQ(items.GetActDataChanges(5, savings), TRetireScenarioDataTypeSet{rsdtSavingsAccumROR});
  EXPECT_TRUE(items.HasActData(6, savings));
  EXPECT_FALSE(items.HasActData(7, savings));
  TIntegerList ids;
  ids.SetAllowDuplicates(true);
  items.GetActIDsForDataTypes(savings + TRetireScenarioDataTypeSet{rsdtSavingsActive, rsdtClientRetireAge}, ids);
  ASSERT_EQ(ids.Count(), 3);  // one per item; the standard item has no account
  EXPECT_EQ(ids[0], 5);
  EXPECT_EQ(ids[2], 6);
}

TEST(GapRetireScenarios, ChangesOfTheScenariosFromAnIndexOn) {
  TScenarioDataItems current(STR_CURRENT_SCENARIO), a("A", &current), b("B", &current);
  current.Add(rsdtInflationRetire, Variant(3.0));
  current.Add(rsdtClientRetireAge, Variant(62));
  b.Add(rsdtClientRetireAge, Variant(65));
  b.Add(rsdtClientDBCustomField, 4, Variant("1"), "Sick Leave");
  b.Add(radtSpecialExpenseActive, 3, Variant(false));
  TGapRetireScenarios all;
  all.assign({&current, &a, &b});
  EXPECT_EQ(all.GetDataChanges(0).Count(), 4);
  EXPECT_EQ(all.GetDataChanges(1),
            (TRetireScenarioDataTypeSet{rsdtClientRetireAge, rsdtClientDBCustomField, radtSpecialExpenseActive}));
  EXPECT_TRUE(all.GetDataChanges(3).IsEmpty());
  EXPECT_TRUE(all.GetHasDataChanges(1));
  EXPECT_FALSE(all.GetHasDataChanges(3));
  EXPECT_TRUE(all.HasChange(1, rsdtClientDBCustomField, "sick leave", 4));
  EXPECT_FALSE(all.HasChange(1, rsdtClientDBCustomField, "Sick Leave", 5));
  EXPECT_TRUE(all.HasChange(2, radtSpecialExpenseActive, 3));
  EXPECT_FALSE(all.HasChange(2, radtSpecialExpenseActive, 4));
}

TEST(ScenarioChangeImages, OneTypeOrASetOfTypes) {
  int ageItem = 0, taxItem = 0;
  TScenarioChangeImages images;
  images.Add(TRetireScenarioDataTypeSet{radtTaxFactorRate, radtTaxFactorYear}, &taxItem);
  images.Add(rsdtClientRetireAge, &ageItem);
  images.Add(std::vector<TScenarioChangeImage>{{&ageItem, rsdtClientRetireMonth, {}, false}});
  EXPECT_EQ(images.ByType(rsdtClientRetireAge, true)->FLayoutItem, &ageItem);
  EXPECT_EQ(images.ByType(rsdtClientRetireMonth, false)->FLayoutItem, &ageItem);
  EXPECT_EQ(images.ByType(radtTaxFactorYear, false), nullptr);
  ASSERT_NE(images.ByType(radtTaxFactorYear, true), nullptr);
  EXPECT_TRUE(images.ByType(radtTaxFactorYear, true)->FHasDataSet);
  EXPECT_EQ(images.ByType(rsdtInflationRetire, true), nullptr);
}

TEST(ScenarioPrintItems, EveryTypeOnceInPrintOrder) {
  const auto& rows = ScenarioPrintItems();
  std::set<int> types;
  for (const TScenarioPrintItem& row : rows) {
    types.insert(row.DataType);
    EXPECT_FALSE(row.IsCalcRow);
    EXPECT_FALSE(row.HasChildren());
  }
  EXPECT_EQ(types.size(), 98u);
  struct Case {
    int Pos, Type;
    const char* Header1;
    const char* Header2;
    const char* Header3;
    const char* Caption;
    const char* Format;
  };
  const Case cases[] = {
      {0, 68, "Taxation", "", "", "Federal Deductions", "$,0"},
      {4, 72, "Taxation", "Tax Factor Rate", "", "Start Year", ""},
      {8, 2, "", "", "", "Adjustment to Income", "$,0"},
      {19, 74, "Cash Balance Accounts Payout Options", "", "", "Annuity Reduction Value", ",0.####%"},
      {20, 5, "<%PERSON%>", "", "", "Retirement Age", ""},
      {27, 36, "<%PERSON%>", "Social Security", "", "Social Security Scenario", ""},
      {29, 93, "<%PERSON%>", "<%RETIREPLAN%>", "", "", ""},
      {51, 59, "<%PERSON%>", "<%RETIREPLAN%>", "Roth Account", "TSP Annuity", ""},
      {52, 15, "<%PERSON%>", "", "", "Retirement Age", ""},
      {58, 35, "<%PERSON%>", "Social Security", "", "Monthly Social Security Benefit", "$,0"},
      {59, 24, "<%PERSON%>", "<%RETIREPLAN%>", "", "Survivor Benefit Option", ""},
      {82, 63, "<%PERSON%>", "<%RETIREPLAN%>", "Roth Account", "TSP Annuity", ""},
      {83, 66, "Special Retirement Expenses", "<%ExpeseName%>", "", "Active", ""},
      {90, 32, "Retirement Investment", "<%RI_NAME%>", "", "<%PAYOUTRATE%>", ",0.####%"},
      {97, 97, "Annuity Account", "<%AA_NAME%>", "", "Scenario", ""},
  };
  for (const Case& c : cases) {
    const TScenarioPrintItem& row = rows[static_cast<std::size_t>(c.Pos)];
    EXPECT_EQ(row.DataType, c.Type) << c.Pos;
    EXPECT_EQ(row.Header(1), c.Header1) << c.Pos;
    EXPECT_EQ(row.Header(2), c.Header2) << c.Pos;
    EXPECT_EQ(row.Header(3), c.Header3) << c.Pos;
    EXPECT_EQ(row.Header(0), c.Header1) << c.Pos;
    EXPECT_EQ(row.Caption, c.Caption) << c.Pos;
    EXPECT_EQ(row.Format, c.Format) << c.Pos;
  }
  EXPECT_EQ(rows[52].ClientSpouse(), csSpouse);
  EXPECT_EQ(rows[51].ClientSpouse(), csClient);
}

}  // namespace
}  // namespace kivu
