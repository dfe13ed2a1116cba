#include "shell/main/machine_settings.h"

#include "settings/ini_file_config.h"

namespace kivu {

TClientConnection ClientConnectionFromSettings() {
  TDBConnectionParams params;
  GetINIFileConfig().ConfigClientDBConn(params);
  TClientConnection c;
  c.Remote = params.Protocol == TDBProtocol::dbpTCPIP;
  c.Server = params.Server;
  c.DatabasePath = params.DatabasePath;
  c.UserName = params.UserName;
  c.Password = params.Password;
  return c;
}

TMainFormPostion& SavedMainFormPosition() { return GetINIFileConfig().MainForm(); }

bool PersistLogin() { return GetINIFileConfig().PersistLogin(); }

void RememberedLogin(std::string& aUserName, std::string& aPassword) {
  TINIFileConfig& ini = GetINIFileConfig();
  aUserName = ini.PersistLogin() ? ini.AgentName() : std::string();
  aPassword = ini.PersistLogin() ? ini.AgentPassword() : std::string();
}

void StoreRememberedLogin(const std::string& aUserName, const std::string& aPassword) {
  TINIFileConfig& ini = GetINIFileConfig();
  if (!ini.PersistLogin()) return;
  ini.SetAgentName(aUserName);
  ini.SetAgentPassword(aPassword);
}

bool AllowDBUpdateToday() { return GetINIFileConfig().AllowDBUpdateToday(); }

}  // namespace kivu
