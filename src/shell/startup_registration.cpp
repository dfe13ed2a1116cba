#include "shell/startup_registration.h"

#include "model/contrib/settings/qualified_plans_setup.h"
#include "model/rmd/register_rmd_rules.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/pension_file_switch.h"
#include "plans/pension_manager.h"
#include "shared/settings/data_folders.h"
#include "shared/settings/register_shared_settings.h"

namespace kivu {

void RegisterStartupServices() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterSharedSettingsClasses();
  RegisterQualifiedPlansSetup();
  RegisterRMDRules();
  RegisterBuiltInPlanData();
  SetDefaultPensionDataFolder(GetDataFolder());
  ApplyPensionFileSwitch();
}

}  // namespace kivu
