#include "calculators/life_insurance/register_life_insurance.h"

#include "calculators/life_insurance/life_insurance_window.h"
#include "calculators/life_insurance/record/life_ins_needs_print.h"
#include "reports/pipeline/pipeline_catalogue.h"

namespace kivu {

void RegisterLifeInsuranceCalculator() {
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmLifeInsuranceNeeds::Class()) < 0) calculators.Add(TfrmLifeInsuranceNeeds::Class());
  report::RegisterPipelineDeclarations(TdmLifeInsNeeds::Declarations());
}

}  // namespace kivu
