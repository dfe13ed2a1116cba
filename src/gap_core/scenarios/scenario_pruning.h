#pragma once
// A stored scenario's items judged against the client as it is now: items
// for a person, plan, Roth account or expense the client no longer has are
// dropped when the scenario is loaded.
namespace kivu {

class TGapScenarioConfig;
class TScenarioDataItem;
class TScenarioDataItems;

// Whether the item still fits the client of the configuration's calculation.
bool ScenarioItemFits(const TScenarioDataItem& aItem, const TGapScenarioConfig& aConfig);
// Deletes the items that no longer fit, from the last to the first.
void PruneScenarioItems(TScenarioDataItems& aItems, const TGapScenarioConfig& aConfig);

}  // namespace kivu
