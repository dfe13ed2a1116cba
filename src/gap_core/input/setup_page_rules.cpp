#include "gap_core/input/setup_page_rules.h"

#include "model/accounts/cash_value/market_responsive_payout.h"

namespace kivu {

namespace {

constexpr double kNotAllowedBound = 9.9;
constexpr double kPayoutBounds[4][3] = {{6.6, 7.7, kNotAllowedBound},
                                        {5.9, 6.6, 6.7},
                                        {5.3, 5.8, 6.0},
                                        {kNotAllowedBound, 5.1, 5.3}};

bool InRange(int aValue, int aCount) { return aValue >= 0 && aValue < aCount; }

bool PairAllowed(int aTimeHorizon, int aAssetAlloc) {
  if (!InRange(aTimeHorizon, 4) || !InRange(aAssetAlloc, 3)) return false;
  return TDorvaliaRetireCalc::Available(static_cast<TRetirePayoutTimeHorizons>(aTimeHorizon),
                                        static_cast<TRetirePayoutAssetAlloc>(aAssetAlloc));
}

}  // namespace

double MarketResponsivePayoutBound(int aTimeHorizon, int aAssetAlloc) {
  if (!PairAllowed(aTimeHorizon, aAssetAlloc)) return kNotAllowedBound;
  return kPayoutBounds[aTimeHorizon][aAssetAlloc];
}

TSetupPageVisibility SetupPageVisibility(const TSetupPageInput& aIn, const std::string& aAllocText,
                                         const std::string& aHorizonText) {
  TSetupPageVisibility r;
  const bool u = aIn.UseDefaultDistMethod;
  const bool v = aIn.UseDefaultDistValues;
  const int m = aIn.DistMethod;
  r.TaxWiseControl = aIn.TaxWise;
  r.TaxThreshold = aIn.TaxWise && aIn.AccountTypeControl;
  r.DistMethod = u;
  r.SameValues = u;
  r.PayoutRate = u && v && m != rpmAnnuitize;
  r.AnnuityRate = u && v && m == rpmAnnuitize;
  r.AnnuityReduceMethod = r.AnnuityRate && aIn.SpouseIncluded;
  r.AnnuityReduceValue = r.AnnuityReduceMethod && (aIn.AnnuityReduceMethod == 1 || aIn.AnnuityReduceMethod == 2);
  r.AnnuityReduceValueCaption = aIn.AnnuityReduceMethod == 2 ? "Reduction on Owner's Death" : "Reduction on First Death";
  r.AssetAllocAndHorizon = u && m == rpmMarketResponsive;
  if (r.AssetAllocAndHorizon && !PairAllowed(aIn.TimeHorizon, aIn.AssetAlloc))
    r.MarketResponsiveNote = "The Market Responsive payout option is not aviable with a Asset Allocation of \"" +
                             aAllocText + "\" and a Time Horizon of \"" + aHorizonText +
                             "\". Market Responsive distributions are turned off.";
  r.PayoutPercent = u && v && (m == rpmPercentOfAct || m == rpmMarketResponsive);
  r.PayoutPercentCaption = m == rpmMarketResponsive ? "Initial Payout Percent" : "Payout Percent";
  r.PayoutPercentMax = m == rpmMarketResponsive ? MarketResponsivePayoutBound(aIn.TimeHorizon, aIn.AssetAlloc) : 100;
  r.PayoutDollar = u && (m == rpmDollarFlat || m == rpmDollarCOLA);
  r.TaxFunds = aIn.TaxWise;
  r.TierInclusion = aIn.TaxWise;
  r.TierValue = aIn.TaxWise && IsTierValueModel(aIn.TierInclusionModel);
  r.TierCount = aIn.TaxWise && IsTierCountModel(aIn.TierInclusionModel);
  return r;
}

TSetupIncomeModelItems IncomeModelItemsFor(int aIncomeNeedsMethodID) {
  TSetupIncomeModelItems r;
  if (aIncomeNeedsMethodID == 1) r.TaxWise = true;
  else if (aIncomeNeedsMethodID != 2) r.TaxNeutral = true;
  return r;
}

int IncomeNeedsMethodToSave(bool aTaxWiseChecked) { return aTaxWiseChecked ? 1 : 0; }

int HandleExcessIncomeFromStored(int aStored) { return InRange(aStored, 3) ? aStored : 0; }

bool IsTierCountModel(int aModel) { return aModel == rtdmHighestCount || aModel == rdtmLowestCount; }
bool IsTierValueModel(int aModel) { return aModel == rtdmTiersAtAbove || aModel == rtdmTiersAtBelow; }

int CorrectedTierCount(int aModel, int aCount) { return IsTierCountModel(aModel) && aCount <= 0 ? 1 : aCount; }

const char* AssetAllocText(int aAssetAlloc) {
  static const char* const kTexts[] = {"Moderate-Conservative (II)", "Moderate (III)", "Moderate-Aggressive (IV)"};
  return InRange(aAssetAlloc, 3) ? kTexts[aAssetAlloc] : "";
}

const char* TimeHorizonText(int aTimeHorizon) {
  static const char* const kTexts[] = {"20 Years", "25 Years", "30 Years", "40 Years"};
  return InRange(aTimeHorizon, 4) ? kTexts[aTimeHorizon] : "";
}

const char* AnnuityReduceMethodText(int aMethod) {
  static const char* const kTexts[] = {"No Reduction", "First Death", "Owner's Death"};
  return InRange(aMethod, 3) ? kTexts[aMethod] : "";
}

}  // namespace kivu
