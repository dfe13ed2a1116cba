#include "calculators/annuity_comparison/register_lump_sum_annuity.h"

#include "calculators/annuity_comparison/annuity_comparison_window.h"
#include "calculators/annuity_comparison/model/annuity_comp_report_data.h"
#include "calculators/lump_sum_transfer/lump_sum_transfer_window.h"
#include "calculators/lump_sum_transfer/model/rollover_report_data.h"
#include "calculators/lump_sum_transfer/model/rollover_values.h"
#include "reports/pipeline/pipeline_catalogue.h"

namespace kivu {

void RegisterLumpSumAnnuityCalculators() {
  RolloverValues();
  TCalculateFormClassList& calculators = CalculateFormClasses();
  for (const TCalculateFormClass* cls : {&TfrmChildRollover::Class(), &TfrmChildAnnuityComp::Class()})
    if (calculators.IndexOf(cls) < 0) calculators.Add(*cls);
  static bool declared = false;
  if (declared) return;
  declared = true;
  report::RegisterPipelineDeclarations(TRolloverReportData::Declarations());
  report::RegisterPipelineDeclarations(TAnnuityCompReportData::Declarations());
}

}  // namespace kivu
