#include "calculators/pension_max/pages/db_pension_max_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/pages/pmax_config_frame.h"
#include "calculators/pension_max/pages/register_pmax_calc_pages.h"
#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_max_config.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/retire_person/retire_person.h"
#include "reports/pipeline/pipeline.h"
#include "reports/records/report_catalogue.h"
#include "shared/rtl/format.h"
#include "shared/scoped_count.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/editors.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/wait_cursor.h"
#include "gap/print/gap_print_config.h"

namespace kivu {

namespace {

// Set by Display, cleared when the page goes: Pension Max reports print
// only once the page was shown (unless the settings allow them always).
bool PMaxPageShown = false;

TRetirePerson* RetirePersonOf(const TRetireCalcs* aCalcs, TClientSpouse aCS) {
  if (!aCalcs || aCS > aCalcs->HighCS()) return nullptr;
  return dynamic_cast<TRetirePerson*>(&aCalcs->Persons(aCS));
}

TDBAccount* DBAccountOf(const TRetireCalcs* aCalcs, TClientSpouse aCS) {
  TRetirePerson* p = RetirePersonOf(aCalcs, aCS);
  return p && p->PlanType() == pptDB ? p->DBAct() : nullptr;
}

struct TLifeExpectEditor {
  const char* ValueName;
  double Min, Max;
  const char* Format;
  double Start;
};
constexpr TLifeExpectEditor kLifeExpectEditors[4] = {
    {"Life Expectancy Value", -20, 30, "", 0},
    {"Life Expectancy Offset", -20, 30, ",0.00", 10},
    {"Life Expectancy Age", 60, 120, ",0.00", 95},
    {"Percentile", 10, 99, ",0.00%", 60},
};

void SetRange(kui::CurrencyEdit& aEdit, double aMin, double aMax, const char* aFormat) {
  aEdit.Properties().MinValue = Currency(aMin);
  aEdit.Properties().MaxValue = Currency(aMax);
  if (aFormat) aEdit.Properties().DisplayFormat = aFormat;
}

double EditValue(const kui::CurrencyEdit& aEdit) { return aEdit.Value().value_or(Currency()).ToDouble(); }

int DataOf(const QComboBox& aBox, int aDefault) {
  const QVariant v = aBox.currentData();
  return v.isValid() ? v.toInt() : aDefault;
}

}  // namespace

const TDBCalcFrameClass& TfrmDBPensionMax::Class() {
  static const TDBCalcFrameClassOf<TfrmDBPensionMax> c("TfrmDBPensionMax");
  return c;
}

void RegisterPensionMaxPage() {
  RegisterPMaxCalcPages();
  RegisterDBCalcForm(TfrmDBPensionMax::Class());
}

bool TfrmDBPensionMax::PageShown() { return PMaxPageShown; }

bool TfrmDBPensionMax::GetShowPage(TClientSpouse aCS, TPensionActionState aAction, const TRetireCalcs* aCalcs) {
  if (!aCalcs || aCalcs->HighCS() < aCS) return false;
  TRetirePerson* person = RetirePersonOf(aCalcs, aCS);
  if (!person || !(aCalcs->HasSpouse() || person->ShowSpouse())) return false;
  TDBAccount* act = DBAccountOf(aCalcs, aCS);
  if (!act || act->Options().VisibleCount() <= 1) return false;
  TDBActPrimaryOption* primary = act->Options().PrimaryOption();
  if (!primary || primary->MonthlyValue() <= Currency()) return false;
  if (aAction == pasPrinting && !PMaxPageShown) {
    const TPensionMaxConfig* config = FindPMaxConfig();
    return config && config->AlwaysAllowPensionMaxReports;
  }
  return true;
}

TfrmDBPensionMax::TfrmDBPensionMax(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                   TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmDBPensionMax");
  TLoading loading(FLoading);
  FPMCalcs = std::make_unique<TPensionMaxCalcs>(aRetireCalcs);
  FdmPMaxCalcs = std::make_unique<TdmPMaxCalcs>(*FPMCalcs);
  FPMaxConfig = FindPMaxConfig();
  if (!FPMaxConfig) {
    FOwnPMaxConfig = std::make_unique<TPensionMaxConfig>();
    FPMaxConfig = FOwnPMaxConfig.get();
  }
  FdmPMaxPrinting = std::make_unique<TdmPMaxPrinting>(*FPMCalcs);

  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FStrip = new QWidget(&main);
  FStrip->setObjectName("lcInputs");
  auto* columns = new QHBoxLayout(FStrip);
  auto* left = new QFormLayout;
  auto* right = new QFormLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  const auto caption = [this](const QString& aText, int aWidth) {
    auto* l = new QLabel(aText, FStrip);
    l->setMinimumWidth(aWidth);
    return l;
  };
  const auto combo = [this](const char* aName) {
    auto* c = new QComboBox(FStrip);
    c->setObjectName(aName);
    return c;
  };
  const auto money = [this](const char* aName) {
    auto* e = new kui::CurrencyEdit(FStrip);
    e->setObjectName(aName);
    e->SetNullable(false);
    return e;
  };
  FOption1 = combo("icbOption1");
  FOption2 = combo("icbOption2");
  FPayoutMethod = combo("icbManualPayoutMethod");
  FLifeExpectMethod = combo("icbSpousesLifeExpectMethod");
  FPayoutRate = money("curPayoutRate");
  FLifeExpectValue = money("curSpousesLifeExpectValue");
  FSideFundRate = money("curSideFundsRate");
  FFinalBalance = money("curSideFundsFinalBalance");
  FTaxBracket = money("curTaxBracket");
  FPayoutRateCaption = caption("Annuity Rate (Percent per Year)", 130);
  FLifeExpectValueCaption = caption("Spouse's Life Expectancy Age", 135);
  FSideFundRateCaption = caption("", 135);
  FFinalBalanceCaption = caption("", 135);
  left->addRow(caption("Primary Option", 130), FOption1);
  left->addRow(caption("Option to be Replaced", 130), FOption2);
  left->addRow(caption("Payout Method", 130), FPayoutMethod);
  left->addRow(FPayoutRateCaption, FPayoutRate);
  right->addRow(caption("Spouse's Life Expectancy Method", 135), FLifeExpectMethod);
  right->addRow(FLifeExpectValueCaption, FLifeExpectValue);
  right->addRow(FSideFundRateCaption, FSideFundRate);
  right->addRow(FFinalBalanceCaption, FFinalBalance);
  right->addRow(caption("Marginal Tax Bracket", 135), FTaxBracket);
  SetRange(*FSideFundRate, 0, 6, ",0.0000%;-,0.0000%");
  SetRange(*FPayoutRate, 1, 20, ",0.00%");
  SetRange(*FFinalBalance, 0, 999999999, "$,0;-$,0");
  SetRange(*FTaxBracket, 0, 90, ",0.00%;-,0.00%");
  const char* methods[] = {"IRS Tables", "IRS Tables plus Years", "Specified Age", "Percentile"};
  for (int i = 0; i < 4; ++i) FLifeExpectMethod->addItem(methods[i], i);

  FErrorGroup = new QGroupBox("Calculation Error", &main);
  FErrorGroup->setObjectName("lgCalcError");
  auto* errorLayout = new QVBoxLayout(FErrorGroup);
  errorLayout->addWidget(new QLabel("The following error occured in the calculations:", FErrorGroup));
  FErrorMsg = new QLabel(FErrorGroup);
  FErrorMsg->setObjectName("lliCalcErrorMsg");
  FErrorMsg->setWordWrap(true);
  FErrorMsg->setContentsMargins(20, 0, 0, 0);
  errorLayout->addWidget(FErrorMsg);
  FErrorGroup->hide();
  FTabs = new QTabWidget(&main);
  FTabs->setObjectName("tcCalcPages");
  if (layout) {
    layout->addWidget(FStrip);
    layout->addWidget(FErrorGroup);
    layout->addWidget(FTabs, 1);
  }
  CreateCalcPages();
  UpdatePayoutMethodItems();

  FframePMaxConfig = new TframePMaxConfig(nullptr);
  FframePMaxConfig->OnConfigChanged = [this](QObject*) { UpdateCalcs(true); };
  FdpnlConfig = CreateDockPanel("dpnlConfig", "Config");
  if (FdpnlConfig) {
    auto* panelLayout = new QVBoxLayout(FdpnlConfig->content());
    FframePMaxConfig->setParent(FdpnlConfig->content());
    panelLayout->addWidget(FframePMaxConfig);
    panelLayout->addStretch(1);
    FdpnlConfig->setPanelSize(FframePMaxConfig->RequiredWidth());
    FdpnlConfig->SetAutoHide(true);
    // The frame shows the settings as they are whenever the panel comes out.
    connect(FdpnlConfig, &kui::DockPanel::activated, this, [this] {
      if (FframePMaxConfig->IsUpdating()) return;
      FframePMaxConfig->LoadConfig();
      FdpnlConfig->setPanelSize(FframePMaxConfig->RequiredWidth());
    });
  } else {
    FframePMaxConfig->setParent(this);
  }

  connect(FOption1, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading > 0) return;
    MarkDataChanged();
    UpdateDetailOptionList();
    UpdateValuesFromControls();
  });
  for (QComboBox* c : {FOption2, FPayoutMethod, FLifeExpectMethod})
    connect(c, &QComboBox::currentIndexChanged, this, [this, c] {
      if (FLoading >= 1) return;
      if (c == FLifeExpectMethod) UpdateSpousesLifeExpectValueEditor();
      MarkDataChanged();
      UpdateValuesFromControls();
      UpdatePayoutRateFormat();
    });
  for (kui::CurrencyEdit* e : {FPayoutRate, FLifeExpectValue, FSideFundRate, FFinalBalance, FTaxBracket})
    connect(e, &kui::ValueEdit::exited, this, [this] {
      if (FLoading > 0) return;
      MarkDataChanged();
      UpdateValuesFromControls();
    });
  FDataChanged = false;
}

TfrmDBPensionMax::~TfrmDBPensionMax() {
  // The sub-pages read the model; they go first.
  FCalcPages.Clear();
  PMaxPageShown = false;
}

void TfrmDBPensionMax::AfterCreate() { TfrmDBCalcBaseFrame::AfterCreate(); }

TRetireSavingsSolutionSet TfrmDBPensionMax::GetConfigurableControls(TValueSetFor) const {
  TRetireSavingsSolutionSet set;
  for (TRetireSavingsSolution v : {cvDCAccumROR, cvDCPayoutROR, cvRetireAge, cvLifeExpect, cvInflation}) set.Include(v);
  return set;
}

void TfrmDBPensionMax::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(this), "Gap Pension Max");
}

void TfrmDBPensionMax::SkinChanged() {
  TfrmDBCalcBaseFrame::SkinChanged();
  for (const auto& page : FCalcPages) page->SkinChanged();
}

TPMaxPerson& TfrmDBPensionMax::GetPMaxPerson(TClientSpouse aCS) const { return FdmPMaxCalcs->GetPerson(aCS); }

TRetirePerson* TfrmDBPensionMax::GetRetirePerson(TClientSpouse aCS) const { return RetirePersonOf(FRetireCalcs, aCS); }

TDBAccount* TfrmDBPensionMax::DBActOf(TClientSpouse aCS) const { return DBAccountOf(FRetireCalcs, aCS); }

bool TfrmDBPensionMax::HasPrimaryOptions() const { return FOption1->count() > 0; }

void TfrmDBPensionMax::CreateCalcPages() {
  if (FCreatedCalcPages) return;
  FCalcPages.Clear();
  while (FTabs->count() > 0) {
    QWidget* w = FTabs->widget(0);
    FTabs->removeTab(0);
    delete w;
  }
  TMemIniFile* settings = FdmPenData ? &FdmPenData->Settings() : nullptr;
  for (const TframePMaxCalcBaseClass* c : PMaxCalcBaseClasses()) {
    if (c->AdvancedOnly()) continue;
    std::unique_ptr<TframePMaxCalcBase> page = c->Create(FTabs, FdmPMaxCalcs.get(), FdmPMaxPrinting.get(), settings);
    page->OnDataChanged = [this](TframePMaxCalcBase*) { CalcPageDataChanged(); };
    FTabs->addTab(page.get(), Q(c->ClassCaption()));
    FCalcPages.Add(std::move(page));
  }
  if (FTabs->count() > 0) FTabs->setCurrentIndex(0);
  FCreatedCalcPages = true;
}

void TfrmDBPensionMax::MarkDataChanged() {
  FDataChanged = true;
  SetDirty(true);
}

void TfrmDBPensionMax::CalcPageDataChanged() { MarkDataChanged(); }

void TfrmDBPensionMax::FillOptionItems(const std::vector<TDBActBaseOption*>& aOptions, QComboBox& aItems) {
  aItems.clear();
  for (TDBActBaseOption* o : aOptions)
    aItems.addItem(Q(o->Name()), QVariant::fromValue(reinterpret_cast<quintptr>(o)));
}

namespace {
TDBActBaseOption* OptionAt(const QComboBox& aBox, int aIndex) {
  return aIndex < 0 || aIndex >= aBox.count() ? nullptr
                                               : reinterpret_cast<TDBActBaseOption*>(aBox.itemData(aIndex).value<quintptr>());
}
int IndexOfOption(const QComboBox& aBox, const TDBActBaseOption* aOption) {
  for (int i = 0; i < aBox.count(); ++i)
    if (OptionAt(aBox, i) == aOption) return i;
  return -1;
}
bool AmongOptions(TDBAccount* aAct, const TDBActBaseOption* aOption) {
  return aAct && aOption && aAct->Options().IndexOf(aOption) >= 0;
}
}  // namespace

TDBActBaseOption* TfrmDBPensionMax::SelectedOption1() {
  if (FOption1->currentIndex() < 0) {
    if (FOption1->count() == 0) UpdatePrimaryOptionList();
    return OptionAt(*FOption1, FOption1->currentIndex() >= 0 ? FOption1->currentIndex() : 0);
  }
  return OptionAt(*FOption1, FOption1->currentIndex());
}

TDBActBaseOption* TfrmDBPensionMax::SelectedOption2() {
  if (FOption2->currentIndex() < 0) {
    if (FOption2->count() == 0) UpdateSurvivorBenefitOptions();
    return OptionAt(*FOption2, FOption2->currentIndex() >= 0 ? FOption2->currentIndex() : 0);
  }
  return OptionAt(*FOption2, FOption2->currentIndex());
}

TLifeExpectMethod TfrmDBPensionMax::GetSpousesLifeExpectMethod() const {
  if (FRetireCalcs && FRetireCalcs->HasSpouse())
    return FRetireCalcs->Persons(WorkingWith() == csClient ? csSpouse : csClient).RetireLifeExpectMethod();
  const int v = DataOf(*FLifeExpectMethod, lemIRSTables);
  return v >= 0 && v <= 3 ? static_cast<TLifeExpectMethod>(v) : lemIRSTables;
}

double TfrmDBPensionMax::GetSpousesLifeExpectValue() const {
  if (FRetireCalcs && FRetireCalcs->HasSpouse()) {
    TRetirePersonBase& other = FRetireCalcs->Persons(WorkingWith() == csClient ? csSpouse : csClient);
    switch (other.RetireLifeExpectMethod()) {
      case lemIRSTablesPlusYears: return other.RetireLifeExpectAddYears();
      case lemAge: return other.RetireLifeExpectAgeCalc();
      case lemPercentile: return other.RetireLifeExpectProb();
      case lemIRSTables: return 0;
    }
  }
  return EditValue(*FLifeExpectValue);
}

TPM_ManualPayoutMethod TfrmDBPensionMax::GetManualPayoutMethod() const {
  return static_cast<TPM_ManualPayoutMethod>(DataOf(*FPayoutMethod, pmmpmAnnuitizePercentPerYear));
}

void TfrmDBPensionMax::UpdatePayoutMethodItems() {
  TLoading loading(FLoading);
  FPayoutMethod->clear();
  FPayoutMethod->addItem("Annuitize-Percent per Year", static_cast<int>(pmmpmAnnuitizePercentPerYear));
  FPayoutMethod->addItem("Annuitize-Dollars per Month per Thousand", static_cast<int>(pmmpmAnnuitizeDollarPerMonth));
  FPayoutMethod->addItem("Interest Bearing", static_cast<int>(pmmpmInterest));
  if (FPayoutMethod->currentIndex() < 0) FPayoutMethod->setCurrentIndex(0);
}

void TfrmDBPensionMax::UpdateSurvivorBenefitOptions() {
  UpdatePrimaryOptionList();
  UpdateDetailOptionList();
}

void TfrmDBPensionMax::UpdatePrimaryOptionList() {
  if (FLoading >= 1) return;
  TLoading loading(FLoading);
  TPMaxPerson& person = GetPMaxPerson(WorkingWith());
  TDBAccount* act = ActiveDBAct();
  const std::string keep = AmongOptions(act, person.Option1) ? person.Option1->Name() : FOption1->currentText().toStdString();
  TPMaxDBPlanOptions options;
  if (act) person.PensionMax().GetAllowedOption1(options);
  FillOptionItems(options, *FOption1);
  SetItemEnabled(FOption1, !options.empty());
  if (options.empty()) FOption1->setCurrentIndex(-1);
  else {
    const int found = keep.empty() ? -1 : FOption1->findText(Q(keep));
    FOption1->setCurrentIndex(found >= 0 ? found : 0);
  }
  person.Option1 = OptionAt(*FOption1, FOption1->currentIndex());
}

void TfrmDBPensionMax::UpdateDetailOptionList() {
  TLoading loading(FLoading);
  TPMaxPerson& person = GetPMaxPerson(WorkingWith());
  TDBAccount* act = ActiveDBAct();
  const std::string keep = AmongOptions(act, person.Option2) ? person.Option2->Name() : FOption2->currentText().toStdString();
  FOption2->clear();
  TPMaxDBPlanOptions options;
  if (act)
    if (TDBActBaseOption* option1 = act->Options().ByName(FOption1->currentText().toStdString()))
      person.PensionMax().GetAllowedOption2s(option1, options);
  FillOptionItems(options, *FOption2);
  SetItemEnabled(FOption2, !options.empty());
  if (!options.empty()) {
    const int found = keep.empty() ? -1 : FOption2->findText(Q(keep));
    FOption2->setCurrentIndex(found >= 0 ? found : 0);
    person.Option2 = OptionAt(*FOption2, FOption2->currentIndex());
  } else {
    person.Option2 = nullptr;
  }
}

void TfrmDBPensionMax::AssignValuesToControls() {
  if (FLoading > 0 || !ActiveDBAct() || !HasPrimaryOptions()) return;
  {
    TLoading loading(FLoading);
    TPMaxPerson& person = GetPMaxPerson(WorkingWith());
    TDBPensionMax& pm = person.PensionMax();
    pm.ClientSpouse = WorkingWith();
    const int i1 = IndexOfOption(*FOption1, person.Option1);
    FOption1->setCurrentIndex(i1 >= 0 ? i1 : 0);
    UpdateDetailOptionList();
    const int i2 = IndexOfOption(*FOption2, person.Option2);
    if (FOption2->count() > 0) FOption2->setCurrentIndex(i2 >= 0 ? i2 : 0);
    const int method = FPayoutMethod->findData(static_cast<int>(pm.ManualPayoutMethod()));
    if (method >= 0) FPayoutMethod->setCurrentIndex(method);
    else {
      FPayoutMethod->setCurrentIndex(0);
      pm.SetManualPayoutMethod(GetManualPayoutMethod());
    }
    FLifeExpectMethod->setCurrentIndex(std::max(0, FLifeExpectMethod->findData(static_cast<int>(pm.SpousesLifeExpectMethod()))));
    UpdateSpousesLifeExpectValueEditor();
    FLifeExpectValue->SetValue(pm.SpousesLifeExpectValue());
    UpdatePayoutRateFormat();
    FPayoutRate->SetValue(Currency(pm.ManualPayoutRate()));
    FSideFundRate->SetValue(Currency(pm.SideFundRate()));
    FFinalBalance->SetValue(pm.SideFundFinalBalance());
    FTaxBracket->SetValue(Currency(pm.TaxBracket()));
  }
  UpdateCalcs(true);
}

void TfrmDBPensionMax::UpdateValuesFromControls() {
  if (FLoading > 0) return;
  TDBAccount* act = ActiveDBAct();
  if (!act) return;
  TPMaxPerson& person = GetPMaxPerson(WorkingWith());
  TDBPensionMax& pm = person.PensionMax();
  TDBActBaseOption* o1 = act->Options().ByName(FOption1->currentText().toStdString());
  TDBActBaseOption* o2 = act->Options().ByName(FOption2->currentText().toStdString());
  if (o1 && o2 && o2->SpouseValue() < o1->SpouseValue()) {
    // The option replaced must leave the survivor more than option 1.
    for (TDBActBaseOption* o : act->Options())
      if (o->SpouseValue() > o1->SpouseValue()) {
        TLoading loading(FLoading);
        const int index = FOption2->findText(Q(o->Name()));
        if (index >= 0) FOption2->setCurrentIndex(index);
        break;
      }
  }
  person.Option1 = SelectedOption1();
  person.Option2 = SelectedOption2();
  pm.SetManualPayoutMethod(GetManualPayoutMethod());
  pm.SetUsesLocalSpouseLifeExpectValues(!(FRetireCalcs && FRetireCalcs->HasSpouse()));
  pm.SetSpousesLifeExpectMethod(GetSpousesLifeExpectMethod());
  pm.SetSpousesLifeExpectValue(FLifeExpectValue->Value().value_or(Currency()));
  if (GetManualPayoutMethod() == pmmpmInterest && EditValue(*FPayoutRate) > 12) {
    kui::ShowMessage(Format(kPMaxRateExceedsFormat, {12.0}));
    TLoading loading(FLoading);
    FPayoutRate->SetValue(Currency(12));
  }
  pm.SetManualPayoutRate(EditValue(*FPayoutRate));
  if (std::abs(pm.ManualPayoutRate() - EditValue(*FPayoutRate)) > 0.0001) {
    TLoading loading(FLoading);
    FPayoutRate->SetValue(Currency(pm.ManualPayoutRate()));
  }
  pm.SetSideFundRate(EditValue(*FSideFundRate));
  pm.SetSideFundFinalBalance(FFinalBalance->Value().value_or(Currency()));
  pm.SetTaxBracket(EditValue(*FTaxBracket));
  UpdateDisplay(pasDisplay);
}

void TfrmDBPensionMax::UpdateSpousesLifeExpectValueEditor() {
  const TLifeExpectMethod method = GetSpousesLifeExpectMethod();
  const TLifeExpectEditor& e = kLifeExpectEditors[method];
  FLifeExpectValueCaption->setText(Q(std::string("Spouse's ") + e.ValueName));
  SetRange(*FLifeExpectValue, e.Min, e.Max, e.Format);
  if (method != lemIRSTables) {
    TLoading loading(FLoading);
    FLifeExpectValue->SetValue(Currency(e.Start));
  }
}

void TfrmDBPensionMax::UpdatePayoutRateFormat() {
  const TPM_PayoutMethod method = GetPMaxPerson(WorkingWith()).PensionMax().PayoutMethod();
  FPayoutRate->Properties().DisplayFormat = std::string(kPMaxPayoutRateFormats[method]);
  FPayoutRate->SetValue(FPayoutRate->Value());
}

void TfrmDBPensionMax::SetItemShown(QWidget* aEditor, bool aShown) {
  aEditor->setVisible(aShown);
  for (QFormLayout* form : FStrip->findChildren<QFormLayout*>())
    if (QWidget* label = form->labelForField(aEditor)) label->setVisible(aShown);
}

void TfrmDBPensionMax::SetItemEnabled(QWidget* aEditor, bool aEnabled) { aEditor->setEnabled(aEnabled); }

bool TfrmDBPensionMax::ItemShown(QWidget* aEditor) const { return !aEditor->isHidden(); }

void TfrmDBPensionMax::LoadPMaxData() {
  if (!FRetireCalcs || !MasterDMCreated()) return;
  for (int i = csClient; i <= FRetireCalcs->HighCS(); ++i) {
    const auto cs = static_cast<TClientSpouse>(i);
    TDBAccount* act = DBActOf(cs);
    if (!act) continue;
    TPMaxPerson& person = GetPMaxPerson(cs);
    TDBPensionMax& pm = person.PensionMax();
    const TPMaxStoredValues v = ReadPMaxStoredValues(GetMasterDM().GetCSDataset(cs));
    pm.BeginUpdate();
    TDBActBaseOption* o1 = act->Options().ByID(v.PrimaryIdx);
    if (!o1 || !o1->Visible()) {
      TPMaxDBPlanOptions allowed;
      pm.GetAllowedOption1(allowed);
      o1 = allowed.empty() ? nullptr : allowed.front();
    }
    person.Option1 = o1;
    TDBActBaseOption* o2 = act->Options().ByID(v.DetailIdx);
    if (!o2 || !pm.GetAllowedAsOption2(o1, o2)) o2 = pm.GetDefaultOption2(o1);
    person.Option2 = o2;
    pm.SetManualPayoutMethod(v.PayoutMethod);
    pm.SetManualPayoutRate(v.PayoutRate);
    pm.SetSideFundRate(v.SideFundRate);
    pm.SetSideFundFinalBalance(v.FinalBalance);
    pm.SetTaxBracket(v.TaxBracket);
    pm.SetSpousesLifeExpectMethod(v.SpouseLifeExpectMethod);
    pm.SetSpousesLifeExpectValue(v.SpouseLifeExpectValue);
    pm.EndUpdate();
  }
  for (const auto& page : FCalcPages) page->LoadValues();
}

void TfrmDBPensionMax::LoadData() {
  TfrmDBCalcBaseFrame::LoadData();
  FDataChanged = false;
}

void TfrmDBPensionMax::SaveData() {
  if (FRetireCalcs && MasterDMCreated()) {
    for (int i = csClient; i <= FRetireCalcs->HighCS(); ++i) {
      const auto cs = static_cast<TClientSpouse>(i);
      TDBAccount* act = DBActOf(cs);
      TPMaxPerson& person = GetPMaxPerson(cs);
      if (!act || !AmongOptions(act, person.Option1) || !AmongOptions(act, person.Option2)) continue;
      TDBPensionMax& pm = person.PensionMax();
      TPMaxStoredValues v;
      v.PrimaryIdx = person.Option1->OptionID();
      v.DetailIdx = person.Option2->OptionID();
      v.PayoutMethod = pm.ManualPayoutMethod();
      v.PayoutRate = pm.ManualPayoutRate();
      v.SideFundRate = pm.SideFundRate();
      v.FinalBalance = pm.SideFundFinalBalance();
      v.TaxBracket = pm.TaxBracket();
      v.SpouseLifeExpectMethod = pm.SpousesLifeExpectMethod();
      v.SpouseLifeExpectValue = pm.SpousesLifeExpectValue();
      WritePMaxStoredValues(GetMasterDM().GetCSDataset(cs), v);
    }
  }
  FDataChanged = false;
}

void TfrmDBPensionMax::SetWorkingWith(TClientSpouse aValue) {
  const bool changed = aValue != WorkingWith() || !FSetWorkingWith;
  TfrmDBCalcBaseFrame::SetWorkingWith(aValue);
  if (!changed) return;
  FCalcPages.SetCSActive(aValue);
  if (!GetShowPage(aValue, pasDisplay, FRetireCalcs)) return;
  if (!FSetWorkingWith) LoadPMaxData();
  UpdateSurvivorBenefitOptions();
  FSetWorkingWith = true;
  AssignValuesToControls();
}

void TfrmDBPensionMax::RunPersonCalcs(TPMaxPerson& aPerson, bool aResetInsValues) {
  ++FRecalcCount;
  aPerson.UpdateCalcs(aResetInsValues);
}

void TfrmDBPensionMax::UpdateCalcs(bool aResetInsValues) {
  TPMaxPerson& person = GetPMaxPerson(WorkingWith());
  if (FLoading != 0 || !(Dirty() || aResetInsValues || !person.OptionsValid())) return;
  const kui::WaitCursor wait;
  bool error = false;
  std::string message;
  if (ActiveDBAct()) {
    UpdateSurvivorBenefitOptions();
    std::unique_ptr<TPMLifeInsValues> kept;
    if (const TPMaxLifeInsOption* selected = person.Options().SelectedOption()) {
      kept = std::make_unique<TPMLifeInsValues>();
      kept->Assign(selected->InsValues);
    }
    try {
      RunPersonCalcs(person, aResetInsValues);
    } catch (const std::exception& e) {
      error = true;
      message = e.what();
    }
    // The adviser's illustration values survive the recalculation.
    if (kept)
      if (TPMaxLifeInsOption* selected = person.Options().SelectedOption()) {
        const std::string name = selected->InsValues.Option2Name;
        selected->InsValues.Assign(*kept);
        if (!name.empty()) selected->InsValues.Option2Name = name;
      }
    if (!error)
      if (const TPMaxLifeInsOption* selected = person.Options().SelectedOption(); selected && selected->HasError()) {
        error = true;
        message = selected->ErrorMsg;
      }
    FTabs->setVisible(!error);
    if (!error)
      for (int i = 0; i < FCalcPages.Count(); ++i) {
        FTabs->setTabVisible(i, FCalcPages.Items(i)->CalcPageVisible());
        FCalcPages.Items(i)->UpdateCalcs();
      }
  } else {
    error = true;
    message = kPMaxNoDBPlanMsg;
  }
  FErrorGroup->setVisible(error);
  FErrorMsg->setText(Q(message));
  for (int i = 0; i < FTabs->count(); ++i) FTabs->setTabEnabled(i, !error);
  SetDirty(false);
}

void TfrmDBPensionMax::UpdateDisplay(TPensionActionState aState) {
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  if (!GetShowPage(WorkingWith(), pasDisplay, FRetireCalcs)) return;
  if (Configured() && aState == pasDisplay) UpdateCalcs(true);
  const bool options = HasPrimaryOptions();
  for (QWidget* e : std::initializer_list<QWidget*>{FOption1, FPayoutMethod, FPayoutRate, FLifeExpectMethod,
                                                    FLifeExpectValue, FSideFundRate, FFinalBalance, FTaxBracket})
    SetItemEnabled(e, options);
  if (!options) return;
  const TPM_ManualPayoutMethod method = GetManualPayoutMethod();
  SetItemShown(FPayoutRate, method != pmmpmAnnuityProduct);
  FPayoutRateCaption->setText(Q(std::string(kPMaxPayoutRateCaptions[PayoutMethodOf(method)])));
  const bool spouse = FRetireCalcs && FRetireCalcs->HasSpouse();
  SetItemShown(FLifeExpectMethod, !spouse);
  SetItemShown(FLifeExpectValue, !spouse && GetSpousesLifeExpectMethod() != lemIRSTables);
  const std::string reserve = FPMaxConfig->ReserveName();
  SetItemShown(FSideFundRate, method != pmmpmInterest);
  FSideFundRateCaption->setText(Q(reserve + " Fund's Rate of Return"));
  FFinalBalanceCaption->setText(Q(reserve + " Fund's Balance at Spouse's Life Expectancy"));
  SetDirty(aState == pasPrinting);
}

void TfrmDBPensionMax::Display() {
  TfrmDBCalcBaseFrame::Display();
  PMaxPageShown = true;
}

// ---- Printing ----

bool TfrmDBPensionMax::CanPrint(TClientSpouse aCS) const {
  return GetShowPage(aCS, pasDisplay, FRetireCalcs) && GetPMaxPerson(aCS).CanPrint();
}

void TfrmDBPensionMax::UpdatePrintCfg() {
  TfrmDBCalcBaseFrame::UpdatePrintCfg();
  TBaseGapPrintConfig* cfg = PrintCfg();
  if (!cfg) return;
  cfg->AllowClientPensionMaxRpt = CanPrint(csClient);
  cfg->AllowSpousePensionMaxRpt = CanPrint(csSpouse);
}

void TfrmDBPensionMax::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  FBeforePrintRun = false;
  if (aGetReportInfo) {
    TKIVUCalculatorReports reports;
    aGetReportInfo(reports);
    for (int id : kPMaxReportIDs)
      if (reports.FindReportByID(std::to_string(id))) {
        FBeforePrintRun = true;
        break;
      }
  }
  if (!FBeforePrintRun) return;
  std::vector<TClientSpouse> persons;
  TBaseGapPrintConfig* cfg = PrintCfg();
  if (!cfg || cfg->PrintClientPensionMaxRpt()) persons.push_back(csClient);
  if (FRetireCalcs && FRetireCalcs->HighCS() == 1 && cfg && cfg->PrintSpousePensionMaxRpt()) persons.push_back(csSpouse);
  UpdateCalcs(false);
  FdmPMaxCalcs->PreparePrint(persons);
  FdmPMaxPrinting->PreparePrint(persons);
}

bool TfrmDBPensionMax::GetReportGraphic(TKIVUReportGraphic& aRG) {
  if (!FBeforePrintRun) return false;
  if (!CanPrint(csClient) && !CanPrint(csSpouse)) return false;
  struct Back {
    TfrmDBPensionMax& Page;
    ~Back() { Page.FCalcPages.SetCSActive(Page.WorkingWith()); }
  } back{*this};
  FCalcPages.SetCSActive(FdmPMaxPrinting->PrintingPerson());
  for (const auto& page : FCalcPages)
    if (page->GetReportGraphic(aRG)) return true;
  return false;
}

void TfrmDBPensionMax::AfterPrint(QObject* aSender) {
  TfrmDBCalcBaseFrame::AfterPrint(aSender);
  if (!FBeforePrintRun) return;
  if (!GetPMaxPerson(WorkingWith()).OptionsValid()) UpdateCalcs(false);
  for (const auto& page : FCalcPages) page->UpdateCalcs();
}

void TfrmDBPensionMax::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* p : FdmPMaxCalcs->Pipelines()) aPipelines.Add(*p);
  for (report::Pipeline* p : FdmPMaxPrinting->Pipelines()) aPipelines.Add(*p);
}

bool TfrmDBPensionMax::ShowReport(const std::vector<std::string>&) {
  // Reads each person's state as it stands: asking about printing changes
  // nothing on the page.
  if (!FRetireCalcs) return false;
  for (int i = csClient; i <= FRetireCalcs->HighCS(); ++i) {
    const auto cs = static_cast<TClientSpouse>(i);
    if (!DBActOf(cs)) continue;
    TPMaxPerson& person = GetPMaxPerson(cs);
    std::string message;
    if (!person.CanCalculate(message)) continue;
    const TPMaxLifeInsOption* selected = person.Options().SelectedOption();
    if (selected && !selected->HasError()) return true;
  }
  return false;
}

}  // namespace kivu
