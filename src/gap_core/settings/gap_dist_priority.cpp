#include "gap_core/settings/gap_dist_priority.h"

#include "gap_core/settings/gap_act_dist.h"

namespace kivu {

TRetireActDistPriority ToDistPriority(const TGapActDist& aActDist) {
  TRetireActDistPriority result;
  result.TaxNeutral.Priorities.Clear();
  for (int key : aActDist.TaxNeutralPriorities)
    result.TaxNeutral.Priorities.Add({static_cast<TRetireTaxNeutralDistPriority>(key)});
  result.TaxNeutral.PayoutMethodPriority.Items() = aActDist.PayoutMethodPriority;
  for (int m = 0; m < kTaxWiseMethodCount; ++m) {
    const auto method = static_cast<TTaxWiseDistPrioirtyMethod>(m);
    TTaxWiseDistPriorities& order = result.TaxWise.ActTypeConfig.GetPriority(method);
    order.Clear();
    for (TRetireTaxWiseDistPriority item : aActDist.TaxWisePriority[static_cast<size_t>(m)]) order.Add(item);
    TTaxWiseDistPriorities& allowed = result.TaxWise.ActTypeConfig.GetAllowDist(method);
    allowed.Clear();
    for (TRetireTaxWiseDistPriority item : aActDist.TaxWiseAllowed[static_cast<size_t>(m)]) allowed.Add(item);
  }
  return result;
}

}  // namespace kivu
