#include "settings/register_shared_settings.h"

#include "settings/agent_setup.h"
#include "settings/config.h"
#include "settings/employer_setup.h"
#include "settings/mru_clients_setup.h"
#include "settings/partner_site_setup.h"
#include "settings/report_archive_setup.h"
#include "settings/reports_setup.h"
#include "settings/support_links_setup.h"
#include "settings/system_setup.h"
#include "settings/tools_setup.h"

namespace kivu {

void RegisterSharedSettingsClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TSystemSetup>("System");
  RegisterSetupClass<TIntCalcSetup>("IntCalc");
  RegisterSetupClass<TShowDialogs>("ShowDialogs");
  RegisterSetupClass<TMRUClientsSetup>("MRU");
  RegisterSetupClass<TSupportLinksSetup>("SupportLinks");
  RegisterSetupClass<TEmployerSetup>("Employer");
  RegisterSetupClass<TReportsSetup>("Reports");
  RegisterSetupClass<TReportArchiveSetup>("ReportArchives");
  RegisterSetupClass<TAgentSetup>("Agents");
  RegisterSetupClass<TToolsSetup>("Tools");
  RegisterSetupClass<TPartnerSiteSetup>("PartnerSite");
}

}  // namespace kivu
