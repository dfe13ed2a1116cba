#include "calculators/batch/run/batch_paycheck_dm.h"

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "calculators/batch/record/bp_printing_dm.h"

namespace kivu {

TdmBatchPaycheck::TdmBatchPaycheck()
    : FBatchPayReportLayout(std::make_unique<TBPReportLayout>(0, "Default")),
      FBatchGapReportLayout(std::make_unique<TBatchGapReportLayout>(0, "Default")),
      FdmBPPrinting(std::make_unique<TdmBPPrinting>()),
      FBpGapSummary(std::make_unique<TBPGapSummary>()),
      FdmBPGapSumPrint(std::make_unique<TdmBPGapSumPrint>(FBatchGapReportLayout.get())) {
  FdmBPPrinting->SetPaycheckReportLayout(FBatchPayReportLayout.get());
  FdmBPPrinting->SetGapReportLayout(FBatchGapReportLayout.get());
  FCalcContext.PayLayout = FBatchPayReportLayout.get();
  FCalcContext.GapLayout = FBatchGapReportLayout.get();
  FCalcContext.GenerationLog = &FGenerationLog;
  FCalcContext.ErrorLog = &FErrorLogError;
}

TdmBatchPaycheck::~TdmBatchPaycheck() = default;

void TdmBatchPaycheck::SetProcessType(TBatchProcessType aValue) {
  FProcessType = aValue;
  FCalcContext.ProcessType = aValue;
  FdmBPPrinting->SetProcessType(aValue);
}

bool TdmBatchPaycheck::IncludeBatchGapBackground() const { return FdmBPPrinting->IncludeBatchGapBackground(); }
void TdmBatchPaycheck::SetIncludeBatchGapBackground(bool aValue) { FdmBPPrinting->SetIncludeBatchGapBackground(aValue); }

void TdmBatchPaycheck::SetCancelPrinting(bool aValue) {
  FCancelPrinting = aValue;
  FdmBPPrinting->SetCancelPrinting(aValue);
}

}  // namespace kivu
