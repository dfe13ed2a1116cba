#pragma once
// The printed General Overview: three lists of report lines (the income
// needed, the sources of income, the shortfall solutions) and a record of
// the page's figures, served to the report "Gap_GeneralValues" through four
// just-in-time pipelines.
#include <memory>
#include <string>
#include <vector>

#include "reports/pipeline/pipeline.h"

namespace kivu {

enum TGeneralValueType { gvtIncomeNeeded, gvtIncomeSource, gvtSavingsSolution };

struct TGeneralReportLine {
  std::string Notation, Caption, Indent;
  bool ShowTotalLine = false, ShowPlusSign = false, BoldLine = false;
  std::string Value1, Value2;
};

using TGeneralReportLines = std::vector<std::unique_ptr<TGeneralReportLine>>;

class TdmRetireGeneralOverview {
public:
  TdmRetireGeneralOverview();

  // Empties the three lists; the average need reads "N/A" again.
  void Clear();
  TGeneralReportLine& AddNotation(TGeneralValueType aType, const std::string& aNotation);
  // An indented line keeps its caption in Indent and leaves Caption empty.
  TGeneralReportLine& AddLine(TGeneralValueType aType, bool aIndent, const std::string& aCaption,
                              const std::string& aValue1, const std::string& aValue2);
  TGeneralReportLine& AddLine(TGeneralValueType aType, bool aIndent, const std::string& aCaption,
                              const std::string& aValue1);
  // Flags the last line of the list, only when the list holds two or more.
  void AddPlusToLastLine(TGeneralValueType aType);
  void AddTotalLineToLastLine(TGeneralValueType aType);
  // The record counts of the three line pipelines from their lists.
  void BeforePrint();

  const TGeneralReportLines& GetLines(TGeneralValueType aType) const;

  std::string IncomeNeedAllYears = "N/A";
  std::string AvgShortfallFirstYear, AvgShortfallAllYears;
  bool ShowShortfallPercent = true;

  std::vector<report::JitPipeline*> Pipelines();
  static report::PipelineDecls Declarations();

  report::JitPipeline plGONeeds{"plGONeeds"};
  report::JitPipeline plGOIncomes{"plGOIncomes"};
  report::JitPipeline plGOSolutions{"plGOSolutions"};
  report::JitPipeline plGOData{"plGOData"};

private:
  TGeneralReportLines& Lines(TGeneralValueType aType);
  Variant LineValue(TGeneralValueType aType, int aIndex, std::string_view aField) const;

  TGeneralReportLines FNeeds, FIncomes, FSolutions;
};

}  // namespace kivu
