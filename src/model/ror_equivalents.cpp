#include "model/ror_equivalents.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "model/model_constants.h"
#include "model/model_exceptions.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

TROREquivalent::TROREquivalent(double aROR) : FROR(aROR) {
  // Below -100 % the base of the power is negative and every factor would be
  // NaN, which then poisons every balance it touches.
  if (!(aROR >= -100.0))
    throw EPensionRangeException(Format("A rate of return of %g%% is out of range (the lowest is -100%%).", {aROR}));
  for (int leap = 0; leap <= 1; ++leap) {
    const double daily = std::pow(1.0 + aROR * 0.01, 1.0 / (leap ? 366.0 : 365.0));
    FDailyRORs[static_cast<std::size_t>(leap)] = daily;
    for (int days = MIN_MULTIDAY_DAYS; days <= MAX_MULTIDAY_DAYS; ++days)
      FMonthlyRORs[static_cast<std::size_t>(days - MIN_MULTIDAY_DAYS)][static_cast<std::size_t>(leap)] =
          std::pow(daily, days);
  }
}

double TROREquivalent::PeriodROR(int aDays, bool aLeapYear) const {
  const auto leap = static_cast<std::size_t>(aLeapYear ? 1 : 0);
  if (aDays >= MIN_MULTIDAY_DAYS && aDays <= MAX_MULTIDAY_DAYS)
    return FMonthlyRORs[static_cast<std::size_t>(aDays - MIN_MULTIDAY_DAYS)][leap];
  return std::pow(FDailyRORs[leap], aDays);
}

std::shared_ptr<const TROREquivalent> SharedROREquivalent(double aROR) {
  // A run uses a handful of rates; a few more cover the pre- and
  // post-retirement rates of several households in turn.
  constexpr std::size_t kKept = 16;
  thread_local std::vector<std::shared_ptr<const TROREquivalent>> kept;
  const auto bits = std::bit_cast<std::uint64_t>(aROR);
  const auto it = std::find_if(kept.begin(), kept.end(), [bits](const auto& aTable) {
    return std::bit_cast<std::uint64_t>(aTable->ROR()) == bits;
  });
  if (it != kept.end()) {
    std::rotate(kept.begin(), it, it + 1);  // the most recent first
    return kept.front();
  }
  auto table = std::make_shared<const TROREquivalent>(aROR);
  if (kept.size() == kKept) kept.pop_back();
  kept.insert(kept.begin(), table);
  return table;
}

TROREquivalent& TROREquivalents::Items(int aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) throw EListError("Argument out of range");
  return *FItems[static_cast<std::size_t>(aIndex)];
}

int TROREquivalents::IndexOf(double aROR) const {
  for (int i = 0; i < Count(); ++i)
    if (!ValuesDiffer(FItems[static_cast<std::size_t>(i)]->ROR(), aROR)) return i;
  return -1;
}

TROREquivalent& TROREquivalents::GetRates(double aROR) {
  const int index = IndexOf(aROR);
  if (index >= 0) return *FItems[static_cast<std::size_t>(index)];
  FItems.push_back(std::make_unique<TROREquivalent>(aROR));
  return *FItems.back();
}

double TROREquivalents::GetRates(int aDays, bool aLeapYear, double aROR) {
  return GetRates(aROR).PeriodROR(aDays, aLeapYear);
}

}  // namespace kivu
