#include "calculators/batch/model/bp_group_sets.h"

#include <algorithm>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

bool HasID(const std::vector<int>& aIds, int aID) { return std::find(aIds.begin(), aIds.end(), aID) != aIds.end(); }

}  // namespace

void ReadClientGroupRows(TDBAccess& aDB, TKIVUGroups& aGroups) {
  aGroups.Clear();
  auto tx = aDB.CreateTransaction(true);
  auto c = aDB.CreateCursor(tx.get(), "select Group_Id,Group_Name,Group_Date from GroupInfo");
  for (c->Open(); !c->Eof(); c->Next())
    aGroups.Add(static_cast<int>(c->Fields(0).AsInteger()), c->Fields(1).AsString(),
                c->Fields(2).IsNull() ? 0 : c->Fields(2).AsDateTime());
  c.reset();
  tx->Commit();
}

int TGroupedItem::NumericID() const {
  int value = 0;
  return TryStrToInt(ID, value) ? value : 0;
}

bool SameIdSet(const std::vector<int>& a, const std::vector<int>& b) {
  if (a.empty() && b.empty()) return false;
  return std::all_of(a.begin(), a.end(), [&](int id) { return HasID(b, id); }) &&
         std::all_of(b.begin(), b.end(), [&](int id) { return HasID(a, id); });
}

std::string GroupSetName(const std::vector<int>& aIds, const TKIVUGroups& aGroups) {
  std::string name;
  for (const TKIVUGroup* group : aGroups) {
    if (!HasID(aIds, group->ID())) continue;
    if (!name.empty()) name += ", ";
    name += group->Name();
  }
  return name;
}

void TBPGroupSets::Delete(int aIndex) { FItems.erase(FItems.begin() + aIndex); }

int TBPGroupSets::IndexOfGroupSet(const std::vector<int>& aIds) const {
  for (int i = 0; i < Count(); ++i)
    if (SameIdSet(FItems[static_cast<std::size_t>(i)].GroupIds, aIds)) return i;
  return -1;
}

int TBPGroupSets::IndexOfSetID(int aSetID) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)].NumericID() == aSetID) return i;
  return -1;
}

int TBPGroupSets::NextID() const {
  int next = kFirstGroupSetID;
  for (const TGroupedItem& item : FItems) next = std::max(next, item.NumericID() + 1);
  return next;
}

bool TBPGroupSets::AddGroupSet(const std::vector<int>& aIds, const TKIVUGroups& aGroups) {
  if (aIds.size() < 2 || IndexOfGroupSet(aIds) >= 0) return false;
  FItems.push_back({std::to_string(NextID()), GroupSetName(aIds, aGroups), aIds});
  return true;
}

void TBPGroupSets::CleanGroupSets(const TKIVUGroups& aGroups, int& aLookupValue) {
  for (TGroupedItem& item : FItems) {
    std::erase_if(item.GroupIds, [&](int id) { return aGroups.ByID(id) == nullptr; });
    item.Name = GroupSetName(item.GroupIds, aGroups);
  }
  std::vector<bool> removed(FItems.size(), false);
  for (std::size_t j = 0; j < FItems.size(); ++j)
    for (std::size_t i = 0; i < j; ++i)
      if (SameIdSet(FItems[i].GroupIds, FItems[j].GroupIds)) {
        removed[j] = true;
        if (aLookupValue == FItems[j].NumericID()) aLookupValue = FItems[i].NumericID();
        break;
      }
  for (std::size_t j = 0; j < FItems.size(); ++j)
    if (!removed[j] && FItems[j].GroupIds.size() == 1) {
      removed[j] = true;
      if (aLookupValue == FItems[j].NumericID()) aLookupValue = FItems[j].GroupIds.front();
    }
  for (std::size_t j = FItems.size(); j-- > 0;)
    if (removed[j]) FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(j));
}

std::vector<std::vector<int>> TBPGroupSets::IdLists() const {
  std::vector<std::vector<int>> lists;
  for (const TGroupedItem& item : FItems) lists.push_back(item.GroupIds);
  return lists;
}

void TBPGroupChoice::Load(const std::vector<std::vector<int>>& aGroupLists, const std::vector<int>& aGroupIDs,
                          const TKIVUGroups& aGroups) {
  FSets.Clear();
  for (const std::vector<int>& ids : aGroupLists) FSets.AddGroupSet(ids, aGroups);
  FSets.AddGroupSet(aGroupIDs, aGroups);
  int lookup = 0;
  FSets.CleanGroupSets(aGroups, lookup);
  FGroupIDs = aGroupIDs;
}

const std::vector<int>& TBPGroupChoice::SelectedGroupIDs(int aLookupValue) {
  if (!IsGroupSetID(aLookupValue)) {
    FGroupIDs = {aLookupValue};
  } else {
    const int index = FSets.IndexOfSetID(aLookupValue);
    if (index >= 0 && !SameIdSet(FSets.Items(index).GroupIds, FGroupIDs)) FGroupIDs = FSets.Items(index).GroupIds;
  }
  return FGroupIDs;
}

void TBPGroupChoice::GroupSelectionChanged(int aLookupValue) {
  FGroupIDs.clear();
  if (IsGroupSetID(aLookupValue)) {
    const int index = FSets.IndexOfSetID(aLookupValue);
    if (index >= 0) FGroupIDs = FSets.Items(index).GroupIds;
  } else if (aLookupValue > 0) {
    FGroupIDs = {aLookupValue};
  }
  if (FGroupIDs.empty() && FSets.Count() > 0) FGroupIDs = FSets.Items(0).GroupIds;
}

int TBPGroupChoice::LookupValueForIDs() const {
  const int index = FSets.IndexOfGroupSet(FGroupIDs);
  if (index >= 0) return FSets.Items(index).NumericID();
  return FGroupIDs.empty() ? 0 : FGroupIDs.front();
}

int TBPGroupChoice::ChooseGroups(const std::vector<int>& aIDs, const TKIVUGroups& aGroups) {
  FGroupIDs = aIDs;
  FSets.AddGroupSet(FGroupIDs, aGroups);
  return LookupValueForIDs();
}

int TBPGroupChoice::DeleteGroupSet(int aLookupValue) {
  const int index = IsGroupSetID(aLookupValue) ? FSets.IndexOfSetID(aLookupValue) : -1;
  if (index < 0) return aLookupValue;
  const std::vector<int> ids = FSets.Items(index).GroupIds;
  FSets.Delete(index);
  return ids.empty() ? 0 : ids.front();
}

}  // namespace kivu
