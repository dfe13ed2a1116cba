#pragma once
// The payments the tax-wise loop booked in one calendar year, kept as they
// were booked. The year's and the run's lists of account incomes and the
// run's tier list are made from them when asked for: nothing in a
// recompute reads those lists, and booking every payment into them as it
// was made cost the loop a good part of its time.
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
  void Clear() {
    FPayments.clear();
    FTiers.clear();
  }
  int Count() const { return static_cast<int>(FPayments.size()); }
  // Inline: every payment of the tax-wise loop is noted here.
  [[gnu::always_inline]] void Add(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aPreTax,
                                  Currency aTaxable, Currency aAfterTax, Currency aNonTaxable, Currency aBalance,
                                  Currency aAltBalance, std::span<const TTaxBracketTier> aTiers) {
    const int first = static_cast<int>(FTiers.size());
    // Mostly one tier or none: taken one by one, without the range insert's set-up.
    for (const TTaxBracketTier& tier : aTiers)
      FTiers.push_back(TTierNote{tier.TaxRate(), tier.IncomeTaxBracketAmount(), tier.AfterTaxIncome(), tier.TaxesPaid()});
    // Braces: clang 14 (the fuzzing build) makes no aggregate from parentheses.
    FPayments.push_back(TPayment{aAccount, aPreTax, aTaxable, aAfterTax, aNonTaxable, aBalance, aAltBalance, first,
                                 static_cast<std::uint16_t>(aTiers.size()),
                                 static_cast<std::uint8_t>(aRequestType)});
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
  // again in each: one cache line a payment, and a tier's derived rates
  // left out (they follow from its rate), keep the bytes written down.
  struct TPayment {
    TRetireAccount* Account;
    Currency PreTax;
    Currency Taxable;
    Currency AfterTax;
    Currency NonTaxable;
    Currency Balance;
    Currency AltBalance;
    // The payment's tiers: FTiers[FirstTier] onwards, TierCount of them (a
    // payment has a line for each bracket of the year's table at most).
    int FirstTier;
    std::uint16_t TierCount;
    std::uint8_t RequestType;
  };
  static_assert(sizeof(TPayment) <= 64);
  struct TTierNote {
    double TaxRate;
    Currency IncomeTaxBracket;
    Currency AfterTaxIncome;
    Currency TaxesPaid;
  };
  // The tiers of one payment as a list of their own.
  void TiersOf(const TPayment& aPayment, TTaxBracketTiers& aTiers) const;

  std::vector<TPayment> FPayments;
  std::vector<TTierNote> FTiers;
};

}  // namespace kivu
