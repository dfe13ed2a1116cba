#pragma once
// The lump-sum transfer's report data: the record's values and the texts
// the window shows beside them (plRollover), the yearly rows
// (plRolloverCalc), and the inputs as two-column report rows
// (plRolloverPrompts). The window owns the record and the rows; this
// reads them.
#include <string>
#include <vector>

#include "calculators/lump_sum_transfer/model/rollover_record.h"
#include "datamodules/master_report_pipelines.h"
#include "datamodules/report_row_lists.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

// The texts of an account's bonus as the record's calculated fields hold
// them: BonusTypePic, BonusValuePic, BonusTermPic.
struct TRolloverBonusPictures {
  std::string Type, Value, Term;
};
TRolloverBonusPictures RolloverBonusPictures(const TRolloverAccountInputs& aAccount);

// Money in the report rows: "$1,234" for whole dollars, "$1,234.50" else.
std::string RolloverReportMoney(double aValue);

class TRolloverReportData {
public:
  TRolloverReportData(const TRolloverRecord& aRecord, const std::vector<TRolloverRow>& aRows);

  // Rebuilds the report rows from the record and sets the pipelines' record counts.
  void PreparePrint();
  const TTwoDataColumnItems& ReportRows() const { return FReportRows; }

  std::vector<report::Pipeline*> Pipelines();
  static const report::PipelineDecls& Declarations();

private:
  Variant RecordValue(std::string_view aField) const;
  Variant YearValue(int aIndex, std::string_view aField) const;

  const TRolloverRecord& FRecord;
  const std::vector<TRolloverRow>& FRows;
  TTwoDataColumnItems FReportRows;
  TOnDemandPipeline plRollover;
  report::JitPipeline plRolloverCalc;
  TTwoDataColumnItemsPipeline plRolloverPrompts;
};

}  // namespace kivu
