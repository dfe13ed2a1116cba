#pragma once
// One projection run of a Gap Analysis window's calculation, then a DB
// account's payments month by month, for tests that compare the payments
// of runs made before and after an input change.
#include <vector>

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap/windows/gap_analysis_window.h"
#include "pension/db_account.h"
#include "shared/rtl/currency.h"

namespace kivu::test {

inline std::vector<Currency> DBPaymentsAfterRun(TfrmGapAnalysis& aGap, TDBAccount& aDB) {
  TRetireSavingValues& values = aGap.RetireCalcs()->RetireValues();
  values.Invalidate();
  values.RetireSavingsNeeded();
  std::vector<Currency> paid;
  for (const TActRetireMonth* row : aDB.OptionMonthlyValues(aDB.ActiveOptionIdx())) paid.push_back(row->TotalDist());
  return paid;
}

}  // namespace kivu::test
