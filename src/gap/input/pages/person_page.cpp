#include "gap/input/pages/person_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "datamodules/shared_field_changes.h"
#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_db_data_provider.h"
#include "engine/retire_calcs.h"
#include "gap/input/pages/page_lists.h"
#include "gap_core/input/person_page_rules.h"
#include "pension/social_security_act.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "settings/system_setup.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/data/db_field_data_set.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"

namespace kivu {

namespace {

constexpr int kMonthlyPay = 12;
constexpr int kNoScenario = -1;
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kStartMethods[] = {"Do Not Calculate", "Retirement or 62 (Latter of)", "Age No Penalty Occurs",
                                     "Specified Age", "Tarnwell Social Security Models"};
const char* const kFlagColumns[] = {"SSIncludeSurvivor", "SSWEP", "SSHasMaxRetireCOLA", "SSUseMinimumRaise"};

// Shows or hides the editor with its caption.
void ShowRow(QWidget* aEditor, bool aVisible) {
  auto* form = aEditor->parentWidget() ? qobject_cast<QFormLayout*>(aEditor->parentWidget()->layout()) : nullptr;
  if (form && form->indexOf(aEditor) >= 0) form->setRowVisible(aEditor, aVisible);
  else aEditor->setVisible(aVisible);
}

QFormLayout* FormOf(QWidget* aGroup) { return static_cast<QFormLayout*>(aGroup->layout()); }

}  // namespace

// One editor bound to its column: value editors and check boxes through a
// field link, lists by their items' values.
struct TframeFederalPerson::TLink {
  QWidget* Editor;
  QString Column;
  std::unique_ptr<kui::FieldLink> Field;
};

TframeFederalPerson::TframeFederalPerson(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData,
                                         TClientSpouse aCS)
    : TframeBaseAdvPension(aOwner, aRetireCalcs, aPenData), FCS(aCS), FSSData(std::make_unique<TSocialSecurityData>()) {
  setProperty("helpContext", kHelpContext);
  // Filling the lists must not count as the user's changes.
  BeginLoad();
  setObjectName(aCS == csClient ? QStringLiteral("frameFedClient") : QStringLiteral("frameFedSpouse"));
  if (MasterDMCreated()) {
    FPersonData = std::make_unique<kui::DBFieldDataSet>(GetMasterDM().GetCSDataset(aCS));
    QStringList flags;
    for (const char* c : kFlagColumns) flags << QString::fromLatin1(c);
    FPersonData->setFlagFields(flags);
    // The person's row can appear while the window is open (the spouse
    // included on "Setup"); the editors are bound to it as it appears, or
    // what the adviser types there would reach no row.
    FPersonData->setOnChanged([this] {
      BindNewRow();
      FollowSharedIncomeChange();
    });
  }
  auto* page = new QVBoxLayout(this);
  auto group = [this, page](const char* aTitle) {
    auto* g = new QGroupBox(QString::fromUtf8(aTitle), this);
    new QFormLayout(g);
    page->addWidget(g);
    return g;
  };
  QGroupBox* age = group("Age");
  FDOB = DateField(age, "Date of Birth", "DOB", true);
  FDOB->Properties().MinDate = PersonDOBMin();
  FDOB->Properties().MaxDate = PersonDOBMax();
  FCurrAge = Display(age, "Current Age");

  QGroupBox* income = group("Income");
  FPayPerYear = Spin(income, "Pay per Year", "PayPerYear", 1, 52, true, true);
  FIncome = Money(income, "Income per Pay Period", "PaycheckValue", 0, 999999.99, ",0.00;-,0.00", true);
  FIncomeCaption = qobject_cast<QLabel*>(FormOf(income)->labelForField(FIncome));
  FIncomeChanged = new QLabel(income);
  FIncomeChanged->setObjectName("lblPayrollIncomeChanged");
  {
    QFont italic = FIncomeChanged->font();
    italic.setItalic(true);
    FIncomeChanged->setFont(italic);
  }
  FormOf(income)->addRow(QString(), FIncomeChanged);
  ShowRow(FIncomeChanged, false);
  FRaises = Spin(income, "Expected Annual Raises", "Raises", 0, 10, false, true);
  FRaises->Properties().DisplayFormat = kui::PercentEdit::kDefaultFormat;
  FRaiseCheckNo = Spin(income, "Raise Check Number", "RaiseCheckNo", 1, 52, true, true);
  FRaiseMonth = List(income, "Month Raise Occurs", "RaiseCheckNo");
  for (int m = 1; m <= 12; ++m) FRaiseMonth->addItem(QString::fromUtf8(kMonths[m - 1]), m);
  FRaiseMethod = List(income, "Raise Configuration", "RaiseMethod_ID");
  for (const char* t : {"Every Year", "Every Other Year", "Every Third Year", "Wait Until Date"})
    FRaiseMethod->addItem(QString::fromUtf8(t), FRaiseMethod->count());
  FRaiseDate = DateField(income, "Delay Raise Until", "RaiseStartDate", false);
  FRaiseDate->Properties().MinDate = EncodeDate(2010, 1, 1);
  FRaiseDate->Properties().MaxDate = EncodeDate(2099, 12, 31);

  QGroupBox* retirement = group("Retirement");
  FRetireAgeEdit = Spin(retirement, "Retirement Age", "RetireAge", 40, 85, true, true);
  FRetireMonth = List(retirement, "End of Month to Retire", "RETIREMONTH");
  for (int m = 1; m <= 12; ++m) FRetireMonth->addItem(QString::fromUtf8(kMonths[m - 1]), m);
  FRetireAge = Display(retirement, "Retirement Age");
  FYearsUntilRetire = Display(retirement, "Years Until Retirement");
  FRetireDate = Display(retirement, "Retirement Date");

  QGroupBox* life = group("Life Expectancy Method");
  FLifeExpect = new QButtonGroup(this);
  const char* const lifeCaptions[] = {"Use IRS Life Expectancy Table", "Use IRS Life Expectancy Table plus Additional Years",
                                      "Enter Life Expectancy Age", "Enter Life Expectancy Percentile"};
  for (int i = 0; i < 4; ++i) {
    auto* b = new QRadioButton(QString::fromUtf8(lifeCaptions[i]), life);
    FLifeExpect->addButton(b, i);
  }
  connect(FLifeExpect, &QButtonGroup::idClicked, this, [this] { LifeExpectClicked(); });
  FLifeExpectAddYears = Money(life, "", "LifeExpectOffset", -20, 30, "0.00", false);
  FLifeExpectAge = Money(life, "", "LifeExpectAge", 60, 120, "0.00", true);
  FLifeExpectPercentile = Money(life, "", "LifeExpectPercentile", 10, 99, "0.00%", true);
  {
    // Each value editor stands beside its button.
    QFormLayout* form = FormOf(life);
    while (form->rowCount() > 0) form->takeRow(0);
    QWidget* beside[] = {nullptr, FLifeExpectAddYears, FLifeExpectAge, FLifeExpectPercentile};
    for (int i = 0; i < 4; ++i) {
      auto* b = FLifeExpect->button(i);
      if (beside[i]) form->addRow(b, beside[i]);
      else form->addRow(b);
    }
  }

  FSSGroup = group("Social Security");
  FSSStartMethod = List(FSSGroup, "Start Payments", "SSStartMethod");
  FSSModels = List(FSSGroup, "Scenario", "SSModelID");
  FSSAge = Spin(FSSGroup, "Age to Start Payments", "SSAge", 62, 70, false, false);
  FSSValueMethod = List(FSSGroup, "Calculation Method  ", "SSValueMethod");
  for (const char* t : {"Calculate", "Value at Full Retirement Age", "Full Retirement Age Value in Today's Dollars",
                        "Specific Starting Value"})
    FSSValueMethod->addItem(QString::fromUtf8(t), FSSValueMethod->count());
  FSSSurvivor = Check(FSSGroup, "Include Survivor Benefits", "SSIncludeSurvivor");
  FSSIncomeYears = List(FSSGroup, "Income Years for Social Security", "SSIncomeYears");
  for (int y = 10; y <= 35; ++y) FSSIncomeYears->addItem(y == 35 ? QStringLiteral("35 or more") : QString::number(y), y);
  FSSWEP = Check(FSSGroup, "Subject to Windfall Elimination Provision", "SSWEP");
  FSSWEPYears = List(FSSGroup, "Number of Years of Substantial Earnings at Retirement", "SSWEPYears");
  for (int y = 20; y <= 30; ++y)
    FSSWEPYears->addItem(y == 20 ? QStringLiteral("20 or less") : y == 30 ? QStringLiteral("30 or more")
                                                                          : QString::number(y),
                         y);
  // The short captions of the fixed-value methods.
  FSSFRAValuePresent = Money(FSSGroup, "FRA Value in Today's Dollars", "SSFRAValuePresent", 0, 9999, ",0", true);
  FSSFRAValueFRA = Money(FSSGroup, "Value at FRA", "SSFRAValueFRA", 0, 9999, ",0", true);
  FSSSpecificValue = Money(FSSGroup, "Starting Value", "SSSpecificValue", 0, 9999, ",0", true);
  FSSHasMaxCOLA = Check(FSSGroup, "Has Maximum Retirement COLA", "SSHasMaxRetireCOLA");
  FSSMaxCOLA = Spin(FSSGroup, "", "SSMaxRetireCOLA", 0, 9.99, false, false);
  FSSMaxCOLA->Properties().DisplayFormat = "0.0%";
  FSSPercent = Spin(FSSGroup, "Percent of Calculated Value", "SSPERCENT", 0, 200, true, false);
  FSSPercentTaxable = Spin(FSSGroup, "Percent Taxable", "SSPercentTaxable", 0, 100, true, false);
  FSSUseMinimumRaise = Check(FSSGroup, "Use a Minimum Annual Raise when Calculating Historical Earnings",
                             "SSUseMinimumRaise");
  FSSMinimumRaise = Spin(FSSGroup, "Minimum Annual Raise", "SSMinimumAnnualRaise", 0, 9.9, false, true);
  FSSMinimumRaise->Properties().DisplayFormat = "0.0%";
  FSSReduce = new QCheckBox(QStringLiteral("Illustrate Reduction in Retirement"), FSSGroup);
  FormOf(FSSGroup)->addRow(FSSReduce);
  connect(FSSReduce, &QCheckBox::toggled, this, [this] {
    if (!Loading()) UpdateControls();
  });
  FSSReduceYear = Spin(FSSGroup, "Reduction Year", "SSReductionYear", 2025, 2099, true, false);
  FSSReducePercent = Spin(FSSGroup, "Percent to Reduce", "SSReductionPercent", 0, 100, true, false);
  FSSReduceWarning = new QLabel(FSSGroup);
  FSSReduceWarning->setWordWrap(true);
  FormOf(FSSGroup)->addRow(new QLabel(QStringLiteral("<b>Note:</b> "), FSSGroup), FSSReduceWarning);
  page->addStretch();

  ShowRow(FSSWEP, false);
  ShowRow(FSSWEPYears, false);
  EndLoad();
}

TframeFederalPerson::~TframeFederalPerson() {
  // The projection outlives the page: it must not keep the page's source.
  if (FSSProvider && RetireCalcs())
    if (auto* client = dynamic_cast<TRetirePerson*>(&RetireCalcs()->Client()))
      client->SocialSecurity().SetDataProvider(nullptr, -1);
}

// ---- editors ----

kui::DateEdit* TframeFederalPerson::DateField(QWidget* aGroup, const char* aCaption, const char* aColumn,
                                              bool aNotify) {
  auto* e = new kui::DateEdit(aGroup);
  e->Properties().ClearButton = true;
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), e);
  FLinks.push_back(std::make_unique<TLink>(TLink{e, QString::fromLatin1(aColumn), nullptr}));
  connect(e, &kui::ValueEdit::exited, this, [this, e, aNotify] { UserEdited(e, aNotify); });
  return e;
}

kui::CurrencyEdit* TframeFederalPerson::Money(QWidget* aGroup, const char* aCaption, const char* aColumn, double aMin,
                                              double aMax, const char* aFormat, bool aNotify) {
  auto* e = new kui::CurrencyEdit(aGroup);
  e->Properties().MinValue = Currency(aMin);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = aFormat;
  if (*aCaption) FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), e);
  else FormOf(aGroup)->addRow(e);
  FLinks.push_back(std::make_unique<TLink>(TLink{e, QString::fromLatin1(aColumn), nullptr}));
  connect(e, &kui::ValueEdit::exited, this, [this, e, aNotify] { UserEdited(e, aNotify); });
  return e;
}

kui::SpinEdit* TframeFederalPerson::Spin(QWidget* aGroup, const char* aCaption, const char* aColumn, double aMin,
                                         double aMax, bool aInteger, bool aNotify) {
  auto* e = new kui::SpinEdit(aGroup);
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = aInteger;
  if (*aCaption) FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), e);
  else FormOf(aGroup)->addRow(e);
  FLinks.push_back(std::make_unique<TLink>(TLink{e, QString::fromLatin1(aColumn), nullptr}));
  connect(e, &kui::ValueEdit::exited, this, [this, e, aNotify] { UserEdited(e, aNotify); });
  return e;
}

QCheckBox* TframeFederalPerson::Check(QWidget* aGroup, const char* aCaption, const char* aColumn) {
  auto* c = new QCheckBox(QString::fromUtf8(aCaption), aGroup);
  FormOf(aGroup)->addRow(c);
  FLinks.push_back(std::make_unique<TLink>(TLink{c, QString::fromLatin1(aColumn), nullptr}));
  connect(c, &QCheckBox::toggled, this, [this, c] {
    if (!Loading()) UserEdited(c, false);
  });
  return c;
}

QComboBox* TframeFederalPerson::List(QWidget* aGroup, const char* aCaption, const char* aColumn) {
  auto* l = new QComboBox(aGroup);
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), l);
  FLinks.push_back(std::make_unique<TLink>(TLink{l, QString::fromLatin1(aColumn), nullptr}));
  connect(l, &QComboBox::currentIndexChanged, this, [this, l] {
    if (!Loading()) UserEdited(l, true);
  });
  return l;
}

QLabel* TframeFederalPerson::Display(QWidget* aGroup, const char* aCaption) {
  auto* l = new QLabel(aGroup);
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), l);
  return l;
}

// ---- the row ----

bool TframeFederalPerson::HasRow() const {
  return FPersonData && FPersonData->dataSet().Active() && !FPersonData->dataSet().IsEmpty();
}

TDBDataSet& TframeFederalPerson::Row() const { return FPersonData->dataSet(); }

bool TframeFederalPerson::Available() const { return PageClass().ClassPageAvailable(RetireCalcs()); }

TRetirePersonBase* TframeFederalPerson::Person() const {
  return RetireCalcs() ? &RetireCalcs()->Persons(FCS) : nullptr;
}

void TframeFederalPerson::Write(const char* aColumn, const QVariant& aValue) {
  if (HasRow()) kui::WriteIfDiffers(*FPersonData, QString::fromLatin1(aColumn), aValue);
}

bool TframeFederalPerson::IsNull(const char* aColumn) const {
  return !HasRow() || Row().FieldByName(aColumn).IsNull();
}

int TframeFederalPerson::Int(const char* aColumn, int aEmpty) const {
  return IsNull(aColumn) ? aEmpty : static_cast<int>(Row().FieldByName(aColumn).AsInteger());
}

double TframeFederalPerson::Float(const char* aColumn, double aEmpty) const {
  return IsNull(aColumn) ? aEmpty : Row().FieldByName(aColumn).AsFloat();
}

void TframeFederalPerson::BindNewRow() {
  if (!HasRow()) {
    FRowBound = false;
    return;
  }
  // Only once the new row is posted: an edit begun on a row still being
  // added would be posted with it half made.
  if (FRowBound || Row().State() != TDataSetState::dsBrowse) return;
  BeginLoad();
  CheckLifeExpectButton(Int("LifeExpectMethod"));
  LoadEditors();
  EndLoad();
}

void TframeFederalPerson::LoadEditors() {
  BeginLoad();
  FRowBound = HasRow();
  for (auto& link : FLinks) {
    if (auto* list = qobject_cast<QComboBox*>(link->Editor)) {
      const QByteArray column = link->Column.toLatin1();
      list->setCurrentIndex(IsNull(column.constData()) ? -1 : list->findData(Int(column.constData())));
    } else if (HasRow()) {
      if (!link->Field) link->Field = std::make_unique<kui::FieldLink>(link->Editor, FPersonData.get(), link->Column);
      else link->Field->load();
    }
  }
  FSSReduce->setChecked(Int("SSRetireReduceActive_ID") != 0);
  ShowIncomeChangedBy();
  EndLoad();
}

void TframeFederalPerson::FollowSharedIncomeChange() {
  if (!FRowBound || Loading() || !HasRow() || !MasterDMCreated()) return;
  const std::optional<Currency> shown = FIncome->Value();
  const double stored = Float("PaycheckValue");
  if (shown && std::fabs(shown->ToDouble() - stored) <= 0.005) return;
  const std::string where = SharedFieldChangedBy(GetMasterDM().ClientID(), FCS, "PAYCHECKVALUE");
  if (where.empty()) return;
  for (auto& link : FLinks)
    if (link->Editor == FIncome && link->Field) {
      BeginLoad();
      link->Field->load();
      EndLoad();
    }
  ShowIncomeChangedBy();
  AssignCalcValues();
  UpdateControls();
}

void TframeFederalPerson::ShowIncomeChangedBy() {
  const std::string where =
      HasRow() && MasterDMCreated() ? SharedFieldChangedBy(GetMasterDM().ClientID(), FCS, "PAYCHECKVALUE") : "";
  const QString note = where.empty() ? QString() : "Changed in the " + QString::fromStdString(where);
  FIncomeChanged->setText(note);
  FIncome->setToolTip(note);
  ShowRow(FIncomeChanged, !note.isEmpty());
}

void TframeFederalPerson::UserEdited(QWidget* aEditor, bool aNotify) {
  if (Loading() || !HasRow()) return;
  if (aEditor == FIncome && !FIncomeChanged->text().isEmpty()) {
    // The adviser's own value from now on.
    if (MasterDMCreated()) ForgetSharedFieldChange(GetMasterDM().ClientID(), FCS, "PAYCHECKVALUE");
    ShowIncomeChangedBy();
  }
  for (auto& link : FLinks) {
    if (link->Editor != aEditor) continue;
    if (auto* list = qobject_cast<QComboBox*>(aEditor))
      Write(link->Column.toLatin1().constData(), list->currentIndex() < 0 ? QVariant() : list->currentData());
    else if (link->Field)
      link->Field->store();
  }
  if (aNotify) DoDataChanged(false);
  UpdateControls();
}

// ---- life expectancy ----

int TframeFederalPerson::CheckedLifeExpectMethod() const { return std::max(FLifeExpect->checkedId(), 0); }

void TframeFederalPerson::CheckLifeExpectButton(int aIndex) {
  BeginLoad();
  FLifeExpect->button(aIndex >= 0 && aIndex <= 3 ? aIndex : 0)->setChecked(true);
  EndLoad();
}

void TframeFederalPerson::LifeExpectClicked() {
  if (Loading()) return;
  if (FCS == csClient || Available()) Write("LifeExpectMethod", CheckedLifeExpectMethod());
  DoDataChanged(false);
  UpdateControls();
}

// ---- Social Security scenarios ----

bool TframeFederalPerson::ScenariosAllowed(bool aStrong) const {
  if (FCS != csClient) return false;
  return !aStrong || FSSModels->count() > 1;
}

bool TframeFederalPerson::ClientUsesScenario() const {
  if (!RetireCalcs()) return false;
  auto* client = dynamic_cast<TRetirePerson*>(&RetireCalcs()->Client());
  return client && client->SocialSecurity().StartMethod() == sssmScenario;
}

void TframeFederalPerson::LoadScenarioList() {
  const bool allowedBefore = ScenariosAllowed(true);
  BeginLoad();
  FSSModels->clear();
  FSSScenarios.Clear();
  if (ScenariosAllowed(false)) {
    FSSModels->addItem(QStringLiteral("None"), kNoScenario);
    if (MasterDMCreated() && GetMasterDM().ClientID() > 0) {
      const int clientID = static_cast<int>(GetMasterDM().ClientID());
      if (!FSSProvider) FSSProvider = std::make_unique<TSSDatabaseDataProvider>(GetMasterDM().DBAccess(), &GetSocialSecDataDM());
      HandOverLifeExpectDates();
      FSSProvider->LoadClientData(clientID, *FSSData, &FSSScenarios);
      for (TSSScenario* s : FSSScenarios)
        FSSModels->addItem(QString::fromStdString(s->GetDescription(ssdtShort)), s->ID());
    }
    if (!FSSMethodsAssigned || ScenariosAllowed(true) != allowedBefore) BuildStartMethods();
  } else if (!FSSMethodsAssigned) {
    BuildStartMethods();
  }
  FSSModels->setCurrentIndex(IsNull("SSModelID") ? -1 : FSSModels->findData(Int("SSModelID")));
  EndLoad();
}

void TframeFederalPerson::HandOverLifeExpectDates() {
  // Each Social Security person dates a survivor claim from the other
  // person's life expectancy as the projection holds it.
  TRetireCalcs* calcs = RetireCalcs();
  if (!calcs || !calcs->HasSpouse()) return;
  FSSData->Client().SetSpouseLifeExpectDate(calcs->Spouse().RetireLifeExpectDate());
  FSSData->Spouse().SetSpouseLifeExpectDate(calcs->Client().RetireLifeExpectDate());
}

void TframeFederalPerson::BuildStartMethods() {
  BeginLoad();
  const bool allowed = ScenariosAllowed(true);
  FSSStartMethod->clear();
  for (int item : SSStartMethodItems(allowed)) FSSStartMethod->addItem(QString::fromUtf8(kStartMethods[item]), item);
  const int stored = Int("SSStartMethod");
  const int corrected = CorrectedSSStartMethod(stored, allowed);
  if (HasRow() && corrected != stored) {
    Write("SSStartMethod", corrected);
    FStartMethodReplaced = true;
  }
  FSSStartMethod->setCurrentIndex(IsNull("SSStartMethod") ? -1 : FSSStartMethod->findData(Int("SSStartMethod")));
  FSSMethodsAssigned = true;
  EndLoad();
}

void TframeFederalPerson::ValidateScenario() {
  if (!Available() || !HasRow()) return;
  // No value, and no key (keys count from 1), read as no scenario already;
  // writing that would mark an untouched client changed. A scenario that
  // is gone is put right.
  const int chosen = Int("SSModelID", kNoScenario);
  if (chosen > 0 && FSSModels->findData(chosen) < 0) Write("SSModelID", kNoScenario);
}

void TframeFederalPerson::LoadFinished() {
  if (!FStartMethodReplaced) return;
  FStartMethodReplaced = false;
  DoDataChanged(false);
}

// ---- load and save ----

void TframeFederalPerson::LoadData() {
  TframeBaseAdvPension::LoadData();
  BeginLoad();
  if (!HasRow()) {
    CheckLifeExpectButton(0);
  } else {
    CheckLifeExpectButton(Int("LifeExpectMethod"));
    const int years = Int("SSIncomeYears", 35);
    if (!IsNull("SSIncomeYears") && CorrectedSSIncomeYears(years) != years) Write("SSIncomeYears", CorrectedSSIncomeYears(years));
    if (!IsNull("SSPERCENT")) Write("SSPERCENT", LoadedSSPercent(Float("SSPERCENT")));
  }
  if (FCS == csClient && MasterDMCreated() && GetMasterDM().ClientID() > 0) {
    TdmSocialSecData& ss = GetSocialSecDataDM();
    ss.LoadClient(GetMasterDM().ClientID(), nullptr);
    ss.Data().CalcPersons();
  }
  LoadScenarioList();
  ValidateScenario();
  LoadEditors();
  FOldSSMonthlyValue = std::round(Float("SSKnownValue") * 10000) / 10000;
  ClearDataChangedFlag();
  EndLoad();
}

void TframeFederalPerson::SaveData() {
  if (!HasRow()) return;
  if (FCS == csClient || Available()) Write("LifeExpectMethod", CheckedLifeExpectMethod());
  Write("SSRetireReduceActive_ID", FSSReduce->isChecked() ? 1 : 0);
  Write("SSKnownValue", FOldSSMonthlyValue);
}

// ---- values for the projection ----

TPersonPageValues TframeFederalPerson::PageValues() const {
  TPersonPageValues v;
  v.FirstName = GetPersonsFirstName(FCS);
  v.DOBEmpty = IsNull("DOB");
  v.DOB = Float("DOB");
  v.PayPerYear = Int("PayPerYear", 1);
  v.PayrollIncome = Float("PaycheckValue");
  v.Raises = Float("Raises");
  v.RaiseMonthListShown = v.PayPerYear == kMonthlyPay && v.Raises > 0;
  v.RaiseCheckNoEmpty = IsNull("RaiseCheckNo");
  v.RaiseCheckNo = Int("RaiseCheckNo");
  v.RaiseMethod = Int("RaiseMethod_ID");
  v.RaiseDateEmpty = IsNull("RaiseStartDate");
  v.RaiseDate = Float("RaiseStartDate");
  v.RetireAge = Int("RetireAge", 65);
  v.RetireMonth = Int("RETIREMONTH", 1);
  v.LifeExpectMethod = CheckedLifeExpectMethod();
  v.LifeExpectAddYears = Float("LifeExpectOffset");
  v.LifeExpectAge = Float("LifeExpectAge");
  v.LifeExpectPercentile = Float("LifeExpectPercentile");
  v.LifeExpectAdj = Float("LifeExpectAdj");

  TPersonSSPageValues& ss = v.SS;
  const TPersonSSVisibility shown = [this] {
    TPersonSSInput in;
    in.SpousePage = FCS == csSpouse;
    in.ClientUsesScenario = ClientUsesScenario();
    in.StartMethod = Int("SSStartMethod");
    in.ScenariosAllowed = ScenariosAllowed(true);
    return PersonSSVisibility(in);
  }();
  ss.GroupShown = shown.Group;
  ss.StartMethod = shown.StartMethod;
  ss.ValueMethod = Int("SSValueMethod");
  auto flag = [this](const char* aColumn) { return HasRow() && Row().FieldByName(aColumn).AsBoolean(); };
  ss.HasMaxCOLA = flag("SSHasMaxRetireCOLA");
  ss.MaxCOLA = Float("SSMaxRetireCOLA");
  ss.StartAge = Float("SSAge");
  ss.IncludeSurvivor = flag("SSIncludeSurvivor");
  ss.IncomeYearsEmpty = IsNull("SSIncomeYears");
  ss.IncomeYears = Int("SSIncomeYears", 35);
  ss.PercentOfCalc = Float("SSPERCENT", 100);
  ss.FRAValueFRA = Float("SSFRAValueFRA");
  ss.FRAValuePresent = Float("SSFRAValuePresent");
  ss.SpecificValue = Float("SSSpecificValue");
  ss.PercentTaxable = Float("SSPercentTaxable", 85);
  ss.UseMinimumRaise = flag("SSUseMinimumRaise");
  ss.MinimumRaiseEmpty = IsNull("SSMinimumAnnualRaise");
  ss.MinimumRaise = Float("SSMinimumAnnualRaise");
  ss.ReduceChecked = FSSReduce->isChecked();
  ss.ReduceYear = Int("SSReductionYear");
  ss.ReducePercent = Float("SSReductionPercent");
  if (FCS == csClient && FSSProvider) {
    ss.Provider = FSSProvider.get();
    ss.ClientID = static_cast<int>(GetMasterDM().ClientID());
  }
  return v;
}

void TframeFederalPerson::AssignCalcValues() {
  if (!RetireCalcs() || !Available() || !HasRow()) return;
  if (FLifeExpect->checkedId() >= 0 && FLifeExpect->checkedId() != Int("LifeExpectMethod"))
    CheckLifeExpectButton(Int("LifeExpectMethod"));
  AssignPersonValues(PageValues(), FCS, *RetireCalcs());
}

// ---- what shows ----

void TframeFederalPerson::UpdateDisplays() {
  TRetirePersonBase* p = Person();
  if (!p) return;
  const bool fractional = FSystemSetup && FSystemSetup->ShowFractionalMonthsInYearDescrip();
  FCurrAge->setText(QString::fromStdString(GetYearsDescription(p->CurrentAge(), true, fractional)));
  FRetireDate->setText(QString::fromStdString(DateToStr(p->RetireDate())));
  FYearsUntilRetire->setText(QString::fromStdString(GetYearsDescription(p->YearsUntilRetire(), true, fractional)));
  FRetireAge->setText(QString::fromStdString(GetYearsDescription(p->RetireAgeDbl(), true, fractional)));
}

void TframeFederalPerson::UpdateSocialSecurity() {
  TPersonSSInput in;
  in.SpousePage = FCS == csSpouse;
  in.ClientUsesScenario = ClientUsesScenario();
  in.StartMethod = Int("SSStartMethod");
  in.ValueMethod = Int("SSValueMethod");
  in.HasSpouse = RetireCalcs() && RetireCalcs()->HasSpouse();
  in.HasMaxCOLA = FSSHasMaxCOLA->isChecked();
  in.UseMinimumRaise = FSSUseMinimumRaise->isChecked();
  in.TaxMethodNone = !RetireCalcs() || RetireCalcs()->Settings().TaxMethod() == rtmNone;
  in.ReduceChecked = FSSReduce->isChecked();
  in.ScenariosAllowed = ScenariosAllowed(true);
  const TPersonSSVisibility v = PersonSSVisibility(in);
  FSSGroup->setVisible(v.Group);
  if (!v.Group) return;
  if (v.StartMethod != in.StartMethod && HasRow()) {
    Write("SSStartMethod", v.StartMethod);
    BeginLoad();
    FSSStartMethod->setCurrentIndex(FSSStartMethod->findData(v.StartMethod));
    EndLoad();
  }
  ShowRow(FSSModels, v.Scenario);
  ShowRow(FSSAge, v.StartAge);
  ShowRow(FSSValueMethod, v.ValueMethod);
  ShowRow(FSSSurvivor, v.Survivor);
  ShowRow(FSSHasMaxCOLA, v.MaxCOLA);
  ShowRow(FSSMaxCOLA, v.MaxCOLA);
  FSSMaxCOLA->setEnabled(v.MaxCOLAValueEnabled);
  ShowRow(FSSFRAValuePresent, v.FRAValuePresent);
  ShowRow(FSSFRAValueFRA, v.FRAValueFRA);
  ShowRow(FSSSpecificValue, v.SpecificValue);
  ShowRow(FSSPercent, v.PercentOfCalc);
  ShowRow(FSSIncomeYears, v.IncomeYears);
  ShowRow(FSSUseMinimumRaise, v.UseMinimumRaise);
  ShowRow(FSSMinimumRaise, v.MinimumRaise);
  ShowRow(FSSWEP, false);
  ShowRow(FSSWEPYears, false);
  ShowRow(FSSPercentTaxable, v.PercentTaxable);
  ShowRow(FSSReduce, v.Reduce);
  ShowRow(FSSReduceYear, v.ReduceValues);
  ShowRow(FSSReducePercent, v.ReduceValues);

  std::string warning;
  TRetirePersonBase* p = Person();
  if (v.ReduceValues && p && HasRow()) {
    const int retireYear = p->RetireYear();
    const int lifeYear = p->RetireLifeExpectYear();
    if (IsNull("SSReductionYear") || Int("SSReductionYear") < 0) {
      Write("SSReductionYear", DefaultSSReductionYear(retireYear, lifeYear));
      BeginLoad();
      FSSReduceYear->SetValue(Int("SSReductionYear"));
      EndLoad();
    }
    warning = SSReductionYearWarning(Int("SSReductionYear"), retireYear, lifeYear);
  }
  FSSReduceWarning->setText(QString::fromStdString(warning));
  ShowRow(FSSReduceWarning, !warning.empty());
  if (auto* caption = FormOf(FSSGroup)->labelForField(FSSReduceWarning)) caption->setVisible(!warning.empty());
}

void TframeFederalPerson::UpdateControls() {
  if (Loading()) return;
  TframeBaseAdvPension::UpdateControls();
  BeginLoad();
  const int payPerYear = Int("PayPerYear", 1);
  const bool monthly = payPerYear == kMonthlyPay;
  const bool raises = Float("Raises") > 0;
  const int stored = Int("RaiseCheckNo");
  if (HasRow() && !IsNull("RaiseCheckNo") && CorrectedRaiseCheckNo(payPerYear, stored) != stored) {
    Write("RaiseCheckNo", CorrectedRaiseCheckNo(payPerYear, stored));
    FRaiseCheckNo->SetValue(Int("RaiseCheckNo"));
    FRaiseMonth->setCurrentIndex(FRaiseMonth->findData(Int("RaiseCheckNo")));
  }
  FIncomeCaption->setText(monthly ? QStringLiteral("Current Monthly Gross Income")
                                  : QStringLiteral("Gross Income per Pay Period"));
  ShowRow(FRaiseMonth, monthly && raises);
  ShowRow(FRaiseCheckNo, !monthly && raises);
  if (!monthly) FRaiseCheckNo->Properties().MaxValue = std::max(payPerYear, 1);
  ShowRow(FRaiseMethod, raises);
  ShowRow(FRaiseDate, raises && Int("RaiseMethod_ID") == prrmWaitUntilDate);
  UpdateDisplays();
  UpdateSocialSecurity();
  const int life = CheckedLifeExpectMethod();
  FLifeExpectAddYears->setVisible(life == 1);
  FLifeExpectAge->setVisible(life == 2);
  FLifeExpectPercentile->setVisible(life == 3);
  EndLoad();

  ClearDataErrors();
  if (ErrorMsgs().Count() == 0) AssignCalcValues();
  if (FSSGroup->isVisibleTo(this) && Int("SSStartMethod") == sssmScenario) LoadScenarioList();
}

// ---- the data check ----

void TframeFederalPerson::ClearDataErrors() {
  TframeBaseAdvPension::ClearDataErrors();
  TPersonCheckInput in;
  in.DOBEmpty = IsNull("DOB");
  in.DOB = Float("DOB");
  in.Income = Float("PaycheckValue");
  in.LifeExpectMethod = CheckedLifeExpectMethod();
  in.LifeExpectAge = Float("LifeExpectAge");
  TRetirePersonBase* p = Person();
  in.RetireAge = p ? p->RetireAgeDbl() : 0;
  for (const TPersonDataError& e : CheckPersonData(in)) {
    QWidget* control = e.Field == pcfDOB ? static_cast<QWidget*>(FDOB)
                       : e.Field == pcfIncome ? static_cast<QWidget*>(FIncome)
                                              : static_cast<QWidget*>(FLifeExpectAge);
    AddDataError(control, bdtError, e.Text);
  }
  if (p && FSSGroup->isVisibleTo(this)) {
    if (auto* person = dynamic_cast<TRetirePerson*>(p)) {
      TSocialSecurityAct& act = person->SocialSecurity();
      act.Calculate();
      AddDataErrors(FSSStartMethod, bdtError, act.Errors().Strings());
    }
  }
}

// ---- the previous Social Security value ----

bool TframeFederalPerson::CanSSValueBeUpdated() const {
  TPersonOldSSValue in;
  in.OldMonthlyValue = FOldSSMonthlyValue;
  in.ValueMethod = Int("SSValueMethod");
  in.FRAValueFRA = Float("SSFRAValueFRA");
  in.FRAValuePresent = Float("SSFRAValuePresent");
  return kivu::CanSSValueBeUpdated(in);
}

void TframeFederalPerson::UpdateSSValues() {
  TframeBaseAdvPension::UpdateSSValues();
  if (CanSSValueBeUpdated()) {
    Write(Int("SSValueMethod") == ssvmFRAValueFuture ? "SSFRAValueFRA" : "SSFRAValuePresent", FOldSSMonthlyValue);
    LoadEditors();
    DoDataChanged(false);
  }
  FOldSSMonthlyValue = 0;
}

void TframeFederalPerson::ClearOldSSValue() { FOldSSMonthlyValue = 0; }

// ---- the two registered variants ----

const TFederalFrameClass& TframeFedClient::Class() {
  static const TFederalFrameClassOf<TframeFedClient> c("TframeFedClient");
  return c;
}

bool TframeFedSpouse::ClassPageAvailable(const TRetireCalcs* aRetireCalcs) {
  return aRetireCalcs && aRetireCalcs->HasSpouse();
}

const TFederalFrameClass& TframeFedSpouse::Class() {
  static const TFederalFrameClassOf<TframeFedSpouse> c("TframeFedSpouse");
  return c;
}

}  // namespace kivu
