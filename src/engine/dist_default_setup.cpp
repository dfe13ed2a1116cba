#include "engine/dist_default_setup.h"

#include <algorithm>

namespace kivu {

int TTaxNeutralDistPriroties::IndexOf(TRetireTaxNeutralDistPriority aKey) const {
  const auto it = std::find(FItems.begin(), FItems.end(), aKey);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TTaxNeutralDistPriroties::AddDefaultItems() {
  FItems.clear();
  Add({rtndpSideFund, rtndpLowerRetireROR, rtndpLowerRetireBalance});
}

void TTaxNeutralDistPriroties::Add(std::initializer_list<TRetireTaxNeutralDistPriority> aKeys) {
  for (TRetireTaxNeutralDistPriority k : aKeys)
    if (IndexOf(k) < 0) FItems.push_back(k);
}

TRetirePayoutMethods::TRetirePayoutMethods() {
  for (int m = rpmAnnuitize; m <= rpmMarketResponsive; ++m)
    if (m != rpmAnnuitize && m != rpmTSPAnnuity) FItems.push_back(static_cast<TRetirePayoutMethod>(m));
}

int TRetirePayoutMethods::IndexOf(TRetirePayoutMethod aMethod) const {
  const auto it = std::find(FItems.begin(), FItems.end(), aMethod);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TTaxNeutralDistSetup::Assign(const TTaxNeutralDistSetup& aDistConfig) {
  Priorities.Assign(aDistConfig.Priorities);
  PayoutMethodPriority.Assign(aDistConfig.PayoutMethodPriority);
}

TTaxWiseBaseActTypeDistOrder::TTaxWiseBaseActTypeDistOrder()
    : FPriorities{TTaxWiseDistPriorities(twdpmIgnoreBrackets), TTaxWiseDistPriorities(twdpmAtOrBelowValue),
                  TTaxWiseDistPriorities(twdpmAboveValue)},
      FAllowDists{TTaxWiseDistPriorities(twdpmIgnoreBrackets), TTaxWiseDistPriorities(twdpmAtOrBelowValue),
                  TTaxWiseDistPriorities(twdpmAboveValue)} {}

void TTaxWiseBaseActTypeDistOrder::Assign(const TTaxWiseBaseActTypeDistOrder& aConfig) {
  for (int i = 0; i < PriorityCount; ++i) {
    FPriorities[i].Assign(aConfig.FPriorities[i], true);
    FAllowDists[i].Assign(aConfig.FAllowDists[i], false);
  }
}

void TRetireActDistPriority::Assign(const TRetireActDistPriority& aConfig) {
  TaxNeutral.Assign(aConfig.TaxNeutral);
  TaxWise.Assign(aConfig.TaxWise);
}

}  // namespace kivu
