#include "gap/scenarios/frames/gap_scenarios.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "gap_core/results/db_calc_form_registry.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_db_data_provider.h"
#include "engine/retire_calcs.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "gap/scenarios/frames/fed_calc_scenario_mgr.h"
#include "gap/scenarios/frames/scenario_records.h"
#include "gap_core/scenarios/scenario_list_items.h"
#include "gap/scenarios/frames/scenario_custom_gui.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/gap_scenario_list.h"
#include "gap_core/scenarios/scenario_apply.h"
#include "gap_core/scenarios/scenario_capture.h"
#include "gap_core/scenarios/scenario_commands.h"
#include "gap_core/scenarios/scenario_markers.h"
#include "gap_core/scenarios/scenario_value_labels.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "platform/async/ui_queue.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal_account.h"
#include "pension/pension_account.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/model_exceptions.h"
#include "pension/retire_person/retire_person.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/scenario_compare_print_dm.h"
#include "shared/amount_texts.h"
#include "settings/config.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/text_utils.h"
#include "ui/framework/button_edit.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/track_bar.h"
#include "ui/framework/wait_cursor.h"

namespace kivu {
namespace {

constexpr TSceanrioRetireActType kActs[] = {sratPreTax, sratRoth};

int Idx(TClientSpouse aCS) { return aCS == csSpouse ? 1 : 0; }

std::optional<double> ReadEditor(const QWidget* aEditor) {
  if (const auto* c = qobject_cast<const kui::CurrencyEdit*>(aEditor))
    return c->Value() ? std::optional<double>(c->Value()->ToDouble()) : std::nullopt;
  if (const auto* s = qobject_cast<const kui::SpinEdit*>(aEditor)) return s->Value();
  if (const auto* e = qobject_cast<const kui::ChoiceEdit*>(aEditor)) {
    const QVariant v = e->Value();
    return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
  }
  if (const auto* t = qobject_cast<const kui::TrackBar*>(aEditor)) return t->value();
  return std::nullopt;
}

void WriteEditor(QWidget* aEditor, std::optional<double> aValue) {
  if (auto* c = qobject_cast<kui::CurrencyEdit*>(aEditor))
    c->SetValue(aValue ? std::optional<Currency>(Currency(*aValue)) : std::nullopt);
  else if (auto* s = qobject_cast<kui::SpinEdit*>(aEditor))
    s->SetValue(aValue);
  else if (auto* e = qobject_cast<kui::ChoiceEdit*>(aEditor))
    e->SetValue(aValue ? QVariant(static_cast<int>(*aValue)) : QVariant());
  else if (auto* t = qobject_cast<kui::TrackBar*>(aEditor))
    t->setValue(aValue ? static_cast<int>(*aValue) : t->minimum());
}

TMemIniFile* SettingsIni() {
  TConfig* config = GetConfig();
  return config ? config->FileINIFile() : nullptr;
}

// Raises the loading counter for a block.
struct TLoadingScope {
  int& Counter;
  explicit TLoadingScope(int& aCounter) : Counter(aCounter) { ++Counter; }
  ~TLoadingScope() { --Counter; }
};

}  // namespace

TfrmGapScenarios::TfrmGapScenarios(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
    : TfrmCustomPromptBaseForm(aOwner), FdmData(aPenData), FRetireCalcs(aRetireCalcs) {
  setProperty("helpContext", kHelpContext);
  setObjectName(QStringLiteral("frmGapScenarios"));
  setWindowFlags(Qt::Widget);
  TLoadingScope loading(FLoading);
  FtmrDelayDataChanged = new kui::Timer(this, 50, false);
  FtmrDelayDataChanged->OnTimer = [this] {
    FtmrDelayDataChanged->SetEnabled(false);
    DoDataChanged();
  };
  if (TConfig* config = GetConfig()) {
    FPensionConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
    FDefaultSetup = config->Get<TDefaultSetup>("Default");
  }
  if (FRetireCalcs) {
    FScenarioConfig = std::make_unique<TGapScenarioConfig>(*FRetireCalcs);
    FScenarioList = std::make_unique<TGapScenarioList>(*FScenarioConfig, FDefaultData);
  }
  FMgr = new TFedCalcScenarioMgr(this, FScenarioConfig.get(), FPensionConfig);
  FMgr->OnDataChanged = [this](TFedCalcScenarioMgr*) {
    if (FLoading == 0) DoDataChanged();
  };
  FMgr->OnPopupContribMethod = [this](QWidget* aControl) { PopupContribMethod(aControl); };

  // The prompt base keeps its own prompt panel; this window lays out its own editors.
  if (QWidget* panel = findChild<QWidget*>(QStringLiteral("pnlCustomPrompts"), Qt::FindDirectChildrenOnly))
    panel->hide();
  FLayout = nullptr;
  BuildLayout();
  // The editor is taller than the navigation pane: it scrolls there.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("sbxScenarioEditor"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setWidget(FLayout);
  if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
    box->setContentsMargins(0, 0, 0, 0);
    box->insertWidget(0, scroll, 1);
  }
  BuildConfigMenu();
  BuildContribMethodMenu();
  AssignRepositoryItems();
  ScaleCaptionWidths();
  FlgPagesTabs->setCurrentTab(0);
  FLayout->findElement(QStringLiteral("lgFlatTax"))->setVisible(false);

  if (auto* rate = qobject_cast<kui::TrackBar*>(Control("tbrTaxFactorRate"))) {
    rate->setRange(0, 25);
    rate->setValue(0);
  }
  if (auto* year = qobject_cast<kui::TrackBar*>(Control("tbrTaxFactorYear"))) year->setRange(1, 25);
  for (const char* name : {"curFedFedTaxDeduct", "curStateTaxDeduct"})
    if (auto* e = qobject_cast<kui::CurrencyEdit*>(Control(name))) e->SetValue(Currency(99999));

  // The view mode survives between runs; anything but 0 or 1 is the category view.
  int mode = 0;
  if (TMemIniFile* ini = SettingsIni()) mode = ini->ReadInteger(kViewModeSection, "ViewMode", 0);
  SetViewMode(mode == 1 ? 1 : 0);

  connect(FicbScenario, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) LoadActiveScenario();
  });
  connect(FicbCalcPages, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading != 0) return;
    FActiveCalcPage = ActiveCalcPage();
    if (OnCalcPageChanged) OnCalcPageChanged(this);
  });
  connect(qobject_cast<QToolButton*>(Control("btnAddScenarioGlyph")), &QToolButton::clicked, this,
          [this] { AddScenario(); });
  connect(qobject_cast<QToolButton*>(Control("btnDeleteScenario")), &QToolButton::clicked, this,
          [this] { DeleteActiveScenario(true); });
  connect(qobject_cast<QToolButton*>(Control("btnRenameScenario")), &QToolButton::clicked, this,
          [this] { RenameActiveScenario(); });
  connect(qobject_cast<QToolButton*>(Control("btnSaveAsCurrent")), &QToolButton::clicked, this,
          [this] { MakeActiveScenarioCurrent(); });
  for (const TScenarioMarkerDef& marker : ScenarioMarkerDefs())
    if (auto* button = qobject_cast<QToolButton*>(Control(marker.Name)))
      connect(button, &QToolButton::clicked, this, [this, name = marker.Name] { ResetMarker(name); });
  FillSelector(0);
}

TfrmGapScenarios::~TfrmGapScenarios() {
  if (TMemIniFile* ini = SettingsIni()) ini->WriteInteger(kViewModeSection, "ViewMode", GetViewMode());
  // The prompt forms free their prompt controls, which stand in this
  // window's layout: they go while the layout still holds them.
  for (auto& column : FCustomPromptOwner)
    for (TfrmScenarioCustomGUI*& form : column) {
      delete form;
      form = nullptr;
    }
}

void TfrmGapScenarios::ScaleCaptionWidths() {
  FLayout->item(QStringLiteral("liCalcPages"))->setCaptionWidth(PPIScaled(55));
  FLayout->item(QStringLiteral("liScenario"))->setCaptionWidth(PPIScaled(55));
  for (const auto& [row, item] : FRowCaptions) item->setCaptionWidth(PPIScaled(100));
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const std::string p = ScenarioPersonName(cs);
    if (QWidget* method = Control("icb" + p + "SSStartMethod")) method->setFixedWidth(PPIScaled(100));
    if (QWidget* age = Control("cur" + p + "SSStartAge")) age->setFixedWidth(PPIScaled(40));
  }
}

void TfrmGapScenarios::BuildContribMethodMenu() {
  FbpumContribMethod = new QMenu(this);
  FbpumContribMethod->setObjectName(QStringLiteral("bpumContribMethod"));
  auto* methods = new QActionGroup(FbpumContribMethod);
  FactContribPercent = FbpumContribMethod->addAction(QStringLiteral("&Percent of Income"));
  FactContribDollar = FbpumContribMethod->addAction(QStringLiteral("&Dollars per Paycheck"));
  FactContribMax = FbpumContribMethod->addAction(QStringLiteral("&Maximum Contribution"));
  int method = 0;
  for (QAction* a : {FactContribPercent, FactContribDollar, FactContribMax}) {
    a->setCheckable(true);
    methods->addAction(a);
    connect(a, &QAction::triggered, this, [this, method] {
      if (SetContribMethodOf(FPopupCS, FPopupAct, method)) ContribMethodChosen();
    });
    ++method;
  }
  for (TClientSpouse cs : {csClient, csSpouse})
    for (TSceanrioRetireActType act : {sratPreTax, sratRoth}) {
      const std::string r = std::string(ScenarioPersonName(cs)) + ScenarioActName(act);
      if (auto* button = qobject_cast<QToolButton*>(Control("btn" + r + "ContribMaxMethod")))
        connect(button, &QToolButton::clicked, this, [this, button] { PopupContribMethod(button); });
    }
}

std::optional<int> TfrmGapScenarios::ContribMethodOf(TClientSpouse aCS, TSceanrioRetireActType aAct) const {
  if (!FScenarioConfig) return std::nullopt;
  if (TFederalAccount* fed = FScenarioConfig->GetFedAct(aCS))
    return static_cast<int>(aAct == sratPreTax ? fed->TSPAct().ContribMethod() : fed->TSPRothAct().ContribMethod());
  if (TDCAccount* dc = FScenarioConfig->GetDCAct(aCS)) {
    if (aAct == sratPreTax) return static_cast<int>(dc->ContribMethod());
    if (dc->DCPlan() && dc->DCPlan()->HasRothAct()) return static_cast<int>(dc->RothAct().ContribMethod());
  }
  return std::nullopt;
}

bool TfrmGapScenarios::SetContribMethodOf(TClientSpouse aCS, TSceanrioRetireActType aAct, int aMethod) {
  const std::optional<int> current = ContribMethodOf(aCS, aAct);
  if (!current || *current == aMethod) return false;
  const auto method = static_cast<TRetireActDepMethod>(aMethod);
  if (TFederalAccount* fed = FScenarioConfig->GetFedAct(aCS)) {
    if (aAct == sratPreTax) fed->TSPAct().SetContribMethod(method);
    else fed->TSPRothAct().SetContribMethod(method);
  } else if (TDCAccount* dc = FScenarioConfig->GetDCAct(aCS)) {
    if (aAct == sratPreTax) dc->SetContribMethod(method);
    else dc->RothAct().SetContribMethod(method);
  }
  return true;
}

void TfrmGapScenarios::ContribMethodChosen() {
  if (ActiveScenarioID() > 0) {
    DoDataChanged();
    return;
  }
  // Under the current data the method chosen is the client's own: it becomes
  // the current data, goes into the client's records and shows on the input
  // pages. Applying the current data as it was before would undo it.
  AssignCalcsToEditors(true);
  WriteCurrentToRecords();
  if (OnUpdateCurrScenario) OnUpdateCurrScenario(this);
  AssignDefaultToDisplay();
  DoDataChanged();
}

void TfrmGapScenarios::WriteCurrentToRecords() {
  if (!FScenarioConfig) return;
  TScenarioRecordRows rows;
  if (FdmData) {
    rows.Pension = &FdmData->dsqPension();
    rows.SpecialExpenses = &FdmData->dsqRetireDistInfo();
  }
  if (MasterDMCreated()) {
    rows.Client = &GetMasterDM().GetCSDataset(csClient);
    rows.Spouse = &GetMasterDM().GetCSDataset(csSpouse);
  }
  WriteScenarioToRecords(*FScenarioConfig, rows);
}

bool TfrmGapScenarios::PopupContribMethod(QWidget* aControl) {
  if (!aControl || !FbpumContribMethod) return false;
  for (TClientSpouse cs : {csClient, csSpouse})
    for (TSceanrioRetireActType act : {sratPreTax, sratRoth}) {
      const std::string r = std::string(ScenarioPersonName(cs)) + ScenarioActName(act);
      if (aControl != Control("btn" + r + "ContribMaxMethod") && aControl != Control("cur" + r + "ContribDollar") &&
          aControl != Control("cur" + r + "ContribPercent"))
        continue;
      const std::optional<int> method = ContribMethodOf(cs, act);
      if (!method) return false;
      FPopupCS = cs;
      FPopupAct = act;
      FactContribDollar->setText(QStringLiteral("Dollar per Paycheck"));
      FactContribPercent->setChecked(*method == 0);
      FactContribDollar->setChecked(*method == 1);
      FactContribMax->setVisible(true);
      FactContribMax->setChecked(*method == 2);
      FbpumContribMethod->popup(aControl->mapToGlobal(QPoint(0, aControl->height())));
      return true;
    }
  return false;
}

void TfrmGapScenarios::BuildConfigMenu() {
  FbpumConfig = new QMenu(this);
  FbpumConfig->setObjectName(QStringLiteral("bpumConfig"));
  FbpumConfig->addSection(QStringLiteral("Display Option"));
  auto* view = new QActionGroup(FbpumConfig);
  FactCategory = FbpumConfig->addAction(QStringLiteral("&Category"));
  FactVertically = FbpumConfig->addAction(QStringLiteral("&Vertically"));
  for (QAction* a : {FactCategory, FactVertically}) {
    a->setCheckable(true);
    view->addAction(a);
    connect(a, &QAction::triggered, this, [this] { UpdateViewMode(); });
  }
  FactCategory->setChecked(true);
  FbpumConfig->addSection(QStringLiteral("Retirement Investment Options"));
  FactAccumROR = FbpumConfig->addAction(QStringLiteral("&Accumulation Rate of Return"));
  FactDistOptions = FbpumConfig->addAction(QStringLiteral("&Distribution Options"));
  FbpumConfig->addSection(QStringLiteral("Editors"));
  FactDisableEditors = FbpumConfig->addAction(QStringLiteral("Disable Inconsequential &Editors"));
  for (QAction* a : {FactAccumROR, FactDistOptions, FactDisableEditors}) a->setCheckable(true);
  connect(FactAccumROR, &QAction::triggered, this, [this](bool aOn) {
    if (FScenarioConfig) FScenarioConfig->SetIncludeAccumROR(aOn);
    UpdateControls();
  });
  connect(FactDistOptions, &QAction::triggered, this, [this](bool aOn) {
    if (FScenarioConfig) FScenarioConfig->SetIncludeDistOptions(aOn);
    UpdateControls();
  });
  connect(FactDisableEditors, &QAction::triggered, this, [this](bool aOn) {
    if (FScenarioConfig) FScenarioConfig->SetDisableNonRelevantEditors(aOn);
    UpdateActiveAnalysisControls(FLastCVS);
  });
  FbpumConfig->addSeparator();
  QAction* preparePrint = FbpumConfig->addAction(QStringLiteral("&Prepare Print"));
  preparePrint->setObjectName(QStringLiteral("dxbbPreparePrint"));
  connect(preparePrint, &QAction::triggered, this, [this] { PreparePrint(); });
  FbtnConfig->setMenu(FbpumConfig);
}

void TfrmGapScenarios::AssignRepositoryItems() {
  const auto currency = [&](const std::string& aName, TScenarioEditorItemKind aKind) {
    if (auto* e = qobject_cast<kui::CurrencyEdit*>(Control(aName))) {
      e->SetRepositoryItem(FMgr->CurrencyItem(aKind));
      e->SetNullable(!ScenarioEditorItemDef(aKind).NotNullable);
      // The amount editors' "..." opens the contribution-method menu under the editor.
      if (ScenarioEditorItemDef(aKind).Ellipsis) {
        QAction* ellipsis = kui::AddEllipsisAction(*e);
        ellipsis->setObjectName(QString::fromStdString(aName) + QStringLiteral("Ellipsis"));
        connect(ellipsis, &QAction::triggered, this, [this, e] { FMgr->PopupContribMethod(e); });
      }
    }
  };
  const auto spin = [&](const std::string& aName, TScenarioEditorItemKind aKind) {
    if (auto* e = qobject_cast<kui::SpinEdit*>(Control(aName))) e->SetRepositoryItem(FMgr->SpinItem(aKind));
  };
  const auto choice = [&](const std::string& aName, TScenarioEditorItemKind aKind) {
    if (auto* e = qobject_cast<kui::ChoiceEdit*>(Control(aName))) e->SetRepositoryItem(FMgr->ChoiceItem(aKind));
  };
  spin("spnFlatTax", eriFlatTax);
  currency("curFedFedTaxDeduct", eriTaxDeduct);
  currency("curStateTaxDeduct", eriTaxDeduct);
  currency("curTaxDistributionThreshold", eriTaxRate2Dec);
  currency("curBeforeInflation", eriInflation);
  currency("curRetireInflation", eriInflation);
  spin("spnIncomeAdj", eriAdjIncome);
  for (const char* name : {"curPercentIncomeFirst", "curPercentIncomeBoth", "curPercentIncomeSurvivor"})
    currency(name, eriIncomePercent);
  currency("curPreRetireInt", eriROR);
  currency("curRetireInt", eriROR);
  currency("curCashBalancePayoutROR", eriROR);
  currency("curCashBalancePayoutPercent", eriPayoutPercent);
  choice("icbCashBalanceAnnuityReduceMethod", eriAnnuityReduceMethod);
  currency("curCashBalanceAnnuityReduceValue", eriAnnuityReduceValue);
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const std::string p = ScenarioPersonName(cs);
    spin("spn" + p + "RetireAge", eriRetireAge);
    choice("icb" + p + "RetireMonth", eriRetireMonth);
    choice("icb" + p + "SSStartMethod", eriSSStartAgeMethod);
    currency("cur" + p + "SSBenefit", eriSSBenefit);
    currency("cur" + p + "LifeAdj", eriLifeExpectAdj);
    currency("cur" + p + "LifeExpectAge", eriLIfeExpectAge);
    currency("cur" + p + "LifeExpectPercentile", eriLifeExpectPercentile);
    for (TSceanrioRetireActType act : kActs) {
      const std::string r = p + ScenarioActName(act);
      currency("cur" + r + "ContribDollar", eriContribDollar);
      currency("cur" + r + "ContribPercent", eriContribPercent);
      currency("cur" + r + "AccumROR", eriROR);
      currency("cur" + r + "PayoutPercent", eriPayoutPercent);
      currency("cur" + r + "PayoutDollar", eriPayoutDollar);
      choice("icb" + r + "AnnuityReduceMethod", eriAnnuityReduceMethod);
      currency("cur" + r + "AnnuityReduceValue", eriAnnuityReduceValue);
      choice("icb" + r + "PayoutTSPAnnuity", eriTSPAnnuityTypes);
      // The payout rate takes its range and format from the payout method in
      // force, so it keeps properties of its own.
      if (auto* rate = qobject_cast<kui::CurrencyEdit*>(Control("cur" + r + "PayoutROR"))) {
        rate->Properties() = FMgr->CurrencyItem(eriROR)->Properties;
        rate->SetNullable(false);
      }
    }
  }
  if (auto* rate = qobject_cast<kui::CurrencyEdit*>(Control("curCashBalancePayoutROR"))) {
    rate->SetRepositoryItem(nullptr);
    rate->Properties() = FMgr->CurrencyItem(eriROR)->Properties;
  }
}

QWidget* TfrmGapScenarios::Editor(TRetireScenarioDataType aType) const {
  const auto found = FEditors.find(aType);
  return found == FEditors.end() ? nullptr : found->second;
}

QWidget* TfrmGapScenarios::Control(const std::string& aName) const {
  const auto found = FControls.find(aName);
  return found == FControls.end() ? nullptr : found->second;
}

// ---- host interface ----

const TDBCalcFormClass* TfrmGapScenarios::ActiveCalcPage() const {
  const int index = FicbCalcPages->currentIndex();
  if (index < 0 || index >= static_cast<int>(FCalcPages.size())) return FActiveCalcPage;
  return FCalcPages[static_cast<size_t>(index)];
}

void TfrmGapScenarios::SetActiveCalcPage(const TDBCalcFormClass* aValue) {
  if (FLoading != 0) return;
  // Kept also while the picker does not list the page (before the host
  // handed its page list).
  FActiveCalcPage = aValue;
  TLoadingScope loading(FLoading);
  const auto found = std::find(FCalcPages.begin(), FCalcPages.end(), aValue);
  FicbCalcPages->setCurrentIndex(found == FCalcPages.end() ? -1 : static_cast<int>(found - FCalcPages.begin()));
}

void TfrmGapScenarios::UpdateCalcPages(const std::vector<const TDBCalcFormClass*>& aClasses) {
  if (FLoading != 0) return;
  TLoadingScope loading(FLoading);
  const TDBCalcFormClass* active = ActiveCalcPage();
  FCalcPages = aClasses;
  FicbCalcPages->clear();
  for (size_t i = 0; i < FCalcPages.size(); ++i) {
    QPixmap icon;
    kui::LoadPNGResource(icon, QString::fromStdString(FCalcPages[i]->ImageName(cis32x32)));
    FicbCalcPages->AddImageItem(static_cast<int>(i), QString::fromStdString(FCalcPages[i]->ClassPageName()),
                                QIcon(icon));
  }
  const auto found = std::find(FCalcPages.begin(), FCalcPages.end(), active);
  FicbCalcPages->setCurrentIndex(found == FCalcPages.end() ? -1 : static_cast<int>(found - FCalcPages.begin()));
}

int TfrmGapScenarios::ActiveScenarioID() const {
  const QVariant value = FicbScenario->Value();
  return value.isValid() ? value.toInt() : -1;
}

void TfrmGapScenarios::SetActiveScenarioID(int aValue) {
  BeginLayoutUpdate();
  {
    TLoadingScope loading(FLoading);
    const int index = FicbScenario->IndexOfValue(aValue);
    FicbScenario->setCurrentIndex(index >= 0 ? index : 0);
  }
  LoadActiveScenario();
}

std::string TfrmGapScenarios::ActiveScenarioName() const {
  return ActiveScenarioID() > 0 ? FicbScenario->currentText().toStdString() : std::string();
}

bool TfrmGapScenarios::HasScenarios() const { return FScenarioList && FScenarioList->HasScenarios(); }

std::vector<std::pair<std::string, int>> TfrmGapScenarios::GetScenarios() const {
  if (!FScenarioList) return {{STR_CURRENT_SCENARIO, 0}};
  return FScenarioList->GetScenarios();
}

void TfrmGapScenarios::ActivatePage() {
  ++FActivations;
  UpdateControls();
  UpdateDataChangeImages();
}

void TfrmGapScenarios::LoadData(TMemIniFile& aIni) {
  if (!FScenarioList) return;
  for (const std::string& message : FScenarioList->LoadData(aIni))
    if (FShownMessages.insert(message).second) kui::ShowMessage(message);
  {
    TLoadingScope loading(FLoading);
    FactAccumROR->setChecked(FScenarioConfig->IncludeAccumROR());
    FactDistOptions->setChecked(FScenarioConfig->IncludeDistOptions());
    FactDisableEditors->setChecked(FScenarioConfig->DisableNonRelevantEditors());
  }
  FillSelector(ActiveScenarioID());
  UpdateControls();
  UpdateDataChangeImages();
}

void TfrmGapScenarios::SaveData(TMemIniFile& aIni, bool aUpdateDataChanged) {
  if (!FScenarioList) return;
  SaveActiveScenarioData();
  FScenarioList->SaveData(aIni);
  if (aUpdateDataChanged) FDataHasChanged = false;
}

// ---- the selector ----

void TfrmGapScenarios::FillSelector(int aSelectID) {
  TLoadingScope loading(FLoading);
  FicbScenario->clear();
  for (const auto& [name, id] : GetScenarios()) FicbScenario->AddImageItem(id, QString::fromStdString(name));
  const int index = FicbScenario->IndexOfValue(aSelectID);
  FicbScenario->setCurrentIndex(index >= 0 ? index : 0);
}

std::string TfrmGapScenarios::GetNewScenarioName() const {
  return FScenarioList ? FScenarioList->GetNewScenarioName() : "Scenario #2";
}

void TfrmGapScenarios::AddScenario() {
  if (!FScenarioList) return;
  const kui::WaitCursor wait;
  kui::Dialogs& dialogs = kui::Dialogs::current();
  for (;;) {
    const std::optional<QString> answer =
        dialogs.inputBox(QStringLiteral("New Scenario Name"), QStringLiteral("Name"),
                         QString::fromStdString(GetNewScenarioName()));
    if (!answer) return;
    const std::string name = Trim(answer->toStdString());
    const bool blank = name.empty();
    if (!blank && !FScenarioList->NameExists(name)) {
      const int id = FScenarioList->NextID();
      FScenarioList->Add(name);
      FillSelector(id);
      ApplyScenario(FDefaultData);
      ScenarioDataChanged();
      LoadActiveScenario();
      return;
    }
    const TModalResult result =
        blank ? dialogs.message(QStringLiteral("Unable to create scenario.  The scenario name is blank."),
                                QStringLiteral("Scenario Name is Blank"), kui::MsgIcon::Error,
                                kui::mbOK | kui::mbCancel, kui::mbOK)
              : dialogs.message(QStringLiteral("Unable to create scenario.  The scenario name already exists."),
                                QStringLiteral("Scenario Name Exists"), kui::MsgIcon::Error,
                                kui::mbOK | kui::mbCancel, kui::mbOK);
    if (result != mrOk) return;
  }
}

void TfrmGapScenarios::DeleteActiveScenario(bool aAsk) {
  const int id = ActiveScenarioID();
  if (!FScenarioList || id <= 0) return;
  if (aAsk &&
      kui::Dialogs::current().message(
          QStringLiteral("Do you wish to delete \"%1\"?").arg(FicbScenario->currentText()),
          QStringLiteral("Delete Active Scenario"), kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo) != mrYes)
    return;
  FScenarioList->Delete(id);
  FillSelector(0);
  ScenarioDataChanged();
}

void TfrmGapScenarios::RenameActiveScenario() {
  const int id = ActiveScenarioID();
  if (!FScenarioList || id <= 0) return;
  kui::Dialogs& dialogs = kui::Dialogs::current();
  const std::string current = FicbScenario->currentText().toStdString();
  for (;;) {
    const std::optional<QString> answer =
        dialogs.inputBox(QStringLiteral("Rename Scenario"), QStringLiteral("Name"), QString::fromStdString(current));
    if (!answer) return;
    const std::string name = Trim(answer->toStdString());
    if (name.empty() || SameText(name, current)) return;
    if (FScenarioList->Rename(id, name)) {
      if (TScenarioDataItems* items = FScenarioList->ByID(id)) items->SetName(name);
      FillSelector(id);
      return;
    }
    if (dialogs.message(QStringLiteral("Unable to rename scenario.  Scenario already exists."),
                        QStringLiteral("Scenario Name Exists"), kui::MsgIcon::Error, kui::mbOK | kui::mbCancel,
                        kui::mbOK) != mrOk)
      return;
  }
}

TScenarioDataItems* TfrmGapScenarios::GetActiveScenarioData() const {
  const int id = ActiveScenarioID();
  if (id < 0) return nullptr;
  if (id == 0) return const_cast<TScenarioDataItems*>(&FDefaultData);
  return FScenarioList ? FScenarioList->ByID(id) : nullptr;
}

void TfrmGapScenarios::ScenarioDataChanged() {
  const kui::WaitCursor wait;
  FDataHasChanged = true;
  SaveActiveScenarioData();
  if (const TScenarioDataItems* items = GetActiveScenarioData()) ApplyScenario(*items);
  UpdateControls();
  if (OnScenarioChanged) OnScenarioChanged(this, true);
  QTimer::singleShot(0, this, [this] { UpdateDataChangeImages(); });
}

void TfrmGapScenarios::DoDataChanged() {
  if (FLoading != 0) return;
  ScenarioDataChanged();
}

void TfrmGapScenarios::RestartDelayTimer() {
  FtmrDelayDataChanged->SetEnabled(false);
  FtmrDelayDataChanged->SetEnabled(true);
}

bool TfrmGapScenarios::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() != QEvent::KeyPress || FLoading != 0) return TfrmCustomPromptBaseForm::eventFilter(aWatched, aEvent);
  auto* key = static_cast<QKeyEvent*>(aEvent);
  if (key->key() == Qt::Key_Down && key->modifiers() == Qt::ControlModifier)
    if (auto* control = qobject_cast<QWidget*>(aWatched); control && PopupContribMethod(control)) return true;
  if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) || key->modifiers() != Qt::NoModifier)
    return TfrmCustomPromptBaseForm::eventFilter(aWatched, aEvent);
  const bool up = key->key() == Qt::Key_Up;
  std::optional<double> next;
  if (auto* c = qobject_cast<kui::CurrencyEdit*>(aWatched)) {
    const kui::CurrencyProperties& p = c->Properties();
    const auto bound = [](const std::optional<Currency>& aBound) {
      return aBound ? std::optional<double>(aBound->ToDouble()) : std::nullopt;
    };
    next = ScenarioArrowStep(c->Value().value_or(Currency()).ToDouble(), up, bound(p.MinValue), bound(p.MaxValue));
    if (next) c->SetValue(Currency(*next));
  } else if (auto* s = qobject_cast<kui::SpinEdit*>(aWatched)) {
    next = ScenarioArrowStep(s->Value().value_or(0), up, s->Properties().MinValue, s->Properties().MaxValue);
    if (next) s->SetValue(*next);
  } else {
    return TfrmCustomPromptBaseForm::eventFilter(aWatched, aEvent);
  }
  return true;
}

void TfrmGapScenarios::SelectScenarioByName(const std::string& aName) {
  for (int i = 0; i < FicbScenario->count(); ++i) {
    if (!SameText(FicbScenario->itemText(i).toStdString(), aName)) continue;
    if (FicbScenario->currentIndex() != i) {
      {
        TLoadingScope loading(FLoading);
        FicbScenario->setCurrentIndex(i);
      }
      LoadActiveScenario();
    }
    return;
  }
  throw EKIVUException("Unable to locate scenario for priting");
}

TdmFedPrintScenarios* TfrmGapScenarios::PrintScenarios() {
  if (!FdmPrintScenarios && FScenarioConfig && FRetireCalcs) {
    FdmPrintScenarios = std::make_unique<TdmFedPrintScenarios>(*FScenarioConfig, *FRetireCalcs, FPensionConfig);
    FdmPrintScenarios->OnAssignScenario = [this](TdmFedPrintScenarios*, const std::string& aName) {
      SelectScenarioByName(aName);
    };
    FdmPrintScenarios->SSScenarioDescription = [this](int aID) -> std::optional<std::string> {
      for (const auto& [id, text] : FClaimingScenarios)
        if (id == aID) return text;
      return std::nullopt;
    };
    FdmPrintScenarios->PersonName = [](TClientSpouse aCS) {
      return MasterDMCreated() ? GetMasterDM().GetPersonName(aCS) : std::string();
    };
    FdmPrintScenarios->PlanPrompts = [this](TClientSpouse aCS) {
      std::vector<TScenarioPrintPrompt> prompts;
      TRetirePerson* person = FScenarioConfig->Person(aCS);
      const TPensionPlan* plan = person && person->Pension() ? person->Pension()->Plan() : nullptr;
      for (int i = 0; i < FCustomPrompts.GetPersonPromptCount(aCS); ++i) {
        const TCustomPromptDef& def = FCustomPrompts.GetPersonPrompts(aCS, i)->PromptDef();
        // The prompt's group heads its rows, as the plan page shows it.
        const std::string group = plan ? plan->Custom().Groups().GetGroupCaption(def.GroupID()) : "";
        prompts.push_back(
            {def.Name(), def.HasCustomScenarioPrompt() ? def.CustomScenarioPrompt() : def.Caption(), group});
      }
      return prompts;
    };
    FdmPrintScenarios->PromptValueText = [this](TClientSpouse aCS,
                                                const TScenarioDataItem& aItem) -> std::optional<std::string> {
      TRetirePerson* person = FScenarioConfig->Person(aCS);
      TPensionAccount* pension = person ? person->Pension() : nullptr;
      const TCustomPromptData* data = pension ? pension->Custom().Prompts().GetByName(aItem.PromptName()) : nullptr;
      if (!data) return std::nullopt;
      // Formatted by a copy: printing never changes the client's prompt values.
      TCustomPromptData shown(data->PromptDef());
      shown.AssignValues(*data);
      ScriptValue value = ScenarioPromptScriptValue(aItem.Value());
      if (aItem.StoreContribInfo()) {
        shown.SetContribMethod(aItem.ContribMethod());
        value = aItem.ContribMethod() == ccmDollar ? ScriptValue(aItem.ContribDollar())
                                                   : ScriptValue(aItem.ContribPercent());
      }
      try {
        return shown.GetCaptionValue(value);
      } catch (const ERetirePlanException&) {
        // A prompt kind that shows no value of its own prints the stored text.
        return AssignVarStr(aItem.Value());
      }
    };
  }
  return FdmPrintScenarios.get();
}

void TfrmGapScenarios::PreparePrint() {
  TdmFedPrintScenarios* module = PrintScenarios();
  if (!module) return;
  FLayout->beginUpdate();
  const int selected = FicbScenario->currentIndex();
  // The scenario active before, and the layout, come back on every way out.
  struct TRestore {
    TfrmGapScenarios& Editor;
    int Selected;
    ~TRestore() {
      try {
        if (Editor.FicbScenario->currentIndex() != Selected) {
          {
            TLoadingScope loading(Editor.FLoading);
            Editor.FicbScenario->setCurrentIndex(Selected);
          }
          Editor.LoadActiveScenario();
        }
      } catch (const std::exception&) {
        // The error that ended the print is the one reported.
      }
      QPointer<kui::LayoutControl> layout = Editor.FLayout;
      async::enqueueInUiThread(
          [layout] {
            if (layout) layout->endUpdate();
          },
          &Editor);
    }
  } restore{*this, selected};
  TGapRetireScenarios scenarios;
  scenarios.push_back(&FDefaultData);
  for (int i = 1; i < FicbScenario->count(); ++i)
    if (const TScenarioDataItems* items = FScenarioList ? FScenarioList->ByID(FicbScenario->itemData(i).toInt()) : nullptr)
      scenarios.push_back(items);
  module->PreparePrint(scenarios);
}

void TfrmGapScenarios::ResetMarker(const std::string& aMarkerName) {
  for (const TScenarioMarkerDef& marker : ScenarioMarkerDefs()) {
    if (marker.Name != aMarkerName) continue;
    // A reset takes a change out of a what-if only: the client's own data
    // (the income adjustment included) is changed on its input pages.
    ClearScenarioChanges(0, {}, marker.IsSet ? marker.DataTypes : TRetireScenarioDataTypeSet{marker.DataType});
    return;
  }
}

void TfrmGapScenarios::ClearScenarioChanges(int aActID, const std::string& aPromptName,
                                            const TRetireScenarioDataTypeSet& aTypes) {
  const int id = ActiveScenarioID();
  TScenarioDataItems* items = id > 0 && FScenarioList ? FScenarioList->ByID(id) : nullptr;
  if (!items || !kivu::ClearScenarioChanges(*items, aActID, aPromptName, aTypes)) return;
  RefreshFacts();
  SetEditorValues(ScenarioEditorValuesFromItems(FFacts, *items, FDefaultValues));
  DoDataChanged();
}

void TfrmGapScenarios::ControlExit(TScriptControl& aControl) {
  (void)aControl;
  DoDataChanged();
}

void TfrmGapScenarios::ApplyScenario(const TScenarioDataItems& aItems, bool aEditors) {
  if (!FScenarioConfig) return;
  RefreshFacts();
  const TScenarioEditorValues values = ScenarioEditorValuesFromItems(FFacts, aItems, FDefaultValues);
  if (aEditors) SetEditorValues(values);
  ApplyScenarioEditorValues(*FScenarioConfig, values);
  ApplyScenarioListItems(*FScenarioConfig, aItems);
  RefreshFacts();
}

void TfrmGapScenarios::LoadActiveScenario() {
  const kui::WaitCursor wait;
  BeginLayoutUpdate();
  if (const TScenarioDataItems* items = GetActiveScenarioData()) ApplyScenario(*items);
  UpdateControls();
  if (OnScenarioChanged) OnScenarioChanged(this, false);
  UpdateDataChangeImages();
}

TScenarioEditorValues TfrmGapScenarios::ChangedEditorValues() const {
  const TScenarioEditorValues shownNow = EditorValues();
  TScenarioEditorValues values = shownNow;
  for (const auto& [type, value] : shownNow.All()) {
    const std::optional<double> shown = FDefaultShown.Get(type);
    if (shown && *shown == value) values.Set(type, FDefaultValues.Get(type));
  }
  return values;
}

void TfrmGapScenarios::SaveActiveScenarioData() {
  const int id = ActiveScenarioID();
  if (id <= 0 || !FScenarioList) return;
  TScenarioDataItems* items = FScenarioList->ByID(id);
  if (!items) return;
  RefreshFacts();
  // The special expenses' flags and the plan prompts are no editor's values:
  // the capture would drop them from the scenario.
  TScenarioDataItems kept;
  CopyScenarioListItems(*items, kept);
  CaptureScenarioItems(FFacts, ChangedEditorValues(), false, &FDefaultData, *items);
  CopyScenarioListItems(kept, *items);
}

// The editors keep showing the scenario: the save stores it from them.
void TfrmGapScenarios::BeforeSave() {
  if (FicbScenario->currentIndex() <= 0) return;
  SaveActiveScenarioData();
  ApplyScenario(FDefaultData, false);
}

void TfrmGapScenarios::AfterSave() {
  if (FicbScenario->currentIndex() <= 0) return;
  if (const TScenarioDataItems* items = GetActiveScenarioData()) ApplyScenario(*items, false);
}

bool TfrmGapScenarios::MakeActiveScenarioCurrent(bool aAsk) {
  const int id = ActiveScenarioID();
  TScenarioDataItems* items = id > 0 && FScenarioList ? FScenarioList->ByID(id) : nullptr;
  if (!items || !FScenarioConfig) return false;
  // Written into the client's own records: the user says so first.
  if (aAsk && kui::Dialogs::current().message(
                  QStringLiteral("Make \"%1\" the client's current data?  Its values are written into the client's "
                                 "records and the scenario is removed.")
                      .arg(FicbScenario->currentText()),
                  QStringLiteral("Make Current Scenario"), kui::MsgIcon::Question, kui::mbYes | kui::mbNo,
                  kui::mbNo) != mrYes)
    return false;
  // The editors' last changes are in the scenario and the scenario in the projection.
  SaveActiveScenarioData();
  ApplyScenario(*items);
  WriteCurrentToRecords();
  if (OnUpdateCurrScenario) OnUpdateCurrScenario(this);
  // What the projection now holds is the client's data.
  RefreshFacts();
  FDefaultValues = ScenarioEditorValuesFromFacts(FFacts);
  CaptureScenarioItems(FFacts, FDefaultValues, true, nullptr, FDefaultData);
  CaptureScenarioListItems(*FScenarioConfig, FDefaultData);
  DeleteActiveScenario(false);
  AssignCalcsToEditors(false);
  AssignDefaultToDisplay();
  UpdateControls();
  return true;
}

void TfrmGapScenarios::LoadClaimingScenarios() {
  FClaimingScenarios.clear();
  if (!FRetireCalcs || !MasterDMCreated() || GetMasterDM().ClientID() <= 0) return;
  // Dated as the projection dates the persons, as the person page lists them.
  TSocialSecurityData data;
  if (FRetireCalcs->HasSpouse()) {
    data.Client().SetSpouseLifeExpectDate(FRetireCalcs->Spouse().RetireLifeExpectDate());
    data.Spouse().SetSpouseLifeExpectDate(FRetireCalcs->Client().RetireLifeExpectDate());
  }
  TSSScenarios scenarios;
  const TSSDatabaseDataProvider provider(GetMasterDM().DBAccess(), &GetSocialSecDataDM());
  provider.LoadClientData(static_cast<int>(GetMasterDM().ClientID()), data, &scenarios);
  for (const TSSScenario* s : scenarios) FClaimingScenarios.emplace_back(s->ID(), s->GetDescription(ssdtShort));
}

void TfrmGapScenarios::AssignCalcsToEditors(bool aOverwrite) {
  if (!aOverwrite && ActiveScenarioID() > 0) return;
  if (!FScenarioConfig) return;
  TLoadingScope loading(FLoading);
  RefreshFacts();
  const TScenarioEditorValues values = ScenarioEditorValuesFromFacts(FFacts);
  SetEditorValues(values);
  if (ActiveScenarioID() != 0) return;
  FDefaultValues = values;
  FDefaultShown = EditorValues();
  CaptureScenarioItems(FFacts, values, true, nullptr, FDefaultData);
  CaptureScenarioListItems(*FScenarioConfig, FDefaultData);
}

TScenarioEditorValues TfrmGapScenarios::EditorValues() const {
  TScenarioEditorValues values;
  for (const auto& [type, editor] : FEditors) values.Set(type, ReadEditor(editor));
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const std::optional<double> method = ReadEditor(Control(std::string("icb") + ScenarioPersonName(cs) + "SSStartMethod"));
    values.SetSSStartMethod(cs, method ? std::optional<int>(static_cast<int>(*method)) : std::nullopt);
  }
  return values;
}

void TfrmGapScenarios::SetEditorValues(const TScenarioEditorValues& aValues) {
  TLoadingScope loading(FLoading);
  for (const auto& [type, value] : aValues.All())
    if (QWidget* editor = Editor(type)) WriteEditor(editor, value);
  for (TClientSpouse cs : {csClient, csSpouse})
    if (const std::optional<int> method = aValues.SSStartMethod(cs))
      WriteEditor(Control(std::string("icb") + ScenarioPersonName(cs) + "SSStartMethod"), *method);
}

// ---- rules onto the layout ----

void TfrmGapScenarios::RefreshFacts() {
  if (FScenarioConfig) FFacts = BuildScenarioEditorFacts(*FScenarioConfig, FDefaultSetup);
}

void TfrmGapScenarios::BeginLayoutUpdate() {
  FLayout->beginUpdate();
  FLayout->endUpdate();  // the end is queued, so the layout redraws once after this event
}

void TfrmGapScenarios::ApplyView(const TScenarioEditorView& aView) {
  for (const auto& [name, state] : aView.Rows) {
    kui::LayoutElement* element = FLayout->findElement(QString::fromStdString(name));
    if (!element) continue;
    if (state.Visible) element->setVisible(*state.Visible);
    if (state.Enabled) element->setEnabled(*state.Enabled);
    if (state.Caption) {
      const auto caption = FRowCaptions.find(name);
      const QString text = QString::fromStdString(*state.Caption);
      if (caption != FRowCaptions.end()) {
        if (caption->second->caption() != text) caption->second->setCaption(text);
      } else {
        element->setCaption(text);
      }
    }
  }
  for (const auto& [type, rule] : aView.Rates) {
    auto* rate = qobject_cast<kui::CurrencyEdit*>(Editor(type));
    if (!rate) continue;
    kui::CurrencyProperties& props = rate->Properties();
    props.MinValue = Currency(0);
    props.MaxValue = Currency(rule.Max);
    if (!rule.Format.empty()) props.DisplayFormat = rule.Format;
  }
  if (!aView.Changed.All().empty()) SetEditorValues(aView.Changed);
}

void TfrmGapScenarios::UpdateControls() {
  if (!FScenarioConfig) return;
  BeginLayoutUpdate();
  RefreshFacts();
  TScenarioEditorValues values = EditorValues();
  const TScenarioEditorView view = ScenarioUpdateControlsView(FFacts, values, ActiveScenarioID() > 0);
  ApplyView(view);
  if (kui::LayoutElement* makeCurrent = FLayout->findElement(QStringLiteral("liSaveAsCurrent")))
    makeCurrent->setVisible(ActiveScenarioID() > 0);
  for (TClientSpouse cs : FFacts.PersonsShown()) {
    kui::LayoutElement* prompts = FLayout->findElement(QString::fromStdString(ScenarioRow(cs, "PlanPrompts")));
    TfrmScenarioCustomGUI* form =
        PromptForm(ActiveScenarioID() > 0 ? TScenarioPromptColumn::Proposed : TScenarioPromptColumn::Current, cs);
    if (form && prompts && prompts->isVisible()) form->AfterCalcUpdateControls();
  }
  CheckWidth();
}

void TfrmGapScenarios::CheckWidth() {
  const int width = FLayout->contentSize().width();
  if (width == FRequiredWidth) return;
  FRequiredWidth = width;
  if (OnWidthChanged) OnWidthChanged(this);
}

void TfrmGapScenarios::InitDefaultValues() {
  if (!FScenarioConfig) return;
  BeginLayoutUpdate();
  RefreshFacts();
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const TScenarioPersonFacts& person = FFacts.Person(cs);
    if (cs == csSpouse && !FFacts.HasSpouse) continue;
    if (person.ShowDBAct) {
      if (person.PlanID != FLastCreateID[Idx(cs)]) {
        ClearPersonCustomPrompts(cs);
        CreatePersonCustomPrompts(cs);
        FLastCreateID[Idx(cs)] = person.PlanID;
      }
    } else {
      ClearPersonCustomPrompts(cs);
      FLastCreateID[Idx(cs)] = -1;
    }
  }
  // The survivor options of each person's plan.
  for (TClientSpouse cs : FFacts.PersonsShown()) {
    auto* options = qobject_cast<kui::ChoiceEdit*>(Editor(SCENARIO_DB_OPTION[Idx(cs)]));
    if (!options) continue;
    TLoadingScope loading(FLoading);
    const QVariant selected = options->Value();
    options->clear();
    for (const auto& [id, name] : FFacts.Person(cs).DBOptions) options->addItem(QString::fromStdString(name), id);
    options->SetValue(selected);
  }
  // The client's claiming scenarios: "None" first.
  if (FFacts.ShowSSScenarios)
    if (auto* list = qobject_cast<kui::ChoiceEdit*>(Editor(rsdtClientSSScenario))) {
      TLoadingScope loading(FLoading);
      const QVariant selected = list->Value();
      list->clear();
      list->addItem(QStringLiteral("None"), -1);
      LoadClaimingScenarios();
      for (const auto& [id, text] : FClaimingScenarios) list->addItem(QString::fromStdString(text), id);
      list->SetValue(selected.isValid() ? selected : QVariant(-1));
    }
  AssignCalcsToEditors(false);
  AssignDefaultToDisplay();
  ApplyView(ScenarioInitDefaultsView(FFacts));
  UpdateRetirePayoutMethods();
  UpdateControls();
}

void TfrmGapScenarios::UpdateActiveAnalysisControls(const TRetireSavingsSolutionSet& aCVS) {
  FLastCVS = aCVS;
  if (!FScenarioConfig) return;
  RefreshFacts();
  ApplyView(ScenarioActiveAnalysisView(FFacts, aCVS));
}

void TfrmGapScenarios::RepairPayoutMethods(bool& aChanged) {
  const auto repair = [&](QWidget* aEditor) {
    auto* edit = qobject_cast<kui::ChoiceEdit*>(aEditor);
    if (!edit || !edit->RepositoryItem()) return;
    std::vector<TScenarioChoice> offered;
    for (const kui::ChoiceItem& item : edit->RepositoryItem()->Items) offered.push_back({item.Value.toInt(), {}});
    const QVariant value = edit->Value();
    if (const std::optional<int> method =
            RepairPayoutMethod(offered, value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt)) {
      edit->SetValue(*method);
      aChanged = true;
    }
  };
  if (FFacts.UseDefaultPayoutMethod) repair(Editor(rsdtDefaultCashActDistMethod));
  for (TClientSpouse cs : FFacts.PersonsShown())
    for (TSceanrioRetireActType act : kActs)
      if (FFacts.Person(cs).Acts[act].Shown) repair(Editor(SCENARIO_PAYOUT_METHOD[Idx(cs)][act]));
}

void TfrmGapScenarios::UpdateRetirePayoutMethods() {
  FMgr->UpdatePayoutMethods();
  bool changed = false;
  {
    TLoadingScope loading(FLoading);
    RefreshFacts();
    if (auto* cash = qobject_cast<kui::ChoiceEdit*>(Editor(rsdtDefaultCashActDistMethod)))
      cash->SetRepositoryItem(FMgr->GetPayoutMethodEditRepository(false));
    for (TClientSpouse cs : {csClient, csSpouse})
      for (TSceanrioRetireActType act : kActs)
        if (auto* edit = qobject_cast<kui::ChoiceEdit*>(Editor(SCENARIO_PAYOUT_METHOD[Idx(cs)][act])))
          edit->SetRepositoryItem(FMgr->GetPayoutMethodEditRepository(FFacts.Person(cs).FedDBAct));
    RepairPayoutMethods(changed);
  }
  // A method repaired in a what-if changes the what-if; the client's own
  // data is changed on its input pages only.
  if (FLoading == 0 && changed && !FDefaultData.IsEmpty() && ActiveScenarioID() > 0) DoDataChanged();
}

// ---- labels and markers ----

void TfrmGapScenarios::AssignDefaultToDisplay() {
  if (!FScenarioConfig) return;
  BeginLayoutUpdate();
  RefreshFacts();
  for (const auto& [name, text] : ScenarioValueLabels(FFacts, EditorValues()))
    if (auto* label = qobject_cast<QLabel*>(Control(name))) label->setText(QString::fromStdString(text));
  UpdateDataChangeImages();
}

void TfrmGapScenarios::UpdateDisplayValues() {
  if (ActiveScenarioID() > 0) {
    RefreshFacts();
    SaveActiveScenarioData();
    QTimer::singleShot(0, this, [this] { UpdateDataChangeImages(); });
    return;
  }
  AssignCalcsToEditors(true);
  AssignDefaultToDisplay();
}

void TfrmGapScenarios::CreateDataChangeImages() {
  FDataChangeImages = std::make_unique<TScenarioChangeImages>();
  RegisterScenarioMarkers(*FDataChangeImages, [this](const std::string& aName) -> void* {
    return FLayout->findElement(QString::fromStdString("liChange" + aName.substr(std::string("btnChange").size())));
  });
}

void TfrmGapScenarios::UpdateDataChangeImages() {
  if (!FDataChangeImages) CreateDataChangeImages();
  BeginLayoutUpdate();
  const bool current = ActiveScenarioID() <= 0 || FicbScenario->count() < 2;
  const TScenarioDataItems* active = GetActiveScenarioData();
  const TRetireScenarioDataTypeSet changes = !current && active ? active->DataChanges() : TRetireScenarioDataTypeSet();
  const std::vector<std::string> shown = ScenarioMarkersShown(current, changes, FFacts.IncomeOffset);
  const std::set<std::string> shownSet(shown.begin(), shown.end());
  for (const TScenarioMarkerDef& def : ScenarioMarkerDefs()) {
    kui::LayoutElement* item =
        FLayout->findElement(QString::fromStdString("liChange" + def.Name.substr(std::string("btnChange").size())));
    if (item) item->setVisible(shownSet.count(def.Name) > 0);
  }
  for (int i = 0; i < FCustomPrompts.Count(); ++i) {
    TRetireScenarioCustomPrompt* prompt = FCustomPrompts.Items(i);
    if (!prompt->ResetBtnItem) continue;
    const bool show = !current && active &&
                      active->TypeExists(prompt->DataType(), FFacts.Person(prompt->CS()).PlanID, prompt->Name());
    prompt->ResetBtnItem->setVisible(show);
  }
}

// ---- view mode ----

int TfrmGapScenarios::GetViewMode() const { return FactVertically->isChecked() ? 1 : 0; }

void TfrmGapScenarios::SetViewMode(int aMode) {
  (aMode == 1 ? FactVertically : FactCategory)->setChecked(true);
  UpdateViewMode();
}

void TfrmGapScenarios::UpdateViewMode() {
  kui::LayoutGroup* target = GetViewMode() == 1 ? FlgPagesVert : FlgPagesTabs;
  kui::LayoutGroup* other = target == FlgPagesVert ? FlgPagesTabs : FlgPagesVert;
  FLayout->beginUpdate();
  for (size_t i = 0; i < FPages.size(); ++i) FLayout->moveItem(FPages[i], target, static_cast<int>(i));
  target->setVisible(true);
  other->setVisible(false);
  if (target == FlgPagesTabs) FlgPagesTabs->setCurrentTab(0);
  FLayout->endUpdate();
}

}  // namespace kivu
