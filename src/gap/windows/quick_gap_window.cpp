#include "gap/windows/quick_gap_window.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "gap/entry/frames/creating_calc_pages.h"
#include "gap/entry/frames/other_acts_frame.h"
#include "gap/windows/window_trace.h"
#include "gap_core/results/plan_tag_values.h"
#include "gap_core/results/quick_gap_tabs.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/gap_dist_priority.h"
#include "gap_core/settings/pension_analysis_windows.h"
#include "gap_core/settings/pension_config.h"
#include "gap/windows/custom_plan_values_load.h"
#include "gap/windows/gap_scenario_ss_source.h"
#include "gap/windows/gap_plan_report_accounts.h"
#include "gap/windows/qg_client_data.h"
#include "gap/windows/quick_gap_report_enable.h"
#include "gap/windows/ss_update_value_dlg.h"
#include "pension/db_account.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_utilities.h"
#include "plans/report/db_act_reporting.h"
#include "plans/report/db_plan_descrip.h"
#include "plans/report/text_parser.h"
#include "reports/pipeline/pipeline.h"
#include "reports/engine/report_graphics.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "reports/records/report_catalogue.h"
#include "settings/agent_setup.h"
#include "settings/config.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/highlight_colors.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/hint_controller.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/messages.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/page_control.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/wait_cursor.h"
#include "gap/print/alloc_chart_drawer.h"
#include "gap/print/gap_print_config.h"

namespace kivu {

namespace {
constexpr int kCheckSocialSecurityMs = 1500;
constexpr int kCreateActiveCalcPageMs = 5;
constexpr int kShowHideButtonSize = 28;

// Keeps a nesting count raised for a scope, also through an error.
class TRaised {
public:
  explicit TRaised(int& aCount) : FCount(aCount) { ++FCount; }
  ~TRaised() { --FCount; }

private:
  int& FCount;
};

bool DebugModeOn() { return IsDebugMode(); }

// The tab's sheet holds the page it shows (none until created).
constexpr const char* kPageProperty = "qgCalcPage";
}  // namespace

// ---- the print colours ----

void TQGPrintColors::Apply() {
  FKept = FConfig.SaveToStrs();
  FMethod = FConfig.ColorMethod();
  FTheme = FConfig.ActColorTheme();
  FArrayTheme = FConfig.ColorArrayTheme();
  FCustom = FConfig.ColorArrayCustomColors();
  FShortfall = FConfig.StoredColor(gciShortfall);
  FConfig.SetColorMethod(racmArray);
  FConfig.SetActColorTheme(pctCustom);
  FConfig.SetColorArrayTheme(raactCustom);
  TColorList& colors = FConfig.ColorArrayCustomColors();
  colors.clear();
  colors.Add({RGBColor(0, 81, 137), RGBColor(103, 177, 226), RGBColor(97, 85, 137), RGBColor(169, 168, 212),
              RGBColor(0, 123, 133), RGBColor(106, 201, 200), RGBColor(0, 168, 173), RGBColor(134, 142, 149),
              RGBColor(104, 115, 122), RGBColor(186, 193, 198), RGBColor(103, 177, 226), RGBColor(155, 205, 101),
              RGBColor(0, 122, 172)});
  FConfig.SetColor(gciShortfall, RGBColor(183, 26, 62));
}

void TQGPrintColors::Restore() {
  if (FKept.empty()) return;
  const std::vector<std::string> kept = std::move(FKept);
  FKept.clear();
  FConfig.LoadFromStrs(kept);
  FConfig.SetColorMethod(FMethod);
  FConfig.SetActColorTheme(FTheme);
  FConfig.SetColorArrayTheme(FArrayTheme);
  FConfig.ColorArrayCustomColors() = FCustom;
  FConfig.SetColor(gciShortfall, FShortfall);
}

// ---- class facts ----

int TfrmQuickGap::ClassGetShortCut() { return static_cast<int>(Qt::CTRL | Qt::Key_Q); }

const TCalculateFormClass& TfrmQuickGap::Class() {
  static const TCalculateFormClassOf<TfrmQuickGap> c("TfrmQuickGap");
  return c;
}

// ---- creation ----

TfrmQuickGap::TfrmQuickGap(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  setProperty("helpContext", 1121);
  FHSC = new kui::HintController(this);
  if (TConfig* config = GetConfig()) {
    FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
    FAgentSetup = config->Get<TAgentSetup>("Agents");
    FGapChartConfig = config->Get<TGapChartConfig>("PensionSeriesClrs");
  }
  FCalcPages = std::make_unique<TfrmDBCalcBaseFrames>();
  if (FGapChartConfig) FPrintColors = std::make_unique<TQGPrintColors>(*FGapChartConfig);
  BuildLayout();
  BuildRibbon();
  FtmrCreateActiveCalcPage = new kui::Timer(this, kCreateActiveCalcPageMs, false);
  FtmrCreateActiveCalcPage->setObjectName(QStringLiteral("tmrCreateActiveCalcPage"));
  FtmrCreateActiveCalcPage->OnTimer = [this] {
    FtmrCreateActiveCalcPage->SetEnabled(false);
    if (FCalcTabs->currentIndex() >= 0) ActivateCalcPage(FCalcTabs->currentIndex());
  };
  FtmrCheckSocialSecurity = new kui::Timer(this, kCheckSocialSecurityMs, false);
  FtmrCheckSocialSecurity->setObjectName(QStringLiteral("tmrCheckSocialSecurity"));
  FtmrCheckSocialSecurity->OnTimer = [this] { CheckSocialSecurity(); };

  {
    const TRaised loading(FLoading);
    FRetireCalcs = std::make_unique<TRetireCalcs>(true, &NewRetirePerson);
    FRetireCalcs->RetireValues().IncomeModels().SetIncomeMethod(ritnmPercent);
    if (FPensionConfig)
      FRetireCalcs->RetireValues().DistMgr().AssignDefaultsDist(ToDistPriority(FPensionConfig->ActDist()));
    FRetireCalcs->SetRiskProfile(nullptr);
    FdmPensionData = std::make_unique<TdmFedPenData>(FRetireCalcs.get(), false);
    FdmDBCalcs = std::make_unique<TdmDBCalcs>(*FRetireCalcs);
    FdmDBCalcs->SetScenarioSSSource(GapScenarioSSSource(*FRetireCalcs));
    ConfigureControls();
    FMainTabs->setCurrentIndex(0);
  }
  ConfigureCalcPages();
  FStartCalcDragPageIdx = -1;
  FPrintAvailable = true;
}

void TfrmQuickGap::BuildLayout() {
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  FMainTabs = new kui::PageControl(this, QStringLiteral("pgcMain"));
  FMainTabs->setTabPosition(kui::PageControl::TabPosition::Left);
  layout->addWidget(FMainTabs, 1);
  QWidget* planValues = FMainTabs->addPage(QStringLiteral("tsPlanValues"), QStringLiteral("Retirement Info"));
  FMainTabs->addPage(QStringLiteral("tsAccounts"), QStringLiteral("Other Accounts"));
  auto* planLayout = new QHBoxLayout(planValues);
  planLayout->setContentsMargins(0, 0, 0, 0);
  FpnlMain = new QWidget(planValues);
  FpnlMain->setObjectName(QStringLiteral("pnlMain"));
  planLayout->addWidget(FpnlMain, 1);
  auto* mainLayout = new QHBoxLayout(FpnlMain);
  mainLayout->setContentsMargins(0, 0, 0, 0);
  FpnlCalcs = new QWidget(FpnlMain);
  FpnlCalcs->setObjectName(QStringLiteral("pnlCalcs"));
  mainLayout->addWidget(FpnlCalcs, 1);
  auto* calcsLayout = new QVBoxLayout(FpnlCalcs);
  calcsLayout->setContentsMargins(0, 0, 0, 0);
  FCalcHeader = new QWidget(FpnlCalcs);
  FCalcHeader->setObjectName(QStringLiteral("lctrlCalcHeader"));
  auto* headerLayout = new QVBoxLayout(FCalcHeader);
  FErrorHeader = new QLabel(
      QStringLiteral("Calculations are not available due to the following data entry error(s):"), FCalcHeader);
  FErrorHeader->setObjectName(QStringLiteral("lliErrorMsgHeader"));
  QFont bold = FErrorHeader->font();
  bold.setBold(true);
  FErrorHeader->setFont(bold);
  headerLayout->addWidget(FErrorHeader);
  FErrorList = new QWidget(FCalcHeader);
  FErrorList->setObjectName(QStringLiteral("lgDataErrorMsgs"));
  new QVBoxLayout(FErrorList);
  headerLayout->addWidget(FErrorList);
  headerLayout->addStretch(1);
  FCalcHeader->hide();
  calcsLayout->addWidget(FCalcHeader, 1);
  FCalcTabs = new QTabWidget(FpnlCalcs);
  FCalcTabs->setObjectName(QStringLiteral("pgcCalcPages"));
  FCalcTabs->setProperty("helpContext", 45800);
  calcsLayout->addWidget(FCalcTabs, 1);
  FUntabbedPages = new QWidget(this);
  FUntabbedPages->setObjectName(QStringLiteral("pnlUntabbedPages"));
  FUntabbedPages->hide();
  new QVBoxLayout(FUntabbedPages);

  FPageMenu = new QMenu(this);
  FPageMenu->setObjectName(QStringLiteral("dxbpumCalcPages"));
  FShowHideMenu = new QMenu(QStringLiteral("Show/Hide Calculation Page"), this);
  FShowHideMenu->setObjectName(QStringLiteral("dxbsiShowHideCalcPage"));
  connect(FShowHideMenu, &QMenu::aboutToShow, this, [this] {
    for (QAction* action : FShowHideMenu->actions()) {
      const auto* pageClass = static_cast<const TDBCalcFrameClass*>(action->property("pageClass").value<void*>());
      if (pageClass) action->setChecked(GetCalcTabIndex(*pageClass) >= 0);
    }
  });
  FCalcTabs->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FCalcTabs->tabBar(), &QWidget::customContextMenuRequested, this,
          [this](const QPoint& aPos) { FPageMenu->popup(FCalcTabs->tabBar()->mapToGlobal(aPos)); });
  connect(FCalcTabs, &QTabWidget::currentChanged, this, [this](int aIndex) { CalcTabChanged(aIndex); });
  connect(FCalcTabs, &QTabWidget::tabCloseRequested, this, [this](int aIndex) {
    if (const TDBCalcFrameClass* pageClass = ClassOfTab(aIndex)) {
      if (PageOfTab(aIndex)) FreeCalcTab(*pageClass, true);
    }
  });
  // A drag starts only where the rules allow it; a drop on the first place goes back.
  FCalcTabs->tabBar()->installEventFilter(this);
  connect(FMainTabs, &kui::PageControl::currentChanged, this, [this](int aIndex) { MainTabChanged(aIndex); });

  FactNextPlan = new QAction(QStringLiteral("Next Plan"), this);
  FactNextPlan->setObjectName(QStringLiteral("actNextPlan"));
  FactNextPlan->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
  FactNextPlan->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(FactNextPlan);
  connect(FactNextPlan, &QAction::triggered, this, [this] {
    if (FframeDataEntry) FframeDataEntry->ScrollNextPensionPlan();
  });
  FactPriorPlan = new QAction(QStringLiteral("Prior Plan"), this);
  FactPriorPlan->setObjectName(QStringLiteral("actPriorPlan"));
  FactPriorPlan->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
  FactPriorPlan->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(FactPriorPlan);
  connect(FactPriorPlan, &QAction::triggered, this, [this] {
    if (FframeDataEntry) FframeDataEntry->ScrollPriorPensionPlan();
  });
}

void TfrmQuickGap::BuildRibbon() {
  FRibbon = new kui::Ribbon(this);
  FRibbon->setObjectName(QStringLiteral("rbnQuickGap"));
  FRibbon->hide();  // the main window shows its tab as a context of its own ribbon
  kui::RibbonTab* tab = FRibbon->AddTab(QStringLiteral("rbtQuickGapSettings"), QStringLiteral("Quick Gap Settings"),
                                        QStringLiteral("G"));
  auto makeAction = [this](const char* aName, const QString& aCaption, const QString& aKeyTip) {
    auto* action = new QAction(aCaption, this);
    action->setObjectName(aName);
    action->setProperty("keyTip", aKeyTip);
    action->setCheckable(true);
    return action;
  };
  FatRiskProfileMode = makeAction("atRiskProfileMode", QStringLiteral("Personal Retirement Plan"), "P");
  FatStandardMode = makeAction("atStandardMode", QStringLiteral("Standard"), "S");
  auto* modes = new QActionGroup(this);
  modes->addAction(FatRiskProfileMode);
  modes->addAction(FatStandardMode);
  FatStandardMode->setChecked(true);
  FatRetailReports = makeAction("atRetailReports", QStringLiteral("Retail"), "R");
  FatInstitutionalReports = makeAction("atInstitutionalReports", QStringLiteral("Institutional"), "I");
  FatFelnhartReports = makeAction("atFelnhartReports", QStringLiteral("Felnhart"), "C");
  FatFelnhartReports->setVisible(false);
  auto* types = new QActionGroup(this);
  for (QAction* action : {FatRetailReports, FatInstitutionalReports, FatFelnhartReports}) types->addAction(action);
  FatRetailReports->setChecked(true);
  kui::RibbonGroup* modeGroup = tab->AddGroup(QStringLiteral("rbgDataEntryMode"), QStringLiteral("Data Entry Mode"));
  modeGroup->AddButton(FatRiskProfileMode, QStringLiteral("btnRiskProfileMode"), kui::ButtonSize::Large);
  modeGroup->AddButton(FatStandardMode, QStringLiteral("btnStandardMode"), kui::ButtonSize::Large);
  kui::RibbonGroup* typeGroup = tab->AddGroup(QStringLiteral("rbgReportType"), QStringLiteral("Report Type"));
  typeGroup->AddButton(FatRetailReports, QStringLiteral("btnRetailReports"), kui::ButtonSize::Large);
  typeGroup->AddButton(FatInstitutionalReports, QStringLiteral("btnInstitutionalReports"), kui::ButtonSize::Large);
  typeGroup->AddButton(FatFelnhartReports, QStringLiteral("btnFelnhartReports"), kui::ButtonSize::Large);
  for (QAction* action : {FatRiskProfileMode, FatStandardMode})
    connect(action, &QAction::triggered, this, [this] { InputModeActionExecuted(); });
  for (QAction* action : {FatRetailReports, FatInstitutionalReports, FatFelnhartReports})
    connect(action, &QAction::triggered, this, [this] { ReportTypeActionExecuted(); });
}

void TfrmQuickGap::ConfigureControls() {
  QWidget* accounts = FMainTabs->sheet(1);
  auto* accountsLayout = new QVBoxLayout(accounts);
  accountsLayout->setContentsMargins(0, 0, 0, 0);
  FframeOtherActs = new TframeOtherActs(accounts, FRetireCalcs.get(), FdmPensionData.get(), false);
  accountsLayout->addWidget(FframeOtherActs);
  FframeOtherActs->OnRetireActChanged = [this](TframeOtherActs*) { DataChangedBy(false); };
  FframeOtherActs->OnDataChanged = [this](TframeOtherActs*, bool) { DataChangedBy(false); };
  FframeOtherActs->OnEditSetup = [this](TframeOtherActs* aSender, const std::string& aSetupName,
                                        const std::string& aInitDetails) {
    EditSetupRequest(aSender, aSetupName, aInitDetails);
  };
  FframeOtherActs->show();

  FframeDataEntry = new TframeQGClientData(FpnlMain, FRetireCalcs.get(), FdmPensionData.get());
  static_cast<QHBoxLayout*>(FpnlMain->layout())->insertWidget(0, FframeDataEntry, 0);
  FframeDataEntry->setMinimumWidth(420);
  FframeDataEntry->OnDataChanged = [this](TframeQGClientData*, bool aRefresh) { DataChangedBy(aRefresh); };
  FframeDataEntry->OnClientSpouseFocusChanged = [this](TframeQGClientData* aSender) {
    if (!aSender->GetDataErrors()) UpdateCalcPages();
  };
  FframeDataEntry->OnConfigCustomPrompts = [](TframeQGClientData*, QObject* aPrompts) { ConfigControls(aPrompts); };
  FframeDataEntry->OnEditSetup = [this](TframeQGClientData* aSender, const std::string& aSetupName,
                                        const std::string& aInitDetails) {
    EditSetupRequest(aSender, aSetupName, aInitDetails);
  };
  FframeDataEntry->OnEditCustomRetirePlan = [this](TframeQGClientData* aSender, int aPlanID) {
    EditCustomRetirePlanRequest(aSender, aPlanID);
  };
  FframeDataEntry->OnRetirePlanChanged = [this](TframeQGClientData*) { FframeOtherActs->RetirePlanChanged(); };
  FframeDataEntry->OnPlanVisibiiltyChanged = [this](TframeQGClientData*) {
    TSetupChangedDataSet changed;
    changed.Include(scdPensionPlanList);
    NotifySetupChanged(changed);
  };
  ConfigControls(FframeDataEntry);
}

TfrmQuickGap::~TfrmQuickGap() {
  if (FframeOtherActs) FframeOtherActs->SaveConfig();
  // A print that never came back leaves the adviser's colours as they were.
  FPrintColors.reset();
  disconnect(FCalcTabs, nullptr, this, nullptr);
  disconnect(FMainTabs, nullptr, this, nullptr);
  FCalcTabs->tabBar()->removeEventFilter(this);
  try {
    FCalcPages->Shutdown();
    FCalcPages->SaveSettings();
  } catch (const std::exception&) {
  }
  FCalcPages.reset();
  delete FframeDataEntry;
  FframeDataEntry = nullptr;
  delete FframeOtherActs;
  FframeOtherActs = nullptr;
  FParsers.clear();
  FdmDBReporting.reset();
  FdmDBCalcs.reset();
  FdmPensionData.reset();
  FRetireCalcs.reset();
}

void TfrmQuickGap::DoClose(TCloseAction& aAction) {
  TCalculateForm::DoClose(aAction);
  // Closed while a print is prepared: the window may live on until it is
  // deleted, and the settings may be saved before then.
  if (FPrintColors) FPrintColors->Restore();
}

void TfrmQuickGap::AfterCreate() {
  TCalculateForm::AfterCreate();
  if (!FbtnShowHideInput) {
    FbtnShowHideInput = new QToolButton(Header());
    FbtnShowHideInput->setObjectName(QStringLiteral("btnShowHideInput"));
    FbtnShowHideInput->setFixedSize(kShowHideButtonSize, kShowHideButtonSize);
    FbtnShowHideInput->setAutoRaise(true);
    FbtnShowHideInput->setFocusPolicy(Qt::NoFocus);
    if (auto* headerLayout = qobject_cast<QHBoxLayout*>(Header()->layout()))
      headerLayout->addWidget(FbtnShowHideInput, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(FbtnShowHideInput, &QToolButton::clicked, this, [this] { ToggleInputShown(); });
  }
  FframeDataEntry->show();
  UpdateShowHideButton();
  FtmrCheckSocialSecurity->SetEnabled(false);
  FtmrCheckSocialSecurity->SetEnabled(true);
}

void TfrmQuickGap::UpdateShowHideButton() {
  if (!FbtnShowHideInput) return;
  FbtnShowHideInput->setVisible(FMainTabs->currentIndex() == 0);
  QPixmap picture;
  kui::LoadPNGResource(picture, FframeDataEntry->isHidden() ? QStringLiteral("WINDOW_MINIMIZE_28")
                                                            : QStringLiteral("WINDOW_FULL_28"));
  FbtnShowHideInput->setIcon(QIcon(picture));
}

void TfrmQuickGap::ToggleInputShown() {
  FframeDataEntry->setVisible(FframeDataEntry->isHidden());
  UpdateShowHideButton();
}

// ---- loading and saving ----

void TfrmQuickGap::LoadClient(bool& aContinue) {
  (void)aContinue;
  Trace("LoadClient");
  FLoadingData = true;
  {
    const TRaised loading(FLoading);
    FframeOtherActs->BeginUpdate();
    struct TEnd {
      TfrmQuickGap& Window;
      ~TEnd() {
        Window.FframeOtherActs->EndUpdate();
        Window.FDataLoaded = true;
        Window.FLoadingData = false;
      }
    } end{*this};
    FdmPensionData->LoadClient();
    FRetireCalcs->Settings().LoadSettings(FdmPensionData->Settings());
    FframeDataEntry->LoadData();
    FframeOtherActs->LoadAccounts();
    UpdateModeActions();
    UpdateReportTypeActions();
    for (int i = 0; i < FCalcPages->Count(); ++i) {
      FCalcPages->Items(i)->LoadData();
      FCalcPages->Items(i)->SetConfigured(true);
    }
    AssignFromEditors();
    LoadCustomPlanValues(*FRetireCalcs, *FdmPensionData);
    if (FPensionConfig) FRetireCalcs->Settings().SetRMDsFrom401kRoth(FPensionConfig->RMDsFrom401kRoth());
  }
  FframeDataEntry->AfterLoaded();
  AssignFromEditors();
  UpdateControls();
  FDataChanged = false;
}

void TfrmQuickGap::SaveClient() {
  TCalculateForm::SaveClient();
  if (FLoadingData) return;
  FframeDataEntry->SaveData();
  FframeOtherActs->SaveAccounts();
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->SaveData();
  FRetireCalcs->Settings().SaveSettings(FdmPensionData->Settings());
  FdmPensionData->SaveClient();
  FDataChanged = false;
}

void TfrmQuickGap::ClearDataChangeFlag() {
  TCalculateForm::ClearDataChangeFlag();
  FDataChanged = false;
}

bool TfrmQuickGap::DataChanged() const {
  if (FDataChanged || (FdmPensionData && FdmPensionData->DataChanged())) return true;
  if (FframeOtherActs && FframeOtherActs->DataChanged()) return true;
  for (int i = 0; i < FCalcPages->Count(); ++i)
    if (FCalcPages->Items(i)->DataChanged()) return true;
  return false;
}

int TfrmQuickGap::PensionPlanID() const { return FframeDataEntry ? FframeDataEntry->PensionPlanID() : -1; }

void TfrmQuickGap::EmployerFileChanged(int aEmployerID) {
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->EmployerFileChanged(aEmployerID);
}

void TfrmQuickGap::CustomPlansChanged() {
  TCalculateForm::CustomPlansChanged();
  bool changed = false;
  FframeDataEntry->ResetCustomPlan(changed);
  if (changed) DataChangedBy(false);
}

void TfrmQuickGap::SkinChanged() {
  TCalculateForm::SkinChanged();
  FframeOtherActs->SkinChanged();
  FframeDataEntry->SkinChanged();
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->SkinChanged();
}

void TfrmQuickGap::ReloadPension() { FframeDataEntry->ReloadPension(); }

bool TfrmQuickGap::AllowPensionReload() const { return DebugModeOn(); }

bool TfrmQuickGap::HasCapture() const { return FframeLastCalcPage && FframeLastCalcPage->HasCapture(); }

void TfrmQuickGap::GetCapture(kui::TCaptureList& aCapture) {
  if (FframeLastCalcPage && FMainTabs->currentIndex() == 0) FframeLastCalcPage->GetCapture(aCapture);
}

std::string TfrmQuickGap::GetReportCaption() const {
  static const char* const kCaptions[] = {"Gap Analysis Report", "Pension Report", "Retirement Planning Report",
                                          "Federal Benefit Analysis", "Retirement Income Plan"};
  const int index = FPensionConfig ? static_cast<int>(FPensionConfig->ReportCaption()) : 0;
  return kCaptions[index >= 0 && index < 5 ? index : 0];
}

void TfrmQuickGap::SetupDataChanged(const TSetupChangedDataSet& aDataChanged) {
  TCalculateForm::SetupDataChanged(aDataChanged);
  if (!FRetireCalcs) return;
  if (aDataChanged.Contains(scdQuickGapInflationMethod)) {
    FInputModeApplied = false;
    ApplyInputMode(true);
  }
  if (aDataChanged.Contains(scdRetireValues)) FRetireCalcs->Invalidate();
  if (aDataChanged.Contains(scdRetirePayoutMethods)) FframeDataEntry->UpdatePayoutMethods();
  FframeOtherActs->SetupDataChanged(aDataChanged);
  FframeDataEntry->SetupChanged(aDataChanged);
  if (aDataChanged.Contains(scdRetireActDistPriority) && FPensionConfig) {
    FRetireCalcs->RetireValues().DistMgr().AssignDefaultsDist(ToDistPriority(FPensionConfig->ActDist()));
    FRetireCalcs->Invalidate();
  }
  if (aDataChanged.Contains(scdQuickGapFlatTax) || aDataChanged.Contains(scdIndexContribLimit)) {
    AssignFromEditors();
    UpdateControls();
  }
  if (aDataChanged.Contains(scdRetireDist) && FPensionConfig)
    FRetireCalcs->Settings().SetRMDsFrom401kRoth(FPensionConfig->RMDsFrom401kRoth());
  for (TSetupChangedData item : {scdPensionChartCfg, scdRetirePayoutMethods, scdRetireActDistPriority, scdPensionMax,
                                 scdRetireDist, scdRetireValues, sdcQuickGapDBFields})
    if (aDataChanged.Contains(item)) {
      UpdateCalcPages();
      break;
    }
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->SetupDataChanged(aDataChanged);
}

// ---- data entry ----

void TfrmQuickGap::DataChangedBy(bool aRefreshAccounts) {
  if (FLoading > 0) return;
  const kui::WaitCursor wait;
  FDataChanged = true;
  AssignFromEditors();
  if (aRefreshAccounts) FframeOtherActs->update();
  UpdateControls();
}

void TfrmQuickGap::AssignFromEditors() {
  ApplyInputMode(false);
  if (FPensionConfig) {
    FRetireCalcs->Settings().SetIndexContribLimits(FPensionConfig->IndexAnnualLimits());
    FRetireCalcs->Settings().SetAddSavingsFreq(FPensionConfig->AddSavingsFreq());
  }
  FframeDataEntry->AssignFromEditors();
  FframeOtherActs->AssignFromEditors();
}

void TfrmQuickGap::AssignToEditors(bool aAssignAll, TRetireSavingsSolutionSet aDataTypes,
                                   const std::string& aActUniqueName) {
  FframeDataEntry->AssignToEditors(aAssignAll, aDataTypes, aActUniqueName);
  if (!aActUniqueName.empty()) FframeOtherActs->AssignToEditors();
}

bool TfrmQuickGap::ErrorsShown() const { return !FCalcHeader->isHidden(); }

void TfrmQuickGap::UpdateControls() {
  if (!FRetireCalcs || FLoading > 0) return;
  FframeDataEntry->UpdateControls(true);
  std::vector<std::string> errors;
  if (FframeDataEntry->GetDataErrors(&errors)) {
    for (QLabel* label : FErrorLabels) delete label;
    FErrorLabels.clear();
    for (int i = 0; i < static_cast<int>(errors.size()); ++i) {
      auto* label = new QLabel(Q(Format("%d) %s", {i + 1, errors[static_cast<size_t>(i)]})), FErrorList);
      label->setObjectName(QStringLiteral("lliDataError%1").arg(i + 1));
      label->setWordWrap(true);
      FErrorList->layout()->addWidget(label);
      FErrorLabels.push_back(label);
    }
    FCalcHeader->show();
    FCalcTabs->hide();
    return;
  }
  for (QLabel* label : FErrorLabels) delete label;
  FErrorLabels.clear();
  FCalcHeader->hide();
  FCalcTabs->show();
  UpdateCalcPages();
  FframeDataEntry->AfterCalcUpdateControls();
}

TGapInputMode TfrmQuickGap::CurrentInputMode() const {
  const TGapInputMode stored = FdmPensionData ? FdmPensionData->InputMode() : gimStandard;
  return stored == gimPlanAndSavingsAnalysis && FframeDataEntry->RiskProfileModeAllowed() ? gimPlanAndSavingsAnalysis : gimStandard;
}

void TfrmQuickGap::UpdateModeActions() {
  const bool allowed = FframeDataEntry->RiskProfileModeAllowed();
  FatRiskProfileMode->setEnabled(allowed);
  FatStandardMode->setEnabled(allowed);
  const bool risk = CurrentInputMode() == gimPlanAndSavingsAnalysis;
  FatRiskProfileMode->setChecked(risk);
  FatStandardMode->setChecked(!risk);
}

void TfrmQuickGap::ApplyInputMode(bool aRefreshPages) {
  const TGapInputMode mode = CurrentInputMode();
  if (FInputModeApplied && mode == FAssignedInputMode) return;
  FInputModeApplied = true;
  FAssignedInputMode = mode;
  const bool risk = mode == gimPlanAndSavingsAnalysis;
  FframeDataEntry->SetUseRiskProfile(risk);
  FframeDataEntry->SetSingleInflation(risk || !(FPensionConfig && FPensionConfig->QG2COLAs()));
  FframeDataEntry->SetShowDetailFields(!risk);
  FCalcPages->DirtyPages();
  FframeOtherActs->SetInputMode(mode);
  FframeDataEntry->AssignFromEditors();
  FframeOtherActs->AssignFromEditors();
  if (aRefreshPages) UpdateCalcPages();
}

void TfrmQuickGap::InputModeActionExecuted() {
  const TGapInputMode mode = FatRiskProfileMode->isChecked() && FframeDataEntry->RiskProfileModeAllowed()
                                 ? gimPlanAndSavingsAnalysis
                                 : gimStandard;
  if (mode != FdmPensionData->InputMode()) {
    FdmPensionData->SetInputMode(mode);
    FDataChanged = true;
    ApplyInputMode(true);
  }
  UpdateModeActions();
  UpdateReportTypeActions();
}

void TfrmQuickGap::UpdateReportTypeActions() {
  const int type = FPensionConfig ? static_cast<int>(FPensionConfig->RiskProfileReportType()) : 0;
  const bool firm = FAgentSetup && FAgentSetup->Company == csFelnhart;
  const bool risk = CurrentInputMode() == gimPlanAndSavingsAnalysis;
  FatFelnhartReports->setVisible(firm);
  FatFelnhartReports->setEnabled(firm && risk);
  FatRetailReports->setEnabled(risk);
  FatInstitutionalReports->setEnabled(risk);
  if (firm && type == rprtFelnhart) FatFelnhartReports->setChecked(true);
  else if (type == rprtInstitutional) FatInstitutionalReports->setChecked(true);
  else FatRetailReports->setChecked(true);
}

void TfrmQuickGap::ReportTypeActionExecuted() {
  if (!FPensionConfig) return;
  const TRiskProfileReportType chosen = FatFelnhartReports->isVisible() && FatFelnhartReports->isChecked()
                                            ? rprtFelnhart
                                        : FatInstitutionalReports->isChecked() ? rprtInstitutional
                                                                               : rprtRetail;
  const TRiskProfileReportType old = FPensionConfig->RiskProfileReportType();
  if (chosen == old) return;
  FPensionConfig->SetRiskProfileReportType(chosen);
  if (old == rprtFelnhart || chosen == rprtFelnhart) {
    ++FAssetAllocReloads;
    FframeDataEntry->ReloadAssetAlloc();
  }
  DataChangedBy(true);
}

void TfrmQuickGap::CheckSocialSecurity() {
  FtmrCheckSocialSecurity->SetEnabled(false);
  if (!FframeDataEntry->CanSSValueBeUpdated()) return;
  TfrmSSUpdateValue dialog(this);
  if (kui::ShowModalForm(&dialog) != mrOk) return;
  if (dialog.UpdateCurrentValue()) FframeDataEntry->UpdateSSValues();
  else if (dialog.ClearPreviousValue()) FframeDataEntry->ClearOldSSValue();
  if (dialog.DoForAllClients() && MasterDMCreated())
    GetMasterDM().UpdateEveryonesSSValues(dialog.ClearPreviousValue(), dialog.UpdateCurrentValue());
}

void TfrmQuickGap::MainTabChanged(int aIndex) {
  UpdateShowHideButton();
  FframeOtherActs->SetAllowUpdating(aIndex == 1);
  if (aIndex == 0) {
    if (FRetireCalcs) FRetireCalcs->Invalidate();
    UpdateCalcPages();
    FframeDataEntry->AfterCalcUpdateControls();
  } else if (aIndex == 1) {
    FframeOtherActs->ActivatePage();
    FframeOtherActs->UpdateControls();
  }
  DoViewChange(this);
}

// ---- result tabs ----

void TfrmQuickGap::ConfigureCalcPages() {
  if (!FPensionConfig) return;
  const TRaised configuring(FConfiguringCalcPages);
  while (FCalcTabs->count() > 0) {
    QWidget* sheet = FCalcTabs->widget(0);
    FCalcTabs->removeTab(0);
    delete sheet;
  }
  // Result pages registered after the settings were read join the list
  // with their defaults.
  TPensionAnalysisWindows& windows = FPensionConfig->AnalysisWindows();
  for (const TDBCalcFormClass* c : DBCalcFormClasses())
    if (!windows.GetByName(c->ClassPageName()))
      windows.Add(c->ClassName(), c->ClassPageName(), c->ClassDefaultVisibleInQuickGap(),
                  c->ClassDefaultVisibleInQuickGap(), c->ClassPageOrder());
  TPensionAnalysisWindows copy;
  copy.Assign(windows);
  copy.UpdateOrder();
  std::vector<TQGPageFacts> facts;
  std::vector<const TDBCalcFrameClass*> classes;
  for (const auto& item : copy) {
    const TDBCalcFrameClass* pageClass = AsFrameClass(DBCalcFormClasses().GetByClassName(item->ClassPageName()));
    TQGPageFacts f;
    f.Name = item->Name();
    f.Visible = item->Visible();
    f.Registered = pageClass != nullptr;
    f.ShowInQuickGap = item->ShowInQuickGap();
    if (pageClass) {
      f.PageVisible = pageClass->ClassPageVisible();
      f.AdvancedOnly = pageClass->ClassAdvancedOnly();
      f.Required = pageClass->ClassRequired();
      f.Debug = pageClass->ClassDebugPage();
    }
    facts.push_back(f);
    classes.push_back(pageClass);
  }
  const bool debug = DebugModeOn();
  // Appended in list order; AddCalcPage moves a required page to the front.
  for (int i = 0; i < static_cast<int>(facts.size()); ++i) {
    const std::vector<int> order = QuickGapTabOrder({facts[static_cast<size_t>(i)]}, debug);
    if (!order.empty()) AddCalcPage(*classes[static_cast<size_t>(i)]);
  }
  std::vector<const TDBCalcFrameClass*> menuClasses;
  std::vector<bool> showHide, beginGroup;
  for (const TQGMenuEntry& entry : QuickGapMenuOrder(facts, debug)) {
    menuClasses.push_back(classes[static_cast<size_t>(entry.Item)]);
    showHide.push_back(entry.ShowHide);
    beginGroup.push_back(entry.BeginGroup);
  }
  BuildPageMenu(menuClasses, showHide, beginGroup);
  if (FCalcTabs->count() > 0) FCalcTabs->setCurrentIndex(0);
  UpdateCalcPageControl();
  FtmrCreateActiveCalcPage->SetEnabled(false);
  FtmrCreateActiveCalcPage->SetEnabled(true);
}

void TfrmQuickGap::BuildPageMenu(const std::vector<const TDBCalcFrameClass*>& aClasses,
                                 const std::vector<bool>& aShowHide, const std::vector<bool>& aBeginGroup) {
  FPageMenu->clear();
  FShowHideMenu->clear();
  FPageMenu->addSection(QStringLiteral("Show Calculation Page"));
  for (size_t i = 0; i < aClasses.size(); ++i) {
    const TDBCalcFrameClass* pageClass = aClasses[i];
    if (aBeginGroup[i]) {
      FPageMenu->addSeparator();
      FShowHideMenu->addSeparator();
    }
    const QIcon icon = [&] {
      QPixmap picture;
      kui::LoadPNGResource(picture, Q(pageClass->ImageName(cis16x16)));
      return QIcon(picture);
    }();
    QAction* show = FPageMenu->addAction(icon, Q(pageClass->ClassPageName()));
    show->setProperty("pageClass", QVariant::fromValue(static_cast<void*>(const_cast<TDBCalcFrameClass*>(pageClass))));
    connect(show, &QAction::triggered, this, [this, pageClass] {
      const int tab = GetCalcTabIndex(*pageClass);
      if (tab >= 0) {
        if (tab != FCalcTabs->currentIndex()) FCalcTabs->setCurrentIndex(tab);
      } else if (FPensionConfig && FPensionConfig->AnalysisWindows().GetByName(pageClass->ClassPageName())) {
        ShowCalcPage(*pageClass);
      }
    });
    if (!aShowHide[i]) continue;
    QAction* check = FShowHideMenu->addAction(icon, Q(pageClass->ClassPageName()));
    check->setCheckable(true);
    check->setProperty("pageClass", show->property("pageClass"));
    connect(check, &QAction::triggered, this, [this, pageClass](bool aChecked) {
      if (pageClass->ClassAdvancedOnly()) return;
      if (aChecked) ShowCalcPage(*pageClass);
      else FreeCalcTab(*pageClass, true);
    });
  }
  FPageMenu->addMenu(FShowHideMenu);
}

int TfrmQuickGap::AddCalcPage(const TDBCalcFrameClass& aClass) {
  const TRaised configuring(FConfiguringCalcPages);
  auto* sheet = new QWidget;
  sheet->setObjectName(Q("ts" + aClass.ClassName()));
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  QIcon& icon = FstrsImages[aClass.ClassName()];
  if (icon.isNull()) {
    QPixmap picture;
    kui::LoadPNGResource(picture, Q(aClass.ImageName(cis16x16)));
    icon = QIcon(picture);
  }
  const int index = FCalcTabs->addTab(sheet, icon, Q(aClass.ClassPageDisplayName()));
  const TClientSpouse cs = FframeDataEntry ? FframeDataEntry->ClientSpouseShowing() : csClient;
  FCalcTabs->setTabEnabled(index, aClass.GetShowPage(cs, pasDisplay, FRetireCalcs.get()));
  if (aClass.ClassRequired()) FCalcTabs->tabBar()->moveTab(index, 0);
  return index;
}

TfrmDBCalcBaseFrame* TfrmQuickGap::PageOfTab(int aIndex) const {
  QWidget* sheet = FCalcTabs->widget(aIndex);
  return sheet ? static_cast<TfrmDBCalcBaseFrame*>(sheet->property(kPageProperty).value<void*>()) : nullptr;
}

const TDBCalcFrameClass* TfrmQuickGap::ClassOfTab(int aIndex) const {
  if (aIndex < 0 || aIndex >= FCalcTabs->count()) return nullptr;
  return AsFrameClass(DBCalcFormClasses().GetByPageName(FCalcTabs->tabText(aIndex).toStdString()));
}

int TfrmQuickGap::GetCalcTabIndex(const TDBCalcFrameClass& aClass) const {
  const QString name = Q(aClass.ClassPageDisplayName());
  for (int i = 0; i < FCalcTabs->count(); ++i)
    if (FCalcTabs->tabText(i).compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void TfrmQuickGap::EnableTab(int aIndex, bool aEnabled) {
  if (aIndex >= 0 && aIndex < FCalcTabs->count()) FCalcTabs->setTabEnabled(aIndex, aEnabled);
}

TfrmDBCalcBaseFrame* TfrmQuickGap::CreateCalcPage(const TDBCalcFrameClass& aClass) {
  if (TfrmDBCalcBaseFrame* page = FCalcPages->GetByClass(aClass)) return page;
  const int tab = GetCalcTabIndex(aClass);
  QWidget* parent = tab >= 0 ? FCalcTabs->widget(tab) : FUntabbedPages;
  TfrmDBCalcBaseFrame* page =
      FCalcPages->Add(aClass.Create(parent, false, FdmPensionData.get(), FRetireCalcs.get(), FdmDBCalcs.get()));
  if (!page) return nullptr;
  WireCalcPage(*page);
  page->SetPlanValuesSource(PlanTagValuesSource(FRetireCalcs.get()));
  page->ConfigureMenus();
  page->LoadSettings();
  page->SetWorkingWith(FframeDataEntry->ClientSpouseShowing());
  parent->layout()->addWidget(page);
  if (tab >= 0) FCalcTabs->widget(tab)->setProperty(kPageProperty, QVariant::fromValue(static_cast<void*>(page)));
  else page->hide();
  page->SetPrintCfg(FPrintCfg);
  page->LoadData();
  page->SetConfigured(true);
  return page;
}

void TfrmQuickGap::WireCalcPage(TfrmDBCalcBaseFrame& aPage) {
  aPage.OnCalcValueChanged = [this](TfrmDBCalcBaseFrame*, TPensionCalcValuesAction aAction,
                                    TRetireSavingsSolutionSet aDataType, const std::string& aActUniqueName) {
    if (aAction == pcvaAssignFromClass) AssignToEditors(false, aDataType, aActUniqueName);
    else if (aAction == pcvaAssignFromEditors) AssignFromEditors();
    DataChangedBy(false);
  };
  aPage.OnEditEmployer = [this](TKIVUBaseForm* aSender, int aEmployerFileID) {
    EditEmployerRequest(aSender, aEmployerFileID);
  };
}

void TfrmQuickGap::ActivateCalcPage(int aIndex) {
  if (aIndex < 0 || aIndex >= FCalcTabs->count()) return;
  const TClientSpouse cs = FframeDataEntry->ClientSpouseShowing();
  TfrmDBCalcBaseFrame* page = PageOfTab(aIndex);
  bool created = false;
  if (page) {
    FframeLastCalcPage = page;
  } else {
    const TDBCalcFrameClass* pageClass = ClassOfTab(aIndex);
    if (!pageClass || !pageClass->GetShowPage(cs, pasDisplay, FRetireCalcs.get())) return;
    const kui::WaitCursor wait;
    const TRaised configuring(FConfiguringCalcPages);
    FCalcTabs->setUpdatesEnabled(false);
    page = CreateCalcPage(*pageClass);
    FCalcTabs->setUpdatesEnabled(true);
    if (!page) return;
    FframeLastCalcPage = page;
    page->show();
    created = true;
  }
  const bool enabled = page->PageClass().GetShowPage(cs, pasDisplay, FRetireCalcs.get());
  EnableTab(aIndex, enabled);
  if (enabled) {
    const TRaised configuring(FConfiguringCalcPages);
    FCalcTabs->setCurrentIndex(aIndex);
  } else {
    for (int i = aIndex - 1; i >= 0; --i)
      if (FCalcTabs->isTabEnabled(i)) {
        FCalcTabs->setCurrentIndex(i);
        break;
      }
  }
  if (FDataLoaded && (created || page->Dirty()) && !ErrorsShown()) page->UpdateDisplay(pasDisplay);
  page->Display();
  UpdateCalcPageControl();
}

void TfrmQuickGap::CalcTabChanged(int aIndex) {
  if (FConfiguringCalcPages > 0) return;
  if (FframeLastCalcPage) FframeLastCalcPage->DeactivatePage();
  if (aIndex >= 0) {
    if (TfrmDBCalcBaseFrame* page = PageOfTab(aIndex)) {
      FframeLastCalcPage = page;
      if (page->Dirty()) UpdateCalcPage(*page);
      page->Display();
    } else {
      // The new page is made once the tab has changed.
      FtmrCreateActiveCalcPage->SetEnabled(false);
      FtmrCreateActiveCalcPage->SetEnabled(true);
    }
  }
  UpdateCalcPageControl();
  if (aIndex >= 0)
    if (TfrmDBCalcBaseFrame* page = PageOfTab(aIndex)) FCalcTabs->setProperty("helpContext", page->property("helpContext"));
  DoViewChange(this);
}

void TfrmQuickGap::UpdateCalcPages() {
  if (FCalcTabs->count() == 0 || !FRetireCalcs) return;
  const bool infoActive = FMainTabs->currentIndex() == 0;
  const TClientSpouse cs = FframeDataEntry->ClientSpouseShowing();
  const kui::WaitCursor wait;
  FCalcPages->DirtyPages();
  TfrmDBCalcBaseFrame* active = PageOfTab(FCalcTabs->currentIndex());
  for (int i = 0; i < FCalcPages->Count(); ++i) {
    TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
    page->SetWorkingWith(cs);
    if (infoActive && page == active) UpdateCalcPage(*page);
    else EnableTab(GetCalcTabIndex(page->PageClass()), page->PageClass().GetShowPage(cs, pasDisplay, FRetireCalcs.get()));
  }
  for (int i = 0; i < FCalcTabs->count(); ++i)
    if (!PageOfTab(i))
      if (const TDBCalcFrameClass* pageClass = ClassOfTab(i))
        EnableTab(i, pageClass->GetShowPage(cs, pasDisplay, FRetireCalcs.get()));
  if (FCalcTabs->currentIndex() >= 0 && !FCalcTabs->isTabEnabled(FCalcTabs->currentIndex()))
    for (int i = 0; i < FCalcTabs->count(); ++i)
      if (FCalcTabs->isTabEnabled(i)) {
        FCalcTabs->setCurrentIndex(i);
        break;
      }
}

void TfrmQuickGap::UpdateCalcPage(TfrmDBCalcBaseFrame& aPage) {
  if (FframeDataEntry->GetDataErrors()) return;
  QWidget* focus = QApplication::focusWidget();
  FCalcTabs->setUpdatesEnabled(false);
  const TClientSpouse cs = FframeDataEntry->ClientSpouseShowing();
  aPage.SetWorkingWith(cs);
  aPage.UpdateDisplay(pasDisplay);
  EnableTab(GetCalcTabIndex(aPage.PageClass()), aPage.PageClass().GetShowPage(cs, pasDisplay, FRetireCalcs.get()));
  FCalcTabs->setUpdatesEnabled(true);
  if (focus && focus != QApplication::focusWidget()) focus->setFocus();
}

void TfrmQuickGap::ShowCalcPage(const TDBCalcFrameClass& aClass) {
  if (!FPensionConfig) return;
  TPensionAnalysisWindows& windows = FPensionConfig->AnalysisWindows();
  TPensionAnalysisWindow* item = windows.GetByName(aClass.ClassPageName());
  if (item) item->SetShowInQuickGap(true);
  int tab = GetCalcTabIndex(aClass);
  if (tab < 0) {
    const int active = FCalcTabs->currentIndex();
    tab = AddCalcPage(aClass);
    if (aClass.ClassRequired()) tab = 0;
    const int target = std::min(active + 1, FCalcTabs->count() - 1);
    if (!aClass.ClassRequired() && target != tab) {
      const TRaised configuring(FConfiguringCalcPages);
      FCalcTabs->tabBar()->moveTab(tab, target);
      tab = target;
    }
    if (item) item->SetSortOrder(tab);
    // The other tabs keep their places, the new one takes its own.
    CalcTabsReordered();
  }
  ActivateCalcPage(tab);
}

void TfrmQuickGap::FreeCalcTab(const TDBCalcFrameClass& aClass, bool aFreeTab) {
  const int tab = GetCalcTabIndex(aClass);
  if (tab < 0) return;
  if (FPensionConfig)
    if (TPensionAnalysisWindow* item = FPensionConfig->AnalysisWindows().GetByName(FCalcTabs->tabText(tab).toStdString()))
      item->SetShowInQuickGap(false);
  QWidget* sheet = FCalcTabs->widget(tab);
  if (TfrmDBCalcBaseFrame* page = PageOfTab(tab)) {
    page->hide();
    page->setParent(FUntabbedPages);
    sheet->setProperty(kPageProperty, QVariant());
    if (page == FframeLastCalcPage) FframeLastCalcPage = nullptr;
  }
  if (aFreeTab) {
    FCalcTabs->removeTab(tab);
    delete sheet;
  }
  UpdateCalcPageControl();
}

void TfrmQuickGap::UpdateCalcPageControl() {
  const int count = FCalcTabs->count();
  FCalcTabs->setMovable(QuickGapTabsMovable(count));
  const int active = FCalcTabs->currentIndex();
  const TDBCalcFrameClass* pageClass = ClassOfTab(active);
  const bool closable = QuickGapTabClosable(PageOfTab(active) != nullptr, pageClass && pageClass->ClassRequired());
  QTabBar* bar = FCalcTabs->tabBar();
  for (int i = 0; i < count; ++i) {
    QWidget* button = bar->tabButton(i, QTabBar::RightSide);
    if (i == active && closable && !button) {
      auto* close = new QToolButton(bar);
      close->setObjectName(QStringLiteral("btnCloseCalcPage"));
      close->setText(QStringLiteral("x"));
      close->setAutoRaise(true);
      connect(close, &QToolButton::clicked, this, [this, close] {
        QTabBar* tabs = FCalcTabs->tabBar();
        for (int t = 0; t < tabs->count(); ++t)
          if (tabs->tabButton(t, QTabBar::RightSide) == close) emit FCalcTabs->tabCloseRequested(t);
      });
      bar->setTabButton(i, QTabBar::RightSide, close);
    } else if ((i != active || !closable) && button) {
      bar->setTabButton(i, QTabBar::RightSide, nullptr);
      button->deleteLater();
    }
  }
}

bool TfrmQuickGap::MoveCalcTab(int aFrom, int aTo) {
  const int count = FCalcTabs->count();
  if (aFrom < 0 || aFrom >= count || aTo < 0 || aTo >= count) return false;
  const TDBCalcFrameClass* pageClass = ClassOfTab(aFrom);
  if (!QuickGapDragAllowed(count, aFrom, FCalcTabs->currentIndex(), FCalcTabs->isTabEnabled(aFrom),
                           pageClass && pageClass->ClassRequired()) ||
      !QuickGapDropAllowed(aTo))
    return false;
  if (aTo != aFrom) {
    const TRaised configuring(FConfiguringCalcPages);
    FCalcTabs->tabBar()->moveTab(aFrom, aTo);
  }
  CalcTabsReordered();
  return true;
}

void TfrmQuickGap::CalcTabsReordered() {
  if (!FPensionConfig) return;
  TPensionAnalysisWindows& windows = FPensionConfig->AnalysisWindows();
  for (int i = 0; i < FCalcTabs->count(); ++i)
    if (TPensionAnalysisWindow* item = windows.GetByName(FCalcTabs->tabText(i).toStdString())) item->SetSortOrder(i);
  windows.UpdateOrder();
  UpdateCalcPageControl();
}

bool TfrmQuickGap::eventFilter(QObject* aWatched, QEvent* aEvent) {
  QTabBar* bar = FCalcTabs->tabBar();
  if (aWatched == bar) {
    if (aEvent->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(aEvent);
      const int tab = bar->tabAt(mouse->position().toPoint());
      const TDBCalcFrameClass* pageClass = ClassOfTab(tab);
      const bool allowed = QuickGapDragAllowed(bar->count(), tab, bar->currentIndex(), bar->isTabEnabled(tab),
                                               pageClass && pageClass->ClassRequired());
      FStartCalcDragPageIdx = allowed ? tab : -1;
      bar->setMovable(allowed);
    } else if (aEvent->type() == QEvent::MouseButtonRelease && FStartCalcDragPageIdx >= 0) {
      QWidget* dragged = FCalcTabs->widget(FStartCalcDragPageIdx);
      FStartCalcDragPageIdx = -1;
      // Let the bar end its drag first, then check where the tab landed.
      QMetaObject::invokeMethod(
          this,
          [this, dragged = QPointer<QWidget>(dragged)] {
            if (!dragged) return;
            const int at = FCalcTabs->indexOf(dragged);
            if (!QuickGapDropAllowed(at) && FCalcTabs->count() > 1) {
              const TRaised configuring(FConfiguringCalcPages);
              FCalcTabs->tabBar()->moveTab(at, 1);
            }
            CalcTabsReordered();
          },
          Qt::QueuedConnection);
    }
  }
  return TCalculateForm::eventFilter(aWatched, aEvent);
}

bool TfrmQuickGap::ShowsForAPerson(const TDBCalcFrameClass& aClass, TPensionActionState aState) const {
  if (aClass.ClassAdvancedOnly()) return false;
  if (aClass.GetShowPage(csClient, aState, FRetireCalcs.get())) return true;
  return FRetireCalcs && FRetireCalcs->HasSpouse() && aClass.GetShowPage(csSpouse, aState, FRetireCalcs.get());
}

std::vector<const TDBCalcFrameClass*> TfrmQuickGap::PrintedClasses() const {
  std::vector<const TDBCalcFrameClass*> classes;
  if (!FPensionConfig) return classes;
  const bool debug = DebugModeOn();
  for (const auto& item : FPensionConfig->AnalysisWindows()) {
    if (!item->Visible()) continue;
    const TDBCalcFrameClass* pageClass = AsFrameClass(DBCalcFormClasses().GetByClassName(item->ClassPageName()));
    if (!pageClass || (pageClass->ClassDebugPage() && !debug) || !ShowsForAPerson(*pageClass, pasPrinting)) continue;
    classes.push_back(pageClass);
  }
  return classes;
}

void TfrmQuickGap::EnsureCalcPagesCreated() {
  const std::vector<const TDBCalcFrameClass*> classes = PrintedClasses();
  bool missing = false;
  for (const TDBCalcFrameClass* pageClass : classes) missing = missing || !FCalcPages->GetByClass(*pageClass);
  if (!missing) return;
  if (!FfrmCreateCalcPages) FfrmCreateCalcPages = new TfrmCreatingCalcPages(this);
  kui::PostMessage(this, WM_QG_CREATE_CALC_PAGES);
  kui::ShowModalForm(FfrmCreateCalcPages);
}

void TfrmQuickGap::CreateAllCalcPages() {
  const kui::WaitCursor wait;
  const std::vector<const TDBCalcFrameClass*> classes = PrintedClasses();
  const int count = static_cast<int>(classes.size());
  for (int i = 0; i < count; ++i) {
    if (FfrmCreateCalcPages) {
      FfrmCreateCalcPages->SetMsg(Q(Format("Creating %d of %d", {i + 1, count})));
      FfrmCreateCalcPages->repaint();
    }
    CreateCalcPage(*classes[static_cast<size_t>(i)]);
  }
}

bool TfrmQuickGap::HandleMessage(kui::MessageEvent& aMsg) {
  if (aMsg.Msg != WM_QG_CREATE_CALC_PAGES) return TCalculateForm::HandleMessage(aMsg);
  std::exception_ptr failure;
  try {
    CreateAllCalcPages();
  } catch (...) {
    failure = std::current_exception();
  }
  if (FfrmCreateCalcPages) FfrmCreateCalcPages->close();
  if (failure && IsLoggingOn()) DiagLogger().Send("creating the calculation pages failed");
  return true;
}

TParser& TfrmQuickGap::GetParser(TClientSpouse aPerson) {
  std::unique_ptr<TParser>& parser = FParsers[aPerson];
  if (!parser) parser = std::make_unique<TParser>();
  if (FRetireCalcs) SetPlanTextVariables(*parser, FRetireCalcs->Persons(aPerson));
  return *parser;
}

// ---- printing ----

void TfrmQuickGap::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, "PENSION", "Quick Gap Reports");
}

TPensionPlanType TfrmQuickGap::PlanKindOf(int aCS) const { return GapPlanKindOf(*FRetireCalcs, aCS); }

int TfrmQuickGap::FillDBPlanReports(bool aDefinedBenefitInUse) {
  if (FdmDBReporting) FdmDBReporting->Init();
  if (!aDefinedBenefitInUse || !FRetireCalcs) return 0;
  if (!FdmDBReporting) {
    FdmDBReporting = std::make_unique<TdmDBActReporting>();
    FdmDBReporting->Init();
  }
  return AddDBPlanReportAccounts(*FdmDBReporting, *FRetireCalcs,
                                 [this](TClientSpouse aCS) -> TParser& { return GetParser(aCS); });
}

TKIVUReportEnabled TfrmQuickGap::GetEnableReport(const std::string& aReportType, const std::string&,
                                                 std::string& aReportName, std::vector<std::string>& aProperties) {
  if (IsLoggingOn()) DiagLogger().Send(aReportName + " aReportType: " + aReportType);
  TQuickGapReportFacts facts;
  if (FRetireCalcs) {
    for (int cs = csClient; cs <= FRetireCalcs->HighCS(); ++cs) facts.PlanKinds.push_back(PlanKindOf(cs));
    facts.OtherAccountCount = FRetireCalcs->SavingsActs().Count();
  }
  facts.FillDBPlanReports = [this](bool aDB) { return FillDBPlanReports(aDB); };
  facts.PlanAndSavingsMode = CurrentInputMode() == gimPlanAndSavingsAnalysis;
  facts.ReportType = FPensionConfig ? FPensionConfig->RiskProfileReportType() : rprtRetail;
  facts.PagesEnableReport = [&]() {
    for (int i = 0; i < FCalcPages->Count(); ++i) {
      TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
      if (!HasPropertyWord(aProperties, page->PageClass().CalcReportPageName())) continue;
      if (!ShowsForAPerson(page->PageClass(), pasPrinting)) return false;
      return page->ShowReport(aProperties);
    }
    return false;
  };
  const TKIVUReportEnabled answer = QuickGapReportEnabled(aReportType, aProperties, facts);
  if (IsLoggingOn()) DiagLogger().Send(aReportName + " allowed: " + std::to_string(static_cast<int>(answer)));
  return answer;
}

void TfrmQuickGap::CheckSelectedReports(QObject* aSender, const std::string& aReportType,
                                        const TSelectedReport& aReport, TSelectedReports& aSelectedReports) {
  (void)aSender, (void)aReportType;
  if (!aReport.Selected()) return;
  const std::string partner = PairedReportID(aReport.ReportID().AsString());
  if (partner.empty()) return;
  if (partner == "1364") aSelectedReports.Add(Variant(1364), true);
  else aSelectedReports.Add(Variant(partner), true);
}

void TfrmQuickGap::ConfigPrintOptions(QWidget* aGroup) {
  if (!FPensionConfig || !aGroup) return;
  if (!FPrintCfg) FPrintCfg = new TQuickGapPrintConfig(this, *FPensionConfig);
  auto* layout = new kui::LayoutControl(aGroup, QStringLiteral("lcQuickGapPrintOptions"));
  if (aGroup->layout()) aGroup->layout()->addWidget(layout);
  FPrintCfg->PrepareLayout(layout->root());
  for (int i = 0; i < FCalcPages->Count(); ++i) {
    FCalcPages->Items(i)->SetPrintCfg(FPrintCfg);
    FCalcPages->Items(i)->UpdatePrintCfg();
  }
  FPrintCfg->UpdateControls();
}

void TfrmQuickGap::AfterPrintPrepared() {
  if (FPrintCfg) FPrintCfg->UpdateControls();
}

bool TfrmQuickGap::PreparePrint() {
  const kui::WaitCursor wait;
  EnsureCalcPagesCreated();
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->PreparePrint();
  FdmDBCalcs->SetInputMode(FdmPensionData->InputMode());
  FdmDBCalcs->PreparePrint();
  return true;
}

void TfrmQuickGap::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                               TKIVUReportInfoProc aGetReportInfo) {
  TCalculateForm::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  const kui::WaitCursor wait;
  if (FPrintColors) FPrintColors->Restore();
  const bool planAndSavings = CurrentInputMode() == gimPlanAndSavingsAnalysis;
  if (planAndSavings && FPrintColors) FPrintColors->Apply();
  // Until the print comes back (AfterPrint) the fixed colours stand; a
  // cancel or an error here puts the adviser's back at once.
  try {
    if (FdmDBReporting && !FdmDBReporting->DBActs().empty()) {
      if (aSetStatus) aSetStatus("Updating Data: DB Plan Report");
      FdmDBReporting->PreparePrint();
    }
    for (int i = 0; i < FCalcPages->Count(); ++i) {
      TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
      if (!ShowsForAPerson(page->PageClass(), pasPrinting)) continue;
      if (aSetStatus) aSetStatus("Updating Data: " + page->PageClass().ClassPageName());
      page->SetPrintCfg(FPrintCfg);
      if (page->Dirty()) page->UpdateDisplay(pasPrinting);
      page->BeforePrint(aSender, aGetReportInfo);
      if (aGetPrintCancelled && aGetPrintCancelled()) {
        if (FPrintColors) FPrintColors->Restore();
        return;
      }
    }
  } catch (...) {
    if (FPrintColors) FPrintColors->Restore();
    throw;
  }
}

void TfrmQuickGap::AfterPrint(QObject* aSender) {
  TCalculateForm::AfterPrint(aSender);
  if (FPrintColors) FPrintColors->Restore();
  const TClientSpouse cs = FframeDataEntry->ClientSpouseShowing();
  for (int i = 0; i < FCalcPages->Count(); ++i) {
    TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
    if (page->PageClass().GetShowPage(cs, pasDisplay, FRetireCalcs.get())) page->AfterPrint(aSender);
  }
}

void TfrmQuickGap::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  for (int g = 0; g < aRGL.Count(); ++g) {
    TKIVUReportGraphic& graphic = aRGL.Items(g);
    bool delivered = false;
    for (int i = 0; i < FCalcPages->Count() && !delivered; ++i)
      delivered = FCalcPages->Items(i)->GetReportGraphic(graphic);
    if (!delivered)
      FdmDBCalcs->GetGraphic(graphic.Name(), [&graphic](const TAllocChart& aAlloc) { DrawAllocChart(aAlloc, graphic); });
  }
}

void TfrmQuickGap::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmDBCalcs->Pipelines()) aPipelines.Add(*pipeline);
  if (FdmDBReporting) {
    const report::PipelineSet planReports = FdmDBReporting->Pipelines();
    for (report::Pipeline* pipeline : planReports.Items()) aPipelines.Add(*pipeline);
  }
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->AddReportPipelines(aPipelines);
}

}  // namespace kivu
