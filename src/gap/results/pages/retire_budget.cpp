#include "gap/results/pages/retire_budget.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "engine/retire_income_budget_model.h"
#include "engine/retire_saving_values.h"
#include "gap_core/settings/pension_config.h"
#include "gap_core/settings/retire_budget_setup.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/color_routines.h"
#include "ui/charts/chart.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

std::vector<TBudgetChartPeriod> ChartPeriods(TRetireValuesTimePeriods& aPeriods) {
  std::vector<TBudgetChartPeriod> periods;
  for (int i = 0; i < aPeriods.Count(); ++i) {
    const TRetireValuesTimePeriod& p = *aPeriods.Items(i);
    periods.push_back({p.Year(), p.NumberOfMonths(), &p.BudgetItems()});
  }
  return periods;
}

const charts::ChartPen kHighlightPen{QColor(255, 255, 0), true, 2};
const charts::ChartPen kNoOutlinePen{Qt::black, false, 1};

}  // namespace

const TDBCalcFrameClass& TfrmRetireBudget::Class() {
  static const TDBCalcFrameClassOf<TfrmRetireBudget> c("TfrmRetireBudget");
  return c;
}

void RegisterRetireBudgetPage() { RegisterDBCalcForm(TfrmRetireBudget::Class()); }

bool TfrmRetireBudget::GetShowPage(TClientSpouse, TPensionActionState, const TRetireCalcs* aCalcs) {
  return aCalcs && aCalcs->RetireValues().IncomeModels().IncomeMethod() == ritnmBudget;
}

TfrmRetireBudget::TfrmRetireBudget(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                   TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmRetireBudget");
  if (FPensionConfig) {
    FBudgetConfig = &FPensionConfig->Budget();
  } else {
    FOwnBudgetConfig = std::make_unique<TRetireBudgetSetup>();
    FBudgetConfig = FOwnBudgetConfig.get();
  }

  // The chart with the year's track bar below it.
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  auto* chartLayout = new QWidget(&main);
  chartLayout->setObjectName("lctrlChart");
  auto* chartBox = new QVBoxLayout(chartLayout);
  chartBox->setContentsMargins(0, 0, 0, 0);
  FView = new charts::ChartView(chartLayout);
  FView->setObjectName("chrtBudget");
  chartBox->addWidget(FView, 1);
  FPieYear = new QWidget(chartLayout);
  FPieYear->setObjectName("liPieYear");
  auto* yearBox = new QHBoxLayout(FPieYear);
  yearBox->setContentsMargins(0, 0, 0, 0);
  auto* yearCaption = new QLabel("Retirement Year", FPieYear);
  yearCaption->setMinimumWidth(60);
  yearBox->addWidget(yearCaption);
  FTrackBar = new QSlider(Qt::Horizontal, FPieYear);
  FTrackBar->setObjectName("tbarPieYear");
  FTrackBar->setRange(0, 0);
  yearBox->addWidget(FTrackBar, 1);
  chartBox->addWidget(FPieYear);
  if (layout) layout->addWidget(chartLayout, 1);
  SetPageChartView(FView);

  charts::Chart& chart = chrtBudget();
  charts::ChartStyle& style = chart.Style();
  style.View3D = false;
  style.AllowZoom = false;
  style.Legend.Alignment = charts::LegendAlignment::Bottom;
  style.Legend.Shape.Frame.Visible = false;
  style.Legend.Shape.Shadow.Visible = false;
  style.Frame.Visible = false;
  style.Shadow.Visible = false;
  style.BackWall.Visible = false;
  chart.OnClickSeries = [this](charts::Series& aSeries, int aIndex) {
    if (aSeries.Kind() != charts::SeriesKind::Bar) return;
    // The click comes from inside the chart's series, which the new pie
    // frees: it is shown once the click has been handled.
    QMetaObject::invokeMethod(this, [this, aIndex] { BudgetSeriesClick(aIndex); }, Qt::QueuedConnection);
  };
  chart.OnGetMarkText = [this](const charts::Series& aSeries, int aIndex, const QString& aText) -> QString {
    if (aSeries.Kind() != charts::SeriesKind::Pie) return aText;
    if (aIndex < 0 || aIndex >= static_cast<int>(FModel.Slices.size())) return {};
    const TBudgetChartSlice& slice = FModel.Slices[static_cast<std::size_t>(aIndex)];
    return Q(BudgetMarkText(slice.Label, slice.Value));
  };
  chart.OnLegendHover = [this](int aItem) { LegendHover(aItem); };
  connect(FTrackBar, &QSlider::valueChanged, this, [this] {
    if (FLoading > 0 || FPieYear->isHidden()) return;
    RefreshChart();
  });

  // The display options of the side panel.
  FOptions = new QWidget;
  FOptions->setObjectName("lctrlDisplayOptions");
  FOptions->setFixedWidth(250);
  auto* options = new QVBoxLayout(FOptions);
  static const char* const kTypeNames[3] = {"lrbChartTypeMultiBar", "lrbChartTypePieAllYears",
                                            "lrbChartTypePieSingleYear"};
  static const char* const kTypeCaptions[3] = {"Multi-Year Bar Chart", "Pie Chart of All Years",
                                               "Pie Chart of Single Year"};
  static const char* const kValueNames[3] = {"lrbDisplayValueAvgMonthlyExpenses", "lrbDisplayValueAnnualExpenses",
                                             "lrbDisplayValuePercentOfAnnualExpense"};
  static const char* const kValueCaptions[3] = {"Average Monthly Expenses", "Annual Expenses",
                                                "Percent of Annual Expense"};
  static const char* const kContentNames[3] = {"lrbChartContentItemValues", "lrbChartContentCategoryValues",
                                               "lrbChartContentPriorityValues"};
  static const char* const kContentCaptions[3] = {"Item Values", "Category Values", "Priority Values"};
  options->addWidget(
      AddOptionGroup("lgChartType", "Chart Type", FTypeBar, FTypePieAll, FTypePieYear, kTypeNames, kTypeCaptions));
  options->addWidget(AddOptionGroup("lgDisplayValues", "Display Values", FValueMonthly, FValueAnnual, FValuePercent,
                                    kValueNames, kValueCaptions));
  options->addWidget(AddOptionGroup("lgChartContents", "Chart Contents", FContentItems, FContentCategories,
                                    FContentPriorities, kContentNames, kContentCaptions));
  options->addStretch(1);
  FTypeBar->setChecked(true);
  for (QRadioButton* r : {FTypeBar, FTypePieAll, FTypePieYear})
    connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) lrbChartTypeMultiBarClick();
    });
  for (QRadioButton* r :
       {FValueMonthly, FValueAnnual, FValuePercent, FContentItems, FContentCategories, FContentPriorities})
    connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) lrbDisplayValueAvgMonthlyExpensesClick();
    });
  LoadDisplayOptions();

  FdpnlDisplayOptions = CreateDockPanel("dpnlDisplayOptions", "Display Options");
  auto* side = new QVBoxLayout(FdpnlDisplayOptions->content());
  side->setContentsMargins(0, 0, 0, 0);
  FOptions->setParent(FdpnlDisplayOptions->content());
  side->addWidget(FOptions);
  FdpnlDisplayOptions->SetAutoHide(true);
}

TfrmRetireBudget::~TfrmRetireBudget() = default;

QGroupBox* TfrmRetireBudget::AddOptionGroup(const char* aName, const char* aCaption, QRadioButton*& aFirst,
                                            QRadioButton*& aSecond, QRadioButton*& aThird,
                                            const char* const aNames[3], const char* const aCaptions[3]) {
  auto* group = new QGroupBox(aCaption, FOptions);
  group->setObjectName(aName);
  group->setCheckable(false);
  auto* box = new QVBoxLayout(group);
  QRadioButton** radios[3] = {&aFirst, &aSecond, &aThird};
  for (int i = 0; i < 3; ++i) {
    *radios[i] = new QRadioButton(aCaptions[i], group);
    (*radios[i])->setObjectName(aNames[i]);
    box->addWidget(*radios[i]);
  }
  return group;
}

charts::Chart& TfrmRetireBudget::chrtBudget() const { return FView->chart(); }

TRetireSavingsSolutionSet TfrmRetireBudget::GetConfigurableControls(TValueSetFor) const {
  TRetireSavingsSolutionSet set;
  for (TRetireSavingsSolution s : {cvWaiting, cvDBOption, cvDCAccumROR, cvDCPayoutROR, cvRetireAge,
                                   cvRetireIncomeNeeded, cvLifeExpect, cvInflation, cvAddSavingsPreRetireROR,
                                   cvAddSavingsRetireROR})
    set.Include(s);
  return set;
}

void TfrmRetireBudget::AfterCreate() {
  TfrmDBCalcBaseFrame::AfterCreate();
  TChartConfig::ConfigChart(chrtBudget(), false);
  TChartConfig::ConfigureChartColors(cctDisplay, chrtBudget());
  // The budget chart's own look over the program's.
  charts::ChartStyle& style = chrtBudget().Style();
  style.Legend.Alignment = charts::LegendAlignment::Bottom;
  style.BackWall.Visible = false;
  style.AllowZoom = false;
  style.View3D = false;
}

void TfrmRetireBudget::LoadDisplayOptions() {
  ++FLoading;
  struct Lower {
    int& Loading;
    ~Lower() { --Loading; }
  } lower{FLoading};
  const TRetireBudgetSetup& cfg = *FBudgetConfig;
  FTypeBar->setChecked(true);
  FTypePieAll->setChecked(cfg.ChartType() == rbctOnePie);
  FTypePieYear->setChecked(cfg.ChartType() == rbctAnnualPie);
  FValueMonthly->setChecked(true);
  FValueAnnual->setChecked(cfg.DisplayValue() == rbdvAnnual);
  FValuePercent->setChecked(cfg.DisplayValue() == rbdvPercent);
  FContentItems->setChecked(true);
  FContentCategories->setChecked(cfg.ValueOption() == rbvoCategoryValue);
  FContentPriorities->setChecked(cfg.ValueOption() == rbvoPriorityValue);
}

void TfrmRetireBudget::lrbChartTypeMultiBarClick() {
  if (FLoading > 0 || GetLoadingSettings()) return;
  {
    ++FLoading;
    FTrackBar->setValue(0);
    --FLoading;
  }
  FBudgetConfig->SetChartType(FTypePieAll->isChecked()    ? rbctOnePie
                              : FTypePieYear->isChecked() ? rbctAnnualPie
                                                          : rbctMultiYearBar);
  RefreshChart();
}

void TfrmRetireBudget::lrbDisplayValueAvgMonthlyExpensesClick() {
  if (FLoading > 0 || GetLoadingSettings()) return;
  FBudgetConfig->SetDisplayValue(FValueAnnual->isChecked()    ? rbdvAnnual
                                 : FValuePercent->isChecked() ? rbdvPercent
                                                              : rbdvAvgMonthly);
  FBudgetConfig->SetValueOption(FContentCategories->isChecked()   ? rbvoCategoryValue
                                : FContentPriorities->isChecked() ? rbvoPriorityValue
                                                                  : rbvoItemizeValue);
  RefreshChart();
}

void TfrmRetireBudget::UpdateDisplay(TPensionActionState aState) {
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  RefreshChart();
  SetDirty(false);
}

void TfrmRetireBudget::RefreshChart() {
  FAntClickedIndex = -1;
  charts::Chart& chart = chrtBudget();
  TBudgetChartInput input;
  input.ChartType = FBudgetConfig->ChartType();
  input.DisplayValue = FBudgetConfig->DisplayValue();
  input.ValueOption = FBudgetConfig->ValueOption();
  input.YearPosition = FTrackBar->value();
  if (FRetireCalcs) {
    TRetireSavingValues& values = FRetireCalcs->RetireValues();
    if (values.Dirty()) values.Calculate();
    input.Averages = &values.Averages().BudgetItems();
    input.MonthlyAvgs = ChartPeriods(values.MonthlyAvgs());
    input.AnnualValues = ChartPeriods(values.AnnualValues());
    if (auto* budget = dynamic_cast<TRetireIncomeBudgetModel*>(
            values.IncomeModels().ModelOfClass(RetireNeedsModelClassOf<TRetireIncomeBudgetModel>())))
      input.Items = &budget->Items();
  }
  if (input.Averages) AssignBudgetColors(*input.Averages, FBudgetConfig->SeriesColorArray(), FColors);
  else AssignBudgetColors(TRetireBudgetIncomeNeeds(), FBudgetConfig->SeriesColorArray(), FColors);
  FModel = BuildBudgetChart(input, FColors);
  chart.ClearSeries();
  FPieYear->setVisible(input.ChartType == rbctAnnualPie);
  if (FModel.Pie && input.ChartType == rbctAnnualPie) {
    ++FLoading;
    FTrackBar->setMaximum(FModel.YearMax);
    FTrackBar->setValue(FModel.YearPosition);
    --FLoading;
  }
  DrawModel();
}

void TfrmRetireBudget::DrawModel() {
  charts::Chart& chart = chrtBudget();
  charts::ChartStyle& style = chart.Style();
  style.Title.Text = Q(FModel.Title);
  style.Title.Visible = !FModel.Title.empty();
  style.SubTitle.Text = Q(FModel.SubTitle);
  style.SubTitle.Visible = !FModel.SubTitle.empty();
  chart.Axis(charts::AxisId::Left).TitleText = FModel.Pie ? QString() : Q(FModel.LeftAxisTitle);
  chart.Axis(charts::AxisId::Bottom).TitleText = FModel.Pie ? QString() : Q(FModel.BottomAxisTitle);
  if (FModel.Pie) {
    charts::Series& pie = chart.AddSeries(charts::SeriesKind::Pie);
    pie.Style.Marks.Visible = !style.Legend.Visible;
    pie.Callouts = true;
    pie.Style.Pen.Visible = false;
    pie.ColorEachPoint = true;
    for (int i = 0; i < static_cast<int>(FModel.Slices.size()); ++i) {
      const TBudgetChartSlice& slice = FModel.Slices[static_cast<std::size_t>(i)];
      // The legend line tells the slice's value or percent before its label.
      pie.Add(slice.Value, Q(BudgetLegendText(FModel, i)), kui::QColorOf(slice.Color));
    }
  } else {
    for (const TBudgetChartSeries& s : FModel.Series) {
      charts::Series& bar = chart.AddSeries(charts::SeriesKind::Bar, Q(s.Title));
      bar.Color = kui::QColorOf(s.Color);
      bar.Visible = s.Active;
      bar.Style.Marks.Visible = false;
      bar.Stack = FModel.Stacked100 ? charts::Stacking::Stacked100 : charts::Stacking::Stacked;
      bar.BarWidthPercent = 60;
      bar.Style.Pen = kNoOutlinePen;
      bar.MarksFormat = "#,##0";
      for (const TBudgetChartPoint& p : s.Points) {
        if (p.Null) bar.AddNull(Q(p.Label));
        else bar.Add(p.Value, Q(p.Label), bar.Color);
      }
    }
  }
  FView->setCursor(FModel.Pie ? Qt::ArrowCursor : Qt::PointingHandCursor);
  chart.Invalidate();
}

void TfrmRetireBudget::BudgetSeriesClick(int aValueIndex) {
  FBudgetConfig->SetChartType(rbctAnnualPie);
  ++FLoading;
  FTrackBar->setMaximum(std::max(FTrackBar->maximum(), aValueIndex));
  FTrackBar->setValue(aValueIndex);
  --FLoading;
  RefreshChart();
  LoadDisplayOptions();
}

void TfrmRetireBudget::LegendHover(int aItem) {
  if (FBudgetConfig->ChartType() != rbctMultiYearBar) return;
  charts::Chart& chart = chrtBudget();
  if (aItem < 0) {
    if (FAntClickedIndex >= 0) ClearSeriesHighlight();
    chart.Invalidate();
    return;
  }
  const std::vector<charts::LegendEntry> entries = chart.LegendEntries();
  int index = -1;
  if (aItem < static_cast<int>(entries.size()) && entries[static_cast<std::size_t>(aItem)].Owner)
    index = chart.IndexOf(*entries[static_cast<std::size_t>(aItem)].Owner);
  if (index == FAntClickedIndex) return;
  ClearSeriesHighlight();
  if (index >= 0 && chart.SeriesAt(index).Kind() == charts::SeriesKind::Bar) chart.SeriesAt(index).Style.Pen = kHighlightPen;
  FAntClickedIndex = index;
  chart.Invalidate();
}

void TfrmRetireBudget::ClearSeriesHighlight() {
  charts::Chart& chart = chrtBudget();
  if (FAntClickedIndex >= 0 && FAntClickedIndex < chart.SeriesCount() &&
      chart.SeriesAt(FAntClickedIndex).Kind() == charts::SeriesKind::Bar)
    chart.SeriesAt(FAntClickedIndex).Style.Pen = kNoOutlinePen;
  FAntClickedIndex = -1;
}

bool TfrmRetireBudget::GetReportGraphic(TKIVUReportGraphic& aRG) {
  TRetireBudgetChartType chartType = rbctMultiYearBar;
  TRetireBudgetValueOption valueOption = rbvoItemizeValue;
  if (!BudgetGraphicOptions(aRG.Name(), chartType, valueOption)) return false;
  // The page's own choices, legend and colours come back on every way out.
  struct Restore {
    TfrmRetireBudget& Page;
    TRetireBudgetChartType ChartType;
    TRetireBudgetValueOption ValueOption;
    ~Restore() {
      Page.FBudgetConfig->SetChartType(ChartType);
      Page.FBudgetConfig->SetValueOption(ValueOption);
      charts::Chart& c = Page.chrtBudget();
      c.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
      try {
        Page.UpdateDisplay(pasDisplay);
      } catch (const std::exception&) {
      }
      TChartConfig::ConfigureChartColors(cctDisplay, c);
      Page.QueuePageChartRedraw();
    }
  } restore{*this, FBudgetConfig->ChartType(), FBudgetConfig->ValueOption()};
  FBudgetConfig->SetChartType(chartType);
  FBudgetConfig->SetValueOption(valueOption);
  UpdateDisplay(pasPrinting);
  charts::Chart& chart = chrtBudget();
  const bool manyEntries = chart.SeriesCount() >= 10 ||
                           (chart.SeriesCount() > 0 && chart.SeriesAt(0).Kind() == charts::SeriesKind::Pie &&
                            chart.SeriesAt(0).Count() > 9);
  chart.Style().Legend.Alignment = manyEntries ? charts::LegendAlignment::Right : charts::LegendAlignment::Bottom;
  aRG.SetUseBitmap(false);
  aRG.Metafile() = chart.ToMetafile(aRG.Rect().size(), true, [](charts::Chart& aChart) {
    TChartConfig::ConfigureChartColors(cctPrinting, aChart);
  });
  return true;
}

}  // namespace kivu
