#include "ui/grid/grid_name_filter.h"

#include <QItemSelectionModel>
#include <algorithm>

#include "shared/text_utils.h"
#include "ui/grid/grid_view.h"

namespace kivu {

griddata::FilterNode BeginsWithFilter(const std::vector<std::pair<std::string, std::string>>& aColumnTexts) {
  std::vector<griddata::FilterNode> conditions;
  for (const auto& [column, text] : aColumnTexts) {
    if (Trim(text).empty()) continue;
    conditions.push_back(griddata::FilterNode::List(
        griddata::FilterJoin::And, {griddata::FilterNode::Condition(column, griddata::FilterOp::BeginsWith, Variant(text))},
        "\"" + text + "*\""));
  }
  return griddata::FilterNode::List(griddata::FilterJoin::And, std::move(conditions));
}

std::string BeginsWithText(const griddata::FilterNode& aFilter, const std::string& aColumn) {
  const griddata::FilterNode* condition = griddata::FindColumnCondition(aFilter, aColumn);
  return condition ? AssignVarStr(condition->Value) : std::string();
}

void FocusGridRow(kui::GridView& aGrid, int aRow) {
  QAbstractItemModel* model = aGrid.model();
  if (!model) return;
  const int rows = model->rowCount();
  if (rows == 0) return;
  if (aRow < 0 || aRow >= rows) aRow = 0;
  const QModelIndex current = aGrid.currentIndex();
  const int column = current.isValid() ? current.column() : std::max(0, aGrid.firstVisibleColumn());
  const QModelIndex index = model->index(aRow, column);
  aGrid.setCurrentIndex(index);
  aGrid.scrollTo(index);
}

bool MoveGridByKey(kui::GridView& aGrid, int aKey) {
  QAbstractItemModel* model = aGrid.model();
  const int rows = model ? model->rowCount() : 0;
  const int current = aGrid.currentIndex().isValid() ? aGrid.currentIndex().row() : -1;
  const int page = std::max(1, aGrid.viewport()->height() / std::max(1, aGrid.rowHeight()));
  int target = current;
  switch (aKey) {
    case Qt::Key_Down: target = current + 1; break;
    case Qt::Key_Up: target = current - 1; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = rows - 1; break;
    case Qt::Key_PageDown: target = current + page; break;
    case Qt::Key_PageUp: target = current - page; break;
    default: return false;
  }
  if (rows > 0) FocusGridRow(aGrid, std::clamp(target, 0, rows - 1));
  return true;
}

}  // namespace kivu
