#include "ui/framework/drag_list_box.h"

#include <QDropEvent>
#include <algorithm>

namespace kivu::kui {

DragListBox::DragListBox(const QString& aGroup, QWidget* aParent) : QListWidget(aParent), FGroup(aGroup) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::MoveAction);
}

bool DragListBox::AcceptsFrom(const QWidget* aSource) const {
  if (aSource == this) return true;
  const auto* other = qobject_cast<const DragListBox*>(aSource);
  return other && !FGroup.isEmpty() && other->FGroup == FGroup;
}

int DragListBox::MoveSelectedTo(DragListBox& aTarget, int aRow) {
  QList<QListWidgetItem*> chosen = selectedItems();
  std::sort(chosen.begin(), chosen.end(), [this](QListWidgetItem* a, QListWidgetItem* b) { return row(a) < row(b); });
  if (chosen.isEmpty()) return 0;
  int at = aRow < 0 || aRow > aTarget.count() ? aTarget.count() : aRow;
  QList<QListWidgetItem*> moved;
  for (QListWidgetItem* item : chosen) {
    const int from = row(item);
    if (&aTarget == this && from < at) --at;  // taking it out shifts the place
    moved.append(takeItem(from));
  }
  aTarget.clearSelection();
  for (QListWidgetItem* item : moved) {
    aTarget.insertItem(at++, item);
    item->setSelected(true);
  }
  emit itemsMoved();
  if (&aTarget != this) emit aTarget.itemsMoved();
  return static_cast<int>(moved.size());
}

void DragListBox::dragEnterEvent(QDragEnterEvent* aEvent) {
  if (AcceptsFrom(qobject_cast<QWidget*>(aEvent->source()))) aEvent->acceptProposedAction();
  else aEvent->ignore();
}

void DragListBox::dragMoveEvent(QDragMoveEvent* aEvent) {
  if (AcceptsFrom(qobject_cast<QWidget*>(aEvent->source()))) aEvent->acceptProposedAction();
  else aEvent->ignore();
}

void DragListBox::dropEvent(QDropEvent* aEvent) {
  auto* source = qobject_cast<DragListBox*>(aEvent->source());
  if (!source || !AcceptsFrom(source)) {
    aEvent->ignore();
    return;
  }
  QListWidgetItem* under = itemAt(aEvent->position().toPoint());
  source->MoveSelectedTo(*this, under ? row(under) : -1);
  // The move is done here; Qt must not remove the items from the source again.
  aEvent->setDropAction(Qt::CopyAction);
  aEvent->accept();
}

}  // namespace kivu::kui
