#include <gtest/gtest.h>

#include "model/contrib/ee_contrib.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

Currency Dollars(double aDollars) { return Currency(aDollars); }

// 3 % to 20,000; 5 % to 50,000; 7 % above.
void AddMarginalTiers(TEEContribTierItems& aTiers) {
  aTiers.Add(-1, 7);
  aTiers.Add(50000, 5);
  aTiers.Add(20000, 3);
}

double Percent(const TEEContrib& aRule, double aYOS = 0, double aDOEAge = 0, TDateTime aDate = 0,
               double aAge = 0, TDateTime aDOE = 0) {
  return aRule.PreTaxPercentContrib(Dollars(0), Dollars(1000), aDOE, aDOEAge, aDate, aAge, aYOS);
}

TEST(EEContribTiers, MarginalAmounts) {
  TEEContribTierConfig config;
  TEEContribTierItems tiers(&config);
  AddMarginalTiers(tiers);
  ASSERT_EQ(tiers.Count(), 3);
  EXPECT_LT(tiers[2]->High(), 0);  // unbounded stays last
  EXPECT_EQ(tiers.TieredAmount(Dollars(20000)), Dollars(600));
  EXPECT_EQ(tiers.TieredAmount(Dollars(40000)), Dollars(1600));
  EXPECT_EQ(tiers.TieredAmount(Dollars(60000)), Dollars(2800));
  EXPECT_EQ(tiers.GetTieredIncomeContrib(Dollars(45000), Dollars(10000)), Dollars(500));
  EXPECT_EQ(tiers.GetTieredIncomeContrib(Dollars(0), Dollars(0)), Dollars(0));
  EXPECT_EQ(tiers.GetTieredIncomeContrib(Dollars(5000), Dollars(5000)), Dollars(150));
  // The percent variant adds the paycheck to the year so far.
  EXPECT_EQ(tiers.GetTieredIncomePercentContrib(Dollars(15000), Dollars(5000)), 3);
  EXPECT_EQ(tiers.GetTieredIncomePercentContrib(Dollars(15000), Dollars(6000)), 5);
  EXPECT_EQ(tiers.GetTieredIncomePercentContrib(Dollars(60000), Dollars(6000)), 7);
  config.FCapLastYear = true;
  EXPECT_EQ(tiers.GetTieredIncomePercentContrib(Dollars(60000), Dollars(6000)), 0);
}

TEST(EEContribTiers, BoundsOfAgeServiceAndDate) {
  TEEContribTierConfig config;
  TEEContribTierItems tiers(&config);
  tiers.Add(20, 7);
  tiers.Add(10, 5);
  EXPECT_EQ(tiers.GetYOSPercentContrib(10), 5);
  EXPECT_EQ(tiers.GetYOSPercentContrib(25), 7);
  EXPECT_EQ(tiers.GetEmploymentAgePercentContrib(10), 7);  // strict: 10 falls into the next tier
  config.FCapLastYear = true;
  EXPECT_EQ(tiers.GetYOSPercentContrib(25), 0);

  TEEContribTierItems dated(&config);
  dated.Add(EncodeDate(2024, 7, 1), 6);
  dated.Add(EncodeDate(2020, 1, 1), 5);
  EXPECT_EQ(dated.GetDatePercentContrib(EncodeDate(2024, 6, 30)), 5);
  EXPECT_EQ(dated.GetDatePercentContrib(EncodeDate(2024, 7, 1)), 6);
  EXPECT_EQ(dated.GetDatePercentContrib(EncodeDate(2019, 12, 31)), 0);

  TEEContribTierItems empty(&config);
  config.FCapLastYear = false;
  EXPECT_EQ(empty.GetYOSPercentContrib(3), 0);
  EXPECT_EQ(empty.TieredAmount(Dollars(1000)), Dollars(0));
}

TEST(EEContrib, PercentWithOffsetAndRateChanges) {
  TEEContrib rule;
  rule.SetPreTaxMethod(ptmPercent);
  rule.SetPreTaxPercent(6);
  rule.SetDollarOffset(100);
  EXPECT_EQ(rule.PreTaxDollarContrib(Dollars(0), Dollars(2000), 0, 0, 0, 0, 0), Dollars(114));
  EXPECT_EQ(rule.PreTaxDollarContrib(Dollars(0), Dollars(50), 0, 0, 0, 0, 0), Dollars(0));
  rule.SetAfterTaxPercent(2.5);
  EXPECT_EQ(rule.TotalContribution(Dollars(0), Dollars(2000), 0, 0, 0, 0, 0), Dollars(164));
  EXPECT_TRUE(rule.HasEEPlanContrib1(0, 0));

  rule.SetAfterTaxPercent(0);
  rule.SetRateChanges(true);
  rule.TieredContribs().Add(EncodeDate(2020, 1, 1), 5);
  rule.TieredContribs().Add(EncodeDate(2024, 7, 1), 6);
  EXPECT_EQ(Percent(rule, 0, 0, EncodeDate(2024, 6, 30)), 5);
  EXPECT_EQ(Percent(rule, 0, 0, EncodeDate(2019, 5, 1)), 0);
  EXPECT_FALSE(rule.HasEEPlanContrib1(0, EncodeDate(2019, 5, 1)));
}

TEST(EEContrib, TierMethods) {
  TEEContrib rule;
  rule.TieredContribs().Add(10, 5);
  rule.TieredContribs().Add(20, 7);
  rule.SetPreTaxMethod(ptmEmploymentYOS);
  EXPECT_TRUE(rule.RequiresDOE());
  EXPECT_EQ(Percent(rule, 25), 7);
  rule.SetCapLastYear(true);
  EXPECT_EQ(Percent(rule, 25), 0);
  rule.SetPreTaxMethod(ptmContribAge);
  EXPECT_FALSE(rule.RequiresDOE());
  EXPECT_EQ(Percent(rule, 0, 0, 0, 10), 7);
  rule.SetPreTaxMethod(ptmTierredIncome);
  rule.ClearPreTaxTiers();
  AddMarginalTiers(rule.TieredContribs());
  EXPECT_EQ(rule.PreTaxDollarContrib(Dollars(45000), Dollars(10000), 0, 0, 0, 0, 0), Dollars(500));
}

TEST(EEContrib, TieredYOSIncomeGivesAPercentAndDollars) {
  TEEContrib rule;
  rule.SetPreTaxMethod(ptmTieredYOSIncome);
  TEEContribYOSIncomeTier* junior = rule.YOSIncomeTiers().Add(10);
  junior->Tiers().Add(-1, 4);
  TEEContribYOSIncomeTier* senior = rule.YOSIncomeTiers().Add(30);
  AddMarginalTiers(senior->Tiers());
  EXPECT_EQ(rule.YOSIncomeTiers().Add(10), junior);
  // 12.9 years: the senior tiers; 45,000 so far including this 10,000.
  EXPECT_EQ(rule.PreTaxDollarContrib(Dollars(45000), Dollars(10000), 0, 0, 0, 0, 12.9), Dollars(500));
  // The percent is that amount's share of the paycheck, not the dollars.
  EXPECT_DOUBLE_EQ(rule.PreTaxPercentContrib(Dollars(45000), Dollars(10000), 0, 0, 0, 0, 12.9), 5.0);
  EXPECT_DOUBLE_EQ(rule.PreTaxPercentContrib(Dollars(2000), Dollars(2000), 0, 0, 0, 0, 3), 4.0);
  EXPECT_EQ(rule.PreTaxPercentContrib(Dollars(0), Dollars(0), 0, 0, 0, 0, 3), 0);
  // Beyond the last tier it covers everything unless capped.
  EXPECT_EQ(rule.YOSIncomeTiers().ByYOS(40), senior);
  rule.SetCapLastYear(true);
  EXPECT_EQ(rule.YOSIncomeTiers().ByYOS(40), nullptr);
  EXPECT_EQ(rule.PreTaxDollarContrib(Dollars(45000), Dollars(10000), 0, 0, 0, 0, 40), Dollars(0));
}

TEST(EEContrib, ErrorsForMethodsWithoutAnAnswer) {
  TEEContrib rule;
  rule.SetPreTaxMethod(ptmDollar);
  try {
    rule.PreTaxDollarContrib(Dollars(0), Dollars(1000), 0, 0, 0, 0, 0);
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unknown value for accessing PreTaxDollarContrib: ptmDollar");
  }
  try {
    Percent(rule);
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "EE Contrib type not defiend: ptmDollar");
  }
  rule.SetPreTaxMethod(static_cast<TDBPreTaxContribMethod>(42));
  EXPECT_THROW(Percent(rule), EKIVUException);
  rule.SetPreTaxMethod(ptmPercent);
  rule.SetOnGetCustomCalcTypeActive(
      [](TKIVUObject*, TCustomPensionCalcTypes aType) { return aType == cpcOverrideContrib; });
  try {
    Percent(rule);
    FAIL();
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "cpcOverrideContrib custom calculation not implemented.");
  }
}

TEST(EEContrib, AssignCopiesTheRuleButNotTheDollarContribution) {
  TEEContrib source;
  source.SetPreTaxMethod(ptmTieredYOSIncome);
  source.SetCapLastYear(true);
  source.SetDollarContrib(Dollars(50));
  source.YOSIncomeTiers().Add(10)->Tiers().Add(-1, 4);
  source.TieredContribs().Add(5, 1);
  source.SkipPaycheckDepSchedule().Add(3);
  TEEContrib copy;
  copy.Assign(source);
  EXPECT_EQ(copy.PreTaxMethod(), ptmTieredYOSIncome);
  EXPECT_TRUE(copy.CapLastYear());
  EXPECT_EQ(copy.DollarContrib(), Dollars(0));
  ASSERT_EQ(copy.YOSIncomeTiers().Count(), 1);
  EXPECT_NE(copy.YOSIncomeTiers()[0], source.YOSIncomeTiers()[0]);
  EXPECT_FALSE(copy.PaycheckHasContribution(3));
  EXPECT_TRUE(copy.PaycheckHasContribution(4));
  // The copy's tiers follow the copy's own configuration.
  copy.SetCapLastYear(false);
  EXPECT_EQ(copy.YOSIncomeTiers().ByYOS(40), copy.YOSIncomeTiers()[0]);
  EXPECT_EQ(source.YOSIncomeTiers().ByYOS(40), nullptr);
  copy.Clear();
  EXPECT_TRUE(copy.YOSIncomeTiers().IsEmpty());
  EXPECT_TRUE(copy.PaycheckHasContribution(3));
}

}  // namespace
}  // namespace kivu
