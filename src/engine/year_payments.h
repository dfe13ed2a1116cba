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
    // Mostly one tier or none: taken one by one, without the range insert's set-up.
    for (const TTaxBracketTier& tier : aTiers)
      FTiers.push_back(
          TTierNote{tier.TaxRate(), tier.IncomeTaxBracketAmount(), tier.AfterTaxIncome(), tier.TaxesPaid()});
    // Braces: clang 14 (the fuzzing build) makes no aggregate from parentheses.
    FPayments.push_back(TPayment{aAccount, aPreTax, aTaxable, aAfterTax, aNonTaxable, aBalance, aAltBalance,
                                 static_cast<int>(FTiers.size()), static_cast<std::uint8_t>(aRequestType)});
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
  // The tiers from FTiers[aFirst] up to the payment's end as a list of their own.
  void TiersOf(int aFirst, const TPayment& aPayment, TTaxBracketTiers& aTiers) const;

  std::vector<TPayment> FPayments;
  std::vector<TTierNote> FTiers;
};

}  // namespace kivu
