#pragma once
// The shortfall of a need against the income that counts toward it: 0
// within ten cents either way, negative for income above the need.
#include "shared/rtl/currency.h"

namespace kivu {

inline Currency ShortfallOutsideBand(Currency aShortfall) {
  // Ten cents, made at compile time: the band is read on every shortfall
  // question of the loops.
  constexpr Currency band = Currency::FromRaw(Currency::kScale / 10);
  if (aShortfall >= -band && aShortfall <= band) return Currency();
  return aShortfall;
}

}  // namespace kivu
