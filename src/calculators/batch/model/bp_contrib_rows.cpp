#include "calculators/batch/model/bp_batch_calc.h"

namespace kivu {

// The contribution-analysis rows are not built yet: the client gets none.
void RunBatchPaycheckValues(TBatchCalcContext&, TRetireCalcs&, TPaycheck&, TBPClient&) {}

}  // namespace kivu
