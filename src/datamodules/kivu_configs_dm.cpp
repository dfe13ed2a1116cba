#include "datamodules/kivu_configs_dm.h"

#include <sstream>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "datamodules/master_dm.h"
#include "shared/ini_file.h"
#include "shared/ini_streams.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

int FirstTemporaryConfigID(TKIVUConfigItemType aType) { return -10000 * (static_cast<int>(aType) + 1); }

void TBaseKIVUConfig::LoadConfig(std::istream& aData) {
  TMemIniFile ini;
  LoadINIFromStream(ini, aData);
  LoadSettings(ini);
}

void TBaseKIVUConfig::SaveConfig(std::ostream& aData) {
  TMemIniFile ini;
  SaveSettings(ini);
  SaveINIToStream(ini, aData);
}

void TKIVUConfigItems::Assign(const TKIVUConfigItems& aConfigs) {
  if (&aConfigs == this) return;
  Clear();
  FConfigType = aConfigs.FConfigType;
  for (const auto& item : aConfigs) Add(item->ConfigID(), item->Name());
}

void TdmKIVUConfigs::LoadConfigList(TKIVUConfigItems& aConfigs) {
  aConfigs.Clear();
  auto tx = FDB.CreateTransaction(true);
  auto c = FDB.CreateCursor(tx.get(), "select Config_Id, Config_Name from ConfigInfo where Config_Type_Id=:Config_Type_Id");
  c->ParamByName("Config_Type_Id").SetAsInteger(aConfigs.ConfigID());
  for (c->Open(); !c->Eof(); c->Next())
    aConfigs.Add(static_cast<int>(c->Fields(0).AsInteger()), c->Fields(1).AsString());
  c.reset();
  tx->Commit();
}

void TdmKIVUConfigs::LoadConfig(int aConfigID, std::ostream& aStream) {
  auto tx = FDB.CreateTransaction(true);
  auto c = FDB.CreateCursor(tx.get(), "select Data from ConfigInfo where Config_Id=:Config_Id");
  c->ParamByName("Config_Id").SetAsInteger(aConfigID);
  c->Open();
  if (c->Eof()) throw EKIVUException("Unable to load KIVU Config #" + std::to_string(aConfigID));
  const std::string data = c->Fields(0).AsBytes();
  c.reset();
  tx->Commit();
  aStream << data;
}

void TdmKIVUConfigs::LoadConfig(TBaseKIVUConfig& aItem) {
  std::stringstream data;
  LoadConfig(aItem.ConfigID(), data);
  data.seekg(0);
  aItem.LoadConfig(data);
}

bool TdmKIVUConfigs::ConfigNameExists(TKIVUConfigItemType aConfig, const std::string& aName, int aIgnoreID) {
  // Compared here rather than by the unique constraint, which minds the case.
  TKIVUConfigItems names(aConfig);
  LoadConfigList(names);
  const std::string name = Trim(aName);
  for (const auto& item : names)
    if (item->ConfigID() != aIgnoreID && SameText(item->Name(), name)) return true;
  return false;
}

void TdmKIVUConfigs::CheckName(TKIVUConfigItemType aConfig, const std::string& aName, int aConfigID) {
  const std::string name = Trim(aName);
  if (name.empty()) throw EKIVUException("A configuration needs a name.");
  if (name.size() > kMaxConfigNameLength)
    throw EKIVUException("The name \"" + name + "\" is longer than " + std::to_string(kMaxConfigNameLength) +
                         " characters.");
  if (ConfigNameExists(aConfig, name, aConfigID))
    throw EKIVUException("A configuration named \"" + name + "\" already exists.");
}

void TdmKIVUConfigs::SaveConfig(TKIVUConfigItemType aConfig, TBaseKIVUConfig& aItem) {
  CheckName(aConfig, aItem.Name(), aItem.ConfigID());
  std::ostringstream data;
  aItem.SaveConfig(data);

  auto tx = FDB.CreateTransaction(false);
  auto c = FDB.CreateCursor(tx.get(), "select Config_Id from ConfigInfo where Config_Id=:Config_Id");
  c->ParamByName("Config_Id").SetAsInteger(aItem.ConfigID());
  c->Open();
  const bool isNew = c->Eof();
  c.reset();
  std::string fields = "Config_Name,Updated_Datetime,Data";
  if (isNew) fields += ",Created_Datetime,Config_Type_Id,Config_Id";
  auto sql = FDB.CreateDSQL(tx.get(), isNew ? TDBAccess::BuildInsert("ConfigInfo", fields)
                                            : TDBAccess::BuildUpdate("ConfigInfo", fields, "Config_Id=:Config_Id"));
  const TDateTime now = Now();
  int newID = aItem.ConfigID();
  if (isNew) {
    newID = static_cast<int>(FDB.GeneratorValue("GEN_CONFIG_ID", 1));
    sql->ParamByName("Created_Datetime").SetAsDateTime(now);
    sql->ParamByName("Config_Type_Id").SetAsInteger(static_cast<int>(aConfig));
  }
  sql->ParamByName("Config_Id").SetAsInteger(newID);
  sql->ParamByName("Updated_Datetime").SetAsDateTime(now);
  sql->ParamByName("Config_Name").SetAsString(aItem.Name());
  sql->ParamByName("Data").SetAsBytes(data.str());
  sql->ExecSQL();
  sql.reset();
  tx->Commit();
  // Only a committed row gives the item its key: a failed insert leaves the
  // temporary ID, and the next save inserts again.
  aItem.UpdateConfigID(newID);
}

void TdmKIVUConfigs::RenameConfig(int aConfigID, const std::string& aNewName) {
  int type = -1;
  {
    auto tx = FDB.CreateTransaction(true);
    auto c = FDB.CreateCursor(tx.get(), "select Config_Type_Id from ConfigInfo where Config_Id=:Config_Id");
    c->ParamByName("Config_Id").SetAsInteger(aConfigID);
    c->Open();
    if (!c->Eof()) type = static_cast<int>(c->Fields(0).AsInteger());
    c.reset();
    tx->Commit();
  }
  if (type < 0) return;
  CheckName(static_cast<TKIVUConfigItemType>(type), aNewName, aConfigID);
  auto tx = FDB.CreateTransaction(false);
  auto sql = FDB.CreateDSQL(tx.get(), TDBAccess::BuildUpdate("ConfigInfo", "Config_Name", "Config_Id=:Config_Id"));
  sql->ParamByName("Config_Name").SetAsString(Trim(aNewName));
  sql->ParamByName("Config_Id").SetAsInteger(aConfigID);
  sql->ExecSQL();
  sql.reset();
  tx->Commit();
}

void TdmKIVUConfigs::DeleteConfig(int aConfigID) {
  auto tx = FDB.CreateTransaction(false);
  FDB.DeleteRecord(tx.get(), "ConfigInfo", "Config_Id", aConfigID);
  tx->Commit();
}

namespace {
std::unique_ptr<TdmKIVUConfigs>& ProgramModule() {
  static std::unique_ptr<TdmKIVUConfigs> module;
  return module;
}
}  // namespace

TdmKIVUConfigs& GetKIVUConfigsDM() {
  TDBAccess& db = GetMasterDM().DBAccess();
  if (!db.Connected()) throw EKIVUException("No client database is open.");
  if (!ProgramModule() || &ProgramModule()->DBAccess() != &db) ProgramModule() = std::make_unique<TdmKIVUConfigs>(db);
  return *ProgramModule();
}

}  // namespace kivu
