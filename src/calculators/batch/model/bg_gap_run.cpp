#include "calculators/batch/model/bp_batch_calc.h"

namespace kivu {

// The gap run is not built yet: a client keeps the gap values it was loaded with.
void RunGapForClient(TBatchCalcContext&, TBPClient&, TPaycheck&, TRetireCalcs&) {}

}  // namespace kivu
