#include "calculators/college_funding/register_college_funding.h"

#include "calculators/college_funding/college_funding_window.h"
#include "calculators/college_funding/college_result_pages.h"
#include "calculators/college_funding/college_setup_page.h"
#include "calculators/college_funding/model/college_setup.h"
#include "calculators/college_funding/model/college_report_data.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterCollegeFundingCalculator() {
  RegisterSetupClass<TCollegeSetup>(TCollegeSetup::SectionName);
  RegisterSetupForm(TfrmSetupColleges::Class());
  RegisterCollegeFundingPages();
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmChildCollegeFunding::Class()) < 0) calculators.Add(TfrmChildCollegeFunding::Class());
  // The college funding report template reads the report data's pipelines.
  report::RegisterPipelineDeclarations(TCollegeReportData::Declarations());
}

}  // namespace kivu
