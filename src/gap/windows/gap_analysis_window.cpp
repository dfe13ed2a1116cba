#include "gap/windows/gap_analysis_window.h"
#include "gap/windows/gap_window_keys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/gap_fed_reports_dm.h"
#include "datamodules/master_dm.h"
#include "gap/windows/ss_update_value_dlg.h"
#include "gap/windows/custom_plan_values_load.h"
#include "engine/retire_calcs.h"
#include "engine/retire_act_dist_mgr.h"
#include "gap/windows/window_trace.h"
#include "gap_core/input/input_page_rules.h"
#include "gap/windows/federal_calcs_page.h"
#include "gap/windows/gap_plan_report_accounts.h"
#include "gap/windows/gap_report_enable.h"
#include "pension/db_account.h"
#include "model/accum/savings_acts.h"
#include "plans/plan/pension_plan.h"
#include "plans/report/db_act_reporting.h"
#include "plans/report/db_plan_descrip.h"
#include "reports/pipeline/pipeline.h"
#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/scenario_compare_print_dm.h"
#include "gap_core/settings/gap_dist_priority.h"
#include "gap_core/settings/pension_config.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "model/person/retire_person_base.h"
#include "platform/async/ui_queue.h"
#include "plans/plan_utilities.h"
#include "plans/report/text_parser.h"
#include "reports/records/report_catalogue.h"
#include "settings/config.h"
#include "shared/diag_logger.h"
#include "shared/diagnostic.h"
#include "shared/text_utils.h"
#include "ui/framework/editor_widths.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/print_unavailable_reason.h"
#include "ui/framework/hint_controller.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/messages.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/page_control.h"

namespace kivu {

namespace {
constexpr int kCheckUpdateSSMs = 1500;
constexpr int kExpandButtonSize = 28;

TfrmGapAnalysis::TPenDataFactory& PenDataFactory() {
  static TfrmGapAnalysis::TPenDataFactory factory = [](TRetireCalcs& aRetireCalcs) {
    return std::make_unique<TdmFedPenData>(&aRetireCalcs, true);
  };
  return factory;
}

// Calls every page's EndLoad when the load ends, also by an error.
class TPagesLoading {
public:
  explicit TPagesLoading(const TframeBaseAdvPensions& aPages) : FPages(aPages) {
    for (TframeBaseAdvPension* page : FPages) page->BeginLoad();
  }
  ~TPagesLoading() {
    for (TframeBaseAdvPension* page : FPages) page->EndLoad();
  }

private:
  const TframeBaseAdvPensions& FPages;
};

// Resizing the page control posts the window its resize step.
class TResizePoster : public QObject {
public:
  TResizePoster(QObject* aTarget, QObject* aParent) : QObject(aParent), FTarget(aTarget) {}
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
    if (aEvent->type() == QEvent::Resize) kui::PostMessage(FTarget, WM_GAP_PAGES_RESIZED);
    return QObject::eventFilter(aWatched, aEvent);
  }

private:
  QObject* FTarget;
};
}  // namespace

int TfrmGapAnalysis::ClassGetShortCut() { return static_cast<int>(Qt::CTRL | Qt::Key_G); }

const TCalculateFormClass& TfrmGapAnalysis::Class() {
  static const TCalculateFormClassOf<TfrmGapAnalysis> c("TfrmGapAnalysis");
  return c;
}

void TfrmGapAnalysis::SetPenDataFactory(TPenDataFactory aFactory) { PenDataFactory() = std::move(aFactory); }

TfrmGapAnalysis::TfrmGapAnalysis(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  if (TConfig* config = GetConfig()) FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
  FHSC = new kui::HintController(this);
  FPageControl = new kui::PageControl(this, QStringLiteral("pgCtrl"));
  FPageControl->setProperty("helpContext", 48000);
  setProperty("helpContext", 47800);
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  // The page control takes the room the base left for the window's content.
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  layout->addWidget(FPageControl, 1);
  InstallGapWindowKeys(*this, *FPageControl, [this] { PrintKeyPressed(); });
  FPageControl->CanChange = [this](int aFrom, int aTo) {
    PageChanging(aFrom, aTo);
    return true;
  };
  connect(FPageControl, &kui::PageControl::currentChanged, this, [this](int aIndex) { PageChanged(aIndex); });
  FPageControl->installEventFilter(new TResizePoster(this, this));
  FCheckUpdateSS = new kui::Timer(this, kCheckUpdateSSMs, false);
  FCheckUpdateSS->setObjectName(QStringLiteral("tmrCheckUpdateSS"));
  FCheckUpdateSS->OnTimer = [this] {
    FCheckUpdateSS->SetEnabled(false);
    CheckUpdateSSValues();
  };
  FPrintAvailable = false;
  FLoadingPages = false;
}

TfrmGapAnalysis::~TfrmGapAnalysis() {
  // The pages keep their settings, then go before the projection they use.
  try {
    FCalcPages.SaveSettings();
  } catch (const std::exception&) {
  }
  FCalcPages.Clear();
  FActivePage = nullptr;
  FfrmSetup = nullptr;
  delete FPageControl;
  FdmFedPensionData.reset();
  FRetireCalcs.reset();
}

void TfrmGapAnalysis::AfterCreate() {
  TCalculateForm::AfterCreate();
  if (!FLoadingPages && !FPagesCreated) {
    try {
      CreateTabPages();
      bool proceed = true;
      LoadClient(proceed);
    } catch (const std::exception& e) {
      kui::Dialogs::current().message(QString::fromStdString(e.what()), QString::fromStdString(ClassGetName()),
                                      kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    }
  }
  FCheckUpdateSS->SetEnabled(false);
  FCheckUpdateSS->SetEnabled(true);
}

void TfrmGapAnalysis::EnablePrinting() {
  for (TframeBaseAdvPension* page : FCalcPages) page->AfterShow();
  if (FbtnCalcsExpand) return;
  FbtnCalcsExpand = new QToolButton(Header());
  FbtnCalcsExpand->setObjectName(QStringLiteral("btnCalcsExpand"));
  FbtnCalcsExpand->setFixedSize(kExpandButtonSize, kExpandButtonSize);
  FbtnCalcsExpand->setAutoRaise(true);
  FbtnCalcsExpand->setFocusPolicy(Qt::NoFocus);
  FbtnCalcsExpand->setCheckable(true);
  if (auto* headerLayout = qobject_cast<QHBoxLayout*>(Header()->layout()))
    headerLayout->addWidget(FbtnCalcsExpand, 0, Qt::AlignRight | Qt::AlignVCenter);
  connect(FbtnCalcsExpand, &QToolButton::clicked, this, [this] { ToggleCalcsExpanded(); });
  UpdateExpandButton();
}

void TfrmGapAnalysis::UpdateExpandButton() {
  if (!FbtnCalcsExpand) return;
  const bool calcPage = FActivePage && FActivePage->PageClass().IsCalcPage();
  FbtnCalcsExpand->setVisible(calcPage);
  if (!calcPage) return;
  QPixmap picture;
  kui::LoadPNGResource(picture, FActivePage->CalcsExpanded() ? QStringLiteral("WINDOW_MINIMIZE_28")
                                                             : QStringLiteral("WINDOW_FULL_28"));
  FbtnCalcsExpand->setIcon(QIcon(picture));
  FbtnCalcsExpand->setChecked(FActivePage->CalcsExpanded());
}

void TfrmGapAnalysis::ToggleCalcsExpanded() {
  if (!FActivePage || !FActivePage->PageClass().IsCalcPage()) return;
  FActivePage->SetCalcsExpanded(!FActivePage->CalcsExpanded());
  UpdateExpandButton();
}

void TfrmGapAnalysis::CreateTabPages() {
  if (FPagesCreated) return;
  Trace("CreateTabPages");
  FRetireCalcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
  if (FPensionConfig)
    FRetireCalcs->RetireValues().DistMgr().AssignDefaultsDist(ToDistPriority(FPensionConfig->ActDist()));
  FRetireCalcs->SetRiskProfile(nullptr);
  FdmFedPensionData = PenDataFactory() ? PenDataFactory()(*FRetireCalcs) : nullptr;
  FLoadingPages = true;
  int position = 0;
  for (const TFederalFrameClass* pageClass : FederalFrameClasses()) {
    const int i = position++;
    QWidget* sheet = FPageControl->addPage(QStringLiteral("tsGapAnalysis%1").arg(i),
                                           QString::fromStdString(pageClass->ClassGetCaption()),
                                           QString::fromStdString(InputTabShortcut(i, pageClass->TabShortcut())));
    // The window owns the page as its sheet's child.
    TframeBaseAdvPension* page = pageClass->Create(this, FRetireCalcs.get(), FdmFedPensionData.get()).release();
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    // An input page taller than the window scrolls instead of squashing its
    // rows; the Calculations page lays out its result pages itself.
    if (pageClass->IsCalcPage()) {
      sheetLayout->addWidget(page);
    } else {
      auto* scroll = new QScrollArea(sheet);
      scroll->setObjectName(QStringLiteral("sbxGapAnalysis%1").arg(i));
      scroll->setFrameShape(QFrame::NoFrame);
      scroll->setWidgetResizable(true);
      scroll->setWidget(page);
      sheetLayout->addWidget(scroll);
    }
    kui::CapEditorWidths(*page);
    WirePage(*page);
    page->SetHSC(FHSC);
    ConfigControls(page);
    if (pageClass->ClassName() == "TframeFedSetup") FfrmSetup = page;
    FCalcPages.Add(page);
  }
  FPagesCreated = true;
  FLoadingPages = false;
  ActivateCurrentPage();
}

void TfrmGapAnalysis::WirePage(TframeBaseAdvPension& aPage) {
  aPage.OnDataChanged = [this](TframeBaseAdvPension*, bool aDataChanged) {
    if (aDataChanged && !FLoading) UpdatePageControlPages();
  };
  aPage.OnLoadPensionPlan = [this](TframeBaseAdvPension* aSender) { LoadPensionPlan(aSender); };
  aPage.OnEditSetup = [this](TframeBaseAdvPension* aSender, const std::string& aSetupName,
                             const std::string& aInitDetails) { EditSetupRequest(aSender, aSetupName, aInitDetails); };
  aPage.OnEditEmployerFile = [this](TframeBaseAdvPension* aSender, int aEmployerID) {
    EditEmployerRequest(aSender, aEmployerID);
  };
  aPage.OnUpdateErrorMsgs = [this](TframeBaseAdvPension* aSender) {
    // Carries the state from before the page checks again; the handler
    // compares it with the state after.
    if (aSender == FActivePage) kui::PostMessage(this, WM_GAP_ERRORS_CHANGED, FActivePage->DataOkay() ? 1 : 0);
  };
  aPage.OnGetIsActivePage = [this](TframeBaseAdvPension* aSender, bool& aIsActive) {
    aIsActive = aSender == PageOfTab(FPageControl->currentIndex());
  };
  aPage.OnCheckDataLoading = [this](TframeBaseAdvPension*, bool& aDataLoading) {
    aDataLoading = FLoading;
    if (!aDataLoading && FfrmSetup) {
      // Asked without this handler, so the question does not come back here.
      auto handler = std::move(FfrmSetup->OnCheckDataLoading);
      FfrmSetup->OnCheckDataLoading = nullptr;
      aDataLoading = FfrmSetup->Loading();
      FfrmSetup->OnCheckDataLoading = std::move(handler);
    }
  };
  aPage.OnViewChange = [this](QObject* aSender) { DoViewChange(aSender); };
  aPage.OnUpdateCurrScenario = [this](TframeBaseAdvPension*) {
    for (TframeBaseAdvPension* page : FCalcPages) page->UpdateCurrScenario();
  };
  aPage.OnEditCustomRetirePlan = [this](TframeBaseAdvPension* aSender, int aActID) {
    EditCustomRetirePlanRequest(aSender, aActID);
  };
  aPage.OnNotifySetupChanged = [this](TframeBaseAdvPension*, const TSetupChangedDataSet& aDataChanged) {
    NotifySetupChanged(aDataChanged);
  };
}

TframeBaseAdvPension* TfrmGapAnalysis::PageOfTab(int aIndex) const {
  return aIndex >= 0 && aIndex < FCalcPages.Count() ? FCalcPages.Items(aIndex) : nullptr;
}

void TfrmGapAnalysis::CopyDistributionSettings() {
  if (!FPensionConfig || !FRetireCalcs) return;
  TRetireCalcSettings& settings = FRetireCalcs->Settings();
  settings.SetTSPAnnuityOtherBeneIgnoreCashFlow(FPensionConfig->TSPAnnuityOtherBeneIgnoreCashFlow());
  settings.SetRMDsFrom401kRoth(FPensionConfig->RMDsFrom401kRoth());
  settings.SetRMDsFromTSPRoth(FPensionConfig->RMDsFromTSPRoth());
  settings.SetTSPUseDetailMode(FPensionConfig->TSPUseDetailMode());
}

void TfrmGapAnalysis::LoadClient(bool& aContinue) {
  (void)aContinue;
  if (!FPagesCreated) return;
  Trace("LoadClient");
  FLoading = true;
  {
    struct ClearLoading {
      bool& Flag;
      ~ClearLoading() { Flag = false; }
    } clearLoading{FLoading};
    const TPagesLoading loading(FCalcPages);
    if (FdmFedPensionData) FdmFedPensionData->LoadClient();
    // The pages hand their values over with this client's settings, not
    // those of the client shown before.
    if (FdmFedPensionData) FRetireCalcs->Settings().LoadSettings(FdmFedPensionData->Settings());
    // The TSP pages hand over their fund detail only in detail mode.
    CopyDistributionSettings();
    for (TframeBaseAdvPension* page : FCalcPages) {
      page->LoadData();
      page->AssignCalcValues();
    }
    CopyDistributionSettings();
    if (FdmFedPensionData) LoadCustomPlanValues(*FRetireCalcs, *FdmFedPensionData);
  }
  FCurrentTab = -2;  // the change below is not a user's tab change
  FPageControl->setCurrentIndex(0);
  FCurrentTab = FPageControl->currentIndex();
  UpdatePageControlPages();
}

void TfrmGapAnalysis::SaveClient() {
  for (TframeBaseAdvPension* page : FCalcPages) page->SaveData();
  if (FdmFedPensionData) {
    FRetireCalcs->Settings().SaveSettings(FdmFedPensionData->Settings());
    FdmFedPensionData->SaveClient();
  }
}

void TfrmGapAnalysis::BeforeSave() {
  TCalculateForm::BeforeSave();
  if (TframeFederalCalcs* calcs = ActiveCalcsPage()) calcs->BeforeSave();
}

void TfrmGapAnalysis::AfterSave() {
  TCalculateForm::AfterSave();
  if (TframeFederalCalcs* calcs = ActiveCalcsPage()) calcs->AfterSave();
}

void TfrmGapAnalysis::ClearDataChangeFlag() {
  TCalculateForm::ClearDataChangeFlag();
  for (TframeBaseAdvPension* page : FCalcPages) page->ClearDataChangedFlag();
}

bool TfrmGapAnalysis::DataChanged() const {
  return FCalcPages.DataChanged() || (FdmFedPensionData && FdmFedPensionData->DataChanged());
}

int TfrmGapAnalysis::PensionPlanID() const {
  if (FActivePage && FActivePage->HasPensionPlan()) return FActivePage->PensionPlanID();
  for (TframeBaseAdvPension* page : FCalcPages)
    if (page->HasPensionPlan()) return page->PensionPlanID();
  return -1;
}

void TfrmGapAnalysis::EmployerFileChanged(int aEmployerID) {
  for (TframeBaseAdvPension* page : FCalcPages) page->EmployerFileChanged(aEmployerID);
}

void TfrmGapAnalysis::PensionPlanListChanged() {
  for (TframeBaseAdvPension* page : FCalcPages) page->PensionPlanListChanged();
}

void TfrmGapAnalysis::CustomPlansChanged() {
  TCalculateForm::CustomPlansChanged();
  if (!FRetireCalcs) return;
  // A person on a custom plan loses the account, which the plan pages build
  // again from the changed plan on message 1026.
  bool dropped = false;
  for (int cs = csClient; cs <= FRetireCalcs->HighCS(); ++cs) {
    TRetirePersonBase& person = FRetireCalcs->Persons(cs);
    if (!IsCustomPlanID(person.PlanID())) continue;
    person.SetPlanID(-1);
    dropped = true;
  }
  if (dropped) kui::PostMessage(this, WM_GAP_CUSTOM_PLANS_DROPPED);
}

void TfrmGapAnalysis::SetupDataChanged(const TSetupChangedDataSet& aDataChanged) {
  TCalculateForm::SetupDataChanged(aDataChanged);
  if (FRetireCalcs) {
    if (aDataChanged.Contains(scdRetireDist)) {
      CopyDistributionSettings();
      FRetireCalcs->Invalidate();
    }
    if (aDataChanged.Contains(scdRetireValues)) FRetireCalcs->Invalidate();
    if (aDataChanged.Contains(scdRetireActDistPriority) && FPensionConfig)
      FRetireCalcs->RetireValues().DistMgr().AssignDefaultsDist(ToDistPriority(FPensionConfig->ActDist()));
  }
  for (TframeBaseAdvPension* page : FCalcPages) page->SetupChanged(aDataChanged);
  UpdatePageControlPages();
}

void TfrmGapAnalysis::SkinChanged() {
  TCalculateForm::SkinChanged();
  FCalcPages.SkinChange();
}

bool TfrmGapAnalysis::HasCapture() const { return FActivePage && FActivePage->HasCapture(); }

void TfrmGapAnalysis::GetCapture(kui::TCaptureList& aCapture) {
  if (FActivePage) FActivePage->GetCapture(aCapture);
}

std::string TfrmGapAnalysis::GetReportCaption() const {
  static const char* const kCaptions[] = {"Gap Analysis Report", "Pension Report", "Retirement Planning Report",
                                          "Federal Benefit Analysis", "Retirement Income Plan"};
  const int index = FPensionConfig ? static_cast<int>(FPensionConfig->ReportCaption()) : 0;
  return kCaptions[index >= 0 && index < 5 ? index : 0];
}

bool TfrmGapAnalysis::HasPrintConfig() const { return FActivePage && FActivePage->PageClass().IsCalcPage(); }

void TfrmGapAnalysis::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, "PENSION", "Gap Analysis Reports");
}

TframeFederalCalcs* TfrmGapAnalysis::ActiveCalcsPage() const {
  return FActivePage && FActivePage->PageClass().IsCalcPage() ? dynamic_cast<TframeFederalCalcs*>(FActivePage)
                                                              : nullptr;
}

std::string TfrmGapAnalysis::CoverSubTitle() const {
  if (TframeFederalCalcs* calcs = ActiveCalcsPage()) return calcs->CoverSubTitle();
  return TCalculateForm::CoverSubTitle();
}

TKIVUReportEnabled TfrmGapAnalysis::GetEnableReport(const std::string& aReportType, const std::string&,
                                                    std::string& aReportName, std::vector<std::string>& aProperties) {
  Trace("EnableReport");
  TframeFederalCalcs* calcs = ActiveCalcsPage();
  TGapReportFacts facts;
  facts.CalcPageActive = calcs != nullptr;
  if (FRetireCalcs) {
    for (int cs = csClient; cs <= FRetireCalcs->HighCS(); ++cs) facts.PlanKinds.push_back(PlanKindOf(cs));
    facts.OtherAccountCount = FRetireCalcs->SavingsActs().Count();
  }
  facts.FillDBPlanReports = [this](bool aDefinedBenefitInUse) { return FillDBPlanReports(aDefinedBenefitInUse); };
  facts.CalcPageEnablesReport = [&] { return calcs && calcs->EnableReport(aReportName, aProperties); };
  return GapReportEnabled(aReportType, aProperties, facts);
}

TPensionPlanType TfrmGapAnalysis::PlanKindOf(int aCS) const { return GapPlanKindOf(*FRetireCalcs, aCS); }

int TfrmGapAnalysis::FillDBPlanReports(bool aDefinedBenefitInUse) {
  if (!FdmDBReporting) FdmDBReporting = std::make_unique<TdmDBActReporting>();
  FdmDBReporting->Init();
  if (!aDefinedBenefitInUse || !FRetireCalcs) return 0;
  return AddDBPlanReportAccounts(*FdmDBReporting, *FRetireCalcs,
                                 [this](TClientSpouse aCS) -> TParser& { return GetParser(aCS); });
}

void TfrmGapAnalysis::ConfigPrintOptions(QWidget* aGroup) {
  if (TframeFederalCalcs* calcs = ActiveCalcsPage()) calcs->ConfigPrintOptions(aGroup);
}

bool TfrmGapAnalysis::CustomHandlePrinting() const {
  TframeFederalCalcs* calcs = ActiveCalcsPage();
  return calcs && calcs->CustomHandlePrinting();
}

void TfrmGapAnalysis::HandleCustomPrinting(QObject* aSender, bool aPreview, bool& aCancel) {
  if (TframeFederalCalcs* calcs = ActiveCalcsPage()) calcs->HandleCustomPrinting(aSender, aPreview, aCancel);
}

void TfrmGapAnalysis::PrepareToPrint() {
  TCalculateForm::PrepareToPrint();
  for (int i = FCalcPages.Count() - 1; i >= 0; --i)
    if (FCalcPages.Items(i)->AllowPrinting()) {
      FPageControl->setCurrentIndex(i);
      return;
    }
}

bool TfrmGapAnalysis::PreparePrint() {
  // Asked from any page: the Calculations page prints the analysis.
  if (PrintAvailable() && !ActiveCalcsPage()) PrepareToPrint();
  if (TframeFederalCalcs* calcs = ActiveCalcsPage(); calcs && PrintAvailable()) calcs->PreparePrint();
  return PrintAvailable() && ActiveCalcsPage();
}

void TfrmGapAnalysis::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                                  TKIVUReportInfoProc aGetReportInfo) {
  TCalculateForm::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  if (FdmDBReporting && !FdmDBReporting->DBActs().empty()) FdmDBReporting->PreparePrint();
  for (TframeBaseAdvPension* page : FCalcPages)
    page->BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
}

void TfrmGapAnalysis::AfterPrint(QObject* aSender) {
  for (TframeBaseAdvPension* page : FCalcPages) page->AfterPrint(aSender);
}

void TfrmGapAnalysis::AfterPrintPrepared() {
  if (TframeFederalCalcs* calcs = ActiveCalcsPage()) calcs->AfterPrintPrepared();
}

void TfrmGapAnalysis::GetReportGraphics(TKIVUReportGraphics& aRGL) { FCalcPages.GetGraphics(aRGL); }

void TfrmGapAnalysis::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (TframeBaseAdvPension* page : FCalcPages)
    if (auto* calcs = dynamic_cast<TframeFederalCalcs*>(page)) {
      if (calcs->dmPenCalcs())
        for (report::Pipeline* pipeline : calcs->dmPenCalcs()->Pipelines()) aPipelines.Add(*pipeline);
      if (calcs->dmFedReports())
        for (report::Pipeline* pipeline : calcs->dmFedReports()->Pipelines()) aPipelines.Add(*pipeline);
      // The comparison of the scenarios, read by its own report.
      if (calcs->Scenarios())
        if (TdmFedPrintScenarios* scenarios = calcs->Scenarios()->PrintScenarios())
          for (report::Pipeline* pipeline : scenarios->Pipelines()) aPipelines.Add(*pipeline);
      // Each result page created for the run brings its own report data.
      for (int i = 0; i < calcs->CalcPages().Count(); ++i)
        if (TfrmDBCalcBaseFrame* result = calcs->CalcPages().Items(i)) result->AddReportPipelines(aPipelines);
    }
  if (FdmDBReporting) {
    const report::PipelineSet planReports = FdmDBReporting->Pipelines();
    for (report::Pipeline* pipeline : planReports.Items()) aPipelines.Add(*pipeline);
  }
}

bool TfrmGapAnalysis::HandleMessage(kui::MessageEvent& aMsg) {
  switch (aMsg.Msg) {
    case WM_GAP_ERRORS_CHANGED:
      if (FActivePage && FActivePage->DataOkay() != (aMsg.WParam != 0)) UpdatePageControlPages();
      return true;
    case WM_GAP_PAGES_RESIZED:
      if (!FLoading)
        for (TframeBaseAdvPension* page : FCalcPages) page->PlaceErrorsButton();
      return true;
    case WM_GAP_CUSTOM_PLANS_DROPPED:
      for (TframeBaseAdvPension* page : FCalcPages)
        if (page->PageClass().ClassPageAvailable(FRetireCalcs.get())) {
          page->AssignCalcValues();
          page->UpdateControls();
        }
      return true;
    default:
      return TCalculateForm::HandleMessage(aMsg);
  }
}

void TfrmGapAnalysis::UpdatePageControlPages() {
  static bool updating = false;
  if (updating || !FPagesCreated) return;
  updating = true;
  struct Done {
    bool& Flag;
    ~Done() { Flag = false; }
  } done{updating};
  Trace("UpdatePageControlPages");
  const auto stateOf = [this](int aTab) {
    const TFederalFrameClass& pageClass = FCalcPages.Items(aTab)->PageClass();
    return TInputTabClassState{pageClass.ClassPageVisible(FRetireCalcs.get()),
                               pageClass.ClassPageAvailable(FRetireCalcs.get())};
  };
  const bool hide = FPensionConfig && FPensionConfig->GapAnalysisHideDisabledPages();
  const std::vector<TInputTabGate> gates = GateInputTabs(FCalcPages.Count(), stateOf, hide, [this](int aTab) {
    TframeBaseAdvPension* page = FCalcPages.Items(aTab);
    page->AssignCalcValues();
    page->UpdateControls();
    return page->DataOkay();
  });
  for (int i = 0; i < static_cast<int>(gates.size()); ++i) {
    FPageControl->setPageEnabled(i, gates[static_cast<size_t>(i)].Enabled);
    FPageControl->setPageVisible(i, gates[static_cast<size_t>(i)].Visible);
  }
  UpdatePrintAvailable();
}

int TfrmGapAnalysis::PrintPageTab() const {
  for (int i = FCalcPages.Count() - 1; i >= 0; --i)
    if (FCalcPages.Items(i)->AllowPrinting()) return i;
  return -1;
}

void TfrmGapAnalysis::UpdatePrintAvailable() {
  const int tab = PrintPageTab();
  const bool available = tab >= 0 && FPageControl->isPageVisible(tab) && FPageControl->isPageEnabled(tab);
  const bool changed = available != FPrintAvailable;
  FPrintAvailable = available;
  // The reason goes with the state (the page in error may be another one now).
  kui::SetPrintUnavailableReason(*this, QString::fromStdString(PrintUnavailableReason()));
  if (changed) DoPrintStatusChanged();
}

std::string TfrmGapAnalysis::PrintUnavailableReason() const {
  if (PrintAvailable()) return {};
  const int tab = PrintPageTab();
  if (!FPagesCreated || tab < 0) return "The analysis has no client loaded to print.";
  // The first shown page whose errors keep the later pages closed.
  for (int i = 0; i < tab; ++i) {
    TframeBaseAdvPension* page = FCalcPages.Items(i);
    if (FPageControl->isPageVisible(i) && FPageControl->isPageEnabled(i) && !page->DataOkay())
      return "The analysis can be printed once the data are complete: correct the errors on the \"" +
             FPageControl->pageCaption(i).toStdString() + "\" page.";
  }
  return "The analysis can be printed once the data are complete.";
}

void TfrmGapAnalysis::PrintKeyPressed() {
  if (PrintAvailable()) {
    if (OnPrint) OnPrint(this);
    return;
  }
  kui::Dialogs::current().message(QString::fromStdString(PrintUnavailableReason()), "Print", kui::MsgIcon::Information,
                                  kui::mbOK, kui::mbOK);
}

void TfrmGapAnalysis::ActivateCurrentPage() {
  const int current = FPageControl->currentIndex();
  TframeBaseAdvPension* page = PageOfTab(current);
  if (!page) return;
  FActivePage = page;
  page->Activate();
  for (int i = 0; i < current; ++i) FCalcPages.Items(i)->AssignCalcValues();
  page->AssignCalcValues();
  page->UpdateControls();
  UpdateExpandButton();
  UpdatePrintAvailable();
}

void TfrmGapAnalysis::PageChanging(int aFrom, int aTo) {
  if (!FPagesCreated || FCurrentTab == -2) return;
  TframeBaseAdvPension* page = PageOfTab(aFrom);
  if (!page) return;
  if (aTo > aFrom) page->AssignCalcValues();
  page->BeforeLeavePage();
}

void TfrmGapAnalysis::PageChanged(int aIndex) {
  if (!FPagesCreated || FCurrentTab == -2) return;
  FCurrentTab = aIndex;
  if (FActivePage) FActivePage->Deactivate();
  UpdatePageControlPages();
  ActivateCurrentPage();
  DoViewChange(this);
}

void TfrmGapAnalysis::LoadPensionPlan(TframeBaseAdvPension* aSender) {
  if (!FRetireCalcs || !aSender) return;
  FRetireCalcs->Persons(aSender->PageClass().ClassCS()).SetPlanID(aSender->PensionPlanID());
  if (FLoading) return;
  async::enqueueInUiThread(
      [this] {
        for (TframeBaseAdvPension* page : FCalcPages) page->RetirePlanChanged();
      },
      this);
}

TParser& TfrmGapAnalysis::GetParser(TClientSpouse aPerson) {
  std::unique_ptr<TParser>& parser = FParsers[aPerson];
  if (!parser) {
    parser = std::make_unique<TParser>();
    // A plan author's faulty description text still prints as far as it
    // can; what is wrong with it goes to the diagnostics log.
    parser->SetErrorHandler([](const std::string& aMsg) {
      GetDiagnostic().Add("Plan description text: " + aMsg);
      if (IsLoggingOn()) DebugMessage("TfrmGapAnalysis", 0x000000FF, "Plan description text: " + aMsg);
    });
  }
  if (FRetireCalcs) SetPlanTextVariables(*parser, FRetireCalcs->Persons(aPerson));
  return *parser;
}

void TfrmGapAnalysis::CheckUpdateSSValues() {
  if (!FCalcPages.SSValueCanBeUpdated()) return;
  Trace("CheckUpdateSSValues");
  TfrmSSUpdateValue dialog(this);
  // Cancel keeps everything, so the question comes again at the next load.
  if (kui::ShowModalForm(&dialog) != mrOk) return;
  if (dialog.UpdateCurrentValue()) FCalcPages.UpdateSSValues();
  else FCalcPages.ClearOldSSValue();
  if (dialog.DoForAllClients() && MasterDMCreated())
    GetMasterDM().UpdateEveryonesSSValues(dialog.ClearPreviousValue(), dialog.UpdateCurrentValue());
}

}  // namespace kivu
