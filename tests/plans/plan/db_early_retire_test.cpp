#include "plans/plan/db_early_retire.h"

#include <gtest/gtest.h>

#include "model/model_exceptions.h"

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

}  // namespace
}  // namespace kivu

namespace kivu {
namespace {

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

}  // namespace
}  // namespace kivu
