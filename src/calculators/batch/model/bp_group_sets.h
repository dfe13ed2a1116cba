#pragma once
// Sets of client groups for a batch run by client group. The Batch
// Processing window's group lookup lists every client group and then the
// sets the adviser made of several groups; a lookup value of 1,000,000 or
// more names a set, anything below one client group. The sets live while
// the window is open and are stored as id lists in the batch settings.
#include <string>
#include <vector>

#include "shared/client_groups.h"

namespace kivu {

class TDBAccess;

inline constexpr int kFirstGroupSetID = 1000000;
inline bool IsGroupSetID(int aLookupValue) { return aLookupValue >= kFirstGroupSetID; }

// Every row of GroupInfo (id, name, date) in the table's order, read in one
// read-only transaction.
void ReadClientGroupRows(TDBAccess& aDB, TKIVUGroups& aGroups);

// One set of client groups.
struct TGroupedItem {
  std::string ID;  // the set's lookup value as text
  // The names of its groups joined by ", " in the table's order.
  std::string Name;
  std::vector<int> GroupIds;  // in the order they were chosen
  int NumericID() const;
};

// Every id of one is in the other and back; two empty lists are not the same.
bool SameIdSet(const std::vector<int>& a, const std::vector<int>& b);
// The names of the groups among the ids, in the order of aGroups, joined by ", ".
std::string GroupSetName(const std::vector<int>& aIds, const TKIVUGroups& aGroups);

class TBPGroupSets {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TGroupedItem& Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }
  void Delete(int aIndex);
  // The first set with the same ids; -1 when none.
  int IndexOfGroupSet(const std::vector<int>& aIds) const;
  // The first set of that lookup value; -1 when none.
  int IndexOfSetID(int aSetID) const;
  // Two or more ids that no set has yet make a new set (true); one id or a
  // known set add nothing.
  bool AddGroupSet(const std::vector<int>& aIds, const TKIVUGroups& aGroups);
  // One above the highest id in use, at least 1,000,000: an id taken from
  // the count of sets would repeat a live set's after a delete.
  int NextID() const;
  // Keeps only the groups that still exist, renames the sets, then removes
  // a set equal to an earlier one and a set left with one group; a set left
  // with none stays, unnamed. A lookup value naming a removed set moves to
  // the earlier equal set or to the one group.
  void CleanGroupSets(const TKIVUGroups& aGroups, int& aLookupValue);
  // The ids of every set, in list order (for the batch settings).
  std::vector<std::vector<int>> IdLists() const;

private:
  std::vector<TGroupedItem> FItems;
};

// The group choice of the window: the sets and the ids chosen, brought in
// line with the value the lookup shows.
class TBPGroupChoice {
public:
  TBPGroupSets& Sets() { return FSets; }
  const TBPGroupSets& Sets() const { return FSets; }
  const std::vector<int>& GroupIDs() const { return FGroupIDs; }
  void SetGroupIDs(const std::vector<int>& aIDs) { FGroupIDs = aIDs; }

  // The stored sets and then the stored choice become sets, which are then
  // cleaned; the choice becomes the stored ids.
  void Load(const std::vector<std::vector<int>>& aGroupLists, const std::vector<int>& aGroupIDs,
            const TKIVUGroups& aGroups);
  // The ids of the choice after following the lookup: a group makes the
  // choice that one group (an empty lookup counts as 0); a set makes it the
  // set's ids; a value that names no set leaves it.
  const std::vector<int>& SelectedGroupIDs(int aLookupValue);
  // The user chose aLookupValue: the choice becomes the set's ids or the one
  // group; without either, the first set's ids when there are sets.
  void GroupSelectionChanged(int aLookupValue);
  // What the lookup shows for the choice: the set with the same ids, else
  // the first id, else 0 (empty).
  int LookupValueForIDs() const;
  // The editor chose aIDs (not empty): they become the choice, and a set
  // when two or more. Returns the lookup value to show.
  int ChooseGroups(const std::vector<int>& aIDs, const TKIVUGroups& aGroups);
  // Removes the set the lookup shows; returns the lookup value to show (its
  // first group, 0 for a set without groups), or aLookupValue unchanged
  // when it names no set.
  int DeleteGroupSet(int aLookupValue);

private:
  TBPGroupSets FSets;
  std::vector<int> FGroupIDs;
};

}  // namespace kivu
