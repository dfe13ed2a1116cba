#include "calculators/interest_calculator/interest_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "db/modules/master_dm.h"
#include "reports/records/report_catalogue.h"
#include "settings/config.h"
#include "settings/system_setup.h"
#include "shared/amount_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {
QString Q(const std::string& aText) { return QString::fromStdString(aText); }

bool EqualsIgnoreCase(const std::string& aLeft, const char* aRight) {
  return QString::fromStdString(aLeft).compare(QLatin1String(aRight), Qt::CaseInsensitive) == 0;
}

// Columns of account 1, then account 2 and the gain in full-page mode.
enum GridColumn { gcYear, gcRate, gcAnnual, gcAccum, gcBalance, gcRate2, gcAnnual2, gcAccum2, gcBalance2, gcGain, gcCount };

bool IncludeTaxRate() {
  TConfig* config = GetConfig();
  const TIntCalcSetup* setup = config ? config->Get<TIntCalcSetup>("IntCalc") : nullptr;
  return setup && setup->IncludeTaxRate();
}
}  // namespace

int TfrmChildInterest::ClassGetShortCut() { return static_cast<int>(Qt::CTRL | Qt::Key_I); }

const TCalculateFormClass& TfrmChildInterest::Class() {
  static const TCalculateFormClassOf<TfrmChildInterest> c("TfrmChildInterest");
  return c;
}

TfrmChildInterest::TfrmChildInterest(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  setObjectName("frmChildInterest");
  setWindowTitle("Interest Calculator");
  setProperty("helpContext", 1057);
  // Below the client header that the calculator base lays out.
  auto* outer = static_cast<QVBoxLayout*>(layout());
  auto* body = new QHBoxLayout;
  outer->addLayout(body);
  auto* values = new QGroupBox("Accumulation Values");
  values->setObjectName("grpValues");
  auto* form = new QFormLayout(values);
  body->addWidget(values);
  auto caption = [&](const std::string& aField, const std::string& aText, QWidget* aEditor) {
    auto* label = new QLabel(Q(aText));
    label->setObjectName(Q("cap" + aField));
    form->addRow(label, aEditor);
    FCaptions.emplace_back(aField, label);
  };
  auto number = [&](const std::string& aField, const std::string& aText, double aMin, double aMax, int aDecimals) {
    auto* edit = new QDoubleSpinBox;
    edit->setObjectName(Q("edt" + aField));
    edit->setRange(aMin, aMax);
    edit->setDecimals(aDecimals);
    caption(aField, aText, edit);
    FEditors.emplace_back(aField, edit);
    connect(edit, &QDoubleSpinBox::editingFinished, this, [this, aField, edit] {
      if (FLoading) return;
      StoreField(aField, edit->value());
      Calculate();
    });
  };
  auto list = [&](const std::string& aField, const std::string& aText) {
    auto* box = new QComboBox;
    box->setObjectName(Q("cb" + aField));
    caption(aField, aText, box);
    connect(box, &QComboBox::activated, this, [this, aField, box](int) {
      if (FLoading) return;
      StoreField(aField, box->currentData().toInt());
      Calculate();
    });
    return box;
  };
  FFundType = list("TYPEOFFUND_ID", "Type of Fund");
  for (int f = 0; f < kFundTypeCount; ++f) FFundType->addItem(Q(FundTypeName(static_cast<TIntCalcTypeOfFund>(f))), f);
  FCalcType = list("CALCULATION_ID", "Calculation Type");
  number("PRESENTVALUE", "Current Account Value", -999999999.99, 999999999.99, 2);
  number("INTERESTRATE", "Interest Rate", 0, 12, 4);
  number("NUMBEROFYEARS", "Number of Years", 0, 99.9999, 4);
  FDepType = list("DEPOSITTYPE_ID", "Type of Deposit");
  FPerYear = new QSpinBox;
  FPerYear->setObjectName("spnDEPOSITSAYEAR");
  FPerYear->setRange(0, 52);
  caption("DEPOSITSAYEAR", "Deposits per Year", FPerYear);
  connect(FPerYear, &QSpinBox::editingFinished, this, [this] {
    if (FLoading) return;
    StoreField("DEPOSITSAYEAR", FPerYear->value());
    Calculate();
  });
  number("AMOUNTOFDEPOSIT", "Deposit Amount", 0, 999999.99, 2);
  number("PERCENTOFINCOME", "Percent of Income to Deposit", 0, 100, 2);
  number("INCREASEINDEPOSIT", "Annual Increase", 0, 99999.99, 4);
  FTiming = list("DEPOSITSOCCUR_ID", "Deposits made at");
  FTiming->addItem("Beginning of Period", 0);
  FTiming->addItem("End of Period", 1);
  number("TAXRATE", "Tax Rate", 0, 50, 4);
  number("FUTUREVALUE", "Estimated Value", -999999999.99, 999999999.99, 2);
  FResult = new QLabel;
  FResult->setObjectName("lblResult");
  form->addRow(FResult);

  FDistGroup = new QGroupBox("Distribution Values");
  FDistGroup->setObjectName("grpDistValues");
  auto* distForm = new QFormLayout(FDistGroup);
  std::swap(form, distForm);
  number("INTERESTRATEDIST", "Interest Rate", 0, 12, 4);
  number("NUMBEROFYEARSDIST", "Number of Years", 0, 99.9999, 4);
  FDistPerYear = new QSpinBox;
  FDistPerYear->setObjectName("spnDEPOSITSAYEARDIST");
  FDistPerYear->setRange(1, 52);
  caption("DEPOSITSAYEARDIST", "Distributions per Year", FDistPerYear);
  connect(FDistPerYear, &QSpinBox::editingFinished, this, [this] {
    if (FLoading) return;
    StoreField("DEPOSITSAYEARDIST", FDistPerYear->value());
    Calculate();
  });
  number("AMOUNTOFDEPOSITDIST", "Distribution Amount", 0, 999999.99, 2);
  number("FUTUREVALUEDIST", "Final Account Value", -999999999.99, 999999999.99, 2);
  FDistSolve = list("DISTCALCFIELD_ID", "Calculate");
  FDistSolve->addItem(Q(DistSolveOptionName(icdcoPayment)), 0);
  FDistSolve->addItem(Q(DistSolveOptionName(icdcoFutureValue)), 1);
  FDistResult = new QLabel;
  FDistResult->setObjectName("lblDistResult");
  form->addRow(FDistResult);
  std::swap(form, distForm);
  body->addWidget(FDistGroup);

  auto* area = new QVBoxLayout;
  body->addLayout(area, 2);
  FError = new QLabel;
  FError->setObjectName("lblError");
  FError->setWordWrap(true);
  FError->hide();
  area->addWidget(FError);
  FGrid = new QTableWidget(0, gcCount);
  FGrid->setObjectName("grdYears");
  area->addWidget(FGrid);
  connect(FGrid, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) { GridCellEdited(aRow, aColumn); });
  auto* footer = new QHBoxLayout;
  FCarry = new QCheckBox("Ca&rry Values Down Column");
  FCarry->setObjectName("chkCarryValues");
  FFullPageBox = new QCheckBox("F&ull Page");
  FFullPageBox->setObjectName("chkFullPage");
  footer->addWidget(FCarry);
  footer->addWidget(FFullPageBox);
  area->addLayout(footer);
  connect(FFullPageBox, &QCheckBox::toggled, this, [this](bool aOn) { SetFullPage(aOn); });
}

TfrmChildInterest::~TfrmChildInterest() = default;

QLabel* TfrmChildInterest::Caption(const std::string& aField) const {
  for (const auto& [field, label] : FCaptions)
    if (field == aField) return label;
  return nullptr;
}

QDoubleSpinBox* TfrmChildInterest::Editor(const std::string& aField) const {
  for (const auto& [field, edit] : FEditors)
    if (field == aField) return edit;
  return nullptr;
}

TIntCalcTypeOfFund TfrmChildInterest::FundType() const {
  return static_cast<TIntCalcTypeOfFund>(std::clamp<std::int64_t>(FRecord->FieldByName("TYPEOFFUND_ID").AsInteger(), 0, 3));
}

TIntCalcCalculateInterestField TfrmChildInterest::SolvedField() const {
  return static_cast<TIntCalcCalculateInterestField>(
      std::clamp<std::int64_t>(FRecord->FieldByName("CALCULATION_ID").AsInteger(), 0, kCalcFieldCount - 1));
}

void TfrmChildInterest::LoadRecord(std::int64_t aClientID) {
  if (FRecord && FRecord->Active() && aClientID == FClientID) return;
  FClientID = aClientID;
  TDBAccess& db = GetMasterDM().DBAccess();
  FRecord = db.CreateDataset(nullptr, "InterestCalcInfo", "Client_Id=:Client_Id");
  FRecord->SetParam("Client_Id", aClientID);
  FRecord->Open();
  if (FRecord->IsEmpty()) {
    FRecord->Append();
    FRecord->FieldByName("INTERESTCALC_ID").SetAsInteger(db.GeneratorValue("GEN_INTERESTCALC_ID", 1));
    FRecord->FieldByName("CLIENT_ID").SetAsInteger(aClientID);
    FRecord->FieldByName("TYPEOFFUND_ID").SetAsInteger(tofFutureValue);
    FRecord->FieldByName("CALCULATION_ID").SetAsInteger(cifFutureValue);
    FRecord->Post();
  }
  // Every number left empty reads as 0.
  bool edited = false;
  for (int i = 0; i < FRecord->FieldCount(); ++i) {
    TDataSetField& field = FRecord->Fields(i);
    if (!field.IsNull() || EqualsIgnoreCase(field.FieldName(), "INTERESTCALC_ID") || EqualsIgnoreCase(field.FieldName(), "CLIENT_ID")) continue;
    if (!edited) FRecord->Edit();
    edited = true;
    field.SetAsFloat(0);
  }
  if (edited) FRecord->Post();
}

void TfrmChildInterest::LoadClient(bool& aContinue) {
  aContinue = true;
  LoadRecord(GetMasterDM().ClientID());
  FFullPageBox->setChecked(false);
  FillControls();
  Calculate();
}

void TfrmChildInterest::SaveClient() {
  if (FRecord && (FRecord->State() == TDataSetState::dsEdit || FRecord->State() == TDataSetState::dsInsert))
    FRecord->Post();
}

bool TfrmChildInterest::DataChanged() const {
  return FRecord && (FRecord->State() == TDataSetState::dsEdit || FRecord->State() == TDataSetState::dsInsert);
}

void TfrmChildInterest::StoreField(const std::string& aField, double aValue) {
  if (FRecord->State() == TDataSetState::dsBrowse) FRecord->Edit();
  TDataSetField& field = FRecord->FieldByName(aField);
  if (aField.find("_ID") != std::string::npos || aField.rfind("DEPOSITSAYEAR", 0) == 0)
    field.SetAsInteger(static_cast<std::int64_t>(std::llround(aValue)));
  else field.SetAsFloat(aValue);
  // A new kind of amounts starts without a yearly increase.
  if (aField == "DEPOSITTYPE_ID") FRecord->FieldByName("INCREASEINDEPOSIT").SetAsFloat(0);
}

void TfrmChildInterest::FillControls() {
  ++FLoading;
  for (const auto& [field, edit] : FEditors) edit->setValue(FRecord->FieldByName(field).AsFloat());
  FPerYear->setValue(static_cast<int>(FRecord->FieldByName("DEPOSITSAYEAR").AsInteger()));
  FDistPerYear->setValue(std::max<int>(1, static_cast<int>(FRecord->FieldByName("DEPOSITSAYEARDIST").AsInteger())));
  FFundType->setCurrentIndex(FundType());
  FTiming->setCurrentIndex(FRecord->FieldByName("DEPOSITSOCCUR_ID").AsInteger() == 1 ? 1 : 0);
  FDistSolve->setCurrentIndex(FRecord->FieldByName("DISTCALCFIELD_ID").AsInteger() == 1 ? 1 : 0);
  --FLoading;
  Relayout();
}

void TfrmChildInterest::Relayout() {
  ++FLoading;
  const TIntCalcTypeOfFund fund = FundType();
  const auto method = static_cast<TIntCalcDepIncMethod>(FRecord->FieldByName("DEPOSITTYPE_ID").AsInteger());
  const bool paycheck = method == dtPercentPaycheck;
  findChild<QGroupBox*>("grpValues")->setTitle(Q(GridCaption(fund, 6)));
  Caption("PRESENTVALUE")->setText(Q(PresentValueCaption(fund)));
  Caption("DEPOSITTYPE_ID")->setText(Q(TypeCaption(fund)));
  Caption("DEPOSITSAYEAR")->setText(Q(paycheck ? "Paychecks per Year" : PerYearCaption(fund)));
  Caption("AMOUNTOFDEPOSIT")->setText(Q(paycheck ? "Gross Paycheck Value" : AmountCaption(fund)));
  Caption("DEPOSITSOCCUR_ID")->setText(Q(GridCaption(fund, 0)));
  Caption("FUTUREVALUE")->setText(Q(GridCaption(fund, 4)));
  const char* kind = AmountKind(fund) == 0 ? "Deposit" : AmountKind(fund) == 1 ? "Distribution" : "Payment";
  Caption("INCREASEINDEPOSIT")->setText(
      Q(paycheck ? std::string("Annual Raise")
                 : Format("Annual Increase %s %s", {std::string(method == dtIncDollar ? "per" : "in"), std::string(kind)})));
  FDepType->clear();
  const int methods = fund == tofFutureValue || fund == tofAccumAndDist ? 4 : 3;
  for (int m = 0; m < methods; ++m)
    FDepType->addItem(Q(m == 0 ? LevelAmountName(fund) : IncreaseMethodName(static_cast<TIntCalcDepIncMethod>(m))), m);
  FDepType->setCurrentIndex(std::clamp(static_cast<int>(method), 0, methods - 1));
  FCalcType->clear();
  for (int f : {cifPresentValue, cifInterestRate, cifNumOfYears, cifNumDepPerYear, cifAmountOfDeposit, cifDepositInc,
                cifFutureValue}) {
    if (f == cifDepositInc && method != dtIncPercent && method != dtIncDollar) continue;
    FCalcType->addItem(Q(SolvedFieldName(fund, static_cast<TIntCalcCalculateInterestField>(f))), f);
  }
  FCalcType->setCurrentIndex(std::max(0, FCalcType->findData(static_cast<int>(SolvedField()))));
  const bool combined = fund == tofAccumAndDist;
  Caption("CALCULATION_ID")->setVisible(!combined);
  FCalcType->setVisible(!combined);
  FDistGroup->setVisible(combined);
  Caption("PERCENTOFINCOME")->setVisible(paycheck);
  Editor("PERCENTOFINCOME")->setVisible(paycheck);
  Caption("INCREASEINDEPOSIT")->setVisible(method != dtLevel);
  Editor("INCREASEINDEPOSIT")->setVisible(method != dtLevel);
  const bool tax = IncludeTaxRate();
  Caption("TAXRATE")->setVisible(tax);
  Editor("TAXRATE")->setVisible(tax);
  const TIntCalcCalculateInterestField solved = combined ? cifFutureValue : SolvedField();
  static const char* kSolvedEditors[] = {"PRESENTVALUE", "INTERESTRATE", "NUMBEROFYEARS", "FUTUREVALUE",
                                         "DEPOSITSAYEAR", "AMOUNTOFDEPOSIT", "INCREASEINDEPOSIT"};
  for (const auto& [field, edit] : FEditors)
    if (field == kSolvedEditors[solved]) edit->setEnabled(false);
    else if (std::string(field).find("DIST") == std::string::npos) edit->setEnabled(true);
  FPerYear->setEnabled(solved != cifNumDepPerYear);
  FFullPageBox->setEnabled(!combined);
  --FLoading;
}

void TfrmChildInterest::Calculate() {
  if (FLoading) return;
  Relayout();
  FError->hide();
  FCalcFailed = false;
  const TIntCalcTypeOfFund fund = FundType();
  TDBDataSet& r = *FRecord;
  const auto method = static_cast<TIntCalcDepIncMethod>(std::clamp<std::int64_t>(r.FieldByName("DEPOSITTYPE_ID").AsInteger(), 0, 3));
  const TIntCalcCalculateInterestField field = fund == tofAccumAndDist ? cifFutureValue : SolvedField();
  FCalc1 = TIntCalcClass();
  FCalc1.SetCalcType(fund == tofFutureValue || fund == tofAccumAndDist ? ictAccum : ictDist);
  FCalc1.SetIsLoan(fund == tofLoan);
  FCalc1.SetCurrentValue(r.FieldByName("PRESENTVALUE").AsFloat());
  FCalc1.SetIntRate(r.FieldByName("INTERESTRATE").AsFloat());
  FCalc1.SetNumYears(r.FieldByName("NUMBEROFYEARS").AsFloat());
  const int perYear = std::max<int>(0, static_cast<int>(r.FieldByName("DEPOSITSAYEAR").AsInteger()));
  FCalc1.SetDepPerYear(perYear);
  FCalc1.SetDepIncMethod(method);
  double amount = perYear > 0 || field == cifNumDepPerYear ? r.FieldByName("AMOUNTOFDEPOSIT").AsFloat() : 0;
  if (method == dtPercentPaycheck) amount = MoneyRound(amount * r.FieldByName("PERCENTOFINCOME").AsFloat() / 100);
  FCalc1.SetDepValue(amount);
  FCalc1.SetDepIncValue(r.FieldByName("INCREASEINDEPOSIT").AsFloat());
  FCalc1.SetDepOccur(r.FieldByName("DEPOSITSOCCUR_ID").AsInteger() == 1 ? doEndOfPeriod : doBeginningOfPeriod);
  FCalc1.SetTaxRate(IncludeTaxRate() ? r.FieldByName("TAXRATE").AsFloat() : 0);
  FCalc1.SetFutureValue(r.FieldByName("FUTUREVALUE").AsFloat());
  std::string message;
  const double result = FCalc1.CalcField(field, message);
  const std::string name = SolvedFieldName(fund, field);
  if (message.empty()) {
    static const char* kColumns[] = {"PRESENTVALUE", "INTERESTRATE", "NUMBEROFYEARS", "FUTUREVALUE",
                                     "DEPOSITSAYEAR", "AMOUNTOFDEPOSIT", "INCREASEINDEPOSIT"};
    ++FLoading;
    const double stored = field == cifInterestRate || field == cifNumOfYears ? RoundToDecimals(result, 4) : result;
    StoreField(kColumns[field], stored);
    if (field != cifFutureValue) StoreField("FUTUREVALUE", FCalc1.FutureValue());
    const bool money = field == cifPresentValue || field == cifAmountOfDeposit || field == cifFutureValue ||
                       (field == cifDepositInc && method == dtIncDollar);
    const std::string shown = money ? Format("%m", {stored})
                              : field == cifNumDepPerYear ? Format("%d", {static_cast<int>(stored)})
                              : field == cifNumOfYears    ? TrimmedValue(stored, 4)
                                                          : TrimmedPercent(stored, 4);
    FResult->setText(Q("Calculated " + name + ": " + shown));
    --FLoading;
    FillControls();
  } else {
    FCalcFailed = true;
    FError->setText(Q("Calculation Error\n" + message));
    FError->show();
    FResult->setText(Q("Calculated " + name + ": N/A"));
  }
  if (fund == tofAccumAndDist && !FCalcFailed) {
    FDistCalc = TIntCalcClass();
    FDistCalc.SetCalcType(ictDist);
    FDistCalc.SetCurrentValue(FCalc1.FutureValue());
    FDistCalc.SetIntRate(r.FieldByName("INTERESTRATEDIST").AsFloat());
    FDistCalc.SetNumYears(r.FieldByName("NUMBEROFYEARSDIST").AsFloat());
    FDistCalc.SetDepPerYear(std::max<int>(1, static_cast<int>(r.FieldByName("DEPOSITSAYEARDIST").AsInteger())));
    FDistCalc.SetDepValue(r.FieldByName("AMOUNTOFDEPOSITDIST").AsFloat());
    FDistCalc.SetFutureValue(r.FieldByName("FUTUREVALUEDIST").AsFloat());
    const bool solveFuture = r.FieldByName("DISTCALCFIELD_ID").AsInteger() == icdcoFutureValue;
    const double dist = FDistCalc.CalcField(solveFuture ? cifFutureValue : cifAmountOfDeposit, message);
    if (message.empty()) {
      FDistResult->setText(Q("Calculated " + DistSolveOptionName(solveFuture ? icdcoFutureValue : icdcoPayment) + ": " +
                             Format("%m", {dist})));
    } else {
      FCalcFailed = true;
      FError->setText(Q("Error in Distribution Calculation\n" + message));
      FError->show();
    }
  }
  if (FFullPageBox->isChecked()) SetFullPage(true);
  else FillGrid();
}

void TfrmChildInterest::SetFullPage(bool aOn) {
  if (aOn) {
    FCalc2.Assign(FCalc1);
    FCalc2.CalcDeposits(false, false);
  }
  FillGrid();
}

void TfrmChildInterest::FillGrid() {
  ++FLoading;
  const TIntCalcTypeOfFund fund = FundType();
  const bool two = FFullPageBox->isChecked();
  FGrid->setHorizontalHeaderLabels({"Year", "Interest Rate", Q(GridCaption(fund, 1)), Q(GridCaption(fund, 3)),
                                    "Balance", "Interest Rate", Q(GridCaption(fund, 1)), Q(GridCaption(fund, 3)),
                                    "Balance", "Account  #1 Gain"});
  for (int c = gcRate2; c < gcCount; ++c) FGrid->setColumnHidden(c, !two);
  const TIntCalcDeposits& years = FCalc1.Years();
  const bool withDist = fund == tofAccumAndDist && FDistCalc.Years().Count() > 1;
  const int distRows = withDist ? FDistCalc.Years().Count() - 1 : 0;
  FGrid->setRowCount(years.Count() + (withDist ? distRows + 1 : 0));
  auto cell = [this](int aRow, int aColumn, const std::string& aText, bool aEditable = false, bool aBold = false) {
    auto* item = new QTableWidgetItem(Q(aText));
    if (!aEditable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    if (aBold) {
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
    }
    FGrid->setItem(aRow, aColumn, item);
  };
  for (int i = 0; i < years.Count(); ++i) {
    const TIntCalcDeposit& y = years.Items(i);
    cell(i, gcBalance, Format("%m", {y.EndBalance()}));
    if (two && i < FCalc2.Years().Count()) {
      cell(i, gcBalance2, Format("%m", {FCalc2.Years().Items(i).EndBalance()}));
      cell(i, gcGain, Format("%m", {y.EndBalance() - FCalc2.Years().Items(i).EndBalance()}));
    }
    if (i == 0) continue;
    cell(i, gcYear, std::to_string(y.Number()));
    cell(i, gcRate, FormatFloat("0.0000", y.ROR()), fund != tofAccumAndDist, y.InterestChanged());
    cell(i, gcAnnual, y.AllowDeposit() || y.AnnualDep() != 0 ? Format("%m", {y.AnnualDep()}) : std::string("N/A"));
    cell(i, gcAccum, Format("%m", {y.AccumDep()}));
    if (two && i < FCalc2.Years().Count()) {
      const TIntCalcDeposit& y2 = FCalc2.Years().Items(i);
      cell(i, gcRate2, FormatFloat("0.0000", y2.ROR()));
      cell(i, gcAnnual2, Format("%m", {y2.AnnualDep()}));
      cell(i, gcAccum2, Format("%m", {y2.AccumDep()}));
    }
  }
  if (withDist) {
    const int marker = years.Count();
    cell(marker, gcYear, "Distributions");
    for (int i = 1; i <= distRows; ++i) {
      const TIntCalcDeposit& y = FDistCalc.Years().Items(i);
      cell(marker + i, gcYear, std::to_string(y.Number()));
      cell(marker + i, gcAnnual, Format("%m", {y.AnnualDep()}));
      cell(marker + i, gcAccum, Format("%m", {y.AccumDep()}));
      cell(marker + i, gcBalance, Format("%m", {y.EndBalance()}));
    }
  }
  --FLoading;
}

void TfrmChildInterest::GridCellEdited(int aRow, int aColumn) {
  if (FLoading || aColumn != gcRate || aRow < 1 || aRow >= FCalc1.Years().Count()) return;
  bool ok = false;
  const double rate = FGrid->item(aRow, aColumn)->text().toDouble(&ok);
  if (ok) EditYearRate(aRow, rate);
}

void TfrmChildInterest::EditYearRate(int aYear, double aRate) {
  TIntCalcDeposits& years = FCalc1.Years();
  if (aYear < 1 || aYear >= years.Count()) return;
  const int last = FCarry->isChecked() ? years.Count() - 1 : aYear;
  for (int y = aYear; y <= last; ++y) years.Items(y).SetROR(aRate);
  FCalc1.CalcFromYears();
  FillGrid();
}

std::string TfrmChildInterest::ReportType() const {
  return FRecord && FundType() == tofAccumAndDist ? "INTCALCAD" : "INTCALC";
}

std::string TfrmChildInterest::CoverTitle() const {
  static const char* k[] = {"Hypothetical Accumulation Report", "Hypothetical Distribution Report",
                            "Hypothetical Loan Report", "Hypothetical Accum. & Dist. Report"};
  return FRecord ? k[FundType()] : k[0];
}

bool TfrmChildInterest::PrintAvailable() const { return !FCalcFailed; }

void TfrmChildInterest::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(),
               std::string("Interest Calculator") + (FFullPageBox->isChecked() ? ", 2 Accounts" : ", 1 Account"));
}

TKIVUReportEnabled TfrmChildInterest::GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                                      std::string& aReportName, std::vector<std::string>& aProperties) {
  (void)aCategory, (void)aProperties;
  if (aReportType != ReportType()) return treFalse;
  const TIntCalcTypeOfFund fund = FundType();
  if (fund != tofFutureValue) {
    if (aReportName == "Present Value") aReportName = GridCaption(fund, 5);
    else if (aReportName == "Chart") aReportName += GridCaption(fund, 5);
  }
  return treTrue;
}

}  // namespace kivu
