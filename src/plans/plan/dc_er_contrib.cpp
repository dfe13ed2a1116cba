#include "plans/plan/dc_er_contrib.h"

namespace kivu {

void TContribTiers::Assign(const TContribTiers& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TContribTier* t : aItems) Add(t->High(), t->Percent(), t->MaxPercent());
}

void TDCERBaseMatchingContrib::Assign(const TDCERBaseMatchingContrib& aItem) {
  if (&aItem == this) return;
  FTiers.Assign(aItem.FTiers);
  FMatchPercent = aItem.FMatchPercent;
  FMatchMaxPercent = aItem.FMatchMaxPercent;
  FMatchMaxDollar = aItem.FMatchMaxDollar;
  FCalcTiered = aItem.FCalcTiered;
}

void TDCERBaseMatchingContrib::SortTiers() {
  FTiers.Sort([](const TContribTier& a, const TContribTier& b) {
    return a.High() != b.High() ? a.High() < b.High() : a.MaxPercent() < b.MaxPercent();
  });
}

void TDCERRothMatchingContrib::Assign(const TDCERRothMatchingContrib& aItem) {
  if (&aItem == this) return;
  TDCERBaseMatchingContrib::Assign(aItem);
  FERMatchesWithPreTaxContrib = aItem.FERMatchesWithPreTaxContrib;
}

TDCERContrib::TDCERContrib(TDCPlan* aDCPlan) : TDCERBaseMatchingContrib(aDCPlan) { SetCalcTiered(false); }

double TDCERContrib::MaxYOSRequired() const {
  if (FTierMethod != etmYOS && FTierMethod != etmYOSPercentMatching) return 0;
  const int count = TierCount();
  return count >= 2 ? Tiers().Items(count - 2)->High() : 0;
}

void TDCERContrib::SetDollarContribFreq(TEmployerDollarContribFreq aValue) {
  FDollarContribFreq = aValue;
  FHasDollarContrib = aValue != edcfNone;
}

void TDCERContrib::Assign(const TDCERContrib& aItem) {
  if (&aItem == this) return;
  TDCERBaseMatchingContrib::Assign(aItem);
  FDollarContribValue = aItem.FDollarContribValue;
  FDollarContribFreq = aItem.FDollarContribFreq;
  FTierMethod = aItem.FTierMethod;
  FCustomCalcValue = aItem.FCustomCalcValue;
  FPercent = aItem.FPercent;
  FAllowCustomValues = aItem.FAllowCustomValues;
  FConditionalEEMin = aItem.FConditionalEEMin;
  FConditionalERContrib = aItem.FConditionalERContrib;
  FAggregateLimit = aItem.FAggregateLimit;
  FHasDollarContrib = aItem.FHasDollarContrib;
  FProfitSharing.Assign(aItem.FProfitSharing);
  FCustomOverride = aItem.FCustomOverride;
  FDepositTiming = aItem.FDepositTiming;
  FEditableMethods = aItem.FEditableMethods;
  FMatchHasTrueUp = aItem.FMatchHasTrueUp;
  FSSWB.Assign(aItem.FSSWB);
}

}  // namespace kivu
