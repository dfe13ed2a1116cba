#pragma once
// The scenario editor's values as items, and back: the values of the
// client's current calculation, the items a scenario keeps of them (every
// value for the current data, only the changed ones for a what-if), and the
// values a list gives the editors.
#include "gap_core/scenarios/scenario_data_items.h"
#include "gap_core/scenarios/scenario_editor_facts.h"
#include "gap_core/scenarios/scenario_editor_values.h"

namespace kivu {

// Everything the editors show of the current calculation.
TScenarioEditorValues ScenarioEditorValuesFromFacts(const TScenarioEditorFacts& aFacts);

// Clears aItems and stores the values into it. With aAllValues every value
// the calculation uses is stored; otherwise only those that differ from
// aDefaults (money more than a cent apart, rates more than 0.0001, choices
// exactly). The contribution methods come from the accounts (aFacts); a
// changed method stores both amounts with it.
void CaptureScenarioItems(const TScenarioEditorFacts& aFacts, const TScenarioEditorValues& aValues, bool aAllValues,
                          const TScenarioDataItems* aDefaults, TScenarioDataItems& aItems);

// The values of aDefaultValues (the current data's) with each value aItems
// itself holds put over them. A stored option the plan no longer offers gives
// the plan's first option; a life-expectancy age on an IRS-table person puts
// that person on a fixed age.
TScenarioEditorValues ScenarioEditorValuesFromItems(const TScenarioEditorFacts& aFacts,
                                                    const TScenarioDataItems& aItems,
                                                    const TScenarioEditorValues& aDefaultValues);

// The Social Security start of one data type's item and back: 0 none, 1 at
// retirement, 2 at full retirement age, else the start age.
double EncodeScenarioSSStart(std::optional<int> aMethod, double aStartAge);

}  // namespace kivu
