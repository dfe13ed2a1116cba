#include "gap/windows/pension_max_and_chart_setup_forms.h"

#include "gap/windows/pension_series_colors.h"
#include "gap/windows/setup_pension_max.h"

namespace kivu {

void RegisterPensionMaxAndChartSetupForms() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupForm(TfrmSetupPensionMax::Class());
  RegisterSetupForm(TfrmPensionSeriesColors::Class());
}

}  // namespace kivu
