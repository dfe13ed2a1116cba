#include "shared/rtl/currency.h"

#include <cmath>
#include <limits>

#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

// Kept out of line so that the conversion itself needs no stack frame.
[[noreturn, gnu::noinline, gnu::cold]] void RaiseMoneyRangeError() {
  throw EConvertError("Value is out of the range of a money amount");
}

}  // namespace

std::int64_t Currency::FromDouble(long double aValue) {
  const long double scaled = aValue * kScale;
  // One test for both: NaN and the infinities fail it too.
  if (!(std::fabs(scaled) < 9.2e18L)) RaiseMoneyRangeError();
  // rint rounds as nearbyint does (default mode: ties to even); it may only
  // raise the inexact flag, which nothing reads, and is many times cheaper.
  return static_cast<std::int64_t>(std::rint(scaled));
}

Currency& Currency::operator*=(double f) {
  FRaw = FromDouble(static_cast<long double>(FRaw) * f / kScale);
  return *this;
}

Currency& Currency::operator/=(double f) {
  if (f == 0) throw EConvertError("Division by zero");
  FRaw = FromDouble(static_cast<long double>(FRaw) / f / kScale);
  return *this;
}

}  // namespace kivu
