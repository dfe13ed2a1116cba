#include "calculators/social_security/ss_person_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QUrl>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/social_security/model/ss_calc_async.h"
#include "calculators/social_security/model/ss_person_input.h"
#include "calculators/social_security/ss_earnings_grid.h"
#include "calculators/social_security/ss_substantial_earnings.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "datamodules/social_sec_data_dm.h"
#include "datamodules/ss_settings.h"
#include "gap_core/settings/default_setup.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_year_consts.h"
#include "shared/date_routines.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/data/db_field_data_set.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

constexpr int kColYear = TSSEarningsGrid::ColYear, kColMax = TSSEarningsGrid::ColMax,
              kColSubstantial = TSSEarningsGrid::ColSubstantial, kColEarnings = TSSEarningsGrid::ColEarnings;
constexpr int kProjectedRole = TSSEarningsGrid::ProjectedRole;
constexpr const char* kMoney = "$,0;($,0)";
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

struct TLoad {
  explicit TLoad(int& aCounter) : FCounter(aCounter) { ++FCounter; }
  ~TLoad() { --FCounter; }
  int& FCounter;
};

kui::SpinEdit* Spin(double aMin, double aMax, bool aInteger = true, const std::string& aFormat = {}) {
  auto* e = new kui::SpinEdit;
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = aInteger;
  e->Properties().DisplayFormat = aFormat;
  return e;
}
kui::CurrencyEdit* Money(double aMax) {
  auto* e = new kui::CurrencyEdit;
  e->Properties().MinValue = Currency(0);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = kMoney;
  e->SetNullable(false);
  return e;
}
kui::PercentEdit* Percent(double aMax, const std::string& aFormat) {
  auto* e = new kui::PercentEdit;
  e->Properties().MinValue = 0;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = false;
  e->Properties().DisplayFormat = aFormat;
  e->SetNullable(false);
  return e;
}
QComboBox* Months() {
  auto* c = new QComboBox;
  for (int m = 0; m < 12; ++m) c->addItem(kMonths[m], m + 1);
  return c;
}
QString Money(Currency aValue) { return Q(Format("%0.0m", {aValue})); }

}  // namespace

std::string TfrmSSPersonBase::PersonPageTitle(TClientSpouse aCS) {
  const char* fallback = aCS == csSpouse ? "Spouse" : "Client";
  if (!MasterDMCreated()) return fallback;
  TdmMaster& master = GetMasterDM();
  const std::string mine = master.GetPersonsFirstName(aCS);
  const std::string other = master.GetPersonsFirstName(aCS == csSpouse ? csClient : csSpouse);
  if (mine.empty() || SameText(mine, other)) return fallback;
  return mine;
}

TfrmSSPersonBase::TfrmSSPersonBase(const TSSPageClass& aClass, TClientSpouse aCS, QWidget* aOwner,
                                   TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : TfrmBaseSS(aClass, aOwner, aData, aCalcs), FCS(aCS) {
  setProperty("helpContext", 79225);
  BuildControls();
  FEarningsTimer = new kui::Timer(this, 200, false);
  FEarningsTimer->OnTimer = [this] { EarningsTimerFired(); };
  FLoading = 0;
}

TfrmSSPersonBase::~TfrmSSPersonBase() { DisconnectChildSignals(); }

QString TfrmSSPersonBase::Column(const char* aPattern) const {
  return QString::fromUtf8(aPattern).replace("%s", FCS == csSpouse ? "Spouse" : "Client");
}

TSSPerson& TfrmSSPersonBase::Person() const { return FData->GetPerson(FCS); }

void TfrmSSPersonBase::Notify() {
  if (!FLoading) DoDataChanged();
}

void TfrmSSPersonBase::BuildControls() {
  auto* main = new QVBoxLayout(this);
  FErrors = new QGroupBox("Errors");
  FErrors->setObjectName("grpErrors");
  FErrors->setFlat(true);
  auto* errorsBox = new QVBoxLayout(FErrors);
  FErrorHeader = new QLabel;
  FErrorHeader->setStyleSheet("color: #c00000;");
  FErrorMessage = new QLabel;
  FErrorMessage->setStyleSheet("font-weight: bold;");
  FErrorMessage->setWordWrap(true);
  errorsBox->addWidget(FErrorHeader);
  errorsBox->addWidget(FErrorMessage);
  FErrors->setVisible(false);
  main->addWidget(FErrors);

  auto* personal = new QGroupBox("Personal");
  auto* personalForm = new QFormLayout(personal);
  FDOB = new kui::DateEdit;
  FDOB->setObjectName("dbdteDOB");
  FDOB->Properties().MinDate = EncodeDate(1920, 1, 1);
  FDOB->Properties().MaxDate = EncodeDate(2009, 1, 1);
  FLifeExpect = Spin(62, 110, false, "0.00");
  FLifeExpect->setObjectName("dbspnLifeExpectAge");
  personalForm->addRow("Date of Birth", FDOB);
  personalForm->addRow("Life Expectancy Age", FLifeExpect);
  main->addWidget(personal);

  auto* income = new QGroupBox("Income");
  FIncomeForm = new QFormLayout(income);
  FPayPerYear = Spin(1, 52);
  FPaycheck = Money(999999.99);
  FRaises = Percent(10, ",0.0000%;($,0.0000%)");
  FRetireAge = Spin(40, 85);
  FRetireMonth = Months();
  FIncomeForm->addRow("# of Pay Periods per Year", FPayPerYear);
  FIncomeForm->addRow("Income per Paycheck", FPaycheck);
  FIncomeForm->addRow("Annual Raises", FRaises);
  FIncomeForm->addRow("Retirement Age", FRetireAge);
  FIncomeForm->addRow("Retirement Month", FRetireMonth);
  main->addWidget(income);

  auto* benefits = new QGroupBox("Social Security Benefits");
  FBenefitForm = new QFormLayout(benefits);
  FBenefitMethod = new QComboBox;
  FBenefitMethod->setObjectName("dbicbBenefitMethod");
  const char* methods[] = {"Estimated Benefit", "Historical Income", "Currently Receiving Benefits", "No Benefit"};
  for (int m = 0; m < 4; ++m) FBenefitMethod->addItem(methods[m], m);
  FMonthlyBenefit = Money(9999);
  FBenefitForm->addRow("Benefit Method", FBenefitMethod);
  FBenefitForm->addRow("Current Monthly Benefits", FMonthlyBenefit);
  FCalcGroup = new QWidget;
  FCalcForm = new QFormLayout(FCalcGroup);
  FCalcForm->setContentsMargins(0, 0, 0, 0);
  FSSFRA = Money(10000);
  FFRALabel = new QLabel;
  FPIALabel = new QLabel;
  FAge62Label = new QLabel;
  FAge70Label = new QLabel;
  FCalcForm->addRow("Estimate Monthly Primary Insurance Amount (PIA) at the Member's FRA", FSSFRA);
  FCalcForm->addRow("Full Retirement Age (FRA)", FFRALabel);
  FCalcForm->addRow("Calculated Monthly Primary Insurance Amount (PIA) at Member's FRA", FPIALabel);
  FCalcForm->addRow("Calculated Age 62 Income", FAge62Label);
  FCalcForm->addRow("Calculated Age 70 Income", FAge70Label);
  FBenefitForm->addRow(FCalcGroup);

  FEarningsGroup = new QWidget;
  auto* earningsBox = new QVBoxLayout(FEarningsGroup);
  earningsBox->setContentsMargins(0, 0, 0, 0);
  auto* earningsForm = new QFormLayout;
  FStartYear = Spin(1900, 2199, true, "0");
  FEndYear = Spin(1900, 2199, true, "0");
  FEarningsInc = Percent(10, ",0.00%;(,0.00%)");
  earningsForm->addRow("Income Start Year", FStartYear);
  earningsForm->addRow("Income End Year", FEndYear);
  earningsForm->addRow("Annual Increase", FEarningsInc);
  earningsBox->addLayout(earningsForm);
  earningsBox->addWidget(new QLabel("Social Security Earnings"));
  FGrid = new TSSEarningsGrid;
  FGrid->setObjectName("grdEarnings");
  BuildEarningsGridMenu();
  connect(FGrid, &QTableWidget::cellChanged, this, [this](int, int aColumn) {
    if (FLoading || aColumn != kColEarnings) return;
    FEarningsTimer->SetEnabled(false);
    FEarningsTimer->SetEnabled(true);
  });
  earningsBox->addWidget(FGrid);
  FNote = new QLabel;
  FNote->setStyleSheet("font-style: italic;");
  earningsBox->addWidget(FNote);
  FBenefitForm->addRow(FEarningsGroup);
  FWebsite = new QLabel("<a href=\"ssa\">Social Security Website</a>");
  FWebsite->setObjectName("lliSSWebsite");
  connect(FWebsite, &QLabel::linkActivated, this, [this] { OpenSSWebsite(); });
  FBenefitForm->addRow(FWebsite);
  main->addWidget(benefits);

  // WEP and GPO no longer reduce a benefit paid from January 2024 (Social
  // Security Fairness Act): the group stays hidden, its columns load and save.
  FWEPGroup = new QGroupBox("WEP && GPO Options");
  FWEPForm = new QFormLayout(FWEPGroup);
  FHasGPO = new QCheckBox("Subject to Government Pension Offset (GPO)");
  FHasWEP = new QCheckBox("Subject to Windfall Elimination Provision (WEP)");
  FWEPYears = new QComboBox;
  FWEPYears->addItem("20 or less", 20);
  for (int y = 21; y <= 29; ++y) FWEPYears->addItem(QString::number(y), y);
  FWEPYears->addItem("30 or more", 30);
  FWEPIncome = new QLabel;
  FWEPForm->addRow(FHasGPO);
  FWEPForm->addRow(FHasWEP);
  FWEPForm->addRow("Years of Substantial Earnings at Retirement", FWEPYears);
  FWEPForm->addRow("WEP Adjusted FRA Income", FWEPIncome);
  FPensionGroup = new QGroupBox("Pension");
  FPensionForm = new QFormLayout(FPensionGroup);
  FPensionStartAge = Spin(40, 70);
  FPensionMonth = Months();
  FPension = Money(10000);
  FPensionInc = Percent(12, ",0.00%;(,0.00%)");
  FCompound = new QCheckBox("Pension Increase is Compounded");
  FPensionForm->addRow("Pension Start Age", FPensionStartAge);
  FPensionForm->addRow("Pension Start Month", FPensionMonth);
  FPensionForm->addRow("Monthly Pension at Start Age", FPension);
  FPensionForm->addRow("Annual Pension Increase", FPensionInc);
  FPensionForm->addRow(FCompound);
  FWEPForm->addRow(FPensionGroup);
  FWEPGroup->setVisible(false);
  main->addWidget(FWEPGroup);
  FFurther = new QGroupBox;
  FFurther->setFlat(true);
  new QVBoxLayout(FFurther);
  main->addWidget(FFurther);
  main->addStretch(1);

  // The bindings: person row or Social Security row, by column.
  BindEditor(FDOB, true, "DOB");
  BindEditor(FLifeExpect, false, "%sLifeExpectAge");
  BindEditor(FPayPerYear, true, "PayPerYear");
  BindEditor(FPaycheck, true, "PaycheckValue");
  BindEditor(FRaises, true, "Raises");
  BindEditor(FRetireAge, true, "RetireAge");
  BindEditor(FMonthlyBenefit, false, "%sMonthlyBenefit");
  BindEditor(FSSFRA, false, "%sSSFRA");
  BindEditor(FStartYear, false, "%sEarningsStartYear");
  BindEditor(FEndYear, false, "%sEarningsEndYear");
  BindEditor(FEarningsInc, false, "%sEarningsInc");
  BindEditor(FHasGPO, false, "%sHasGPO");
  BindEditor(FHasWEP, false, "%sHasWEP");
  BindEditor(FPensionStartAge, false, "%sPensionStartAge");
  BindEditor(FPension, false, "%sPension");
  BindEditor(FPensionInc, false, "%sPensionAnnualInc");
  BindEditor(FCompound, false, "%sPensionIncCompound");
  for (kui::ValueEdit* e : std::initializer_list<kui::ValueEdit*>{FDOB, FLifeExpect, FPayPerYear, FPaycheck, FRaises,
                                                                 FRetireAge, FMonthlyBenefit, FSSFRA,
                                                                 FPensionStartAge, FPension, FPensionInc})
    WireExit(e);
  for (kui::ValueEdit* e : std::initializer_list<kui::ValueEdit*>{FStartYear, FEndYear, FEarningsInc})
    WireExit(e, true);
  connect(FDOB, &kui::ValueEdit::exited, this, [this] {
    if (!FLoading) BuildEarningsGrid();
  });
  struct TComboColumn {
    QComboBox* Combo;
    bool PersonRow;
    const char* Column;
  };
  for (const TComboColumn& c : {TComboColumn{FRetireMonth, true, "RetireMonth"},
                                TComboColumn{FBenefitMethod, false, "%sBenefitStatus_ID"},
                                TComboColumn{FWEPYears, false, "%sWEPYears"},
                                TComboColumn{FPensionMonth, false, "%sPensionStartMonth"}}) {
    QComboBox* combo = c.Combo;
    const QString column = Column(c.Column);
    const bool personRow = c.PersonRow;
    connect(combo, &QComboBox::activated, this, [this, combo, column, personRow] {
      if (FLoading) return;
      kui::DBFieldDataSet* row = personRow ? FPersonRow.get() : FSSRow.get();
      if (row && row->dataSet().Active()) kui::WriteIfDiffers(*row, column, combo->currentData());
      Notify();
    });
  }
  for (QCheckBox* check : {FHasGPO, FHasWEP, FCompound})
    connect(check, &QCheckBox::clicked, this, [this, check] {
      if (FLoading) return;
      StoreEditor(check);
      if (check == FHasWEP) UpdateEarningsColumns();
      Notify();
    });
}

void TfrmSSPersonBase::BindEditor(QWidget* aEditor, bool aPersonRow, const QString& aColumn) {
  FLinks.push_back({aEditor, aPersonRow, Column(aColumn.toUtf8().constData()), nullptr});
}

void TfrmSSPersonBase::WireExit(kui::ValueEdit* aEditor, bool aRebuildGrid) {
  connect(aEditor, &kui::ValueEdit::exited, this, [this, aEditor, aRebuildGrid] {
    if (FLoading) return;
    StoreEditor(aEditor);
    if (aRebuildGrid) {
      if (aEditor == FEarningsInc) FGrid->viewport()->update();
      else BuildEarningsGrid();
    }
    Notify();
  });
}

void TfrmSSPersonBase::StoreEditor(QWidget* aEditor) {
  for (TLink& l : FLinks)
    if (l.Editor == aEditor && l.Link) {
      if (l.PersonRow && !PersonRowReady(aEditor)) return;
      kui::DBFieldDataSet* row = l.PersonRow ? FPersonRow.get() : FSSRow.get();
      if (row && row->dataSet().Active() && row->dataSet().RecordCount() > 0) l.Link->store();
    }
}

bool TfrmSSPersonBase::PersonRowReady(QWidget* aStoring) {
  auto ready = [this] {
    return FPersonRow && FPersonRow->dataSet().Active() && FPersonRow->dataSet().RecordCount() > 0;
  };
  if (ready()) return true;
  if (FCS != csSpouse || !FData->FIncludeSpouse || !MasterDMCreated()) return false;
  GetMasterDM().SetHasSpouse(true);
  TLoad loading(FLoading);
  BindDataSets();
  if (!ready()) return false;
  // The new row's values in every other editor; the one being stored keeps what was typed.
  for (TLink& l : FLinks)
    if (l.Link && l.PersonRow && l.Editor != aStoring) l.Link->load();
  return true;
}

void TfrmSSPersonBase::ActivatePage() {
  // A spouse row made since the page was bound (the client's "Include Spouse").
  if (FCS != csSpouse || !FPersonRow || FPersonRow->dataSet().RecordCount() > 0 || !MasterDMCreated()) return;
  if (GetMasterDM().GetCSDataset(FCS).RecordCount() == 0) return;
  TLoad loading(FLoading);
  BindDataSets();
  LoadEditors();
}

void TfrmSSPersonBase::BindDataSets() {
  FPersonRow = std::make_unique<kui::DBFieldDataSet>(GetMasterDM().GetCSDataset(FCS));
  FSSRow = std::make_unique<kui::DBFieldDataSet>(GetSocialSecDataDM().dsqSocialSect());
  QStringList flags;
  for (const char* f : {"%sHasGPO", "%sHasWEP", "%sPensionIncCompound", "IncludeSpouse", "ClientHasExSpouseBenes",
                        "ClientHasWidowBenes"})
    flags << Column(f);
  FSSRow->setFlagFields(flags);
  for (TLink& l : FLinks) {
    l.Link.reset();
    kui::DBFieldDataSet* row = l.PersonRow ? FPersonRow.get() : FSSRow.get();
    if (!row->dataSet().Active() || row->findField(l.Column) < 0) continue;  // a client without a spouse
    l.Link = std::make_unique<kui::FieldLink>(l.Editor, row, l.Column);
  }
}

void TfrmSSPersonBase::WriteSS(const QString& aColumn, const QVariant& aValue) {
  if (FSSRow && FSSRow->dataSet().Active() && FSSRow->findField(aColumn) >= 0)
    kui::WriteIfDiffers(*FSSRow, aColumn, aValue);
}

void TfrmSSPersonBase::LoadEditors() {
  for (TLink& l : FLinks)
    if (l.Link) l.Link->load();
  auto comboFrom = [this](QComboBox* aCombo, kui::DBFieldDataSet* aRow, const char* aColumn) {
    QVariant v;
    const QString column = Column(aColumn);
    if (aRow && aRow->dataSet().Active() && aRow->findField(column) >= 0) v = aRow->value(aRow->fieldIndex(column));
    aCombo->setCurrentIndex(v.isNull() ? -1 : aCombo->findData(v.toInt()));
  };
  comboFrom(FRetireMonth, FPersonRow.get(), "RetireMonth");
  comboFrom(FBenefitMethod, FSSRow.get(), "%sBenefitStatus_ID");
  comboFrom(FWEPYears, FSSRow.get(), "%sWEPYears");
  comboFrom(FPensionMonth, FSSRow.get(), "%sPensionStartMonth");
}

void TfrmSSPersonBase::LoadClient(TMemIniFile& aIni) {
  TLoad loading(FLoading);
  BindDataSets();
  LoadEditors();
  ReadSSEarnings(aIni, FCS, FSSEarnings);
  AssignEarnings();
  FGrid->setRowCount(0);  // the previous client's rows hold nothing of this one's
  BuildEarningsGrid();
}

void TfrmSSPersonBase::SaveClient(TMemIniFile& aIni) {
  if (FEarningsTimer->IsRunning()) {  // edits typed in the last 200 ms
    FEarningsTimer->SetEnabled(false);
    GridToEarnings();
  }
  WriteSSEarnings(aIni, FCS, FSSEarnings);
}

bool TfrmSSPersonBase::DOBInRange() const { return FDOB->Value() && IsValidDOB(*FDOB->Value()); }

int TfrmSSPersonBase::ComboValue(QComboBox* aCombo, int aDefault) const {
  return aCombo->currentIndex() < 0 ? aDefault : aCombo->currentData().toInt();
}

int TfrmSSPersonBase::BenefitMethodValue() {
  if (FBenefitMethod->currentIndex() >= 0) return FBenefitMethod->currentData().toInt();
  if (!FLoading) WriteSS(Column("%sBenefitStatus_ID"), 0);
  return 0;
}

void TfrmSSPersonBase::AssignEarnings() {
  FSSEarnings.SetStartYear(static_cast<int>(FStartYear->Value().value_or(-1)));
  FSSEarnings.SetEndYear(static_cast<int>(FEndYear->Value().value_or(-1)));
  FSSEarnings.SetCOLA(FEarningsInc->Value().value_or(0));
  Person().FEarnings.Assign(FSSEarnings);
}

void TfrmSSPersonBase::AssignDataToCalcs() {
  // Scenario tasks read the person: none may run while it changes.
  if (FCalcs) FCalcs->StopForDataChange();
  if (!DOBInRange()) return;
  TSSPerson& p = Person();
  p.SetDOB(*FDOB->Value());
  // The age as entered: 88.5 stays 88.5 (the link writes only a change).
  p.FLifeExpectAge = FLifeExpect->Value().value_or(90);
  StoreEditor(FLifeExpect);
  p.FIncome.FIncome = FPaycheck->Value().value_or(Currency());
  p.FIncome.FPayPerYear = FPayPerYear->Value() ? static_cast<int>(*FPayPerYear->Value()) : 12;
  p.FIncome.SetRaises(FRaises->Value().value_or(0));
  p.SetRetireAge(static_cast<int>(FRetireAge->Value().value_or(0)));
  p.SetRetireMonth(ComboValue(FRetireMonth, 1));
  p.FBenefitMethod = static_cast<TSSBenefitMethod>(BenefitMethodValue());
  p.FSSIncomeFRA = FSSFRA->Value().value_or(Currency());
  p.FCurrentBenefit = FMonthlyBenefit->Value().value_or(Currency());
  if (p.FBenefitMethod == ssbmHistoricalIncome) AssignEarnings();
  p.FSubjectToWEP = false;
  if (FWEPYears->currentIndex() >= 0) p.FWEPYears = FWEPYears->currentData().toInt();
  TSSPensionIncomes& pension = p.Pension();
  pension.FSubjectToGPO = false;
  pension.FIncome = FPension->Value().value_or(Currency());
  pension.FStartAge = static_cast<int>(FPensionStartAge->Value().value_or(0));
  pension.FStartMonth = ComboValue(FPensionMonth, 6);
  pension.FAnnualIncrease = FPensionInc->Value().value_or(0) / 100;
  pension.FIsCompounded = FCompound->isChecked();
}

void TfrmSSPersonBase::UpdateCalculatedValues() {
  const TSSPerson& p = Person();
  if (!p.DOBValid()) {
    for (QLabel* l : {FFRALabel, FPIALabel, FAge62Label, FAge70Label}) l->setText("N/A");
    return;
  }
  FFRALabel->setText(Q(p.FFRADescrip));
  FPIALabel->setText(Money(p.FPIA));
  FAge62Label->setText(Money(p.FSSIncomeAge62));
  FAge70Label->setText(Money(p.FSSIncomeAge70));
}

bool TfrmSSPersonBase::RowShown(QWidget* aEditor) const {
  for (QWidget* w = aEditor; w && w != this; w = w->parentWidget())
    if (w->isHidden()) return false;
  for (QFormLayout* form : {FIncomeForm, FBenefitForm, FCalcForm, FWEPForm, FPensionForm}) {
    int row = -1;
    QFormLayout::ItemRole role;
    form->getWidgetPosition(aEditor, &row, &role);
    if (row >= 0) return form->isRowVisible(row) && (form != FCalcForm || RowShown(FCalcGroup));
  }
  return true;
}

void TfrmSSPersonBase::UpdateControls() {
  UpdateCalculatedValues();
  const int m = BenefitMethodValue();
  const bool calcShown = m < 2;
  const bool wep = FHasWEP->isChecked();
  FCalcForm->setRowVisible(FPIALabel, m == 1);
  FCalcForm->setRowVisible(FSSFRA, m != 1);
  FBenefitForm->setRowVisible(FCalcGroup, calcShown);
  FBenefitForm->setRowVisible(FMonthlyBenefit, m == 2);
  FBenefitForm->setRowVisible(FEarningsGroup, m == 1);
  for (QWidget* w : std::initializer_list<QWidget*>{FPayPerYear, FPaycheck, FRaises})
    FIncomeForm->setRowVisible(w, m == 0);
  FWEPForm->setRowVisible(FHasWEP, calcShown);
  FWEPGroup->setTitle(calcShown ? "WEP && GPO Options" : "GPO Options");
  FWEPForm->setRowVisible(FWEPYears, calcShown && wep && m == 0);
  FWEPForm->setRowVisible(FWEPIncome, calcShown && wep && m == 0);
  FWEPForm->setRowVisible(FPensionGroup, FHasGPO->isChecked() || (calcShown && wep));
  FPensionForm->setRowVisible(FCompound, FPensionInc->Value().value_or(0) > 0);
  FWEPIncome->setText(Money(Person().FPIA));
  const TSSErrorTexts errors = SSPersonErrorTexts(FData->Errors(), FCS);
  FErrors->setVisible(errors.Count > 0);
  FErrorHeader->setText(Q(errors.Header));
  FErrorMessage->setText(Q(errors.Message));
  FNote->setText(Q(SSMaxEarningsNote()));
}

void TfrmSSPersonBase::OpenSSWebsite() {
  const std::string address = FConfig->EarningsStatementURL();
  if (!IsSecureWebAddress(address)) {
    kui::ShowMessage("The Social Security website address \"" + address +
                     "\" is not a secure web address (https://). Correct it in the \"Social Security Timing\" "
                     "settings.");
    return;
  }
  if (OpenWebAddress) OpenWebAddress(Q(address));
  else QDesktopServices::openUrl(QUrl(Q(address)));
}

void TfrmSSPersonBase::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "Tarnwell Social Security Input");
}

// ---- the earnings grid ----

QTableWidget* TfrmSSPersonBase::grdEarnings() const { return FGrid; }

void TfrmSSPersonBase::GridToEarnings() {
  for (int r = 0; r < FGrid->rowCount(); ++r) {
    const int year = FGrid->item(r, kColYear)->data(Qt::UserRole).toInt();
    const QString text = FGrid->item(r, kColEarnings)->text().trimmed();
    if (text.isEmpty()) {
      FSSEarnings.DeleteByYear(year);
      continue;
    }
    try {
      const Currency value = kui::CurrencyEdit::ParseEntry(text.toStdString());
      if (value >= Currency()) FSSEarnings.Add(year, value);
    } catch (const std::exception&) {  // not a number: the year keeps what it had
    }
  }
}

void TfrmSSPersonBase::EarningsToGrid() {
  TLoad loading(FLoading);
  const QSignalBlocker block(FGrid);
  for (int r = 0; r < FGrid->rowCount(); ++r) {
    const int year = FGrid->item(r, kColYear)->data(Qt::UserRole).toInt();
    const Currency entered = FSSEarnings.IncomeByYear(year);
    const Currency projected = FSSEarnings.CalcIncomeByYear(year);
    QTableWidgetItem* cell = FGrid->item(r, kColEarnings);
    cell->setText(entered < Currency() ? QString() : Q(FormatCurr(kMoney, entered)));
    cell->setData(kProjectedRole, Q(FormatCurr(kMoney, projected)));
    // Earnings above the year's wage base: bold with a mark (only the base counts).
    const Currency max = GetSSILForYear(static_cast<std::uint16_t>(year));
    QTableWidgetItem* maxCell = FGrid->item(r, kColMax);
    const bool above = (entered < Currency() ? projected : entered) > max;
    QFont font = maxCell->font();
    font.setBold(above);
    maxCell->setFont(font);
    maxCell->setText(Q(FormatCurr(kMoney, max)) + (above ? QStringLiteral(" \u2020") : QString()));
    // The year's substantial earnings, bold when the year reaches them and
    // so counts as a year of substantial earnings.
    const std::optional<Currency> substantial = SSSubstantialEarnings(year);
    QTableWidgetItem* substantialCell = FGrid->item(r, kColSubstantial);
    QFont substantialFont = substantialCell->font();
    substantialFont.setBold(substantial && (entered < Currency() ? projected : entered) >= *substantial);
    substantialCell->setFont(substantialFont);
    substantialCell->setText(substantial ? Q(FormatCurr(kMoney, *substantial)) : QString());
  }
  FGrid->viewport()->update();
}

void TfrmSSPersonBase::BuildEarningsGrid() {
  if (!DOBInRange()) return;
  TLoad loading(FLoading);
  const QSignalBlocker block(FGrid);
  GridToEarnings();
  const TSSEarningsYears years = CorrectSSEarningsYears(*FDOB->Value(), static_cast<int>(FStartYear->Value().value_or(-1)),
                                                        static_cast<int>(FEndYear->Value().value_or(-1)));
  if (years.StartCorrected) {
    FStartYear->SetValue(years.Start);
    WriteSS(Column("%sEarningsStartYear"), years.Start);
  }
  if (years.EndCorrected) {
    FEndYear->SetValue(years.End);
    WriteSS(Column("%sEarningsEndYear"), years.End);
  }
  const std::optional<double> inc = FEarningsInc->Value();
  if (!inc || *inc < 0 || *inc > 10) {
    const double raise = NewRowSettings<TDefaultSetup>(TDefaultSetup::SectionName).Raises();
    FEarningsInc->SetValue(raise);
    WriteSS(Column("%sEarningsInc"), raise);
  }
  AssignEarnings();
  const int rows = std::max(0, years.End - years.Start + 1);
  FGrid->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    const int year = years.Start + r;
    auto* yearCell = new QTableWidgetItem(QString::number(year));
    yearCell->setData(Qt::UserRole, year);
    yearCell->setFlags(Qt::ItemIsEnabled);
    FGrid->setItem(r, kColYear, yearCell);
    auto* maxCell = new QTableWidgetItem;
    maxCell->setFlags(Qt::ItemIsEnabled);
    FGrid->setItem(r, kColMax, maxCell);
    auto* substantial = new QTableWidgetItem;
    substantial->setFlags(Qt::ItemIsEnabled);
    FGrid->setItem(r, kColSubstantial, substantial);
    FGrid->setItem(r, kColEarnings, new QTableWidgetItem);
  }
  EarningsToGrid();
  UpdateEarningsColumns();
}

// The grid's own menu shows or hides its two optional columns; the choice
// is the "Social Security Timing" settings', kept for every client.
void TfrmSSPersonBase::BuildEarningsGridMenu() {
  FGridMenu = new QMenu(this);
  FShowMaxAction = FGridMenu->addAction("Show Max. Earnings Column");
  FShowSubstantialAction = FGridMenu->addAction("Show Substantial Earnings Column");
  for (QAction* a : {FShowMaxAction, FShowSubstantialAction}) {
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this] {
      FConfig->SetShowGridMaxEarnings(FShowMaxAction->isChecked());
      FConfig->SetShowGridSubstantialEarnings(FShowSubstantialAction->isChecked());
      UpdateEarningsColumns();
    });
  }
  connect(FGridMenu, &QMenu::aboutToShow, this, [this] {
    FShowMaxAction->setChecked(FConfig->ShowGridMaxEarnings());
    FShowSubstantialAction->setChecked(FConfig->ShowGridSubstantialEarnings() && FHasWEP->isChecked());
  });
  FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& aPos) {
    FGridMenu->popup(FGrid->viewport()->mapToGlobal(aPos));
  });
}

void TfrmSSPersonBase::UpdateEarningsColumns() {
  FGrid->setColumnHidden(kColMax, !FConfig->ShowGridMaxEarnings());
  FGrid->setColumnHidden(kColSubstantial, !(FConfig->ShowGridSubstantialEarnings() && FHasWEP->isChecked()));
}

void TfrmSSPersonBase::EarningsTimerFired() {
  FEarningsTimer->SetEnabled(false);
  GridToEarnings();
  AssignEarnings();
  EarningsToGrid();
  UpdateCalculatedValues();
  Notify();
}

// ---- the client's and the spouse's page ----

const TSSPageClass& TfrmSSClient::Class() {
  static const TSSPageClass c{"TfrmSSClient", 30, [] { return PersonPageTitle(csClient); }, false,
                              [](QWidget* aOwner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs) {
                                return std::unique_ptr<TfrmBaseSS>(new TfrmSSClient(aOwner, aData, aCalcs));
                              }};
  return c;
}

TfrmSSClient::TfrmSSClient(QWidget* aOwner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : TfrmSSPersonBase(Class(), csClient, aOwner, aData, aCalcs) {
  TLoad loading(FLoading);
  auto* main = static_cast<QVBoxLayout*>(layout());
  FIncludeSpouse = new QCheckBox("Include Spouse");
  FIncludeSpouse->setObjectName("dbchkIncludeSpouse");
  main->insertWidget(1, FIncludeSpouse);
  auto* further = static_cast<QVBoxLayout*>(FurtherOptions()->layout());
  FExSpouseGroup = new QGroupBox("Divorce/Ex-Spouse Benefits");
  auto* ex = new QFormLayout(FExSpouseGroup);
  FHasExSpouse = new QCheckBox("Has Benefits from Ex-Spouse");
  FExSpouseText = new QLabel(
      "To receive benefits from an ex-spouse an individual needs to have been married at least 10 years and must be "
      "unmarried. The ex-spouse must be entitled to Social Security benefits. Other requirements apply.");
  FExSpouseText->setWordWrap(true);
  FExSpousePIA = Money(10000);
  ex->addRow(FHasExSpouse);
  ex->addRow(FExSpouseText);
  ex->addRow("Ex-Spouse FRA Income", FExSpousePIA);
  FWidowGroup = new QGroupBox("Widow's Benefits");
  auto* widow = new QFormLayout(FWidowGroup);
  FHasWidow = new QCheckBox("Eligible for Widow's Benefits");
  FWidowText = new QLabel(
      "Widow benefits are available for those who have been married at least 9 months and do not remarry before "
      "age 60, or a surviving ex-spouse who was married at least 10 years. Other restrictions apply.");
  FWidowText->setWordWrap(true);
  FWidowPIA = Money(10000);
  widow->addRow(FHasWidow);
  widow->addRow(FWidowText);
  widow->addRow("Deceased Spouse FRA Income", FWidowPIA);
  further->addWidget(FExSpouseGroup);
  further->addWidget(FWidowGroup);
  BindEditor(FIncludeSpouse, false, "IncludeSpouse");
  BindEditor(FHasExSpouse, false, "ClientHasExSpouseBenes");
  BindEditor(FExSpousePIA, false, "ClientExSpousePIA");
  BindEditor(FHasWidow, false, "ClientHasWidowBenes");
  BindEditor(FWidowPIA, false, "ClientWidowPIA");
  for (QCheckBox* check : {FIncludeSpouse, FHasExSpouse, FHasWidow})
    connect(check, &QCheckBox::clicked, this, [this, check] {
      if (FLoading) return;
      StoreEditor(check);
      // An included spouse needs a person row before anything is typed for them.
      if (check == FIncludeSpouse && check->isChecked() && MasterDMCreated() && !GetMasterDM().HasSpouse())
        GetMasterDM().SetHasSpouse(true);
      Notify();
    });
  for (kui::CurrencyEdit* amount : {FExSpousePIA, FWidowPIA})
    connect(amount, &kui::ValueEdit::exited, this, [this, amount] {
      if (FLoading) return;
      StoreEditor(amount);
      Notify();
    });
}

void TfrmSSClient::AssignDataToCalcs() {
  TfrmSSPersonBase::AssignDataToCalcs();
  FData->FIncludeSpouse = FIncludeSpouse->isChecked();
  TSSClient& client = FData->Client();
  client.FHasExSpouseBenes = FHasExSpouse->isChecked();
  client.FExSpousePIA = FExSpousePIA->Value().value_or(Currency());
  client.FHasWidowBenes = FHasWidow->isChecked();
  client.FPredeceasedPIA = FWidowPIA->Value().value_or(Currency());
}

void TfrmSSClient::UpdateControls() {
  TfrmSSPersonBase::UpdateControls();
  FExSpouseGroup->setVisible(!FData->FIncludeSpouse);
  FWidowGroup->setVisible(!FData->FIncludeSpouse);
  const TSSClient& client = FData->Client();
  auto* ex = static_cast<QFormLayout*>(FExSpouseGroup->layout());
  ex->setRowVisible(FExSpouseText, client.FHasExSpouseBenes);
  ex->setRowVisible(FExSpousePIA, client.FHasExSpouseBenes);
  auto* widow = static_cast<QFormLayout*>(FWidowGroup->layout());
  widow->setRowVisible(FWidowText, client.FHasWidowBenes);
  widow->setRowVisible(FWidowPIA, client.FHasWidowBenes);
}

const TSSPageClass& TfrmSSSpouse::Class() {
  static const TSSPageClass c{"TfrmSSSpouse", 31, [] { return PersonPageTitle(csSpouse); }, false,
                              [](QWidget* aOwner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs) {
                                return std::unique_ptr<TfrmBaseSS>(new TfrmSSSpouse(aOwner, aData, aCalcs));
                              }};
  return c;
}

TfrmSSSpouse::TfrmSSSpouse(QWidget* aOwner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : TfrmSSPersonBase(Class(), csSpouse, aOwner, aData, aCalcs) {}

bool TfrmSSSpouse::PageEnabled() const { return FData->FIncludeSpouse; }

}  // namespace kivu
