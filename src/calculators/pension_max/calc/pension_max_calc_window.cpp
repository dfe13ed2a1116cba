#include "calculators/pension_max/calc/pension_max_calc_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculators/pension_max/calc/pmax_data_insurance.h"
#include "calculators/pension_max/calc/pmax_data_personal.h"
#include "calculators/pension_max/calc/pmax_data_retire_plan.h"
#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/pages/pmax_config_frame.h"
#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "datamodules/master_dm.h"
#include "datamodules/pmax_data_dm.h"
#include "gap_core/settings/pension_max_config.h"
#include "gap/windows/setup_pension_max.h"
#include "model/accounts/bad_data_msgs.h"
#include "pension/db_act_options.h"
#include "reports/pipeline/pipeline.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "shared/scoped_count.h"
#include "shared/text_utils.h"
#include "ui/error_msgs/error_msgs_form.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/wait_cursor.h"

namespace kivu {

namespace {

TDBActBaseOption* OptionAt(const QComboBox& aBox, int aIndex) {
  return aIndex < 0 || aIndex >= aBox.count()
             ? nullptr
             : reinterpret_cast<TDBActBaseOption*>(aBox.itemData(aIndex).value<quintptr>());
}

TDBActBaseOption* SelectedOption(const QComboBox& aBox) {
  return OptionAt(aBox, aBox.currentIndex() >= 0 ? aBox.currentIndex() : 0);
}

}  // namespace

const TCalculateFormClass& TfrmPensionMaxCalc::Class() {
  static const TCalculateFormClassOf<TfrmPensionMaxCalc> c("TfrmPensionMaxCalc");
  return c;
}

TfrmPensionMaxCalc::TfrmPensionMaxCalc(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  setObjectName("frmPensionMaxCalc");
  FdmPMData = std::make_unique<TdmPMaxData>();
  FPMaxCalcs = std::make_unique<TPensionMaxCalcs>(nullptr);
  FdmPMaxCalcs = std::make_unique<TdmPMaxCalcs>(*FPMaxCalcs);
  FdmPMaxPrinting = std::make_unique<TdmPMaxPrinting>(*FPMaxCalcs);
  FCOnfig = FindPMaxConfig();

  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  FdstMain = new kui::DockSite(this, "dstMain");
  layout->addWidget(FdstMain, 1);
  auto* mainLayout = new QVBoxLayout(&FdstMain->mainPanel());
  mainLayout->setContentsMargins(0, 0, 0, 0);
  FPages = new QTabWidget(&FdstMain->mainPanel());
  FPages->setObjectName("pgctrlPMax");
  mainLayout->addWidget(FPages);

  // The "Calculations" sheet: the two option choices above the sub-pages.
  FCalcsSheet = new QWidget(FPages);
  FCalcsSheet->setObjectName("tsCalcs");
  auto* calcs = new QVBoxLayout(FCalcsSheet);
  FHeaderStrip = new QWidget(FCalcsSheet);
  FHeaderStrip->setObjectName("lctrlHeader");
  auto* strip = new QHBoxLayout(FHeaderStrip);
  const auto group = [this, strip](const char* aTitle, QComboBox*& aBox, QLabel*& aLabel, const char* aBoxName,
                                   const char* aLabelName) {
    auto* g = new QGroupBox(QString::fromUtf8(aTitle), FHeaderStrip);
    auto* l = new QHBoxLayout(g);
    aBox = new QComboBox(g);
    aBox->setObjectName(aBoxName);
    aLabel = new QLabel(g);
    aLabel->setObjectName(aLabelName);
    QFont bold = aLabel->font();
    bold.setBold(true);
    aLabel->setFont(bold);
    l->addWidget(aBox);
    l->addWidget(aLabel);
    strip->addWidget(g);
    return g;
  };
  FOption1Group = group("Option to Select", FOption1, FOption1Label, "icbOption1", "lliSelectedOption");
  FOption2Group = group("Option to Replace Income From", FOption2, FOption2Label, "icbOption2", "lliIncomeOption");
  strip->addStretch(1);
  FillOptions(*FOption1, *FOption1Label, *FOption1Group, {});
  FillOptions(*FOption2, *FOption2Label, *FOption2Group, {});
  calcs->addWidget(FHeaderStrip);
  FCalcTabs = new QTabWidget(FCalcsSheet);
  FCalcTabs->setObjectName("pgctrlCalcs");
  calcs->addWidget(FCalcTabs, 1);
  FPages->addTab(FCalcsSheet, "Calculations");

  int index = 0;
  for (const TframePMaxBaseDataClass* c : PMaxDataFrameClasses()) {
    std::unique_ptr<TframePMaxBaseData> page = c->Create(FPages, FdmPMaxCalcs.get(), FdmPMData.get());
    page->OnDataChanged = [this](TframePMaxBaseData*) { InputFrameDataChanged(); };
    FPages->insertTab(index++, page.get(), QString::fromStdString(c->Caption()));
    TKIVUBaseForm::ConfigControls(page.get());
    FInputFrames.push_back(std::move(page));
  }

  FErrorButton = new QPushButton("View Error Message(s)", Header());
  FErrorButton->setObjectName("btnErrorMsgs");
  FErrorButton->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  if (auto* headerLayout = qobject_cast<QHBoxLayout*>(Header()->layout())) {
    headerLayout->addStretch(1);
    headerLayout->addWidget(FErrorButton);
  }
  FErrorButton->hide();
  connect(FErrorButton, &QPushButton::clicked, this, [this] { ShowErrorMessages(); });

  FframePMaxConfig = new TframePMaxConfig(this);
  FframePMaxConfig->hide();
  FframePMaxConfig->OnConfigChanged = [this](QObject*) { ConfigChanged(); };
  FPages->setCurrentIndex(0);

  connect(FOption1, &QComboBox::activated, this, [this] {
    if (FLoading > 0) return;
    UpdateDetailOptionList();
    UpdateCalcs();
  });
  connect(FOption2, &QComboBox::activated, this, [this] {
    if (FLoading > 0) return;
    UpdateCalcs();
  });
  connect(FPages, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
  connect(FCalcTabs, &QTabWidget::currentChanged, this, [this] { ActivateSelectedCalcPage(); });
  setProperty("helpContext", 70200);
  // Once laid out, the options header takes the height of what it holds.
  auto* headerHeight = new kui::Timer(this, 25, false);
  headerHeight->setObjectName("tmrUpdateHeaderHeight");
  headerHeight->OnTimer = [this, headerHeight] {
    headerHeight->SetEnabled(false);
    FHeaderStrip->setFixedHeight(FHeaderStrip->sizeHint().height());
  };
  headerHeight->SetEnabled(true);
}

TfrmPensionMaxCalc::~TfrmPensionMaxCalc() {
  DisconnectChildSignals();
  // The sub-pages and pages read the model; they go first.
  FCalcPages.Clear();
  FInputFrames.clear();
  FdmPMData.reset();
  FdmPMaxPrinting.reset();
  FdmPMaxCalcs.reset();
  FPMaxCalcs.reset();
}

void TfrmPensionMaxCalc::AfterCreate() {
  TCalculateForm::AfterCreate();
  CreateConfigPanel();
}

void TfrmPensionMaxCalc::CreateConfigPanel() {
  if (FdpnlConfig) return;
  FdpnlConfig = FdstMain->createSidePanel("pnlPMaxConfig", "Config");
  auto* panelLayout = new QVBoxLayout(FdpnlConfig->content());
  FframePMaxConfig->setParent(FdpnlConfig->content());
  FframePMaxConfig->show();
  panelLayout->addWidget(FframePMaxConfig);
  panelLayout->addStretch(1);
  FdpnlConfig->setPanelSize(280);
  FdpnlConfig->SetAutoHide(true);
  connect(FdpnlConfig, &kui::DockPanel::activated, this, [this] {
    if (FframePMaxConfig->IsUpdating()) return;
    FframePMaxConfig->LoadConfig();
    FdpnlConfig->setPanelSize(FframePMaxConfig->RequiredWidth());
  });
}

int TfrmPensionMaxCalc::CalcsTabIndex() const { return FPages->indexOf(FCalcsSheet); }

bool TfrmPensionMaxCalc::CalcsTabActive() const { return FPages->currentIndex() == CalcsTabIndex(); }

TfrmErrorMsgs* TfrmPensionMaxCalc::ErrorList() const { return qobject_cast<TfrmErrorMsgs*>(FErrorList.data()); }

// ---- loading and saving ----

void TfrmPensionMaxCalc::LoadClient(bool&) {
  const std::int64_t client = MasterDMCreated() ? GetMasterDM().ClientID() : 0;
  FdmPMData->LoadData(client);
  for (const auto& page : FInputFrames) {
    page->LoadData(FdmPMData->Settings());
    page->UpdateControls();
    page->AssignFromEditors();
  }
  // A page's controls depend on what a later page (or its own assignment)
  // put into the model, such as the plan and whether it is federal: one more
  // round shows them as loaded.
  for (const auto& page : FInputFrames) {
    page->UpdateControls();
    page->AssignFromEditors();
  }
  for (const auto& page : FCalcPages) page->LoadValues();
  ValidateInputPages();
  FDataChanged = false;
}

void TfrmPensionMaxCalc::SaveClient() {
  TCalculateForm::SaveClient();
  for (const auto& page : FInputFrames) page->SaveData(FdmPMData->Settings());
  for (const auto& page : FCalcPages) page->SaveValues();
  FdmPMData->SaveData();
  FDataChanged = false;
}

bool TfrmPensionMaxCalc::DataChanged() const { return FDataChanged || FdmPMData->DataChanged(); }

std::string TfrmPensionMaxCalc::DefaultSetup() const { return TfrmSetupPensionMax::ClassCalculatorName(); }

int TfrmPensionMaxCalc::PensionPlanID() const {
  for (const auto& page : FInputFrames)
    if (auto* plan = dynamic_cast<TfrmPMaxDataRetirePlan*>(page.get())) return plan->RetirePlanID();
  return 0;
}

void TfrmPensionMaxCalc::SetupDataChanged(const TSetupChangedDataSet& aChanged) {
  if (!aChanged.Contains(scdPensionMax)) return;
  for (const auto& page : FInputFrames) page->UpdateControls();
  for (const auto& page : FCalcPages) page->UpdateCalcs();
}

void TfrmPensionMaxCalc::SkinChanged() {
  TCalculateForm::SkinChanged();
  for (const auto& page : FCalcPages) page->SkinChanged();
}

void TfrmPensionMaxCalc::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(reinterpret_cast<std::uintptr_t>(this), "Pension Max");
}

// ---- validation and the option lists ----

void TfrmPensionMaxCalc::ValidateInputPages() {
  TPmaxDataInputErrors errors;
  bool enabled = true;
  bool anyErrors = false;
  for (int i = 0; i < static_cast<int>(FInputFrames.size()); ++i) {
    FPages->setTabEnabled(i, enabled);
    FInputFrames[static_cast<std::size_t>(i)]->GetDataErrors(errors);
    if (!errors.IsEmpty() && !anyErrors) {
      anyErrors = true;
      if (FPages->currentIndex() > i) FPages->setCurrentIndex(i);
    }
    enabled = enabled && errors.IsEmpty();
  }
  FPages->setTabEnabled(CalcsTabIndex(), !anyErrors);
  bool canCalculate = false;
  if (!anyErrors) {
    TPMaxPerson& person = FdmPMaxCalcs->GetPerson(csClient);
    person.PrepareCalcs();
    UpdatePrimaryOptionList();
    UpdateDetailOptionList();
    std::string message;
    canCalculate = person.CanCalculate(message);
    if (canCalculate)
      for (const auto& page : FInputFrames) page->AfterCalcUpdateControls();
  }
  FErrorButton->setVisible(anyErrors || !canCalculate);
}

void TfrmPensionMaxCalc::FillOptions(QComboBox& aBox, QLabel& aLabel, QGroupBox& aGroup,
                                     const std::vector<TDBActBaseOption*>& aOptions) {
  const QString keep = aBox.currentText();
  aBox.clear();
  for (TDBActBaseOption* o : aOptions)
    aBox.addItem(QString::fromStdString(o->Name()), QVariant::fromValue(reinterpret_cast<quintptr>(o)));
  aGroup.setEnabled(!aOptions.empty());
  if (!aOptions.empty()) {
    int found = -1;
    for (int i = 0; i < aBox.count() && found < 0; ++i)
      if (SameText(aBox.itemText(i).toStdString(), keep.toStdString())) found = i;
    aBox.setCurrentIndex(found >= 0 ? found : 0);
  }
  const bool list = aBox.count() >= 2;
  aBox.setVisible(list);
  aLabel.setVisible(!list);
  aLabel.setText(aOptions.empty() ? QStringLiteral("N/A") : aBox.currentText());
}

void TfrmPensionMaxCalc::UpdatePrimaryOptionList() {
  TLoading loading(FLoading);
  TPMaxPerson& person = FdmPMaxCalcs->GetPerson(csClient);
  TPMaxDBPlanOptions options;
  person.PensionMax().GetAllowedOption1(options);
  FillOptions(*FOption1, *FOption1Label, *FOption1Group, options);
  person.Option1 = options.empty() ? nullptr : SelectedOption(*FOption1);
}

void TfrmPensionMaxCalc::UpdateDetailOptionList() {
  TLoading loading(FLoading);
  TPMaxPerson& person = FdmPMaxCalcs->GetPerson(csClient);
  TPMaxDBPlanOptions options;
  if (TDBActBaseOption* option1 = person.Option1 ? SelectedOption(*FOption1) : nullptr)
    person.PensionMax().GetAllowedOption2s(option1, options);
  FOption2->setUpdatesEnabled(false);
  FillOptions(*FOption2, *FOption2Label, *FOption2Group, options);
  FOption2->setUpdatesEnabled(true);
  person.Option2 = options.empty() ? nullptr : SelectedOption(*FOption2);
}

// ---- calculation ----

void TfrmPensionMaxCalc::CreateCalcPages() {
  FCalcPages.Clear();
  while (FCalcTabs->count() > 0) {
    QWidget* w = FCalcTabs->widget(0);
    FCalcTabs->removeTab(0);
    delete w;
  }
  for (const TframePMaxCalcBaseClass* c : PMaxCalcBaseClasses()) {
    std::unique_ptr<TframePMaxCalcBase> page =
        c->Create(FCalcTabs, FdmPMaxCalcs.get(), FdmPMaxPrinting.get(), &FdmPMData->Settings());
    page->OnDataChanged = [this](TframePMaxCalcBase*) { SetDataChanged(); };
    page->LoadValues();
    FCalcTabs->addTab(page.get(), QString::fromStdString(c->ClassCaption()));
    FCalcPages.Add(std::move(page));
  }
  if (FCalcTabs->count() > 0) FCalcTabs->setCurrentIndex(0);
  FCreatedCalcPages = true;
}

void TfrmPensionMaxCalc::RefreshCalcPages() {
  for (int i = 0; i < FCalcPages.Count(); ++i) {
    FCalcTabs->setTabVisible(i, FCalcPages.Items(i)->CalcPageVisible());
    FCalcPages.Items(i)->UpdateCalcs();
  }
}

void TfrmPensionMaxCalc::UpdateCalcs() {
  const kui::WaitCursor wait;
  TPMaxPerson& person = FdmPMaxCalcs->GetPerson(csClient);
  person.Option1 = FOption1->count() > 0 ? SelectedOption(*FOption1) : nullptr;
  person.Option2 = FOption2->count() > 0 ? SelectedOption(*FOption2) : nullptr;
  if (!FCreatedCalcPages) CreateCalcPages();
  person.UpdateCalcs(true);
  RefreshCalcPages();
}

void TfrmPensionMaxCalc::PageChanged() {
  if (!CalcsTabActive()) return;
  UpdateCalcs();
  ActivateSelectedCalcPage();
}

void TfrmPensionMaxCalc::ActivateSelectedCalcPage() {
  const int index = FCalcTabs->currentIndex();
  if (index >= 0 && index < FCalcPages.Count()) FCalcPages.Items(index)->ActivateCalcPage();
}

void TfrmPensionMaxCalc::ConfigChanged() {
  if (CalcsTabActive()) UpdateCalcs();
}

void TfrmPensionMaxCalc::InputFrameDataChanged() {
  for (const auto& page : FInputFrames) {
    page->AssignFromEditors();
    page->UpdateControls();
  }
  SetDataChanged();
}

void TfrmPensionMaxCalc::SetDataChanged() {
  FDataChanged = true;
  ValidateInputPages();
}

void TfrmPensionMaxCalc::ShowErrorMessages() {
  const int index = FPages->currentIndex();
  if (index < 0 || index >= static_cast<int>(FInputFrames.size())) return;
  TframePMaxBaseData& page = *FInputFrames[static_cast<std::size_t>(index)];
  TPmaxDataInputErrors errors;
  page.GetDataErrors(errors);
  TBadDataMsgs messages;
  for (const TPMaxDataInputError* e : errors) messages.Add(static_cast<int>(e->Editor), bdtError, e->Descrip);
  delete FErrorList.data();
  auto* list = new TfrmErrorMsgs(this, messages);
  list->show();
  list->PlaceAt(*FErrorButton);
  list->SetCloseOnDeactivate(true);
  list->activateWindow();
  FErrorList = list;
}

// ---- printing ----

bool TfrmPensionMaxCalc::PrintAvailable() const { return TCalculateForm::PrintAvailable() && CalcsTabActive(); }

void TfrmPensionMaxCalc::FindConfigAlias(std::string& aReportType, std::string& aCategory) {
  TCalculateForm::FindConfigAlias(aReportType, aCategory);
  if (SameText(aReportType, "PENSION") && SameText(aCategory, "PENSION MAXIMIZATION")) {
    aReportType = "Pension Max";
    aCategory.clear();
  }
}

void TfrmPensionMaxCalc::GetReportInfo(TKIVUCalculatorReports& aReports) { aReports.Add(this, ReportType(), "Pension Max"); }

TKIVUReportEnabled TfrmPensionMaxCalc::GetEnableReport(const std::string&, const std::string&, std::string&,
                                                      std::vector<std::string>& aProperties) {
  for (const std::string& line : aProperties)
    if (SameText(Trim(line), "GAP_PENSIONMAX_NEW")) return treTrue;
  return treFalse;
}

void TfrmPensionMaxCalc::PrepareReports() {
  FdmPMaxCalcs->PreparePrint({csClient});
  FdmPMaxPrinting->PreparePrint({csClient});
}

bool TfrmPensionMaxCalc::PreparePrint() {
  PrepareReports();
  return true;
}

void TfrmPensionMaxCalc::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                                     TKIVUReportInfoProc aGetReportInfo) {
  TCalculateForm::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  PrepareReports();
}

void TfrmPensionMaxCalc::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  for (int g = 0; g < aRGL.Count(); ++g)
    for (const auto& page : FCalcPages)
      if (page->GetReportGraphic(aRGL.Items(g))) break;
}

void TfrmPensionMaxCalc::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* p : FdmPMaxCalcs->Pipelines()) aPipelines.Add(*p);
  for (report::Pipeline* p : FdmPMaxPrinting->Pipelines()) aPipelines.Add(*p);
}

}  // namespace kivu
