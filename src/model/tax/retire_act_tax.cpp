#include "model/tax/retire_act_tax.h"

#include "model/accounts/retire_account.h"

#include "model/tax/tax_rounding.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

using tax_detail::CentsOf;
using tax_detail::SameRate;

// ---- TRetireActTaxInfo ------------------------------------------------------

TRetireActTaxInfo::TRetireActTaxInfo(TRetireAccountRequestType aRequestType, Currency aPreTaxIncome,
                                     Currency aTaxableIncome, Currency aTaxableAfterTaxIncome,
                                     Currency aNontaxableIncome)
    : FRequestType(aRequestType),
      FPreTaxIncome(aPreTaxIncome),
      FTaxableIncome(aTaxableIncome),
      FTaxableAfterTaxIncome(aTaxableAfterTaxIncome),
      FNonTaxableIncome(aNontaxableIncome) {}

void TRetireActTaxInfo::Assign(const TRetireActTaxInfo& aItem) { *this = aItem; }

void TRetireActTaxInfo::AddIncomes(Currency aPreTaxIncome, Currency aTaxableIncome,
                                   Currency aTaxableAfterTaxIncome, Currency aNontaxableIncome) {
  FPreTaxIncome += aPreTaxIncome;
  FTaxableIncome += aTaxableIncome;
  FTaxableAfterTaxIncome += aTaxableAfterTaxIncome;
  FNonTaxableIncome += aNontaxableIncome;
}

void TRetireActTaxInfo::AddIncomes(const TRetireActTaxInfo& aItem) {
  AddIncomes(aItem.FPreTaxIncome, aItem.FTaxableIncome, aItem.FTaxableAfterTaxIncome, aItem.FNonTaxableIncome);
}

void TRetireActTaxInfo::AverageValues(double aReciprocal) {
  FPreTaxIncome = CentsOf(FPreTaxIncome, aReciprocal);
  FTaxableIncome = CentsOf(FTaxableIncome, aReciprocal);
  FTaxableAfterTaxIncome = CentsOf(FTaxableAfterTaxIncome, aReciprocal);
  FNonTaxableIncome = CentsOf(FNonTaxableIncome, aReciprocal);
}

Currency TRetireActTaxInfo::GetTotalIncome(TRetireIncomeTaxType aIncomeType) const {
  return aIncomeType == rittPreTax ? FPreTaxIncome : TotalAfterTaxIncome();
}

// ---- TRetireActTaxInfos -----------------------------------------------------


TRetireActTaxInfo* TRetireActTaxInfos::Add(TRetireAccountRequestType aRequestType, Currency aPreTaxIncome,
                                           Currency aTaxableIncome, Currency aTaxableAfterTaxIncome,
                                           Currency aNonTaxableIncome) {
  if (TRetireActTaxInfo* item = ItemByType(aRequestType)) {
    item->AddIncomes(aPreTaxIncome, aTaxableIncome, aTaxableAfterTaxIncome, aNonTaxableIncome);
    return item;
  }
  return TOwnedList::Add(std::make_unique<TRetireActTaxInfo>(aRequestType, aPreTaxIncome, aTaxableIncome,
                                                             aTaxableAfterTaxIncome, aNonTaxableIncome));
}

TRetireActTaxInfo* TRetireActTaxInfos::Add(TRetireAccountRequestType aRequestType) {
  return TOwnedList::Add(std::make_unique<TRetireActTaxInfo>(aRequestType));
}

TRetireActTaxInfo* TRetireActTaxInfos::ItemByType(TRetireAccountRequestType aRequestType) const {
  for (const auto& item : FItems)
    if (item->RequestType() == aRequestType) return item.get();
  return nullptr;
}

Currency TRetireActTaxInfos::GetTotalIncome(TRetireAccountRequestTypeSet aIncludeRequestTypes,
                                            TRetireAccountRequestTypeSet aExcludeRequestTypes,
                                            TRetireIncomeTaxType aIncomeType) const {
  Currency total;
  for (const auto& item : FItems) {
    const TRetireAccountRequestType type = item->RequestType();
    if (!aIncludeRequestTypes.Empty() && !aIncludeRequestTypes.Contains(type)) continue;
    if (aExcludeRequestTypes.Contains(type)) continue;
    total += item->GetTotalIncome(aIncomeType);
  }
  return total;
}

// ---- TRetireActTaxPaid ------------------------------------------------------

std::string TRetireActTaxPaid::ActName() const { return FAct ? FAct->ActName(false) : std::string(); }

TRetireActTaxPaid::TRetireActTaxPaid(const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable,
                                     Currency aTaxableAfterTax, Currency aTaxesPaid, Currency aNonTaxable,
                                     double aTaxBracket)
    : FAct(aAct),
      FPreTax1(aPreTax),
      FTaxable(aTaxable),
      FTaxableAfterTax(aTaxableAfterTax),
      FNonTaxable(aNonTaxable),
      FTaxBracket(aTaxBracket),
      FTaxesPaid(aTaxesPaid) {}

void TRetireActTaxPaid::AddValues(Currency aPreTax, Currency aTaxable, Currency aTaxableAfterTax,
                                  Currency aTaxesPaid, Currency aNonTaxable) {
  FPreTax1 += aPreTax;
  FTaxable += aTaxable;
  FTaxableAfterTax += aTaxableAfterTax;
  FTaxesPaid += aTaxesPaid;
  FNonTaxable += aNonTaxable;
}

void TRetireActTaxPaid::AvgTaxes(double aMultiplier) { FTaxesPaid = CentsOf(FTaxesPaid, aMultiplier); }

// ---- TRetireActTaxes --------------------------------------------------------


TRetireActTaxPaid* TRetireActTaxes::Add(const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable,
                                        Currency aAfterTax, Currency aTaxesPaid, Currency aNonTaxable,
                                        double aTaxBracket) {
  // The first item of the account whose bracket matches: items of other
  // accounts never do, so walking the account's own items in list order
  // finds the same one as walking them all.
  for (const TActChain& chain : FChains) {
    if (chain.Act != aAct) continue;
    for (int i = chain.First; i >= 0; i = FNext[static_cast<size_t>(i)]) {
      if (SameRate(FBrackets[static_cast<size_t>(i)], aTaxBracket)) {
        TRetireActTaxPaid* item = FItems[static_cast<size_t>(i)].get();
        item->AddValues(aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable);
        return item;
      }
    }
    break;
  }
  return Append(aAct, aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable, aTaxBracket);
}

TRetireActTaxPaid* TRetireActTaxes::Append(const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable,
                                           Currency aAfterTax, Currency aTaxesPaid, Currency aNonTaxable,
                                           double aTaxBracket) {
  const int index = Count();
  TRetireActTaxPaid* item = AppendNew(aAct, aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable, aTaxBracket);
  FNext.push_back(-1);
  FBrackets.push_back(aTaxBracket);
  for (TActChain& chain : FChains) {
    if (chain.Act != aAct) continue;
    FNext[static_cast<size_t>(chain.Last)] = index;
    chain.Last = index;
    return item;
  }
  FChains.push_back({aAct, index, index});
  return item;
}

void TRetireActTaxes::AddValues(const TRetireActTaxes& aActTaxes) {
  if (this == &aActTaxes) {
    for (auto& item : FItems)
      item->AddValues(item->PreTax(), item->Taxable(), item->TaxableAfterTax(), item->TaxesPaid(),
                      item->NonTaxable());
    return;
  }
  // Tax-neutral periods hold no account taxes.
  if (aActTaxes.IsEmpty()) return;
  if (IsEmpty()) {
    // Every item of a list made by Add matches none before it, so each
    // would be appended: copied without the searches, with the same
    // account chains.
    for (const auto& item : aActTaxes.FItems)
      AppendNew(item->Act(), item->PreTax(), item->Taxable(), item->TaxableAfterTax(), item->TaxesPaid(),
                item->NonTaxable(), item->TaxBracket());
    FChains = aActTaxes.FChains;
    FNext = aActTaxes.FNext;
    FBrackets = aActTaxes.FBrackets;
    return;
  }
  for (const auto& item : aActTaxes.FItems)
    Add(item->Act(), item->PreTax(), item->Taxable(), item->TaxableAfterTax(), item->TaxesPaid(), item->NonTaxable(),
        item->TaxBracket());
}

void TRetireActTaxes::Assign(const TRetireActTaxes& aActTaxes) {
  if (this == &aActTaxes) return;
  Clear();
  AddValues(aActTaxes);
}

void TRetireActTaxes::Clear() {
  TBase::Clear();
  FChains.clear();
  FNext.clear();
  FBrackets.clear();
}

void TRetireActTaxes::AvgTaxes(double aMultiplier) {
  for (auto& item : FItems) item->AvgTaxes(aMultiplier);
}

Currency TRetireActTaxes::TaxesPaid() const {
  Currency total;
  for (const auto& item : FItems) total += item->TaxesPaid();
  return total;
}

}  // namespace kivu
