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

double TCashGrowthTables::PowerFactor(int aDays, int aYearKind) const {
  return std::pow(FDaily[static_cast<size_t>(aYearKind)], aDays);
}

}  // namespace kivu
