// The main panel shown while no calculator window is open: the strip that
// names the open client, the backdrop and the logos.
#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "settings/agent_setup.h"
#include "settings/config.h"
#include "shell/main/client_name_strip.h"
#include "shell/main/main_panel_pictures.h"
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

  TMainPanelPictures::TSource pictures;
  pictures.WindowReady = [this] { return FWindowReady; };
  pictures.DebugTabVisible = [this] { return DebugTabsShown(); };
  const auto agent = [] { return GetConfig() ? GetConfig()->Get<TAgentSetup>("Agents") : nullptr; };
  pictures.Company = [agent] {
    const TAgentSetup* setup = agent();
    return setup ? static_cast<int>(setup->Company) : static_cast<int>(csDorvalia);
  };
  pictures.SetCompany = [agent](int aCompany) {
    if (TAgentSetup* setup = agent()) setup->Company = aCompany == csFelnhart ? csFelnhart : csDorvalia;
  };
  // The maker's web address is the adviser's setting, none unless set.
  pictures.MakerWebAddress = [] {
    return GetConfig() ? QString::fromStdString(GetConfig()->INIFile().ReadString("Main", "MakerWebAddress", ""))
                       : QString();
  };
  FMainPanelPictures = new TMainPanelPictures(MainPanel(), std::move(pictures));
}

}  // namespace kivu
