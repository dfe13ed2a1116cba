#include "calculators/paycheck/window/net_taxable_solver_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "paycheck/paycheck.h"
#include "plans/employer/employer.h"
#include "plans/tax/tax_tables.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

const char* const kNotAvailable = "N/A";

// Raises the loading counter for a scope.
struct TLoadingScope {
  int& Count;
  explicit TLoadingScope(int& aCount) : Count(aCount) { ++Count; }
  ~TLoadingScope() { --Count; }
};

}  // namespace

TfrmPaycheckNetTaxableSolver::TfrmPaycheckNetTaxableSolver(QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool),
      FConfig(std::make_unique<TPaycheckConfig>()),
      FPaycheck(std::make_unique<TPaycheck>(FConfig.get())),
      FER(std::make_unique<TEmployer>()) {
  setObjectName("frmPaycheckNetTaxableSolver");
  setWindowTitle("Net-Taxable Solver");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  FWithholding = new kui::CurrencyEdit(this);
  FWithholding->setObjectName("curWithholdingTax");
  FWithholding->SetNullable(false);
  FWithholding->Properties().MinValue = Currency(0);
  FWithholding->Properties().MaxValue = Currency(99999.99);
  FWithholding->Properties().DisplayFormat = "$,0.00";
  FWithholding->SetValue(Currency(0));
  form->addRow("Withholding Taxes", FWithholding);

  FFederal = new QRadioButton("&Federal Withholding Taxes", this);
  FFederal->setObjectName("rbtnFederal");
  FFederal->setChecked(true);
  FState = new QRadioButton(kNotAvailable, this);
  FState->setObjectName("rbtnState");
  FState->setEnabled(false);
  form->addRow(FFederal);
  form->addRow(FState);

  FTaxYear = new QComboBox(this);
  FTaxYear->setObjectName("icbTaxYear");
  form->addRow("Tax Year", FTaxYear);
  FRounded = new QCheckBox("State Withholding Taxes are Rounded", this);
  FRounded->setObjectName("chkStateTaxesAreRounded");
  form->addRow(FRounded);
  FStatus = new QComboBox(this);
  FStatus->setObjectName("icbStatus");
  form->addRow("Status", FStatus);
  auto spin = [this](const char* aName, double aMin, double aMax) {
    auto* e = new kui::SpinEdit(this);
    e->setObjectName(aName);
    e->SetNullable(false);
    e->Properties().MinValue = aMin;
    e->Properties().MaxValue = aMax;
    e->SetValue(aMin < 0 ? 0.0 : aMin);
    return e;
  };
  FAllow = spin("spnAllow", -10, 99);
  form->addRow("Allowances", FAllow);
  FAddAllow = spin("spnAddAllow", -10, 99);
  form->addRow("Additional Allowances", FAddAllow);
  FPayPerYear = spin("spnPayPerYear", 1, 52);
  form->addRow("Pay Per Year", FPayPerYear);

  auto* range = new QGroupBox("Taxable Income Range", this);
  auto* rangeForm = new QFormLayout(range);
  FLoValue = new QLabel(kNotAvailable, range);
  FLoValue->setObjectName("lliLoValue");
  FHiValue = new QLabel(kNotAvailable, range);
  FHiValue->setObjectName("lliHiValue");
  rangeForm->addRow("Low Value", FLoValue);
  rangeForm->addRow("High Value", FHiValue);
  layout->addWidget(range);

  FErrorGroup = new QGroupBox(this);
  FErrorGroup->setFlat(true);
  FErrorGroup->setObjectName("grpError");
  auto* errorRow = new QHBoxLayout(FErrorGroup);
  auto* errorCaption = new QLabel("Error:", FErrorGroup);
  QFont bold = errorCaption->font();
  bold.setBold(true);
  errorCaption->setFont(bold);
  FErrorText = new QLabel(FErrorGroup);
  FErrorText->setObjectName("lblError");
  FErrorText->setWordWrap(true);
  FErrorText->setFixedWidth(190);
  errorRow->addWidget(errorCaption, 0, Qt::AlignTop);
  errorRow->addWidget(FErrorText, 1);
  FErrorGroup->hide();
  layout->addWidget(FErrorGroup);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  FOK = new QPushButton("&OK", this);
  FOK->setObjectName("btnOK");
  FCancel = new QPushButton("&Cancel", this);
  FCancel->setObjectName("btnCancel");
  buttons->addWidget(FOK);
  buttons->addWidget(FCancel);
  layout->addLayout(buttons);
  connect(FOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
  connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

  connect(FStatus, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) RefreshAndSolve();
  });
  connect(FTaxYear, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading > 0) return;
    FillStatuses();
    RefreshAndSolve();
  });
  connect(FRounded, &QCheckBox::toggled, this, [this] {
    if (FLoading > 0) return;
    FER->SetRoundStateTaxes(FRounded->isChecked());
    FPaycheck->Invalidate();
    RefreshAndSolve();
  });
  connect(FFederal, &QRadioButton::clicked, this, [this] { TableChanged(); });
  connect(FState, &QRadioButton::clicked, this, [this] { TableChanged(); });
  for (kui::ValueEdit* editor : {static_cast<kui::ValueEdit*>(FWithholding), static_cast<kui::ValueEdit*>(FAllow),
                                 static_cast<kui::ValueEdit*>(FAddAllow), static_cast<kui::ValueEdit*>(FPayPerYear)})
    connect(editor, &kui::ValueEdit::exited, this, [this] { RefreshAndSolve(); });
}

TfrmPaycheckNetTaxableSolver::~TfrmPaycheckNetTaxableSolver() {
  // The paycheck must not outlive the employer copy it points at.
  FPaycheck.reset();
}

bool TfrmPaycheckNetTaxableSolver::StateSelected() const { return FState->isEnabled() && FState->isChecked(); }

int TfrmPaycheckNetTaxableSolver::TaxTableID() const {
  return StateSelected() ? FPaycheck->UsedStateTaxTableID() : kFederalWithholdingTableID;
}

TTaxTable* TfrmPaycheckNetTaxableSolver::TaxTable() const { return TaxTables().GetTaxTableByID(TaxTableID()); }

TTaxYear* TfrmPaycheckNetTaxableSolver::TaxYear() const {
  TTaxTable* table = TaxTable();
  if (!table || FTaxYear->currentIndex() < 0) return nullptr;
  return table->Years().GetYearByID(FTaxYear->currentData().toInt());
}

void TfrmPaycheckNetTaxableSolver::InstallEmployerCopy() {
  if (TEmployer* source = FPaycheck->Employer()) FER->Assign(*source);
  TERHiddenFields& hidden = FER->HiddenFields();
  hidden.SetHideAddIncome(true);
  hidden.SetHideSec125(true);
  hidden.SetHideSummerPay(true);
  hidden.SetHide457(true);
  hidden.SetHidePension(true);
  FER->SetRoundStateTaxes(FRounded->isChecked());
  FPaycheck->SetEmployer(FER.get());
}

void TfrmPaycheckNetTaxableSolver::Init() {
  const int checks = FPaycheck->ActualTaxableCheckCount();
  InstallEmployerCopy();
  FPaycheck->SetPayPerYear(checks);
  FPaycheck->SetOverrideERPayPerYear(true);
  {
    TLoadingScope loading(FLoading);
    FRounded->setChecked(FER->RoundStateTaxes());
    FPayPerYear->SetValue(static_cast<double>(checks));
    LoadStatusAndAllowances();
    const int stateID = FPaycheck->UsedStateTaxTableID();
    TTaxTable* state = FER->HiddenFields().HideStateTaxes() ? nullptr : TaxTables().GetTaxTableByID(stateID);
    FStateAvailable = state != nullptr && stateID != kFederalWithholdingTableID;
    FState->setEnabled(FStateAvailable);
    FState->setText(FStateAvailable ? Q(Format("%s &Withholding Taxes", {state->TableName()})) : kNotAvailable);
  }
  FillTaxYears();
  RefreshAndSolve();
}

void TfrmPaycheckNetTaxableSolver::LoadStatusAndAllowances() {
  TLoadingScope loading(FLoading);
  const std::string status = StateSelected() ? FPaycheck->StateStatus() : FPaycheck->FedStatus();
  const int found = FStatus->findData(Q(status));
  if (found >= 0) FStatus->setCurrentIndex(found);
  if (StateSelected()) {
    FAllow->SetValue(static_cast<double>(FPaycheck->StateAllow()));
    FAddAllow->SetValue(static_cast<double>(FPaycheck->StateAddAllow()));
  } else {
    FAllow->SetValue(static_cast<double>(FPaycheck->FedAllow()));
  }
}

void TfrmPaycheckNetTaxableSolver::FillTaxYears() {
  TTaxTable* table = TaxTable();
  if (!table) return;
  TLoadingScope loading(FLoading);
  FTaxYear->clear();
  table->Years().SortByYear();
  for (TTaxYear* year : table->Years()) FTaxYear->addItem(Q(year->Description()), year->TaxYearID());
  const int selected = FTaxYear->findData(table->DefaultYearID());
  FTaxYear->setCurrentIndex(selected >= 0 ? selected : 0);
  FillStatuses();
}

void TfrmPaycheckNetTaxableSolver::FillStatuses() {
  TLoadingScope loading(FLoading);
  FStatus->clear();
  TTaxYear* year = TaxYear();
  if (!year || !year->ShowStatusPrompt()) return;
  for (TTaxStatus* status : year->Statuses()) FStatus->addItem(Q(status->StatusName()), Q(status->StatusAbbr()));
  FStatus->setCurrentIndex(0);
}

void TfrmPaycheckNetTaxableSolver::TableChanged() {
  if (FLoading > 0) return;
  FillTaxYears();
  LoadStatusAndAllowances();
  RefreshAndSolve();
}

void TfrmPaycheckNetTaxableSolver::RefreshAndSolve() {
  TTaxYear* year = TaxYear();
  const bool showStatus = year && year->ShowStatusPrompt();
  const bool showAllow = year && year->ShowAllowPrompt();
  FStatus->setEnabled(showStatus);
  FAllow->setEnabled(showAllow);
  FAddAllow->setEnabled(showAllow && year->AddAllow());
  FRounded->setEnabled(StateSelected());
  FWithholding->Properties().DisplayFormat = FRounded->isChecked() ? "$,0" : "$,0.00";
  FWithholding->SetValue(FWithholding->Value());
  Solve();
}

void TfrmPaycheckNetTaxableSolver::Solve() {
  FLoValue->setText(kNotAvailable);
  FHiValue->setText(kNotAvailable);
  const bool state = StateSelected();
  const std::string status = FStatus->currentIndex() >= 0 ? FStatus->currentData().toString().toStdString() : "";
  const int allow = static_cast<int>(FAllow->Value().value_or(0));
  if (state) {
    if (!status.empty()) FPaycheck->SetStateStatus(status);
    FPaycheck->SetStateAllow(allow);
    FPaycheck->SetStateAddAllow(static_cast<int>(FAddAllow->Value().value_or(0)));
  } else {
    if (!status.empty()) FPaycheck->SetFedStatus(status);
    FPaycheck->SetFedAllow(allow);
  }
  FPaycheck->SetPayPerYear(static_cast<int>(FPayPerYear->Value().value_or(1)));
  // The year goes to this dialog's paycheck only; the shared table's active
  // year stays as it is.
  if (TTaxYear* year = TaxYear()) {
    if (state) FPaycheck->SetStateTaxYearID(year->TaxYearID());
    else FPaycheck->SetFederalTaxYearID(year->TaxYearID());
  }
  FRange = SolveNetTaxable(*FPaycheck, FWithholding->Value().value_or(Currency()), state);
  if (FRange.Solved) {
    FLoValue->setText(Q(Format("%m", {FRange.Low})));
    FHiValue->setText(Q(Format("%m", {FRange.High})));
  }
  FErrorText->setText(Q(FRange.Message));
  FErrorGroup->setVisible(!FRange.Message.empty());
}

}  // namespace kivu
