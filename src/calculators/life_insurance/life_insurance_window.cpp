#include "calculators/life_insurance/life_insurance_window.h"

#include <QVBoxLayout>

#include "calculators/life_insurance/life_ins_needs_frame.h"
#include "calculators/life_insurance/record/life_ins_need_dm.h"
#include "calculators/life_insurance/record/life_ins_needs_print.h"
#include "datamodules/master_dm.h"
#include "reports/pipeline/pipeline.h"
#include "reports/records/report_catalogue.h"
#include "shared/text_utils.h"
#include "ui/framework/capture_list.h"

namespace kivu {

const TCalculateFormClass& TfrmLifeInsuranceNeeds::Class() {
  static const TCalculateFormClassOf<TfrmLifeInsuranceNeeds> cls("TfrmLifeInsuranceNeeds");
  return cls;
}

TfrmLifeInsuranceNeeds::TfrmLifeInsuranceNeeds(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner), FFrame(new TframeLifeInsNeeds(this)) {
  if (MasterDMCreated()) FRecordDM = std::make_unique<TLifeInsNeedDM>(GetMasterDM().DBAccess());
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  layout->addWidget(FFrame, 1);
  ConfigControls(FFrame);
  // Children's editors made later get the same configuration.
  FFrame->OnAfterNewEditors = [this] { ConfigControls(FFrame); };
}

TfrmLifeInsuranceNeeds::~TfrmLifeInsuranceNeeds() = default;

void TfrmLifeInsuranceNeeds::LoadClient(bool& aContinue) {
  aContinue = true;
  const std::string text = FRecordDM ? FRecordDM->LoadData(GetMasterDM().ClientID()) : std::string();
  FFrame->LoadData(TLifeInsNeedRecord::FromText(text));
}

void TfrmLifeInsuranceNeeds::SaveClient() {
  TCalculateForm::SaveClient();
  const std::string text = FFrame->SaveData().ToText();
  if (FRecordDM) FRecordDM->SaveData(GetMasterDM().ClientID(), text);
}

bool TfrmLifeInsuranceNeeds::DataChanged() const { return FFrame->DataChanged(); }

void TfrmLifeInsuranceNeeds::ClearDataChangeFlag() { FFrame->ClearDataChanged(); }

void TfrmLifeInsuranceNeeds::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(), ClassGetName());
}

TKIVUReportEnabled TfrmLifeInsuranceNeeds::GetEnableReport(const std::string& aReportType, const std::string&,
                                                           std::string&, std::vector<std::string>&) {
  return SameText(aReportType, ReportType()) ? treTrue : treFalse;
}

bool TfrmLifeInsuranceNeeds::PreparePrint() {
  if (MasterDMCreated()) GetMasterDM().SetReportCaption(GetReportCaption());
  FFrame->PreparePrint();
  return true;
}

void TfrmLifeInsuranceNeeds::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FFrame->PrintData().Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmLifeInsuranceNeeds::GetCapture(kui::TCaptureList& aCapture) { aCapture.Add(reinterpret_cast<std::uintptr_t>(FFrame), "Life Insurance"); }

}  // namespace kivu
