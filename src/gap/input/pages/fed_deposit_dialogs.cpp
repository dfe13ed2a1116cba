#include "gap/input/pages/fed_deposit_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "db/access/db_dataset.h"
#include "gap/input/pages/fed_row_fields.h"
#include "pension/federal/fed_deposit.h"
#include "pension/federal/fed_deposit_interest.h"
#include "pension/federal_account.h"
#include "pension/retire_person/retire_person.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

// The columns of one window.
struct TDepositColumns {
  const char* Active;
  const char* Start;
  const char* End;
  const char* Amount;
  const char* Payment;
  const char* Made;
};
constexpr TDepositColumns kDeposit{"FedDepositActive", "FedDepositStartDate", "FedDepositEndDate",
                                   "FedDepositRefundOwed", "FedDepositRefundDate", "FedDepositMade"};
constexpr TDepositColumns kRedeposit{"FedRedepositActive", "FedRedepositStartDate", "FedRedepositEndDate",
                                     "FedRedepositRefundAmt", "FedRedepositDepositDate", "FedRedepositMade"};

}  // namespace

TfrmFedBaseDeposit::TfrmFedBaseDeposit(QWidget* aOwner, TDBDataSet& aPersonData, TRetirePerson* aPerson,
                                       bool aRedeposit)
    : TfrmFedToolWindow(aOwner), FRow(aPersonData), FPerson(aPerson), FRedeposit(aRedeposit) {
  setObjectName(aRedeposit ? QStringLiteral("frmFedRedeposit") : QStringLiteral("frmFedDeposit"));
  setWindowTitle(aRedeposit ? QStringLiteral("Federal Redeposit Details") : QStringLiteral("Federal Deposit Details"));
  auto* outer = new QVBoxLayout(this);
  FNotesBox = new QWidget(this);
  FNotesBox->setLayout(new QVBoxLayout);
  outer->addWidget(FNotesBox);

  FActive = new QCheckBox(this);
  FActive->setObjectName(aRedeposit ? QStringLiteral("dbchkRedepositFunds") : QStringLiteral("dbchkIncludeDepositTime"));
  FActive->setText(aRedeposit ? QString()
                              : QStringLiteral("Federal Service Includes Time when Deductions Were Not Withheld from Pay"));
  outer->addWidget(FActive);

  FInputGroup = new QGroupBox(QStringLiteral("Service Time"), this);
  auto* inputs = new QFormLayout(FInputGroup);
  auto date = [this](const char* aName) {
    auto* e = new kui::DateEdit(this);
    e->setObjectName(QString::fromUtf8(aName));
    e->Properties().MinDate = EncodeDate(1970, 1, 1);
    e->Properties().MaxDate = FRedeposit ? EncodeDate(YearOf(Date()) + 30, 12, 31) : EncodeDate(1988, 12, 31);
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
    return e;
  };
  FStart = date("dbdteStartDate");
  FEnd = date("dbdteEndDate");
  inputs->addRow(QStringLiteral("Start Date"), FStart);
  inputs->addRow(QStringLiteral("End Date"), FEnd);
  FAmount = new kui::CurrencyEdit(this);
  FAmount->setObjectName(aRedeposit ? QStringLiteral("dbcurRefundAmount") : QStringLiteral("dbcurInitalCost"));
  FAmount->Properties().MinValue = Currency();
  FAmount->Properties().MaxValue = Currency(9999999);
  FAmount->Properties().DisplayFormat = "$,0;($,0)";
  connect(FAmount, &kui::ValueEdit::exited, this, [this] { Edited(); });
  inputs->addRow(aRedeposit ? QStringLiteral("Amount Refunded") : QStringLiteral("Dollar Amount of the Deposit Owed"),
                 FAmount);
  if (aRedeposit) {
    FRefund = date("dbdteRefundDate");
    inputs->addRow(QStringLiteral("Refund Date"), FRefund);
  }
  FPayment = date(aRedeposit ? "dbdteDepositDate" : "dbdtePaymentDate");
  inputs->addRow(aRedeposit ? QStringLiteral("Refund Repayment Date") : QStringLiteral("Date Deposit to be Paid"),
                 FPayment);
  FMade = new QCheckBox(aRedeposit ? QStringLiteral("Redeposit Will Occur Prior to Retirement")
                                   : QStringLiteral("Payment Will Occur Prior to Retirement"),
                        this);
  FMade->setObjectName(QStringLiteral("dbchkDepositMade"));
  inputs->addRow(FMade);
  outer->addWidget(FInputGroup);

  FInterestGroup = new QGroupBox(FedQ(Format("Interest Rate Method after December, %d", {2017})), this);
  FInterestGroup->setObjectName(QStringLiteral("lgInterestMethod"));
  auto* interest = new QFormLayout(FInterestGroup);
  FRORMethod = new QComboBox(this);
  FRORMethod->setObjectName(QStringLiteral("dbicbRORMethod"));
  FRORMethod->addItem(QStringLiteral("20 Year Average"), fdrm20YearAvg);
  FRORMethod->addItem(QStringLiteral("Custom"), fdrmCustom);
  connect(FRORMethod, &QComboBox::activated, this, [this] { Edited(); });
  interest->addRow(QStringLiteral("Method"), FRORMethod);
  FCustomROR = new kui::SpinEdit(this);
  FCustomROR->setObjectName(QStringLiteral("dbcurFedCustomROR"));
  FCustomROR->Properties().IsInteger = false;
  FCustomROR->Properties().MinValue = 0;
  FCustomROR->Properties().MaxValue = 10;
  FCustomROR->Properties().DisplayFormat = ",0.0000%";
  connect(FCustomROR, &kui::ValueEdit::exited, this, [this] { Edited(); });
  FCustomRORCaption = new QLabel(QStringLiteral("Custom Interest Rate"), this);
  interest->addRow(FCustomRORCaption, FCustomROR);
  F20YearLine = new QLabel(FedQ("20 Year Average Interest Rate  " + FormatFloat("0.000", kFedDeposit20YearAvgRate) + "%"),
                           this);
  interest->addRow(F20YearLine);
  FNeededCaption = new QLabel(QStringLiteral("Esimated Deposit at Retirement"), this);
  FNeeded = FedValueLabel(this, "lblNeededAtRetire");
  interest->addRow(FNeededCaption, FNeeded);
  FNeededCaption->setVisible(!aRedeposit);
  FNeeded->setVisible(!aRedeposit);
  outer->addWidget(FInterestGroup);

  FErrorGroup = new QGroupBox(QStringLiteral("Error"), this);
  FErrorGroup->setObjectName(QStringLiteral("lgError"));
  FErrorText = new QLabel(FErrorGroup);
  FErrorText->setObjectName(QStringLiteral("lblErrorMsg"));
  FErrorText->setWordWrap(true);
  (new QVBoxLayout(FErrorGroup))->addWidget(FErrorText);
  outer->addWidget(FErrorGroup);

  FCalcGroup = new QGroupBox(QStringLiteral("Calculations"), this);
  FCalcGroup->setObjectName(QStringLiteral("lgCalculations"));
  FPages = new QTabWidget(FCalcGroup);
  (new QVBoxLayout(FCalcGroup))->addWidget(FPages);
  auto* overview = new QWidget(FPages);
  auto* form = new QFormLayout(overview);
  const QString what = aRedeposit ? QStringLiteral("Redeposit") : QStringLiteral("Deposit");
  form->addRow(new QLabel(QStringLiteral("<b>Creditable Service at Retirement</b>"), overview));
  const QString captions[] = {"Without " + what, what, QStringLiteral("Total Creditable Service"),
                              aRedeposit ? QStringLiteral("Initial Distribution") : QStringLiteral("Initial Deposit"),
                              QStringLiteral("Interest"), "Total " + what};
  const char* names[] = {"lblServiceWithout", "lblService", "lblServiceTotal",
                         "lblInitial",        "lblInterest", "lblTotal"};
  for (int i = 0; i < 6; ++i) {
    if (i == 3) form->addRow(new QLabel("<b>Calculated Cost of " + what + "</b>", overview));
    FResults.push_back(FedValueLabel(overview, names[i]));
    form->addRow(captions[i], FResults.back());
  }
  FPages->addTab(overview, QStringLiteral("Overview"));
  FComparison = new QTableWidget(5, 3, FPages);
  FComparison->setObjectName(QStringLiteral("grdComparison"));
  FComparison->setHorizontalHeaderLabels({"Without " + what, "With " + what, QStringLiteral("Difference")});
  FComparison->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FPages->addTab(FComparison, QStringLiteral("Cash Flow Comparison"));
  outer->addWidget(FCalcGroup);

  auto* close = new QPushButton(QStringLiteral("&Close"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  connect(close, &QPushButton::clicked, this, [this] { PostClose(); });
  outer->addWidget(close);

  for (QCheckBox* box : {FActive, FMade})
    connect(box, &QCheckBox::toggled, this, [this] {
      if (!FLoading) Edited();
    });
}

TFederalAccount* TfrmFedBaseDeposit::Account() const {
  if (!FPerson || FPerson->PlanType() != 1) return nullptr;
  return dynamic_cast<TFederalAccount*>(FPerson->Pension());
}

TFedBaseDeposit* TfrmFedBaseDeposit::Deposit() const {
  TFederalAccount* act = Account();
  if (!act) return nullptr;
  return FRedeposit ? static_cast<TFedBaseDeposit*>(&act->Redeposit()) : &act->Deposit();
}

void TfrmFedBaseDeposit::AssignCalcValues() {
  if (TFedBaseDeposit* d = Deposit()) AssignFedDeposit(FedDepositInputsFromRow(FRow, FRedeposit), *d);
}

void TfrmFedBaseDeposit::LoadEditors() {
  FLoading = true;
  const TDepositColumns& c = FRedeposit ? kRedeposit : kDeposit;
  FActive->setChecked(FedRowBool(FRow, c.Active));
  FStart->SetValue(FedRowDate(FRow, c.Start));
  FEnd->SetValue(FedRowDate(FRow, c.End));
  const std::optional<double> amount = FedRowFloat(FRow, c.Amount);
  FAmount->SetValue(amount ? std::optional<Currency>(Currency(*amount)) : std::nullopt);
  FPayment->SetValue(FedRowDate(FRow, c.Payment));
  if (FRefund) FRefund->SetValue(FedRowDate(FRow, "FedRedepositRefundDate"));
  FMade->setChecked(FedRowBool(FRow, c.Made));
  const std::optional<int> method = FedRowInt(FRow, "FedDepositRORMethod_ID");
  FRORMethod->setCurrentIndex(method == fdrmCustom ? 1 : 0);
  FCustomROR->SetValue(FedRowFloat(FRow, "FedDepositROR"));
  FLoading = false;
}

void TfrmFedBaseDeposit::WriteEditors() {
  const TDepositColumns& c = FRedeposit ? kRedeposit : kDeposit;
  FedRowWriteBool(FRow, c.Active, FActive->isChecked());
  FedRowWriteDate(FRow, c.Start, FStart->Value());
  FedRowWriteDate(FRow, c.End, FEnd->Value());
  FedRowWriteFloat(FRow, c.Amount, FedMoney(FAmount));
  FedRowWriteDate(FRow, c.Payment, FPayment->Value());
  if (FRefund) FedRowWriteDate(FRow, "FedRedepositRefundDate", FRefund->Value());
  FedRowWriteBool(FRow, c.Made, FMade->isChecked());
  FedRowWriteInt(FRow, "FedDepositRORMethod_ID", FRORMethod->currentData().toInt());
  FedRowWriteFloat(FRow, "FedDepositROR", FCustomROR->Value());
}

void TfrmFedBaseDeposit::Edited() {
  if (FLoading) return;
  WriteEditors();
  UpdateValues();
}

void TfrmFedBaseDeposit::DoShow() {
  TFederalAccount* act = Account();
  if (!act) {
    PostClose();
    return;
  }
  const bool fers = act->IsFERS();
  setWindowTitle(FedQ(FedDepositTitle(fers, FRedeposit)));
  if (FRedeposit)
    FActive->setText(FedQ(Format("%s Participant Has Taken Distribution on Prior Deposits", {fers ? "FERS" : "CSRS"})));
  else
    FPayment->Properties().MaxDate = FPerson->RetireDate();
  qDeleteAll(FNotes);
  FNotes.clear();
  for (const std::string& note : FedDepositNotes(fers, FRedeposit, "Refund Repayment Date")) {
    auto* l = new QLabel(FedQ(note), FNotesBox);
    l->setWordWrap(true);
    l->setObjectName(QStringLiteral("lblNote"));
    FNotesBox->layout()->addWidget(l);
    FNotes.push_back(l);
  }
  LoadEditors();
  FLoaded = true;
  UpdateValues();
}

void TfrmFedBaseDeposit::UpdateValues() {
  TFederalAccount* act = Account();
  TFedBaseDeposit* d = Deposit();
  if (!act || !d) return;
  AssignCalcValues();
  const bool active = FActive->isChecked();
  FInputGroup->setEnabled(active);
  FPages->setEnabled(active);
  FCalcGroup->setVisible(active);
  ShowView(FedDepositView(*act, *d, FRedeposit));
  const std::string option = act->ActiveOptionName();
  FComparison->setVerticalHeaderLabels({QStringLiteral("Percent Crediting"),
                                        FedQ(Format("Monthly %s at Retirement", {option})),
                                        FedQ(Format("Annual %s at Retirement", {option})),
                                        QStringLiteral("Estimated Lifetime Income"),
                                        QStringLiteral("Earlierst Retirement Age")});
}

void TfrmFedBaseDeposit::ShowView(const TFedDepositView& v) {
  FErrorGroup->setVisible(v.HasErrors);
  FErrorText->setText(FedQ(v.ErrorMsg));
  FPages->setVisible(!v.HasErrors);
  const std::string* texts[] = {&v.ServiceWithout, &v.Service, &v.ServiceTotal, &v.Initial, &v.Interest, &v.Total};
  for (int i = 0; i < 6; ++i) FResults[static_cast<size_t>(i)]->setText(FedQ(*texts[i]));
  FNeeded->setText(FedQ(v.NeededAtRetire));
  FInterestGroup->setVisible(!v.HasErrors && v.InterestGroup);
  FCustomROR->setVisible(v.CustomRate);
  FCustomRORCaption->setVisible(v.CustomRate);
  F20YearLine->setVisible(!v.CustomRate);
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      FComparison->setItem(row, col, new QTableWidgetItem(FedQ(v.Comparison.Cells[row][col])));
}

void TfrmFedBaseDeposit::BeforeDeactivate() {
  if (FLoaded && !FLoading) WriteEditors();
}

}  // namespace kivu
