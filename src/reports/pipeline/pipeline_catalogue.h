#pragma once
// The pipelines every report data module offers templates, collected from
// each module's Declarations() by its registration function.
#include "reports/pipeline/pipeline.h"

namespace kivu::report {

void RegisterPipelineDeclarations(const PipelineDecls& aDecls);
const PipelineDecls& RegisteredPipelineDeclarations();

}  // namespace kivu::report
