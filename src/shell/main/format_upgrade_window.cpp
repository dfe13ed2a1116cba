// The main window's side of the on-disk format upgrade: the window the
// format timer opens, and the version it asks about.
#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "shell/main/master_form.h"
#include "ui/data/update_db_form.h"
#include "ui/framework/modal_display.h"

namespace kivu {

std::string TfrmMaster::DatabaseODSVersion() {
  if (!FDBAccess || !FDBAccess->Connected()) return "N/A";
  return ReadDatabaseODSVersion ? ReadDatabaseODSVersion(*FDBAccess) : FDBAccess->DatabaseODSVersion();
}

void TfrmMaster::ShowUpdateDBWindow() {
  TfrmUpdateDB form(this);
  form.SetShowDescrip(true);
  form.SetShowDelayOption(true);
  form.SetConnection(FDBAccess ? FDBAccess->ConnectionType() : TDBConnectionTypeEnum::dbctNone,
                     DatabaseODSVersion());
  const int clientID = MasterDMCreated() ? static_cast<int>(GetMasterDM().ClientID()) : -1;
  form.OnDisconnectData = [this] { DisconnectDataAsk({}, true); };
  form.OnConnectData = [this, clientID] { ConnectAndLogin(true, clientID); };
  kui::ShowModalForm(&form);
}

}  // namespace kivu
