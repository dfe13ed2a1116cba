#pragma once
// The small button bar under a data grid: insert a record before the
// focused one, delete the focused record. Only the buttons asked for show.
#include <QToolButton>
#include <QWidget>

namespace kivu::kui {

class GridView;

class GridNavigator : public QWidget {
  Q_OBJECT
public:
  explicit GridNavigator(GridView& aView);
  void setButtons(bool aInsert, bool aDelete);
  QToolButton* insertButton() const { return FInsert; }
  QToolButton* deleteButton() const { return FDelete; }
  int barHeight() const;

private:
  void insertClicked();
  void deleteClicked();
  GridView& FView;
  QToolButton* FInsert;
  QToolButton* FDelete;
};

}  // namespace kivu::kui
