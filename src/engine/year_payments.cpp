#include "engine/year_payments.h"

#include <memory>

#include "engine/retire_account_income.h"

namespace kivu {

void TYearPayments::TiersOf(const TPayment& aPayment, TTaxBracketTiers& aTiers) const {
  aTiers.Clear();
  for (int i = 0; i < aPayment.TierCount; ++i) {
    const TTierNote& note = FTiers[static_cast<size_t>(aPayment.FirstTier + i)];
    aTiers.Add(std::make_unique<TTaxBracketTier>(
        TTaxBracketTier::FromParts(note.IncomeTaxBracket, note.TaxRate, note.AfterTaxIncome, note.TaxesPaid)));
  }
}

void TYearPayments::BookInto(TRetireAccountIncomes& aList) const {
  TTaxBracketTiers tiers;
  for (const TPayment& p : FPayments) {
    TiersOf(p, tiers);
    aList.Add(p.Account, static_cast<TRetireAccountRequestType>(p.RequestType), p.PreTax, p.Taxable, p.AfterTax, p.NonTaxable, p.Balance, p.AltBalance,
              p.TierCount > 0 ? &tiers : nullptr);
  }
}

void TYearPayments::AddTiersTo(TTaxBracketTiers& aTiers) const {
  TTaxBracketTiers tiers;
  for (const TPayment& p : FPayments) {
    if (p.TierCount == 0) continue;
    TiersOf(p, tiers);
    aTiers.AddTiers(tiers);
  }
}

Currency TYearPayments::PreTaxPaidBy(const TRetireAccount* aAccount) const {
  Currency total;
  for (const TPayment& p : FPayments)
    if (p.Account == aAccount) total += p.PreTax;
  return total;
}

}  // namespace kivu
