#include "model/accum/new_account_defaults.h"

namespace kivu {
namespace {
TNewAccountDefaultsSource& Source() {
  static TNewAccountDefaultsSource source;
  return source;
}
}  // namespace

void SetNewAccountDefaultsSource(TNewAccountDefaultsSource aSource) { Source() = std::move(aSource); }

std::optional<TNewAccountDefaults> NewAccountDefaults(TRetirePayoutMethodSet aExclude) {
  if (!Source()) return std::nullopt;
  return Source()(aExclude);
}

}  // namespace kivu
