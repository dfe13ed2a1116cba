#include "plans/plan/db_early_retire.h"

#include <gtest/gtest.h>

#include "model/model_enums.h"
#include "model/model_exceptions.h"
#include "plans/plan/db_early_penalty.h"

namespace kivu {
namespace {

TEST(DBEarlyRetirePenaltyTest, TableKeys) {
  TDBPlanEarlyRetirePenaltyItems table;
  EXPECT_EQ(table.GetPenaltyForAge(24), 0);
  table.Add(36, 3);
  table.Add(12, 1);
  table.Add(24, 2);
  EXPECT_EQ(table.GetPenaltyForAge(24), 2);
  EXPECT_EQ(table.GetPenaltyForAge(6), 1);
  EXPECT_EQ(table.GetPenaltyForAge(40), 0);
  try {
    table.GetPenaltyForAge(30);
    FAIL();
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Penalty age  30 not found in pension plan");
  }
}

TEST(DBEarlyRetirePenaltyTest, TableOfTheServiceReached) {
  TDBPlanEarlyRetireYOSItems items;
  items.FindAdd(10);
  items.FindAdd(5);
  EXPECT_EQ(items.FindAdd(5)->YOS(), 5);
  EXPECT_EQ(items.Count(), 2);
  EXPECT_EQ(items.ByYOS(7.5)->YOS(), 5);
  EXPECT_EQ(items.ByYOS(12)->YOS(), 10);
  EXPECT_EQ(items.ByYOS(3), nullptr);

  TDBPlanEarlyRetire early;
  early.AddEarlyRetireRequirements(10, 55, 0, 0);
  EXPECT_FALSE(early.HasYearsWithinNormalAge());
  early.AddEarlyRetireRequirements(10, 55, 0, 5);
  EXPECT_TRUE(early.HasYearsWithinNormalAge());
}


TEST(DBRetireRequirementTest, Sentences) {
  TDBPlanNormalRequirements normal;
  EXPECT_EQ(normal.Descrip(), "");
  TDBPlanNormalRequirement* ss = normal.Add(-1, 5);
  EXPECT_TRUE(ss->SSAge());
  EXPECT_EQ(ss->Age(), 0);
  EXPECT_EQ(ss->GetRequiredAge(66.5), 66.5);
  EXPECT_EQ(ss->Descrip(), "any age with 5 YOS");
  normal.Add(62.5, 10);
  normal.AddAgePlusYOSRequire(80);
  EXPECT_EQ(normal.Descrip(), "any age with 5 YOS; 62.5 years old and 10 YOS; or age plus YOS at least 80");
  EXPECT_EQ(normal.ByAge(62), nullptr);

  TDBPlanEarlyRequirements early;
  early.Add(55, 10, 5);
  EXPECT_EQ(early.Descrip(), "55 years old and 10 YOS, and within 5 years of normal retirement age");
}


TEST(DBEarlyPenaltyTest, MonthsEarlyAndPenaltyPercent) {
  TDBPlanEarlyRetire rules;
  rules.NormalRequirements().Add(65, 0);
  EXPECT_EQ(MonthsEarly(rules, YearsShortOfNormal(rules, 62.4, 10, 67), 62.4), 32);

  TDBPlanEarlyRetire sum;
  sum.NormalRequirements().AddAgePlusYOSRequire(80);
  EXPECT_EQ(MonthsEarly(sum, YearsShortOfNormal(sum, 55, 20, 67), 55), 30);
  sum.SetUseAllYearsAgePlusYOSPenalty(true);
  EXPECT_EQ(MonthsEarly(sum, YearsShortOfNormal(sum, 55, 20, 67), 55), 60);

  rules.EarlyPenalty().Add(60, 0.5);
  rules.EarlyPenalty().Add(120, 0.4);
  rules.SetPenaltyMethod(epmMultiplier);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 30, 0, 0), 15);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 90, 0, 0), 36);
  // Past the table the last rate goes on: retiring earlier never costs less.
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 130, 0, 0), 52);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 300, 0, 0), 100);
  rules.SetPenaltyMethod(epmCumulative);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 90, 0, 0), 42);
}

}  // namespace
}  // namespace kivu
