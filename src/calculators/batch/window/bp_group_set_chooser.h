#pragma once
// TBPGroupSetChooser: the Batch Processing window's client group lookup
// lcbGroup, listing every client group (name and date) and then the group
// sets, with its EDIT button (and Ctrl+Enter) that opens the Group Set
// Editor and its DELETE button, shown while a set is chosen, that removes
// the set. It keeps the sets while the window is open; the batch settings
// keep them as id lists.
#include <QWidget>
#include <string>
#include <vector>

#include "calculators/batch/model/bp_group_sets.h"

class QComboBox;
class QStandardItemModel;
class QToolButton;
class QTreeView;

namespace kivu {

class TBPLayoutConfig;
class TMemIniFile;

class TBPGroupSetChooser : public QWidget {
  Q_OBJECT
public:
  enum TColumn { clmName, clmDate, kColumnCount };
  static constexpr const char* kSection = "TfrmChildBatchPaycheck";
  static constexpr const char* kControlName = "lcbGroup";

  explicit TBPGroupSetChooser(QWidget* aParent = nullptr);
  ~TBPGroupSetChooser() override;

  // The stored sets and choice (GroupLists, GroupIDs) become the sets,
  // cleaned against GroupInfo; the lookup is filled and shows the choice.
  void LoadFromConfig(const TBPLayoutConfig& aConfig);
  // GroupLists = every set's ids, GroupIDs = SelectedGroupIDs, GroupID = the lookup value.
  void SaveToConfig(TBPLayoutConfig& aConfig);

  // The same, one value at a time.
  void SetGroupLists(const std::vector<std::vector<int>>& aLists, const std::vector<int>& aGroupIDs);
  std::vector<std::vector<int>> GroupLists() const { return FChoice.Sets().IdLists(); }
  // The ids of the choice, brought in line with the lookup.
  std::vector<int> SelectedGroupIDs();
  // The lookup's value: a group id, a set's id (1,000,000 and up), 0 when empty.
  int GroupID() const;
  // Shows that group or set (empty when the list has no such row).
  void SetGroupID(int aValue);

  // Refills the lookup from GroupInfo and the sets, keeping what it shows
  // (also when the client groups of the database changed).
  void FillGroupList();
  // Shows the set with the choice's ids, else its first group, else nothing.
  void SelectGroupFromIDs();
  // The Group Set Editor on the present choice; OK with groups chosen makes
  // them the choice (and a set when several).
  void EditGroupSet();
  // Removes the set the lookup shows; the lookup then shows its first group.
  void DeleteGroupSet();

  // The lookup columns' sort order: 0 none, 1 ascending, 2 descending.
  int ColumnSortOrder(int aColumn) const;
  void SetColumnSortOrder(int aColumn, int aOrder);
  // Under "lcbGroup_ClmSortOrder_<column>" in the window's section; a
  // missing key keeps the order, a value outside 0 to 2 gives 0.
  void LoadSortOrders(const TMemIniFile& aIni);
  void StoreSortOrders(TMemIniFile& aIni) const;
  static std::string SortOrderKey(int aColumn);

  const TBPGroupChoice& Choice() const { return FChoice; }
  QComboBox* lcbGroup() const { return FLookup; }
  QTreeView* LookupView() const { return FView; }
  QToolButton* EditButton() const { return FEditBtn; }
  QToolButton* DeleteButton() const { return FGroupDeleteBtn; }

signals:
  // The user chose another group or set, or edited or deleted a set.
  void selectionChanged();

protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void LookupChanged();
  void ApplySortOrders();
  void UpdateDeleteButton();
  void ReadGroups(TKIVUGroups& aGroups) const;

  int FLoading = 0;
  TBPGroupChoice FChoice;
  int FSortOrders[kColumnCount] = {0, 2};
  QComboBox* FLookup;
  QTreeView* FView;
  QStandardItemModel* FRows;
  QToolButton* FEditBtn;
  QToolButton* FGroupDeleteBtn;
};

}  // namespace kivu
