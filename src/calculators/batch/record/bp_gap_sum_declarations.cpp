#include "calculators/batch/record/bp_gap_sum_declarations.h"

#include "calculators/batch/record/bp_gap_sum_print.h"

namespace kivu {

const report::PipelineDecls& BPGapSumPrintDeclarations() {
  // Read off a module without a layout: its pipelines are made with it.
  static const report::PipelineDecls decls = [] {
    report::PipelineDecls result;
    const TdmBPGapSumPrint module(nullptr);
    for (const report::Pipeline* pipeline : module.Pipelines().Items())
      result.push_back({pipeline->UserName(), pipeline->Fields()});
    return result;
  }();
  return decls;
}

}  // namespace kivu
