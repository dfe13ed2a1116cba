#pragma once
// TdmRothCalcs: the Roth conversion reports' data. Seven pipelines read the
// model and the settings; PreparePrint fills the prompt rows and the
// four-column comparison grid.
#include <string>
#include <string_view>
#include <vector>

#include "datamodules/report_row_lists.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TRothAnlaysisCalc;
class TRothAnalysisTimes;
class TSetupRothConversion;

class TdmRothCalcs {
public:
  static constexpr int kNumQuestions = 9;
  TdmRothCalcs(const TRothAnlaysisCalc& aCalcs, const TSetupRothConversion& aSetup);

  void PreparePrint();
  std::vector<report::Pipeline*> Pipelines();
  static const report::PipelineDecls& Declarations();

  const TPromptItems& Prompts() const { return FPrompts; }
  const TGrid4ColumnItems& CompareGrid() const { return F4ciCompareGrid; }
  report::JitPipeline& GridSideAct() { return plRothConvertGridSideAct; }
  report::JitPipeline& GridNoAct() { return plRothConvertGridNoAct; }

  Variant DataValue(std::string_view aField) const;
  Variant CalcsValue(std::string_view aField) const;
  Variant QnAValue(int aIndex, std::string_view aField) const;
  Variant GetGridFieldValue(int aIndex, std::string_view aField) const;
  Variant PromptValue(int aIndex, std::string_view aField) const;
  Variant CompareGridValue(int aIndex, std::string_view aField) const;

private:
  const TRothAnalysisTimes& GridData() const;
  void FillPrompts();
  void FillCompareGrid();

  const TRothAnlaysisCalc& FCalcs;
  const TSetupRothConversion& FSetupRoth;
  TPromptItems FPrompts;
  TGrid4ColumnItems F4ciCompareGrid;
  report::JitPipeline plRothConvertData, plRothConvertCalcs, plRothConvQnA, plRothConvertGridSideAct,
      plRothConvertGridNoAct, plRothConvertPrompts, plRothConvertCompareGrid;
};

// The reports' disclaimer paragraph.
const char* RothConversionDisclaimer();
// The description of the federal table with the identifier, empty for none.
std::string FederalTaxTableDescription(int aID);

}  // namespace kivu
