#include "calculators/batch/register_batch_processing.h"

#include "calculators/batch/charts/bp_chart_picture.h"
#include "calculators/batch/charts/bp_gap_sum_chart_builder.h"
#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/record/bp_gap_sum_declarations.h"
#include "calculators/batch/record/bp_printing_declarations.h"
#include "calculators/batch/ui/register_batch_windows.h"
#include "calculators/batch/window/batch_paycheck_window.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterBatchProcessing() {
  RegisterSetupClass<TBPPrintingConfig>("BP_PRINTING");
  RegisterSetupClass<TBPLayoutConfig>("BP_LAYOUT");
  RegisterBatchSetupForms();
  // The batch report templates bind to the batch report data's pipelines.
  report::RegisterPipelineDeclarations(BPPrintingDeclarations());
  report::RegisterPipelineDeclarations(BPGapSumPrintDeclarations());
  // The report data module draws its live pictures through this source.
  RegisterBPChartPictures();
  // The participant benchmark's summary charts likewise.
  RegisterGapSumChartPictures();
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmChildBatchPaycheck::Class()) < 0) calculators.Add(TfrmChildBatchPaycheck::Class());
}

}  // namespace kivu
