#include "calculators/social_security/ss_compare_page.h"
#include "ui/chart_config/chart_config.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculators/social_security/model/ss_calc_async.h"
#include "calculators/social_security/ss_compare_grid.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "settings/config.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/kui_timer.h"

namespace kivu {

namespace {
namespace charts = kui::charts;
constexpr int kUpdateValuesMs = 25;

QPushButton* Toggle(const char* aName, const QString& aCaption, QButtonGroup& aGroup) {
  auto* b = new QPushButton(aCaption);
  b->setObjectName(aName);
  b->setCheckable(true);
  aGroup.addButton(b);
  return b;
}

Qt::PenStyle PenOf(TSSPenStyle aStyle) {
  switch (aStyle) {
    case sspsDash: return Qt::DashLine;
    case sspsDot: return Qt::DotLine;
    case sspsDashDot: return Qt::DashDotLine;
    case sspsDashDotDot: return Qt::DashDotDotLine;
    case sspsSolid: break;
  }
  return Qt::SolidLine;
}
}  // namespace

const TSSPageClass& TfrmSSCalcCompare::Class() {
  static const TSSPageClass c{"TfrmSSCalcCompare", 200, [] { return std::string("Scenario Compare"); }, true,
                              [](QWidget* aOwner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs) {
                                return std::unique_ptr<TfrmBaseSS>(new TfrmSSCalcCompare(aOwner, aData, aCalcs));
                              }};
  return c;
}

TfrmSSCalcCompare::TfrmSSCalcCompare(QWidget* aOwner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : TfrmBaseSS(Class(), aOwner, aData, aCalcs) {
  FLoading = 1;
  setProperty("helpContext", 79400);
  FUpdateTimer = new kui::Timer(this, kUpdateValuesMs, false);
  FUpdateTimer->OnTimer = [this] { UpdateValuesNow(); };
  BuildLayout();
  SettingsToControls();
  FLoading = 0;
}

TfrmSSCalcCompare::~TfrmSSCalcCompare() {
  FUpdateTimer->SetEnabled(false);
  SaveDockLayout();
}

TSSScenarios& TfrmSSCalcCompare::Saved() const { return FCalcs->SavedScenarios1(); }

void TfrmSSCalcCompare::BuildLayout() {
  auto* splitter = new QSplitter(Qt::Horizontal);
  CreateDockSite(splitter);
  auto* scroll = new QScrollArea;
  scroll->setObjectName("lcScenarios");
  scroll->setWidgetResizable(true);
  scroll->setMinimumWidth(220);
  FDescrips = new QWidget;
  FDescrips->setObjectName("lgScenarioDescrips");
  FDescripsLayout = new QVBoxLayout(FDescrips);
  FDescripsLayout->addStretch(1);
  scroll->setWidget(FDescrips);
  splitter->addWidget(scroll);

  FTabs = new QTabWidget;
  FTabs->setObjectName("lgCalcs");
  auto* chartTab = new QWidget;
  auto* chartLayout = new QVBoxLayout(chartTab);
  auto* types = new QHBoxLayout;
  auto* typeGroup = new QButtonGroup(this);
  const char* names[4] = {"rbtnCashFlow", "rbtnTotalIncome", "rbtnTimeValue", "rbtnAccumIncome"};
  const char* captions[4] = {"Cash Flow", "Total Incomes", "Time Value of Money", "Accumulated Incomes"};
  for (int i = 0; i < 4; ++i) {
    FTypeButtons[i] = new QRadioButton(captions[i]);
    FTypeButtons[i]->setObjectName(names[i]);
    typeGroup->addButton(FTypeButtons[i], i);
    types->addWidget(FTypeButtons[i]);
  }
  types->addStretch(1);
  chartLayout->addLayout(types);
  FChart = new charts::ChartView;
  FChart->setObjectName("chrtCompare");
  FChart->chart().Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  FChart->chart().Style().AllowZoom = false;
  FChart->chart().Style().View3D = false;
  FChart->chart().OnLegendHover = [this](int aItem) { LegendHover(aItem); };
  chartLayout->addWidget(FChart, 1);
  FTabs->addTab(chartTab, "Chart");
  FGrid = new TframeScenarioCompare(this, FData);
  FTabs->addTab(FGrid, "Grid");
  splitter->addWidget(FTabs);
  splitter->setStretchFactor(1, 1);

  // The options beside the tabs: the chart's while "Chart" shows, the grid's while "Grid" does.
  auto* options = new QWidget(this);
  auto* optionsLayout = new QVBoxLayout(options);
  FChartOptions = new QGroupBox("Cash Flow Chart Options");
  FChartOptions->setObjectName("grpChartOptions");
  auto* chartOpts = new QVBoxLayout(FChartOptions);
  chartOpts->addWidget(new QLabel("Income (Vertical) Axis"));
  auto* vertGroup = new QButtonGroup(this);
  FVertAverage = Toggle("btnVertAverage", "Average Monthly Income", *vertGroup);
  FVertAnnual = Toggle("btnVertAnnual", "Annual Income", *vertGroup);
  chartOpts->addWidget(FVertAverage);
  chartOpts->addWidget(FVertAnnual);
  chartOpts->addWidget(new QLabel("Time (Horizontal) Axis"));
  auto* horzGroup = new QButtonGroup(this);
  FHorzAge = Toggle("btnHorzAge", "Client/Spouse Age", *horzGroup);
  FHorzYear = Toggle("btnHorzYear", "Calendar Year", *horzGroup);
  chartOpts->addWidget(FHorzAge);
  chartOpts->addWidget(FHorzYear);
  chartOpts->addWidget(new QLabel("Change Line Type"));
  FLineType = new QComboBox;
  FLineType->setObjectName("cmbLineType");
  FLineType->addItems({"Always", "Printing", "Never"});
  chartOpts->addWidget(FLineType);
  chartOpts->addStretch(1);
  optionsLayout->addWidget(FChartOptions);
  FGridOptions = new QGroupBox("Visible Columns");
  FGridOptions->setObjectName("grpGridOptions");
  auto* gridOpts = new QVBoxLayout(FGridOptions);
  const char* checkNames[4] = {"chkAges", "chkIncome", "chkTotal", "chkAccum"};
  const char* checkCaptions[4] = {"Client and Spouse's Ages", "Client and Spouse's Annual Incomes", "Total Income",
                                  "Accumulated Income"};
  for (int i = 0; i < 4; ++i) {
    FChecks[i] = new QCheckBox(checkCaptions[i]);
    FChecks[i]->setObjectName(checkNames[i]);
    gridOpts->addWidget(FChecks[i]);
  }
  gridOpts->addWidget(new QLabel("Display"));
  auto* modeGroup = new QButtonGroup(this);
  FGridAnnual = Toggle("btnGridAnnual", "Annual", *modeGroup);
  FGridMonthly = Toggle("btnGridMonthly", "Monthly", *modeGroup);
  gridOpts->addWidget(FGridAnnual);
  gridOpts->addWidget(FGridMonthly);
  gridOpts->addStretch(1);
  optionsLayout->addWidget(FGridOptions);
  optionsLayout->addStretch(1);
  (void)options;
  FChartPanel = CreateDockPanel("dpnlChartOptions", "Chart Options", FChartOptions);
  FGridPanel = CreateDockPanel("dpnlGridOptions", "Grid Options", FGridOptions);
  LoadDockLayout();

  auto click = [this] {
    if (FLoading > 0) return;
    ControlsToSettings();
    UpdateControls();
  };
  for (QRadioButton* b : FTypeButtons) connect(b, &QRadioButton::clicked, this, click);
  for (QCheckBox* c : FChecks) connect(c, &QCheckBox::clicked, this, click);
  for (QPushButton* b : {FVertAverage, FVertAnnual, FHorzAge, FHorzYear, FGridAnnual, FGridMonthly})
    connect(b, &QPushButton::clicked, this, click);
  connect(FLineType, &QComboBox::activated, this, click);
  connect(FTabs, &QTabWidget::currentChanged, this, [this](int) { UpdateOptionPanels(); });
  UpdateOptionPanels();
}

bool TfrmSSCalcCompare::PageEnabled() const {
  return !FData->GetHasErrors() && FCalcs->SavedScenarios1().Count() > 0 && FCalcs->CalcState() == csIdle &&
         FPageIsEnabled;
}

void TfrmSSCalcCompare::SettingsToControls() {
  ++FLoading;
  const TSocialSecurityCompareConfig& s = FConfig->Compare();
  FChecks[0]->setChecked(s.ClientSpouseAges());
  FChecks[1]->setChecked(s.ClientSpouseIncome());
  FChecks[2]->setChecked(s.TotalIncome());
  FChecks[3]->setChecked(s.AccumIncome());
  (s.GridMode() == gmMonthly ? FGridMonthly : FGridAnnual)->setChecked(true);
  FLineType->setCurrentIndex(std::clamp(static_cast<int>(s.CashFlowLineType()), 0, 2));
  const int type = static_cast<int>(s.ChartType());
  FTypeButtons[type >= 1 && type <= 3 ? type : 0]->setChecked(true);
  (s.ChartHorzAxis() == batCalendarYear ? FHorzYear : FHorzAge)->setChecked(true);
  (s.ChartVertAxis() == sslatAnnual ? FVertAnnual : FVertAverage)->setChecked(true);
  --FLoading;
}

TSSCompareChartDisplayType TfrmSSCalcCompare::ShownChartType() const {
  if (FTypeButtons[2]->isChecked() && FTypeButtons[2]->isVisibleTo(const_cast<TfrmSSCalcCompare*>(this)))
    return sscdtTotalTimeValue;
  if (FTypeButtons[1]->isChecked()) return sscdtCompareIncomeYears;
  if (FTypeButtons[3]->isChecked()) return sscdtAccumIncome;
  return sscdtCompareCashFlow;
}

void TfrmSSCalcCompare::ControlsToSettings() {
  TSocialSecurityCompareConfig& s = FConfig->Compare();
  s.SetClientSpouseAges(FChecks[0]->isChecked());
  s.SetClientSpouseIncome(FChecks[1]->isChecked());
  s.SetTotalIncome(FChecks[2]->isChecked());
  s.SetAccumIncome(FChecks[3]->isChecked());
  s.SetGridMode(FGridMonthly->isChecked() ? gmMonthly : gmAnnual);
  s.SetCashFlowLineType(static_cast<TSSCashFlowChangeLineType>(std::max(0, FLineType->currentIndex())));
  s.SetChartType(ShownChartType());
  s.SetChartHorzAxis(FHorzYear->isChecked() ? batCalendarYear : batAges);
  s.SetChartVertAxis(FVertAnnual->isChecked() ? sslatAnnual : sslatAverage);
  DrawChart(s.ChartType(), Saved());
  FGrid->CheckForSettingsChanged(Saved());
  FGrid->UpdateVisibleColumns();
}

void TfrmSSCalcCompare::ActivatePage() {
  const TSSCompareIncomeMethod method = FData->FCalcAnalysis;
  FTypeButtons[2]->setVisible(method != sscaNone);
  FTypeButtons[2]->setText(method == sscaLumpSumInvestment ? "Today's Investment" : "Time Value of Money");
  FChecks[2]->setVisible(FData->FIncludeSpouse);
  FHorzAge->setText(QString::fromStdString(AxisTitle(*FData, batAges)));
  UpdateControls();
  UpdateOptionPanels();
}

void TfrmSSCalcCompare::UpdateControls() {
  if (!FData) return;
  FUpdateTimer->SetEnabled(true);
  DrawChart(FConfig->Compare().ChartType(), Saved());
}

void TfrmSSCalcCompare::UpdateValuesNow() {
  FUpdateTimer->SetEnabled(false);
  UpdateDescriptions();
  FGrid->UpdateControls(Saved());
}

void TfrmSSCalcCompare::UpdateOptionPanels() {
  // The options of the tab shown, out of the way until asked for.
  FDockSite->beginUpdate();
  FChartPanel->SetVisible(FTabs->currentIndex() == 0);
  FGridPanel->SetVisible(FTabs->currentIndex() == 1);
  FDockSite->endUpdate();
}

void TfrmSSCalcCompare::UpdateDescriptions() {
  while (FDescripsLayout->count() > 1) {
    QLayoutItem* item = FDescripsLayout->takeAt(0);
    delete item->widget();
    delete item;
  }
  const bool above = SSDescriptionNamesAbove(*FData);
  int at = 0;
  for (TSSScenario* s : Saved()) {
    auto* group = new QGroupBox(QString::fromStdString(s->TagName()));
    group->setObjectName(QString("grpDescrip%1").arg(at));
    auto* groupLayout = new QVBoxLayout(group);
    for (int p = 0; p < (FData->FIncludeSpouse ? 2 : 1); ++p) {
      const TClientSpouse cs = p == 0 ? csClient : csSpouse;
      auto* person = new QWidget;
      person->setObjectName(p == 0 ? "pnlClient" : "pnlSpouse");
      QBoxLayout* personLayout = above ? static_cast<QBoxLayout*>(new QVBoxLayout(person))
                                       : static_cast<QBoxLayout*>(new QHBoxLayout(person));
      personLayout->setContentsMargins(0, 0, 0, 0);
      auto* name = new QLabel(QString::fromStdString(FData->GetPerson(cs).FirstName()));
      name->setObjectName("lblName");
      personLayout->addWidget(name, 0, Qt::AlignTop);
      auto* actions = new QWidget;
      actions->setObjectName("lgActions");
      auto* actionsLayout = new QVBoxLayout(actions);
      actionsLayout->setContentsMargins(0, 0, 0, 0);
      const TSSActionLines lines = SSPersonActionLines(s->GetPerson(cs).Actions());
      for (std::size_t i = 0; i < lines.Lines.size(); ++i) {
        auto* row = new QHBoxLayout;
        if (lines.Numbered) {
          auto* number = new QLabel(QString("%1.").arg(i + 1));
          number->setObjectName("lblNumber");
          row->addWidget(number, 0, Qt::AlignTop);
        }
        auto* text = new QLabel(QString::fromStdString(lines.Lines[i]));
        text->setObjectName("lblAction");
        text->setWordWrap(true);
        row->addWidget(text, 1);
        actionsLayout->addLayout(row);
      }
      personLayout->addWidget(actions, 1);
      groupLayout->addWidget(person);
    }
    FDescripsLayout->insertWidget(at++, group);
  }
}

QColor TfrmSSCalcCompare::SeriesColor(int aIndex) const {
  TConfig* config = GetConfig();
  TReportsSetup* reports = config ? config->Get<TReportsSetup>("Reports") : nullptr;
  TReportDef def = reports ? reports->ReportDefs().ActiveDef() : TReportDefs::DefaultDef();
  if (def.ContrastColorArray.size() <= 1) def = TReportDefs::DefaultDef();
  if (def.ContrastColorArray.empty()) return kui::QColorOf(def.HeaderFontColor);
  return kui::QColorOf(def.ContrastColorArray[static_cast<std::size_t>(aIndex) % def.ContrastColorArray.size()]);
}

void TfrmSSCalcCompare::DrawChart(TSSCompareChartDisplayType aType, const TSSScenarios& aScenarios) {
  TSSCompareChartOptions options;
  const TSocialSecurityCompareConfig& s = FConfig->Compare();
  options.Type = aType;
  options.LineType = s.CashFlowLineType();
  options.Vert = s.ChartVertAxis();
  options.Horz = s.ChartHorzAxis();
  options.Printing = FPrinting;
  options.AgeAxisTitle = AxisTitle(*FData, batAges);
  FChartDesc = BuildCompareChart(aScenarios, options, *FData);
  FAntClickedIndex = -1;
  RenderChart();
}

void TfrmSSCalcCompare::RenderChart() {
  charts::Chart& chart = FChart->chart();
  chart.ClearSeries();
  for (const TSSChartSeriesDesc& d : FChartDesc.Series) {
    charts::Series& series =
        chart.AddSeries(d.Line ? charts::SeriesKind::Line : charts::SeriesKind::Bar, QString::fromStdString(d.Title));
    series.Color = SeriesColor(d.ColorIndex);
    series.Style.Marks.Visible = false;
    if (d.Line) {
      series.Style.Pen = charts::ChartPen{series.Color, true, d.Width, PenOf(d.Pen)};
    } else {
      series.ColorEachPoint = true;
      series.Style.Pen.Visible = false;
    }
    for (const TSSChartPoint& p : d.Points) {
      const QString label = QString::fromStdString(p.Label);
      if (!p.Y) {
        series.AddNullXY(p.X, label);
      } else if (d.Line) {
        series.AddXY(p.X, *p.Y, label, series.Color);
      } else {
        series.Add(*p.Y, label, SeriesColor(p.ColorIndex));
      }
    }
  }
  charts::ChartStyle& style = chart.Style();
  style.Legend.Visible = FChartDesc.LegendVisible;
  style.Legend.Symbol = FChartDesc.SquaredLegendSymbols ? charts::LegendSymbol::Square : charts::LegendSymbol::Line;
  charts::AxisSettings& left = chart.Axis(charts::AxisId::Left);
  left.TitleText = QString::fromStdString(FChartDesc.LeftTitle);
  left.Automatic = !(FChartDesc.LeftMinFixed || FChartDesc.LeftMaxFixed);
  left.Minimum = FChartDesc.LeftMin;
  if (FChartDesc.LeftMaxFixed) left.Maximum = FChartDesc.LeftMax;
  else {
    double high = 0;
    for (const TSSChartSeriesDesc& d : FChartDesc.Series)
      for (const TSSChartPoint& p : d.Points)
        if (p.Y) high = std::max(high, *p.Y);
    left.Maximum = high > 0 ? high * 1.05 : 1;
  }
  charts::AxisSettings& bottom = chart.Axis(charts::AxisId::Bottom);
  bottom.TitleText = QString::fromStdString(FChartDesc.BottomTitle);
  bottom.Labels = FChartDesc.BottomLabels || !FChartDesc.Bars;
  chart.Invalidate();
}

void TfrmSSCalcCompare::LegendHover(int aItem) {
  if (ShownChartType() == sscdtCompareIncomeYears) return;
  charts::Chart& chart = FChart->chart();
  const QColor orange = kui::QColorOf(kHighlightColor);
  if (aItem >= 0 && aItem != FAntClickedIndex) {
    ResetLegendHighlight();
    const std::vector<charts::LegendEntry> entries = chart.LegendEntries();
    if (aItem < static_cast<int>(entries.size()) && entries[static_cast<std::size_t>(aItem)].Owner &&
        entries[static_cast<std::size_t>(aItem)].Owner->Kind() == charts::SeriesKind::Line) {
      charts::Series& series = *entries[static_cast<std::size_t>(aItem)].Owner;
      FSavedColor = series.Color;
      series.Color = orange;
      series.Style.Pen.Color = orange;
      chart.Invalidate();
    }
    FAntClickedIndex = aItem;
  } else if (aItem < 0 && FAntClickedIndex >= 0) {
    ResetLegendHighlight();
  }
}

void TfrmSSCalcCompare::ResetLegendHighlight() {
  charts::Chart& chart = FChart->chart();
  const QColor orange = kui::QColorOf(kHighlightColor);
  for (int i = 0; i < chart.SeriesCount(); ++i) {
    charts::Series& series = chart.SeriesAt(i);
    if (series.Kind() == charts::SeriesKind::Line && series.Color == orange) {
      series.Color = FSavedColor;
      series.Style.Pen.Color = FSavedColor;
    }
  }
  FAntClickedIndex = -1;
  chart.Invalidate();
}

bool TfrmSSCalcCompare::GetGraphic(const std::string& aImageName, const QSize& aSize, TSSScenarios& aScenarios,
                                   int, QImage& aGraphic) {
  TSSCompareChartDisplayType type;
  if (SameText(aImageName, "dbimgSSCompareCashFlow"))
    type = ShownChartType() == sscdtAccumIncome ? sscdtAccumIncome : sscdtCompareCashFlow;
  else if (SameText(aImageName, "dbimgSSCompareIncomes"))
    type = sscdtCompareIncomeYears;
  else
    return false;
  struct TRestore {
    TfrmSSCalcCompare* Page;
    ~TRestore() {
      Page->FPrinting = false;
      Page->DrawChart(Page->FConfig->Compare().ChartType(), Page->Saved());
    }
  } restore{this};
  FPrinting = true;
  DrawChart(type, aScenarios);
  FPrintedDesc = FChartDesc;
  // The picture in the report's colours; the screen's come back after.
  TChartConfig::ConfigureChartColors(cctPrinting, FChart->chart());
  aGraphic = FChart->chart().ToBitmap(aSize);
  TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
  return true;
}

void TfrmSSCalcCompare::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "Tarnwell Social Security Compare");
}

}  // namespace kivu
