#pragma once
// Record tests of report pipelines; a missing pipeline gives 0 and false.
#include "reports/pipeline/pipeline.h"

namespace kivu {

int GetDBPipelineRecordCount(const report::Pipeline* aPipeline);
bool IsLastRecord(const report::Pipeline* aPipeline);
bool IsFirstRecord(const report::Pipeline* aPipeline);

}  // namespace kivu
