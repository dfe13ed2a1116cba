#include "gap/tsp/tsp_overview_page.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "datamodules/gap_fed_reports_dm.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap_core/input/tsp_page_values.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap/tsp/tsp_annuity_options.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "ui/chart_config/chart_config.h"
#include "reports/pipeline/pipeline.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/de_styles.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

// Grid columns, in the order they are made.
enum TContribColumn {
  ccGroup, ccName, ccColor, ccEEPay, ccEEYear, ccERPay, ccERYear, ccTtlPay, ccTtlYear, ccCurrent, ccRetire
};

const char* const kFundLetters[] = {"G", "F", "C", "S", "I"};
constexpr const char* kContribPie = "Contribution Allocation";
constexpr const char* kCurrBalancePie = "Current Balance";
constexpr const char* kRetireBalancePie = "Retire Balance";
constexpr const char* kLifeCyclePie = "Life Cycle Fund Allocation";
constexpr const char* kCurrentPie = "Current Allocation";
constexpr const char* kNoHoldings =
    "The TSP Account does not have a \ncurrent balances and therefore does \nnot have a current asset allocation.";

QRadioButton* NewRadio(const char* aName, const char* aCaption, QWidget* aParent, QHBoxLayout* aLayout) {
  auto* r = new QRadioButton(aCaption, aParent);
  r->setObjectName(aName);
  aLayout->addWidget(r);
  return r;
}

QWidget* NewRow(const char* aName, const char* aCaption, QWidget* aParent, QHBoxLayout*& aLayout) {
  auto* row = new QWidget(aParent);
  row->setObjectName(aName);
  aLayout = new QHBoxLayout(row);
  aLayout->setContentsMargins(0, 0, 0, 0);
  aLayout->addWidget(new QLabel(aCaption, row));
  return row;
}

QFont ChartFontOf(const charts::ChartFont& aFont, int aZoom) {
  QFont f(aFont.Name);
  f.setPointSizeF(std::max(1.0, aFont.Size * aZoom / 100.0));
  f.setBold(aFont.Bold);
  f.setItalic(aFont.Italic);
  return f;
}

// The height of the letter T in the chart's title font.
double LetterHeight(const charts::Chart& aChart) {
  return QFontMetricsF(ChartFontOf(aChart.Style().Title.Shape.Font, aChart.Style().FontZoom)).tightBoundingRect("T").height();
}

// The allocation chart's two pies, in the order they are made.
constexpr int kLifeCyclePieIndex = 0;
constexpr int kCurrentPieIndex = 1;

// Each visible pie's title centred over its rectangle, midway between the
// chart's top and the rectangle's top.
void DrawPieTitles(QPainter& aPainter, const charts::ChartGeometry& aGeometry, const charts::Chart& aChart,
                   const std::vector<QString>& aTitles) {
  const QFont font = ChartFontOf(aChart.Style().Title.Shape.Font, aChart.Style().FontZoom);
  aPainter.save();
  aPainter.setFont(font);
  aPainter.setPen(aChart.Style().Title.Shape.Font.Color);
  const QFontMetricsF metrics(font);
  for (int i = 0; i < aChart.SeriesCount() && i < static_cast<int>(aTitles.size()); ++i) {
    const charts::Series& s = aChart.SeriesAt(i);
    if (!s.Visible || aTitles[static_cast<std::size_t>(i)].isEmpty()) continue;
    const QRectF r = s.CustomPosition ? *s.CustomPosition : aGeometry.PlotArea;
    const QString& text = aTitles[static_cast<std::size_t>(i)];
    const double top = aGeometry.ChartRect.top();
    const double y = top + (r.top() - top) / 2 - metrics.height() / 2;
    aPainter.drawText(QRectF(r.left(), y, r.width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, text);
  }
  aPainter.restore();
}

QString FundLabel(TGFCSIFundType aFund, const char* aSuffix) {
  return QString(kFundLetters[static_cast<int>(aFund)]) + aSuffix;
}

}  // namespace

const TDBCalcFrameClass& TfrmTSPOverview::Class() {
  static const TDBCalcFrameClassOf<TfrmTSPOverview> c("TfrmTSPOverview");
  return c;
}

void RegisterTSPOverviewPage() { RegisterDBCalcForm(TfrmTSPOverview::Class()); }

bool TfrmTSPOverview::GetShowPage(TClientSpouse aCS, TPensionActionState, const TRetireCalcs* aCalcs) {
  return aCalcs && FederalAccountOf(*aCalcs, aCS) != nullptr;
}

TfrmTSPOverview::TfrmTSPOverview(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                 TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  ++FLoading;
  setObjectName("frmTSPOverview");
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FTabs = new QTabWidget(&main);
  FTabs->setObjectName("pgcTSPOverview");
  layout->addWidget(FTabs, 1);
  BuildContribTab();
  BuildLifeCycleTab();
  BuildAllocTab();
  // Both lifecycle drop-downs list the funds one can hold today.
  for (int i = 0; i < TSPLifeCycleFunds().Count(); ++i) {
    const TBaseTSPLifeCycleFund& fund = *TSPLifeCycleFunds().Items(i);
    if (fund.IsCustom() || fund.IsMixed() || !fund.IsActive()) continue;
    for (QComboBox* combo : {FLifeCycleFund, FAllocLifeCycleFund})
      combo->addItem(QString::fromStdString(fund.Name()), fund.ID());
  }
  FLifeCycleFund->setCurrentIndex(FLifeCycleFund->count() > 0 ? 0 : -1);
  FAllocLifeCycleFund->setCurrentIndex(FAllocLifeCycleFund->count() > 0 ? 0 : -1);
  for (charts::ChartView* view : {FContribView, FLifeCycleView, FAllocView}) {
    TChartConfig::ConfigChart(view->chart(), false);
    TChartConfig::ConfigureChartColors(cctDisplay, view->chart());
  }
  FframeAnnuityOptions = new TframeTSPAnnuityOptions(FTabs, aRetireCalcs, aPenData, tadmEdit);
  FAnnuityTab = FTabs->addTab(FframeAnnuityOptions, QStringLiteral("Annuity Options"));
  FTabs->setCurrentIndex(0);
  connect(FTabs, &QTabWidget::currentChanged, this, [this](int aIndex) {
    if (aIndex == FAnnuityTab && FLoading == 0) AnnuityTabSelected();
  });
  FRedrawTimer = new QTimer(this);
  FRedrawTimer->setInterval(100);
  FRedrawTimer->setSingleShot(true);
  connect(FRedrawTimer, &QTimer::timeout, this, [this] { QueueRelayout(); });
  setProperty("helpContext", kHelpContext);
  ConfigChildControls(FTabs);
  --FLoading;
}

TfrmTSPOverview::~TfrmTSPOverview() {
  // The grid goes before its model.
  delete FContribGrid;
  FContribGrid = nullptr;
}

void TfrmTSPOverview::BuildContribTab() {
  FContribTab = new QWidget(FTabs);
  FContribTab->setObjectName("lgContribOverview");
  FTabs->addTab(FContribTab, QStringLiteral("Contribution Overview"));
  auto* tab = new QVBoxLayout(FContribTab);
  auto* splitter = new QSplitter(Qt::Vertical, FContribTab);
  splitter->setObjectName("splContrib");
  tab->addWidget(splitter, 1);

  FContribGrid = new kui::GridView(splitter);
  FContribGrid->setObjectName("grdContrib");
  kui::GridBand* group = FContribGrid->rootBand().addBand({});
  kui::GridBand* fund = FContribGrid->rootBand().addBand("Fund");
  kui::GridBand* current = FContribGrid->rootBand().addBand("Current Contributions");
  kui::GridBand* employee = current->addBand("Employee");
  kui::GridBand* employer = current->addBand("Employer");
  kui::GridBand* total = current->addBand("Total");
  kui::GridBand* balances = FContribGrid->rootBand().addBand("Balances");
  const auto add = [this](kui::GridBand* aBand, const char* aName, const char* aCaption, bool aMoney) {
    kui::GridColumn& c = FContribGrid->columns().add(aName, aCaption);
    c.Item = FContribGrid->columns().count() - 1;
    c.Sortable = c.Filterable = false;
    if (aMoney) {
      c.Kind = kui::CellKind::Currency;
      c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
      c.DisplayFormat = "$,0";
      kui::Summary sum;
      sum.Format = "$,0";
      c.Footer = sum;
    }
    aBand->addColumn(c);
    return &c;
  };
  add(group, "clmAccount", "Account", false)->Visible = false;
  add(fund, "clmName", "Name", false);
  kui::GridColumn* color = add(fund, "clmColor", "", false);
  color->Width = 24;
  color->DisplayText = [](const kui::GridCell&) -> std::optional<QString> { return QString(); };
  color->Style = [this](const kui::GridCell& aCell) -> const kui::TGridStyle* {
    static thread_local kui::TGridStyle style;
    if (aCell.Row < 0 || aCell.Row >= static_cast<int>(FContribColors.size())) return nullptr;
    style.Color = FContribColors[static_cast<std::size_t>(aCell.Row)];
    return &style;
  };
  add(employee, "clmEEPay", "Paycheck", true);
  add(employee, "clmEEYear", "Year", true);
  add(employer, "clmERPay", "Paycheck", true);
  add(employer, "clmERYear", "Year", true);
  add(total, "clmTtlPay", "Paycheck", true);
  add(total, "clmTtlYear", "Year", true);
  add(balances, "clmCurrent", "Current", true);
  add(balances, "clmRetire", "Retirement (est)", true);
  FContribModel = kui::GridModel::unbound(FContribGrid->columns());
  FContribGrid->setGridModel(FContribModel.get());
  FContribGrid->setReadOnlyRows();
  FContribGrid->setFooterVisible(true);
  FContribGrid->applyLayout();

  auto* lower = new QWidget(splitter);
  auto* lowerLayout = new QVBoxLayout(lower);
  lowerLayout->setContentsMargins(0, 0, 0, 0);
  QHBoxLayout* row = nullptr;
  FContribAccountRow = NewRow("lgContribAccount", "Account:", lower, row);
  FContribPreTax = NewRadio("rbContribPreTax", "TSP Pre-Tax", FContribAccountRow, row);
  FContribRoth = NewRadio("rbContribRoth", "TSP Roth", FContribAccountRow, row);
  FContribPreTax->setChecked(true);
  row->addStretch(1);
  lowerLayout->addWidget(FContribAccountRow);
  FContribView = new charts::ChartView(lower);
  FContribView->setObjectName("chrtContrib");
  lowerLayout->addWidget(FContribView, 1);
  charts::Chart& chart = FContribView->chart();
  chart.Style().AllowZoom = false;
  chart.Style().Legend.Visible = false;
  int tag = 1;
  for (const char* title : {kContribPie, kCurrBalancePie, kRetireBalancePie}) {
    charts::Series& s = chart.AddSeries(charts::SeriesKind::Pie, title);
    s.ColorEachPoint = true;
    s.Style.Marks.Visible = false;
    s.Style.Pen.Visible = false;
    s.StackGroup = tag++;  // the pie's place among the three
  }
  chart.OnAfterDraw = [this](QPainter& aPainter, const charts::ChartGeometry& aGeometry) {
    const charts::Chart& c = ContribChart();
    // A pie drawn alone for a report has its caption in the report.
    for (int i = 0; i < c.SeriesCount(); ++i)
      if (!c.SeriesAt(i).Visible) return;
    std::vector<QString> titles;
    for (int i = 0; i < c.SeriesCount(); ++i) titles.push_back(c.SeriesAt(i).Title);
    DrawPieTitles(aPainter, aGeometry, c, titles);
  };
  FContribView->installEventFilter(this);
  const auto clicked = [this](bool aOn) {
    if (!aOn || FLoading > 0) return;
    UpdateContribView(WorkingWith(), TabAccountKind(WorkingWith(), FContribRoth), false, cckAll);
  };
  connect(FContribPreTax, &QRadioButton::toggled, this, clicked);
  connect(FContribRoth, &QRadioButton::toggled, this, clicked);
}

void TfrmTSPOverview::BuildLifeCycleTab() {
  FLifeCycleTab = new QWidget(FTabs);
  FLifeCycleTab->setObjectName("lgLifeCycleOverview");
  FTabs->addTab(FLifeCycleTab, QStringLiteral("Life Cycle Fund Overview"));
  auto* tab = new QVBoxLayout(FLifeCycleTab);
  QHBoxLayout* row = nullptr;
  QWidget* top = NewRow("lgLifeCycleFund", "Life Cycle Fund", FLifeCycleTab, row);
  FLifeCycleFund = new QComboBox(top);
  FLifeCycleFund->setObjectName("cbLifeCycleFund");
  row->addWidget(FLifeCycleFund);
  row->addStretch(1);
  tab->addWidget(top);
  FLifeCycleView = new charts::ChartView(FLifeCycleTab);
  FLifeCycleView->setObjectName("chrtLifeCycle");
  tab->addWidget(FLifeCycleView, 1);
  charts::Chart& chart = FLifeCycleView->chart();
  chart.Style().AllowZoom = false;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  chart.Axis(charts::AxisId::Left).TitleText = "Life Cycle Fund Allocations";
  chart.Axis(charts::AxisId::Left).LabelsFormat = "#,##0";
  chart.Axis(charts::AxisId::Bottom).TitleText = "Years away from target date";
  chart.OnGetAxisLabel = [](charts::AxisId aAxis, double aValue, const QString& aText) {
    if (aAxis == charts::AxisId::Left) return aText + "% ";
    // Dates show as their year; an axis counting points keeps its text.
    if (aAxis == charts::AxisId::Bottom && aValue > 3650) return QString::number(YearOf(TDateTime(aValue)));
    return aText;
  };
  connect(FLifeCycleFund, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) UpdateLifeCycleChart(ChosenLifeCycleFundID());
  });
}

void TfrmTSPOverview::BuildAllocTab() {
  FAllocTab = new QWidget(FTabs);
  FAllocTab->setObjectName("lgAccountAllocation");
  FTabs->addTab(FAllocTab, QStringLiteral("Account Allocation"));
  auto* tab = new QVBoxLayout(FAllocTab);
  QHBoxLayout* row = nullptr;
  FAllocAccountRow = NewRow("lgAllocAccount", "Account:", FAllocTab, row);
  FAllocPreTax = NewRadio("rbAllocPreTax", "TSP Pre-Tax", FAllocAccountRow, row);
  FAllocRoth = NewRadio("rbAllocRoth", "TSP Roth", FAllocAccountRow, row);
  FAllocPreTax->setChecked(true);
  row->addStretch(1);
  tab->addWidget(FAllocAccountRow);
  QWidget* views = NewRow("lgAllocView", "View:", FAllocTab, row);
  FViewCurrent = NewRadio("rbViewCurrent", "Current Allocation", views, row);
  FViewLifeCycle = NewRadio("rbViewLifeCycle", "Lifecycle Fund Allocation", views, row);
  FViewBoth = NewRadio("rbViewBoth", "Current Allocation vs. Life Cycle Fund", views, row);
  FViewCurrent->setChecked(true);
  row->addStretch(1);
  tab->addWidget(views);
  FAllocLifeCycleRow = NewRow("lgAllocLifeCycle", "Life Cycle Fund:", FAllocTab, row);
  FAllocLifeCycleFund = new QComboBox(FAllocLifeCycleRow);
  FAllocLifeCycleFund->setObjectName("cbAllocLifeCycleFund");
  row->addWidget(FAllocLifeCycleFund);
  row->addStretch(1);
  tab->addWidget(FAllocLifeCycleRow);
  FAllocView = new charts::ChartView(FAllocTab);
  FAllocView->setObjectName("chrtAllocation");
  tab->addWidget(FAllocView, 1);
  charts::Chart& chart = FAllocView->chart();
  chart.Style().AllowZoom = false;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  for (const char* title : {kLifeCyclePie, kCurrentPie}) {
    charts::Series& s = chart.AddSeries(charts::SeriesKind::Pie, title);
    s.ColorEachPoint = true;
    s.Style.Marks.Visible = false;
    s.Style.Pen.Visible = false;
  }
  // Each legend symbol is filled with its slice's colour.
  chart.OnDrawLegendSymbol = [](int, const charts::LegendEntry& aEntry, QPainter& aPainter, const QRectF& aRect) {
    aPainter.fillRect(aRect, aEntry.Color);
  };
  chart.OnAfterDraw = [this](QPainter& aPainter, const charts::ChartGeometry& aGeometry) {
    if (!FShowLifeCycleTitles) return;
    const charts::Chart& c = AllocChart();
    std::vector<QString> titles;
    for (int i = 0; i < c.SeriesCount(); ++i) titles.push_back(c.SeriesAt(i).Title);
    DrawPieTitles(aPainter, aGeometry, c, titles);
  };
  FAllocView->installEventFilter(this);
  const auto refresh = [this](bool aOn) {
    if (!aOn || FLoading > 0) return;
    UpdateAllocView(WorkingWith(), TabAccountKind(WorkingWith(), FAllocRoth), true, ChosenAllocFundID(),
                    ChosenAllocView());
  };
  for (QRadioButton* r : {FAllocPreTax, FAllocRoth, FViewCurrent, FViewLifeCycle, FViewBoth})
    connect(r, &QRadioButton::toggled, this, refresh);
  connect(FAllocLifeCycleFund, &QComboBox::currentIndexChanged, this, [refresh] { refresh(true); });
}

charts::Chart& TfrmTSPOverview::ContribChart() const { return FContribView->chart(); }
charts::Chart& TfrmTSPOverview::LifeCycleChart() const { return FLifeCycleView->chart(); }
charts::Chart& TfrmTSPOverview::AllocChart() const { return FAllocView->chart(); }

bool TfrmTSPOverview::ChartTabsVisible() const { return FTabs->isTabVisible(FTabs->indexOf(FContribTab)); }

TTSPBaseAccount* TfrmTSPOverview::AccountOf(TClientSpouse aCS, TTSPActTaxType aKind) const {
  TFederalAccount* federal = FRetireCalcs ? FederalAccountOf(*FRetireCalcs, aCS) : nullptr;
  if (!federal) return nullptr;
  if (aKind == tspattRoth && federal->TSPRothAct().Active()) return &federal->TSPRothAct();
  return &federal->TSPAct();
}

TTSPActTaxType TfrmTSPOverview::TabAccountKind(TClientSpouse aCS, const QRadioButton* aRoth) const {
  TFederalAccount* federal = FRetireCalcs ? FederalAccountOf(*FRetireCalcs, aCS) : nullptr;
  return federal && federal->TSPRothAct().Active() && aRoth->isChecked() ? tspattRoth : tspattPreTax;
}

TfrmTSPOverview::TAllocView TfrmTSPOverview::ChosenAllocView() const {
  if (FViewBoth->isChecked()) return avBoth;
  return FViewLifeCycle->isChecked() ? avLifeCycle : avCurrent;
}

int TfrmTSPOverview::ChosenAllocFundID() const {
  return FAllocLifeCycleFund->currentIndex() < 0 ? -1 : FAllocLifeCycleFund->currentData().toInt();
}

void TfrmTSPOverview::UpdateDisplay(TPensionActionState aState) {
  if (FLoading != 0 || !GetShowPage(WorkingWith(), aState, FRetireCalcs)) return;
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  ++FLoading;
  FShowLifeCycleTitles = true;
  if (FRetireCalcs->RetireValues().Dirty()) FRetireCalcs->RetireValues().Calculate();
  const bool detail = FRetireCalcs->Settings().TSPUseDetailMode();
  for (QWidget* tab : {FContribTab, FLifeCycleTab, FAllocTab}) FTabs->setTabVisible(FTabs->indexOf(tab), detail);
  if (detail) RefreshCharts();
  // The panel offers an account only when it reaches retirement with money.
  bool allowRoth = false;
  bool allowPreTax = false;
  if (TFederalAccount* federal = FederalAccountOf(*FRetireCalcs, WorkingWith())) {
    allowRoth = federal->TSPRothAct().Active() && federal->TSPRothAct().RetireBalance() > Currency();
    allowPreTax = federal->TSPAct().RetireBalance() > Currency();
  }
  FframeAnnuityOptions->SetAllowRoth(allowRoth);
  FframeAnnuityOptions->SetAllowPreTax(allowPreTax);
  FframeAnnuityOptions->UpdateDisplay();
  --FLoading;
  SetDirty(false);
}

void TfrmTSPOverview::RefreshCharts() {
  const TClientSpouse cs = WorkingWith();
  UpdateContribView(cs, TabAccountKind(cs, FContribRoth), true, cckAll);
  UpdateLifeCycleChart(ChosenLifeCycleFundID());
  UpdateAllocView(cs, TabAccountKind(cs, FAllocRoth), true, ChosenAllocFundID(), ChosenAllocView());
}

void TfrmTSPOverview::UpdateContribView(TClientSpouse aCS, TTSPActTaxType aKind, bool aFillGrid,
                                        TContribChartKind aChartKind) {
  charts::Chart& chart = ContribChart();
  chart.Style().Legend.Visible = false;
  for (int i = 0; i < chart.SeriesCount(); ++i) chart.SeriesAt(i).Clear();
  TFederalAccount* federal = FRetireCalcs ? FederalAccountOf(*FRetireCalcs, aCS) : nullptr;
  const bool rothActive = federal && federal->TSPRothAct().Active();
  FContribAccountRow->setVisible(rothActive);
  if (!federal) {
    chart.Invalidate();
    return;
  }
  TTSPAccount& preTax = federal->TSPAct();
  const TBaseTSPLifeCycleFund* lifeCycle = preTax.LifeCycleFund();
  if (!lifeCycle) lifeCycle = TSPLifeCycleFunds().ByID(3);
  TTSPActFundContribs roth, pre;
  if (lifeCycle) {
    if (rothActive) TTSPContribAlloc(&federal->TSPRothAct()).GetContribInfo(*lifeCycle, roth);
    TTSPContribAlloc(&preTax).GetContribInfo(*lifeCycle, pre);
  }
  const auto colorOf = [this](const TTSPActFundContrib& aItem) {
    const TColor c = FGapChartConfig ? FGapChartConfig->GetTSPActColor(aItem.ActType, aItem.FundType, aItem.LifeCycleID)
                                     : 0x808080;
    return kui::QColorOf(c);
  };
  if (aFillGrid) {
    FContribModel->beginUpdate();
    FContribModel->clear();
    FContribColors.clear();
    std::vector<std::string> groups;
    const auto addRows = [&](const TTSPActFundContribs& aItems, const std::string& aGroup) {
      const int group = static_cast<int>(groups.size());
      groups.push_back(aGroup);
      for (const TTSPActFundContrib* item : aItems) {
        FContribModel->appendRecord({group, item->Name(), std::string(), item->EEPayContrib, item->EEYearContrib,
                                     item->ERPayContrib, item->ERYearContrib, item->TtlPayContrib(),
                                     item->TtlYearContrib(), item->CurrentBalance, item->RetireBalance});
        FContribColors.push_back(colorOf(*item));
      }
    };
    if (rothActive) addRows(roth, federal->TSPRothAct().Name());
    addRows(pre, preTax.Name());
    FContribModel->endUpdate();
    // Grouped by the account's place, so the Roth account leads.
    FContribGrid->GroupRowTexts = [groups](int aGroup, int) {
      std::vector<std::pair<int, QString>> texts;
      if (aGroup >= 0 && aGroup < static_cast<int>(groups.size()))
        texts.emplace_back(0, QString::fromStdString(groups[static_cast<std::size_t>(aGroup)]));
      return texts;
    };
    FContribGrid->setGrouping(ccGroup);
    FContribGrid->expandAll();
    // Fund names and headers are read whole.
    FContribGrid->bestFit();
    FContribGrid->fitHeaderTexts();
  }
  const int kind = static_cast<int>(aChartKind);
  for (int i = 0; i < chart.SeriesCount(); ++i) chart.SeriesAt(i).Visible = kind == cckAll || kind == i + 1;
  const TTSPActFundContribs& items = aKind == tspattRoth && rothActive ? roth : pre;
  for (const TTSPActFundContrib* item : items) {
    const QString name = QString::fromStdString(item->Name());
    const QColor color = colorOf(*item);
    chart.SeriesAt(0).Add(item->TtlPayContrib().ToDouble(), name, color);
    chart.SeriesAt(1).Add(item->CurrentBalance.ToDouble(), name, color);
    chart.SeriesAt(2).Add(item->RetireBalance.ToDouble(), name, color);
  }
  PlaceContribPies(FContribView->size());
  chart.Invalidate();
}

QRectF TfrmTSPOverview::ContribPieRect(int aTag, const QSizeF& aSize, double aLetterHeight) {
  const double W = aSize.width(), H = aSize.height();
  const double w = W / 20, h = H / 20, q = w / 4, c = (W - w) / 3;
  return QRectF(QPointF(aTag * q + (aTag - 1) * c, aLetterHeight + h), QPointF(aTag * (q + c), H - h / 2));
}

void TfrmTSPOverview::PlaceContribPies(const QSizeF& aSize) {
  charts::Chart& chart = ContribChart();
  bool all = true;
  for (int i = 0; i < chart.SeriesCount(); ++i) all = all && chart.SeriesAt(i).Visible;
  const double t = LetterHeight(chart);
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    charts::Series& s = chart.SeriesAt(i);
    if (all) s.CustomPosition = ContribPieRect(i + 1, aSize, t);
    else s.CustomPosition.reset();
  }
}

int TfrmTSPOverview::ChosenLifeCycleFundID() const {
  return FLifeCycleFund->currentIndex() < 0 ? -1 : FLifeCycleFund->currentData().toInt();
}

void TfrmTSPOverview::UpdateLifeCycleChart(int aFundID) {
  charts::Chart& chart = LifeCycleChart();
  chart.ClearSeries();
  chart.Style().Legend.Visible = true;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  const int id = aFundID;
  const TBaseTSPLifeCycleFund* fund = id < 0 ? nullptr : TSPLifeCycleFunds().ByID(id);
  if (!fund) {
    chart.Style().Title.Text.clear();
    chart.Invalidate();
    return;
  }
  chart.Style().Title.Text = QString::fromStdString("Historic & Future Allocations for " + fund->Name());
  chart.Style().Title.Visible = true;
  const TTSPAllocQuarters& quarters = fund->Allocs();
  if (quarters.Count() > 0) {
    for (int f = tspG; f <= tspI; ++f) {
      const auto type = static_cast<TGFCSIFundType>(f);
      charts::Series& s = chart.AddSeries(charts::SeriesKind::Area, FundLabel(type, " Fund"));
      s.Stack = charts::Stacking::Stacked100;
      s.Color = kui::QColorOf(FGapChartConfig ? FGapChartConfig->GetTSPFundColor(type) : 0x808080);
      s.Style.Marks.Visible = false;
      s.Style.Pen.Visible = false;
      s.Style.LinePen.Visible = false;
      for (int q = 0; q < quarters.Count(); ++q) {
        const TTSPAllocQuarter& quarter = quarters[q];
        s.AddXY(quarter.FDate, quarter.GetAllocByFundType(type) * 100,
                QString::fromStdString(DateToStr(quarter.FDate)));
      }
    }
  }
  chart.Invalidate();
}

void TfrmTSPOverview::UpdateAllocView(TClientSpouse aCS, TTSPActTaxType aKind, bool aShowLegend, int aFundID,
                                      TAllocView aView) {
  charts::Chart& chart = AllocChart();
  chart.Style().Legend.Visible = aShowLegend;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  TFederalAccount* federal = FRetireCalcs ? FederalAccountOf(*FRetireCalcs, aCS) : nullptr;
  FAllocAccountRow->setVisible(federal && federal->TSPRothAct().Active());
  FAllocLifeCycleRow->setVisible(aView == avBoth || aView == avLifeCycle);
  charts::Series& lifeCycle = chart.SeriesAt(kLifeCyclePieIndex);
  charts::Series& current = chart.SeriesAt(kCurrentPieIndex);
  current.Visible = aView == avBoth || aView == avCurrent;
  lifeCycle.Visible = aView == avBoth || aView == avLifeCycle;
  current.Clear();
  lifeCycle.Clear();
  lifeCycle.Title = kLifeCyclePie;
  FNoHoldings = false;
  const auto finish = [&] {
    PlaceAllocPies(FAllocView->size());
    chart.Invalidate();
  };
  if (!FRetireCalcs || !FRetireCalcs->Settings().TSPUseDetailMode() || !federal) return finish();
  TTSPBaseAccount* act = AccountOf(aCS, aKind);
  const TBaseTSPLifeCycleFund* held = federal->TSPAct().LifeCycleFund();
  if (!held) held = TSPLifeCycleFunds().ByID(3);
  TTSPFundAllocs holdings;
  if (held) TTSPCurrentAlloc(act).GetClientAlloc(*held, holdings);
  FNoHoldings = holdings.Count() == 0 && current.Visible;
  const auto addSlices = [this](charts::Series& aPie, const TTSPFundAllocs& aAllocs) {
    for (const TTSPFundAlloc* a : aAllocs)
      aPie.Add(a->Balance.ToDouble(), FundLabel(a->Fund, " fund"),
               kui::QColorOf(FGapChartConfig ? FGapChartConfig->GetTSPFundColor(a->Fund) : 0x808080));
  };
  if (current.Visible) addSlices(current, holdings);
  if (lifeCycle.Visible) {
    TTSPFundAllocs model;
    TTSPCurrentAlloc::GetLifeCycleAlloc(aFundID, model);
    if (model.Count() > 0) {
      if (const TBaseTSPLifeCycleFund* fund = TSPLifeCycleFunds().ByID(aFundID))
        lifeCycle.Title = QString::fromStdString(fund->Name());
      addSlices(lifeCycle, model);
    }
  }
  finish();
}

QRectF TfrmTSPOverview::AllocPieRect(bool aLeft, const QSizeF& aSize, double aLetterHeight, double aLegendTop) {
  const double W = aSize.width(), H = aSize.height();
  const double w = W / 20, h = H / 20;
  if (aLeft) return QRectF(QPointF(w / 2, w + aLetterHeight), QPointF((W - w) / 2, aLegendTop - h));
  return QRectF(QPointF((W - w) / 2, w + aLetterHeight), QPointF(W - w / 2, aLegendTop - h));
}

void TfrmTSPOverview::PlaceAllocPies(const QSizeF& aSize) {
  charts::Chart& chart = AllocChart();
  charts::Series& lifeCycle = chart.SeriesAt(kLifeCyclePieIndex);
  charts::Series& current = chart.SeriesAt(kCurrentPieIndex);
  const double t = LetterHeight(chart);
  // The legend keeps two lines of room at the bottom.
  const double legendTop = chart.Style().Legend.Visible ? aSize.height() - 3 * t - 12 : aSize.height();
  const bool both = lifeCycle.Visible && current.Visible;
  if (both) {
    current.CustomPosition = AllocPieRect(true, aSize, t, legendTop);
    lifeCycle.CustomPosition = AllocPieRect(false, aSize, t, legendTop);
  } else {
    current.CustomPosition.reset();
    lifeCycle.CustomPosition.reset();
  }
  chart.ClearTools();
  if (FNoHoldings) {
    charts::Annotation note;
    note.Text = kNoHoldings;
    note.Font = chart.Style().Title.Shape.Font;
    note.Font.Bold = false;
    note.Font.Background = QColor(192, 192, 192);
    const QFontMetricsF metrics(ChartFontOf(note.Font, chart.Style().FontZoom));
    const QSizeF text = metrics.size(0, note.Text) + QSizeF(40, 40);
    const QRectF area = both ? *current.CustomPosition : QRectF(QPointF(0, 0), aSize);
    note.Position = area.center() - QPointF(text.width() / 2, text.height() / 2) + QPointF(20, 20);
    chart.AddAnnotation(note);
  }
}

bool TfrmTSPOverview::eventFilter(QObject* aWatched, QEvent* aEvent) {
  // The pies take their places for the new size before the chart lays out.
  if (aEvent->type() == QEvent::Resize) {
    const QSizeF size = static_cast<QResizeEvent*>(aEvent)->size();
    if (aWatched == FContribView) PlaceContribPies(size);
    else if (aWatched == FAllocView) PlaceAllocPies(size);
  }
  return TfrmDBCalcBaseFrame::eventFilter(aWatched, aEvent);
}

void TfrmTSPOverview::AnnuityTabSelected() {
  FframeAnnuityOptions->LoadData();
  FframeAnnuityOptions->UpdateDisplay();
}

void TfrmTSPOverview::LoadData() {
  TfrmDBCalcBaseFrame::LoadData();
  FframeAnnuityOptions->LoadData();
}

void TfrmTSPOverview::SaveData() {
  TfrmDBCalcBaseFrame::SaveData();
  FframeAnnuityOptions->SaveData();
}

void TfrmTSPOverview::SetWorkingWith(TClientSpouse aValue) {
  TfrmDBCalcBaseFrame::SetWorkingWith(aValue);
  FframeAnnuityOptions->SetClientSpouse(aValue);
}

bool TfrmTSPOverview::DataChanged() const { return FframeAnnuityOptions->DataChanged(); }

bool TfrmTSPOverview::ShowReport(const std::vector<std::string>& aProperties) {
  const bool charts = std::any_of(aProperties.begin(), aProperties.end(),
                                  [](const std::string& aLine) { return SameText(Trim(aLine), "TSPCharts"); });
  return !charts || (FRetireCalcs && FRetireCalcs->Settings().TSPUseDetailMode());
}

void TfrmTSPOverview::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  FframeAnnuityOptions->BeforePrint();
  FHighlightedFunds.clear();
  FDrawnImages.clear();
  if (!aGetReportInfo || !dmFedRpts()) return;
  TKIVUCalculatorReports reports;
  aGetReportInfo(reports);
  if (reports.FindReportByID(kChartsReportID)) dmFedRpts()->GetTSPLifeCycleFundsToHighlight(FHighlightedFunds);
}

void TfrmTSPOverview::AfterPrint(QObject* aSender) {
  TfrmDBCalcBaseFrame::AfterPrint(aSender);
  UpdateDisplay(pasDisplay);
}

bool TfrmTSPOverview::DrawImage(charts::Chart& aChart, TKIVUReportGraphic& aRG, TClientSpouse aCS) {
  double total = 0;
  for (int i = 0; i < aChart.SeriesCount(); ++i)
    if (const charts::Series& s = aChart.SeriesAt(i); s.Visible)
      for (int p = 0; p < s.Count(); ++p) total += s.Point(p).Null ? 0 : s.Point(p).Y;
  FDrawnImages.push_back({aRG.Name(), aCS, total});
  const auto prepare = [](charts::Chart& aTarget) { TChartConfig::ConfigureChartColors(cctPrinting, aTarget); };
  const QSize size = aRG.Rect().size();
  // The pies take their places for the picture's size.
  if (&aChart == &ContribChart()) PlaceContribPies(size);
  else if (&aChart == &AllocChart()) PlaceAllocPies(size);
  if (aRG.UseBitmap()) aRG.Bitmap() = aChart.ToBitmap(size, false, prepare);
  else aRG.Metafile() = aChart.ToMetafile(size, false, prepare);
  TChartConfig::ConfigureChartColors(cctDisplay, aChart);
  if (&aChart == &ContribChart()) PlaceContribPies(FContribView->size());
  else if (&aChart == &AllocChart()) PlaceAllocPies(FAllocView->size());
  FRedrawTimer->start();
  return true;
}

bool TfrmTSPOverview::GetReportGraphic(TKIVUReportGraphic& aRG) {
  TdmGapFedReports* reports = dmFedRpts();
  if (!reports || !reports->PersonIsFocused() || !FRetireCalcs) return false;
  // Every image is drawn for the person the report is at and for fixed
  // account kinds, never from what the screen shows.
  const TClientSpouse cs = reports->FocusedPerson();
  const std::string& name = aRG.Name();
  const auto is = [&name](std::initializer_list<const char*> aNames) {
    return std::any_of(aNames.begin(), aNames.end(), [&name](const char* n) { return SameText(name, n); });
  };
  struct Restore {
    TfrmTSPOverview& Page;
    int& Loading;
    ~Restore() {
      Page.FShowLifeCycleTitles = true;
      --Loading;
    }
  } restore{*this, FLoading};
  ++FLoading;
  TFederalAccount* federal = FederalAccountOf(*FRetireCalcs, cs);
  const bool rothActive = federal && federal->TSPRothAct().Active();
  const auto contrib = [&](TTSPActTaxType aKind, TContribChartKind aChart) {
    // A Roth image of a person without an active Roth account shows nothing.
    if (aKind == tspattRoth && !rothActive) return false;
    UpdateContribView(cs, aKind, false, aChart);
    return DrawImage(ContribChart(), aRG, cs);
  };
  if (is({"imgLiveTSPContrib", "imgLiveTSPPreTaxContrib"})) return contrib(tspattPreTax, cckContrib);
  if (is({"imgLiveTSPRothContrib"})) return contrib(tspattRoth, cckContrib);
  if (is({"imgLiveTSPCurrBalance", "imgLiveTSPCurrPreTaxBalance"})) return contrib(tspattPreTax, cckCurrBalance);
  if (is({"imgLiveTSPCurrRothBalance"})) return contrib(tspattRoth, cckCurrBalance);
  if (is({"imgLiveTSPRetireBalance", "imgLiveTSPRetirePreTaxBalance"})) return contrib(tspattPreTax, cckRetireBalance);
  if (is({"imgLiveTSPRetireRothBalance"})) return contrib(tspattRoth, cckRetireBalance);
  if (is({"imgLiveTSPLifeCycleAlloc"})) {
    charts::Chart& chart = LifeCycleChart();
    const charts::ChartMargins margins = chart.Style().Margins;
    chart.Style().Margins.Left = chart.Style().Margins.Right = 0;
    // The person's own lifecycle fund; a custom or mixed allocation holds
    // none, and the chart shows the fund chosen on the page.
    const TBaseTSPLifeCycleFund* own = federal ? federal->TSPAct().LifeCycleFund() : nullptr;
    UpdateLifeCycleChart(own && !own->IsCustom() ? own->ID() : ChosenLifeCycleFundID());
    const bool drawn = DrawImage(chart, aRG, cs);
    chart.Style().Margins = margins;
    return drawn;
  }
  FShowLifeCycleTitles = false;
  const int held = -1;
  if (is({"imgLiveTSPLifeCycleAllocCurrent", "imgLiveTSPLifeCyclePreTaxAllocCurrent"})) {
    UpdateAllocView(cs, tspattPreTax, false, held, avCurrent);
    return DrawImage(AllocChart(), aRG, cs);
  }
  if (is({"imgLiveTSPLifeCycleRothAllocCurrent"})) {
    if (!rothActive) return false;
    UpdateAllocView(cs, tspattRoth, false, held, avCurrent);
    return DrawImage(AllocChart(), aRG, cs);
  }
  const std::string prefix = "imgTSPLifeCycleAlloc";
  if (name.size() > prefix.size() && SameText(name.substr(0, prefix.size()), prefix)) {
    const std::string digits = name.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 3)
      return false;
    const int n = std::atoi(digits.c_str());
    if (n < 0 || n >= static_cast<int>(FHighlightedFunds.size())) return false;
    UpdateAllocView(cs, tspattPreTax, false, FHighlightedFunds[static_cast<std::size_t>(n)]->ID(), avLifeCycle);
    return DrawImage(AllocChart(), aRG, cs);
  }
  return false;
}

void TfrmTSPOverview::QueueRelayout() {
  QTimer::singleShot(0, this, [this] {
    for (charts::ChartView* view : {FContribView, FLifeCycleView, FAllocView}) {
      if (!view->isVisible()) continue;
      view->hide();
      view->show();
      view->Refresh();
    }
  });
}

void TfrmTSPOverview::SkinChanged() {
  TfrmDBCalcBaseFrame::SkinChanged();
  for (charts::ChartView* view : {FContribView, FLifeCycleView, FAllocView})
    TChartConfig::ConfigureChartColors(cctDisplay, view->chart());
  QueueRelayout();
}

void TfrmTSPOverview::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FframeAnnuityOptions->dmTSPData().Pipelines()) aPipelines.Add(*pipeline);
}

}  // namespace kivu
