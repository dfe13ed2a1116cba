#pragma once
// TRetireAccount::MayPayOnReRequestNow for the re-request passes, which ask
// it of every account they walk past in every month still short: inlined
// there, where the virtual call cost more than the question. Kept out of
// retire_account.h, which does not know the rows.
#include "model/accounts/retire_account.h"
#include "model/projection/act_retire_months.h"

namespace kivu {

inline bool TRetireAccount::MayPayOnReRequestNow() {
  if (!FReRequestPaysFromRows) return MayPayOnReRequest();
  // As the kinds' final override answers it.
  const TActRetireMonths& rows = *FMonthlyValues;
  return rows.Count() >= 2 && rows.Last().Balance() > Currency();
}

}  // namespace kivu
