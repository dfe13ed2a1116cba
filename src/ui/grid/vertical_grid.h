#pragma once
// A vertical grid: one column per record, one row per grid column, the
// rows under their categories, a row header column. It shows a GridModel
// through a transposing model; rows may be added at run time.
#include <QAbstractItemModel>
#include <QString>
#include <QTreeView>
#include <vector>

namespace kivu::kui {

class GridModel;

class VerticalGridModel : public QAbstractItemModel {
  Q_OBJECT
public:
  explicit VerticalGridModel(GridModel& aSource, QObject* aParent = nullptr);
  int addCategory(const QString& aCaption);
  // A row showing the grid column aColumn under the category.
  void addRow(int aCategory, int aColumn);
  int categoryCount() const { return static_cast<int>(FCategories.size()); }

  QModelIndex index(int aRow, int aColumn, const QModelIndex& aParent = {}) const override;
  QModelIndex parent(const QModelIndex& aChild) const override;
  int rowCount(const QModelIndex& aParent = {}) const override;
  int columnCount(const QModelIndex& aParent = {}) const override;
  QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
  QVariant headerData(int aSection, Qt::Orientation aOrientation, int aRole = Qt::DisplayRole) const override;

private:
  struct Category {
    QString Caption;
    std::vector<int> Columns;
  };
  void reset();
  GridModel& FSource;
  std::vector<Category> FCategories;
};

class VerticalGrid : public QTreeView {
  Q_OBJECT
public:
  explicit VerticalGrid(GridModel& aSource, QWidget* aParent = nullptr);
  VerticalGridModel& gridModel() { return FModel; }
  int addCategory(const QString& aCaption);
  void addRow(int aCategory, int aColumn);
  void setRowHeaderWidth(int aWidth);
  void setValueWidth(int aWidth);

private:
  VerticalGridModel FModel;
  int FValueWidth = 100;
};

}  // namespace kivu::kui
