#include "engine/tax_wise_requests.h"

#include <gtest/gtest.h>

#include "engine/retire_income_dollar_model.h"
#include "model/tax/withdrawal_tiers.h"
#include "tax_wise_test_support.h"

namespace kivu::test {
namespace {

struct TaxWiseRequestsTest : ::testing::Test, TEngineHousehold {
  TTaxedAct Act{&Calcs->ActMgr(), &Calcs->Client()};
  double P = -1;
  Currency Gross(double aFraction, double aRate, double aCapGains = 0, double aMax = 90) {
    Act.Fraction = aFraction;
    return GrossUpRequest(Act, P, Currency(1000), aRate, D(2030, 1, 31), aCapGains, aMax);
  }
};

TEST_F(TaxWiseRequestsTest, GrossUpNetsTheAmountAfterTax) {
  EXPECT_EQ(Gross(1, 0.22), Currency(1282.06));  // 1,000 / 0.78 + half a cent
  EXPECT_DOUBLE_EQ(P, 1);
  EXPECT_EQ(Gross(1, 0), Currency(1000));
  EXPECT_EQ(Gross(0.5, 0.20), Currency(1111.11));  // 1,000 / (1 - 0.1)
  EXPECT_DOUBLE_EQ(P, 0.5);
  EXPECT_EQ(Gross(0, 0.22), Currency(1000));
  EXPECT_DOUBLE_EQ(P, 0);
}

TEST_F(TaxWiseRequestsTest, CapitalGainsRatesFollowTheFactorAndStayBelowTheCap) {
  TRetireIncomeDollarModel model(&Calcs->ActMgr(), {});
  model.SetCapitalGainsRate(20);
  model.SetTaxFactorRate(rtfr150);
  EXPECT_DOUBLE_EQ(model.EffectiveCapitalGainsRate(), 0.30);
  model.SetTaxFactorRate(rtfr100);
  EXPECT_DOUBLE_EQ(model.EffectiveCapitalGainsRate(), 0.20);

  // 300 % of a 40 % rate would take more than everything.
  model.SetCapitalGainsRate(40);
  model.SetTaxFactorRate(rtfr300);
  ASSERT_DOUBLE_EQ(model.EffectiveCapitalGainsRate(), 1.2);
  Act.SetTaxModel(aitmCapitalGains);
  const double rate = model.EffectiveCapitalGainsRate();
  EXPECT_DOUBLE_EQ(CappedTaxRate(rate, 90), 0.9);
  const Currency full = Gross(1, rate);
  EXPECT_EQ(full, Currency(10000.01));  // 1,000 / 0.1 + half a cent
  const Currency part = Gross(0.5, 0.22, rate);
  EXPECT_GT(part, Currency(1000));
  EXPECT_EQ(part, Currency(1818.18));  // 1,000 / (1 - 0.5 × 0.9)
  // A cap set above 90 % still stops at 90 %.
  EXPECT_EQ(Gross(1, rate, 0, 120), Currency(10000.01));
}

TEST(TaxWiseBracketAllowance, EachInclusionModel) {
  TRetireIncomeTaxTiers need;
  need.Add(10, Currency(20000));
  need.Add(12, Currency(50000));
  need.Add(22, Currency(30000));
  need.Update();
  struct TCase {
    TRetireTaxTierInclusion Inclusion;
    double Value, Bracket;
    bool Allowed;
  } cases[] = {
      {rtdmAllTiers, 0, 10, true},      {rtdmHighest, 0, 22, true},      {rtdmHighest, 0, 12, false},
      {rtdmHighestCount, 2, 12, true},  {rtdmHighestCount, 2, 10, false}, {rtdmTiersAtAbove, 12, 12, true},
      {rtdmTiersAtAbove, 12, 10, false}, {rdtmLowestCount, 2, 12, true},  {rdtmLowestCount, 2, 22, false},
      {rtdmTiersAtBelow, 12, 22, false}, {rtdmTiersAtBelow, 12, 10, true},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(BracketAllowsDist(c.Inclusion, c.Value, c.Bracket, need), c.Allowed)
        << c.Inclusion << " " << c.Value << " " << c.Bracket;
  try {
    BracketAllowsDist(static_cast<TRetireTaxTierInclusion>(9), 0, 10, need);
    ADD_FAILURE() << "no exception";
  } catch (const EKIVUException& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("Tax Distribution Method ", 0), 0u) << text;
    EXPECT_NE(text.find(" not define in AllowRetireTaxBracketDist"), std::string::npos) << text;
  }
}

TEST_F(TaxWiseRequestsTest, TransferDollarAmounts) {
  Act.SetTaxTransferDollar(Currency(5000));
  Act.SetTaxTransferMethod(rttmMinAnnualDist);
  EXPECT_EQ(TaxTransferDollarAmount(Act, 3, 2, Currency(3000)), Currency(2000));
  EXPECT_EQ(TaxTransferDollarAmount(Act, 3, 2, Currency(6000)), Currency());
  Act.SetTaxTransferMethod(rttmDollar);
  Act.SetTaxTransferPreTransIncrease(2);
  Act.SetTaxTransferTransIncrease(3);
  // 5,000 × 1.02² × 1.03 = 5,358.06
  EXPECT_EQ(TaxTransferDollarAmount(Act, 2, 1, Currency(9999)), Currency(5358.06));
}

}  // namespace
}  // namespace kivu::test
