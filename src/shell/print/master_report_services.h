#pragma once
// The report centre's run services over the main data module: the open
// client and the adviser, the module's print preparation, its common
// pipelines and the client database.
#include "ui/report_centre/report_generation.h"

namespace kivu {

class TdmMaster;

class TMasterReportRunServices : public TReportRunServices {
public:
  explicit TMasterReportRunServices(TdmMaster& aMaster) : FMaster(aMaster) {}
  TReportClientNames Client() const override;
  std::string AdviserFullName() const override;
  void BeforePrint() override;
  void AddCommonPipelines(report::PipelineSet& aPipelines) override;
  void AddWindowPipelines(TfrmKIVUPrintable* aWindow, report::PipelineSet& aPipelines) override;
  TDBAccess* ClientDB() override;

private:
  TdmMaster& FMaster;
};

}  // namespace kivu
