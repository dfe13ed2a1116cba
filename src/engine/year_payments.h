#pragma once
// The payments the tax-wise loop booked in one calendar year, kept as they
// were booked. The year's and the run's lists of account incomes and the
// run's tier list are made from them when asked for: nothing in a
// recompute reads those lists, and booking every payment into them as it
// was made cost the loop a good part of its time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/model_enums.h"
#include "model/tax/tax_bracket_tiers.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireAccount;
class TRetireAccountIncomes;

class TYearPayments {
public:
  // The notes' room is kept, written over by the next year's notes.
  void Clear() {
    FCount = 0;
    FTierCount = 0;
  }
  int Count() const { return FCount; }
  // Inline: every payment of the tax-wise loop is noted here. The fields
  // are written into the kept room one by one, with no note made first
  // and copied in.
  [[gnu::always_inline]] void Add(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aPreTax,
                                  Currency aTaxable, Currency aAfterTax, Currency aNonTaxable, Currency aBalance,
                                  Currency aAltBalance, std::span<const TTaxBracketTier> aTiers) {
    // Mostly one tier or none.
    for (const TTaxBracketTier& tier : aTiers) {
      TTierNote& note = NextOf(FTiers, FTierCount);
      note.TaxRate = tier.TaxRate();
      note.IncomeTaxBracket = tier.IncomeTaxBracketAmount();
      note.AfterTaxIncome = tier.AfterTaxIncome();
      note.TaxesPaid = tier.TaxesPaid();
    }
    TPayment& p = NextOf(FPayments, FCount);
    p.Account = aAccount;
    p.PreTax = aPreTax;
    p.Taxable = aTaxable;
    p.AfterTax = aAfterTax;
    p.NonTaxable = aNonTaxable;
    p.Balance = aBalance;
    p.AltBalance = aAltBalance;
    p.TiersEnd = FTierCount;
    p.RequestType = static_cast<std::uint8_t>(aRequestType);
  }
  // Books every payment into aList in the order they were made, as booking
  // each of them there at the time would have.
  void BookInto(TRetireAccountIncomes& aList) const;
  // Merges every payment's tiers into aTiers, in order.
  void AddTiersTo(TTaxBracketTiers& aTiers) const;
  // The pre-tax total of aAccount's payments.
  Currency PreTaxPaidBy(const TRetireAccount* aAccount) const;

private:
  // Nothing in a recompute reads the notes, and every year's are written
  // again in each: 64 bytes a payment, and a tier's derived rates left out
  // (they follow from its rate), keep the bytes written down.
  struct TPayment {
    TRetireAccount* Account;
    Currency PreTax;
    Currency Taxable;
    Currency AfterTax;
    Currency NonTaxable;
    Currency Balance;
    Currency AltBalance;
    // The payment's tiers end before FTiers[TiersEnd]; they start where the
    // payment's before it end (at the first for the first payment).
    int TiersEnd;
    std::uint8_t RequestType;
  };
  static_assert(sizeof(TPayment) <= 64);
  struct TTierNote {
    double TaxRate;
    Currency IncomeTaxBracket;
    Currency AfterTaxIncome;
    Currency TaxesPaid;
  };
  // The next note of aNotes, the first aCount of which are in use: the
  // room grows by one only past every note made before.
  template <class T>
  static T& NextOf(std::vector<T>& aNotes, int& aCount) {
    if (static_cast<std::size_t>(aCount) == aNotes.size()) aNotes.emplace_back();
    return aNotes[static_cast<std::size_t>(aCount++)];
  }
  // The tiers from FTiers[aFirst] up to the payment's end as a list of their own.
  void TiersOf(int aFirst, const TPayment& aPayment, TTaxBracketTiers& aTiers) const;

  // The first FCount payments and FTierCount tiers are the year's.
  std::vector<TPayment> FPayments;
  std::vector<TTierNote> FTiers;
  int FCount = 0;
  int FTierCount = 0;
};

}  // namespace kivu
