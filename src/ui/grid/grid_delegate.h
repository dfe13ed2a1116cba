#pragma once
// Paints and edits the cells of a GridView: rows of one height, no focus
// frame while whole rows are selected, and editors from the editor items of
// the window's repository (a cell may choose its own item).
#include <QStyledItemDelegate>

namespace kivu::kui {

class GridView;

class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit GridDelegate(GridView& aView);
  QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
  void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
  QWidget* createEditor(QWidget* aParent, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
  void setEditorData(QWidget* aEditor, const QModelIndex& aIndex) const override;
  void setModelData(QWidget* aEditor, QAbstractItemModel* aModel, const QModelIndex& aIndex) const override;
  // The editor item name of a cell: the cell's choice, else the column's.
  QString editorItemName(const QModelIndex& aIndex) const;

private:
  GridView& FView;
};

}  // namespace kivu::kui
