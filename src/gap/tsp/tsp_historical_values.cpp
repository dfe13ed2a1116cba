#include "gap/tsp/tsp_historical_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "datamodules/init/new_row_settings.h"
#include "gap/input/pages/tsp_page.h"
#include "gap_core/settings/gap_chart_config.h"
#include "model/tsp/settings/tsp_historical_data.h"
#include "ui/chart_config/chart_config.h"
#include "settings/config.h"
#include "shared/rtl/datetime.h"
#include "ui/charts/chart.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/modal_display.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "ui/grid/group_proxy.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

constexpr int kYearColumn = 0;
constexpr int kDateColumn = 1;
constexpr int kFirstFundColumn = 2;
const char* const kFundLetters[] = {"G", "F", "C", "S", "I"};
constexpr const char* kRateFormat = ",0.00%;(,0.00%)";

QColor FundColor(TGFCSIFundType aFund) {
  TGapChartConfig* config = GetConfig() ? GetConfig()->Get<TGapChartConfig>("PensionSeriesClrs") : nullptr;
  return kui::QColorOf(config ? config->GetTSPFundColor(aFund) : 0x808080);
}

}  // namespace

TfrmTSPHistoricalValues::TfrmTSPHistoricalValues(QWidget* aOwner, const TTSPHistoricalData* aData)
    : TKIVUBaseForm(aOwner, Qt::Tool), FTSPData(aData ? aData : &NewRowSettings<TTSPHistoricalData>("TSPHistoricalData")) {
  setObjectName("frmTSPHistoricalValues");
  setWindowTitle("TSP Historical Values");
  setProperty("helpContext", kHelpContext);
  auto* layout = new QVBoxLayout(this);

  // Header: the data type and the period.
  auto* header = new QWidget(this);
  auto* headerLayout = new QHBoxLayout(header);
  headerLayout->setContentsMargins(0, 0, 0, 0);
  auto* view = new QGroupBox("Data to View", header);
  auto* viewLayout = new QHBoxLayout(view);
  viewLayout->addWidget(new QLabel("Value Type", view));
  FAnnual = new QRadioButton("Annual", view);
  FAnnual->setObjectName("rbAnnual");
  FMonthly = new QRadioButton("Monthly", view);
  FMonthly->setObjectName("rbMonthly");
  FMonthly->setChecked(true);
  viewLayout->addWidget(FAnnual);
  viewLayout->addWidget(FMonthly);
  headerLayout->addWidget(view);
  headerLayout->addWidget(new QLabel("Data to Display", header));
  FDataRange = new QComboBox(header);
  FDataRange->setObjectName("cbDataRange");
  headerLayout->addWidget(FDataRange);
  headerLayout->addStretch(1);
  layout->addWidget(header);

  // The two charts, tabs on the left, each with a check box per fund.
  FChartTabs = new QTabWidget(this);
  FChartTabs->setObjectName("pgcCharts");
  FChartTabs->setTabPosition(QTabWidget::West);
  const char* titles[] = {"TSP Historical Rates of Return", "TSP Historical Average Rates of Return"};
  const char* tabs[] = {"Historical Values", "Historical Averages"};
  for (int c = 0; c < 2; ++c) {
    auto* page = new QWidget(FChartTabs);
    auto* pageLayout = new QVBoxLayout(page);
    auto* chartView = new charts::ChartView(page);
    chartView->setObjectName(c == ciPeriods ? "chrtHistoricalValues" : "chrtHistoricalAverages");
    charts::Chart& chart = chartView->chart();
    chart.Style().AllowZoom = false;
    chart.Style().Title.Text = titles[c];
    chart.Style().Title.Visible = true;
    TChartConfig::ConfigChart(chart, false);
    TChartConfig::ConfigureChartColors(cctDisplay, chart);
    chart.Style().Legend.Visible = true;
    pageLayout->addWidget(chartView, 1);
    auto* checks = new QWidget(page);
    auto* checksLayout = new QHBoxLayout(checks);
    checksLayout->setContentsMargins(0, 0, 0, 0);
    checksLayout->addStretch(1);
    for (int f = tspG; f <= tspI; ++f) {
      auto* check = new QCheckBox(QString(kFundLetters[f]) + " Fund", checks);
      check->setObjectName(QString("lcb%1%2").arg(c == ciPeriods ? "Values" : "Averages").arg(kFundLetters[f]));
      check->setChecked(true);
      QPalette palette = check->palette();
      palette.setColor(QPalette::WindowText, FundColor(static_cast<TGFCSIFundType>(f)));
      check->setPalette(palette);
      checksLayout->addWidget(check);
      FLegendChecks[static_cast<std::size_t>(c)][static_cast<std::size_t>(f)] = check;
      connect(check, &QCheckBox::toggled, this, [this, c] { ApplyLegendChecks(static_cast<TChartIndex>(c)); });
    }
    checksLayout->addStretch(1);
    pageLayout->addWidget(checks);
    FChartTabs->addTab(page, tabs[c]);
    (c == ciPeriods ? FPeriodView : FAverageView) = chartView;
  }
  FChartTabs->setCurrentIndex(ciAverages);
  layout->addWidget(FChartTabs, 1);

  // The grid of returns.
  FGrid = new kui::GridView(this);
  FGrid->setObjectName("grdValues");
  kui::GridColumn& year = FGrid->columns().add("clmYear", "Year");
  year.Item = kYearColumn;
  year.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  FGrid->rootBand().addColumn(year);
  kui::GridColumn& date = FGrid->columns().add("clmDate", "Date");
  date.Item = kDateColumn;
  date.Kind = kui::CellKind::Date;
  date.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  date.DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Value.Kind() != Variant::vkDate) return QString();
    const TDateTime d = aCell.Value.AsDate();
    return QString("%1/%2").arg(MonthOf(d)).arg(YearOf(d));
  };
  FGrid->rootBand().addColumn(date);
  for (int f = tspG; f <= tspI; ++f) {
    kui::GridColumn& c = FGrid->columns().add(QString("clm%1").arg(kFundLetters[f]), kFundLetters[f]);
    c.Item = kFirstFundColumn + f;
    c.Kind = kui::CellKind::Percent;
    c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.DisplayFormat = kRateFormat;
    c.Filterable = false;
    kui::Summary footer;
    footer.Kind = kui::SummaryKind::Custom;
    footer.Format = kRateFormat;
    const auto fund = static_cast<TGFCSIFundType>(f);
    footer.TextFunc = [this, fund](const kui::GridColumn&, double) {
      if (!FModel || FModel->recordCount() == 0) return QString();
      return QString("%1%").arg(QString::number(FooterValue(fund), 'f', 2));
    };
    c.Footer = footer;
    FGrid->rootBand().addColumn(c);
  }
  FModel = kui::GridModel::unbound(FGrid->columns());
  FGrid->setGridModel(FModel.get());
  FGrid->setReadOnlyRows();
  FGrid->setFooterVisible(true);
  // Each year's group row shows the year's compounded return under each fund.
  FGrid->GroupRowTexts = [this](int aGroup, int) {
    std::vector<std::pair<int, QString>> texts;
    if (!FGrid->proxy() || aGroup < 0 || aGroup >= FGrid->proxy()->groupCount()) return texts;
    texts.emplace_back(0, FGrid->proxy()->groupText(aGroup));
    for (int f = tspG; f <= tspI; ++f) {
      const int x = FGrid->header()->sectionViewportPosition(kFirstFundColumn + f);
      texts.emplace_back(std::max(0, x), QString("%1%").arg(QString::number(GroupReturn(aGroup, static_cast<TGFCSIFundType>(f)), 'f', 2)));
    }
    return texts;
  };
  FGrid->applyLayout();
  FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& aAt) {
    QMenu menu(this);
    menu.addAction("Export to File...", this, [this] { ExportToFile(); });
    QAction* maximize = menu.addAction("Maximize Window", this, [this] { showMaximized(); });
    maximize->setEnabled(!isMaximized());
    menu.exec(FGrid->viewport()->mapToGlobal(aAt));
  });
  layout->addWidget(FGrid, 1);

  // Footer.
  auto* footer = new QHBoxLayout;
  footer->addStretch(1);
  FClose = new QPushButton("&Close", this);
  FClose->setObjectName("btnClose");
  FClose->setDefault(true);
  connect(FClose, &QPushButton::clicked, this, [this] {
    SetModalResult(mrOk);
    close();
  });
  footer->addWidget(FClose);
  layout->addLayout(footer);
  resize(800, 700);

  connect(FMonthly, &QRadioButton::toggled, this, [this](bool aOn) {
    if (aOn) Refresh();
  });
  connect(FAnnual, &QRadioButton::toggled, this, [this](bool aOn) {
    if (aOn) Refresh();
  });
  connect(FDataRange, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
}

TfrmTSPHistoricalValues::~TfrmTSPHistoricalValues() {
  delete FGrid;  // before its model
  FGrid = nullptr;
}

charts::Chart& TfrmTSPHistoricalValues::PeriodChart() const { return FPeriodView->chart(); }
charts::Chart& TfrmTSPHistoricalValues::AverageChart() const { return FAverageView->chart(); }

TTSPDataType TfrmTSPHistoricalValues::DataType() const { return FAnnual->isChecked() ? tspdtAnnual : tspdtMonthly; }

void TfrmTSPHistoricalValues::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  Refresh();
}

void TfrmTSPHistoricalValues::FillPeriodList() {
  FLoading = true;
  FLastDataType = DataType();
  FDataRange->clear();
  for (const std::string& item : TSPPeriodItems(FLastDataType)) FDataRange->addItem(QString::fromStdString(item));
  const int remembered = FLastDataType == tspdtAnnual ? FAnnualViewIdx : FMonthlyViewIdx;
  FDataRange->setCurrentIndex(remembered >= 0 ? remembered : FDataRange->count() - 1);
  FAssignedDataRange = true;
  FLoading = false;
}

void TfrmTSPHistoricalValues::Refresh() {
  if (FLoading) return;
  if (!FAssignedDataRange || DataType() != FLastDataType) FillPeriodList();
  if (FDataRange->currentIndex() >= 0)
    (DataType() == tspdtAnnual ? FAnnualViewIdx : FMonthlyViewIdx) = FDataRange->currentIndex();
  const bool monthly = DataType() == tspdtMonthly;
  FGrid->setColumnVisible(FGrid->columns()[kDateColumn], monthly);
  FGrid->setGroupByBoxVisible(monthly);
  if (!monthly) FGrid->setGrouping(-1);
  FillGrid();
  BuildPeriodChart();
  BuildAverageChart();
}

const std::vector<const TTSPValues*> TfrmTSPHistoricalValues::ShownEntries() const {
  std::vector<const TTSPValues*> shown;
  if (!FTSPData) return shown;
  const TTSPValuesList& list = DataType() == tspdtAnnual ? FTSPData->AnnualData() : FTSPData->MonthlyData();
  const int start = TSPHistoryStart(list.Count(), TSPPeriodCount(DataType(), FDataRange->currentIndex()));
  for (int i = start; i < list.Count(); ++i) shown.push_back(&list[i]);
  return shown;
}

void TfrmTSPHistoricalValues::FillGrid() {
  FModel->beginUpdate();
  FModel->clear();
  for (const TTSPValues* v : ShownEntries()) {
    std::vector<Variant> row{YearOf(v->FDate), Variant::FromDate(v->FDate)};
    for (int f = tspG; f <= tspI; ++f) {
      const auto fund = static_cast<TGFCSIFundType>(f);
      row.push_back(v->HasRate(fund) ? Variant(v->GetRate(fund)) : Variant::Null());
    }
    FModel->appendRecord(std::move(row));
  }
  FModel->endUpdate();
  if (kui::GridFooter* footer = FGrid->footer()) footer->update();
}

std::vector<std::optional<double>> TfrmTSPHistoricalValues::RatesOf(const std::vector<int>& aRecords,
                                                                    TGFCSIFundType aFund) const {
  std::vector<std::optional<double>> rates;
  for (int r : aRecords) {
    const Variant v = FModel->value(r, kFirstFundColumn + aFund);
    if (v.IsNumeric()) rates.emplace_back(v.ToDouble());
    else rates.emplace_back(std::nullopt);
  }
  return rates;
}

double TfrmTSPHistoricalValues::FooterValue(TGFCSIFundType aFund) const {
  std::vector<int> records;
  if (FGrid->proxy()) records = FGrid->proxy()->visibleRecords();
  else
    for (int r = 0; r < FModel->recordCount(); ++r) records.push_back(r);
  return TSPAverageReturn(RatesOf(records, aFund), DataType() == tspdtMonthly);
}

double TfrmTSPHistoricalValues::GroupReturn(int aGroup, TGFCSIFundType aFund) const {
  if (!FGrid->proxy() || aGroup < 0 || aGroup >= FGrid->proxy()->groupCount()) return 0;
  return TSPCompoundReturn(RatesOf(FGrid->proxy()->groupRecords(aGroup), aFund));
}

void TfrmTSPHistoricalValues::SetGroupedByYear(bool aOn) {
  FGrid->setGrouping(aOn && DataType() == tspdtMonthly ? kYearColumn : -1);
}

void TfrmTSPHistoricalValues::BuildPeriodChart() {
  charts::Chart& chart = PeriodChart();
  chart.ClearSeries();
  const std::vector<const TTSPValues*> shown = ShownEntries();
  const bool bars = shown.size() <= 2;
  for (int f = tspG; f <= tspI; ++f) {
    const auto fund = static_cast<TGFCSIFundType>(f);
    charts::Series& s = chart.AddSeries(bars ? charts::SeriesKind::Bar : charts::SeriesKind::Line,
                                        QString(kFundLetters[f]) + " Fund");
    s.Color = FundColor(fund);
    s.Style.Marks.Visible = false;
    if (bars) s.Style.Pen.Visible = false;
    for (const TTSPValues* v : shown) {
      const QString label = DataType() == tspdtAnnual
                                ? QString::number(v->FYear)
                                : QString("%1/%2").arg(MonthOf(v->FDate), 2, 10, QChar('0')).arg(YearOf(v->FDate));
      if (v->HasRate(fund)) s.Add(v->GetRate(fund), label);
      else s.AddNull(label);
    }
  }
  ApplyLegendChecks(ciPeriods);
}

void TfrmTSPHistoricalValues::BuildAverageChart() {
  charts::Chart& chart = AverageChart();
  chart.ClearSeries();
  for (int f = tspG; f <= tspI; ++f) {
    const auto fund = static_cast<TGFCSIFundType>(f);
    charts::Series& s = chart.AddSeries(charts::SeriesKind::Bar, QString(kFundLetters[f]) + " Fund");
    s.Color = FundColor(fund);
    s.Style.Marks.Visible = false;
    for (int years : {-1, 10, 5, 1})
      s.Add(FTSPData ? FTSPData->GetHistoricalAverage(fund, years) : 0,
            QString::fromStdString(TSPAverageLabel(years)));
  }
  ApplyLegendChecks(ciAverages);
}

void TfrmTSPHistoricalValues::ApplyLegendChecks(TChartIndex aChart) {
  // The check boxes keep the state; every rebuilt series takes it.
  charts::Chart& chart = aChart == ciPeriods ? PeriodChart() : AverageChart();
  for (int i = 0; i < chart.SeriesCount() && i < 5; ++i)
    chart.SeriesAt(i).Visible = FLegendChecks[aChart][static_cast<std::size_t>(i)]->isChecked();
  chart.Invalidate();
}

void TfrmTSPHistoricalValues::ExportToFile() {
  if (FGrid->proxy() && FGrid->proxy()->groupColumn() >= 0) FGrid->expandAll();
  kui::ExportGridToFile("Export Data to File", *FGrid, {}, {});
}

void RegisterTSPHistoricalValuesWindow() {
  SetTSPHistoryWindow([](TframeFedBaseTSP&) {
    TfrmTSPHistoricalValues window;
    kui::ShowModalForm(&window);
  });
}

}  // namespace kivu
