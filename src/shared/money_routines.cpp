#include "shared/money_routines.h"

#include <cmath>
#include <cstdint>

#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

// The whole number nearest the exact product aValue × aScale, ties to even,
// for a power of ten up to 10^4 (its exact product with any double fits a
// long double's 64 bits). The double product may be inexact, but it rounds
// to the same whole number unless it lies exactly on a half, where the lost
// bits decide: only then, and for huge values, NaN and the infinities, the
// exact long double product is rounded; the x87 round costs more than the
// rest of most formulas that call this. rint gives nearbyint's result in
// every mode without the cost of keeping the inexact flag (nothing reads it).
long double RoundedProduct(double aValue, double aScale, long double aExactScale) {
  const double scaled = aValue * aScale;
  const double whole = std::rint(scaled);
  if (std::fabs(scaled) < 0x1p52 && std::fabs(whole - scaled) != 0.5) return whole;
  return std::rint(static_cast<long double>(aValue) * aExactScale);
}

}  // namespace

double MoneyRound(double aValue) {
  return static_cast<double>(RoundedProduct(aValue, 100.0, 100.0L) * 0.01L);
}

double RoundToDecimals(double aValue, int aDecimals) {
  static constexpr long double kPowers[] = {1.0L, 10.0L, 100.0L, 1000.0L, 1e4L, 1e5L, 1e6L, 1e7L, 1e8L, 1e9L};
  static constexpr double kExactPowers[] = {1.0, 10.0, 100.0, 1000.0, 1e4};
  if (aDecimals < 0) aDecimals = 0;
  if (aDecimals > 9) aDecimals = 9;
  const long double scale = kPowers[aDecimals];
  if (aDecimals <= 4)
    return static_cast<double>(RoundedProduct(aValue, kExactPowers[aDecimals], scale) / scale);
  return static_cast<double>(std::rint(static_cast<long double>(aValue) * scale) / scale);
}

Currency MoneyRoundCurrency(Currency aValue) {
  // Whole ten-thousandths to whole cents in integers, so that a half cent is
  // an exact tie and goes to the even cent.
  const std::int64_t raw = aValue.Raw();
  std::int64_t cents = raw / 100;
  const std::int64_t rest = raw % 100;  // same sign as raw
  if (rest > 50 || (rest == 50 && cents % 2 != 0)) ++cents;
  else if (rest < -50 || (rest == -50 && cents % 2 != 0)) --cents;
  return Currency::FromRaw(cents * 100);
}

double RoundUpTo(int aDecimals, double aValue) {
  // The ceiling is held in extended precision rather than a 32-bit integer,
  // so large values keep their size instead of wrapping around.
  const long double scale = std::pow(10.0L, static_cast<long double>(aDecimals));
  return static_cast<double>(std::ceil(static_cast<long double>(aValue) * scale) / scale);
}

double TruncToLeadingDigit(double aValue) {
  if (!std::isfinite(aValue)) throw EConvertError("Invalid floating point operation");
  if (aValue == 0) return 0;
  if (aValue < 0) return -TruncToLeadingDigit(-aValue);
  const long double value = aValue;
  long double e = std::floor(std::log10(value));
  long double leading = value * std::pow(10.0L, -e);
  // log10 may land a hair off a power of ten; keep the leading digit in 1..9.
  if (leading < 1.0L) {
    e -= 1;
    leading = value * std::pow(10.0L, -e);
  } else if (leading >= 10.0L) {
    e += 1;
    leading = value * std::pow(10.0L, -e);
  }
  return static_cast<double>(std::trunc(leading) * std::pow(10.0L, e));
}

bool ValuesDiffer(double aValue1, double aValue2) {
  return std::fabs(static_cast<long double>(aValue1) - aValue2) > kValuesTolerance;
}

bool ValuesEqual(double aValue1, double aValue2) { return !ValuesDiffer(aValue1, aValue2); }

bool CurrencyDiffers(Currency aValue1, Currency aValue2) {
  return std::fabs(aValue1.ToExtended() - aValue2.ToExtended()) > kCurrencyTolerance;
}

bool CurrencyEqual(Currency aValue1, Currency aValue2) { return !CurrencyDiffers(aValue1, aValue2); }

double EnsureRangeFloat(double aValue, double aMin, double aMax) {
  if (aMin > aValue) return aMin;
  if (aValue > aMax) return aMax;
  return aValue;
}

Currency SumCurrencyArray(std::span<const Currency> aValues) {
  std::int64_t sum = 0;
  for (Currency c : aValues)
    if (__builtin_add_overflow(sum, c.Raw(), &sum)) throw EKIVUException("Arithmetic overflow");
  return Currency::FromRaw(sum);
}

double DeAnnualizeReturn(double aAnnualRate, int aPayPerYear) {
  const long double rate = static_cast<long double>(aAnnualRate) / 100.0L;
  if (aPayPerYear < 1) return static_cast<double>(rate);
  return static_cast<double>(std::pow(1.0L + rate, 1.0L / aPayPerYear) - 1.0L);
}

double DeAnnualizeRate(long double aRate, int aPeriodsPerYear) {
  const long double rate = aRate / 100.0L;
  if (aPeriodsPerYear < 1) return static_cast<double>(rate);
  return static_cast<double>(std::exp(std::log(1.0L + rate) / aPeriodsPerYear) - 1.0L);
}

double ProratedRaiseFactor(int aPayNumber, int aPaysPerYear, int aRaiseMonth, double aRate) {
  const long double d = static_cast<long double>(aPayNumber) / aPaysPerYear;
  const long double e = static_cast<long double>(aRaiseMonth) / 12.0L;
  const long double factor = d > e ? 1.0L - d + e : e - d;
  return static_cast<double>(aRate * factor);
}

double BilinearInterpolate(double aFirstFrac, double aSecondFrac, double aC00, double aC01,
                           double aC10, double aC11) {
  const long double p = aFirstFrac, q = aSecondFrac;
  if (p <= 0 && q <= 0) return aC00;
  if (p <= 0) return static_cast<double>(aC00 + q * (static_cast<long double>(aC01) - aC00));
  if (q <= 0) return static_cast<double>(aC00 + p * (static_cast<long double>(aC10) - aC00));
  const long double a = aC00 + p * (static_cast<long double>(aC10) - aC00);
  const long double b = aC01 + p * (static_cast<long double>(aC11) - aC01);
  return static_cast<double>(a + q * (b - a));
}

}  // namespace kivu
