#include "gap_core/input/setup_page_rules.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TSetupPageInput SameValuesFor(int aMethod) {
  TSetupPageInput in;
  in.UseDefaultDistMethod = true;
  in.UseDefaultDistValues = true;
  in.DistMethod = aMethod;
  return in;
}

TEST(SetupPageRules, StoredAverageTaxChecksNoModelAndSavesTaxNeutral) {
  const TSetupIncomeModelItems avg = IncomeModelItemsFor(2);
  EXPECT_FALSE(avg.TaxNeutral);
  EXPECT_FALSE(avg.TaxWise);
  EXPECT_EQ(IncomeNeedsMethodToSave(avg.TaxWise), 0);
  EXPECT_TRUE(IncomeModelItemsFor(0).TaxNeutral);
  EXPECT_TRUE(IncomeModelItemsFor(1).TaxWise);
  EXPECT_EQ(IncomeNeedsMethodToSave(true), 1);
}

TEST(SetupPageRules, MarketResponsiveBoundsFollowThePair) {
  struct Case {
    int Horizon, Alloc;
    double Bound;
  };
  const Case cases[] = {{rpth20Years, rpaaConservative, 6.6}, {rpth20Years, rpaaModerate, 7.7},
                        {rpth20Years, praaAggressive, 9.9},   {rpth25Years, praaAggressive, 6.7},
                        {rpth30Years, rpaaModerate, 5.8},     {rpth30Years, praaAggressive, 6.0},
                        {rpth40Years, rpaaConservative, 9.9}, {rpth40Years, praaAggressive, 5.3}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(MarketResponsivePayoutBound(c.Horizon, c.Alloc), c.Bound) << c.Horizon << "/" << c.Alloc;
    TSetupPageInput in = SameValuesFor(rpmMarketResponsive);
    in.TimeHorizon = c.Horizon;
    in.AssetAlloc = c.Alloc;
    EXPECT_DOUBLE_EQ(SetupPageVisibility(in, "a", "h").PayoutPercentMax, c.Bound);
  }
}

TEST(SetupPageRules, NotAllowedPairShowsTheNote) {
  TSetupPageInput in = SameValuesFor(rpmMarketResponsive);
  in.TimeHorizon = rpth20Years;
  in.AssetAlloc = praaAggressive;
  const TSetupPageVisibility v =
      SetupPageVisibility(in, AssetAllocText(in.AssetAlloc), TimeHorizonText(in.TimeHorizon));
  EXPECT_TRUE(v.AssetAllocAndHorizon);
  EXPECT_EQ(v.MarketResponsiveNote,
            "The Market Responsive payout option is not aviable with a Asset Allocation of \"Moderate-Aggressive "
            "(IV)\" and a Time Horizon of \"20 Years\". Market Responsive distributions are turned off.");
  EXPECT_EQ(v.PayoutPercentCaption, "Initial Payout Percent");
  in.AssetAlloc = rpaaModerate;
  EXPECT_TRUE(SetupPageVisibility(in, "", "").MarketResponsiveNote.empty());
}

TEST(SetupPageRules, EditorsFollowMethodAndSameValues) {
  const TSetupPageVisibility annuity = SetupPageVisibility(SameValuesFor(rpmAnnuitize), "", "");
  EXPECT_TRUE(annuity.AnnuityRate);
  EXPECT_FALSE(annuity.PayoutRate);
  EXPECT_FALSE(annuity.AnnuityReduceMethod);  // no spouse
  TSetupPageInput withSpouse = SameValuesFor(rpmAnnuitize);
  withSpouse.SpouseIncluded = true;
  withSpouse.AnnuityReduceMethod = 2;
  const TSetupPageVisibility reduce = SetupPageVisibility(withSpouse, "", "");
  EXPECT_TRUE(reduce.AnnuityReduceValue);
  EXPECT_EQ(reduce.AnnuityReduceValueCaption, "Reduction on Owner's Death");

  const TSetupPageVisibility percent = SetupPageVisibility(SameValuesFor(rpmPercentOfAct), "", "");
  EXPECT_TRUE(percent.PayoutPercent);
  EXPECT_EQ(percent.PayoutPercentCaption, "Payout Percent");
  EXPECT_DOUBLE_EQ(percent.PayoutPercentMax, 100);
  EXPECT_TRUE(percent.PayoutRate);

  TSetupPageInput dollar = SameValuesFor(rpmDollarCOLA);
  dollar.UseDefaultDistValues = false;
  const TSetupPageVisibility d = SetupPageVisibility(dollar, "", "");
  EXPECT_TRUE(d.PayoutDollar);
  EXPECT_FALSE(d.PayoutRate);

  const TSetupPageVisibility none = SetupPageVisibility(TSetupPageInput{}, "", "");
  EXPECT_FALSE(none.DistMethod);
  EXPECT_FALSE(none.SameValues);
  EXPECT_FALSE(none.PayoutPercent);
}

TEST(SetupPageRules, TaxWiseEditorsAndTierCorrections) {
  TSetupPageInput in;
  in.TaxWise = true;
  in.TierInclusionModel = rdtmLowestCount;
  TSetupPageVisibility v = SetupPageVisibility(in, "", "");
  EXPECT_TRUE(v.TaxThreshold);
  EXPECT_TRUE(v.TierCount);
  EXPECT_FALSE(v.TierValue);
  in.AccountTypeControl = false;
  in.TierInclusionModel = rtdmTiersAtBelow;
  v = SetupPageVisibility(in, "", "");
  EXPECT_FALSE(v.TaxThreshold);
  EXPECT_TRUE(v.TierValue);
  in.TaxWise = false;
  v = SetupPageVisibility(in, "", "");
  EXPECT_FALSE(v.TierInclusion || v.TierValue || v.TaxFunds || v.TaxWiseControl);

  EXPECT_EQ(CorrectedTierCount(rdtmLowestCount, 0), 1);
  EXPECT_EQ(CorrectedTierCount(rtdmHighestCount, -3), 1);
  EXPECT_EQ(CorrectedTierCount(rtdmTiersAtAbove, 0), 0);
  EXPECT_EQ(CorrectedTierCount(rdtmLowestCount, 4), 4);
  EXPECT_EQ(HandleExcessIncomeFromStored(3), 0);
  EXPECT_EQ(HandleExcessIncomeFromStored(-1), 0);
  EXPECT_EQ(HandleExcessIncomeFromStored(2), 2);
}

}  // namespace
}  // namespace kivu
