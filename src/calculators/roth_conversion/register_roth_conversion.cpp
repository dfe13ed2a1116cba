#include "calculators/roth_conversion/register_roth_conversion.h"

#include "calculators/roth_conversion/model/roth_conversion_setup.h"
#include "calculators/roth_conversion/model/roth_report_data.h"
#include "calculators/roth_conversion/roth_conversion_window.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterRothConversionCalculator() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TSetupRothConversion>(TSetupRothConversion::SettingsName);
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmCalcRothConversion::Class()) < 0) calculators.Add(TfrmCalcRothConversion::Class());
  report::RegisterPipelineDeclarations(TdmRothCalcs::Declarations());
}

}  // namespace kivu
