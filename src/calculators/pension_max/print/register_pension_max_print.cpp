#include "calculators/pension_max/print/register_pension_max_print.h"

#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "reports/pipeline/pipeline_catalogue.h"

namespace kivu {

void RegisterPensionMaxReportData() {
  report::RegisterPipelineDeclarations(TdmPMaxCalcs::Declarations());
  report::RegisterPipelineDeclarations(TdmPMaxPrinting::Declarations());
}

}  // namespace kivu
