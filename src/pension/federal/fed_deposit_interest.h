#pragma once
// Interest on civilian-service deposits and redeposits (5 U.S.C. 8334, the
// rules of OPM form SF 2803). Service before 1 October 1982, and a refund
// paid before that date, accrue daily at 4 % a year through 1947 and 3 %
// after, compounded yearly. Later service and refunds take 3 % through 1984
// and then OPM's published variable rate of each year; interest accrues on
// 31 December, so none is due for the year in which payment is made.
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

enum TFedDepositRORMethod : int { fdrm20YearAvg, fdrmCustom };

// The first day of the later interest rules.
TDateTime FedDepositRuleChangeDate();
// The last year of OPM's published variable rates.
int FedLastPublishedDepositRateYear();
// The 20-year average assumed for years after the published table.
inline constexpr double kFedDeposit20YearAvgRate = 3.906;

struct TFedDepositRates {
  // The earlier rules: daily accrual at 4 % through 1947, 3 % after.
  bool EarlyRules = false;
  TFedDepositRORMethod RORMethod = fdrm20YearAvg;
  double CustomROR = 0;
  // Percent for aYear.
  double RateFor(int aYear) const;
};

// Interest on aAmount from aStart to aEnd, rounded to cents each year.
Currency FedDepositInterest(Currency aAmount, TDateTime aStart, TDateTime aEnd, const TFedDepositRates& aRates);

}  // namespace kivu
