#pragma once
// Rules of the scenario editor's commands that need no window: resetting
// changes of the active scenario, and the arrow-key step of a number editor.
#include <optional>
#include <string>

#include "gap_core/scenarios/scenario_data_items.h"

namespace kivu {

// Deletes, from the last item to the first, every item whose type is in
// aTypes and that matches: with a prompt name its custom-prompt items (any
// plan), else with aActID above 0 that account's items, else standard items.
// Whether anything was deleted.
bool ClearScenarioChanges(TScenarioDataItems& aItems, int aActID, const std::string& aPromptName,
                          const TRetireScenarioDataTypeSet& aTypes);

// Up (or down) adds (or subtracts) 1, held within the bounds; the new value
// when it moved by a whole step, none when a bound allows less than that.
std::optional<double> ScenarioArrowStep(double aValue, bool aUp, std::optional<double> aMin,
                                        std::optional<double> aMax);

}  // namespace kivu
