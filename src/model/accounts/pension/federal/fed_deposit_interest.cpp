#include "model/accounts/pension/federal/fed_deposit_interest.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "shared/money_routines.h"

namespace kivu {

namespace {

// OPM's yearly variable interest rates on deposits and redeposits, percent,
// from 1985, as the Treasury announces them and OPM applies them to civilian
// service credit (1985-2005 as listed in OPM's BAL 04-308; later years in
// OPM's yearly interest-rate letters: 2021 1.375, 2024 3.75, 2025 4.375).
// data/federal/deposit_interest_rates.txt holds the same figures as text.
constexpr int kFirstVariableYear = 1985;
constexpr double kVariableRates[] = {
    13.0,  11.125, 9.0,   8.375, 9.125, 8.75,  8.625, 8.125, 7.125, 6.25,  7.0,   // 1985-1995
    6.875, 6.875,  6.75,  5.75,  5.875, 6.375, 5.5,   5.0,   3.875, 4.375, 4.125, // 1996-2006
    4.875, 4.75,   3.875, 3.125, 2.75,  2.25,  1.625, 1.625, 2.0,   2.0,   1.875, // 2007-2017
    2.125, 2.75,   2.25,  1.375, 1.375, 1.875, 3.75,  4.375, 4.25,                // 2018-2026
};

double DaysOfYear(int aYear) { return IsLeapYear(aYear) ? 366 : 365; }

}  // namespace

TDateTime FedDepositRuleChangeDate() { return EncodeDate(1982, 10, 1); }

int FedLastPublishedDepositRateYear() {
  return kFirstVariableYear + static_cast<int>(std::size(kVariableRates)) - 1;
}

double TFedDepositRates::RateFor(int aYear) const {
  if (aYear < 1948) return 4;
  if (EarlyRules || aYear < kFirstVariableYear) return 3;
  if (aYear <= FedLastPublishedDepositRateYear()) return kVariableRates[aYear - kFirstVariableYear];
  return RORMethod == fdrmCustom ? CustomROR : kFedDeposit20YearAvgRate;
}

Currency FedDepositInterest(Currency aAmount, TDateTime aStart, TDateTime aEnd, const TFedDepositRates& aRates) {
  aStart = std::trunc(aStart);
  aEnd = std::trunc(aEnd);
  if (aEnd <= aStart) return Currency();
  const int first = YearOf(aStart);
  const int last = YearOf(aEnd);
  double v = aAmount.ToDouble();
  for (int y = first; y <= last; ++y) {
    double fraction = 1;
    if (y == first && y == last)
      fraction = aRates.EarlyRules ? (aEnd - aStart) / DaysOfYear(y) : 0;
    else if (y == first)
      fraction = (EncodeDate(y + 1, 1, 1) - aStart) / DaysOfYear(y);
    else if (y == last)
      fraction = aRates.EarlyRules ? (aEnd - EncodeDate(y, 1, 1)) / DaysOfYear(y) : 0;
    if (fraction <= 0) continue;
    v = MoneyRound(v * (1 + aRates.RateFor(y) * std::min(fraction, 1.0) / 100));
  }
  return Currency(MoneyRound(v - aAmount.ToDouble()));
}

}  // namespace kivu
