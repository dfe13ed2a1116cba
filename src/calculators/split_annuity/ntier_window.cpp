#include "calculators/split_annuity/ntier_window.h"

#include <cmath>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculators/split_annuity/model/ntier_calc.h"
#include "calculators/split_annuity/model/ntier_setup.h"
#include "calculators/split_annuity/ntier_input_form.h"
#include "calculators/split_annuity/ntier_result_pages.h"
#include "calculators/split_annuity/ntier_setup_form.h"
#include "calculators/split_annuity/record/ntier_annuity_data.h"
#include "calculators/split_annuity/record/ntier_report_data.h"
#include "reports/pipeline/pipeline.h"
#include "reports/engine/report_graphics.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "reports/records/report_catalogue.h"
#include "shared/text_utils.h"
#include "ui/framework/capture_list.h"

namespace kivu {

namespace {
bool HasProperty(const std::vector<std::string>& aProperties, const char* aWord) {
  for (const std::string& property : aProperties)
    if (SameText(Trim(property), aWord)) return true;
  return false;
}
}  // namespace

TframeNTierAnnuity::TframeNTierAnnuity(QWidget* aOwner, TNTierAnnuitySetup* aSetup)
    : QWidget(aOwner),
      FCalcs(std::make_unique<TNTierCalcClass>()),
      FReport(std::make_unique<TdmNTierCalcs>(*FCalcs, aSetup)) {
  setObjectName("frameNTierAnnuity");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FTabs = new QTabWidget(this);
  FTabs->setObjectName("pgctrlCalcs");
  FInput = new TfrmNTierAnnuityInput(FTabs, *FCalcs, aSetup);
  FInput->setProperty("helpContext", 62700);
  FTabs->addTab(FInput, QStringLiteral("Data"));
  FCalcPages = new QTabWidget(FTabs);
  FCalcPages->setObjectName("pgctrlCalcPages");
  FCalcPages->setProperty("helpContext", 62800);
  FTabs->addTab(FCalcPages, QStringLiteral("Calculations"));
  layout->addWidget(FTabs, 1);

  FFooter = new QWidget(this);
  FFooter->setObjectName("pnlProspectusFooter");
  FFooter->setFixedHeight(24);
  auto* footerLayout = new QHBoxLayout(FFooter);
  footerLayout->setContentsMargins(4, 0, 0, 0);
  auto* caption = new QLabel(QStringLiteral("A prospectus must be included with the printed illustration."), FFooter);
  caption->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  footerLayout->addWidget(caption, 1);
  FHideFooter = new QPushButton(QStringLiteral("\u00D7"), FFooter);
  FHideFooter->setObjectName("btnHideProspectusMsg");
  FHideFooter->setFlat(true);
  FHideFooter->setFixedSize(24, 24);
  footerLayout->addWidget(FHideFooter);
  layout->addWidget(FFooter);
  FFooter->setVisible(false);

  FInput->OnDOBChanged = [this] {
    if (OnDOBChanged) OnDOBChanged();
  };
  FInput->OnStatusChanged = [this] { UpdateTabStatus(); };
  connect(FHideFooter, &QPushButton::clicked, this, [this] {
    FShowProspectusMsg = false;
    UpdateTabStatus();
  });
  connect(FTabs, &QTabWidget::currentChanged, this, [this](int aIndex) {
    if (aIndex == 1) CalcsShown();
    if (OnCalcTabStatusChanged) OnCalcTabStatusChanged();
  });
  FTabs->setCurrentIndex(0);
}

TframeNTierAnnuity::~TframeNTierAnnuity() {
  // The pages and the input form read the model: they go first.
  delete FTabs;
}

void TframeNTierAnnuity::LoadData(const std::string& aText) {
  FInput->LoadData(aText);
  UpdateTabStatus();
}

std::string TframeNTierAnnuity::SaveData() { return FInput->SaveData(); }
TDateTime TframeNTierAnnuity::DOB() const { return FInput->DOB(); }
void TframeNTierAnnuity::SetDOB(TDateTime aValue) {
  FInput->SetDOB(aValue);
  UpdateTabStatus();
}
void TframeNTierAnnuity::SetSaveLoadDOB(bool aValue) { FInput->SetSaveLoadDOB(aValue); }
bool TframeNTierAnnuity::DataChanged() const { return FInput->DataChanged(); }
bool TframeNTierAnnuity::CalcTabActive() const { return FTabs->currentIndex() == 1; }
bool TframeNTierAnnuity::HasVariableAnnuity() const { return FCalcs->UsesVariableAnnuity(); }
bool TframeNTierAnnuity::HasSurrenderFees() const { return FCalcs->HasSurrenderFees(); }

void TframeNTierAnnuity::SkinChanged() {
  for (TframeNTierBaseCalcs* page : FPages) page->SkinChanged();
}

void TframeNTierAnnuity::GetReportGraphics(TKIVUReportGraphics& aGraphics) {
  for (int g = 0; g < aGraphics.Count(); ++g)
    for (TframeNTierBaseCalcs* page : FPages)
      if (page->GetReportGraphic(aGraphics.Items(g), FReport->PrintingDetailChartZeroReturn())) break;
}

void TframeNTierAnnuity::PreparePrint() {
  const TNTierDisplayOptions options = FInput->Options();
  FReport->ShowTierYears = options.ShowStartEndYears;
  FReport->ShowTierAges = options.ShowStartEndAge;
  FReport->ShowMonthlyIncome = options.ShowMonthlyIncome;
  FReport->ShowFutureBalance = options.ShowFutureBalance;
  FReport->ShowExclusionRatio = options.ShowExclusionRatio;
  FReport->ShowPreTaxInRpt = false;
  FReport->ShowAfterTaxInRpt = true;
  FReport->PreparePrint();
}

void TframeNTierAnnuity::UpdateTabStatus() {
  FTabs->setTabEnabled(1, FInput->CalcsReady());
  FFooter->setVisible(FShowProspectusMsg && FCalcs->UsesVariableAnnuity());
}

void TframeNTierAnnuity::CreatePages() {
  FCreatedCalcPages = true;
  FPages.clear();
  while (FCalcPages->count() > 0) delete FCalcPages->widget(0);
  for (const TNTierPageClass& pageClass : NTierPageClasses()) {
    if (!pageClass.PageVisible()) continue;
    std::unique_ptr<TframeNTierBaseCalcs> page = pageClass.Create(FCalcPages, *FCalcs);
    FPages.push_back(page.get());
    FCalcPages->addTab(page.release(), QString::fromStdString(pageClass.PageName));
  }
  FCalcPages->setCurrentIndex(0);
}

void TframeNTierAnnuity::CalcsShown() {
  if (!FCreatedCalcPages) CreatePages();
  for (TframeNTierBaseCalcs* page : FPages) page->UpdateDisplay();
}

const TCalculateFormClass& TfrmCalcNTierAnnuity::Class() {
  static const TCalculateFormClassOf<TfrmCalcNTierAnnuity> cls("TfrmCalcNTierAnnuity");
  return cls;
}

std::string TfrmCalcNTierAnnuity::ClassGetName() {
  const TNTierAnnuitySetup* setup = NTierAnnuitySetup();
  return NTierCalcNameText(setup ? setup->CalcNameType : ntcnSplitAnnuity);
}

std::string TfrmCalcNTierAnnuity::CoverTitle() const {
  return NTierReportNameText(FSetup ? FSetup->CalcNameType : ntcnSplitAnnuity);
}

TfrmCalcNTierAnnuity::TfrmCalcNTierAnnuity(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner), FSetup(NTierAnnuitySetup()), FFrame(new TframeNTierAnnuity(this, FSetup)) {
  setWindowTitle(QString::fromStdString(ClassGetName()));
  setProperty("helpContext", 62600);
  if (MasterDMCreated()) FData = std::make_unique<TNTierAnnuityData>(GetMasterDM().DBAccess());
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  layout->addWidget(FFrame, 1);
  ConfigControls(FFrame);
  FFrame->SetSaveLoadDOB(false);
  FFrame->OnDOBChanged = [this] { DOBChanged(); };
  FFrame->OnCalcTabStatusChanged = [this] { DoPrintStatusChanged(); };
}

TfrmCalcNTierAnnuity::~TfrmCalcNTierAnnuity() {
  delete FFrame;
  FFrame = nullptr;
}

void TfrmCalcNTierAnnuity::CopyClientDOB() {
  if (!MasterDMCreated()) return;
  const TDateTime dob = GetMasterDM().ClientDOB();
  if (dob > 0) FFrame->SetDOB(std::floor(dob));
}

void TfrmCalcNTierAnnuity::LoadClient(bool& aContinue) {
  (void)aContinue;
  CopyClientDOB();
  const std::string text = FData ? FData->LoadData(GetMasterDM().ClientID()) : std::string();
  FFrame->LoadData(text);
  CopyClientDOB();
}

void TfrmCalcNTierAnnuity::SaveClient() {
  TCalculateForm::SaveClient();
  if (!FFrame || !FData) return;
  FData->SaveData(GetMasterDM().ClientID(), FFrame->SaveData());
}

bool TfrmCalcNTierAnnuity::DataChanged() const { return FFrame && FFrame->DataChanged(); }

void TfrmCalcNTierAnnuity::showEvent(QShowEvent* aEvent) {
  TCalculateForm::showEvent(aEvent);
  CopyClientDOB();
}

void TfrmCalcNTierAnnuity::DOBChanged() {
  if (!MasterDMCreated()) return;
  TDBDataSet& client = GetMasterDM().dsqClient();
  if (!client.Active() || client.IsEmpty()) return;
  TDataSetField& field = client.FieldByName("DOB");
  const TDateTime dob = FFrame->DOB();
  if (dob <= 0) return;
  if (!field.IsNull() && std::fabs(field.AsDateTime() - dob) <= 0.0001) return;
  if (client.State() != dsEdit && client.State() != dsInsert) client.Edit();
  field.SetAsDateTime(dob);
}

void TfrmCalcNTierAnnuity::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus,
                                       TPrintGetCancel aGetPrintCancelled, TKIVUReportInfoProc aGetReportInfo) {
  TCalculateForm::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  if (aSetStatus) aSetStatus("Updating Split Annuity Data");
  FFrame->PreparePrint();
}

bool TfrmCalcNTierAnnuity::PreparePrint() {
  // The report centre may ask without a BeforePrint of its own.
  FFrame->PreparePrint();
  return true;
}

void TfrmCalcNTierAnnuity::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FFrame->ReportData().Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmCalcNTierAnnuity::GetReportGraphics(TKIVUReportGraphics& aGraphics) { FFrame->GetReportGraphics(aGraphics); }

bool TfrmCalcNTierAnnuity::PrintAvailable() const { return FFrame && FFrame->CalcTabActive(); }

void TfrmCalcNTierAnnuity::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "Split Annuity");
}

void TfrmCalcNTierAnnuity::SkinChanged() {
  TCalculateForm::SkinChanged();
  if (FFrame) FFrame->SkinChanged();
}

void TfrmCalcNTierAnnuity::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(), ClassGetName());
}

TKIVUReportEnabled TfrmCalcNTierAnnuity::GetEnableReport(const std::string&, const std::string&, std::string&,
                                                         std::vector<std::string>& aProperties) {
  // A report of variable annuities is about them even when it also shows
  // surrender charges.
  if (HasProperty(aProperties, "Variable")) return FFrame->HasVariableAnnuity() ? treTrue : treFalse;
  if (HasProperty(aProperties, "Surrender")) return FFrame->HasSurrenderFees() ? treTrue : treFalse;
  return treTrue;
}

}  // namespace kivu
