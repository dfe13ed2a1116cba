#include "gap/results/frame/db_calc_base_frame.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtCharts/QAbstractSeries>

#include "engine/retire_calcs.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_config.h"
#include "gap_core/settings/retire_act_color_mgr.h"
#include "model/accounts/retire_account.h"
#include "model/accum/side_fund.h"
#include "ui/chart_config/chart_config.h"
#include "settings/config.h"
#include "settings/reports_setup.h"
#include "settings/system_setup.h"
#include "shared/diagnostic.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/dock_layout.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/layout_control.h"

namespace kivu {

namespace {
constexpr int kLagAfterShowMs = 10000;

std::string Std(const QString& aText) { return aText.toStdString(); }

// The control classes under whose names the choices are kept, whatever Qt
// class stands for them, so stored settings keep their keys.
std::string StoredClassName(const QObject& aControl) {
  if (qobject_cast<const kui::LayoutItem*>(&aControl)) {
    const auto& item = static_cast<const kui::LayoutItem&>(aControl);
    return item.kind() == kui::LayoutItem::Kind::Radio ? "TdxLayoutRadioButtonItem" : "TdxLayoutCheckBoxItem";
  }
  if (qobject_cast<const QCheckBox*>(&aControl)) return "TcxCheckBox";
  if (qobject_cast<const QComboBox*>(&aControl)) return "TcxComboBox";
  if (qobject_cast<const QSpinBox*>(&aControl)) return "TcxSpinEdit";
  if (qobject_cast<const QToolButton*>(&aControl) || qobject_cast<const QAction*>(&aControl)) return "TdxBarButton";
  return aControl.metaObject()->className();
}

std::string ControlKey(const QObject& aControl) { return StoredClassName(aControl) + Std(aControl.objectName()); }

// Every checkable item of a menu, at every depth, by its key.
void WalkMenu(const QMenu& aMenu, const std::string& aPrefix, const std::function<void(QAction&, const std::string&)>& aVisit) {
  for (QAction* action : aMenu.actions()) {
    if (action->isSeparator()) continue;
    const std::string key = aPrefix + Std(action->text());
    if (QMenu* sub = action->menu()) {
      if (action->isCheckable()) aVisit(*action, key);
      WalkMenu(*sub, key + "\\", aVisit);
    } else {
      aVisit(*action, key);
    }
  }
}

void WalkBar(const QToolBar& aBar, const std::function<void(QAction&, const std::string&)>& aVisit) {
  const std::string prefix = "Menu Item: " + Std(aBar.objectName()) + "\\";
  for (QAction* action : aBar.actions()) {
    if (action->isSeparator()) continue;
    if (QMenu* sub = action->menu()) WalkMenu(*sub, prefix + Std(action->text()) + "\\", aVisit);
    else if (action->isCheckable()) aVisit(*action, prefix + Std(action->text()));
  }
}
}  // namespace

const TDBCalcFrameClass* AsFrameClass(const TDBCalcFormClass* aClass) {
  return dynamic_cast<const TDBCalcFrameClass*>(aClass);
}

TfrmDBCalcBaseFrame::TfrmDBCalcBaseFrame(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                         TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TKIVUBaseForm(aOwner, Qt::FramelessWindowHint),
      FRetireCalcs(aRetireCalcs),
      FdmDBCalcs(aPenCalcs),
      FdmPenData(aPenData),
      FCheckBmp(std::make_unique<QImage>(QStringLiteral(":/res/CHECK_16.png"))),
      FAdvanced(aAdvanced) {
  if (TConfig* config = GetConfig()) {
    FGapChartConfig = config->Get<TGapChartConfig>(TGapChartConfig::SectionName);
    FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
    FSystemSetup = config->Get<TSystemSetup>("System");
    FReportSetup = config->Get<TReportsSetup>("Reports");
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FDockSite = new kui::DockSite(this, QStringLiteral("dstMain"));
  FDockSite->mainPanel().setObjectName(QStringLiteral("dpnlMain"));
  layout->addWidget(FDockSite);
  // Side panels appear and vanish without animation until the timing is on.
  FDockSite->setAutoHideTiming(0, 0, 0);
  FDockSite->hide();
  FLagAfterShow = new kui::Timer(this, kLagAfterShowMs, false);
  FLagAfterShow->setObjectName(QStringLiteral("tmrLagAfterShow"));
  FLagAfterShow->OnTimer = [this] {
    FLagAfterShow->SetEnabled(false);
    EnableAutoHideTiming();
  };
  ConfigChildControls(this);
}

TfrmDBCalcBaseFrame::~TfrmDBCalcBaseFrame() {
  FCheckBmp.reset();
  // Never throws out of a destructor: a failing write keeps the old states.
  try {
    SaveDockPanelStates();
  } catch (const std::exception&) {
  }
}

const QImage& TfrmDBCalcBaseFrame::CheckBmp() const { return *FCheckBmp; }
QWidget* TfrmDBCalcBaseFrame::dpnlMain() const { return &FDockSite->mainPanel(); }

void TfrmDBCalcBaseFrame::AfterCreate() {
  TKIVUBaseForm::AfterCreate();
  SkinChanged();
}

TRetireSavingsSolutionSet TfrmDBCalcBaseFrame::GetConfigurableControls(TValueSetFor) const { return {}; }

void TfrmDBCalcBaseFrame::SkinChanged() {
  if (!FPageChartView) return;
  TChartConfig::ConfigureChartColors(cctDisplay, FPageChartView->chart());
  QueuePageChartRedraw();
}

void TfrmDBCalcBaseFrame::QueuePageChartRedraw() {
  if (!FPageChartView) return;
  QTimer::singleShot(0, FPageChartView, [view = FPageChartView] {
    view->hide();
    view->show();
    view->Refresh();
  });
}

void TfrmDBCalcBaseFrame::SetWorkingWith(TClientSpouse aValue) {
  if (!FDirty && aValue != FClientSpouse) SetDirty(true);
  FClientSpouse = aValue;
}

void TfrmDBCalcBaseFrame::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  if (!FPageAlreadyShown) {
    // Every page's content lives in the dock site's main panel; only a page
    // with side panels keeps their states.
    FDockSite->show();
    if (UsesDockSite()) {
      // Kept for the destructor, which can no longer ask the page's class.
      FPanelClassName = PageClass().ClassName();
      LoadDockPanelStates();
    }
  }
  FPageAlreadyShown = true;
  FLagAfterShow->SetEnabled(false);
  FLagAfterShow->SetEnabled(true);
}

bool TfrmDBCalcBaseFrame::DockSiteShown() const { return FDockSite->isVisibleTo(const_cast<TfrmDBCalcBaseFrame*>(this)); }

void TfrmDBCalcBaseFrame::EnableAutoHideTiming() { FDockSite->setAutoHideTiming(500, 1, 20); }

kui::DockPanel* TfrmDBCalcBaseFrame::CreateDockPanel(const QString& aName, const QString& aCaption) {
  return FDockSite->createSidePanel(aName, aCaption);
}

std::vector<kui::DockPanel*> TfrmDBCalcBaseFrame::SidePanels() const { return kui::DockSidePanels(*FDockSite); }

std::string TfrmDBCalcBaseFrame::PanelSection(const kui::DockPanel& aPanel) const {
  return kui::DockPanelSection(FPanelClassName, aPanel);
}

void TfrmDBCalcBaseFrame::LoadDockPanelStates() {
  TMemIniFile* ini = SettingsIni();
  if (!ini || !DockSiteShown() || FPanelClassName.empty()) return;
  kui::LoadDockPanelStates(*FDockSite, *ini, FPanelClassName);
}

void TfrmDBCalcBaseFrame::SaveDockPanelStates() {
  TMemIniFile* ini = SettingsIni();
  // Asks the dock site, not UsesDockSite: the destructor runs this when the
  // page class's own answer is no longer there.
  if (!ini || !DockSiteShown() || FPanelClassName.empty()) return;
  kui::SaveDockPanelStates(*FDockSite, *ini, FPanelClassName);
}

TMemIniFile* TfrmDBCalcBaseFrame::SettingsIni() const {
  if (FSettingsIni) return FSettingsIni;
  TConfig* config = GetConfig();
  return config ? &config->INIFile() : nullptr;
}

std::string TfrmDBCalcBaseFrame::GetSettingsCaption() const { return "Gap Analysis: " + PageClass().ClassPageName(); }

void TfrmDBCalcBaseFrame::LoadSettings() {
  TMemIniFile* ini = SettingsIni();
  if (!ini) return;
  ini->EraseSection("Pension Overview: " + PageClass().ClassPageName());
  ++FLoadingSettings;
  struct Restore {
    int& Count;
    ~Restore() { --Count; }
  } restore{FLoadingSettings};
  const std::string section = GetSettingsCaption();
  for (QObject* control : FControlArray) LoadControl(*ini, section, control);
}

void TfrmDBCalcBaseFrame::LoadControl(TMemIniFile& aIni, const std::string& aSection, QObject* aControl) {
  const auto restoreAction = [&](QAction& aAction, const std::string& aKey) {
    if (!aAction.isCheckable()) return;
    const QSignalBlocker block(&aAction);
    aAction.setChecked(aIni.ReadBool(aSection, aKey, aAction.isChecked()));
  };
  if (auto* menu = qobject_cast<QMenu*>(aControl)) {
    WalkMenu(*menu, "Menu Item: " + Std(menu->objectName()) + "\\", restoreAction);
  } else if (auto* bar = qobject_cast<QToolBar*>(aControl)) {
    WalkBar(*bar, restoreAction);
  } else if (auto* item = qobject_cast<kui::LayoutItem*>(aControl)) {
    const bool wasBlocked = item->clickBlocked();
    item->setClickBlocked(true);
    item->setChecked(aIni.ReadBool(aSection, ControlKey(*item), item->isChecked()));
    item->setClickBlocked(wasBlocked);
  } else if (auto* combo = qobject_cast<QComboBox*>(aControl)) {
    const QSignalBlocker block(combo);
    const std::string text = aIni.ReadString(aSection, ControlKey(*combo), Std(combo->currentText()));
    if (!text.empty()) {
      const int index = combo->findText(QString::fromStdString(text));
      if (index >= 0) combo->setCurrentIndex(index);
      else if (combo->isEditable()) combo->setEditText(QString::fromStdString(text));
      else combo->setCurrentIndex(-1);
    }
    if (combo->currentIndex() < 0 && combo->count() > 0) combo->setCurrentIndex(0);
  } else if (auto* check = qobject_cast<QCheckBox*>(aControl)) {
    const QSignalBlocker block(check);
    check->setChecked(aIni.ReadBool(aSection, ControlKey(*check), check->isChecked()));
  } else if (auto* spin = qobject_cast<QSpinBox*>(aControl)) {
    const QSignalBlocker block(spin);
    spin->setValue(aIni.ReadInteger(aSection, ControlKey(*spin), spin->value()));
  } else if (auto* series = qobject_cast<QAbstractSeries*>(aControl)) {
    series->setVisible(aIni.ReadBool(aSection, "Series: " + Std(series->objectName()), series->isVisible()));
  } else if (auto* button = qobject_cast<QToolButton*>(aControl)) {
    const QSignalBlocker block(button);
    button->setChecked(aIni.ReadBool(aSection, ControlKey(*button) + "_Down", button->isChecked()));
  } else if (auto* action = qobject_cast<QAction*>(aControl)) {
    const QSignalBlocker block(action);
    action->setChecked(aIni.ReadBool(aSection, ControlKey(*action) + "_Down", action->isChecked()));
  } else {
    throw EKIVUException("Unable to load settings for control class: " +
                         std::string(aControl ? aControl->metaObject()->className() : "nil"));
  }
}

void TfrmDBCalcBaseFrame::SaveSettings() {
  TMemIniFile* ini = SettingsIni();
  if (!ini) return;
  const std::string section = GetSettingsCaption();
  ini->EraseSection(section);
  for (QObject* control : FControlArray) SaveControl(*ini, section, control);
}

void TfrmDBCalcBaseFrame::SaveControl(TMemIniFile& aIni, const std::string& aSection, QObject* aControl) {
  const auto saveAction = [&](QAction& aAction, const std::string& aKey) {
    aIni.WriteBool(aSection, aKey, aAction.isChecked());
  };
  if (auto* menu = qobject_cast<QMenu*>(aControl)) {
    WalkMenu(*menu, "Menu Item: " + Std(menu->objectName()) + "\\", saveAction);
  } else if (auto* bar = qobject_cast<QToolBar*>(aControl)) {
    WalkBar(*bar, saveAction);
  } else if (auto* item = qobject_cast<kui::LayoutItem*>(aControl)) {
    aIni.WriteBool(aSection, ControlKey(*item), item->isChecked());
  } else if (auto* combo = qobject_cast<QComboBox*>(aControl)) {
    aIni.WriteString(aSection, ControlKey(*combo), Std(combo->currentText()));
  } else if (auto* check = qobject_cast<QCheckBox*>(aControl)) {
    aIni.WriteBool(aSection, ControlKey(*check), check->isChecked());
  } else if (auto* spin = qobject_cast<QSpinBox*>(aControl)) {
    aIni.WriteInteger(aSection, ControlKey(*spin), spin->value());
  } else if (auto* series = qobject_cast<QAbstractSeries*>(aControl)) {
    aIni.WriteBool(aSection, "Series: " + Std(series->objectName()), series->isVisible());
  } else if (auto* button = qobject_cast<QToolButton*>(aControl)) {
    aIni.WriteBool(aSection, ControlKey(*button) + "_Down", button->isChecked());
  } else if (auto* action = qobject_cast<QAction*>(aControl)) {
    aIni.WriteBool(aSection, ControlKey(*action) + "_Down", action->isChecked());
  } else {
    throw EKIVUException("Unable to save settings for control class: " +
                         std::string(aControl ? aControl->metaObject()->className() : "nil"));
  }
}

void TfrmDBCalcBaseFrame::UpdateDisplay(TPensionActionState) {
  if (!FRetireCalcs) return;
  std::vector<const TRetireAccount*> acts;
  for (const TRetireAccount* act : FRetireCalcs->RetireValues().Accounts())
    if (!dynamic_cast<const TRetireSideFundAct*>(act)) acts.push_back(act);
  GetRetireActColorMgr().InitActColors(acts);
}

void TfrmDBCalcBaseFrame::DoCalcValueChanged(TPensionCalcValuesAction aAction, TRetireSavingsSolutionSet aDataType,
                                             const std::string& aActUniqueName) {
  if (OnCalcValueChanged) OnCalcValueChanged(this, aAction, aDataType, aActUniqueName);
}

void TfrmDBCalcBaseFrame::ConfigChildControls(QObject* aForm) {
  for (QObject* owner = this; owner; owner = owner->parent())
    if (qobject_cast<TKIVUBaseForm*>(owner)) {
      TKIVUBaseForm::ConfigControls(aForm);
      return;
    }
}

TRetirePersonBase* TfrmDBCalcBaseFrame::GetWorkingPerson() const {
  return FRetireCalcs ? &FRetireCalcs->Persons(FClientSpouse) : nullptr;
}

TColor TfrmDBCalcBaseFrame::GetActChartColor(const TRetireAccount& aAct) const {
  return FRetireCalcs ? GetRetireActColorConfig().GetActChartColor(*FRetireCalcs, aAct) : 0;
}

TResultPageTexts TfrmDBCalcBaseFrame::Texts() const {
  return TResultPageTexts(FRetireCalcs, FPensionConfig, FPersonWords, FPlanValues);
}
std::string TfrmDBCalcBaseFrame::GetTextTagValue(TClientSpouse aPerson, const std::string& aTag,
                                                 TVariableParameters& aParameters) const {
  return Texts().GetTextTagValue(aPerson, aTag, aParameters);
}
std::string TfrmDBCalcBaseFrame::GetPersonsFirstName(TClientSpouse aCS) const { return Texts().GetPersonsFirstName(aCS); }
std::string TfrmDBCalcBaseFrame::GetAddSavingsTitle(TClientSpouse aCS) const { return Texts().GetAddSavingsTitle(aCS); }
std::string TfrmDBCalcBaseFrame::GetAddSavingsCaption(TClientSpouse aCS, bool aIncludeTitle, int aMonths) const {
  return Texts().GetAddSavingsCaption(aCS, aIncludeTitle, aMonths);
}
std::string TfrmDBCalcBaseFrame::GetAddSavingsMsg(TClientSpouse aCS) const { return Texts().GetAddSavingsMsg(aCS); }
bool TfrmDBCalcBaseFrame::RetireDatesDiffer() const { return Texts().RetireDatesDiffer(); }

std::optional<TReportDef> TfrmDBCalcBaseFrame::GetActiveReportDef() const {
  if (!FReportSetup) return std::nullopt;
  return FReportSetup->ReportDefs().ActiveDef();
}

// ---- The host's pages ----

TfrmDBCalcBaseFrames::~TfrmDBCalcBaseFrames() { Clear(); }

TfrmDBCalcBaseFrame* TfrmDBCalcBaseFrames::Add(std::unique_ptr<TfrmDBCalcBaseFrame> aPage) {
  FItems.emplace_back(aPage.release());
  return FItems.back().data();
}

void TfrmDBCalcBaseFrames::Clear() {
  // A page whose parent went first is gone already.
  for (auto& page : FItems) delete page.data();
  FItems.clear();
}

TfrmDBCalcBaseFrame* TfrmDBCalcBaseFrames::ByCaption(const std::string& aPageName) const {
  for (const auto& page : FItems)
    if (page && SameText(page->PageClass().ClassPageName(), aPageName)) return page.data();
  return nullptr;
}

TfrmDBCalcBaseFrame* TfrmDBCalcBaseFrames::GetByClass(const TDBCalcFrameClass& aClass) const {
  const int index = IndexByClass(aClass);
  return index >= 0 ? Items(index) : nullptr;
}

TfrmDBCalcBaseFrame* TfrmDBCalcBaseFrames::GetByClassName(const std::string& aClassName) const {
  for (const auto& page : FItems)
    if (page && SameText(page->PageClass().ClassName(), aClassName)) return page.data();
  return nullptr;
}

int TfrmDBCalcBaseFrames::IndexByClass(const TDBCalcFrameClass& aClass) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<size_t>(i)] && aClass.IsInstance(FItems[static_cast<size_t>(i)].data())) return i;
  return -1;
}

void TfrmDBCalcBaseFrames::DirtyPages() {
  for (auto& page : FItems)
    if (page) page->SetDirty(true);
}
void TfrmDBCalcBaseFrames::SaveSettings() {
  for (auto& page : FItems)
    if (page) page->SaveSettings();
}
void TfrmDBCalcBaseFrames::Shutdown() {
  for (auto& page : FItems)
    if (page) page->Shutdown();
}

}  // namespace kivu
