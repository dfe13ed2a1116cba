#include "engine/tax_wise_requests.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/accounts/retire_account.h"
#include "model/projection/act_retire_months.h"
#include "model/tax/tax_rounding.h"
#include "model/tax/withdrawal_tiers.h"
#include "shared/enum_info.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

double CappedTaxRate(double aRate, double aMaxRatePercent) {
  const double cap = std::min(aMaxRatePercent, 90.0) / 100;
  return std::min(aRate, cap);
}

namespace {

// The taxable fraction of a payment on aDate by an account that is neither
// fully taxable nor tax free: the one of its month rows while they reach
// past the date.
[[gnu::always_inline]] inline double TaxableFractionOn(TRetireAccount& aAct, TDateTime aDate) {
  const TActRetireMonths& rows = aAct.MonthlyValues();
  const bool dated = !rows.IsEmpty() && rows.Items(rows.Count() - 1)->Date() > aDate;
  return dated ? aAct.TaxableFractionForDate(aDate) : aAct.TaxableFraction();
}

}  // namespace

double TaxableShareOn(TRetireAccount& aAct, TDateTime aDate) {
  if (aAct.IsFullyTaxable()) return 1;
  if (aAct.IsTaxFree()) return 0;
  return TaxableFractionOn(aAct, aDate);
}

Currency GrossUpRequest(TRetireAccount& aAct, double& aPercentTaxable, Currency aAmount, double aTaxRate,
                        TDateTime aDate, double aCapGainsRate, double aMaxRatePercent) {
  double t = CappedTaxRate(aTaxRate, aMaxRatePercent);
  // Without tax the request is the amount whatever the account, and the
  // rates need not be kept over the account's answers: most asks only want
  // the taxable fraction.
  if (!(t > 0)) {
    aPercentTaxable = TaxableShareOn(aAct, aDate);
    return aAmount;
  }
  if (aAct.IsFullyTaxable()) {
    aPercentTaxable = 1;
    return tax_detail::RoundToCents(aAmount.ToDouble() / (1 - t) + 0.005);
  }
  if (aAct.IsTaxFree()) {
    aPercentTaxable = 0;
    return aAmount;
  }
  aPercentTaxable = TaxableFractionOn(aAct, aDate);
  if (aAct.TaxModel() == aitmCapitalGains) t = CappedTaxRate(aCapGainsRate, aMaxRatePercent);
  if (aPercentTaxable > 0 && t > 0) return tax_detail::RoundToCents(aAmount.ToDouble() / (1 - aPercentTaxable * t));
  return aAmount;
}

bool BracketAllowsDist(TRetireTaxTierInclusion aInclusion, double aValue, double aBracket,
                       const TRetireIncomeTaxTiers& aNeedBrackets) {
  switch (aInclusion) {
    case rtdmAllTiers: return true;
    case rtdmHighest: return aBracket >= aNeedBrackets.HighestXBrackets(1);
    case rtdmHighestCount: return aBracket >= aNeedBrackets.HighestXBrackets(static_cast<int>(std::trunc(aValue)));
    case rtdmTiersAtAbove: return aBracket >= aValue;
    case rdtmLowestCount: return aBracket <= aNeedBrackets.LowestXBrackets(static_cast<int>(std::trunc(aValue)));
    case rtdmTiersAtBelow: return aBracket <= aValue;
  }
  throw EKIVUException(Format("Tax Distribution Method %s not define in AllowRetireTaxBracketDist",
                              {std::string(EnumName(aInclusion))}));
}

Currency TaxTransferDollarAmount(const TRetireAccount& aAct, int aYearsToFirst, int aYearsSinceFirst,
                                 Currency aDistributed) {
  long double amount = aAct.TaxTransferDollar().ToExtended();
  if (aAct.TaxTransferPreTransIncrease() > 0)
    amount *= std::pow(1 + aAct.TaxTransferPreTransIncrease() / 100, aYearsToFirst);
  if (aAct.TaxTransferTransIncrease() > 0)
    amount *= std::pow(1 + aAct.TaxTransferTransIncrease() / 100, aYearsSinceFirst);
  Currency result(MoneyRound(static_cast<double>(amount)));
  if (aAct.TaxTransferMethod() == rttmMinAnnualDist) result = std::max(result - aDistributed, Currency());
  return result;
}

}  // namespace kivu
