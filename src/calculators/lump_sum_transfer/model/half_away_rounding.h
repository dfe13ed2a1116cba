#pragma once
// Money rounded "half up" in the transfer and annuity calculators: to cents,
// halves away from zero, so that a negative amount rounds like its positive
// mirror (2.345 → 2.35, −2.345 → −2.35).
#include <cmath>

namespace kivu {

inline double MoneyRoundHalfAway(double aValue) {
  // A small allowance lets a stored 2.345 (2.34499…) count as the half it stands for.
  const long double cents = static_cast<long double>(aValue) * 100.0L;
  const long double whole = std::floor(std::fabs(cents) + 0.5L + 1e-9L);
  return static_cast<double>((cents < 0 ? -whole : whole) * 0.01L);
}

}  // namespace kivu
