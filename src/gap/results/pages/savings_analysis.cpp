#include "gap/results/pages/savings_analysis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "gap/results/overview_values.h"
#include "gap/results/pages/mark_separation.h"
#include "gap/results/pages/savings_print_data.h"
#include "gap/results/solution_descriptions.h"
#include "gap/results/variable_parameters.h"
#include "reports/engine/pipeline.h"
#include "reports/records/report_variables.h"
#include "shared/amount_texts.h"
#include "shared/text_utils.h"
#include "gap/settings/gap_chart_config.h"
#include "gap/settings/pension_config.h"
#include "model/accounts/pension/db_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person/retire_person.h"
#include "engine/solver_restore.h"
#include "ui/charts/chart.h"
#include "ui/framework/dock_site.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

QColor ToQColor(TColor aColor) { return QColor(aColor & 0xff, (aColor >> 8) & 0xff, (aColor >> 16) & 0xff); }

QColor HalfTowardsWhite(const QColor& aColor) {
  return QColor((aColor.red() + 255) / 2, (aColor.green() + 255) / 2, (aColor.blue() + 255) / 2);
}

std::string ReplaceAllText(std::string aText, const std::string& aFrom, const std::string& aTo) {
  for (std::size_t at = aText.find(aFrom); at != std::string::npos; at = aText.find(aFrom, at + aTo.size()))
    aText.replace(at, aFrom.size(), aTo);
  return aText;
}

// The savings-frequency phrases of a chart text: as they stand (mode 0) or
// in lower case (mode 1); "<lf>" a line break in print, a blank on screen.
std::string ReplaceSavingsFreqTags(std::string aText, int aMode, bool aPrinting) {
  const std::string phrase = aMode == 1 ? "monthly savings" : "Monthly Savings";
  aText = ReplaceAllText(aText, "<SavingsFreq2>", phrase);
  aText = ReplaceAllText(aText, "<SavingsFreq>", phrase);
  return ReplaceAllText(aText, "<lf>", aPrinting ? "\n" : " ");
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
  auto* side = new QGridLayout(panel->content());
  FView3D = new QCheckBox("View 3-D", panel->content());
  FView3D->setObjectName("lcbView3D");
  FEachBarColor = new QCheckBox("View Each Bar a Different Color", panel->content());
  FEachBarColor->setObjectName("lcbViewEachDifferentColor");
  FDBMaxOptions = new QSpinBox(panel->content());
  FDBMaxOptions->setObjectName("spnDBMaxOptions");
  FDBMaxOptions->setRange(2, 99);
  FDBMaxOptions->setValue(5);
  side->addWidget(FView3D, 0, 0, 1, 2);
  side->addWidget(FEachBarColor, 1, 0, 1, 2);
  side->addWidget(new QLabel("Max Options", panel->content()), 2, 0);
  side->addWidget(FDBMaxOptions, 2, 1);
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

charts::Chart& TfrmDBCalcSavingsAnalysis::SavingsChart() const { return FChartView->chart(); }

TSolutionPersonPlan TfrmDBCalcSavingsAnalysis::PersonPlan() const {
  TSolutionPersonPlan plan;
  if (!FRetireCalcs) return plan;
  TRetirePersonBase& p = FRetireCalcs->Persons(CurrentPerson());
  plan.PlanType = p.PlanType();
  if (auto* person = dynamic_cast<TRetirePerson*>(&p))
    if (TDBAccount* db = person->DBAct()) plan.CustomizedPrimaryOption = db->CustomizedPrimaryOption();
  plan.RiskProfileActive = FRetireCalcs->RiskProfile() != nullptr;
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

bool TfrmDBCalcSavingsAnalysis::WithTaxMethod() const {
  return FRetireCalcs && FRetireCalcs->Settings().TaxMethod() != rtmNone;
}

bool TfrmDBCalcSavingsAnalysis::BarsClickable(TRetireSavingsSolution aFactor) const {
  if (aFactor == cvWaiting) return false;
  return !(PersonPlan().RiskProfileActive &&
           (aFactor == cvDCAccumROR || aFactor == cvDCPayoutROR || aFactor == cvAddSavingsPreRetireROR ||
            aFactor == cvAddSavingsRetireROR));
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
  FBars = BuildSolutionAlternatives(*FRetireCalcs, request);

  const QColor base = FGapChartConfig ? ToQColor(FGapChartConfig->GroupedIncome()) : QColor(0, 102, 204);
  auto makeSeries = [&](const QString& aTitle, const QColor& aColor) -> charts::Series& {
    charts::Series& s = chart.AddSeries(charts::SeriesKind::Bar, aTitle);
    s.Color = aColor;
    s.MarksHtml = true;
    s.Style.Marks.Visible = true;
    s.Style.Marks.Shape.Font.Size = aPrinting ? 7 : 8;
    return s;
  };
  chart.Style().Legend.Visible = tax;
  chart.Axis(charts::AxisId::Bottom).Labels = tax;
  const bool eachColor = FEachBarColor->isChecked() && FGapChartConfig;
  auto barColor = [&](int aIndex) {
    return eachColor ? ToQColor(FGapChartConfig->GetColorIndex(aIndex)) : QColor();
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
  std::string foot = ReplaceSavingsFreqTags(SolutionChartFoot(factor, PersonPlan().RiskProfileActive), 0, aPrinting);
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

bool TfrmDBCalcSavingsAnalysis::GetReportGraphic(TKIVUReportGraphic&) { return false; }

std::string TfrmDBCalcSavingsAnalysis::SolutionDescriptionFor(TRetireSavingsSolution aFactor, TClientSpouse aCS,
                                                              bool aForPrinting) const {
  std::string text = ResolveDescriptionVariables(
      SolutionDescription(aFactor), [&](const std::string& aName, TVariableParameters& aParams) -> std::string {
        if (SameText(aName, "Position")) return aForPrinting ? "below" : "above";
        if (SameText(aName, "PreROR"))
          return FRetireCalcs ? aParams.FormattedPercent(4, FRetireCalcs->RetireValues().PreRetireROR()) : "";
        return GetTextTagValue(aCS, aName, aParams);
      });
  return ReplaceSavingsFreqTags(text, 1, aForPrinting);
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
    TSolverRestore restore([&] {
      FPrinting = false;
      FillComparisonList();
      ++FLoading;
      SetActiveComparison(before);
      --FLoading;
      UpdateSavingsChart(false);
    });
    FPrinting = true;
    const QSize pictureSize(720, static_cast<int>(96 * data.ChartHeight()));
    const bool risk = FRetireCalcs->RiskProfile() != nullptr;
    const int maxOptions = FDBMaxOptions->value();
    for (int i = 0; i <= FRetireCalcs->HighCS(); ++i) {
      const auto cs = static_cast<TClientSpouse>(i);
      FcsPrinting = cs;
      FillComparisonList();
      TSolutionPrintChoice choice;
      choice.CS = cs;
      choice.Offered = OfferedSolutions(ssfComparison, PersonPlan());
      if (FPensionConfig)
        choice.Checked = [this](TRetireSavingsSolution f) {
          return FPensionConfig->RetireSolutions().GetPrintConfigOption(f);
        };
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
        SavingsChart().Layout(pictureSize);
        SeparateMarks();
        const QPicture picture = SavingsChart().ToMetafile(pictureSize);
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
