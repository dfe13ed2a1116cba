#include "plans/plan/db_crediting.h"

#include <gtest/gtest.h>

#include "model/model_exceptions.h"
#include "plans/plan/db_crediting_percent.h"
#include "shared/date_routines.h"

namespace kivu {
namespace {

TEST(DBCreditingListTest, RuleChosenByDateOfEmployment) {
  TDBCreditingList list;
  list.SetCreditingDateMethod(dbdcmRangesOnStartDate);
  TDBCrediting* before = list.Add();
  before->SetHasEndDate(true);
  before->SetEndDate(EncodeDate(1990, 6, 30));
  TDBCrediting* after = list.Add();
  after->SetHasStartDate(true);
  after->SetStartDate(EncodeDate(1990, 7, 1));
  EXPECT_EQ(list.GetCreditingMethodForDOEDate(EncodeDate(1985, 3, 1)), before);
  EXPECT_EQ(list.GetCreditingMethodForDOEDate(EncodeDate(2001, 3, 1)), after);

  TDBCreditingList single;
  single.SetCreditingDateMethod(dbdcmRangesOnStartDate);
  TDBCrediting* both = single.Add();
  both->SetHasStartDate(true);
  both->SetHasEndDate(true);
  both->SetStartDate(EncodeDate(1990, 1, 1));
  both->SetEndDate(EncodeDate(1999, 12, 31));
  EXPECT_EQ(single.GetCreditingMethodForDOEDate(EncodeDate(2001, 3, 1)), nullptr);
  EXPECT_EQ(single.GetCreditingMethodForDOEDate(EncodeDate(1995, 3, 1)), both);
}

TEST(DBCreditingTest, HighTierBoundsAndAddedServicePercent) {
  TDBCrediting rule;
  rule.SetCreditingMethod(dbcmYOSAccum);
  rule.AddYOSCrediting(20, 2.5);
  rule.AddYOSCrediting(10, 2);
  EXPECT_EQ(rule.Tiers().GetHighTier(10)->Crediting(), 2);
  EXPECT_EQ(rule.Tiers().GetHighTier(25)->Crediting(), 2.5);
  rule.SetCreditingUpperLimitMethod(vlmExclude);
  EXPECT_EQ(rule.Tiers().GetHighTier(10)->Crediting(), 2.5);

  rule.SetAddCreditingYOSMethod(dbcaymHighestUsedTier);
  EXPECT_EQ(rule.GetCreditingPercent(15), 2.5);
  EXPECT_EQ(rule.GetCreditingPercent(21), 0);
  rule.SetAddCreditingYOSMethod(dbcaymFirstTier);
  EXPECT_EQ(rule.GetCreditingPercent(0), 2);

  rule.SetFASYears(0);
  EXPECT_EQ(rule.FASYearsInverse(), 1);
  rule.SetFASYears(4);
  EXPECT_EQ(rule.FASYearsInverse(), 0.25);
}

TEST(DBCreditingTest, WrongTierKindRaisesAndKeepsTheTiers) {
  TDBCrediting rule;
  rule.SetCreditingMethod(dbcmYOSAccum);
  rule.AddYOSCrediting(10, 2);
  try {
    rule.AddAgeCrediting(60, 1);
    FAIL();
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Incorrect crediting method for adding age tier");
  }
  EXPECT_THROW(rule.AddDOECrediting(1000, 1), ERetirePlanException);
  EXPECT_THROW(rule.AddAgePlusYOS(80, 1), ERetirePlanException);
  EXPECT_EQ(rule.Tiers().Count(), 1);
}

TEST(DBCreditingPercentTest, MethodsByCase) {
  struct Case {
    TDBPlanCreditingMethod method;
    TDBCreditingProrateMethod prorate;
    double yos;
    double expected;
  };
  const Case cases[] = {
      {dbcmYOSAccum, dbprmTruncate, 15, 32.5},
      {dbcmYOSAccum, dbprmTruncate, 25, 45},
      {dbcmTierYOSWithBase, dbprmTruncate, 15, 32.5},
      {dbcmYOSFlat, dbprmMonthlyProrate, 10.3, 20.5},
  };
  for (const Case& c : cases) {
    TDBCrediting rule;
    rule.SetCreditingMethod(c.method);
    rule.SetProrateMethod(c.prorate);
    if (c.method == dbcmTierYOSWithBase) {
      rule.AddYOSTierWithBase(10, 2, 0);
      rule.AddYOSTierWithBase(20, 2.5, 20);
    } else if (c.method == dbcmYOSFlat) {
      rule.AddYOSCrediting(40, 2);
    } else {
      rule.AddYOSCrediting(10, 2);
      rule.AddYOSCrediting(20, 2.5);
    }
    TCreditingInputs in;
    in.YOS = c.yos;
    EXPECT_DOUBLE_EQ(CalcCreditingPercent(rule, in), c.expected) << c.method << " " << c.yos;
  }
}

TEST(DBCreditingPercentTest, DateTiersOverEmploymentPeriods) {
  // Tiers to 31 Dec 1999 at 2 % and to 31 Dec 2029 at 3 %. Full time 1 Jan
  // 1995 to 30 Jun 2002: 5 years at 2 + 2.5 years at 3 = 17.5; half time
  // 1 Jul 2002 to 30 Jun 2006: 0.5 × 4 × 3 = 6. Total 23.5.
  TDBCrediting rule;
  rule.SetCreditingMethod(dbcmDOEAccum);
  rule.AddDOECrediting(EncodeDate(1999, 12, 31) + 0.75, 2);
  rule.AddDOECrediting(EncodeDate(2029, 12, 31), 3);
  TCreditingInputs in;
  in.DOE = EncodeDate(1995, 1, 1);
  in.SepDate = EncodeDate(2006, 6, 30);
  in.Periods = {{std::nullopt, EncodeDate(2002, 6, 30), 100}, {EncodeDate(2002, 7, 1), std::nullopt, 50}};
  EXPECT_DOUBLE_EQ(CalcCreditingPercent(rule, in), 23.5);
  rule.SetMaxPercent(20);
  EXPECT_DOUBLE_EQ(CalcCreditingPercent(rule, in), 20);
}

TEST(DBCreditingPercentTest, HookOnlyMethodsRaise) {
  TDBCrediting rule;
  rule.SetCreditingMethod(dbcmAgeGrid);
  try {
    CalcCreditingPercent(rule, TCreditingInputs{});
    FAIL();
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "Crediting Method Undefined [9:Age Grid]");
  }
}

TEST(DBPlanISSCreditingTest, IntegrationLevelFromWageBases) {
  TDBPlanISSCrediting ssil;
  EXPECT_EQ(ssil.FinalAvgSSIL(2024), Currency());
  ssil.SetYears(5);
  ssil.SetFactor(100);
  EXPECT_EQ(ssil.FinalAvgSSIL(2024), Currency(144120));  // 2019-2023
  ssil.SetUseRetireYear(true);
  EXPECT_EQ(ssil.FinalAvgSSIL(2024), Currency(151260));  // 2020-2024
  ssil.SetRoundValue(1000);
  EXPECT_EQ(ssil.FinalAvgSSIL(2024), Currency(151000));
  ssil.SetRound(true);
  EXPECT_EQ(ssil.FinalAvgSSIL(2024), Currency(151000));
  ssil.SetFactor(50);  // 75,630 → 76,000 rounded, 75,000 cut
  EXPECT_EQ(ssil.FinalAvgSSIL(2024), Currency(76000));
}

TEST(DBSalaryCapTest, CapByYear) {
  TDBSalaryCap cap;
  EXPECT_EQ(cap.GetCapForYear(2026, 0), Currency());
  cap.SetMethod(scvm401A17Limit);
  cap.SetIndexMethod(scim401A17_10YearAvg);
  EXPECT_EQ(cap.GetCapForYear(2026, 0), Currency(360000));
  EXPECT_EQ(cap.GetCapForYear(2027, 0), Currency(372500));  // 372,465.94
  // The published limit of a table year, whatever the indexing.
  EXPECT_EQ(cap.GetCapForYear(2025, 0), Currency(350000));
  cap.SetIndexMethod(scimInflation);
  EXPECT_EQ(cap.GetCapForYear(2027, 2.5), Currency(369000));
  EXPECT_EQ(cap.GetCapForYear(2025, 2.5), Currency(350000));
  cap.SetMethod(scvmCustom);
  cap.SetCustomValue(Currency(200000));
  cap.SetIndexMethod(scimCustom);
  cap.SetCustomCOLA(3);
  cap.SetCustomYear(2020);
  EXPECT_EQ(cap.GetCapForYear(2022, 0), Currency(212200));  // 212,180
}

}  // namespace
}  // namespace kivu
