#pragma once
// The one-decimal rounding of the participant gap layout's rates: the double
// value times ten, halves to the even whole number, then tenths. Worked on
// the double product, so 6.35 reads as 6.4 (as the editor shows it), 3.25
// as 3.2 and 3.75 as 3.8.
#include <cmath>

#include "shared/money_routines.h"

namespace kivu::bp {

inline double RoundToTenths(double aValue) {
  const double product = aValue * 10.0;
  double whole = std::floor(product);
  const double rest = product - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return whole / 10.0;
}

// The ceiling of a step count's quotient with room for the error of the
// division: (3.0 - 0.3) / 0.3 is 9.000000000000002 and counts 9. Held to
// aMaxSteps, so a damaged limit never makes millions of steps.
inline int CeilSteps(double aQuotient, int aMaxSteps) {
  if (!(aQuotient > 0)) return 0;
  const double steps = std::ceil(aQuotient - 1e-9);
  return steps >= aMaxSteps ? aMaxSteps : static_cast<int>(steps);
}

// ---- contribution values ----
// Both the contribution-analysis columns and the participant gap run round
// contribution values here, so that a percent the one shows is the percent
// the other proposes.

// Products of percents carry binary noise (6 + 2.5 * 0.5 ...): a value this
// close above a step is taken as the step before the ceiling is applied.
inline constexpr double kContribCeilNoise = 1e-9;

// aValue rounded up at aDecimals decimals, noise above a step ignored.
inline double CeilContrib(double aValue, int aDecimals) {
  const double scale = std::pow(10.0, aDecimals);
  return std::ceil(aValue * scale - kContribCeilNoise) / scale;
}

// aValue at aDecimals decimals, halves to even.
inline double RoundContrib(double aValue, int aDecimals) { return RoundToDecimals(aValue, aDecimals); }

// A contribution percent the gap run proposes: the next whole percent when
// the layout rounds up (never for the current paycheck, which shows what the
// participant gives today), else rounded up at the layout's decimals.
inline double RoundProposedContribPercent(double aPercent, int aDecimalCount, bool aRoundContribUp,
                                          bool aIsCurrent) {
  if (aRoundContribUp && !aIsCurrent) return CeilContrib(aPercent, 0);
  return CeilContrib(aPercent, aDecimalCount);
}

}  // namespace kivu::bp
