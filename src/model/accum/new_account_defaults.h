#pragma once
// What a new savings account starts with: the payout method and rates of
// the new-client defaults. The defaults live with the gap settings, which
// install their source at start-up; without one a new account keeps the
// values its constructor gives.
#include <functional>
#include <optional>

#include "model/model_enums.h"

namespace kivu {

struct TNewAccountDefaults {
  TRetirePayoutMethod PayoutMethod = rpmAsNeeded;
  double PreRetireROR = 0;   // percent
  double RetireROR = 0;      // percent
  double PayoutPercent = 0;  // percent
};

// aExclude: the payout methods the new account cannot take.
// The source answers nothing when it has no defaults to give.
using TNewAccountDefaultsSource = std::function<std::optional<TNewAccountDefaults>(TRetirePayoutMethodSet aExclude)>;

// An empty function removes the source.
void SetNewAccountDefaultsSource(TNewAccountDefaultsSource aSource);
std::optional<TNewAccountDefaults> NewAccountDefaults(TRetirePayoutMethodSet aExclude);

}  // namespace kivu
