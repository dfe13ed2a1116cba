#pragma once
// Where a month's growth lies among a cash-value account's month factors,
// for the month loops that grow the accounts' plain months themselves
// (plain_cash_months.h).
#include <array>
#include <cstddef>

#include "model/accounts/retire_month_person_info.h"

namespace kivu {

// For each person's record of a month, the place of the month's growth
// among a cash-value account's month factors (28 to 31 days, common and
// leap year in turn), -1 for a month no loop makes: another length, or a
// record whose month span does not hold its date.
class TPlainMonthFactors {
public:
  void Note(const std::array<TRetireMonthPersonInfo, 2>& aMonths, int aHighCS) {
    // The record's fill worked the place out with the month.
    for (int cs = 0; cs <= aHighCS; ++cs)
      FPlace[static_cast<size_t>(cs)] = aMonths[static_cast<size_t>(cs)].MonthFactorPlace;
  }
  int Of(int aOwner) const { return FPlace[static_cast<size_t>(aOwner)]; }

private:
  std::array<int, 2> FPlace{-1, -1};
};

}  // namespace kivu
