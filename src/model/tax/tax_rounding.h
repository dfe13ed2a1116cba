#pragma once
// Rounding of the tax arithmetic: amounts to the cent and bounds to whole
// dollars, both with ties to even, so that every figure of a bracket table is
// reproducible from its published bounds and rates.
#include <cmath>
#include <cstdint>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

#include "shared/money_routines.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu::tax_detail {

// aValue rounded to the nearest integer, ties to even (the default
// rounding mode); aValue well inside the range of the result.
inline std::int64_t NearestInteger(double aValue) {
#if defined(__SSE2__) && defined(__x86_64__)
  return _mm_cvtsd_si64(_mm_set_sd(aValue));
#else
  return static_cast<std::int64_t>(std::nearbyint(aValue));
#endif
}

// RoundToCents of a product halfway between two cents or past the bound:
// out of line, so that the many places that round inline carry only the
// common path (and keep their registers for their own work).
[[gnu::noinline, gnu::cold]] inline Currency RoundToCentsExactly(double aValue) {
  constexpr long double kExactLimit = 1e12L;
  const long double cents = std::rint(static_cast<long double>(aValue) * 100.0L);
  if (cents < kExactLimit && cents > -kExactLimit)
    return Currency::FromRaw(static_cast<std::int64_t>(cents) * (Currency::kScale / 100));
  return Currency(MoneyRound(aValue));
}

// As Currency(MoneyRound(aValue)). Below ten billion dollars the cents
// MoneyRound rounds to come back exactly from its double (the error of the
// round trip stays far below half a ten-thousandth), so they are placed
// directly. The exact cents are aValue × 100 rounded to a whole number, ties
// to even. The product in doubles is rounded, but unless it lies exactly
// halfway between two whole numbers it rounds to the same one as the exact
// product: a halfway value between the two would be a nearer double. Only
// then is the product worked out exactly (in long double, where it is), as
// the costly x87 steps are best kept off the common path.
inline Currency RoundToCents(double aValue) {
  // Within the bound the whole number is inside the limit below, and the
  // conversion's rounding (the default, to nearest with ties to even)
  // gives it as an integer in one step.
  const double scaled = aValue * 100.0;
  if (std::fabs(scaled) < 999999999999.0) {
    const std::int64_t cents = NearestInteger(scaled);
    if (std::fabs(scaled - static_cast<double>(cents)) != 0.5)
      return Currency::FromRaw(cents * (Currency::kScale / 100));
  }
  return RoundToCentsExactly(aValue);
}

// aAmount × aFactor rounded to the cent.
inline Currency CentsOf(Currency aAmount, double aFactor) {
  return RoundToCents(aAmount.ToDouble() * aFactor);
}

// Whether aValue is in whole cents and well inside a double's integers:
// WholeCents then gives it back as it is.
inline bool IsWholeCents(Currency aValue) {
  constexpr std::int64_t kExact = std::int64_t{1} << 52;
  const std::int64_t raw = aValue.Raw();
  return raw % 100 == 0 && raw < kExact && raw > -kExact;
}

// aValue rounded to the cent, as RoundToCents(aValue.ToDouble()) gives it.
// A value in whole cents rounds to itself, and most amounts are: the round
// trip through a double is the costly part (exact while the value is well
// inside a double's integers).
inline Currency WholeCents(Currency aValue) {
  return IsWholeCents(aValue) ? aValue : RoundToCents(aValue.ToDouble());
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
