#include "gap/results/pages/retirement_years.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap/results/pages/act_dist_priority_editor.h"
#include "gap/results/pages/pension_monthly_values.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_config.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/retire_years_print_dm.h"
#include "reports/records/report_catalogue.h"
#include "shared/cmdline.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/dock_site.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

constexpr int kChartTab = 0;
constexpr int kGridTab = 1;
const char* const kSection = "TfrmDBCalcRetirementYears";

QRadioButton* AddRadio(QWidget* aGroup, QButtonGroup* aButtons, const char* aName, const char* aCaption) {
  auto* radio = new QRadioButton(aCaption, aGroup);
  radio->setObjectName(aName);
  aButtons->addButton(radio);
  aGroup->layout()->addWidget(radio);
  return radio;
}

QCheckBox* AddCheck(QWidget* aParent, const char* aName, const char* aCaption) {
  auto* check = new QCheckBox(aCaption, aParent);
  check->setObjectName(aName);
  if (aParent->layout()) aParent->layout()->addWidget(check);
  return check;
}

QGroupBox* AddGroup(QWidget* aParent, const char* aName, const char* aCaption) {
  auto* group = new QGroupBox(aCaption, aParent);
  group->setObjectName(aName);
  new QVBoxLayout(group);
  aParent->layout()->addWidget(group);
  return group;
}

charts::LegendAlignment LegendAlignmentOf(TRetireChartLegendPos aPos) {
  switch (aPos) {
    case rclpRight: return charts::LegendAlignment::Right;
    case rclpTop: return charts::LegendAlignment::Top;
    case rclpLeft: return charts::LegendAlignment::Left;
    default: return charts::LegendAlignment::Bottom;
  }
}

// Whether a report's property lines hold the word (a line of its own).
bool HasPropertyLine(const std::vector<std::string>& aProperties, const std::string& aWord) {
  return std::any_of(aProperties.begin(), aProperties.end(),
                     [&](const std::string& aLine) { return SameText(Trim(aLine), aWord); });
}

}  // namespace

const TDBCalcFrameClass& TfrmDBCalcRetirementYears::Class() {
  static const TDBCalcFrameClassOf<TfrmDBCalcRetirementYears> c("TfrmDBCalcRetirementYears");
  return c;
}

void RegisterRetirementYearsPage() { RegisterDBCalcForm(TfrmDBCalcRetirementYears::Class()); }

TfrmDBCalcRetirementYears::TfrmDBCalcRetirementYears(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                                     TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmDBCalcRetirementYears");
  if (!FPensionConfig) {
    FOwnPensionConfig = std::make_unique<TPensionConfig>();
    FPensionConfig = FOwnPensionConfig.get();
  }
  if (FRetireCalcs)
    FdmPensionMonthlyValues =
        std::make_unique<TdmPensionMonthlyValuesPrint>(*FRetireCalcs, *FPensionConfig, FReportSetup);
  ++FLoading;
  CreateControls();
  // The check boxes the base keeps for the adviser, in this order.
  for (QObject* control : std::initializer_list<QObject*>{FIncludeExcess, FRedCaptions, FView3D, FAreaSeries,
                                                           FLegendChecks, FIncomeNeedLine, FHighlightChanges,
                                                           FSingleYearTotal})
    FControlArray.push_back(control);
  CreateSidePanels();
  FHighlightChanges->setVisible(aAdvanced);
  if (TMemIniFile* ini = SettingsIni()) {
    FChartLegendPos = static_cast<TRetireChartLegendPos>(StoredChoice(ini->ReadInteger(kSection, "RetireYearsLegendPos", 0), 3));
    FChartVertAxis = static_cast<TRetireChartVertAxis>(StoredChoice(ini->ReadInteger(kSection, "RetireYearsVertAxis", 0), 2));
    FChartHorzAxis =
        static_cast<TRetireIncomesBottomAxisType>(StoredChoice(ini->ReadInteger(kSection, "RetireYearsHorzAxis", 1), 3));
  }
  FVertRadios[rvMonthly]->setVisible(IsDebugMode());
  setProperty("helpContext", aAdvanced ? 53100 : 1112);
  --FLoading;
  UpdateOptionControls();
}

TfrmDBCalcRetirementYears::~TfrmDBCalcRetirementYears() {
  if (TMemIniFile* ini = SettingsIni()) {
    ini->WriteInteger(kSection, "RetireYearsLegendPos", FChartLegendPos);
    ini->WriteInteger(kSection, "RetireYearsVertAxis", FChartVertAxis);
    ini->WriteInteger(kSection, "RetireYearsHorzAxis", FChartHorzAxis);
  }
  delete ffrmMonthlyValues.data();
}

void TfrmDBCalcRetirementYears::CreateControls() {
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FTabs = new QTabWidget(&main);
  FTabs->setObjectName("lgTabs");
  if (layout) layout->addWidget(FTabs, 1);

  FChartTab = new QWidget;
  FChartTab->setObjectName("lgChartTab");
  auto* chartLayout = new QVBoxLayout(FChartTab);
  FMultiYear = new QPushButton("Multi-Year", FChartTab);
  FMultiYear->setObjectName("btnMultiYear");
  chartLayout->addWidget(FMultiYear, 0, Qt::AlignLeft);
  FSplitter = new QSplitter(Qt::Vertical, FChartTab);
  FSplitter->setObjectName("lgCharts");
  FTopView = new charts::ChartView(FSplitter);
  FTopView->setObjectName("chrtIncomeSource");
  FSecondView = new charts::ChartView(FSplitter);
  FSecondView->setObjectName("chrtSecond");
  chartLayout->addWidget(FSplitter, 1);
  FNote = new QLabel("<b>Note:</b> Income in Excess of the Need is not Displayed in the Chart", FChartTab);
  FNote->setObjectName("lblNote");
  chartLayout->addWidget(FNote);
  FYearGroup = new QGroupBox("Calendar Year", FChartTab);
  FYearGroup->setObjectName("lgYear");
  auto* yearLayout = new QHBoxLayout(FYearGroup);
  auto* yearLabel = new QLabel("<b>Calendar Year</b>", FYearGroup);
  FTrackBar = new QSlider(Qt::Horizontal, FYearGroup);
  FTrackBar->setObjectName("tbYear");
  yearLayout->addWidget(yearLabel);
  yearLayout->addWidget(FTrackBar, 1);
  chartLayout->addWidget(FYearGroup);
  FTabs->addTab(FChartTab, "Chart");
  FGridTab = new QWidget;
  FGridTab->setObjectName("lgGridTab");
  new QVBoxLayout(FGridTab);
  FTabs->addTab(FGridTab, "Grid");
  FTabs->setCurrentIndex(kChartTab);

  for (charts::ChartView* view : {FTopView, FSecondView}) {
    charts::Chart& chart = view->chart();
    TChartConfig::ConfigChart(chart, false);
    chart.Style().Legend.Visible = true;
    chart.Style().AllowZoom = false;
    chart.OnClickSeries = [this](charts::Series&, int aIndex) {
      if (FYearIdx < 0 && QApplication::mouseButtons() != Qt::RightButton) SelectYear(aIndex);
    };
    chart.OnDrawLegendSymbol = [](int, const charts::LegendEntry& aEntry, QPainter& aPainter, const QRectF& aRect) {
      aPainter.setPen(aEntry.Color);
      aPainter.setBrush(aEntry.Color);
      if (aEntry.Owner && aEntry.Owner->Kind() == charts::SeriesKind::Line)
        aPainter.drawLine(QPointF(aRect.left(), aRect.center().y()), QPointF(aRect.right(), aRect.center().y()));
      else aPainter.drawRect(aRect);
    };
    chart.OnGetMarkText = [](const charts::Series& aSeries, int aIndex, const QString& aText) {
      if (aSeries.Kind() != charts::SeriesKind::Pie) return aText;
      const charts::SeriesPoint& p = aSeries.Point(aIndex);
      return QString::fromStdString(RetireYearsPieMarkText(p.Label.toStdString(), p.Y));
    };
    chart.OnLegendHover = [this, &chart](int aItem) {
      if (FYearIdx >= 0 || aItem == FHighlightedLegend) return;
      for (int i = 0; i < chart.SeriesCount(); ++i) {
        charts::Series& s = chart.SeriesAt(i);
        if (s.Kind() == charts::SeriesKind::Bar) s.Style.Pen.Visible = SameText(s.Title.toStdString(), "Shortfall") &&
                                                                       FGapChartConfig &&
                                                                       FGapChartConfig->ShortfallTransparency() >= 100;
      }
      FHighlightedLegend = aItem;
      const std::vector<charts::LegendEntry> entries = chart.LegendEntries();
      if (aItem >= 0 && aItem < static_cast<int>(entries.size()) && entries[aItem].Owner) {
        charts::Series& s = *entries[aItem].Owner;
        if (s.Kind() == charts::SeriesKind::Bar) s.Style.Pen = charts::ChartPen{QColor(255, 255, 0), true, 2};
        else s.Color = QColor(255, 255, 0);
      } else {
        FHighlightedLegend = -1;
      }
      chart.Invalidate();
    };
  }
  SetPageChartView(FTopView);
  FTopView->installEventFilter(this);
  FSecondView->installEventFilter(this);

  // The display options.
  FDisplayOptions = new QWidget;
  FDisplayOptions->setObjectName("lctrlChartDisplayOptions");
  new QVBoxLayout(FDisplayOptions);
  FIncludeExcess = AddCheck(FDisplayOptions, "lcbIncludeExcessIncome", "Include Income from Accounts Above the Client's Need");
  QGroupBox* values = AddGroup(FDisplayOptions, "lgDisplayValues", "Display Values");
  auto* valueButtons = new QButtonGroup(values);
  FViewRadios[rvvIncomes] = AddRadio(values, valueButtons, "lrbIncome", "Income");
  FViewRadios[rvvBalances] = AddRadio(values, valueButtons, "lrbBalances", "Balances");
  FViewRadios[rvvBoth] = AddRadio(values, valueButtons, "lrbBoth", "Both");
  FDisplayModeGroup = AddGroup(FDisplayOptions, "lgDisplayMode", "Display Mode");
  auto* modeButtons = new QButtonGroup(FDisplayModeGroup);
  FByAccount = AddRadio(FDisplayModeGroup, modeButtons, "lrbIncomeByAccount", "Income by Account");
  FSimplified = AddRadio(FDisplayModeGroup, modeButtons, "lrbSimplified", "Simplified");
  QGroupBox* type = AddGroup(FDisplayOptions, "lgChartType", "Chart Type");
  auto* typeButtons = new QButtonGroup(type);
  FMultipleYears = AddRadio(type, typeButtons, "lrbMultipleYears", "Multiple Years");
  FSingleYear = AddRadio(type, typeButtons, "lrbSingleYear", "Single Year");
  FVertGroup = AddGroup(FDisplayOptions, "lgVertAxis", "Income (Vertical) Axis");
  auto* vertButtons = new QButtonGroup(FVertGroup);
  FVertRadios[rvAvgMonthly] = AddRadio(FVertGroup, vertButtons, "lrbAvgMonthly", "Average Monthly Income");
  FVertRadios[rvAnnual] = AddRadio(FVertGroup, vertButtons, "lrbAnnual", "Annual Income");
  FVertRadios[rvMonthly] = AddRadio(FVertGroup, vertButtons, "lrbMonthly", "Monthly Income");
  qobject_cast<QVBoxLayout*>(FDisplayOptions->layout())->addStretch(1);

  // The chart configuration.
  FChartConfig = new QWidget;
  FChartConfig->setObjectName("lctrlChartConfig");
  new QVBoxLayout(FChartConfig);
  QGroupBox* options = AddGroup(FChartConfig, "lgOptions", "Options");
  FView3D = AddCheck(options, "lcbView3D", "View 3-D");
  FIncomeNeedLine = AddCheck(options, "lcbIncomeNeedLine", "Include Income-Needed Line");
  FHighlightChanges = AddCheck(options, "lcbHighlightDistChanges", "Highlight Account Distribution Order Changes");
  FSingleYearTotal =
      AddCheck(options, "lcbSingleYearTotal", "In Single Years Chart, Include Total Account Income or Balance");
  FSingleYearTotal->setChecked(true);
  QGroupBox* horz = AddGroup(FChartConfig, "lgHorzAxis", "Time (Horizontal) Axis");
  auto* horzButtons = new QButtonGroup(horz);
  FHorzRadios[ribatAges] = AddRadio(horz, horzButtons, "lrbAges", "Client/Spouse Age");
  FHorzRadios[ribatDate] = AddRadio(horz, horzButtons, "lrbDate", "Date");
  FHorzRadios[ribatCalendarYear] = AddRadio(horz, horzButtons, "lrbCalendarYear", "Calendar Year");
  FHorzRadios[ribatRetireYear] = AddRadio(horz, horzButtons, "lrbRetireYear", "Year of Retirement");
  FRedCaptions = AddCheck(horz, "lcbRedCaptions", "For Years with Shortfall, Show Captions in Red");
  QGroupBox* legend = AddGroup(FChartConfig, "lgLegend", "Legend Location");
  auto* legendButtons = new QButtonGroup(legend);
  FLegendRadios[rclpTop] = AddRadio(legend, legendButtons, "lrbLegendTop", "Top");
  FLegendRadios[rclpLeft] = AddRadio(legend, legendButtons, "lrbLegendLeft", "Left");
  FLegendRadios[rclpRight] = AddRadio(legend, legendButtons, "lrbLegendRight", "Right");
  FLegendRadios[rclpBottom] = AddRadio(legend, legendButtons, "lrbLegendBottom", "Bottom");
  qobject_cast<QVBoxLayout*>(FChartConfig->layout())->addStretch(1);
  // Never shown; their stored states still count.
  FAreaSeries = new QCheckBox("Use Area-Series for Balances", this);
  FAreaSeries->setObjectName("lcbAreaSeries");
  FAreaSeries->hide();
  FLegendChecks = new QCheckBox("Show Check-Boxes in Legend", this);
  FLegendChecks->setObjectName("lcbLegendCheckBoxes");
  FLegendChecks->hide();

  // Option events.
  for (int v = rvvIncomes; v <= rvvBoth; ++v)
    connect(FViewRadios[v], &QRadioButton::toggled, this, [this, v](bool aOn) {
      if (FLoading > 0 || !aOn) return;
      if (FRetireValuesView == v) return;
      FRetireValuesView = static_cast<TRetirementValuesView>(v);
      UpdateDisplay(pasDisplay);
    });
  for (QRadioButton* r : {FByAccount, FSimplified})
    connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
      if (FLoading > 0 || !aOn) return;
      const TRetireChartIncomeDisplay mode = FSimplified->isChecked() ? rccIncomeVsShortfall : rccByAct;
      if (mode == FPensionConfig->RetirementYearsGridContents()) return;
      FPensionConfig->SetRetirementYearsGridContents(mode);
      UpdateDisplay(pasDisplay);
    });
  connect(FMultipleYears, &QRadioButton::toggled, this, [this](bool aOn) {
    if (FLoading > 0 || !aOn || FYearIdx < 0) return;
    FYearIdx = -1;
    UpdateDisplay(pasDisplay);
  });
  connect(FSingleYear, &QRadioButton::toggled, this, [this](bool aOn) {
    if (FLoading > 0 || !aOn || FYearIdx >= 0) return;
    FYearIdx = 0;
    UpdateDisplay(pasDisplay);
  });
  for (int a = rvAvgMonthly; a <= rvMonthly; ++a)
    connect(FVertRadios[a], &QRadioButton::toggled, this, [this, a](bool aOn) {
      if (FLoading > 0 || !aOn || FChartVertAxis == a) return;
      FChartVertAxis = static_cast<TRetireChartVertAxis>(a);
      UpdateDisplay(pasDisplay);
    });
  for (int a = ribatDate; a <= ribatRetireYear; ++a)
    connect(FHorzRadios[a], &QRadioButton::toggled, this, [this, a](bool aOn) {
      if (FLoading > 0 || !aOn || FChartHorzAxis == a) return;
      FChartHorzAxis = static_cast<TRetireIncomesBottomAxisType>(a);
      UpdateDisplay(pasDisplay);
    });
  for (int p = rclpBottom; p <= rclpLeft; ++p)
    connect(FLegendRadios[p], &QRadioButton::toggled, this, [this, p](bool aOn) {
      if (FLoading > 0 || !aOn || FChartLegendPos == p) return;
      FChartLegendPos = static_cast<TRetireChartLegendPos>(p);
      ApplyChartLook();
    });
  for (QCheckBox* c : {FIncludeExcess, FIncomeNeedLine, FHighlightChanges, FSingleYearTotal, FRedCaptions, FAreaSeries})
    connect(c, &QCheckBox::toggled, this, [this] {
      if (FLoading > 0 || GetLoadingSettings()) return;
      UpdateDisplay(pasDisplay);
    });
  for (QCheckBox* c : {FView3D, FLegendChecks})
    connect(c, &QCheckBox::toggled, this, [this] {
      if (FLoading > 0 || GetLoadingSettings()) return;
      ApplyChartLook();
    });
  connect(FMultiYear, &QPushButton::clicked, this, [this] {
    FYearIdx = -1;
    UpdateDisplay(pasDisplay);
  });
  connect(FTrackBar, &QSlider::valueChanged, this, [this](int aPosition) {
    if (FYearGroup->isHidden() || aPosition == FYearIdx) return;
    FYearIdx = aPosition;
    UpdateIncomeSourceChart();
  });
  connect(FTabs, &QTabWidget::currentChanged, this, [this] {
    CheckGridPage();
    QTimer::singleShot(0, this, [this] { ShowTabPanels(); });
  });
}

TfrmPensionMonthlyValues* TfrmDBCalcRetirementYears::MonthlyValues() const { return ffrmMonthlyValues.data(); }

kui::DockPanel* TfrmDBCalcRetirementYears::AddSidePanel(const char* aName, const char* aCaption, QWidget* aContent) {
  kui::DockPanel* p = CreateDockPanel(aName, aCaption);
  auto* layout = new QVBoxLayout(p->content());
  layout->setContentsMargins(0, 0, 0, 0);
  if (aContent) {
    aContent->setParent(p->content());
    layout->addWidget(aContent);
    aContent->show();
  }
  p->SetAutoHide(true);
  return p;
}

void TfrmDBCalcRetirementYears::CreateSidePanels() {
  FfrmActDistPriority = new TframeActDistPriorityEditor(this, FRetireCalcs, Advanced());
  FfrmActDistPriority->setMinimumWidth(FfrmActDistPriority->RequiredWidth());
  FfrmActDistPriority->OnOrderChanged = [this](TframeActDistPriorityEditor*) { RetireActDistOrderChanged(); };
  FfrmActDistPriority->BeginUpdate();
  FdpnlActDist = AddSidePanel("dpnlActDist", "Distribution Priority", FfrmActDistPriority);
  FdpnlDisplayOptions = AddSidePanel("dpnlDisplayOptions", "Display Options", FDisplayOptions);
  FdpnlChartConfig = AddSidePanel("dpnlChartConfig", "Chart Configuration", FChartConfig);
  ShowTabPanels();
}

void TfrmDBCalcRetirementYears::AfterCreate() {
  TfrmDBCalcBaseFrame::AfterCreate();
  TChartConfig::ConfigChart(FTopView->chart(), false);
  TChartConfig::ConfigChart(FSecondView->chart(), false);
  FfrmActDistPriority->EndUpdate();
}

TRetireSavingsSolutionSet TfrmDBCalcRetirementYears::GetConfigurableControls(TValueSetFor) const {
  return {cvDBOption, cvDCAccumROR, cvDCPayoutROR, cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation};
}

void TfrmDBCalcRetirementYears::SetDirty(bool aValue) {
  TfrmDBCalcBaseFrame::SetDirty(aValue);
  if (aValue && ffrmMonthlyValues) ffrmMonthlyValues->DataChanged();
}

void TfrmDBCalcRetirementYears::ShowTabPanels() {
  const bool chart = FTabs->currentIndex() == kChartTab;
  for (kui::DockPanel* p : {FdpnlActDist, FdpnlDisplayOptions, FdpnlChartConfig})
    if (p) p->SetVisible(chart);
  if (FdpnlGridOptions) FdpnlGridOptions->SetVisible(!chart);
  if (FdpnlGridDebug) FdpnlGridDebug->SetVisible(!chart && IsDebugMode());
}

void TfrmDBCalcRetirementYears::CheckGridPage() {
  const bool grid = FTabs->currentIndex() == kGridTab;
  if (!ffrmMonthlyValues && grid) CreateGridPage();
  if (ffrmMonthlyValues) ffrmMonthlyValues->SetDisplayActive(grid);
}

void TfrmDBCalcRetirementYears::CreateGridPage() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct Cursor {
    ~Cursor() { QApplication::restoreOverrideCursor(); }
  } cursor;
  ffrmMonthlyValues = new TfrmPensionMonthlyValues(FGridTab, FdmDBCalcs, FRetireCalcs, FPensionConfig, SettingsIni());
  FGridTab->layout()->addWidget(ffrmMonthlyValues);
  ConfigChildControls(ffrmMonthlyValues);
  FdpnlGridOptions = AddSidePanel("dpnlGridOptions", "Grid Options", ffrmMonthlyValues->lctrlConfig());
  FdpnlGridDebug = AddSidePanel("dpnlGridDebug", "Grid Debug", ffrmMonthlyValues->lctrlDebug());
  FdpnlGridDebug->setTag(-1);
  ffrmMonthlyValues->show();
}

void TfrmDBCalcRetirementYears::DeactivatePage() {
  TfrmDBCalcBaseFrame::DeactivatePage();
  if (ffrmMonthlyValues) ffrmMonthlyValues->SetDisplayActive(false);
}

void TfrmDBCalcRetirementYears::UpdateOptionControls() {
  ++FLoading;
  (FYearIdx >= 0 ? FSingleYear : FMultipleYears)->setChecked(true);
  FViewRadios[FRetireValuesView]->setChecked(true);
  (FPensionConfig->RetirementYearsGridContents() == rccIncomeVsShortfall ? FSimplified : FByAccount)->setChecked(true);
  const bool vert = FRetireValuesView == rvvIncomes || FRetireValuesView == rvvBoth;
  FVertGroup->setVisible(vert);
  FVertRadios[FChartVertAxis]->setChecked(true);
  FHorzRadios[FChartHorzAxis]->setChecked(true);
  FIncomeNeedLine->setVisible(FYearIdx < 0 && vert);
  FAreaSeries->setEnabled(FRetireValuesView == rvvIncomes);
  FLegendRadios[FChartLegendPos]->setChecked(true);
  --FLoading;
}

void TfrmDBCalcRetirementYears::ApplyChartLook() {
  FHighlightedLegend = -1;
  for (charts::ChartView* view : {FTopView, FSecondView}) {
    charts::Chart& chart = view->chart();
    chart.Style().View3D = FView3D->isChecked();
    chart.Style().Legend.Alignment = LegendAlignmentOf(FChartLegendPos);
    chart.Invalidate();
  }
}

TRetireYearsChartOptions TfrmDBCalcRetirementYears::ChartOptions() const {
  TRetireYearsChartOptions o;
  o.VertAxis = FChartVertAxis;
  o.HorzAxis = FChartHorzAxis;
  o.HasSpouse = FRetireCalcs && FRetireCalcs->HasSpouse();
  o.Simplified = FPensionConfig->RetirementYearsGridContents() == rccIncomeVsShortfall;
  o.IncomeNeedLine = FIncomeNeedLine->isChecked();
  o.RedCaptions = FRedCaptions->isChecked();
  o.SingleYearTotal = FSingleYearTotal->isChecked();
  if (FGapChartConfig) {
    o.IncomeNeedColor = FGapChartConfig->IncomeNeed();
    o.ShortfallColor = FGapChartConfig->Shortfall();
    o.GroupedIncomeColor = FGapChartConfig->GroupedIncome();
    o.ShortfallTransparency = FGapChartConfig->ShortfallTransparency();
  }
  return o;
}

TRetireValuesTimePeriods* TfrmDBCalcRetirementYears::ChartPeriods() const {
  if (!FRetireCalcs) return nullptr;
  return &RetireYearsChartPeriods(*FRetireCalcs, FRetireValuesView, FAreaSeries->isChecked(), FChartVertAxis);
}

TRetireYearsChartData TfrmDBCalcRetirementYears::ChartData(TRetireValuesTimePeriods& aPeriods) const {
  return ReadRetireYearsChartData(*FRetireCalcs, aPeriods, FIncludeExcess->isChecked(),
                                  [this](const TRetireAccount& aAct) { return GetActChartColor(aAct); });
}

void TfrmDBCalcRetirementYears::ClearChart(charts::ChartView& aView) {
  charts::Chart& chart = aView.chart();
  chart.ClearTools();
  chart.ClearSeries();
  chart.Style().Foot.Text.clear();
  chart.OnGetAxisLabelFont = nullptr;
  FHighlightedLegend = -1;
}

void TfrmDBCalcRetirementYears::ChartMultiYear(bool aBalances, charts::ChartView& aView, TRetireYearsBarChart& aModel) {
  charts::Chart& chart = aView.chart();
  chart.Style().Title.Visible = false;
  chart.Style().Title.Text.clear();
  chart.Style().SubTitle.Visible = false;
  chart.Style().SubTitle.Text.clear();
  TRetireValuesTimePeriods* periods = ChartPeriods();
  if (!periods) return;
  const TRetireYearsChartData data = ChartData(*periods);
  aModel = BuildRetireYearsBars(data, aBalances, ChartOptions());
  chart.Axis(charts::AxisId::Bottom).TitleText = QString::fromStdString(aModel.BottomTitle);
  chart.Axis(charts::AxisId::Left).TitleText = QString::fromStdString(aModel.LeftTitle).replace('\r', '\n');
  for (const TRetireYearsChartSeries& s : aModel.Series) {
    const bool line = s.Kind == TRetireYearsSeriesKind::Line;
    charts::Series& series = chart.AddSeries(line ? charts::SeriesKind::Line : charts::SeriesKind::Bar,
                                             QString::fromStdString(s.Title));
    series.Color = kui::QColorOf(s.Color);
    series.Style.Marks.Visible = false;
    if (!line) {
      series.Stack = charts::Stacking::Stacked;
      series.BarWidthPercent = 60;
      series.Style.Pen.Visible = false;
      series.Transparency = s.Transparency;
      if (s.Outline) {
        series.Transparency = 100;
        series.Style.Pen = charts::ChartPen{QColor(128, 128, 128), true, 1, Qt::DotLine};
      }
    }
    for (size_t i = 0; i < s.Points.size(); ++i) {
      const QString label = QString::fromStdString(aModel.Labels[i]);
      if (s.Points[i].Null) series.AddNull(label);
      else series.Add(s.Points[i].Value, label);
    }
  }
  if (Advanced() && FHighlightChanges->isChecked() && FRetireCalcs)
    for (int index : RetireYearsDistChangeIndexes(*FRetireCalcs, *periods))
      chart.AddColorBand({charts::AxisId::Bottom, index - 0.4, index + 0.4, QColor(255, 128, 0), 50});
  if (chart.SeriesCount() > 0 && !aModel.RedYears.empty()) {
    const std::vector<int> red = aModel.RedYears;
    chart.OnGetAxisLabelFont = [red](charts::AxisId aAxis, int aIndex, charts::ChartFont& aFont) {
      if (aAxis != charts::AxisId::Bottom || std::find(red.begin(), red.end(), aIndex) == red.end()) return;
      aFont.Color = QColor(255, 0, 0);
      aFont.Bold = true;
    };
  }
  chart.Invalidate();
}

void TfrmDBCalcRetirementYears::ChartSingleYearIncome(bool aBalances, charts::ChartView& aView,
                                                      TRetireYearsPieChart& aModel) {
  charts::Chart& chart = aView.chart();
  TRetireValuesTimePeriods* periods = ChartPeriods();
  aModel = {};
  if (!periods) return;
  const TRetireYearsChartData data = ChartData(*periods);
  aModel = BuildRetireYearsPie(data, aBalances, FYearIdx, ChartOptions());
  // No period: nothing to show, and no error.
  if (aModel.Empty) return;
  FYearIdx = aModel.YearIdx;
  FfrmActDistPriority->SetDisplayYear(aModel.Year);
  chart.Style().Title.Visible = true;
  chart.Style().Title.Text = QString::fromStdString(aModel.Title);
  chart.Style().SubTitle.Visible = !aModel.Subtitle.empty();
  chart.Style().SubTitle.Text = QString::fromStdString(aModel.Subtitle);
  charts::Series& pie = chart.AddSeries(charts::SeriesKind::Pie, "Incomes");
  pie.ColorEachPoint = true;
  pie.Callouts = true;
  pie.Style.Marks.Visible = !chart.Style().Legend.Visible;
  pie.Style.Pen.Visible = false;
  for (const TRetireYearsPieSlice& s : aModel.Slices)
    pie.Add(s.Value, QString::fromStdString(s.Label), kui::QColorOf(s.Color));
  chart.Invalidate();
}

bool TfrmDBCalcRetirementYears::ChartsSideBySide() const { return FSplitter->orientation() == Qt::Horizontal; }

void TfrmDBCalcRetirementYears::LayoutCharts(bool aSideBySide) {
  const Qt::Orientation o = aSideBySide ? Qt::Horizontal : Qt::Vertical;
  if (FSplitter->orientation() != o) FSplitter->setOrientation(o);
  if (FSecondView->isVisible() || !FSecondView->isHidden()) {
    const int total = aSideBySide ? FSplitter->width() : FSplitter->height();
    FSplitter->setSizes({total / 2, total - total / 2});
  }
}

void TfrmDBCalcRetirementYears::UpdateIncomeSourceChart() {
  ClearChart(*FTopView);
  ClearChart(*FSecondView);
  FTopBars = {};
  FSecondBars = {};
  FTopPie = {};
  FSecondPie = {};
  FYearGroup->setVisible(FYearIdx >= 0);
  const bool both = FRetireValuesView == rvvBoth;
  FSecondView->setVisible(both);
  const bool ignored = FRetireCalcs && FRetireCalcs->RetireValues().GetHasIgnoredIncome();
  FNote->setVisible(!FIncludeExcess->isChecked() && ignored);
  if (FRetireCalcs) FfrmActDistPriority->SetRetireYear(YearOf(FRetireCalcs->RetireStartDate()));
  FfrmActDistPriority->SetAllowPostRetireChanges(FYearIdx > 0);
  if (FYearIdx < 0) {
    FfrmActDistPriority->SetDisplayYear(FfrmActDistPriority->RetireYear());
    if (both) {
      LayoutCharts(false);
      ChartMultiYear(false, *FTopView, FTopBars);
      ChartMultiYear(true, *FSecondView, FSecondBars);
    } else {
      ChartMultiYear(FRetireValuesView == rvvBalances, *FTopView, FTopBars);
    }
  } else if (both) {
    LayoutCharts(true);
    ChartSingleYearIncome(false, *FTopView, FTopPie);
    ChartSingleYearIncome(true, *FSecondView, FSecondPie);
  } else {
    ChartSingleYearIncome(FRetireValuesView == rvvBalances, *FTopView, FTopPie);
  }
}

void TfrmDBCalcRetirementYears::UpdateDisplay(TPensionActionState aState) {
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  FMultiYear->setVisible(FYearIdx >= 0);
  UpdateOptionControls();
  if (FRetireCalcs && FRetireCalcs->RetireValues().Dirty()) FRetireCalcs->RetireValues().Calculate();
  if (aState == pasDisplay) FDisplayModeGroup->setEnabled(FYearIdx < 0);
  CheckGridPage();
  TRetireValuesTimePeriods* periods = ChartPeriods();
  const int count = periods ? periods->Count() : 0;
  {
    const QSignalBlocker block(FTrackBar);
    FTrackBar->setMaximum(std::max(0, count - 1));
    if (FYearIdx >= 0 && FTrackBar->value() != FYearIdx) FTrackBar->setValue(FYearIdx);
  }
  FIncludeExcess->setEnabled(FRetireCalcs && FRetireCalcs->RetireValues().GetHasIgnoredIncome());
  UpdateIncomeSourceChart();
  if (ffrmMonthlyValues) ffrmMonthlyValues->DataChanged();
  FfrmActDistPriority->UpdateDisplay();
  TfrmDBCalcBaseFrame::SetDirty(false);
}

void TfrmDBCalcRetirementYears::SelectYear(int aIndex) {
  FYearIdx = aIndex;
  const QSignalBlocker block(FTrackBar);
  FTrackBar->setValue(aIndex);
  UpdateDisplay(pasDisplay);
}

bool TfrmDBCalcRetirementYears::eventFilter(QObject* aWatched, QEvent* aEvent) {
  // Escape on a chart of one year goes back to the multi-year bars; the key
  // is taken only then.
  if (aEvent->type() == QEvent::KeyPress && (aWatched == FTopView || aWatched == FSecondView) &&
      static_cast<QKeyEvent*>(aEvent)->key() == Qt::Key_Escape && EscapeOnChart())
    return true;
  return TfrmDBCalcBaseFrame::eventFilter(aWatched, aEvent);
}

bool TfrmDBCalcRetirementYears::EscapeOnChart() {
  if (FYearIdx < 0) return false;
  FYearIdx = -1;
  UpdateDisplay(pasDisplay);
  return true;
}

void TfrmDBCalcRetirementYears::RetireActDistOrderChanged() {
  FDataChanged = true;
  DoCalcValueChanged(pcvaNone, {}, std::string());
}

void TfrmDBCalcRetirementYears::SaveSettings() {
  TfrmDBCalcBaseFrame::SaveSettings();
  if (TMemIniFile* ini = SettingsIni()) ini->WriteInteger(kSection, "ChartDisplayType", FRetireValuesView);
}

void TfrmDBCalcRetirementYears::LoadSettings() {
  ++FLoading;
  TfrmDBCalcBaseFrame::LoadSettings();
  if (TMemIniFile* ini = SettingsIni()) {
    FRetireValuesView = static_cast<TRetirementValuesView>(StoredChoice(ini->ReadInteger(kSection, "ChartDisplayType", 0), 2));
    const std::string section = GetSettingsCaption();
    const std::string older = "TcxCheckBoxchkIncludeExcessIncome";
    if (!ini->ValueExists(section, "TcxCheckBox" + FIncludeExcess->objectName().toStdString()) &&
        ini->ValueExists(section, older))
      FIncludeExcess->setChecked(ini->ReadBool(section, older, false));
  }
  FDataChanged = false;
  --FLoading;
  UpdateOptionControls();
  ApplyChartLook();
}

void TfrmDBCalcRetirementYears::SaveData() {
  TfrmDBCalcBaseFrame::SaveData();
  FDataChanged = false;
}

void TfrmDBCalcRetirementYears::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(FChartTab->parentWidget()),
           FTabs->currentIndex() == kChartTab ? "Retirement Years (Chart)" : "Retirement Years (Grid)");
}

void TfrmDBCalcRetirementYears::SkinChanged() {
  TfrmDBCalcBaseFrame::SkinChanged();
  TChartConfig::ConfigureChartColors(cctDisplay, FTopView->chart());
  TChartConfig::ConfigureChartColors(cctDisplay, FSecondView->chart());
  FfrmActDistPriority->SkinChanged();
  QTimer::singleShot(0, this, [this] {
    for (charts::ChartView* view : {FTopView, FSecondView})
      if (view->isVisible()) {
        view->hide();
        view->show();
      }
  });
}

void TfrmDBCalcRetirementYears::resizeEvent(QResizeEvent* aEvent) {
  TfrmDBCalcBaseFrame::resizeEvent(aEvent);
  if (FSecondView && !FSecondView->isHidden()) LayoutCharts(ChartsSideBySide());
}

void TfrmDBCalcRetirementYears::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  if (!FRetireCalcs) return;
  if (FdmDBCalcs)
    FdmDBCalcs->SetRetireYearsChartShowIncomeAboveNeed(!FIncludeExcess->isChecked() &&
                                                       FRetireCalcs->RetireValues().GetHasIgnoredIncome());
  TRetireYearsReportInfoFunc info;
  if (aGetReportInfo) {
    auto reports = std::make_shared<TKIVUCalculatorReports>();
    aGetReportInfo(*reports);
    info = [reports](const std::string& aReportID) {
      TRetireYearsReportInfo r;
      if (TCalculatorReport* report = reports->FindReportByID(aReportID)) {
        r.Found = r.Selected = true;
        if (auto* run = dynamic_cast<TRunReport*>(report)) r.PrintableWidth = run->PrintableWidth;
      }
      return r;
    };
  }
  if (TdmPensionMonthlyValuesPrint::GetNeededForReport(info)) FdmPensionMonthlyValues->PreparePrint(info);
}

void TfrmDBCalcRetirementYears::AddReportPipelines(report::PipelineSet& aPipelines) {
  if (!FdmPensionMonthlyValues) return;
  for (report::Pipeline* pipeline : FdmPensionMonthlyValues->Pipelines()) aPipelines.Add(*pipeline);
}

bool TfrmDBCalcRetirementYears::ShowReport(const std::vector<std::string>& aProperties) {
  if (HasPropertyLine(aProperties, "RetireYearsGrid")) return true;
  return HasPropertyLine(aProperties, "FullPageChart") == FPensionConfig->RetireYearsChartsFullPage();
}

bool TfrmDBCalcRetirementYears::GetReportGraphic(TKIVUReportGraphic& aRG) {
  const std::string& name = aRG.Name();
  charts::ChartView* view = nullptr;
  if (SameText(name, "Gap_RetireIncomes") || SameText(name, "imgLiveGap_RetireIncomes")) view = FTopView;
  else if (SameText(name, "Gap_RetireBalances") || SameText(name, "imgLiveGap_RetireBalances")) view = FSecondView;
  if (!view) return false;
  charts::Chart* all[2] = {&FTopView->chart(), &FSecondView->chart()};
  struct Saved {
    TfrmDBCalcRetirementYears& Page;
    TRetirementValuesView View;
    QString FontName;
    bool AxisLine;
    ~Saved() {
      for (charts::Chart* c : {&Page.FTopView->chart(), &Page.FSecondView->chart()}) {
        c->Style().Axis(charts::AxisId::Left).LabelsFont.Name = FontName;
        c->Style().Axis(charts::AxisId::Bottom).LabelsFont.Name = FontName;
        c->Style().Axis(charts::AxisId::Left).AxisPen.Visible = AxisLine;
      }
      Page.FRetireValuesView = View;
      try {
        Page.UpdateDisplay(pasDisplay);
        Page.ApplyChartLook();
      } catch (const std::exception&) {
      }
    }
  } saved{*this, FRetireValuesView, all[0]->Style().Axis(charts::AxisId::Left).LabelsFont.Name,
          all[1]->Style().Axis(charts::AxisId::Left).AxisPen.Visible};
  FRetireValuesView = rvvBoth;
  UpdateDisplay(pasPrinting);
  if (FdmPenData && FdmPenData->InputMode() == gimPlanAndSavingsAnalysis)
    for (charts::Chart* c : all) {
      c->Axis(charts::AxisId::Left).TitleText.clear();
      c->Style().Axis(charts::AxisId::Left).AxisPen.Visible = false;
      c->Style().Axis(charts::AxisId::Left).LabelsFont.Name = "Arial";
      c->Style().Axis(charts::AxisId::Bottom).LabelsFont.Name = "Arial";
    }
  charts::Chart& chart = view->chart();
  const bool fail = std::exchange(FFailNextGraphic, false);
  aRG.SetUseBitmap(false);
  try {
    aRG.Metafile() = chart.ToMetafile(aRG.Rect().size(), false, [fail](charts::Chart& aChart) {
      TChartConfig::ConfigureChartColors(cctPrinting, aChart);
      if (fail) throw std::runtime_error("The chart could not be drawn.");
    });
  } catch (...) {
    TChartConfig::ConfigChart(chart, false);
    TChartConfig::ConfigureChartColors(cctDisplay, chart);
    throw;
  }
  TChartConfig::ConfigChart(chart, false);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  return true;
}

}  // namespace kivu
