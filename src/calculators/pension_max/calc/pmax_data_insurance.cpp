#include "calculators/pension_max/calc/pmax_data_insurance.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/pension_max/model/pmax_person.h"
#include "gap_core/settings/pension_max_config.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "calculators/pension_max/calc/pmax_page_editors.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

using pmax_page::Add;
using pmax_page::Form;
using pmax_page::SetRange;
using pmax_page::Value;

constexpr char kTermNote[] = "Term Insurance will use Side Fund and Interest Rate.  Annuity will be used for Whole Life Fund.";

}  // namespace

const TframePMaxBaseDataClass& TfrmPMaxDataInsurance::Class() {
  static const TframePMaxBaseDataClassOf<TfrmPMaxDataInsurance> c("TfrmPMaxDataInsurance");
  return c;
}

TfrmPMaxDataInsurance::TfrmPMaxDataInsurance(QWidget* aOwner, TdmPMaxCalcs* aCalcs, TdmPMaxData* aData)
    : TframePMaxBaseData(aOwner, aCalcs, aData) {
  TLoadingScope loading(FLoading);
  setObjectName("frmPMaxDataInsurance");
  auto* page = new QVBoxLayout(this);
  auto* info = new QGroupBox("Insurance Information", this);
  new QFormLayout(info);
  page->addWidget(info);
  FUseTerm = new QCheckBox("Use Term Policies", info);
  FUseTerm->setObjectName("chkUseTermPolicies");
  Form(info)->addRow(FUseTerm);
  FTermGroup = new QGroupBox(info);
  new QFormLayout(FTermGroup);
  Form(info)->addRow(FTermGroup);
  FNumTerm = Add<kui::SpinEdit>(FTermGroup, "spnNumTermPolicies", "# of Term Life Insurance Policies");
  // Any count may be typed; it is used held to 1 to 4.
  FTermStart = Add<QComboBox>(FTermGroup, "icbTermPoliciesStart", "Term Policies Start");
  FTermStart->addItem("Today", static_cast<int>(pmtpsToday));
  FTermStart->addItem("Retirement", static_cast<int>(pmtpsRetirement));
  FGrid = new QTableWidget(0, 2, FTermGroup);
  FGrid->setObjectName("grdTermPolicies");
  FGrid->setHorizontalHeaderLabels({"Policy Name", "Term (Years)"});
  FGrid->horizontalHeader()->setStretchLastSection(true);
  Form(FTermGroup)->addRow(FGrid);
  FNote = new QLabel(kTermNote, FTermGroup);
  FNote->setWordWrap(true);
  Form(FTermGroup)->addRow(FNote);
  FPayoutMethod = Add<QComboBox>(info, "icbManualPayoutMethod", "Payout Method");
  FPayoutMethod->addItem("Annuitize-Percent per Year", static_cast<int>(pmmpmAnnuitizePercentPerYear));
  FPayoutMethod->addItem("Annuitize-Dollars per Month per Thousand", static_cast<int>(pmmpmAnnuitizeDollarPerMonth));
  FPayoutMethod->addItem("Interest Bearing", static_cast<int>(pmmpmInterest));
  FPayoutRate = Add<kui::CurrencyEdit>(info, "curPayoutRate", "Annuity Rate (Monthly Dollars per Thousand)");
  FPayoutRateCaption = qobject_cast<QLabel*>(Form(info)->labelForField(FPayoutRate));
  SetRange(*FPayoutRate, 1, 20, "$,0.00");
  FSideFundROR = Add<kui::CurrencyEdit>(info, "curSideFundROR", "Interest Rate on Side Fund");
  FSideFundCaption = qobject_cast<QLabel*>(Form(info)->labelForField(FSideFundROR));
  SetRange(*FSideFundROR, 0, 6, ",0.0000%;-,0.0000%");
  FPolicyName = Add<QLineEdit>(info, "edtPolicyName", "Whole/Universal Life Policy Name");
  FFinalBalance = Add<kui::CurrencyEdit>(info, "curFinalActBalance", "Account Balance at Spouse's Life Expectancy");
  SetRange(*FFinalBalance, 0, 999999999, "$,0;-$,0");
  for (kui::CurrencyEdit* e : {FPayoutRate, FSideFundROR, FFinalBalance}) {
    e->SetNullable(false);
    ReportExits(e);
  }
  page->addStretch(1);

  ReportClicks(FTermStart);
  ReportClicks(FPayoutMethod);
  ReportClicks(FUseTerm);
  ReportExits(FNumTerm);
  connect(FPolicyName, &QLineEdit::editingFinished, this, [this] {
    if (FPolicyName->isModified()) {
      FPolicyName->setModified(false);
      Changed();
    }
  });
  connect(FGrid, &QTableWidget::cellChanged, this, [this] { GridChanged(); });
}

TfrmPMaxDataInsurance::~TfrmPMaxDataInsurance() = default;

TPM_ManualPayoutMethod TfrmPMaxDataInsurance::PayoutMethod() const {
  const QVariant v = FPayoutMethod->currentData();
  return PMaxStoredPayoutMethod(v.isValid() ? v.toInt() : 0);
}

std::vector<TPMaxTermRow> TfrmPMaxDataInsurance::TermRows() const {
  std::vector<TPMaxTermRow> rows;
  for (int r = 0; r < FGrid->rowCount(); ++r) {
    TPMaxTermRow row;
    if (const QTableWidgetItem* name = FGrid->item(r, 0)) row.Name = name->text().left(30).toStdString();
    if (const QTableWidgetItem* term = FGrid->item(r, 1)) {
      bool ok = false;
      const int years = term->text().trimmed().toInt(&ok);
      if (ok) row.Term = std::clamp(years, 1, 60);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void TfrmPMaxDataInsurance::SetTermRows(const std::vector<TPMaxTermRow>& aRows) {
  TLoadingScope loading(FLoading);
  const QSignalBlocker block(FGrid);
  FGrid->setRowCount(static_cast<int>(aRows.size()));
  for (int r = 0; r < static_cast<int>(aRows.size()); ++r) {
    FGrid->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(aRows[r].Name)));
    FGrid->setItem(r, 1, new QTableWidgetItem(aRows[r].Term ? QString::number(*aRows[r].Term) : QString()));
  }
}

void TfrmPMaxDataInsurance::ResizeTermGrid(int aCount) {
  std::vector<TPMaxTermRow> rows = TermRows();
  if (static_cast<int>(rows.size()) == aCount) return;
  while (static_cast<int>(rows.size()) > aCount) rows.pop_back();
  while (static_cast<int>(rows.size()) < aCount) rows.push_back(NewPMaxTermRow(rows));
  SetTermRows(rows);
}

void TfrmPMaxDataInsurance::LoadData(TMemIniFile& aIni) {
  TLoadingScope loading(FLoading);
  FUseTerm->setChecked(aIni.ReadBool("TermPolicies", "UseTerm", true));
  const std::vector<TPMaxTermRow> rows = ReadPMaxTermRows(aIni);
  SetTermRows(rows);
  FNumTerm->SetValue(PMaxTermPolicyCount(aIni.ReadInteger("TermPolicies", "Count", 2)));
  FTermStart->setCurrentIndex(std::max(0, FTermStart->findData(aIni.ReadInteger("TermPolicies", "TermStartMethod", 0))));
  const TPM_ManualPayoutMethod method = PMaxStoredPayoutMethod(aIni.ReadInteger("Insurance", "PayoutMethod", 0));
  FPayoutMethod->setCurrentIndex(std::max(0, FPayoutMethod->findData(static_cast<int>(method))));
  FPayoutRate->SetValue(Currency(aIni.ReadFloat("Insurance", "AnnuityRate", 0)));
  FSideFundROR->SetValue(Currency(aIni.ReadFloat("Insurance", "SideFundROR", 0)));
  FPolicyName->setText(QString::fromStdString(aIni.ReadString("Insurance", "PolicyName", "Life Insurance")));
  FFinalBalance->SetValue(Currency(aIni.ReadFloat("Insurance", "FinalBalance", 100000)));
}

void TfrmPMaxDataInsurance::SaveData(TMemIniFile& aIni) {
  aIni.WriteBool("TermPolicies", "UseTerm", FUseTerm->isChecked());
  WritePMaxTermRows(aIni, TermRows());
  const QVariant start = FTermStart->currentData();
  aIni.WriteInteger("TermPolicies", "TermStartMethod", start.isValid() ? start.toInt() : 0);
  aIni.WriteInteger("Insurance", "PayoutMethod", static_cast<int>(PayoutMethod()));
  aIni.WriteFloat("Insurance", "AnnuityRate", Value(FPayoutRate));
  aIni.WriteFloat("Insurance", "SideFundROR", Value(FSideFundROR));
  aIni.WriteString("Insurance", "PolicyName", FPolicyName->text().toStdString());
  aIni.WriteFloat("Insurance", "FinalBalance", Value(FFinalBalance));
}

void TfrmPMaxDataInsurance::UpdateControls() {
  TLoadingScope loading(FLoading);
  const TPM_ManualPayoutMethod method = PayoutMethod();
  ShowRow(FSideFundROR, method != pmmpmInterest);
  if (FSideFundCaption)
    FSideFundCaption->setText(QString::fromStdString("Interest Rate on " + FPMConfig->ReserveName() + " Fund"));
  FTermGroup->setVisible(FUseTerm->isChecked());
  FNote->setVisible(method != pmmpmInterest);
  if (FUseTerm->isChecked()) {
    const int count = PMaxTermPolicyCount(FNumTerm->Value());
    if (FNumTerm->Value() != std::optional<double>(count)) FNumTerm->SetValue(count);
    ResizeTermGrid(count);
  }
  if (FPayoutRateCaption) FPayoutRateCaption->setText(QString::fromUtf8(kPMaxPayoutRateCaptions[PayoutMethodOf(method)].data()));
}

void TfrmPMaxDataInsurance::AssignFromEditors() {
  if (!FdmPMCalcs) return;
  TDBPensionMax& pm = PMaxPerson().PensionMax();
  const TPM_ManualPayoutMethod method = PayoutMethod();
  pm.SetManualPayoutMethod(method);
  pm.TermPolicies().Clear();
  pm.SetManualPayoutRate(Value(FPayoutRate));
  if (method != pmmpmInterest) pm.SetSideFundRate(Value(FSideFundROR));
  if (FUseTerm->isChecked()) {
    const QVariant start = FTermStart->currentData();
    pm.TermPoliciesStart = start.isValid() && start.toInt() == pmtpsRetirement ? pmtpsRetirement : pmtpsToday;
    for (const TPMaxTermRow& row : TermRows()) pm.TermPolicies().Add(Trim(row.Name), row.Term.value_or(0));
  }
  // The rate's editor follows the method the model settled on.
  const TPM_PayoutMethod used = pm.PayoutMethod();
  const bool interest = used == pmpmInterest;
  SetRange(*FPayoutRate, interest ? 0 : 1, interest ? 6 : 20, kPMaxPayoutRateFormats[used].data());
  const double rate = Value(FPayoutRate);
  const double bounded = std::clamp(rate, interest ? 0.0 : 1.0, interest ? 6.0 : 20.0);
  if (bounded != rate) {
    TLoadingScope loading(FLoading);
    FPayoutRate->SetValue(Currency(bounded));
  }
  pm.WholeLifePolicyName = FPolicyName->text().toStdString();
  pm.SetSideFundFinalBalance(FFinalBalance->Value().value_or(Currency()));
}

void TfrmPMaxDataInsurance::GetDataErrors(TPmaxDataInputErrors& aErrors) {
  TframePMaxBaseData::GetDataErrors(aErrors);
  if (!FUseTerm->isChecked()) return;
  for (const std::string& message : PMaxTermPolicyErrors(TermRows())) aErrors.Add(pmdeTermPolicies, message);
}

}  // namespace kivu
