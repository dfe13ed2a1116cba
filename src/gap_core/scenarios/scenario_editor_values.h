#pragma once
// What the scenario editor's editors hold, by data type: a number, a choice
// or nothing (an empty editor). The data types carry the person and the
// account, so one value per type describes every editor of the window.
#include <map>
#include <optional>

#include "gap_core/scenarios/scenario_data_types.h"

namespace kivu {

class TScenarioEditorValues {
public:
  void Set(TRetireScenarioDataType aType, std::optional<double> aValue) {
    if (aValue) FValues[aType] = *aValue;
    else FValues.erase(aType);
  }
  std::optional<double> Get(TRetireScenarioDataType aType) const {
    const auto found = FValues.find(aType);
    return found == FValues.end() ? std::nullopt : std::optional<double>(found->second);
  }
  bool IsNull(TRetireScenarioDataType aType) const { return !Get(aType); }
  double Value(TRetireScenarioDataType aType, double aDefault = 0) const { return Get(aType).value_or(aDefault); }
  int Int(TRetireScenarioDataType aType, int aDefault = 0) const {
    const std::optional<double> v = Get(aType);
    return v ? static_cast<int>(*v) : aDefault;
  }
  const std::map<TRetireScenarioDataType, double>& All() const { return FValues; }
  // The Social Security start method and the start age share one data type;
  // the method's editor is kept here.
  void SetSSStartMethod(TClientSpouse aCS, std::optional<int> aMethod) { FSSStartMethod[aCS == csSpouse] = aMethod; }
  std::optional<int> SSStartMethod(TClientSpouse aCS) const { return FSSStartMethod[aCS == csSpouse]; }
  // The person's life expectancy method the values go with (no editor shows
  // it): applying the values puts it back, so a what-if of an age never
  // leaves an IRS-table client on a fixed age.
  void SetLifeExpectMethod(TClientSpouse aCS, std::optional<int> aMethod) { FLifeExpectMethod[aCS == csSpouse] = aMethod; }
  std::optional<int> LifeExpectMethod(TClientSpouse aCS) const { return FLifeExpectMethod[aCS == csSpouse]; }
  friend bool operator==(const TScenarioEditorValues&, const TScenarioEditorValues&) = default;

private:
  std::map<TRetireScenarioDataType, double> FValues;
  std::optional<int> FSSStartMethod[2];
  std::optional<int> FLifeExpectMethod[2];
};

}  // namespace kivu
