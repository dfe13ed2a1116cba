#pragma once
// How a tax-wise year taxes one payment, inline where the tax-wise loop books
// its payments and in TAnnualTaxationItem::BookTax.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/annual_taxation_items.h"
#include "model/accounts/retire_account.h"
#include "model/tax/tax_rounding.h"

namespace kivu {

// Inline in the booking, which records a bracket for nearly every taxed payment.
[[gnu::always_inline]] inline void TAnnualTaxationItem::RecordBracketIncome(double aRate, Currency aTaxable,
                                                                            Currency aTaxes, Currency aNet) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(aRate);
  if (!FBoundsKnown || bits != FBoundsRateBits) {
    FTaxCalc.GetBracketIncomeByRate(aRate, FBoundsLow, FBoundsHigh);
    FBoundsRateBits = bits;
    FBoundsKnown = true;
  }
  FBracketIncomes.AddTaxBracket(aRate, FBoundsLow, FBoundsHigh, aTaxable, aTaxes, aNet);
}

[[gnu::always_inline]] inline void TAnnualTaxationItem::BookTaxInline(const TRetireAccount& aAccount,
                                                                      Currency& aAfterTax, TPaymentTiers& aTiers,
                                                                      double aCapGainsRate, Currency aNonTaxable,
                                                                      Currency aTaxable, TShortfallBracket* aBracket) {
  using tax_detail::RoundToCents;
  constexpr Currency kCent = Currency::FromRaw(Currency::kScale / 100);
  if (aNonTaxable > Currency()) FBracketIncomes.AddNonTaxableIncome(aNonTaxable);
  if (aAccount.TaxModel() == aitmCapitalGains) {
    if (aTaxable > Currency()) {
      const Currency taxes = RoundToCents(aTaxable.ToDouble() * aCapGainsRate);
      const Currency net = aTaxable - taxes;
      aAfterTax += net;
      FBracketIncomes.AddCapitalGainsIncome(aCapGainsRate * 100, aTaxable, taxes, net);
      aTiers.Add(0, aCapGainsRate * 100, net, taxes);
      if (aBracket) aBracket->ReduceAfterTaxShortfall(net);
    }
    if (aNonTaxable > Currency() && aBracket) aBracket->ReduceAfterTaxShortfall(aNonTaxable);
    return;
  }
  if (aTaxable > Currency()) {
    if (aBracket) {
      const Currency taxes = RoundToCents(aTaxable.ToDouble() * aBracket->EffectiveBracket());
      const Currency net = aTaxable - taxes;
      RecordBracketIncome(aBracket->Bracket(), aTaxable, taxes, net);
      aAfterTax += net;
      aTiers.Add(aBracket->Bracket(), aBracket->Bracket(), net, taxes);
      aBracket->ReducePreTaxShortfall(aTaxable);
    } else {
      Currency left = aTaxable;
      const int n = FShortfallBrackets.Count();
      const bool high = aAccount.UsesHighTaxTiers();
      for (int k = 0; k < n && left >= kCent; ++k) {
        TShortfallBracket& b = *FShortfallBrackets[high ? n - 1 - k : k];
        if (b.PreTaxShortfall() <= Currency()) continue;
        const Currency take = std::min(left, b.PreTaxShortfall());
        b.ReducePreTaxShortfall(take);
        const Currency taxes = RoundToCents(take.ToDouble() * b.EffectiveBracket());
        const Currency net = take - taxes;
        RecordBracketIncome(b.Bracket(), take, taxes, net);
        aAfterTax += net;
        aTiers.Add(b.Bracket(), b.Bracket(), net, taxes);
        left = tax_detail::WholeCents(left - take);
      }
      if (left >= kCent) {
        // What no open bracket holds is taxed above the year's income.
        const Currency base = GrossBracketIncome();
        TTaxBracketTiers& above = FAbove;
        const Currency net = FTaxCalc.CalcIncrementalAfterTaxIncome(base + left, base, above);
        for (const TTaxBracketTier* t : above)
          RecordBracketIncome(t->TaxRate(), t->PreTaxIncome(), t->TaxesPaid(), t->AfterTaxIncome());
        aAfterTax += net;
        aTiers.AddTiers(above);
      }
    }
  }
  // Non-taxable money covers need too, so it closes the open brackets
  // whether or not the payment had a taxable part.
  if (aNonTaxable > Currency()) {
    if (aBracket) {
      aBracket->ReduceAfterTaxShortfall(aNonTaxable);
    } else {
      Currency left = aNonTaxable;
      for (int k = FShortfallBrackets.Count() - 1; k >= 0 && left >= kCent; --k) {
        TShortfallBracket& b = *FShortfallBrackets[k];
        const Currency take = std::min(left, b.AfterTaxShortfall());
        if (take <= Currency()) continue;
        b.ReduceAfterTaxShortfall(take);
        left -= take;
      }
    }
  }
}

}  // namespace kivu
