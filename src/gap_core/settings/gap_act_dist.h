#pragma once
// The default distribution priorities that the gap settings keep for new
// projections, as ordinal lists: the tax-neutral priorities, the tax-neutral
// payout-method order and, per tax-wise bracket method, the order and the
// allowed kinds of tax category. The projection copies them into its own
// distribution priorities.
#include <array>
#include <vector>

#include "model/model_enums.h"

namespace kivu {

// The tax-neutral priorities by ordinal (0 to 9).
inline constexpr int kTaxNeutralPriorityCount = 10;
inline constexpr int rtndpLowerRetireRORValue = 0;
inline constexpr int rtndpLowerRetireBalanceValue = 2;
inline constexpr int rtndpSideFundValue = 6;
inline constexpr int kTaxWiseMethodCount = 3;

class TGapActDist {
public:
  TGapActDist() { AssignDefaults(); }
  // Side fund, lower retirement rate of return, smaller retirement balance;
  // every payout method but the annuities in ordinal order; the tax-wise
  // orders of each method, every category allowed.
  void AssignDefaults();
  static std::vector<int> DefaultTaxNeutralPriorities();
  static std::vector<TRetirePayoutMethod> DefaultPayoutMethodPriority();
  static std::vector<TRetireTaxWiseDistPriority> DefaultTaxWiseOrder(TTaxWiseDistPrioirtyMethod aMethod);

  std::vector<int> TaxNeutralPriorities;
  std::vector<TRetirePayoutMethod> PayoutMethodPriority;
  std::array<std::vector<TRetireTaxWiseDistPriority>, kTaxWiseMethodCount> TaxWisePriority;
  std::array<std::vector<TRetireTaxWiseDistPriority>, kTaxWiseMethodCount> TaxWiseAllowed;

  friend bool operator==(const TGapActDist&, const TGapActDist&) = default;
};

}  // namespace kivu
