// The net-pay goal seek and the federal withholding solver, on the 2025
// Single biweekly paycheck of 2,000.00 (take-home 1,685.40 with no deferral).
#include <gtest/gtest.h>

#include <cmath>

#include "paycheck/paycheck.h"
#include "paycheck_test_support.h"
#include "shared/rtl/clock.h"

namespace kivu::test {
namespace {

class PaycheckSolversTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  void SetUp() override {
    MakeBiweeklyEmployer(FEmployer);
    FEmployer.SetFICARate(6.2);
    FEmployer.SetMedicareRate(1.45);
    FEmployer.HiddenFields().SetHideStateTaxes(true);
    FPay.SetEmployer(&FEmployer);
    for (TTaxYear* year : TaxTables().FederalTable()->Years())
      if (year->Description() == "2025") FPay.SetFederalTaxYearID(year->TaxYearID());
    FPay.SetFedStatus("S");
    FPay.SetIncome(2000);
    ASSERT_EQ(FPay.THP(), Currency(1685.40));
  }
  ScopedFixedClock FClock{EncodeDate(2025, 6, 1)};
  TPaycheckConfig FConfig;
  TEmployer FEmployer;
  TPaycheck FPay{&FConfig};
};

TEST_F(PaycheckSolversTest, GoalSeekOnTheTSAPercentEndsWithinACentOrAtABound) {
  FPay.SetTSAContribConfig(pccPercent);
  FPay.SetChangeInPayLine(pciplTSAPreTax);
  FPay.SetNetPay(1500);
  EXPECT_TRUE(FPay.Changed());  // the next read recalculates once more
  EXPECT_LE(std::fabs((FPay.THP() - Currency(1500)).ToDouble()), 0.011);
  EXPECT_GT(FPay.TSAPercent(), 0);
  EXPECT_EQ(FPay.TSAValueMethod(), qpvmTHP);

  FPay.SetNetPay(-5000);  // below what the whole pay leaves: 100 %
  EXPECT_DOUBLE_EQ(FPay.TSAPercent(), 100);
  FPay.SetNetPay(1900);  // above the pay with nothing deferred: 0 %
  EXPECT_DOUBLE_EQ(FPay.TSAPercent(), 0);
  EXPECT_EQ(FPay.THP(), Currency(1685.40));
}

TEST_F(PaycheckSolversTest, GoalSeekOnGrossIncomeAndOnTheRothLine) {
  FPay.SetChangeInPayLine(pciplGrossIncome);
  FPay.SetNetPay(3000);
  EXPECT_LE(std::fabs((FPay.THP() - Currency(3000)).ToDouble()), 0.011);
  FPay.SetNetPay(1000);
  EXPECT_LE(std::fabs((FPay.THP() - Currency(1000)).ToDouble()), 0.011);

  FPay.SetIncome(2000);
  FPay.SetRothTSAContribConfig(pccDollar);
  FPay.SetChangeInPayLine(pciplTSARoth);
  FPay.SetNetPay(1500);  // Roth deferrals leave the taxes: 185.40 exactly
  EXPECT_EQ(FPay.RothTSADollar(), Currency(185.40));
  EXPECT_EQ(FPay.THP(), Currency(1500));
}

TEST_F(PaycheckSolversTest, AWantedWithholdingAboveTheTaxSetsOnlyTheAdditionalTax) {
  FPay.SetFedAddDeduct(500);
  FPay.CalcFedWithholding(200, false, pfwcTHP);
  EXPECT_EQ(FPay.FedAddDeduct(), Currency(0));
  EXPECT_EQ(FPay.FedAddTx(), Currency(38.40));
  EXPECT_EQ(FPay.FedTaxCalc(), Currency(200));
}

TEST_F(PaycheckSolversTest, AWantedWithholdingBelowTheTaxFindsTheDeduction) {
  FPay.CalcFedWithholding(100, false, pfwcTHP);
  EXPECT_GT(FPay.FedAddDeduct(), Currency(0));
  EXPECT_LE(std::fabs((FPay.FedTaxCalc() - Currency(100)).ToDouble()), 0.02);
  EXPECT_EQ(FPay.FedAddTx(), Currency(0));
}

}  // namespace
}  // namespace kivu::test
