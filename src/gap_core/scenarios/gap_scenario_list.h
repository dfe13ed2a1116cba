#pragma once
// A client's stored what-if scenarios: the ordered list the scenario editor's
// chooser binds to, loaded from and saved into the client's gap settings
// ("GapScenario" with the options and "Count", "GapScenario_1" on with
// "Name" and "Data"). The current data ("Current Scenario", ID 0) is the
// chooser's first entry and never stored.
//
// A scenario stored without items (added, nothing changed yet) is loaded as
// it is; one whose items all no longer apply to the household is dropped.
//
// A scenario whose stored text cannot be read is not lost: loading reports
// it, keeps its name and text as they were, and the next save writes them
// back in their place.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gap_core/scenarios/scenario_data_items.h"

namespace kivu {

class TGapScenarioConfig;
class TMemIniFile;

inline constexpr char SEC_GAP_SCENARIO[] = "GapScenario";
inline constexpr char SEC_GAP_SCENARIO_PREFIX[] = "GapScenario_";
// More stored scenarios than this are kept as stored but not loaded.
inline constexpr int kMaxStoredScenarios = 999;

struct TGapScenarioEntry {
  int ID = 0;
  std::string Name;
  // Null for a scenario whose stored text could not be read.
  std::unique_ptr<TScenarioDataItems> Items;
  // The stored text of an unread scenario, written back unchanged.
  std::string StoredData;
  bool Unread() const { return Items == nullptr; }
};

class TGapScenarioList {
public:
  // aDefaults (not owned): the current data the scenarios fall back to.
  TGapScenarioList(TGapScenarioConfig& aConfig, const TScenarioDataItems& aDefaults);

  // Replaces the scenarios by those stored in aIF and sets the
  // configuration's options; gives one message per scenario not loaded
  // because its text could not be read.
  std::vector<std::string> LoadData(const TMemIniFile& aIF);
  // Writes the options and every scenario. Does nothing before the first
  // LoadData: the stored list is not known then and would be overwritten.
  void SaveData(TMemIniFile& aIF) const;
  bool Loaded() const { return FLoaded; }

  // The loaded scenarios, unread ones included, in stored order.
  const std::vector<TGapScenarioEntry>& Entries() const { return FEntries; }
  // The scenarios the chooser offers (unread ones are not offered).
  std::vector<const TGapScenarioEntry*> Scenarios() const;
  bool HasScenarios() const { return !Scenarios().empty(); }
  // "Current Scenario" with ID 0, then each offered scenario's name and ID.
  std::vector<std::pair<std::string, int>> GetScenarios() const;
  // Null for ID 0, an unread or an unknown scenario.
  TScenarioDataItems* ByID(int aID) const;
  // True when the name is "Current Scenario" or another scenario's name
  // (case ignored), the scenario of aSkipID aside.
  bool NameExists(const std::string& aName, int aSkipID = -1) const;
  // The largest ID plus 1.
  int NextID() const;
  // The first "Scenario #n" not in use, counting from 2 (the current data being the first).
  std::string GetNewScenarioName() const;
  // A new empty scenario at the end with the next ID; null when the name is taken.
  TScenarioDataItems* Add(const std::string& aName);
  bool Rename(int aID, const std::string& aName);
  bool Delete(int aID);

private:
  TGapScenarioConfig* FConfig;
  const TScenarioDataItems* FDefaults;
  std::vector<TGapScenarioEntry> FEntries;
  bool FLoaded = false;
};

}  // namespace kivu
