#include "shell/startup_registration.h"

#include "data/backup_journal.h"
#include "db/modules/word_lists.h"
#include "engine/register_engine_classes.h"
#include "gap/register_gap_settings.h"
#include "languages/date_years_books.h"
#include "languages/languages_dm.h"
#include "languages/multilingual.h"
#include "model/contrib/account_contrib_info.h"
#include "model/contrib/settings/qualified_plans_setup.h"
#include "model/rmd/register_rmd_rules.h"
#include "model/tsp/settings/register_tsp_settings.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/employer/employer_services.h"
#include "plans/pension_file_switch.h"
#include "plans/pension_manager.h"
#include "plans/tax/tax_table_file_switch.h"
#include "reports/chart_config/chart_config.h"
#include "script/functions/scripted_functions.h"
#include "script/libs/program_script_libraries.h"
#include "script/stdlib/script_stdlib.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "settings/employer_setup.h"
#include "settings/register_shared_settings.h"
#include "shared/web/register_web_services.h"
#include "shared/web/server_comm.h"
#include "ui/framework/ribbon_bar_setup.h"
#include "ui/setup_pages/setup_qualified_plans.h"

namespace kivu {

void RegisterStartupServices() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterSharedSettingsClasses();
  RegisterRibbonBarSetup();
  RegisterGapSettingsClasses();
  RegisterQualifiedPlansSetup();
  RegisterTSPSettings();
  RegisterTSPLifeCycleFunds();
  RegisterQualifiedPlansSetupForm();
  // Employer files take their FICA and Medicare rates from the "Employer" settings.
  SetEmployerRatesSource([] {
    const auto* setup = GetConfig()->Get<TEmployerSetup>("Employer");
    if (!setup) return TEmployerDefaultRates{};
    return TEmployerDefaultRates{setup->UsedFICARate(), setup->UsedMedicareRate()};
  });
  RegisterRMDRules();
  RegisterContribLimitRecord();
  RegisterScriptStandardLibraries();
  RegisterScriptedFunctionsLibrary();
  RegisterProgramScriptLibraries();
  RegisterEngineClasses();
  RegisterBuiltInPlanData();
  RegisterBuiltInTaxTableData();
  SetDefaultPensionDataFolder(GetDataFolder());
  ApplyPensionFileSwitch();
  ApplyTaxTableFileSwitch();
  RegisterKIVURegLibTypes();
  LoadServerCommSettings();
  RegisterChartConfigServices();
  RegisterLanguageCustomBooks();
  RegisterProgramWordLists();
  // A backup or restore stopped part-way is finished or undone before
  // anything opens or creates the client database.
  RecoverBackupJobs();
}

void UnregisterStartupServices() {
  SaveServerCommSettings();
  UnregisterKIVURegLibTypes();
  // The phrase books and their database connection end before the program.
  FreeMultilingual();
  FreeLanguagesDM();
  FreeCustomBooks();
}

}  // namespace kivu
