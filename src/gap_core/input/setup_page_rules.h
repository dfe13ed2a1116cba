#pragma once
// The rules of the Setup input page, free of the UI: which editors show,
// the bound of the payout percent and the silent corrections of stored
// values. The page fills TSetupPageInput from its editors and applies the
// answers.
#include <string>

#include "model/model_enums.h"

namespace kivu {

struct TSetupPageInput {
  bool TaxWise = false;
  bool AccountTypeControl = true;
  bool SpouseIncluded = false;
  bool UseDefaultDistMethod = false;
  // The distribution method; an empty list counts as "Use Funds as Needed".
  int DistMethod = rpmAsNeeded;
  bool UseDefaultDistValues = false;
  int AnnuityReduceMethod = 0;
  int TimeHorizon = rpth20Years;
  int AssetAlloc = rpaaConservative;
  int TierInclusionModel = rtdmAllTiers;
};

struct TSetupPageVisibility {
  bool TaxWiseControl = false;
  bool TaxThreshold = false;
  bool DistMethod = false;
  bool SameValues = false;
  bool PayoutRate = false;
  bool AnnuityRate = false;
  bool AnnuityReduceMethod = false;
  bool AnnuityReduceValue = false;
  std::string AnnuityReduceValueCaption;
  bool AssetAllocAndHorizon = false;
  // The market-responsive note, shown when not empty.
  std::string MarketResponsiveNote;
  bool PayoutPercent = false;
  std::string PayoutPercentCaption;
  double PayoutPercentMax = 100;
  bool PayoutDollar = false;
  bool TaxFunds = false;
  bool TierInclusion = false;
  bool TierValue = false;
  bool TierCount = false;
};

// aAllocText and aHorizonText are the list texts for the note.
TSetupPageVisibility SetupPageVisibility(const TSetupPageInput& aIn, const std::string& aAllocText,
                                         const std::string& aHorizonText);

// The upper bound of the initial payout percent of a market-responsive
// payout for the pair; 9.9 for a pair that does not offer it.
double MarketResponsivePayoutBound(int aTimeHorizon, int aAssetAlloc);

// Which income-model item a stored IncomeNeedsMethod_ID checks: 1 is tax
// wise, 0 tax neutral; "Average Tax" (2) is hidden, so neither shows checked.
struct TSetupIncomeModelItems {
  bool TaxNeutral = false;
  bool TaxWise = false;
};
TSetupIncomeModelItems IncomeModelItemsFor(int aIncomeNeedsMethodID);
// The column value saved for the checked items: 1 only for tax wise.
int IncomeNeedsMethodToSave(bool aTaxWiseChecked);

// A stored excess-income choice outside 0 to 2 counts as 0.
int HandleExcessIncomeFromStored(int aStored);

// The count models (2 and 4) need at least one tier.
bool IsTierCountModel(int aModel);
bool IsTierValueModel(int aModel);
int CorrectedTierCount(int aModel, int aCount);

// The labels of the lists of the page.
const char* AssetAllocText(int aAssetAlloc);
const char* TimeHorizonText(int aTimeHorizon);
const char* AnnuityReduceMethodText(int aMethod);

}  // namespace kivu
