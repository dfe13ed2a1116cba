#include "ui/grid/grid_model.h"

#include <QBrush>
#include <QDate>
#include <QFont>
#include <cmath>

#include "platform/griddata/cell_text.h"
#include "ui/framework/de_styles.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/editor_repository.h"

namespace kivu::kui {

namespace {
const QDate kDayZero(1899, 12, 30);
}

GridModel::GridModel(Feed aFeed, GridColumns& aColumns) : FFeed(aFeed), FColumns(aColumns) {}

std::unique_ptr<GridModel> GridModel::provider(griddata::GridDataSource& aSource, GridColumns& aColumns,
                                               int aMasterIndex) {
  std::unique_ptr<GridModel> model(new GridModel(Feed::Provider, aColumns));
  model->FSource = &aSource;
  model->FMasterIndex = aMasterIndex;
  model->readCount();
  GridModel* self = model.get();
  model->FListenerToken = aSource.AddDataChangedListener([self] { self->sourceChanged(); });
  return model;
}

std::unique_ptr<GridModel> GridModel::unbound(GridColumns& aColumns) {
  return std::unique_ptr<GridModel>(new GridModel(Feed::Unbound, aColumns));
}

std::unique_ptr<GridModel> GridModel::recordSet(griddata::GridRecordSet& aRecords, GridColumns& aColumns) {
  std::unique_ptr<GridModel> model(new GridModel(Feed::RecordSet, aColumns));
  model->FRecords = &aRecords;
  model->FCachedCount = aRecords.RecordCount();
  GridModel* self = model.get();
  model->FListenerToken = aRecords.AddResetListener([self] { self->recordsReset(); });
  model->FRecordToken = aRecords.AddRecordListener([self](int aRecord) { self->recordChanged(aRecord); });
  return model;
}

GridModel::~GridModel() {
  if (FSource) FSource->RemoveDataChangedListener(FListenerToken);
  if (FRecords) {
    FRecords->RemoveListener(FListenerToken);
    FRecords->RemoveListener(FRecordToken);
  }
}

// ---- values ----

int GridModel::recordCount() const {
  switch (FFeed) {
    case Feed::Provider:
    case Feed::RecordSet: return FCachedCount;
    case Feed::Unbound: return static_cast<int>(FRows.size());
  }
  return 0;
}

int GridModel::fieldOf(int aColumn) const {
  if (!FRecords || aColumn < 0 || aColumn >= FColumns.count()) return -1;
  return FRecords->FindField(FColumns[aColumn].FieldName);
}

Variant GridModel::value(int aRow, int aColumn) const {
  if (aRow < 0 || aRow >= recordCount() || aColumn < 0 || aColumn >= FColumns.count()) return {};
  switch (FFeed) {
    case Feed::Provider: {
      // A source that answers fewer records than it announced gives empty
      // cells: the rows it still has are asked, nothing beyond them.
      griddata::MasterRecordScope master(*FSource, FMasterIndex);
      if (aRow >= FSource->RecordCount()) return {};
      return FSource->GetValue(FSource->GetRecordHandle(aRow), FSource->GetItemHandle(static_cast<int>(FColumns[aColumn].Item)));
    }
    case Feed::Unbound: {
      const auto& row = FRows[static_cast<size_t>(aRow)];
      return aColumn < static_cast<int>(row.size()) ? row[static_cast<size_t>(aColumn)] : Variant();
    }
    case Feed::RecordSet: return FRecords->Value(aRow, fieldOf(aColumn));
  }
  return {};
}

GridCell GridModel::cell(int aRow, int aColumn) const {
  GridCell c;
  c.Model = this;
  c.Row = aRow;
  c.Column = aColumn;
  c.Value = value(aRow, aColumn);
  return c;
}

std::string GridModel::displayFormat(int aColumn) const {
  const GridColumn& column = FColumns[aColumn];
  if (!column.DisplayFormat.empty() || !FRepository || column.RepositoryItem.isEmpty()) return column.DisplayFormat;
  QObject* item = FRepository->findChild<QObject*>(column.RepositoryItem, Qt::FindDirectChildrenOnly);
  if (auto* c = qobject_cast<CurrencyRepositoryItem*>(item)) return c->Properties.DisplayFormat;
  if (auto* s = qobject_cast<SpinRepositoryItem*>(item)) return s->Properties.DisplayFormat;
  return {};
}

QString GridModel::displayText(int aRow, int aColumn) const {
  if (aColumn < 0 || aColumn >= FColumns.count() || isNewItemRow(aRow)) return {};
  const GridColumn& column = FColumns[aColumn];
  const GridCell c = cell(aRow, aColumn);
  if (column.DisplayText) {
    if (auto text = column.DisplayText(c)) return *text;
  }
  if (column.Kind == CellKind::Check) return {};
  // A cell edited by a fixed list shows the text of the value's choice.
  if (FRepository && !column.RepositoryItem.isEmpty()) {
    if (auto* choices = qobject_cast<ChoiceListRepositoryItem*>(
            FRepository->findChild<QObject*>(column.RepositoryItem, Qt::FindDirectChildrenOnly))) {
      const QVariant shown = toQVariant(c.Value);
      for (const ChoiceItem& choice : choices->Items)
        if (choice.Value == shown) return choice.Text;
      return {};
    }
  }
  return QString::fromStdString(griddata::CellText(c.Value, displayFormat(aColumn)));
}

bool GridModel::canEdit(int aRow, int aColumn) const {
  if (aColumn < 0 || aColumn >= FColumns.count()) return false;
  const GridColumn& column = FColumns[aColumn];
  if (column.ReadOnly) return false;
  if (FFeed == Feed::RecordSet && fieldOf(aColumn) < 0) return false;
  if (isNewItemRow(aRow)) return true;  // the feed is asked to add the record when a value comes
  if (aRow < 0 || aRow >= recordCount()) return false;
  return !column.CanEdit || column.CanEdit(cell(aRow, aColumn));
}

bool GridModel::appendForNewItemRow() {
  if (FFeed == Feed::Provider) {
    // Whether a source adds the record is known only afterwards.
    FOwnChange = true;
    bool added = false;
    try {
      griddata::MasterRecordScope master(*FSource, FMasterIndex);
      added = FSource->AppendRecord();
    } catch (...) {
      FOwnChange = false;
      throw;
    }
    FOwnChange = false;
    if (added) resetAll();
    return added;
  }
  const int row = recordCount();
  beginInsertRows({}, row, row);
  FOwnChange = true;
  try {
    if (FFeed == Feed::Unbound) FRows.emplace_back(static_cast<size_t>(FColumns.count()));
    else FRecords->InsertRecord(FRecords->RecordCount());
  } catch (...) {
    FOwnChange = false;
    endInsertRows();
    resetAll();
    throw;
  }
  FOwnChange = false;
  if (FRecords) FCachedCount = FRecords->RecordCount();
  endInsertRows();
  return true;
}

bool GridModel::setValue(int aRow, int aColumn, const Variant& aValue) {
  if (!canEdit(aRow, aColumn)) return false;
  if (isNewItemRow(aRow) && !appendForNewItemRow()) return false;
  return writeValue(aRow, aColumn, aValue);
}

bool GridModel::storeValue(int aRow, int aColumn, const Variant& aValue) {
  if (aRow < 0 || aRow >= recordCount() || aColumn < 0 || aColumn >= FColumns.count()) return false;
  if (FFeed == Feed::RecordSet && fieldOf(aColumn) < 0) return false;
  return writeValue(aRow, aColumn, aValue);
}

bool GridModel::writeValue(int aRow, int aColumn, const Variant& aValue) {
  bool taken = false;
  switch (FFeed) {
    case Feed::Provider: {
      griddata::MasterRecordScope master(*FSource, FMasterIndex);
      taken = FSource->SetValue(FSource->GetRecordHandle(aRow),
                                FSource->GetItemHandle(static_cast<int>(FColumns[aColumn].Item)), aValue);
      break;
    }
    case Feed::Unbound: {
      auto& row = FRows[static_cast<size_t>(aRow)];
      if (static_cast<int>(row.size()) < FColumns.count()) row.resize(static_cast<size_t>(FColumns.count()));
      row[static_cast<size_t>(aColumn)] = aValue;
      taken = true;
      break;
    }
    case Feed::RecordSet:
      FRecords->SetValue(aRow, fieldOf(aColumn), aValue);
      taken = true;
      break;
  }
  if (!taken) return false;
  if (aRow < recordCount()) emitRowChanged(aRow);
  emit cellEdited(aRow, aColumn);
  return true;
}

void GridModel::emitRowChanged(int aRow) {
  if (FColumns.count() == 0) return;
  emit dataChanged(index(aRow, 0), index(aRow, FColumns.count() - 1));
}

void GridModel::setNewItemRow(bool aOn) {
  if (aOn == FNewItemRow) return;
  const int row = recordCount();
  if (aOn) {
    beginInsertRows({}, row, row);
    FNewItemRow = true;
    endInsertRows();
  } else {
    beginRemoveRows({}, row, row);
    FNewItemRow = false;
    endRemoveRows();
  }
}

// ---- navigator ----

bool GridModel::canInsert() const {
  switch (FFeed) {
    case Feed::Provider: return false;  // a source adds records only at the end, through the new-item row
    case Feed::Unbound:
    case Feed::RecordSet: return true;
  }
  return false;
}

bool GridModel::canDelete() const { return true; }

bool GridModel::insertRecord(int aBefore) {
  if (FFeed == Feed::Provider) return FNewItemRow && appendForNewItemRow();
  const int at = std::clamp(aBefore, 0, recordCount());
  beginInsertRows({}, at, at);
  FOwnChange = true;
  try {
    if (FFeed == Feed::Unbound) FRows.insert(FRows.begin() + at, std::vector<Variant>(static_cast<size_t>(FColumns.count())));
    else FRecords->InsertRecord(at);
  } catch (...) {
    FOwnChange = false;
    endInsertRows();
    resetAll();
    throw;
  }
  FOwnChange = false;
  if (FRecords) FCachedCount = FRecords->RecordCount();
  endInsertRows();
  return true;
}

bool GridModel::deleteRecord(int aRow) {
  if (aRow < 0 || aRow >= recordCount()) return false;
  if (FFeed == Feed::Provider) {
    griddata::MasterRecordScope master(*FSource, FMasterIndex);
    FOwnChange = true;
    bool deleted = false;
    try {
      deleted = FSource->DeleteRecord(aRow);
    } catch (...) {
      FOwnChange = false;
      throw;
    }
    FOwnChange = false;
    if (deleted) resetAll();
    return deleted;
  }
  beginRemoveRows({}, aRow, aRow);
  FOwnChange = true;
  try {
    if (FFeed == Feed::Unbound) FRows.erase(FRows.begin() + aRow);
    else FRecords->DeleteRecord(aRow);
  } catch (...) {
    FOwnChange = false;
    endRemoveRows();
    resetAll();
    throw;
  }
  FOwnChange = false;
  if (FRecords) FCachedCount = FRecords->RecordCount();
  endRemoveRows();
  return true;
}

// ---- unbound rows ----

int GridModel::appendRecord(std::vector<Variant> aValues) {
  aValues.resize(static_cast<size_t>(FColumns.count()));
  const int row = static_cast<int>(FRows.size());
  if (FUpdateDepth == 0) beginInsertRows({}, row, row);
  FRows.push_back(std::move(aValues));
  if (FUpdateDepth == 0) endInsertRows();
  return row;
}

void GridModel::clear() {
  if (FUpdateDepth == 0) beginResetModel();
  FRows.clear();
  if (FUpdateDepth == 0) endResetModel();
}

void GridModel::beginUpdate() {
  if (FUpdateDepth++ == 0) beginResetModel();
}

void GridModel::endUpdate() {
  if (FUpdateDepth > 0 && --FUpdateDepth == 0) endResetModel();
}

// ---- notices ----

void GridModel::readCount() {
  if (FSource) {
    griddata::MasterRecordScope master(*FSource, FMasterIndex);
    FCachedCount = std::max(0, FSource->RecordCount());
  } else if (FRecords) {
    FCachedCount = FRecords->RecordCount();
  }
}

void GridModel::resetAll() {
  beginResetModel();
  readCount();
  endResetModel();
}

void GridModel::sourceChanged() {
  if (!FOwnChange) resetAll();
}

// The same number of records: the values changed, the rows stay (so does
// the view's current row). Otherwise the records are read afresh.
void GridModel::recordsReset() {
  if (FOwnChange) return;
  if (FCachedCount == FRecords->RecordCount() && FCachedCount > 0 && FColumns.count() > 0) {
    emit dataChanged(index(0, 0), index(FCachedCount - 1, FColumns.count() - 1));
    return;
  }
  resetAll();
}

void GridModel::recordChanged(int aRecord) {
  if (FOwnChange || aRecord < 0 || aRecord >= recordCount()) return;
  emitRowChanged(aRecord);
}

void GridModel::setMasterRecordIndex(int aIndex) {
  if (aIndex == FMasterIndex) return;
  beginResetModel();
  FMasterIndex = aIndex;
  readCount();
  endResetModel();
}

void GridModel::columnsChanged() {
  beginResetModel();
  for (auto& row : FRows) row.resize(static_cast<size_t>(FColumns.count()));
  endResetModel();
}

double GridModel::columnSum(int aColumn) const {
  double sum = 0;
  for (int r = 0; r < recordCount(); ++r) {
    const Variant v = value(r, aColumn);
    if (v.IsNumeric() && v.Kind() != Variant::vkBoolean) sum += v.ToDouble();
  }
  return sum;
}

int GridModel::columnValueCount(int aColumn) const {
  int count = 0;
  for (int r = 0; r < recordCount(); ++r) {
    const Variant v = value(r, aColumn);
    if (!v.IsEmpty() && !v.IsNull()) ++count;
  }
  return count;
}

// ---- QAbstractItemModel ----

QModelIndex GridModel::index(int aRow, int aColumn, const QModelIndex& aParent) const {
  if (aParent.isValid() || aRow < 0 || aColumn < 0 || aRow >= rowCount() || aColumn >= columnCount()) return {};
  return createIndex(aRow, aColumn);
}

QModelIndex GridModel::parent(const QModelIndex& /*aChild*/) const { return {}; }

int GridModel::rowCount(const QModelIndex& aParent) const {
  if (aParent.isValid()) return 0;
  return recordCount() + (FNewItemRow ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : FColumns.count(); }

QVariant GridModel::data(const QModelIndex& aIndex, int aRole) const {
  if (!aIndex.isValid() || aIndex.model() != this) return {};
  const int row = aIndex.row();
  const int col = aIndex.column();
  const GridColumn& column = FColumns[col];
  switch (aRole) {
    case Qt::DisplayRole: return displayText(row, col);
    case Qt::EditRole: return toQVariant(value(row, col));
    case ValueRole: return QVariant::fromValue(value(row, col));
    case Qt::TextAlignmentRole: return QVariant::fromValue(column.Alignment);
    case Qt::CheckStateRole:
      if (column.Kind != CellKind::Check || isNewItemRow(row)) return {};
      return VarToBoolDef(value(row, col), false) ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      if (!column.Style || isNewItemRow(row)) return {};
      const TGridStyle* style = column.Style(cell(row, col));
      if (!style) return {};
      if (aRole == Qt::FontRole) return style->FontAssigned ? QVariant(style->Font) : QVariant();
      const QColor& color = aRole == Qt::BackgroundRole ? style->Color : style->TextColor;
      return color.isValid() ? QVariant(QBrush(color)) : QVariant();
    }
    default: return {};
  }
}

bool GridModel::setData(const QModelIndex& aIndex, const QVariant& aValue, int aRole) {
  if (!aIndex.isValid() || aIndex.model() != this) return false;
  const GridColumn& column = FColumns[aIndex.column()];
  Variant value;
  if (aRole == Qt::CheckStateRole) {
    if (column.Kind != CellKind::Check) return false;
    value = Variant(aValue.toInt() == Qt::Checked);
  } else if (aRole == Qt::EditRole || aRole == ValueRole) {
    value = fromQVariant(aValue, column.Kind);
  } else {
    return false;
  }
  return setValue(aIndex.row(), aIndex.column(), value);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& aIndex) const {
  if (!aIndex.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  if (canEdit(aIndex.row(), aIndex.column())) {
    f |= FColumns[aIndex.column()].Kind == CellKind::Check ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
  }
  return f;
}

QVariant GridModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
  if (aOrientation != Qt::Horizontal || aSection < 0 || aSection >= FColumns.count()) return {};
  if (aRole == Qt::DisplayRole) return FColumns[aSection].Caption;
  if (aRole == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignHCenter | Qt::AlignBottom);
  return {};
}

QVariant GridModel::toQVariant(const Variant& aValue) {
  switch (aValue.Kind()) {
    case Variant::vkEmpty:
    case Variant::vkNull: return {};
    case Variant::vkBoolean: return aValue.AsBoolean();
    case Variant::vkInteger: return static_cast<qlonglong>(aValue.AsInteger());
    case Variant::vkDouble: return aValue.AsDouble();
    case Variant::vkCurrency: return aValue.AsCurrency().ToDouble();
    case Variant::vkDate: return kDayZero.addDays(static_cast<qint64>(std::floor(aValue.AsDate())));
    case Variant::vkString: return QString::fromStdString(aValue.AsString());
  }
  return {};
}

Variant GridModel::fromQVariant(const QVariant& aValue, CellKind aKind) {
  if (aValue.metaType() == QMetaType::fromType<Variant>()) return aValue.value<Variant>();
  if (!aValue.isValid() || aValue.isNull()) return Variant::Null();
  switch (aKind) {
    case CellKind::Check: return Variant(aValue.toBool());
    case CellKind::Currency: return Variant(Currency(aValue.toDouble()));
    case CellKind::Spin:
    case CellKind::Percent: return Variant(aValue.toDouble());
    case CellKind::Date:
      if (aValue.canConvert<QDate>() && aValue.toDate().isValid()) {
        return Variant::FromDate(static_cast<double>(kDayZero.daysTo(aValue.toDate())));
      }
      return Variant::FromDate(aValue.toDouble());
    case CellKind::Text: break;
  }
  switch (aValue.metaType().id()) {
    case QMetaType::Bool: return Variant(aValue.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return Variant(static_cast<std::int64_t>(aValue.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return Variant(aValue.toDouble());
    default: return Variant(aValue.toString().toStdString());
  }
}

}  // namespace kivu::kui
