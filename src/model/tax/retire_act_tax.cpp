#include "model/tax/retire_act_tax.h"

#include <algorithm>
#include <span>
#include <utility>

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

void TRetireActTaxPaid::AvgTaxes(double aMultiplier) { FTaxesPaid = CentsOf(FTaxesPaid, aMultiplier); }

// ---- TRetireActTaxes --------------------------------------------------------


void TRetireActTaxes::Add(const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable, Currency aAfterTax,
                          Currency aTaxesPaid, Currency aNonTaxable, double aTaxBracket) {
  ListNoted();
  const int chain = ChainOf(aAct);
  const int i = MatchIn(chain, aTaxBracket);
  if (i >= 0) {
    FEntries[static_cast<size_t>(i)].Item.AddValues(aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable);
    return;
  }
  Append(chain, aAct, aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable, aTaxBracket);
}

void TRetireActTaxes::AddValues(const TRetireActTaxes& aActTaxes) { AddValues(aActTaxes, FLastMatch); }

void TRetireActTaxes::AddValues(const TRetireActTaxes& aActTaxes, TMatchMemo& aMemo) {
  ListNoted();
  aActTaxes.ListNoted();
  if (this == &aActTaxes) {
    for (TEntry& entry : std::span(FEntries.data(), static_cast<size_t>(FCount))) {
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
    CopyFrom(aActTaxes);
    FSlotChains = aActTaxes.FSlotChains;
    FSlotsShared = aActTaxes.FSlotsShared;
    FSlotRound = aActTaxes.FSlotRound;
    return;
  }
  // Lists of a run's periods mostly hold the same items in the same order:
  // an item is tried where the one at its place went the last time (aMemo),
  // then after the item last added to. One of the same account and
  // exactly the bracket is the only match: the items of an account match
  // none of the others. The items are read through locals, renewed only
  // when an item is appended.
  const TEntry* from = aActTaxes.FEntries.data();
  const auto count = static_cast<std::size_t>(aActTaxes.FCount);
  const std::size_t noted = count < kMatchMemo ? count : kMatchMemo;
  TEntry* into = FEntries.data();
  int held = Count();
  int next = 0;
  // A miss: the item after the one last added to, then the first item of
  // the account's chain whose bracket is the item's within the tolerance,
  // taken here only when it is exactly the item's (what MergeOrAppend
  // would take, without the call); else MergeOrAppend.
  const auto place = [&](const TRetireActTaxPaid& item) {
    int i = next;
    if (i < held && into[i].Item.IsAt(item)) {
      into[i].Item.AddValues(item);
      return i;
    }
    i = MatchIn(ChainOf(item.Act()), item.TaxBracket());
    if (i >= 0 && into[i].Item.TaxBracket() == item.TaxBracket()) {
      into[i].Item.AddValues(item);
      return i;
    }
    i = MergeOrAppend(item);
    into = FEntries.data();
    held = Count();
    return i;
  };
  std::size_t k = 0;
  for (; k < noted; ++k) {
    const TRetireActTaxPaid& item = from[k].Item;
    int i = aMemo[k];
    if (i < held && into[i].Item.IsAt(item)) {
      into[i].Item.AddValues(item);
    } else {
      i = place(item);
      // Only a guess: a place beyond a byte's range is noted cut short.
      aMemo[k] = static_cast<std::uint8_t>(i);
    }
    next = i + 1;
  }
  for (; k < count; ++k) next = place(from[k].Item) + 1;
}

void TRetireActTaxes::MakeEntryRoom() {
  FEntries.emplace_back();
  FHeld = static_cast<int>(FEntries.size());
}

void TRetireActTaxes::MakeChainRoom() {
  FChains.push_back({nullptr, -1, -1});
  FChainsHeld = static_cast<int>(FChains.size());
}

void TRetireActTaxes::MakeCopyRoom(const TRetireActTaxes& aOther) {
  if (FHeld < aOther.FCount) {
    FEntries.resize(static_cast<size_t>(aOther.FCount));
    FHeld = aOther.FCount;
  }
  if (FChainsHeld < aOther.FChainCount) {
    FChains.resize(static_cast<size_t>(aOther.FChainCount));
    FChainsHeld = aOther.FChainCount;
  }
}

void TRetireActTaxes::MoveFrom(TRetireActTaxes& aOther) noexcept {
  // The items move, listed first; each list keeps its own room for notes.
  aOther.ListNoted();
  if (FNotedCount != 0) DropNoted();
  FEntries = std::move(aOther.FEntries);
  FChains = std::move(aOther.FChains);
  FCount = std::exchange(aOther.FCount, 0);
  FHeld = std::exchange(aOther.FHeld, 0);
  FChainCount = std::exchange(aOther.FChainCount, 0);
  FChainsHeld = std::exchange(aOther.FChainsHeld, 0);
  aOther.FEntries.clear();
  aOther.FChains.clear();
  FSlotChains = std::exchange(aOther.FSlotChains, {});
  FSlotsShared = std::exchange(aOther.FSlotsShared, false);
  FSlotRound = aOther.FSlotRound;
  FNearBracketsMerged = std::exchange(aOther.FNearBracketsMerged, false);
  FLastMatch = aOther.FLastMatch;
}

int TRetireActTaxes::WalkChainsFor(const TRetireAccount* aAct) const {
  const int chains = FChainCount;
  for (int c = 0; c < chains; ++c)
    if (FChains[static_cast<size_t>(c)].Act == aAct) return c;
  return -1;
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
  ListNoted();
  return MatchIn(ChainOf(aItem.Act()), aItem.TaxBracket());
}

void TRetireActTaxes::Assign(const TRetireActTaxes& aActTaxes) {
  if (this == &aActTaxes) return;
  Clear();
  AddValues(aActTaxes);
}

void TRetireActTaxes::AvgTaxes(double aMultiplier) {
  ListNoted();
  for (TEntry& entry : std::span(FEntries.data(), static_cast<size_t>(FCount))) entry.Item.AvgTaxes(aMultiplier);
}

Currency TRetireActTaxes::TaxesPaid() const {
  ListNoted();
  Currency total;
  for (const TEntry& entry : std::span(FEntries.data(), static_cast<size_t>(FCount))) total += entry.Item.TaxesPaid();
  return total;
}

void TRetireActTaxes::ListNotedPayments() {
  if (FNotedCount == 0) return;
  const std::span<const TTaxBracketTier> kept =
      FNotedLines ? FNotedLines->KeptLines() : std::span<const TTaxBracketTier>(FOwnLines);
  const auto count = static_cast<std::size_t>(FNotedCount);
  // Out of the readers first: the adds below read the list as listed.
  DropNoted();
  for (const TNotedPayment& p : std::span(FNoted.data(), count)) {
    const std::span<const TTaxBracketTier> tiers =
        kept.subspan(static_cast<std::size_t>(p.From), static_cast<std::size_t>(p.End - p.From));
    if (p.First) AddFirstPayment(p.Act, tiers, p.NonTaxable);
    else AddPayment(p.Act, tiers, p.NonTaxable);
  }
}

void TRetireActTaxes::KeepNotedLines() {
  if (FNotedCount == 0) {
    LeaveReaders();
    return;
  }
  // The notes read kept lines in booking order: from the first note's
  // first line to the last note's end.
  const std::span<TNotedPayment> notes(FNoted.data(), static_cast<std::size_t>(FNotedCount));
  const int from = notes.front().From;
  const std::span<const TTaxBracketTier> kept = FNotedLines->KeptLines();
  FOwnLines.assign(kept.begin() + from, kept.begin() + notes.back().End);
  for (TNotedPayment& p : notes) {
    p.From -= from;
    p.End -= from;
  }
  LeaveReaders();
}

void TRetireActTaxes::NoteRoom() {
  FNoted.emplace_back();
  FNotedHeld = static_cast<int>(FNoted.size());
}

void TRetireActTaxes::NoteLinesOf(TPaymentTiers& aLines) {
  ListNoted();
  FReaderIndex = aLines.AddReader(this);
  FNotedLines = &aLines;
}

void TRetireActTaxes::CopyAll(const TRetireActTaxes& aOther) {
  aOther.ListNoted();
  if (FNotedCount != 0) DropNoted();
  FEntries = aOther.FEntries;
  FChains = aOther.FChains;
  FCount = aOther.FCount;
  FHeld = aOther.FHeld;
  FChainCount = aOther.FChainCount;
  FChainsHeld = aOther.FChainsHeld;
  FSlotChains = aOther.FSlotChains;
  FSlotsShared = aOther.FSlotsShared;
  FSlotRound = aOther.FSlotRound;
  FNearBracketsMerged = aOther.FNearBracketsMerged;
  FLastMatch = aOther.FLastMatch;
}

}  // namespace kivu
