#include "calculators/college_funding/college_result_pages.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "calculators/college_funding/college_cash_flow_source.h"
#include "calculators/college_funding/model/college_funding_calc.h"
#include "calculators/college_funding/model/college_funding_dm.h"
#include "calculators/college_funding/model/college_report_data.h"
#include "calculators/college_funding/model/college_setup.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/qt_text.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

TframeBaseCollegeFundingCalc::TframeBaseCollegeFundingCalc(QWidget* aOwner, TCollegeFundingCalc& aCalcs)
    : QWidget(aOwner), FCalcs(aCalcs) {}

TframeCollegeFundingCalcClassList& CollegeFundingCalcClasses() {
  static TframeCollegeFundingCalcClassList classes;
  return classes;
}

void RegisterCollegeFundingCalc(const TCollegePageClass& aClass) {
  auto& classes = CollegeFundingCalcClasses();
  if (std::none_of(classes.begin(), classes.end(), [&](const TCollegePageClass& c) { return c.Name == aClass.Name; }))
    classes.push_back(aClass);
}

TframeCollegeFundingCalcClassList SortedCollegeFundingCalcClasses() {
  TframeCollegeFundingCalcClassList sorted = CollegeFundingCalcClasses();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TCollegePageClass& a, const TCollegePageClass& b) { return a.Order < b.Order; });
  return sorted;
}

namespace {
template <class TPage>
TCollegePageClass PageClassOf(const char* aName, int aOrder) {
  return {aName, aOrder, [](QWidget* aOwner, TCollegeFundingCalc& aCalcs) -> std::unique_ptr<TframeBaseCollegeFundingCalc> {
            return std::make_unique<TPage>(aOwner, aCalcs);
          }};
}

QString Money0(Currency aValue) { return QString::fromStdString(Format("%.0m", {aValue})); }
QLabel* AddRow(QGridLayout* aGrid, const QString& aCaption, const char* aName) {
  const int row = aGrid->rowCount();
  auto* caption = new QLabel(aCaption);
  auto* value = new QLabel;
  value->setObjectName(aName);
  aGrid->addWidget(caption, row, 0);
  aGrid->addWidget(value, row, 1);
  return value;
}

QLabel* BoldNote(QVBoxLayout* aLayout, const QString& aText) {
  auto* row = new QWidget;
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  auto* bold = new QLabel("Note:");
  QFont font = bold->font();
  font.setBold(true);
  bold->setFont(font);
  auto* text = new QLabel(aText);
  text->setWordWrap(true);
  h->addWidget(bold, 0, Qt::AlignTop);
  h->addWidget(text, 1);
  aLayout->addWidget(row);
  return text;
}
}  // namespace

void RegisterCollegeFundingPages() {
  RegisterCollegeFundingCalc(PageClassOf<TframeCFOverview>("Overview", 10));
  RegisterCollegeFundingCalc(PageClassOf<TframeCollegeCalcChart>("Chart", 20));
  RegisterCollegeFundingCalc(PageClassOf<TframeCollegeGrid>("Grid", 30));
  RegisterCollegeFundingCalc(PageClassOf<TframeCollegeCalcErrorMsgs>("Error Messages", 40));
}

// ---- Overview ----

void TframeCFOverview::InitControls() {
  auto* layout = new QVBoxLayout(this);
  auto* general = new QGroupBox("General Overview");
  auto* generalGrid = new QGridLayout;
  FTotal = AddRow(generalGrid, "Total College Expenses", "lblTotalExpenses");
  FCurrent = AddRow(generalGrid, "Current Savings", "lblCurrentSavings");
  auto* generalBox = new QVBoxLayout(general);
  generalBox->addLayout(generalGrid);
  FNote = BoldNote(generalBox, {});
  layout->addWidget(general);

  auto* single = new QGroupBox("Recommended Savings");
  FSingle = single;
  auto* singleGrid = new QGridLayout;
  FToday = AddRow(singleGrid, "Monthly Savings needed Starting Today", "lblMonthlyToday");
  const int row = singleGrid->rowCount();
  FWaitCaption = new QLabel;
  FWait = new QLabel;
  FWait->setObjectName("lblWaitSavings");
  singleGrid->addWidget(FWaitCaption, row, 0);
  singleGrid->addWidget(FWait, row, 1);
  auto* singleBox = new QVBoxLayout(single);
  singleBox->addLayout(singleGrid);
  BoldNote(singleBox, "Recommended Monthly Savings is in lieu of any current savings.");
  layout->addWidget(single);

  FTierIntro = new QLabel(
      "The recommended monthly savings to fund the illustrated scenario will change over time. Below are the specific "
      "changes.");
  FTierIntro->setWordWrap(true);
  FTiers = new QTableWidget(0, 3);
  FTiers->setHorizontalHeaderLabels({"Plan", "Date", "Monthly Savings"});
  FTiers->verticalHeader()->hide();
  FTiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(FTierIntro);
  layout->addWidget(FTiers, 1);
  layout->addStretch();
}

void TframeCFOverview::UpdateControls() {
  FTotal->setText(Money0(FCalcs.MonthlyCashFlow().TotalExpenses()));
  FCurrent->setText(Money0(FCalcs.Balance()));
  FNote->setText(FCalcs.CurrentlyFunded()
                     ? Q(Format("It is estimated that at your current savings rates, there should be enough to fund "
                                "college, with an estimated final balance of %.0m.",
                                {FCalcs.CurrentFinalBalnace()}))
                     : "It is estimated that at your current savings rates there will be a shortfall for college "
                       "savings.");
  const bool tiers = FCalcs.MoreThanOneSavingsTier();
  FSingle->setVisible(!tiers);
  FTierIntro->setVisible(tiers);
  FTiers->setVisible(tiers);
  const TCollegeSavingsEvents& planA = FCalcs.AddSavings();
  const TCollegeSavingsEvents& planB = FCalcs.AddSavings12Months();
  FWaitCaption->setText(Q(FCalcs.WaitPeriodDescrip()));
  const Currency initial = planA.Initial();
  if (initial <= Currency()) {
    FToday->setText("N/A");
    FWait->setText("N/A");
  } else {
    FToday->setText(Money0(initial));
    FWait->setText(FCalcs.WaitMonths() < 1 || planB.Count() < 2 ? QString("N/A")
                                                                : Money0(planB.Items(1).FMonthlySavings));
  }
  FTiers->setRowCount(0);
  auto addEvents = [&](const TCollegeSavingsEvents& aEvents, const QString& aPlan) {
    for (int i = 0; i < aEvents.Count(); ++i) {
      const int row = FTiers->rowCount();
      FTiers->insertRow(row);
      FTiers->setItem(row, 0, new QTableWidgetItem(aPlan));
      FTiers->setItem(row, 1, new QTableWidgetItem(Q(FormatDateTime("mmmm, yyyy", aEvents.Items(i).FDate))));
      FTiers->setItem(row, 2, new QTableWidgetItem(Money0(aEvents.Items(i).FMonthlySavings)));
    }
  };
  addEvents(planA, "Plan A: Monthly savings starting next month");
  addEvents(planB, Q(FCalcs.WaitPeriodDescrip()));
}

// ---- Chart ----

void TframeCollegeCalcChart::InitControls() {
  auto* layout = new QVBoxLayout(this);
  auto* options = new QGroupBox(QStringLiteral("Display Options"));
  auto* optionRow = new QHBoxLayout(options);
  const char* const captions[] = {"All Series", "Show College Expenses", "College Expenses and Current Scenario",
                                  "College Expenses and Proposed Scenario"};
  for (int i = 0; i < 4; ++i) {
    FShow[i] = new QRadioButton(QString::fromLatin1(captions[i]), options);
    optionRow->addWidget(FShow[i]);
    connect(FShow[i], &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) ShowChosenSeries();
    });
  }
  optionRow->addStretch(1);
  layout->addWidget(options);

  FChart = new kui::charts::ChartView(this);
  FChart->setObjectName("chtCollege");
  layout->addWidget(FChart, 1);
  kui::charts::Chart& chart = FChart->chart();
  // The bars first; the areas are placed behind them by UpdateControls.
  kui::charts::Series& expenses = chart.AddSeries(kui::charts::SeriesKind::Bar, QStringLiteral("College Expenses"));
  expenses.Color = QColor(192, 0, 0);
  kui::charts::Series& proposed = chart.AddSeries(
      kui::charts::SeriesKind::Area, QStringLiteral("Plan A - Balance for Proposed Scenario Savings"));
  proposed.Color = QColor(0, 128, 0);
  proposed.Transparency = 30;
  kui::charts::Series& current =
      chart.AddSeries(kui::charts::SeriesKind::Area, QStringLiteral("Balance for Current Savings Scenario "));
  current.Color = QColor(0, 84, 166);
  current.Transparency = 30;
  FExpenses = &expenses;
  FProposed = &proposed;
  FCurrent = &current;
  for (kui::charts::Series* series : {FExpenses, FProposed, FCurrent}) series->Style.Marks.Visible = false;
  chart.Style().Legend.Alignment = kui::charts::LegendAlignment::Bottom;
  // Legend squares filled in the series colour, with its transparency.
  chart.OnDrawLegendSymbol = [](int, const kui::charts::LegendEntry& aEntry, QPainter& aPainter, const QRectF& aRect) {
    QColor fill = aEntry.Color;
    if (aEntry.Owner) fill.setAlphaF(1.0 - aEntry.Owner->Transparency / 100.0);
    aPainter.setPen(Qt::NoPen);
    aPainter.setBrush(fill);
    aPainter.drawRect(aRect);
  };
  TChartConfig::ConfigChart(chart, false);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  FShow[0]->setChecked(true);

  FFooter = new QLabel(Q(CollegeChartFooter()));
  FFooter->setWordWrap(true);
  layout->addWidget(FFooter);
}

void TframeCollegeCalcChart::ShowChosenSeries() {
  const bool all = !FShow[1]->isChecked() && !FShow[2]->isChecked() && !FShow[3]->isChecked();
  FProposed->Visible = all || FShow[3]->isChecked();
  FCurrent->Visible = all || FShow[2]->isChecked();
  FChart->chart().Invalidate();
}

void TframeCollegeCalcChart::UpdateControls() {
  for (kui::charts::Series* series : {FExpenses, FProposed, FCurrent}) series->Clear();
  const bool logging = IsLoggingOn();
  std::vector<std::string> logLines;
  for (const TCollegeCashFlow& row : FCalcs.MonthlyCashFlow()) {
    const std::string date = FormatDateTime("mm/yyyy", row.FDate);
    const QString label = Q(date);
    FExpenses->Add(row.FExpense.ToDouble(), label);
    FProposed->Add(row.FProposedBalance.ToDouble(), label);
    FCurrent->Add(row.FCurrentBalance.ToDouble(), label);
    if (logging)
      logLines.push_back(date + "\tExpense " + CurrToStr(row.FExpense) + "\tProposed " +
                         CurrToStr(row.FProposedBalance) + "\tCurrent " + CurrToStr(row.FCurrentBalance));
  }
  if (logging) DiagLogger().SendLines("Chart Data", logLines);
  // The area ending higher is drawn first, behind the other.
  kui::charts::Chart& chart = FChart->chart();
  const bool proposedHigher = FCalcs.MonthlyCashFlow().Count() > 0 &&
                              FCalcs.MonthlyCashFlow().Last().FProposedBalance >=
                                  FCalcs.MonthlyCashFlow().Last().FCurrentBalance;
  chart.MoveToBack(proposedHigher ? *FCurrent : *FProposed);
  chart.MoveToBack(proposedHigher ? *FProposed : *FCurrent);
  ShowChosenSeries();
}

void TframeCollegeCalcChart::GetReportGraphic(TKIVUReportGraphics& aGraphics) {
  for (int g = 0; g < aGraphics.Count(); ++g) {
    TKIVUReportGraphic& graphic = aGraphics.Items(g);
    if (!SameText(graphic.Name(), "CollegeYears")) continue;
    // The report shows every series, whatever the page shows.
    DrawChartToReportGraphic(FChart->chart(), graphic, [](kui::charts::Chart& aChart) {
      for (int i = 0; i < aChart.SeriesCount(); ++i) aChart.SeriesAt(i).Visible = true;
    });
  }
}

// ---- Grid ----

TframeCollegeGrid::TframeCollegeGrid(QWidget* aOwner, TCollegeFundingCalc& aCalcs)
    : TframeBaseCollegeFundingCalc(aOwner, aCalcs), FSource(std::make_unique<TCollegeCashFlowDataSource>(aCalcs)) {}

TframeCollegeGrid::~TframeCollegeGrid() {
  if (FValueType)
    FCalcs.Config().SetGridData(FValueType->currentIndex() == 1 ? ccftAnnual : ccftMonthly);
  // The view goes before the model and the source it reads.
  delete FGrid;
  FGrid = nullptr;
}

void TframeCollegeGrid::InitControls() {
  using Item = TCollegeCashFlowDataSource::Item;
  auto* layout = new QVBoxLayout(this);
  auto* choices = new QHBoxLayout;
  FValueType = new QComboBox;
  FValueType->setObjectName("cbValueType");
  FValueType->addItems({"Monthly Values", "Annual Values"});
  FValueType->setCurrentIndex(FCalcs.Config().GridData() == ccftAnnual ? 1 : 0);
  FSource->SetValueType(FCalcs.Config().GridData() == ccftAnnual ? ccftAnnual : ccftMonthly);
  connect(FValueType, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
  choices->addWidget(FValueType);
  FExport = new QPushButton("Export Data");
  FExport->setObjectName("btnExportData");
  connect(FExport, &QPushButton::clicked, this, [this] { ExportData(); });
  choices->addWidget(FExport);
  choices->addStretch(1);
  layout->addLayout(choices);

  FGrid = new kui::GridView(this);
  FGrid->setObjectName("grdCashFlow");
  struct Band {
    const char* Caption;
    std::pair<Item, const char*> Columns[2];
  };
  const Band bands[] = {
      {"", {{Item::cfiDate, "Date"}, {Item::cfiExpense, "College Expense"}}},
      {"Current Scenario", {{Item::cfiCurrentDeposit, "Deposit"}, {Item::cfiCurrentBalance, "Balance"}}},
      {"Plan A - Proposed Scenario", {{Item::cfiProposedDeposit, "Deposit"}, {Item::cfiProposedBalance, "Balance"}}},
      {"Plan B - Wait 12 Months", {{Item::cfiWaitDeposit, "Deposit"}, {Item::cfiWaitBalance, "Funding"}}},
  };
  for (const Band& band : bands) {
    kui::GridBand* gridBand = FGrid->rootBand().addBand(band.Caption);
    for (const auto& [item, caption] : band.Columns) {
      kui::GridColumn& column = FGrid->columns().add(QString("clm%1").arg(static_cast<int>(item)), caption);
      column.Item = item;
      column.Filterable = false;
      column.Sortable = false;
      column.Width = item == Item::cfiDate ? 90 : 110;
      if (item != Item::cfiDate) {
        column.Kind = kui::CellKind::Currency;
        column.DisplayFormat = "#,##0;(#,##0)";
        column.Alignment = Qt::AlignRight | Qt::AlignVCenter;
      }
      gridBand->addColumn(column);
    }
  }
  FModel = kui::GridModel::provider(*FSource, FGrid->columns());
  FGrid->setGridModel(FModel.get());
  FGrid->setColumnFiltering(false);
  FGrid->setColumnSorting(false);
  FGrid->setGroupByBoxVisible(false);
  FGrid->setRowSelect(true);
  // Waiting before saving is worked out but not shown.
  FGrid->setColumnVisible(FGrid->columns()[Item::cfiWaitDeposit], false);
  FGrid->setColumnVisible(FGrid->columns()[Item::cfiWaitBalance], false);
  FGrid->fitHeaderTexts();
  layout->addWidget(FGrid, 1);
}

void TframeCollegeGrid::PreparePrint() { GetCollegeFundingDM().SetGridData(FValueType->currentIndex() == 1); }

void TframeCollegeGrid::UpdateControls() {
  const bool annual = FValueType->currentIndex() == 1;
  FGrid->columns()[TCollegeCashFlowDataSource::cfiDate].Caption = annual ? "Year" : "Date";
  FGrid->applyLayout();
  FSource->SetValueType(annual ? ccftAnnual : ccftMonthly);
}

QString TframeCollegeGrid::ExportData() { return kui::ExportGridToFile("Save College Data", *FGrid, nullptr, nullptr); }

// ---- Error Messages ----

void TframeCollegeCalcErrorMsgs::InitControls() {
  auto* layout = new QVBoxLayout(this);
  FMessages = new QTableWidget(0, 2);
  FMessages->setObjectName("grdMessages");
  FMessages->setHorizontalHeaderLabels({"#", "Message"});
  FMessages->verticalHeader()->hide();
  FMessages->horizontalHeader()->setStretchLastSection(true);
  FMessages->setEditTriggers(QAbstractItemView::NoEditTriggers);
  layout->addWidget(FMessages, 1);
}

void TframeCollegeCalcErrorMsgs::UpdateControls() {
  const auto& messages = FCalcs.ErrorMsgs();
  FMessages->setRowCount(static_cast<int>(messages.size()));
  for (size_t i = 0; i < messages.size(); ++i) {
    FMessages->setItem(static_cast<int>(i), 0, new QTableWidgetItem(QString::number(i + 1)));
    FMessages->setItem(static_cast<int>(i), 1, new QTableWidgetItem(Q(messages[i])));
  }
}

}  // namespace kivu
