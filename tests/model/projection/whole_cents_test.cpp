// The whole cents of an amount, as the month rows make them, against the
// rounding they stand in for: rint of the long double product by 100.
#include "model/projection/whole_cents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace kivu {
namespace {

// The rounding the fast form must give, and whether it takes the amount.
bool ReferenceCents(double aValue, std::int64_t& aCents) {
  const long double cents = std::rint(static_cast<long double>(aValue) * 100.0L);
  if (!(std::fabs(cents) < 1e12L)) return false;
  aCents = static_cast<std::int64_t>(static_cast<double>(cents));
  return true;
}

TEST(WholeCents, RoundsAsTheLongDoubleProductDoes) {
  // Half cents go to the even cent either way; amounts just beside a half
  // cent, whose double product by 100 would round onto it, keep their side.
  const double cases[] = {0.0,
                          -0.0,
                          0.005,
                          0.015,
                          0.025,
                          -0.005,
                          -0.015,
                          2.675,
                          1.005,
                          -1.005,
                          0.125,
                          0.375,
                          -0.125,
                          std::nextafter(0.125, 1.0),
                          std::nextafter(0.125, 0.0),
                          std::nextafter(1234567.125, 0.0),
                          std::nextafter(1234567.125, 2e6),
                          12345678.905,
                          9999999999.99,
                          -9999999999.99,
                          9999999999.994999,
                          1e-300,
                          -1e-300};
  for (const double value : cases) {
    std::int64_t expected = -7, got = -7;
    ASSERT_TRUE(ReferenceCents(value, expected)) << value;
    EXPECT_TRUE(WholeCentsBelow1e12(value, got)) << value;
    EXPECT_EQ(got, expected) << value;
  }
}

TEST(WholeCents, TurnsAwayWhatTheGeneralRoundingTakes) {
  // 10^12 cents and beyond, infinities and values that are not numbers go
  // the general way, and the cents are left as they were.
  const double cases[] = {1e10,
                          -1e10,
                          99999999999.99,
                          // Half a cent short of 10^12 cents rounds up to them.
                          9999999999.995,
                          -9999999999.995,
                          9999999999.995000001,
                          1e15,
                          -1e15,
                          1e300,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (const double value : cases) {
    std::int64_t reference = -7, got = -7;
    const bool taken = ReferenceCents(value, reference);
    EXPECT_EQ(WholeCentsBelow1e12(value, got), taken) << value;
    if (taken)
      EXPECT_EQ(got, reference) << value;
    else
      EXPECT_EQ(got, -7) << value;
  }
}

TEST(WholeCents, MatchesAcrossAStretchOfMonthlyInterest) {
  // A balance's monthly interest over many rates and balances, the values
  // the month rows round on every row.
  for (int b = 1; b < 4000; ++b) {
    const double balance = b * 2718.2818 + b % 7 * 0.01;
    for (int r = -30; r <= 30; ++r) {
      const double interest = (1 + r * 0.00037) - 1;
      const double value = interest * balance;
      std::int64_t expected = 0, got = 0;
      ASSERT_TRUE(ReferenceCents(value, expected));
      ASSERT_TRUE(WholeCentsBelow1e12(value, got));
      ASSERT_EQ(got, expected) << balance << " " << r;
    }
  }
}

}  // namespace
}  // namespace kivu
