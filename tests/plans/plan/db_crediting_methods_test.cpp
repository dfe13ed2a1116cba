// The crediting percent of the age, integrated, age-plus-service and
// date-multiply methods, and the step that prices added service.
#include <gtest/gtest.h>

#include "model/model_exceptions.h"
#include "plans/plan/db_crediting_percent.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/datetime.h"

namespace kivu {
namespace {

TEST(DBCreditingMethodsTest, AgeAtSeparation) {
  struct Case {
    TDBCreditingProrateMethod Prorate;
    double Age;
    double Percent;
  } cases[] = {
      {dbprmTruncate, 62.7, 22 * 1.5},
      {dbprmRound, 62.7, 22 * 2.0},
      {dbprmRound, 62.5, 22 * 1.5},  // half to even: 62
      {dbprmCeiling, 62.2, 22 * 2.0},
      {dbprmMonthlyProrate, 62.5, 22 * (1.5 + 6 * 0.5 / 12)},
      {dbprmQuarterlyProrate, 62.6, 22 * (1.5 + 2 * 0.5 / 4)},
  };
  for (const Case& c : cases) {
    TDBCrediting rule;
    rule.SetCreditingMethod(dbcmAge);
    rule.AddAgeCrediting(62, 1.5);
    rule.AddAgeCrediting(63, 2.0);
    rule.SetProrateMethod(c.Prorate);
    TCreditingInputs in;
    in.YOS = 20;
    in.AddYOS = 2;  // the age method multiplies service with the added years
    in.Age = c.Age;
    EXPECT_DOUBLE_EQ(CalcCreditingPercent(rule, in), RoundToDecimals(c.Percent, 4))
        << c.Prorate << " at " << c.Age;
  }
  TDBCrediting rule;
  rule.SetCreditingMethod(dbcmAge);
  rule.AddAgeCrediting(62, 1.5);
  rule.SetProrateMethod(static_cast<TDBCreditingProrateMethod>(7));
  try {
    CalcCreditingPercent(rule, TCreditingInputs{});
    FAIL() << "no error";
  } catch (const ERetirePlanException& e) {
    EXPECT_STREQ(e.what(), "undefined prorate method: 7");
  }
}

TEST(DBCreditingMethodsTest, IntegratedWithSocialSecurity) {
  struct Case {
    double FAS;
    int MaxFASYears;
    double Percent;
  } cases[] = {
      // 30 % of 60,000 and 45 % of 30,000: 31,500 of 90,000.
      {90000, 0, 35},
      // 25 years: 15,000 + 11,250 = 26,250 of 90,000.
      {90000, 25, 29.1667},
      // All below the level: 30 %.
      {50000, 0, 30},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    TDBCrediting rule;
    rule.SetCreditingMethod(dbcmISS);
    rule.SSIL().SetBelowCrediting(1.0);
    rule.SSIL().SetAboveCrediting(1.5);
    rule.SSIL().SetLimitFASYears(c.MaxFASYears > 0);
    rule.SSIL().SetMaxFASYears(c.MaxFASYears);
    TCreditingInputs in;
    in.YOS = 28;
    in.AddYOS = 2;
    in.FAS = c.FAS;
    in.SSILevel = 60000;
    EXPECT_DOUBLE_EQ(CalcCreditingPercent(rule, in), c.Percent) << c.FAS << " " << c.MaxFASYears;
  }
}

TEST(DBCreditingMethodsTest, AgePlusServiceAndDateOfEmploymentMultiply) {
  TDBCrediting sum;
  sum.SetCreditingMethod(dbcmAgePlusYOSMultiply);
  sum.AddAgePlusYOS(80.9, 1.5);  // cut to 80
  sum.AddAgePlusYOS(90, 2.0);
  const auto sumPercent = [&sum](double aAge, double aYOS, double aAdd) {
    TCreditingInputs in;
    in.Age = aAge;
    in.YOS = aYOS;
    in.AddYOS = aAdd;
    return CalcCreditingPercent(sum, in);
  };
  sum.SetAddCreditingYOSMethod(dbcaymFirstTier);
  EXPECT_DOUBLE_EQ(sumPercent(55, 20, 0), 30);          // 75 -> 1.5 %
  EXPECT_DOUBLE_EQ(sumPercent(60, 20.5, 0), 41);        // 80.5 -> 2 %
  EXPECT_DOUBLE_EQ(sumPercent(70, 25, 0), 0);           // 95: no tier
  EXPECT_DOUBLE_EQ(sumPercent(55, 20, 2), 30 + 2 * 1.5);  // added years at the first tier's rate
  sum.SetAddCreditingYOSMethod(dbcaymHighestUsedTier);
  EXPECT_DOUBLE_EQ(sumPercent(58, 20, 3), 30 + 3 * 1.5);  // key 58 + 20 = 78
  sum.SetAddCreditingYOSMethod(dbcaymAddToYOS);
  EXPECT_DOUBLE_EQ(sumPercent(55, 20, 3), 23 * 1.5);    // 55 + 23 = 78

  TDBCrediting dated;
  dated.SetCreditingMethod(dbcmDOEMult);
  dated.AddDOECrediting(EncodeDate(1990, 12, 31) + 0.75, 2.0);
  dated.AddDOECrediting(EncodeDate(2010, 12, 31), 1.5);
  const auto datedPercent = [&dated](TDateTime aDOE) {
    TCreditingInputs in;
    in.DOE = aDOE;
    in.YOS = 20;
    in.AddYOS = 2;
    return CalcCreditingPercent(dated, in);
  };
  EXPECT_DOUBLE_EQ(datedPercent(EncodeDate(1985, 5, 1)), 44);
  EXPECT_DOUBLE_EQ(datedPercent(EncodeDate(1990, 12, 31)), 44);
  EXPECT_DOUBLE_EQ(datedPercent(EncodeDate(1995, 3, 1)), 33);
  EXPECT_DOUBLE_EQ(datedPercent(EncodeDate(2015, 1, 1)), 0);
}

TEST(DBCreditingMethodsTest, AddedServiceStep) {
  struct Case {
    TDBAddCreditingYOSMethod Method;
    double YOS;
    double MaxPercent;
    double Percent;
  } cases[] = {
      {dbcaymFirstTier, 15, 0, 32.5 + 2 * 2},
      {dbcaymLastTier, 15, 0, 32.5 + 2 * 2.5},
      {dbcaymHighestUsedTier, 15, 0, 32.5 + 2 * 2.5},
      {dbcaymHighestUsedTier, 22, 0, 45},  // beyond the last tier: the added years earn nothing
      {dbcaymCustom, 15, 0, 32.5 + 2 * 1.75},
      {dbcaymAddToYOS, 15, 0, 20 + 7 * 2.5},  // 17 years through the tiers
      {dbcaymLastTier, 15, 37, 37},           // the cap comes after the step
  };
  for (const Case& c : cases) {
    TDBCrediting rule;
    rule.SetCreditingMethod(dbcmYOSAccum);
    rule.AddYOSCrediting(10, 2);
    rule.AddYOSCrediting(20, 2.5);
    rule.SetAddCreditingYOSMethod(c.Method);
    rule.SetAddCreditingYOSCustomRate(1.75);
    rule.SetMaxPercent(c.MaxPercent);
    TCreditingInputs in;
    in.YOS = c.YOS;
    in.AddYOS = 2;
    const TCreditingResult result = CalcCrediting(rule, in);
    EXPECT_DOUBLE_EQ(result.Percent, c.Percent) << c.Method << " " << c.YOS;
    EXPECT_EQ(result.MaxPercentUsed, c.MaxPercent > 0) << c.Method;
  }
  // A date rule prices the added years by the tier of the separation date.
  TDBCrediting dated;
  dated.SetCreditingMethod(dbcmDOEAccum);
  dated.AddDOECrediting(EncodeDate(2000, 12, 31), 2.0);
  dated.AddDOECrediting(EncodeDate(2030, 12, 31), 1.0);
  dated.SetAddCreditingYOSMethod(dbcaymHighestUsedTier);
  TCreditingInputs in;
  in.DOE = EncodeDate(2011, 1, 1);
  in.SepDate = EncodeDate(2020, 12, 31);
  in.AddYOS = 2;
  const double years = CalculateYears(in.DOE, in.SepDate);
  EXPECT_NEAR(years, 10, 0.01);
  EXPECT_DOUBLE_EQ(CalcCreditingPercent(dated, in), RoundToDecimals(years * 1.0 + 2 * 1.0, 4));
}

}  // namespace
}  // namespace kivu
