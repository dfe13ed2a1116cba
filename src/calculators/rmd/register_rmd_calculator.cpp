#include "calculators/rmd/register_rmd_calculator.h"

#include "calculators/rmd/model/rmd_dm.h"
#include "calculators/rmd/model/rmd_setup.h"
#include "calculators/rmd/rmd_calculator_window.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterRMDCalculator() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TRMDSetup>(TRMDSetup::SettingsName);
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmRMDCalculator::Class()) < 0) calculators.Add(TfrmRMDCalculator::Class());
  report::RegisterPipelineDeclarations(TdmRMD::Declarations());
}

}  // namespace kivu
