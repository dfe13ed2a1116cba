#include "calculators/tax_deferral/tax_deferral_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/tax_deferral/model/tax_product_comparison.h"
#include "calculators/tax_deferral/record/tax_defer_dm.h"
#include "calculators/tax_deferral/record/tax_deferral_columns.h"
#include "calculators/tax_deferral/record/tax_deferral_print.h"
#include "calculators/tax_deferral/tax_deferral_years_source.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/pipeline/pipeline.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "settings/config.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/editors.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace charts = kui::charts;

namespace {

const QColor kAccountColors[4] = {QColor(136, 0, 255), QColor(113, 204, 138), QColor(244, 193, 100),
                                  QColor(51, 153, 153)};
// Two lines each, the break where the carriage return stands.
const char* const kBandCaptions[4] = {"After-Tax\rInvestment", "After-Tax Investment &\r Tax Deferred Growth",
                                      "After-Tax Investment &\r Tax Free Growth",
                                      "Pre-Tax Investment &\r Tax Deferred Growth"};
constexpr int kYearBandWidth = 40;
constexpr int kPrintBarChartBottomMargin = 10;
const char* const kFinalCaptions[4] = {"After-Tax Investment and Taxed Growth",
                                       "After-Tax Investment and Tax-Deferred Growth",
                                       "After-Tax Investment &  Tax Free Growth",
                                       "Pre-Tax Investment and Tax Deferred Growth"};
const char* const kMoney = "$,0;($,0)";
const char* const kRate = ",0.00%;-,0.00%";

bool& ShowSetting(TTaxDeferralSetup& aSetup, int aAccount) {
  switch (aAccount) {
    case 0: return aSetup.ShowAfterTaxAct;
    case 1: return aSetup.ShowTaxDeferredGrowthAct;
    case 2: return aSetup.ShowTaxFreeGrowthAct;
    default: return aSetup.ShowTaxDeferred;
  }
}

double FinalValue(const TTaxProductFinalYearValues& aFinal, int aAccount) {
  switch (aAccount) {
    case 0: return aFinal.AfterTax;
    case 1: return aFinal.TaxDeferredGrowth;
    case 2: return aFinal.TaxFreeGrowth;
    default: return aFinal.TaxDeferred;
  }
}

QString Money0(double aValue) { return QString::fromStdString(Format("%.0m", {aValue})); }

kui::SpinEdit* Spin(QWidget* aParent, double aMin, double aMax, bool aInteger, const char* aFormat = "") {
  auto* e = new kui::SpinEdit(aParent);
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = aInteger;
  e->Properties().DisplayFormat = aFormat;
  e->SetNullable(false);
  return e;
}

kui::CurrencyEdit* Money(QWidget* aParent, double aMax) {
  auto* e = new kui::CurrencyEdit(aParent);
  e->Properties().MinValue = Currency(0);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = kMoney;
  e->SetNullable(false);
  return e;
}

}  // namespace

const TCalculateFormClass& TfrmChildTaxDeferral::Class() {
  static const TCalculateFormClassOf<TfrmChildTaxDeferral> cls("TfrmChildTaxDeferral");
  return cls;
}

TfrmChildTaxDeferral::TfrmChildTaxDeferral(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  FLoading = true;
  FTaxDeferredSetup = GetConfig() ? GetConfig()->Get<TTaxDeferralSetup>(TTaxDeferralSetup::SetupName) : nullptr;
  if (!FTaxDeferredSetup) {
    FOwnSetup = std::make_unique<TTaxDeferralSetup>();
    FTaxDeferredSetup = FOwnSetup.get();
  }
  FCalcs = std::make_unique<TTaxProductComparison>(FTaxDeferredSetup);
  FYearsSource = std::make_unique<TTaxDeferralYearsDataSource>(*FCalcs);
  if (MasterDMCreated()) FdmTD = std::make_unique<TdmTaxDefer>(GetMasterDM().DBAccess());

  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  auto* title = new QLabel("Advantages of Tax Deferral", this);
  QFont big = title->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  title->setFont(big);
  layout->addWidget(title);
  auto* splitter = new QSplitter(this);
  splitter->setObjectName("splTaxDeferral");
  layout->addWidget(splitter, 1);
  auto* inputs = new QWidget(splitter);
  inputs->setObjectName("pnlInputs");
  auto* results = new QWidget(splitter);
  splitter->addWidget(inputs);
  splitter->addWidget(results);
  splitter->setStretchFactor(1, 1);
  BuildInputs(inputs);
  BuildResults(results);
  auto* fullPage = results->findChild<QCheckBox*>("chkFullPage");
  connect(fullPage, &QCheckBox::toggled, this, [splitter, inputs](bool aChecked) {
    inputs->setVisible(!aChecked);
    if (!aChecked && inputs->width() < 10) splitter->setSizes({inputs->sizeHint().width(), splitter->width()});
  });
  ConfigControls(this);
  FLoading = false;
}

TfrmChildTaxDeferral::~TfrmChildTaxDeferral() = default;

void TfrmChildTaxDeferral::BuildInputs(QWidget* aPanel) {
  auto* column = new QVBoxLayout(aPanel);
  auto* quick = new QToolButton(aPanel);
  quick->setText("Qu&ick Config");
  quick->setPopupMode(QToolButton::InstantPopup);
  BuildQuickConfig(quick);
  column->addWidget(quick);
  auto* top = new QFormLayout;
  FDepositType = new QComboBox(aPanel);
  for (int i = fvdLevel; i <= fvdPercetOfPaycheck; ++i)
    FDepositType->addItem(TaxProductDepositsOccurText(static_cast<TTaxProductDepositsOccur>(i)), i);
  top->addRow("Type of Deposits", FDepositType);
  FYears = Spin(aPanel, 1, 99, true);
  top->addRow("Number of Years", FYears);
  FInterestRate = Spin(aPanel, 0, 12, false, kRate);
  top->addRow("Interest Rate", FInterestRate);
  column->addLayout(top);

  FDepositGroup = new QGroupBox("Deposit Information", aPanel);
  auto* deposit = new QFormLayout(FDepositGroup);
  FDepositsPerYear = Spin(FDepositGroup, 1, 52, true);
  deposit->addRow("Deposits per Year:", FDepositsPerYear);
  FDepositAmount = Money(FDepositGroup, 999999.99);
  deposit->addRow("Amount of Pre-Tax Deposit Value:", FDepositAmount);
  FPercentInc = Spin(FDepositGroup, 0, 9.9999, false, kRate);
  deposit->addRow("Annual Increase in Deposit:", FPercentInc);
  FPercentIncRow = FPercentInc;
  FDollarInc = Money(FDepositGroup, 9999.99);
  deposit->addRow("Annual Increase in Deposit:", FDollarInc);
  FDollarIncRow = FDollarInc;
  column->addWidget(FDepositGroup);

  FPaycheckGroup = new QGroupBox("Paycheck Information", aPanel);
  auto* paycheck = new QFormLayout(FPaycheckGroup);
  FRaises = Spin(FPaycheckGroup, 0, 10, false, kRate);
  paycheck->addRow("Average Annual Raises", FRaises);
  FPercentOfIncome = Spin(FPaycheckGroup, 0, 100, false, kRate);
  paycheck->addRow("% of Income to Deposit", FPercentOfIncome);
  FPayPerYear = Spin(FPaycheckGroup, 1, 52, true);
  paycheck->addRow("Paychecks per Year", FPayPerYear);
  FIncome = Money(FPaycheckGroup, 999999.99);
  paycheck->addRow("Income per Paycheck", FIncome);
  column->addWidget(FPaycheckGroup);

  auto* taxes = new QGroupBox("Tax Rates", aPanel);
  auto* taxForm = new QFormLayout(taxes);
  FAccumRate = Spin(taxes, 0, 99, false, kRate);
  taxForm->addRow("Accumulation Rate", FAccumRate);
  FDistRate = Spin(taxes, 0, 99, false, kRate);
  taxForm->addRow("Distribution Rate", FDistRate);
  column->addWidget(taxes);
  column->addStretch(1);

  connect(FDepositType, &QComboBox::activated, this, [this](int aIndex) {
    if (FLoading) return;
    StoreField(tdcol::kDepositType, FDepositType->itemData(aIndex).toInt());
    ShowInputGroups();
    UpdateComparison();
  });
  const auto link = [this](kui::ValueEdit* aEdit, const char* aField, bool aAtOnce) {
    const auto store = [this, aEdit, aField] {
      if (FLoading) return;
      double value = 0;
      if (auto* money = qobject_cast<kui::CurrencyEdit*>(aEdit)) value = money->Value().value_or(Currency()).ToDouble();
      else if (auto* spin = qobject_cast<kui::SpinEdit*>(aEdit)) value = spin->Value().value_or(0);
      StoreField(aField, value);
      UpdateComparison();
    };
    connect(aEdit, aAtOnce ? &kui::ValueEdit::valueChanged : &kui::ValueEdit::exited, this, store);
  };
  link(FYears, tdcol::kYears, true);
  link(FDepositsPerYear, tdcol::kDepositsPerYear, true);
  link(FPayPerYear, tdcol::kPayPerYear, true);
  link(FInterestRate, tdcol::kInterestRate, false);
  link(FAccumRate, tdcol::kAccumTaxRate, false);
  link(FDistRate, tdcol::kDistTaxRate, false);
  link(FDepositAmount, tdcol::kDepositAmount, false);
  link(FPercentInc, tdcol::kPercentInc, false);
  link(FDollarInc, tdcol::kDollarInc, false);
  link(FRaises, tdcol::kRaises, false);
  link(FPercentOfIncome, tdcol::kPercentOfIncome, false);
  link(FIncome, tdcol::kIncome, false);
}

void TfrmChildTaxDeferral::BuildQuickConfig(QToolButton* aButton) {
  FQuickConfig = new QMenu(aButton);
  aButton->setMenu(FQuickConfig);
  // The after-tax account with tax-deferred growth first, as the menu has always listed them.
  for (int account : {1, 0, 2, 3}) {
    QString name = QString("Show ") + TaxDeferralAccountName(account);
    name.replace("&", "&&");
    QAction* action = FQuickConfig->addAction(name);
    action->setCheckable(true);
    FShowActions[static_cast<size_t>(account)] = action;
    connect(action, &QAction::triggered, this, [this] { ShowItemClicked(); });
  }
  FView3D = FQuickConfig->addAction("View Charts in 3D");
  FView3D->setCheckable(true);
  connect(FView3D, &QAction::triggered, this, [this](bool aChecked) {
    if (FTaxDeferredSetup->View3D == aChecked) return;
    FTaxDeferredSetup->View3D = aChecked;
    FAccumChart->chart().Style().View3D = aChecked;
    FBarChart->chart().Style().View3D = aChecked;
  });
  FQuickConfig->addSection("Deposit Value in Grid");
  FAnnualDeposits = FQuickConfig->addAction("Annual Deposits");
  FAccumDeposits = FQuickConfig->addAction("Accumulated Deposits");
  for (QAction* a : {FAnnualDeposits, FAccumDeposits}) a->setCheckable(true);
  const auto depositType = [this](TTaxDeferralShowDepositType aType) {
    FTaxDeferredSetup->DepositType = aType;
    FAnnualDeposits->setChecked(aType == tdsdtAnnualDep);
    FAccumDeposits->setChecked(aType == tdsdtAccumDep);
    SetDepositCaptions();
    ReloadGrid();
  };
  connect(FAnnualDeposits, &QAction::triggered, this, [depositType] { depositType(tdsdtAnnualDep); });
  connect(FAccumDeposits, &QAction::triggered, this, [depositType] { depositType(tdsdtAccumDep); });
  connect(FQuickConfig, &QMenu::aboutToShow, this, [this] {
    TTaxDeferralSetup& s = *FTaxDeferredSetup;
    if (!s.ShowAfterTaxAct && !s.ShowTaxDeferredGrowthAct && !s.ShowTaxFreeGrowthAct && !s.ShowTaxDeferred) {
      s.ShowAfterTaxAct = true;
      ApplyAccountVisibility();
    }
    int shown = 0;
    for (int a = 0; a < 4; ++a) {
      FShowActions[static_cast<size_t>(a)]->setChecked(ShowSetting(s, a));
      shown += ShowSetting(s, a) ? 1 : 0;
    }
    for (int a = 0; a < 4; ++a) FShowActions[static_cast<size_t>(a)]->setEnabled(shown != 1 || !ShowSetting(s, a));
    FView3D->setChecked(s.View3D);
    FAnnualDeposits->setChecked(s.DepositType == tdsdtAnnualDep);
    FAccumDeposits->setChecked(s.DepositType == tdsdtAccumDep);
  });
}

void TfrmChildTaxDeferral::ShowItemClicked() {
  int shown = 0;
  for (int a = 0; a < 4; ++a) {
    ShowSetting(*FTaxDeferredSetup, a) = FShowActions[static_cast<size_t>(a)]->isChecked();
    shown += FShowActions[static_cast<size_t>(a)]->isChecked() ? 1 : 0;
  }
  // The last shown account cannot be hidden.
  for (QAction* action : FShowActions) action->setEnabled(shown != 1 || !action->isChecked());
  ApplyAccountVisibility();
}

void TfrmChildTaxDeferral::BuildResults(QWidget* aPanel) {
  auto* column = new QVBoxLayout(aPanel);
  auto* tabs = new QTabWidget(aPanel);
  column->addWidget(tabs, 1);
  auto* calcs = new QWidget(tabs);
  auto* calcsColumn = new QVBoxLayout(calcs);
  calcsColumn->addWidget(new QLabel("Hypothetical  Account Values After Taxation", calcs));
  auto* finals = new QHBoxLayout;
  for (int a = 0; a < 4; ++a) {
    auto* group = new QGroupBox(kFinalCaptions[a], calcs);
    auto* groupLayout = new QVBoxLayout(group);
    auto* value = new QLabel(group);
    value->setObjectName(QString("lblFinal%1").arg(a));
    value->setAlignment(Qt::AlignCenter);
    groupLayout->addWidget(value);
    finals->addWidget(group);
    FFinalValues[static_cast<size_t>(a)] = value;
    FFinalGroups[static_cast<size_t>(a)] = group;
  }
  calcsColumn->addLayout(finals);
  calcsColumn->addWidget(new QLabel("Growth of the Accounts", calcs));
  FGrid = new kui::GridView(calcs);
  FGrid->setObjectName("grdYears");
  FBands[0] = FGrid->rootBand().addBand("");
  for (int a = 0; a < 4; ++a) FBands[static_cast<size_t>(a + 1)] = FGrid->rootBand().addBand(kBandCaptions[a]);
  kui::GridColumn& year = FGrid->columns().add("Year", "Year");
  year.Item = 0;
  year.Alignment = Qt::AlignCenter;
  FBands[0]->addColumn(year);
  for (int a = 0; a < 4; ++a) {
    for (int i = 0; i < 2; ++i) {
      const int item = TTaxDeferralYearsDataSource::DepositItem(a) + i;
      kui::GridColumn& c = FGrid->columns().add(QString("Item%1").arg(item), i == 0 ? "" : "Balance");
      c.Item = item;
      c.Kind = kui::CellKind::Currency;
      c.DisplayFormat = kMoney;
      c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
      FBands[static_cast<size_t>(a + 1)]->addColumn(c);
    }
  }
  for (int c = 0; c < FGrid->columns().count(); ++c) {
    FGrid->columns()[c].Filterable = false;
    FGrid->columns()[c].Sortable = false;
    FGrid->columns()[c].Hideable = false;
  }
  FYearsModel = kui::GridModel::provider(*FYearsSource, FGrid->columns());
  FGrid->setGridModel(FYearsModel.get());
  FGrid->setReadOnlyRows();
  FGrid->setAutoBandVisibility(false);
  FGrid->bandedHeader()->setBandLines(2);
  FGrid->viewport()->installEventFilter(this);
  calcsColumn->addWidget(FGrid, 1);
  tabs->addTab(calcs, "Calculations");

  FAccumChart = new charts::ChartView(tabs);
  FAccumChart->setObjectName("chtAccumulation");
  charts::Chart& accum = FAccumChart->chart();
  accum.Style().Title.Text = "Hypothetical Growth of the Accounts";
  accum.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  // Drawn in this order, so the pre-tax account stands behind the others.
  for (int a : {3, 2, 1, 0}) {
    charts::Series& s = accum.AddSeries(charts::SeriesKind::Area, TaxDeferralAccountName(a));
    s.Color = kAccountColors[a];
    FAreaSeries[static_cast<size_t>(a)] = &s;
  }
  tabs->addTab(FAccumChart, "Accumlation Chart");
  FBarChart = new charts::ChartView(tabs);
  FBarChart->setObjectName("chtAfterTax");
  FBarChart->chart().Style().Title.Text = "Hypothetical Account Values After Taxation";
  FBarChart->chart().Style().Legend.Visible = false;
  tabs->addTab(FBarChart, "Hypothetical Future Value Ater-Taxation");

  auto* notation = new QLabel(
      "DISCLAIMER: This illustration shows the general advantage of tax deferral. No reference to any specific "
      "product is intended. Tax deferred account balances are before tax. Tax treatment of withdrawals differs by "
      "product and a 10% federal tax penalty may apply to distributions before age 59\u00bd.",
      aPanel);
  notation->setObjectName("lblNotation");
  notation->setWordWrap(true);
  column->addWidget(notation);
  FNotation = notation;
  AdjustNotationWidth();
  aPanel->installEventFilter(this);
  auto* fullPage = new QCheckBox("Full Page", aPanel);
  fullPage->setObjectName("chkFullPage");
  column->addWidget(fullPage);
}

void TfrmChildTaxDeferral::LoadClient(bool& aContinue) {
  aContinue = true;
  FLoading = true;
  if (FdmTD) FdmTD->LoadClient(GetMasterDM().ClientID());
  LoadEditors();
  ShowInputGroups();
  FLoading = false;
  ApplyAccountVisibility();
  UpdateComparison();
  FAccumChart->chart().Style().View3D = FTaxDeferredSetup->View3D;
  FBarChart->chart().Style().View3D = FTaxDeferredSetup->View3D;
  SetDepositCaptions();
}

void TfrmChildTaxDeferral::LoadEditors() {
  if (!FdmTD) return;
  TDBDataSet& ds = FdmTD->SourceDataset();
  const auto real = [&](const char* aField) { return ds.FieldByName(aField).AsFloat(); };
  const int type = static_cast<int>(ds.FieldByName(tdcol::kDepositType).AsInteger());
  FDepositType->setCurrentIndex(std::max(0, FDepositType->findData(type)));
  FYears->SetValue(std::clamp(real(tdcol::kYears), 1.0, 99.0));
  FInterestRate->SetValue(real(tdcol::kInterestRate));
  FDepositsPerYear->SetValue(std::clamp(real(tdcol::kDepositsPerYear), 1.0, 52.0));
  FDepositAmount->SetValue(Currency(real(tdcol::kDepositAmount)));
  FPercentInc->SetValue(real(tdcol::kPercentInc));
  FDollarInc->SetValue(Currency(real(tdcol::kDollarInc)));
  FRaises->SetValue(real(tdcol::kRaises));
  FPercentOfIncome->SetValue(real(tdcol::kPercentOfIncome));
  FPayPerYear->SetValue(std::clamp(real(tdcol::kPayPerYear), 1.0, 52.0));
  FIncome->SetValue(Currency(real(tdcol::kIncome)));
  FAccumRate->SetValue(real(tdcol::kAccumTaxRate));
  FDistRate->SetValue(real(tdcol::kDistTaxRate));
}

void TfrmChildTaxDeferral::StoreField(const char* aField, double aValue) {
  if (!FdmTD) return;
  TDBDataSet& ds = FdmTD->SourceDataset();
  TDataSetField& field = ds.FieldByName(aField);
  if (!field.IsNull() && field.AsFloat() == aValue) return;
  if (ds.State() == dsBrowse) ds.Edit();
  if (field.DataType() == TDBFieldKind::Integer) field.SetAsInteger(static_cast<std::int64_t>(aValue));
  else field.SetAsFloat(aValue);
}

void TfrmChildTaxDeferral::ShowInputGroups() {
  int type = FDepositType->currentData().toInt();
  if (type < 0 || type > 3) type = 0;
  FPaycheckGroup->setVisible(type == fvdPercetOfPaycheck);
  FDepositGroup->setVisible(type != fvdPercetOfPaycheck);
  auto* form = static_cast<QFormLayout*>(FDepositGroup->layout());
  form->setRowVisible(FPercentIncRow, type == fvdPercentIncrease);
  form->setRowVisible(FDollarIncRow, type == fvdDollarIncrease);
}

void TfrmChildTaxDeferral::UpdateComparison() {
  if (FdmTD) FdmTD->ApplyTo(*FCalcs);
  ReloadGrid();
  const TTaxProductYears& years = FCalcs->Years();
  for (int a = 0; a < 4; ++a) {
    charts::Series& s = *FAreaSeries[static_cast<size_t>(a)];
    s.Clear();
    for (int y = 0; y < years.Count(); ++y) s.Add(TaxProductAccount(years.Items(y), a).Balance, QString::number(y + 1));
  }
  // Smaller areas are drawn in front of larger ones.
  std::array<charts::Series*, 4> order = FAreaSeries;
  if (years.Count() > 0) {
    std::stable_sort(order.begin(), order.end(), [](const charts::Series* x, const charts::Series* y) {
      return x->Point(x->Count() - 1).Y > y->Point(y->Count() - 1).Y;
    });
    for (charts::Series* s : order) FAccumChart->chart().MoveToFront(*s);
  }
  FAccumChart->chart().Invalidate();
  RebuildBarChart();
  const TTaxProductFinalYearValues& final = FCalcs->FinalYear();
  for (int a = 0; a < 4; ++a) FFinalValues[static_cast<size_t>(a)]->setText(Money0(FinalValue(final, a)));
}

void TfrmChildTaxDeferral::ReloadGrid() { FYearsSource->DataChanged(); }

void TfrmChildTaxDeferral::RebuildBarChart() {
  charts::Chart& chart = FBarChart->chart();
  chart.ClearSeries();
  charts::Series& bars = chart.AddSeries(charts::SeriesKind::Bar, "After-Tax Payout Values");
  bars.ColorEachPoint = true;
  const TTaxProductFinalYearValues& final = FCalcs->FinalYear();
  for (int a = 0; a < 4; ++a) {
    if (!ShowSetting(*FTaxDeferredSetup, a)) continue;
    const QString label = QString::fromStdString(
        Format("%s\r%.0m", {std::string(kBandCaptions[a]), FinalValue(final, a)}));
    bars.Add(FinalValue(final, a), label, kAccountColors[a]);
  }
  chart.Invalidate();
}

void TfrmChildTaxDeferral::SetDepositCaptions() {
  const bool accum = FTaxDeferredSetup->DepositType == tdsdtAccumDep;
  for (int a = 0; a < 4; ++a) {
    const char* kind = a == 3 ? "Pre-Tax" : "After-Tax";
    FGrid->columns()[TTaxDeferralYearsDataSource::DepositItem(a)].Caption =
        QString(accum ? "Accumulated %1 Deposits" : "Annual %1 Deposits").arg(kind);
  }
  FYearsModel->columnsChanged();
  FGrid->applyLayout();
}

void TfrmChildTaxDeferral::ApplyAccountVisibility() {
  for (int a = 0; a < 4; ++a) {
    const bool shown = ShowSetting(*FTaxDeferredSetup, a);
    FBands[static_cast<size_t>(a + 1)]->setVisible(shown);
    FFinalGroups[static_cast<size_t>(a)]->setVisible(shown);
    FAreaSeries[static_cast<size_t>(a)]->Visible = shown;
  }
  AdjustBandWidths();
  FAccumChart->chart().Invalidate();
  RebuildBarChart();
}

// The year band keeps its width; the shown account bands share the rest
// equally, each between its deposit and balance columns.
void TfrmChildTaxDeferral::AdjustBandWidths() {
  int shown = 0;
  for (int a = 0; a < 4; ++a) shown += ShowSetting(*FTaxDeferredSetup, a) ? 1 : 0;
  const int room = std::max(0, FGrid->viewport()->width() - kYearBandWidth);
  const int band = shown > 0 ? room / shown : 0;
  FGrid->columns()[0].Width = kYearBandWidth;
  for (int a = 0; a < 4; ++a) {
    const int deposit = TTaxDeferralYearsDataSource::DepositItem(a);
    FGrid->columns()[deposit].Width = std::max(20, band / 2);
    FGrid->columns()[deposit + 1].Width = std::max(20, band - band / 2);
  }
  FGrid->applyLayout();
}

// The notation wraps within the result panel's client area; 250 wide until
// the panel has been laid out.
void TfrmChildTaxDeferral::AdjustNotationWidth() {
  QWidget* panel = FNotation->parentWidget();
  int room = 0;
  if (panel && panel->isVisible() && panel->layout())
    room = panel->contentsRect().marginsRemoved(panel->layout()->contentsMargins()).width();
  FNotation->setMaximumWidth(room > 0 ? room : 250);
}

bool TfrmChildTaxDeferral::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::Resize) {
    if (aWatched == FGrid->viewport()) AdjustBandWidths();
    // After the panel's layout has taken the new size.
    else if (FNotation && aWatched == FNotation->parentWidget())
      QMetaObject::invokeMethod(this, [this] { AdjustNotationWidth(); }, Qt::QueuedConnection);
  }
  return TCalculateForm::eventFilter(aWatched, aEvent);
}

void TfrmChildTaxDeferral::SaveClient() {
  TCalculateForm::SaveClient();
  if (FdmTD) FdmTD->SaveClient();
}

bool TfrmChildTaxDeferral::DataChanged() const { return FdmTD && FdmTD->DataChanged(); }

void TfrmChildTaxDeferral::CancelDataChanges() {
  if (FdmTD) FdmTD->CancelChanges();
}

void TfrmChildTaxDeferral::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(), "Tax Deferral");
}

TKIVUReportEnabled TfrmChildTaxDeferral::GetEnableReport(const std::string& aReportType, const std::string&,
                                                         std::string&, std::vector<std::string>&) {
  return SameText(aReportType, ReportType()) ? treTrue : treFalse;
}

bool TfrmChildTaxDeferral::PreparePrint() {
  if (MasterDMCreated()) GetMasterDM().SetReportCaption(GetReportCaption());
  if (!FdmTDPrint) FdmTDPrint = std::make_unique<TdmTaxDeferralPrint>(*FCalcs);
  FdmTDPrint->PreparePrint();
  return true;
}

void TfrmChildTaxDeferral::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  for (int g = 0; g < aRGL.Count(); ++g) {
    TKIVUReportGraphic& graphic = aRGL.Items(g);
    // The bar chart keeps a little room under its bar labels on paper.
    if (SameText(graphic.Name(), "imgTaxDeferralBarChart"))
      DrawChartToReportGraphic(FBarChart->chart(), graphic,
                               [](charts::Chart& aPrinted) { aPrinted.Style().Margins.Bottom = kPrintBarChartBottomMargin; });
    else if (SameText(graphic.Name(), "imgTaxDeferralYearsChart"))
      DrawChartToReportGraphic(FAccumChart->chart(), graphic);
  }
}

void TfrmChildTaxDeferral::AddReportPipelines(report::PipelineSet& aPipelines) {
  if (!FdmTDPrint) FdmTDPrint = std::make_unique<TdmTaxDeferralPrint>(*FCalcs);
  for (report::Pipeline* pipeline : FdmTDPrint->Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmChildTaxDeferral::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(reinterpret_cast<std::uintptr_t>(this), "Tax Deferral");
}

}  // namespace kivu
