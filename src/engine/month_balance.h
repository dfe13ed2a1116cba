#pragma once
// The balance an account's entry of a month takes, as BalanceForDate(true,
// date) gives it, read inline from the account's last row when that row is
// the month's: the month loops book it for every paying account every
// month, mostly right after the account made or paid from that row.
#include "model/accounts/retire_account.h"
#include "model/projection/act_retire_months.h"

namespace kivu {

// The balance of the account's row of an earlier month than its last, as
// BalanceForDate(true, date) gives it: the tax-wise fills book into the
// months of a year already laid out, whose rows lie before the last. The
// row of the date is read by its place; a date between rows, or outside
// them, is asked the general way. The row is mostly the one the account
// has just paid from, which its rows hold as found.
[[gnu::noinline]] inline Currency EarlierMonthBalance(const TRetireAccount& aAccount, const TActRetireMonths& aRows,
                                                      TDateTime aDate) {
  if (aRows.FirstRowDate() <= aDate && aDate <= aRows.Last().Date()) {
    if (const TActRetireMonth* found = aRows.FoundRowOf(aDate)) return found->Balance();
    const int row = aRows.IndexOfDate(aDate);
    if (row >= 0) return aRows.Items(row)->Balance();
  }
  return aAccount.BalanceForDate(true, aDate);
}

[[gnu::always_inline]] inline Currency MonthBalance(const TRetireAccount& aAccount, TDateTime aDate) {
  const TActRetireMonths& rows = aAccount.MonthlyValues();
  if (!rows.IsEmpty()) {
    const TActRetireMonth& last = rows.Last();
    if (last.Date() == aDate && rows.FirstRowDate() <= aDate) return last.Balance();
    return EarlierMonthBalance(aAccount, rows, aDate);
  }
  return aAccount.BalanceForDate(true, aDate);
}

}  // namespace kivu
