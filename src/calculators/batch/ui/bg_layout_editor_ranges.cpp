// The participant gap layout editor's benchmark data ranges: per grouping
// of the benchmark report its ranges, each row's minimum following from the
// other rows' maxima, and which bound is inclusive.
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "shared/variant.h"
#include "ui/grid/banded_header.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr int clmRangeMin = 0;
constexpr int clmRangeMax = 1;
constexpr int clmRangeText = 2;
// Hidden: the maximum with "no upper limit" (-1) above every other value.
constexpr int clmRangeKey = 3;
constexpr const char* kRangeTabs[TfrmBatchGapReportLayoutEditor::kRangeTabCount] = {
    "Age", "Income", "Service Years", "Contribution", "Replacement Percent"};

double Number(const Variant& aValue) { return aValue.IsEmpty() || aValue.IsNull() ? 0 : aValue.ToDouble(); }

double SortKey(double aMax) { return aMax == -1 ? std::numeric_limits<double>::max() : aMax; }

}  // namespace

void TfrmBatchGapReportLayoutEditor::BuildRangeTab(QTabWidget* aTabs) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  FRangeTabs = new QTabWidget;
  FRangeTabs->setObjectName("tabDataRanges");
  for (int t = 0; t < kRangeTabCount; ++t) {
    auto* grid = new kui::GridView;
    grid->setObjectName(QString("grdRange%1").arg(TGapSummaryOptions::kRangeNames[t]));
    kui::GridColumns& columns = grid->columns();
    kui::GridColumn& min = columns.add("clmMin", "Minimum ( >= )");
    min.Kind = kui::CellKind::Spin;
    kui::GridColumn& max = columns.add("clmMax", "Maximum ( < )");
    max.Kind = kui::CellKind::Spin;
    max.ReadOnly = false;
    kui::GridColumn& text = columns.add("clmDescription", "Description");
    text.ReadOnly = false;
    text.Width = 180;
    for (kui::GridColumn* number : {&min, &max}) {
      number->Alignment = Qt::AlignRight | Qt::AlignVCenter;
      number->DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
        return QString::fromStdString(FormatFloat("0.##", Number(aCell.Value)));
      };
    }
    columns.add("clmSortKey", "Sort").Visible = false;
    for (int c = 0; c < columns.count(); ++c) {
      columns[c].Sortable = columns[c].Filterable = columns[c].Hideable = false;
      grid->rootBand().addColumn(columns[c]);
    }
    FRangeModels[static_cast<std::size_t>(t)] = kui::GridModel::unbound(columns);
    kui::GridModel* model = FRangeModels[static_cast<std::size_t>(t)].get();
    grid->setGridModel(model);
    grid->setColumnSorting(false);
    grid->setColumnFiltering(false);
    grid->setGroupByBoxVisible(false);
    grid->setNavigatorButtons(true, true);
    grid->setEditing(true);
    grid->bandedHeader()->setSectionsClickable(true);
    connect(grid->bandedHeader(), &QHeaderView::sectionClicked, this, [this, t](int aColumn) {
      if (aColumn == clmRangeMin || aColumn == clmRangeMax) SetRangeInclusive(t, aColumn == clmRangeMin);
    });
    connect(model, &kui::GridModel::cellEdited, this, [this, t](int, int aColumn) {
      if (FLoading > 0 || FRangeQuiet > 0) return;
      if (aColumn == clmRangeMax) RecomputeRangeMinima(t);
      DoChanged();
    });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, t] {
      if (FLoading > 0 || FRangeQuiet > 0) return;
      RecomputeRangeMinima(t);
      DoChanged();
    });
    connect(grid, &kui::GridView::recordInserted, this, [this, t](int aRecord) {
      {
        const TQuiet quiet(FRangeQuiet);
        FRangeModels[static_cast<std::size_t>(t)]->storeValue(aRecord, clmRangeMax, Variant(0.0));
        // An "Age" row inserted while no direction is set takes the descending one.
        if (FRangeOrder[static_cast<std::size_t>(t)] == 0) SetRangeOrder(t, Qt::DescendingOrder);
      }
      RecomputeRangeMinima(t);
      DoChanged();
    });
    FRangeGrids[static_cast<std::size_t>(t)] = grid;
    FRangeTabs->addTab(grid, kRangeTabs[t]);
  }
  layout->addWidget(FRangeTabs, 1);
  auto* buttons = new QHBoxLayout;
  auto* forTab = new QPushButton("Assign Defaults for Tab");
  forTab->setObjectName("btnAssignRangeDefaultsForTab");
  auto* forAll = new QPushButton("Assign Defaults for All Tabs");
  forAll->setObjectName("btnAssignRangeDefaultsForAll");
  connect(forTab, &QPushButton::clicked, this, [this] { AssignRangeDefaults(FRangeTabs->currentIndex()); });
  connect(forAll, &QPushButton::clicked, this, [this] { AssignRangeDefaults(-1); });
  buttons->addStretch(1);
  buttons->addWidget(forTab);
  buttons->addWidget(forAll);
  layout->addLayout(buttons);
  aTabs->addTab(page, "Data Ranges");
}

void TfrmBatchGapReportLayoutEditor::SetRangeOrder(int aTab, Qt::SortOrder aOrder) {
  FRangeOrder[static_cast<std::size_t>(aTab)] = aOrder == Qt::AscendingOrder ? 1 : -1;
  FRangeGrids[static_cast<std::size_t>(aTab)]->setSortColumn(clmRangeKey, aOrder);
}

void TfrmBatchGapReportLayoutEditor::SetRangeInclusive(int aTab, bool aMinimum) {
  kui::GridView& grid = *FRangeGrids[static_cast<std::size_t>(aTab)];
  grid.columns()[clmRangeMin].Caption = QString("Minimum ( >%1 )").arg(aMinimum ? "=" : "");
  grid.columns()[clmRangeMax].Caption = QString("Maximum ( <%1 )").arg(aMinimum ? "" : "=");
  grid.applyLayout();
  DoChanged();
}

bool TfrmBatchGapReportLayoutEditor::RangeMinimumInclusive(int aTab) const {
  return FRangeGrids[static_cast<std::size_t>(aTab)]->columns()[clmRangeMin].Caption.contains('=');
}

void TfrmBatchGapReportLayoutEditor::RecomputeRangeMinima(int aTab) {
  kui::GridModel& model = *FRangeModels[static_cast<std::size_t>(aTab)];
  const TQuiet quiet(FRangeQuiet);
  const int count = model.recordCount();
  std::vector<double> maxima;
  for (int r = 0; r < count; ++r) {
    const Variant max = model.value(r, clmRangeMax);
    if (max.IsEmpty() || max.IsNull()) model.storeValue(r, clmRangeMax, Variant(0.0));
    maxima.push_back(Number(model.value(r, clmRangeMax)));
  }
  for (int r = 0; r < count; ++r) {
    double minimum = -1;
    bool found = false;
    for (int o = 0; o < count; ++o) {
      const double other = maxima[static_cast<std::size_t>(o)];
      if (o == r || other == -1) continue;
      if (maxima[static_cast<std::size_t>(r)] != -1 && other >= maxima[static_cast<std::size_t>(r)]) continue;
      if (!found || other > minimum) minimum = other;
      found = true;
    }
    model.storeValue(r, clmRangeMin, Variant(found ? minimum : -1.0));
    model.storeValue(r, clmRangeKey, Variant(SortKey(maxima[static_cast<std::size_t>(r)])));
  }
}

void TfrmBatchGapReportLayoutEditor::ShowRange(int aTab, const TGapSummaryRange& aRange) {
  kui::GridModel& model = *FRangeModels[static_cast<std::size_t>(aTab)];
  kui::GridView& grid = *FRangeGrids[static_cast<std::size_t>(aTab)];
  {
    const TQuiet quiet(FRangeQuiet);
    grid.columns()[clmRangeMin].Caption = QString("Minimum ( >%1 )").arg(aRange.EqualMin ? "=" : "");
    grid.columns()[clmRangeMax].Caption = QString("Maximum ( <%1 )").arg(aRange.EqualMin ? "" : "=");
    grid.applyLayout();
    model.beginUpdate();
    model.clear();
    for (int i = 0; i < aRange.Count(); ++i) {
      const TGapSummaryRangeItem& item = *aRange.Items(i);
      model.appendRecord({Variant(item.Min), Variant(item.Max), Variant(item.Text), Variant(SortKey(item.Max))});
    }
    model.endUpdate();
  }
  // The first two maxima with an upper limit decide the direction.
  std::vector<double> maxima;
  for (int i = 0; i < aRange.Count() && maxima.size() < 2; ++i)
    if (aRange.Items(i)->Max != -1) maxima.push_back(aRange.Items(i)->Max);
  const bool ascending = maxima.size() == 2 && maxima[1] > maxima[0];
  SetRangeOrder(aTab, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TfrmBatchGapReportLayoutEditor::AssignRangeDefaults(int aTab) {
  TBatchGapReportLayout defaults(-1, "not to be used");
  TMemIniFile empty;
  defaults.LoadSettings(empty);
  TGapSummaryOptions& options = defaults.SummaryOptions();
  options.LoadRangeDefaults(aTab < 0 ? std::string() : TGapSummaryOptions::kRangeNames[aTab]);
  for (int t = 0; t < kRangeTabCount; ++t)
    if (aTab < 0 || t == aTab) ShowRange(t, *options.GetRangeByName(TGapSummaryOptions::kRangeNames[t]));
  DoChanged();
}

int TfrmBatchGapReportLayoutEditor::RangeRowCount(int aTab) const {
  return static_cast<int>(FRangeGrids[static_cast<std::size_t>(aTab)]->visibleRecords().size());
}

TGapSummaryRangeItem TfrmBatchGapReportLayoutEditor::RangeRow(int aTab, int aPosition) const {
  const kui::GridModel& model = *FRangeModels[static_cast<std::size_t>(aTab)];
  const int record = FRangeGrids[static_cast<std::size_t>(aTab)]->visibleRecords().at(static_cast<std::size_t>(aPosition));
  TGapSummaryRangeItem item;
  item.ID = aPosition;
  item.Min = Number(model.value(record, clmRangeMin));
  item.Max = Number(model.value(record, clmRangeMax));
  const Variant text = model.value(record, clmRangeText);
  item.Text = text.IsEmpty() || text.IsNull() ? std::string() : AssignVarStr(text);
  return item;
}

void TfrmBatchGapReportLayoutEditor::LoadRangeSettings(const TGapSummaryOptions& aOptions) {
  // A copy: looking a grouping up by name may add it.
  TGapSummaryOptions options;
  options.Assign(aOptions);
  for (int t = 0; t < kRangeTabCount; ++t) ShowRange(t, *options.GetRangeByName(TGapSummaryOptions::kRangeNames[t]));
}

void TfrmBatchGapReportLayoutEditor::SaveRangeSettings(TGapSummaryOptions& aOptions) const {
  aOptions.ClearRanges();
  for (int t = 0; t < kRangeTabCount; ++t) {
    TGapSummaryRange& range = *aOptions.GetRangeByName(TGapSummaryOptions::kRangeNames[t]);
    range.EqualMin = RangeMinimumInclusive(t);
    for (int i = 0; i < RangeRowCount(t); ++i) range.GetItem(i)->Assign(RangeRow(t, i));
  }
}

bool TfrmBatchGapReportLayoutEditor::HandleRangeKey(QObject* aWatched, QKeyEvent& aEvent) {
  if ((aEvent.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  if (aEvent.key() != Qt::Key_Left && aEvent.key() != Qt::Key_Right) return false;
  const auto* widget = qobject_cast<const QWidget*>(aWatched);
  bool inside = false;
  for (const kui::GridView* grid : FRangeGrids) inside = inside || (widget && (widget == grid || grid->isAncestorOf(widget)));
  if (!inside) return false;
  const int count = FRangeTabs->count();
  FRangeTabs->setCurrentIndex((FRangeTabs->currentIndex() + (aEvent.key() == Qt::Key_Right ? 1 : count - 1)) % count);
  return true;
}

}  // namespace kivu
