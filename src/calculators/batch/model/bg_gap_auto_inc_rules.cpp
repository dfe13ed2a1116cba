#include "calculators/batch/model/bg_gap_auto_inc_rules.h"

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_report_layout.h"

namespace kivu::bg {

bool IncludePreTaxAutoInc(const TBatchGapReportLayout& aLayout, const TBPReportLayout* aPayLayout,
                          const TBPClient& aClient, double aCurrentRothPercent) {
  if (!aLayout.IncludeAutoIncSolutions) return false;
  const TBPAutoIncAct act = aLayout.PropAutoInc().AutoIncAct;
  if (act == bpaiaBoth || act == bpaiaPreTax) return true;
  return act == bpaiaRoth && aClient.RothIncludeProj && aPayLayout &&
         aPayLayout->Paycheck().AutoIncPreTaxActIfNoRoth && aCurrentRothPercent == 0;
}

bool IncludeRothAutoInc(const TBatchGapReportLayout& aLayout, const TBPClient& aClient, double aCurrentRothPercent) {
  if (!aLayout.IncludeAutoIncSolutions || !aClient.RothIncludeProj) return false;
  const TBPAutoIncAct act = aLayout.PropAutoInc().AutoIncAct;
  if (act != bpaiaBoth && act != bpaiaRoth) return false;
  return !(aCurrentRothPercent == 0 && aLayout.AutoIncOnlyPreTaxIfNoRothContrib);
}

bool AutoIncApplies(const TBatchGapReportLayout& aLayout, const TRetireActAutoInc& aInc, double aCurrentPercent) {
  return aInc.Method == sadimIncContribValue && (!aInc.HasMaxContrib || aInc.MaxContribPercent > aCurrentPercent) &&
         aLayout.CurrPayAllowAutoInc;
}

}  // namespace kivu::bg
