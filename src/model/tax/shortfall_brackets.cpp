#include "model/tax/shortfall_brackets.h"

#include <algorithm>
#include <memory>

#include "model/tax/tax_rounding.h"
#include "model/tax/withdrawal_tiers.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

using tax_detail::CentsOf;
using tax_detail::SameRate;

// ---- TShortfallBracket ------------------------------------------------------

TShortfallBracket::TShortfallBracket(double aBracket, Currency aPreTaxShortfall)
    : FBracket(aBracket),
      FInverseBracket(1 / (1 - aBracket / 100)),
      FEffectiveBarcket(aBracket / 100),
      FAfterTaxFactor(1 - aBracket / 100) {
  SetPreTaxShortfall(aPreTaxShortfall);
}

void TShortfallBracket::SetPreTaxShortfall(Currency aValue) { PlacePreTaxShortfall(aValue); }

// ---- TShortfallBrackets -----------------------------------------------------


int TShortfallBrackets::Add(Currency aBracket, Currency aPreTaxShortfall) {
  AppendNew(aBracket.ToDouble(), aPreTaxShortfall);
  return Count() - 1;
}

void TShortfallBrackets::Add(const TShortfallBrackets& aShortfallTiers) {
  if (&aShortfallTiers == this) {  // adding a list to itself reads a copy
    const TShortfallBrackets copy(aShortfallTiers);
    Add(copy);
    return;
  }
  for (const auto& item : aShortfallTiers.FItems) {
    if (TShortfallBracket* same = FindBracket(item->Bracket()))
      same->SetPreTaxShortfall(same->PreTaxShortfall() + item->PreTaxShortfall());
    else
      AppendNew(item->Bracket(), item->PreTaxShortfall());
  }
}

void TShortfallBrackets::Assign(const TShortfallBrackets& aList) {
  if (this == &aList) return;
  Clear();
  for (const auto& item : aList.FItems) AppendNew(item->Bracket(), item->PreTaxShortfall());
}

void TShortfallBrackets::Assign(const TRetireIncomeTaxTiers& aItems) {
  Clear();
  // Add's step inline, each tier read once by its slot (a tax-wise year's
  // set-up makes its brackets from its need tiers every recompute).
  for (const std::unique_ptr<TRetireIncomeTaxTier>& tier : aItems.Slots())
    AppendNew(Currency(tier->WithdrawalBracket()).ToDouble(), tier->TaxableIncome());
}

TShortfallBracket* TShortfallBrackets::FindBracket(double aBracket) const {
  for (const auto& item : FItems)
    if (SameRate(item->Bracket(), aBracket)) return item.get();
  return nullptr;
}

Currency TShortfallBrackets::TotalPreTaxShortfall() const {
  Currency total;
  for (const auto& item : FItems) total += item->PreTaxShortfall();
  return total;
}

Currency TShortfallBrackets::AfterTaxShortfall() const {
  Currency total;
  for (const auto& item : FItems) total += item->AfterTaxShortfall();
  return total;
}

void TShortfallBrackets::RemoveZeroShortfalls() {
  std::erase_if(FItems, [](const auto& item) { return item->PreTaxShortfall() <= Currency(); });
}

}  // namespace kivu
