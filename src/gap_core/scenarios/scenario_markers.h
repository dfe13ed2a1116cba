#pragma once
// The reset markers of the scenario editor: which marker watches which data
// types, and when a marker shows. A marker of a set shows when the active
// scenario changes any type of the set, a marker of one type when it
// changes that type. With "Current Scenario" shown only the income
// adjustment's marker can show: when the income need has an offset.
#include <functional>
#include <string>
#include <vector>

#include "gap_core/scenarios/scenario_change_images.h"
#include "gap_core/scenarios/scenario_data_types.h"

namespace kivu {

struct TScenarioMarkerDef {
  // The reset button's name: "btnChangeClientRetireAge".
  std::string Name;
  TRetireScenarioDataType DataType = rsdtInflationBeforeReitre;
  TRetireScenarioDataTypeSet DataTypes;
  bool IsSet = false;
};

// Every marker of the editor, in registration order.
const std::vector<TScenarioMarkerDef>& ScenarioMarkerDefs();
// Registers every marker with the layout item the window gives for its name.
void RegisterScenarioMarkers(TScenarioChangeImages& aImages,
                             const std::function<void*(const std::string& aName)>& aItemOf);
bool ScenarioMarkerShows(const TScenarioChangeImage& aMarker, const TRetireScenarioDataTypeSet& aChanges);
// The names of the markers shown. aCurrentActive: "Current Scenario" is shown.
std::vector<std::string> ScenarioMarkersShown(bool aCurrentActive, const TRetireScenarioDataTypeSet& aChanges,
                                              double aIncomeOffset);

}  // namespace kivu
