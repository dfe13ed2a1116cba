#include "calculators/batch/run/bp_client_bounds.h"

#include <algorithm>
#include <cmath>

namespace kivu {

TBPClientBounds::TBPClientBounds(TDateTime aToday) {
  const TDateTime today = std::floor(aToday);
  FDOEMin = IncYear(today, -60);
  FDOEMax = IncYear(today, 1);
  FDOEDefault = IncYear(today, -10);
}

int TBPClientBounds::SPAfterCheck(int aStored, int aNumberOfChecks) const {
  if (aStored >= 1 && aStored <= 52) return aStored;
  return std::min(aNumberOfChecks, 6);
}

TDateTime TBPClientBounds::DOE(bool aIsNull, TDateTime aStored) const {
  if (aIsNull) return FDOEDefault;
  const TDateTime day = std::floor(aStored);
  return day >= FDOEMin && day <= FDOEMax ? day : FDOEDefault;
}

}  // namespace kivu
