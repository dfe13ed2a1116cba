#include "ui/report_centre/store_report_loader.h"

#include "reports/records/report_catalogue.h"
#include "reports/store/kivu_print_dm.h"
#include "ui/framework/printable_form.h"

namespace kivu {

void LoadStoreReports(TdmKIVUPrint& aStore, TKIVUCalculatorReport& aEntry) {
  aStore.LoadDBReports(aEntry, WindowReportFilter(aEntry.Calculator()), false, aEntry.ReportType());
}

void LoadAllStoreReports(TdmKIVUPrint& aStore, TKIVUCalculatorReport& aEntry) {
  aStore.LoadDBReports(aEntry, {}, true, aEntry.ReportType());
}

}  // namespace kivu
