// The four accounts of the tax deferral model, checked against cases worked
// by hand from the accumulation rules.
#include "calculators/tax_deferral/model/tax_product_comparison.h"

#include <gtest/gtest.h>

#include "shared/ini_file.h"

namespace kivu {
namespace {

// The calculator's defaults: 250 a month for 25 years at 6 %, taxed 25 % in
// accumulation and in distribution.
void Defaults(TTaxProductComparison& aCalc) {
  aCalc.SetDepositConfig(fvdLevel);
  aCalc.SetNumYears(25);
  aCalc.SetDepPerYear(12);
  aCalc.SetDepValue(250);
  aCalc.SetInterestRate(6);
  aCalc.SetAccumTaxRate(25);
  aCalc.SetDistTaxRate(25);
}

TEST(TaxProductComparison, WithoutInterestEachAfterTaxAccountGainsItsTaxedDeposits) {
  TTaxDeferralSetup setup;
  TTaxProductComparison calc(&setup);
  calc.SetNumYears(3);
  calc.SetDepPerYear(12);
  calc.SetDepValue(100);
  calc.SetAccumTaxRate(25);
  calc.SetDistTaxRate(25);
  const TTaxProductYears& years = calc.Years();
  ASSERT_EQ(years.Count(), 3);
  for (int y = 0; y < 3; ++y) {
    const TTaxProductYear& year = years.Items(y);
    for (const TTaxProductAct* act : {&year.AfterTax, &year.TaxDeferredGrowth, &year.TaxFreeGrowth}) {
      EXPECT_DOUBLE_EQ(act->Balance, 900.0 * (y + 1));
      EXPECT_DOUBLE_EQ(act->AnnualDep, 900);
      EXPECT_DOUBLE_EQ(act->AnnualInterest, 0);
    }
    EXPECT_DOUBLE_EQ(year.TaxDeferred.Balance, 1200.0 * (y + 1));
  }
  const TTaxProductFinalYearValues& last = calc.FinalYear();
  EXPECT_DOUBLE_EQ(last.AfterTax, 2700);
  EXPECT_DOUBLE_EQ(last.TaxDeferredGrowth, 2700);
  EXPECT_DOUBLE_EQ(last.TaxFreeGrowth, 2700);
  EXPECT_DOUBLE_EQ(last.TaxDeferred, 2700);  // 75 % of 3,600
}

TEST(TaxProductComparison, EqualTaxRatesLeaveTaxFreeGrowthAndPreTaxWithinCents) {
  TTaxDeferralSetup setup;
  TTaxProductComparison calc(&setup);
  Defaults(calc);
  const TTaxProductYears& years = calc.Years();
  ASSERT_EQ(years.Count(), 25);
  // Year 1: 187.50 a month grows to 2,311.22, so 61.22 of interest; its tax
  // 61.22 × 25 % = 15.305 goes to the even cent, 15.30.
  const TTaxProductAct& first = years.Items(0).AfterTax;
  EXPECT_DOUBLE_EQ(years.Items(0).TaxFreeGrowth.Balance, 2311.22);
  EXPECT_NEAR(first.AnnualInterest, 45.92, 1e-9);
  EXPECT_NEAR(first.Balance, 2295.92, 1e-9);
  const TTaxProductFinalYearValues& last = calc.FinalYear();
  EXPECT_NEAR(last.TaxFreeGrowth, 126804.19, 0.004);
  EXPECT_NEAR(last.TaxDeferred, 126804.14, 0.004);
  // The deferred growth pays its tax on the interest only, more than the
  // yearly-taxed account and less than the tax-free one.
  EXPECT_GT(last.TaxDeferredGrowth, last.AfterTax);
  EXPECT_LT(last.TaxDeferredGrowth, last.TaxFreeGrowth);
}

TEST(TaxProductComparison, DepositsAtTheBeginningEarnOneMorePeriod) {
  TTaxDeferralSetup setup;
  TTaxProductComparison calc(&setup);
  calc.SetNumYears(2);
  calc.SetDepPerYear(1);
  calc.SetDepValue(1000);
  calc.SetInterestRate(10);
  EXPECT_DOUBLE_EQ(calc.Years().Items(0).TaxDeferred.Balance, 1000);
  EXPECT_DOUBLE_EQ(calc.Years().Items(1).TaxDeferred.Balance, 2100);
  calc.SetDepositsOccur(dpBeginningOfPeriod);
  EXPECT_DOUBLE_EQ(calc.Years().Items(0).TaxDeferred.Balance, 1100);
  EXPECT_DOUBLE_EQ(calc.Years().Items(1).TaxDeferred.Balance, 2310);
  EXPECT_NEAR(calc.Years().Items(1).TaxDeferred.AccumInterest, 310, 1e-9);
}

TEST(TaxProductComparison, DepositsDevelopByTheirKindFromTheSecondYear) {
  TTaxDeferralSetup setup;
  TTaxProductComparison calc(&setup);
  calc.SetNumYears(3);
  calc.SetDepPerYear(12);
  calc.SetDepValue(100);
  calc.SetDepIncDollar(50);
  calc.SetDepIncPercent(10);
  calc.SetIncomePerPaycheck(2000);
  calc.SetPercentOfIncome(5);
  struct Case {
    TTaxProductDepositsOccur Kind;
    double Year1, Year2, Year3;
  };
  for (const Case& c : {Case{fvdLevel, 1200, 1200, 1200}, Case{fvdDollarIncrease, 1200, 1800, 2400},
                        Case{fvdPercentIncrease, 1200, 1320, 1452},
                        // 5 % of a 2,000 paycheck, raised 10 % a year.
                        Case{fvdPercetOfPaycheck, 1200, 1320, 1452}}) {
    calc.SetDepositConfig(c.Kind);
    const TTaxProductYears& years = calc.Years();
    EXPECT_DOUBLE_EQ(years.Items(0).TaxDeferred.AnnualDep, c.Year1) << c.Kind;
    EXPECT_DOUBLE_EQ(years.Items(1).TaxDeferred.AnnualDep, c.Year2) << c.Kind;
    EXPECT_DOUBLE_EQ(years.Items(2).TaxDeferred.AnnualDep, c.Year3) << c.Kind;
    EXPECT_DOUBLE_EQ(years.Items(2).TaxDeferred.AccumDep, c.Year1 + c.Year2 + c.Year3) << c.Kind;
  }
  // A change of the dollar increase alone recalculates.
  calc.SetDepositConfig(fvdDollarIncrease);
  calc.Years();
  calc.SetDepIncDollar(60);
  EXPECT_TRUE(calc.Dirty());
  EXPECT_DOUBLE_EQ(calc.Years().Items(1).TaxDeferred.AnnualDep, 1920);
}

TEST(TaxProductComparison, TinyChangesAndNoYearsLeaveNothingToRecalculate) {
  TTaxDeferralSetup setup;
  TTaxProductComparison calc(&setup);
  EXPECT_TRUE(calc.Dirty());
  EXPECT_EQ(calc.Years().Count(), 0);
  EXPECT_DOUBLE_EQ(calc.FinalYear().TaxDeferred, 0);
  EXPECT_DOUBLE_EQ(calc.FinalYear().AfterTax, 0);
  calc.SetInterestRate(6);
  calc.Years();
  calc.SetInterestRate(6.00009);
  calc.SetDepValue(0.009);
  EXPECT_FALSE(calc.Dirty());
  calc.SetInterestRate(6.0002);
  EXPECT_TRUE(calc.Dirty());
}

TEST(TaxProductComparison, DepositColumnsFollowTheSetting) {
  TTaxDeferralSetup setup;
  TTaxProductComparison calc(&setup);
  calc.SetNumYears(2);
  calc.SetDepValue(100);
  EXPECT_DOUBLE_EQ(calc.Years().Items(1).TaxDeferred.DepositValue(), 1200);
  setup.DepositType = tdsdtAccumDep;
  EXPECT_DOUBLE_EQ(calc.Years().Items(1).TaxDeferred.DepositValue(), 2400);
}

TEST(TaxDeferralSetup, ReadsItsSectionAndTakesAnUnknownDepositTypeAsAnnual) {
  TMemIniFile ini;
  TTaxDeferralSetup setup;
  setup.LoadSettings(ini);
  EXPECT_TRUE(setup.ShowAfterTaxAct);
  EXPECT_FALSE(setup.ShowTaxDeferredGrowthAct);
  EXPECT_TRUE(setup.ShowTaxFreeGrowthAct);
  EXPECT_TRUE(setup.ShowTaxDeferred);
  EXPECT_FALSE(setup.View3D);
  setup.ShowTaxDeferredGrowthAct = true;
  setup.View3D = true;
  setup.DepositType = tdsdtAccumDep;
  setup.SaveSettings(ini);
  TTaxDeferralSetup again;
  again.LoadSettings(ini);
  EXPECT_TRUE(again.ShowTaxDeferredGrowthAct);
  EXPECT_TRUE(again.View3D);
  EXPECT_EQ(again.DepositType, tdsdtAccumDep);
  ini.WriteInteger("TaxDeferral", "DepositType", 7);
  again.LoadSettings(ini);
  EXPECT_EQ(again.DepositType, tdsdtAnnualDep);
}

}  // namespace
}  // namespace kivu
