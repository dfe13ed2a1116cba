#include "gap/results/pages/retire_accum_chart.h"

#include <QActionGroup>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "gap_core/settings/gap_chart_config.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_account.h"
#include "model/person/retire_person_base.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "settings/config.h"
#include "shared/rtl/clock.h"
#include "ui/charts/chart.h"
#include "ui/framework/color_convert.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

const QColor kNavy(0, 0, 128);
constexpr int kNoteMargins[4] = {20, 10, 20, 10};  // left, top, right, bottom

QAction* AddCheck(QMenu& aMenu, const char* aName, const char* aCaption) {
  QAction* a = aMenu.addAction(aCaption);
  a->setObjectName(aName);
  a->setCheckable(true);
  return a;
}

}  // namespace

TframeRetireAccumChart::TframeRetireAccumChart(QWidget* aOwner, TRetireCalcs* aRetireCalcs)
    : QWidget(aOwner), FRetireCalcs(aRetireCalcs) {
  setObjectName("frameRetireAccumChart");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FView = new charts::ChartView(this);
  FView->setObjectName("chrtAccumValues");
  layout->addWidget(FView);

  charts::Chart& chart = chrtAccumValues();
  TChartConfig::ConfigChart(chart, false);
  if (TConfig* config = GetConfig()) FGapChartConfig = config->Get<TGapChartConfig>("PensionSeriesClrs");
  charts::ChartStyle& style = chart.Style();
  style.Title.Visible = false;
  style.Legend.Alignment = charts::LegendAlignment::Bottom;
  style.Legend.Symbol = charts::LegendSymbol::Rectangle;
  style.Legend.Shape.Frame.Visible = false;
  style.View3D = false;
  style.AllowZoom = false;
  style.PanelGradient = true;
  style.BackWall.Color = QColor(234, 234, 234);
  chart.Axis(charts::AxisId::Left).TitleText = "Projected Value of Account(s)";
  chart.Axis(charts::AxisId::Left).Minimum = 0;
  // The legend shows each account as a block in its colour.
  chart.OnDrawLegendSymbol = [](int, const charts::LegendEntry& aEntry, QPainter& aPainter, const QRectF& aRect) {
    aPainter.setPen(aEntry.Color);
    aPainter.setBrush(aEntry.Color);
    aPainter.drawRect(aRect);
  };
  chart.OnAfterDraw = [this](QPainter& aPainter, const charts::ChartGeometry& aGeometry) {
    if (!FMark.Active || FModel.Bars) return;
    const QFont font("Segoe UI", 10);
    const QFontMetricsF metrics(font);
    const QString text = QString::fromStdString(FMark.Text);
    const double width = metrics.horizontalAdvance(text) + kNoteMargins[0] + kNoteMargins[2];
    const double height = metrics.height() + kNoteMargins[1] + kNoteMargins[3];
    const double line = aGeometry.ToPixel(charts::AxisId::Bottom, FMark.Value);
    const double left = FirstRetireNoteLeft(line, width, aGeometry.ChartRect.width());
    const double top = FirstRetireNoteTop(aGeometry.ToPixel(charts::AxisId::Left, 0),
                                          aGeometry.PlotArea.top(), height);
    const QRectF box(left, top, width, height);
    aPainter.save();
    aPainter.setRenderHint(QPainter::Antialiasing);
    aPainter.setPen(Qt::NoPen);
    aPainter.setBrush(kNavy);
    aPainter.drawRoundedRect(box.translated(3, 3), 6, 6);
    aPainter.setPen(QPen(Qt::black, 1));
    aPainter.setBrush(Qt::white);
    aPainter.drawRoundedRect(box, 6, 6);
    aPainter.setFont(font);
    aPainter.drawText(box, Qt::AlignCenter, text);
    aPainter.restore();
  };

  FMenu = new QMenu(this);
  FMenu->setObjectName("dxpumChart");
  FView3D = AddCheck(*FMenu, "dxbbView3D", "View 3D");
  QMenu* legend = FMenu->addMenu("Legend Location");
  legend->setObjectName("miViewLegend");
  FLegendLeft = AddCheck(*legend, "dxbbLegendLeft", "Left");
  FLegendTop = AddCheck(*legend, "dxbbLegendTop", "Top");
  FLegendRight = AddCheck(*legend, "dxbbLegendRight", "Right");
  FLegendBottom = AddCheck(*legend, "dxbbLegendBottom", "Bottom");
  auto* group = new QActionGroup(FMenu);
  group->setExclusive(true);
  for (QAction* a : {FLegendLeft, FLegendTop, FLegendRight, FLegendBottom}) group->addAction(a);
  FLegendBottom->setChecked(true);
  for (QAction* a : {FView3D, FLegendLeft, FLegendTop, FLegendRight, FLegendBottom})
    connect(a, &QAction::triggered, this, [this] { UpdateChart(); });
  connect(FMenu, &QMenu::aboutToShow, this, [this] { SyncLegendButtons(); });
  FView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FView, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& aAt) { FMenu->popup(FView->viewport()->mapToGlobal(aAt)); });
}

TframeRetireAccumChart::~TframeRetireAccumChart() = default;

charts::Chart& TframeRetireAccumChart::chrtAccumValues() const { return FView->chart(); }

void TframeRetireAccumChart::SyncLegendButtons() {
  const charts::LegendAlignment at = chrtAccumValues().Style().Legend.Alignment;
  FLegendLeft->setChecked(at == charts::LegendAlignment::Left);
  FLegendTop->setChecked(at == charts::LegendAlignment::Top);
  FLegendRight->setChecked(at == charts::LegendAlignment::Right);
  FLegendBottom->setChecked(at == charts::LegendAlignment::Bottom);
}

void TframeRetireAccumChart::UpdateChart() {
  charts::Chart& chart = chrtAccumValues();
  charts::LegendAlignment at = charts::LegendAlignment::Bottom;
  if (FLegendLeft->isChecked()) at = charts::LegendAlignment::Left;
  else if (FLegendTop->isChecked()) at = charts::LegendAlignment::Top;
  else if (FLegendRight->isChecked()) at = charts::LegendAlignment::Right;
  else if (!FLegendBottom->isChecked()) FLegendBottom->setChecked(true);
  chart.Style().Legend.Alignment = at;
  chart.Style().View3D = FView3D->isChecked();
  chart.Invalidate();
}

void TframeRetireAccumChart::UpdateDisplay(const std::vector<TRetireAccount*>& aActs) {
  charts::Chart& chart = chrtAccumValues();
  if (FRetireCalcs && FRetireCalcs->RetireValues().Dirty()) FRetireCalcs->RetireValues().SavingsNeededPreTax();
  chart.ClearSeries();
  chart.ClearTools();
  TAccumChartInput input;
  input.ShowBalancesUntilSecondRetire = FShowBalancesUntilSecondRetire;
  input.HasSpouse = FRetireCalcs && FRetireCalcs->HasSpouse();
  input.BothRetiredDate = FRetireCalcs ? FRetireCalcs->BothRetiredDate() : 0;
  input.Today = Date();
  for (TRetireAccount* act : aActs) {
    input.Accounts.push_back({act->Name(), &act->PreRetireValues(), &act->MonthlyValues()});
    input.Colors.push_back(OnGetActColor ? OnGetActColor(this, *act) : TColor(0));
  }
  FModel = BuildAccountAccumChart(input);
  for (const TAccumChartSeries& s : FModel.Series) {
    charts::Series& series =
        chart.AddSeries(FModel.Bars ? charts::SeriesKind::Bar : charts::SeriesKind::Area, QString::fromStdString(s.Title));
    series.Color = kui::QColorOf(s.Color);
    series.Stack = charts::Stacking::Stacked;
    series.Style.Marks.Visible = false;
    series.Style.Pen.Visible = false;
    series.Style.LinePen.Visible = false;
    for (const TAccumChartPoint& p : s.Points) {
      const QString label = QString::fromStdString(p.Label);
      if (FModel.Bars) {
        if (p.Null) series.AddNull(label);
        else series.Add(p.Y, label);
      } else if (p.Null) {
        series.AddNullXY(p.X, label);
      } else {
        series.AddXY(p.X, p.Y, label);
      }
    }
  }
  MarkFirstRetirement();
  chart.Invalidate();
}

void TframeRetireAccumChart::MarkFirstRetirement() {
  FMark = {};
  if (FRetireCalcs) {
    const bool spouse = FRetireCalcs->HasSpouse();
    FMark = FirstRetirementMark(spouse, FRetireCalcs->Client().RetireDate(),
                                spouse ? FRetireCalcs->Spouse().RetireDate() : 0);
  }
  if (FMark.Active && !FModel.Bars)
    chrtAccumValues().AddColorLine({charts::AxisId::Bottom, FMark.Value, charts::ChartPen{kNavy, true, 2}});
}

void TframeRetireAccumChart::SkinChanged() {
  TChartConfig::ConfigureChartColors(cctDisplay, chrtAccumValues());
  FView->hide();
  FView->show();
}

void TframeRetireAccumChart::GetReportGraphic(TKIVUReportGraphic& aRG) {
  charts::Chart& chart = chrtAccumValues();
  const int margin = chart.Style().Margins.Right;
  struct Restore {
    TframeRetireAccumChart& Frame;
    int Margin;
    ~Restore() {
      charts::Chart& c = Frame.chrtAccumValues();
      TChartConfig::ConfigureChartColors(cctDisplay, c);
      c.Style().Margins.Right = Margin;
      Frame.FView->hide();
      Frame.FView->show();
    }
  } restore{*this, margin};
  aRG.SetUseBitmap(false);
  chart.Style().Margins.Right = 10;
  aRG.Metafile() = chart.ToMetafile(aRG.Rect().size(), false, [](charts::Chart& aChart) {
    TChartConfig::ConfigureChartColors(cctPrinting, aChart);
  });
}

}  // namespace kivu
