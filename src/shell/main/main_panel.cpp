// The main panel shown while no calculator window is open: the strip that
// names the open client.
#include "db/access/db_access.h"
#include "db/modules/master_dm.h"
#include "shell/main/client_name_strip.h"
#include "shell/main/master_form.h"

namespace kivu {

void TfrmMaster::CreateMainPanel() {
  TClientNameStrip::TSource source;
  source.ClientName = [this]() -> std::string {
    if (!FDBAccess || !FDBAccess->Connected() || !MasterDMCreated()) return {};
    return GetMasterDM().ClientSpouseName();
  };
  source.ClientID = [] { return MasterDMCreated() ? static_cast<int>(GetMasterDM().ClientID()) : 0; };
  source.Connected = [this] { return FDBAccess && FDBAccess->Connected(); };
  source.Ready = [this] { return FWindowReady; };
  pbClientsName = new TClientNameStrip(&MainPanel(), std::move(source));
}

}  // namespace kivu
