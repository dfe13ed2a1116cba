#include "calculators/paycheck/projection/pay_proj_calc_charts.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/paycheck/projection/pay_proj_page_tools.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/pay_proj_setup.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "paycheck/projection/pay_proj_assign.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "shared/date_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/text_utils.h"
#include "ui/charts/chart_series.h"

namespace kivu {

using kui::charts::AxisId;
using kui::charts::Chart;
using kui::charts::ChartView;

namespace {

const QString kRetirement = QStringLiteral("Retirement");

ChartView* MakeChart(QWidget* aParent, const char* aName, const QString& aLeftTitle, bool aLegend) {
  auto* view = new ChartView(aParent);
  view->setObjectName(aName);
  Chart& chart = view->chart();
  chart.Axis(AxisId::Left).TitleText = aLeftTitle;
  chart.Axis(AxisId::Left).LabelsFormat = QStringLiteral("$#,##0");
  chart.Style().Legend.Visible = aLegend;
  chart.Style().Legend.Alignment = kui::charts::LegendAlignment::Bottom;
  chart.Style().AllowZoom = false;
  TChartConfig::ConfigChart(chart, false);
  return view;
}

QAction* CheckAction(QMenu* aMenu, const char* aName, const QString& aCaption, bool aChecked) {
  QAction* action = aMenu->addAction(aCaption);
  action->setObjectName(aName);
  action->setCheckable(true);
  action->setChecked(aChecked);
  return action;
}

}  // namespace

const TPayProjCalcFrameClass& TframePayProjCalcAccumDistChart::Class() {
  static const TPayProjCalcFrameClass cls =
      PayProjPageClass<TframePayProjCalcAccumDistChart>("TframePayProjCalcAccumDistChart", "Accumulation && Distribution Charts", 1);
  return cls;
}

TframePayProjCalcAccumDistChart::TframePayProjCalcAccumDistChart(QWidget* aOwner, const TPayProjContext& aContext,
                                                                 TdmPayProjPrint& aProjData)
    : TframePayProjBaseCalc(aOwner, aContext, aProjData) {
  setObjectName("framePayProjCalcAccumDistChart");
  setProperty("helpContext", kHelpContext);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* header = new QHBoxLayout;
  header->addStretch(1);
  header->addWidget(btnConfig());
  layout->addLayout(header);
  FCharts = new QStackedWidget(this);
  FOne = MakeChart(FCharts, "chrtOneChart", "Account Balance", true);
  FPair = new QSplitter(Qt::Vertical, FCharts);
  FPair->setObjectName("lgTwoCharts");
  FAccum = MakeChart(FPair, "chrtAccum", "Account Value", true);
  FDist = MakeChart(FPair, "chrtDist", "Account Value", false);
  FPair->addWidget(FAccum);
  FPair->addWidget(FDist);
  FCharts->addWidget(FOne);
  FCharts->addWidget(FPair);
  layout->addWidget(FCharts, 1);

  const TPaySetup* setup = PayConfig();
  FMenu = new QMenu(this);
  FMenu->setObjectName("pumConfig");
  FShowOneChart = CheckAction(FMenu, "btnShowOneChart", "Show One Chart", !setup || setup->PayProjShowAsOneChart());
  FGroupSavings = CheckAction(FMenu, "btnGroupSavings", "Group Other Savings Accounts",
                              !setup || setup->PayProjGroupAddSavings());
  FGroupDistYears = CheckAction(FMenu, "btnGroupDistYears", "Group Distribution Years in One Series",
                                !setup || setup->PayProjGroupDistYears());
  FMenu->addSection("Horizonal Axis");
  const TPayProjChartHortzAxisTitleType axis = setup ? setup->PayProjAccumChartHorzAxisTitle() : ppchattYear;
  FYearNumber = CheckAction(FMenu, "btnYearNumber", "Year Number", axis == ppchattYear);
  FClientsAge = CheckAction(FMenu, "btnClientsAge", "Client's Age", axis == ppchattAge);
  FCalendarYear = CheckAction(FMenu, "btnCalendarYear", "CalendarYear", axis == ppchattCalendarYear);
  auto* axisGroup = new QActionGroup(this);
  for (QAction* a : {FYearNumber, FClientsAge, FCalendarYear}) {
    axisGroup->addAction(a);
    connect(a, &QAction::triggered, this, [this] { UpdateDisplay(); });
  }
  for (QAction* a : {FGroupSavings, FGroupDistYears}) connect(a, &QAction::triggered, this, [this] { UpdateDisplay(); });
  connect(FShowOneChart, &QAction::triggered, this, [this] { ShowCharts(); });
  ShowCharts();

  for (ChartView* view : {FOne, FAccum, FDist}) {
    Chart& chart = view->chart();
    chart.OnGetAxisLabel = [this](AxisId aAxis, double aValue, const QString& aText) {
      if (aAxis != AxisId::Bottom) return aText;
      const std::string label = FDesc.LabelAt(aValue);
      return label.empty() ? aText : QString::fromStdString(label);
    };
  }
}

TframePayProjCalcAccumDistChart::~TframePayProjCalcAccumDistChart() {
  if (TPaySetup* setup = PayConfig()) {
    setup->SetPayProjShowAsOneChart(FShowOneChart->isChecked());
    setup->SetPayProjGroupAddSavings(FGroupSavings->isChecked());
    setup->SetPayProjGroupDistYears(FGroupDistYears->isChecked());
    setup->SetPayProjAccumChartHorzAxisTitle(AxisType());
  }
}

Chart& TframePayProjCalcAccumDistChart::chrtOneChart() const { return FOne->chart(); }
Chart& TframePayProjCalcAccumDistChart::chrtAccum() const { return FAccum->chart(); }
Chart& TframePayProjCalcAccumDistChart::chrtDist() const { return FDist->chart(); }
bool TframePayProjCalcAccumDistChart::ShowingOneChart() const { return FCharts->currentWidget() == FOne; }

void TframePayProjCalcAccumDistChart::ShowCharts() {
  FCharts->setCurrentWidget(FShowOneChart->isChecked() ? static_cast<QWidget*>(FOne) : FPair);
}

void TframePayProjCalcAccumDistChart::resizeEvent(QResizeEvent* aEvent) {
  TframePayProjBaseCalc::resizeEvent(aEvent);
  if (!ShowingOneChart()) {
    const int half = FPair->height() / 2;
    FPair->setSizes({half, FPair->height() - half});
  }
}

void TframePayProjCalcAccumDistChart::ConfigClicked() { PopupPayProjConfigMenu(*FMenu, *btnConfig()); }

TPayProjChartHortzAxisTitleType TframePayProjCalcAccumDistChart::AxisType() const {
  if (FCalendarYear->isChecked()) return ppchattCalendarYear;
  if (FClientsAge->isChecked()) return ppchattAge;
  return ppchattYear;
}

void TframePayProjCalcAccumDistChart::UpdateDisplay() {
  TPayProjChartOptions options;
  options.AxisType = AxisType();
  options.GroupDistYears = FGroupDistYears->isChecked();
  TRetirePerson& person = Context().Client();
  const int year = YearOf(Date());
  switch (options.AxisType) {
    case ppchattAge: options.FirstLabel = WholeYearsBetween(person.DOB(), EncodeDate(year, 12, 31)); break;
    case ppchattCalendarYear: options.FirstLabel = year; break;
    default: options.FirstLabel = 1;
  }
  options.RetireMonthlyIncome = person.RetireMonthlyProratedIncome().ToDouble();

  ProjData().UpdateAccumDistValues();
  const TEmployer* employer = ActivePaycheck().Employer();
  std::vector<TPayProjChartAccount> accounts = PayProjChartAccounts(GetTSAName(employer), Get457Name(employer));
  if (!GetHasTSARoth(employer)) accounts.erase(accounts.begin() + 1);
  TPayProjSetup fallback;
  const TPayProjSetup& colors = PayConfig() ? PayConfig()->Projection() : fallback;
  FDesc = BuildPayProjCharts(ProjData().AccumYears(), ProjData().DistYears(), accounts, colors, options);

  const QString bottom = QString::fromStdString(FDesc.BottomAxisTitle);
  const bool showPayout = PayConfig() && PayConfig()->Projection().ShowProjRetireIncomePercent() && FDesc.MiddleX;
  for (ChartView* view : {FOne, FAccum, FDist}) {
    Chart& chart = view->chart();
    chart.ClearSeries();
    chart.ClearTools();
    chart.Axis(AxisId::Bottom).TitleText = bottom;
  }
  AddPayProjAreaSeries(FOne->chart(), FDesc.One);
  AddPayProjAreaSeries(FAccum->chart(), FDesc.Accum);
  AddPayProjAreaSeries(FDist->chart(), FDesc.Dist);
  for (ChartView* view : {FOne, FDist}) {
    Chart& chart = view->chart();
    if (FDesc.RetireX && view == FOne) {
      chart.AddColorLine({AxisId::Bottom, *FDesc.RetireX, kui::charts::ChartPen{QColor(128, 128, 128), true, 2}});
    }
    chart.OnAfterDraw = [this, showPayout, isOne = view == FOne](QPainter& aPainter,
                                                                const kui::charts::ChartGeometry& aGeometry) {
      const QRectF plot = aGeometry.PlotArea;
      aPainter.save();
      if (isOne && FDesc.RetireX) {
        const double x = aGeometry.ToPixel(AxisId::Bottom, *FDesc.RetireX) + 5;
        const QRectF box = aPainter.fontMetrics().boundingRect(kRetirement).toRectF().adjusted(-4, -2, 4, 2);
        const QRectF at(x, plot.top() + plot.height() * 0.2 - box.height() / 2, box.width(), box.height());
        aPainter.setPen(QColor(64, 64, 64));
        aPainter.setBrush(QColor(255, 255, 225));
        aPainter.drawRoundedRect(at, 4, 4);
        aPainter.drawText(at, Qt::AlignCenter, kRetirement);
      }
      if (showPayout) {
        const QString text = QString::fromStdString(FDesc.PayoutText).replace('\r', '\n');
        const QRectF box = aPainter.fontMetrics()
                               .boundingRect(QRect(0, 0, 400, 100), Qt::AlignCenter, text)
                               .toRectF()
                               .adjusted(-4, -2, 4, 2);
        double left = aGeometry.ToPixel(AxisId::Bottom, *FDesc.MiddleX) - box.width() / 2;
        left = std::min(left, aGeometry.ChartRect.width() - box.width() - 5);
        const QRectF at(left, plot.center().y() - box.height() / 2, box.width(), box.height());
        aPainter.setPen(QColor(64, 64, 64));
        aPainter.setBrush(QColor(255, 255, 255));
        aPainter.drawRect(at);
        aPainter.drawText(at, Qt::AlignCenter, text);
      }
      aPainter.restore();
    };
  }
  FAccum->chart().OnAfterDraw = nullptr;
  for (ChartView* view : {FOne, FAccum, FDist}) view->Refresh();
}

void TframePayProjCalcAccumDistChart::SkinChanged() {
  for (ChartView* view : {FOne, FAccum, FDist}) TChartConfig::ConfigureChartColors(cctDisplay, view->chart());
}

bool TframePayProjCalcAccumDistChart::GetGraphic(TKIVUReportGraphic& aGraphic) {
  ChartView* view = nullptr;
  if (SameText(aGraphic.Name(), "PayProjGrowth")) view = FAccum;
  else if (SameText(aGraphic.Name(), "PayProjPayout")) view = FDist;
  else if (SameText(aGraphic.Name(), "PayProjGrowthPayout")) view = FOne;
  if (!view) return false;
  // The picture is drawn in the print colours; the page keeps its screen
  // colours however the drawing ends.
  struct TScreenColors {
    TframePayProjCalcAccumDistChart* Page;
    ~TScreenColors() {
      try {
        Page->SkinChanged();
      } catch (...) {
        // The colours are the chart's own again after the drawing; this only repeats them.
      }
    }
  } restore{this};
  DrawChartToReportGraphic(view->chart(), aGraphic);
  return true;
}

}  // namespace kivu
