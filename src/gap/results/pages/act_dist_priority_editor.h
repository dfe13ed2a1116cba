#pragma once
// The distribution priority editor: the order in which the projection draws
// money from the accounts in retirement, by mode one list of accounts, the
// four tax types per bracket threshold with their "Allow" checks, or the
// accounts per tax bracket. Rows are dragged within their group; the new
// order goes to the projection's distribution manager for the retirement
// year or, when changes after retirement are allowed, the year shown.
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "gap_core/results/act_dist_priority.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kivu {

class TRetireActDistMgr;
class TRetireCalcs;
class TframeActDistPriorityEditor;

// The editor's grid: a drop asks the editor, which rebuilds the rows itself.
class TActDistPriorityTree : public QTreeWidget {
  Q_OBJECT
public:
  explicit TActDistPriorityTree(TframeActDistPriorityEditor& aEditor);

protected:
  void mousePressEvent(QMouseEvent* aEvent) override;
  void dragMoveEvent(QDragMoveEvent* aEvent) override;
  void dropEvent(QDropEvent* aEvent) override;

private:
  int RowAt(const QPoint& aPos) const;
  TframeActDistPriorityEditor& FEditor;
};

class TframeActDistPriorityEditor : public QWidget {
  Q_OBJECT
public:
  TframeActDistPriorityEditor(QWidget* aOwner, TRetireCalcs* aRetireCalcs, bool aAdvanced);
  ~TframeActDistPriorityEditor() override;

  void UpdateDisplay();
  int DisplayYear() const { return FDisplayYear; }
  void SetDisplayYear(int aValue);
  int RetireYear() const { return FRetireYear; }
  void SetRetireYear(int aValue) { FRetireYear = aValue; }
  bool AllowPostRetireChanges() const { return FAllowPostRetireChanges; }
  void SetAllowPostRetireChanges(bool aValue);
  void BeginUpdate() { ++FUpdating; }
  void EndUpdate() { if (FUpdating > 0) --FUpdating; }
  bool IsUpdateLocked() const { return FUpdating > 0; }
  void SkinChanged();
  int RequiredWidth() const;
  // The year a change is written to (aWriting) or whose order is shown.
  int GetChangeYear(bool aWriting) const;

  // Fired after every change of an order or an allow flag.
  std::function<void(TframeActDistPriorityEditor*)> OnOrderChanged;

  // ---- The drag, as the grid reports it (row indexes in view order) ----
  void StartDrag(int aRow);
  bool CanDrop(int aRow) const;
  // Takes the drop of the dragged row onto aRow; false when refused.
  bool DropOn(int aRow);
  // The "Allow" check of a row changed (by account type).
  void AllowChanged(int aRow, bool aAllow);

  int Mode() const { return FMode; }
  const std::vector<TActDistPriorityRow>& Rows() const { return FRows; }
  TActDistPriorityTree* tblvwActs() const { return FTree; }
  QLabel* lblHeader() const { return FHeader; }
  QGroupBox* lgChangeYear() const { return FChangeGroup; }
  QRadioButton* lrbChangeAllYears() const { return FChangeAll; }
  QRadioButton* lrbChangeSelectedYear() const { return FChangeSelected; }
  QWidget* lgFooter() const { return FFooter; }
  QPushButton* btnClearActive() const { return FClearActive; }
  QPushButton* btnClearAll() const { return FClearAll; }
  QPushButton* btnClear() const { return FClear; }
  // The row's name shows the disabled style (the account does not draw from that bracket).
  bool NameDisabled(int aRow) const;

private:
  void UpdateHeader();
  void FillTree();
  void ClearCustomization();
  void ClearActiveCustomization();
  void FireOrderChanged();
  TRetireActDistMgr* DistMgr() const;

  TRetireCalcs* FRetireCalcs;
  bool FAdvanced;
  int FDisplayYear = 0;
  int FRetireYear = 0;
  bool FAllowPostRetireChanges = false;
  int FMode = 0;
  int FUpdating = 0;
  int FFilling = 0;
  int FDragRecordIdx = -1;
  int FDragRecordGroupID = -1;
  bool FAllowDrag = false;
  std::vector<TActDistPriorityRow> FRows;

  TActDistPriorityTree* FTree = nullptr;
  QLabel* FHeader = nullptr;
  QGroupBox* FChangeGroup = nullptr;
  QRadioButton* FChangeAll = nullptr;
  QRadioButton* FChangeSelected = nullptr;
  QWidget* FFooter = nullptr;
  QPushButton* FClearActive = nullptr;
  QPushButton* FClearAll = nullptr;
  QPushButton* FClear = nullptr;
};

}  // namespace kivu
