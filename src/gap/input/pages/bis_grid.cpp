#include "gap/input/pages/bis_grid.h"

#include <QVBoxLayout>
#include <cmath>

#include "db/access/db_dataset.h"
#include "shared/rtl/format.h"
#include "platform/griddata/db_record_set.h"
#include "ui/framework/de_styles.h"
#include "ui/framework/editor_repository.h"
#include "ui/grid/grid_footer.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_navigator.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

constexpr const char* kEditableDates = "edtrepDateEditable";
constexpr const char* kReadOnlyDates = "edtrepDateReadOnly";
constexpr const char* kPercent = "edtrptBISPercent";
constexpr const char* kPercentFormat = ",0.0000%;(,0.0000%)";
// The grid's height without rows: the header and this much.
constexpr int kEmptyGridRows = 30;

// Day 0 is the empty date.
std::optional<TDateTime> CellDateOf(const Variant& aValue) {
  if (aValue.IsEmpty() || aValue.IsNull()) return std::nullopt;
  const double day = aValue.ToDouble();
  if (day == 0) return std::nullopt;
  return std::floor(day);
}

std::optional<double> NumberOf(const Variant& aValue) {
  if (aValue.IsEmpty() || aValue.IsNull()) return std::nullopt;
  return aValue.ToDouble();
}

}  // namespace

TBISGrid::TBISGrid(QWidget* aParent, std::function<TBISGridDates()> aDates)
    : QWidget(aParent), FDates(std::move(aDates)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FView = new kui::GridView(this);
  FView->setObjectName(QStringLiteral("grdDBBIS"));
  layout->addWidget(FView);
  FRepository = new kui::EditorRepository(this);
  const TDateTime first = EncodeDate(1950, 1, 1);
  const TDateTime last = EncodeDate(2999, 12, 31);
  for (const char* name : {kEditableDates, kReadOnlyDates}) {
    kui::DateRepositoryItem* dates = FRepository->addDate(QString::fromUtf8(name));
    dates->Properties.MinDate = first;
    dates->Properties.MaxDate = last;
  }
  kui::SpinRepositoryItem* percent = FRepository->addSpin(QString::fromUtf8(kPercent));
  percent->Properties.IsInteger = false;
  percent->Properties.MinValue = 0;
  percent->Properties.DisplayFormat = kPercentFormat;
  FView->setRepository(FRepository);
  BuildColumns();
  FView->setFooterVisible(true);
  FView->setNavigatorButtons(true, true);
  FView->setEditing(true);
  connect(FView, &kui::GridView::recordInserted, this, [this](int aRow) { emit rowInserted(aRow); });
  connect(FView, &kui::GridView::focusedRowChanged, this, [this](int aRow) { emit focusedRowChanged(aRow); });
}

TBISGrid::~TBISGrid() {
  FView->setGridModel(nullptr);
  FModel.reset();
  FRecords.reset();
}

void TBISGrid::BuildColumns() {
  kui::GridColumns& columns = FView->columns();
  kui::GridColumn& id = columns.add("clmID", "ID");
  id.FieldName = "EMPLOYMENTHISTORY_ID";
  id.Visible = false;
  id.Hideable = false;

  const auto style = [](bool aError) -> const kui::TGridStyle* {
    kui::TdmDEStyles* styles = kui::GetDEStyles();
    return aError ? &styles->styContentEditableError : &styles->styContentEditable;
  };
  const auto dateColumn = [&](const char* aName, const char* aCaption, const char* aField) -> kui::GridColumn& {
    kui::GridColumn& c = columns.add(aName, aCaption);
    c.FieldName = aField;
    c.Kind = kui::CellKind::Date;
    c.ReadOnly = false;
    c.Sortable = false;
    c.Filterable = false;
    c.Width = 90;
    return c;
  };

  kui::GridColumn& start = dateColumn("clmStartDate", "Start Date", "STARTINGDATE");
  start.EditorItem = [](const kui::GridCell& aCell) {
    return QString::fromUtf8(aCell.Row == 0 ? kReadOnlyDates : kEditableDates);
  };
  start.CanEdit = [](const kui::GridCell& aCell) { return aCell.Row > 0; };
  start.DisplayText = [this](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Row != 0) return std::nullopt;
    const TDateTime first = Dates().FirstStart;
    return first > 0 ? QString::fromStdString(DateToStr(first)) : QString();
  };
  start.Style = [this, style](const kui::GridCell& aCell) -> const kui::TGridStyle* {
    return aCell.Row == 0 ? nullptr : style(StartCellInError(aCell.Row));
  };

  kui::GridColumn& end = dateColumn("clmEndDate", "End Date", "ENDINGDATE");
  end.EditorItem = [this](const kui::GridCell& aCell) {
    return QString::fromUtf8(aCell.Row + 1 == RowCount() ? kReadOnlyDates : kEditableDates);
  };
  end.CanEdit = [this](const kui::GridCell& aCell) { return aCell.Row + 1 < RowCount(); };
  end.DisplayText = [this](const kui::GridCell& aCell) -> std::optional<QString> {
    if (aCell.Row + 1 != RowCount()) return std::nullopt;
    return QStringLiteral("Retirement");
  };
  end.Style = [this, style](const kui::GridCell& aCell) -> const kui::TGridStyle* {
    return aCell.Row + 1 == RowCount() ? nullptr : style(EndCellInError(aCell.Row));
  };

  kui::GridColumn& percent = columns.add("clmPercent", "Percent");
  percent.FieldName = "PERCENTEMPLOYED";
  percent.Kind = kui::CellKind::Spin;
  percent.RepositoryItem = QString::fromUtf8(kPercent);
  percent.ReadOnly = false;
  percent.Sortable = false;
  percent.Filterable = false;
  percent.Alignment = Qt::AlignRight | Qt::AlignVCenter;

  kui::GridColumn& service = columns.add("clmCalculatedYOS", "Calculated YOS");
  service.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  service.Sortable = false;
  service.Filterable = false;
  service.Width = 110;
  service.DisplayText = [this](const kui::GridCell& aCell) -> std::optional<QString> {
    const TBISGridDates d = Dates();
    return QString::fromStdString(BISRowServiceText(Rows(), aCell.Row, d.DOE, d.RetireDate));
  };
  kui::Summary total;
  total.Kind = kui::SummaryKind::Custom;
  total.TextFunc = [this](const kui::GridColumn&, double) { return TotalText(); };
  service.Footer = total;
}

void TBISGrid::SetDataSet(TDBDataSet* aDataSet) {
  if (aDataSet == FDataSet) return;
  FView->setGridModel(nullptr);
  FModel.reset();
  FRecords.reset();
  FDataSet = aDataSet;
  if (!FDataSet) return;
  FRecords = std::make_unique<griddata::DBRecordSet>(*FDataSet);
  FModel = kui::GridModel::recordSet(*FRecords, FView->columns());
  FView->setGridModel(FModel.get());
  connect(FModel.get(), &kui::GridModel::cellEdited, this, [this](int aRow, int aColumn) { CellTyped(aRow, aColumn); });
  connect(FModel.get(), &QAbstractItemModel::rowsRemoved, this, [this] { emit rowDeleted(); });
}

std::vector<TBISRow> TBISGrid::Rows() const {
  std::vector<TBISRow> rows;
  if (!FRecords) return rows;
  const int start = FRecords->FindField("STARTINGDATE");
  const int end = FRecords->FindField("ENDINGDATE");
  const int percent = FRecords->FindField("PERCENTEMPLOYED");
  const int count = FRecords->RecordCount();
  rows.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    rows.push_back({CellDateOf(FRecords->Value(i, start)), CellDateOf(FRecords->Value(i, end)),
                    NumberOf(FRecords->Value(i, percent))});
  return rows;
}

int TBISGrid::RowCount() const { return FRecords ? FRecords->RecordCount() : 0; }

QString TBISGrid::CellText(int aRow, int aColumn) const {
  return FModel ? FModel->displayText(aRow, aColumn) : QString();
}

QString TBISGrid::TotalText() const {
  const TBISGridDates d = Dates();
  return QString::fromStdString(BISTotalServiceText(Rows(), d.DOE, d.RetireDate));
}

bool TBISGrid::StartCellInError(int aRow) const {
  const TBISGridDates d = Dates();
  return aRow > 0 && BISStartCellError(Rows(), aRow, d.DOE, d.RetireDate);
}

bool TBISGrid::EndCellInError(int aRow) const {
  const TBISGridDates d = Dates();
  return aRow + 1 < RowCount() && BISEndCellError(Rows(), aRow, d.FirstStart, d.RetireDate);
}

void TBISGrid::SetEditableDateRange(TDateTime aMin, TDateTime aMax) {
  kui::DateRepositoryItem* dates = FRepository->itemAs<kui::DateRepositoryItem>(QString::fromUtf8(kEditableDates));
  dates->Properties.MinDate = aMin;
  dates->Properties.MaxDate = aMax;
}

int TBISGrid::SizeToRows() {
  const int count = RowCount();
  FRowsShown = BISGridRowsShown(count);
  FView->setFixedHeight(count == 0 ? FView->heightForRows(0) + kEmptyGridRows : FView->heightForRows(FRowsShown));
  Repaint();
  return FRowsShown;
}

void TBISGrid::Repaint() {
  FView->viewport()->update();
  FView->footer()->update();
}

void TBISGrid::InsertAtFocusedRow() { FView->navigator()->insertButton()->click(); }

void TBISGrid::FocusRow(int aRow) {
  if (!FModel || aRow < 0 || aRow >= RowCount()) return;
  FView->setCurrentIndex(FView->viewIndex(aRow, FView->firstVisibleColumn()));
}

// A percent is never empty: clearing it keeps the stored one.
void TBISGrid::CellTyped(int aRow, int aColumn) {
  if (!FDataSet || FDataSet->State() == TDataSetState::dsBrowse) return;
  if (aColumn == kColPercent && FDataSet->FieldByName("PERCENTEMPLOYED").IsNull()) {
    FDataSet->Cancel();
    return;
  }
  FDataSet->Post();
  emit cellEdited(aRow, aColumn);
}

}  // namespace kivu
