#pragma once
// The values of a scenario that no single editor holds: the active flag of
// each special expense (keyed by the expense's ID) and each person's plan
// prompt values (keyed by plan ID and prompt name). They are read from and
// written to the projection straight from the item list.
#include "script/engine/script_value.h"
#include "shared/variant.h"

namespace kivu {

class TGapScenarioConfig;
class TScenarioDataItems;

// A stored prompt value as the plan's prompt data holds it, and back.
ScriptValue ScenarioPromptScriptValue(const Variant& aValue);
Variant ScenarioPromptVariant(const ScriptValue& aValue);

// Adds to aItems every special expense's active flag of the active income
// need and every prompt value of each person's plan, as the projection
// holds them (the current data's list).
void CaptureScenarioListItems(const TGapScenarioConfig& aConfig, TScenarioDataItems& aItems);

// Copies the special-expense and plan-prompt items of aFrom into aTo (their
// own items only, never aFrom's defaults): a capture of the editors clears a
// scenario, and these would be lost with it.
void CopyScenarioListItems(const TScenarioDataItems& aFrom, TScenarioDataItems& aTo);

// Writes each special expense's active flag and each plan prompt's value
// that aItems holds (or its defaults) into the projection; a prompt's
// contribution method goes before its amounts. Whether anything changed.
bool ApplyScenarioListItems(TGapScenarioConfig& aConfig, const TScenarioDataItems& aItems);

}  // namespace kivu
