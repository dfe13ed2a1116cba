#include "calculators/social_security/ss_scenarios_page.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QToolTip>
#include <QTabWidget>
#include <QVBoxLayout>

#include "calculators/social_security/model/ss_calc_async.h"
#include "calculators/social_security/model/ss_scenario_selection.h"
#include "calculators/social_security/model/ss_scenario_views.h"
#include "calculators/social_security/ss_scenario_detail_grid.h"
#include "datamodules/social_sec_data_dm.h"
#include "gap_core/settings/gap_chart_config.h"
#include "ui/chart_config/chart_config.h"
#include "model/social_security/ss_descriptions.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_quick_selects.h"
#include "model/social_security/ss_scenario.h"
#include "model/social_security/ss_scenarios.h"
#include "settings/config.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/ini_file.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/charts/chart.h"
#include "ui/framework/color_convert.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/messages.h"
#include "ui/framework/wait_cursor.h"
#include "ui/grid/group_proxy.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {
constexpr int kCalcPollMs = 25;
constexpr int kGridHeightMs = 50;
namespace charts = kui::charts;

// The menu item of each criterion, in menu order (groups after 3, 5, 7, 9).
struct TQuickItem {
  TSSQuickSelectType Type;
  const char* Caption;
};
constexpr TQuickItem kQuickItems[] = {
    {qstEarliest, "Earliest Start"},
    {qstEarlyClientLateSpouse, "Earliest Client Start, Latest Spouse Start"},
    {qstLateClientEarlySpouse, "Latest Client Start, Earliest Spouse Start"},
    {qstLatest, "Latest Start"},
    {qstHighest, "Highest Total Income"},
    {qstLowest, "Lowest Total Income"},
    {qstHighestReal, "Highest Real Dollar Value"},
    {qstLowestReal, "Lowest Real Dollar Value"},
    {qstHighestInvestment, "Highest Investment"},
    {qstLowestInvestment, "Lowest Investment"},
    {qstClientSpouseFRA, "Client && Spouse FRA"},
    {qstClientFRA, "Client FRA"},
};

std::string ActionsText(const TSSActions& aActions) {
  return TSSDescriptionCSSeparate::GetActionsDescription(aActions, "; ");
}

void AddListColumns(kui::GridView& aGrid, bool aCompareList) {
  kui::GridColumns& c = aGrid.columns();
  c.add("clmID", "ID").Visible = false;
  c.add("clmIndex", "Index").Visible = false;
  kui::GridColumn& compare = c.add("clmCompare", "Compare");
  compare.Kind = kui::CellKind::Check;
  compare.ReadOnly = false;
  compare.Width = 64;
  c.add("clmClientActions", "Client Actions").Width = 200;
  c.add("clmSpouseActions", "Spouse Actions").Width = 200;
  for (const char* name : {"Lifetime Income", "Time Value of Money", "Lump Sum Investment"}) {
    kui::GridColumn& money = c.add(QString("clm") + QString(name).remove(' '), name);
    money.Kind = kui::CellKind::Currency;
    money.DisplayFormat = "$,0;($,0)";
    money.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    money.Width = 110;
  }
  kui::GridColumn& start = c.add("clmIncomeStartDate", "Income Start Date");
  start.Kind = kui::CellKind::Date;
  start.DisplayFormat = "mmm yyyy";
  c.add("clmClientAge", "Client Age").Visible = false;
  c.add("clmSpouseAge", "Spouse Age").Visible = false;
  c.add("clmStrategy", "Strategy").Visible = false;
  kui::GridColumn& description = c.add("clmDescription", "Description");
  description.Visible = aCompareList;
  description.Width = 160;
  for (int i = 0; i < c.count(); ++i) c[i].Filterable = false;
}

}  // namespace

const TSSPageClass& TfrmSSCalcScenarios::Class() {
  static const TSSPageClass c{"TfrmSSCalcScenarios", 100, [] { return std::string("Select Scenarios"); }, true,
                              [](QWidget* aOwner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs) {
                                return std::unique_ptr<TfrmBaseSS>(new TfrmSSCalcScenarios(aOwner, aData, aCalcs));
                              }};
  return c;
}

TfrmSSCalcScenarios::TfrmSSCalcScenarios(QWidget* aOwner, TSocialSecurityData* aData, TSSCalcsAsync* aCalcs)
    : TfrmBaseSS(Class(), aOwner, aData, aCalcs), FSelection(std::make_unique<TSSScenarioSelection>(*aCalcs)) {
  setProperty("helpContext", 79300);
  FCalcTimer = new kui::Timer(this, kCalcPollMs, false);
  FCalcTimer->OnTimer = [this] { CalcTimerFired(); };
  // The calculation's end polls at once rather than at the next tick; only
  // while the page polls, as its timer would.
  FCalcs->OnCalculated = [this] {
    if (FCalcTimer->Enabled()) CalcTimerFired();
  };
  FHeightTimer = new kui::Timer(this, kGridHeightMs, false);
  FHeightTimer->OnTimer = [this] {
    FHeightTimer->SetEnabled(false);
    FCompareGrid->setHeightToRows(std::clamp(FCompareModel->recordCount(), 1, TSSScenarioSelection::kMaxCompare));
  };
  BuildLayout();
  LoadPageSettings();
  CreateInstantSelectChecks();
  UpdateAxisButtons();
  ShowProgress(false);
}

TfrmSSCalcScenarios::~TfrmSSCalcScenarios() {
  SavePageSettings();
  SaveDockLayout();
  FCalcs->OnCalculated = nullptr;
  FCalcTimer->SetEnabled(false);
  FHeightTimer->SetEnabled(false);
}

void TfrmSSCalcScenarios::BuildLayout() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  CreateDockSite(page);
  FProgressPanel = new QWidget;
  FProgressPanel->setObjectName("pnlProgress");
  auto* progress = new QVBoxLayout(FProgressPanel);
  FProgressCaption = new QLabel;
  FProgressCaption->setObjectName("lblProgress");
  FProgressBar = new QProgressBar;
  FProgressBar->setObjectName("pbProgress");
  FProgressBar->setTextVisible(true);
  progress->addWidget(FProgressCaption);
  progress->addWidget(FProgressBar);
  layout->addWidget(FProgressPanel);

  auto* splitter = new QSplitter(Qt::Horizontal);
  FBody = splitter;
  layout->addWidget(splitter, 1);
  auto* left = new QWidget;
  left->setObjectName("pnlScenarios");
  left->setMinimumWidth(350);
  FScenarioPanel = left;
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  BuildFilterGroup(*leftLayout);
  FErrorsGroup = new QGroupBox("Calculation Errors");
  FErrorsGroup->setObjectName("grpCalcErrors");
  FErrorsText = new QLabel;
  FErrorsText->setObjectName("lblCalcErrors");
  FErrorsText->setWordWrap(true);
  (new QVBoxLayout(FErrorsGroup))->addWidget(FErrorsText);
  FErrorsGroup->hide();
  leftLayout->addWidget(FErrorsGroup);

  FAllGroup = new QGroupBox("All Scenarios");
  FAllGroup->setObjectName("grpAllScenarios");
  auto* all = new QVBoxLayout(FAllGroup);
  auto* tools = new QHBoxLayout;
  tools->addWidget(new QLabel("Group By"));
  FGroupBy = new QComboBox;
  FGroupBy->setObjectName("cmbGroupBy");
  tools->addWidget(FGroupBy);
  tools->addStretch(1);
  FQuickSelectButton = new QPushButton("Quick Select");
  FQuickSelectButton->setObjectName("btnQuickSelect");
  FQuickSelectButton->setEnabled(false);
  FQuickMenu = new QMenu(FQuickSelectButton);
  FQuickMenu->setObjectName("mnuQuickSelect");
  QAction* header = FQuickMenu->addSection(QString());
  header->setObjectName("sepQuickSelect");
  for (std::size_t i = 0; i < std::size(kQuickItems); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) FQuickMenu->addSeparator();
    QAction* item = FQuickMenu->addAction(QString(kQuickItems[i].Caption).replace("&&", "&"));
    item->setCheckable(true);
    item->setData(static_cast<int>(kQuickItems[i].Type));
    connect(item, &QAction::triggered, this,
            [this, item](bool aDown) { ChooseQuickSelect(item->data().toInt(), aDown); });    // Between the two FRA choices: a custom scenario the list does not offer yet.
    if (kQuickItems[i].Type == qstClientSpouseFRA) {
      QAction* custom = FQuickMenu->addAction("Custom Scenario...");
      custom->setObjectName("mnuCustomScenario");
      custom->setVisible(false);
    }
  }
  FQuickMenu->addSeparator();
  QAction* clearAll = FQuickMenu->addAction("Clear All");
  clearAll->setObjectName("mnuClearAll");
  connect(clearAll, &QAction::triggered, this, [this] { ClearComparison(); });
  connect(FQuickMenu, &QMenu::aboutToShow, this, [this] { UpdateQuickSelectMenu(); });
  connect(FQuickSelectButton, &QPushButton::clicked, this, [this] {
    UpdateQuickSelectMenu();
    FQuickMenu->popup(FQuickSelectButton->mapToGlobal(QPoint(0, FQuickSelectButton->height())));
  });
  tools->addWidget(FQuickSelectButton);
  all->addLayout(tools);
  FScenarioGrid = new kui::GridView;
  FScenarioGrid->setObjectName("grdScenarios");
  AddListColumns(*FScenarioGrid, false);
  FScenarioModel = kui::GridModel::unbound(FScenarioGrid->columns());
  FScenarioGrid->setGridModel(FScenarioModel.get());
  FScenarioGrid->setColumnFiltering(false);
  FScenarioGrid->setGroupByBoxVisible(false);
  FScenarioGrid->setNavigatorButtons(false, false);
  FScenarioGrid->setEditing(true);
  all->addWidget(FScenarioGrid, 1);
  leftLayout->addWidget(FAllGroup, 1);

  FCompareGroup = new QGroupBox("Scenarios To Compare");
  FCompareGroup->setObjectName("grpCompare");
  auto* compare = new QVBoxLayout(FCompareGroup);
  auto* compareTools = new QHBoxLayout;
  auto* hint = new QLabel("Scenarios listed here will be available for comparison in the Scenario Compare tab.");
  hint->setWordWrap(true);
  compareTools->addWidget(hint, 1);
  FClearButton = new QPushButton("Clear");
  FClearButton->setObjectName("btnClear");
  connect(FClearButton, &QPushButton::clicked, this, [this] { ClearComparison(); });
  compareTools->addWidget(FClearButton);
  compare->addLayout(compareTools);
  FCompareGrid = new kui::GridView;
  FCompareGrid->setObjectName("grdCompare");
  AddListColumns(*FCompareGrid, true);
  FCompareModel = kui::GridModel::unbound(FCompareGrid->columns());
  FCompareGrid->setGridModel(FCompareModel.get());
  FCompareGrid->setColumnFiltering(false);
  FCompareGrid->setGroupByBoxVisible(false);
  FCompareGrid->setNavigatorButtons(false, false);
  FCompareGrid->setEditing(true);
  compare->addWidget(FCompareGrid);
  leftLayout->addWidget(FCompareGroup);
  splitter->addWidget(left);

  auto* view = new QWidget;
  view->setObjectName("pnlScenarioView");
  auto* viewLayout = new QVBoxLayout(view);
  viewLayout->setContentsMargins(0, 0, 0, 0);
  FDescriptionGroup = new QGroupBox("Scenario Description");
  FDescriptionGroup->setObjectName("grpDescription");
  FDescriptionText = new QLabel;
  FDescriptionText->setObjectName("lblDescription");
  FDescriptionText->setWordWrap(true);
  (new QVBoxLayout(FDescriptionGroup))->addWidget(FDescriptionText);
  viewLayout->addWidget(FDescriptionGroup);
  FViewTabs = new QTabWidget;
  FViewTabs->setObjectName("tabScenarioView");
  FChart = new charts::ChartView;
  FChart->setObjectName("chrtScenario");
  FChart->chart().Style().Legend.Alignment = charts::LegendAlignment::Bottom;
  FChart->chart().Style().AllowZoom = false;
  FViewTabs->addTab(FChart, "Chart");
  FDetailGrid = new TframeScenarioGrid(FViewTabs);
  FViewTabs->addTab(FDetailGrid, "Grid");
  viewLayout->addWidget(FViewTabs, 1);
  viewLayout->addWidget(new QLabel("The values in the chart and grid above reflect income with COLA adjustments applied."));
  splitter->addWidget(view);
  splitter->setStretchFactor(1, 1);

  FDisplayOptions = new QGroupBox("Display Options");
  FDisplayOptions->setObjectName("grpDisplayOptions");
  auto* display = new QVBoxLayout(FDisplayOptions);
  display->addWidget(new QLabel("Scenarios - Visible Columns"));
  FShowStartDate = new QCheckBox("Income Start Date");
  FShowStartDate->setObjectName("chkIncomeStartDate");
  FShowStartDate->setChecked(true);
  FShowActions = new QCheckBox("Scenario Actions");
  FShowActions->setObjectName("chkScenarioActions");
  display->addWidget(FShowStartDate);
  display->addWidget(FShowActions);
  connect(FShowStartDate, &QCheckBox::clicked, this, [this] { UpdateGridColumns(); });
  connect(FShowActions, &QCheckBox::clicked, this, [this] { UpdateGridColumns(); });
  display->addWidget(new QLabel("Chart"));
  const char* axisNames[4] = {"btnVertAverage", "btnVertAnnual", "btnHorzAges", "btnHorzYear"};
  const char* axisCaptions[4] = {"Average Monthly Income", "Annual Income", "Client/Spouse Age", "Calendar Year"};
  auto* vertGroup = new QButtonGroup(this);
  auto* horzGroup = new QButtonGroup(this);
  for (int i = 0; i < 4; ++i) {
    if (i == 0) display->addWidget(new QLabel("Income - Vertical Axis"));
    if (i == 2) display->addWidget(new QLabel("Time - Horizontal Axis"));
    FAxisButtons[i] = new QPushButton(axisCaptions[i]);
    FAxisButtons[i]->setObjectName(axisNames[i]);
    FAxisButtons[i]->setCheckable(true);
    (i < 2 ? vertGroup : horzGroup)->addButton(FAxisButtons[i]);
    display->addWidget(FAxisButtons[i]);
    connect(FAxisButtons[i], &QPushButton::clicked, this, [this, i] {
      if (i < 2) SetChartAxes(static_cast<TSSLeftAxisType>(i), FChartHorzAxis);
      else SetChartAxes(FChartVertAxis, static_cast<TBottomAxisType>(i - 2));
    });
  }
  FInstantPanel = new QGroupBox("Default Comparison Scenarios");
  FInstantPanel->setObjectName("grpInstantSelect");
  auto* instant = new QVBoxLayout(FInstantPanel);
  auto* instantHint = new QLabel("Check the Quick Select types that will automatically get added to Scenarios to Compare");
  instantHint->setWordWrap(true);
  instant->addWidget(instantHint);
  CreateDockPanel("dpnlDisplayOptions", "Display Options", FDisplayOptions);
  CreateDockPanel("dpnlInstantSelect", "Instant Select Scenarios", FInstantPanel);
  LoadDockLayout();

  connect(FScenarioModel.get(), &kui::GridModel::cellEdited, this, [this](int aRow, int aColumn) {
    if (FFilling || aColumn != kCompare) return;
    SetCompare(aRow, FScenarioModel->value(aRow, kCompare).AsBoolean());
  });
  connect(FCompareModel.get(), &kui::GridModel::cellEdited, this, [this](int aRow, int aColumn) {
    if (FFilling || aColumn != kCompare) return;
    if (!FCompareModel->value(aRow, kCompare).AsBoolean()) UncheckCompareRow(aRow);
  });
  connect(FScenarioGrid, &kui::GridView::focusedRowChanged, this, [this](int aRow) {
    if (FFilling || aRow < 0) return;
    ShowFocusedScenario();
  });
  connect(FCompareGrid, &kui::GridView::focusedRowChanged, this, [this](int aRow) {
    if (FFilling || aRow < 0 || aRow >= FCompareModel->recordCount()) return;
    DisplayScenario(FSelection->Scenario(static_cast<int>(FCompareModel->value(aRow, kIndex).AsInteger())));
  });
  connect(FGroupBy, &QComboBox::activated, this, [this](int) { ApplyGrouping(); });
  FScenarioGrid->GroupRowTexts = [this](int aGroup, int aWidth) {
    std::vector<std::pair<int, QString>> pieces;
    kui::GroupFilterProxy* proxy = FScenarioGrid->proxy();
    if (!proxy || aGroup < 0 || aGroup >= proxy->groupCount()) return pieces;
    double lowest = 2147483647, highest = 0;
    const std::vector<int>& records = proxy->groupRecords(aGroup);
    for (int record : records) {
      const Variant v = FScenarioModel->value(record, kLifetime);
      if (v.Kind() != Variant::vkDouble) continue;
      lowest = std::min(lowest, v.AsDouble());
      highest = std::max(highest, v.AsDouble());
    }
    for (const TSSGroupRowPiece& p : SSGroupRowTexts(proxy->groupText(aGroup).toStdString(),
                                                     static_cast<int>(records.size()), lowest, highest, aWidth))
      pieces.emplace_back(p.Offset, QString::fromStdString(p.Text));
    return pieces;
  };
  connect(FScenarioGrid, &QTreeView::expanded, this, [this](const QModelIndex&) {
    ++FExpandedCount;
    FScenarioGrid->header()->setVisible(true);
  });
  connect(FScenarioGrid, &QTreeView::collapsed, this, [this](const QModelIndex&) {
    FExpandedCount = std::max(0, FExpandedCount - 1);
    if (FExpandedCount == 0) FScenarioGrid->header()->setVisible(false);
  });
}

bool TfrmSSCalcScenarios::PageEnabled() const { return !FData->GetHasErrors(); }

// ---- generation and progress ----

void TfrmSSCalcScenarios::FlagCalcChanged() {
  FFlagCalcsChanged = true;
  // An active page keeps polling: the poll starts the new generation once
  // no calculation runs, so the progress panel never stays up for ever.
  if (FActive) FCalcTimer->SetEnabled(true);
}

void TfrmSSCalcScenarios::BuildFilterGroup(QVBoxLayout& aLayout) {
  FFilterGroup = new QGroupBox("Scenario Filters (0 Scenarios Filtered)");
  FFilterGroup->setObjectName("grpScenarioFilters");
  auto* filters = new QVBoxLayout(FFilterGroup);
  FFilterScenarios = new QCheckBox("Filter Scenarios");
  FFilterScenarios->setObjectName("chkFilterScenarios");
  filters->addWidget(FFilterScenarios);
  const char* names[2] = {"tbClientEarliestIncome", "tbSpouseEarliestIncome"};
  const char* captions[2] = {"Client Earliest Income", "Spouse Earliest Income"};
  for (int i = 0; i < 2; ++i) {
    filters->addWidget(new QLabel(captions[i]));
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(names[i]);
    slider->setRange(0, 95);
    slider->setValue(62);
    slider->setTickPosition(QSlider::NoTicks);
    filters->addWidget(slider);
    FFilterSliders[i] = slider;
    // While the thumb is dragged, a hint above it tells the age it stands for.
    connect(slider, &QSlider::sliderMoved, this, [this, slider, i](int aPosition) {
      if (!FData) return;
      const TDateTime dob = i == 0 ? FData->Client().DOB() : FData->Spouse().DOB();
      const QRect thumb = slider->rect();
      const QPoint at = slider->mapToGlobal(QPoint(thumb.width() * aPosition / 95, -10));
      QToolTip::showText(at, "<b>Income Start Age</b><br>" +
                                 QString::fromStdString(FilterHintText(dob, aPosition)).toHtmlEscaped(),
                         slider);
    });
    connect(slider, &QSlider::sliderReleased, this, [] { QToolTip::hideText(); });
  }
  // The filters do not restrict the list (how to filter by the earliest
  // starts is open), so the group stays hidden; its settings are kept.
  FFilterGroup->hide();
  aLayout.addWidget(FFilterGroup);
}

std::string TfrmSSCalcScenarios::FilterHintText(TDateTime aDOB, int aPosition) {
  int year = 0, month = 0, day = 0;
  DecodeDate(aDOB, year, month, day);
  const TDateTime at = IncMonth(EncodeDate(year + 62, month, std::min(day, 28)), aPosition);
  return "Age: " + GetYearsDescription(CalculateAge(aDOB, at)) + "\r";
}

void TfrmSSCalcScenarios::ApplyScenarioPanelWidth() {
  if (FPanelWidthApplied) return;
  FPanelWidthApplied = true;
  auto* splitter = static_cast<QSplitter*>(FBody);
  const int client = std::max(splitter->width(), width());
  int panel = std::max(350, client / 4);
  if (TConfig* config = GetConfig()) {
    const int stored = config->INIFile().ReadInteger(kSettingsSection, "ScenarioPanelWidth", panel);
    panel = stored < 1 ? client * 40 / 100 : stored;
  }
  splitter->setSizes({panel, std::max(1, client - panel)});
}

void TfrmSSCalcScenarios::ActivatePage() {
  ApplyScenarioPanelWidth();
  FActive = true;
  UpdateInstantSelectItems();
  if (FCalcs->Calculating()) {
    ShowProgress(true);
    FCalcTimer->SetEnabled(true);
  } else if (FFlagCalcsChanged) {
    StartGeneration();
  }
}

void TfrmSSCalcScenarios::DeactivatePage() {
  FActive = false;
  if (!FCalcs->Calculating()) SaveSelection();
}

void TfrmSSCalcScenarios::StartGeneration() {
  FFlagCalcsChanged = false;
  FCalcs->Calculate();
  FProgressCaption->setText("Generating scenarios...");
  FProgressBar->setRange(0, 0);  // marquee until the count is known
  FProgressBar->setValue(0);
  ShowProgress(true);
  FCalcTimer->SetEnabled(false);
  FCalcTimer->SetEnabled(true);
}

void TfrmSSCalcScenarios::CalcTimerFired() {
  FCalcTimer->SetEnabled(false);
  if (FCalcs->Calculating()) {
    UpdateProgress();
    FCalcTimer->SetEnabled(true);
  } else if (FFlagCalcsChanged) {
    // The inputs changed while it ran: its results are stale. The page
    // generates afresh now, or when it is next shown.
    if (FActive) StartGeneration();
  } else {
    DoneCalculating();
  }
}

void TfrmSSCalcScenarios::UpdateProgress() {
  const double n = FCalcs->ScenarioCount();
  if (FCalcs->CalcState() == csGenerating) {
    FProgressCaption->setText(QString::fromStdString(Format("Generating %.0n Scenarios...", {n})));
  } else {
    FProgressBar->setRange(0, 100);
    FProgressCaption->setText(QString::fromStdString(Format("Calculating %.0n Scenarios...", {n})));
    FProgressBar->setValue(FCalcs->CalculatingPercent());
  }
}

void TfrmSSCalcScenarios::ShowProgress(bool aOn) {
  FProgressPanel->setVisible(aOn);
  FBody->setVisible(!aOn);
  FDisplayOptions->setEnabled(!aOn);
}

void TfrmSSCalcScenarios::DoneCalculating() {
  LoadScenarios();
  UpdateAxisButtons();
  ShowProgress(false);
}

// ---- the lists ----

std::vector<Variant> TfrmSSCalcScenarios::RowValues(int aIndex, bool aCompareList) const {
  std::vector<Variant> v(static_cast<std::size_t>(kDescription + 1));
  TSSScenario* s = FSelection->Scenario(aIndex);
  if (!s) return v;
  const int id = s->ID();
  if (id >= 0) v[kID] = id;
  v[kIndex] = aIndex;
  v[kCompare] = id >= 0 || aCompareList;
  v[kClientActions] = ActionsText(s->Client().Actions());
  if (s->HasSpouse()) v[kSpouseActions] = ActionsText(s->Spouse().Actions());
  v[kLifetime] = s->LifetimeIncome();
  if (FData->FCalcAnalysis == sscaTimeValueMoney) v[kTimeValue] = s->TimeValueOfMoney();
  if (FData->FCalcAnalysis == sscaLumpSumInvestment) v[kLumpSum] = s->TimeValueOfMoney();
  v[kStartDate] = Variant::FromDate(s->IncomeStartMonth());
  v[kClientAge] = static_cast<int>(s->Client().IncomeStartAge());
  if (FData->FIncludeSpouse) v[kSpouseAge] = static_cast<int>(s->Spouse().IncomeStartAge());
  v[kStrategy] = s->Category();
  v[kDescription] = s->TagName();
  return v;
}

void TfrmSSCalcScenarios::FillScenarioGrid() {
  FFilling = true;
  FScenarioModel->beginUpdate();
  FScenarioModel->clear();
  for (int r = 0; r < FSelection->RowCount(); ++r) {
    const TSSScenarioSelection::TRow& row = FSelection->Row(r);
    std::vector<Variant> values = RowValues(row.Index, false);
    values[kID] = row.ID >= 0 ? Variant(row.ID) : Variant();
    values[kCompare] = row.Compare;
    FScenarioModel->appendRecord(std::move(values));
  }
  FScenarioModel->endUpdate();
  FFilling = false;
}

void TfrmSSCalcScenarios::FillCompareGrid() {
  FFilling = true;
  FCompareModel->beginUpdate();
  FCompareModel->clear();
  for (int index : FSelection->CompareList()) FCompareModel->appendRecord(RowValues(index, true));
  FCompareModel->endUpdate();
  FFilling = false;
}

void TfrmSSCalcScenarios::LoadScenarios() {
  if (FCalcs->RanOutOfMemory()) {
    FErrorsText->setText("Ran out of memory, try generating fewer scenarios.");
    FErrorsGroup->show();
    FSelection->Clear();
    FillScenarioGrid();
    FillCompareGrid();
    DisplayScenario(nullptr);
    return;
  }
  const int before = FScenarioModel->recordCount();
  const int chosenBefore = FSelection->SelectedCount();
  (void)chosenBefore;
  FSelection->Load(FInstantSelects);
  FillScenarioGrid();
  FillCompareGrid();
  bool instantTicked = false;
  for (int r = 0; r < FSelection->RowCount(); ++r)
    if (FSelection->Row(r).Compare && FSelection->Row(r).ID < 0) instantTicked = true;
  if (FScenarioModel->recordCount() != before || !FScenarioGrid->currentIndex().isValid())
    if (FScenarioModel->recordCount() > 0) FScenarioGrid->setCurrentIndex(FScenarioGrid->viewIndex(0, kCompare));
  ShowFocusedScenario();
  FQuickSelectButton->setEnabled(FScenarioModel->recordCount() > 0);
  FAllGroup->setTitle(QString::fromStdString(Format("Scenarios Available For Selection (%0.0n Total)",
                                                    {static_cast<double>(FScenarioModel->recordCount())})));
  if (instantTicked) {
    FDataChanged = true;
    SaveSelection();
  }
  DoSavedScenariosChanged();
  UpdateControls();
  ApplyGrouping();
  FFlagCalcsChanged = false;
  RestartGridHeightTimer();
  UpdateGridColumns();
}

bool TfrmSSCalcScenarios::AssignIDs() {
  const bool changed = FSelection->AssignIDs([] { return GetSocialSecDataDM().NextSaveID(); });
  FFilling = true;
  for (int r = 0; r < FSelection->RowCount() && r < FScenarioModel->recordCount(); ++r) {
    const int id = FSelection->Row(r).ID;
    FScenarioModel->storeValue(r, kID, id >= 0 ? Variant(id) : Variant());
  }
  FFilling = false;
  return changed;
}

void TfrmSSCalcScenarios::SaveSelection() {
  const bool changed = AssignIDs();
  FCalcs->SaveGeneratedScenarios();
  if (changed) DoSavedScenariosChanged();
}

void TfrmSSCalcScenarios::MarkDataChanged() {
  FDataChanged = true;
  UpdateControls();
  SaveSelection();
}

bool TfrmSSCalcScenarios::SetCompare(int aRow, bool aOn) {
  if (aRow < 0 || aRow >= FSelection->RowCount()) return false;
  if (aOn && !FSelection->CanTick(aRow)) {
    FFilling = true;
    FScenarioModel->storeValue(aRow, kCompare, false);
    FFilling = false;
    kui::Dialogs::current().message(QString::fromStdString(Format("Only %d scenarios can be selected for comparison.",
                                                                  {TSSScenarioSelection::kMaxCompare})),
                                    {}, kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
    return false;
  }
  FSelection->SetCompare(aRow, aOn);
  FFilling = true;
  FScenarioModel->storeValue(aRow, kCompare, aOn);
  FFilling = false;
  ToggleScenario(aRow);
  return true;
}

void TfrmSSCalcScenarios::ToggleScenario(int aRow) {
  if (aRow < 0 || aRow >= FSelection->RowCount()) return;
  kui::WaitCursor wait;
  MarkDataChanged();
  const TSSScenarioSelection::TRow& row = FSelection->Row(aRow);
  if (row.Compare) {
    bool present = false;
    for (int r = 0; r < FCompareModel->recordCount(); ++r)
      if (FCompareModel->value(r, kIndex).AsInteger() == row.Index) present = true;
    if (!present) {
      FFilling = true;
      FCompareModel->appendRecord(RowValues(row.Index, true));
      FFilling = false;
    }
    UpdateControls();
  } else {
    for (int r = 0; r < FCompareModel->recordCount(); ++r)
      if (FCompareModel->value(r, kIndex).AsInteger() == row.Index) {
        // Removed after the current event: the grid may be inside its edit.
        kui::PostMessage(this, kRemoveCompareRowMessage, r);
        break;
      }
  }
  RestartGridHeightTimer();
}

bool TfrmSSCalcScenarios::HandleMessage(kui::MessageEvent& aMsg) {
  if (aMsg.Msg != kRemoveCompareRowMessage) return TfrmBaseSS::HandleMessage(aMsg);
  const int row = static_cast<int>(aMsg.WParam);
  if (row >= 0 && row < FCompareModel->recordCount()) {
    FCompareGrid->setCurrentIndex({});
    FFilling = true;
    FCompareModel->deleteRecord(row);
    FFilling = false;
  }
  UpdateControls();
  RestartGridHeightTimer();
  return true;
}

void TfrmSSCalcScenarios::UncheckCompareRow(int aCompareRow) {
  if (aCompareRow < 0 || aCompareRow >= FCompareModel->recordCount()) return;
  const int index = static_cast<int>(FCompareModel->value(aCompareRow, kIndex).AsInteger());
  const int row = FSelection->RowOfIndex(index);
  if (row >= 0) SetCompare(row, false);
  RestartGridHeightTimer();
}

void TfrmSSCalcScenarios::ClearComparison() {
  FSelection->ClearComparison();
  FFilling = true;
  for (int r = 0; r < FScenarioModel->recordCount(); ++r) {
    FScenarioModel->storeValue(r, kCompare, false);
    FScenarioModel->storeValue(r, kID, Variant());
  }
  FCompareModel->clear();
  FFilling = false;
  MarkDataChanged();
  RestartGridHeightTimer();
}

void TfrmSSCalcScenarios::RestartGridHeightTimer() {
  FHeightTimer->SetEnabled(false);
  FHeightTimer->SetEnabled(true);
}

// ---- focus and display ----

void TfrmSSCalcScenarios::ShowFocusedScenario() {
  const int row = FScenarioGrid->sourceRow(FScenarioGrid->currentIndex());
  if (row < 0 || row >= FScenarioModel->recordCount()) {
    if (FScenarioModel->recordCount() > 0 && FScenarioGrid->proxy() == nullptr) {
      DisplayScenario(FSelection->Scenario(static_cast<int>(FScenarioModel->value(0, kIndex).AsInteger())));
    } else {
      DisplayScenario(nullptr);
    }
  } else {
    DisplayScenario(FSelection->Scenario(static_cast<int>(FScenarioModel->value(row, kIndex).AsInteger())));
  }
  RestartGridHeightTimer();
}

void TfrmSSCalcScenarios::DisplayScenario(TSSScenario* aScenario) {
  FActiveScenario = aScenario;
  if (aScenario) {
    std::string caption = aScenario->TagName();
    if (caption.empty()) caption = aScenario->GetDescription(ssdtShort);
    FDescriptionGroup->setTitle(QString::fromStdString(caption).replace("&", "&&"));
    FDescriptionText->setText(QString::fromStdString(aScenario->GetDescription(ssdtCSSeparate)));
  } else {
    FDescriptionGroup->setTitle("Scenario Description");
    FDescriptionText->clear();
  }
  FDetailGrid->UpdateControls(aScenario, FData);
  UpdateChart(aScenario);
}

void TfrmSSCalcScenarios::UpdateChart(TSSScenario* aScenario) {
  charts::Chart& chart = FChart->chart();
  chart.ClearSeries();
  if (!aScenario) {
    chart.Invalidate();
    return;
  }
  const TSSYearBars bars = BuildScenarioYearBars(aScenario, FChartVertAxis, FChartHorzAxis);
  TGapChartConfig* colours = GetGapChartConfig();
  for (int p = 0; p < (bars.HasSpouse ? 2 : 1); ++p) {
    const std::string name = p == 0 ? FData->Client().FirstName() : FData->Spouse().FirstName();
    charts::Series& series = chart.AddSeries(charts::SeriesKind::Bar, QString::fromStdString(name));
    if (colours) series.Color = kui::QColorOf(p == 0 ? colours->ClientPension() : colours->SpousePension());
    series.Stack = charts::Stacking::Stacked;
    series.BarWidthPercent = 60;
    series.Style.Marks.Visible = false;
    for (std::size_t i = 0; i < bars.Labels.size(); ++i)
      series.Add(bars.Values[p][i], QString::fromStdString(bars.Labels[i]));
  }
  chart.Style().Legend.Visible = chart.SeriesCount() > 1;
  chart.Axis(charts::AxisId::Left).TitleText =
      FChartVertAxis == sslatAnnual ? "Annual Income" : "Average Monthly Income";
  chart.Axis(charts::AxisId::Bottom).TitleText = QString::fromStdString(AxisTitle(*FData, FChartHorzAxis));
  chart.Invalidate();
}

void TfrmSSCalcScenarios::SetChartAxes(TSSLeftAxisType aVert, TBottomAxisType aHorz) {
  if (aVert == FChartVertAxis && aHorz == FChartHorzAxis) return;
  FChartVertAxis = aVert;
  FChartHorzAxis = aHorz;
  UpdateAxisButtons();
  UpdateChart(FActiveScenario);
}

bool TfrmSSCalcScenarios::GetGraphic(const std::string& aImageName, const QSize& aSize, TSSScenarios& aScenarios,
                                     int aIndex, QImage& aGraphic) {
  if (!SameText(aImageName, "dbimgSSScenario")) return false;
  TSSScenario* scenario = aIndex >= 0 && aIndex < aScenarios.Count() ? aScenarios.Items(aIndex) : nullptr;
  struct TRestore {
    TfrmSSCalcScenarios* Page;
    ~TRestore() { Page->UpdateChart(Page->FActiveScenario); }
  } restore{this};
  UpdateChart(scenario);
  // The picture in the report's colours; the screen's come back after.
  TChartConfig::ConfigureChartColors(cctPrinting, FChart->chart());
  aGraphic = FChart->chart().ToBitmap(aSize);
  TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
  return true;
}

void TfrmSSCalcScenarios::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "Tarnwell Social Security Scenarios");
}

// ---- controls ----

void TfrmSSCalcScenarios::UpdateControls() {
  if (!FData) return;
  UpdateInstantSelectItems();
  const bool none = FScenarioModel->recordCount() == 0;
  if (!FCalcs->RanOutOfMemory() || !none) {
    FErrorsText->setText(
        "No possible scenarios were generated that would provide income for both the client and the spouse.");
    FErrorsGroup->setVisible(none && FCalcs->CalcState() != csNoCalculations);
  }
  if (FQuickMenu->isVisible()) UpdateQuickSelectMenu();
  const int selected = FCompareModel->recordCount();
  FClearButton->setEnabled(selected > 0);
  if (QAction* clearAll = FQuickMenu->findChild<QAction*>("mnuClearAll")) clearAll->setEnabled(selected > 0);
  FCompareGroup->setTitle(QString::fromStdString(
      Format("Scenarios To Compare - %d Selected (%d Max)", {selected, TSSScenarioSelection::kMaxCompare})));
  const int group = FGroupBy->currentIndex();
  FGroupBy->clear();
  FGroupBy->addItem("None", 0);
  FGroupBy->addItem("Client Age", 1);
  if (FData->FIncludeSpouse) FGroupBy->addItem("Spouse Age", 2);
  FGroupBy->setCurrentIndex(group >= 0 && group < FGroupBy->count() ? group : 0);
}

void TfrmSSCalcScenarios::UpdateGridColumns() {
  for (kui::GridView* grid : {FScenarioGrid, FCompareGrid}) {
    kui::GridColumns& c = grid->columns();
    grid->setColumnVisible(c[kTimeValue], FData->FCalcAnalysis == sscaTimeValueMoney);
    grid->setColumnVisible(c[kLumpSum], FData->FCalcAnalysis == sscaLumpSumInvestment);
    grid->setColumnVisible(c[kSpouseActions], FData->FIncludeSpouse && FShowActions->isChecked());
    grid->setColumnVisible(c[kClientActions], FShowActions->isChecked());
    grid->setColumnVisible(c[kStartDate], FShowStartDate->isChecked());
    grid->setColumnVisible(c[kID], false);
    grid->setColumnVisible(c[kIndex], false);
    grid->applyLayout();
  }
}

void TfrmSSCalcScenarios::SetGroupBy(int aValue) {
  const int index = FGroupBy->findData(aValue);
  FGroupBy->setCurrentIndex(index >= 0 ? index : 0);
  ApplyGrouping();
}

void TfrmSSCalcScenarios::ApplyGrouping() {
  const int value = FGroupBy->currentData().isValid() ? FGroupBy->currentData().toInt() : 0;
  FExpandedCount = 0;
  FScenarioGrid->setGrouping(value == 1 ? kClientAge : value == 2 ? kSpouseAge : -1);
  FScenarioGrid->collapseAll();
  FExpandedCount = 0;
  FScenarioGrid->header()->setVisible(value == 0);
}

// ---- quick and instant selects ----

void TfrmSSCalcScenarios::UpdateQuickSelectMenu() {
  TSSQuickSelectManager& manager = FCalcs->QuickSelectManager();
  const bool rows = FScenarioModel->recordCount() > 0;
  const int selected = FSelection->SelectedCount();
  const bool canAdd = rows && selected <= TSSScenarioSelection::kMaxCompare - 1;
  const bool spouse = FData->FIncludeSpouse;
  for (QAction* item : FQuickMenu->actions()) {
    if (!item->isCheckable()) continue;
    const auto type = static_cast<TSSQuickSelectType>(item->data().toInt());
    const TSSQuickSelectBase* q = manager.GetQuickSelectByType(type);
    const int row = q && rows ? FSelection->RowOfIndex(q->Tag()) : -1;
    if (row >= 0) item->setChecked(FSelection->Row(row).Compare);
    else if (rows) item->setChecked(false);
    bool enabled = canAdd || item->isChecked();
    if (type == qstClientFRA || type == qstClientSpouseFRA) enabled = enabled && q && q->Tag() >= 0;
    item->setEnabled(enabled);
    bool visible = true;
    if (type == qstEarlyClientLateSpouse || type == qstLateClientEarlySpouse || type == qstClientSpouseFRA)
      visible = spouse;
    if (type == qstClientFRA) visible = !spouse;
    if (type == qstHighestReal || type == qstLowestReal) visible = FData->FCalcAnalysis == sscaTimeValueMoney;
    if (type == qstHighestInvestment || type == qstLowestInvestment)
      visible = FData->FCalcAnalysis == sscaLumpSumInvestment;
    item->setVisible(visible);
  }
  if (QAction* header = FQuickMenu->findChild<QAction*>("sepQuickSelect"))
    header->setText(QString::fromStdString(Format("%d Scenarios Selected", {selected})));
}

void TfrmSSCalcScenarios::ChooseQuickSelect(int aType, bool aDown) {
  const TSSQuickSelectBase* q =
      FCalcs->QuickSelectManager().GetQuickSelectByType(static_cast<TSSQuickSelectType>(aType));
  if (!q) return;
  const int row = FSelection->RowOfIndex(q->Tag());
  if (row >= 0) SetCompare(row, aDown);
}

void TfrmSSCalcScenarios::CreateInstantSelectChecks() {
  for (QCheckBox* check : FInstantChecks) delete check;
  FInstantChecks.clear();
  for (const TSSQuickSelectBase* q : FCalcs->QuickSelectManager().QuickSelects()) {
    const int type = q->SelectType();
    auto* check = new QCheckBox(QString::fromStdString(q->TagName()).replace("&", "&&"));
    check->setObjectName(QString("chkInstant%1").arg(type));
    check->setProperty("tag", type);
    check->setChecked(std::find(FInstantSelects.begin(), FInstantSelects.end(), type) != FInstantSelects.end());
    connect(check, &QCheckBox::clicked, this, [this, type](bool aOn) {
      const auto at = std::find(FInstantSelects.begin(), FInstantSelects.end(), type);
      if (aOn && at == FInstantSelects.end()) FInstantSelects.push_back(type);
      if (!aOn && at != FInstantSelects.end()) FInstantSelects.erase(at);
    });
    FInstantPanel->layout()->addWidget(check);
    FInstantChecks.push_back(check);
  }
  UpdateInstantSelectItems();
}

QCheckBox* TfrmSSCalcScenarios::InstantSelectCheck(int aType) const {
  for (QCheckBox* check : FInstantChecks)
    if (check->property("tag").toInt() == aType) return check;
  return nullptr;
}

void TfrmSSCalcScenarios::UpdateInstantSelectItems() {
  const bool spouse = FData->FIncludeSpouse;
  for (QCheckBox* check : FInstantChecks) {
    const auto type = static_cast<TSSQuickSelectType>(check->property("tag").toInt());
    const TSSQuickSelectBase* q = FCalcs->QuickSelectManager().GetQuickSelectByType(type);
    bool enabled = true;
    if (type == qstHighestReal || type == qstLowestReal) enabled = FData->FCalcAnalysis == sscaTimeValueMoney;
    else if (type == qstHighestInvestment || type == qstLowestInvestment)
      enabled = FData->FCalcAnalysis == sscaLumpSumInvestment;
    else if (q) enabled = !(q->RequiresSpouse() && !spouse) && !(spouse && !q->AllowsSpouse());
    check->setEnabled(enabled);
  }
}

void TfrmSSCalcScenarios::UpdateAxisButtons() {
  FAxisButtons[FChartVertAxis == sslatAnnual ? 1 : 0]->setChecked(true);
  FAxisButtons[FChartHorzAxis == batCalendarYear ? 3 : 2]->setChecked(true);
  if (FData) FAxisButtons[2]->setText(QString::fromStdString(AxisTitle(*FData, batAges)));
}

void TfrmSSCalcScenarios::LoadPageSettings() {
  TConfig* config = GetConfig();
  if (!config) return;
  const TMemIniFile& ini = config->INIFile();
  FShowStartDate->setChecked(ini.ReadBool(kSettingsSection, "GrdIncomeStartDate", true));
  FShowActions->setChecked(ini.ReadBool(kSettingsSection, "GrdShortDescrip", false));
  FChartVertAxis = ini.ReadInteger(kSettingsSection, "ChrtVert", 0) == 1 ? sslatAnnual : sslatAverage;
  FChartHorzAxis = ini.ReadInteger(kSettingsSection, "ChrtHorz", 0) == 1 ? batCalendarYear : batAges;
  FViewTabs->setCurrentIndex(ini.ReadInteger(kSettingsSection, "ActiveTab", 0) == 1 ? 1 : 0);
  FInstantSelects = SSParseInstantSelects(ini.ReadString(kSettingsSection, "InstantSelects", ""));
  FFilterScenarios->setChecked(ini.ReadBool(kSettingsSection, "FilterEnabled", false));
  FFilterSliders[0]->setValue(std::clamp(ini.ReadInteger(kSettingsSection, "FilterClientMin", 62), 0, 95));
  FFilterSliders[1]->setValue(std::clamp(ini.ReadInteger(kSettingsSection, "FilterSpouseMin", 62), 0, 95));
  FFiltersExpanded = ini.ReadBool(kSettingsSection, "FiltersExpanded", false);
}

void TfrmSSCalcScenarios::SavePageSettings() const {
  TConfig* config = GetConfig();
  if (!config) return;
  TMemIniFile& ini = config->INIFile();
  ini.WriteBool(kSettingsSection, "GrdIncomeStartDate", FShowStartDate->isChecked());
  ini.WriteBool(kSettingsSection, "GrdShortDescrip", FShowActions->isChecked());
  ini.WriteInteger(kSettingsSection, "ChrtVert", FChartVertAxis);
  ini.WriteInteger(kSettingsSection, "ChrtHorz", FChartHorzAxis);
  ini.WriteInteger(kSettingsSection, "ActiveTab", FViewTabs->currentIndex());
  ini.WriteString(kSettingsSection, "InstantSelects", SSInstantSelectsText(FInstantSelects));
  ini.WriteBool(kSettingsSection, "FilterEnabled", FFilterScenarios->isChecked());
  ini.WriteInteger(kSettingsSection, "FilterClientMin", FFilterSliders[0]->value());
  ini.WriteInteger(kSettingsSection, "FilterSpouseMin", FFilterSliders[1]->value());
  ini.WriteBool(kSettingsSection, "FiltersExpanded", FFiltersExpanded);
  // Kept only once the page has been shown and laid out at its width.
  if (FPanelWidthApplied) ini.WriteInteger(kSettingsSection, "ScenarioPanelWidth", FScenarioPanel->width());
}

// ---- persistence ----

void TfrmSSCalcScenarios::LoadClient(TMemIniFile&) { CreateInstantSelectChecks(); }

void TfrmSSCalcScenarios::SaveClient(TMemIniFile&) {
  SaveSelection();
  FDataChanged = false;
}

}  // namespace kivu
