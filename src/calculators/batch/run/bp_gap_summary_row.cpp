#include "calculators/batch/run/bp_gap_summary_row.h"

#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "shared/money_routines.h"

namespace kivu {

void FillGapSummaryRow(TBPGapSumClient& aRow, const TBPClient& aClient, const TBPGapSummaryRowInputs& aIn) {
  const TBatchGapValues& gap = aClient.GapValues();
  const TBatchGapPaycheck& current = gap.Paychecks().Current();
  aRow.FirstName = aClient.FirstName;
  aRow.LastName = aClient.LastName;
  aRow.Age = aClient.Age();
  aRow.Income = aClient.AnnualIncome.ToDouble();
  aRow.AccountBalance =
      (aClient.RothIncludeProj ? aClient.CurrTSABalance + aClient.CurrRothBalance : aClient.CurrTSABalance).ToDouble();
  aRow.CurrContribPercent = current.TotalContribPercent();
  aRow.PropContribPercent = gap.ErrorType != rsetNone ? -1 : gap.Paychecks().Proposed().TotalContribPercent();
  aRow.ShortFallPercent = aIn.ShortfallPercent;
  aRow.RetireIncomePercent = 100 - aIn.ShortfallPercent;
  aRow.YearsOfService = aIn.YearsOfService;
  // A monthly amount: the group statistics take it times 12 as the year's.
  aRow.ContribAmount =
      MoneyRound(aRow.CurrContribPercent / 100 * current.GrossPay.ToDouble() * aClient.PayPerYear / 12.0);
  aRow.LifeExpect = aClient.RetireLifeExpectAge();
  aRow.QualifyYos = aIn.QualifyYos;
  if (aIn.TotalNeed > 0) {
    aRow.SSIncomePercent = aIn.SSIncome / aIn.TotalNeed * 100;
    aRow.AccountIncomePercent = 100 - aIn.ShortfallPercent - aRow.SSIncomePercent;
    aRow.PercentFunded = aIn.PercentFunded;
    aRow.PercentFundedNoSS = (1 - (aIn.SSIncome + aIn.Shortfall) / aIn.TotalNeed) * 100;
  } else {
    aRow.SSIncomePercent = 0;
    aRow.AccountIncomePercent = 0;
    aRow.PercentFunded = 0;
    aRow.PercentFundedNoSS = 0;
  }
  aRow.YearsUntilRetire = aClient.YearsUntilRetirement();
}

}  // namespace kivu
