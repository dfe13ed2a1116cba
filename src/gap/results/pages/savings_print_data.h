#pragma once
// The printed data of the Retirement Solutions page: one record per printed
// chart with its title, paragraph and picture, the paragraph of the active
// comparison per person for the main gap report, and the one-chart
// report's titles and paragraphs by report suffix.
#include <array>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "gap_core/results/savings_solutions.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TdmDBCalcs;

struct TRetirementScenario {
  TClientSpouse CS = csClient;
  TRetireSavingsSolution Scenario = cvWaiting;
  std::string Title;
  std::string Descrip;
  report::FieldPicture Picture;
};

class TdmDBCalcSavingsAnalysis {
public:
  TdmDBCalcSavingsAnalysis(TdmDBCalcs* aGACalcs, bool aHasSpouse);
  TdmDBCalcSavingsAnalysis(const TdmDBCalcSavingsAnalysis&) = delete;
  TdmDBCalcSavingsAnalysis& operator=(const TdmDBCalcSavingsAnalysis&) = delete;

  static report::PipelineDecls Declarations();
  std::vector<report::Pipeline*> Pipelines();

  std::vector<TRetirementScenario>& PrintingOptions() { return FPrintingOptions; }
  const TRetirementScenario* GetScenarios(TRetireSavingsSolution aFactor) const;
  // The chart height (inches) the templates lay the chart out at.
  void InitPrint(bool aWithTaxMethod) { FChartHeight = aWithTaxMethod ? 2.29 : 2.0; }
  double ChartHeight() const { return FChartHeight; }
  void SetCurrDescrip(TClientSpouse aCS, std::string aText) { FCurrDescrip[aCS] = std::move(aText); }
  const std::string& GetCurrDescrip(TClientSpouse aCS) const { return FCurrDescrip[aCS]; }
  void SetHasSpouse(bool aValue) { FHasSpouse = aValue; }
  const std::string& PageHeader() const { return FPageHeader; }
  // Record counts and the page header for a print run.
  void BeforePrint();

  // A person's first name; "the Client" or "the Spouse" when it gives none.
  std::function<std::string(TClientSpouse)> FirstName;
  // The report centre's variable of that name; none when it has none.
  std::function<std::optional<std::string>(const std::string&)> ReportVariable;

  report::JitPipeline plSavingsAnalysis{"plSavingsAnalysis"};
  report::JitPipeline plGASavingsAnalysisCurrent{"plGASavingsAnalysisCurrent"};
  report::JitPipeline plSavingsAnalysis_OneChart{"plSavingsAnalysis_OneChart"};

private:
  Variant SavingsAnalysisField(std::string_view aField);
  Variant CurrentField(std::string_view aField);
  Variant OneChartField(std::string_view aField);
  std::string Tags(const std::string& aText) const;

  std::vector<TRetirementScenario> FPrintingOptions;
  std::array<std::string, 2> FCurrDescrip;
  std::string FPageHeader;
  double FChartHeight = 2.0;
  bool FHasSpouse = false;
};

}  // namespace kivu
