#pragma once
// The incomes of one projection year by kind (salaries, non-taxable income,
// capital gains, income taxed in a bracket) with their taxes.
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "model/model_enums.h"
#include "model/tax/tax_enums.h"
#include "shared/recycling_owned_list.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireTaxCalc;

inline constexpr int kBracketIncomeKindCount = tbicBracketIncome + 1;

class TRetireTaxBracketIncome {
public:
  TRetireTaxBracketIncome(TTaxBracetIncomeType aBracketType, double aTaxRate) : FBracketType(aBracketType), FTaxRate(aTaxRate) {}

  TTaxBracetIncomeType BracketType() const { return FBracketType; }
  double TaxRate() const { return FTaxRate; }
  Currency BracketLo() const { return FBracketLo; }
  void SetBracketLo(Currency aValue) { FBracketLo = aValue; }
  Currency BracketHi() const { return FBracketHi; }
  void SetBracketHi(Currency aValue) { FBracketHi = aValue; }
  Currency TaxableIncome() const { return FTaxableIncome; }
  void SetTaxableIncome(Currency aValue) { FTaxableIncome = aValue; }
  Currency TaxesPaid() const { return FTaxesPaid; }
  void SetTaxesPaid(Currency aValue) { FTaxesPaid = aValue; }
  Currency AfterTaxIncome() const { return FAfterTaxIncome; }
  void SetAfterTaxIncome(Currency aValue) { FAfterTaxIncome = aValue; }
  // The after-tax income of non-taxable income, the taxable income of the
  // other kinds.
  Currency GrossIncome() const;

  void AddAmounts(Currency aTaxableIncome, Currency aTaxesPaid, Currency aAfterTaxIncome) {
    FTaxableIncome += aTaxableIncome;
    FTaxesPaid += aTaxesPaid;
    FAfterTaxIncome += aAfterTaxIncome;
  }

private:
  TTaxBracetIncomeType FBracketType;
  double FTaxRate;
  Currency FBracketLo;
  Currency FBracketHi;
  Currency FTaxableIncome;
  Currency FTaxesPaid;
  Currency FAfterTaxIncome;
};

// Emptied and refilled every year of a projection: its items are kept for
// the next fill. Items are only appended, by kind and rate, and the list
// only emptied whole, so an item once found stays the first of its kind
// and rate until then.
class TRetireTaxBracketIncomes : private TRecyclingOwnedList<TRetireTaxBracketIncome> {
  using TBase = TRecyclingOwnedList<TRetireTaxBracketIncome>;

public:
  TRetireTaxBracketIncomes() = default;
  // Not copied or moved: the items found last point into the list.
  TRetireTaxBracketIncomes(const TRetireTaxBracketIncomes&) = delete;
  TRetireTaxBracketIncomes& operator=(const TRetireTaxBracketIncomes&) = delete;

  using TBase::begin;
  using TBase::Count;
  using TBase::end;
  using TBase::IsEmpty;
  using TBase::Items;
  using TBase::operator[];

  // Empties the list; the items found last are forgotten with it.
  void Clear() {
    TBase::Clear();
    FLast = {};
  }
  // Each adds to the item of the same kind and rate, or appends one. The
  // non-taxable and bracket adds are inline: every payment of the tax-wise
  // loop makes one or both.
  void AddNonTaxableIncome(Currency aIncome) { ItemFor(tbicNonTaxable, 0).AddAmounts(Currency(), Currency(), aIncome); }
  void AddCapitalGainsIncome(double aTaxRate, Currency aTaxableIncome, Currency aTaxesPaid, Currency aAfterTaxIncome);
  void AddTaxBracket(double aTaxRate, Currency aBracketLo, Currency aBracketHi, Currency aTaxableIncome,
                     Currency aTaxesPaid, Currency aAfterTaxIncome) {
    TRetireTaxBracketIncome& item = ItemFor(tbicBracketIncome, aTaxRate);
    item.SetBracketLo(aBracketLo);
    item.SetBracketHi(aBracketHi);
    item.AddAmounts(aTaxableIncome, aTaxesPaid, aAfterTaxIncome);
  }
  // Sets (replaces) the client's or spouse's salary item: the salary is
  // taxable, its after-tax value comes from the calculator.
  void SetSalary(TClientSpouse aCS, Currency aSalary, const TRetireTaxCalc& aTaxInfo);
  Currency GetSalary(TClientSpouse aCS) const;
  TRetireTaxBracketIncome* GetItemByType(TTaxBracetIncomeType aType) const;

  Currency NonTaxableIncome() const;
  Currency CapGainsAfterTaxIncome() const;
  Currency GrossCapGainsIncome() const;
  Currency TotalSaray() const;
  Currency GrossTaxBracketIncome() const;
  Currency GrossIncome1() const;
  Currency TotalTaxation() const;
  // After-tax income of capital gains and bracket income.
  Currency AfterTaxIncome() const;
  // After-tax income of non-taxable, capital-gains and bracket items.
  Currency NetIncome() const;

private:
  // The item found last for the kind when asked with the same rate, else
  // the search.
  TRetireTaxBracketIncome& ItemFor(TTaxBracetIncomeType aType, double aTaxRate) {
    const auto kind = static_cast<size_t>(aType);
    if (kind < FLast.size()) {
      const TFound& last = FLast[kind];
      if (last.Item && last.RateBits == std::bit_cast<std::uint64_t>(aTaxRate)) return *last.Item;
    }
    return NoteItemFor(aType, aTaxRate);
  }
  TRetireTaxBracketIncome& NoteItemFor(TTaxBracetIncomeType aType, double aTaxRate);
  // The first listed item of the kind and rate, or null.
  TRetireTaxBracketIncome* ListedItem(TTaxBracetIncomeType aType, double aTaxRate) const;
  template <class F>
  Currency Sum(F aSelect) const;

  // The item ItemFor last answered for each kind, with the rate asked (to
  // the bit): every taxed payment of a year books into the same few items.
  struct TFound {
    TRetireTaxBracketIncome* Item = nullptr;
    std::uint64_t RateBits = 0;
  };
  std::array<TFound, kBracketIncomeKindCount> FLast{};
};

}  // namespace kivu
