#include "gap/results/pages/savings_analysis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_calcs.h"
#include "gap_core/results/overview_values.h"
#include "gap/results/pages/mark_separation.h"
#include "gap/results/pages/savings_print_data.h"
#include "gap_core/results/solution_descriptions.h"
#include "gap_core/results/variable_parameters.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/pipeline/pipeline.h"
#include "reports/engine/report_graphics.h"
#include "settings/report_defs.h"
#include "reports/records/report_variables.h"
#include "shared/amount_texts.h"
#include "shared/text_utils.h"
#include "gap_core/settings/gap_chart_config.h"
#include "gap_core/settings/pension_config.h"
#include "pension/db_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "engine/solver_restore.h"
#include "ui/charts/chart.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/dock_site.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

QColor HalfTowardsWhite(const QColor& aColor) {
  return QColor((aColor.red() + 255) / 2, (aColor.green() + 255) / 2, (aColor.blue() + 255) / 2);
}

QString MarkAmount(Currency aAmount) {
  return "<b>" + QString::fromStdString(OverviewMoney(aAmount)) + "</b>";
}

}  // namespace

const TDBCalcFrameClass& TfrmDBCalcSavingsAnalysis::Class() {
  static const TDBCalcFrameClassOf<TfrmDBCalcSavingsAnalysis> c("TfrmDBCalcSavingsAnalysis");
  return c;
}

void RegisterSavingsAnalysisPage() { RegisterDBCalcForm(TfrmDBCalcSavingsAnalysis::Class()); }

TfrmDBCalcSavingsAnalysis::TfrmDBCalcSavingsAnalysis(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                                     TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs) {
  setObjectName("frmDBCalcSavingsAnalysis");
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  auto* header = new QHBoxLayout;
  auto* caption = new QLabel("Active Comparison", &main);
  QFont bold = caption->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  caption->setFont(bold);
  FComparison = new QComboBox(&main);
  FComparison->setObjectName("icbComparison");
  FComparison->setMaxVisibleItems(10);
  header->addWidget(caption);
  header->addWidget(FComparison, 1);
  layout->addLayout(header);
  FChartView = new charts::ChartView(&main);
  FChartView->setObjectName("chrtSavingsNeeded");
  layout->addWidget(FChartView, 1);
  FAddSavingsNote = new QLabel(&main);
  FAddSavingsNote->setObjectName("lliAddSavingsNote");
  FAddSavingsNote->setWordWrap(true);
  FAddSavingsNote->hide();
  layout->addWidget(FAddSavingsNote);

  charts::Chart& chart = SavingsChart();
  chart.Style().View3D = false;
  chart.Style().AllowZoom = false;
  chart.Style().Title.Visible = false;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  chart.OnClickSeries = [this](charts::Series&, int aIndex) { SavingsBarClick(aIndex); };

  kui::DockPanel* panel = CreateDockPanel("dpnlChartConfig", "Chart Configuration");
  QWidget* content = panel->content();
  auto* side = new QVBoxLayout(content);
  auto* options = new QGroupBox("Chart Options", content);
  auto* optionsLayout = new QVBoxLayout(options);
  FView3D = new QCheckBox("View 3-D", options);
  FView3D->setObjectName("lcbView3D");
  FEachBarColor = new QCheckBox("View Each Bar a Different Color", options);
  FEachBarColor->setObjectName("lcbViewEachDifferentColor");
  optionsLayout->addWidget(FView3D);
  optionsLayout->addWidget(FEachBarColor);
  side->addWidget(options);

  auto* toPrint = new QGroupBox("Comparisons to Print", content);
  toPrint->setObjectName("lgComparisonsToPrint");
  auto* toPrintLayout = new QVBoxLayout(toPrint);
  for (int i = 0; i < 10; ++i) {
    const auto factor = static_cast<TRetireSavingsSolution>(i);
    auto* box = new QCheckBox(SolutionComparisonName(factor), toPrint);
    box->setObjectName(QString("lcbPrint%1").arg(i));
    box->setProperty("tag", i);
    box->setMinimumWidth(170);
    box->setChecked(!FPensionConfig || FPensionConfig->RetireSolutions().GetPrintConfigOption(factor));
    connect(box, &QCheckBox::toggled, this, [this, factor](bool aOn) {
      if (FPensionConfig) FPensionConfig->RetireSolutions().SetPrintConfigOption(factor, aOn);
      EnableDBOptionsGroup();
    });
    toPrintLayout->addWidget(box);
    FPrintItems.push_back({factor, box});
  }
  side->addWidget(toPrint);

  FDBOptionsGroup = new QGroupBox("Defined Benefit Plan Options Chart", content);
  FDBOptionsGroup->setObjectName("lgDBOptions");
  auto* dbLayout = new QGridLayout(FDBOptionsGroup);
  auto* dbText = new QLabel(
      "When a defined benefit (DB) plan has more than a few options, the associated chart in the \"Savings "
      "Solutions, All Charts\" report may be cluttered.  In this report, the \"Retirement Plan Options\" chart "
      "will not be printed if the DB plan has more options than then number entered below. (If a zero value is "
      "entered the chart will always be printed.)",
      FDBOptionsGroup);
  dbText->setWordWrap(true);
  FDBMaxOptions = new QSpinBox(FDBOptionsGroup);
  FDBMaxOptions->setObjectName("spnDBMaxOptions");
  FDBMaxOptions->setRange(2, 99);
  FDBMaxOptions->setValue(5);
  dbLayout->addWidget(dbText, 0, 0, 1, 2);
  dbLayout->addWidget(new QLabel("Max Options", FDBOptionsGroup), 1, 0);
  dbLayout->addWidget(FDBMaxOptions, 1, 1);
  side->addWidget(FDBOptionsGroup);
  side->addStretch(1);
  EnableDBOptionsGroup();
  FControlArray = {FView3D, FEachBarColor, FDBMaxOptions};

  connect(FComparison, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) {
    if (FLoading == 0) UpdateSavingsChart(false);
  });
  connect(FView3D, &QCheckBox::toggled, this, [this](bool aOn) {
    SavingsChart().Style().View3D = aOn;
    SavingsChart().Invalidate();
  });
  connect(FEachBarColor, &QCheckBox::toggled, this, [this](bool) {
    if (FLoading == 0) UpdateSavingsChart(false);
  });
  FdmCalcSA = std::make_unique<TdmDBCalcSavingsAnalysis>(aPenCalcs, aRetireCalcs && aRetireCalcs->HasSpouse());
  FdmCalcSA->FirstName = [this](TClientSpouse aCS) { return GetPersonsFirstName(aCS); };
  FdmCalcSA->ReportVariable = [](const std::string& aName) -> std::optional<std::string> {
    TKIVUReportVariables& vars = GetKIVUReportVariables();
    const int i = vars.IndexOfName(aName);
    if (i < 0 || vars.Items(i)->Value().IsNull()) return std::nullopt;
    return vars.Items(i)->Value().ToString();
  };
  FillComparisonList();
}

TfrmDBCalcSavingsAnalysis::~TfrmDBCalcSavingsAnalysis() = default;

void TfrmDBCalcSavingsAnalysis::AfterCreate() {
  TfrmDBCalcBaseFrame::AfterCreate();
  charts::Chart& chart = SavingsChart();
  TChartConfig::ConfigChart(chart, false);
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  chart.Style().View3D = FView3D->isChecked();
  chart.Style().Title.Visible = false;
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  charts::ChartAxisStyle& left = chart.Style().Axis(charts::AxisId::Left);
  left.AxisPen.Visible = false;
  left.Grid.Visible = true;
  left.Grid.Style = Qt::DotLine;
  left.Grid.Color = QColor(0xC4, 0xC4, 0xC4);
  charts::ChartAxisStyle& bottom = chart.Style().Axis(charts::AxisId::Bottom);
  bottom.Grid.Visible = false;
  bottom.LabelSeparation = 0;
}

void TfrmDBCalcSavingsAnalysis::SkinChanged() {
  TfrmDBCalcBaseFrame::SkinChanged();
  TChartConfig::ConfigureChartColors(cctDisplay, SavingsChart());
  QTimer::singleShot(0, FChartView, [view = FChartView] {
    view->hide();
    view->show();
    view->Refresh();
  });
}

void TfrmDBCalcSavingsAnalysis::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(FChartView), "Savings Solution");
}

charts::Chart& TfrmDBCalcSavingsAnalysis::SavingsChart() const { return FChartView->chart(); }

TSolutionPersonPlan TfrmDBCalcSavingsAnalysis::PersonPlan() const {
  TSolutionPersonPlan plan;
  if (!FRetireCalcs) return plan;
  TRetirePersonBase& p = FRetireCalcs->Persons(CurrentPerson());
  plan.PlanType = p.PlanType();
  if (auto* person = dynamic_cast<TRetirePerson*>(&p))
    if (TDBAccount* db = person->DBAct()) plan.CustomizedPrimaryOption = db->CustomizedPrimaryOption();
  plan.RiskProfileActive = FRetireCalcs->ActMgr().RiskProfile().Active();
  return plan;
}

TRetireSavingsSolutionSet TfrmDBCalcSavingsAnalysis::GetConfigurableControls(TValueSetFor aFilter) const {
  TRetireSavingsSolutionSet set;
  for (TRetireSavingsSolution f :
       OfferedSolutions(aFilter == vsfComparison ? ssfComparison : ssfControls, PersonPlan(), ActiveComparison()))
    set.Include(f);
  return set;
}

TRetireSavingsSolution TfrmDBCalcSavingsAnalysis::ActiveComparison() const {
  const QVariant data = FComparison->currentData();
  const auto selected = data.isValid() ? static_cast<TRetireSavingsSolution>(data.toInt()) : cvWaiting;
  return ActiveSolutionFor(selected, PersonPlan().PlanType);
}

void TfrmDBCalcSavingsAnalysis::SetActiveComparison(TRetireSavingsSolution aFactor) {
  const int i = FComparison->findData(static_cast<int>(aFactor));
  if (i >= 0) FComparison->setCurrentIndex(i);
}

void TfrmDBCalcSavingsAnalysis::FillComparisonList() {
  ++FLoading;
  const QVariant previous = FComparison->currentData();
  FComparison->clear();
  for (TRetireSavingsSolution f : OfferedSolutions(ssfComparison, PersonPlan()))
    FComparison->addItem(SolutionComparisonName(f), static_cast<int>(f));
  int i = previous.isValid() ? FComparison->findData(previous) : -1;
  if (i < 0) i = FComparison->findData(static_cast<int>(cvWaiting));
  FComparison->setCurrentIndex(i);
  --FLoading;
}

TSavingsFreqPhrases TfrmDBCalcSavingsAnalysis::SavingsFreqFor(TClientSpouse aCS) const {
  if (!FRetireCalcs || !FPensionConfig) return {};
  return SavingsFreqPhrases(FPensionConfig->AddSavingsFreq(), FRetireCalcs->Persons(aCS).PayPerYear(),
                            FRetireCalcs->HasSpouse(), aCS);
}

bool TfrmDBCalcSavingsAnalysis::PlanAndSavingsMode() const {
  return FdmPenData && FdmPenData->InputMode() == gimPlanAndSavingsAnalysis;
}

bool TfrmDBCalcSavingsAnalysis::WithTaxMethod() const {
  return FRetireCalcs && FRetireCalcs->Settings().TaxMethod() != rtmNone;
}

bool TfrmDBCalcSavingsAnalysis::BarsClickable(TRetireSavingsSolution aFactor) const {
  if (aFactor == cvWaiting) return false;
  return !(PersonPlan().RiskProfileActive &&
           (aFactor == cvDCAccumROR || aFactor == cvDCPayoutROR || aFactor == cvAddSavingsPreRetireROR ||
            aFactor == cvAddSavingsRetireROR));
}

bool TfrmDBCalcSavingsAnalysis::PrintChecked(TRetireSavingsSolution aFactor) const {
  for (const TPrintItem& item : FPrintItems)
    if (item.ItemType == aFactor) return item.CheckBox->isChecked();
  return false;
}

void TfrmDBCalcSavingsAnalysis::EnableDBOptionsGroup() { FDBOptionsGroup->setEnabled(PrintChecked(cvDBOption)); }

void TfrmDBCalcSavingsAnalysis::LoadSettings() {
  TfrmDBCalcBaseFrame::LoadSettings();
  EnableDBOptionsGroup();
  SavingsChart().Style().View3D = FView3D->isChecked();
  SavingsChart().Invalidate();
}

void TfrmDBCalcSavingsAnalysis::UpdateDisplay(TPensionActionState aState) {
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  FillComparisonList();
  UpdateSavingsChart(false);
  SetDirty(false);
}

void TfrmDBCalcSavingsAnalysis::UpdateSavingsChart(bool aPrinting) {
  charts::Chart& chart = SavingsChart();
  chart.ClearSeries();
  FBars.clear();
  if (!FRetireCalcs) return;
  const TRetireSavingsSolution factor = ActiveComparison();
  FBarsFactor = factor;
  const bool tax = WithTaxMethod();
  TSolutionRequest request;
  request.Factor = factor;
  request.CS = CurrentPerson();
  request.WithTaxMethod = tax;
  request.Printing = aPrinting;
  request.Present = FPresentBars;
  FBars = BuildSolutionAlternatives(*FRetireCalcs, request);

  const QColor base = FGapChartConfig ? kui::QColorOf(FGapChartConfig->GroupedIncome()) : QColor(0, 102, 204);
  auto makeSeries = [&](const QString& aTitle, const QColor& aColor) -> charts::Series& {
    charts::Series& s = chart.AddSeries(charts::SeriesKind::Bar, aTitle);
    s.Color = aColor;
    s.MarksHtml = true;
    TChartConfig::ConfigMarks(s.Style.Marks);
    s.Style.Marks.Visible = true;
    if (aPrinting || tax || factor == cvAddSavingsPreRetireROR) s.Style.Marks.Shape.Font.Size = aPrinting ? 7 : 8;
    return s;
  };
  chart.Style().Legend.Visible = tax;
  chart.Axis(charts::AxisId::Bottom).Labels = tax;
  const bool eachColor = FEachBarColor->isChecked() && FGapChartConfig;
  auto barColor = [&](int aIndex) {
    return eachColor ? kui::QColorOf(FGapChartConfig->GetColorIndex(aIndex)) : QColor();
  };
  if (tax) {
    charts::Series& pre = makeSeries("Pre-Tax Savings", base);
    charts::Series& after = makeSeries("After-Tax Savings", HalfTowardsWhite(base));
    for (int i = 0; i < static_cast<int>(FBars.size()); ++i) {
      const TSolutionAlternative& b = FBars[static_cast<std::size_t>(i)];
      pre.Add(b.PreTax.ToDouble(), QString::fromStdString(b.Caption), barColor(i));
      after.Add(b.AfterTax.ToDouble(), QString::fromStdString(b.Caption), barColor(i));
    }
  } else {
    charts::Series& total = makeSeries(SolutionComparisonName(factor), base);
    for (int i = 0; i < static_cast<int>(FBars.size()); ++i) {
      const TSolutionAlternative& b = FBars[static_cast<std::size_t>(i)];
      total.Add(b.Total.ToDouble(), QString::fromStdString(b.Caption), barColor(i));
    }
  }
  chart.OnGetMarkText = [this, tax](const charts::Series& aSeries, int aIndex, const QString&) -> QString {
    if (aIndex < 0 || aIndex >= static_cast<int>(FBars.size())) return {};
    const TSolutionAlternative& b = FBars[static_cast<std::size_t>(aIndex)];
    if (!tax) return QString::fromStdString(b.Caption) + "\r" + MarkAmount(b.Total);
    return MarkAmount(aSeries.Title == "Pre-Tax Savings" ? b.PreTax : b.AfterTax);
  };
  const int footMode = aPrinting && PlanAndSavingsMode() ? 2 : 0;
  std::string foot = ReplaceSavingsFreqTags(SolutionChartFoot(factor, PersonPlan().RiskProfileActive),
                                            SavingsFreqFor(CurrentPerson()), footMode, aPrinting);
  if (factor == cvInflation && !InflationRatesEqual(FRetireCalcs->Settings().PreRetireCOLA(),
                                                    FRetireCalcs->Settings().RetireCOLA()))
    foot = aPrinting ? Trim(foot) + " Before / During Retirement" : foot + "\nBefore / During Retirement";
  chart.Style().Foot.Text = QString::fromStdString(foot);
  chart.Style().Foot.Visible = true;
  if (RetireDatesDiffer()) {
    FAddSavingsNote->setText(QString::fromStdString(GetAddSavingsMsg(CurrentPerson())));
    FAddSavingsNote->show();
  } else {
    FAddSavingsNote->hide();
  }
  chart.Invalidate();
}

void TfrmDBCalcSavingsAnalysis::SavingsBarClick(int aIndex) {
  if (!FRetireCalcs || aIndex < 0 || aIndex >= static_cast<int>(FBars.size())) return;
  if (!BarsClickable(FBarsFactor)) return;
  const TSolutionAlternative alt = FBars[static_cast<std::size_t>(aIndex)];
  if (!AdoptSolutionAlternative(*FRetireCalcs, CurrentPerson(), FBarsFactor, alt, aIndex)) return;
  TRetireSavingsSolutionSet changed;
  changed.Include(FBarsFactor);
  DoCalcValueChanged(pcvaAssignFromClass, changed, "");
}

bool TfrmDBCalcSavingsAnalysis::SeparateMarks() {
  charts::Chart& chart = SavingsChart();
  std::vector<QRectF> rects;
  for (const charts::MarkInfo& m : chart.Marks()) rects.push_back(m.Rect);
  const std::vector<QRectF> before = rects;
  if (!SeparateMarkRects(rects)) return false;
  const auto& marks = chart.Marks();
  for (std::size_t i = 0; i < marks.size(); ++i) {
    auto* s = const_cast<charts::Series*>(marks[i].Owner);
    if (s && rects[i] != before[i]) s->MarkOffsets[marks[i].Index] = rects[i].topLeft() - before[i].topLeft();
  }
  chart.Invalidate();
  return true;
}

void TfrmDBCalcSavingsAnalysis::PrepareForPaper(charts::Chart& aChart, const QSize& aSize) {
  aChart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  charts::ChartAxisStyle& left = aChart.Style().Axis(charts::AxisId::Left);
  left.Title.Font.Size = 8;
  aChart.Style().Foot.Shape.Font.Size = 8;
  if (PlanAndSavingsMode()) {
    // The plan-and-savings reports set their charts in Arial without a left axis.
    left.AxisPen.Visible = false;
    left.LabelsFont.Name = "Arial";
    aChart.Style().Axis(charts::AxisId::Bottom).LabelsFont.Name = "Arial";
    aChart.Style().SubFoot.Shape.Font.Name = "Arial";
    aChart.Style().SubFoot.Shape.Font.Color = Qt::black;
  }
  // One series prints in the report style's title colour.
  if (const std::optional<TReportDef> def = GetActiveReportDef(); def && aChart.SeriesCount() == 1)
    aChart.SeriesAt(0).Color = kui::QColorOf(def->TitleFontColor);
  aChart.Layout(aSize);
  SeparateMarks();
}

std::optional<TRetireSavingsSolution> TfrmDBCalcSavingsAnalysis::OneChartFactor(const std::string& aGraphicName) {
  static const std::string kBase = "Gap_SavingsAnalysis";
  if (aGraphicName.size() < kBase.size() || !SameText(aGraphicName.substr(0, kBase.size()), kBase))
    return std::nullopt;
  if (aGraphicName.size() <= kBase.size() + 1) return std::nullopt;
  const std::string suffix = aGraphicName.substr(kBase.size() + 1);
  for (int i = 0; i < 10; ++i) {
    const auto factor = static_cast<TRetireSavingsSolution>(i);
    if (SameText(suffix, SolutionReportSuffix(factor))) return factor;
  }
  return std::nullopt;
}

bool TfrmDBCalcSavingsAnalysis::GetReportGraphic(TKIVUReportGraphic& aRG) {
  static const std::string kBase = "Gap_SavingsAnalysis";
  const std::string& name = aRG.Name();
  if (name.size() < kBase.size() || !SameText(name.substr(0, kBase.size()), kBase) || !FRetireCalcs) return false;
  const TRetireSavingsSolution before = ActiveComparison();
  TSolverRestore restore([&] {
    ++FLoading;
    SetActiveComparison(before);
    --FLoading;
    UpdateDisplay(pasDisplay);
  });
  if (const std::optional<TRetireSavingsSolution> factor = OneChartFactor(name)) {
    // A factor the person is not offered draws nothing: a chart of another
    // factor under its title would mislead.
    if (FComparison->findData(static_cast<int>(*factor)) < 0) {
      restore.Finish();
      return true;
    }
    ++FLoading;
    SetActiveComparison(*factor);
    --FLoading;
    if (!FdmCalcSA->GetScenarios(*factor)) {
      TRetirementScenario record;
      record.CS = csClient;
      record.Scenario = *factor;
      record.Title = SolutionTitle(*factor);
      record.Descrip = SolutionDescriptionFor(*factor, csClient, true);
      FdmCalcSA->PrintingOptions().push_back(std::move(record));
    }
  }
  UpdateDisplay(pasDisplay);
  const QSize size = aRG.Rect().size();
  DrawChartToReportGraphic(SavingsChart(), aRG, [&](charts::Chart& aChart) { PrepareForPaper(aChart, size); });
  restore.Finish();
  return true;
}

std::string TfrmDBCalcSavingsAnalysis::SolutionDescriptionFor(TRetireSavingsSolution aFactor, TClientSpouse aCS,
                                                              bool aForPrinting) const {
  std::string text = ResolveDescriptionVariables(
      SolutionDescription(aFactor), [&](const std::string& aName, TVariableParameters& aParams) -> std::string {
        if (SameText(aName, "Position")) {
          if (!aForPrinting) return "above";
          return PlanAndSavingsMode() ? "to the right" : "below";
        }
        if (SameText(aName, "PreROR"))
          return FRetireCalcs ? aParams.FormattedPercent(4, FRetireCalcs->RetireValues().PreRetireROR()) : "";
        return GetTextTagValue(aCS, aName, aParams);
      });
  return ReplaceSavingsFreqTags(text, SavingsFreqFor(aCS), 1, aForPrinting);
}

void TfrmDBCalcSavingsAnalysis::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TdmDBCalcSavingsAnalysis& data = *FdmCalcSA;
  data.PrintingOptions().clear();
  data.SetCurrDescrip(csClient, "");
  data.SetCurrDescrip(csSpouse, "");
  data.InitPrint(WithTaxMethod());
  if (!FRetireCalcs) return TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  const TRetireSavingsSolution before = ActiveComparison();
  for (int cs = 0; cs <= FRetireCalcs->HighCS(); ++cs)
    data.SetCurrDescrip(static_cast<TClientSpouse>(cs),
                        SolutionDescriptionFor(before, static_cast<TClientSpouse>(cs), false));
  {
    // Every chart of the print has the present values' bar: worked out once.
    TSolutionPresentBars present;
    FPresentBars = &present;
    TSolverRestore restore([&] {
      FPresentBars = nullptr;
      FPrinting = false;
      FillComparisonList();
      ++FLoading;
      SetActiveComparison(before);
      --FLoading;
      UpdateSavingsChart(false);
    });
    FPrinting = true;
    const QSize pictureSize(720, static_cast<int>(96 * data.ChartHeight()));
    const bool risk = FRetireCalcs->ActMgr().RiskProfile().Active();
    const int maxOptions = FDBMaxOptions->value();
    for (int i = 0; i <= FRetireCalcs->HighCS(); ++i) {
      const auto cs = static_cast<TClientSpouse>(i);
      FcsPrinting = cs;
      FillComparisonList();
      TSolutionPrintChoice choice;
      choice.CS = cs;
      choice.Offered = OfferedSolutions(ssfComparison, PersonPlan());
      choice.Checked = [this](TRetireSavingsSolution f) { return PrintChecked(f); };
      choice.RiskProfileActive = risk;
      auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(cs));
      if (TDBAccount* db = person ? person->DBAct() : nullptr) choice.DBVisibleOptions = db->VisibleCount();
      choice.MaxOptions = maxOptions;
      for (TRetireSavingsSolution f : PrintedSolutions(choice)) {
        ++FLoading;
        SetActiveComparison(f);
        --FLoading;
        TRetirementScenario record;
        record.CS = cs;
        record.Scenario = f;
        record.Title = SolutionTitle(f);
        record.Descrip = SolutionDescriptionFor(f, cs, true);
        UpdateSavingsChart(true);
        const QPicture picture = SavingsChart().ToMetafile(pictureSize, false, [&](charts::Chart& aChart) {
          TChartConfig::ConfigureChartColors(cctPrinting, aChart);
          PrepareForPaper(aChart, pictureSize);
        });
        record.Picture.Kind = report::FieldPicture::TKind::Metafile;
        record.Picture.Data.assign(picture.data(), picture.size());
        data.PrintingOptions().push_back(std::move(record));
      }
    }
    restore.Finish();
  }
  data.SetHasSpouse(FRetireCalcs->HasSpouse());
  data.BeforePrint();
  FRetireCalcs->Invalidate();
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
}

void TfrmDBCalcSavingsAnalysis::AfterPrint(QObject* aSender) {
  TfrmDBCalcBaseFrame::AfterPrint(aSender);
  FdmCalcSA->PrintingOptions().clear();
}

void TfrmDBCalcSavingsAnalysis::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmCalcSA->Pipelines()) aPipelines.Add(*pipeline);
}

bool TfrmDBCalcSavingsAnalysis::ShowReport(const std::vector<std::string>& aProperties) {
  for (std::size_t i = 1; i < aProperties.size(); ++i)
    if (SameText(aProperties[i], "GAP_SAVINGSANALYSIS_ONECHART"))
      return FPensionConfig && FPensionConfig->AllowSavingsSolutionsOneChartReport();
  return true;
}

}  // namespace kivu
