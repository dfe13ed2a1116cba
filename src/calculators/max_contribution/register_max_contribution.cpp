#include "calculators/max_contribution/register_max_contribution.h"

#include "calculators/max_contribution/mea_setup_form.h"
#include "calculators/max_contribution/mea_window.h"
#include "calculators/max_contribution/model/mea_dm.h"
#include "calculators/max_contribution/model/mea_setup.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterMaxContributionCalculator() {
  static bool settingsRegistered = false;
  if (!settingsRegistered) {
    settingsRegistered = true;
    RegisterSetupClass<TMEASetup>(TMEASetup::SettingsName);
    report::RegisterPipelineDeclarations(TdmMEA::Declarations());
  }
  if (!FindSetupFormClass(TfrmSetupMEA::Class().ClassName())) RegisterSetupForm(TfrmSetupMEA::Class());
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmChildMEA::Class()) < 0) calculators.Add(TfrmChildMEA::Class());
}

}  // namespace kivu
