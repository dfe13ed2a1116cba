#pragma once
// TRetireAccount::MayPayOnReRequestNow for the re-request passes, which ask
// it of every account they walk past in every month still short: inlined
// there, where the virtual call cost more than the question. Kept out of
// retire_account.h, which does not know the rows.
#include "model/accounts/retire_account.h"
#include "model/projection/act_retire_months.h"

namespace kivu {

// The answer of an account whose request pays from its rows (savings and
// defined-contribution accounts): a request looks for its row among two or
// more and takes no more than the last row's balance allows, so once that
// is spent every request takes nothing and changes nothing.
inline bool RowsMayPayOnReRequest(const TActRetireMonths& aRows) {
  return aRows.Count() >= 2 && aRows.Last().Balance() > Currency();
}

inline bool TRetireAccount::MayPayOnReRequestNow() {
  if (!FReRequestPaysFromRows) return MayPayOnReRequest();
  return RowsMayPayOnReRequest(*FMonthlyValues);
}

// The rows are made with the account and freed with it, and a kind notes
// that it pays from them in its constructor.
inline const TActRetireMonths* TRetireAccount::ReRequestPayingRows() const {
  return FReRequestPaysFromRows ? FMonthlyValues.get() : nullptr;
}

}  // namespace kivu
