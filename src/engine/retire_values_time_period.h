#pragma once
// One result period of a projection: a month, a year, an average month or
// the whole retirement. On top of the month's income-need record it holds
// what every account paid and held, the income left unused, the values of
// the new-savings fund and the period's growth factor. Shortfall, funded
// and taxed shares are worked out from these on every read.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/retire_account_income.h"
#include "model/income_need/income_need_record.h"
#include "model/tax/tax_bracket_tiers.h"
#include "model/tax/tax_table_tiers.h"

namespace kivu {

// A month's shortfall from its need less its income: nothing within ten
// cents either way, as every Shortfall question gives it.
inline Currency ShortfallOutsideBand(Currency aShortfall) {
  // Ten cents, made at compile time: the band is read on every shortfall
  // question of the loops.
  constexpr Currency band = Currency::FromRaw(Currency::kScale / 10);
  if (aShortfall >= -band && aShortfall <= band) return Currency();
  return aShortfall;
}

class TRetireValuesTimePeriod : public TRetireIncomeNeed {
public:
  explicit TRetireValuesTimePeriod(TRetireActMgr* aActMgr = nullptr);
  ~TRetireValuesTimePeriod() override;
  std::string ClassName() const override { return "TRetireValuesTimePeriod"; }

  void Clear() override;
  // Final, so that AssignAveraged is what the two calls are for every period.
  void Assign(const TRetireIncomeNeed& aValues) final;
  void AddValues(const TRetireIncomeNeed& aValues) override;
  void AverageValues(int aCount) final;
  // Assign(aPeriod) followed by AverageValues(aCount), the entries copied and
  // averaged in one walk: every year's average month and the totals'
  // average are made so.
  void AssignAveraged(const TRetireValuesTimePeriod& aPeriod, int aCount);
  // Assign of a year's last month aLast (another period) whose entries take
  // the year's flows from the run (TRetireAccountIncomes::AssignWithYearFlows);
  // false when the month's entries are not the sums' accounts, the period
  // then to be assigned otherwise before it is read.
  [[nodiscard]] bool AssignWithYearFlows(const TRetireValuesTimePeriod& aLast,
                                         std::span<const TEntryYearFlows> aFlows, std::uint64_t aUsed);
  // AddValues of a month of the run's month list (read through
  // MonthAccounts()) for a year whose entries take their flows from the run
  // (AssignWithYearFlows) or add them by place: the need record, the income
  // left unused and the entries' type totals and rates, not the entries.
  // Inline: such a year adds each of its months this way.
  [[gnu::always_inline]] void AddValuesButEntries(const TRetireValuesTimePeriod& aMonth) {
    if (&aMonth == this) return;
    SettleAverage();
    TRetireIncomeNeed::AddValues(aMonth);
    FAccounts.AddTotalsOf(aMonth.MonthAccounts());
    if (!aMonth.FIgnoredIncomes.IsEmpty()) FIgnoredIncomes.AddActs(aMonth.FIgnoredIncomes);
  }
  void ResetToNew() override;
  // The records of exactly this class made new inline, one after another;
  // any other through its own ResetToNew.
  void ResetRecordsToNew(std::span<const std::unique_ptr<TRetireIncomeNeed>> aRecords,
                         bool aMonthWrittenNext = false) const override;

  // The entries, an average's made first when only noted (AssignAveraged);
  // handed out for changes, an average noted from them is made first.
  TRetireAccountIncomes& Accounts() {
    SettleAverage();
    return FAccounts;
  }
  const TRetireAccountIncomes& Accounts() const {
    MakeNotedAverage();
    return FAccounts;
  }
  // The entries of a month of a run's month list, without Accounts()' test:
  // only years and the totals are averaged, and a record taken from a year
  // list for a month was made new, which leaves it with no noted average.
  TRetireAccountIncomes& MonthAccounts() { return FAccounts; }
  const TRetireAccountIncomes& MonthAccounts() const { return FAccounts; }
  Currency NewSavingsBalance() const { return FNewSavingsBalance; }
  void SetNewSavingsBalance(Currency aValue) { FNewSavingsBalance = aValue; }
  Currency NewSavingsIncome() const { return FNewSavingsIncome; }
  void SetNewSavingsIncome(Currency aValue) { FNewSavingsIncome = aValue; }
  double MonthlyRate() const { return FMonthlyRate; }
  void SetMonthlyRate(double aValue) { FMonthlyRate = aValue; }
  double Reciprocal() const { return FReciprocal; }
  TTaxBracketTiers& ShortfallBrackets() { return FShortfallBrackets; }
  const TTaxBracketTiers& ShortfallBrackets() const { return FShortfallBrackets; }
  // Handed out for changes: what the tiers were copied from is forgotten.
  TTaxTableTiers& TaxTiers() {
    FTaxTiersFrom = 0;
    return FTaxTiers;
  }
  const TTaxTableTiers& TaxTiers() const { return FTaxTiers; }
  // The tiers a copy of aTiers, which aStamp names (0: unknown). The tiers
  // set aside as the period was last emptied are taken back whole when they
  // were copied from tiers of the same number; else the copy is made.
  void TakeTaxTiers(const TTaxTableTiers& aTiers, std::uint64_t aStamp);
  TActIgnoredIncomes& IgnoredIncomes() { return FIgnoredIncomes; }
  const TActIgnoredIncomes& IgnoredIncomes() const { return FIgnoredIncomes; }

  TRetireAccountIncome* AddAccount(TRetireAccount* aAccount, TRetireAccountRequestType aRequestType,
                                   Currency aPreTaxIncome, Currency aTaxableIncome, Currency aAfterTaxIncome,
                                   Currency aNonTaxableIncome, Currency aBalance, Currency aAltBalance,
                                   const TTaxBracketTiers* aTaxTiers = nullptr) {
    SettleAverage();
    return FAccounts.Add(aAccount, aRequestType, aPreTaxIncome, aTaxableIncome, aAfterTaxIncome, aNonTaxableIncome,
                         aBalance, aAltBalance, aTaxTiers);
  }
  void AddIgnoredIncome(const TRetireAccount* aAct, Currency aAfterTaxIncome) {
    FIgnoredIncomes.Add(aAct, aAfterTaxIncome);
  }
  // Nothing when the account has no entry.
  void AddBalanceToAct(const TRetireAccount* aAccount, Currency aBalance);
  // Forgets an account that is going away.
  void RemoveAccount(const TRetireAccount* aAccount);

  Currency BalanceByAccount(const TRetireAccount* aAccount) const { return Accounts().BalanceByAccount(aAccount); }
  Currency BalanceByAccountType(TClientSpouse aOwner, TRetireAccountType aAccountType) const;
  Currency BalanceByAccountType(TRetireAccountType aAccountType) const;
  Currency BalanceByAccountType(TRetireAccountTypeSet aActTypes) const;
  Currency IncomeByAccountType(TClientSpouse aOwner, TRetireAccountType aAccountType,
                               TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude,
                               TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const;
  Currency IncomeByAccountType(TRetireAccountType aAccountType, TRetireAccountRequestTypeSet aInclude,
                               TRetireAccountRequestTypeSet aExclude, TRetireIncomeTaxType aIncomeType,
                               bool aIncludeExcess) const;
  Currency IncomeByAccountType(TRetireAccountTypeSet aActTypes, TRetireAccountRequestTypeSet aInclude,
                               TRetireAccountRequestTypeSet aExclude, TRetireIncomeTaxType aIncomeType,
                               bool aIncludeExcess) const;
  Currency IncomeByAccountType(TRetireAccountType aAccountType, TRetireIncomeTaxType aIncomeType,
                               bool aIncludeExcess) const;
  Currency IncomeByAccount(const TRetireAccount* aAccount, TRetireAccountRequestTypeSet aInclude,
                           TRetireAccountRequestTypeSet aExclude, TRetireIncomeTaxType aIncomeType,
                           bool aIncludeExcess) const;
  Currency GetTotalIncome(TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude,
                          TRetireIncomeTaxType aIncomeType, TRetireAccountTypeSet aActTypes) const {
    return Accounts().GetTotalIncome(aInclude, aExclude, aIncomeType, aActTypes);
  }
  Currency GrossIncome() const { return GetTotalIncome({}, {}, rittPreTax, {}); }
  Currency TaxesPaid() const;
  Currency TotalBalance() const { return Accounts().TotalBalance(); }
  Currency SideFundBalance() const { return Accounts().BalanceByAccountType(ratSideFund); }
  Currency GetSideFundIncome(TRetireIncomeTaxType aTaxType) const {
    return Accounts().IncomeByAccountType(ratSideFund, {}, {rartTransfer}, aTaxType);
  }
  Currency AfterTaxIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;
  Currency TaxableIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;
  Currency TaxesPaidByBrackets(double aWithdrawalBracket, double aTaxedBracket) const;

  // Need less after-tax income (transfers and guaranteed adjustments left
  // out); 0 within ten cents either way, negative for income above the need.
  // Inline: the savings needed asks it of every month of every recompute.
  Currency Shortfall() const { return ShortfallOutsideBand(TotalNeed() - ShortfallIncome()); }
  // Shortfall() with the need read before: the tax-wise year asks a month
  // many times while only its income moves.
  Currency ShortfallOfNeed(Currency aNeed) const;
  // The after-tax income the shortfall counts: the need less it, to within
  // the band, is ShortfallOfNeed.
  Currency ShortfallIncome() const {
    return Accounts().AfterTaxIncomeWithout<rartTransfer, rartGuaranteedAdj>();
  }
  // Shortfall() and ShortfallIncome() of a month of a run's month list,
  // read through MonthAccounts() (the savings needed and the tax-wise fills
  // ask them of every month).
  Currency MonthShortfall() const { return ShortfallOutsideBand(TotalNeed() - MonthShortfallIncome()); }
  Currency MonthShortfallIncome() const {
    return MonthAccounts().AfterTaxIncomeWithout<rartTransfer, rartGuaranteedAdj>();
  }
  // Shortfall() and the after-tax income less transfers, which the month
  // loop asks for together, from one walk over the entries.
  Currency Shortfall(Currency& aIncomeLessTransfers) const;
  // Both with the need read before, as the tax-neutral month loop has it
  // from the month's start: its bookings move the month's incomes only.
  Currency ShortfallOfNeed(Currency aNeed, Currency& aIncomeLessTransfers) const;
  double ShortfallPercent() const;
  double PercentShortfall() const;
  double PercentFunded() const;
  double PercentTaxed() const;
  Currency IgnoredIncome() const { return FIgnoredIncomes.Total(); }
  // The excess income that went from the account into the side fund.
  Currency SideFundDepositFromAct(const TRetireAccount* aAccount, TRetireAccountRequestTypeSet aInclude,
                                  TRetireAccountRequestTypeSet aExclude) const;

private:
  Currency FilteredIncome(bool aByOwner, TClientSpouse aOwner, TRetireAccountTypeSet aTypes,
                          TRetireAccountRequestTypeSet aInclude, TRetireAccountRequestTypeSet aExclude,
                          TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const;
  Currency FilteredBalance(bool aByOwner, TClientSpouse aOwner, TRetireAccountTypeSet aTypes) const;
  bool FlatTax() const;
  // Empties the tiers, the account entries and the ignored income, and
  // zeroes the new-savings values.
  void EmptyPeriodValues();
  // ResetToNew's body, for ResetToNew and ResetRecordsToNew alike; the
  // base record's month and states left as they are with ButMonth.
  template <bool ButMonth>
  void ResetThisToNew();
  // An average's entries are noted by AssignAveraged and made from the
  // period averaged when first read: nothing in a recompute reads them.
  // The period averaged keeps its one noted average (FAveragedInto) and
  // has it made before its own entries change or go.
  void MakeNotedAverage() const {
    if (FAveragedFrom) [[unlikely]]
      MakeAverage();
  }
  // Before the entries change in part: the noted average this is made,
  // and the one noted from this.
  void SettleAverage() {
    if (FAveragedFrom || FAveragedInto) [[unlikely]]
      SettleAverageLinks();
  }
  // Before the entries are written over whole: the noted average this is
  // dropped, the one noted from this made.
  void DropAverage() {
    if (FAveragedFrom || FAveragedInto) [[unlikely]]
      DropAverageLinks();
  }
  void MakeAverage() const;
  void SettleAverageLinks();
  void DropAverageLinks();

  // Next to the accounts' list, whose first fields a roll-up reads with it.
  TActIgnoredIncomes FIgnoredIncomes;
  TRetireAccountIncomes FAccounts;
  Currency FNewSavingsBalance;
  Currency FNewSavingsIncome;
  double FMonthlyRate = 0;
  double FReciprocal = 1.0;
  TTaxBracketTiers FShortfallBrackets;
  TTaxTableTiers FTaxTiers;
  // The number of the tiers TakeTaxTiers copied last (0 for none, or once
  // the tiers were handed out for changes); those set aside keep it.
  std::uint64_t FTaxTiersFrom = 0;
  // The period whose entries this averages, when not yet made, and the
  // average noted from this one's entries.
  mutable const TRetireValuesTimePeriod* FAveragedFrom = nullptr;
  mutable TRetireValuesTimePeriod* FAveragedInto = nullptr;
  // The noted average's tier lines averaged (else copied, the flat tax).
  bool FAverageTiers = true;
};

}  // namespace kivu
