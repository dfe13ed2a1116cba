#pragma once
// Bands of a banded view: a tree of captioned groups over the columns. A
// band's own visibility is set by code; it shows only while its parents
// show. UpdateVisibility applies the layout rule: a bottom band is visible
// only with a visible column, and a parent band only with a visible child.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace kivu::kui {

class GridColumn;

class GridBand {
public:
  explicit GridBand(QString aCaption = {}, GridBand* aParent = nullptr);
  ~GridBand();
  GridBand(const GridBand&) = delete;
  GridBand& operator=(const GridBand&) = delete;

  GridBand* addBand(const QString& aCaption);
  const QString& caption() const { return FCaption; }
  void setCaption(const QString& aCaption) { FCaption = aCaption; }
  bool isVisible() const { return FVisible; }
  void setVisible(bool aVisible) { FVisible = aVisible; }
  // Visible, and every parent too.
  bool isShown() const;
  GridBand* parent() const { return FParent; }
  std::vector<GridBand*> children() const;
  bool isBottom() const { return FChildren.empty(); }
  int depth() const;  // the root is 0
  int index() const;  // among its siblings
  // Moves the band among its siblings (clamped).
  void moveTo(int aPosition);

  // Puts the column at the end of this band (out of any band it was in).
  void addColumn(GridColumn& aColumn);
  void removeColumn(GridColumn& aColumn);
  void moveColumn(GridColumn& aColumn, int aPosition);
  const std::vector<GridColumn*>& columns() const { return FColumns; }
  bool hasVisibleColumn() const;

  // The child of that caption (case ignored); nullptr when none.
  GridBand* child(const QString& aCaption) const;
  // Down the captions from this band (case ignored); nullptr when a step is missing.
  GridBand* find(const QStringList& aPath) const;
  // The captions from below the root to this band.
  QStringList path() const;
  // Every band below this one, depth first.
  void collectBands(std::vector<GridBand*>& aBands) const;
  // Columns in display order: the band's own, then its children's.
  void collectColumns(std::vector<GridColumn*>& aColumns) const;

  // The layout rule, applied to every band below this one.
  void updateVisibility();

private:
  QString FCaption;
  GridBand* FParent;
  bool FVisible = true;
  std::vector<std::unique_ptr<GridBand>> FChildren;
  std::vector<GridColumn*> FColumns;
};

}  // namespace kivu::kui
