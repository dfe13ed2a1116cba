#pragma once
// What the debt analyzer's report reads: the plans' totals, the actions, the
// inputs as prompt lines, the plan name and the disclaimers.
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"

namespace kivu {

class TDebtMinimizer;
struct TDebtMinimizerCalcs;

class TDebtMinimizerReportData {
public:
  TDebtMinimizerReportData();
  static report::PipelineDecls Declarations();

  // Takes the last calculation's results and the inputs shown beside them.
  void Fill(const TDebtMinimizer& aModel, const TDebtMinimizerCalcs& aCalcs, const std::string& aPercentPrompt);
  void AddPipelines(report::PipelineSet& aPipelines);

  report::JitPipeline plDebtMinCalcs{"plDebtMinCalcs"}, plDebtMinActions{"plDebtMinActions"},
      plLoanConfig{"plLoanConfig"}, plDebtMinDisclaimers{"plDebtMinDisclaimers"},
      plDebtAnalysisPrompts{"plDebtAnalysisPrompts"};

private:
  struct TPrompt { int RecType; std::string Prompt, Value; };
  std::vector<TPrompt> FPrompts;
  std::vector<std::pair<std::string, std::string>> FActions;
  std::vector<std::pair<std::string, Variant>> FCalcValues;
  std::string FPlanName, FPercentPrompt;
};

// The four disclaimers of the report, heading then text.
const std::vector<std::pair<std::string, std::string>>& DebtMinimizerDisclaimers();

}  // namespace kivu
