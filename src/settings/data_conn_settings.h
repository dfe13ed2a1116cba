#pragma once
// Both connections' settings, owned by the program configuration.
#include <memory>
#include <string>
#include <vector>

#include "settings/conn_settings.h"
#include "settings/settings_enums.h"

namespace kivu {

class TDataConnSettings {
public:
  explicit TDataConnSettings(TConnChangeEvent aOnChange);

  TDBLocalSettings& DBLocalSettings() { return *FDBLocalSettings; }
  TDBRemoteSettings& DBRemoteSettings() { return *FDBRemoteSettings; }
  const TDBLocalSettings& DBLocalSettings() const { return *FDBLocalSettings; }
  const TDBRemoteSettings& DBRemoteSettings() const { return *FDBRemoteSettings; }

  // aReg positioned at the key Database; remote first, then local.
  void LoadSettings(const TRegistry& aReg);
  void SaveSettings(TRegistry& aReg);
  // What a load from a registry without the key Database gives.
  void LoadDefaults();
  // Both subkeys "Remote DB" and "Local DB" exist.
  bool KeysExists(const TRegistry& aReg) const;
  // Appends ", <descriptive name>: <description>" to aText.
  std::string GetDescrip(TDBConnType aKind, const std::string& aText = "") const;

  // The older layout (subkeys "Local" and "Remote" under Database) read into
  // these settings; the backup list of that layout comes back in aBackupFiles.
  static bool HasOldLayout(const TRegistry& aReg);
  void MigrateOldLayout(const TRegistry& aReg, std::vector<std::string>& aBackupFiles);
  // Erases the older layout's subkeys. Called after the new layout has been
  // written, so that a program that ends before its next save loses nothing.
  static void EraseOldLayout(TRegistry& aReg);

private:
  void Forward() const {
    if (FOnChangeEvent) FOnChangeEvent();
  }

  TConnChangeEvent FOnChangeEvent;
  std::unique_ptr<TDBLocalSettings> FDBLocalSettings;
  std::unique_ptr<TDBRemoteSettings> FDBRemoteSettings;
};

}  // namespace kivu
