#include "shared/money_routines.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "shared/rtl/exceptions.h"
#include "shared/rounding_samples.h"

namespace kivu {
namespace {

TEST(MoneyRound, CentsTiesToEven) {
  struct Case { double value, want; };
  const Case cases[] = {
      {0.125, 0.12}, {0.375, 0.38}, {2.675, 2.67},  // 2.675 is stored just below the half cent
      {-0.125, -0.12}, {1234.5678, 1234.57}, {0.0, 0.0}, {-2.5, -2.5},
  };
  for (const auto& c : cases) EXPECT_EQ(MoneyRound(c.value), c.want) << c.value;
}

// Whole cents of the exact product by 100 (exact in a long double), ties to
// even, scaled back in long double: the fast double path must give the same
// double for every value.
TEST(MoneyRound, RoundsTheExactProductEverywhere) {
  for (double v : test::RoundingSamples(100.0)) {
    const double want = static_cast<double>(std::rint(static_cast<long double>(v) * 100.0L) * 0.01L);
    ASSERT_EQ(MoneyRound(v), want) << std::hexfloat << v;
  }
}

TEST(RoundToDecimals, RoundsTheExactProductEverywhere) {
  for (int decimals : {0, 2, 4, 6}) {
    const long double scale = std::pow(10.0L, decimals);
    for (double v : test::RoundingSamples(static_cast<double>(scale))) {
      const double want = static_cast<double>(std::rint(static_cast<long double>(v) * scale) / scale);
      ASSERT_EQ(RoundToDecimals(v, decimals), want) << decimals << " " << std::hexfloat << v;
    }
  }
}

TEST(RoundToDecimals, TiesToEvenAtTheGivenDecimals) {
  EXPECT_DOUBLE_EQ(RoundToDecimals(65.29166666, 4), 65.2917);
  EXPECT_DOUBLE_EQ(RoundToDecimals(0.125, 2), 0.12);   // exact tie goes to even
  EXPECT_DOUBLE_EQ(RoundToDecimals(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(RoundToDecimals(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(RoundToDecimals(-1.23456, 3), -1.235);
  EXPECT_DOUBLE_EQ(RoundToDecimals(1.5, -3), 2.0);     // below 0 counts as 0
}

TEST(MoneyRoundCurrency, HalfCentsGoToTheEvenCent) {
  struct Case { std::int64_t raw, want; };
  const Case cases[] = {
      {12350, 12400}, {12250, 12200}, {-12350, -12400}, {-12250, -12200},
      {12351, 12400}, {12349, 12300}, {-12349, -12300}, {0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MoneyRoundCurrency(Currency::FromRaw(c.raw)).Raw(), c.want) << c.raw;
}

TEST(RoundUpTo, TowardsPlusInfinity) {
  EXPECT_DOUBLE_EQ(RoundUpTo(2, 1.231), 1.24);
  EXPECT_DOUBLE_EQ(RoundUpTo(2, -1.239), -1.23);
  EXPECT_DOUBLE_EQ(RoundUpTo(0, 4.01), 5.0);
  EXPECT_DOUBLE_EQ(RoundUpTo(-2, 1234), 1300.0);
}

TEST(RoundUpTo, ScaledValueBeyondThirtyTwoBitsDoesNotWrap) {
  // 3e7 at 2 decimals scales to 3e9, past the 32-bit range.
  EXPECT_DOUBLE_EQ(RoundUpTo(2, 30000000.001), 30000000.01);
  EXPECT_DOUBLE_EQ(RoundUpTo(2, -30000000.009), -30000000.0);
  EXPECT_DOUBLE_EQ(RoundUpTo(4, 1e12), 1e12);
}

TEST(TruncToLeadingDigit, KeepsTheLeadingDigit) {
  struct Case { double value, want; };
  const Case cases[] = {
      {4567, 4000}, {0.0456, 0.04}, {1000, 1000}, {9.99, 9}, {0.001, 0.001}, {7, 7},
      {1e-300, 1e-300}, {123456789012.0, 100000000000.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TruncToLeadingDigit(c.value), c.want) << c.value;
}

TEST(TruncToLeadingDigit, ZeroNegativeAndNonFinite) {
  EXPECT_EQ(TruncToLeadingDigit(0.0), 0.0);
  EXPECT_DOUBLE_EQ(TruncToLeadingDigit(-4567), -4000);
  EXPECT_THROW(TruncToLeadingDigit(std::numeric_limits<double>::quiet_NaN()), EConvertError);
  EXPECT_THROW(TruncToLeadingDigit(std::numeric_limits<double>::infinity()), EConvertError);
}

TEST(Comparisons, Tolerances) {
  EXPECT_TRUE(ValuesDiffer(1, 1.0001));
  EXPECT_FALSE(ValuesDiffer(1, 1.00009));
  EXPECT_TRUE(ValuesEqual(1, 1.00009));
  EXPECT_FALSE(ValuesEqual(1.0001, 1));
  EXPECT_TRUE(CurrencyDiffers(Currency(10.00), Currency(10.01)));
  EXPECT_FALSE(CurrencyDiffers(Currency(10.0000), Currency(10.0099)));
  EXPECT_TRUE(CurrencyEqual(Currency(-10.0099), Currency(-10.0)));
  EXPECT_FALSE(CurrencyEqual(Currency(10.01), Currency(10.00)));
}

TEST(MinMaxAndRange, Basics) {
  EXPECT_EQ(MinFloat(1.5, -2), -2);
  EXPECT_EQ(MaxFloat(1.5, -2), 1.5);
  EXPECT_EQ(MinInteger(3, 7), 3);
  EXPECT_EQ(MaxInteger(3, 7), 7);
  EXPECT_EQ(EnsureRangeFloat(5, 0, 10), 5);
  EXPECT_EQ(EnsureRangeFloat(-1, 0, 10), 0);
  EXPECT_EQ(EnsureRangeFloat(11, 0, 10), 10);
  EXPECT_EQ(EnsureRangeFloat(5, 8, 2), 8);  // the minimum is tested first
}

TEST(SumCurrencyArray, ExactSumAndOverflow) {
  const std::vector<Currency> values = {Currency(0.1), Currency(0.2), Currency(-0.3),
                                        Currency::FromRaw(1)};
  EXPECT_EQ(SumCurrencyArray(values).Raw(), 1);
  EXPECT_EQ(SumCurrencyArray({}).Raw(), 0);
  const std::vector<Currency> huge = {Currency::FromRaw(std::numeric_limits<std::int64_t>::max()),
                                      Currency::FromRaw(1)};
  EXPECT_THROW(SumCurrencyArray(huge), EKIVUException);
}

TEST(DeAnnualize, PeriodicRates) {
  EXPECT_NEAR(DeAnnualizeReturn(12.682503013196972, 12), 0.01, 1e-15);
  EXPECT_DOUBLE_EQ(DeAnnualizeReturn(6, 0), 0.06);
  EXPECT_DOUBLE_EQ(DeAnnualizeReturn(6, 1), 0.06);
  EXPECT_NEAR(DeAnnualizeRate(12.682503013196972L, 12), 0.01, 1e-15);
  EXPECT_DOUBLE_EQ(DeAnnualizeRate(6, -1), 0.06);
  EXPECT_NEAR(DeAnnualizeRate(5, 26), DeAnnualizeReturn(5, 26), 1e-15);
}

TEST(ProratedRaiseFactor, PartOfYearToRaiseMonth) {
  // Pay 6 of 12 before a raise in month 9: a quarter of the year.
  EXPECT_DOUBLE_EQ(ProratedRaiseFactor(6, 12, 9, 4), 1.0);
  // Pay 9 of 12 after a raise in month 3: the rest of the year plus the part up to the raise.
  EXPECT_DOUBLE_EQ(ProratedRaiseFactor(9, 12, 3, 4), 4 * (1 - 0.75 + 0.25));
  EXPECT_DOUBLE_EQ(ProratedRaiseFactor(6, 12, 6, 4), 0.0);
}

TEST(BilinearInterpolate, EdgesAndInterior) {
  // Corners c00=1, c01=3, c10=5, c11=11.
  EXPECT_EQ(BilinearInterpolate(0, 0, 1, 3, 5, 11), 1);
  EXPECT_EQ(BilinearInterpolate(-1, -1, 1, 3, 5, 11), 1);
  EXPECT_DOUBLE_EQ(BilinearInterpolate(0, 0.5, 1, 3, 5, 11), 2);
  EXPECT_DOUBLE_EQ(BilinearInterpolate(0.5, 0, 1, 3, 5, 11), 3);
  EXPECT_DOUBLE_EQ(BilinearInterpolate(0.5, 0.5, 1, 3, 5, 11), 5);  // a=3, b=7
  EXPECT_DOUBLE_EQ(BilinearInterpolate(1, 1, 1, 3, 5, 11), 11);
}

}  // namespace
}  // namespace kivu
