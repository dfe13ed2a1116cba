#pragma once
// Shortfall brackets: the part of a year's taxable need that is still
// unfunded in each tax bracket, before and after tax.
#include <algorithm>
#include <memory>

#include "model/tax/kept_cents.h"
#include "model/tax/tax_rounding.h"
#include "shared/recycling_owned_list.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireIncomeTaxTiers;

class TShortfallBracket {
public:
  TShortfallBracket(double aBracket, Currency aPreTaxShortfall);

  double Bracket() const { return FBracket; }
  double InverseBracket() const { return FInverseBracket; }
  double EffectiveBracket() const { return FEffectiveBarcket; }
  Currency PreTaxShortfall() const { return FPreTaxShortfall; }
  // Stores the amount; below 0.01 it becomes 0.
  void SetPreTaxShortfall(Currency aValue);
  // The pre-tax shortfall after the bracket's tax, to the cent. Worked out
  // when asked: the shortfall is reduced for nearly every payment the
  // tax-wise loop books, and asked after tax far less often.
  Currency AfterTaxShortfall() const { return tax_detail::CentsOf(FPreTaxShortfall, FAfterTaxFactor); }
  // Whether AfterTaxShortfall is at least aAmount, known without its
  // rounding: the unrounded product a cent or more above aAmount rounds to
  // no less than it (the rounding to the nearest cent moves it half a cent
  // at most, the doubles' errors far less at amounts below a trillion).
  // False also where that is not known, and the caller works it out.
  // Worked in the money's own units (ten-thousandths of a dollar, a cent
  // being 100), which needs no division to convert either amount.
  bool AfterTaxShortfallCovers(Currency aAmount) const {
    const double afterTax = static_cast<double>(FPreTaxShortfall.Raw()) * FAfterTaxFactor;
    return afterTax >= static_cast<double>(aAmount.Raw()) + 100 && afterTax < 1e16;
  }

  // Never below 0. Both reductions are inline: the tax-wise loop reduces a
  // bracket for nearly every payment it books.
  void ReducePreTaxShortfall(Currency aReduction) {
    PlacePreTaxShortfall(std::max(FPreTaxShortfall - aReduction, Currency()));
  }
  // Takes away the pre-tax amount that nets aReduction.
  void ReduceAfterTaxShortfall(Currency aReduction) {
    PlacePreTaxShortfall(std::max(FPreTaxShortfall - tax_detail::CentsOf(aReduction, FInverseBracket), Currency()));
  }
  // The same, the pre-tax amount rounded through aKept.
  void ReduceAfterTaxShortfall(Currency aReduction, TKeptCents& aKept) {
    PlacePreTaxShortfall(std::max(FPreTaxShortfall - aKept.Of(aReduction, FInverseBracket), Currency()));
  }

private:
  void PlacePreTaxShortfall(Currency aValue) {
    FPreTaxShortfall = aValue < Currency::FromRaw(Currency::kScale / 100) ? Currency() : aValue;
  }

  double FBracket = 0;
  double FInverseBracket = 1;
  double FEffectiveBarcket = 0;
  // What is left of a pre-tax dollar after the bracket's tax, made once.
  double FAfterTaxFactor = 1;
  Currency FPreTaxShortfall;
};

// Emptied and refilled every month and year of a projection: its items are
// kept for the next fill.
class TShortfallBrackets : public TRecyclingOwnedList<TShortfallBracket> {
public:
  TShortfallBrackets() = default;
  TShortfallBrackets(const TShortfallBrackets& aList) : TRecyclingOwnedList() { Assign(aList); }
  TShortfallBrackets& operator=(const TShortfallBrackets& aList) {
    if (this != &aList) Assign(aList);
    return *this;
  }

  // The rate arrives as a money value (four decimals).
  int Add(Currency aBracket, Currency aPreTaxShortfall);
  // Adds each bracket's pre-tax shortfall to the bracket of the same rate,
  // or appends it.
  void Add(const TShortfallBrackets& aShortfallTiers);
  void Assign(const TShortfallBrackets& aList);
  // One bracket per withdrawal tier: its rate, its taxable income unfunded.
  void Assign(const TRetireIncomeTaxTiers& aItems);

  TShortfallBracket* FindBracket(double aBracket) const;
  Currency TotalPreTaxShortfall() const;
  Currency PreTaxShortfall() const { return TotalPreTaxShortfall(); }
  Currency AfterTaxShortfall() const;
  void RemoveZeroShortfalls();
};

}  // namespace kivu
