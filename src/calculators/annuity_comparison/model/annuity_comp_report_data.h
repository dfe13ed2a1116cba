#pragma once
// The annuity comparison's report data: the record with the texts the
// window shows for it (plAnnComp), and the inputs and results of both funds
// as report rows, each with a prompt and a value per fund (plAnnCompRows).
// The window owns the record; this reads it.
#include <string>
#include <vector>

#include "calculators/annuity_comparison/model/annuity_comp_record.h"
#include "datamodules/master_report_pipelines.h"
#include "datamodules/report_row_lists.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

// "Annuitized" or "Interest Bearing"; "Annuity Rate" or "Interest Rate".
const char* AnnuityCompPayoutName(bool aInterestBearing);
const char* AnnuityCompRateName(bool aInterestBearing);
// A fund's rate as its edit shows it: ",0.0000%" interest bearing, ",0.0000" annuitized.
std::string AnnuityCompRateText(const TAnnuityFundInputs& aFund);

class TAnnuityCompReportData {
public:
  explicit TAnnuityCompReportData(const TAnnuityCompRecord& aRecord);

  // Works both funds out again from the record, rebuilds the report rows
  // and sets the rows pipeline's record count.
  void PreparePrint();
  const TTwoPromptColumnItems& ReportRows() const { return FRows; }

  std::vector<report::Pipeline*> Pipelines();
  static const report::PipelineDecls& Declarations();

private:
  Variant RecordValue(std::string_view aField) const;

  const TAnnuityCompRecord& FRecord;
  // Per fund: the texts the window shows, and the texts the record keeps.
  TAnnuityFundTexts FScreen[2], FBuffer[2];
  TTwoPromptColumnItems FRows;
  TOnDemandPipeline plAnnComp;
  report::JitPipeline plAnnCompRows;
};

}  // namespace kivu
