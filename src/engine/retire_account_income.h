#pragma once
// What one account paid and held in one result period: its balance, its
// income base while that is deferred, its cash flows by request type and
// its income split by tax tier; the period's list of them with the rates
// met and the transfers between accounts; and the income an account paid
// that the household did not use.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/act_slot_index.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/act_transfers.h"
#include "model/model_enums.h"
#include "model/projection/act_retire_months.h"
#include "model/tax/retire_act_tax.h"
#include "model/tax/tax_bracket_tiers.h"
#include "shared/double_list.h"
#include "shared/rtl/currency.h"
#include "shared/slot_pool.h"

namespace kivu {

class TRetireAccount;
class TRetireActMgr;
class TRetireAccountIncomes;

// The include set is empty or holds the type, and the exclude set is empty
// or does not hold it.
bool PassesRequestFilter(TRetireAccountRequestType aType, TRetireAccountRequestTypeSet aInclude,
                         TRetireAccountRequestTypeSet aExclude);

// On a cache line of its own: the fields every booking reads and writes
// (the account, balances, flow bits and the tiers' emptiness) then share one
// line, and the first flows the next. The entries come from a pool of their
// own, side by side in the order the months make them, without an
// allocator's header or gap between them.
class alignas(64) TRetireAccountIncome : public TPooled<TRetireAccountIncome> {
public:
  // The four sums of one request type's flow, added inline: every booking
  // and every month of a roll-up adds to them.
  struct TFlowSums {
    Currency PreTax;
    Currency Taxable;
    Currency TaxableAfterTax;
    Currency NonTaxable;
    void Add(const TFlowSums& aOther) {
      PreTax += aOther.PreTax;
      Taxable += aOther.Taxable;
      TaxableAfterTax += aOther.TaxableAfterTax;
      NonTaxable += aOther.NonTaxable;
    }
    Currency TotalAfterTax() const { return TaxableAfterTax + NonTaxable; }
    bool IsZero() const { return (PreTax.Raw() | Taxable.Raw() | TaxableAfterTax.Raw() | NonTaxable.Raw()) == 0; }
  };
  TRetireAccountIncome(TRetireAccount* aAccount, Currency aBalance, Currency aAltBalance);
  TRetireAccountIncome(const TRetireAccountIncome&) = delete;
  TRetireAccountIncome& operator=(const TRetireAccountIncome&) = delete;

  TRetireAccount* Account() const { return FHead.Account; }
  Currency Balance() const { return FHead.Balance; }
  void SetBalance(Currency aValue) { FHead.Balance = aValue; }
  // Where the balance is kept, for a writer that keeps the place (the
  // tax-wise fills' carries of later balances, written as SetBalance would).
  Currency* BalancePlace() { return &FHead.Balance; }
  Currency AltBalance() const { return FHead.AltBalance; }
  void SetAltBalance(Currency aValue) { FHead.AltBalance = aValue; }
  TTaxBracketTiers& TaxTiers() { return FTaxTiers; }
  const TTaxBracketTiers& TaxTiers() const { return FTaxTiers; }
  // The cash flow of a request type, or nothing when the entry has none.
  std::optional<TRetireActTaxInfo> CashFlow(TRetireAccountRequestType aType) const;
  int CashFlowCount() const { return __builtin_popcount(FHead.Present); }

  // Adds to the request type's entry (making it) and replaces both balances.
  void AddActValues(TRetireAccountRequestType aRequestType, Currency aPreTaxIncome, Currency aTaxableIncome,
                    Currency aAfterTaxIncome, Currency aNonTaxableIncome, Currency aBalance, Currency aAltBalance);
  // Adds every cash flow of aAct and appends its tiers; the balances stay.
  void AddActValues(const TRetireAccountIncome& aAct);
  // Copies the balances, adds aAct's cash flows and replaces the tiers.
  void Assign(const TRetireAccountIncome& aAct);
  // Balance + aBalance, never below 0.
  void AddBalance(Currency aBalance);
  // Each income × aReciprocal, to the cent.
  void AverageValues(double aReciprocal);
  // The flows of aAct copied in, averaged as AverageValues averages them.
  void CopyAveragedFlows(const TRetireAccountIncome& aAct, double aReciprocal);

  Currency GetTotalIncome(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude,
                          TRetireIncomeTaxType aIncomeType) const;
  Currency GetTotalIncomeByType(TRetireIncomeTaxType aIncomeType) const { return GetTotalIncome({}, {}, aIncomeType); }
  Currency GetTotalAfterTaxIncome(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude) const;
  Currency GetTaxableAfterTaxIncome(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude) const;
  Currency GetNonTaxableIncome(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude) const;
  Currency AfterTaxIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
    return FTaxTiers.AfterTaxIncomeByBrackets(aWithdrawalBracket, aTaxedBracket);
  }
  Currency TaxableIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
    return FTaxTiers.TaxableIncomeByBrackets(aWithdrawalBracket, aTaxedBracket);
  }
  Currency TaxesPaidByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
    return FTaxTiers.TaxesPaidByBrackets(aWithdrawalBracket, aTaxedBracket);
  }

private:
  friend class TRetireAccountIncomes;
  // Made new for another account, keeping the tier list's storage (by the
  // list only, for an entry it does not count).
  void Reset(TRetireAccount* aAccount, Currency aBalance, Currency aAltBalance);
  // The total income of the flows present whose type has its bit (by
  // ordinal) in aTypes.
  Currency IncomeOfTypes(std::uint32_t aTypes, TRetireIncomeTaxType aIncomeType) const;
  // Adds each cash flow of aAct to this entry's one of its type.
  void AddFlows(const TRetireAccountIncome& aAct);
  // AddFlows of the sums alone, for a caller that takes in aAct's type bits.
  void AddLoadedFlows(const TRetireAccountIncome& aAct);
  // AddFlows with aAct's tiers merged in, as the list adds an entry it
  // counts itself.
  void AddFlowsAndTiers(const TRetireAccountIncome& aAct);
  // Assign for a list that counts aAct's flows itself.
  void AssignUncounted(const TRetireAccountIncome& aAct);
  // Made new for aAccount with the one flow of type aType: Reset followed
  // by AddActValues, in one step, as nearly every booking into a month
  // makes its account's entry. The tiers are left to the booking, which
  // empties them or writes its own over them.
  void StartWith(TRetireAccount* aAccount, int aType, Currency aPreTax, Currency aTaxable, Currency aAfterTax,
                 Currency aNonTaxable, Currency aBalance, Currency aAltBalance) {
    FHead.Account = aAccount;
    FHead.Balance = aBalance;
    FHead.AltBalance = aAltBalance;
    FHead.Present = 1u << aType;
    const TFlowSums amounts{aPreTax, aTaxable, aAfterTax, aNonTaxable};
    if (amounts.IsZero()) {
      FHead.Loaded = 0;
    } else {
      FFlows[static_cast<size_t>(aType)] = amounts;
      FHead.Loaded = FHead.Present;
    }
  }
  // The sum of aAmountOf over the flows present that pass the filter.
  template <class F>
  Currency SumFlows(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude, F aAmountOf) const;

  // The flow of type aType, of an entry that has it.
  TFlowSums FlowOf(int aType) const {
    return FHead.Loaded & (1u << aType) ? FFlows[static_cast<size_t>(aType)] : TFlowSums{};
  }
  // AddActValues for a list that counts the amounts itself.
  void AddFlow(int aType, const TFlowSums& aAmounts, Currency aBalance, Currency aAltBalance) {
    const std::uint32_t bit = 1u << aType;
    FHead.Present |= bit;
    TFlowSums& flow = FFlows[static_cast<size_t>(aType)];
    if (FHead.Loaded & bit) {
      flow.Add(aAmounts);
    } else if (!aAmounts.IsZero()) {
      // A flow of nothing so far: the sums from zero, made in one step.
      flow = aAmounts;
      FHead.Loaded |= bit;
    }
    FHead.Balance = aBalance;
    FHead.AltBalance = aAltBalance;
  }
  // The account, its balances and its flow bits, side by side: a copy of
  // an entry (every roll-up copies each year's last month and each year)
  // writes them as one block of two wide moves.
  struct THead {
    TRetireAccount* Account;
    Currency Balance;
    Currency AltBalance;
    // A bit per request type the entry has a flow of.
    std::uint32_t Present = 0;
    // The types of Present whose slot of FFlows holds their sums; the
    // others are flows of nothing (most bookings of a month are balances
    // only), whose slots are neither written nor read, so that such an
    // entry's flows take no cache line at all.
    std::uint32_t Loaded = 0;
  };
  static_assert(std::is_trivially_copyable_v<THead> && sizeof(THead) == 32);
  // What every booking and roll-up reads comes first, so that an entry with
  // one or two flows mostly lies in two cache lines: a run keeps thousands
  // of entries (one per account and month), far more than the cache holds.
  THead FHead;
  // The list holding the entry, told of every amount added here from
  // outside it (null for an entry of no list).
  TRetireAccountIncomes* FOwner = nullptr;
  TTaxBracketTiers FTaxTiers;
  // One slot per request type.
  std::array<TFlowSums, kRequestTypeCount> FFlows{};
};

// One account's flows over the months of a year, summed as a run books
// them into its entries: the request types booked, those booked with
// amounts, and the sums of those, as adding the months' entries makes them.
struct TEntryYearFlows {
  const TRetireAccount* Account = nullptr;
  std::uint32_t Present = 0;
  std::uint32_t Loaded = 0;
  std::array<TRetireAccountIncome::TFlowSums, kRequestTypeCount> Flows{};

  void Add(int aType, const TRetireAccountIncome::TFlowSums& aAmounts) {
    const std::uint32_t bit = 1u << aType;
    Present |= bit;
    if (aAmounts.IsZero()) return;
    Flows[static_cast<size_t>(aType)].Add(aAmounts);
    Loaded |= bit;
  }
  void Clear() {
    for (std::uint32_t bits = Loaded; bits != 0; bits &= bits - 1)
      Flows[static_cast<size_t>(__builtin_ctz(bits))] = {};
    Present = 0;
    Loaded = 0;
  }
};

class TRetireAccountIncomes {
public:
  explicit TRetireAccountIncomes(TRetireActMgr* aActMgr = nullptr);
  TRetireAccountIncomes(const TRetireAccountIncomes&) = delete;
  TRetireAccountIncomes& operator=(const TRetireAccountIncomes&) = delete;

  int Count() const { return FCount; }
  // Raises EListError for an index outside the list (inline: the roll-up
  // and the result pages read every entry of every period by index).
  TRetireAccountIncome* Items(int aIndex) const {
    if (aIndex < 0 || aIndex >= FCount) RaiseListIndexError(aIndex);
    return FItems[static_cast<size_t>(aIndex)].get();
  }
  TRetireAccountIncome* operator[](int aIndex) const { return Items(aIndex); }
  // A list handed out for writing may lose the rates last noted in it.
  TDoubleList& TaxRates() {
    FRatesNoted = false;
    return FTaxRates;
  }
  TDoubleList& WithdrawalRates() {
    FRatesNoted = false;
    return FWithdrawalRates;
  }
  const TDoubleList& TaxRates() const { return FTaxRates; }
  const TDoubleList& WithdrawalRates() const { return FWithdrawalRates; }
  TRetireActTransfers& Transfers() { return *FTransfers; }
  const TRetireActTransfers& Transfers() const { return *FTransfers; }

  TRetireAccountIncome* Add(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aPreTaxIncome,
                            Currency aTaxableIncome, Currency aAfterTaxIncome, Currency aNonTaxableIncome,
                            Currency aBalance, Currency aAltBalance, const TTaxBracketTiers* aTaxTiers = nullptr);
  // Add for a payment whose tiers are plain lines, as the tax-wise loop
  // books them; inline, as that loop books each paying account every month.
  TRetireAccountIncome* AddPayment(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType,
                                   Currency aPreTaxIncome, Currency aTaxableIncome, Currency aAfterTaxIncome,
                                   Currency aNonTaxableIncome, Currency aBalance, Currency aAltBalance,
                                   std::span<const TTaxBracketTier> aTaxTiers);
  // Add of a payment with no taxable part, no tax-free part and no tiers,
  // as the tax-neutral month loop books every payment; inline, as that
  // loop books each paying account every month.
  TRetireAccountIncome* AddUntaxed(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType,
                                   Currency aPreTaxIncome, Currency aAfterTaxIncome, Currency aBalance,
                                   Currency aAltBalance);
  // Add of a payment of nothing: the request type's flow with no amounts,
  // and the balances; inline, as both month loops book one for most
  // accounts in most months.
  TRetireAccountIncome* AddBalances(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType,
                                    Currency aBalance, Currency aAltBalance);
  // A month's scheduled pass books each of its accounts at most once, in
  // its order, and nearly always into a list made new for the run: whether
  // the pass may then book a payment of nothing as AddFreshBalances books
  // it, without asking the index for the account's entry. So it may when
  // the list holds no entry, so that no account has one yet, and its index
  // is current and reaches every number of aNumbers (the pass's accounts,
  // numbered apart) by number.
  bool TakesFreshBookings(const TApartNumbers& aNumbers) const {
    return FCount == 0 && !FSlotsStale && FSlots.TakesByNumber(aNumbers);
  }
  // AddBalances of an account of the numbers TakesFreshBookings held for,
  // in the pass it held for, booked for the first time in the pass (and in
  // the list): the next kept entry is made new with it, as AddBalances
  // makes it, and noted for the account by number. Beyond the kept entries
  // a new one is made, out of line, as AddBalances makes it.
  [[gnu::always_inline]] TRetireAccountIncome* AddFreshBalances(TRetireAccount* aAccount,
                                                                TRetireAccountRequestType aRequestType,
                                                                Currency aBalance, Currency aAltBalance) {
    const int type = static_cast<int>(aRequestType);
    FTotalTypes |= 1u << type;
    if (FCount >= FHeld) return AddBalancesElse(aAccount, type, aBalance, aAltBalance);
    FSlots.NoteByNumber(aAccount, FCount);
    TRetireAccountIncome* entry = FItems[static_cast<size_t>(FCount)].get();
    ++FCount;
    entry->StartWith(aAccount, type, Currency(), Currency(), Currency(), Currency(), aBalance, aAltBalance);
    return WithoutKeptTiers(entry);
  }
  // AddFreshBalances of the required type for accounts booked one after
  // another, with nothing else booking into the list or reading it until
  // Close: the pass's grown months, mostly its last accounts, book their
  // balances alone, and the list's count and kept entries held here for
  // the run cost a load and a store fewer each than the list's own members.
  // Close writes back the count, and the type bit AddFreshBalances sets,
  // when the run booked any.
  class TFreshBalancesRun {
  public:
    explicit TFreshBalancesRun(TRetireAccountIncomes& aList)
        : FList(aList), FItems(aList.FItems.data()), FFirst(aList.FCount), FNext(aList.FCount),
          FHeld(aList.FHeld) {}
    TFreshBalancesRun(const TFreshBalancesRun&) = delete;
    TFreshBalancesRun& operator=(const TFreshBalancesRun&) = delete;
    // AddFreshBalances(aAccount, rartRequired, aBalance, nothing) when a
    // kept entry waits; false, with nothing booked, past the kept entries,
    // where the caller closes the run and books through the list.
    [[gnu::always_inline]] bool Add(TRetireAccount* aAccount, Currency aBalance) {
      if (FNext >= FHeld) return false;
      FList.FSlots.NoteByNumber(aAccount, FNext);
      TRetireAccountIncome* entry = FItems[static_cast<size_t>(FNext)].get();
      ++FNext;
      entry->StartWith(aAccount, kType, Currency(), Currency(), Currency(), Currency(), aBalance, Currency());
      WithoutKeptTiers(entry);
      return true;
    }
    // The list as AddFreshBalances would have left it; the run may go on
    // after the list has booked on its own.
    [[gnu::always_inline]] void Close() {
      if (FNext != FFirst) FList.FTotalTypes |= 1u << kType;
      FList.FCount = FNext;
    }
    // The run again after the list booked on its own, which may have grown it.
    [[gnu::always_inline]] void Reopen() {
      FItems = FList.FItems.data();
      FFirst = FNext = FList.FCount;
      FHeld = FList.FHeld;
    }

  private:
    static constexpr int kType = static_cast<int>(rartRequired);
    TRetireAccountIncomes& FList;
    const std::unique_ptr<TRetireAccountIncome>* FItems;
    int FFirst;
    int FNext;
    int FHeld;
  };
  // AddUntaxed of an account as AddFreshBalances books one: in the pass
  // TakesFreshBookings held for, the account's first booking in the list.
  [[gnu::always_inline]] TRetireAccountIncome* AddFreshUntaxed(TRetireAccount* aAccount,
                                                               TRetireAccountRequestType aRequestType,
                                                               Currency aPreTaxIncome, Currency aAfterTaxIncome,
                                                               Currency aBalance, Currency aAltBalance) {
    const int type = static_cast<int>(aRequestType);
    if (FCount >= FHeld)
      return AddPaymentElse(aAccount, type, {aPreTaxIncome, Currency(), aAfterTaxIncome, Currency()}, aBalance,
                            aAltBalance, {});
    NoteAmounts(type, aPreTaxIncome, aAfterTaxIncome);
    FSlots.NoteByNumber(aAccount, FCount);
    TRetireAccountIncome* entry = FItems[static_cast<size_t>(FCount)].get();
    ++FCount;
    entry->StartWith(aAccount, type, aPreTaxIncome, Currency(), aAfterTaxIncome, Currency(), aBalance, aAltBalance);
    return WithoutKeptTiers(entry);
  }
  // AddPayment of an account as AddFreshBalances books one: in the pass
  // TakesFreshBookings held for, the account's first booking in the list.
  TRetireAccountIncome* AddFreshPayment(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType,
                                        Currency aPreTaxIncome, Currency aTaxableIncome, Currency aAfterTaxIncome,
                                        Currency aNonTaxableIncome, Currency aBalance, Currency aAltBalance,
                                        std::span<const TTaxBracketTier> aTaxTiers);
  // A new entry for the account with zero balances.
  TRetireAccountIncome* Add(TRetireAccount* aAct);
  // The account must have an entry: raises EKIVUException naming it otherwise.
  void AddActValues(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aPreTax,
                    Currency aTaxable, Currency aAfterTax, Currency aNontaxable, Currency aBalance,
                    Currency aAltBalance);
  void AddActValues(const TRetireAccountIncome& aAct);
  void AddActValues(const TRetireAccountIncomes& aAccounts);
  void Assign(const TRetireAccountIncomes& aAccounts);
  // Takes in the entries of a list of later bookings as if each of them had
  // been booked here with Add: the flows and tiers add up, the balances
  // become the later ones, and both rate lists take the part's rates.
  void AddLaterBookings(const TRetireAccountIncomes& aPart);
  // Assign of a year's last month aLast whose entries then take the year's
  // flows (the months having listed the same accounts in the same order,
  // without tiers, rates or transfers), which is what adding each earlier
  // month's entries would give them. In one walk: the month's own flows are
  // never copied, as the year's replace them. False, with the list in no
  // state to be read, unless aLast's entries are of the accounts of aFlows
  // whose bit (by place) aUsed has, one per entry in their order; checked
  // as the entries are copied, where their accounts are read anyway.
  [[nodiscard]] bool AssignWithYearFlows(const TRetireAccountIncomes& aLast, std::span<const TEntryYearFlows> aFlows,
                                         std::uint64_t aUsed);
  // Takes in another list's type totals and rates alone, for a year whose
  // entries take their flows by AssignWithYearFlows or AddEntriesAt.
  void AddTotalsOf(const TRetireAccountIncomes& aOther) {
    NoteTotals(aOther);
    if (!aOther.FTaxRates.IsEmpty()) MergeTaxRates(aOther.FTaxRates);
  }
  // Adds the entries of aOther at aPlaces (ascending, each of the same
  // account as the entry here at its place) to those entries, as
  // AddActValues adds them; for a year of months listing the same accounts
  // in the same order whose entries at the other places hold only what the
  // year's copy of its last month holds already.
  void AddEntriesAt(const TRetireAccountIncomes& aOther, std::span<const int> aPlaces);
  // AddEntriesAt for a month of such a year listing other accounts than
  // its last month: aOther's entries are of the accounts of aListed (by the
  // run's bits, in their order) and the first entries here of those of
  // aYearListed, in their order. An entry of an account of both adds to
  // its place when the account is of aPaying, and any other entry is added
  // as AddActValues adds it (the account's entry made after the others
  // when there is none). False, with the list in no state to be read, when
  // an entry is not of the account of its place.
  [[nodiscard]] bool AddEntriesOfSlots(const TRetireAccountIncomes& aOther, std::uint64_t aListed,
                                       std::uint64_t aYearListed, std::uint64_t aPaying);
  // Empties the entries (kept for reuse), both rate lists and the transfers.
  // Inline: every period record made new (some 520 a recompute) empties its
  // list, and the call's own steps were some 13 of its instructions.
  [[gnu::always_inline]] void Clear() {
    // A type without its bit holds zero totals already, so the whole array
    // is zeroed in a few fixed stores: a month's list holds two or three
    // types, and a walk over their bits cost more than the stores.
    if (FTotalTypes != 0) {
#pragma GCC unroll 8
      for (TTypeTotals& total : FTotals) total = TTypeTotals{};
    }
    FTotalTypes = 0;
    FSlots.Clear();
    EmptyAllButTotalsAndIndex();
  }
  // AddActValues or Assign took a tier line into one whose rates are only
  // within the tolerance of its own since the list was last emptied: a sum
  // of such lists can then merge otherwise than its parts.
  bool NearRatesMerged() const { return FNearRatesMerged; }
  // Some account has more than one entry: only the first is found by it.
  bool HasRepeats() const { return FRepeats; }
  // Takes out the entry of an account that is going away.
  void RemoveAccount(const TRetireAccount* aAccount);

  void UpdateBalance(TRetireAccount* aAccount, Currency aBalance);
  int IndexOfAct(const TRetireAccount* aItem) const;
  TRetireAccountIncome* ByAccount(const TRetireAccount* aItem) const;
  // ByAccount inline, for a walk asking one account's entry of every month
  // (the side fund's balances handed over after the run): the index's
  // answer when it holds, the call otherwise.
  [[gnu::always_inline]] TRetireAccountIncome* ByAccountInline(const TRetireAccount* aItem) const;
  Currency BalanceByAccount(const TRetireAccount* aAccount) const;
  Currency BalanceByAccountType(TRetireAccountType aType) const;
  Currency TotalBalance() const;
  Currency GetTotalIncome(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude,
                          TRetireIncomeTaxType aIncomeType, TRetireAccountTypeSet aActTypes) const;
  // The after-tax income of every entry of all but the request types of
  // aExcluded, read from the type totals inline: GetTotalIncome of no
  // included types and no account types. The shortfall asks it of every
  // month with the same types left out, known when compiled.
  template <TRetireAccountRequestType... aExcluded>
  Currency AfterTaxIncomeWithout() const {
    constexpr std::uint32_t kAll = (std::uint32_t{1} << kRequestTypeCount) - 1;
    constexpr std::uint32_t kTypes = kAll & ~((std::uint32_t{1} << aExcluded) | ... | 0u);
    Currency total;
    for (std::uint32_t bits = FTotalTypes & kTypes; bits != 0; bits &= bits - 1)
      total += FTotals[static_cast<size_t>(__builtin_ctz(bits))].AfterTax;
    return total;
  }
  // The after-tax income of every entry without the request types of
  // aExcludeA, and without those of aExcludeB, from one walk.
  void AfterTaxIncomes(TRetireAccountRequestTypeSet aExcludeA, TRetireAccountRequestTypeSet aExcludeB,
                       Currency& aIncomeA, Currency& aIncomeB) const;
  Currency IncomeByAccountType(TRetireAccountType aType, TRetireAccountRequestTypeSet aInclude,
                               TRetireAccountRequestTypeSet aExclude, TRetireIncomeTaxType aIncomeType) const;
  Currency IncomeByAccountAndEffectiveBracket(const TRetireAccount* aAccount, double aTaxBracket) const;
  Currency IncomeByAccountAndWithdrawalBracket(const TRetireAccount* aAccount, double aTaxBracket) const;
  Currency TaxesPaid() const;
  // Each entry's incomes × aReciprocal to the cent, and with aTiers its
  // tiers' taxes too, in one walk over the entries.
  void AverageValues(double aReciprocal, bool aTiers);
  // Assign followed by AverageValues, in one walk: each entry is copied with
  // its sums already averaged. A roll-up makes every year's average month
  // from the year this way.
  void AssignAveraged(const TRetireAccountIncomes& aAccounts, double aReciprocal, bool aTiers);
  int CountByType(TRetireAccountType aType) const;
  TRetireAccount* ByTypeIdx(TRetireAccountType aType, int aIdx) const;
  TRetireAccount* GetAccountByType(TClientSpouse aCS, TRetireAccountType aType) const;
  void SortForRetireYearsIncomeChart();
  std::string Data() const;

private:
  friend class TRetireAccountIncome;
  // The sums over every entry of one request type's flows: the shortfall
  // asks for the period's total income many times a month, and it is kept
  // up as amounts are added instead of walking the entries.
  struct TTypeTotals {
    Currency PreTax;
    Currency AfterTax;
  };
  void NoteAmounts(int aType, Currency aPreTax, Currency aAfterTax) {
    TTypeTotals& total = FTotals[static_cast<size_t>(aType)];
    total.PreTax += aPreTax;
    total.AfterTax += aAfterTax;
    FTotalTypes |= 1u << aType;
  }
  // Every flow of aAct counted in (or, with aSign -1, taken out).
  void NoteFlows(const TRetireAccountIncome& aAct, int aSign = 1);
  // Adds aOther's totals of every type (inline: every roll-up sum and copy
  // takes them in).
  void NoteTotals(const TRetireAccountIncomes& aOther) {
    FTotalTypes |= aOther.FTotalTypes;
    for (std::uint32_t bits = aOther.FTotalTypes; bits != 0; bits &= bits - 1) {
      const auto t = static_cast<size_t>(__builtin_ctz(bits));
      FTotals[t].PreTax += aOther.FTotals[t].PreTax;
      FTotals[t].AfterTax += aOther.FTotals[t].AfterTax;
    }
  }
  // Takes in the rates another list of the same run met, in their order,
  // as a sum of periods lists them.
  void MergeTaxRates(const TDoubleList& aRates);
  // The sum of the totals of the types with their bit in aTypes.
  Currency TotalOfTypes(std::uint32_t aTypes, TRetireIncomeTaxType aIncomeType) const;
  // GetTotalIncome of the entries of accounts of aActTypes: kept apart, so
  // the common question of all accounts' totals is answered without the
  // set-up of a walk that asks each account its type.
  [[gnu::noinline]] Currency IncomeOfActTypes(std::uint32_t aTypes, TRetireIncomeTaxType aIncomeType,
                                              TRetireAccountTypeSet aActTypes) const;

  TRetireAccountIncome* NewEntry(TRetireAccount* aAccount, Currency aBalance, Currency aAltBalance);
  void AddRates(const TTaxBracketTiers& aTiers);
  void AddRates(std::span<const TTaxBracketTier> aTiers);
  // Includes the line's withdrawal rate and bracket in the two rate lists.
  inline void IncludeRates(const TTaxBracketTier& aTier);
  // Whether the line's rates are those noted last, which both rate lists
  // hold: IncludeRates then changes nothing.
  bool RatesNotedAre(const TTaxBracketTier& aTier) const {
    return FRatesNoted && aTier.IncomeTaxBracketAmount() == FNotedBracket && aTier.TaxRate() == FNotedRate;
  }
  // IncludeRates into two empty rate lists: each takes its rate as its
  // first value, whatever was noted before.
  [[gnu::always_inline]] void IncludeFirstRates(const TTaxBracketTier& aTier) {
    FWithdrawalRates.Include(aTier.TaxRate());
    FTaxRates.Include(aTier.IncomeTaxBracket());
    FNotedRate = aTier.TaxRate();
    FNotedBracket = aTier.IncomeTaxBracketAmount();
    FRatesNoted = true;
  }
  // The entry a booking of aAccount adds the flow to: the next kept entry
  // made new with it (aFresh, its tiers as they were), or the account's
  // entry or a new one.
  TRetireAccountIncome* BookFlow(TRetireAccount* aAccount, int aType, const TRetireAccountIncome::TFlowSums& aAmounts,
                                 Currency aBalance, Currency aAltBalance, bool& aFresh);
  // The common path of a booking, for an account while the index has
  // room: the flow added to the account's entry or to a new one (answered
  // by aFound), or the next kept entry made new with it (by aFresh, its
  // tiers as they were). The amounts come by value or by reference
  // (Amounts), whichever leaves the caller's common path the shorter.
  template <class Amounts, class Fresh, class Found>
  TRetireAccountIncome* BookInRoom(TRetireAccount* aAccount, int aType, Amounts aAmounts, Currency aBalance,
                                   Currency aAltBalance, Fresh aFresh, Found aFound);
  // A kept entry made new with a payment takes the payment's tiers.
  inline TRetireAccountIncome* TakeFreshTiers(TRetireAccountIncome* aEntry, std::span<const TTaxBracketTier> aTaxTiers);
  // A new entry starts without the tiers it kept.
  static TRetireAccountIncome* WithoutKeptTiers(TRetireAccountIncome* aEntry) {
    return aEntry->FTaxTiers.IsEmpty() ? aEntry : DropTiers(aEntry);
  }
  // The bookings past their common paths, out of line so that those stay
  // free of calls: a new entry beyond the kept ones, a kept entry with
  // tiers to drop or take, and the rest (no account, or an index to grow).
  [[gnu::noinline]] TRetireAccountIncome* NewEntryWithFlow(TRetireAccount* aAccount, int aType,
                                                          const TRetireAccountIncome::TFlowSums& aAmounts,
                                                          Currency aBalance, Currency aAltBalance);
  [[gnu::noinline]] static TRetireAccountIncome* DropTiers(TRetireAccountIncome* aEntry);
  [[gnu::noinline]] TRetireAccountIncome* TakeTiers(TRetireAccountIncome* aEntry, bool aFresh,
                                                   std::span<const TTaxBracketTier> aTaxTiers);
  [[gnu::noinline]] TRetireAccountIncome* AddPaymentElse(TRetireAccount* aAccount, int aType,
                                                        const TRetireAccountIncome::TFlowSums& aAmounts,
                                                        Currency aBalance, Currency aAltBalance,
                                                        std::span<const TTaxBracketTier> aTaxTiers);
  [[gnu::noinline]] TRetireAccountIncome* AddBalancesElse(TRetireAccount* aAccount, int aType, Currency aBalance,
                                                         Currency aAltBalance);
  // Records where the entry at aSlot sits, by its account.
  void NoteSlot(int aSlot);
  // The index made to hold every entry again after a copy left it out.
  void EnsureSlots() {
    if (FSlotsStale || !FSlots.Current()) NoteAllSlots();
  }
  // The account of the entry at a slot, for the index's check of a slot
  // noted by number.
  auto AccountAt() const {
    return [this](int aSlot) -> const TRetireAccount* { return FItems[static_cast<size_t>(aSlot)]->FHead.Account; };
  }
  // ByAccount's slot for aItem, tried first at aGuess: lists of the same
  // accounts mostly hold them in the same order, so the entry after the one
  // last found is usually the next one asked for.
  int SlotFrom(const TRetireAccount* aItem, int aGuess) const;
  // The entry at the slot, or a new one for the account with the balances.
  TRetireAccountIncome* EntryAt(int aSlot, TRetireAccount* aAccount, Currency aBalance, Currency aAltBalance);
  // The next free entry made new, without noting its slot.
  TRetireAccountIncome* PlaceEntry(TRetireAccount* aAccount, Currency aBalance, Currency aAltBalance);
  // Adds aAct to the entry at aSlot, or to a new one for its account when
  // aSlot is -1; answers the slot used.
  int AddActValuesAt(int aSlot, const TRetireAccountIncome& aAct);
  // Assign with each entry's flows and their type bits copied by
  // aCopyFlows(entry, source) and its tiers, where either holds any, by
  // aCopyTiers(entry, source); the entries are copied in their order.
  template <class CopyFlows, class CopyTiersOf>
  void AssignEntries(const TRetireAccountIncomes& aAccounts, CopyFlows aCopyFlows, CopyTiersOf aCopyTiers);
  // aEntry's CopyAveragedFlows of aSrc, out of line: for the entries past
  // the room AssignAveraged keeps for them.
  [[gnu::noinline]] static void AverageFlowsOf(TRetireAccountIncome& aEntry, const TRetireAccountIncome& aSrc,
                                               double aReciprocal);
  // Clear, all but the type totals and the index.
  [[gnu::always_inline]] void EmptyAllButTotalsAndIndex() {
    FCount = 0;
    FSlotsStale = false;
    FRepeats = false;
    FNearRatesMerged = false;
    FTaxRates.Clear();
    FWithdrawalRates.Clear();
    FRatesNoted = false;
    FTransfers->Clear();
  }
  // Records again where every entry sits, after entries moved.
  void NoteAllSlots();
  // aCopy's tiers made those of aSource (merged as Assign merges them),
  // noting a near merge.
  void CopyTiers(TRetireAccountIncome& aCopy, const TRetireAccountIncome& aSource);
  // CopyTiers followed by the copy's taxes × aReciprocal to the cent, the
  // lines averaged as they are written.
  void CopyAveragedTiers(TRetireAccountIncome& aCopy, const TRetireAccountIncome& aSource, double aReciprocal);
  // Notes a near merge when aCopy, made from aSource, holds fewer tier lines.
  void NoteTiersCopied(const TRetireAccountIncome& aCopy, const TRetireAccountIncome& aSource);

  // What a roll-up and the shortfall read of a month's list come first, on
  // as few cache lines as they fit: a run keeps hundreds of month lists and
  // reads them again long after they were filled.
  // The first FCount entries are in use; the rest wait to be used again.
  std::vector<std::unique_ptr<TRetireAccountIncome>> FItems;
  int FCount = 0;
  // The types whose totals may be other than zero.
  std::uint32_t FTotalTypes = 0;
  // Some account has more than one entry (only its first is found by it).
  bool FRepeats = false;
  bool FNearRatesMerged = false;
  // A copy of another list left the index empty (and blocked, so that the
  // inline bookings take the path that fills it first): most copies are a
  // roll-up's years and averages, which seldom ask for an account, and the
  // other list's index would be read from memory to copy it. Until it is
  // filled the entries are searched for.
  bool FSlotsStale = false;
  // FNotedRate and FNotedBracket hold the rates of the tier line last taken
  // into both rate lists, which hold them since: most payments of a month
  // are taxed at the rates of the one before, which neither list need then
  // look for again. Forgotten when the lists are emptied or handed out for
  // writing.
  bool FRatesNoted = false;
  // FItems.size(), kept where it grows (PlaceEntry): every booking asks
  // whether a kept entry is there to make new, and a count is one compare
  // where the vector's size is two loads and a division.
  int FHeld = 0;
  std::unique_ptr<TRetireActTransfers> FTransfers;
  std::array<TTypeTotals, kRequestTypeCount> FTotals{};
  TDoubleList FTaxRates;
  TDoubleList FWithdrawalRates;
  // Entry position by account (entries without one are searched for).
  TActSlotIndex FSlots;
  // Last, where they leave the fields the bookings read where they were.
  double FNotedRate = 0;
  Currency FNotedBracket;
};

[[gnu::always_inline]] inline TRetireAccountIncome* TRetireAccountIncomes::ByAccountInline(
    const TRetireAccount* aItem) const {
  if (!aItem || FSlotsStale || !FSlots.Current()) return ByAccount(aItem);
  const int slot = FSlots.SlotOf(aItem, AccountAt());
  return slot < 0 ? nullptr : FItems[static_cast<size_t>(slot)].get();
}

template <class Amounts, class Fresh, class Found>
[[gnu::always_inline]] inline TRetireAccountIncome* TRetireAccountIncomes::BookInRoom(
    TRetireAccount* aAccount, int aType, Amounts aAmounts, Currency aBalance, Currency aAltBalance, Fresh aFresh,
    Found aFound) {
  const int slot = FSlots.FindOrNote(aAccount, FCount, AccountAt());
  if (slot >= 0) {
    TRetireAccountIncome* entry = FItems[static_cast<size_t>(slot)].get();
    entry->AddFlow(aType, aAmounts, aBalance, aAltBalance);
    return aFound(entry);
  }
  // The account's slot is noted already: its entry is the next one. Amounts
  // by value are copied for it, so that only this path keeps them in memory.
  if (FCount >= FHeld) {
    if constexpr (std::is_reference_v<Amounts>)
      return aFound(NewEntryWithFlow(aAccount, aType, aAmounts, aBalance, aAltBalance));
    else
      return aFound(NewEntryWithFlow(aAccount, aType, TRetireAccountIncome::TFlowSums(aAmounts), aBalance,
                                     aAltBalance));
  }
  // The account's first booking of the period, into a kept entry.
  TRetireAccountIncome* entry = FItems[static_cast<size_t>(FCount)].get();
  ++FCount;
  entry->StartWith(aAccount, aType, aAmounts.PreTax, aAmounts.Taxable, aAmounts.TaxableAfterTax, aAmounts.NonTaxable,
                   aBalance, aAltBalance);
  return aFresh(entry);
}

[[gnu::always_inline]] inline TRetireAccountIncome* TRetireAccountIncomes::AddPayment(
    TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aPreTaxIncome, Currency aTaxableIncome,
    Currency aAfterTaxIncome, Currency aNonTaxableIncome, Currency aBalance, Currency aAltBalance,
    std::span<const TTaxBracketTier> aTaxTiers) {
  const int type = static_cast<int>(aRequestType);
  const TRetireAccountIncome::TFlowSums amounts{aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome};
  if (!aAccount || !FSlots.Current()) return AddPaymentElse(aAccount, type, amounts, aBalance, aAltBalance, aTaxTiers);
  NoteAmounts(type, aPreTaxIncome, aAfterTaxIncome + aNonTaxableIncome);
  // A payment without a taxed part has no tiers to take: a new entry only
  // drops the ones it kept.
  using TAmountsRef = const TRetireAccountIncome::TFlowSums&;
  if (aTaxTiers.empty())
    return BookInRoom<TAmountsRef>(aAccount, type, amounts, aBalance, aAltBalance, WithoutKeptTiers,
                                   [](TRetireAccountIncome* aEntry) { return aEntry; });
  return BookInRoom<TAmountsRef>(
      aAccount, type, amounts, aBalance, aAltBalance,
      [&](TRetireAccountIncome* aEntry)
          __attribute__((always_inline)) { return TakeFreshTiers(aEntry, aTaxTiers); },
      [&](TRetireAccountIncome* aEntry) { return TakeTiers(aEntry, false, aTaxTiers); });
}

[[gnu::always_inline]] inline TRetireAccountIncome* TRetireAccountIncomes::TakeFreshTiers(
    TRetireAccountIncome* aEntry, std::span<const TTaxBracketTier> aTaxTiers) {
  // Mostly a payment's one line written over the one line the kept entry
  // held, its rates those both lists took last (TakeTiers would copy it and
  // find the rates listed already) or, for a month's first taxed payment,
  // the first of both lists (as TakeTiers would include them).
  // The kept lines' count by their slots: the list's count is a signed
  // division of their span.
  if (aTaxTiers.size() == 1 && aEntry->FTaxTiers.Slots().size() == 1) {
    const TTaxBracketTier& line = aTaxTiers.front();
    if (RatesNotedAre(line)) {
      aEntry->FTaxTiers.ReplaceLines(aTaxTiers);
      return aEntry;
    }
    if (FWithdrawalRates.IsEmpty() && FTaxRates.IsEmpty()) {
      aEntry->FTaxTiers.ReplaceLines(aTaxTiers);
      IncludeFirstRates(line);
      return aEntry;
    }
  }
  return TakeTiers(aEntry, true, aTaxTiers);
}

[[gnu::always_inline]] inline TRetireAccountIncome* TRetireAccountIncomes::AddFreshPayment(
    TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aPreTaxIncome, Currency aTaxableIncome,
    Currency aAfterTaxIncome, Currency aNonTaxableIncome, Currency aBalance, Currency aAltBalance,
    std::span<const TTaxBracketTier> aTaxTiers) {
  const int type = static_cast<int>(aRequestType);
  if (FCount >= FHeld)
    return AddPaymentElse(aAccount, type, {aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome},
                          aBalance, aAltBalance, aTaxTiers);
  NoteAmounts(type, aPreTaxIncome, aAfterTaxIncome + aNonTaxableIncome);
  FSlots.NoteByNumber(aAccount, FCount);
  TRetireAccountIncome* entry = FItems[static_cast<size_t>(FCount)].get();
  ++FCount;
  entry->StartWith(aAccount, type, aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome, aBalance,
                   aAltBalance);
  return aTaxTiers.empty() ? WithoutKeptTiers(entry) : TakeFreshTiers(entry, aTaxTiers);
}

[[gnu::always_inline]] inline TRetireAccountIncome* TRetireAccountIncomes::AddUntaxed(
    TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aPreTaxIncome, Currency aAfterTaxIncome,
    Currency aBalance, Currency aAltBalance) {
  const int type = static_cast<int>(aRequestType);
  // The amounts are made where each path needs them, so that the common
  // one keeps them in registers.
  if (!aAccount || !FSlots.Current())
    return AddPaymentElse(aAccount, type, {aPreTaxIncome, Currency(), aAfterTaxIncome, Currency()}, aBalance,
                          aAltBalance, {});
  NoteAmounts(type, aPreTaxIncome, aAfterTaxIncome);
  using TAmounts = TRetireAccountIncome::TFlowSums;
  return BookInRoom(aAccount, type, TAmounts{aPreTaxIncome, Currency(), aAfterTaxIncome, Currency()}, aBalance,
                    aAltBalance, WithoutKeptTiers, [](TRetireAccountIncome* aEntry) { return aEntry; });
}

[[gnu::always_inline]] inline TRetireAccountIncome* TRetireAccountIncomes::AddBalances(
    TRetireAccount* aAccount, TRetireAccountRequestType aRequestType, Currency aBalance, Currency aAltBalance) {
  const int type = static_cast<int>(aRequestType);
  // The type's totals take nothing; only their bit is set, as adding zero sets it.
  FTotalTypes |= 1u << type;
  if (!aAccount || !FSlots.Current()) return AddBalancesElse(aAccount, type, aBalance, aAltBalance);
  // The amounts by value, known to be zero where they are used: a new
  // entry's flow is a type bit alone and a found entry's sums take nothing,
  // without a test of the amounts.
  return BookInRoom(aAccount, type, TRetireAccountIncome::TFlowSums{}, aBalance, aAltBalance, WithoutKeptTiers,
                    [](TRetireAccountIncome* aEntry) { return aEntry; });
}

inline void TRetireAccountIncomes::MergeTaxRates(const TDoubleList& aRates) {
  // A month of a roll-up mostly meets the rates already listed, in the same
  // order: those are already here, which a list ignoring repeats skips.
  // Walked by iterator, without a check of the index per value.
  auto rate = aRates.begin();
  if (FTaxRates.Duplicates() == dupIgnore) {
    auto held = FTaxRates.begin();
    while (rate != aRates.end() && held != FTaxRates.end() && (*held)->Value() == (*rate)->Value()) {
      ++held;
      ++rate;
    }
  }
  for (; rate != aRates.end(); ++rate) FTaxRates.Add((*rate)->Value());
}

class TActIgnoredIncome {
public:
  TActIgnoredIncome(const TRetireAccount* aAct, Currency aIgnoredIncome) : FAct(aAct), FIgnoredIncome(aIgnoredIncome) {}
  const TRetireAccount* Act() const { return FAct; }
  Currency IgnoredIncome() const { return FIgnoredIncome; }
  void SetIgnoredIncome(Currency aValue) { FIgnoredIncome = aValue; }

private:
  const TRetireAccount* FAct;
  Currency FIgnoredIncome;
};

class TActIgnoredIncomes {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  const TActIgnoredIncome& Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  void Add(const TRetireAccount* aAct, Currency aIgnoredIncome);
  void AddActs(const TActIgnoredIncomes& aActs);
  void Assign(const TActIgnoredIncomes& aActs);
  void Clear() { FItems.clear(); }
  void AverageIncomes(double aReciprocal);
  Currency IncomeFromAct(const TRetireAccount* aAct) const;
  Currency Total() const;
  void RemoveAccount(const TRetireAccount* aAct);

private:
  std::vector<TActIgnoredIncome> FItems;
};

}  // namespace kivu
