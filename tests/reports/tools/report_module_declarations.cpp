// The report data modules' pipelines, known before the template checks run,
// as the program's start-up makes them known.
#include <gtest/gtest.h>

#include "calculators/annuity_comparison/model/annuity_comp_report_data.h"
#include "calculators/asset_allocation/print/aa_print_data.h"
#include "calculators/batch/record/bp_gap_sum_declarations.h"
#include "calculators/batch/record/bp_printing_declarations.h"
#include "calculators/debt_analyzer/debt_minimizer_report_data.h"
#include "calculators/interest_calculator/record/interest_calc_dm.h"
#include "calculators/lump_sum_transfer/model/rollover_report_data.h"
#include "calculators/pension_max/print/pmax_calcs_report.h"
#include "calculators/pension_max/print/pmax_printing.h"
#include "calculators/max_contribution/model/mea_dm.h"
#include "calculators/life_insurance/record/life_ins_needs_print.h"
#include "calculators/tax_deferral/record/tax_deferral_print.h"
#include "calculators/college_funding/model/college_report_data.h"
#include "calculators/seventy2t/record/seventy2t_report_data.h"
#include "calculators/rmd/model/rmd_dm.h"
#include "calculators/social_security/record/ss_reporting_dm.h"
#include "calculators/roth_conversion/model/roth_report_data.h"
#include "calculators/split_annuity/record/ntier_report_data.h"
#include "datamodules/gap_fed_reports_dm.h"
#include "datamodules/master_report_pipelines.h"
#include "gap/fegli/data/fegli_print_dm.h"
#include "gap/results/buyback/db_yos_cost_dm.h"
#include "gap/results/pages/db_option_at_ages_print.h"
#include "gap/results/pages/retire_accum_acts_print.h"
#include "gap/results/pages/savings_print_data.h"
#include "gap/tsp/data/tsp_data_dm.h"
#include "plans/report/db_act_reporting.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_option_cost_print_dm.h"
#include "gap_core/print_data/db_plan_value_dm.h"
#include "gap_core/print_data/general_overview_dm.h"
#include "gap_core/print_data/retire_years_print_dm.h"
#include "gap_core/print_data/scenario_compare_print_dm.h"
#include "paycheck/print_data/pay_print_dm.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"

namespace {

class ReportModuleDeclarations : public ::testing::Environment {
public:
  void SetUp() override {
    kivu::RegisterDBActReportingPipelines();
    kivu::RegisterMasterReportPipelines();
    kivu::RegisterPayProjPrintPipelines();
    kivu::RegisterPayPrintPipelines();
    kivu::report::RegisterPipelineDeclarations(kivu::TdmDBCalcs::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmRetireGeneralOverview::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TDebtMinimizerReportData::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmInterestCalc::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmLifeInsNeeds::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmTaxDeferralPrint::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TCollegeReportData::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::T72tReportData::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmRMD::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmMEA::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmRothCalcs::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmNTierCalcs::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TRolloverReportData::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TAnnuityCompReportData::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmDBCalcSavingsAnalysis::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmFEGLIPrint::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmGapFedReports::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmDBOptionAtAges::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmRetireAccumActs::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmTSPData::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmDBCalcDBYOSCost::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmAssetAllocPrint::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmPMaxCalcs::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmPMaxPrinting::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmSSReporting::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmCostOfDBOptionPrint::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmDBCalcDBPlanValue::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmPensionMonthlyValuesPrint::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::TdmFedPrintScenarios::Declarations());
    kivu::report::RegisterPipelineDeclarations(kivu::BPPrintingDeclarations());
    kivu::report::RegisterPipelineDeclarations(kivu::BPGapSumPrintDeclarations());
  }
};

[[maybe_unused]] ::testing::Environment* const kDeclarations =
    ::testing::AddGlobalTestEnvironment(new ReportModuleDeclarations);

}  // namespace
