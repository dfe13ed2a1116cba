#include "calculators/paycheck/charts/pay_charts_window.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "calculators/paycheck/calcs/pay_calcs_rules.h"
#include "paycheck/pay_setup.h"
#include "paycheck/paycheck.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/engine/report_graphics.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/framework/image_resources.h"

namespace kivu {

using kui::charts::AxisId;
using kui::charts::Chart;
using kui::charts::Series;
using kui::charts::SeriesKind;

namespace {

QColor ToQColor(TColor aColor) { return QColor(aColor & 0xFF, (aColor >> 8) & 0xFF, (aColor >> 16) & 0xFF); }

QAction* RadioAction(QMenu* aMenu, QActionGroup* aGroup, const char* aName, const QString& aCaption) {
  QAction* action = aMenu->addAction(aCaption);
  action->setObjectName(aName);
  action->setCheckable(true);
  aGroup->addAction(action);
  return action;
}

// What a report picture changes on a chart, put back however the drawing ends.
class TPrintedChartGuard {
public:
  TPrintedChartGuard(Chart& aChart, bool aPie) : FChart(aChart), FStyle(aChart.Style()) {
    if (aPie && aChart.SeriesCount() > 0) {
      FSeries = &aChart.SeriesAt(0);
      FSeriesStyle = FSeries->Style;
    }
  }
  ~TPrintedChartGuard() {
    try {
      FChart.Style() = FStyle;
      if (FSeries && FChart.IndexOf(*FSeries) >= 0) FSeries->Style = FSeriesStyle;
      TChartConfig::ConfigureChartColors(cctDisplay, FChart);
      FChart.Style().View3D = FStyle.View3D;
      FChart.Style().Title = FStyle.Title;
      FChart.Style().Border = FStyle.Border;
      FChart.Style().Shadow = FStyle.Shadow;
      FChart.Invalidate();
    } catch (...) {
      // Laying the chart out again is best effort; its settings are back.
    }
  }
  TPrintedChartGuard(const TPrintedChartGuard&) = delete;
  TPrintedChartGuard& operator=(const TPrintedChartGuard&) = delete;

private:
  Chart& FChart;
  kui::charts::ChartStyle FStyle;
  Series* FSeries = nullptr;
  kui::charts::ChartSeriesStyle FSeriesStyle;
};

}  // namespace

TfrmPaycheckCharts::TfrmPaycheckCharts(QWidget* aOwner, const TPaycheckCalcs& aCalcs)
    : TKIVUBaseForm(aOwner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FPaychecks(aCalcs) {
  setObjectName("frmPaycheckCharts");
  setWindowTitle("Paycheck Comparison Graphs");
  setProperty("helpContext", kHelpContext);
  FPaySetup = PaycheckSetup();
  resize(760, 360);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* top = new QHBoxLayout;
  top->addStretch(1);
  FClose = new QToolButton(this);
  FClose->setObjectName("btnClose");
  FClose->setText("Close");
  FClose->setAutoRaise(true);
  QPixmap glyph;
  kui::LoadPNGResource(glyph, "WINDOW_CLOSE_16");
  FClose->setIcon(QIcon(glyph));
  connect(FClose, &QToolButton::clicked, this, [this] { hide(); });
  top->addWidget(FClose);
  layout->addLayout(top);
  FChartGroup = new QWidget(this);
  FChartGroup->setObjectName("lgCharts");
  auto* grid = new QGridLayout(FChartGroup);
  grid->setContentsMargins(0, 0, 0, 0);
  static const char* const kTitles[] = {"Current", "Proposed #1", "Proposed #2"};
  for (int i = 0; i < 3; ++i) {
    auto* view = new kui::charts::ChartView(FChartGroup);
    view->setObjectName(QString("Chart%1").arg(i + 1));
    Chart& chart = view->chart();
    chart.Style().Title.Text = kTitles[i];
    chart.Style().AllowZoom = false;
    chart.Style().Frame.Visible = false;
    chart.Style().Margins = {};
    chart.Style().Legend.Visible = i == 1;
    chart.Style().Legend.Alignment = kui::charts::LegendAlignment::Bottom;
    chart.Style().View3D = false;
    TChartConfig::ConfigChart(chart, false);
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
    FViews.push_back(view);
    grid->addWidget(view, 0, i);
  }
  layout->addWidget(FChartGroup, 1);
  installEventFilter(this);

  FMenu = new QMenu(this);
  FMenu->setObjectName("pumCharts");
  auto* dimension = new QActionGroup(this);
  F2D = RadioAction(FMenu, dimension, "mni2D", "2D Graph");
  F3D = RadioAction(FMenu, dimension, "mni3D", "3D Graph");
  FMenu->addSeparator();
  auto* size = new QActionGroup(this);
  FNormal = RadioAction(FMenu, size, "mniNormal", "Normal");
  FMaximized = RadioAction(FMenu, size, "mniMaximized", "Maximized");
  FMenu->addSeparator();
  auto* kind = new QActionGroup(this);
  FPie = RadioAction(FMenu, kind, "mniPie", "Pie Charts");
  FBarVert = RadioAction(FMenu, kind, "mniBarVert", "Stacked Bar-Vertical");
  FBarHorz = RadioAction(FMenu, kind, "mniBarHorz", "Stacked Bar-Horizontal");
  FPie->setData(pctPie);
  FBarVert->setData(pctBarVert);
  FBarHorz->setData(pctBarHorz);
  FMenu->addSeparator();
  FGroupSlices = FMenu->addAction("Group Pie Slices below Percent");
  FGroupSlices->setObjectName("mniGroupSlices");
  FGroupSlices->setCheckable(true);
  FGroupSlices->setChecked(FPaySetup && FPaySetup->GroupPieSlice());
  FGroupPercent = new QSpinBox(FMenu);
  FGroupPercent->setObjectName("spnGroupPercent");
  FGroupPercent->setRange(1, 30);
  FGroupPercent->setPrefix("Group Pie Slices below %: ");
  FGroupPercent->setValue(FPaySetup ? FPaySetup->GroupPieSlicePercent() : 5);
  auto* spinAction = new QWidgetAction(FMenu);
  spinAction->setDefaultWidget(FGroupPercent);
  FGroupPercentAction = spinAction;
  FMenu->addAction(spinAction);
  FMenu->addSeparator();
  QAction* close = FMenu->addAction("&Close");
  close->setObjectName("mniClose");

  connect(F2D, &QAction::triggered, this, [this] {
    for (auto* v : FViews) v->chart().Style().View3D = false;
    UpdateDisplay(false);
  });
  connect(F3D, &QAction::triggered, this, [this] {
    for (auto* v : FViews) v->chart().Style().View3D = true;
    UpdateDisplay(false);
  });
  connect(FNormal, &QAction::triggered, this, [this] {
    showNormal();
    QueueLayout();
  });
  connect(FMaximized, &QAction::triggered, this, [this] {
    showMaximized();
    QueueLayout();
  });
  for (QAction* a : {FPie, FBarVert, FBarHorz})
    connect(a, &QAction::triggered, this, [this, a] {
      if (FPaySetup) FPaySetup->SetGraphType(static_cast<TPaycheckChartType>(a->data().toInt()));
      UpdateGroupingStates();
      UpdateDisplay(false);
    });
  connect(FGroupSlices, &QAction::toggled, this, [this] { UpdateGroupingStates(); });
  connect(FGroupPercent, &QSpinBox::valueChanged, this, [this] {
    if (FPopupWindowUp) QTimer::singleShot(0, this, [this] { UpdateDisplay(false); });
  });
  connect(close, &QAction::triggered, this, [this] { hide(); });
  connect(FMenu, &QMenu::aboutToShow, this, [this] { PrepareMenu(); });
  connect(FMenu, &QMenu::aboutToHide, this, [this] { FPopupWindowUp = false; });
}

TfrmPaycheckCharts::~TfrmPaycheckCharts() {
  OnHide = nullptr;
  if (FPaySetup) {
    FPaySetup->SetGroupPieSlice(FGroupSlices->isChecked());
    FPaySetup->SetGroupPieSlicePercent(FGroupPercent->value());
  }
}

Chart& TfrmPaycheckCharts::Chart1() const { return FViews[0]->chart(); }
Chart& TfrmPaycheckCharts::Chart2() const { return FViews[1]->chart(); }
Chart& TfrmPaycheckCharts::Chart3() const { return FViews[2]->chart(); }

TPaycheck& TfrmPaycheckCharts::PaycheckOf(TPaycheckIllustrationType aType) const {
  return *FPaychecks[static_cast<std::size_t>(FCS * kPaycheckIllustrationCount + aType)];
}

TPaycheckChartType TfrmPaycheckCharts::GraphType() const {
  const TPaycheckChartType type = FPaySetup ? FPaySetup->GraphType() : pctPie;
  return type > pctBarHorz || type < pctPie ? pctPie : type;
}

void TfrmPaycheckCharts::SetClientSpouse(TClientSpouse aValue) {
  if (aValue == FCS) return;
  FCS = aValue;
  UpdateDisplay(false);
}

void TfrmPaycheckCharts::SetActivePerson(int aValue) {
  if (aValue == FActivePerson) return;
  FActivePerson = aValue;
  UpdateDisplay(false);
}

void TfrmPaycheckCharts::SetChartCount(int aValue) {
  if (aValue == FChartCount) return;
  FChartCount = aValue;
  QueueLayout();
}

void TfrmPaycheckCharts::QueueLayout() {
  QTimer::singleShot(0, this, [this] { UpdateLayoutDirection(); });
}

void TfrmPaycheckCharts::UpdateLayoutDirection() {
  if (!FViews[1]->isVisibleTo(this)) return;
  auto* grid = static_cast<QGridLayout*>(FChartGroup->layout());
  const bool vertical = FChartGroup->height() >= FChartGroup->width();
  for (int i = 0; i < 3; ++i) {
    grid->removeWidget(FViews[static_cast<std::size_t>(i)]);
    if (vertical) grid->addWidget(FViews[static_cast<std::size_t>(i)], i, 0);
    else grid->addWidget(FViews[static_cast<std::size_t>(i)], 0, i);
  }
}

void TfrmPaycheckCharts::resizeEvent(QResizeEvent* aEvent) {
  TKIVUBaseForm::resizeEvent(aEvent);
  UpdateLayoutDirection();
}

void TfrmPaycheckCharts::hideEvent(QHideEvent* aEvent) {
  TKIVUBaseForm::hideEvent(aEvent);
  FOriginalXPos = FOriginalYPos = -1;
  if (OnHide) OnHide(*this);
}

void TfrmPaycheckCharts::contextMenuEvent(QContextMenuEvent* aEvent) {
  FMenu->popup(aEvent->globalPos());
  aEvent->accept();
}

void TfrmPaycheckCharts::PrepareMenu() {
  FPopupWindowUp = true;
  (Chart3().Style().View3D ? F3D : F2D)->setChecked(true);
  (isMaximized() ? FMaximized : FNormal)->setChecked(true);
  const TPaycheckChartType type = GraphType();
  (type == pctBarVert ? FBarVert : type == pctBarHorz ? FBarHorz : FPie)->setChecked(true);
  UpdateGroupingStates();
}

void TfrmPaycheckCharts::UpdateGroupingStates() {
  const bool pies = GraphType() == pctPie;
  FGroupSlices->setEnabled(pies);
  FGroupPercent->setEnabled(pies && FGroupSlices->isChecked());
  FGroupPercentAction->setEnabled(FGroupPercent->isEnabled());
}

bool TfrmPaycheckCharts::eventFilter(QObject* aWatched, QEvent* aEvent) {
  switch (aEvent->type()) {
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(aEvent);
      if (press->button() == Qt::LeftButton && !isMaximized()) {
        const QPoint at = press->globalPosition().toPoint() - pos();
        FOriginalXPos = at.x();
        FOriginalYPos = at.y();
      } else {
        FOriginalXPos = FOriginalYPos = -1;
      }
      break;
    }
    case QEvent::MouseMove:
      if (FOriginalXPos >= 0) {
        auto* moveEvent = static_cast<QMouseEvent*>(aEvent);
        move(moveEvent->globalPosition().toPoint() - QPoint(FOriginalXPos, FOriginalYPos));
      }
      break;
    case QEvent::MouseButtonRelease: FOriginalXPos = FOriginalYPos = -1; break;
    default: break;
  }
  return TKIVUBaseForm::eventFilter(aWatched, aEvent);
}

void TfrmPaycheckCharts::SkinChanged() {
  for (auto* view : FViews) TChartConfig::ConfigureChartColors(cctDisplay, view->chart());
}

void TfrmPaycheckCharts::UpdateDisplay(bool aPrinting) {
  if (!aPrinting && !isVisible()) return;
  const int count = std::clamp(FChartCount, 1, 3);
  const std::vector<TPaycheckIllustrationType> shown =
      PaycheckChartIllustrations(count, FChart2Illustration, FChart3Illustration);
  std::vector<TPaycheckChartAmounts> amounts;
  for (TPaycheckIllustrationType type : shown) amounts.push_back(PaycheckChartAmounts(PaycheckOf(type)));
  const TEmployer* employer = PaycheckOf(pitCurrent).Employer();
  FFields = PaycheckChartFields(employer, amounts, FPaySetup ? FPaySetup->PayPieHighlightItem() : pchiTaxes);

  const TPaycheckChartType type = GraphType();
  FViews[0]->setVisible(type == pctPie);
  FViews[2]->setVisible(type == pctPie && count == 3);
  FViews[1]->setVisible(true);
  Chart2().OnGetAxisLabel = nullptr;
  if (aPrinting) {
    FLegendItems.clear();
    for (const TPaycheckChartFieldDesc& f : FFields) FLegendItems.emplace_back(f.Label, ToQColor(f.Color));
  }
  if (type == pctPie) {
    Chart1().Style().Title.Text = "Current";
    Chart2().Style().Title.Text = IllustrationName(FChart2Illustration);
    Chart2().Style().Legend.Visible = false;
    DrawPie(Chart1(), pitCurrent);
    DrawPie(Chart2(), FChart2Illustration);
    if (count > 2) {
      Chart3().Style().Title.Text = IllustrationName(FChart3Illustration);
      DrawPie(Chart3(), FChart3Illustration);
    }
  } else {
    DrawBars(type == pctBarHorz);
  }
  for (auto* view : FViews)
    if (view->isVisibleTo(this)) TChartConfig::ConfigChartSeries(cctDisplay, view->chart());
  for (auto* view : FViews) view->Refresh();
}

void TfrmPaycheckCharts::DrawPie(Chart& aChart, TPaycheckIllustrationType aType) {
  aChart.ClearSeries();
  aChart.Axis(AxisId::Left).Labels = false;
  aChart.Axis(AxisId::Bottom).Labels = false;
  aChart.Style().Axis(AxisId::Left).Visible = false;
  aChart.Style().Axis(AxisId::Bottom).Visible = false;
  Series& pie = aChart.AddSeries(SeriesKind::Pie, "Pie");
  pie.RotationDegrees = 90;
  pie.ColorEachPoint = true;
  pie.Callouts = true;
  pie.Style.Pen.Visible = false;
  pie.Style.Marks.Visible = true;
  TChartConfig::ConfigMarks(pie.Style.Marks);
  const TPaycheckChartAmounts amounts = PaycheckChartAmounts(PaycheckOf(aType));
  const bool group = GraphType() == pctPie && FGroupSlices->isChecked();
  for (const TPaycheckPieSlice& slice : PaycheckPieSlices(FFields, amounts, group, FGroupPercent->value()))
    pie.Add(slice.Value, QString::fromStdString(slice.Label), ToQColor(slice.Color));
  aChart.OnGetMarkText = [](const Series& aSeries, int aIndex, const QString&) { return aSeries.Point(aIndex).Label; };
}

void TfrmPaycheckCharts::DrawBars(bool aHorizontal) {
  Chart& chart = Chart2();
  chart.ClearSeries();
  chart.Style().Title.Visible = false;
  chart.Style().Legend.Visible = true;
  chart.Style().Margins.Bottom = 4;
  const AxisId category = aHorizontal ? AxisId::Left : AxisId::Bottom;
  const AxisId value = aHorizontal ? AxisId::Bottom : AxisId::Left;
  chart.Style().Axis(AxisId::Left).Visible = true;
  chart.Style().Axis(AxisId::Bottom).Visible = true;
  chart.Axis(category).Labels = true;
  chart.Axis(value).Labels = false;
  const int count = std::clamp(FChartCount, 1, 3);
  const std::vector<TPaycheckIllustrationType> positions =
      PaycheckChartIllustrations(count, FChart2Illustration, FChart3Illustration);
  std::vector<TPaycheckChartAmounts> amounts;
  for (TPaycheckIllustrationType type : positions) amounts.push_back(PaycheckChartAmounts(PaycheckOf(type)));
  for (const TPaycheckChartFieldDesc& field : FFields) {
    Series& s = chart.AddSeries(aHorizontal ? SeriesKind::HorizBar : SeriesKind::Bar, QString::fromStdString(field.Label));
    s.Color = ToQColor(field.Color);
    s.Stack = kui::charts::Stacking::Stacked;
    s.Style.Pen.Visible = false;
    s.Style.Marks.Visible = false;
    for (int p = static_cast<int>(positions.size()) - 1; p >= 0; --p) {
      const double amount = amounts[static_cast<std::size_t>(p)][static_cast<std::size_t>(field.Field)];
      if (amount > 0) s.Add(amount);
      else s.AddNull();
    }
  }
  chart.OnGetAxisLabel = [this, category, count](AxisId aAxis, double aValue, const QString& aText) {
    if (aAxis != category) return aText;
    const double rounded = std::round(aValue);
    const std::string index = std::abs(rounded - aValue) < 1e-9 ? std::to_string(static_cast<int>(rounded))
                                                                : aText.toStdString();
    return QString::fromStdString(PaycheckBarLabel(index, count, FChart2Illustration, FChart3Illustration));
  };
}

void TfrmPaycheckCharts::GetGraphics(TKIVUReportGraphics& aGraphics) {
  const TPaycheckChartType type = GraphType();
  const bool pies = type == pctPie;
  for (int i = 0; i < aGraphics.Count(); ++i) {
    TKIVUReportGraphic& graphic = aGraphics.Items(i);
    const std::string& name = graphic.Name();
    Chart* chart = nullptr;
    if (SameText(name, "PaycheckCurrentActiveBar") && !pies) chart = &Chart2();
    else if (SameText(name, "PaycheckCurrentPie") && pies) chart = &Chart1();
    else if (SameText(name, "PaycheckActivePie"))
      chart = FChartCount < 3 ? &Chart2()
              : FChart2Illustration == FChart3Illustration || FActiveIllustration == FChart3Illustration
                  ? &Chart3()
                  : &Chart2();
    else if (SameText(name, "PaycheckProposed1Pie")) chart = &Chart2();
    else if (SameText(name, "PaycheckProposed2Pie")) chart = &Chart3();
    if (!chart) continue;
    const bool pie = chart->SeriesCount() > 0 && chart->SeriesAt(0).Kind() == SeriesKind::Pie;
    TPrintedChartGuard guard(*chart, pie);
    DrawChartToReportGraphic(*chart, graphic, [pie](Chart& aPrinted) {
      aPrinted.Style().Title.Visible = false;
      aPrinted.Style().Border.Visible = false;
      aPrinted.Style().Shadow.Visible = false;
      if (pie && aPrinted.SeriesCount() > 0) {
        aPrinted.Style().View3D = false;
        Series& s = aPrinted.SeriesAt(0);
        s.Style.Marks.Visible = false;
        s.Style.Pen.Visible = true;
        s.Style.Pen.Color = Qt::white;
      }
    });
  }
  QTimer::singleShot(0, this, [this] {
    for (auto* view : FViews)
      if (view->isVisibleTo(this)) {
        view->hide();
        view->show();
      }
  });
  UpdateDisplay(false);
}

}  // namespace kivu
