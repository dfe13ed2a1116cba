#pragma once
// Plan groups and state items: the records of a plan container's optional
// "PGrp" and "Stat" sections, which let a plan chooser show a tree of states
// and groups.
#include <memory>
#include <string>
#include <vector>

#include "model/plan_enums.h"
#include "plans/plan_name_list.h"

namespace kivu {

class TByteReader;
class TByteWriter;

class TPensionPlanGroup {
public:
  TPensionPlanGroup() = default;
  TPensionPlanGroup(TGroupItemType aItemType, int aPensionGroupID, int aStateID, int aParentGroupID,
                    const std::string& aName, const std::string& aSubLevelCaption);

  // Whether this group sits under aParentGroupID in state aStateID; IDs of 0
  // or less on both sides count as "none" and match each other.
  bool IsChildrGroup(int aStateID, int aParentGroupID) const;

  // The group record: tags 1 to 5, ended by 0.
  void LoadFromStream(TByteReader& aReader);
  void SaveToStream(TByteWriter& aWriter) const;

  int PensionGroupID() const { return FPensionGroupID; }
  int StateID() const { return FStateID; }
  int ParentGroupID() const { return FParentGroupID; }
  const std::string& Name() const { return FName; }
  const std::string& SubLevelCaption() const { return FSubLevelCaption; }
  TGroupItemType ItemType() const { return FItemType; }
  const std::string& PlanName() const { return FPlanName; }

private:
  int FPensionGroupID = 0;
  int FStateID = 0;
  int FParentGroupID = 0;
  std::string FName;
  std::string FSubLevelCaption;
  TGroupItemType FItemType = gitGroup;
  std::string FPlanName;
};

class TPensionPlanGroups {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TPensionPlanGroup* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)).get(); }
  void Clear() { FItems.clear(); }
  void Add(std::unique_ptr<TPensionPlanGroup> aGroup) { FItems.push_back(std::move(aGroup)); }
  TPensionPlanGroup* Add(TGroupItemType aItemType, int aPensionGroupID, int aStateID, int aParentGroupID,
                         const std::string& aName, const std::string& aDescrip);
  TPensionPlanGroup* GetByID(int aPensionGroupID) const;
  bool GetIDExists(int aID) const { return GetByID(aID) != nullptr; }
  // Walks the groups from the last to the first and appends every group that
  // IsChildrGroup(aStateID, aParentGroupID) accepts. The state comes first
  // here, as in IsChildrGroup itself.
  void GetChildren(int aStateID, int aParentGroupID, TNamedIDList& aNames) const;

private:
  std::vector<std::unique_ptr<TPensionPlanGroup>> FItems;
};

class TStateItem {
public:
  TStateItem() = default;
  TStateItem(int aStateId, const std::string& aName, const std::string& aSubGroupCaption)
      : FStateId(aStateId), FName(aName), FSubGroupCaption(aSubGroupCaption) {}

  // The state record: tags 1 to 3, ended by 0.
  void LoadFromStream(TByteReader& aReader);
  void SaveToStream(TByteWriter& aWriter) const;

  int StateId() const { return FStateId; }
  const std::string& Name() const { return FName; }
  const std::string& SubGroupCaption() const { return FSubGroupCaption; }

private:
  int FStateId = 0;
  std::string FName;
  std::string FSubGroupCaption;
};

class TStateItems {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TStateItem* Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)).get(); }
  void Clear() { FItems.clear(); }
  void Add(std::unique_ptr<TStateItem> aItem) { FItems.push_back(std::move(aItem)); }

private:
  std::vector<std::unique_ptr<TStateItem>> FItems;
};

}  // namespace kivu
