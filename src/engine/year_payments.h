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
#include "model/tax/payment_tiers.h"
#include "model/tax/tax_bracket_tiers.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireAccount;
class TRetireAccountIncomes;

class TYearPayments {
public:
  void Clear() {
    FCount = 0;
    FTiers.ClearAll();
  }
  int Count() const { return FCount; }
  // The tiers of the next payment, empty, to be taxed into in place: the
  // lines stay where the tax put them, and the period's entry and account
  // taxes read them there (Lines) before AddWithTiersMade keeps them with
  // the payment. Lines of a payment never added are dropped by the next call.
  TPaymentTiers& NextTiers() {
    FTiers.Clear();
    return FTiers;
  }
  // Notes a payment whose tiers are the lines made in NextTiers since it
  // was last called. Inline: every payment of the tax-wise loop is noted here.
  [[gnu::always_inline]] void AddWithTiersMade(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType,
                                               Currency aPreTax, Currency aTaxable, Currency aAfterTax,
                                               Currency aNonTaxable, Currency aBalance, Currency aAltBalance) {
    // Written over the next note kept from before, field by field: a note
    // made whole and then copied in went through the stack.
    if (FCount == FHeld) MakeRoom();
    TPayment& p = FPayments[static_cast<size_t>(FCount++)];
    p.Account = aAccount;
    p.PreTax = aPreTax;
    p.Taxable = aTaxable;
    p.AfterTax = aAfterTax;
    p.NonTaxable = aNonTaxable;
    p.Balance = aBalance;
    p.AltBalance = aAltBalance;
    p.TiersEnd = FTiers.Keep();
    p.RequestType = static_cast<std::uint8_t>(aRequestType);
  }
  // Notes a payment with copies of aTiers.
  void Add(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aPreTax, Currency aTaxable,
           Currency aAfterTax, Currency aNonTaxable, Currency aBalance, Currency aAltBalance,
           std::span<const TTaxBracketTier> aTiers) {
    NextTiers().AppendLines(aTiers);
    AddWithTiersMade(aAccount, aRequestType, aPreTax, aTaxable, aAfterTax, aNonTaxable, aBalance, aAltBalance);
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
  // again in each: 64 bytes a payment.
  struct TPayment {
    TRetireAccount* Account;
    Currency PreTax;
    Currency Taxable;
    Currency AfterTax;
    Currency NonTaxable;
    Currency Balance;
    Currency AltBalance;
    // The payment's tiers end before the kept line TiersEnd; they start
    // where the payment's before it end (at the first for the first payment).
    int TiersEnd;
    std::uint8_t RequestType;
  };
  static_assert(sizeof(TPayment) <= 64);
  // The tiers from the kept line aFirst up to the payment's end as a list of their own.
  void TiersOf(int aFirst, const TPayment& aPayment, TTaxBracketTiers& aTiers) const;
  // The payments noted since the notes were last emptied.
  std::span<const TPayment> Noted() const { return {FPayments.data(), static_cast<size_t>(FCount)}; }
  // One note more past those kept; out of line, as a year mostly has room
  // kept from the run before.
  [[gnu::noinline]] void MakeRoom();

  // The notes in use are the first FCount; the ones after them are kept
  // from before, to be written over (FHeld of them in all).
  std::vector<TPayment> FPayments;
  int FCount = 0;
  int FHeld = 0;
  // Every payment's tier lines, kept in booking order, and the next
  // payment's after them while it is taxed.
  TPaymentTiers FTiers;
};

}  // namespace kivu
