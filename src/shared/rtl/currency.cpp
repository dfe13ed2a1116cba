#include "shared/rtl/currency.h"

#include <cmath>
#include <limits>

#include "shared/rtl/exceptions.h"

namespace kivu {

std::int64_t Currency::FromDouble(long double aValue) {
  const long double scaled = aValue * kScale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18L)
    throw EConvertError("Value is out of the range of a money amount");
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
