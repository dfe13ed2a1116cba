#include "ui/grid/vertical_grid.h"

#include <QHeaderView>

#include "ui/grid/grid_model.h"

namespace kivu::kui {

VerticalGridModel::VerticalGridModel(GridModel& aSource, QObject* aParent) : QAbstractItemModel(aParent), FSource(aSource) {
  connect(&FSource, &QAbstractItemModel::modelReset, this, &VerticalGridModel::reset);
  connect(&FSource, &QAbstractItemModel::rowsInserted, this, &VerticalGridModel::reset);
  connect(&FSource, &QAbstractItemModel::rowsRemoved, this, &VerticalGridModel::reset);
  connect(&FSource, &QAbstractItemModel::dataChanged, this, [this] {
    if (columnCount() > 1) emit dataChanged(index(0, 1), index(rowCount() - 1, columnCount() - 1));
  });
}

void VerticalGridModel::reset() {
  beginResetModel();
  endResetModel();
}

int VerticalGridModel::addCategory(const QString& aCaption) {
  const int row = categoryCount();
  beginInsertRows({}, row, row);
  FCategories.push_back({aCaption, {}});
  endInsertRows();
  return row;
}

void VerticalGridModel::addRow(int aCategory, int aColumn) {
  if (aCategory < 0 || aCategory >= categoryCount()) return;
  auto& columns = FCategories[static_cast<size_t>(aCategory)].Columns;
  const int row = static_cast<int>(columns.size());
  beginInsertRows(index(aCategory, 0), row, row);
  columns.push_back(aColumn);
  endInsertRows();
}

// Category rows have the id 0; field rows the category number + 1.
QModelIndex VerticalGridModel::index(int aRow, int aColumn, const QModelIndex& aParent) const {
  if (aRow < 0 || aColumn < 0 || aColumn >= columnCount() || aRow >= rowCount(aParent)) return {};
  return createIndex(aRow, aColumn, aParent.isValid() ? quintptr(aParent.row() + 1) : quintptr(0));
}

QModelIndex VerticalGridModel::parent(const QModelIndex& aChild) const {
  if (!aChild.isValid() || aChild.internalId() == 0) return {};
  return createIndex(static_cast<int>(aChild.internalId() - 1), 0, quintptr(0));
}

int VerticalGridModel::rowCount(const QModelIndex& aParent) const {
  if (!aParent.isValid()) return categoryCount();
  if (aParent.internalId() != 0 || aParent.column() != 0) return 0;
  return static_cast<int>(FCategories[static_cast<size_t>(aParent.row())].Columns.size());
}

int VerticalGridModel::columnCount(const QModelIndex& /*aParent*/) const { return 1 + FSource.recordCount(); }

QVariant VerticalGridModel::data(const QModelIndex& aIndex, int aRole) const {
  if (!aIndex.isValid()) return {};
  if (aIndex.internalId() == 0) {
    return aRole == Qt::DisplayRole && aIndex.column() == 0 ? FCategories[static_cast<size_t>(aIndex.row())].Caption
                                                            : QVariant();
  }
  const int gridColumn = FCategories[aIndex.internalId() - 1].Columns[static_cast<size_t>(aIndex.row())];
  if (aIndex.column() == 0) return aRole == Qt::DisplayRole ? FSource.columns()[gridColumn].Caption : QVariant();
  return FSource.data(FSource.index(aIndex.column() - 1, gridColumn), aRole);
}

QVariant VerticalGridModel::headerData(int aSection, Qt::Orientation aOrientation, int aRole) const {
  if (aOrientation != Qt::Horizontal || aRole != Qt::DisplayRole) return {};
  return aSection == 0 ? QString() : QString::number(aSection);
}

VerticalGrid::VerticalGrid(GridModel& aSource, QWidget* aParent) : QTreeView(aParent), FModel(aSource) {
  setModel(&FModel);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  connect(&FModel, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& aParent, int aFirst) {
    if (!aParent.isValid()) setFirstColumnSpanned(aFirst, {}, true);
    expandAll();
  });
  connect(&FModel, &QAbstractItemModel::modelReset, this, [this] {
    for (int c = 0; c < FModel.categoryCount(); ++c) setFirstColumnSpanned(c, {}, true);
    expandAll();
    setValueWidth(FValueWidth);
  });
}

int VerticalGrid::addCategory(const QString& aCaption) { return FModel.addCategory(aCaption); }
void VerticalGrid::addRow(int aCategory, int aColumn) { FModel.addRow(aCategory, aColumn); }
void VerticalGrid::setRowHeaderWidth(int aWidth) { header()->resizeSection(0, aWidth); }

void VerticalGrid::setValueWidth(int aWidth) {
  FValueWidth = aWidth;
  for (int c = 1; c < FModel.columnCount(); ++c) header()->resizeSection(c, aWidth);
}

}  // namespace kivu::kui
