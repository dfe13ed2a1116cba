#include "gap/windows/plan_and_chart_setup_forms.h"

#include "gap/windows/pension_series_colors.h"
#include "gap/windows/setup_pension_max.h"
#include "gap/windows/setup_pension_plans.h"

namespace kivu {

void RegisterPlanAndChartSetupForms() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupForm(TfrmSetupPensionPlans::Class());
  RegisterSetupForm(TfrmSetupPensionMax::Class());
  RegisterSetupForm(TfrmPensionSeriesColors::Class());
}

}  // namespace kivu
