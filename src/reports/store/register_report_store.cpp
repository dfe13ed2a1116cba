#include "reports/store/register_report_store.h"

#include "reports/pipeline/pipeline_catalogue.h"
#include "reports/store/custom_reports.h"
#include "reports/store/kivu_print_dm.h"
#include "settings/reports_setup.h"

namespace kivu {

void RegisterReportStoreServices() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  report::RegisterPipelineDeclarations(TdmKIVUPrint::Declarations());
  SetCustomReportsSupportPathSource(&TKIVUCustomReports::CustomSupportPath);
}

}  // namespace kivu
