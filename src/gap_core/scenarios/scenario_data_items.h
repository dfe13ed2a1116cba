#pragma once
// The overrides of one what-if scenario. A list holds items, each a value for
// one data type, keyed by the type alone, by type and account ID, or by type,
// plan ID and custom prompt name (case ignored). The default data ("Current
// Scenario") holds every current value; a scenario's list holds only where it
// differs and may fall back to the default data in lookups.
#include <string>
#include <string_view>
#include <vector>

#include "gap_core/scenarios/scenario_data_types.h"
#include "plans/custom/custom_prompt_enums.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"
#include "shared/variant.h"

namespace kivu {

class TIntegerList;
class TScenarioDataItems;

inline constexpr char STR_CURRENT_SCENARIO[] = "Current Scenario";

class TScenarioDataItem {
public:
  // Standard: keyed by the data type.
  TScenarioDataItem(TRetireScenarioDataType aDataType, TScenarioDataItems* aValues, Variant aValue);
  // Per account.
  TScenarioDataItem(TRetireScenarioDataType aDataType, TScenarioDataItems* aValues, Variant aValue, int aActID);
  // A custom prompt's value.
  TScenarioDataItem(TRetireScenarioDataType aDataType, TScenarioDataItems* aValues, Variant aValue,
                    std::string aPromptName, int aPlanID);
  // A contribution prompt's method, percent and dollars; the value is 0.
  TScenarioDataItem(TRetireScenarioDataType aDataType, TScenarioDataItems* aValues, Currency aContribDollar,
                    double aContribPercent, TCustomContribMethod aContribMethod, std::string aPromptName,
                    int aPlanID);

  const std::string& PromptName() const { return FPromptName; }
  TRetireScenarioDataType DataType() const { return FDataType; }
  const Variant& Value() const { return FValue; }
  void SetValue(Variant aValue) { FValue = std::move(aValue); }
  int ActID() const { return FActID; }
  int PlanID() const { return FPlanID; }
  TScenarioItemType ItemType() const { return FItemType; }
  TScenarioDataItems* Values() const { return FValues; }
  bool StoreContribInfo() const { return FStoreContribInfo; }
  TCustomContribMethod ContribMethod() const { return FContribMethod; }
  double ContribPercent() const { return FContribPercent; }
  Currency ContribDollar() const { return FContribDollar; }
  void SetContrib(Currency aDollar, double aPercent, TCustomContribMethod aMethod);

  TClientSpouse ClientSpouse() const { return ScenarioDataPerson(FDataType); }
  TRetireScenarioDataKind DataKind() const { return ScenarioDataKind(FDataType); }
  void ChangeDataType1(TRetireScenarioDataType aNewDataType) { FDataType = aNewDataType; }

private:
  std::string FPromptName;
  TRetireScenarioDataType FDataType;
  Variant FValue;
  int FActID = -1;
  int FPlanID = 0;
  TScenarioItemType FItemType = sitStandard;
  TScenarioDataItems* FValues;
  bool FStoreContribInfo = false;
  TCustomContribMethod FContribMethod = ccmPercent;
  double FContribPercent = 0;
  Currency FContribDollar;
};

// Same key, shape, value and contribution (the owner and the list's name aside).
bool SameScenarioItem(const TScenarioDataItem& a, const TScenarioDataItem& b);

class TScenarioDataItems : public TOwnedList<TScenarioDataItem> {
public:
  // aDefaults (not owned, may be null): where lookups fall back.
  explicit TScenarioDataItems(std::string aName = {}, const TScenarioDataItems* aDefaults = nullptr)
      : FName(std::move(aName)), FDefaults(aDefaults) {}
  // Items point back to their list, so a list stays where it was made.
  TScenarioDataItems(TScenarioDataItems&&) = delete;
  TScenarioDataItems& operator=(TScenarioDataItems&&) = delete;

  const std::string& Name() const { return FName; }
  void SetName(std::string aName) { FName = std::move(aName); }
  const TScenarioDataItems* Defaults() const { return FDefaults; }
  void SetDefaults(const TScenarioDataItems* aDefaults) { FDefaults = aDefaults; }

  // Each replaces the value of this list's item of the same shape and key
  // (never one of the defaults), or appends a new item; returns the item.
  TScenarioDataItem* Add(TRetireScenarioDataType aDataType, const Variant& aValue);
  TScenarioDataItem* Add(TRetireScenarioDataType aDataType, int aActID, const Variant& aValue);
  TScenarioDataItem* Add(TRetireScenarioDataType aDataType, int aPlanID, const Variant& aValue,
                         const std::string& aPromptName);
  // The contribution form replaces method, percent and dollars only.
  TScenarioDataItem* Add(TRetireScenarioDataType aDataType, int aPlanID, Currency aContribDollar,
                         double aContribPercent, TCustomContribMethod aContribMethod, const std::string& aPromptName);

  // The first item of the shape and key; with aSearchDefaults the default
  // data is asked when this list has none (no further fallback). Null when
  // nothing is found.
  TScenarioDataItem* ByType(TRetireScenarioDataType aDataType, bool aSearchDefaults) const;
  TScenarioDataItem* ByType(TRetireScenarioDataType aDataType, int aActID, bool aSearchDefaults) const;
  TScenarioDataItem* ByType(TRetireScenarioDataType aDataType, int aPlanID, bool aSearchDefaults,
                            std::string_view aPromptName) const;
  bool TypeExists(TRetireScenarioDataType aDataType) const { return ByType(aDataType, false) != nullptr; }
  bool TypeExists(TRetireScenarioDataType aDataType, int aActID) const {
    return ByType(aDataType, aActID, false) != nullptr;
  }
  bool TypeExists(TRetireScenarioDataType aDataType, int aPlanID, std::string_view aPromptName) const {
    return ByType(aDataType, aPlanID, false, aPromptName) != nullptr;
  }

  // Items of the type, of any shape.
  int CountByType(TRetireScenarioDataType aDataType) const;
  int IndexOfType(TRetireScenarioDataType aType) const;
  // The aIndex-th (from 0) item of the type, or null.
  TScenarioDataItem* ByTypeAndIdex(TRetireScenarioDataType aDataType, int aIndex) const;
  // Deletes the last item of the type; whether there was one.
  bool DeleteByfType(TRetireScenarioDataType aDataType);

  TRetireScenarioDataTypeSet DataChanges() const;
  // The types of the account's items that are in aActSet.
  TRetireScenarioDataTypeSet GetActDataChanges(int aActID, const TRetireScenarioDataTypeSet& aActSet) const;
  bool HasActData(int aActID, const TRetireScenarioDataTypeSet& aActTypes) const {
    return !GetActDataChanges(aActID, aActTypes).IsEmpty();
  }
  // Adds the account ID (above 0) of every item whose type is in aDataTypes.
  void GetActIDsForDataTypes(const TRetireScenarioDataTypeSet& aDataTypes, TIntegerList& aActIds) const;

  // The stored text of the list (one INI value) and back. LoadFromStr raises
  // EKIVUException for an unsupported version and EConvertError for a bad
  // escape, leaving the list empty; malformed lines are skipped.
  std::string SaveToStr() const;
  void LoadFromStr(const std::string& aStr);
  // The stored text with the escaping undone (hint and trace log).
  std::string CommaText21() const;

private:
  std::string FName;
  const TScenarioDataItems* FDefaults;
};

// Same items in the same order.
bool SameScenarioItems(const TScenarioDataItems& a, const TScenarioDataItems& b);

// The default data followed by the scenarios, as printing hands them on
// (the lists are not owned).
class TGapRetireScenarios : public std::vector<const TScenarioDataItems*> {
public:
  // The types of the lists from aStartIdx on; empty past the end.
  TRetireScenarioDataTypeSet GetDataChanges(int aStartIdx) const;
  bool GetHasDataChanges(int aStartIdx) const;
  bool HasChange(int aStartIdx, TRetireScenarioDataType aType, std::string_view aPromptName, int aPlanID) const;
  bool HasChange(int aStartIdx, TRetireScenarioDataType aType, int aActID) const;
};

}  // namespace kivu
