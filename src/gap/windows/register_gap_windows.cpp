#include "gap/windows/register_gap_windows.h"

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "gap/fegli/data/fegli_print_dm.h"
#include "gap/results/buyback/db_yos_cost_dm.h"
#include "gap/fegli/fegli_page.h"
#include "gap/scenarios/frames/gap_scenarios.h"
#include "gap/scenarios/frames/quick_change_base.h"
#include "gap/input/pages/fed_savings_page.h"
#include "gap/input/pages/person_page.h"
#include "gap/input/pages/retire_incomes_page.h"
#include "gap/input/pages/retirement_plan_page.h"
#include "gap/input/pages/setup_page.h"
#include "gap/input/pages/taxation_input_page.h"
#include "gap/input/pages/tsp_page.h"
#include "gap/results/pages/account_values_at_retirement.h"
#include "gap/results/pages/act_accumulation_values.h"
#include "gap/results/pages/average_values.h"
#include "gap/results/pages/db_option_at_ages.h"
#include "gap/results/pages/db_option_at_ages_print.h"
#include "gap/results/pages/db_compare_options.h"
#include "gap/results/pages/db_plan_value_page.h"
#include "gap/results/pages/db_yos_cost_page.h"
#include "gap/results/pages/debug_tax_brackets.h"
#include "gap/results/pages/general_overview.h"
#include "gap/results/pages/pension_overview.h"
#include "gap/results/pages/retire_accum_acts_print.h"
#include "gap/results/pages/retire_budget.h"
#include "gap/results/pages/retirement_years.h"
#include "gap/results/pages/savings_analysis.h"
#include "gap/results/pages/taxation_page.h"
#include "gap/results/pages/savings_print_data.h"
#include "gap/results/pages/ss_details.h"
#include "datamodules/gap_fed_reports_dm.h"
#include "gap/tsp/data/tsp_data_dm.h"
#include "gap/tsp/tsp_annuity_values.h"
#include "gap/tsp/tsp_historical_values.h"
#include "gap/tsp/tsp_overview_page.h"
#include "gap/windows/federal_calcs_page.h"
#include "gap/windows/gap_analysis_window.h"
#include "gap/windows/qg_client_data.h"
#include "gap/windows/quick_gap_window.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_option_cost_print_dm.h"
#include "gap_core/print_data/db_plan_value_dm.h"
#include "gap_core/print_data/general_overview_dm.h"
#include "gap_core/print_data/retire_years_print_dm.h"
#include "gap_core/print_data/scenario_compare_print_dm.h"

namespace kivu {

void RegisterGapWindows() {
  RegisterFederalFrame(TframeFedSetup::Class());
  RegisterFederalFrame(TframeFedTaxation::Class());
  RegisterFederalFrame(TframeFedClient::Class());
  RegisterFederalFrame(TframeFedClientPension::Class());
  RegisterFederalFrame(TframeFedClientTSP::Class());
  RegisterFederalFrame(TframeFedSpouse::Class());
  RegisterFederalFrame(TframeFedSpousePension::Class());
  RegisterFederalFrame(TframeFedSposueTSP::Class());
  RegisterFederalFrame(TframeFedSavings::Class());
  RegisterFederalFrame(TframeFedRetireIncomes::Class());
  RegisterFederalFrame(TframeFederalCalcs::Class());
  // The Calculations page's "Scenario Editor" group holds the what-if scenario editor.
  TframeFederalCalcs::SetScenarioEditorFactory(
      [](QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData) -> TfrmGapScenarios* {
        return new TfrmGapScenarios(aOwner, aRetireCalcs, aPenData);
      });
  // The quick-change tools under the Calculations page's result page.
  RegisterGAQuickChangeTools();
  RegisterOverviewPage();
  RegisterGeneralOverviewPage();
  RegisterSavingsAnalysisPage();
  RegisterAverageValuesPage();
  RegisterAccountValuesAtRetirementPage();
  RegisterFEGLIPage();
  RegisterDBOptionAtAgesPage();
  RegisterDBCompareOptionsPage();
  RegisterDBPlanValuePage();
  RegisterActAccumulationPage();
  RegisterRetirementYearsPage();
  RegisterRetireBudgetPage();
  RegisterSSDetailsPage();
  RegisterDBYOSCostPage();
  RegisterDebugTaxBracketsPage();
  RegisterTaxationPage();
  RegisterTSPOverviewPage();
  // The TSP page's annuity edit buttons open the annuity values window.
  RegisterTSPAnnuityValuesWindow();
  RegisterTSPHistoricalValuesWindow();
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmGapAnalysis::Class()) < 0) calculators.Add(TfrmGapAnalysis::Class());
  if (calculators.IndexOf(&TfrmQuickGap::Class()) < 0) calculators.Add(TfrmQuickGap::Class());
  SetPersonFirstNameSource([](TClientSpouse aCS) -> std::string {
    if (!MasterDMCreated()) return {};
    return GetMasterDM().GetCSDataset(aCS).FieldByName("FirstName").AsString();
  });
  // The gap report templates read the report data module's pipelines.
  report::RegisterPipelineDeclarations(TdmDBCalcs::Declarations());
  report::RegisterPipelineDeclarations(TdmRetireGeneralOverview::Declarations());
  report::RegisterPipelineDeclarations(TdmDBCalcSavingsAnalysis::Declarations());
  report::RegisterPipelineDeclarations(TdmFEGLIPrint::Declarations());
  report::RegisterPipelineDeclarations(TdmDBOptionAtAges::Declarations());
  report::RegisterPipelineDeclarations(TdmCostOfDBOptionPrint::Declarations());
  report::RegisterPipelineDeclarations(TdmDBCalcDBPlanValue::Declarations());
  report::RegisterPipelineDeclarations(TdmRetireAccumActs::Declarations());
  report::RegisterPipelineDeclarations(TdmTSPData::Declarations());
  report::RegisterPipelineDeclarations(TdmGapFedReports::Declarations());
  report::RegisterPipelineDeclarations(TdmDBCalcDBYOSCost::Declarations());
  report::RegisterPipelineDeclarations(TdmPensionMonthlyValuesPrint::Declarations());
  report::RegisterPipelineDeclarations(TdmFedPrintScenarios::Declarations());
}

}  // namespace kivu
