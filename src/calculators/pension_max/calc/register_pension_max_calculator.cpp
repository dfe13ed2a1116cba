#include "calculators/pension_max/calc/register_pension_max_calculator.h"

#include "calculators/pension_max/calc/pension_max_calc_window.h"
#include "calculators/pension_max/calc/pmax_data_insurance.h"
#include "calculators/pension_max/calc/pmax_data_personal.h"
#include "calculators/pension_max/calc/pmax_data_retire_plan.h"
#include "calculators/pension_max/pages/db_pension_max_page.h"

namespace kivu {

void RegisterPensionMaxCalculator() {
  // The Pension Max sub-pages and the Gap Analysis result page that hosts them.
  RegisterPensionMaxPage();
  RegisterPMaxDataFrames(TfrmPMaxDataPersonal::Class());
  RegisterPMaxDataFrames(TfrmPMaxDataRetirePlan::Class());
  RegisterPMaxDataFrames(TfrmPMaxDataInsurance::Class());
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmPensionMaxCalc::Class()) < 0) calculators.Add(TfrmPensionMaxCalc::Class());
}

}  // namespace kivu
