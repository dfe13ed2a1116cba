#include "calculators/batch/run/batch_paycheck_dm.h"

namespace kivu {

// Loading one client is not built yet: every row is skipped.
bool TdmBatchPaycheck::LoadBatchClient(TBPClient&, TPaycheck&, const TClientPersonPay&) { return false; }

void TdmBatchPaycheck::CalculateBatchClient(TBPClient&, TPaycheck&) {}

}  // namespace kivu
