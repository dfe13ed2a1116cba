#include "datamodules/retire_tax_tables_setup.h"

#include <utility>
#include <vector>

#include "db/access/db_access.h"
#include "engine/retire_income_dollar_model.h"
#include "model/tax/tax_table_models.h"
#include "settings/config.h"
#include "shared/ini_file.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

const char* const kTable = "RetireTaxTableInfo";
const char* const kGenerator = "Gen_RetireTaxTable_Id";
constexpr int kStateTableType = 1;

void ReadTable(const std::string& aData, TCustomTaxTableModel& aTable) {
  TMemIniFile ini;
  ini.LoadFromText(aData);
  aTable.SetYear(static_cast<std::uint16_t>(ini.ReadInteger("Main", "Year", YearOf(Date()))));
  const int count = ini.ReadInteger("Main", "Count", 0);
  for (int n = 1; n <= count; ++n) {
    const std::string section = "Tier" + std::to_string(n);
    aTable.AddTier(RoundToDecimals(ini.ReadFloat(section, "High", 0), 4), ini.ReadFloat(section, "Percent", 0));
  }
  aTable.TaxTableTiers().Configure();
}

std::string TableData(const TCustomTaxTableModel& aTable) {
  TMemIniFile ini;
  const TTaxTableTiers& tiers = aTable.TaxTableTiers();
  ini.WriteInteger("Main", "Year", aTable.Year());
  ini.WriteInteger("Main", "Count", tiers.Count());
  for (int n = 1; n <= tiers.Count(); ++n) {
    const std::string section = "Tier" + std::to_string(n);
    ini.WriteFloat(section, "High", tiers[n - 1]->High().ToDouble());
    ini.WriteFloat(section, "Percent", tiers[n - 1]->Percent());
  }
  return ini.SaveToText();
}

}  // namespace

TSetupRetireTaxTables::TSetupRetireTaxTables(TMemIniFile* aIF)
    : TBaseConfig(aIF),
      FFederalTables(std::make_unique<TCustomTaxTableModels>()),
      FStateTables(std::make_unique<TCustomTaxTableModels>()) {}

TSetupRetireTaxTables::~TSetupRetireTaxTables() = default;

TDBAccess* TSetupRetireTaxTables::Database() const { return FDB ? FDB : DBAccess(); }

void TSetupRetireTaxTables::LoadSettings(TMemIniFile& aIni) {
  TBaseConfig::LoadSettings(aIni);
  TDBAccess* db = Database();
  if (db && db->Connected()) LoadFromDB();
}

void TSetupRetireTaxTables::SaveSettings(TMemIniFile& aIni) { TBaseConfig::SaveSettings(aIni); }

void TSetupRetireTaxTables::LoadFromDB() {
  TDBAccess* db = Database();
  if (!db) throw EKIVUException("The retirement tax tables have no client database.");
  FFederalTables->Clear();
  FStateTables->Clear();
  FLoadedIDs.clear();
  auto tx = db->CreateTransaction(true);
  auto c = db->CreateCursor(tx.get(), "select RetireTaxTable_Id,Tablename,TableType,Data from RetireTaxTableInfo");
  for (c->Open(); !c->Eof(); c->Next()) {
    const bool state = !c->Fields(2).IsNull() && c->Fields(2).AsInteger() == kStateTableType;
    auto table = std::make_unique<TCustomTaxTableModel>();
    table->SetID(static_cast<int>(c->Fields(0).AsInteger()));
    table->SetName(c->Fields(1).IsNull() ? std::string() : c->Fields(1).AsString());
    table->SetTableType(state ? tttState : tttFederal);
    ReadTable(c->Fields(3).IsNull() ? std::string() : c->Fields(3).AsString(), *table);
    FLoadedIDs.insert(table->ID());
    (state ? FStateTables : FFederalTables)->Add(std::move(table));
  }
  c.reset();
  tx->Commit();
}

void TSetupRetireTaxTables::SaveSettingsToDB() {
  TDBAccess* db = Database();
  if (!db) throw EKIVUException("The retirement tax tables have no client database.");
  auto tx = db->CreateTransaction(false);
  std::set<int> stored;
  {
    auto c = db->CreateCursor(tx.get(), "select RetireTaxTable_Id from RetireTaxTableInfo");
    for (c->Open(); !c->Eof(); c->Next()) stored.insert(static_cast<int>(c->Fields(0).AsInteger()));
  }
  std::set<int> kept;
  for (const TCustomTaxTableModels* list : {FFederalTables.get(), FStateTables.get()})
    for (const TCustomTaxTableModel* t : *list) kept.insert(t->ID());
  // Only the rows this object loaded: a table another adviser added since
  // is none of ours to delete.
  {
    auto del = db->CreateDSQL(tx.get(), "delete from RetireTaxTableInfo where RetireTaxTable_Id=:id");
    for (int id : FLoadedIDs)
      if (!kept.count(id) && stored.count(id)) {
        del->ParamByName("id").SetAsInteger(id);
        del->Execute();
      }
  }
  auto insert = db->CreateDSQL(tx.get(), TDBAccess::BuildInsert(kTable, "RetireTaxTable_Id,Tablename,TableType,Data"));
  auto update = db->CreateDSQL(
      tx.get(), "update RetireTaxTableInfo set Tablename=:tablename,TableType=:tabletype,Data=:data where RetireTaxTable_Id=:id");
  std::vector<std::pair<TCustomTaxTableModel*, int>> newIDs;
  auto write = [&](TCustomTaxTableModels& aList, int aType) {
    for (TCustomTaxTableModel* t : aList) {
      const std::string data = TableData(*t);
      if (t->ID() >= 0 && stored.count(t->ID())) {
        update->ParamByName("tablename").SetAsString(t->Name());
        update->ParamByName("tabletype").SetAsInteger(aType);
        update->ParamByName("data").SetAsString(data);
        update->ParamByName("id").SetAsInteger(t->ID());
        update->Execute();
        continue;
      }
      // A new table, or one whose row was deleted elsewhere: insert it
      // again rather than lose it.
      const int id = t->ID() >= 0 ? t->ID() : static_cast<int>(db->GeneratorValue(kGenerator, 1));
      insert->ParamByName("RetireTaxTable_Id").SetAsInteger(id);
      insert->ParamByName("Tablename").SetAsString(t->Name());
      insert->ParamByName("TableType").SetAsInteger(aType);
      insert->ParamByName("Data").SetAsString(data);
      insert->Execute();
      if (t->ID() < 0) newIDs.emplace_back(t, id);
    }
  };
  write(*FFederalTables, 0);
  write(*FStateTables, kStateTableType);
  insert.reset();
  update.reset();
  tx->Commit();
  for (auto& [table, id] : newIDs) table->SetID(id);
  FLoadedIDs.clear();
  for (TCustomTaxTableModel* t : *FFederalTables) {
    t->SetTableType(tttFederal);
    FLoadedIDs.insert(t->ID());
  }
  for (TCustomTaxTableModel* t : *FStateTables) {
    t->SetTableType(tttState);
    FLoadedIDs.insert(t->ID());
  }
}

TSetupRetireTaxTables* GetRetireTaxTablesConfig() {
  // Looked up on every call: the root owns the object and may be remade.
  TConfig* config = GetConfig();
  return config ? config->Get<TSetupRetireTaxTables>(TSetupRetireTaxTables::SetupName) : nullptr;
}

void RegisterRetireTaxTablesSetup() {
  static const bool registered = [] {
    RegisterSetupClass<TSetupRetireTaxTables>(TSetupRetireTaxTables::SetupName);
    SetUserTaxTablesSource([]() -> TUserTaxTables {
      const TSetupRetireTaxTables* setup = GetRetireTaxTablesConfig();
      if (!setup) return {};
      return {&setup->FederalTables(), &setup->StateTables()};
    });
    return true;
  }();
  (void)registered;
}

}  // namespace kivu
