#pragma once
// The balance an account's entry of a month takes, as BalanceForDate(true,
// date) gives it, read inline from the account's last row when that row is
// the month's: the month loops book it for every paying account every
// month, mostly right after the account made or paid from that row.
#include "model/accounts/retire_account.h"
#include "model/projection/act_retire_months.h"

namespace kivu {

[[gnu::always_inline]] inline Currency MonthBalance(const TRetireAccount& aAccount, TDateTime aDate) {
  const TActRetireMonths& rows = aAccount.MonthlyValues();
  if (!rows.IsEmpty()) {
    const TActRetireMonth& last = rows.Last();
    if (last.Date() == aDate && rows.FirstRowDate() <= aDate) return last.Balance();
  }
  return aAccount.BalanceForDate(true, aDate);
}

}  // namespace kivu
