#include "calculators/paycheck/projection/pay_proj_calc_ctw.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "calculators/paycheck/projection/pay_proj_ctw_model.h"
#include "calculators/paycheck/projection/pay_proj_page_tools.h"
#include "paycheck/pay_proj_setup.h"
#include "platform/griddata/grid_data_source.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

using kui::charts::AxisId;
using kui::charts::Chart;

// The cost-of-waiting cases as the grid's texts.
class TPayProjCTWSource : public griddata::GridDataSource {
public:
  explicit TPayProjCTWSource(const TdmPayProjPrint& aData) : FData(aData) {}
  int RecordCount() const override { return FData.CTWYears().Count(); }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override {
    const int row = static_cast<int>(aRecord);
    if (row < 0 || row >= RecordCount()) return Variant::Null();
    return Variant(PayProjCTWCell(*FData.CTWYears().Items(row), row, static_cast<int>(aItem)));
  }

private:
  const TdmPayProjPrint& FData;
};

namespace {

constexpr int kRowHeight = 18;

}  // namespace

const TPayProjCalcFrameClass& TframePayProjCalcCTW::Class() {
  static const TPayProjCalcFrameClass cls =
      PayProjPageClass<TframePayProjCalcCTW>("TframePayProjCalcCTW", "Cost of Waiting", 3, true);
  return cls;
}

TframePayProjCalcCTW::TframePayProjCalcCTW(QWidget* aOwner, const TPayProjContext& aContext,
                                           TdmPayProjPrint& aProjData)
    : TframePayProjBaseCalc(aOwner, aContext, aProjData), FSource(std::make_unique<TPayProjCTWSource>(aProjData)) {
  setObjectName("framePayProjCalcCTW");
  setProperty("helpContext", kHelpContext);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  FGrid = new kui::GridView(this);
  FGrid->setObjectName("grdCTW");
  FGrid->setAutoBandVisibility(false);
  FGrid->bandedHeader()->setBandLines(1);
  static const char* const kCaptions[kPayProjCTWItems] = {"Years to Wait", "Balance",       "Dollar Change",
                                                          "Percent Change", "Balance",     "Dollar Change",
                                                          "Percent Change"};
  const std::pair<QString, std::pair<int, int>> bands[] = {
      {QString(), {0, 0}}, {"Balance at Retirement", {1, 3}}, {"Average Monthly Retirement Income", {4, 6}}};
  for (const auto& [caption, range] : bands) {
    kui::GridBand* band = FGrid->rootBand().addBand(caption);
    for (int item = range.first; item <= range.second; ++item) {
      kui::GridColumn& column = FGrid->columns().add(QString("Item%1").arg(item), kCaptions[item]);
      column.Item = item;
      column.Alignment = item == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
      column.Filterable = column.Sortable = column.Hideable = false;
      band->addColumn(column);
    }
  }
  FModel = kui::GridModel::provider(*FSource, FGrid->columns());
  FGrid->setGridModel(FModel.get());
  layout->addWidget(FGrid);

  FChart = new kui::charts::ChartView(this);
  FChart->setObjectName("chtCTW");
  Chart& chart = FChart->chart();
  chart.Style().Legend.Visible = false;
  chart.Style().AllowZoom = false;
  chart.Axis(AxisId::Bottom).TitleText = "Years to Wait";
  TChartConfig::ConfigChart(chart, false);
  layout->addWidget(FChart, 1);
  // The settings button sits on the chart's top right corner.
  btnConfig()->setParent(FChart);
  btnConfig()->move(FChart->width() - btnConfig()->sizeHint().width() - 1, 1);
  btnConfig()->show();

  FMenu = new QMenu(this);
  FMenu->setObjectName("pumConfig");
  FMenu->addSection("Chart Values");
  FValues = new QListWidget(FMenu);
  FValues->setObjectName("lstChartValues");
  for (int i = ctwddActValue; i <= ctwddAvgPayoutChangePercent; ++i)
    FValues->addItem(QString::fromStdString(PayProjCTWTitle(static_cast<TCostToWaitDisplayData>(i), false)).replace('\r', ' '));
  auto* holder = new QWidgetAction(FMenu);
  holder->setDefaultWidget(FValues);
  FMenu->addAction(holder);
  connect(FValues, &QListWidget::itemClicked, this, [this](QListWidgetItem* aItem) {
    ChooseChartValue(FValues->row(aItem));
    FMenu->close();
  });
  connect(FMenu, &QMenu::aboutToShow, this, [this] { FValues->setCurrentRow(Display()); });
}

TframePayProjCalcCTW::~TframePayProjCalcCTW() { delete FGrid; }

Chart& TframePayProjCalcCTW::chtCTW() const { return FChart->chart(); }

TCostToWaitDisplayData TframePayProjCalcCTW::Display() const {
  return PayConfig() ? PayConfig()->CostToWaitDisplay() : ctwddActValueChangeDollar;
}

void TframePayProjCalcCTW::ConfigClicked() { PopupPayProjConfigMenu(*FMenu, *btnConfig()); }

void TframePayProjCalcCTW::ChooseChartValue(int aIndex) {
  if (aIndex < ctwddActValue || aIndex > ctwddAvgPayoutChangePercent) return;
  const auto value = static_cast<TCostToWaitDisplayData>(aIndex);
  if (!PayConfig() || value == PayConfig()->CostToWaitDisplay()) return;
  PayConfig()->SetCostToWaitDisplay(value);
  DrawChart(value, false);
}

void TframePayProjCalcCTW::DrawChart(TCostToWaitDisplayData aData, bool aPrint) {
  Chart& chart = FChart->chart();
  chart.Axis(AxisId::Left).TitleText = QString::fromStdString(PayProjCTWTitle(aData, aPrint)).replace('\r', '\n');
  const bool percent = aData == ctwddActValueChangePercent || aData == ctwddAvgPayoutChangePercent;
  chart.Axis(AxisId::Left).LabelsFormat = percent ? QStringLiteral("#,##0.#") : QStringLiteral("$#,##0");
  chart.ClearSeries();
  kui::charts::Series& series = chart.AddSeries(kui::charts::SeriesKind::Bar, "Cost of Waiting");
  TPayProjSetup fallback;
  series.Color = PayProjQColor((PayConfig() ? PayConfig()->Projection() : fallback).CTWColor());
  series.Style.Marks.Visible = false;
  series.ShowInLegend = false;
  for (const TPayProjCTWBar& bar : PayProjCTWBars(ProjData().CTWYears(), aData))
    series.Add(bar.Value, QString::fromStdString(bar.Label));
  FShowing = aData;
  FChart->Refresh();
}

void TframePayProjCalcCTW::UpdateDisplay() {
  ProjData().UpdateCTW(ActiveScenario());
  FSource->DataChanged();
  DrawChart(Display(), false);
  const int rows = std::clamp(ProjData().CTWYears().Count(), 1, 11);
  const int rowHeight = FGrid->sizeHintForRow(0) > 0 ? FGrid->sizeHintForRow(0) : kRowHeight;
  FGrid->setFixedHeight(FGrid->header()->sizeHint().height() * 2 + rows * rowHeight + 4);
  btnConfig()->move(FChart->width() - btnConfig()->sizeHint().width() - 1, 1);
}

void TframePayProjCalcCTW::SkinChanged() { TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart()); }

bool TframePayProjCalcCTW::GetGraphic(TKIVUReportGraphic& aGraphic) {
  const std::optional<TCostToWaitDisplayData> data =
      PayConfig() ? PayProjCTWPicture(aGraphic.Name(), PayConfig()->CTWBalanceChart(), PayConfig()->CTWIncomeChart())
                  : PayProjCTWPicture(aGraphic.Name(), ctwbcChangeInBalnce, ctwicChangeInIncome);
  if (!data) return false;
  // The chart goes back to the adviser's value, texts and screen colours
  // however the drawing ends.
  struct TBackToScreen {
    TframePayProjCalcCTW* Page;
    ~TBackToScreen() {
      try {
        Page->DrawChart(Page->Display(), false);
        Page->SkinChanged();
      } catch (...) {
        // A redraw that fails leaves the printed value until the next display.
      }
    }
  } back{this};
  DrawChart(*data, true);
  DrawChartToReportGraphic(FChart->chart(), aGraphic);
  return true;
}

}  // namespace kivu
