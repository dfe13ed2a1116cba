#include "pension/federal/fed_deposit_interest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "pension/federal/fed_rate_data.h"
#include "pension/federal/fed_rate_files.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

// OPM's yearly variable interest rates on deposits and redeposits, percent,
// from 1985, as the Treasury announces them and OPM applies them to civilian
// service credit (1985-2005 as listed in OPM's BAL 04-308; later years in
// OPM's yearly interest-rate letters: 2021 1.375, 2024 3.75, 2025 4.375).
// The figures are those of data/federal/deposit_interest_rates.txt, built in.
constexpr int kFirstVariableYear = 1985;

// The built-in table is checked by the tests; one that does not read is a
// fault of the build.
const std::map<int, double>& VariableRates() {
  static const std::map<int, double> rates = [] {
    std::map<int, double> r;
    std::string error;
    if (!ReadFedDepositRateTable(FedDepositRatesText(), r, error)) throw std::logic_error(error);
    if (r.empty() || r.begin()->first != kFirstVariableYear ||
        r.rbegin()->first - r.begin()->first + 1 != static_cast<int>(r.size()))
      throw std::logic_error("The deposit interest table must hold every year from 1985.");
    return r;
  }();
  return rates;
}

double DaysOfYear(int aYear) { return IsLeapYear(aYear) ? 366 : 365; }

}  // namespace

TDateTime FedDepositRuleChangeDate() { return EncodeDate(1982, 10, 1); }

int FedLastPublishedDepositRateYear() {
  return VariableRates().rbegin()->first;
}

double TFedDepositRates::RateFor(int aYear) const {
  if (aYear < 1948) return 4;
  if (EarlyRules || aYear < kFirstVariableYear) return 3;
  if (aYear <= FedLastPublishedDepositRateYear()) return VariableRates().at(aYear);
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
