#pragma once
// An amount's whole cents as MoneyRound rounds it (the product by 100 in
// long double, rounded by the current rounding mode), for the steps that
// round an amount on every row: a month's interest, a balance carried.
#include <cmath>
#include <cstdint>

namespace kivu {

// True, with aCents set, when the rounded cents are less than 10^12 in size;
// false (aCents untouched) for larger amounts and for values that are not
// numbers, which the caller rounds the general way.
inline bool WholeCentsBelow1e12(double aValue, std::int64_t& aCents) {
  const long double scaled = static_cast<long double>(aValue) * 100.0L;
#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
  // fistp rounds by the same rounding mode as rint and stores the integer at
  // once; the round, the size check in long double and the conversion by way
  // of double made a carried balance's chain from one row to the next about
  // a fifth longer. An amount out of range or not a number stores the
  // integer indefinite (the least 64-bit integer), which the check turns away.
  long long cents;
  asm("fistpll %0" : "=m"(cents) : "t"(scaled) : "st");
  if (!(cents > -1000000000000LL && cents < 1000000000000LL)) return false;
  aCents = cents;
  return true;
#else
  const long double cents = std::rint(scaled);
  if (!(std::fabs(cents) < 1e12L)) return false;
  // Whole cents below 10^12 are exact as a double, the cheaper conversion.
  aCents = static_cast<std::int64_t>(static_cast<double>(cents));
  return true;
#endif
}

}  // namespace kivu
