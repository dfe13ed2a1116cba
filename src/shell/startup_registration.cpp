#include "shell/startup_registration.h"

#include <QApplication>

#include "calculators/college_funding/register_college_funding.h"
#include "calculators/debt_analyzer/register_debt_interest_calculators.h"
#include "calculators/life_insurance/register_life_insurance.h"
#include "calculators/max_contribution/register_max_contribution.h"
#include "calculators/tax_deferral/register_tax_deferral.h"
#include "calculators/asset_allocation/register_asset_allocation.h"
#include "calculators/batch/register_batch_processing.h"
#include "calculators/seventy2t/register_seventy2t.h"
#include "calculators/split_annuity/register_split_annuity.h"
#include "calculators/pension_max/calc/register_pension_max_calculator.h"
#include "calculators/pension_max/print/register_pension_max_print.h"
#include "calculators/social_security/register_social_security_calculator.h"
#include "calculators/roth_conversion/register_roth_conversion.h"
#include "calculators/paycheck/window/register_paycheck_calculator.h"
#include "calculators/rmd/register_rmd_calculator.h"
#include "calculators/annuity_comparison/register_lump_sum_annuity.h"
#include "data/backup_comment.h"
#include "data/backup_journal.h"
#include "datamodules/agent_editor_dm.h"
#include "datamodules/custom_pension_plans_dm.h"
#include "datamodules/employer_dm.h"
#include "datamodules/employer_files.h"
#include "datamodules/master_dm.h"
#include "datamodules/master_report_pipelines.h"
#include "datamodules/paycheck_services.h"
#include "datamodules/retire_tax_tables_setup.h"
#include "datamodules/ss_settings.h"
#include "datamodules/word_lists.h"
#include "engine/register_engine_classes.h"
#include "gap/entry/other_acts/register_other_act_editors.h"
#include "gap_core/register_gap_settings.h"
#include "gap/windows/gap_setup_forms.h"
#include "gap/windows/plan_and_chart_setup_forms.h"
#include "gap/windows/register_gap_windows.h"
#include "languages/date_years_books.h"
#include "languages/languages_dm.h"
#include "languages/multilingual.h"
#include "pension/pension_plan_source.h"
#include "pension/pension_script_error_display.h"
#include "pension/register_ss_act_kind.h"
#include "plans/plan/pension_plan.h"
#include "model/contrib/account_contrib_info.h"
#include "model/contrib/settings/qualified_plans_setup.h"
#include "model/rmd/register_rmd_rules.h"
#include "model/tsp/settings/register_tsp_settings.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/employer/dc_plan_er_contrib_rules.h"
#include "plans/employer/employer_services.h"
#include "plans/pension_file_switch.h"
#include "plans/plan/er_contrib_book.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_data.h"
#include "plans/report/db_act_reporting.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"
#include "plans/tax/tax_table_file_switch.h"
#include "reports/centre/remembered_printer_settings.h"
#include "ui/report_centre/report_generation.h"
#include "ui/chart_config/chart_config.h"
#include "reports/store/kivu_print_dm.h"
#include "reports/store/register_report_store.h"
#include "reports/engine/report_text_measure.h"
#include "reports/functions/report_script_functions.h"
#include "reports/functions/report_text_functions.h"
#include "ui/report_partner/partner_access.h"
#include "script/functions/scripted_functions.h"
#include "bindings/program_script_libraries.h"
#include "script/stdlib/script_stdlib.h"
#include "settings/agent_setup.h"
#include "settings/config.h"
#include "settings/data_folders.h"
#include "settings/employer_setup.h"
#include "settings/register_shared_settings.h"
#include "settings/sysinfo/system_info.h"
#include "shell/chart_colour_sources.h"
#include "shell/conn/conn_windows.h"
#include "shell/error_displays.h"
#include "shell/services/crash_reporter.h"
#include "shell/print/archive_viewer_page.h"
#include "shell/print/batch_print_windows.h"
#include "shell/print/report_centre_page.h"
#include "shell/services/update_commands.h"
#include "settings/web/register_web_services.h"
#include "settings/web/server_comm.h"
#include "ui/controls/controls_script_library.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/de_styles.h"
#include "ui/framework/exception_msg.h"
#include "ui/framework/layout_laf.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/ribbon_bar_setup.h"
#include "ui/framework/skin_color_mgr.h"
#include "ui/framework/ui_settings.h"
#include "ui/setup_pages/paycheck_setup_forms.h"
#include "ui/data/register_backup_windows.h"
#include "ui/setup_pages/program_setup_forms.h"
#include "ui/setup_pages/setup_agent.h"
#include "ui/setup_pages/setup_qualified_plans.h"
#include "ui/setup_pages/setup_ribbon_bar.h"
#include "ui/setup_pages/setup_social_security.h"
#include "ui/import/register_file_import.h"
#include "ui/dbimport/register_db_import.h"
#include "ui/formfiller/register_form_filler.h"

#include <string>
#include <vector>

namespace kivu {

void RegisterStartupServices() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterSharedSettingsClasses();
  // Uncaught exceptions, std::terminate and fatal signals leave crash
  // reports; their settings page joins the settings window.
  InstallCrashReporter();
  RegisterRibbonBarSetup();
  // The gap pages are registered before the gap settings read their lists.
  RegisterGapWindows();
  // The calculators of the program list, each with its pages, settings and reports.
  RegisterDebtAndInterestCalculators();
  RegisterLifeInsuranceCalculator();
  RegisterTaxDeferralCalculator();
  RegisterCollegeFundingCalculator();
  RegisterSeventy2tCalculator();
  RegisterMaxContributionCalculator();
  RegisterSplitAnnuityCalculator();
  RegisterPensionMaxReportData();
  RegisterPensionMaxCalculator();
  RegisterAssetAllocation();
  RegisterSocialSecurityCalculator();
  // The "Other Accounts" tab shows while an account editor is registered.
  RegisterOtherActEditors();
  RegisterGapSettingsClasses();
  RegisterSocialSecuritySettings();
  RegisterRetireTaxTablesSetup();
  RegisterQualifiedPlansSetup();
  RegisterTSPSettings();
  RegisterTSPLifeCycleFunds();
  RegisterQualifiedPlansSetupForm();
  RegisterSocialSecuritySetupForm();
  RegisterAgentSetupForm();
  RegisterRibbonBarSetupForm();
  RegisterGapSetupForms();
  RegisterProgramSetupForms();
  RegisterPaycheckSetupForms();
  RegisterPlanAndChartSetupForms();
  RegisterConnectionWindows();
  // The update settings with their page, the update window behind the
  // ribbon's "Check for Update" and the automatic check at start-up.
  RegisterUpdateServices();
  // The backup settings with their page, and the automatic backup at close.
  RegisterBackupRestoreWindows();
  // The file import wizard behind "Import from File" of the page "Other".
  RegisterFileImportWizard();
  RegisterDBImportWizard();
  // The client exchange with the form-filling program behind "Form Fillers...".
  RegisterFormFillerExchange();
  // Employer files take their FICA and Medicare rates from the "Employer" settings.
  SetEmployerRatesSource([] {
    const auto* setup = GetConfig()->Get<TEmployerSetup>("Employer");
    if (!setup) return TEmployerDefaultRates{};
    return TEmployerDefaultRates{setup->UsedFICARate(), setup->UsedMedicareRate()};
  });
  // A custom retirement-system plan contributes and is described by its own rules.
  RegisterEmployerContribRules();
  RegisterRMDRules();
  RegisterRMDCalculator();
  RegisterRothConversionCalculator();
  // Batch processing's settings ("BP_PRINTING", "BP_LAYOUT") load and save
  // with the adviser's settings; their two pages join the settings window.
  RegisterBatchProcessing();
  RegisterPaycheckCalculator();
  RegisterLumpSumAnnuityCalculators();
  RegisterSocialSecurityActKind();
  RegisterContribLimitRecord();
  RegisterScriptStandardLibraries();
  RegisterScriptedFunctionsLibrary();
  RegisterProgramScriptLibraries();
  // Custom prompt form scripts reach the form's controls; scripters of the
  // other kinds never receive this library.
  RegisterControlsScriptLibrary();
  RegisterEngineClasses();
  RegisterBuiltInPlanData();
  RegisterBuiltInTaxTableData();
  SetDefaultPensionDataFolder(GetDataFolder());
  ApplyPensionFileSwitch();
  ApplyTaxTableFileSwitch();
  RegisterKIVURegLibTypes();
  LoadServerCommSettings();
  RegisterChartConfigServices();
  InstallChartColourSources();
  RegisterDBActReportingPipelines();
  RegisterMasterReportPipelines();
  // The paycheck projection reports bind to the projection data's pipelines.
  RegisterPayProjPrintPipelines();
  RegisterLanguageCustomBooks();
  RegisterReportStoreServices();
  // A print request shows the report centre in the backstage's "Print" tab.
  RegisterReportCentrePage();
  // The backstage's "Report Archives" tab lists and shows the archived reports.
  RegisterArchiveViewerPage();
  RegisterBatchPrintWindows();
  // The report centre's "Upload to WQH Server" and the adviser page's photo
  // download reach the partner site set up in the "PartnerSite" settings.
  InstallPartnerSiteAccess();
  // Report templates call the program's report functions; their phrases
  // come from the active report language.
  RegisterReportScriptFunctions();
  report::RegisterReportMeasureFunctions();
  SetReportPhraseLookup([](const std::string& aBookType, const std::string& aKey) {
    return GetMultilingual().GetValueInBook(aBookType, aKey);
  });
  // A print run selects its report language, and the default one after it.
  SetReportLanguageSelector(&SelectActiveReportLanguage);
  RegisterERContribCustomBook();
  // Plan paragraphs take their custom books in the active report language.
  SetReportCustomBookFinder([](const std::string& aName) { return GetMultilingual().GetCustomBook(aName); });
  RegisterProgramWordLists();
  // Custom plan IDs find their plans in the client database's custom plans.
  RegisterCustomPensionPlans();
  // The client lists filter by the employer files of the client database.
  RegisterEmployerFiles();
  // The paycheck settings, and a new paycheck's default employer file.
  RegisterPaycheckServices();
  // A person's account takes its plan, with its rules and options, from the
  // plan library.
  SetPensionPlanLookup([](int aPlanID, TPensionPlanType) { return PensionPlanData().LoadPensionPlanData(aPlanID); });
  // A plan script's error is shown in the exception dialog under its caption.
  SetPensionScriptErrorDisplay([](const std::string& aCaption, const std::string& aMessage) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;  // no windows in this process
    kui::ShowExceptionMsg(QString::fromStdString(aCaption), QString::fromStdString(aMessage));
  });
  InstallModelErrorDisplays();
  // A backup's archive comment names the logged-in adviser and, when the
  // archive is not encrypted, carries the system report.
  SetBackupAgentNameProvider([] {
    const auto* agent = GetConfig() ? GetConfig()->Get<TAgentSetup>("Agents") : nullptr;
    return agent ? agent->Name() : std::string();
  });
  SetSystemInfoTextProvider([] { return GetSystemInfoText(TSystemInfoSources{}); });
  // The names typed on the "Agent" settings page go to the adviser's record.
  SetAdviserNameStore([](int aAgentID, const std::string& aFirstName, const std::string& aLastName) {
    TdmAgentEditor().UpdateAgentNames(aAgentID, aFirstName, aLastName);
  });
  // A calculator's header names the open client and spouse.
  TCalculateForm::SetClientNameSource([] { return MasterDMCreated() ? GetMasterDM().ClientSpouseName() : std::string(); });
  // A backup or restore stopped part-way is finished or undone before
  // anything opens or creates the client database.
  RecoverInterruptedBackupJobs();
}

namespace {
std::vector<std::string>& StartupRecoveryProblems() {
  static std::vector<std::string> problems;
  return problems;
}
}  // namespace

void RecoverInterruptedBackupJobs() {
  for (std::string& problem : RecoverBackupJobs()) StartupRecoveryProblems().push_back(std::move(problem));
}

void ReportStartupRecoveryProblems() {
  std::vector<std::string> problems;
  problems.swap(StartupRecoveryProblems());
  for (const std::string& problem : problems)
    kui::ShowMessage("A backup or restore that stopped before it finished could not be completed.\n\n" + problem);
}

void UnregisterStartupServices() {
  SaveServerCommSettings();
  UnregisterKIVURegLibTypes();
  // The phrase books and their database connection end before the program.
  FreeMultilingual();
  FreeLanguagesDM();
  UnregisterAssetAllocation();
  FreeCustomBooks();
  // The report centre's remembered printers are written at program end.
  SaveRememberedPrinterSettings();
  FreeKIVUPrintDM();
  FreePensionPlanData();
  FreeCustomPensionPlansModule();
  FreeEmployerDM();
  SetPensionScriptErrorDisplay({});
  // The look and feel ends while the application object still exists; the
  // UI settings are written back as they go.
  kui::FreeUISettings();
  kui::FreeSkinColorMgr();
  kui::FreeLayoutLAF();
  kui::FreeDEStyles();
  kui::RemoveWindowSkinning();
  TCalculateForm::SetClientNameSource({});
}

}  // namespace kivu
