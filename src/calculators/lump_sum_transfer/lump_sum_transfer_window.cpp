#include "calculators/lump_sum_transfer/lump_sum_transfer_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/lump_sum_transfer/model/rollover_dm.h"
#include "calculators/lump_sum_transfer/model/rollover_values.h"
#include "datamodules/master_dm.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

const char* const kMoneyFormat = "$,0.00;($,0.00)";
const char* const kRateFormat = ",0.00%;-,0.00%";

QFormLayout* Form(QGroupBox* aGroup) { return static_cast<QFormLayout*>(aGroup->layout()); }

QGroupBox* Group(QWidget* aParent, const char* aCaption) {
  auto* group = new QGroupBox(QString::fromUtf8(aCaption), aParent);
  group->setLayout(new QFormLayout);
  return group;
}

std::string MoneyText(double aValue) { return FormatFloat("$,0.00;-$,0.00", aValue); }

}  // namespace

const TCalculateFormClass& TfrmChildRollover::Class() {
  static const TCalculateFormClassOf<TfrmChildRollover> cls("TfrmChildRollover");
  return cls;
}

int TfrmChildRollover::ClassGetShortCut() { return static_cast<int>(Qt::CTRL | Qt::Key_R); }

TfrmChildRollover::TfrmChildRollover(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner), FdmRollover(std::make_unique<TdmRollover>(GetMasterDM().DBAccess())) {
  ++FLoading;
  setWindowTitle(QStringLiteral("Rollover"));
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  auto* body = new QWidget(this);
  auto* row = new QHBoxLayout(body);
  auto* scroll = new QScrollArea(body);
  scroll->setWidgetResizable(true);
  scroll->setWidget(BuildInputs(scroll));
  row->addWidget(scroll, 2);
  row->addWidget(BuildResults(body), 3);
  layout->addWidget(body, 1);
  --FLoading;
}

TfrmChildRollover::~TfrmChildRollover() = default;

kui::SpinEdit* TfrmChildRollover::Number(QWidget* aParent, double aMin, double aMax, bool aInteger,
                                         const char* aFormat) {
  auto* e = new kui::SpinEdit(aParent);
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = aInteger;
  e->Properties().DisplayFormat = aFormat;
  connect(e, &kui::ValueEdit::exited, this, [this, e] { EditExited(e); });
  return e;
}

kui::CurrencyEdit* TfrmChildRollover::Money(QWidget* aParent, double aMax) {
  auto* e = new kui::CurrencyEdit(aParent);
  e->Properties().MinValue = Currency(0);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = kMoneyFormat;
  connect(e, &kui::ValueEdit::exited, this, [this, e] { EditExited(e); });
  return e;
}

QWidget* TfrmChildRollover::BuildInputs(QWidget* aParent) {
  auto* panel = new QWidget(aParent);
  auto* v = new QVBoxLayout(panel);
  QGroupBox* deposits = Group(panel, "Deposits");
  FYears = Number(deposits, 1, kRolloverMaxYears, true, "");
  FDepPerYear = Number(deposits, 1, kRolloverMaxDepPerYear, true, "");
  FDepAmount = Money(deposits, kRolloverMaxAmount);
  Form(deposits)->addRow(QStringLiteral("Number of Years"), FYears);
  Form(deposits)->addRow(QStringLiteral("Number of Deposits per Year"), FDepPerYear);
  Form(deposits)->addRow(QStringLiteral("Deposit Amount"), FDepAmount);
  v->addWidget(deposits);
  for (int k = 0; k < 2; ++k) {
    QGroupBox* group = Group(panel, k == 0 ? "Account #1" : "Account #2");
    TAccountEdits& a = FAccounts[k];
    a.Name = new QLineEdit(group);
    a.Name->setMaxLength(static_cast<int>(kRolloverMaxNameLength));
    connect(a.Name, &QLineEdit::editingFinished, this, [this, k] { EditExited(FAccounts[k].Name); });
    a.Initial = Money(group, kRolloverMaxAmount);
    a.Rate = Number(group, 0, kRolloverMaxRate, false, kRateFormat);
    a.BonusType = new QComboBox(group);
    for (int t = rbtNone; t <= rbtDollar; ++t)
      a.BonusType->addItem(QString::fromUtf8(RolloverBonusTypeName(static_cast<TRolloverBonusType>(t))), t);
    connect(a.BonusType, &QComboBox::activated, this, [this, k] {
      if (FLoading) return;
      StoreEdits();
      ApplyBonusType(k);
      StoreEdits();
      FDataChanged = true;
      CalculateTransfer();
    });
    a.BonusValue = Number(group, 0, 0, false, "");
    a.BonusTerm = Number(group, 0, kRolloverMaxBonusTerm, true, "");
    a.DollarFee = Money(group, kRolloverMaxAmount);
    a.PercentFee = Number(group, 0, 100, false, kRateFormat);
    QFormLayout* f = Form(group);
    f->addRow(QStringLiteral("Account Name"), a.Name);
    f->addRow(QStringLiteral("Initial Value"), a.Initial);
    f->addRow(QStringLiteral("Interest Rate"), a.Rate);
    f->addRow(QStringLiteral("Bonus Type"), a.BonusType);
    f->addRow(QStringLiteral("Bonus Value"), a.BonusValue);
    f->addRow(QStringLiteral("Term of Bonus"), a.BonusTerm);
    f->addRow(QStringLiteral("Annual Dollar Fee"), a.DollarFee);
    f->addRow(QStringLiteral("Annual Percent Fee"), a.PercentFee);
    if (k == 0) {
      FSurrenderPercent = Number(group, 0, 100, false, kRateFormat);
      FSurrenderDollar = Money(group, kRolloverMaxAmount);
      f->addRow(QStringLiteral("% Surrender Fee"), FSurrenderPercent);
      f->addRow(QStringLiteral("$ Surrender Fee"), FSurrenderDollar);
    }
    v->addWidget(group);
  }
  v->addStretch();
  return panel;
}

QWidget* TfrmChildRollover::BuildResults(QWidget* aParent) {
  auto* tabs = new QTabWidget(aParent);
  FGrid = new QTableWidget(tabs);
  FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FGrid->setColumnCount(5);
  FGrid->setHorizontalHeaderLabels(
      {"Year", "Total Deposit", "Fund 1 Value", "Fund 2 Value", "Fund 2 Over Fund 1"});
  FGrid->verticalHeader()->hide();
  tabs->addTab(FGrid, QStringLiteral("Calculations"));
  FChart = new kui::charts::ChartView(tabs);
  FChart->setObjectName(QStringLiteral("chtTransfer"));
  kui::charts::Chart& chart = FChart->chart();
  TChartConfig::ConfigChart(chart, false);
  chart.Axis(kui::charts::AxisId::Bottom).TitleText = QStringLiteral("Accumulation Years");
  chart.Axis(kui::charts::AxisId::Left).TitleText = QStringLiteral("Hypothetical Account Value");
  chart.Axis(kui::charts::AxisId::Left).LabelsFormat = QStringLiteral("$#,##0");
  chart.Style().Legend.Alignment = kui::charts::LegendAlignment::Bottom;
  chart.Style().Border.Visible = false;
  chart.Style().Frame.Visible = false;
  for (const QColor& color : {QColor(0, 84, 147), QColor(214, 122, 0)}) {
    kui::charts::Series& s = chart.AddSeries(kui::charts::SeriesKind::Line);
    s.Color = color;
  }
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  tabs->addTab(FChart, QStringLiteral("Chart"));
  return tabs;
}

// ---- the record ----

void TfrmChildRollover::LoadClient(bool& aContinue) {
  FRecord = FdmRollover->LoadClient(GetMasterDM().ClientID());
  FDataChanged = false;
  FillControls();
  CalculateTransfer();
  aContinue = true;
}

void TfrmChildRollover::SaveClient() {
  if (!FDataChanged) return;
  FdmRollover->SaveClient(GetMasterDM().ClientID(), FRecord);
  FDataChanged = false;
}

void TfrmChildRollover::FillControls() {
  ++FLoading;
  const TRolloverInputs& in = FRecord.Inputs;
  FYears->SetValue(in.NumberOfYears);
  FDepPerYear->SetValue(in.DepPerYear);
  FDepAmount->SetValue(Currency(in.DepAmount));
  for (int k = 0; k < 2; ++k) {
    const TRolloverAccountInputs& a = in.Accounts[k];
    TAccountEdits& e = FAccounts[k];
    e.Name->setText(QString::fromStdString(a.Name));
    e.Initial->SetValue(Currency(a.InitialValue));
    e.Rate->SetValue(a.InterestRate);
    e.BonusType->setCurrentIndex(e.BonusType->findData(static_cast<int>(a.BonusType)));
    ApplyBonusType(k);
    e.BonusValue->SetValue(a.BonusValue);
    e.BonusTerm->SetValue(a.BonusTerm);
    e.DollarFee->SetValue(Currency(a.AnnualDollarFee));
    e.PercentFee->SetValue(a.AnnualPercentFee);
  }
  FSurrenderPercent->SetValue(FRecord.SurrenderPercent1);
  FSurrenderDollar->SetValue(Currency(FRecord.SurrenderDollar1));
  --FLoading;
}

// The bonus edits follow the account's bonus type: a percent on premiums
// or interest for a term, or dollars once with no term.
void TfrmChildRollover::ApplyBonusType(int aAccount) {
  TAccountEdits& e = FAccounts[aAccount];
  const auto type = static_cast<TRolloverBonusType>(e.BonusType->currentData().toInt());
  const double max = RolloverBonusMax(type);
  kui::SpinProperties& p = e.BonusValue->Properties();
  p.MaxValue = max;
  p.DisplayFormat = type == rbtDollar ? "$,0.00" : ",0.0000%";
  p.IsInteger = false;
  e.BonusValue->setEnabled(type != rbtNone);
  e.BonusTerm->setEnabled(type == rbtPremium || type == rbtInterest);
  ++FLoading;
  if (type == rbtNone) e.BonusValue->SetValue(0);
  else if (e.BonusValue->Value().value_or(0) > max) e.BonusValue->SetValue(max);
  else e.BonusValue->SetValue(e.BonusValue->Value().value_or(0));
  if (!e.BonusTerm->isEnabled()) e.BonusTerm->SetValue(0);
  --FLoading;
}

bool TfrmChildRollover::StoreEdits() {
  const TRolloverRecord before = FRecord;
  TRolloverInputs& in = FRecord.Inputs;
  in.NumberOfYears = static_cast<int>(FYears->Value().value_or(1));
  in.DepPerYear = static_cast<int>(FDepPerYear->Value().value_or(1));
  in.DepAmount = FDepAmount->Value().value_or(Currency()).ToDouble();
  for (int k = 0; k < 2; ++k) {
    TRolloverAccountInputs& a = in.Accounts[k];
    const TAccountEdits& e = FAccounts[k];
    a.Name = e.Name->text().toStdString();
    a.InitialValue = e.Initial->Value().value_or(Currency()).ToDouble();
    a.InterestRate = e.Rate->Value().value_or(0);
    a.BonusType = static_cast<TRolloverBonusType>(e.BonusType->currentData().toInt());
    a.BonusValue = e.BonusValue->Value().value_or(0);
    a.BonusTerm = static_cast<int>(e.BonusTerm->Value().value_or(0));
    a.AnnualDollarFee = e.DollarFee->Value().value_or(Currency()).ToDouble();
    a.AnnualPercentFee = e.PercentFee->Value().value_or(0);
  }
  FRecord.SurrenderPercent1 = FSurrenderPercent->Value().value_or(0);
  FRecord.SurrenderDollar1 = FSurrenderDollar->Value().value_or(Currency()).ToDouble();
  return !(FRecord == before);
}

void TfrmChildRollover::EditExited(QWidget* aEditor) {
  if (FLoading) return;
  if (!StoreEdits()) return;
  FDataChanged = true;
  // The money moved into account #2 is account #1's less its surrender fees.
  if (aEditor == FAccounts[0].Initial || aEditor == FSurrenderPercent || aEditor == FSurrenderDollar) {
    TRolloverAccountInputs& second = FRecord.Inputs.Accounts[1];
    second.InitialValue = std::max(0.0, TransferValue(FRecord.Inputs.Accounts[0].InitialValue,
                                                      FRecord.SurrenderPercent1, FRecord.SurrenderDollar1));
    ++FLoading;
    FAccounts[1].Initial->SetValue(Currency(second.InitialValue));
    --FLoading;
  }
  CalculateTransfer();
}

// ---- the projection ----

void TfrmChildRollover::CalculateTransfer() {
  FRows = kivu::CalculateTransfer(FRecord.Inputs);
  FillGrid();
  FillChart();
  Publish();
}

void TfrmChildRollover::FillGrid() {
  FGrid->setRowCount(static_cast<int>(FRows.size()));
  for (int i = 0; i < static_cast<int>(FRows.size()); ++i) {
    const TRolloverRow& r = FRows[static_cast<std::size_t>(i)];
    const std::string cells[] = {std::to_string(r.Year), MoneyText(r.TtlDep), MoneyText(r.Fund1Value),
                                 MoneyText(r.Fund2Value), MoneyText(r.Fund2Gain)};
    for (int c = 0; c < 5; ++c) {
      auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (r.Highlight) item->setBackground(QColor(255, 255, 0));
      if (c == 4 && r.Fund2Gain < 0) item->setForeground(QColor(255, 0, 0));
      FGrid->setItem(i, c, item);
    }
  }
}

void TfrmChildRollover::FillChart() {
  kui::charts::Chart& chart = FChart->chart();
  for (int k = 0; k < 2; ++k) {
    kui::charts::Series& s = chart.SeriesAt(k);
    s.Clear();
    s.Title = QString::fromStdString(FRecord.Inputs.Accounts[k].Name);
    s.AddXY(0, FAccounts[k].Initial->Value().value_or(Currency()).ToDouble());
    for (const TRolloverRow& r : FRows) s.AddXY(r.Year, k == 0 ? r.Fund1Value : r.Fund2Value);
  }
  chart.Invalidate();
}

void TfrmChildRollover::Publish() {
  TRolloverValues& values = RolloverValues();
  if (FRows.empty()) {
    values.SetROActive(false);
    return;
  }
  values.UpdateValues(FRecord.Inputs.Accounts[0].Name, FRecord.Inputs.Accounts[1].Name, FRows.back().Fund1Value,
                      FRows.back().Fund2Value);
}

// ---- printing ----

void TfrmChildRollover::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "Lump Sum Transfer");
}

void TfrmChildRollover::GetReportInfo(TKIVUCalculatorReports& aReports) { aReports.Add(this, ReportType(), "Lump Sum Transfer"); }

TKIVUReportEnabled TfrmChildRollover::GetEnableReport(const std::string& aReportType, const std::string&, std::string&,
                                        std::vector<std::string>&) {
  return SameText(aReportType, ReportType()) ? treTrue : treFalse;
}

bool TfrmChildRollover::PreparePrint() {
  FReportData.PreparePrint();
  return true;
}

void TfrmChildRollover::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FReportData.Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmChildRollover::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  TKIVUReportGraphic* graphic = aRGL.ByName("RolloverImage");
  if (!graphic) return;
  kui::charts::Chart& chart = FChart->chart();
  const auto printColours = [](kui::charts::Chart& aChart) { TChartConfig::ConfigureChartColors(cctPrinting, aChart); };
  // The chart puts its own style back after drawing; the colours of the
  // screen are applied again all the same, and the view redraws once the
  // report has its picture.
  if (graphic->UseBitmap()) graphic->Bitmap() = chart.ToBitmap(graphic->Rect().size(), false, printColours);
  else graphic->Metafile() = chart.ToMetafile(graphic->Rect().size(), false, printColours);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  QMetaObject::invokeMethod(
      FChart, [view = FChart] { view->Refresh(); }, Qt::QueuedConnection);
}

void TfrmChildRollover::SkinChanged() {
  TCalculateForm::SkinChanged();
  if (FChart) TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
}

}  // namespace kivu
