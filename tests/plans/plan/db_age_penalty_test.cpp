// Early-retirement penalties keyed by age, by the table of the service
// reached, and with an annual term.
#include <gtest/gtest.h>

#include "model/model_enums.h"
#include "model/model_exceptions.h"
#include "plans/plan/db_early_penalty.h"

namespace kivu {
namespace {

// 30 % at 60 down by 6 points a year to 0 at 65.
void FillAgeTable(TDBPlanEarlyRetirePenaltyItems& aTable, bool aWithout63 = false) {
  for (int age = 60; age <= 65; ++age)
    if (!(aWithout63 && age == 63)) aTable.Add(age, 30 - 6.0 * (age - 60));
}

TEST(DBAgePenaltyTest, AgeKeyedMethods) {
  struct Case {
    TEarlyPenaltyMethod Method;
    double Age;
    double Penalty;
  } cases[] = {
      {epmRetireAgeProrate, 61.5, 21},             // 24 - 0.5 * (24 - 18)
      {epmRetireAgeProrate, 61, 24},
      {epmRetireAgeProrate, 64.5, 3},              // toward the 0 at 65
      {epmRetireAgeProrateQuarterly, 61.8, 19.5},  // 0.8 cut to three quarters
      {epmRetireAgeProrateQuarterly, 61.2, 24},    // less than a quarter
      {epmRetireAgeTruncate, 61.8, 24},
      {epmRetireAgeTruncate, 58.3, 30},  // below the table: its first value
      {epmRetireAgeTruncate, 66.2, 0},   // above the table: no reduction
      {epmRetireAgeRoundAge, 61.6, 18},
      {epmRetireAgeRoundAge, 61.5, 18},  // half to even: 62
      {epmRetireAgeRoundAge, 62.5, 18},  // half to even: 62
      {epmRetireAgeRoundAge, 60.5, 30},  // half to even: 60
  };
  for (const Case& c : cases) {
    TDBPlanEarlyRetire rules;
    FillAgeTable(rules.EarlyPenalty());
    rules.SetPenaltyMethod(c.Method);
    EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 0, c.Age, 20), c.Penalty) << c.Method << " at " << c.Age;
  }
}

TEST(DBAgePenaltyTest, AMissingAgeInsideTheTableRaises) {
  TDBPlanEarlyRetire rules;
  FillAgeTable(rules.EarlyPenalty(), true);
  rules.SetPenaltyMethod(epmRetireAgeProrate);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 0, 61.5, 20), 21);
  try {
    EarlyPenaltyPercent(rules, 0, 62.5, 20);
    FAIL() << "no error";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Penalty age  63 not found in pension plan");
  }
}

TEST(DBAgePenaltyTest, TableOfTheServiceReachedAndAnnualTerms) {
  TDBPlanEarlyRetire rules;
  rules.SetPenaltyBaseOnYOS(true);
  rules.SetPenaltyMethod(epmRetireAgeTruncate);
  FillAgeTable(rules.YOSPenalties().FindAdd(10)->EarlyPenalties());
  rules.YOSPenalties().FindAdd(30)->EarlyPenalties().Add(60, 10);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 0, 60.5, 15), 30);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 0, 60.5, 31), 10);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(rules, 0, 60.5, 8), 0);  // no table for that service

  // An annual term counts started years: 30 months are 3 years, 62 are 6.
  TDBPlanEarlyRetire annual;
  annual.SetTermMethod(eptAnnual);
  annual.SetPenaltyMethod(epmMultiplier);
  annual.EarlyPenalty().Add(5, 6);
  annual.EarlyPenalty().Add(10, 4);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(annual, 30, 0, 0), 18);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(annual, 62, 0, 0), 24);
  annual.SetPenaltyMethod(epmCumulative);
  EXPECT_DOUBLE_EQ(EarlyPenaltyPercent(annual, 62, 0, 0), 5 * 6 + 1 * 4);
}

}  // namespace
}  // namespace kivu
