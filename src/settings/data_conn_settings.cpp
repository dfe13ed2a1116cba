#include "settings/data_conn_settings.h"

#include "shared/file_routines.h"
#include "settings/data_folders.h"
#include "settings/installation_settings.h"
#include "settings/reg_values.h"
#include "settings/stored_password.h"

namespace kivu {

TDataConnSettings::TDataConnSettings(TConnChangeEvent aOnChange) : FOnChangeEvent(std::move(aOnChange)) {
  FDBLocalSettings = std::make_unique<TDBLocalSettings>([this] { Forward(); });
  FDBRemoteSettings = std::make_unique<TDBRemoteSettings>([this] { Forward(); });
}

void TDataConnSettings::LoadSettings(const TRegistry& aReg) {
  FDBRemoteSettings->LoadSettings(aReg);
  FDBLocalSettings->LoadSettings(aReg);
}

void TDataConnSettings::SaveSettings(TRegistry& aReg) {
  FDBRemoteSettings->SaveSettings(aReg);
  FDBLocalSettings->SaveSettings(aReg);
}

void TDataConnSettings::LoadDefaults() {
  *FDBRemoteSettings = TDBRemoteSettings([this] { Forward(); });
  *FDBLocalSettings = TDBLocalSettings([this] { Forward(); });
  FDBRemoteSettings->RenameClientDB(DefaultClientDBName());
}

bool TDataConnSettings::KeysExists(const TRegistry& aReg) const {
  return FDBRemoteSettings->KeyExists(aReg) && FDBLocalSettings->KeyExists(aReg);
}

std::string TDataConnSettings::GetDescrip(TDBConnType aKind, const std::string& aText) const {
  const TBaseDBConnSettings& settings =
      aKind == dbctRemote ? static_cast<const TBaseDBConnSettings&>(*FDBRemoteSettings) : *FDBLocalSettings;
  return aText + ", " + std::string(EnumText(aKind, 1)) + ": " + settings.GetDescrip();
}

bool TDataConnSettings::HasOldLayout(const TRegistry& aReg) {
  const bool newLayout = aReg.KeyExists("Remote DB") && aReg.KeyExists("Local DB");
  return !newLayout && aReg.KeyExists("Local") && aReg.KeyExists("Remote");
}

void TDataConnSettings::MigrateOldLayout(const TRegistry& aReg, std::vector<std::string>& aBackupFiles) {
  using enum TLegacyPasswordForm;
  aBackupFiles = ReadRegList(aReg, "BackupFiles");
  TDBRemoteSettings& remote = *FDBRemoteSettings;
  TDBLocalSettings& local = *FDBLocalSettings;
  // The histories come first: the setters below put the current values on top.
  const std::vector<std::string> remoteServers = ReadRegList(aReg, "RemoteServerHistory");
  const std::vector<std::string> remoteClientDBs = ReadRegList(aReg, "RemoteClientDBHistory");
  const std::vector<std::string> remoteSupportPaths = ReadRegList(aReg, "RemoteSupportPathHistory");
  const std::vector<std::string> localClientDBs = ReadRegList(aReg, "ClientFileHistroy");
  const std::vector<std::string> localSupportPaths = ReadRegList(aReg, "SupportPathHistroy");
  for (auto it = remoteServers.rbegin(); it != remoteServers.rend(); ++it) remote.SetServer(*it);
  for (auto it = remoteClientDBs.rbegin(); it != remoteClientDBs.rend(); ++it) remote.SetClientDB(*it);
  for (auto it = remoteSupportPaths.rbegin(); it != remoteSupportPaths.rend(); ++it) remote.SetSupportPath(*it);
  for (auto it = localClientDBs.rbegin(); it != localClientDBs.rend(); ++it) local.SetClientDB(*it);
  for (auto it = localSupportPaths.rbegin(); it != localSupportPaths.rend(); ++it) local.SetSupportPath(*it);

  const std::string dbaDefault = DefaultDBAPassword();
  TRegistry old(aReg.RootKey(), true);
  if (OpenSubKey(aReg, "Remote", false, old)) {
    remote.SetServer(ReadStringDef(old, "Server", remote.Server()));
    remote.SetClientDB(ReadStringDef(old, "Database", remote.ClientDB()));
    remote.SetClientDBUserName(ReadStringDef(old, "UserName", "SYSDBA"));
    remote.SetClientDBPassword(old.ValueExists("UserPassword")
                                   ? DecodeStoredPassword(old.ReadString("UserPassword"), lpfScrambled)
                                   : dbaDefault);
    remote.SetSupportDBServer(ReadStringDef(old, "SupportDBServer", remote.SupportDBServer()));
    remote.SetSupportPath(ReadStringDef(old, "SupportPath", remote.SupportPath()));
  }
  if (OpenSubKey(aReg, "Local", false, old)) {
    const std::string dataFolder = GetDataFolder();
    local.SetClientDB(ReadStringDef(old, "ClientDataFile", dataFolder + "KIVUClientData.FDB"));
    local.SetLocalDBUserName(ReadStringDef(old, "UserName", "SYSDBA"));
    local.SetLocalDBPassword(old.ValueExists("UserPassword")
                                 ? DecodeStoredPassword(old.ReadString("UserPassword"), lpfScrambled)
                                 : dbaDefault);
    local.SetUseDefaultSupportDir(ReadBoolDef(old, "UseCustomSupportDir", !DirectoryExists(dataFolder)));
    local.SetSupportPath(ReadStringDef(old, "SupportDataPath", dataFolder));
  }
}

void TDataConnSettings::EraseOldLayout(TRegistry& aReg) {
  if (aReg.ReadOnly()) return;
  // "BackupFiles" is shared with the new layout, which rewrites it anyway.
  for (const char* key : {"Local", "Remote", "RemoteServerHistory", "RemoteClientDBHistory",
                          "RemoteSupportPathHistory", "ClientFileHistroy", "SupportPathHistroy"})
    aReg.DeleteKey(key);
}

}  // namespace kivu
