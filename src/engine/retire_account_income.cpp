#include "engine/retire_account_income.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

#include "model/accounts/retire_account.h"
#include "model/projection/act_retire_months.h"
#include "model/tax/tax_rounding.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

bool PassesRequestFilter(TRetireAccountRequestType aType, TRetireAccountRequestTypeSet aInclude,
                         TRetireAccountRequestTypeSet aExclude) {
  return (aInclude.Empty() || aInclude.Contains(aType)) && (aExclude.Empty() || !aExclude.Contains(aType));
}

namespace {

// The request types PassesRequestFilter lets through, as bits by ordinal:
// the period totals are asked for many times a month, so the filter is
// worked out once per question rather than once per type.
std::uint32_t PassingTypes(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude) {
  constexpr std::uint64_t kAll = (std::uint64_t{1} << kRequestTypeCount) - 1;
  const std::uint64_t included = aInclude.Empty() ? kAll : aInclude.Bits();
  return static_cast<std::uint32_t>(included & ~aExclude.Bits() & kAll);
}

}  // namespace

// ---- TRetireAccountIncome ----

TRetireAccountIncome::TRetireAccountIncome(TRetireAccount* aAccount, Currency aBalance, Currency aAltBalance)
    : FHead{aAccount, aBalance, aAltBalance} {}

void TRetireAccountIncome::Reset(TRetireAccount* aAccount, Currency aBalance, Currency aAltBalance) {
  FHead.Account = aAccount;
  FHead.Balance = aBalance;
  FHead.AltBalance = aAltBalance;
  FHead.Present = 0;
  FHead.Loaded = 0;
  if (!FTaxTiers.IsEmpty()) FTaxTiers.Clear();
}

std::optional<TRetireActTaxInfo> TRetireAccountIncome::CashFlow(TRetireAccountRequestType aType) const {
  const int i = static_cast<int>(aType);
  if (!(FHead.Present & (1u << i))) return std::nullopt;
  const TFlowSums flow = FlowOf(i);
  return TRetireActTaxInfo(aType, flow.PreTax, flow.Taxable, flow.TaxableAfterTax, flow.NonTaxable);
}

void TRetireAccountIncome::AddActValues(TRetireAccountRequestType aRequestType, Currency aPreTaxIncome,
                                        Currency aTaxableIncome, Currency aAfterTaxIncome,
                                        Currency aNonTaxableIncome, Currency aBalance, Currency aAltBalance) {
  const int i = static_cast<int>(aRequestType);
  const TFlowSums amounts{aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome};
  AddFlow(i, amounts, aBalance, aAltBalance);
  if (FOwner) FOwner->NoteAmounts(i, aPreTaxIncome, amounts.TotalAfterTax());
}

inline void TRetireAccountIncome::AddFlows(const TRetireAccountIncome& aAct) {
  FHead.Present |= aAct.FHead.Present;
  AddLoadedFlows(aAct);
}

// Always inline: every roll-up's walk over its entries adds them.
[[gnu::always_inline]] inline void TRetireAccountIncome::AddLoadedFlows(const TRetireAccountIncome& aAct) {
  // Only the sums aAct holds: a period's roll-up adds every month's
  // entries, and an entry mostly holds one flow with amounts, if any.
  for (std::uint32_t bits = aAct.FHead.Loaded; bits != 0; bits &= bits - 1) {
    const int i = std::countr_zero(bits);
    const TFlowSums& added = aAct.FFlows[static_cast<size_t>(i)];
    if (FHead.Loaded & (1u << i)) {
      FFlows[static_cast<size_t>(i)].Add(added);
    } else {
      // Added to nothing: a copy.
      FFlows[static_cast<size_t>(i)] = added;
      FHead.Loaded |= 1u << i;
    }
  }
}

void TRetireAccountIncome::AddFlowsAndTiers(const TRetireAccountIncome& aAct) {
  AddFlows(aAct);
  // Most entries carry no tiers (no income tax); merging none is nothing.
  if (&aAct != this && !aAct.FTaxTiers.IsEmpty()) FTaxTiers.AddTiers(aAct.FTaxTiers);
}

void TRetireAccountIncome::AddActValues(const TRetireAccountIncome& aAct) {
  if (FOwner) FOwner->NoteFlows(aAct);
  AddFlowsAndTiers(aAct);
}

void TRetireAccountIncome::AssignUncounted(const TRetireAccountIncome& aAct) {
  FHead.Balance = aAct.FHead.Balance;
  FHead.AltBalance = aAct.FHead.AltBalance;
  AddFlows(aAct);
  FTaxTiers.Assign(aAct.FTaxTiers);
}

void TRetireAccountIncome::Assign(const TRetireAccountIncome& aAct) {
  if (&aAct == this) return;
  if (FOwner) FOwner->NoteFlows(aAct);
  AssignUncounted(aAct);
}

void TRetireAccountIncome::AddBalance(Currency aBalance) {
  FHead.Balance = std::max(FHead.Balance + aBalance, Currency());
}

void TRetireAccountIncome::AverageValues(double aReciprocal) {
  // Rounded as a cash-flow record rounds its amounts; a zero amount stays
  // zero, and most of an average's amounts are.
  auto average = [aReciprocal](Currency& aAmount) {
    if (aAmount != Currency()) aAmount = tax_detail::CentsOf(aAmount, aReciprocal);
  };
  for (std::uint32_t bits = FHead.Loaded; bits != 0; bits &= bits - 1) {
    const int t = std::countr_zero(bits);
    TFlowSums& flow = FFlows[static_cast<size_t>(t)];
    // Sums that came to zero stay zero, with nothing for the totals to move by.
    if (flow.IsZero()) continue;
    const TFlowSums before = flow;
    average(flow.PreTax);
    average(flow.Taxable);
    average(flow.TaxableAfterTax);
    average(flow.NonTaxable);
    // The list's totals move by what the rounding took or added.
    if (FOwner) FOwner->NoteAmounts(t, flow.PreTax - before.PreTax, flow.TotalAfterTax() - before.TotalAfterTax());
  }
}

// Inline into the averages' one loop over the entries with sums (and the
// rare call past its room).
[[gnu::always_inline]] inline void TRetireAccountIncome::CopyAveragedFlows(const TRetireAccountIncome& aAct,
                                                                          double aReciprocal) {
  // AverageValues over a copy of aAct's sums, written once.
  auto average = [aReciprocal](Currency aAmount) {
    return aAmount != Currency() ? tax_detail::CentsOf(aAmount, aReciprocal) : aAmount;
  };
  for (std::uint32_t bits = aAct.FHead.Loaded; bits != 0; bits &= bits - 1) {
    const int t = std::countr_zero(bits);
    const TFlowSums& from = aAct.FFlows[static_cast<size_t>(t)];
    TFlowSums& flow = FFlows[static_cast<size_t>(t)];
    if (from.IsZero()) {
      flow = from;
      continue;
    }
    flow.PreTax = average(from.PreTax);
    flow.Taxable = average(from.Taxable);
    flow.TaxableAfterTax = average(from.TaxableAfterTax);
    flow.NonTaxable = average(from.NonTaxable);
    if (FOwner) FOwner->NoteAmounts(t, flow.PreTax - from.PreTax, flow.TotalAfterTax() - from.TotalAfterTax());
  }
}

template <class F>
Currency TRetireAccountIncome::SumFlows(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude,
                                        F aAmountOf) const {
  Currency total;
  // A flow of nothing adds nothing.
  for (std::uint32_t bits = FHead.Loaded & PassingTypes(aInclude, aExclude); bits != 0; bits &= bits - 1)
    total += aAmountOf(FFlows[static_cast<size_t>(std::countr_zero(bits))]);
  return total;
}

Currency TRetireAccountIncome::IncomeOfTypes(std::uint32_t aTypes, TRetireIncomeTaxType aIncomeType) const {
  // The flow's own total (pre-tax, or all after-tax income), read inline:
  // the shortfall asks for this sum of every entry many times a month.
  Currency total;
  for (std::uint32_t bits = FHead.Loaded & aTypes; bits != 0; bits &= bits - 1) {
    const TFlowSums& flow = FFlows[static_cast<size_t>(std::countr_zero(bits))];
    total += aIncomeType == rittPreTax ? flow.PreTax : flow.TotalAfterTax();
  }
  return total;
}

Currency TRetireAccountIncome::GetTotalIncome(TRetireAccountRequestTypeSet aInclude,
                                              TRetireAccountRequestTypeSet aExclude,
                                              TRetireIncomeTaxType aIncomeType) const {
  return IncomeOfTypes(PassingTypes(aInclude, aExclude), aIncomeType);
}

Currency TRetireAccountIncome::GetTotalAfterTaxIncome(TRetireAccountRequestTypeSet aInclude,
                                                      TRetireAccountRequestTypeSet aExclude) const {
  return GetTotalIncome(aInclude, aExclude, rittAfterTax);
}

Currency TRetireAccountIncome::GetTaxableAfterTaxIncome(TRetireAccountRequestTypeSet aInclude,
                                                        TRetireAccountRequestTypeSet aExclude) const {
  return SumFlows(aInclude, aExclude, [](const TFlowSums& aFlow) { return aFlow.TaxableAfterTax; });
}

Currency TRetireAccountIncome::GetNonTaxableIncome(TRetireAccountRequestTypeSet aInclude,
                                                   TRetireAccountRequestTypeSet aExclude) const {
  return SumFlows(aInclude, aExclude, [](const TFlowSums& aFlow) { return aFlow.NonTaxable; });
}

// ---- TRetireAccountIncomes ----

// The account manager is not needed: every entry reaches its account.
TRetireAccountIncomes::TRetireAccountIncomes(TRetireActMgr* /*aActMgr*/)
    : FTransfers(std::make_unique<TRetireActTransfers>()) {
  FTaxRates.SetDuplicates(dupIgnore);
  FWithdrawalRates.SetDuplicates(dupIgnore);
}

TRetireAccountIncome* TRetireAccountIncomes::PlaceEntry(TRetireAccount* aAccount, Currency aBalance,
                                                        Currency aAltBalance) {
  TRetireAccountIncome* entry;
  if (FCount < FHeld) {
    entry = FItems[static_cast<size_t>(FCount)].get();
    entry->Reset(aAccount, aBalance, aAltBalance);
  } else {
    FItems.push_back(std::make_unique<TRetireAccountIncome>(aAccount, aBalance, aAltBalance));
    FHeld = static_cast<int>(FItems.size());
    entry = FItems.back().get();
    entry->FOwner = this;
  }
  ++FCount;
  return entry;
}

TRetireAccountIncome* TRetireAccountIncomes::NewEntry(TRetireAccount* aAccount, Currency aBalance,
                                                      Currency aAltBalance) {
  EnsureSlots();
  TRetireAccountIncome* entry = PlaceEntry(aAccount, aBalance, aAltBalance);
  NoteSlot(FCount - 1);
  return entry;
}

TRetireAccountIncome* TRetireAccountIncomes::EntryAt(int aSlot, TRetireAccount* aAccount, Currency aBalance,
                                                     Currency aAltBalance) {
  return aSlot >= 0 ? FItems[static_cast<size_t>(aSlot)].get() : NewEntry(aAccount, aBalance, aAltBalance);
}

void TRetireAccountIncomes::NoteSlot(int aSlot) {
  if (const TRetireAccount* act = FItems[static_cast<size_t>(aSlot)]->Account())
    if (!FSlots.Note(act, aSlot, AccountAt())) FRepeats = true;
}

void TRetireAccountIncomes::NoteAllSlots() {
  FSlots.Clear();
  FSlotsStale = false;
  FRepeats = false;
  for (int i = 0; i < FCount; ++i) NoteSlot(i);
}

int TRetireAccountIncomes::SlotFrom(const TRetireAccount* aItem, int aGuess) const {
  // Without repeated accounts the entry holding the account is the one it is found by.
  if (aItem && !FRepeats && aGuess < FCount && FItems[static_cast<size_t>(aGuess)]->Account() == aItem) return aGuess;
  return IndexOfAct(aItem);
}

[[gnu::always_inline]] inline void TRetireAccountIncomes::IncludeRates(const TTaxBracketTier& aTier) {
  // Listed already when they are the rates noted last (each list ignores
  // an exact repeat, so including them again changes nothing).
  if (RatesNotedAre(aTier)) return;
  FWithdrawalRates.Include(aTier.TaxRate());
  FTaxRates.Include(aTier.IncomeTaxBracket());
  FNotedRate = aTier.TaxRate();
  FNotedBracket = aTier.IncomeTaxBracketAmount();
  FRatesNoted = true;
}

void TRetireAccountIncomes::AddRates(const TTaxBracketTiers& aTiers) {
  for (const TTaxBracketTier* tier : aTiers) IncludeRates(*tier);
}

void TRetireAccountIncomes::AddRates(std::span<const TTaxBracketTier> aTiers) {
  for (const TTaxBracketTier& tier : aTiers) IncludeRates(tier);
}

// Inline in each booking: the monthly loops book thousands of times a run.
[[gnu::always_inline]] inline TRetireAccountIncome* TRetireAccountIncomes::BookFlow(
    TRetireAccount* aAccount, int aType, const TRetireAccountIncome::TFlowSums& aAmounts, Currency aBalance,
    Currency aAltBalance, bool& aFresh) {
  EnsureSlots();
  const int slot = aAccount ? FSlots.FindOrNote(aAccount, FCount, AccountAt()) : IndexOfAct(nullptr);
  if (slot < 0 && FCount < FHeld) {
    // The account's first booking of the period, into a kept entry.
    TRetireAccountIncome* entry = FItems[static_cast<size_t>(FCount)].get();
    ++FCount;
    entry->StartWith(aAccount, aType, aAmounts.PreTax, aAmounts.Taxable, aAmounts.TaxableAfterTax,
                     aAmounts.NonTaxable, aBalance, aAltBalance);
    aFresh = true;
    return entry;
  }
  TRetireAccountIncome* entry =
      slot >= 0 ? FItems[static_cast<size_t>(slot)].get() : PlaceEntry(aAccount, aBalance, aAltBalance);
  entry->AddFlow(aType, aAmounts, aBalance, aAltBalance);
  aFresh = false;
  return entry;
}

TRetireAccountIncome* TRetireAccountIncomes::Add(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType,
                                                 Currency aPreTaxIncome, Currency aTaxableIncome,
                                                 Currency aAfterTaxIncome, Currency aNonTaxableIncome,
                                                 Currency aBalance, Currency aAltBalance,
                                                 const TTaxBracketTiers* aTaxTiers) {
  bool fresh;
  TRetireAccountIncome* entry =
      BookFlow(aAccount, static_cast<int>(aRequestType),
               {aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome}, aBalance, aAltBalance, fresh);
  // A new entry starts without the tiers it kept.
  if (fresh && !entry->FTaxTiers.IsEmpty()) entry->FTaxTiers.Clear();
  NoteAmounts(static_cast<int>(aRequestType), aPreTaxIncome, aAfterTaxIncome + aNonTaxableIncome);
  if (aTaxTiers) {
    entry->TaxTiers().AddTiers(*aTaxTiers);
    AddRates(*aTaxTiers);
  }
  return entry;
}

TRetireAccountIncome* TRetireAccountIncomes::AddPaymentElse(TRetireAccount* aAccount, int aType,
                                                            const TRetireAccountIncome::TFlowSums& aAmounts,
                                                            Currency aBalance, Currency aAltBalance,
                                                            std::span<const TTaxBracketTier> aTaxTiers) {
  bool fresh;
  TRetireAccountIncome* entry = BookFlow(aAccount, aType, aAmounts, aBalance, aAltBalance, fresh);
  NoteAmounts(aType, aAmounts.PreTax, aAmounts.TotalAfterTax());
  if (aTaxTiers.empty()) {
    // A payment without a taxed part: a new entry only drops the tiers it kept.
    if (fresh && !entry->FTaxTiers.IsEmpty()) entry->FTaxTiers.Clear();
    return entry;
  }
  return TakeTiers(entry, fresh, aTaxTiers);
}

TRetireAccountIncome* TRetireAccountIncomes::TakeTiers(TRetireAccountIncome* aEntry, bool aFresh,
                                                       std::span<const TTaxBracketTier> aTaxTiers) {
  // A new entry takes the payment's tiers in place of the ones it kept.
  if (aFresh)
    aEntry->FTaxTiers.ReplaceLines(aTaxTiers);
  else
    aEntry->FTaxTiers.AddLines(aTaxTiers);
  // The rates taken in here, without a call: every taxed payment of the
  // tax-wise months comes this way.
  for (const TTaxBracketTier& tier : aTaxTiers) IncludeRates(tier);
  return aEntry;
}

TRetireAccountIncome* TRetireAccountIncomes::NewEntryWithFlow(TRetireAccount* aAccount, int aType,
                                                              const TRetireAccountIncome::TFlowSums& aAmounts,
                                                              Currency aBalance, Currency aAltBalance) {
  TRetireAccountIncome* entry = PlaceEntry(aAccount, aBalance, aAltBalance);
  entry->AddFlow(aType, aAmounts, aBalance, aAltBalance);
  return entry;
}

TRetireAccountIncome* TRetireAccountIncomes::DropTiers(TRetireAccountIncome* aEntry) {
  aEntry->FTaxTiers.Clear();
  return aEntry;
}

TRetireAccountIncome* TRetireAccountIncomes::AddBalancesElse(TRetireAccount* aAccount, int aType, Currency aBalance,
                                                             Currency aAltBalance) {
  bool fresh;
  TRetireAccountIncome* entry = BookFlow(aAccount, aType, {}, aBalance, aAltBalance, fresh);
  if (fresh && !entry->FTaxTiers.IsEmpty()) entry->FTaxTiers.Clear();
  return entry;
}

TRetireAccountIncome* TRetireAccountIncomes::Add(TRetireAccount* aAct) { return NewEntry(aAct, Currency(), Currency()); }

void TRetireAccountIncomes::AddActValues(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType,
                                         Currency aPreTax, Currency aTaxable, Currency aAfterTax,
                                         Currency aNontaxable, Currency aBalance, Currency aAltBalance) {
  TRetireAccountIncome* entry = ByAccount(aAccount);
  if (!entry)
    throw EKIVUException("The account " + (aAccount ? aAccount->Name() : std::string("(none)")) +
                         " has no income entry in this period.");
  entry->AddActValues(aRequestType, aPreTax, aTaxable, aAfterTax, aNontaxable, aBalance, aAltBalance);
}

void TRetireAccountIncomes::AddActValues(const TRetireAccountIncome& aAct) {
  AddActValuesAt(IndexOfAct(aAct.Account()), aAct);
}

int TRetireAccountIncomes::AddActValuesAt(int aSlot, const TRetireAccountIncome& aAct) {
  if (aSlot >= 0) {
    FItems[static_cast<size_t>(aSlot)]->AddActValues(aAct);
    return aSlot;
  }
  NewEntry(aAct.Account(), Currency(), Currency())->Assign(aAct);
  return FCount - 1;
}

void TRetireAccountIncomes::CopyTiers(TRetireAccountIncome& aCopy, const TRetireAccountIncome& aSource) {
  const TTaxBracketTiers& from = aSource.FTaxTiers;
  TTaxBracketTiers& into = aCopy.FTaxTiers;
  if (from.IsEmpty()) {
    if (!into.IsEmpty()) into.Clear();
    return;
  }
  // A single line has nothing to merge with: a plain copy of it, made in
  // place of a kept single line (most taxed entries hold one).
  if (from.Count() == 1) {
    into.ReplaceLines(std::span<const TTaxBracketTier>(from.Items(0), 1));
    return;
  }
  into.Assign(from);
  NoteTiersCopied(aCopy, aSource);
}

void TRetireAccountIncomes::CopyAveragedTiers(TRetireAccountIncome& aCopy, const TRetireAccountIncome& aSource,
                                              double aReciprocal) {
  const TTaxBracketTiers& from = aSource.FTaxTiers;
  TTaxBracketTiers& into = aCopy.FTaxTiers;
  if (from.IsEmpty()) {
    if (!into.IsEmpty()) into.Clear();
    return;
  }
  into.AssignAveraged(from, aReciprocal);
  NoteTiersCopied(aCopy, aSource);
}

void TRetireAccountIncomes::NoteTiersCopied(const TRetireAccountIncome& aCopy, const TRetireAccountIncome& aSource) {
  // A copy short of lines merged some of the source's own lines: counted as
  // near, which only makes a roll-up add months one by one.
  if (aCopy.FTaxTiers.Count() != aSource.FTaxTiers.Count()) FNearRatesMerged = true;
}

void TRetireAccountIncomes::AddActValues(const TRetireAccountIncomes& aAccounts) {
  if (&aAccounts == this) return;
  const int count = aAccounts.FCount;
  const std::unique_ptr<TRetireAccountIncome>* from = aAccounts.FItems.data();
  // Entries made here are of accounts without one, so none repeats.
  const bool byPlace = !FRepeats;
  int i = 0;
  if (byPlace) {
    // The months of a run list the same accounts in the same order, and
    // most of their entries hold balances only: while the entries line up,
    // each is added to its place without a look-up. The list's length and
    // entries are read once, as nothing is appended on the way.
    // Walked by pointer pairs, so that an entry holding balances only (most
    // of them) costs its account check, its type bits and two tests.
    const std::unique_ptr<TRetireAccountIncome>* into = FItems.data();
    const std::unique_ptr<TRetireAccountIncome>* const end = from + std::min(count, FCount);
    const std::unique_ptr<TRetireAccountIncome>* at = from;
    bool near = false;
    for (; at != end; ++at, ++into) {
      const TRetireAccountIncome& src = **at;
      TRetireAccountIncome& entry = **into;
      const TRetireAccount* act = src.FHead.Account;
      if (act != entry.FHead.Account || !act) break;
      entry.FHead.Present |= src.FHead.Present;
      if (src.FHead.Loaded != 0) [[unlikely]] entry.AddLoadedFlows(src);
      if (!src.FTaxTiers.IsEmpty()) [[unlikely]] near |= !entry.FTaxTiers.MergeTiers(src.FTaxTiers);
    }
    i = static_cast<int>(at - from);
    if (near) FNearRatesMerged = true;
  }
  // Past them the entry after the last one is tried first (AddActValuesAt
  // made plain here).
  if (i < count) EnsureSlots();
  int guess = i;
  for (; i < count; ++i) {
    const TRetireAccountIncome& src = *from[i];
    const TRetireAccount* act = src.FHead.Account;
    TRetireAccountIncome* entry = nullptr;
    if (byPlace && act && guess < FCount) {
      TRetireAccountIncome* placed = FItems[static_cast<size_t>(guess)].get();
      if (placed->FHead.Account == act) entry = placed;
    }
    if (!entry) {
      const int slot = act ? FSlots.SlotOf(act, AccountAt()) : IndexOfAct(nullptr);
      if (slot < 0) {
        TRetireAccountIncome& made = *NewEntry(src.Account(), Currency(), Currency());
        made.AssignUncounted(src);
        NoteTiersCopied(made, src);
        guess = FCount;
        continue;
      }
      entry = FItems[static_cast<size_t>(slot)].get();
      guess = slot;
    }
    entry->AddFlows(src);
    if (!src.FTaxTiers.IsEmpty() && !entry->FTaxTiers.MergeTiers(src.FTaxTiers)) FNearRatesMerged = true;
    ++guess;
  }
  // Every flow of the other list went into an entry here.
  NoteTotals(aAccounts);
  if (aAccounts.FTransfers->Count() > 0) FTransfers->AddCopies(*aAccounts.FTransfers);
  MergeTaxRates(aAccounts.FTaxRates);
}

void TRetireAccountIncomes::AddEntriesAt(const TRetireAccountIncomes& aOther, std::span<const int> aPlaces) {
  // AddActValues' walk by place, over the given places alone.
  const std::unique_ptr<TRetireAccountIncome>* from = aOther.FItems.data();
  const std::unique_ptr<TRetireAccountIncome>* into = FItems.data();
  bool near = false;
  for (const int place : aPlaces) {
    const TRetireAccountIncome& src = *from[place];
    TRetireAccountIncome& entry = *into[place];
    entry.FHead.Present |= src.FHead.Present;
    if (src.FHead.Loaded != 0) entry.AddLoadedFlows(src);
    if (!src.FTaxTiers.IsEmpty()) near |= !entry.FTaxTiers.MergeTiers(src.FTaxTiers);
  }
  if (near) FNearRatesMerged = true;
}

bool TRetireAccountIncomes::AddEntriesOfSlots(const TRetireAccountIncomes& aOther, std::uint64_t aListed,
                                              std::uint64_t aYearListed, std::uint64_t aPaying) {
  const std::unique_ptr<TRetireAccountIncome>* from = aOther.FItems.data();
  const int count = aOther.FCount;
  // The yearly places of the last month's accounts stay those of its copy:
  // what is made here comes after them.
  const int yearCount = FCount;
  bool near = false;
  // The next place of aOther and of the last month's accounts here, walked
  // together over the accounts of either (bits in their order).
  int place = 0;
  int at = 0;
  for (std::uint64_t bits = aListed | aYearListed; bits != 0; bits &= bits - 1) {
    const std::uint64_t bit = bits & (~bits + 1);
    if (!(aListed & bit)) {
      ++at;
      continue;
    }
    if (place == count) return false;
    const TRetireAccountIncome& src = *from[place++];
    const TRetireAccount* act = src.FHead.Account;
    if (aYearListed & bit) {
      if (at == yearCount) return false;
      TRetireAccountIncome& entry = *FItems[static_cast<size_t>(at++)];
      if (entry.FHead.Account != act || !act) return false;
      if (!(aPaying & bit)) continue;
      entry.FHead.Present |= src.FHead.Present;
      if (src.FHead.Loaded != 0) entry.AddLoadedFlows(src);
      if (!src.FTaxTiers.IsEmpty()) near |= !entry.FTaxTiers.MergeTiers(src.FTaxTiers);
      continue;
    }
    // An account the last month does not list: its entry comes after
    // theirs, made from the first month listing it, as AddActValues makes it.
    EnsureSlots();
    const int slot = act ? FSlots.SlotOf(act, AccountAt()) : IndexOfAct(nullptr);
    if (slot < 0) {
      TRetireAccountIncome& made = *NewEntry(src.Account(), Currency(), Currency());
      made.AssignUncounted(src);
      NoteTiersCopied(made, src);
      continue;
    }
    TRetireAccountIncome& entry = *FItems[static_cast<size_t>(slot)];
    entry.AddFlows(src);
    if (!src.FTaxTiers.IsEmpty()) near |= !entry.FTaxTiers.MergeTiers(src.FTaxTiers);
  }
  if (near) FNearRatesMerged = true;
  return place == count;
}

bool TRetireAccountIncomes::AssignWithYearFlows(const TRetireAccountIncomes& aLast,
                                                std::span<const TEntryYearFlows> aFlows, std::uint64_t aUsed) {
  // A bit for each entry, none past the sums: the walk below then never
  // runs out of bits or reads past aFlows.
  if (aFlows.size() < 64 && (aUsed >> aFlows.size()) != 0) return false;
  if (std::popcount(aUsed) != aLast.FCount) return false;
  // The copy meets the entries in their order, and each takes the next
  // account's flows of the year. A flow's slot outside the type bits is
  // never read, so what the month's own slots held does not matter.
  std::uint64_t bits = aUsed;
  bool fits = true;
  AssignEntries(
      aLast,
      [&](TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc) {
        const TEntryYearFlows& year = aFlows[static_cast<size_t>(std::countr_zero(bits))];
        bits &= bits - 1;
        fits &= year.Account == aSrc.FHead.Account;
        aEntry.FHead.Present = year.Present;
        aEntry.FHead.Loaded = year.Loaded;
        for (std::uint32_t types = year.Loaded; types != 0; types &= types - 1) {
          const auto t = static_cast<size_t>(std::countr_zero(types));
          aEntry.FFlows[t] = year.Flows[t];
        }
      },
      [this](TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc) { CopyTiers(aEntry, aSrc); });
  return fits;
}

void TRetireAccountIncomes::AddLaterBookings(const TRetireAccountIncomes& aPart) {
  if (&aPart == this) return;
  int guess = 0;
  for (int i = 0; i < aPart.FCount; ++i) {
    const TRetireAccountIncome& src = *aPart.FItems[static_cast<size_t>(i)];
    const int slot = SlotFrom(src.Account(), guess);
    TRetireAccountIncome* entry = EntryAt(slot, src.Account(), src.Balance(), src.AltBalance());
    guess = (slot >= 0 ? slot : FCount - 1) + 1;
    entry->AddFlowsAndTiers(src);
    entry->SetBalance(src.Balance());
    entry->SetAltBalance(src.AltBalance());
  }
  NoteTotals(aPart);
  for (int i = 0; i < aPart.FWithdrawalRates.Count(); ++i) FWithdrawalRates.Add(aPart.FWithdrawalRates[i]);
  for (int i = 0; i < aPart.FTaxRates.Count(); ++i) FTaxRates.Add(aPart.FTaxRates[i]);
}

template <class CopyFlows, class CopyTiersOf>
inline void TRetireAccountIncomes::AssignEntries(const TRetireAccountIncomes& aAccounts, CopyFlows aCopyFlows,
                                                 CopyTiersOf aCopyTiers) {
  if (&aAccounts == this) {
    // What the copy below leaves of a list copied into itself.
    Clear();
    FSlots.Block();
    FSlotsStale = true;
    return;
  }
  // Clear, but the totals are aAccounts' from the start (the averages'
  // roundings move them as the entries are copied, and the sums of money
  // amounts are exact in any order), and the index is emptied once, blocked:
  // nothing below reads it.
  for (std::uint32_t bits = FTotalTypes & ~aAccounts.FTotalTypes; bits != 0; bits &= bits - 1)
    FTotals[static_cast<size_t>(std::countr_zero(bits))] = TTypeTotals{};
  for (std::uint32_t bits = aAccounts.FTotalTypes; bits != 0; bits &= bits - 1) {
    const auto t = static_cast<size_t>(std::countr_zero(bits));
    FTotals[t] = aAccounts.FTotals[t];
  }
  FTotalTypes = aAccounts.FTotalTypes;
  FSlots.Block();
  EmptyAllButTotalsAndIndex();
  // A copy of each entry in the next entry, kept or new: every roll-up
  // copies a month or a year this way. The kept entries are walked
  // through locals (nothing is appended while there are kept ones), and
  // their tiers are written over rather than emptied first.
  auto copy = [&](TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc) {
    // The account, balances and flow bits in one block; aCopyFlows writes
    // the bits again where they come from elsewhere.
    aEntry.FHead = aSrc.FHead;
    aCopyFlows(aEntry, aSrc);
    // Most entries hold no tiers, and their kept entry none either.
    if (!aSrc.FTaxTiers.IsEmpty() || !aEntry.FTaxTiers.IsEmpty()) aCopyTiers(aEntry, aSrc);
  };
  const int count = aAccounts.FCount;
  const int reused = std::min(count, FHeld);
  const std::unique_ptr<TRetireAccountIncome>* from = aAccounts.FItems.data();
  const std::unique_ptr<TRetireAccountIncome>* into = FItems.data();
  for (int i = 0; i < reused; ++i) copy(*into[i], *from[i]);
  FCount = reused;
  for (int i = reused; i < count; ++i) copy(*PlaceEntry(nullptr, Currency(), Currency()), *from[i]);
  // The same accounts in the same places: the same repeats, and the index
  // filled when first needed.
  FSlotsStale = true;
  FRepeats = aAccounts.FRepeats;
  if (aAccounts.FTransfers->Count() > 0) FTransfers->Assign(*aAccounts.FTransfers);
}

void TRetireAccountIncomes::Assign(const TRetireAccountIncomes& aAccounts) {
  if (&aAccounts == this) return;
  AssignEntries(
      aAccounts,
      [](TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc) {
        for (std::uint32_t bits = aSrc.FHead.Loaded; bits != 0; bits &= bits - 1) {
          const auto t = static_cast<size_t>(std::countr_zero(bits));
          aEntry.FFlows[t] = aSrc.FFlows[t];
        }
      },
      [this](TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc) { CopyTiers(aEntry, aSrc); });
}

void TRetireAccountIncomes::AssignAveraged(const TRetireAccountIncomes& aAccounts, double aReciprocal, bool aTiers) {
  if (&aAccounts == this) {
    AverageValues(aReciprocal, aTiers);
    return;
  }
  // The flows' averages move the totals copied at the end by what their
  // rounding took or added, as AverageValues moves them; the sums of money
  // amounts are exact, so the order they are added in changes nothing.
  // The entries with sums (a few of a year's) are noted as they are copied
  // and averaged after the copy in one loop of their own, which keeps the
  // roundings' constants at hand, in place of a call each from the copy's
  // loop. Only the flows are written late, and only they and the totals
  // are: nothing of the copy reads either.
  struct TPending {
    TRetireAccountIncome* Into;
    const TRetireAccountIncome* From;
  };
  constexpr int kRoom = 64;
  std::array<TPending, kRoom> pending;
  int noted = 0;
  AssignEntries(
      aAccounts,
      [&pending, &noted, aReciprocal](TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc) {
        if (aSrc.FHead.Loaded != 0) {
          if (noted < kRoom)
            pending[static_cast<size_t>(noted++)] = {&aEntry, &aSrc};
          else
            AverageFlowsOf(aEntry, aSrc, aReciprocal);
        }
      },
      [this, aReciprocal, aTiers](TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc) {
        if (aTiers)
          CopyAveragedTiers(aEntry, aSrc, aReciprocal);
        else
          CopyTiers(aEntry, aSrc);
      });
  for (int i = 0; i < noted; ++i) {
    const TPending& next = pending[static_cast<size_t>(i)];
    next.Into->CopyAveragedFlows(*next.From, aReciprocal);
  }
}

void TRetireAccountIncomes::AverageFlowsOf(TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc,
                                           double aReciprocal) {
  aEntry.CopyAveragedFlows(aSrc, aReciprocal);
}

void TRetireAccountIncomes::RemoveAccount(const TRetireAccount* aAccount) {
  const int i = IndexOfAct(aAccount);
  if (i < 0) return;
  NoteFlows(*FItems[static_cast<size_t>(i)], -1);
  // The freed slot moves behind the entries in use, the others keep their order.
  auto first = FItems.begin() + i;
  std::rotate(first, first + 1, FItems.begin() + FCount);
  --FCount;
  FItems[static_cast<size_t>(FCount)]->Reset(nullptr, Currency(), Currency());
  NoteAllSlots();
}

void TRetireAccountIncomes::UpdateBalance(TRetireAccount* aAccount, Currency aBalance) {
  TRetireAccountIncome* entry = ByAccount(aAccount);
  if (!entry) entry = Add(aAccount);
  entry->SetBalance(aBalance);
}

int TRetireAccountIncomes::IndexOfAct(const TRetireAccount* aItem) const {
  // Notes made before the accounts were numbered anew are not trusted.
  if (aItem && !FSlotsStale && FSlots.Current()) return FSlots.SlotOf(aItem, AccountAt());
  // The first entry of the account (or without one) is the one it is found by.
  for (int i = 0; i < FCount; ++i)
    if (FItems[static_cast<size_t>(i)]->Account() == aItem) return i;
  return -1;
}

TRetireAccountIncome* TRetireAccountIncomes::ByAccount(const TRetireAccount* aItem) const {
  const int i = IndexOfAct(aItem);
  return i < 0 ? nullptr : FItems[static_cast<size_t>(i)].get();
}

Currency TRetireAccountIncomes::BalanceByAccount(const TRetireAccount* aAccount) const {
  const TRetireAccountIncome* entry = ByAccount(aAccount);
  return entry ? entry->Balance() : Currency();
}

Currency TRetireAccountIncomes::BalanceByAccountType(TRetireAccountType aType) const {
  Currency total;
  for (int i = 0; i < FCount; ++i) {
    const TRetireAccountIncome& e = *FItems[static_cast<size_t>(i)];
    if (e.Account() && e.Account()->RetireAccountType() == aType) total += e.Balance();
  }
  return total;
}

Currency TRetireAccountIncomes::TotalBalance() const {
  Currency total;
  for (int i = 0; i < FCount; ++i) total += FItems[static_cast<size_t>(i)]->Balance();
  return total;
}

void TRetireAccountIncomes::NoteFlows(const TRetireAccountIncome& aAct, int aSign) {
  // Every type counts as met; only the flows with sums move the totals.
  FTotalTypes |= aAct.FHead.Present;
  for (std::uint32_t bits = aAct.FHead.Loaded; bits != 0; bits &= bits - 1) {
    const int t = std::countr_zero(bits);
    const TRetireAccountIncome::TFlowSums& flow = aAct.FFlows[static_cast<size_t>(t)];
    if (aSign < 0)
      NoteAmounts(t, -flow.PreTax, -flow.TotalAfterTax());
    else
      NoteAmounts(t, flow.PreTax, flow.TotalAfterTax());
  }
}

Currency TRetireAccountIncomes::TotalOfTypes(std::uint32_t aTypes, TRetireIncomeTaxType aIncomeType) const {
  // The sums of money amounts are exact, so the totals kept give what adding
  // up the entries' flows would.
  Currency total;
  for (std::uint32_t bits = FTotalTypes & aTypes; bits != 0; bits &= bits - 1) {
    const TTypeTotals& sums = FTotals[static_cast<size_t>(std::countr_zero(bits))];
    total += aIncomeType == rittPreTax ? sums.PreTax : sums.AfterTax;
  }
  return total;
}

void TRetireAccountIncomes::AfterTaxIncomes(TRetireAccountRequestTypeSet aExcludeA,
                                            TRetireAccountRequestTypeSet aExcludeB, Currency& aIncomeA,
                                            Currency& aIncomeB) const {
  aIncomeA = TotalOfTypes(PassingTypes({}, aExcludeA), rittAfterTax);
  aIncomeB = TotalOfTypes(PassingTypes({}, aExcludeB), rittAfterTax);
}

Currency TRetireAccountIncomes::GetTotalIncome(TRetireAccountRequestTypeSet aInclude,
                                               TRetireAccountRequestTypeSet aExclude,
                                               TRetireIncomeTaxType aIncomeType,
                                               TRetireAccountTypeSet aActTypes) const {
  const std::uint32_t types = PassingTypes(aInclude, aExclude);
  if (aActTypes.Empty()) return TotalOfTypes(types, aIncomeType);
  return IncomeOfActTypes(types, aIncomeType, aActTypes);
}

Currency TRetireAccountIncomes::IncomeOfActTypes(std::uint32_t aTypes, TRetireIncomeTaxType aIncomeType,
                                                 TRetireAccountTypeSet aActTypes) const {
  Currency total;
  for (int i = 0; i < FCount; ++i) {
    const TRetireAccountIncome& e = *FItems[static_cast<size_t>(i)];
    if (!(e.Account() && aActTypes.Contains(e.Account()->RetireAccountType()))) continue;
    total += e.IncomeOfTypes(aTypes, aIncomeType);
  }
  return total;
}

Currency TRetireAccountIncomes::IncomeByAccountType(TRetireAccountType aType, TRetireAccountRequestTypeSet aInclude,
                                                    TRetireAccountRequestTypeSet aExclude,
                                                    TRetireIncomeTaxType aIncomeType) const {
  return GetTotalIncome(aInclude, aExclude, aIncomeType, TRetireAccountTypeSet{aType});
}

Currency TRetireAccountIncomes::IncomeByAccountAndEffectiveBracket(const TRetireAccount* aAccount,
                                                                   double aTaxBracket) const {
  const TRetireAccountIncome* entry = ByAccount(aAccount);
  return entry ? entry->TaxTiers().IncomeByIncomeTaxBracket(aTaxBracket) : Currency();
}

Currency TRetireAccountIncomes::IncomeByAccountAndWithdrawalBracket(const TRetireAccount* aAccount,
                                                                    double aTaxBracket) const {
  const TRetireAccountIncome* entry = ByAccount(aAccount);
  return entry ? entry->TaxTiers().IncomeByWithdrawalRate(aTaxBracket) : Currency();
}

Currency TRetireAccountIncomes::TaxesPaid() const {
  Currency total;
  for (int i = 0; i < FCount; ++i) total += FItems[static_cast<size_t>(i)]->TaxTiers().TaxesPaid();
  return total;
}

void TRetireAccountIncomes::AverageValues(double aReciprocal, bool aTiers) {
  for (int i = 0; i < FCount; ++i) {
    TRetireAccountIncome& entry = *FItems[static_cast<size_t>(i)];
    // Most entries hold no tiers, and most of an average's flows are
    // nothing or zero.
    if (aTiers && !entry.FTaxTiers.IsEmpty()) entry.FTaxTiers.AvgTaxes(aReciprocal);
    if (entry.FHead.Loaded != 0) entry.AverageValues(aReciprocal);
  }
}

int TRetireAccountIncomes::CountByType(TRetireAccountType aType) const {
  int n = 0;
  for (int i = 0; i < FCount; ++i) {
    const TRetireAccount* act = FItems[static_cast<size_t>(i)]->Account();
    if (act && act->RetireAccountType() == aType) ++n;
  }
  return n;
}

TRetireAccount* TRetireAccountIncomes::ByTypeIdx(TRetireAccountType aType, int aIdx) const {
  int n = 0;
  for (int i = 0; i < FCount; ++i) {
    TRetireAccount* act = FItems[static_cast<size_t>(i)]->Account();
    if (act && act->RetireAccountType() == aType && n++ == aIdx) return act;
  }
  return nullptr;
}

TRetireAccount* TRetireAccountIncomes::GetAccountByType(TClientSpouse aCS, TRetireAccountType aType) const {
  for (int i = 0; i < FCount; ++i) {
    TRetireAccount* act = FItems[static_cast<size_t>(i)]->Account();
    if (act && act->RetireAccountType() == aType && (!act->HasPerson() || act->UsesPerson(aCS))) return act;
  }
  return nullptr;
}

void TRetireAccountIncomes::SortForRetireYearsIncomeChart() {
  auto key = [](const TRetireAccountIncome& e) {
    TActRetireMonths& rows = e.Account()->MonthlyValues();
    return std::make_tuple(std::trunc(rows.FirstDistDate()), -std::trunc(rows.DistEndDate()),
                           std::trunc(rows.TotalDist().ToDouble()));
  };
  std::stable_sort(FItems.begin(), FItems.begin() + FCount,
                   [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
  NoteAllSlots();
}

std::string TRetireAccountIncomes::Data() const {
  std::string text;
  for (int i = 0; i < FCount; ++i) {
    const TRetireAccountIncome& e = *FItems[static_cast<size_t>(i)];
    const std::string name = e.Account() ? e.Account()->Name() : std::string();
    for (const TTaxBracketTier* tier : e.TaxTiers())
      text += Format("%s [%s], %.2f%% [%.2f%%], %m",
                     {name, "TRetireAccountIncome", tier->IncomeTaxBracket(), tier->TaxRate(), tier->AfterTaxIncome()}) +
              "\r";
  }
  return text;
}

// ---- TActIgnoredIncomes ----

void TActIgnoredIncomes::Add(const TRetireAccount* aAct, Currency aIgnoredIncome) {
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
    if (it->Act() == aAct) {
      it->SetIgnoredIncome(it->IgnoredIncome() + aIgnoredIncome);
      return;
    }
  FItems.emplace_back(aAct, aIgnoredIncome);
}

void TActIgnoredIncomes::AddActs(const TActIgnoredIncomes& aActs) {
  if (&aActs == this) return;
  for (const TActIgnoredIncome& item : aActs.FItems) Add(item.Act(), item.IgnoredIncome());
}

void TActIgnoredIncomes::Assign(const TActIgnoredIncomes& aActs) {
  if (&aActs == this) return;
  Clear();
  AddActs(aActs);
}

void TActIgnoredIncomes::AverageIncomes(double aReciprocal) {
  for (TActIgnoredIncome& item : FItems) item.SetIgnoredIncome(MoneyRoundCurrency(item.IgnoredIncome() * aReciprocal));
}

Currency TActIgnoredIncomes::IncomeFromAct(const TRetireAccount* aAct) const {
  for (const TActIgnoredIncome& item : FItems)
    if (item.Act() == aAct) return item.IgnoredIncome();
  return Currency();
}

Currency TActIgnoredIncomes::Total() const {
  Currency total;
  for (const TActIgnoredIncome& item : FItems) total += item.IgnoredIncome();
  return total;
}

void TActIgnoredIncomes::RemoveAccount(const TRetireAccount* aAct) {
  std::erase_if(FItems, [aAct](const TActIgnoredIncome& item) { return item.Act() == aAct; });
}

}  // namespace kivu
