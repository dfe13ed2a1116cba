#include "calculators/annuity_comparison/annuity_comparison_window.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "calculators/annuity_comparison/model/annuity_comp_dm.h"
#include "calculators/lump_sum_transfer/model/rollover_values.h"
#include "datamodules/master_dm.h"
#include "reports/records/report_catalogue.h"
#include "shared/text_utils.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

const char* const kResultCaptions[] = {"Annuity Rate", "Interest Rate", "Monthly Payout", "Total Payout"};

}  // namespace

const TCalculateFormClass& TfrmChildAnnuityComp::Class() {
  static const TCalculateFormClassOf<TfrmChildAnnuityComp> cls("TfrmChildAnnuityComp");
  return cls;
}

TfrmChildAnnuityComp::TfrmChildAnnuityComp(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner), FdmAnnComp(std::make_unique<TdmAnnComp>(GetMasterDM().DBAccess())) {
  ++FLoading;
  setWindowTitle(QStringLiteral("Annuity Comparison"));
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  auto* body = new QWidget(this);
  auto* v = new QVBoxLayout(body);
  auto* funds = new QHBoxLayout;
  funds->addWidget(BuildFund(body, 0));
  funds->addWidget(BuildFund(body, 1));
  v->addLayout(funds);
  FCopyTransfer = new QPushButton(QStringLiteral("Copy Lump Sum Transfer Information"), body);
  connect(FCopyTransfer, &QPushButton::clicked, this, [this] { CopyTransfer(); });
  v->addWidget(FCopyTransfer, 0, Qt::AlignLeft);
  auto* note = new QLabel(
      QStringLiteral("* The interest rate of an annuitized fund can be solved only when its total payout exceeds its "
                     "value less its final value."),
      body);
  note->setWordWrap(true);
  v->addWidget(note);
  v->addStretch();
  layout->addWidget(body, 1);
  // The one listener of the lump-sum transfer result while this window is open.
  RolloverValues().OnChange = [this] { Refresh(); };
  --FLoading;
  Refresh();
}

TfrmChildAnnuityComp::~TfrmChildAnnuityComp() { RolloverValues().OnChange = nullptr; }

QWidget* TfrmChildAnnuityComp::BuildFund(QWidget* aParent, int aFund) {
  auto* group = new QGroupBox(aFund == 0 ? QStringLiteral("Fund #1") : QStringLiteral("Fund #2"), aParent);
  auto* form = new QFormLayout(group);
  TFundEdits& f = FFunds[aFund];
  f.Name = new QLineEdit(group);
  f.Name->setMaxLength(static_cast<int>(kAnnuityCompMaxNameLength));
  connect(f.Name, &QLineEdit::editingFinished, this, [this, aFund] { EditExited(aFund); });
  form->addRow(QStringLiteral("Name"), f.Name);
  auto* type = new QWidget(group);
  auto* typeRow = new QHBoxLayout(type);
  typeRow->setContentsMargins(0, 0, 0, 0);
  f.Annuitize = new QRadioButton(QStringLiteral("Annuitize"), type);
  f.InterestBearing = new QRadioButton(QStringLiteral("Interest Bearing"), type);
  auto* buttons = new QButtonGroup(type);
  buttons->addButton(f.Annuitize);
  buttons->addButton(f.InterestBearing);
  typeRow->addWidget(f.Annuitize);
  typeRow->addWidget(f.InterestBearing);
  f.Annuitize->setChecked(true);
  connect(f.InterestBearing, &QRadioButton::toggled, this, [this, aFund] { FundTypeChosen(aFund); });
  form->addRow(QStringLiteral("Type of Fund"), type);
  f.Value = new kui::CurrencyEdit(group);
  f.Value->Properties().MinValue = Currency(0);
  f.Value->Properties().MaxValue = Currency(kAnnuityCompMaxValue);
  f.Value->Properties().DisplayFormat = "$,0;($,0)";
  form->addRow(QStringLiteral("Value"), f.Value);
  f.Rate = new kui::SpinEdit(group);
  f.Rate->Properties().MinValue = 0;
  f.Rate->Properties().IsInteger = false;
  f.RateCaption = new QLabel(QStringLiteral("Annuity Rate"), group);
  form->addRow(f.RateCaption, f.Rate);
  f.Term = new kui::SpinEdit(group);
  f.Term->Properties().MinValue = 1;
  f.Term->Properties().MaxValue = kAnnuityCompMaxTerm;
  form->addRow(QStringLiteral("Term"), f.Term);
  f.FinalValue = new kui::CurrencyEdit(group);
  f.FinalValue->Properties().MinValue = Currency(0);
  f.FinalValue->Properties().MaxValue = Currency(kAnnuityCompMaxFinalValue);
  f.FinalValue->Properties().DisplayFormat = "$,0;($,0)";
  form->addRow(QStringLiteral("Final Value"), f.FinalValue);
  for (kui::ValueEdit* e : std::initializer_list<kui::ValueEdit*>{f.Value, f.Rate, f.Term, f.FinalValue})
    connect(e, &kui::ValueEdit::exited, this, [this, aFund] { EditExited(aFund); });
  for (int i = 0; i < 4; ++i) {
    f.Results[i] = new QLabel(QStringLiteral("N/A"), group);
    f.Results[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->addRow(QString::fromUtf8(kResultCaptions[i]), f.Results[i]);
  }
  return group;
}

// ---- the record ----

void TfrmChildAnnuityComp::LoadClient(bool& aContinue) {
  ++FLoading;
  FRecord = FdmAnnComp->LoadClient(GetMasterDM().ClientID());
  FillControls();
  FDataChanged = false;
  --FLoading;
  Refresh();
  FFunds[0].Name->setFocus();
  aContinue = true;
}

void TfrmChildAnnuityComp::SaveClient() {
  if (!FDataChanged) return;
  FdmAnnComp->SaveClient(GetMasterDM().ClientID(), FRecord);
  FDataChanged = false;
}

void TfrmChildAnnuityComp::FillControls() {
  ++FLoading;
  for (int k = 0; k < 2; ++k) {
    const TAnnuityCompFund& fund = FRecord.Funds[k];
    TFundEdits& f = FFunds[k];
    f.Name->setText(QString::fromStdString(fund.Name));
    (fund.Inputs.InterestBearing ? f.InterestBearing : f.Annuitize)->setChecked(true);
    f.Value->SetValue(Currency(fund.Inputs.Value));
    f.Rate->SetValue(fund.Inputs.Rate);
    f.Term->SetValue(fund.Inputs.Term);
    f.FinalValue->SetValue(Currency(fund.Inputs.FinalValue));
  }
  --FLoading;
}

bool TfrmChildAnnuityComp::StoreEdits() {
  const TAnnuityCompRecord before = FRecord;
  for (int k = 0; k < 2; ++k) {
    TAnnuityCompFund& fund = FRecord.Funds[k];
    const TFundEdits& f = FFunds[k];
    fund.Name = f.Name->text().toStdString();
    fund.Inputs.InterestBearing = f.InterestBearing->isChecked();
    fund.Inputs.Value = f.Value->Value().value_or(Currency()).ToDouble();
    fund.Inputs.Rate = f.Rate->Value().value_or(0);
    fund.Inputs.Term = static_cast<int>(f.Term->Value().value_or(0));
    fund.Inputs.FinalValue = f.FinalValue->Value().value_or(Currency()).ToDouble();
  }
  return !(FRecord == before);
}

void TfrmChildAnnuityComp::EditExited(int aFund) {
  if (FLoading) return;
  if (StoreEdits()) FDataChanged = true;
  AnnuityCalc(aFund);
}

// A fund of the other type starts again from no rate.
void TfrmChildAnnuityComp::FundTypeChosen(int aFund) {
  if (FLoading) return;
  FDataChanged = true;
  ++FLoading;
  FFunds[aFund].Rate->SetValue(0);
  --FLoading;
  StoreEdits();
  Refresh();
}

void TfrmChildAnnuityComp::CopyTransfer() {
  const TRolloverValues& values = RolloverValues();
  if (!values.ROActive()) return;
  ++FLoading;
  FFunds[0].Name->setText(QString::fromStdString(values.FFund1Name.substr(0, kAnnuityCompMaxNameLength)));
  FFunds[0].Value->SetValue(Currency(values.FFund1Value));
  FFunds[1].Name->setText(QString::fromStdString(values.FFund2Name.substr(0, kAnnuityCompMaxNameLength)));
  FFunds[1].Value->SetValue(Currency(values.FFund2Value));
  --FLoading;
  if (StoreEdits()) FDataChanged = true;
  Refresh();
}

// ---- the figures ----

void TfrmChildAnnuityComp::AnnuityCalc(int aFund) {
  const TAnnuityFundResult result = kivu::AnnuityCalc(FRecord.Funds[aFund].Inputs);
  const TAnnuityFundTexts screen = AnnuityFundTexts(result, aFund + 1, true);
  FTexts[aFund] = AnnuityFundTexts(result, aFund + 1, false);
  const std::string* texts[] = {&screen.AnnuityRate, &screen.InterestRate, &screen.MonthlyPayout,
                                &screen.TotalPayout};
  for (int i = 0; i < 4; ++i) FFunds[aFund].Results[i]->setText(QString::fromStdString(Trim(*texts[i])));
}

void TfrmChildAnnuityComp::Refresh() {
  for (int k = 0; k < 2; ++k) {
    TFundEdits& f = FFunds[k];
    const bool interest = f.InterestBearing->isChecked();
    f.RateCaption->setText(interest ? QStringLiteral("Interest Rate") : QStringLiteral("Annuity Rate"));
    kui::SpinProperties& p = f.Rate->Properties();
    p.DisplayFormat = interest ? ",0.0000%" : ",0.0000";
    p.MaxValue = AnnuityCompRateMax(interest);
    // A rate above the type's maximum is brought down to it.
    if (f.Rate->Value().value_or(0) > *p.MaxValue) {
      ++FLoading;
      f.Rate->SetValue(*p.MaxValue);
      --FLoading;
      if (StoreEdits()) FDataChanged = true;
    } else {
      ++FLoading;
      f.Rate->SetValue(f.Rate->Value());
      --FLoading;
    }
    AnnuityCalc(k);
  }
  FCopyTransfer->setEnabled(RolloverValues().ROActive());
}

// ---- printing ----

void TfrmChildAnnuityComp::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "Annuity Compare");
}

void TfrmChildAnnuityComp::GetReportInfo(TKIVUCalculatorReports& aReports) { aReports.Add(this, ReportType(), "Annuity Comparison"); }

TKIVUReportEnabled TfrmChildAnnuityComp::GetEnableReport(const std::string& aReportType, const std::string&, std::string&,
                                        std::vector<std::string>&) {
  return SameText(aReportType, ReportType()) ? treTrue : treFalse;
}

bool TfrmChildAnnuityComp::PreparePrint() {
  if (MasterDMCreated()) GetMasterDM().SetReportCaption(GetReportCaption());
  // What the edits hold now, also an edit not yet left.
  if (StoreEdits()) FDataChanged = true;
  FReportData.PreparePrint();
  return true;
}

void TfrmChildAnnuityComp::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus,
                                       TPrintGetCancel aGetPrintCancelled, TKIVUReportInfoProc aGetReportInfo) {
  TCalculateForm::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  if (MasterDMCreated()) GetMasterDM().SetReportCaption(GetReportCaption());
}

void TfrmChildAnnuityComp::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FReportData.Pipelines()) aPipelines.Add(*pipeline);
}

}  // namespace kivu
