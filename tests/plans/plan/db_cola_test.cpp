#include "plans/plan/db_cola.h"

#include <gtest/gtest.h>

#include "model/model_exceptions.h"
#include "plans/plan/db_cola_apply.h"
#include "plans/plan/pension_plan.h"

namespace kivu {
namespace {

TEST(DBCOLATest, SettersKeepTheDerivedValues) {
  TDBPlan plan;
  TDBCOLA& cola = plan.COLA();
  EXPECT_DOUBLE_EQ(cola.EffectiveRate(), 1.0);
  EXPECT_DOUBLE_EQ(cola.EffectiveMaxTotalRetireCOLA(), 1.0);
  cola.SetRate(2.123456);
  EXPECT_DOUBLE_EQ(cola.Rate(), 2.1235);
  EXPECT_DOUBLE_EQ(cola.EffectiveRate(), 1.021235);
  cola.SetMaxAnnualBenefitForCOLA(Currency(10000.0));
  EXPECT_EQ(cola.MaxMonthlyBenefitForCOLA(), Currency(833.33));
  cola.SetMaxAnnualIncrease(Currency(100.0));
  EXPECT_EQ(cola.MaxMonthlyIncrease(), Currency(8.33));
  cola.SetMaxPercent(3);
  cola.SetMinPercent(1);
  cola.SetCILPercent(50);
  cola.SetMaxTotalRetireCOLA(25);
  EXPECT_DOUBLE_EQ(cola.EffectiveMaxPercent(), 0.03);
  EXPECT_DOUBLE_EQ(cola.EffectiveMinPercent(), 0.01);
  EXPECT_DOUBLE_EQ(cola.EffectiveCILPercent(), 0.5);
  EXPECT_DOUBLE_EQ(cola.EffectiveMaxTotalRetireCOLA(), 1.25);
}

TEST(DBCOLATest, TheCOLAArrayWrapsAndRejectsAnEmptyArrayAndNegativeIndexes) {
  TDBPlan plan;
  TDBCOLA& cola = plan.COLA();
  try {
    cola.COLAArrayItem(0);
    FAIL() << "no error";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "COLA array is empty");
  }
  cola.SetCOLAArrayCount(3);
  EXPECT_EQ(cola.COLAArray(), (std::vector<double>{1, 1, 1}));
  cola.SetCOLAArrayItem(1, 2.5);
  EXPECT_DOUBLE_EQ(cola.COLAArrayItem(4), 2.5);
  try {
    cola.SetCOLAArrayItem(-1, 2);
    FAIL() << "no error";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "COLA array index out of range: -1");
  }
  cola.SetMethod(comCOLArray);
  cola.SetRate(3);
  EXPECT_EQ(cola.COLAArray(), (std::vector<double>{3, 3, 3}));

  TDBPlan other;
  other.COLA().SetCOLAArrayCount(1);
  other.COLA().Assign(cola);
  EXPECT_EQ(other.COLA().Method(), comCOLArray);
  EXPECT_EQ(other.COLA().COLAArray(), std::vector<double>{1});  // its own array stays
}

TEST(DBCOLATest, RequirementsQualifyAndSortForTheDescription) {
  TDBPlan plan;
  TCOLARequirements& reqs = plan.COLA().Requirements();
  EXPECT_TRUE(reqs.QualifiesForCOLA(0, 0, 0, 0));
  EXPECT_EQ(reqs.Add(0, 0, 0, 0), nullptr);
  EXPECT_EQ(reqs.Count(), 0);
  reqs.Add(0, 0, 10, 0);
  EXPECT_FALSE(reqs.QualifiesForCOLA(60, 61, 9.99, 1.0001));
  EXPECT_TRUE(reqs.QualifiesForCOLA(60, 61, 10, 0.0001));
  reqs.Add(62, 0, 0, 0);
  EXPECT_TRUE(reqs.QualifiesForCOLA(62, 62, 5, 0));  // either requirement will do

  reqs.Clear();
  reqs.Add(0, 0, 30, 0);
  reqs.Add(55, 0, 10, 0);
  reqs.Add(60, 0, 5, 0);
  reqs.Add(55, 0, 20, 0);
  reqs.SortForDescription();
  std::vector<std::pair<double, double>> order;
  for (const TCOLARequirement* r : reqs) order.emplace_back(r->AgeAtRetirement(), r->RetireYOS());
  EXPECT_EQ(order, (std::vector<std::pair<double, double>>{{60, 5}, {55, 20}, {55, 10}, {0, 30}}));
}

TEST(DBCOLATest, DescriptionSentences) {
  struct Case {
    TCOLAMethod Method;
    double Rate, MaxPercent, Cap;
    const char* Expected;
  };
  const Case cases[] = {
      {comInflation, 0, 3, 50,
       "COLA matches inflation, but will not to exceed 3% per year and will not increase more than 50% in retirement."},
      {comInflation, 0, 0, 50, "COLA matches inflation, but will not increase more than 50% in retirement."},
      {comInflation, 0, 2.5, 0, "COLA matches inflation, but will not to exceed 2.5% per year."},
      {comCompound, 2, 0, 0, "COLA is 2%, compounded annually."},
      {comFlatRate, 1.5, 0, 25, "COLA is 1.5% non-compounding, but will not increase more than 25% in retirement."},
      {comNonCompoundInflation, 0, 0, 40,
       "COLA is tied to inflation but does not compound, and will not increase more than 40% in retirement."},
      {comInflationCustom, 0, 0, 0, "N/A"},
      {comCOLArray, 3, 0, 0, ""},
      {comUndefined, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    TDBPlan plan;
    plan.COLA().SetMethod(c.Method);
    plan.COLA().SetRate(c.Rate);
    plan.COLA().SetMaxPercent(c.MaxPercent);
    plan.COLA().SetMaxTotalRetireCOLA(c.Cap);
    EXPECT_EQ(plan.COLA().Descrip(), c.Expected) << c.Method;
    EXPECT_EQ(plan.COLA().HasCOLA(), c.Method != comUndefined) << c.Method;
  }
  TDBPlan scripted;
  scripted.COLA().SetMethod(comCompound);
  scripted.CustomPensionCalcs().AddCalc(cpcOverrideInflation, true, "procedure Calculate; begin end;", nullptr);
  EXPECT_EQ(scripted.COLA().Descrip(), "COLA customized by scripting");
  EXPECT_FALSE(scripted.COLA().HasCOLA());  // the script's word
  scripted.COLA().SetScriptHasCOLA(true);
  EXPECT_TRUE(scripted.COLA().HasCOLA());
}

TEST(DBCOLATest, YearlyIncreasesByMethod) {
  struct Case {
    const char* Name;
    TCOLAMethod Method;
    double Rate;
    double Inflation;
    double Before;  // B; B0 is 1,000.00
    double Expected;
  };
  const Case cases[] = {
      {"flat, first", comFlatRate, 2, 0.03, 1000, 1020},
      {"flat, second", comFlatRate, 2, 0.03, 1020, 1040},
      {"compound, first", comCompound, 2, 0.03, 1000, 1020},
      {"compound, second", comCompound, 2, 0.03, 1020, 1040.40},
      {"inflation", comInflation, 0, 0.025, 1020, 1045.50},
      {"non-compounding inflation", comNonCompoundInflation, 0, 0.025, 1020, 1045},
      {"undefined", comUndefined, 2, 0.03, 1020, 1020},
  };
  for (const Case& c : cases) {
    TDBPlan plan;
    plan.COLA().SetMethod(c.Method);
    plan.COLA().SetRate(c.Rate);
    TDBCOLAIncrease step;
    step.Benefit = Currency(c.Before);
    step.InitialBenefit = Currency(1000.0);
    step.InflationRate = c.Inflation;
    EXPECT_EQ(ApplyDBCOLA(plan.COLA(), step), Currency(c.Expected)) << c.Name;
  }
}

TEST(DBCOLATest, RatesCapsFloorProrationAndQualification) {
  TDBPlan plan;
  TDBCOLA& cola = plan.COLA();
  TDBCOLAIncrease step;
  step.Benefit = Currency(1000.0);
  step.InitialBenefit = Currency(1000.0);

  cola.SetMethod(comInflationCustom);
  cola.SetCILPercent(50);
  cola.SetMinPercent(1);
  step.InflationRate = 0.015;  // 0.75 % passed on, raised to the minimum
  EXPECT_EQ(ApplyDBCOLA(cola, step), Currency(1010.0));
  step.Qualified = false;
  EXPECT_EQ(ApplyDBCOLA(cola, step), Currency(1000.0));
  step.Qualified = true;

  cola.SetMethod(comFlatRate);
  cola.SetRate(2);
  cola.SetMonth(dbcmJan);
  cola.SetProrate(true);
  step.BenefitStartMonth = 3;
  step.WithinFirstYear = true;
  EXPECT_DOUBLE_EQ(COLAProrationFactor(3, 1), 10.0 / 12);
  EXPECT_DOUBLE_EQ(COLAProrationFactor(3, 3), 1.0);
  EXPECT_EQ(COLAMonthOf(cola, 3), 1);
  EXPECT_EQ(ApplyDBCOLA(cola, step), Currency(1016.67));  // 20.00 × 10/12
  cola.SetMonth(dbcmAnniversary);
  EXPECT_EQ(COLAMonthOf(cola, 3), 3);
  EXPECT_EQ(ApplyDBCOLA(cola, step), Currency(1020.0));  // no proration on the anniversary
  cola.SetMaxAnnualIncrease(Currency(120.0));
  EXPECT_EQ(ApplyDBCOLA(cola, step), Currency(1010.0));  // at most 10.00 a month

  cola.SetMethod(comCompound);
  cola.SetMaxTotalRetireCOLA(3);
  step.Benefit = Currency(1020.0);
  EXPECT_EQ(ApplyDBCOLA(cola, step), Currency(1030.0));  // total growth capped

  cola.SetMethod(comInflation);
  cola.SetMaxTotalRetireCOLA(0);
  cola.SetHasMaxCOLAReduction(true);
  cola.SetMaxCOLAReduction(5);
  step.Benefit = Currency(1000.0);
  step.InflationRate = -0.10;
  EXPECT_EQ(ApplyDBCOLA(cola, step), Currency(950.0));  // the floor

  TDBPlan arrayPlan;
  arrayPlan.COLA().SetMethod(comCOLArray);
  arrayPlan.COLA().SetCOLAArrayCount(2);
  arrayPlan.COLA().SetCOLAArrayItem(0, 2);
  arrayPlan.COLA().SetCOLAArrayItem(1, 0);
  TDBCOLAIncrease arrayStep;
  arrayStep.Benefit = Currency(1000.0);
  arrayStep.InitialBenefit = Currency(1000.0);
  arrayStep.Qualified = false;  // not tested for the array
  for (int i : {0, 2}) {
    arrayStep.IncreaseIndex = i;
    EXPECT_EQ(ApplyDBCOLA(arrayPlan.COLA(), arrayStep), Currency(1020.0)) << i;
  }
  arrayStep.IncreaseIndex = 1;
  EXPECT_EQ(ApplyDBCOLA(arrayPlan.COLA(), arrayStep), Currency(1000.0));
}

}  // namespace
}  // namespace kivu
