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
    for (int cs = 0; cs <= aHighCS; ++cs) {
      const TRetireMonthPersonInfo& month = aMonths[static_cast<size_t>(cs)];
      const auto length = static_cast<unsigned>(month.DaysFromStart - 28);
      const bool dated = month.Date >= -693593.0 && month.Date < 2958466.0;
      FPlace[static_cast<size_t>(cs)] =
          length < 4 && dated && month.MonthSpan.Holds(static_cast<int>(month.Date))
              ? static_cast<int>(length * 2 + (month.LeapYear ? 1 : 0))
              : -1;
    }
  }
  int Of(int aOwner) const { return FPlace[static_cast<size_t>(aOwner)]; }

private:
  std::array<int, 2> FPlace{-1, -1};
};

}  // namespace kivu
