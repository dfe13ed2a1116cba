// The participant gap layout editor's adjusting scenario page: the ordered
// changes a batch gap run tries on over- and under-funded participants.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "shared/rtl/format.h"
#include "shared/variant.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editor_repository.h"
#include "ui/framework/editors.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr int clmChangeField = 0;
constexpr int clmChangeValue = 1;
constexpr int clmChangeLimit = 2;
constexpr int clmChangeOrder = 3;

// The editor items of the value cells by change type (Social Security,
// retirement age, percent of income), "Change by" then "Limit".
constexpr const char* kChangeByItems[kBGChangeFieldCount] = {"repSSChangeBy", "repAgeChangeBy", "repIncomeChangeBy"};
constexpr const char* kLimitItems[kBGChangeFieldCount] = {"repSSChangeLimit", "repAgeChangeLimit",
                                                          "repIncomeChangeLimit"};
constexpr const char* kFieldItems[2] = {"repOverFundedField", "repUnderFundedField"};

struct TChangeDefaults {
  double ChangeBy, Limit;
};
// Values a row takes when its change type is picked, by grid and type.
constexpr TChangeDefaults kPickedDefaults[2][kBGChangeFieldCount] = {
    {{10, 50}, {1, 60}, {5, 120}},   // over-funded
    {{10, 100}, {1, 70}, {5, 60}}};  // under-funded

int ChangeField(const kui::GridModel& aModel, int aRecord) {
  return std::clamp(static_cast<int>(VarToIntDef(aModel.value(aRecord, clmChangeField), 0)), 0, kBGChangeFieldCount - 1);
}

double CellNumber(const kui::GridModel& aModel, int aRecord, int aColumn) {
  const Variant value = aModel.value(aRecord, aColumn);
  return value.IsEmpty() || value.IsNull() ? 0 : value.ToDouble();
}

}  // namespace

void TfrmBatchGapReportLayoutEditor::BuildChangeRepositoryItems() {
  struct TRange {
    const char* Name;
    double Min, Max;
    bool Integer;
    const char* Format;
  };
  static constexpr TRange kRanges[] = {
      {"repSSChangeBy", 1, 100, true, ",0%"},          {"repSSChangeLimit", 0, 100, true, ",0%"},
      {"repAgeChangeBy", 1, 10, true, ",0"},           {"repAgeChangeLimit", 50, 80, true, ",0"},
      {"repIncomeChangeBy", 1, 250, false, ",0.0%"},   {"repIncomeChangeLimit", 5, 250, false, ",0.0%"}};
  for (const TRange& range : kRanges) {
    kui::SpinProperties& spin = FRepository->addSpin(range.Name)->Properties;
    spin.MinValue = range.Min;
    spin.MaxValue = range.Max;
    spin.IsInteger = range.Integer;
    spin.DisplayFormat = range.Format;
  }
  const char* const* names[2] = {kBGOverFundedChangeFieldNames, kBGUnderFundedChangeFieldNames};
  for (int g = 0; g < 2; ++g) {
    kui::ChoiceListRepositoryItem* fields = FRepository->addChoiceList(kFieldItems[g]);
    for (int f = 0; f < kBGChangeFieldCount; ++f) fields->Items.push_back({QString::fromUtf8(names[g][f]), f});
  }
}

kui::GridView* TfrmBatchGapReportLayoutEditor::NewChangeGrid(TBGOverChangeType aType) {
  const int g = static_cast<int>(aType);
  auto* grid = new kui::GridView;
  grid->setObjectName(aType == bgoctOverFunded ? "grdOverFundedChanges" : "grdUnderFundedChanges");
  grid->setRepository(FRepository);
  kui::GridColumns& columns = grid->columns();
  kui::GridColumn& field = columns.add("clmChangeField", "Value to change");
  field.RepositoryItem = kFieldItems[g];
  field.ReadOnly = false;
  field.Width = 190;
  kui::GridColumn& value = columns.add("clmChangeValue", "Change by");
  kui::GridColumn& limit = columns.add("clmChangeLimit", "Limit on changed value ");
  for (kui::GridColumn* number : {&value, &limit}) {
    number->Kind = kui::CellKind::Spin;
    number->ReadOnly = false;
    number->Width = 110;
    number->Alignment = Qt::AlignRight | Qt::AlignVCenter;
  }
  // The new-row line has no type yet: it edits as a percent of income.
  value.EditorItem = [this, g](const kui::GridCell& aCell) -> QString {
    return aCell.Row < FChangeModels[g]->recordCount() ? kChangeByItems[ChangeField(*FChangeModels[g], aCell.Row)]
                                                        : kChangeByItems[bgffcPercentOfIncome];
  };
  limit.EditorItem = [this, g](const kui::GridCell& aCell) -> QString {
    return aCell.Row < FChangeModels[g]->recordCount() ? kLimitItems[ChangeField(*FChangeModels[g], aCell.Row)]
                                                        : kLimitItems[bgffcPercentOfIncome];
  };
  value.DisplayText = [this, g](const kui::GridCell& aCell) -> std::optional<QString> {
    return ChangeValueText(*FChangeModels[g], aCell.Row, aCell.Column);
  };
  limit.DisplayText = value.DisplayText;
  columns.add("clmSortOrder", "Sort Order").Visible = false;
  kui::GridBand& band = *grid->rootBand().addBand(aType == bgoctOverFunded ? "Changes to Over Funded Scenarios"
                                                                           : "Changes to Under Funded Scenarios");
  for (int c = 0; c < columns.count(); ++c) {
    columns[c].Sortable = columns[c].Filterable = columns[c].Hideable = false;
    band.addColumn(columns[c]);
  }
  FChangeModels[g] = kui::GridModel::unbound(columns);
  grid->setGridModel(FChangeModels[g].get());
  grid->setColumnSorting(false);
  grid->setColumnFiltering(false);
  grid->setGroupByBoxVisible(false);
  grid->setNavigatorButtons(true, true);
  grid->setEditing(true);
  grid->setSortColumn(clmChangeOrder);
  grid->setDragReorder(clmChangeOrder);
  kui::GridModel* model = FChangeModels[g].get();
  connect(model, &kui::GridModel::cellEdited, this, [this, aType](int aRow, int aColumn) {
    if (FLoading > 0 || FChangeQuiet > 0) return;
    if (aColumn == clmChangeField) ApplyChangeDefaults(aType, aRow);
    DoChanged();
  });
  connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { DoChanged(); });
  connect(grid, &kui::GridView::recordInserted, this, [this, aType](int aRecord) { InitNewChangeRow(aType, aRecord); });
  connect(grid, &kui::GridView::rowsReordered, this, [this] { DoChanged(); });
  connect(grid, &kui::GridView::focusedRowChanged, this, [this] { UpdateControls(); });
  return grid;
}

std::optional<QString> TfrmBatchGapReportLayoutEditor::ChangeValueText(const kui::GridModel& aModel, int aRecord,
                                                                       int aColumn) {
  if (aRecord < 0 || aRecord >= aModel.recordCount()) return std::nullopt;
  const Variant value = aModel.value(aRecord, aColumn);
  if (value.IsEmpty() || value.IsNull()) return QString();
  const int field = ChangeField(aModel, aRecord);
  const double number = value.ToDouble();
  if (field == bgffcRetireAge) return QString::number(static_cast<long long>(std::llround(number)));
  if (field == bgffcSocialSecurity) return QString::number(static_cast<long long>(std::llround(number))) + "%";
  return QString::fromStdString(FormatFloat(",0.0", number)) + "%";
}

void TfrmBatchGapReportLayoutEditor::BuildAdjScenarioPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  layout->addLayout(NewNoteRow(new QLabel("These Values Only Affect Batch Gap Reports")));
  FAllowAdjScenario = NewCheck("lcbAllowAdjScenario", "Adjust Illustration when Unable to Provide Solution");
  layout->addWidget(FAllowAdjScenario);
  FAdjScenarioGroup = new QWidget;
  auto* group = new QVBoxLayout(FAdjScenarioGroup);
  group->setContentsMargins(0, 0, 0, 0);
  FNotateChanges = NewCheck("lcbTresholdChagnesFootenote", "Include Footnote in Report Indicating Changes");
  group->addWidget(FNotateChanges);
  auto* tabs = new QTabWidget;
  tabs->setObjectName("tabFundingChanges");
  for (TBGOverChangeType type : {bgoctUnderFunded, bgoctOverFunded}) {
    const int g = static_cast<int>(type);
    auto* tab = new QWidget;
    auto* row = new QHBoxLayout(tab);
    FChangeGrids[g] = NewChangeGrid(type);
    row->addWidget(FChangeGrids[g], 1);
    auto* arrows = new QVBoxLayout;
    FChangeUp[g] = new QPushButton("Up");
    FChangeUp[g]->setObjectName(type == bgoctOverFunded ? "btnOverFundedUp" : "btnUnderFundedUp");
    FChangeDown[g] = new QPushButton("Down");
    FChangeDown[g]->setObjectName(type == bgoctOverFunded ? "btnOverFundedDown" : "btnUnderFundedDown");
    // Clicking must leave the grid's focus where it is.
    for (QPushButton* button : {FChangeUp[g], FChangeDown[g]}) button->setFocusPolicy(Qt::NoFocus);
    connect(FChangeUp[g], &QPushButton::clicked, this, [this, type] { MoveChangeRow(type, -1); });
    connect(FChangeDown[g], &QPushButton::clicked, this, [this, type] { MoveChangeRow(type, +1); });
    arrows->addWidget(FChangeUp[g]);
    arrows->addWidget(FChangeDown[g]);
    arrows->addStretch(1);
    row->addLayout(arrows);
    tabs->addTab(tab, type == bgoctOverFunded ? "Over Funded Changes" : "Under Funded Changes");
  }
  group->addWidget(tabs, 1);
  FAdjLifeExpectancy = NewCheck("lcbTresholdAdjLifeExpectancyOnRetireAgeChange",
                                "When Client's Retirement Age is Adjusted, Re-Calculate Life Expectancy");
  group->addWidget(FAdjLifeExpectancy);
  layout->addWidget(FAdjScenarioGroup, 1);
}

std::vector<int> TfrmBatchGapReportLayoutEditor::ChangeRecords(TBGOverChangeType aType) const {
  return FChangeGrids[static_cast<int>(aType)]->visibleRecords();
}

int TfrmBatchGapReportLayoutEditor::FocusedChangeRecord(TBGOverChangeType aType) const {
  const kui::GridView* grid = FChangeGrids[static_cast<int>(aType)];
  if (!grid->currentIndex().isValid()) return -1;
  const int record = grid->sourceRow(grid->currentIndex());
  return record < FChangeModels[static_cast<int>(aType)]->recordCount() ? record : -1;
}

void TfrmBatchGapReportLayoutEditor::ApplyChangeDefaults(TBGOverChangeType aType, int aRecord) {
  const int g = static_cast<int>(aType);
  kui::GridModel& model = *FChangeModels[g];
  if (aRecord < 0 || aRecord >= model.recordCount()) return;
  const TChangeDefaults& defaults = kPickedDefaults[g][ChangeField(model, aRecord)];
  const TQuiet quiet(FChangeQuiet);
  model.storeValue(aRecord, clmChangeValue, Variant(defaults.ChangeBy));
  model.storeValue(aRecord, clmChangeLimit, Variant(defaults.Limit));
}

void TfrmBatchGapReportLayoutEditor::InitNewChangeRow(TBGOverChangeType aType, int aRecord) {
  const int g = static_cast<int>(aType);
  kui::GridModel& model = *FChangeModels[g];
  if (aRecord < 0 || aRecord >= model.recordCount()) return;
  std::int64_t next = 0;
  bool any = false;
  for (int r = 0; r < model.recordCount(); ++r) {
    if (r == aRecord) continue;
    const std::int64_t order = VarToIntDef(model.value(r, clmChangeOrder), 0);
    next = any ? std::max(next, order) : order;
    any = true;
  }
  {
    const TQuiet quiet(FChangeQuiet);
    model.storeValue(aRecord, clmChangeOrder, Variant(any ? next + 1 : std::int64_t{1}));
    model.storeValue(aRecord, clmChangeField, Variant(std::int64_t{bgffcSocialSecurity}));
    model.storeValue(aRecord, clmChangeValue, Variant(10.0));
    model.storeValue(aRecord, clmChangeLimit, Variant(aType == bgoctOverFunded ? 50.0 : 100.0));
  }
  kui::GridView* grid = FChangeGrids[g];
  grid->setCurrentIndex(grid->viewIndex(aRecord, clmChangeField));
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::MoveChangeRow(TBGOverChangeType aType, int aDirection) {
  const int g = static_cast<int>(aType);
  kui::GridModel& model = *FChangeModels[g];
  const std::vector<int> records = ChangeRecords(aType);
  const int record = FocusedChangeRecord(aType);
  const auto at = std::find(records.begin(), records.end(), record);
  if (at == records.end()) return;
  const int position = static_cast<int>(at - records.begin()) + aDirection;
  if (position < 0 || position >= static_cast<int>(records.size())) return;
  const int other = records[static_cast<std::size_t>(position)];
  const Variant mine = model.value(record, clmChangeOrder);
  {
    const TQuiet quiet(FChangeQuiet);
    model.storeValue(record, clmChangeOrder, model.value(other, clmChangeOrder));
    model.storeValue(other, clmChangeOrder, mine);
  }
  FChangeGrids[g]->setCurrentIndex(FChangeGrids[g]->viewIndex(record, clmChangeField));
  DoChanged();
}

int TfrmBatchGapReportLayoutEditor::ChangeRowCount(TBGOverChangeType aType) const {
  return static_cast<int>(ChangeRecords(aType).size());
}

TfrmBatchGapReportLayoutEditor::TChangeRow TfrmBatchGapReportLayoutEditor::ChangeRow(TBGOverChangeType aType,
                                                                                    int aPosition) const {
  const std::vector<int> records = ChangeRecords(aType);
  const kui::GridModel& model = *FChangeModels[static_cast<int>(aType)];
  const int record = records.at(static_cast<std::size_t>(aPosition));
  return {ChangeField(model, record), CellNumber(model, record, clmChangeValue),
          CellNumber(model, record, clmChangeLimit), record};
}

void TfrmBatchGapReportLayoutEditor::LoadChangeSettings(const TBGFundingChangeOptions& aOptions) {
  FAllowAdjScenario->setChecked(aOptions.AllowAdjScenario);
  FNotateChanges->setChecked(aOptions.NotateChanges);
  FAdjLifeExpectancy->setChecked(aOptions.AdjLifeExpectancyOnRetireAgeChange);
  auto fill = [this](kui::GridModel& aModel, const auto& aChanges) {
    aModel.beginUpdate();
    aModel.clear();
    for (int i = 0; i < aChanges.Count(); ++i) {
      const auto* change = aChanges.Items(i);
      aModel.appendRecord({Variant(std::int64_t{static_cast<int>(change->ChangeField)}), Variant(change->ChangeValue),
                           Variant(change->ChangeLimit), Variant(std::int64_t{i})});
    }
    aModel.endUpdate();
  };
  fill(*FChangeModels[bgoctOverFunded], aOptions.OverFundedChanges());
  fill(*FChangeModels[bgoctUnderFunded], aOptions.UnderFundedChanges());
}

void TfrmBatchGapReportLayoutEditor::SaveChangeSettings(TBGFundingChangeOptions& aOptions) const {
  aOptions.AllowAdjScenario = FAllowAdjScenario->isChecked();
  aOptions.NotateChanges = FNotateChanges->isChecked();
  aOptions.AdjLifeExpectancyOnRetireAgeChange = FAdjLifeExpectancy->isChecked();
  aOptions.OverFundedChanges().Clear();
  for (int r = 0; r < ChangeRowCount(bgoctOverFunded); ++r) {
    const TChangeRow row = ChangeRow(bgoctOverFunded, r);
    aOptions.OverFundedChanges().Add(static_cast<TBGOverFundedChangeField>(row.Field), row.ChangeBy, row.Limit);
  }
  aOptions.UnderFundedChanges().Clear();
  for (int r = 0; r < ChangeRowCount(bgoctUnderFunded); ++r) {
    const TChangeRow row = ChangeRow(bgoctUnderFunded, r);
    aOptions.UnderFundedChanges().Add(static_cast<TBGUnderFundedChangeField>(row.Field), row.ChangeBy, row.Limit);
  }
}

void TfrmBatchGapReportLayoutEditor::UpdateChangeControls() {
  FAdjScenarioGroup->setEnabled(FAllowAdjScenario->isChecked());
  const bool specificAge = FLifeMethod->currentIndex() >= 0 && FLifeMethod->Value().toInt() == bplemSpecifyAge;
  if (specificAge && FAdjLifeExpectancy->isChecked()) {
    const TQuiet quiet(FLoading);
    FAdjLifeExpectancy->setChecked(false);
  }
  FAdjLifeExpectancy->setEnabled(!specificAge);
  for (TBGOverChangeType type : {bgoctOverFunded, bgoctUnderFunded}) {
    const int g = static_cast<int>(type);
    const std::vector<int> records = ChangeRecords(type);
    const auto at = std::find(records.begin(), records.end(), FocusedChangeRecord(type));
    const bool focused = at != records.end();
    FChangeUp[g]->setEnabled(focused && at != records.begin());
    FChangeDown[g]->setEnabled(focused && at + 1 != records.end());
  }
}

}  // namespace kivu
