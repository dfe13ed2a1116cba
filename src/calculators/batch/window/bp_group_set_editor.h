#pragma once
// TfrmBatchGroupGroup ("Group Set Editor"): two lists of client groups, the
// ones not chosen (narrowed by a contains filter) and the ones chosen, with
// buttons, double clicks and drags between them. After it closes it holds
// the chosen group ids in the order of the right-hand list.
#include <QListWidget>
#include <vector>

#include "ui/framework/base_form.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace kivu {

// A list of the editor whose items come only from its partner list.
class TGroupSetListBox : public QListWidget {
  Q_OBJECT
public:
  explicit TGroupSetListBox(QWidget* aParent = nullptr);
  void SetPartner(TGroupSetListBox* aPartner) { FPartner = aPartner; }

signals:
  // The partner's selected items were dropped here.
  void droppedFromPartner();

protected:
  void dragEnterEvent(QDragEnterEvent* aEvent) override;
  void dragMoveEvent(QDragMoveEvent* aEvent) override;
  void dropEvent(QDropEvent* aEvent) override;

private:
  bool FromPartner(const QDropEvent& aEvent) const;
  TGroupSetListBox* FPartner = nullptr;
};

class TfrmBatchGroupGroup : public TKIVUBaseForm {
  Q_OBJECT
public:
  static constexpr int kHelpContext = 73600;
  explicit TfrmBatchGroupGroup(QWidget* aOwner = nullptr);

  // The groups chosen when the editor opens.
  void SetSelected(const std::vector<int>& aIDs) { FSelectedIds = aIDs; }
  // After the editor closed: the chosen ids in the right list's order.
  const std::vector<int>& SelectedIds() const { return FSelectedIds; }

  // The right list, in the table's order of the groups of SetSelected.
  void FillSelected();
  // The left list from GroupInfo: every group not on the right whose name
  // contains the filter text (case ignored).
  void FillUnselected();
  static void MoveSelectedItems(QListWidget& aFrom, QListWidget& aTo);
  static void MoveAllItems(QListWidget& aFrom, QListWidget& aTo);
  void UpdateButtons();
  void ClearFilter();

  QLineEdit* edtFilter() const { return FFilter; }
  QToolButton* btnClear() const { return FClear; }
  TGroupSetListBox* lbxUnselected() const { return FUnselected; }
  TGroupSetListBox* lbxSelected() const { return FSelected; }
  QToolButton* btnMoveRight() const { return FMoveRight; }
  QToolButton* btnMoveLeft() const { return FMoveLeft; }
  QToolButton* btnMoveAllLeft() const { return FMoveAllLeft; }
  QPushButton* btnOK() const { return FOK; }
  QPushButton* btnCancel() const { return FCancel; }

protected:
  void showEvent(QShowEvent* aEvent) override;
  void hideEvent(QHideEvent* aEvent) override;

private:
  void MoveRight();
  void MoveLeft();

  std::vector<int> FSelectedIds;
  bool FShown = false;
  QLineEdit* FFilter;
  QToolButton* FClear;
  TGroupSetListBox* FUnselected;
  TGroupSetListBox* FSelected;
  QToolButton* FMoveRight;
  QToolButton* FMoveLeft;
  QToolButton* FMoveAllLeft;
  QPushButton* FOK;
  QPushButton* FCancel;
};

}  // namespace kivu
