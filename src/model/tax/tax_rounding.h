#pragma once
// Rounding of the tax arithmetic: amounts to the cent and bounds to whole
// dollars, both with ties to even, so that every figure of a bracket table is
// reproducible from its published bounds and rates.
#include <cmath>
#include <cstdint>

#include "shared/money_routines.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu::tax_detail {

// As Currency(MoneyRound(aValue)). Below ten billion dollars the cents
// MoneyRound rounds to come back exactly from its double (the error of the
// round trip stays far below half a ten-thousandth), so they are placed
// directly; the two conversions through long double are the costly part.
inline Currency RoundToCents(double aValue) {
  constexpr long double kLimit = 1e12L;
  const long double cents = std::rint(static_cast<long double>(aValue) * 100.0L);
  if (cents < kLimit && cents > -kLimit)
    return Currency::FromRaw(static_cast<std::int64_t>(cents) * (Currency::kScale / 100));
  return Currency(MoneyRound(aValue));
}

// aAmount × aFactor rounded to the cent.
inline Currency CentsOf(Currency aAmount, double aFactor) {
  return RoundToCents(aAmount.ToDouble() * aFactor);
}

// aValue rounded to the cent, as RoundToCents(aValue.ToDouble()) gives it.
// A value in whole cents rounds to itself, and most amounts are: the round
// trip through a double is the costly part (exact while the value is well
// inside a double's integers).
inline Currency WholeCents(Currency aValue) {
  constexpr std::int64_t kExact = std::int64_t{1} << 52;
  const std::int64_t raw = aValue.Raw();
  if (raw % 100 == 0 && raw < kExact && raw > -kExact) return aValue;
  return RoundToCents(aValue.ToDouble());
}

inline Currency RoundToDollars(double aValue) { return Currency(static_cast<double>(Round(aValue))); }

// Two rates count as the same when they differ by at most this much.
constexpr double kRateTolerance = 0.0001;

inline bool SameRate(double a, double b) {
  // The tiny slack keeps a difference of exactly the tolerance inside it
  // despite binary fractions.
  const double d = a - b;
  return d <= kRateTolerance + 1e-12 && d >= -kRateTolerance - 1e-12;
}

}  // namespace kivu::tax_detail
