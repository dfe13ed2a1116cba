#include "engine/retire_values_time_period.h"

#include <algorithm>
#include <typeinfo>

#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "model/tax/retire_act_tax.h"
#include "shared/money_routines.h"

namespace kivu {

namespace {

bool PassesOwner(const TRetireAccount& aAct, bool aByOwner, TClientSpouse aOwner) {
  if (!aByOwner) return true;
  const TRetirePersonBase* person = aAct.Person();
  return person && person->ClientSpouse() == aOwner;
}

bool PassesType(const TRetireAccount& aAct, TRetireAccountTypeSet aTypes) {
  return aTypes.Empty() || aTypes.Contains(aAct.RetireAccountType());
}

double Percent2(double aValue) { return RoundToDecimals(aValue, 2); }

[[gnu::noinline]] const TRetireValuesTimePeriod* CastToPeriod(const TRetireIncomeNeed& aValues) {
  return dynamic_cast<const TRetireValuesTimePeriod*>(&aValues);
}

// aValues as a result period, or null: a roll-up adds plain month periods
// by the hundred, for which the class check settles it inline, without the
// cast.
inline const TRetireValuesTimePeriod* AsPeriod(const TRetireIncomeNeed& aValues) {
  if (typeid(aValues) == typeid(TRetireValuesTimePeriod)) return static_cast<const TRetireValuesTimePeriod*>(&aValues);
  return CastToPeriod(aValues);
}

}  // namespace

TRetireValuesTimePeriod::TRetireValuesTimePeriod(TRetireActMgr* aActMgr)
    : TRetireIncomeNeed(aActMgr), FAccounts(aActMgr) {}

TRetireValuesTimePeriod::~TRetireValuesTimePeriod() { DropAverage(); }

void TRetireValuesTimePeriod::MakeAverage() const {
  // Only the entries are noted: the rest of the average was made at once.
  auto& self = const_cast<TRetireValuesTimePeriod&>(*this);
  const TRetireValuesTimePeriod* from = FAveragedFrom;
  self.FAveragedFrom = nullptr;
  from->FAveragedInto = nullptr;
  self.FAccounts.AssignAveraged(from->FAccounts, FReciprocal, FAverageTiers);
}

void TRetireValuesTimePeriod::SettleAverageLinks() {
  MakeNotedAverage();
  if (FAveragedInto) FAveragedInto->MakeAverage();
}

void TRetireValuesTimePeriod::DropAverageLinks() {
  if (FAveragedFrom) {
    FAveragedFrom->FAveragedInto = nullptr;
    FAveragedFrom = nullptr;
  }
  if (FAveragedInto) FAveragedInto->MakeAverage();
}

bool TRetireValuesTimePeriod::FlatTax() const {
  return ActMgr() && ActMgr()->Settings().TaxMethod() == rtmFlatTax;
}

// Inline into ResetToNew, which makes every record of every recompute's
// month and year lists new: the calls' own steps were about 40 of its
// some 165 instructions a record.
[[gnu::always_inline]] inline void TRetireValuesTimePeriod::EmptyPeriodValues() {
  FTaxTiers.Clear();
  FShortfallBrackets.Clear();
  FAccounts.Clear();
  FIgnoredIncomes.Clear();
  FNewSavingsBalance = Currency();
  FNewSavingsIncome = Currency();
}

template <bool ButMonth>
[[gnu::always_inline]] inline void TRetireValuesTimePeriod::ResetThisToNew() {
  // The base record's reset leaves this class's lists to it.
  DropAverage();
  if constexpr (ButMonth)
    ResetOwnToNewButMonth();
  else
    ResetOwnToNew();
  EmptyPeriodValues();
  FMonthlyRate = 0;
  FReciprocal = 1.0;
}

void TRetireValuesTimePeriod::ResetToNew() { ResetThisToNew<false>(); }

// A month list makes its some 445 records new in one walk every recompute:
// a record of this very class (the class check is a compare of its type's
// name) takes the body inline, in place of a virtual call and its frame,
// and leaves the month and states its caller writes next.
void TRetireValuesTimePeriod::ResetRecordsToNew(std::span<const std::unique_ptr<TRetireIncomeNeed>> aRecords,
                                                bool aMonthWrittenNext) const {
  auto each = [aRecords](auto aThisToNew) {
    for (const std::unique_ptr<TRetireIncomeNeed>& record : aRecords) {
      if (typeid(*record) == typeid(TRetireValuesTimePeriod))
        aThisToNew(static_cast<TRetireValuesTimePeriod&>(*record));
      else
        record->ResetToNew();
    }
  };
  if (aMonthWrittenNext)
    each([](TRetireValuesTimePeriod& aPeriod) { aPeriod.ResetThisToNew<true>(); });
  else
    each([](TRetireValuesTimePeriod& aPeriod) { aPeriod.ResetThisToNew<false>(); });
}

void TRetireValuesTimePeriod::TakeTaxTiers(const TTaxTableTiers& aTiers, std::uint64_t aStamp) {
  // Only the period's emptying, TaxTiers and this write the tiers: tiers set
  // aside since the copy was noted are that copy.
  if (aStamp != 0 && aStamp == FTaxTiersFrom && FTaxTiers.TakeBackLastCleared()) return;
  FTaxTiers.Assign(aTiers);
  // Empty tiers set nothing aside when next emptied: no copy is noted.
  FTaxTiersFrom = FTaxTiers.IsEmpty() ? 0 : aStamp;
}

void TRetireValuesTimePeriod::Clear() {
  DropAverage();
  TRetireIncomeNeed::Clear();
  EmptyPeriodValues();
}

void TRetireValuesTimePeriod::Assign(const TRetireIncomeNeed& aValues) {
  if (&aValues == this) return;
  DropAverage();
  TRetireIncomeNeed::Assign(aValues);
  if (const TRetireValuesTimePeriod* period = AsPeriod(aValues)) {
    // Assign empties the list first.
    FAccounts.Assign(period->Accounts());
    FMonthlyRate = period->FMonthlyRate;
    FNewSavingsBalance = period->FNewSavingsBalance;
    FNewSavingsIncome = period->FNewSavingsIncome;
    // Most periods leave no income unused: none copied over none is nothing.
    if (!FIgnoredIncomes.IsEmpty() || !period->FIgnoredIncomes.IsEmpty())
      FIgnoredIncomes.Assign(period->FIgnoredIncomes);
  } else {
    FAccounts.Clear();
  }
}

bool TRetireValuesTimePeriod::AssignWithYearFlows(const TRetireValuesTimePeriod& aLast,
                                                  std::span<const TEntryYearFlows> aFlows, std::uint64_t aUsed) {
  // Assign, the entries copied with the year's flows.
  if (&aLast == this) return true;
  DropAverage();
  TRetireIncomeNeed::Assign(aLast);
  if (!FAccounts.AssignWithYearFlows(aLast.Accounts(), aFlows, aUsed)) return false;
  FMonthlyRate = aLast.FMonthlyRate;
  FNewSavingsBalance = aLast.FNewSavingsBalance;
  FNewSavingsIncome = aLast.FNewSavingsIncome;
  if (!FIgnoredIncomes.IsEmpty() || !aLast.FIgnoredIncomes.IsEmpty()) FIgnoredIncomes.Assign(aLast.FIgnoredIncomes);
  return true;
}

void TRetireValuesTimePeriod::AddValues(const TRetireIncomeNeed& aValues) {
  if (&aValues == this) return;
  SettleAverage();
  TRetireIncomeNeed::AddValues(aValues);
  if (const TRetireValuesTimePeriod* period = AsPeriod(aValues)) {
    FAccounts.AddActValues(period->Accounts());
    // Most months leave no income unused.
    if (!period->FIgnoredIncomes.IsEmpty()) FIgnoredIncomes.AddActs(period->FIgnoredIncomes);
  }
}

void TRetireValuesTimePeriod::AverageValues(int aCount) {
  SettleAverage();
  TRetireIncomeNeed::AverageValues(aCount);
  if (aCount == 0) return;
  FReciprocal = 1.0 / aCount;
  // Under the flat tax the account taxes are averaged, otherwise the
  // entries' tiers.
  const bool flat = FlatTax();
  if (flat) ActTaxes().AvgTaxes(FReciprocal);
  FAccounts.AverageValues(FReciprocal, !flat);
  FIgnoredIncomes.AverageIncomes(FReciprocal);
}

void TRetireValuesTimePeriod::AssignAveraged(const TRetireValuesTimePeriod& aPeriod, int aCount) {
  if (&aPeriod == this || aCount == 0) {
    Assign(aPeriod);
    AverageValues(aCount);
    return;
  }
  // Assign and AverageValues step by step; the need record's part and the
  // entries' touch nothing of each other's. The entries are noted, to be
  // made from aPeriod's as they stand now: aPeriod's own noted average is
  // made first (its entries), as is the one noted from it (one a period).
  DropAverage();
  aPeriod.MakeNotedAverage();
  if (aPeriod.FAveragedInto) aPeriod.FAveragedInto->MakeAverage();
  TRetireIncomeNeed::Assign(aPeriod);
  TRetireIncomeNeed::AverageValues(aCount);
  FReciprocal = 1.0 / aCount;
  const bool flat = FlatTax();
  if (flat) ActTaxes().AvgTaxes(FReciprocal);
  FAverageTiers = !flat;
  FAveragedFrom = &aPeriod;
  aPeriod.FAveragedInto = this;
  FMonthlyRate = aPeriod.FMonthlyRate;
  FNewSavingsBalance = aPeriod.FNewSavingsBalance;
  FNewSavingsIncome = aPeriod.FNewSavingsIncome;
  // Most periods leave no income unused: copying and averaging none into
  // none is nothing.
  if (!FIgnoredIncomes.IsEmpty() || !aPeriod.FIgnoredIncomes.IsEmpty()) {
    FIgnoredIncomes.Assign(aPeriod.FIgnoredIncomes);
    FIgnoredIncomes.AverageIncomes(FReciprocal);
  }
}

void TRetireValuesTimePeriod::AddBalanceToAct(const TRetireAccount* aAccount, Currency aBalance) {
  SettleAverage();
  if (TRetireAccountIncome* entry = FAccounts.ByAccount(aAccount)) entry->AddBalance(aBalance);
}

void TRetireValuesTimePeriod::RemoveAccount(const TRetireAccount* aAccount) {
  SettleAverage();
  FAccounts.RemoveAccount(aAccount);
  FIgnoredIncomes.RemoveAccount(aAccount);
}

Currency TRetireValuesTimePeriod::FilteredBalance(bool aByOwner, TClientSpouse aOwner,
                                                  TRetireAccountTypeSet aTypes) const {
  Currency total;
  const TRetireAccountIncomes& entries = Accounts();
  for (int i = 0; i < entries.Count(); ++i) {
    const TRetireAccountIncome& e = *entries[i];
    if (e.Account() && PassesType(*e.Account(), aTypes) && PassesOwner(*e.Account(), aByOwner, aOwner))
      total += e.Balance();
  }
  return total;
}

Currency TRetireValuesTimePeriod::BalanceByAccountType(TClientSpouse aOwner, TRetireAccountType aAccountType) const {
  return FilteredBalance(true, aOwner, {aAccountType});
}
Currency TRetireValuesTimePeriod::BalanceByAccountType(TRetireAccountType aAccountType) const {
  return FilteredBalance(false, csClient, {aAccountType});
}
Currency TRetireValuesTimePeriod::BalanceByAccountType(TRetireAccountTypeSet aActTypes) const {
  return FilteredBalance(false, csClient, aActTypes);
}

Currency TRetireValuesTimePeriod::SideFundDepositFromAct(const TRetireAccount* aAccount,
                                                         TRetireAccountRequestTypeSet aInclude,
                                                         TRetireAccountRequestTypeSet aExclude) const {
  const TRetireSideFundAct* sideFund = Config() ? Config()->SideFund() : nullptr;
  if (!sideFund) return Currency();
  Currency total = sideFund->SumDeposits(aAccount, static_cast<int>(Config()->MoneyType()), aExclude, aInclude, Date());
  if (total > Currency() && FReciprocal != 1.0) total = MoneyRoundCurrency(total * FReciprocal);
  return total;
}

Currency TRetireValuesTimePeriod::FilteredIncome(bool aByOwner, TClientSpouse aOwner, TRetireAccountTypeSet aTypes,
                                                 TRetireAccountRequestTypeSet aInclude,
                                                 TRetireAccountRequestTypeSet aExclude,
                                                 TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const {
  Currency total;
  const TRetireAccountIncomes& entries = Accounts();
  for (int i = 0; i < entries.Count(); ++i) {
    const TRetireAccountIncome& e = *entries[i];
    if (!e.Account() || !PassesType(*e.Account(), aTypes) || !PassesOwner(*e.Account(), aByOwner, aOwner)) continue;
    total += e.GetTotalIncome(aInclude, aExclude, aIncomeType);
    if (aIncomeType == rittAfterTax && aIncludeExcess) {
      total += SideFundDepositFromAct(e.Account(), aInclude, aExclude);
      total += FIgnoredIncomes.IncomeFromAct(e.Account());
    }
  }
  return total;
}

Currency TRetireValuesTimePeriod::IncomeByAccountType(TClientSpouse aOwner, TRetireAccountType aAccountType,
                                                      TRetireAccountRequestTypeSet aInclude,
                                                      TRetireAccountRequestTypeSet aExclude,
                                                      TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const {
  return FilteredIncome(true, aOwner, {aAccountType}, aInclude, aExclude, aIncomeType, aIncludeExcess);
}
Currency TRetireValuesTimePeriod::IncomeByAccountType(TRetireAccountType aAccountType,
                                                      TRetireAccountRequestTypeSet aInclude,
                                                      TRetireAccountRequestTypeSet aExclude,
                                                      TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const {
  return FilteredIncome(false, csClient, {aAccountType}, aInclude, aExclude, aIncomeType, aIncludeExcess);
}
Currency TRetireValuesTimePeriod::IncomeByAccountType(TRetireAccountTypeSet aActTypes,
                                                      TRetireAccountRequestTypeSet aInclude,
                                                      TRetireAccountRequestTypeSet aExclude,
                                                      TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const {
  return FilteredIncome(false, csClient, aActTypes, aInclude, aExclude, aIncomeType, aIncludeExcess);
}
Currency TRetireValuesTimePeriod::IncomeByAccountType(TRetireAccountType aAccountType,
                                                      TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const {
  return FilteredIncome(false, csClient, {aAccountType}, {}, {}, aIncomeType, aIncludeExcess);
}

Currency TRetireValuesTimePeriod::IncomeByAccount(const TRetireAccount* aAccount,
                                                  TRetireAccountRequestTypeSet aInclude,
                                                  TRetireAccountRequestTypeSet aExclude,
                                                  TRetireIncomeTaxType aIncomeType, bool aIncludeExcess) const {
  const TRetireAccountIncome* entry = Accounts().ByAccount(aAccount);
  Currency total = entry ? entry->GetTotalIncome(aInclude, aExclude, aIncomeType) : Currency();
  if (PassesRequestFilter(rartTransfer, aInclude, aExclude)) total += Accounts().Transfers().TotalForAccount(aAccount);
  if (aIncomeType == rittAfterTax && aIncludeExcess) {
    total += SideFundDepositFromAct(aAccount, aInclude, aExclude);
    const bool yearOnly = ActMgr() && ActMgr()->Settings().HandleExcessIncome() == rheiSideFundForYear;
    if (!yearOnly) total += FIgnoredIncomes.IncomeFromAct(aAccount);
  }
  return total;
}

Currency TRetireValuesTimePeriod::TaxesPaid() const {
  return FlatTax() ? ActTaxes().TaxesPaid() : Accounts().TaxesPaid();
}

Currency TRetireValuesTimePeriod::AfterTaxIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
  Currency total;
  const TRetireAccountIncomes& entries = Accounts();
  for (int i = 0; i < entries.Count(); ++i)
    total += entries[i]->AfterTaxIncomeByBrackets(aWithdrawalBracket, aTaxedBracket);
  return total;
}
Currency TRetireValuesTimePeriod::TaxableIncomeByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
  Currency total;
  const TRetireAccountIncomes& entries = Accounts();
  for (int i = 0; i < entries.Count(); ++i)
    total += entries[i]->TaxableIncomeByBrackets(aWithdrawalBracket, aTaxedBracket);
  return total;
}
Currency TRetireValuesTimePeriod::TaxesPaidByBrackets(double aWithdrawalBracket, double aTaxedBracket) const {
  Currency total;
  const TRetireAccountIncomes& entries = Accounts();
  for (int i = 0; i < entries.Count(); ++i)
    total += entries[i]->TaxesPaidByBrackets(aWithdrawalBracket, aTaxedBracket);
  return total;
}

Currency TRetireValuesTimePeriod::ShortfallOfNeed(Currency aNeed) const {
  return ShortfallOutsideBand(aNeed - ShortfallIncome());
}

Currency TRetireValuesTimePeriod::Shortfall(Currency& aIncomeLessTransfers) const {
  return ShortfallOfNeed(TotalNeed(), aIncomeLessTransfers);
}

Currency TRetireValuesTimePeriod::ShortfallOfNeed(Currency aNeed, Currency& aIncomeLessTransfers) const {
  Currency counted;
  Accounts().AfterTaxIncomes({rartTransfer, rartGuaranteedAdj}, {rartTransfer}, counted, aIncomeLessTransfers);
  return ShortfallOutsideBand(aNeed - counted);
}

double TRetireValuesTimePeriod::ShortfallPercent() const {
  const Currency need = TotalNeed();
  if (need <= Currency()) return 0;
  return Shortfall() / need * 100;
}

double TRetireValuesTimePeriod::PercentShortfall() const {
  const Currency need = TotalNeed();
  if (need <= Currency()) return 0;
  return Percent2(std::max(Shortfall(), Currency()) / need * 100);
}

double TRetireValuesTimePeriod::PercentFunded() const {
  const Currency need = TotalNeed();
  if (need <= Currency()) return 0;
  const double funded = GetTotalIncome({}, {rartTransfer}, rittAfterTax, {}) / need * 100;
  return Percent2(std::clamp(funded, 0.0, 100.0));
}

double TRetireValuesTimePeriod::PercentTaxed() const {
  const Currency pretax = GetTotalIncome({}, {rartTransfer}, rittPreTax, {});
  if (pretax <= Currency()) return 0;
  return TaxesPaid() / pretax * 100;
}

}  // namespace kivu
