#include "calculators/pension_max/pages/pmax_ins_needed_pages.h"

#include <QVBoxLayout>

#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/pages/pmax_page_widgets.h"
#include "ui/chart_config/chart_config.h"
#include "ui/charts/chart.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

using namespace pmax_pages;
namespace charts = kui::charts;

namespace {
bool HasNeedYears(TPMaxPerson* aPerson) { return aPerson && !aPerson->InsNeededByYear().IsEmpty(); }
}  // namespace

const TframePMaxCalcBaseClass& TframePMaxInsNeededChart::Class() {
  static const TframePMaxCalcBaseClassOf<TframePMaxInsNeededChart> c("TframePMaxInsNeededChart");
  return c;
}

TframePMaxInsNeededChart::TframePMaxInsNeededChart(QWidget* aOwner, TdmPMaxCalcs* aDMCalcs,
                                                   TdmPMaxPrinting* admPrinting, TMemIniFile* aData)
    : TframePMaxCalcBase(aOwner, aDMCalcs, admPrinting, aData) {
  setObjectName("framePMaxInsNeededChart");
  auto* layout = new QVBoxLayout(this);
  FChartView = new charts::ChartView(this);
  FChartView->setObjectName("chrtInsNeeded");
  layout->addWidget(FChartView, 1);
  charts::Chart& chart = Chart();
  chart.Style().View3D = false;
  chart.Style().AllowZoom = false;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  chart.Axis(charts::AxisId::Bottom).TitleText = "Client/Spouse Age";
  chart.Axis(charts::AxisId::Left).TitleText = "Insurance";
}

charts::Chart& TframePMaxInsNeededChart::Chart() const { return FChartView->chart(); }

bool TframePMaxInsNeededChart::GetCalcPageVisible() { return HasNeedYears(ActivePerson()); }

void TframePMaxInsNeededChart::AfterCreate() {
  TframePMaxCalcBase::AfterCreate();
  TChartConfig::ConfigChart(Chart(), false);
}

void TframePMaxInsNeededChart::SkinChanged() {
  TframePMaxCalcBase::SkinChanged();
  TChartConfig::ConfigureChartColors(cctDisplay, Chart());
}

void TframePMaxInsNeededChart::UpdateCalcs() {
  charts::Chart& chart = Chart();
  chart.ClearSeries();
  if (!CalcPageVisible()) {
    chart.Invalidate();
    return;
  }
  for (const TPMaxAreaSeriesData& data : BuildInsNeededChart(*ActivePerson())) {
    charts::Series& s = chart.AddSeries(charts::SeriesKind::Area, Q(data.Title));
    if (data.StackGroup > 0) {
      s.Stack = charts::Stacking::Stacked;
      s.StackGroup = data.StackGroup;
    }
    s.Style.AreaLinesPen.Visible = false;
    s.Transparency = data.Transparency;
    FillSeries(s, data);
  }
  chart.Invalidate();
}

const TframePMaxCalcBaseClass& TframePMaxInsNeededGrid::Class() {
  static const TframePMaxCalcBaseClassOf<TframePMaxInsNeededGrid> c("TframePMaxInsNeededGrid");
  return c;
}

TframePMaxInsNeededGrid::TframePMaxInsNeededGrid(QWidget* aOwner, TdmPMaxCalcs* aDMCalcs, TdmPMaxPrinting* admPrinting,
                                                 TMemIniFile* aData)
    : TframePMaxCalcBase(aOwner, aDMCalcs, admPrinting, aData), FdsInsNeeded(std::make_unique<TPMaxInsNeededDS>()) {
  setObjectName("framePMaxInsNeededGrid");
  auto* layout = new QVBoxLayout(this);
  FGrid = new kui::GridView(this);
  FGrid->setObjectName("bdvwInsNeeded");
  kui::GridBand& fixed = *FGrid->rootBand().addBand("");
  kui::GridBand& insurance = *FGrid->rootBand().addBand("Insurance");
  AddColumn(*FGrid, fixed, "clmYear", "Year", TPMaxInsNeededDS::kYear);
  kui::GridColumn& date = AddColumn(*FGrid, fixed, "clmDate", "Date", TPMaxInsNeededDS::kDate);
  date.Kind = kui::CellKind::Date;
  date.DisplayFormat = "mmm yyyy";
  AddColumn(*FGrid, fixed, "clmSpouseAge", "Spouse's Life Expectancy", TPMaxInsNeededDS::kSpouseAge);
  AddMoneyColumn(*FGrid, insurance, "clmNeeded", "Needed", TPMaxInsNeededDS::kNeeded);
  AddMoneyColumn(*FGrid, insurance, "clmInPlace", "In Place", TPMaxInsNeededDS::kInPlace);
  SetReadOnlyGrid(*FGrid);
  FModel = kui::GridModel::provider(*FdsInsNeeded, FGrid->columns());
  FGrid->setGridModel(FModel.get());
  layout->addWidget(FGrid, 1);
}

TframePMaxInsNeededGrid::~TframePMaxInsNeededGrid() { FGrid->setGridModel(nullptr); }

bool TframePMaxInsNeededGrid::GetCalcPageVisible() { return HasNeedYears(ActivePerson()); }

void TframePMaxInsNeededGrid::UpdateCalcs() {
  FdsInsNeeded->SetValues(CalcPageVisible() ? &ActivePerson()->InsNeededByYear() : nullptr);
}

}  // namespace kivu
