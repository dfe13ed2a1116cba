#include "engine/year_payments.h"

#include <memory>

#include "engine/retire_account_income.h"

namespace kivu {

void TYearPayments::TiersOf(int aFirst, const TPayment& aPayment, TTaxBracketTiers& aTiers) const {
  aTiers.Clear();
  const std::span<const TTaxBracketTier> kept = FTiers.KeptLines();
  for (int i = aFirst; i < aPayment.TiersEnd; ++i)
    aTiers.Add(std::make_unique<TTaxBracketTier>(kept[static_cast<size_t>(i)]));
}

void TYearPayments::MakeRoom() {
  FPayments.emplace_back();
  FHeld = static_cast<int>(FPayments.size());
}

void TYearPayments::BookInto(TRetireAccountIncomes& aList) const {
  TTaxBracketTiers tiers;
  int first = 0;
  for (const TPayment& p : Noted()) {
    TiersOf(first, p, tiers);
    aList.Add(p.Account, static_cast<TRetireAccountRequestType>(p.RequestType), p.PreTax, p.Taxable, p.AfterTax,
              p.NonTaxable, p.Balance, p.AltBalance, p.TiersEnd > first ? &tiers : nullptr);
    first = p.TiersEnd;
  }
}

void TYearPayments::AddTiersTo(TTaxBracketTiers& aTiers) const {
  TTaxBracketTiers tiers;
  int first = 0;
  for (const TPayment& p : Noted()) {
    if (p.TiersEnd > first) {
      TiersOf(first, p, tiers);
      aTiers.AddTiers(tiers);
    }
    first = p.TiersEnd;
  }
}

Currency TYearPayments::PreTaxPaidBy(const TRetireAccount* aAccount) const {
  Currency total;
  for (const TPayment& p : Noted())
    if (p.Account == aAccount) total += p.PreTax;
  return total;
}

}  // namespace kivu
