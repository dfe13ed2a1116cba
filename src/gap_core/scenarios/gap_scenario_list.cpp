#include "gap_core/scenarios/gap_scenario_list.h"

#include <algorithm>

#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/scenarios/scenario_pruning.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {
namespace {

constexpr char KEY_INCLUDE_ACCUM_ROR[] = "IncludeAccumROR";
constexpr char KEY_INCLUDE_DIST_OPTIONS[] = "IncludeDistOptions";
constexpr char KEY_DISABLE_NON_RELEVANT[] = "DisableNonRelevantEditors";
constexpr char KEY_COUNT[] = "Count";
constexpr char KEY_NAME[] = "Name";
constexpr char KEY_DATA[] = "Data";

std::string SectionName(int aNumber) { return SEC_GAP_SCENARIO_PREFIX + IntToStr(aNumber); }

std::string DefaultName(int aNumber) { return "Scenario #" + IntToStr(aNumber); }

// The sections numbered above the loading bound up to aCount, in number order.
std::vector<int> SectionsAboveBound(const TMemIniFile& aIF, int aCount) {
  std::vector<int> numbers;
  const std::string prefix = SEC_GAP_SCENARIO_PREFIX;
  for (const std::string& section : aIF.ReadSections()) {
    if (section.size() <= prefix.size() || !SameText(std::string_view(section).substr(0, prefix.size()), prefix))
      continue;
    int n;
    if (TryStrToInt(section.substr(prefix.size()), n) && n > kMaxStoredScenarios && n <= aCount &&
        section == SectionName(n))
      numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.end());
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}

}  // namespace

TGapScenarioList::TGapScenarioList(TGapScenarioConfig& aConfig, const TScenarioDataItems& aDefaults)
    : FConfig(&aConfig), FDefaults(&aDefaults) {}

std::vector<std::string> TGapScenarioList::LoadData(const TMemIniFile& aIF) {
  std::vector<std::string> messages;
  FConfig->SetIncludeAccumROR(aIF.ReadBool(SEC_GAP_SCENARIO, KEY_INCLUDE_ACCUM_ROR, true));
  FConfig->SetIncludeDistOptions(aIF.ReadBool(SEC_GAP_SCENARIO, KEY_INCLUDE_DIST_OPTIONS, true));
  FConfig->SetDisableNonRelevantEditors(aIF.ReadBool(SEC_GAP_SCENARIO, KEY_DISABLE_NON_RELEVANT, true));
  const int count = aIF.ReadInteger(SEC_GAP_SCENARIO, KEY_COUNT, 0);
  FEntries.clear();
  FLoaded = true;
  for (int n = 1; n <= std::min(count, kMaxStoredScenarios); ++n) {
    const std::string section = SectionName(n);
    const std::string name = aIF.ReadString(section, KEY_NAME, DefaultName(n));
    if (NameExists(name)) continue;
    const std::string data = aIF.ReadString(section, KEY_DATA, "");
    if (data.empty()) continue;
    TGapScenarioEntry entry;
    entry.ID = n;
    entry.Name = name;
    auto items = std::make_unique<TScenarioDataItems>(name, FDefaults);
    try {
      items->LoadFromStr(data);
    } catch (const EKIVUException& e) {
      messages.push_back(
          Format("The scenario \"%s\" could not be read and is kept as stored: %s", {name, std::string(e.what())}));
      entry.StoredData = data;
      FEntries.push_back(std::move(entry));
      continue;
    }
    // A scenario stored without items (added, nothing changed yet) stays;
    // one whose every item no longer applies to the household is dropped.
    const bool storedEmpty = items->IsEmpty();
    PruneScenarioItems(*items, *FConfig);
    if (items->IsEmpty() && !storedEmpty) continue;
    entry.Items = std::move(items);
    FEntries.push_back(std::move(entry));
  }
  if (count > kMaxStoredScenarios) {
    bool kept = false;
    for (int n : SectionsAboveBound(aIF, count)) {
      TGapScenarioEntry entry;
      entry.ID = n;
      entry.Name = aIF.ReadString(SectionName(n), KEY_NAME, DefaultName(n));
      entry.StoredData = aIF.ReadString(SectionName(n), KEY_DATA, "");
      if (entry.StoredData.empty()) continue;
      FEntries.push_back(std::move(entry));
      kept = true;
    }
    if (kept)
      messages.push_back(Format("Only the first %d scenarios are loaded; the others are kept as stored.",
                                {kMaxStoredScenarios}));
  }
  return messages;
}

void TGapScenarioList::SaveData(TMemIniFile& aIF) const {
  if (!FLoaded) return;
  aIF.WriteBool(SEC_GAP_SCENARIO, KEY_INCLUDE_ACCUM_ROR, FConfig->IncludeAccumROR());
  aIF.WriteBool(SEC_GAP_SCENARIO, KEY_INCLUDE_DIST_OPTIONS, FConfig->IncludeDistOptions());
  aIF.WriteBool(SEC_GAP_SCENARIO, KEY_DISABLE_NON_RELEVANT, FConfig->DisableNonRelevantEditors());
  aIF.WriteInteger(SEC_GAP_SCENARIO, KEY_COUNT, static_cast<std::int64_t>(FEntries.size()));
  int n = 0;
  for (const TGapScenarioEntry& entry : FEntries) {
    const std::string section = SectionName(++n);
    aIF.WriteString(section, KEY_NAME, entry.Name);
    aIF.WriteString(section, KEY_DATA, entry.Unread() ? entry.StoredData : entry.Items->SaveToStr());
  }
}

std::vector<const TGapScenarioEntry*> TGapScenarioList::Scenarios() const {
  std::vector<const TGapScenarioEntry*> offered;
  for (const TGapScenarioEntry& entry : FEntries)
    if (!entry.Unread()) offered.push_back(&entry);
  return offered;
}

std::vector<std::pair<std::string, int>> TGapScenarioList::GetScenarios() const {
  std::vector<std::pair<std::string, int>> list{{STR_CURRENT_SCENARIO, 0}};
  for (const TGapScenarioEntry* entry : Scenarios()) list.emplace_back(entry->Name, entry->ID);
  return list;
}

TScenarioDataItems* TGapScenarioList::ByID(int aID) const {
  for (const TGapScenarioEntry& entry : FEntries)
    if (entry.ID == aID) return entry.Items.get();
  return nullptr;
}

bool TGapScenarioList::NameExists(const std::string& aName, int aSkipID) const {
  if (SameText(aName, STR_CURRENT_SCENARIO)) return true;
  return std::any_of(FEntries.begin(), FEntries.end(), [&](const TGapScenarioEntry& e) {
    return e.ID != aSkipID && SameText(e.Name, aName);
  });
}

int TGapScenarioList::NextID() const {
  int id = 0;
  for (const TGapScenarioEntry& entry : FEntries) id = std::max(id, entry.ID);
  return id + 1;
}

std::string TGapScenarioList::GetNewScenarioName() const {
  for (int n = 2;; ++n) {
    std::string name = "Scenario #" + std::to_string(n);
    if (!NameExists(name)) return name;
  }
}

TScenarioDataItems* TGapScenarioList::Add(const std::string& aName) {
  if (NameExists(aName)) return nullptr;
  TGapScenarioEntry entry;
  entry.ID = NextID();
  entry.Name = aName;
  entry.Items = std::make_unique<TScenarioDataItems>(aName, FDefaults);
  FEntries.push_back(std::move(entry));
  return FEntries.back().Items.get();
}

bool TGapScenarioList::Rename(int aID, const std::string& aName) {
  if (NameExists(aName, aID)) return false;
  for (TGapScenarioEntry& entry : FEntries)
    if (entry.ID == aID) {
      entry.Name = aName;
      if (entry.Items) entry.Items->SetName(aName);
      return true;
    }
  return false;
}

bool TGapScenarioList::Delete(int aID) {
  const auto it =
      std::find_if(FEntries.begin(), FEntries.end(), [aID](const TGapScenarioEntry& e) { return e.ID == aID; });
  if (it == FEntries.end()) return false;
  FEntries.erase(it);
  return true;
}

}  // namespace kivu
