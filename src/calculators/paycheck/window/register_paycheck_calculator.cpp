#include "calculators/paycheck/window/register_paycheck_calculator.h"

#include "calculators/paycheck/projection/register_pay_proj_frames.h"
#include "calculators/paycheck/window/pay_calc_window.h"
#include "paycheck/print_data/pay_print_dm.h"

namespace kivu {

void RegisterPaycheckCalculator() {
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmPayCalc::Class()) < 0) calculators.Add(TfrmPayCalc::Class());
  RegisterPayProjCalcFrames();
  // The paycheck report data's pipelines, for the template checks.
  RegisterPayPrintPipelines();
}

}  // namespace kivu
