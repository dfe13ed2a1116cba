#include "gap_core/results/general_overview_funding.h"

#include "gap_core/results/overview_values.h"
#include "shared/amount_texts.h"

namespace kivu {

TFundingView BuildFundingView(const TFundingFigures& aFigures) {
  TFundingView v;
  const bool available = aFigures.Method == gscmFundingAvailable;
  if (available && aFigures.FundingValue < 0) {
    v.Error = true;
    v.ErrorText =
        aFigures.FundingValue == -1
            ? "Unable to calculate funding level: current scenario does not provide for the minumum adjustment "
              "percent (" + TrimmedPercent(kMinFundingAdjustment, 1) + ") of income needed."
            : "Unable to calculate funding level: current scenario excees the maximum adjustment percent (" +
                  TrimmedPercent(kMaxFundingAdjustment, 1) + ") of income needed.";
    return v;
  }
  v.Header = "Average monthly income goal during retirement: " + OverviewMoney(aFigures.TotalNeed);
  if (aFigures.Shortfall <= Currency()) {
    v.Percent = 100;
    v.TargetCaption = "Estimated calculation meets (or exceeds) estimated retirement income needs.";
  } else if (aFigures.TotalNeed > Currency()) {
    v.TargetCaption = available ? "The current funding is estimated to provide " +
                                      TrimmedPercent(aFigures.FundingValue, 1) + " of the Retirement Income Needed."
                                : "The estimated average monthly income in retirement is " +
                                      OverviewMoney(aFigures.TotalIncome) + ".";
    v.Percent = static_cast<int>(aFigures.FundingValue);
    if (!available)
      v.Footer = "The estimated income is " + TrimmedPercent(100 - aFigures.FundingValue, 1) +
                 " less the Retirement Income Needed.";
  } else {
    v.TargetCaption = "Unable to calculate.";
    v.Percent = 0;
  }
  return v;
}

}  // namespace kivu
