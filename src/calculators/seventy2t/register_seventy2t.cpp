#include "calculators/seventy2t/register_seventy2t.h"

#include "calculators/seventy2t/model/seventy2t_setup.h"
#include "calculators/seventy2t/record/seventy2t_report_data.h"
#include "calculators/seventy2t/seventy2t_pages.h"
#include "calculators/seventy2t/seventy2t_setup_form.h"
#include "calculators/seventy2t/seventy2t_window.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterSeventy2tCalculator() {
  static bool settingsRegistered = false;
  if (!settingsRegistered) {
    settingsRegistered = true;
    RegisterSetupClass<T72tSetup>("72t");
    // The 72(t) report templates read the report data's pipelines.
    report::RegisterPipelineDeclarations(T72tReportData::Declarations());
  }
  if (!FindSetupFormClass(Tfrm72tSetup::Class().ClassName())) RegisterSetupForm(Tfrm72tSetup::Class());
  Register72tPages();
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmChild72t::Class()) < 0) calculators.Add(TfrmChild72t::Class());
}

}  // namespace kivu
