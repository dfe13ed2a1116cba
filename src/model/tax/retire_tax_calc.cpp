#include "model/tax/retire_tax_calc.h"

#include <algorithm>

#include "model/tax/payment_tiers.h"
#include "model/tax/tax_rounding.h"
#include "shared/diag_logger.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

using tax_detail::CentsOf;
using tax_detail::RoundToCents;

namespace {

const Currency kZero(0);
const Currency kCent(0.01);
// The room reported for the unbounded top tier.
const Currency kUnboundedRoom(999999999);

}  // namespace

namespace {

// The after-tax income of a taxable income on aTiers, its breakdown added
// to aLines when given (any list that merges as TTaxBracketTiers::Add does).
template <class Lines>
Currency AfterTaxIncomeOn(const TTaxTableTiers& aTiers, Currency aTaxableIncome, Lines* aLines) {
  const TTaxTableTier* found = nullptr;
  for (const TTaxTableTier* t : aTiers) {
    const TTaxTableTier& tier = *t;
    if (tier.High() > kZero && tier.High() < aTaxableIncome) {
      if (aLines) aLines->Add(tier.Percent(), tier.Percent(), tier.BracketIncome(), tier.BracketTax());
      continue;
    }
    if (tier.Low() <= aTaxableIncome && (aTaxableIncome <= tier.High() || tier.IsUnbounded())) {
      found = &tier;
      break;
    }
  }
  if (!found) return aTaxableIncome;
  const Currency tax = CentsOf(aTaxableIncome - found->Low(), found->EffectivePercent());
  if (aLines) aLines->Add(found->Percent(), found->Percent(), aTaxableIncome - found->Low() - tax, tax);
  return RoundToCents((aTaxableIncome - found->BaseTax() - tax).ToDouble());
}

}  // namespace

Currency TRetireTaxCalc::GetAfterTaxIncome(Currency aTaxableIncome, TTaxBracketTiers* aTiers) const {
  return AfterTaxIncomeOn(TaxTableTiers(), aTaxableIncome, aTiers);
}

Currency TRetireTaxCalc::GetPreTaxIncomeNeeded(Currency aAfterTaxIncomeNeeded, Currency aTaxableSalary) const {
  if (aAfterTaxIncomeNeeded == kZero) return aTaxableSalary;
  Currency target = aAfterTaxIncomeNeeded;
  if (aTaxableSalary > kZero) target += GetAfterTaxIncome(aTaxableSalary);
  const TTaxTableTiers& tiers = TaxTableTiers();
  for (int i = 0; i < tiers.Count(); ++i) {
    const TTaxTableTier& tier = *tiers.Items(i);
    if ((tier.AfterTaxLow() <= target && target <= tier.AfterTaxHigh()) || tier.IsUnbounded()) {
      const long double grossedUp = (target - tier.AfterTaxLow()).ToExtended() / (1 - tier.EffectivePercent());
      return RoundToCents(static_cast<double>(grossedUp + tier.AfterTaxLow().ToExtended() +
                                              tier.BaseTax().ToExtended()));
    }
  }
  return aAfterTaxIncomeNeeded;
}

Currency TRetireTaxCalc::GetMarginalIncomeTaxTiers(Currency aAfterTaxIncome, Currency aYTDTaxableIncome,
                                                   TTaxBracketTiers& aTiers) const {
  const TTaxTableTiers& tiers = TaxTableTiers();
  if (tiers.IsEmpty()) throw EListError("The retirement tax table has no tiers to gross up an income");
  int index = tiers.IndexByIncome(aYTDTaxableIncome);
  if (index < 0)
    throw EListError("The retirement tax table has no tier for a taxable income of " +
                     Format("%m", {aYTDTaxableIncome}));
  Currency remaining = aAfterTaxIncome;
  Currency level = aYTDTaxableIncome;
  Currency total;
  for (; index < tiers.Count(); ++index) {
    const TTaxTableTier& tier = *tiers.Items(index);
    const Currency grossedUp = CentsOf(remaining, tier.InverseTakeHome());
    const Currency reach = level + grossedUp;
    // A zero bound is a bound (an empty tier), not the unbounded marker.
    const Currency top = tier.IsUnbounded() ? reach : std::min(tier.High(), reach);
    const Currency slice = top - level;
    const Currency afterTax = CentsOf(slice, tier.TakeHomePercent());
    aTiers.Add(tier.Percent(), tier.Percent(), afterTax, slice - afterTax);
    total += slice;
    if (tier.High() >= reach) break;
    remaining -= afterTax;
    level += slice;
  }
  return total;
}

Currency TRetireTaxCalc::CalcIncrementalAfterTaxIncome(Currency aTaxableIncome, Currency aYTDTaxableIncome,
                                                       TTaxBracketTiers& aTiers) const {
  TPaymentTiers total;
  TPaymentTiers ytd;
  return CalcIncrementalAfterTaxIncome(aTaxableIncome, aYTDTaxableIncome, aTiers, total, ytd);
}

Currency TRetireTaxCalc::CalcIncrementalAfterTaxIncome(Currency aTaxableIncome, Currency aYTDTaxableIncome,
                                                       TTaxBracketTiers& aTiers, TPaymentTiers& aTotal,
                                                       TPaymentTiers& aYTD) const {
  aTiers.Clear();
  // Both breakdowns as plain lines, read once here: no line of its own each.
  aTotal.ClearAll();
  aYTD.ClearAll();
  TPaymentTiers& total = aTotal;
  TPaymentTiers& ytd = aYTD;
  const Currency totalAfterTax = AfterTaxIncomeOn(TaxTableTiers(), aTaxableIncome, &total);
  const Currency ytdAfterTax = AfterTaxIncomeOn(TaxTableTiers(), aYTDTaxableIncome, &ytd);
  for (const TTaxBracketTier& line : total) {
    const TTaxBracketTier* before = ytd.FindByRates(line.IncomeTaxBracket(), line.TaxRate());
    if (!before) {
      aTiers.Add(line.IncomeTaxBracket(), line.TaxRate(), line.AfterTaxIncome(), line.TaxesPaid());
      continue;
    }
    const Currency difference = line.AfterTaxIncome() - before->AfterTaxIncome();
    if (difference <= kCent && difference >= -kCent) continue;
    aTiers.Add(line.IncomeTaxBracket(), line.TaxRate(), difference, line.TaxesPaid() - before->TaxesPaid());
  }
  return totalAfterTax - ytdAfterTax;
}

Currency TRetireTaxCalc::GetIncomeUnderBracket(Currency aYTDTaxableIncome, double aBracket) const {
  if (IsLoggingOn()) DiagLogger().SendMsgValue("Data", DateToStr(Date()));
  const TTaxTableTiers& tiers = TaxTableTiers();
  for (int i = tiers.Count() - 1; i >= 0; --i) {
    const TTaxTableTier& tier = *tiers.Items(i);
    if (tier.Percent() <= aBracket + 1e-9) return std::max(tier.High() - aYTDTaxableIncome, kZero);
  }
  return kZero;
}

double TRetireTaxCalc::GetBracketByTaxableIncome(Currency aTaxableIncome) const {
  const TTaxTableTiers& tiers = TaxTableTiers();
  for (int i = 0; i < tiers.Count(); ++i) {
    const TTaxTableTier& tier = *tiers.Items(i);
    if (tier.IsUnbounded() || tier.High() > aTaxableIncome) return tier.Percent();
  }
  throw EKIVUException("Unable to find tax tier for income: " + Format("%m", {aTaxableIncome}));
}

void TRetireTaxCalc::GetMarginalTaxBracket(Currency aTaxableIncome, double& aBracket, Currency& aLow,
                                           Currency& aHigh) const {
  const TTaxTableTiers& tiers = TaxTableTiers();
  aBracket = 0;
  aLow = kZero;
  aHigh = kZero;
  if (tiers.IsEmpty()) return;
  const TTaxTableTier* tier = tiers.TierByIncome(aTaxableIncome);
  if (!tier) tier = tiers.Last();
  aBracket = tier->Percent();
  aLow = tier->Low();
  aHigh = tier->High();
}

Currency TRetireTaxCalc::GetEffecitveMarginalTaxBracket(Currency aYTDIncome,
                                                        Currency& aTaxableIncomeInBacket) const {
  const TTaxTableTiers& tiers = TaxTableTiers();
  aTaxableIncomeInBacket = kZero;
  if (tiers.IsEmpty()) return kZero;
  const TTaxTableTier* chosen = tiers.Last();
  for (int i = 0; i < tiers.Count(); ++i) {
    const TTaxTableTier& tier = *tiers.Items(i);
    if (tier.IsUnbounded() || tier.High() - aYTDIncome >= Currency(0.01)) {
      chosen = &tier;
      break;
    }
  }
  aTaxableIncomeInBacket = chosen->IsUnbounded() ? kUnboundedRoom : chosen->High() - aYTDIncome;
  return Currency(chosen->EffectivePercent());
}

}  // namespace kivu
