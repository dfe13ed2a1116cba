#include "ui/grid/grid_column.h"

#include "ui/grid/grid_model.h"

namespace kivu::kui {

Variant GridCell::ValueOf(int aColumn) const { return Model ? Model->value(Row, aColumn) : Variant(); }

GridColumn& GridColumns::add(const QString& aName, const QString& aCaption) {
  auto column = std::make_unique<GridColumn>();
  column->Name = aName;
  column->Caption = aCaption;
  column->Item = static_cast<griddata::ItemHandle>(FColumns.size());
  column->FIndex = static_cast<int>(FColumns.size());
  FColumns.push_back(std::move(column));
  return *FColumns.back();
}

GridColumn* GridColumns::byName(const QString& aName) const {
  for (const auto& c : FColumns) {
    if (c->Name.compare(aName, Qt::CaseInsensitive) == 0) return c.get();
  }
  return nullptr;
}

}  // namespace kivu::kui
