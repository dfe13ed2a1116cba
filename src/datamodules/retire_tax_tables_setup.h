#pragma once
// "RetireTaxTables": the adviser's own federal and state bracket tables of
// the retirement projection. They live in the client database table
// RetireTaxTableInfo, shared by every client and adviser, not in the
// settings text; the settings page saves them with SaveSettingsToDB and the
// dollar income model looks its chosen table up here.
#include <memory>
#include <set>
#include <string>

#include "settings/base_config.h"

namespace kivu {

class TCustomTaxTableModels;
class TDBAccess;

class TSetupRetireTaxTables : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TSetupRetireTaxTables";
  static constexpr const char* SetupName = "RetireTaxTables";

  explicit TSetupRetireTaxTables(TMemIniFile* aIF = nullptr);
  ~TSetupRetireTaxTables() override;
  std::string ClassName() const override { return ClassNameText; }

  // The settings text holds nothing of the tables; loading also reads them
  // from the client database when one is connected.
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  // Tables of type 1 are state tables, any other type federal.
  void LoadFromDB();
  // Deletes the rows of the tables this object loaded and the user removed,
  // inserts new tables and updates the others (inserting again a row that
  // was deleted elsewhere). New ids are kept only once the save commits.
  void SaveSettingsToDB();

  TCustomTaxTableModels& FederalTables() { return *FFederalTables; }
  const TCustomTaxTableModels& FederalTables() const { return *FFederalTables; }
  TCustomTaxTableModels& StateTables() { return *FStateTables; }
  const TCustomTaxTableModels& StateTables() const { return *FStateTables; }

  // The database to use; the program's client database when null.
  void SetDB(TDBAccess* aDB) { FDB = aDB; }

private:
  TDBAccess* Database() const;

  std::unique_ptr<TCustomTaxTableModels> FFederalTables;
  std::unique_ptr<TCustomTaxTableModels> FStateTables;
  std::set<int> FLoadedIDs;
  TDBAccess* FDB = nullptr;
};

// The registered object of the settings root, or null before the root exists.
TSetupRetireTaxTables* GetRetireTaxTablesConfig();
// Registers the settings class and makes its tables the dollar income
// model's user tables.
void RegisterRetireTaxTablesSetup();

}  // namespace kivu
