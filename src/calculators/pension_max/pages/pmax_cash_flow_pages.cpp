#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/pages/pmax_cash_flow_pages.h"
#include "calculators/pension_max/pages/pmax_page_widgets.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/color_routines.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"

namespace kivu {

using namespace pmax_pages;
namespace charts = kui::charts;

namespace {

QColor ToQColor(TColor aColor) { return QColor(GetRValue(aColor), GetGValue(aColor), GetBValue(aColor)); }

constexpr double kNoteMargin = 4;

charts::ChartFont NoteFont(const charts::Chart& aChart) {
  charts::ChartFont f;
  f.Size = static_cast<int>(std::lround(TChartConfig::MarkFontSize1() * aChart.PixelsPerInch() / 96.0));
  f.Color = TChartConfig::MarkFontColor();
  f.Background = TChartConfig::MarksBackColor();
  return f;
}

QSizeF NoteSize(const QString& aText, const charts::ChartFont& aFont) {
  QFont font(aFont.Name);
  font.setPointSize(aFont.Size);
  const QRectF r = QFontMetricsF(font).boundingRect(QRectF(0, 0, 10000, 10000), Qt::AlignCenter, aText);
  return {r.width() + 2 * kNoteMargin, r.height() + 2 * kNoteMargin};
}

}  // namespace

const TframePMaxCalcBaseClass& TframePMaxCashFlowChart::Class() {
  static const TframePMaxCalcBaseClassOf<TframePMaxCashFlowChart> c("TframePMaxCashFlowChart");
  return c;
}

TframePMaxCashFlowChart::TframePMaxCashFlowChart(QWidget* aOwner, TdmPMaxCalcs* aDMCalcs,
                                                 TdmPMaxPrinting* admPrinting, TMemIniFile* aData)
    : TframePMaxCalcBase(aOwner, aDMCalcs, admPrinting, aData) {
  setObjectName("framePMaxCashFlowChart");
  auto* layout = new QVBoxLayout(this);
  FChartView = new charts::ChartView(this);
  FChartView->setObjectName("chrtYears");
  FChartView->installEventFilter(this);
  layout->addWidget(FChartView, 1);
  charts::Chart& chart = Chart();
  chart.Style().View3D = false;
  chart.Style().AllowZoom = false;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  const auto titles = CashFlowSeriesTitles(PMaxConfig().ReserveName());
  for (int i = 0; i < pcfsCount; ++i) {
    charts::Series& s = chart.AddSeries(charts::SeriesKind::Line, Q(titles[static_cast<std::size_t>(i)]));
    s.Style.Pen.Width = 3;
  }

  FPopup = new QMenu(this);
  FView3D = FPopup->addAction("View 3-D");
  FView3D->setCheckable(true);
  connect(FView3D, &QAction::triggered, this, [this](bool aOn) {
    Chart().Style().View3D = aOn;
    ApplySeriesVisibility();
  });
  QMenu* visible = FPopup->addMenu("Visible Series");
  for (int i = 0; i < pcfsCount; ++i) {
    if (i == pcfsAnnuityPreTax || i == pcfsSideFundWithdrawal || i == pcfsAccumAfterTaxDiff) visible->addSeparator();
    QAction* a = visible->addAction(Q(titles[static_cast<std::size_t>(i)]));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this] {
      std::array<bool, pcfsCount> on{};
      for (int k = 0; k < pcfsCount; ++k) on[static_cast<std::size_t>(k)] = FSeriesItems[static_cast<std::size_t>(k)]->isChecked();
      SetCashFlowSeriesSwitches(PMaxConfig(), on);
      ApplySeriesVisibility();
    });
    FSeriesItems.push_back(a);
  }
  // The sequence of sections above: two pension items, then annuity items
  // (the fund items follow the order of the series).
  connect(visible, &QMenu::aboutToShow, this, [this] {
    FSeriesItems[pcfsAccumAfterTaxDiff]->setEnabled(PayoutMethodAnnuitizes(ActivePerson() ? ActivePerson()->PensionMax().PayoutMethod() : pmpmInterest));
  });
  QMenu* income = FPopup->addMenu("Income Type");
  auto* incomeGroup = new QActionGroup(income);
  for (const char* text : {"Annual Values", "Monthly Values"}) {
    QAction* a = income->addAction(text);
    a->setCheckable(true);
    incomeGroup->addAction(a);
    const int type = static_cast<int>(FIncomeItems.size());
    connect(a, &QAction::triggered, this, [this, type] {
      PMaxConfig().ChartCashFlowIncomeType1 = static_cast<TPenMaxCashFlowIncomeType>(type);
      UpdateCalcs();
    });
    FIncomeItems.push_back(a);
  }
  QMenu* axis = FPopup->addMenu("Chart's Bottom Axis");
  auto* axisGroup = new QActionGroup(axis);
  const std::pair<const char*, TPenMaxChartBottomAxis> axes[] = {
      {"Retirement Year", pmcbaRetireYear}, {"Spouse's Age", pmcbaSpouseAge}, {"Calendar Year", pmcbaCalendarYear}};
  FAxisItems.resize(3);
  for (const auto& [text, value] : axes) {
    QAction* a = axis->addAction(text);
    a->setCheckable(true);
    axisGroup->addAction(a);
    connect(a, &QAction::triggered, this, [this, value = value] {
      if (value == PMaxConfig().CashFlowChartBottomAxis && !Chart().Axis(charts::AxisId::Bottom).TitleText.isEmpty())
        return;
      PMaxConfig().CashFlowChartBottomAxis = value;
      UpdateCalcs();
    });
    FAxisItems[static_cast<std::size_t>(value)] = a;
  }
  connect(FPopup, &QMenu::aboutToShow, this, [this] { UpdateMenuStates(); });
  setContextMenuPolicy(Qt::DefaultContextMenu);
  FChartView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FChartView, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& aAt) { FPopup->popup(FChartView->mapToGlobal(aAt)); });
  ApplySeriesVisibility();
}

TframePMaxCashFlowChart::~TframePMaxCashFlowChart() = default;

charts::Chart& TframePMaxCashFlowChart::Chart() const { return FChartView->chart(); }

void TframePMaxCashFlowChart::AfterCreate() {
  TframePMaxCalcBase::AfterCreate();
  TChartConfig::ConfigChart(Chart(), false);
}

void TframePMaxCashFlowChart::SkinChanged() {
  TframePMaxCalcBase::SkinChanged();
  TChartConfig::ConfigureChartColors(cctDisplay, Chart());
}

void TframePMaxCashFlowChart::UpdateMenuStates() {
  FView3D->setChecked(Chart().Style().View3D);
  const auto on = CashFlowSeriesSwitches(PMaxConfig());
  for (int i = 0; i < pcfsCount; ++i) FSeriesItems[static_cast<std::size_t>(i)]->setChecked(on[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 2; ++i) FIncomeItems[static_cast<std::size_t>(i)]->setChecked(PMaxConfig().ChartCashFlowIncomeType1 == i);
  for (int i = 0; i < 3; ++i) FAxisItems[static_cast<std::size_t>(i)]->setChecked(PMaxConfig().CashFlowChartBottomAxis == i);
}

void TframePMaxCashFlowChart::ApplySeriesVisibility() {
  charts::Chart& chart = Chart();
  const auto on = CashFlowSeriesSwitches(PMaxConfig());
  TPMaxPerson* person = ActivePerson();
  const bool annuitize = person && PayoutMethodAnnuitizes(person->PensionMax().PayoutMethod());
  const bool annuitizeAct = person && person->PensionMax().AnnutizeAct();
  for (int i = 0; i < pcfsCount && i < chart.SeriesCount(); ++i) {
    bool visible = on[static_cast<std::size_t>(i)];
    if (i == pcfsAnnuityPreTax || i == pcfsAnnuityAfterTax) visible = visible && annuitize;
    if (i == pcfsAccumAfterTaxDiff) visible = visible && annuitizeAct;
    chart.SeriesAt(i).Visible = visible;
    chart.SeriesAt(i).Style.Pen.Width = chart.Style().View3D ? 1 : 3;
  }
  chart.Invalidate();
}

void TframePMaxCashFlowChart::UpdateCalcs() {
  charts::Chart& chart = Chart();
  const TPensionMaxConfig& config = PMaxConfig();
  const TClientSpouse cs = FPrinting && dmPMaxPrinting() ? dmPMaxPrinting()->PrintingPerson() : CSActive();
  TPMaxPerson* person = Person(cs);
  FData = person ? BuildCashFlowChart(*person, config) : TPMaxCashFlowChartData{};
  const TPMChartColors& colors = config.ChartColors;
  const TColor seriesColors[pcfsCount] = {colors.CashFlowPensionPreTax,  colors.CashFlowPensionAfterTax,
                                          colors.CashFlowAnnuityPreTax,  colors.CashFlowAnnuityAfterTax,
                                          colors.CashFlowSideFundWithdrawalDeposit, colors.CashFlowAccumDifference,
                                          colors.CashFlowSideFundBalance};
  const auto titles = CashFlowSeriesTitles(config.ReserveName());
  for (int i = 0; i < pcfsCount; ++i) {
    charts::Series& s = chart.SeriesAt(i);
    FillSeries(s, FData.Series[static_cast<std::size_t>(i)]);
    s.Color = ToQColor(seriesColors[i]);
    s.Style.Pen.Color = s.Color;
    s.Style.Pen.Width = chart.Style().View3D ? 1 : 3;
    FSeriesItems[static_cast<std::size_t>(i)]->setText(Q(titles[static_cast<std::size_t>(i)]));
  }
  for (int i : {pcfsAnnuityPreTax, pcfsAnnuityAfterTax, pcfsAccumAfterTaxDiff})
    FSeriesItems[static_cast<std::size_t>(i)]->setEnabled(FData.AnnuityItemsEnabled);
  if (FData.HasRows) {
    chart.Axis(charts::AxisId::Left).TitleText = Q(FData.LeftTitle);
    chart.Axis(charts::AxisId::Bottom).TitleText = Q(FData.BottomTitle);
  }
  // Point labels show on the bottom axis in place of the survivor's age.
  chart.OnGetAxisLabel = [this](charts::AxisId aAxis, double aValue, const QString& aText) -> QString {
    if (aAxis != charts::AxisId::Bottom || FData.Series[0].Points.empty()) return aText;
    const auto& points = FData.Series[0].Points;
    const auto nearest = std::min_element(points.begin(), points.end(), [aValue](const auto& a, const auto& b) {
      return std::abs(a.X - aValue) < std::abs(b.X - aValue);
    });
    return std::abs(nearest->X - aValue) < 0.5 ? Q(nearest->Label) : QString();
  };
  const QSizeF size = FChartView->size().isEmpty() ? QSizeF(800, 500) : QSizeF(FChartView->size());
  PlaceTools(size, FPrinting && FChartMaxWidth > 0 ? FChartMaxWidth : size.width());
}

void TframePMaxCashFlowChart::PlaceTools(const QSizeF& aSize, double aMaxWidth) {
  charts::Chart& chart = Chart();
  chart.ClearTools();
  chart.Layout(aSize);
  const charts::ChartFont font = NoteFont(chart);
  std::vector<const TPMaxChartMarker*> markers{&FData.PensionExceeds, &FData.LifeExpectancy};
  for (const TPMaxChartMarker& t : FData.Tools) markers.push_back(&t);
  std::vector<TPMaxNoteToPlace> notes;
  for (const TPMaxChartMarker* m : markers) {
    const QSizeF s = NoteSize(NoteText(m->Text), font);
    notes.push_back({m->Active, chart.AxisToPixel(charts::AxisId::Bottom, m->X), s.width(), s.height()});
  }
  FNoteRects = PlaceNotes(notes, aMaxWidth);
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const TPMaxChartMarker& m = *markers[i];
    if (!m.Active) continue;
    charts::ChartPen pen;
    pen.Width = 1;
    if (i == 0) pen.Color = ColorOfRGB(kPMaxRedLineColor);
    else if (i == 1) pen.Color = ColorOfRGB(kPMaxGreenLineColor);
    else {
      pen.Color = ColorOfRGB(kPMaxEventLineColor);
      pen.Style = Qt::DotLine;
    }
    chart.AddColorLine({charts::AxisId::Bottom, m.X, pen});
    if (const auto& r = FNoteRects[i]) chart.AddAnnotation({QPointF(r->Left, r->Top), NoteText(m.Text), font, false});
  }
  chart.Invalidate();
}

bool TframePMaxCashFlowChart::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == FChartView && aEvent->type() == QEvent::Resize && !FPrinting)
    QTimer::singleShot(0, this, [this] { PlaceTools(QSizeF(FChartView->size()), FChartView->width()); });
  return TframePMaxCalcBase::eventFilter(aWatched, aEvent);
}

bool TframePMaxCashFlowChart::GetReportGraphic(TKIVUReportGraphic& aRG) {
  if (!SameText(aRG.Name(), kPMaxFlowChartImage)) return false;
  struct Restore {
    TframePMaxCashFlowChart& Page;
    ~Restore() {
      Page.FPrinting = false;
      Page.FChartMaxWidth = 0;
      TChartConfig::ConfigureChartColors(cctDisplay, Page.Chart());
      try {
        Page.UpdateCalcs();
      } catch (const std::exception&) {
      }
      QTimer::singleShot(0, Page.FChartView, [view = Page.FChartView] { view->Refresh(); });
    }
  } restore{*this};
  FPrinting = true;
  FChartMaxWidth = aRG.Rect().width();
  TChartConfig::ConfigureChartColors(cctPrinting, Chart());
  UpdateCalcs();
  const QSize size = aRG.Rect().size();
  const auto prepare = [this, size](charts::Chart& aChart) {
    TChartConfig::ConfigureChartColors(cctPrinting, aChart);
    PlaceTools(QSizeF(size), FChartMaxWidth);
    if (OnDrawPicture) OnDrawPicture();
  };
  aRG.SetUseBitmap(true);
  aRG.Bitmap() = Chart().ToBitmap(size, false, prepare);
  return true;
}

}  // namespace kivu
