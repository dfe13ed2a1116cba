#include "calculators/social_security/ss_calculator_window.h"

#include <QVBoxLayout>

#include "calculators/social_security/record/ss_reporting_dm.h"
#include "calculators/social_security/ss_page_host.h"
#include "calculators/social_security/ss_report_run.h"
#include "reports/pipeline/pipeline.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "reports/records/report_catalogue.h"

namespace kivu {

const TCalculateFormClass& TfrmEstSocialSecurity::Class() {
  static const TCalculateFormClassOf<TfrmEstSocialSecurity> c("TfrmEstSocialSecurity");
  return c;
}

TfrmEstSocialSecurity::TfrmEstSocialSecurity(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  FfrmCalcs = std::make_unique<TfrmSocialSecurityCalc>(this);
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  layout->addWidget(FfrmCalcs.get(), 1);
  FfrmCalcs->show();
  FfrmCalcs->OnPrintStatusChanged = [this] { DoPrintStatusChanged(); };
  FfrmCalcs->OnViewChange = [this](QObject* aSender) { DoViewChange(aSender); };
}

TfrmEstSocialSecurity::~TfrmEstSocialSecurity() {
  DisconnectChildSignals();
  FfrmCalcs.reset();
}

void TfrmEstSocialSecurity::LoadClient(bool&) { FfrmCalcs->LoadClient(); }

void TfrmEstSocialSecurity::SaveClient() { FfrmCalcs->SaveClient(); }

bool TfrmEstSocialSecurity::DataChanged() const { return FfrmCalcs->HasDataChanged(); }

void TfrmEstSocialSecurity::SetupDataChanged(const TSetupChangedDataSet& aChanged) {
  TCalculateForm::SetupDataChanged(aChanged);
  if (aChanged.Contains(scdSSMaxModels)) FfrmCalcs->SetupDataChanged();
}

void TfrmEstSocialSecurity::SkinChanged() {
  TCalculateForm::SkinChanged();
  FfrmCalcs->SkinChanged();
}

bool TfrmEstSocialSecurity::HasCapture() const { return FfrmCalcs->HasCapture(); }

void TfrmEstSocialSecurity::GetCapture(kui::TCaptureList& aCapture) { FfrmCalcs->GetCapture(aCapture); }

bool TfrmEstSocialSecurity::PrintAvailable() const {
  return TCalculateForm::PrintAvailable() && FfrmCalcs->AllowPrinting();
}

void TfrmEstSocialSecurity::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(), "Tarnwell Social Security");
}

TKIVUReportEnabled TfrmEstSocialSecurity::GetEnableReport(const std::string&, const std::string&, std::string&,
                                                         std::vector<std::string>&) {
  return treTrue;
}

bool TfrmEstSocialSecurity::PreparePrint() { return FfrmCalcs->PreparePrint(); }

void TfrmEstSocialSecurity::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus,
                                        TPrintGetCancel aGetPrintCancelled, TKIVUReportInfoProc aGetReportInfo) {
  TCalculateForm::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  // Every run rebuilds the report's scenarios from the calculator's lists.
  if (!FfrmCalcs->PreparePrint()) return;
  if (TdmSSReporting* data = FfrmCalcs->ReportData()) {
    TReportsSetup* reports = ReportSetup();
    const TReportDef def = reports ? reports->ReportDefs().ActiveDef() : TReportDefs::DefaultDef();
    data->SetHeadingColor(static_cast<std::uint32_t>(def.HeaderFontColor));
  }
  FfrmCalcs->BeforePrint(SSPrintRunOf(aGetReportInfo));
}

void TfrmEstSocialSecurity::AddReportPipelines(report::PipelineSet& aPipelines) {
  if (TdmSSReporting* data = FfrmCalcs->ReportData())
    for (report::Pipeline* pipeline : data->Pipelines()) aPipelines.Add(*pipeline);
}

}  // namespace kivu
