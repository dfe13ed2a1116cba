#include "pension/federal/fed_buyback.h"

#include <cmath>

#include "pension/federal/fed_deposit_interest.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"

namespace kivu {

double TBuyBackTempSvcCost::RateFor(int aYear) const {
  if (FEmploymentEndDate < FedDepositRuleChangeDate()) return 3;
  // Beyond the published rates the last one is assumed to hold.
  const int year = std::min(aYear, FedLastPublishedDepositRateYear());
  return TFedDepositRates{}.RateFor(year);
}

Currency TBuyBackTempSvcCost::BuybackCost() {
  double c = FInitialRepurchaseCost.ToDouble();
  const TDateTime end = std::trunc(FEmploymentEndDate);
  const TDateTime repurchase = std::trunc(FRepurchaseDate);
  if (end >= repurchase) return FInitialRepurchaseCost;
  FValues.Clear();
  const auto grow = [&](int aYear, double aYears) { c = MoneyRound(c * (1 + RateFor(aYear) / 100 * aYears)); };
  const int first = YearOf(end);
  const int last = YearOf(repurchase);
  if (first == last) {
    // Both dates in one year: one step between them.
    grow(first, CalculateYears(end, repurchase));
    FValues.Add(Currency(c), repurchase);
    return Currency(c);
  }
  grow(first, CalculateYears(end, EncodeDate(first, 12, 31)));
  FValues.Add(Currency(c), end);
  for (int y = first + 1; y < last; ++y) {
    grow(y, 1);
    FValues.Add(Currency(c), EncodeDate(y, 12, 31));
  }
  grow(last, CalculateYears(EncodeDate(last, 1, 1), repurchase));
  FValues.Add(Currency(c), repurchase);
  return Currency(c);
}

}  // namespace kivu
