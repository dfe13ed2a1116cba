#pragma once
// The participant's row of the group gap summary, made from the calculated
// participant, its gap paychecks and the average period of its projection.
namespace kivu {

class TBPClient;
class TBPGapSumClient;

// What the row reads of the projection.
struct TBPGapSummaryRowInputs {
  double YearsOfService = 0;
  double QualifyYos = 0;  // 0 without a DC account
  double ShortfallPercent = 0;
  double PercentFunded = 0;
  double TotalNeed = 0;
  double SSIncome = 0;  // Social Security's after-tax income
  double Shortfall = 0;
};

// ContribAmount is monthly: the current contribution percent of the current
// gap paycheck's gross pay, times the pays per year over 12, in cents.
void FillGapSummaryRow(TBPGapSumClient& aRow, const TBPClient& aClient, const TBPGapSummaryRowInputs& aIn);

}  // namespace kivu
