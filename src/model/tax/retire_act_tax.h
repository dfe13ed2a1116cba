#pragma once
// Per-account income and tax records of the retirement projection: what one
// account paid for each kind of request, and the taxes of each account per
// bracket (kept in the monthly income-need records and summed into years).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "model/accounts/retire_account.h"
#include "model/model_enums.h"
#include "model/tax/payment_tiers.h"
#include "model/tax/tax_bracket_tiers.h"
#include "model/tax/tax_rounding.h"
#include "shared/owned_list.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireAccount;

// Income of one account for one request type.
class TRetireActTaxInfo {
public:
  TRetireActTaxInfo(TRetireAccountRequestType aRequestType, Currency aPreTaxIncome = Currency(),
                    Currency aTaxableIncome = Currency(), Currency aTaxableAfterTaxIncome = Currency(),
                    Currency aNontaxableIncome = Currency());

  TRetireAccountRequestType RequestType() const { return FRequestType; }
  Currency PreTaxIncome() const { return FPreTaxIncome; }
  Currency TaxableIncome() const { return FTaxableIncome; }
  Currency TaxableAfterTaxIncome() const { return FTaxableAfterTaxIncome; }
  Currency NonTaxableIncome() const { return FNonTaxableIncome; }
  Currency TotalAfterTaxIncome() const { return FTaxableAfterTaxIncome + FNonTaxableIncome; }

  void Assign(const TRetireActTaxInfo& aItem);
  void AddIncomes(Currency aPreTaxIncome, Currency aTaxableIncome, Currency aTaxableAfterTaxIncome,
                  Currency aNontaxableIncome);
  void AddIncomes(const TRetireActTaxInfo& aItem);
  // Each amount × aReciprocal, rounded to the cent.
  void AverageValues(double aReciprocal);
  // Pre-tax income, or the total after-tax income.
  Currency GetTotalIncome(TRetireIncomeTaxType aIncomeType) const;

private:
  TRetireAccountRequestType FRequestType;
  Currency FPreTaxIncome;
  Currency FTaxableIncome;
  Currency FTaxableAfterTaxIncome;
  Currency FNonTaxableIncome;
};

class TRetireActTaxInfos : public TOwnedList<TRetireActTaxInfo> {
public:
  // Adds to the item of that request type, or appends one.
  TRetireActTaxInfo* Add(TRetireAccountRequestType aRequestType, Currency aPreTaxIncome, Currency aTaxableIncome,
                         Currency aTaxableAfterTaxIncome, Currency aNonTaxableIncome);
  // Appends a new empty item (no merging).
  TRetireActTaxInfo* Add(TRetireAccountRequestType aRequestType);
  TRetireActTaxInfo* ItemByType(TRetireAccountRequestType aRequestType) const;
  // Sum over the items whose type is in the include set (empty: every type)
  // and not in the exclude set.
  Currency GetTotalIncome(TRetireAccountRequestTypeSet aIncludeRequestTypes,
                          TRetireAccountRequestTypeSet aExcludeRequestTypes,
                          TRetireIncomeTaxType aIncomeType) const;
};

// Taxes of one account in one bracket.
class TRetireActTaxPaid {
public:
  // Inline: the tax-wise booking makes an item for nearly every payment.
  TRetireActTaxPaid(const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable, Currency aTaxableAfterTax,
                    Currency aTaxesPaid, Currency aNonTaxable, double aTaxBracket)
      : FAct(aAct),
        FPreTax1(aPreTax),
        FTaxable(aTaxable),
        FTaxableAfterTax(aTaxableAfterTax),
        FNonTaxable(aNonTaxable),
        FTaxBracket(aTaxBracket),
        FTaxesPaid(aTaxesPaid) {}

  const TRetireAccount* Act() const { return FAct; }
  // The account's display name; empty without an account.
  std::string ActName() const;
  Currency PreTax() const { return FPreTax1; }
  Currency Taxable() const { return FTaxable; }
  Currency TaxableAfterTax() const { return FTaxableAfterTax; }
  Currency NonTaxable() const { return FNonTaxable; }
  double TaxBracket() const { return FTaxBracket; }
  Currency TaxesPaid() const { return FTaxesPaid; }
  Currency TotalAfterTaxIncome() const { return FTaxableAfterTax + FNonTaxable; }

  void AddValues(Currency aPreTax, Currency aTaxable, Currency aTaxableAfterTax, Currency aTaxesPaid,
                 Currency aNonTaxable) {
    FPreTax1 += aPreTax;
    FTaxable += aTaxable;
    FTaxableAfterTax += aTaxableAfterTax;
    FTaxesPaid += aTaxesPaid;
    FNonTaxable += aNonTaxable;
  }
  // Adds every amount of aItem, inline: a roll-up adds every month's items.
  void AddValues(const TRetireActTaxPaid& aItem) {
    FPreTax1 += aItem.FPreTax1;
    FTaxable += aItem.FTaxable;
    FTaxableAfterTax += aItem.FTaxableAfterTax;
    FTaxesPaid += aItem.FTaxesPaid;
    FNonTaxable += aItem.FNonTaxable;
  }
  // Of the same account and exactly the same bracket.
  bool IsAt(const TRetireActTaxPaid& aItem) const { return FTaxBracket == aItem.FTaxBracket && FAct == aItem.FAct; }
  // Taxes × aMultiplier rounded to the cent; the other amounts stay.
  void AvgTaxes(double aMultiplier);

private:
  const TRetireAccount* FAct;
  Currency FPreTax1;
  Currency FTaxable;
  Currency FTaxableAfterTax;
  Currency FNonTaxable;
  double FTaxBracket;
  Currency FTaxesPaid;
};

// The items are held by value in one vector that keeps its room when
// emptied: the projection refills the per-period lists on every recompute,
// and a sum of periods walks them in order, so one dense run of items costs
// neither an allocation nor a pointer chase per item. A pointer to an item
// holds only until the next item is appended.
class TRetireActTaxes {
  // An item with the next item of the same account, or -1: the walk over
  // an account's items reads the bracket and the link where the amounts
  // are added. One cache line each.
  struct alignas(64) TEntry {
    // An entry to be written over (Append): made from nothing, its growth
    // of the list passes no amounts by reference, which would keep them
    // in memory on the way.
    TEntry() : Item(nullptr, Currency(), Currency(), Currency(), Currency(), Currency(), 0), Next(-1) {}
    TEntry(const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable, Currency aAfterTax, Currency aTaxesPaid,
           Currency aNonTaxable, double aTaxBracket)
        : Item(aAct, aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable, aTaxBracket), Next(-1) {}
    TRetireActTaxPaid Item;
    int Next;
  };
  // CopyFrom copies the items in use as one block (std::copy_n moves the
  // bytes of a trivially copyable type at once, and item by item otherwise).
  static_assert(std::is_trivially_copyable_v<TEntry>);

public:
  // Walks the items as pointers to them.
  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = const TRetireActTaxPaid*;
    using difference_type = std::ptrdiff_t;
    using pointer = const TRetireActTaxPaid* const*;
    using reference = const TRetireActTaxPaid*;
    const_iterator() = default;
    explicit const_iterator(const TEntry* aEntry) : FEntry(aEntry) {}
    const TRetireActTaxPaid* operator*() const { return &FEntry->Item; }
    const_iterator& operator++() { ++FEntry; return *this; }
    const_iterator operator++(int) { const_iterator old = *this; ++FEntry; return old; }
    friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.FEntry == b.FEntry; }

  private:
    const TEntry* FEntry = nullptr;
  };

  TRetireActTaxes() = default;
  // A copy holds the items listed, the noted payments listed first; it
  // notes none of its own.
  TRetireActTaxes(const TRetireActTaxes& aOther) { CopyAll(aOther); }
  TRetireActTaxes& operator=(const TRetireActTaxes& aOther) {
    if (this != &aOther) CopyAll(aOther);
    return *this;
  }
  // A list moved from is left empty, with no spare items: its counts go
  // with its items.
  TRetireActTaxes(TRetireActTaxes&& aOther) noexcept { MoveFrom(aOther); }
  TRetireActTaxes& operator=(TRetireActTaxes&& aOther) noexcept {
    if (this != &aOther) MoveFrom(aOther);
    return *this;
  }
  ~TRetireActTaxes() {
    if (FNotedLines) LeaveReaders();
  }

  int Count() const {
    ListNoted();
    return FCount;
  }
  // A noted payment always lists an item (NotePayment notes none that
  // would not), so the notes need not be listed to tell.
  bool IsEmpty() const { return FCount == 0 && FNotedCount == 0; }
  // Raises EListError for an index outside the list.
  const TRetireActTaxPaid* Items(int aIndex) const {
    if (aIndex < 0 || aIndex >= Count()) RaiseListIndexError(aIndex);
    return &FEntries[static_cast<std::size_t>(aIndex)].Item;
  }
  const TRetireActTaxPaid* operator[](int aIndex) const { return Items(aIndex); }
  const_iterator begin() const {
    ListNoted();
    return const_iterator(FEntries.data());
  }
  const_iterator end() const {
    ListNoted();
    return const_iterator(FEntries.data() + FCount);
  }

  // AddPayment (AddFirstPayment for aFirst) of a payment whose tiers are
  // aLines' kept lines from aFrom to aEnd, made when the list is first
  // read: the tax-wise loop books every payment into its month's list,
  // and a recompute reads few months' lists, mostly none. The payments
  // are listed in the order noted, as the adds would have listed them
  // then. The lines must stay as they are until then: aLines tells the
  // list before they go (ClearAll, or its end), and the list then keeps
  // copies of the lines its notes read (KeepNotedLines), which reads no
  // account (a list set aside unread may outlive its accounts); a list
  // emptied or gone drops out of its lines' readers.
  // Inline: every payment of the tax-wise loop is noted here.
  [[gnu::always_inline]] void NotePayment(TPaymentTiers& aLines, int aFrom, int aEnd, const TRetireAccount* aAct,
                                          Currency aNonTaxable, bool aFirst) {
    // A payment without tiers or an untaxed part adds nothing.
    if (aFrom == aEnd && !(aNonTaxable > Currency())) return;
    if (FNotedLines != &aLines) [[unlikely]] NoteLinesOf(aLines);
    if (FNotedCount == FNotedHeld) [[unlikely]] NoteRoom();
    FNoted[static_cast<std::size_t>(FNotedCount++)] = {aAct, aNonTaxable, aFrom, aEnd, aFirst};
  }
  // The noted payments added, in order, and the list out of its lines'
  // readers.
  void ListNotedPayments();
  // Copies of the lines the noted payments read, which their block's
  // lines are about to go, and the list out of its readers.
  void KeepNotedLines();

  // Adds to the item of the same account (the same object) and bracket
  // (within 0.0001), or appends one.
  void Add(const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable, Currency aAfterTax,
           Currency aTaxesPaid, Currency aNonTaxable, double aTaxBracket);
  // The items of one payment: each of its tiers taxed at the tier's rate,
  // then its untaxed part (when there is one) at 0; as an Add for each in
  // turn, with the account's items looked up once.
  void AddPayment(const TRetireAccount* aAct, std::span<const TTaxBracketTier> aTiers, Currency aNonTaxable);
  // AddPayment of an account that has no item in the list yet, without
  // looking for its items: the tax-wise scheduled pass pays each account at
  // most once a month, into a list that held no item before the pass.
  void AddFirstPayment(const TRetireAccount* aAct, std::span<const TTaxBracketTier> aTiers, Currency aNonTaxable);
  void AddValues(const TRetireActTaxes& aActTaxes);
  // Where the first items of a list added went, by their place there: a
  // guess, taken only when it holds exactly the item's account and bracket,
  // so any value will do.
  static constexpr std::size_t kMatchMemo = 14;
  using TMatchMemo = std::array<std::uint8_t, kMatchMemo>;
  // AddValues guessing from aMemo, which the caller keeps for one list
  // added to this one build after build (a month into its year), in place
  // of this list's own memo of the list it took in last: a year's months
  // list their items each in an order of their own, mostly the one they
  // listed in the build before.
  void AddValues(const TRetireActTaxes& aActTaxes, TMatchMemo& aMemo);
  void Assign(const TRetireActTaxes& aActTaxes);
  // Inline: every period of a recompute is emptied before it is filled.
  void Clear() {
    // Without items there are no chains or slots either: tax-neutral periods
    // are emptied on every recompute with nothing in them.
    if (IsEmpty()) return;
    if (FNotedCount != 0) DropNoted();
    // The items and chains stay as spares, to be written over.
    FCount = 0;
    FChainCount = 0;
    // Assigned, not filled: the byte array's fill is a call of memset, its
    // assignment two stores (every tax-wise month record made new).
    FSlotChains = {};
    FSlotsShared = false;
    FNearBracketsMerged = false;
  }
  // AddValues took an item into one whose bracket is only within the
  // tolerance of its own since the list was last emptied: a sum of such
  // lists can then merge otherwise than its parts.
  bool NearBracketsMerged() const {
    ListNoted();
    return FNearBracketsMerged;
  }
  // NearBracketsMerged false again, as a copy of the list would hold it.
  void ForgetNearMerges() {
    ListNoted();
    FNearBracketsMerged = false;
  }
  // The item Add would add aItem's amounts to, or -1.
  int MatchOf(const TRetireActTaxPaid& aItem) const;
  void AvgTaxes(double aMultiplier);
  Currency TaxesPaid() const;

private:
  // A payment noted (NotePayment): 32 bytes.
  struct TNotedPayment {
    const TRetireAccount* Act;
    Currency NonTaxable;
    int From;
    int End;
    bool First;
  };
  // The noted payments listed, where there are any: every reader calls it
  // first. The list is not made const to be read (its owner may be).
  void ListNoted() const {
    if (FNotedCount != 0) [[unlikely]] const_cast<TRetireActTaxes*>(this)->ListNotedPayments();
  }
  // The notes dropped unlisted, and the list out of its lines' readers.
  // Inline: every tax-wise month is made new so on every recompute.
  void DropNoted() {
    if (FNotedLines) LeaveReaders();
    FNotedCount = 0;
  }
  // The list out of its lines' readers (FNotedLines null).
  void LeaveReaders() {
    FNotedLines->DropReader(FReaderIndex);
    FNotedLines = nullptr;
  }
  // The first payment noted on aLines: those noted on other lines listed,
  // and the list one of aLines' readers.
  [[gnu::noinline]] void NoteLinesOf(TPaymentTiers& aLines);
  // One note more of room past those held.
  [[gnu::noinline]] void NoteRoom();
  // Copy assignment's body.
  void CopyAll(const TRetireActTaxes& aOther);
  // The items of one account, first and last: only they can take an
  // amount of that account, and a period's list holds several brackets of
  // each of a few accounts, so Add walks one account's items in list order.
  struct TActChain {
    const TRetireAccount* Act;
    int First;
    int Last;
  };
  // The chain of the account, or -1.
  int ChainOf(const TRetireAccount* aAct) const;
  // ChainOf where the slots do not tell: every chain looked at in turn.
  // Out of line, as a run's accounts mostly have a slot each.
  [[gnu::noinline]] int WalkChainsFor(const TRetireAccount* aAct) const;
  static std::size_t SlotOf(const TRetireAccount* aAct);
  void NoteChain(const TRetireAccount* aAct, int aChain);
  // The account's item Add would merge into, or -1 (aChain from ChainOf).
  int MatchIn(int aChain, double aTaxBracket) const;
  void AddInChain(int& aChain, const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable, Currency aAfterTax,
                  Currency aTaxesPaid, Currency aNonTaxable, double aTaxBracket);
  // AddPayment with the account's chain known (-1 for none).
  void AddPaymentInChain(int aChain, const TRetireAccount* aAct, std::span<const TTaxBracketTier> aTiers,
                         Currency aNonTaxable);
  void Append(int aChain, const TRetireAccount* aAct, Currency aPreTax, Currency aTaxable, Currency aAfterTax,
              Currency aTaxesPaid, Currency aNonTaxable, double aTaxBracket);
  // AddValues of one item that no guess placed: merged into its match, or
  // appended; its index.
  int MergeOrAppend(const TRetireActTaxPaid& aItem);

  // The items in use are the first FCount of FEntries, the chains the
  // first FChainCount of FChains; those after them are kept from before
  // (FHeld and FChainsHeld in all), so that a list refilled every month
  // writes its new items over them, without making each one empty first
  // or asking the vector for room.
  std::vector<TEntry> FEntries;
  std::vector<TActChain> FChains;
  int FCount = 0;
  int FHeld = 0;
  int FChainCount = 0;
  int FChainsHeld = 0;
  // One spare item and one spare chain more, out of line: a run's lists
  // mostly hold room kept from the run before.
  [[gnu::noinline]] void MakeEntryRoom();
  [[gnu::noinline]] void MakeChainRoom();
  // The items and chains of aOther copied over the first ones here.
  // Inline: a roll-up copies a list into every emptied year and period, and
  // mostly into room kept from before, where the copy is two block copies.
  void CopyFrom(const TRetireActTaxes& aOther) {
    if (FHeld < aOther.FCount || FChainsHeld < aOther.FChainCount) MakeCopyRoom(aOther);
    std::copy_n(aOther.FEntries.data(), aOther.FCount, FEntries.data());
    std::copy_n(aOther.FChains.data(), aOther.FChainCount, FChains.data());
    FCount = aOther.FCount;
    FChainCount = aOther.FChainCount;
  }
  // Room for as many items and chains as aOther holds, out of line.
  [[gnu::noinline]] void MakeCopyRoom(const TRetireActTaxes& aOther);
  void MoveFrom(TRetireActTaxes& aOther) noexcept;
  // One more than a chain, by its account's run number, or by its address
  // hashed for an account numbered past the slots or not at all (0 for
  // none): the chain found in one look instead of a walk over them all.
  // Until two accounts share a slot, and while the accounts keep the
  // numbers the slots were noted by (FSlotRound), an empty slot also tells
  // that the account has no chain. By number a run's accounts mostly have
  // a slot each, whatever their heap addresses.
  static constexpr std::size_t kSlotCount = 32;
  std::array<std::int8_t, kSlotCount> FSlotChains{};
  bool FSlotsShared = false;
  // The accounts' numbering round (TRetireAccount::NumberingRound) when the
  // first chain was noted; a chain noted in another round is noted shared.
  std::uint32_t FSlotRound = 0;
  bool FNearBracketsMerged = false;
  // The memo of the list last added (TMatchMemo): the months of a year
  // mostly list the same items in the same order, so an item is first
  // tried where the one at its place went last time. As many as fill the
  // list's padding and one word more: a tax-wise month lists up to about
  // nine items and a year a dozen or more, and an item past the memo is
  // tried only after the one last added to and then in its account's
  // chain, which costs more wherever the lists' orders part.
  TMatchMemo FLastMatch{};
  // The payments noted, the first FNotedCount of FNoted (the others kept
  // from before, written over), on the kept lines of FNotedLines, or on
  // FOwnLines once those went (FNotedLines null); the list's place among
  // that block's readers.
  std::vector<TNotedPayment> FNoted;
  int FNotedCount = 0;
  // FNoted.size(), kept where it grows (NoteRoom, its one place): every
  // payment noted asks for room, and the vector's size is a division.
  // Copies and moves leave each list its own notes' room, and so this.
  int FNotedHeld = 0;
  int FReaderIndex = 0;
  TPaymentTiers* FNotedLines = nullptr;
  std::vector<TTaxBracketTier> FOwnLines;
};

inline std::size_t TRetireActTaxes::SlotOf(const TRetireAccount* aAct) {
  if (aAct) {
    const auto number = static_cast<std::uint32_t>(aAct->ActIndex());
    if (number < kSlotCount) return number;
  }
  // Fibonacci hashing of the address; the top bits spread best.
  const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(aAct)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 59);
}

inline int TRetireActTaxes::ChainOf(const TRetireAccount* aAct) const {
  const int slot = FSlotChains[SlotOf(aAct)] - 1;
  if (slot >= 0 && FChains[static_cast<size_t>(slot)].Act == aAct) return slot;
  if (!FSlotsShared && FSlotRound == TRetireAccount::NumberingRound()) return -1;
  return WalkChainsFor(aAct);
}

inline void TRetireActTaxes::NoteChain(const TRetireAccount* aAct, int aChain) {
  const std::uint32_t round = TRetireAccount::NumberingRound();
  if (aChain == 0) FSlotRound = round;
  std::int8_t& slot = FSlotChains[SlotOf(aAct)];
  if (slot == 0 && aChain < INT8_MAX && round == FSlotRound) slot = static_cast<std::int8_t>(aChain + 1);
  else FSlotsShared = true;
}

inline int TRetireActTaxes::MatchIn(int aChain, double aTaxBracket) const {
  // The first item of the account whose bracket matches: items of other
  // accounts never do, so walking the account's own items in list order
  // finds the same one as walking them all.
  if (aChain < 0) return -1;
  for (int i = FChains[static_cast<size_t>(aChain)].First; i >= 0;) {
    const TEntry& entry = FEntries[static_cast<size_t>(i)];
    if (tax_detail::SameRate(entry.Item.TaxBracket(), aTaxBracket)) return i;
    i = entry.Next;
  }
  return -1;
}

// Inline: the call would cost as much as the append.
[[gnu::always_inline]] inline void TRetireActTaxes::Append(int aChain, const TRetireAccount* aAct, Currency aPreTax,
                                                           Currency aTaxable, Currency aAfterTax, Currency aTaxesPaid,
                                                           Currency aNonTaxable, double aTaxBracket) {
  const int index = FCount;
  if (index == FHeld) MakeEntryRoom();
  ++FCount;
  TEntry& entry = FEntries[static_cast<size_t>(index)];
  entry.Item = TRetireActTaxPaid(aAct, aPreTax, aTaxable, aAfterTax, aTaxesPaid, aNonTaxable, aTaxBracket);
  entry.Next = -1;
  if (aChain >= 0) {
    TActChain& chain = FChains[static_cast<size_t>(aChain)];
    FEntries[static_cast<size_t>(chain.Last)].Next = index;
    chain.Last = index;
  } else {
    const int next = FChainCount;
    NoteChain(aAct, next);
    if (next == FChainsHeld) MakeChainRoom();
    ++FChainCount;
    FChains[static_cast<size_t>(next)] = {aAct, index, index};
  }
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
  if (aChain < 0) aChain = FChainCount - 1;
}

[[gnu::always_inline]] inline void TRetireActTaxes::AddPaymentInChain(int aChain, const TRetireAccount* aAct,
                                                                      std::span<const TTaxBracketTier> aTiers,
                                                                      Currency aNonTaxable) {
  for (const TTaxBracketTier& tier : aTiers)
    AddInChain(aChain, aAct, tier.PreTaxIncome(), tier.PreTaxIncome(), tier.AfterTaxIncome(), tier.TaxesPaid(),
               Currency(), tier.TaxRate());
  if (aNonTaxable > Currency())
    AddInChain(aChain, aAct, aNonTaxable, Currency(), aNonTaxable, Currency(), aNonTaxable, 0);
}

// Inline: the tax-wise loop books every payment here, mostly one item.
[[gnu::always_inline]] inline void TRetireActTaxes::AddPayment(const TRetireAccount* aAct,
                                                               std::span<const TTaxBracketTier> aTiers,
                                                               Currency aNonTaxable) {
  ListNoted();
  AddPaymentInChain(ChainOf(aAct), aAct, aTiers, aNonTaxable);
}

// An account without items has no chain: the items start one, as
// AddPayment would after finding none. Mostly a payment has one tier line,
// whose item is then the chain's only one: the untaxed part's item, at 0,
// merges into it when its rate is within the tolerance of 0 (the walk of
// the chain would find it there) and is appended after it otherwise.
[[gnu::always_inline]] inline void TRetireActTaxes::AddFirstPayment(const TRetireAccount* aAct,
                                                                    std::span<const TTaxBracketTier> aTiers,
                                                                    Currency aNonTaxable) {
  ListNoted();
  if (aTiers.size() != 1) {
    AddPaymentInChain(-1, aAct, aTiers, aNonTaxable);
    return;
  }
  const TTaxBracketTier& tier = aTiers.front();
  Append(-1, aAct, tier.PreTaxIncome(), tier.PreTaxIncome(), tier.AfterTaxIncome(), tier.TaxesPaid(), Currency(),
         tier.TaxRate());
  if (!(aNonTaxable > Currency())) return;
  if (tax_detail::SameRate(tier.TaxRate(), 0))
    FEntries[static_cast<size_t>(FCount - 1)].Item.AddValues(aNonTaxable, Currency(), aNonTaxable, Currency(),
                                                              aNonTaxable);
  else
    Append(FChainCount - 1, aAct, aNonTaxable, Currency(), aNonTaxable, Currency(), aNonTaxable, 0);
}

}  // namespace kivu
