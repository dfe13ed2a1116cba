#include "gap/windows/federal_calcs_page.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/gap_fed_report_persons.h"
#include "datamodules/gap_fed_reports_dm.h"
#include "engine/retire_calcs.h"
#include "gap/windows/window_trace.h"
#include "gap_core/input/input_page_rules.h"
#include "gap_core/results/plan_tag_values.h"
#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap/scenarios/frames/quick_tool_page.h"
#include "gap_core/settings/pension_config.h"
#include "gap/windows/gap_fed_report_tsp_rows.h"
#include "gap/windows/gap_scenario_ss_source.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "datamodules/other_acts_dm.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "shared/diag_logger.h"
#include "shared/text_utils.h"
#include "ui/framework/editor_widths.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/wait_cursor.h"
#include "gap/print/gap_print_config.h"

namespace kivu {

namespace {
constexpr int kPageGroupWidth = 250;
constexpr int kScenarioGroupMargin = 25;

QIcon IconOf(const std::string& aResource) {
  QPixmap picture;
  kui::LoadPNGResource(picture, QString::fromStdString(aResource));
  return picture.isNull() ? QIcon() : QIcon(picture);
}

// The persons' first names of the input pages for the result pages' texts;
// pronouns give the texts' own default words.
class TInputPersonWords : public IPersonWords {
public:
  std::string GetPersonsFirstName(TClientSpouse aCS) const override {
    return TframeBaseAdvPension::GetPersonsFirstName(aCS);
  }
  std::string GetPersonHeShe(TClientSpouse, const std::string& aDefault) const override { return aDefault; }
  std::string GetPersonHisHer(TClientSpouse, const std::string& aDefault) const override { return aDefault; }
  std::string GetPersonHimHer(TClientSpouse, const std::string& aDefault) const override { return aDefault; }
};

const IPersonWords& InputPersonWords() {
  static const TInputPersonWords words;
  return words;
}

TframeFederalCalcs::TScenarioEditorFactory& ScenarioEditorFactory() {
  static TframeFederalCalcs::TScenarioEditorFactory factory;
  return factory;
}

// Keeps a flag set for a block and restores it, also on error.
struct TFlagScope {
  bool& Flag;
  bool Saved;
  TFlagScope(bool& aFlag, bool aValue) : Flag(aFlag), Saved(aFlag) { Flag = aValue; }
  ~TFlagScope() { Flag = Saved; }
};
}  // namespace

void TframeFederalCalcs::SetScenarioEditorFactory(TScenarioEditorFactory aFactory) {
  ScenarioEditorFactory() = std::move(aFactory);
}

const TFederalFrameClass& TframeFederalCalcs::Class() {
  static const TFederalFrameClassOf<TframeFederalCalcs> c("TframeFederalCalcs");
  return c;
}

TframeFederalCalcs::TframeFederalCalcs(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
    : TframeBaseAdvPension(aOwner, aRetireCalcs, aPenData), FCalcPages(std::make_unique<TfrmDBCalcBaseFrames>()) {
  setObjectName(QStringLiteral("frameFederalCalcs"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FlctrlData = new QWidget(this);
  FlctrlData->setObjectName(QStringLiteral("lctrlData"));
  FlctrlData->setUpdatesEnabled(false);
  auto* dataLayout = new QVBoxLayout(FlctrlData);
  dataLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FlctrlData);

  FNavBar = new kui::NavBar(FlctrlData, QStringLiteral("dxNavBar1"));
  FCalcPagesGroup = FNavBar->addGroup(QStringLiteral("nvgrpCalcPages"), QStringLiteral("Calculation Pages"),
                                      IconOf("REPORTS_32"), IconOf("REPORTS_32"));
  FScenarioGroup = FNavBar->addGroup(QStringLiteral("nvgrpScenarioEditor"), QStringLiteral("Scenario Editor"),
                                     IconOf("IMAGE_32"), IconOf("IMAGE_32"));
  FNavBar->setActiveGroup(FCalcPagesGroup);
  dataLayout->addWidget(FNavBar, 1);

  FViewItems = new QMenu(this);
  FViewItems->setObjectName(QStringLiteral("dxbbViewItems"));
  FViewItems->addSection(QStringLiteral("Icons"));
  FSmallIcons = FViewItems->addAction(QStringLiteral("&Small"));
  FSmallIcons->setObjectName(QStringLiteral("dxbbSmallIcons"));
  FLargeIcons = FViewItems->addAction(QStringLiteral("&Large"));
  FLargeIcons->setObjectName(QStringLiteral("dxbbLargeIcons"));
  auto* iconGroup = new QActionGroup(FViewItems);
  for (QAction* action : {FSmallIcons, FLargeIcons}) {
    action->setCheckable(true);
    iconGroup->addAction(action);
  }
  const bool large = FPensionConfig && FPensionConfig->GapAnalysisUseLargeCalcIcons();
  (large ? FLargeIcons : FSmallIcons)->setChecked(true);
  FNavBar->setLargeImages(large);
  FNavBar->setPopupMenu(FViewItems);
  connect(iconGroup, &QActionGroup::triggered, this, [this] { IconSizeChosen(); });

  FlgShowValuesFor = new QGroupBox(QStringLiteral("Show Values For"), FlctrlData);
  FlgShowValuesFor->setObjectName(QStringLiteral("lgShowValuesFor"));
  auto* viewLayout = new QHBoxLayout(FlgShowValuesFor);
  auto* viewGroup = new QButtonGroup(FlgShowValuesFor);
  const auto addViewButton = [&](const char* aName, const char* aCaption, TClientSpouse aCS) {
    auto* button = new QToolButton(FlgShowValuesFor);
    button->setObjectName(QString::fromLatin1(aName));
    button->setText(QString::fromLatin1(aCaption));
    button->setCheckable(true);
    button->setProperty("tag", static_cast<int>(aCS));
    viewGroup->addButton(button);
    viewLayout->addWidget(button);
    connect(button, &QToolButton::clicked, this, [this, aCS] { ViewButtonClicked(aCS); });
    return button;
  };
  FbtnViewClient = addViewButton("btnViewClient", "Client", csClient);
  FbtnViewSpouse = addViewButton("btnViewSpouse", "Spouse", csSpouse);
  FbtnViewClient->setChecked(true);
  FlgShowValuesFor->hide();
  dataLayout->addWidget(FlgShowValuesFor);

  FlgDebugOptions = new QGroupBox(FlctrlData);
  FlgDebugOptions->setObjectName(QStringLiteral("lgDebugOptions"));
  auto* debugLayout = new QVBoxLayout(FlgDebugOptions);
  FlcbLoadDebugPages = new QCheckBox(QStringLiteral("Load Debug Pages"), FlgDebugOptions);
  FlcbLoadDebugPages->setObjectName(QStringLiteral("lcbLoadDebugPages"));
  debugLayout->addWidget(FlcbLoadDebugPages);
  FlgDebugOptions->hide();
  dataLayout->addWidget(FlgDebugOptions);

  connect(FNavBar, &kui::NavBar::selectedLinkChanged, this, [this](kui::NavGroup* aGroup, kui::NavLink*) {
    if (aGroup == FCalcPagesGroup && !FNavBar->isUpdating() && IsActivePage()) ShowCalcPage(true);
  });
  connect(FNavBar, &kui::NavBar::activeGroupChanged, this, [this](kui::NavGroup* aGroup) {
    if (FNavBar->isUpdating()) return;
    if (aGroup == FScenarioGroup) {
      if (FfrmScenarios) FfrmScenarios->ActivatePage();
    } else if (FActiveCalculator) {
      FActiveCalculator->setFocus();
    }
    DoViewChange(this);
    UpdateNavWidth();
  });
  connect(FNavBar, &kui::NavBar::linksReordered, this, [this](kui::NavGroup*) { UpdateScenarioCalcPages(); });

  FWorkingWith = csClient;
  CreateReportData();
  SetAllowViewErrorMsgs(false);
  UpdateNavWidth();
}

void TframeFederalCalcs::CreateReportData() {
  if (!FRetireCalcs) return;
  FOwnedPenCalcs = std::make_unique<TdmDBCalcs>(*FRetireCalcs);
  FOwnedPenCalcs->SetScenarioSSSource(GapScenarioSSSource(*FRetireCalcs));
  FdmPenCalcs = FOwnedPenCalcs.get();
  TFedReportPersonSources persons;
  persons.PersonName = OpenClientPersonNames();
  persons.TSPDetails = FillFedReportTSPRows;
  FFedReportProjection = std::make_unique<TFedReportProjection>(*FRetireCalcs, persons);
  FOwnedFedReports = std::make_unique<TdmGapFedReports>(FedGapReportSources(*FRetireCalcs, *FFedReportProjection));
  FdmFedReports = FOwnedFedReports.get();
}

TframeFederalCalcs::~TframeFederalCalcs() { FCalcPages.reset(); }

void TframeFederalCalcs::AfterCreate() {
  TframeBaseAdvPension::AfterCreate();
  FlctrlData->setUpdatesEnabled(true);
}

void TframeFederalCalcs::AfterShow() {
  if (FRanAfterShow) return;
  FRanAfterShow = true;
  TframeBaseAdvPension::AfterShow();
  LoadCalcPageList();
  FQuickDataChanged = false;

  FfrmGAQuickToolPage = new TfrmGAQuickToolPage(this, FdmPenData, FRetireCalcs);
  layout()->addWidget(FfrmGAQuickToolPage);
  static_cast<QHBoxLayout*>(layout())->setStretchFactor(FfrmGAQuickToolPage, 1);
  FfrmGAQuickToolPage->show();
  FfrmGAQuickToolPage->OnDataChanged = [this](TfrmGAQuickToolPage*, const TGapQuickChangeDataSet& aDataChanged,
                                              int aIndex) { QuickDataChanged(aDataChanged, aIndex); };
  FfrmGAQuickToolPage->SetHSC(HSC());

  FfrmScenarios = ScenarioEditorFactory() ? ScenarioEditorFactory()(this, FRetireCalcs, FdmPenData)
                                          : new TfrmGapScenarios(this, FRetireCalcs, FdmPenData);
  FfrmScenarios->OnScenarioChanged = [this](TfrmGapScenarios*, bool aDataChanged) { ScenarioChanged(aDataChanged); };
  FfrmScenarios->OnCalcPageChanged = [this](TfrmGapScenarios* aSender) {
    if (aSender->ActiveCalcPage()) SelectLinkByCaption(aSender->ActiveCalcPage()->ClassPageName());
  };
  FfrmScenarios->OnWidthChanged = [this](TfrmGapScenarios*) { UpdateNavWidth(); };
  FfrmScenarios->OnUpdateCurrScenario = [this](TfrmGapScenarios*) { DoUpdateCurrScenario(); };
  FfrmScenarios->OnUpdateActiveAnalysisCtrls = [this](TfrmGapScenarios* aSender) {
    if (FActiveCalculator)
      aSender->UpdateActiveAnalysisControls(FActiveCalculator->GetConfigurableControls(vsfControls));
  };
  FScenarioGroup->setControl(FfrmScenarios);
  FfrmScenarios->SetHSC(HSC());
  FfrmScenarios->show();
  UpdateNavWidth();
}

void TframeFederalCalcs::Activate() {
  TframeBaseAdvPension::Activate();
  if (!FRanAfterShow) AfterShow();
  FfrmScenarios->InitDefaultValues();
  if (FAllowLoadScenario && FdmPenData) FfrmScenarios->LoadData(FdmPenData->Settings());
  if (FNavBar->activeGroup() == FScenarioGroup) FfrmScenarios->ActivatePage();
  FfrmGAQuickToolPage->UpdateQuickToolList();
}

void TframeFederalCalcs::Deactivate() {
  TframeBaseAdvPension::Deactivate();
  if (FfrmScenarios && FdmPenData) FfrmScenarios->SaveData(FdmPenData->Settings(), false);
  if (FActiveCalculator) FActiveCalculator->DeactivatePage();
  FLastPageUpdated = -1;
}

void TframeFederalCalcs::BeforeLeavePage() {
  TframeBaseAdvPension::BeforeLeavePage();
  if (!FfrmScenarios) return;
  auto handler = std::move(FfrmScenarios->OnScenarioChanged);
  FfrmScenarios->OnScenarioChanged = nullptr;
  FfrmScenarios->SetActiveScenarioID(-1);
  FfrmScenarios->OnScenarioChanged = std::move(handler);
}

const TDBCalcFrameClass* TframeFederalCalcs::ClassOfLink(const kui::NavLink& aLink) const {
  return AsFrameClass(DBCalcFormClasses().GetByClassName(aLink.data().toString().toStdString()));
}

void TframeFederalCalcs::UpdateControls() {
  Trace("UpdateControls");
  const kui::WaitCursor wait;
  TframeBaseAdvPension::UpdateControls();
  FCalcPages->DirtyPages();
  const bool hasSpouse = FRetireCalcs && FRetireCalcs->HasSpouse();
  if (!hasSpouse && FWorkingWith == csSpouse) FWorkingWith = csClient;
  if (!FActiveCalculator || FCalcPagesGroup->selectedIndex() != FLastPageUpdated) ShowCalcPage(false);
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->SetWorkingWith(FWorkingWith);

  for (int i = 0; i < FCalcPagesGroup->linkCount(); ++i) {
    kui::NavLink* link = FCalcPagesGroup->link(i);
    const TDBCalcFrameClass* c = ClassOfLink(*link);
    link->setVisible(c && c->GetShowPage(FWorkingWith, pasDisplay, FRetireCalcs));
  }
  if (kui::NavLink* selected = FCalcPagesGroup->selectedLink(); selected && !selected->isVisible()) {
    for (int i = 0; i < FCalcPagesGroup->linkCount(); ++i)
      if (FCalcPagesGroup->link(i)->isVisible()) {
        FCalcPagesGroup->setSelectedLink(FCalcPagesGroup->link(i));
        break;
      }
  }

  const bool wasShown = !FlgShowValuesFor->isHidden();
  FlgShowValuesFor->setVisible(hasSpouse);
  if (hasSpouse && !wasShown) UpdateViewButtons();

  if (FActiveCalculator) {
    FActiveCalculator->SetWorkingWith(FWorkingWith);
    if (FActiveCalculator->Dirty()) FActiveCalculator->UpdateDisplay(pasDisplay);
    if (FfrmScenarios)
      FfrmScenarios->UpdateActiveAnalysisControls(FActiveCalculator->GetConfigurableControls(vsfControls));
    if (hasSpouse) FlgShowValuesFor->setEnabled(FActiveCalculator->AllowCS());
  }
  UpdateScenarioCalcPages();
}

void TframeFederalCalcs::LoadData() {
  if (!FAllowLoadScenario) return;
  BeginLoad();
  struct End {
    TframeFederalCalcs* Page;
    ~End() { Page->EndLoad(); }
  } end{this};
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->LoadData();
}

void TframeFederalCalcs::SaveData() {
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->SaveData();
  FQuickDataChanged = false;
  if (FfrmScenarios && FdmPenData) FfrmScenarios->SaveData(FdmPenData->Settings(), true);
}

void TframeFederalCalcs::AssignCalcValues() {
  if (FRetireCalcs && FPensionConfig) FRetireCalcs->Settings().SetAddSavingsFreq(FPensionConfig->AddSavingsFreq());
}

bool TframeFederalCalcs::DataChanged() const {
  if ((FfrmScenarios && FfrmScenarios->DataHasChanged()) || FQuickDataChanged) return true;
  for (int i = 0; i < FCalcPages->Count(); ++i)
    if (FCalcPages->Items(i)->DataChanged()) return true;
  return false;
}

void TframeFederalCalcs::SaveSettings() {
  TframeBaseAdvPension::SaveSettings();
  if (FPensionConfig) FPensionConfig->SetGapCalcNavBarMaxVisibleGroups(FNavBar->maxVisibleGroups());
  FCalcPages->SaveSettings();
  SavePageOrder();
}

void TframeFederalCalcs::SetupChanged(const TSetupChangedDataSet& aDataChanged) {
  if (IsActivePage()) {
    if (FRetireCalcs) FRetireCalcs->Invalidate();
    ScenarioChanged(false);
  }
  if (aDataChanged.Contains(scdRetirePayoutMethods) && FfrmScenarios) FfrmScenarios->UpdateRetirePayoutMethods();
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->SetupDataChanged(aDataChanged);
}

void TframeFederalCalcs::EmployerFileChanged(int aEmployerID) {
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->EmployerFileChanged(aEmployerID);
}

void TframeFederalCalcs::SkinChanged() {
  for (int i = 0; i < FCalcPages->Count(); ++i) FCalcPages->Items(i)->SkinChanged();
}

void TframeFederalCalcs::SetHSC(kui::HintController* aValue) {
  TframeBaseAdvPension::SetHSC(aValue);
  if (FfrmGAQuickToolPage) FfrmGAQuickToolPage->SetHSC(aValue);
}

bool TframeFederalCalcs::CalcsExpanded() const { return FlctrlData->isHidden(); }
void TframeFederalCalcs::SetCalcsExpanded(bool aValue) { FlctrlData->setVisible(!aValue); }

bool TframeFederalCalcs::HasCapture() const { return FActiveCalculator && FActiveCalculator->HasCapture(); }
void TframeFederalCalcs::GetCapture(TCaptureList& aCap) {
  if (FActiveCalculator) FActiveCalculator->GetCapture(aCap);
}

void TframeFederalCalcs::LoadCalcPageList() {
  Trace("LoadCalcPageList");
  FNavBar->beginUpdate();
  struct End {
    kui::NavBar* Bar;
    ~End() { Bar->endUpdate(); }
  } end{FNavBar};
  ClearCalcPages();
  if (FPensionConfig) DBCalcFormClasses().ApplySavedOrder(FPensionConfig->GAPageOrder());
  const bool debugPages = FlcbLoadDebugPages->isChecked() && TKIVUBaseForm::DebugMode();
  for (const TDBCalcFormClass* c : DBCalcFormClasses()) {
    if (!c->ClassPageVisible()) continue;
    if (c->ClassDebugPage() && !debugPages) continue;
    kui::NavLink* link = FCalcPagesGroup->addLink(QString::fromStdString(c->ClassPageName()),
                                                  IconOf(c->ImageName(cis32x32)), IconOf(c->ImageName(cis48x48)));
    link->setHint(QString::fromStdString(c->ClassDescrip()));
    link->setData(QString::fromStdString(c->ClassName()));
  }
  std::vector<std::string> names;
  for (int i = 0; i < FNavBar->groupCount(); ++i) names.push_back(FNavBar->groupAt(i)->name().toStdString());
  const std::vector<bool> visible =
      VisibleNavGroups(names, FPensionConfig ? FPensionConfig->GAVisibleGroups() : std::vector<std::string>{});
  int visibleCount = 0;
  for (int i = 0; i < FNavBar->groupCount(); ++i) {
    FNavBar->groupAt(i)->setVisible(visible[static_cast<size_t>(i)]);
    if (visible[static_cast<size_t>(i)]) ++visibleCount;
  }
  const int saved = FPensionConfig ? FPensionConfig->GapCalcNavBarMaxVisibleGroups() : -1;
  FNavBar->setMaxVisibleGroups(saved < 0 ? visibleCount : std::min(visibleCount, saved));
  if (!FCalcPagesGroup->isVisible() && FScenarioGroup->isVisible()) FNavBar->setActiveGroup(FScenarioGroup);
}

void TframeFederalCalcs::SavePageOrder() {
  if (FPensionConfig) {
    std::vector<std::string>& order = FPensionConfig->GAPageOrder();
    order.clear();
    for (int i = 0; i < FCalcPagesGroup->linkCount(); ++i)
      if (const TDBCalcFrameClass* c = ClassOfLink(*FCalcPagesGroup->link(i))) order.push_back(c->ClassName());
  }
  ClearCalcPages();
  if (FPensionConfig) {
    std::vector<std::string>& groups = FPensionConfig->GAVisibleGroups();
    groups.clear();
    for (int i = 0; i < FNavBar->groupCount(); ++i)
      if (FNavBar->groupAt(i)->isVisible()) groups.push_back(FNavBar->groupAt(i)->name().toStdString());
  }
}

void TframeFederalCalcs::ClearCalcPages() {
  FActiveCalculator = nullptr;
  FCalcPages->Shutdown();
  FCalcPages->Clear();
  FCalcPagesGroup->clearLinks();
}

TfrmDBCalcBaseFrame* TframeFederalCalcs::GetCalcPageByCaption(const std::string& aPageName) {
  Trace("GetCalcPageByCaption");
  const kui::WaitCursor wait;
  if (TfrmDBCalcBaseFrame* page = FCalcPages->ByCaption(aPageName)) return page;
  const TDBCalcFrameClass* pageClass = nullptr;
  for (const TDBCalcFormClass* c : DBCalcFormClasses())
    if (SameText(c->ClassPageName(), aPageName)) {
      pageClass = AsFrameClass(c);
      break;
    }
  if (!pageClass) return nullptr;
  if (!FRanAfterShow) AfterShow();
  QWidget* host = FfrmGAQuickToolPage->CalcPageParent();
  TfrmDBCalcBaseFrame* page =
      FCalcPages->Add(pageClass->Create(host, true, FdmPenData, FRetireCalcs, FdmPenCalcs));
  if (!page) return nullptr;
  page->hide();
  kui::CapEditorWidths(*page);
  host->layout()->addWidget(page);
  page->ConfigureMenus();
  page->LoadSettings();
  page->OnCalcValueChanged = [this](TfrmDBCalcBaseFrame*, TPensionCalcValuesAction, TRetireSavingsSolutionSet,
                                    const std::string&) { CalcValueChanged(); };
  page->OnRequestCalcPage = [this](TfrmDBCalcBaseFrame*, const TDBCalcFrameClass& aCalcClass,
                                   TfrmDBCalcBaseFrame*& aObj) { RequestCalcPage(aCalcClass, aObj); };
  page->OnEditEmployer = [this](TKIVUBaseForm*, int aEmployerFileID) { DoEditEmployerFile(aEmployerFileID); };
  page->SetPersonWords(&InputPersonWords());
  page->SetPlanValuesSource(PlanTagValuesSource(FRetireCalcs));
  page->SetWorkingWith(FWorkingWith);
  page->LoadData();
  page->SetConfigured(true);
  page->SetdmFedRpts(FdmFedReports);
  page->SetScenarioEditor(FfrmScenarios);
  page->SetPrintCfg(FPrintCfg);
  return page;
}

void TframeFederalCalcs::ShowCalcPage(bool aUpdateControls) {
  Trace("ShowCalcPage");
  kui::NavLink* selected = FCalcPagesGroup->selectedLink();
  if (FCalcPagesGroup->linkCount() > 0 && (!selected || !selected->isVisible())) {
    for (int i = 0; i < FCalcPagesGroup->linkCount(); ++i)
      if (FCalcPagesGroup->link(i)->isVisible()) {
        FCalcPagesGroup->setSelectedLink(FCalcPagesGroup->link(i));
        break;
      }
    return;
  }
  if (!selected) return;
  FLastPageUpdated = FCalcPagesGroup->selectedIndex();
  TfrmDBCalcBaseFrame* page = GetCalcPageByCaption(selected->caption().toStdString());
  if (!page) return;
  page->Display();
  if (FfrmScenarios) FfrmScenarios->SetActiveCalcPage(&page->PageClass());
  if (FActiveCalculator && FActiveCalculator != page) {
    FActiveCalculator->DeactivatePage();
    FActiveCalculator->hide();
  }
  FActiveCalculator = page;
  page->show();
  page->SetWorkingWith(FWorkingWith);
  if (aUpdateControls) UpdateControls();
  if (page->Dirty()) page->UpdateDisplay(pasDisplay);
  page->Display();
  if (IsActivePage() && window()) page->setFocus();
  DoViewChange(this);
}

void TframeFederalCalcs::SelectFirstShowablePage() {
  TfrmDBCalcBaseFrame* found = nullptr;
  for (int i = 0; i < FCalcPages->Count() && !found; ++i) {
    TfrmDBCalcBaseFrame* page = FCalcPages->Items(i);
    if (page->PageClass().GetShowPage(FWorkingWith, pasDisplay, FRetireCalcs)) found = page;
  }
  if (!found)
    for (const TDBCalcFormClass* c : DBCalcFormClasses()) {
      const TDBCalcFrameClass* frameClass = AsFrameClass(c);
      if (frameClass && frameClass->GetShowPage(FWorkingWith, pasDisplay, FRetireCalcs)) {
        found = GetCalcPageByCaption(c->ClassPageName());
        break;
      }
    }
  if (found) SelectLinkByCaption(found->PageClass().ClassPageName());
}

void TframeFederalCalcs::SelectLinkByCaption(const std::string& aPageName) {
  for (int i = 0; i < FCalcPagesGroup->linkCount(); ++i)
    if (SameText(FCalcPagesGroup->link(i)->caption().toStdString(), aPageName)) {
      FCalcPagesGroup->setSelectedLink(FCalcPagesGroup->link(i));
      return;
    }
}

void TframeFederalCalcs::SetWorkingWith(TClientSpouse aCS) {
  if (aCS == FWorkingWith) return;
  FWorkingWith = aCS;
  if (FActiveCalculator) FActiveCalculator->SetWorkingWith(aCS);
}

void TframeFederalCalcs::ViewButtonClicked(TClientSpouse aCS) {
  Trace("btnViewClientClick");
  SetWorkingWith(aCS);
  FWorkingWith = aCS;
  UpdateViewButtons();
  UpdateControls();
}

void TframeFederalCalcs::UpdateViewButtons() {
  FbtnViewClient->setChecked(FWorkingWith == csClient);
  FbtnViewSpouse->setChecked(FWorkingWith == csSpouse);
}

void TframeFederalCalcs::UpdateNavWidth() {
  // The scenario editor may ask for more room than the page list, never
  // less: the pane keeps its group buttons' captions readable either way.
  const bool pages = FNavBar->activeGroup() == FCalcPagesGroup;
  const int pageWidth = ScaleValue(kPageGroupWidth);
  const int width =
      pages ? pageWidth
            : std::max(pageWidth, ScaleValue(kScenarioGroupMargin) + (FfrmScenarios ? FfrmScenarios->RequiredWidth() : 0));
  FlctrlData->setFixedWidth(width);
}

void TframeFederalCalcs::UpdateScenarioCalcPages() {
  if (!FfrmScenarios) return;
  std::vector<const TDBCalcFormClass*> classes;
  for (int i = 0; i < FCalcPagesGroup->linkCount(); ++i) {
    kui::NavLink* link = FCalcPagesGroup->link(i);
    if (!link->isVisible()) continue;
    if (const TDBCalcFrameClass* c = ClassOfLink(*link)) classes.push_back(c);
  }
  FfrmScenarios->UpdateCalcPages(classes);
}

void TframeFederalCalcs::ScenarioChanged(bool aDataChanged) {
  FCalcPages->DirtyPages();
  if (FfrmGAQuickToolPage) FfrmGAQuickToolPage->UpdateActiveQuickTool();
  if (aDataChanged) DoDataChanged(false);
  if (!FActiveCalculator) return;
  if (FActiveCalculator->PageClass().GetShowPage(FWorkingWith, pasDisplay, FRetireCalcs))
    FActiveCalculator->UpdateDisplay(pasDisplay);
  else
    SelectFirstShowablePage();
}

void TframeFederalCalcs::CalcValueChanged() {
  const kui::WaitCursor wait;
  const TFlagScope noScenarioLoad(FAllowLoadScenario, false);
  if (FfrmScenarios) FfrmScenarios->UpdateDisplayValues();
  FCalcPages->DirtyPages();
  DoDataChanged(false);
  if (FActiveCalculator) FActiveCalculator->UpdateDisplay(pasDisplay);
}

void TframeFederalCalcs::RequestCalcPage(const TDBCalcFrameClass& aCalcClass, TfrmDBCalcBaseFrame*& aObj) {
  aObj = nullptr;
  if (TfrmDBCalcBaseFrame* page = FCalcPages->GetByClass(aCalcClass)) {
    const TDBCalcFrameClass& c = page->PageClass();
    const bool hasSpouse = FRetireCalcs && FRetireCalcs->HasSpouse();
    if (c.GetShowPage(csClient, pasDisplay, FRetireCalcs) ||
        (hasSpouse && c.GetShowPage(csSpouse, pasDisplay, FRetireCalcs)))
      aObj = page;
    return;
  }
  if (DBCalcFormClasses().IndexByClass(&aCalcClass) >= 0) aObj = GetCalcPageByCaption(aCalcClass.ClassPageName());
}

void TframeFederalCalcs::QuickDataChanged(const TGapQuickChangeDataSet& aDataChanged, int aIndex) {
  if (FfrmScenarios) {
    FfrmScenarios->SetHSC(HSC());
    FfrmScenarios->UpdateDisplayValues();
  }
  FQuickDataChanged = true;
  const bool savings = aDataChanged.Contains(gqcdSavingsContrib) || aDataChanged.Contains(gqcdSavingsAccumROR) ||
                       aDataChanged.Contains(gqcdSavingsPayoutAnnuityRate) ||
                       aDataChanged.Contains(gqcdSavingsPayoutROR) || aDataChanged.Contains(gqcdSavingsPayoutPercent);
  // The savings tool reports the account by its ID.
  if (savings && FdmPenData && FRetireCalcs)
    if (TSavingsAct* act = FRetireCalcs->SavingsActs().ByActID(aIndex))
      FdmPenData->OtherActs().UpdateLiteSavingsAct(*act, true);
  FCalcPages->DirtyPages();
  if (FActiveCalculator) FActiveCalculator->UpdateDisplay(pasDisplay);
}

void TframeFederalCalcs::IconSizeChosen() {
  const bool large = FLargeIcons->isChecked();
  if (FPensionConfig) FPensionConfig->SetGapAnalysisUseLargeCalcIcons(large);
  FNavBar->setLargeImages(large);
}

}  // namespace kivu
