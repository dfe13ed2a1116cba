#include "gap/results/pages/db_option_at_ages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/retire_calcs.h"
#include "gap/results/pages/db_option_at_ages_print.h"
#include "gap_core/results/retirement_age_values.h"
#include "gap_core/settings/gap_chart_config.h"
#include "pension/db_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "ui/chart_config/chart_config.h"
#include "reports/engine/report_graphics.h"
#include "shared/color_routines.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/capture_list.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/de_styles.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/qt_text.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

namespace charts = kui::charts;

constexpr int kFirstDateItem = 2;
constexpr const char* kNoAnalysis = "Analysis can only be provided for a defined benefit plan.";

// The person's defined-benefit account, null when the person has none.
TDBAccount* DBActOf(const TRetireCalcs* aCalcs, TClientSpouse aCS) {
  if (!aCalcs || (aCS == csSpouse && !aCalcs->HasSpouse())) return nullptr;
  auto* person = dynamic_cast<TRetirePerson*>(&aCalcs->Persons(aCS));
  if (!person || person->PlanType() != pptDB) return nullptr;
  return person->DBAct();
}

}  // namespace

const TDBCalcFrameClass& TfrmDBCalcDBOptionAtAges::Class() {
  static const TDBCalcFrameClassOf<TfrmDBCalcDBOptionAtAges> c("TfrmDBCalcDBOptionAtAges");
  return c;
}

void RegisterDBOptionAtAgesPage() { RegisterDBCalcForm(TfrmDBCalcDBOptionAtAges::Class()); }

bool TfrmDBCalcDBOptionAtAges::GetShowPage(TClientSpouse aCS, TPensionActionState, const TRetireCalcs* aCalcs) {
  return DBActOf(aCalcs, aCS) != nullptr;
}

TfrmDBCalcDBOptionAtAges::TfrmDBCalcDBOptionAtAges(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                                   TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs),
      FGridDS(std::make_unique<TDBOptionDisplayGridData>()),
      FdmDBOptionAtAges(std::make_unique<TdmDBOptionAtAges>()) {
  FdmDBOptionAtAges->FirstName = [this](TClientSpouse aCS) { return GetPersonsFirstName(aCS); };
  setObjectName("frmDBCalcDBOptionAtAges");
  ++FLoading;
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  FError = new QLabel(&main);
  FError->setObjectName("lblCalcError");
  FError->setWordWrap(true);
  FError->setStyleSheet("color: #b00000; font-weight: bold;");
  FError->hide();
  FTabs = new QTabWidget(&main);
  FTabs->setObjectName("lgTabs");
  if (layout) {
    layout->addWidget(FError);
    layout->addWidget(FTabs, 1);
  }
  auto* none = new QLabel(kNoAnalysis);
  none->setObjectName("lliNoAnalysis");
  none->setAlignment(Qt::AlignCenter);
  FTabs->addTab(none, "No Analysis");

  auto* gridTab = new QWidget;
  auto* gridLayout = new QVBoxLayout(gridTab);
  FGrid = new kui::GridView(gridTab);
  FGrid->setObjectName("grdDBOptionAtAges");
  kui::GridBand& fixed = *FGrid->rootBand().addBand("");
  kui::GridBand& dates = *FGrid->rootBand().addBand("Different Retirement Ages");
  kui::GridColumn& category = FGrid->columns().add("clmCategory", "Group By Box");
  category.Item = 0;
  category.Visible = false;
  category.DisplayText = [this](const kui::GridCell& aCell) -> std::optional<QString> {
    return Q(CategoryCaption(static_cast<int>(aCell.Value.AsInteger())));
  };
  fixed.addColumn(category);
  kui::GridColumn& header = FGrid->columns().add("clmRowHeader", "");
  header.Item = 1;
  header.Width = 220;
  fixed.addColumn(header);
  static const kui::TGridStyle bold = [] {
    kui::TGridStyle s;
    s.Font.setBold(true);
    s.FontAssigned = true;
    return s;
  }();
  for (int i = 0; i < kMaxRetireAgeDates; ++i) {
    kui::GridColumn& c = FGrid->columns().add(QString("clmDate%1").arg(i), "");
    c.Item = kFirstDateItem + i;
    c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    c.Style = [this, i](const kui::GridCell&) -> const kui::TGridStyle* {
      return FGridDS->Data().CurrentColumnIdx() == i ? &bold : nullptr;
    };
    dates.addColumn(c);
  }
  for (int i = 0; i < FGrid->columns().count(); ++i) {
    FGrid->columns()[i].Sortable = false;
    FGrid->columns()[i].Filterable = false;
  }
  FModel = kui::GridModel::provider(*FGridDS, FGrid->columns());
  FGrid->setGridModel(FModel.get());
  FGrid->setEditing(false);
  FGrid->setRowSelect(true);
  FGrid->setColumnSorting(false);
  FGrid->setColumnFiltering(false);
  FGrid->setGrouping(0);
  FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* popup = new QMenu(FGrid);
  QAction* expand = popup->addAction("Expand All");
  expand->setShortcut(QKeySequence("Ctrl+Alt+E"));
  connect(expand, &QAction::triggered, FGrid, &QTreeView::expandAll);
  connect(popup->addAction("Collapse All"), &QAction::triggered, FGrid, &QTreeView::collapseAll);
  connect(FGrid, &QWidget::customContextMenuRequested, popup,
          [this, popup](const QPoint& aAt) { popup->popup(FGrid->viewport()->mapToGlobal(aAt)); });
  gridLayout->addWidget(FGrid, 1);
  FFootnoteGroup = new QGroupBox("Notes", gridTab);
  FFootnoteGroup->setObjectName("lgFootnotes");
  new QVBoxLayout(FFootnoteGroup);
  FFootnoteGroup->hide();
  gridLayout->addWidget(FFootnoteGroup);
  FTabs->addTab(gridTab, "Grid");

  FChartView = new charts::ChartView;
  FChartView->setObjectName("chrtDBIncomeAtAges");
  FTabs->addTab(FChartView, "Chart");
  charts::Chart& chart = IncomeChart();
  chart.Style().Title.Text = "Projected Monthly Income for Various Retirement Ages";
  chart.Style().Title.Visible = true;
  chart.Axis(charts::AxisId::Left).TitleText = "Monthly Value";
  chart.Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  chart.Style().View3D = false;
  chart.OnGetMarkText = [this](const charts::Series& aSeries, int aIndex, const QString& aText) -> QString {
    const std::vector<std::string>* texts = nullptr;
    const char* error = "";
    if (aSeries.Title == "Monthly Income") texts = &FIncomeSeriesMarkText, error = "Error #1 [";
    else if (aSeries.Title == "Increase in Income") texts = &FIncreaseSeriesMarkText, error = "Error #2 [";
    if (!texts || texts->empty()) return aText;
    if (aIndex < 0 || aIndex >= static_cast<int>(texts->size())) return QString("%1%2]").arg(error).arg(aIndex);
    return Q((*texts)[static_cast<std::size_t>(aIndex)]);
  };

  kui::DockPanel* panel = CreateDockPanel("dpnlDisplayOptions", "Display Options");
  auto* side = new QVBoxLayout(panel->content());
  auto* values = new QGroupBox("Plan Values", panel->content());
  auto* valuesLayout = new QVBoxLayout(values);
  FMonthly = new QRadioButton("Monthly", values);
  FMonthly->setObjectName("lrbDisplayValuesMonthly");
  FAnnual = new QRadioButton("Annual", values);
  FAnnual->setObjectName("lrbDisplayValuesAnnual");
  FBoth = new QRadioButton("Monthly && Annual", values);
  FBoth->setObjectName("lrbDisplayValuesMonthlyAndAnnual");
  FMonthly->setChecked(true);
  for (QRadioButton* r : {FMonthly, FAnnual, FBoth}) valuesLayout->addWidget(r);
  side->addWidget(values);

  auto* years = new QGroupBox("Years to Display", panel->content());
  auto* yearsLayout = new QVBoxLayout(years);
  auto* note = new QLabel("In addition to retirement, up to nine additional years can be dsiplayed. Dates prior to "
                          "today will not be included.",
                          years);
  note->setObjectName("lliNote");
  note->setWordWrap(true);
  yearsLayout->addWidget(note);
  QCheckBox* keyYears = AddCheck(years, "lcbShowKeyDBPlanYears", "Show Key Years from Retirement Plan");
  const auto spin = [&](const char* aName, const char* aCaption) {
    yearsLayout->addWidget(new QLabel(aCaption, years));
    auto* s = new QSpinBox(years);
    s->setObjectName(aName);
    // Both counts stay within the nine dates the page can show.
    s->setRange(1, kMaxRetireAgeYears);
    s->setValue(3);
    yearsLayout->addWidget(s);
    return s;
  };
  FYearsBefore = spin("spnYearsBeforeRetire", "Before Retirement");
  FYearsAfter = spin("spnYearsAfterRetire", "After Retirement");
  side->addWidget(years);

  auto* rows = new QGroupBox("Rows to Display", panel->content());
  auto* rowsLayout = new QVBoxLayout(rows);
  AddCheck(rows, "lcbShowDate", "Show Date");
  AddCheck(rows, "lcbShowPrimaryOptionCalcValues", "Show the Primary Option's Calculation Values");
  FPenaltyGroup = new QGroupBox("Penalty Value", rows);
  new QVBoxLayout(FPenaltyGroup);
  rowsLayout->addWidget(FPenaltyGroup);
  AddCheck(FPenaltyGroup, "lcbShowPenaltyDollar", "Show Dollar Value ($)");
  AddCheck(FPenaltyGroup, "lcbShowPenaltyPercent", "Show Penalty Percent (%)");
  AddCheck(FPenaltyGroup, "lcbDBPenaltyOnlyIfValue", "Include Penalty Only when a Penalty Occurs in Data");
  AddCheck(rows, "lcbShowPensionComparisons", "Show DB Plans Comparison Values");
  AddCheck(rows, "lcbShowSurvivorBenefitOptions", "Show Values for Survivor Benefit Options");
  side->addWidget(rows);

  auto* chartGroup = new QGroupBox("Chart", panel->content());
  new QVBoxLayout(chartGroup);
  QCheckBox* change = AddCheck(chartGroup, "lcbChartShowChangeInIncome", "Show Change in Income Series");
  QCheckBox* selected =
      AddCheck(chartGroup, "lcbChartUseSelectedDBOption", "Use Income from the Selected Survivor Benefit Option");
  QCheckBox* marks = AddCheck(chartGroup, "lcbChartDisplayMonthlyIncome", "Display Monthly Income");
  AddCheck(chartGroup, "lcbChartIncludeInReport", "Include in the \"Option Values at Various Ages\" Report");
  side->addWidget(chartGroup);
  side->addStretch(1);

  for (QRadioButton* r : {FMonthly, FAnnual, FBoth})
    connect(r, &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn && FLoading == 0) ApplyDisplayOptions();
    });
  for (QCheckBox* c : FChecks) {
    if (c == change || c == selected || c == marks) {
      connect(c, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0) ApplyChartOptions();
      });
    } else if (c->objectName() != "lcbChartIncludeInReport") {
      connect(c, &QCheckBox::toggled, this, [this] {
        if (FLoading == 0) ApplyDisplayOptions();
      });
    }
  }
  (void)keyYears;
  for (QSpinBox* s : {FYearsBefore, FYearsAfter})
    connect(s, &QSpinBox::editingFinished, this, [this] {
      if (FLoading == 0) UpdateDisplay(pasDisplay);
    });
  // The states the page keeps between sessions (the plan-values choice goes under its own key).
  FControlArray.push_back(keyYears);
  FControlArray.push_back(FYearsBefore);
  FControlArray.push_back(FYearsAfter);
  for (QCheckBox* c : FChecks)
    if (c != keyYears) FControlArray.push_back(c);
  setProperty("helpContext", aAdvanced ? 67200 : 67400);
  --FLoading;
}

TfrmDBCalcDBOptionAtAges::~TfrmDBCalcDBOptionAtAges() {
  FGrid->setGridModel(nullptr);
}

QCheckBox* TfrmDBCalcDBOptionAtAges::AddCheck(QWidget* aParent, const char* aName, const char* aCaption) {
  auto* c = new QCheckBox(aCaption, aParent);
  c->setObjectName(aName);
  c->setChecked(true);
  if (aParent->layout()) aParent->layout()->addWidget(c);
  FChecks.push_back(c);
  return c;
}

QCheckBox* TfrmDBCalcDBOptionAtAges::Check(const QString& aName) const {
  for (QCheckBox* c : FChecks)
    if (c->objectName() == aName) return c;
  return nullptr;
}

charts::Chart& TfrmDBCalcDBOptionAtAges::IncomeChart() const { return FChartView->chart(); }

void TfrmDBCalcDBOptionAtAges::AfterCreate() {
  TfrmDBCalcBaseFrame::AfterCreate();
  TChartConfig::ConfigChart(IncomeChart(), false);
  TChartConfig::ConfigureChartColors(cctDisplay, IncomeChart());
  ++FLoading;
  ApplyDisplayOptions();
  --FLoading;
}

void TfrmDBCalcDBOptionAtAges::LoadSettings() {
  ++FLoading;
  TfrmDBCalcBaseFrame::LoadSettings();
  if (TMemIniFile* ini = SettingsIni()) {
    const int choice = ini->ReadInteger(GetSettingsCaption(), "ConfigValue", 2);
    (choice == 1 ? FAnnual : choice == 2 ? FMonthly : FBoth)->setChecked(true);
  }
  --FLoading;
  ApplyDisplayOptions();
  ApplyChartOptions();
}

void TfrmDBCalcDBOptionAtAges::SaveSettings() {
  TfrmDBCalcBaseFrame::SaveSettings();
  if (TMemIniFile* ini = SettingsIni())
    ini->WriteInteger(GetSettingsCaption(), "ConfigValue", FAnnual->isChecked() ? 1 : FMonthly->isChecked() ? 2 : 0);
}

void TfrmDBCalcDBOptionAtAges::ApplyDisplayOptions() {
  TDBOptionDisplayGridData& g = *FGridDS;
  const bool comparisonsBefore = g.ShowPensionComparisons();
  g.SetShowDate(Check("lcbShowDate")->isChecked());
  g.SetShowAltOptions(Check("lcbShowSurvivorBenefitOptions")->isChecked());
  g.SetShowCalcValues(Check("lcbShowPrimaryOptionCalcValues")->isChecked());
  TDBPlanGridData display = dbpgdAnnualAndMonthly;
  if (FAnnual->isChecked()) display = dbpgdAnnual;
  else if (FMonthly->isChecked()) display = dbpgdMonthly;
  else {
    ++FLoading;
    FBoth->setChecked(true);
    --FLoading;
  }
  g.SetDisplayValues(display);
  g.SetShowPenaltyDollar(Check("lcbShowPenaltyDollar")->isChecked());
  g.SetShowPenaltyPercent(Check("lcbShowPenaltyPercent")->isChecked());
  g.SetShowPensionComparisons(Check("lcbShowPensionComparisons")->isChecked());
  const bool onlyIfValue = Check("lcbDBPenaltyOnlyIfValue")->isChecked();
  const bool keyYears = Check("lcbShowKeyDBPlanYears")->isChecked();
  if (onlyIfValue != FShowPenaltyRowOnlyWhenValue || keyYears != FShowDBPlanKeyYears ||
      g.ShowPensionComparisons() != comparisonsBefore) {
    FShowPenaltyRowOnlyWhenValue = onlyIfValue;
    FShowDBPlanKeyYears = keyYears;
    UpdateDisplayValues(WorkingWith());
  }
  FPenaltyGroup->setEnabled(Check("lcbShowPrimaryOptionCalcValues")->isChecked());
  QTimer::singleShot(0, FGrid, [grid = FGrid] { grid->expandAll(); });
}

void TfrmDBCalcDBOptionAtAges::ApplyChartOptions() {
  charts::Chart& chart = IncomeChart();
  const bool change = Check("lcbChartShowChangeInIncome")->isChecked();
  const bool lossActive = chart.SeriesCount() > 1 && chart.SeriesAt(1).Visible;
  const bool marks = chart.SeriesCount() > 0 && chart.SeriesAt(0).Style.Marks.Visible;
  if (change == lossActive && Check("lcbChartUseSelectedDBOption")->isChecked() == FLastChartUseSelectedDBOption &&
      Check("lcbChartDisplayMonthlyIncome")->isChecked() == marks)
    return;
  UpdateDisplayValues(WorkingWith());
}

std::string TfrmDBCalcDBOptionAtAges::CategoryCaption(int aCategory) const {
  const TRetirementAgeValuesList& d = FGridDS->Data();
  const int comparisons = d.Comparisons().CategoryCount();
  if (aCategory == 0) return "Calculations";
  if (aCategory >= 1 && aCategory <= comparisons) return d.Comparisons().Category(aCategory - 1);
  if (aCategory == comparisons + 1) return d.PrimaryOptionName;
  const int option = aCategory - comparisons - 2;
  if (option >= 0 && option < static_cast<int>(d.OptionNames().size()))
    return d.OptionNames()[static_cast<std::size_t>(option)];
  return "Unknown Values: " + std::to_string(aCategory);
}

void TfrmDBCalcDBOptionAtAges::SetDirty(bool aValue) {
  TfrmDBCalcBaseFrame::SetDirty(aValue);
  if (!aValue) return;
  FGridDS->Data().Clear();
  FGridDS->SetDBAct(nullptr);
  FGridDS->DataChanged();
}

void TfrmDBCalcDBOptionAtAges::ShowError(const std::string& aText) {
  FError->setText(Q("The values could not be calculated: " + aText));
  FError->show();
}

bool TfrmDBCalcDBOptionAtAges::UpdateDisplayValues(TClientSpouse aCS) {
  FGridDS->Data().Clear();
  FGridDS->SetDBAct(nullptr);
  FFootnotes.clear();
  FIncomeSeriesMarkText.clear();
  FIncreaseSeriesMarkText.clear();
  FShownCS = aCS;
  TDBAccount* act = DBActOf(FRetireCalcs, aCS);
  FTabs->setTabVisible(0, !act);
  FTabs->setTabVisible(1, act != nullptr);
  FTabs->setTabVisible(2, act != nullptr);
  if (!act) {
    FTabs->setCurrentIndex(0);
    FGridDS->DataChanged();
    FillFootnotes();
    IncomeChart().ClearSeries();
    FError->hide();
    return false;
  }
  if (FTabs->currentIndex() == 0) FTabs->setCurrentIndex(1);
  TRetireAgeOptions options;
  options.ShowKeyYears = FShowDBPlanKeyYears;
  options.YearsBefore = FYearsBefore->value();
  options.YearsAfter = FYearsAfter->value();
  options.ChartUseSelectedOption = Check("lcbChartUseSelectedDBOption")->isChecked();
  options.ChartShowChange = Check("lcbChartShowChangeInIncome")->isChecked();
  options.ChartMonthlyMarks = Check("lcbChartDisplayMonthlyIncome")->isChecked();
  options.ShowPenaltyOnlyWhenValue = FShowPenaltyRowOnlyWhenValue;
  options.OnDate = OnDate;
  FLastChartUseSelectedDBOption = options.ChartUseSelectedOption;
  TRetireAgeResult result;
  try {
    result = CalcRetirementAgeValues(FRetireCalcs->Persons(aCS), *act, options, *FGridDS);
  } catch (const std::exception& e) {
    FGridDS->Data().Clear();
    FGridDS->DataChanged();
    IncomeChart().ClearSeries();
    FillFootnotes();
    ShowError(e.what());
    return true;
  }
  FError->hide();
  const TRetirementAgeValuesList& d = FGridDS->Data();
  for (int i = 0; i < kMaxRetireAgeDates; ++i) {
    kui::GridColumn& c = FGrid->columns()[kFirstDateItem + i];
    const bool shown = i < d.Count();
    c.Caption = shown ? Q(d.Items(i).Caption()) : QString();
    FGrid->setColumnVisible(c, shown);
  }
  FGrid->applyLayout();
  FFootnotes = result.Footnotes;
  FillFootnotes();
  FillChart(result);
  QTimer::singleShot(0, FGrid, [grid = FGrid] { grid->expandAll(); });
  return true;
}

void TfrmDBCalcDBOptionAtAges::FillFootnotes() {
  QLayout* layout = FFootnoteGroup->layout();
  while (QLayoutItem* item = layout->takeAt(layout->count() - 1)) {
    delete item->widget();
    delete item;
    if (layout->count() == 0) break;
  }
  FFootnoteGroup->setVisible(!FFootnotes.empty());
  FFootnoteGroup->setTitle(FFootnotes.size() == 1 ? "Note" : "Notes");
  for (const std::string& line : FFootnotes) {
    auto* label = new QLabel(Q(line), FFootnoteGroup);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
}

void TfrmDBCalcDBOptionAtAges::FillChart(const TRetireAgeResult& aResult) {
  charts::Chart& chart = IncomeChart();
  chart.ClearSeries();
  chart.ClearTools();
  const bool change = Check("lcbChartShowChangeInIncome")->isChecked();
  const bool marks = Check("lcbChartDisplayMonthlyIncome")->isChecked();
  const TColor grouped = FGapChartConfig ? FGapChartConfig->GroupedIncome() : 0xCC6600;
  const TColor shortfall = FGapChartConfig ? FGapChartConfig->Shortfall() : 0x0000FF;
  charts::Series& income = chart.AddSeries(charts::SeriesKind::Bar, "Monthly Income");
  charts::Series& loss = chart.AddSeries(charts::SeriesKind::Bar, "Loss of Income");
  charts::Series& increase = chart.AddSeries(charts::SeriesKind::Bar, "Increase in Income");
  income.Color = kui::QColorOf(grouped);
  loss.Color = kui::QColorOf(shortfall);
  increase.Color = QColor(0, 128, 0);
  for (charts::Series* s : {&income, &loss, &increase}) s->Stack = charts::Stacking::Stacked;
  loss.Visible = change;
  increase.Visible = change;
  income.Style.Marks.Visible = marks;
  increase.Style.Marks.Visible = marks;
  loss.Style.Marks.Visible = false;
  chart.Style().Legend.Visible = change || (FRetireCalcs && FRetireCalcs->Settings().TaxMethod() != rtmNone);
  for (const TRetireAgeChartPoint& p : aResult.Chart) {
    const QString label = Q(p.Label).replace('\r', '\n');
    income.Add(p.Income, label);
    if (p.HasLoss) loss.Add(p.Loss, label);
    else loss.AddNull(label);
    if (p.HasIncrease) increase.Add(p.Increase, label);
    else increase.AddNull(label);
    if (marks) {
      FIncomeSeriesMarkText.push_back(p.IncomeMark);
      if (change) FIncreaseSeriesMarkText.push_back(p.IncreaseMark);
    }
  }
  if (aResult.AnyLoss) chart.AddColorLine({charts::AxisId::Left, 0, {}});
  chart.Invalidate();
}

TRetireSavingsSolutionSet TfrmDBCalcDBOptionAtAges::GetConfigurableControls(TValueSetFor aFilter) const {
  TRetireSavingsSolutionSet set;
  for (TRetireSavingsSolution v : {cvRetireAge, cvRetireIncomeNeeded, cvLifeExpect, cvInflation,
                                   cvAddSavingsPreRetireROR, cvAddSavingsRetireROR})
    set.Include(v);
  if (aFilter == vsfControls) {
    set.Include(cvDBOption);
    set.Include(cvDCPayoutROR);
    return set;
  }
  set.Include(cvWaiting);
  const TPensionPlanType type =
      FRetireCalcs ? FRetireCalcs->Persons(WorkingWith()).PlanType() : pptNone;
  if (type == pptDB) set.Include(cvDBOption);
  if (type == pptDC) {
    set.Include(cvDCPayoutROR);
    set.Include(cvDCAccumROR);
  }
  return set;
}

void TfrmDBCalcDBOptionAtAges::GetCapture(TCaptureList& aCap) {
  aCap.Add(reinterpret_cast<std::uintptr_t>(FGrid), "Options at Ages");
}

void TfrmDBCalcDBOptionAtAges::SkinChanged() {
  TfrmDBCalcBaseFrame::SkinChanged();
  TChartConfig::ConfigureChartColors(cctDisplay, IncomeChart());
  QTimer::singleShot(0, FChartView, [view = FChartView] {
    view->hide();
    view->show();
  });
}

void TfrmDBCalcDBOptionAtAges::UpdateDisplay(TPensionActionState aState) {
  // Cleared on every path so the host does not redraw again and again; a
  // failure stays visible through the page's error state.
  struct Clean {
    TfrmDBCalcDBOptionAtAges& Page;
    ~Clean() { Page.SetDirty(false); }
  } clean{*this};
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  UpdateDisplayValues(WorkingWith());
}

void TfrmDBCalcDBOptionAtAges::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmDBOptionAtAges->Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmDBCalcDBOptionAtAges::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TdmDBOptionAtAges& print = *FdmDBOptionAtAges;
  print.Reset();
  // The page shows its own person again afterwards, whatever happened.
  struct Back {
    TfrmDBCalcDBOptionAtAges& Page;
    ~Back() {
      try {
        if (Page.FShownCS != Page.WorkingWith()) Page.UpdateDisplayValues(Page.WorkingWith());
      } catch (const std::exception&) {
      }
    }
  } back{*this};
  for (TClientSpouse cs : {csClient, csSpouse}) {
    print.SetShowDeferredElectionNote(cs, false);
    print.SetColumnCount(cs, 0);
  }
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TDBAccount* act = DBActOf(FRetireCalcs, cs);
    if (!act) continue;
    print.AddPerson(cs);
    if (FShownCS != cs || FGridDS->Data().Count() == 0) UpdateDisplayValues(cs);
    const TRetirementAgeValuesList& d = FGridDS->Data();
    const int current = d.CurrentColumnIdx();
    print.SetShowDeferredElectionNote(cs, act->DeferredRetire().Data().Election() != 0);
    for (int i = 0; i < d.Count(); ++i) print.AddColumnHeader(cs, d.Items(i).Caption(), i == current);
    for (int r = 0; r < FGridDS->RecordCount(); ++r) {
      const int id = print.AddRecord(cs, CategoryCaption(FGridDS->Indexes()[static_cast<std::size_t>(r)].CategoryIdx),
                                     FGridDS->GetValue(r, 1).ToString());
      for (int j = 0; j < d.Count(); ++j) print.AddColumnValue(id, FGridDS->GetValue(r, kFirstDateItem + j).ToString(), j == current);
    }
    print.SetColumnCount(cs, d.Count());
    print.AddFootnotes(cs, FFootnotes);
  }
  print.IncludeChartInReport = Check("lcbChartIncludeInReport")->isChecked();
  print.PreparePrint();
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
}

bool TfrmDBCalcDBOptionAtAges::GetReportGraphic(TKIVUReportGraphic& aRG) {
  if (!SameText(aRG.Name(), "imgLive_DBIncomeAtAges")) return false;
  if (FShownCS != FdmDBOptionAtAges->ActivePerson()) UpdateDisplayValues(FdmDBOptionAtAges->ActivePerson());
  struct Restore {
    TfrmDBCalcDBOptionAtAges& Page;
    ~Restore() {
      TChartConfig::ConfigureChartColors(cctDisplay, Page.IncomeChart());
      try {
        if (Page.FShownCS != Page.WorkingWith()) Page.UpdateDisplayValues(Page.WorkingWith());
      } catch (const std::exception&) {
      }
    }
  } restore{*this};
  const auto printColours = [](charts::Chart& aChart) { TChartConfig::ConfigureChartColors(cctPrinting, aChart); };
  if (aRG.UseBitmap()) aRG.Bitmap() = IncomeChart().ToBitmap(aRG.Rect().size(), false, printColours);
  else aRG.Metafile() = IncomeChart().ToMetafile(aRG.Rect().size(), false, printColours);
  return true;
}

}  // namespace kivu
