#include "shared/settings/register_shared_settings.h"

#include "shared/settings/agent_setup.h"
#include "shared/settings/config.h"
#include "shared/settings/employer_setup.h"
#include "shared/settings/mru_clients_setup.h"
#include "shared/settings/report_archive_setup.h"
#include "shared/settings/reports_setup.h"
#include "shared/settings/system_setup.h"

namespace kivu {

void RegisterSharedSettingsClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSetupClass<TSystemSetup>("System");
  RegisterSetupClass<TIntCalcSetup>("IntCalc");
  RegisterSetupClass<TShowDialogs>("ShowDialogs");
  RegisterSetupClass<TMRUClientsSetup>("MRU");
  RegisterSetupClass<TEmployerSetup>("Employer");
  RegisterSetupClass<TReportsSetup>("Reports");
  RegisterSetupClass<TReportArchiveSetup>("ReportArchives");
  RegisterSetupClass<TAgentSetup>("Agents");
}

}  // namespace kivu
