#include "gap_core/scenarios/scenario_data_items.h"

#include <algorithm>

#include "shared/integer_list.h"
#include "shared/text_utils.h"

namespace kivu {

TScenarioDataItem::TScenarioDataItem(TRetireScenarioDataType aDataType, TScenarioDataItems* aValues, Variant aValue)
    : FDataType(aDataType), FValue(std::move(aValue)), FValues(aValues) {}

TScenarioDataItem::TScenarioDataItem(TRetireScenarioDataType aDataType, TScenarioDataItems* aValues, Variant aValue,
                                     int aActID)
    : FDataType(aDataType), FValue(std::move(aValue)), FActID(aActID), FItemType(sitAccount), FValues(aValues) {}

TScenarioDataItem::TScenarioDataItem(TRetireScenarioDataType aDataType, TScenarioDataItems* aValues, Variant aValue,
                                     std::string aPromptName, int aPlanID)
    : FPromptName(std::move(aPromptName)),
      FDataType(aDataType),
      FValue(std::move(aValue)),
      FPlanID(aPlanID),
      FItemType(sitCustomPrompt),
      FValues(aValues) {}

TScenarioDataItem::TScenarioDataItem(TRetireScenarioDataType aDataType, TScenarioDataItems* aValues,
                                     Currency aContribDollar, double aContribPercent,
                                     TCustomContribMethod aContribMethod, std::string aPromptName, int aPlanID)
    : FPromptName(std::move(aPromptName)),
      FDataType(aDataType),
      FValue(0),
      FPlanID(aPlanID),
      FItemType(sitCustomPrompt),
      FValues(aValues),
      FStoreContribInfo(true),
      FContribMethod(aContribMethod),
      FContribPercent(aContribPercent),
      FContribDollar(aContribDollar) {}

void TScenarioDataItem::SetContrib(Currency aDollar, double aPercent, TCustomContribMethod aMethod) {
  FContribDollar = aDollar;
  FContribPercent = aPercent;
  FContribMethod = aMethod;
}

bool SameScenarioItem(const TScenarioDataItem& a, const TScenarioDataItem& b) {
  return a.DataType() == b.DataType() && a.ItemType() == b.ItemType() && a.ActID() == b.ActID() &&
         a.PlanID() == b.PlanID() && a.PromptName() == b.PromptName() && a.Value() == b.Value() &&
         a.StoreContribInfo() == b.StoreContribInfo() && a.ContribMethod() == b.ContribMethod() &&
         a.ContribPercent() == b.ContribPercent() && a.ContribDollar() == b.ContribDollar();
}

bool SameScenarioItems(const TScenarioDataItems& a, const TScenarioDataItems& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 0; i < a.Count(); ++i)
    if (!SameScenarioItem(*a[i], *b[i])) return false;
  return true;
}

// ---- TScenarioDataItems ----

TScenarioDataItem* TScenarioDataItems::Add(TRetireScenarioDataType aDataType, const Variant& aValue) {
  if (TScenarioDataItem* item = ByType(aDataType, false)) {
    item->SetValue(aValue);
    return item;
  }
  return AddNew(aDataType, this, aValue);
}

TScenarioDataItem* TScenarioDataItems::Add(TRetireScenarioDataType aDataType, int aActID, const Variant& aValue) {
  if (TScenarioDataItem* item = ByType(aDataType, aActID, false)) {
    item->SetValue(aValue);
    return item;
  }
  return AddNew(aDataType, this, aValue, aActID);
}

TScenarioDataItem* TScenarioDataItems::Add(TRetireScenarioDataType aDataType, int aPlanID, const Variant& aValue,
                                           const std::string& aPromptName) {
  if (TScenarioDataItem* item = ByType(aDataType, aPlanID, false, aPromptName)) {
    item->SetValue(aValue);
    return item;
  }
  return AddNew(aDataType, this, aValue, aPromptName, aPlanID);
}

TScenarioDataItem* TScenarioDataItems::Add(TRetireScenarioDataType aDataType, int aPlanID, Currency aContribDollar,
                                           double aContribPercent, TCustomContribMethod aContribMethod,
                                           const std::string& aPromptName) {
  if (TScenarioDataItem* item = ByType(aDataType, aPlanID, false, aPromptName)) {
    item->SetContrib(aContribDollar, aContribPercent, aContribMethod);
    return item;
  }
  return AddNew(aDataType, this, aContribDollar, aContribPercent, aContribMethod, aPromptName, aPlanID);
}

TScenarioDataItem* TScenarioDataItems::ByType(TRetireScenarioDataType aDataType, bool aSearchDefaults) const {
  for (TScenarioDataItem* item : *this)
    if (item->ItemType() == sitStandard && item->DataType() == aDataType) return item;
  return aSearchDefaults && FDefaults ? FDefaults->ByType(aDataType, false) : nullptr;
}

TScenarioDataItem* TScenarioDataItems::ByType(TRetireScenarioDataType aDataType, int aActID,
                                              bool aSearchDefaults) const {
  for (TScenarioDataItem* item : *this)
    if (item->ItemType() == sitAccount && item->DataType() == aDataType && item->ActID() == aActID) return item;
  return aSearchDefaults && FDefaults ? FDefaults->ByType(aDataType, aActID, false) : nullptr;
}

TScenarioDataItem* TScenarioDataItems::ByType(TRetireScenarioDataType aDataType, int aPlanID, bool aSearchDefaults,
                                              std::string_view aPromptName) const {
  for (TScenarioDataItem* item : *this)
    if (item->ItemType() == sitCustomPrompt && item->DataType() == aDataType && item->PlanID() == aPlanID &&
        SameText(item->PromptName(), aPromptName))
      return item;
  return aSearchDefaults && FDefaults ? FDefaults->ByType(aDataType, aPlanID, false, aPromptName) : nullptr;
}

int TScenarioDataItems::CountByType(TRetireScenarioDataType aDataType) const {
  int count = 0;
  for (const TScenarioDataItem* item : *this)
    if (item->DataType() == aDataType) ++count;
  return count;
}

int TScenarioDataItems::IndexOfType(TRetireScenarioDataType aType) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->DataType() == aType) return i;
  return -1;
}

TScenarioDataItem* TScenarioDataItems::ByTypeAndIdex(TRetireScenarioDataType aDataType, int aIndex) const {
  int n = 0;
  for (TScenarioDataItem* item : *this)
    if (item->DataType() == aDataType && n++ == aIndex) return item;
  return nullptr;
}

bool TScenarioDataItems::DeleteByfType(TRetireScenarioDataType aDataType) {
  for (int i = Count() - 1; i >= 0; --i)
    if (Items(i)->DataType() == aDataType) {
      Delete(i);
      return true;
    }
  return false;
}

TRetireScenarioDataTypeSet TScenarioDataItems::DataChanges() const {
  TRetireScenarioDataTypeSet set;
  for (const TScenarioDataItem* item : *this) set.Include(item->DataType());
  return set;
}

TRetireScenarioDataTypeSet TScenarioDataItems::GetActDataChanges(int aActID,
                                                                 const TRetireScenarioDataTypeSet& aActSet) const {
  TRetireScenarioDataTypeSet set;
  for (const TScenarioDataItem* item : *this)
    if (item->ItemType() == sitAccount && item->ActID() == aActID && aActSet.Contains(item->DataType()))
      set.Include(item->DataType());
  return set;
}

void TScenarioDataItems::GetActIDsForDataTypes(const TRetireScenarioDataTypeSet& aDataTypes,
                                               TIntegerList& aActIds) const {
  for (const TScenarioDataItem* item : *this)
    if (aDataTypes.Contains(item->DataType()) && item->ActID() > 0) aActIds.Add(item->ActID());
}

// ---- TGapRetireScenarios ----

TRetireScenarioDataTypeSet TGapRetireScenarios::GetDataChanges(int aStartIdx) const {
  TRetireScenarioDataTypeSet set;
  for (std::size_t i = static_cast<std::size_t>(std::max(aStartIdx, 0)); i < size(); ++i) set += (*this)[i]->DataChanges();
  return set;
}

bool TGapRetireScenarios::GetHasDataChanges(int aStartIdx) const {
  for (std::size_t i = static_cast<std::size_t>(std::max(aStartIdx, 0)); i < size(); ++i)
    if (!(*this)[i]->IsEmpty()) return true;
  return false;
}

bool TGapRetireScenarios::HasChange(int aStartIdx, TRetireScenarioDataType aType, std::string_view aPromptName,
                                    int aPlanID) const {
  for (std::size_t i = static_cast<std::size_t>(std::max(aStartIdx, 0)); i < size(); ++i)
    if ((*this)[i]->TypeExists(aType, aPlanID, aPromptName)) return true;
  return false;
}

bool TGapRetireScenarios::HasChange(int aStartIdx, TRetireScenarioDataType aType, int aActID) const {
  for (std::size_t i = static_cast<std::size_t>(std::max(aStartIdx, 0)); i < size(); ++i)
    if ((*this)[i]->TypeExists(aType, aActID)) return true;
  return false;
}

}  // namespace kivu
