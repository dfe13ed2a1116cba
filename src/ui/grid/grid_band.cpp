#include "ui/grid/grid_band.h"

#include <algorithm>

#include "ui/grid/grid_column.h"

namespace kivu::kui {

GridBand::GridBand(QString aCaption, GridBand* aParent) : FCaption(std::move(aCaption)), FParent(aParent) {}

GridBand::~GridBand() {
  for (GridColumn* c : FColumns) c->Band = nullptr;
}

GridBand* GridBand::addBand(const QString& aCaption) {
  FChildren.push_back(std::make_unique<GridBand>(aCaption, this));
  return FChildren.back().get();
}

bool GridBand::isShown() const {
  for (const GridBand* b = this; b; b = b->FParent) {
    if (!b->FVisible) return false;
  }
  return true;
}

std::vector<GridBand*> GridBand::children() const {
  std::vector<GridBand*> result;
  for (const auto& c : FChildren) result.push_back(c.get());
  return result;
}

int GridBand::depth() const {
  int d = 0;
  for (const GridBand* b = FParent; b; b = b->FParent) ++d;
  return d;
}

int GridBand::index() const {
  if (!FParent) return 0;
  const auto& siblings = FParent->FChildren;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GridBand::moveTo(int aPosition) {
  if (!FParent) return;
  auto& siblings = FParent->FChildren;
  const int from = index();
  const int to = std::clamp(aPosition, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto self = std::move(siblings[static_cast<size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

void GridBand::addColumn(GridColumn& aColumn) {
  if (aColumn.Band) aColumn.Band->removeColumn(aColumn);
  FColumns.push_back(&aColumn);
  aColumn.Band = this;
}

void GridBand::removeColumn(GridColumn& aColumn) {
  std::erase(FColumns, &aColumn);
  if (aColumn.Band == this) aColumn.Band = nullptr;
}

void GridBand::moveColumn(GridColumn& aColumn, int aPosition) {
  auto it = std::find(FColumns.begin(), FColumns.end(), &aColumn);
  if (it == FColumns.end()) return;
  FColumns.erase(it);
  const int to = std::clamp(aPosition, 0, static_cast<int>(FColumns.size()));
  FColumns.insert(FColumns.begin() + to, &aColumn);
}

bool GridBand::hasVisibleColumn() const {
  return std::any_of(FColumns.begin(), FColumns.end(), [](const GridColumn* c) { return c->Visible; });
}

GridBand* GridBand::child(const QString& aCaption) const {
  for (const auto& c : FChildren) {
    if (c->FCaption.compare(aCaption, Qt::CaseInsensitive) == 0) return c.get();
  }
  return nullptr;
}

GridBand* GridBand::find(const QStringList& aPath) const {
  const GridBand* band = this;
  for (const QString& caption : aPath) {
    band = band->child(caption);
    if (!band) return nullptr;
  }
  return const_cast<GridBand*>(band);
}

QStringList GridBand::path() const {
  QStringList result;
  for (const GridBand* b = this; b && b->FParent; b = b->FParent) result.prepend(b->FCaption);
  return result;
}

void GridBand::collectBands(std::vector<GridBand*>& aBands) const {
  for (const auto& c : FChildren) {
    aBands.push_back(c.get());
    c->collectBands(aBands);
  }
}

void GridBand::collectColumns(std::vector<GridColumn*>& aColumns) const {
  aColumns.insert(aColumns.end(), FColumns.begin(), FColumns.end());
  for (const auto& c : FChildren) c->collectColumns(aColumns);
}

void GridBand::updateVisibility() {
  std::vector<GridBand*> bands;
  collectBands(bands);
  for (GridBand* b : bands) b->FVisible = true;
  for (GridBand* b : bands) {
    if (b->isBottom()) b->FVisible = b->hasVisibleColumn();
  }
  // Parents hide, level by level, until nothing changes.
  for (bool changed = true; changed;) {
    changed = false;
    for (GridBand* b : bands) {
      if (!b->FVisible || b->isBottom()) continue;
      const bool anyChild = std::any_of(b->FChildren.begin(), b->FChildren.end(),
                                        [](const auto& c) { return c->FVisible; });
      if (!anyChild) {
        b->FVisible = false;
        changed = true;
      }
    }
  }
}

}  // namespace kivu::kui
