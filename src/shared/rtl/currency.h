#pragma once
// Money: a signed 64-bit count of ten-thousandths. Conversions from double
// round to the nearest ten-thousandth with ties to even.
#include <compare>
#include <cstdint>

namespace kivu {

class Currency {
public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  // Implicit from double so that amounts read naturally in formulas.
  Currency(double aValue) : FRaw(FromDoubleInline(aValue)) {}  // NOLINT(google-explicit-constructor)
  Currency(int aValue) : FRaw(static_cast<std::int64_t>(aValue) * kScale) {}  // NOLINT

  static constexpr Currency FromRaw(std::int64_t aRaw) {
    Currency c;
    c.FRaw = aRaw;
    return c;
  }
  constexpr std::int64_t Raw() const { return FRaw; }
  double ToDouble() const { return static_cast<double>(FRaw) / kScale; }
  long double ToExtended() const { return static_cast<long double>(FRaw) / kScale; }
  explicit operator double() const { return ToDouble(); }

  Currency& operator+=(Currency o) { FRaw += o.FRaw; return *this; }
  Currency& operator-=(Currency o) { FRaw -= o.FRaw; return *this; }
  Currency& operator*=(double f);
  Currency& operator/=(double f);
  Currency operator-() const { return FromRaw(-FRaw); }

  friend Currency operator+(Currency a, Currency b) { return FromRaw(a.FRaw + b.FRaw); }
  friend Currency operator-(Currency a, Currency b) { return FromRaw(a.FRaw - b.FRaw); }
  friend Currency operator*(Currency a, double f) { a *= f; return a; }
  friend Currency operator*(double f, Currency a) { a *= f; return a; }
  friend Currency operator/(Currency a, double f) { a /= f; return a; }
  // Ratio of two amounts.
  friend double operator/(Currency a, Currency b) {
    return static_cast<double>(static_cast<long double>(a.FRaw) / b.FRaw);
  }
  friend constexpr bool operator==(Currency a, Currency b) { return a.FRaw == b.FRaw; }
  friend constexpr auto operator<=>(Currency a, Currency b) { return a.FRaw <=> b.FRaw; }

private:
  static std::int64_t FromDouble(long double aValue);
  // The common case in double arithmetic, inline: amounts below 2^52
  // ten-thousandths (about 450 billion). The double product may be inexact,
  // but its nearest whole number is the exact product's unless it lies
  // exactly on a half, where the lost bits decide; those, and large values,
  // NaN and the infinities, take the exact long double path. The x87 round
  // and the control word switches of that path cost more than the rest of
  // most formulas that make an amount.
  static std::int64_t FromDoubleInline(double aValue) {
    const double scaled = aValue * static_cast<double>(kScale);
    if (__builtin_fabs(scaled) < 0x1p52) {
      const double whole = __builtin_rint(scaled);
      if (__builtin_fabs(whole - scaled) != 0.5) return static_cast<std::int64_t>(whole);
    }
    return FromDouble(aValue);
  }
  std::int64_t FRaw = 0;
};

}  // namespace kivu
