#include "model/accounts/cash_value/cash_growth_tables.h"

#include <cmath>

#include "model/accounts/retire_account.h"

namespace kivu {

void TCashGrowthTables::Build(double aRatePercent) {
  if (FBuilt && FBuiltRate == aRatePercent) return;
  // Nothing can be lost beyond the whole balance.
  const double base = std::fmax(1 + aRatePercent / 100, 0.0);
  FDaily = {std::pow(base, RECIPROCAL_365), std::pow(base, RECIPROCAL_366)};
  for (int d = kMinDays; d <= kMaxDays; ++d)
    for (int y = 0; y < 2; ++y) FMultiDay[d - kMinDays][y] = std::pow(FDaily[y], d);
  FBuilt = true;
  FBuiltRate = aRatePercent;
}

double TCashGrowthTables::Factor(int aDays, bool aLeapYear) const {
  const int y = aLeapYear ? 1 : 0;
  if (aDays >= kMinDays && aDays <= kMaxDays) return FMultiDay[aDays - kMinDays][y];
  return std::pow(FDaily[y], aDays);
}

}  // namespace kivu
