// The scenario values kept by item rather than by editor: a special
// expense's flag (by expense ID) and plan prompts (by plan and name). A
// capture of the editors clears a scenario, so these are copied around it.
#include "gap_core/scenarios/scenario_list_items.h"

#include <gtest/gtest.h>

#include "gap_core/results/db_option_household.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_data_items.h"
#include "model/model_constants.h"

namespace kivu {
namespace {

TEST(ScenarioListItems, TheCopyKeepsExpenseAndPromptItemsOfEveryShapeAndNothingElse) {
  TScenarioDataItems from("What if");
  from.Add(rsdtClientRetireAge, Variant(63));
  from.Add(radtSpecialExpenseActive, 7, Variant(false));
  from.Add(rsdtClientDBCustomField, 900, Variant(std::int64_t{120}), "UnusedSickLeaveDays");
  from.Add(rsdtSpouseDBCustomField, 156, Currency(1500), 3.5, ccmDollar, "VoluntaryContrib");
  from.Add(rsdtInflationRetire, Variant(2.5));
  TScenarioDataItems to("What if");
  CopyScenarioListItems(from, to);
  ASSERT_EQ(to.Count(), 3);
  EXPECT_FALSE(to.TypeExists(rsdtClientRetireAge));
  EXPECT_FALSE(to.TypeExists(rsdtInflationRetire));
  for (const TScenarioDataItem* item : to) {
    bool found = false;
    for (const TScenarioDataItem* original : from) found = found || SameScenarioItem(*item, *original);
    EXPECT_TRUE(found) << item->DataType();
  }
  const TScenarioDataItem* contrib = to.ByType(rsdtSpouseDBCustomField, 156, false, "voluntarycontrib");
  ASSERT_NE(contrib, nullptr);
  EXPECT_TRUE(contrib->StoreContribInfo());
  EXPECT_EQ(contrib->ContribMethod(), ccmDollar);
  EXPECT_EQ(contrib->ContribDollar(), Currency(1500));
  // Copied again onto itself's copy: the items are replaced, not doubled.
  CopyScenarioListItems(from, to);
  EXPECT_EQ(to.Count(), 3);
}

TEST(ScenarioListItems, ItemsOfExpensesAndPromptsTheClientDoesNotHaveChangeNothing) {
  test::DBOptionHousehold household(FERS_ID);
  TGapScenarioConfig config(*household.Calcs);
  TScenarioDataItems items("What if");
  items.Add(radtSpecialExpenseActive, 4711, Variant(false));
  items.Add(rsdtClientDBCustomField, 4711, Variant(std::int64_t{5}), "NoSuchPrompt");
  EXPECT_FALSE(ApplyScenarioListItems(config, items));
}

TEST(ScenarioListItems, PromptValuesConvertBothWays) {
  const Variant values[] = {Variant(true), Variant(std::int64_t{42}), Variant(2.5), Variant(Currency(12.34)),
                            Variant(std::string("Spouse")), Variant::Null()};
  for (const Variant& value : values)
    EXPECT_EQ(ScenarioPromptVariant(ScenarioPromptScriptValue(value)), value) << value.ToString();
  EXPECT_TRUE(ScenarioPromptScriptValue(Variant()).IsEmpty());
}

}  // namespace
}  // namespace kivu
