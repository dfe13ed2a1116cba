#include "calculators/debt_analyzer/debt_minimizer_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calculators/debt_analyzer/debt_minimizer_dm.h"
#include "calculators/debt_analyzer/debt_minimizer_report_data.h"
#include "calculators/debt_analyzer/model/debt_minimizer.h"
#include "calculators/debt_analyzer/model/loan_minimizer_config.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "reports/records/report_catalogue.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {
constexpr const char* kPlanToken = "403(b)";
constexpr const char* kPercentCaption =
    "Consolidating consumer debt with a loan from your %s account may result in additional cash being available to "
    "you because of reduced loan payments. Usually the additional cash is used to increase your current %s "
    "contribution.\r\nTaking a loan against your %s account may impact the loans performance.\r\n\r\nWhat percentage "
    "of the additional cash should be contributed to your %s account?";
enum DebtColumn { colType, colBalance, colPayment, colAPR, colPayments, colInterest, colCount };

std::string ReplaceAll(std::string aText, const std::string& aFrom, const std::string& aTo) {
  for (size_t at = aText.find(aFrom); at != std::string::npos; at = aText.find(aFrom, at + aTo.size()))
    aText.replace(at, aFrom.size(), aTo);
  return aText;
}

std::string PlanNameFromSettings() {
  if (TLoanMinimizerConfig* config = LoanMinimizerConfig()) return config->QualifiedPlanName();
  return TLoanMinimizerConfig().QualifiedPlanName();
}
}  // namespace

const TCalculateFormClass& TfrmDebtMinimizer::Class() {
  static const TCalculateFormClassOf<TfrmDebtMinimizer> c("TfrmDebtMinimizer");
  return c;
}

TfrmDebtMinimizer::TfrmDebtMinimizer(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  setObjectName("frmDebtMinimizer");
  setWindowTitle("Debt Analyzer");
  setProperty("helpContext", 45100);
  FPlanName = PlanNameFromSettings();
  FModel = std::make_unique<TDebtMinimizer>(FPlanName, 5, 180);
  FData = std::make_unique<TdmDebtMinimizer>(GetMasterDM().DBAccess(), *FModel);
  FReport = std::make_unique<TDebtMinimizerReportData>();

  // Below the client header that the calculator base lays out.
  auto* outer = static_cast<QVBoxLayout*>(layout());
  FTabs = new QTabWidget(this);
  FTabs->setObjectName("pgDebtMinimizer");
  outer->addWidget(FTabs);

  auto* data = new QWidget;
  auto* dataLayout = new QHBoxLayout(data);
  auto* form = new QFormLayout;
  dataLayout->addLayout(form, 1);
  auto money = [&](const std::string& aField, const std::string& aCaption, double aMax, int aDecimals) {
    auto* edit = new QDoubleSpinBox;
    edit->setObjectName(Q("edt" + aField));
    edit->setRange(0, aMax);
    edit->setDecimals(aDecimals);
    auto* label = new QLabel(Q(aCaption));
    form->addRow(label, edit);
    if (aCaption.find(kPlanToken) != std::string::npos) FPlanLabels.emplace_back(label, aCaption);
    FEditors.emplace_back(aField, edit);
    connect(edit, &QDoubleSpinBox::editingFinished, this, [this, aField, edit] { FieldEdited(aField, edit->value()); });
    return edit;
  };
  money("TAXBACKET", "Income Tax Bracket", 100, 4);
  auto* accountHeader = new QLabel(" 403(b) Account Information ");
  form->addRow(accountHeader);
  FPlanLabels.emplace_back(accountHeader, " 403(b) Account Information ");
  money("ACT_BALANCE", "Account Balance:", 10000000, 0);
  FPayPerYear = new QSpinBox;
  FPayPerYear->setObjectName("spnPAYPERYEAR");
  FPayPerYear->setRange(1, 100);
  form->addRow("# of Paychecks per Year", FPayPerYear);
  connect(FPayPerYear, &QSpinBox::editingFinished, this, [this] { PayPerYearEdited(); });
  FDepPerYear = new QSpinBox;
  FDepPerYear->setObjectName("spnDEPPERYEAR");
  FDepPerYear->setRange(0, 100);
  auto* depLabel = new QLabel("# of 403(b) Deposits per Year:");
  FPlanLabels.emplace_back(depLabel, "# of 403(b) Deposits per Year:");
  form->addRow(depLabel, FDepPerYear);
  connect(FDepPerYear, &QSpinBox::editingFinished, this, [this] { FieldEdited("DEPPERYEAR", FDepPerYear->value()); });
  money("DEPOSIT", "403(b) Deposit Value:", 1000000, 2);
  money("RATEOFRETURN", "Rate of Return", 100, 4);
  auto* loanHeader = new QLabel(" 403(b) Loan Information ");
  form->addRow(loanHeader);
  FPlanLabels.emplace_back(loanHeader, " 403(b) Loan Information ");
  money("LOANRATE", "Annual Percentage Rate", 100, 4);
  money("LOANABLEPERCENT", "Percent of Cash Value that is Loanable", 90, 4)->setMinimum(50);
  money("BASE_RATE", "Base Rate of Return Earned on Borrowed Money(ies)", 100, 4);
  FCurrentLoan = new QCheckBox("Account Currently has an Open Loan");
  FCurrentLoan->setObjectName("chkCURRENT_LOAN");
  form->addRow(FCurrentLoan);
  connect(FCurrentLoan, &QCheckBox::toggled, this, [this](bool aOn) { FieldEdited("CURRENT_LOAN", aOn ? 1 : 0); });
  money("LOANBALANCE", "Current Loan Balance", 1000000, 2);
  money("LOANPAYMENT", "Payment to Service Loan", 1000000, 2);
  FPercentCaption = new QLabel;
  FPercentCaption->setWordWrap(true);
  form->addRow(FPercentCaption);
  money("INCREASE_TO_TSA", "%", 100, 0);

  auto* debtsBox = new QVBoxLayout;
  debtsBox->addWidget(new QLabel("Outstanding Debts"));
  FDebts = new QTableWidget(0, colCount);
  FDebts->setObjectName("grdDebts");
  FDebts->setHorizontalHeaderLabels({"Type of Account", "Current Balance", "Monthly Payment", "APR",
                                     "# of Monthly Payments Left", "Interest Paid"});
  debtsBox->addWidget(FDebts);
  auto* buttons = new QHBoxLayout;
  FAddDebt = new QPushButton("Add Debt");
  FDeleteDebt = new QPushButton("Delete Debt");
  buttons->addWidget(FAddDebt);
  buttons->addWidget(FDeleteDebt);
  debtsBox->addLayout(buttons);
  dataLayout->addLayout(debtsBox, 2);
  connect(FAddDebt, &QPushButton::clicked, this, [this] {
    FData->AddDebt();
    FillDebts();
    UpdateEnabling();
  });
  connect(FDeleteDebt, &QPushButton::clicked, this, [this] {
    const int row = FDebts->currentRow();
    if (row < 0) return;
    FData->DeleteDebt(FDebts->item(row, colBalance)->data(Qt::UserRole).toLongLong());
    FillDebts();
    UpdateEnabling();
  });
  connect(FDebts, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) { DebtCellEdited(aRow, aColumn); });
  FTabs->addTab(data, "Data");

  auto* calcs = new QTabWidget;
  calcs->setObjectName("pgCalculations");
  auto* overview = new QWidget;
  auto* grid = new QFormLayout(overview);
  auto value = [&](const std::string& aName, const std::string& aCaption) {
    auto* label = new QLabel;
    label->setObjectName(Q("lbl" + aName));
    auto* caption = new QLabel(Q(aCaption));
    caption->setObjectName(Q("cap" + aName));
    grid->addRow(caption, label);
    FOverview.emplace_back(aName, label);
  };
  grid->addRow(new QLabel("Current Situation"));
  value("TotalDebt", "Current Total Debt");
  value("CurrTtlPayment", "Current Monthly Payments");
  auto* comparison = new QLabel("Comparison of Methods");
  grid->addRow(comparison);
  auto* columns = new QLabel("Current Scenario  /  Utilizing 403(b) Loans");
  FPlanLabels.emplace_back(columns, "Current Scenario  /  Utilizing 403(b) Loans");
  grid->addRow(columns);
  value("TimeFrame", "Time to Payout Loans");
  value("TtlInterest", "Total Interest Paid to Loans");
  value("FutureTSABalance", "");
  value("EndingLoanBalance", "Ending Loan Balance:");
  value("InterestSaved", "Interest Saved");
  FActions = new QTableWidget(0, 2);
  FActions->setObjectName("grdActions");
  FActions->setHorizontalHeaderLabels({"When", "Actions to be taken"});
  FActions->horizontalHeader()->setStretchLastSection(true);
  FActions->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->addRow(FActions);
  calcs->addTab(overview, "Overview");
  FTabs->addTab(calcs, "Calculations");
  connect(FTabs, &QTabWidget::currentChanged, this, [this](int aIndex) {
    if (aIndex == 1) ShowResults();
  });

  if (TLoanMinimizerConfig* config = LoanMinimizerConfig())
    FConfigToken = config->SubscribeAccountTypeChanged([this](TLoanMinimizerConfig*) { ApplyPlanName(); });
  ApplyPlanName();
}

TfrmDebtMinimizer::~TfrmDebtMinimizer() {
  if (TLoanMinimizerConfig* config = LoanMinimizerConfig(); config && FConfigToken)
    config->UnsubscribeAccountTypeChanged(FConfigToken);
}

void TfrmDebtMinimizer::ApplyPlanName() {
  FPlanName = PlanNameFromSettings();
  for (auto& [label, caption] : FPlanLabels) label->setText(Q(ReplaceAll(caption, kPlanToken, FPlanName)));
  FPercentCaption->setText(Q(Format(kPercentCaption, {FPlanName, FPlanName, FPlanName, FPlanName})));
  FModel->SetAccountType(FPlanName);
}

std::vector<std::string> TfrmDebtMinimizer::PlanCaptions() const {
  std::vector<std::string> texts;
  for (const auto& [label, caption] : FPlanLabels) texts.push_back(label->text().toStdString());
  texts.push_back(FPercentCaption->text().toStdString());
  return texts;
}

void TfrmDebtMinimizer::SetupDataChanged(const TSetupChangedDataSet& aChanged) {
  (void)aChanged;
  ApplyPlanName();
}

QDoubleSpinBox* TfrmDebtMinimizer::Editor(const std::string& aField) const {
  for (const auto& [field, edit] : FEditors)
    if (field == aField) return edit;
  return nullptr;
}

QLabel* TfrmDebtMinimizer::OverviewValue(const std::string& aName) const {
  for (const auto& [name, label] : FOverview)
    if (name == aName) return label;
  return nullptr;
}

void TfrmDebtMinimizer::LoadClient(bool& aContinue) {
  aContinue = true;
  FData->LoadClient(GetMasterDM().ClientID());
  FillControls();
  FTabs->setCurrentIndex(0);
  UpdateEnabling();
}

void TfrmDebtMinimizer::SaveClient() { FData->SaveClient(); }
bool TfrmDebtMinimizer::DataChanged() const { return FData->DataChanged(); }

void TfrmDebtMinimizer::FillControls() {
  ++FLoading;
  TDBDataSet& r = FData->LoanInfo();
  for (const auto& [field, edit] : FEditors) edit->setValue(r.FieldByName(field).AsFloat());
  FPayPerYear->setValue(static_cast<int>(r.FieldByName("PAYPERYEAR").AsInteger()));
  FDepPerYear->setValue(static_cast<int>(r.FieldByName("DEPPERYEAR").AsInteger()));
  FRememberedPayPerYear = FPayPerYear->value();
  FCurrentLoan->setChecked(r.FieldByName("CURRENT_LOAN").AsString() == "T");
  FillDebts();
  --FLoading;
}

void TfrmDebtMinimizer::FillDebts() {
  ++FLoading;
  TDBDataSet& ds = FData->LoanActInfo();
  FDebts->setRowCount(0);
  int row = 0;
  for (ds.First(); !ds.Eof(); ds.Next(), ++row) {
    FDebts->insertRow(row);
    const std::int64_t id = ds.FieldByName("LOANACT_ID").AsInteger();
    auto* type = new QComboBox;
    for (int t = 0; t < kDebtAccountTypeCount; ++t) type->addItem(Q(DebtAccountTypeName(t)), t);
    type->setCurrentIndex(type->findData(static_cast<int>(ds.FieldByName("ACTTYPE_ID").AsInteger())));
    FDebts->setCellWidget(row, colType, type);
    connect(type, &QComboBox::activated, this, [this, row](int aIndex) { TypeChosen(row, aIndex); });
    const double balance = ds.FieldByName("BALANCE").AsFloat();
    const double payment = ds.FieldByName("PAYMENT").AsFloat();
    const double apr = ds.FieldByName("APR").AsFloat();
    auto* b = new QTableWidgetItem(QString::number(balance, 'f', 2));
    b->setData(Qt::UserRole, static_cast<qlonglong>(id));
    FDebts->setItem(row, colBalance, b);
    FDebts->setItem(row, colPayment, new QTableWidgetItem(QString::number(payment, 'f', 2)));
    FDebts->setItem(row, colAPR, new QTableWidgetItem(QString::number(apr, 'f', 4)));
    // The row's payoff from a schedule of its own, as the grid shows it.
    const TDebtAccount scratch(false, datOther, balance, apr, payment);
    const std::string periods = balance <= 0 ? "No balance"
                                : scratch.NumPayments() != -1 ? FormatFloat(",0.00", scratch.NumPayments())
                                                              : "Payment too low";
    auto* p = new QTableWidgetItem(Q(periods));
    p->setFlags(p->flags() & ~Qt::ItemIsEditable);
    p->setData(Qt::UserRole, scratch.NumPayments() > -1);
    FDebts->setItem(row, colPayments, p);
    auto* i = new QTableWidgetItem(Q(FormatFloat("$#,##0", scratch.InterestPaid())));
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    FDebts->setItem(row, colInterest, i);
  }
  --FLoading;
}

void TfrmDebtMinimizer::FieldEdited(const std::string& aField, double aValue) {
  if (FLoading) return;
  TDBDataSet& r = FData->LoanInfo();
  if (r.State() == TDataSetState::dsBrowse) r.Edit();
  if (aField == "CURRENT_LOAN") r.FieldByName(aField).SetAsString(aValue != 0 ? "T" : "F");
  else if (aField == "PAYPERYEAR" || aField == "DEPPERYEAR") r.FieldByName(aField).SetAsInteger(static_cast<int>(aValue));
  else r.FieldByName(aField).SetAsFloat(aValue);
  UpdateEnabling();
}

void TfrmDebtMinimizer::PayPerYearEdited() {
  if (FLoading) return;
  const int paychecks = FPayPerYear->value();
  // Deposits that followed the paychecks keep following them.
  if (FDepPerYear->value() > 0 && FDepPerYear->value() == FRememberedPayPerYear && paychecks != FRememberedPayPerYear) {
    FDepPerYear->setValue(paychecks);
    FieldEdited("DEPPERYEAR", paychecks);
  }
  FRememberedPayPerYear = paychecks;
  FieldEdited("PAYPERYEAR", paychecks);
}

void TfrmDebtMinimizer::DebtCellEdited(int aRow, int aColumn) {
  if (FLoading || aColumn < colBalance || aColumn > colAPR) return;
  const std::int64_t id = FDebts->item(aRow, colBalance)->data(Qt::UserRole).toLongLong();
  bool ok = false;
  double value = FDebts->item(aRow, aColumn)->text().remove(',').remove('$').toDouble(&ok);
  if (!ok || value < 0) value = 0;
  if (aColumn == colAPR) value = std::min(value, 30.0);
  const char* field = aColumn == colBalance ? "BALANCE" : aColumn == colPayment ? "PAYMENT" : "APR";
  FData->SetDebtValue(id, field, value);
  FillDebts();
  UpdateEnabling();
}

void TfrmDebtMinimizer::TypeChosen(int aRow, int aIndex) {
  if (FLoading) return;
  FData->SetDebtValue(FDebts->item(aRow, colBalance)->data(Qt::UserRole).toLongLong(), "ACTTYPE_ID", aIndex);
}

bool TfrmDebtMinimizer::CalculationsEnabled() const {
  if (FDebts->rowCount() == 0) return false;
  for (int row = 0; row < FDebts->rowCount(); ++row)
    if (!FDebts->item(row, colPayments)->data(Qt::UserRole).toBool()) return false;
  TDBDataSet& r = FData->LoanInfo();
  return r.FieldByName("ACT_BALANCE").AsFloat() > 0 ||
         (r.FieldByName("DEPOSIT").AsFloat() > 0 && r.FieldByName("DEPPERYEAR").AsInteger() > 0);
}

void TfrmDebtMinimizer::UpdateEnabling() {
  const bool open = FCurrentLoan->isChecked();
  Editor("LOANBALANCE")->setEnabled(open);
  Editor("LOANPAYMENT")->setEnabled(open);
  FTabs->setTabEnabled(1, CalculationsEnabled());
}

void TfrmDebtMinimizer::ShowResults() {
  FData->UpdateCalculations();
  const TDebtMinimizerCalcs& c = FData->Calcs();
  auto set = [this](const std::string& aName, const std::string& aText) { OverviewValue(aName)->setText(Q(aText)); };
  set("TotalDebt", Format("%.0m", {c.TotalDebt}));
  set("CurrTtlPayment", Format("%.0m", {c.CurrTtlPayment}));
  set("TimeFrame", FormatDateTime("mmmm, yyyy", c.CurrTimeFrame) + "  /  " + FormatDateTime("mmmm, yyyy", c.PropTimeFrame));
  set("TtlInterest", Format("%.0m  /  %.0m", {c.CurrTtlInterest, c.PropTtlInterest}));
  set("FutureTSABalance", (c.CurrHasBalance ? Format("%.0m", {c.CurrFutureTSABalance}) : std::string("N/A")) + "  /  " +
                              (c.PropHasBalance ? Format("%.0m", {c.PropFutureTSABalance}) : std::string("N/A")));
  for (const auto& [name, label] : FOverview)
    if (name == "FutureTSABalance") findChild<QLabel*>("capFutureTSABalance")->setText(Q(c.ActBalanceLbl));
  set("EndingLoanBalance", Format("%.0m  /  %.0m", {c.CurrEndingLoanBalance, c.PropEndingLoanBalance}));
  set("InterestSaved", Format("%.0m", {c.CurrTtlInterest - c.PropTtlInterest}));
  const TLoanActions& actions = FModel->Proposed().Actions();
  FActions->setRowCount(actions.Count());
  for (int i = 0; i < actions.Count(); ++i) {
    FActions->setItem(i, 0, new QTableWidgetItem(Q(actions.Items(i).TimePeriod())));
    FActions->setItem(i, 1, new QTableWidgetItem(Q(ReplaceAll(actions.Items(i).Description(), "\r", "\n"))));
  }
  FActions->resizeRowsToContents();
}

bool TfrmDebtMinimizer::PrintAvailable() const { return FTabs->currentIndex() == 1; }

void TfrmDebtMinimizer::GetReportInfo(TKIVUCalculatorReports& aReports) { aReports.Add(this, "DebtMin", "Debt Minimizer"); }

TKIVUReportEnabled TfrmDebtMinimizer::GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                                      std::string& aReportName, std::vector<std::string>& aProperties) {
  (void)aCategory, (void)aReportName, (void)aProperties;
  return aReportType == "DebtMin" ? treTrue : treFalse;
}

bool TfrmDebtMinimizer::PreparePrint() {
  if (!PrintAvailable()) return false;
  ShowResults();
  FReport->Fill(*FModel, FData->Calcs(), FPercentCaption->text().toStdString());
  return true;
}

void TfrmDebtMinimizer::AddReportPipelines(report::PipelineSet& aPipelines) { FReport->AddPipelines(aPipelines); }

}  // namespace kivu
