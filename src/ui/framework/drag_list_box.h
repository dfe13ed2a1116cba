#pragma once
// List boxes whose items the user selects several at a time and drags to
// another place in the same list or into a list of the same group.
#include <QListWidget>
#include <QString>

namespace kivu::kui {

class DragListBox : public QListWidget {
  Q_OBJECT
public:
  // Lists of one group take each other's items; a list of no group only its own.
  explicit DragListBox(const QString& aGroup = {}, QWidget* aParent = nullptr);
  const QString& Group() const { return FGroup; }
  bool AcceptsFrom(const QWidget* aSource) const;

  // Moves the selected items, in list order, to the row of the target (its
  // end for -1); they stay selected there. Returns how many moved.
  int MoveSelectedTo(DragListBox& aTarget, int aRow);

signals:
  // Items came in or left by a move (the source and the target both say so).
  void itemsMoved();

protected:
  void dragEnterEvent(QDragEnterEvent* aEvent) override;
  void dragMoveEvent(QDragMoveEvent* aEvent) override;
  void dropEvent(QDropEvent* aEvent) override;

private:
  QString FGroup;
};

}  // namespace kivu::kui
