#include "calculators/debt_analyzer/register_debt_interest_calculators.h"

#include "calculators/debt_analyzer/debt_minimizer_report_data.h"
#include "calculators/debt_analyzer/debt_minimizer_window.h"
#include "calculators/debt_analyzer/model/loan_minimizer_config.h"
#include "calculators/debt_analyzer/setup_debt_minimizer.h"
#include "calculators/interest_calculator/record/interest_calc_dm.h"
#include "calculators/interest_calculator/interest_window.h"
#include "reports/pipeline/pipeline_catalogue.h"
#include "settings/config.h"

namespace kivu {

void RegisterDebtAndInterestCalculators() {
  static bool settingsDone = false;
  if (!settingsDone) {
    settingsDone = true;
    RegisterSetupClass<TLoanMinimizerConfig>(TLoanMinimizerConfig::SectionName);
    RegisterSetupForm(TTSetupDebtMinimizer::Class());
    // The debt and interest reports' templates read these pipelines.
    report::RegisterPipelineDeclarations(TDebtMinimizerReportData::Declarations());
    report::RegisterPipelineDeclarations(TdmInterestCalc::Declarations());
  }
  TCalculateFormClassList& calculators = CalculateFormClasses();
  if (calculators.IndexOf(&TfrmDebtMinimizer::Class()) < 0) calculators.Add(TfrmDebtMinimizer::Class());
  if (calculators.IndexOf(&TfrmChildInterest::Class()) < 0) calculators.Add(TfrmChildInterest::Class());
}

}  // namespace kivu
