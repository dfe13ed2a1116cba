#pragma once
// The year's taxing of a payment, inline: the tax-wise loop books
// thousands of payments a run, and nearly every one is taxed in one open
// bracket or is tax free. Included by the booking and by the item itself.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/annual_taxation_items.h"
#include "model/accounts/retire_account.h"
#include "model/tax/kept_cents.h"
#include "model/tax/tax_rounding.h"

namespace kivu {

[[gnu::always_inline]] inline void TAnnualTaxationItem::RecordBracketIncome(double aRate, Currency aTaxable,
                                                                            Currency aTaxes, Currency aNet) {
  if (!FBoundsKnown || std::bit_cast<std::uint64_t>(aRate) != FBoundsRateBits) NoteBounds(aRate);
  FBracketIncomes.AddTaxBracket(aRate, FBoundsLow, FBoundsHigh, aTaxable, aTaxes, aNet);
}

[[gnu::always_inline]] inline void TAnnualTaxationItem::BookTaxInline(const TRetireAccount& aAccount,
                                                                      Currency& aAfterTax, TPaymentTiers& aTiers,
                                                                      double aCapGainsRate, Currency aNonTaxable,
                                                                      Currency aTaxable,
                                                                      TShortfallBracket* aBracket,
                                                                      TPaymentRoundings* aKept) {
  if (aAccount.TaxModel() == aitmCapitalGains) {
    BookCapitalGains(aAfterTax, aTiers, aCapGainsRate, aNonTaxable, aTaxable, aBracket);
    return;
  }
  if (aBracket) {
    BookInBracket(aAfterTax, aTiers, aNonTaxable, aTaxable, *aBracket);
    return;
  }
  const Currency cent = Currency::FromRaw(Currency::kScale / 100);
  // The brackets read in place: booking a payment adds or removes none.
  const std::span<const std::unique_ptr<TShortfallBracket>> brackets = FShortfallBrackets.Slots();
  const int n = static_cast<int>(brackets.size());
  // Noted first, as the year's list of incomes then holds its kinds in the
  // order they first came.
  if (aNonTaxable > Currency()) FBracketIncomes.AddNonTaxableIncome(aNonTaxable);
  if (aTaxable > Currency()) {
    // Spread over the year's open brackets, lowest first (highest first for
    // an account that draws on its highest tiers).
    Currency left = aTaxable;
    const bool high = aAccount.UsesHighTaxTiers();
    for (int k = 0; k < n && left >= cent; ++k) {
      TShortfallBracket& b = *brackets[static_cast<size_t>(high ? n - 1 - k : k)];
      if (b.PreTaxShortfall() <= Currency()) continue;
      const Currency take = std::min(left, b.PreTaxShortfall());
      b.ReducePreTaxShortfall(take);
      // A steady payer's take is mostly the same in the same bracket as last time.
      const Currency taxes = aKept ? aKept->BracketTax.Of(take, b.EffectiveBracket())
                                   : tax_detail::RoundToCents(take.ToDouble() * b.EffectiveBracket());
      const Currency net = take - taxes;
      RecordBracketIncome(b.Bracket(), take, taxes, net);
      aAfterTax += net;
      aTiers.Add(b.Bracket(), b.Bracket(), net, taxes);
      // Mostly the first open bracket takes it all, and nothing is left to round.
      left = take == left ? Currency() : tax_detail::WholeCents(left - take);
    }
    if (left >= cent) BookAboveBrackets(aAfterTax, aTiers, left);
  }
  // Non-taxable money covers need too, so it closes the open brackets
  // whether or not the payment had a taxable part.
  if (aNonTaxable > Currency()) {
    Currency left = aNonTaxable;
    for (int k = n - 1; k >= 0 && left >= cent; --k) {
      TShortfallBracket& b = *brackets[static_cast<size_t>(k)];
      // A closed bracket nets nothing; its after-tax figure is not worked out.
      if (b.PreTaxShortfall() <= Currency()) continue;
      const Currency take = b.AfterTaxShortfallCovers(left) ? left : std::min(left, b.AfterTaxShortfall());
      if (take <= Currency()) continue;
      if (aKept)
        b.ReduceAfterTaxShortfall(take, aKept->UntaxedReduction);
      else
        b.ReduceAfterTaxShortfall(take);
      left -= take;
    }
  }
}

}  // namespace kivu
