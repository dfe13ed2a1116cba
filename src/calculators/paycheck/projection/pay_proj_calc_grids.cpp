#include "calculators/paycheck/projection/pay_proj_calc_grids.h"

#include <QActionGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "calculators/paycheck/projection/pay_proj_grid_model.h"
#include "calculators/paycheck/projection/pay_proj_page_tools.h"
#include "paycheck/paycheck.h"
#include "paycheck/projection/pay_proj_assign.h"
#include "platform/griddata/grid_data_source.h"
#include "plans/employer/employer.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_export.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

// The years of one list, every year or the summary's.
class TPayProjYearsSource : public griddata::GridDataSource {
public:
  TPayProjYearsSource(std::function<int()> aCount, std::function<Variant(int aYear, int aItem)> aValue)
      : FCount(std::move(aCount)), FValue(std::move(aValue)) {}
  TPayProjectionShowing ViewType = ppsDetails;
  int RecordCount() const override { return TdmPayProjPrint::GetRecordCount(ViewType, FCount()); }
  Variant GetValue(griddata::RecordHandle aRecord, griddata::ItemHandle aItem) const override {
    const int count = FCount();
    const int record = static_cast<int>(aRecord);
    if (record < 0 || record >= RecordCount()) return Variant::Null();
    const int year = ViewType == ppsSummary ? TdmPayProjPrint::GetSummaryModeIdx(record, count) : record;
    if (year < 0 || year >= count) return Variant::Null();
    return FValue(year, static_cast<int>(aItem));
  }

private:
  std::function<int()> FCount;
  std::function<Variant(int, int)> FValue;
};

namespace {

constexpr const char* kMoneyFormat = "$,0;-$,0";

void AddColumns(kui::GridView& aGrid, const std::vector<std::pair<QString, std::pair<int, int>>>& aBands,
                const std::array<TPayProjGridColumn, kPayProjAccumItems>* aAccum,
                const std::array<TPayProjGridColumn, kPayProjDistItems>* aDist, const std::vector<int>& aFooters) {
  for (const auto& [caption, range] : aBands) {
    kui::GridBand* band = aGrid.rootBand().addBand(caption);
    for (int item = range.first; item <= range.second; ++item) {
      const TPayProjGridColumn& design = aAccum ? (*aAccum)[static_cast<std::size_t>(item)]
                                                : (*aDist)[static_cast<std::size_t>(item)];
      kui::GridColumn& column = aGrid.columns().add(QString("Item%1").arg(item), QString::fromStdString(design.Caption));
      column.Item = item;
      const bool money = item >= 3;
      column.Kind = money ? kui::CellKind::Currency : item == 1 ? kui::CellKind::Spin : kui::CellKind::Text;
      if (money) column.DisplayFormat = kMoneyFormat;
      column.Alignment = item == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
      column.Filterable = column.Sortable = column.Hideable = false;
      column.Visible = design.Visible;
      if (std::find(aFooters.begin(), aFooters.end(), item) != aFooters.end()) {
        kui::Summary sum;
        sum.Format = "$,0";
        column.Footer = sum;
      }
      band->addColumn(column);
    }
  }
}

kui::GridView* MakeGrid(QWidget* aParent, const char* aName) {
  auto* grid = new kui::GridView(aParent);
  grid->setObjectName(aName);
  grid->setAutoBandVisibility(false);
  grid->bandedHeader()->setBandLines(1);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  return grid;
}

}  // namespace

const TPayProjCalcFrameClass& TframePayProjCalcGrids::Class() {
  static const TPayProjCalcFrameClass cls =
      PayProjPageClass<TframePayProjCalcGrids>("TframePayProjCalcGrids", "Accumulation && Distribution Grids", 2);
  return cls;
}

TframePayProjCalcGrids::TframePayProjCalcGrids(QWidget* aOwner, const TPayProjContext& aContext,
                                               TdmPayProjPrint& aProjData)
    : TframePayProjBaseCalc(aOwner, aContext, aProjData) {
  setObjectName("framePayProjCalcGrids");
  setProperty("helpContext", kHelpContext);
  TdmPayProjPrint* data = &aProjData;
  FAccumSource = std::make_unique<TPayProjYearsSource>(
      [data] { return data->AccumYears().Count(); },
      [data](int aYear, int aItem) { return PayProjAccumCell(*data->AccumYears().Items(aYear), aYear, aItem); });
  FDistSource = std::make_unique<TPayProjYearsSource>(
      [data] { return data->DistYears().Count(); },
      [data](int aYear, int aItem) { return PayProjDistCell(*data->DistYears().Items(aYear), aYear, aItem); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* header = new QHBoxLayout;
  header->addStretch(1);
  header->addWidget(btnConfig());
  layout->addLayout(header);

  const TPayProjGridLayoutDesc design = PayProjGridColumns({});
  auto makeGroup = [this](const char* aName, const QString& aCaption, QLabel*& aDescrip) {
    auto* group = new QGroupBox(aCaption, this);
    group->setObjectName(aName);
    auto* groupLayout = new QVBoxLayout(group);
    aDescrip = new QLabel(group);
    aDescrip->setWordWrap(true);
    aDescrip->hide();
    groupLayout->addWidget(aDescrip);
    return group;
  };
  FAccumGroup = makeGroup("lgAccum", "Hypothetical Accumulation", FAccumDescrip);
  FDistGroup = makeGroup("lgDist", "Hypothetical Payout", FDistDescrip);
  FAccumGrid = MakeGrid(FAccumGroup, "grdAccum");
  AddColumns(*FAccumGrid, {{"End of Calendar Year", {0, 2}}, {"Contributions", {3, 11}}, {"End-Of-Year Balances", {12, 17}}},
             &design.Accum, nullptr, {3, 4, 5, 6, 7, 8, 9, 10});
  FDistGrid = MakeGrid(FDistGroup, "grdDist");
  AddColumns(*FDistGrid, {{QString(), {0, 2}}, {"Monthly Distributions", {3, 8}}, {"End-Of-Year Balances", {9, 14}}},
             nullptr, &design.Dist, {3, 4, 5, 6, 8});
  FAccumModel = kui::GridModel::provider(*FAccumSource, FAccumGrid->columns());
  FAccumGrid->setGridModel(FAccumModel.get());
  FDistModel = kui::GridModel::provider(*FDistSource, FDistGrid->columns());
  FDistGrid->setGridModel(FDistModel.get());
  FAccumGroup->layout()->addWidget(FAccumGrid);
  FDistGroup->layout()->addWidget(FDistGrid);

  FSplitter = new QSplitter(Qt::Vertical, this);
  FSplitter->setObjectName("splGrids");
  FTabWidget = new QTabWidget(this);
  FTabWidget->setObjectName("tabGrids");
  layout->addWidget(FSplitter, 1);
  layout->addWidget(FTabWidget, 1);

  for (kui::GridView* grid : {FAccumGrid, FDistGrid}) {
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& aAt) {
      QMenu menu(this);
      QAction* save = menu.addAction("Save Data to File...");
      QAction* copy = menu.addAction("Copy to Clipboard");
      QAction* chosen = menu.exec(grid->viewport()->mapToGlobal(aAt));
      if (chosen == save) SaveGrid(grid == FAccumGrid);
      else if (chosen == copy) grid->copyToClipboard();
    });
  }

  const TPaySetup* setup = PayConfig();
  FMenu = new QMenu(this);
  FMenu->setObjectName("pumConfig");
  auto check = [this](const char* aName, const QString& aCaption, bool aChecked) {
    QAction* a = FMenu->addAction(aCaption);
    a->setObjectName(aName);
    a->setCheckable(true);
    a->setChecked(aChecked);
    return a;
  };
  FMenu->addSection("Grid Layout");
  const bool tabs = setup && setup->PayProjGridLayout() == ppglTabs;
  FVertical = check("btnVertical", "Vertical", !tabs);
  FTabs = check("btnTabs", "Tabs", tabs);
  FMenu->addSection("Grid Content");
  const bool details = !setup || setup->PayProjShowing() == ppsDetails;
  FDetail = check("btnDetailView", "Detail View (Every Year)", details);
  FSummary = check("btnSummaryView", "Summary View", !details);
  FTSASection = FMenu->addSection("Column Configuration");
  FTSASeparate = check("btnTSASeparate", "Show Employee and Employer Deposits Separately", false);
  F457Section = FMenu->addSection("Column Configuration");
  F457Separate = check("btn457Separate", "Show Employee and Employer Deposits Separately", false);
  FMenu->addSection("Option");
  FFooters = check("btnShowFooters", "Show Grid Footers", false);
  auto* layoutGroup = new QActionGroup(this);
  layoutGroup->addAction(FVertical);
  layoutGroup->addAction(FTabs);
  auto* contentGroup = new QActionGroup(this);
  contentGroup->addAction(FDetail);
  contentGroup->addAction(FSummary);
  for (QAction* a : {FVertical, FTabs, FDetail, FSummary}) connect(a, &QAction::triggered, this, [this] { UpdateDisplay(); });
  for (QAction* a : {FTSASeparate, F457Separate}) connect(a, &QAction::triggered, this, [this] { ConfigureColumns(); });
  connect(FFooters, &QAction::toggled, this, [this](bool aOn) {
    FAccumGrid->setFooterVisible(aOn);
    FDistGrid->setFooterVisible(aOn);
  });
  connect(FMenu, &QMenu::aboutToShow, this, [this] { PrepareMenu(); });
  FAccumSource->ViewType = ViewType();
  ApplyLayout();
}

TframePayProjCalcGrids::~TframePayProjCalcGrids() {
  if (TPaySetup* setup = PayConfig()) {
    setup->SetPayProjShowing(ViewType());
    setup->SetPayProjGridLayout(FTabs->isChecked() ? ppglTabs : ppglVert);
  }
  // The grids go before the models and the sources they show.
  delete FAccumGrid;
  delete FDistGrid;
}

TPayProjectionShowing TframePayProjCalcGrids::ViewType() const {
  return FDetail->isChecked() ? ppsDetails : ppsSummary;
}

bool TframePayProjCalcGrids::ShowingTabs() const { return FTabWidget->isVisibleTo(this); }

void TframePayProjCalcGrids::ConfigClicked() { PopupPayProjConfigMenu(*FMenu, *btnConfig()); }

void TframePayProjCalcGrids::PrepareMenu() {
  const TEmployer* employer = ActivePaycheck().Employer();
  const bool tsaER = employer && employer->TSA().HasERContrib();
  const bool er457 = employer && employer->Four57().HasERContrib();
  FTSASection->setText(QString::fromStdString(GetTSAName(employer) + " Column Configuration"));
  F457Section->setText(QString::fromStdString(Get457Name(employer) + " Column Configuration"));
  FTSASection->setVisible(tsaER);
  FTSASeparate->setVisible(tsaER);
  F457Section->setVisible(er457);
  F457Separate->setVisible(er457);
}

void TframePayProjCalcGrids::ConfigureColumns() {
  const TEmployer* employer = ActivePaycheck().Employer();
  TPayProjGridPlans plans;
  plans.TSAName = GetTSAName(employer);
  plans.Four57Name = Get457Name(employer);
  plans.TSAHasERContrib = employer && employer->TSA().HasERContrib();
  plans.TSASplit = FTSASeparate->isChecked();
  plans.HasTSARoth = GetHasTSARoth(employer);
  plans.Has457 = GetHas457(employer);
  plans.Four57HasERContrib = employer && employer->Four57().HasERContrib();
  plans.Four57Split = F457Separate->isChecked();
  plans.Has457Roth = GetHas457Roth(employer);
  const TPayProjGridLayoutDesc d = PayProjGridColumns(plans);
  for (int i = 0; i < FAccumGrid->columns().count(); ++i) {
    kui::GridColumn& c = FAccumGrid->columns()[i];
    const TPayProjGridColumn& want = d.Accum[static_cast<std::size_t>(c.Item)];
    c.Caption = QString::fromStdString(want.Caption);
    FAccumGrid->setColumnVisible(c, want.Visible);
  }
  for (int i = 0; i < FDistGrid->columns().count(); ++i) {
    kui::GridColumn& c = FDistGrid->columns()[i];
    const TPayProjGridColumn& want = d.Dist[static_cast<std::size_t>(c.Item)];
    c.Caption = QString::fromStdString(want.Caption);
    FDistGrid->setColumnVisible(c, want.Visible);
  }
  FAccumGrid->applyLayout();
  FDistGrid->applyLayout();
}

void TframePayProjCalcGrids::ApplyLayout() {
  const bool tabs = FTabs->isChecked();
  if (tabs && FTabWidget->count() == 0) {
    FTabWidget->addTab(FAccumGroup, FAccumGroup->title());
    FTabWidget->addTab(FDistGroup, FDistGroup->title());
    FTabWidget->setCurrentIndex(0);
  } else if (!tabs && FSplitter->count() == 0) {
    while (FTabWidget->count() > 0) FTabWidget->removeTab(0);
    FSplitter->addWidget(FAccumGroup);
    FSplitter->addWidget(FDistGroup);
  }
  for (QGroupBox* group : {FAccumGroup, FDistGroup}) group->setFlat(tabs);
  FSplitter->setVisible(!tabs);
  FTabWidget->setVisible(tabs);
}

void TframePayProjCalcGrids::UpdateDisplay() {
  ConfigureColumns();
  ApplyLayout();
  const TPayProjectionShowing view = ViewType();
  const bool summary = view == ppsSummary;
  ProjData().UpdateAccumDistValues();
  FAccumDescrip->setVisible(summary);
  FDistDescrip->setVisible(summary);
  if (summary) {
    FAccumDescrip->setText(QString::fromStdString(ProjData().AccumDescrip()));
    FDistDescrip->setText(QString::fromStdString(ProjData().DistDescrip()));
  }
  FAccumSource->ViewType = view;
  FDistSource->ViewType = view;
  FAccumSource->DataChanged();
  FDistSource->DataChanged();
}

void TframePayProjCalcGrids::SaveGrid(bool aAccum) {
  kui::ExportGridToFile(aAccum ? "Export Accumulation Years" : "Export Distribution Years",
                        aAccum ? *FAccumGrid : *FDistGrid, {}, {});
}

}  // namespace kivu
