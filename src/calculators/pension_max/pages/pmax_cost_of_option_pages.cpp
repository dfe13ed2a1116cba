#include "calculators/pension_max/pages/pmax_cost_of_option_pages.h"

#include <QTimer>
#include <QVBoxLayout>

#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/pages/pmax_page_widgets.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "pension/db_act_options.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

using namespace pmax_pages;
namespace charts = kui::charts;

namespace {
constexpr int kOption1Color = 0x88934A;  // RGB
constexpr int kOption2Color = 0x389186;
constexpr int kAccumDiffColor = 0xE25026;
}  // namespace

const TframePMaxCalcBaseClass& TframePMaxCostOfOptionChart::Class() {
  static const TframePMaxCalcBaseClassOf<TframePMaxCostOfOptionChart> c("TframePMaxCostOfOptionChart");
  return c;
}

TframePMaxCostOfOptionChart::TframePMaxCostOfOptionChart(QWidget* aOwner, TdmPMaxCalcs* aDMCalcs,
                                                         TdmPMaxPrinting* admPrinting, TMemIniFile* aData)
    : TframePMaxCalcBase(aOwner, aDMCalcs, admPrinting, aData) {
  setObjectName("framePMaxCostOfOptionChart");
  auto* layout = new QVBoxLayout(this);
  FChartView = new charts::ChartView(this);
  FChartView->setObjectName("chrtOptionCost");
  layout->addWidget(FChartView, 1);
  charts::Chart& chart = Chart();
  chart.Style().View3D = false;
  chart.Style().AllowZoom = false;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  chart.Axis(charts::AxisId::Bottom).TitleText = "Client's Years in Retirement";
  chart.Axis(charts::AxisId::Left).TitleText = "Cumulative Cost";
  chart.Axis(charts::AxisId::Left).LabelsFormat = "$,0";
  for (const char* title : {"srsOption1Income", "srsOption2Income"}) {
    charts::Series& s = chart.AddSeries(charts::SeriesKind::Bar, title);
    s.Style.Pen.Visible = false;
    s.Style.Marks.Visible = false;
  }
  charts::Series& line = chart.AddSeries(charts::SeriesKind::Line, "Cumulative Difference");
  line.Style.Pen.Width = 2;
  line.Style.Marks.Visible = false;
}

charts::Chart& TframePMaxCostOfOptionChart::Chart() const { return FChartView->chart(); }

void TframePMaxCostOfOptionChart::AfterCreate() {
  TframePMaxCalcBase::AfterCreate();
  TChartConfig::ConfigChart(Chart(), false);
  Chart().Axis(charts::AxisId::Left).LabelsFormat = "$,0";
}

void TframePMaxCostOfOptionChart::SkinChanged() {
  TframePMaxCalcBase::SkinChanged();
  TChartConfig::ConfigureChartColors(cctDisplay, Chart());
}

void TframePMaxCostOfOptionChart::UpdateCalcs() {
  charts::Chart& chart = Chart();
  charts::Series* series[3] = {&chart.SeriesAt(0), &chart.SeriesAt(1), &chart.SeriesAt(2)};
  const int colors[3] = {kOption1Color, kOption2Color, kAccumDiffColor};
  for (int i = 0; i < 3; ++i) {
    series[i]->Clear();
    series[i]->Color = ColorOfRGB(colors[i]);
  }
  series[2]->Style.Pen.Color = ColorOfRGB(kAccumDiffColor);
  const TClientSpouse cs = FPrinting && dmPMaxPrinting() ? dmPMaxPrinting()->PrintingPerson() : CSActive();
  TPMaxPerson* person = Person(cs);
  FData = person ? BuildCostOfOptionChart(*person) : TPMaxCostOfOptionChartData{};
  if (!FData.Option1.Points.empty()) {
    const TPMaxChartSeriesData* data[3] = {&FData.Option1, &FData.Option2, &FData.AccumDiff};
    for (int i = 0; i < 3; ++i) {
      series[i]->Title = Q(data[i]->Title);
      for (const TPMaxChartPoint& p : data[i]->Points) series[i]->Add(p.Y.value_or(0), Q(p.Label));
    }
  }
  chart.Invalidate();
}

bool TframePMaxCostOfOptionChart::GetReportGraphic(TKIVUReportGraphic& aRG) {
  if (!SameText(aRG.Name(), kPMaxCostChartImage)) return false;
  struct Restore {
    TframePMaxCostOfOptionChart& Page;
    ~Restore() {
      Page.FPrinting = false;
      TChartConfig::ConfigureChartColors(cctDisplay, Page.Chart());
      QTimer::singleShot(0, Page.FChartView, [view = Page.FChartView] { view->Refresh(); });
      try {
        Page.UpdateCalcs();
      } catch (const std::exception&) {
      }
    }
  } restore{*this};
  FPrinting = true;
  UpdateCalcs();
  aRG.SetUseBitmap(true);
  aRG.Bitmap() = Chart().ToBitmap(aRG.Rect().size(), false, [this](charts::Chart& aChart) {
    TChartConfig::ConfigureChartColors(cctPrinting, aChart);
    if (OnDrawPicture) OnDrawPicture();
  });
  return true;
}

const TframePMaxCalcBaseClass& TframePMaxCostOfOptionGrid::Class() {
  static const TframePMaxCalcBaseClassOf<TframePMaxCostOfOptionGrid> c("TframePMaxCostOfOptionGrid");
  return c;
}

TframePMaxCostOfOptionGrid::TframePMaxCostOfOptionGrid(QWidget* aOwner, TdmPMaxCalcs* aDMCalcs,
                                                       TdmPMaxPrinting* admPrinting, TMemIniFile* aData)
    : TframePMaxCalcBase(aOwner, aDMCalcs, admPrinting, aData) {
  setObjectName("framePMaxCostOfOptionGrid");
  auto* layout = new QVBoxLayout(this);
  FGrid = new kui::GridView(this);
  FGrid->setObjectName("bndvwCost");
  kui::GridBand& fixed = *FGrid->rootBand().addBand("");
  kui::GridBand& income = *FGrid->rootBand().addBand("Annual Income");
  kui::GridBand& diff = *FGrid->rootBand().addBand("Difference");
  AddColumn(*FGrid, fixed, "clmYear", "Year", 0);
  AddColumn(*FGrid, fixed, "clmDate", "Date", 1).Kind = kui::CellKind::Date;
  FOption1 = &AddMoneyColumn(*FGrid, income, "clmOption1", "", 2);
  FOption2 = &AddMoneyColumn(*FGrid, income, "clmOption2", "", 3);
  AddMoneyColumn(*FGrid, diff, "clmAnnualDiff", "Annual", 4);
  AddMoneyColumn(*FGrid, diff, "clmAccumDiff", "Accumulative", 5);
  SetReadOnlyGrid(*FGrid);
  FModel = kui::GridModel::unbound(FGrid->columns());
  FGrid->setGridModel(FModel.get());
  layout->addWidget(FGrid, 1);
}

TframePMaxCostOfOptionGrid::~TframePMaxCostOfOptionGrid() { FGrid->setGridModel(nullptr); }

void TframePMaxCostOfOptionGrid::UpdateCalcs() {
  TPMaxPerson* person = ActivePerson();
  const TPMaxLifeInsOption* selected = person ? person->Options().SelectedOption() : nullptr;
  FModel->beginUpdate();
  FModel->clear();
  if (selected && !selected->InsNeeded.BothYears.IsEmpty()) {
    FOption1->Caption = person->Option1 ? Q(person->Option1->Name()) : QString();
    FOption2->Caption = person->Option2 ? Q(person->Option2->Name()) : QString();
    for (const TPMaxBothYear* y : selected->InsNeeded.BothYears)
      FModel->appendRecord({y->Year, Variant::FromDate(y->Date), y->Option1Annual, y->Option2Annual, y->AnnualDiff(),
                            y->AccumDiff});
  }
  FModel->endUpdate();
  FGrid->applyLayout();
  FGrid->bestFit();
  for (int i = 0; i < FGrid->columns().count(); ++i) {
    kui::GridColumn& c = FGrid->columns()[i];
    FGrid->setColumnWidth(c, c.Width + 15);
  }
}

}  // namespace kivu
