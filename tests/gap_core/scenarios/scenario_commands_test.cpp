// The editor's reset of changes and its arrow-key step.
#include "gap_core/scenarios/scenario_commands.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(ScenarioCommands, AResetDeletesTheMatchingItemsOfItsTypesOnly) {
  TScenarioDataItems items("What if");
  items.Add(rsdtClientRetireAge, 63);
  items.Add(rsdtSpouseRetireAge, 60);
  items.Add(radtSpecialExpenseActive, 4, Variant(false));
  items.Add(rsdtClientDBCustomField, 12, Variant(5.0), "Proposed Salary");
  EXPECT_FALSE(ClearScenarioChanges(items, 0, {}, {rsdtInflationRetire}));
  EXPECT_TRUE(ClearScenarioChanges(items, 0, {}, {rsdtClientRetireAge}));
  EXPECT_FALSE(items.TypeExists(rsdtClientRetireAge));
  EXPECT_TRUE(items.TypeExists(rsdtSpouseRetireAge));
  // An account item goes with its account, a prompt item with its name.
  EXPECT_FALSE(ClearScenarioChanges(items, 0, {}, {radtSpecialExpenseActive}));
  EXPECT_FALSE(ClearScenarioChanges(items, 5, {}, {radtSpecialExpenseActive}));
  EXPECT_TRUE(ClearScenarioChanges(items, 4, {}, {radtSpecialExpenseActive}));
  EXPECT_FALSE(ClearScenarioChanges(items, 0, "Other", {rsdtClientDBCustomField}));
  EXPECT_TRUE(ClearScenarioChanges(items, 0, "proposed salary", {rsdtClientDBCustomField}));
  EXPECT_EQ(items.Count(), 1);
}

TEST(ScenarioCommands, TheArrowStepIsAWholeStepWithinTheBounds) {
  struct Case {
    double Value;
    bool Up;
    std::optional<double> Min, Max, Expected;
  };
  const Case cases[] = {
      {11.5, true, 0, 12, std::nullopt},  // half a step to the bound changes nothing
      {10, true, 0, 12, 11},
      {11, true, 0, 12, 12},
      {12, true, 0, 12, std::nullopt},
      {0.5, false, 0, 12, std::nullopt},
      {3, false, 0, 12, 2},
      {3, false, std::nullopt, std::nullopt, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScenarioArrowStep(c.Value, c.Up, c.Min, c.Max), c.Expected) << c.Value << (c.Up ? " up" : " down");
}

}  // namespace
}  // namespace kivu
