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

[[gnu::always_inline]] inline void TAnnualTaxationItem::TakeInBracket(Currency& aAfterTax, TPaymentTiers& aTiers,
                                                                      TShortfallBracket& aBracket, Currency aTake,
                                                                      TPaymentRoundings* aKept) {
  aBracket.ReducePreTaxShortfall(aTake);
  // A steady payer's take is mostly the same in the same bracket as last time.
  const Currency taxes = aKept ? aKept->BracketTax.Of(aTake, aBracket.EffectiveBracket())
                               : tax_detail::RoundToCents(aTake.ToDouble() * aBracket.EffectiveBracket());
  const Currency net = aTake - taxes;
  RecordBracketIncome(aBracket.Bracket(), aTake, taxes, net);
  aAfterTax += net;
  aTiers.Add(aBracket.Bracket(), aBracket.Bracket(), net, taxes);
}

[[gnu::always_inline]] inline void TAnnualTaxationItem::BookTaxInline(const TRetireAccount& aAccount,
                                                                      Currency& aAfterTax, TPaymentTiers& aTiers,
                                                                      const double& aCapGainsRate,
                                                                      Currency aNonTaxable,
                                                                      Currency aTaxable,
                                                                      TShortfallBracket* aBracket,
                                                                      TPaymentRoundings* aKept) {
  // The calls out of line add to sums of their own, which are then added
  // in: the caller's sum, passed on, would be kept in memory through the
  // whole of an inlined booking.
  if (aAccount.TaxModel() == aitmCapitalGains) {
    Currency gains;
    BookCapitalGains(gains, aTiers, aCapGainsRate, aNonTaxable, aTaxable, aBracket);
    aAfterTax += gains;
    return;
  }
  if (aBracket) {
    BookInBracket(aAfterTax, aTiers, aNonTaxable, aTaxable, *aBracket);
    return;
  }
  const Currency cent = Currency::FromRaw(Currency::kScale / 100);
  // The brackets read in place: booking a payment adds or removes none.
  const std::span<const std::unique_ptr<TShortfallBracket>> brackets = FShortfallBrackets.Slots();
  // Walked by place, from either end: no count is worked out for it.
  const std::unique_ptr<TShortfallBracket>* const first = brackets.data();
  const std::unique_ptr<TShortfallBracket>* const last = first + brackets.size();
  // Noted first, as the year's list of incomes then holds its kinds in the
  // order they first came.
  if (aNonTaxable > Currency()) FBracketIncomes.AddNonTaxableIncome(aNonTaxable);
  // Below a cent a part is spread over no bracket.
  if (aTaxable >= cent) {
    // Spread over the year's open brackets, lowest first (highest first for
    // an account that draws on its highest tiers). Mostly the lowest open
    // bracket takes it all: that take is booked here, past the closed
    // brackets below it, and any other spread goes out of line.
    const bool high = aAccount.UsesHighTaxTiers();
    const std::unique_ptr<TShortfallBracket>* open = first;
    if (!high)
      while (open != last && (*open)->PreTaxShortfall() <= Currency()) ++open;
    if (!high && open != last && (*open)->PreTaxShortfall() >= aTaxable) {
      TakeInBracket(aAfterTax, aTiers, **open, aTaxable, aKept);
    } else {
      Currency spread;
      SpreadTaxed(spread, aTiers, aTaxable, high, aKept);
      aAfterTax += spread;
    }
  }
  // Non-taxable money covers need too, so it closes the open brackets
  // whether or not the payment had a taxable part, highest first. Mostly
  // the highest open bracket covers it all, which is booked here; any
  // other spread goes out of line.
  if (aNonTaxable >= cent) {
    const std::unique_ptr<TShortfallBracket>* open = last;
    while (open != first && open[-1]->PreTaxShortfall() <= Currency()) --open;
    if (open != first) {
      TShortfallBracket& b = *open[-1];
      if (!b.AfterTaxShortfallCovers(aNonTaxable))
        SpreadUntaxed(aNonTaxable, static_cast<int>(open - first) - 1, aKept);
      else if (aKept)
        b.ReduceAfterTaxShortfall(aNonTaxable, aKept->UntaxedReduction);
      else
        b.ReduceAfterTaxShortfall(aNonTaxable);
    }
  }
}

}  // namespace kivu
