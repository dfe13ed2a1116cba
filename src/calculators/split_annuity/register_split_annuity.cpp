#include "calculators/split_annuity/register_split_annuity.h"

#include "calculators/split_annuity/model/ntier_setup.h"
#include "calculators/split_annuity/ntier_result_pages.h"
#include "calculators/split_annuity/ntier_setup_form.h"
#include "calculators/split_annuity/ntier_window.h"
#include "calculators/split_annuity/record/ntier_report_data.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterSplitAnnuityCalculator() {
  static bool settingsRegistered = false;
  if (!settingsRegistered) {
    settingsRegistered = true;
    RegisterSetupClass<TNTierAnnuitySetup>(TNTierAnnuitySetup::kSection);
    // The split annuity templates read the report data's pipelines.
    report::RegisterPipelineDeclarations(TdmNTierCalcs::Declarations());
  }
  if (!FindSetupFormClass(TfrmNTierConfig::Class().ClassName())) RegisterSetupForm(TfrmNTierConfig::Class());
  RegisterNTierPages();
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmCalcNTierAnnuity::Class()) < 0) calculators.Add(TfrmCalcNTierAnnuity::Class());
}

}  // namespace kivu
