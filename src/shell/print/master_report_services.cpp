#include "shell/print/master_report_services.h"

#include "db/access/db_dataset.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "settings/agent_setup.h"
#include "ui/framework/printable_form.h"

namespace kivu {

TReportClientNames TMasterReportRunServices::Client() const {
  TReportClientNames names;
  TDBDataSet& master = FMaster.dsqMaster();
  // A closed or empty master set means no client is open.
  if (FMaster.ClientID() <= 0 || !master.Active() || master.IsEmpty()) return names;
  names.ClientID = FMaster.ClientID();
  names.ImportID = master.FieldByName("ImportID").AsString();
  names.FirstName = master.FieldByName("FirstName").AsString();
  names.LastName = master.FieldByName("LastName").AsString();
  names.ClientName = FMaster.ClientName();
  return names;
}

std::string TMasterReportRunServices::AdviserFullName() const { return FMaster.ReportAdviserFullName(); }

void TMasterReportRunServices::BeforePrint() { FMaster.BeforePrint(); }

void TMasterReportRunServices::AddCommonPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FMaster.ReportPipelines()) aPipelines.Add(*pipeline);
}

void TMasterReportRunServices::AddWindowPipelines(TfrmKIVUPrintable* aWindow, report::PipelineSet& aPipelines) {
  if (aWindow) aWindow->AddReportPipelines(aPipelines);
}

TDBAccess* TMasterReportRunServices::ClientDB() { return &FMaster.DBAccess(); }

}  // namespace kivu
