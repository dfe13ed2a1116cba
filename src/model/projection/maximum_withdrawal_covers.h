#pragma once
// Whether the later rows of an account's month rows let a row give an
// amount, known without the walk back over them: the re-requests of the
// accounts that pay from their rows ask it before each take.
#include "model/projection/act_retire_months.h"
#include "shared/rtl/currency.h"

namespace kivu {

// Whether rows.GetMaximumWithdrawal(aIndex) is aAmount or more, known
// without its walk, which discounts the last balance b back row by row
// (times each row's 1 / rate, rounded to the cent). With every rate 1 or
// more each step keeps at least its exact share less half a cent, so the
// walk gives at least b / (the rates' product) less half a cent a row;
// the product worked out in doubles is a hair off, which the relative
// margin covers many times over for any balance a Currency holds. Any
// rate below 1 (or not a number), or a margin too small, leaves it to the
// walk.
inline bool MaximumWithdrawalCovers(const TActRetireMonths& aRows, int aIndex, Currency aAmount) {
  const int last = aRows.Count() - 1;
  const int steps = last - aIndex;
  if (aIndex < 0 || steps <= 0 || steps > 100000) return false;
  const double balance = aRows.Last().Balance().ToDouble();
  if (!(balance > 0)) return false;
  double growth = 1;
  for (int i = aIndex + 1; i <= last; ++i) {
    const double rate = aRows.RowAt(i).MonthlyRate();
    if (!(rate >= 1)) return false;
    growth *= rate;
  }
  return balance / growth * (1 - 1e-9) - 0.006 * steps - 0.01 >= aAmount.ToDouble();
}

}  // namespace kivu
