#include "model/tax/kept_cents.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/tax/tax_rounding.h"

namespace kivu {
namespace {

// A kept rounding answers every pair as the rounding itself does, in any
// order: the same pair again, the same amount at another factor, another
// amount at the same factor, factors equal in value but not in their bits,
// halfway cents and amounts past the rounding's quick path.
TEST(KeptCents, EveryPairRoundsAsTheRoundingItselfInAnyOrder) {
  const auto raw = [](std::int64_t aRaw) { return Currency::FromRaw(aRaw); };
  const struct {
    Currency Amount;
    double Factor;
  } pairs[] = {
      // Made empty it holds (0, +0.0): asked first, and then with -0.0.
      {raw(0), 0.0},
      {raw(0), -0.0},
      {raw(12345678), 0.22},
      {raw(12345678), 0.22},
      {raw(12345678), 0.2200000000000001},
      {raw(12345679), 0.22},
      {raw(12345678), 0.22},
      {raw(-12345678), 0.22},
      // 0.125 at a factor of 1 and 0.135 at 1: halfway cents, ties to even.
      {raw(1250), 1.0},
      {raw(1350), 1.0},
      {raw(1250), 1.0},
      // Beyond ten billion dollars the rounding takes its exact path.
      {raw(std::int64_t{123456789012345678}), 0.37},
      {raw(std::int64_t{123456789012345678}), 0.37},
      {raw(std::int64_t{123456789012345678}), 0.38},
      {raw(5000000), 1.0 / 0.78},
      {raw(5000000), 1.0 / 0.76},
      {raw(5000000), 1.0 / 0.76},
      {raw(0), 0.0},
  };
  TKeptCents kept;
  int k = 0;
  for (const auto& pair : pairs) {
    const Currency expected = tax_detail::RoundToCents(pair.Amount.ToDouble() * pair.Factor);
    EXPECT_EQ(kept.Of(pair.Amount, pair.Factor).Raw(), expected.Raw()) << k;
    ++k;
  }
}

}  // namespace
}  // namespace kivu
