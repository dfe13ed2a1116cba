#include "gap_core/scenarios/scenario_commands.h"

#include <cmath>

#include "shared/text_utils.h"

namespace kivu {

bool ClearScenarioChanges(TScenarioDataItems& aItems, int aActID, const std::string& aPromptName,
                          const TRetireScenarioDataTypeSet& aTypes) {
  bool deleted = false;
  for (int i = aItems.Count() - 1; i >= 0; --i) {
    const TScenarioDataItem& item = *aItems.Items(i);
    if (!aTypes.Contains(item.DataType())) continue;
    bool matches = false;
    if (!aPromptName.empty()) matches = item.ItemType() == sitCustomPrompt && SameText(item.PromptName(), aPromptName);
    else if (aActID > 0) matches = item.ItemType() == sitAccount && item.ActID() == aActID;
    else matches = item.ItemType() == sitStandard;
    if (!matches) continue;
    aItems.Delete(i);
    deleted = true;
  }
  return deleted;
}

std::optional<double> ScenarioArrowStep(double aValue, bool aUp, std::optional<double> aMin,
                                        std::optional<double> aMax) {
  double next = aValue + (aUp ? 1 : -1);
  if (aMax && next > *aMax) next = *aMax;
  if (aMin && next < *aMin) next = *aMin;
  if (std::fabs(next - aValue) <= 0.99) return std::nullopt;
  return next;
}

}  // namespace kivu
