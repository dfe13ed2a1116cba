#include "gap_core/settings/gap_act_dist.h"

namespace kivu {

std::vector<int> TGapActDist::DefaultTaxNeutralPriorities() {
  return {rtndpSideFundValue, rtndpLowerRetireRORValue, rtndpLowerRetireBalanceValue};
}

std::vector<TRetirePayoutMethod> TGapActDist::DefaultPayoutMethodPriority() {
  std::vector<TRetirePayoutMethod> methods;
  for (int m = rpmAnnuitize; m <= rpmMarketResponsive; ++m) {
    const auto method = static_cast<TRetirePayoutMethod>(m);
    if (!EXCLUDED_PAYOUT_METHODS.Contains(method) && !RETIRE_PAYOUT_ANNUITY_METHODS.Contains(method))
      methods.push_back(method);
  }
  return methods;
}

std::vector<TRetireTaxWiseDistPriority> TGapActDist::DefaultTaxWiseOrder(TTaxWiseDistPrioirtyMethod aMethod) {
  if (aMethod == twdpmAboveValue) return {rtwdpNonTaxable, rtwdpCapGains, rtwdpPartiallyTaxable, rtwdpFullyTaxable};
  return {rtwdpFullyTaxable, rtwdpPartiallyTaxable, rtwdpCapGains, rtwdpNonTaxable};
}

void TGapActDist::AssignDefaults() {
  TaxNeutralPriorities = DefaultTaxNeutralPriorities();
  PayoutMethodPriority = DefaultPayoutMethodPriority();
  for (int m = 0; m < kTaxWiseMethodCount; ++m) {
    TaxWisePriority[static_cast<size_t>(m)] = DefaultTaxWiseOrder(static_cast<TTaxWiseDistPrioirtyMethod>(m));
    TaxWiseAllowed[static_cast<size_t>(m)] = DefaultTaxWiseOrder(static_cast<TTaxWiseDistPrioirtyMethod>(m));
  }
}

}  // namespace kivu
