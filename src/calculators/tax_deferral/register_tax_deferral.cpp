#include "calculators/tax_deferral/register_tax_deferral.h"

#include "calculators/tax_deferral/model/tax_deferral_setup.h"
#include "calculators/tax_deferral/record/tax_deferral_print.h"
#include "calculators/tax_deferral/tax_deferral_window.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterTaxDeferralCalculator() {
  RegisterSetupClass<TTaxDeferralSetup>(TTaxDeferralSetup::SetupName);
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmChildTaxDeferral::Class()) < 0) calculators.Add(TfrmChildTaxDeferral::Class());
  report::RegisterPipelineDeclarations(TdmTaxDeferralPrint::Declarations());
}

}  // namespace kivu
