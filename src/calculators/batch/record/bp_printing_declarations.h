#pragma once
// The pipelines and fields the batch report templates may read, by the
// names templates use; without the batch model, for the template checks.
#include "reports/pipeline/pipeline.h"

namespace kivu {

const report::PipelineDecls& BPPrintingDeclarations();

}  // namespace kivu
