#pragma once
// The plan library: the single source of the built-in plan definitions. It
// opens the plan container from the built-in resource or a plan file, lists
// the plans with their catalogue data, hands out one plan's definition with
// the catalogue data written back and the templates applied, and translates
// retired plan IDs into their replacements.
#include <memory>
#include <string>
#include <vector>

#include "plans/container/entry_cipher.h"
#include "plans/data_template.h"
#include "plans/pension_plan_abstracts.h"
#include "plans/pension_plan_group.h"
#include "model/plan_enums.h"
#include "plans/plan_name_list.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TMemIniFile;
class TPensionStreamReader;

enum TPensionSource : std::uint8_t { psNone, psAuto, psRes, psFile };

inline constexpr const char* kNoPensionDataResource = "Unable to Find Pension Data Resource";

class TPensionManager {
public:
  TPensionManager();
  virtual ~TPensionManager();
  TPensionManager(const TPensionManager&) = delete;
  TPensionManager& operator=(const TPensionManager&) = delete;

  // Frees the reader and empties the templates; the next use connects again.
  void Disconnect() { CloseReader(); }

  TPensionSource PensionSource() const { return FPensionSource; }
  void SetPensionSource(TPensionSource aSource);
  // The folder of the plan file; until one is set, the default data folder.
  std::string PensionPath() const;
  void SetPensionPath(const std::string& aFolder);
  const std::string& PensionFileName() const { return FPensionFileName; }
  // A bare name keeps the folder; a path also sets the folder.
  void SetPensionFileName(const std::string& aFileName);
  // The library key of enciphered entries (at most 32 bytes; a shorter key is
  // hashed to 32). It obfuscates the shipped data and protects nothing.
  void SetLibraryKey(const TLibraryKey& aKey);

  void GetPensionPlans(TPensionPlanAbstracts& aPlans, const TPensionPlanCountrySet& aCountries, bool aShowAll,
                       bool aLoadData, const std::vector<int>& aStateIDs, const std::vector<int>& aPlanIDs);
  void GetPensionPlanNames(TNamedIDList& aStrs, const TPensionPlanCountrySet& aCountries, bool aShowAll,
                           const std::vector<int>& aStateIDs, const std::vector<int>& aPlanIDs);
  void GetFamilyPlans(int aPlanId, TNamedIDList& aList);
  void GetPensionTemplates(TDataTemplates& aTemplates);
  void GetPensionGroups(TPensionPlanGroups& aGroups);
  // The plan's definition into aIF: its text, the catalogue keys over it, and
  // the library's templates applied.
  virtual void GetPlanData(int aPlanID, bool aFilter, TMemIniFile& aIF, const std::vector<int>& aStateIDs = {},
                           const std::vector<int>& aPlanIDs = {});
  TDateTime LastUpdated();
  int PlanIdByName(const std::string& aName);
  bool PlanNameExists(const std::string& aName) { return PlanIdByName(aName) != -1; }
  bool PlanIdExists(int aPlanId, bool aFilter) { return PlanIdExists(aPlanId, aFilter, {}, {}); }
  bool PlanIdExists(int aPlanId, bool aFilter, const std::vector<int>& aStateIds, const std::vector<int>& aPlanIds);
  std::string PlanName(int aPlanId);
  TPensionPlanType PlanType(int aPlanId);
  int StateIDForPlanID(int aPlanID);
  // The current ID of a possibly retired plan ID, following the map as far as
  // it goes. A map that leads back to an ID already met is damage.
  int PlanMappingPlanId(int aPlanId);
  // The default plan of a state; 0 when none.
  int DefaultPlanForState(int aStateID);

  // The library's templates (refilled at each connection).
  const TDataTemplates& Templates() { Reader(); return FTemplates; }

  static bool PassesPlanFilter(const TPensionPlanAbstract* aPlan, const TPensionPlanCountrySet& aCountries,
                               bool aShowAll, const std::vector<int>& aPlanIDs, const std::vector<int>& aStateIDs);

protected:
  virtual void CloseReader();
  TPensionStreamReader& Reader();

private:
  void Connect();

  std::unique_ptr<TPensionStreamReader> FReader;
  TPensionSource FPensionSource = psAuto;
  std::string FPensionFileName;
  std::string FPensionPath;
  TDataTemplates FTemplates;
  TLibraryKey FLibraryKey;
};

// The single plan library, created on first use and freed at program end.
TPensionManager& PensionManager();
TPensionManager& GetPensionManager();

// The folder a plan file is looked for in until one is set; empty until the
// program's data folder is known, and an empty folder finds no file (a plan
// file is never picked up from the current folder unasked).
void SetDefaultPensionDataFolder(const std::string& aFolder);

// Thin forwarders to the single manager.
TPensionPlanType PensionPlanType(int aPlanId);
bool PensionPlanIDExists(int aPlanId, bool aFilter);
void DisconnectPensionData();
TDateTime PensionDataLastUpdated();
std::string GetPensionPlanName(int aPlanId);
int GetMappedPensionPlanID(int aPlanId);
bool PensionPlanNameExists(const std::string& aName);
void GetPensionPlans(TPensionPlanAbstracts& aPlans, const TPensionPlanCountrySet& aCountries, bool aShowAll,
                     bool aLoadData, const std::vector<int>& aStateIDs, const std::vector<int>& aPlanIDs);
void SetPensionDataSource(bool aFromFile);
bool PensionDataFromFile();
void SetPensionFileName(const std::string& aFileName);
std::string GetPensionDataFileName();

}  // namespace kivu
