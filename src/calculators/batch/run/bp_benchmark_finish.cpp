#include "calculators/batch/run/bp_benchmark_finish.h"

namespace kivu {

// The finish is not built yet: the summary keeps the run's rows only.
void FinishParticipantBenchmark(const TBenchmarkFinishRun&) {}

}  // namespace kivu
