#pragma once
// The arithmetic of a tax-wise withdrawal: how much to ask an account for so
// that a net amount is left after tax, whether an account may be drawn on in
// a bracket, and the dollar amount of a yearly tax transfer.
#include "model/model_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetireAccount;
class TRetireIncomeTaxTiers;

// A rate (fraction) no higher than aMaxRatePercent / 100, so a gross-up
// always divides by a positive number.
double CappedTaxRate(double aRate, double aMaxRatePercent);

// The gross request that nets aAmount at tax rate aTaxRate (a fraction), and
// the account's taxable fraction in aPercentTaxable. A capital-gains account
// that is only partly taxable is grossed up at aCapGainsRate. Every rate is
// capped at aMaxRatePercent.
Currency GrossUpRequest(TRetireAccount& aAct, double& aPercentTaxable, Currency aAmount, double aTaxRate,
                        TDateTime aDate, double aCapGainsRate, double aMaxRatePercent);

// The account's taxable fraction of a payment on aDate: what
// GrossUpRequest gives in aPercentTaxable without tax to gross up for.
double TaxableShareOn(TRetireAccount& aAct, TDateTime aDate);

// Whether an account with tier-inclusion model aInclusion (value aValue) may
// be drawn on in aBracket, given the year's need brackets. A model outside
// the six raises EKIVUException.
bool BracketAllowsDist(TRetireTaxTierInclusion aInclusion, double aValue, double aBracket,
                       const TRetireIncomeTaxTiers& aNeedBrackets);

// The dollar amount of a transfer: TaxTransferDollar raised by the increase
// before the first transfer for aYearsToFirst years and by the increase
// during transfers for aYearsSinceFirst years, to cents; for the
// minimum-annual-distribution method less aDistributed, never below 0.
Currency TaxTransferDollarAmount(const TRetireAccount& aAct, int aYearsToFirst, int aYearsSinceFirst,
                                 Currency aDistributed);

}  // namespace kivu
