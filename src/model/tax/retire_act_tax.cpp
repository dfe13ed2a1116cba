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


inline std::size_t TRetireActTaxes::SlotOf(const TRetireAccount* aAct) {
  // Fibonacci hashing of the address; the top bits spread best.
  const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(aAct)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 59);
}

inline int TRetireActTaxes::ChainOf(const TRetireAccount* aAct) const {
  const int slot = FSlotChains[SlotOf(aAct)] - 1;
  if (slot >= 0 && FChains[static_cast<size_t>(slot)].Act == aAct) return slot;
  if (!FSlotsShared) return -1;
  const int chains = static_cast<int>(FChains.size());
  for (int c = 0; c < chains; ++c)
    if (FChains[static_cast<size_t>(c)].Act == aAct) return c;
  return -1;
}

inline void TRetireActTaxes::NoteChain(const TRetireAccount* aAct, int aChain) {
  std::int8_t& slot = FSlotChains[SlotOf(aAct)];
  if (slot == 0 && aChain < INT8_MAX) slot = static_cast<std::int8_t>(aChain + 1);
  else FSlotsShared = true;
}

inline int TRetireActTaxes::MatchIn(int aChain, double aTaxBracket) const {
  // The first item of the account whose bracket matches: items of other
  // accounts never do, so walking the account's own items in list order
  // finds the same one as walking them all.
  if (aChain < 0) return -1;
  for (int i = FChains[static_cast<size_t>(aChain)].First; i >= 0;) {
    const TEntry& entry = FEntries[static_cast<size_t>(i)];
    if (SameRate(entry.Item.TaxBracket(), aTaxBracket)) return i;
    i = entry.Next;
  }
  return -1;
}

// Inlined into both callers: the call would cost as much as the append.
[[gnu::always_inline]] inline void TRetireActTaxes::Append(int aChain, const TRetireAccount* aAct, Currency aPreTax,
                                                           Currency aTaxable, Currency aAfterTax, Currency aTaxesPaid,
                                                           Currency aNonTaxable, double aTaxBracket) {
  const int index = Count();
  FEntries.emplace_back(aAct, aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable, aTaxBracket);
  if (aChain >= 0) {
    TActChain& chain = FChains[static_cast<size_t>(aChain)];
    FEntries[static_cast<size_t>(chain.Last)].Next = index;
    chain.Last = index;
  } else {
    NoteChain(aAct, static_cast<int>(FChains.size()));
    FChains.push_back({aAct, index, index});
  }
}

void TRetireActTaxes::Add(const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable, Currency aAfterTax,
                          Currency aTaxesPaid, Currency aNonTaxable, double aTaxBracket) {
  const int chain = ChainOf(aAct);
  const int i = MatchIn(chain, aTaxBracket);
  if (i >= 0) {
    FEntries[static_cast<size_t>(i)].Item.AddValues(aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable);
    return;
  }
  Append(chain, aAct, aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable, aTaxBracket);
}

// Add with the account's chain known (-1 for none yet), kept up to date:
// only that chain can take the item, and the item starts it when there
// was none.
[[gnu::always_inline]] inline void TRetireActTaxes::AddInChain(int& aChain, const TRetireAccount* aAct,
                                                               Currency aPreTax, Currency aTaxable,
                                                               Currency aAfterTax, Currency aTaxesPaid,
                                                               Currency aNonTaxable, double aTaxBracket) {
  const int i = MatchIn(aChain, aTaxBracket);
  if (i >= 0) {
    FEntries[static_cast<size_t>(i)].Item.AddValues(aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable);
    return;
  }
  Append(aChain, aAct, aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable, aTaxBracket);
  if (aChain < 0) aChain = static_cast<int>(FChains.size()) - 1;
}

void TRetireActTaxes::AddPayment(const TRetireAccount* aAct, std::span<const TTaxBracketTier> aTiers,
                                 Currency aNonTaxable) {
  int chain = ChainOf(aAct);
  for (const TTaxBracketTier& tier : aTiers)
    AddInChain(chain, aAct, tier.PreTaxIncome(), tier.PreTaxIncome(), tier.AfterTaxIncome(), tier.TaxesPaid(),
               Currency(), tier.TaxRate());
  if (aNonTaxable > Currency())
    AddInChain(chain, aAct, aNonTaxable, Currency(), aNonTaxable, Currency(), aNonTaxable, 0);
}

void TRetireActTaxes::AddValues(const TRetireActTaxes& aActTaxes) {
  if (this == &aActTaxes) {
    for (TEntry& entry : FEntries) {
      TRetireActTaxPaid& item = entry.Item;
      item.AddValues(item.PreTax(), item.Taxable(), item.TaxableAfterTax(), item.TaxesPaid(), item.NonTaxable());
    }
    return;
  }
  // Tax-neutral periods hold no account taxes.
  if (aActTaxes.IsEmpty()) return;
  if (IsEmpty()) {
    // Every item of a list made by Add matches none before it, so each
    // would be appended: copied without the searches, with the same
    // account chains.
    FEntries = aActTaxes.FEntries;
    FChains = aActTaxes.FChains;
    FSlotChains = aActTaxes.FSlotChains;
    FSlotsShared = aActTaxes.FSlotsShared;
    return;
  }
  // Lists of a run's periods mostly hold the same items in the same order:
  // an item is tried where the one at its place in the list last added
  // went, then after the item last added to. One of the same account and
  // exactly the bracket is the only match: the items of an account match
  // none of the others. The items are read through locals, renewed only
  // when an item is appended.
  const TEntry* from = aActTaxes.FEntries.data();
  const std::size_t count = aActTaxes.FEntries.size();
  TEntry* into = FEntries.data();
  int held = Count();
  int next = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const TRetireActTaxPaid& item = from[k].Item;
    const bool noted = k < kMatchMemo;
    int i = noted ? FLastMatch[k] : held;
    if (i >= held || !into[i].Item.IsAt(item)) {
      i = next;
      if (i < held && into[i].Item.IsAt(item)) {
        into[i].Item.AddValues(item);
      } else {
        i = MergeOrAppend(item);
        into = FEntries.data();
        held = Count();
      }
      // Only a guess: a place beyond a byte's range is noted cut short.
      if (noted) FLastMatch[k] = static_cast<std::uint8_t>(i);
    } else {
      into[i].Item.AddValues(item);
    }
    next = i + 1;
  }
}

int TRetireActTaxes::MergeOrAppend(const TRetireActTaxPaid& aItem) {
  const double bracket = aItem.TaxBracket();
  const int chain = ChainOf(aItem.Act());
  const int i = MatchIn(chain, bracket);
  if (i < 0) {
    Append(chain, aItem.Act(), aItem.PreTax(), aItem.Taxable(), aItem.TaxableAfterTax(), aItem.TaxesPaid(),
           aItem.NonTaxable(), bracket);
    return Count() - 1;
  }
  TRetireActTaxPaid& match = FEntries[static_cast<size_t>(i)].Item;
  if (match.TaxBracket() != bracket) FNearBracketsMerged = true;
  match.AddValues(aItem);
  return i;
}

int TRetireActTaxes::MatchOf(const TRetireActTaxPaid& aItem) const {
  return MatchIn(ChainOf(aItem.Act()), aItem.TaxBracket());
}

void TRetireActTaxes::Assign(const TRetireActTaxes& aActTaxes) {
  if (this == &aActTaxes) return;
  Clear();
  AddValues(aActTaxes);
}

void TRetireActTaxes::Clear() {
  // Without items there are no chains or slots either: tax-neutral periods
  // are emptied on every recompute with nothing in them.
  if (IsEmpty()) return;
  FEntries.clear();
  FChains.clear();
  FSlotChains.fill(0);
  FSlotsShared = false;
  FNearBracketsMerged = false;
}

void TRetireActTaxes::AvgTaxes(double aMultiplier) {
  for (TEntry& entry : FEntries) entry.Item.AvgTaxes(aMultiplier);
}

Currency TRetireActTaxes::TaxesPaid() const {
  Currency total;
  for (const TEntry& entry : FEntries) total += entry.Item.TaxesPaid();
  return total;
}

}  // namespace kivu
