#pragma once
// The pipelines and fields the participant benchmark's report templates may
// read: every pipeline of the benchmark's report data, by its name.
#include "reports/pipeline/pipeline.h"

namespace kivu {

const report::PipelineDecls& BPGapSumPrintDeclarations();

}  // namespace kivu
