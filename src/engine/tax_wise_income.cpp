#include "engine/tax_wise_income.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <utility>

#include "engine/annual_taxation_items_book.h"
#include "engine/month_balance.h"
#include "engine/person_months_fill.h"
#include "engine/plain_cash_months.h"
#include "engine/projection_act_kinds.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_saving_values.h"
#include "engine/side_fund_rows.h"
#include "engine/tax_neutral_income.h"
#include "engine/tax_wise_requests.h"
#include "model/accounts/act_transfers.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/plain_growth_months_grow.h"
#include "model/accounts/retire_account_may_pay.h"
#include "model/accounts/steady_pay_months_pay.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/custom_expenses.h"
#include "model/person/retire_person_base.h"
#include "model/tax/tax_rounding.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

const Currency kTenCents = Currency(0.10);
const Currency kFiveCents = Currency(0.05);
Currency Cents(double aValue) { return tax_detail::RoundToCents(aValue); }
// The transfer kind of a tax transfer in the period's transfer records.
constexpr int kTaxTransferSource = 5;
constexpr int kMaxRequestRounds = 64;

// A payment of nothing: nothing is taxed or used, and the entry only takes
// the balances. Most scheduled months of an account are such; kept apart
// from the full booking, whose set-up they do not need, and inline in the
// scheduled pass, which books thousands of them a run.
[[gnu::always_inline]] inline void BookBalances(TRetireAccountRequestType aRequestType,
                                                TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAccount) {
  const TDateTime date = aPeriod.Date();
  const Currency balance = MonthBalance(aAccount, date);
  const Currency altBalance = aAccount.IncomeBaseDeferred(date) ? aAccount.IncomeBaseForDate(date) : Currency();
  aPeriod.MonthAccounts().AddBalances(&aAccount, aRequestType, balance, altBalance);
}

// BookBalances in the scheduled pass, where an account's last row is the
// month's once it has stepped into the month: the balance BalanceForDate
// gives is then that row's, read inline. The pass books the balances of
// every account that pays nothing, thousands a run.
// aLast is the account's last row when the caller read it already, else null.
// aFresh: the pass books into a list that takes fresh bookings
// (TRetireAccountIncomes::TakesFreshBookings).
[[gnu::always_inline]] inline void BookScheduledBalances(TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAccount,
                                                         const TActRetireMonth* aLast, bool aFresh) {
  const TDateTime date = aPeriod.Date();
  const TActRetireMonths& rows = aAccount.MonthlyValues();
  if (!aLast && !rows.IsEmpty()) aLast = &rows.Last();
  const bool lastIsMonth = aLast && aLast->Date() == date && rows.FirstRowDate() <= date;
  const Currency balance = lastIsMonth ? aLast->Balance()
                           : aLast     ? EarlierMonthBalance(aAccount, rows, date)
                                       : aAccount.BalanceForDate(true, date);
  const Currency altBalance = aAccount.IncomeBaseDeferred(date) ? aAccount.IncomeBaseForDate(date) : Currency();
  if (aFresh)
    aPeriod.MonthAccounts().AddFreshBalances(&aAccount, rartRequired, balance, altBalance);
  else
    aPeriod.MonthAccounts().AddBalances(&aAccount, rartRequired, balance, altBalance);
}

// BookScheduledBalances of a month the loop grew itself: the grown row is
// the account's last, of the month's date, so its balance is the month's
// (as the tax-neutral loop books it). Out of line: the pass books its
// grown months as a run (TFreshBalancesRun) and comes here only past the
// kept entries, for a deferred income base or into a list that takes no
// fresh bookings, and the inline copies had cost the run its registers.
[[gnu::noinline]] void BookGrownBalancesWith(TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAccount,
                                             Currency aBalance, Currency aAltBalance, bool aFresh) {
  if (aFresh)
    aPeriod.MonthAccounts().AddFreshBalances(&aAccount, rartRequired, aBalance, aAltBalance);
  else
    aPeriod.MonthAccounts().AddBalances(&aAccount, rartRequired, aBalance, aAltBalance);
}

// The grown month of an account whose income base is deferred on the date:
// the entry takes that base as well. Out of line, as few accounts defer one.
[[gnu::noinline]] void BookGrownDeferredBalances(TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAccount,
                                                 Currency aBalance, bool aFresh) {
  BookGrownBalancesWith(aPeriod, aAccount, aBalance, aAccount.IncomeBaseForDate(aPeriod.Date()), aFresh);
}

[[gnu::always_inline]] inline void BookGrownBalances(TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAccount,
                                                     const TActRetireMonth& aRow, bool aFresh) {
  // The entry's balances as one pair, the other balance a constant nothing,
  // unless the income base is deferred.
  if (aAccount.IncomeBaseDeferred(aPeriod.Date())) [[unlikely]]
    BookGrownDeferredBalances(aPeriod, aAccount, aRow.Balance(), aFresh);
  else
    BookGrownBalancesWith(aPeriod, aAccount, aRow.Balance(), Currency(), aFresh);
}

// BookGrownBalances into a list that takes no fresh bookings, out of line:
// the pass's lists mostly take them.
[[gnu::noinline]] void BookGrownBalancesInto(TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAccount,
                                             const TActRetireMonth& aRow) {
  BookGrownBalances(aPeriod, aAccount, aRow, false);
}

// The booking of a payment of nothing, which also leaves the need in whole
// cents (as any booking does). Out of line: the bookings of payments are
// asked it only for a transfer or a take of nothing, and their own code
// keeps more in registers without it.
[[gnu::noinline, gnu::cold]] void BookNothing(TRetireAccountRequestType aRequestType, Currency& aNeed,
                                              TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAccount) {
  if (aRequestType != rartTransfer) aNeed = tax_detail::WholeCents(aNeed);
  BookBalances(aRequestType, aPeriod, aAccount);
}

}  // namespace

TTaxWiseIncome::TTaxWiseIncome(TRetireActMgr* aActMgr)
    : FItems(aActMgr), FDefaultModel(std::make_unique<TRetireIncomeDollarModel>(aActMgr, TNotifyEvent{})) {}

TTaxWiseIncome::~TTaxWiseIncome() = default;

std::vector<double> TTaxWiseIncome::ShortfallBracketRates() const {
  std::vector<double> rates;
  for (const TShortfallBracket* b : FItems.ShortfallBrackets()) rates.push_back(b->Bracket());
  return rates;
}

void TTaxWiseIncome::EmptyLists() {
  FDistActs.Clear();
  FDistSlots.clear();
  FYearSlotCount = 0;
  FCashTailFrom = 0;
  FPayers.clear();
  FReRequestActs.Clear();
  FSortedBy = nullptr;
  FSortMemoCount = 0;
  FTransferActs.Clear();
  FUpdatedBalances.Clear();
  FUpdatedBalances.ForgetTargets();
  FAdjBalances.Clear();
}

const TRetireMonthPersonInfo& TTaxWiseIncome::RecordOf(const TRetireAccount& aAct) const {
  return FMonths[static_cast<size_t>(std::min(FOwners.Of(aAct), FHighCS))];
}

void TTaxWiseIncome::BuildDistSlots() {
  FDistSlots.clear();
  FDistSlots.reserve(static_cast<size_t>(FDistActs.Count()));
  for (TRetireAccount* act : FDistActs) {
    TDistSlot& slot = FDistSlots.emplace_back();
    slot.Act = act;
    slot.Record = &RecordOf(*act);
    slot.SideFund = act->RetireAccountType() == ratSideFund;
    // The side fund is asked every month it is active; the others' ends
    // are noted when first asked.
    slot.RequestEnd = std::numeric_limits<TDateTime>::infinity();
    slot.RequestEndNoted = slot.SideFund;
    const size_t k = FDistSlots.size() - 1;
    slot.Bit = k < 64 ? std::uint64_t{1} << k : 0;
  }
  FApartNumbers = TActSlotIndex::ApartNumbersOf(FDistSlots, [](const TDistSlot& aSlot) { return aSlot.Act; });
  FYearEntries.Prepare(FDistActs);
  FPayers.resize(FDistSlots.size());
  FYearSlots.resize(FDistSlots.size());
  FYearSlotCount = 0;
  FCashTailFrom = 0;
}

TTaxWiseIncome::TYearWalk TTaxWiseIncome::YearWalkOf(const TDistSlot& aSlot, TDateTime aFirstDate,
                                                     TDateTime aLastDate) {
  // Each month's date d lies in [aFirstDate, aLastDate], so Start <= d and
  // d <= RequestEnd hold in all of them; a date that is not a number fails
  // the tests and leaves the slot to the general steps. The end, Cash and
  // Plain change only as the end is noted, which is done already.
  if (!aSlot.RequestEndNoted || !(aSlot.Start <= aFirstDate) || !(aLastDate <= aSlot.RequestEnd))
    return TYearWalk::General;
  if (aSlot.Cash) return TYearWalk::GrowCash;
  if (aSlot.Plain) return TYearWalk::GrowPlain;
  if (aSlot.StartsDoneFrom <= aFirstDate) return TYearWalk::PayOnly;
  if (aLastDate < aSlot.StartsDoneFrom) return TYearWalk::StartAndPay;
  return TYearWalk::General;
}

void TTaxWiseIncome::NoteYearSlots(TDateTime aFirstDate, TDateTime aLastDate, bool aDatesWithin) {
  // Whether an account is active is settled by its calculation, so it is
  // asked once a year rather than every month; an account that starts
  // after the year is not walked in it at all. Nor is one done before the
  // year begins: its requests ended (the end noted, and passed) and its
  // month starts do nothing, so that the walk would neither start, grow
  // nor ask it in any month of the year. Both dates hold for the run.
  TDistSlot** next = FYearSlots.data();
  for (TDistSlot& slot : FDistSlots) {
    if (!slot.Act->Active() || !(slot.Start <= aLastDate || slot.SideFund)) continue;
    const bool done = !slot.SideFund && slot.RequestEndNoted && slot.RequestEnd < aFirstDate &&
                      !(aFirstDate < slot.StartsDoneFrom);
    if (done) continue;
    slot.Walk = aDatesWithin ? YearWalkOf(slot, aFirstDate, aLastDate) : TYearWalk::General;
    // These walks grow no month of the year: the slot's grown row is none
    // for all of it, written here once.
    if (slot.Walk == TYearWalk::PayOnly || slot.Walk == TYearWalk::StartAndPay) slot.Grown = nullptr;
    *next++ = &slot;
  }
  FYearSlotCount = static_cast<int>(next - FYearSlots.data());
  // The savings-type slots the walk grows all year, where they close the
  // year's list: their loop keeps their place in it.
  int from = FYearSlotCount;
  while (from > 0 && FYearSlots[static_cast<size_t>(from - 1)]->Walk == TYearWalk::GrowCash) --from;
  FCashTailFrom = from;
}

Currency TTaxWiseIncome::GrossUp(TRetireAccount& aAct, double& aPercentTaxable, Currency aAmount, double aTaxRate,
                                 TDateTime aDate) const {
  return GrossUpRequest(aAct, aPercentTaxable, aAmount, aTaxRate, aDate, FCapGainsRate, FMaxRate);
}

void TTaxWiseIncome::CalcTaxWiseIncome(TRetireSavingValues& aValues) {
  if (IsLoggingOn()) DiagLogger().Send("CalcTaxWiseIncome");
  try {
    Setup(aValues);
    if (FItems.IsEmpty()) return;
    NoteStartDates();
    FPeriods = &aValues.MonthlyValues();
    FPersons = {};
    for (int cs = 0; cs <= FHighCS; ++cs) FPersons[static_cast<size_t>(cs)] = &aValues.RetireCalcs().Persons(cs);
    for (TAnnualTaxationItem* item : FItems) {
      RunYear(aValues, *item);
      // A year's run changes only its own months and the ones after them.
      if (FMonthsDone && item->StartIdx() >= 0) {
        FYearEntries.Tell(*FMonthsDone);
        FMonthsDone->MonthsDone(item->EndIdx());
      }
    }
    FItems.SortRates();
    FItems.ShortfallBrackets().Sort(
        [](const TShortfallBracket& a, const TShortfallBracket& b) { return a.Bracket() < b.Bracket(); });
    // The run changed rows in place; their totals are worked out when asked.
    for (TRetireAccount* act : FDistActs)
      if (act->Active()) act->MonthlyValues().ForgetTotals();
  } catch (...) {
    EmptyLists();
    throw;
  }
}

void TTaxWiseIncome::Setup(TRetireSavingValues& aValues) {
  TRetireCalcs& calcs = aValues.RetireCalcs();
  const TRetireCalcSettings& settings = aValues.Settings();
  FModel = dynamic_cast<const TRetireIncomeDollarModel*>(aValues.ActiveIncomeModel());
  if (!FModel) FModel = FDefaultModel.get();
  FSideFund = &aValues.SideFundAct();
  FExcess = settings.HandleExcessIncome();
  FMaxRate = std::min(settings.TaxWiseMaxTaxRate(), 90.0);
  FCapGainsRate = CappedTaxRate(FModel->EffectiveCapitalGainsRate(), FMaxRate);
  FHighCS = calcs.HighCS();
  FInheritedActs = calcs.SavingsActs().HasInheritedActs();
  FHasExpenses = FModel->CustomExpenses().HasActiveExpenses();
  FRemainingVisits = 0;

  FIncomeNeedBrackets.Clear();
  const int firstYear = calcs.FirstRetireYear();
  FModel->GetEffectiveTaxBrackets(firstYear, FModel->PreRetireCOLA(), FCalc.TaxTableTiers());
  // Without any table no income is taxed, and the arithmetic still has a tier.
  if (FCalc.TaxTableTiers().IsEmpty()) {
    FCalc.TaxTableTiers().Add(kUnboundedTierHigh, 0);
    FCalc.TaxTableTiers().Configure();
  }
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  if (months.Count() > 0)
    FItems.Rebuild(months[0]->Year(), months[months.Count() - 1]->Year());
  else
    FItems.Clear();
  if (FItems.IsEmpty()) return;
  FItems.ClearCollected();
  // The items are one a year from the first.
  FYearTables.Prepare(FCalc.TaxTableTiers(),
                      {FItems.Items(0)->YearNo(), FItems.Count(), 1 + settings.RetireCOLA() / 100,
                       FModel->TaxFactorYear(), FModel->TaxFactorRatePercent(), FMaxRate});

  for (TRetireAccount* act : aValues.Accounts())
    if (act->IsStandalone()) act->Calculate();
  aValues.GetAccounts(FDistActs, [](const TRetireAccount& aAct) { return aAct.ActHasDist(); });
  // The accounts that may be asked again: a collection of the same
  // accounts with one question more, so those of this one that allow it,
  // in its order, taken before its sort. Nothing from here to the
  // accounts' calculations below changes an account's answers.
  FReRequestActs.Clear();
  for (TRetireAccount* act : FDistActs)
    if (act->AllowReRequest()) FReRequestActs.AddRef(act);
  SortRetireActs(FDistActs);
  FOwners.Build(FDistActs);
  BuildDistSlots();
  FSortedBy = nullptr;
  FSortMemoCount = 0;
  FReRequestRanked = TTaxWiseActTypeDistConfig::RanksEveryPair(FReRequestActs);
  FCategories.assign(FCategories.size(), TActCategory{});
  for (TRetireAccount* act : FReRequestActs) {
    const int runIndex = act->ActIndex();
    if (runIndex < 0) continue;
    if (runIndex >= static_cast<int>(FCategories.size())) FCategories.resize(static_cast<size_t>(runIndex) + 1);
    TActCategory& note = FCategories[static_cast<size_t>(runIndex)];
    note.Act = act;
    note.HasOptions = act->DistOptions() != nullptr;
    if (note.HasOptions) note.Category = TaxWiseDistCategory(*act);
  }
  FAllows.assign(FCategories.size(), TKnownAllow{});
  FAllowYear = -1;
  FAllowRound = 0;
  FLastAllowAct = nullptr;
  FTransferActs.Clear();
  for (TRetireAccount* act : FDistActs)
    // The plain setting first: the interface query is dear and few accounts transfer.
    if (act->Active() && act->ActHasDist() && act->HasTaxTransfer() && dynamic_cast<ICashActDist*>(act)) {
      FTransferActs.AddRef(act);
      act->Set_TaxTransferStartDate(-1);
      act->Set_TaxTransferStartYears(-1);
      act->SetTaxTransferDisabled(false);
    }

  // The persons' dates hold for the run: the year both are retired is read once for every year.
  FBothRetiredYear = YearOf(calcs.BothRetiredDate());
  for (TAnnualTaxationItem* item : FItems) SetupYear(aValues, *item);
  FIncomeNeedBrackets.Update();
  TRetireActDistMgr& dist = aValues.DistMgr();
  if (dist.TaxWise.DistMethod() == twdcActBracket)
    TTaxWiseTaxActBracketConfig::SortForDefaultActDist(FReRequestActs, FIncomeNeedBrackets,
                                                       FModel->EffectiveCapitalGainsRate() * 100);
  // Defined-benefit accounts first: others may depend on their payments.
  for (TRetireAccount* act : FDistActs)
    if (act->Dirty() && ScheduledOrderRank(*act) == 1 + sakDBAccount) act->Calculate();
  for (TRetireAccount* act : FDistActs)
    if (act->Dirty()) act->Calculate();
  NoteTaxShares(calcs.ActMgr());
}

void TTaxWiseIncome::NoteStartDates() {
  // Asking an account goes through its check for a calculation it needs,
  // which it cannot within the run.
  FStarts.Build(FDistActs);
  for (TDistSlot& slot : FDistSlots) {
    slot.Start = FStarts.Of(*slot.Act);
    slot.StartsDoneFrom = slot.Act->MonthStartsDoneFrom();
  }
}

void TTaxWiseIncome::NoteTaxShares(const TRetireActMgr& aRunMgr) {
  // A savings-type account is fully taxed or tax free by its tax basis, a
  // setting: its taxed share is the same every month of the run. Other
  // accounts may work theirs out from the month, unless their class fixes it.
  for (TDistSlot& slot : FDistSlots) {
    int share = slot.Act->FixedTaxShare();
    slot.CashKind = FCashKinds.IsCashValue(*slot.Act);
    // The loop makes plain and steady months only of an account whose
    // manager it holds calculating.
    const bool inRun = RunHoldsManager(*slot.Act, aRunMgr);
    slot.CashOnceNoted = slot.CashKind && inRun ? static_cast<TCashValueAccount*>(slot.Act) : nullptr;
    slot.PlainOnceNoted = slot.CashKind || !inRun ? nullptr : slot.Act->PlainGrowthMonths();
    slot.Cash = slot.RequestEndNoted ? slot.CashOnceNoted : nullptr;
    slot.Plain = slot.RequestEndNoted ? slot.PlainOnceNoted : nullptr;
    slot.Steady = inRun ? slot.Act->SteadyPayMonths() : nullptr;
    if (slot.CashKind) {
      if (slot.Act->IsFullyTaxable())
        share = 1;
      else if (slot.Act->IsTaxFree())
        share = 0;
    }
    slot.Share = share > 0 ? 1 : 0;
    slot.AskShare = share < 0 && !slot.Act->RequestSetsTaxShare();
  }
}

bool TTaxWiseIncome::SideFundHoldsNothing(TDateTime aDate, int aIndex) const {
  return SideFundRowsHoldNothing(FSideFund->MonthlyValues(), aDate, aIndex);
}

void TTaxWiseIncome::SetupYear(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem) {
  if (IsLoggingOn())
    DiagLogger().Send(Format("Requesting funds in calendar year %d [Index: %d]", {aItem.Year(), FItems.IndexOf(&aItem)}));
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  int s = -1, e = -1;
  months.GetIndexesForYear(aItem.Year(), s, e);
  aItem.SetIndexes(s, e);
  // The year's months by their slots, unchecked: the year's indexes lie
  // within the list (its end at most the last month, and none walked from
  // a start below 0), and neither step adds or removes a month.
  if (s >= 0) {
    const std::span<const std::unique_ptr<TRetireIncomeNeed>> slots = months.RecordSlots();
    for (int i = s; i <= e; ++i) {
      TRetireValuesTimePeriod& period = static_cast<TRetireValuesTimePeriod&>(*slots[static_cast<size_t>(i)]);
      if (FHasExpenses) FModel->CustomExpenses().ExpensesForDates(period, period.CustomExpenses());
      aItem.AddMonth(period);
    }
  }
  const Currency untaxed = aItem.CustomExpenses().GetExpense(cettNotTaxed);
  aItem.TakeYearTable(FYearTables.ForYearNo(aItem.YearNo()), FYearTables.Stamp(),
                      untaxed > Currency() ? untaxed : Currency());
  TRetireCalcs& calcs = aValues.RetireCalcs();
  if (aItem.Year() <= FBothRetiredYear) {
    aItem.SetSalary(csClient, calcs.Client().AnnualIncomeForYear(aItem.Year()));
    if (calcs.HasSpouse()) aItem.SetSalary(csSpouse, calcs.Spouse().AnnualIncomeForYear(aItem.Year()));
  }
  aItem.CalcNeedTiers();
  FIncomeNeedBrackets.AddTiers(aItem.NeedTiers());
}

void TTaxWiseIncome::DepositExcess(TRetireAccount& aAct, TRetireAccountRequestType aType, Currency aExcess,
                                   TDateTime aDate, TDateTime& aFirstDeposit) {
  if (aExcess <= Currency() || FExcess == rheiIgnore) return;
  FSideFund->AddDeposit(&aAct, aType, aExcess, aDate);
  if (aFirstDeposit < 0) aFirstDeposit = aDate;
}

void TTaxWiseIncome::RunYear(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem) {
  if (aItem.StartIdx() < 0) return;
  FSideFund->ClearCurrYearDeposits();
  TDateTime firstDeposit = -1;
  FYearShortfalls.clear();
  FYearEntries.StartYear(aItem.StartIdx(), aItem.EndIdx());
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  const TDateTime first = months[aItem.StartIdx()]->Date();
  const TDateTime last = months[aItem.EndIdx()]->Date();
  bool within = true;
  for (int i = aItem.StartIdx(); i <= aItem.EndIdx(); ++i) {
    const TDateTime date = months[i]->Date();
    within = within && first <= date && date <= last;
  }
  NoteYearSlots(first, last, within);
  for (int i = aItem.StartIdx(); i <= aItem.EndIdx(); ++i) ScheduledIncome(aItem, *months[i], i, firstDeposit);
  if (firstDeposit >= 0) SyncSideFundBalances(aValues, firstDeposit);
  FNoRMDMoneyLeft = false;
  NoteFillRules(aValues, aItem);
  BracketPasses(aValues, aItem);
  RemainingShortfall(aValues, aItem);
  SetShortfallTiers(aValues, aItem);
  FItems.CollectYear(aItem);
}

namespace {

// The plain month of aPlain on aMonth, as TPlainGrowthMonths::GrowInRun
// grows it; aMidMonth as for StartSlotMonths.
template <bool aMidMonth>
[[gnu::always_inline]] inline TActRetireMonth* GrowPlainMonth(const TPlainGrowthMonths& aPlain,
                                                             const TRetireMonthPersonInfo& aMonth) {
  if constexpr (aMidMonth)
    return aPlain.GrowMidMonthInRun(aMonth, aMonth.MonthFactorPlace);
  else
    return aPlain.GrowInRun(aMonth, aMonth.MonthFactorPlace);
}

}  // namespace

bool TTaxWiseIncome::MidMonth() const {
  // The slots read the records up to FHighCS (RecordOf).
  for (size_t cs = 0; cs < FMonths.size() && static_cast<int>(cs) <= FHighCS; ++cs) {
    const TRetireMonthPersonInfo& month = FMonths[cs];
    if (month.Month == 1 || month.Month == 12 || month.MonthFactorPlace < 0) return false;
  }
  return true;
}

template <bool aMidMonth>
TTaxWiseIncome::TDistSlot* const* TTaxWiseIncome::StartSlotMonths(TDateTime aDate, bool aDecember) {
  // A mid month is no December.
  if (aMidMonth) aDecember = false;
  // Whether an account has started is asked once a month (the year's
  // slots are the active ones), or for the year as it starts (the slot's
  // walk): starting the month of one account does not change it for
  // another. The accounts that may pay this month are noted on the way, so
  // the request pass walks them alone: one whose request end has passed
  // never pays again, and one not started pays nothing this month.
  TDistSlot** payers = FPayers.data();
  TDistSlot* const* const yearEnd = FYearSlots.data() + FCashTailFrom;
  for (TDistSlot* const* it = FYearSlots.data(); it != yearEnd; ++it) {
    TDistSlot& slot = **it;
    TActRetireMonth* grown = nullptr;
    // The savings-type slots mostly close the year's list and are grown
    // below, so the commonest slot months here are those of a slot that
    // only pays, asked first, then one that starts its month and pays.
    const TYearWalk walk = slot.Walk;
    if (walk == TYearWalk::PayOnly) {
      // Its grown row is none all year (NoteYearSlots).
      *payers++ = &slot;
      continue;
    } else if (walk == TYearWalk::StartAndPay) {
      slot.Act->InitMonth(*slot.Record);
      *payers++ = &slot;
      continue;
    } else if (walk == TYearWalk::GrowCash) {
      // Grown still holds the slot's month before: every walk writes it
      // every month, and the account started no month of its own while it
      // was grown.
      grown = GrowPlainCashMonthAs<aMidMonth>(*slot.Cash, *slot.Record, aDecember, slot.Grown != nullptr);
    } else if (walk == TYearWalk::GrowPlain) {
      grown = GrowPlainMonth<aMidMonth>(*slot.Plain, *slot.Record);
      if (grown) slot.Plain->Answer(*grown);
    } else {
      if (slot.Start <= aDate) {
        // An end not yet noted is no end.
        const bool asked = aDate <= slot.RequestEnd;
        // A plain month is grown, and its request of nothing answered, only
        // in a month the request pass asks the account (up to the end it
        // noted, from the account's first month of the run on; Cash and Plain
        // are null until it is noted): nothing the months started or the
        // requests before it read the row's taxed share.
        if (asked) {
          if (slot.Cash) {
            grown = GrowPlainCashMonthAs<aMidMonth>(*slot.Cash, *slot.Record, aDecember, slot.Grown != nullptr);
          } else if (slot.Plain) {
            grown = GrowPlainMonth<aMidMonth>(*slot.Plain, *slot.Record);
            if (grown) slot.Plain->Answer(*grown);
          }
        }
        slot.Grown = grown;
        if (grown) {
          // Grown in a month the pass asks the account: a payer, unless it
          // grew to nothing, which books nothing.
          *payers = &slot;
          payers += grown->Balance() > Currency();
          continue;
        }
        if (aDate < slot.StartsDoneFrom) slot.Act->InitMonth(*slot.Record);
        *payers = &slot;
        payers += asked;
      } else {
        slot.Grown = nullptr;
        if (slot.SideFund) *payers++ = &slot;
      }
      continue;
    }
    // A slot of plain months, asked this month: a payer, its month started
    // where it did not grow; one grown to nothing books nothing and is no
    // payer.
    slot.Grown = grown;
    if (grown) {
      *payers = &slot;
      payers += grown->Balance() > Currency();
      continue;
    }
    if (aDate < slot.StartsDoneFrom) slot.Act->InitMonth(*slot.Record);
    *payers++ = &slot;
  }
  // The year's closing GrowCash slots: the GrowCash steps above.
  TDistSlot* const* const tailEnd = FYearSlots.data() + FYearSlotCount;
  for (TDistSlot* const* it = yearEnd; it != tailEnd; ++it) {
    TDistSlot& slot = **it;
    TActRetireMonth* const grown =
        GrowPlainCashMonthAs<aMidMonth>(*slot.Cash, *slot.Record, aDecember, slot.Grown != nullptr);
    slot.Grown = grown;
    if (grown) [[likely]] {
      if (grown->Balance() > Currency()) *payers++ = &slot;
      continue;
    }
    if (aDate < slot.StartsDoneFrom) slot.Act->InitMonth(*slot.Record);
    *payers++ = &slot;
  }
  return payers;
}

bool TTaxWiseIncome::NoteRequestEnd(TDistSlot& aSlot, TDateTime aDate) {
  // Settled by the account's calculation, which holds for the run.
  aSlot.RequestEnd = aSlot.Act->DistRequestEndDate();
  aSlot.RequestEndNoted = true;
  aSlot.Cash = aSlot.CashOnceNoted;
  aSlot.Plain = aSlot.PlainOnceNoted;
  return aDate <= aSlot.RequestEnd;
}

void TTaxWiseIncome::ScheduledIncome(TAnnualTaxationItem& aItem, TRetireValuesTimePeriod& aPeriod, int aIndex,
                                     TDateTime& aFirstDeposit) {
  TRetireValuesTimePeriod& period = aPeriod;
  const TDateTime date = period.Date();
  if (IsLoggingOn()) DiagLogger().Send(Format("Requesting funds for month %d", {period.Month()}));
  Currency need = period.TotalNeed();
  // Noted for the year's passes; its shortfall is read once the year's
  // scheduled income is booked.
  FYearShortfalls.push_back({Currency(), false, need, Currency()});
  // Whether the need is known to be in whole cents already, so that the
  // rounding a payment of nothing books it with leaves it as it is.
  bool needInCents = false;
  // The slots the pass books, and pays, for the year's notes.
  const bool emptyBefore = period.MonthAccounts().Count() == 0;
  std::uint64_t booked = 0;
  std::uint64_t paid = 0;
  FillPersonMonthsInRun(*FPeriods, FPersons, aIndex, FHighCS, FMonths);
  const bool december = period.Month() == 12;
  TDistSlot* const* const payers =
      !december && MidMonth() ? StartSlotMonths<true>(date, false) : StartSlotMonths<false>(date, december);
  // Each payer's account, booked here at most once and by nothing else in
  // the pass (its payment books its own entry, the excess goes to the side
  // fund's rows), makes its entry of balances fresh in a list that held none.
  const bool fresh = period.MonthAccounts().TakesFreshBookings(FApartNumbers);
  // Likewise its account taxes: a payment of the pass adds an account's
  // first items to a list that held none.
  const bool firstTaxes = period.OwnActTaxes().IsEmpty();
  for (TDistSlot* const* next = FPayers.data(); next != payers; ++next) {
    TDistSlot& slot = **next;
    TRetireAccount* act = slot.Act;
    // A slot grows only once its request end is noted.
    if (slot.Grown) {
      // The plain month's request paid nothing: the balance alone is
      // booked (the month starts make a payer only of a month grown to a
      // balance), the need left in whole cents as any booking leaves it.
      if (!needInCents) {
        need = tax_detail::WholeCents(need);
        needInCents = tax_detail::IsWholeCents(need);
      }
      if (!fresh) [[unlikely]] {
        BookGrownBalancesInto(period, *act, *slot.Grown);
        booked |= slot.Bit;
        continue;
      }
      // The grown slots from here on, booked one after another (the
      // savings accounts come last in the scheduled order, so mostly the
      // pass's last ones): between them nothing else books into the list.
      TRetireAccountIncomes::TFreshBalancesRun run(period.MonthAccounts());
      for (const TDistSlot* grownSlot = &slot;;) {
        const Currency balance = grownSlot->Grown->Balance();
        TRetireAccount& grownAct = *grownSlot->Act;
        if (grownAct.IncomeBaseDeferred(date)) [[unlikely]] {
          run.Close();
          BookGrownDeferredBalances(period, grownAct, balance, true);
          run.Reopen();
        } else if (!run.Add(&grownAct, balance)) [[unlikely]] {
          run.Close();
          BookGrownBalancesWith(period, grownAct, balance, Currency(), true);
          run.Reopen();
        }
        booked |= grownSlot->Bit;
        if (next + 1 == payers || !next[1]->Grown) break;
        grownSlot = *++next;
      }
      run.Close();
      continue;
    }
    if (!slot.RequestEndNoted) [[unlikely]] {
      if (!NoteRequestEnd(slot, date)) continue;
    }
    double p = slot.Share;
    Currency amount;
    // The side fund's own answers, asked of it every month, without the
    // calls through the account (both final); it keeps no steady lane, so
    // the steady months, most of the requests, are asked first.
    bool sideFund = false;
    if (!(slot.Steady && slot.Steady->PayInRun(*slot.Record, amount, p))) {
      sideFund = act == FSideFund;
      if (sideFund) [[unlikely]] {
        amount = FSideFund->RequestFunds(*slot.Record, p);
      } else {
        if (slot.AskShare) p = TaxableShareOn(*act, date);
        // The share goes to the call through a copy of its own, so that
        // the pass's share, read by the booking, is not kept in memory.
        double asked = p;
        amount = act->RequestFunds(*slot.Record, asked);
        p = asked;
      }
    }
    if (amount <= Currency()) {
      // A lane of nothing from an account without a balance books nothing.
      if (slot.Steady && slot.Steady->BooksNothing()) continue;
      // A savings-type account's last row answers both whether it holds a
      // balance and, mostly, what the balance is: read once for both.
      const TActRetireMonth* last = nullptr;
      if (slot.CashKind && !act->MonthlyValues().IsEmpty()) {
        last = &act->MonthlyValues().Last();
        if (!(last->Balance() > Currency())) continue;
      } else if (!(sideFund ? FSideFund->HasBalance() : act->HasBalance())) {
        continue;
      }
      if (amount == Currency()) {
        if (!needInCents) {
          need = tax_detail::WholeCents(need);
          needInCents = tax_detail::IsWholeCents(need);
        }
        BookScheduledBalances(period, *act, last, fresh);
        booked |= slot.Bit;
        continue;
      }
    }
    const Currency excess = BookScheduledIncome(aItem, need, period, p, amount, *act, firstTaxes, fresh, slot.Kept);
    booked |= slot.Bit;
    paid |= slot.Bit;
    needInCents = false;
    if (excess > Currency()) [[unlikely]]
      DepositExcess(*act, rartRequired, excess, date, aFirstDeposit);
  }
  FYearEntries.NoteScheduledMonth(emptyBefore, booked, paid);
}

void TTaxWiseIncome::BracketPasses(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem) {
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  TRetireActDistMgr& dist = aValues.DistMgr();
  const bool byBracket = dist.TaxWise.DistMethod() == twdcActBracket;
  // Each month's shortfall, read once and then worked out from what its
  // fills book: filling a month books into that month alone (later months
  // only see balances move), so the other months keep theirs over the passes.
  StartCarries(aItem);
  ForgetSpent();
  for (int i = aItem.StartIdx(); i <= aItem.EndIdx(); ++i) {
    TMonthShortfall& known = FYearShortfalls[static_cast<size_t>(i - aItem.StartIdx())];
    ReadShortfall(*months[i], known);
  }
  for (int k = 0; k < aItem.ShortfallBrackets().Count(); ++k) {
    TShortfallBracket* bracket = aItem.ShortfallBrackets()[k];
    double rate = bracket->Bracket();
    if (bracket->PreTaxShortfall() <= Currency() &&
        aItem.ShortfallBrackets().TotalPreTaxShortfall() <= Currency()) {
      bracket = nullptr;
      rate = aItem.MarginalBracket();
    }
    if (byBracket) {
      dist.TaxWise.ActBracket.SortRetireActs(aItem.Year(), FReRequestActs, rate);
      ForgetSpent();
    } else if (SortForBracket(aValues, aItem.Year(), rate)) {
      ForgetSpent();
    }
    // A bracket the year's scheduled income (or an earlier pass) closed
    // leaves nothing to ask for: the pass's first month would ask one
    // account for no money, which pays and changes nothing, and end the
    // pass there. Its sort above still counts, as the next pass starts
    // from the order it left.
    if (bracket && bracket->PreTaxShortfall() <= Currency()) continue;
    for (int i = aItem.StartIdx(); i <= aItem.EndIdx(); ++i) {
      TMonthShortfall& known = FYearShortfalls[static_cast<size_t>(i - aItem.StartIdx())];
      const Currency shortfall = KnownShortfall(*months[i], known);
      if (shortfall <= Currency()) continue;
      AddFilled(known, FillShortfall(aValues, aItem, bracket, i, shortfall));
      if (bracket && bracket->PreTaxShortfall() <= kFiveCents) break;
    }
  }
  if (byBracket) {
    dist.TaxWise.ActBracket.SortRetireActs(aItem.Year(), FReRequestActs, -1);
    ForgetSpent();
  }
}

// Zeroed in whole 16-byte blocks, the list sized to them: the fills forget
// the spent accounts hundreds of times a recompute, and an assign of a dozen
// bytes was a call to memset behind the vector's own checks.
void TTaxWiseIncome::ForgetSpent() {
  const size_t size = (static_cast<size_t>(FReRequestActs.Count()) + 15) & ~size_t{15};
  if (FSpent.size() != size) {
    FSpent.assign(size, 0);
    return;
  }
  for (size_t i = 0; i < size; i += 16) std::memset(FSpent.data() + i, 0, 16);
}

bool TTaxWiseIncome::SortForBracket(TRetireSavingValues& aValues, int aYear, double aRate) {
  // Most passes ask for the order the list was last put in: nothing else
  // reorders the list during the run, and the facts the comparison reads
  // stay, so only a change of priority list can move an account.
  const TTaxWiseActTypeDistConfig& config = aValues.DistMgr().TaxWise.ActType;
  const TTaxWiseDistPriorities* order = &config.SortOrderFor(aYear, aRate);
  if (order == FSortedBy) return false;
  const auto sameList = [this](const std::vector<TRetireAccount*>& aActs) {
    return std::equal(aActs.begin(), aActs.end(), FReRequestActs.begin(), FReRequestActs.end());
  };
  for (int i = 0; i < FSortMemoCount; ++i) {
    const TSortMemo& memo = FSortMemos[static_cast<size_t>(i)];
    if (memo.Order != order || !sameList(memo.Before)) continue;
    // After is the sort of Before, which is the list: the same accounts.
    FReRequestActs.TakeOrder(memo.After);
    FSortedBy = FReRequestRanked ? order : nullptr;
    return true;
  }
  if (FSortMemoCount == static_cast<int>(FSortMemos.size())) FSortMemos.emplace_back();
  TSortMemo& memo = FSortMemos[static_cast<size_t>(FSortMemoCount++)];
  memo.Order = order;
  memo.Before.assign(FReRequestActs.begin(), FReRequestActs.end());
  config.SortRetireActs(aYear, FReRequestActs, aRate);
  memo.After.assign(FReRequestActs.begin(), FReRequestActs.end());
  FSortedBy = FReRequestRanked ? order : nullptr;
  return true;
}

void TTaxWiseIncome::RemainingShortfall(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem) {
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  TDateTime firstDeposit = -1;
  // The shortfalls the bracket passes noted: a month keeps its shortfall
  // until it is filled or, in December, booked into.
  const int first = aItem.StartIdx();
  bool hasShortfall = false;
  for (int i = first; i <= aItem.EndIdx(); ++i)
    if (KnownShortfall(*months[i], FYearShortfalls[static_cast<size_t>(i - first)]) > Currency()) hasShortfall = true;
  for (int i = hasShortfall ? aItem.StartIdx() : aItem.EndIdx(); i <= aItem.EndIdx(); ++i) {
    ++FRemainingVisits;
    TRetireValuesTimePeriod& period = *months[i];
    TMonthShortfall& known = FYearShortfalls[static_cast<size_t>(i - first)];
    Currency need;
    if (hasShortfall && known.Shortfall > Currency()) {
      AddFilled(known, FillShortfall(aValues, aItem, nullptr, i, known.Shortfall));
      need = known.Shortfall;
      // A balance alone: the month's incomes, and so its shortfall, stay.
      if (need < Currency()) period.AddBalanceToAct(FSideFund, -need);
    }
    if (period.Month() == 12) {
      December(aValues, aItem, i, need, firstDeposit);
      known.Changed = true;
    }
  }
  if (firstDeposit >= 0) SyncSideFundBalances(aValues, firstDeposit);
}

Currency TTaxWiseIncome::KnownShortfall(const TRetireValuesTimePeriod& aPeriod, TMonthShortfall& aKnown) {
  if (aKnown.Changed) ReadShortfall(aPeriod, aKnown);
  return aKnown.Shortfall;
}

void TTaxWiseIncome::ReadShortfall(const TRetireValuesTimePeriod& aPeriod, TMonthShortfall& aKnown) {
  aKnown.Income = aPeriod.MonthShortfallIncome();
  aKnown.Shortfall = ShortfallOutsideBand(aKnown.Need - aKnown.Income);
  aKnown.Changed = false;
}

void TTaxWiseIncome::AddFilled(TMonthShortfall& aKnown, Currency aBooked) {
  // The list's totals took each booking's after-tax amount, of a type the
  // shortfall counts, and nothing else of the fill's moved them: the sum is
  // what reading them again would give, the band applied as the reading
  // applies it.
  aKnown.Income += aBooked;
  aKnown.Shortfall = ShortfallOutsideBand(aKnown.Need - aKnown.Income);
}

void TTaxWiseIncome::December(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem, int aIndex, Currency aNeed,
                              TDateTime& aFirstDeposit) {
  TRetireValuesTimePeriod& period = *aValues.MonthlyValues()[aIndex];
  const TDateTime date = period.Date();
  for (TRetireAccount* act : FTransferActs) TaxTransfer(aValues, TaxTransferMethodBit(rttmDollar), aItem, *act, aIndex);
  for (const TDistSlot& slot : FDistSlots) {
    TRetireAccount* act = slot.Act;
    // The plain questions first: the month's scheduled pass asked every
    // account whether it is active already.
    if (!(slot.Start < date) || !act->HasRMDMoney() || !act->Active()) continue;
    const double p = TaxableShareOn(*act, date);
    const Currency amount = act->GetEOYRMDDist(date);
    if (amount <= Currency()) continue;
    Currency excess;
    BookTaxedIncome(rartEOYRMD, aItem, excess, aNeed, nullptr, period, p, amount, *act);
    DepositExcess(*act, rartEOYRMD, excess, date, aFirstDeposit);
  }
  if (FExcess == rheiSideFundForYear) ReturnYearsSideFundDeposits(*FSideFund, period, FAdjBalances);
  for (TRetireAccount* act : FTransferActs)
    TaxTransfer(aValues, TaxTransferMethodBit(rttmTaxBracketLimit) | TaxTransferMethodBit(rttmMinAnnualDist), aItem,
                *act, aIndex);
}

TTaxWiseIncome::TCarryNote& TTaxWiseIncome::CarryNoteOf(const TRetireAccount& aAct) {
  // Few accounts pay in a year.
  for (TCarryNote& note : FCarryNotes)
    if (note.Act == &aAct) return note;
  TCarryNote& note = FCarryNotes.emplace_back();
  note.Act = &aAct;
  return note;
}

[[gnu::always_inline]] inline void TTaxWiseIncome::CarryUpdatedBalances(TRetireValuesMonthlyMonies& aMonths, TRetireAccount& aAct, int aIndex) {
  const int count = std::min(FUpdatedBalances.Count(), aMonths.Count() - aIndex - 1);
  if (count > 0) {
    // The account's note found inline: every take of the fills carries,
    // and only an account's first take in the year adds its note.
    TCarryNote* found = nullptr;
    for (TCarryNote& known : FCarryNotes)
      if (known.Act == &aAct) {
        found = &known;
        break;
      }
    TCarryNote& note = found ? *found : CarryNoteOf(aAct);
    const TRetireUpdatedBalance* updated = FUpdatedBalances.Data();
    // The months of the year come first and have their entries noted; a
    // carry past the year's end finds each entry as it goes.
    const int first = aIndex + 1 - FCarryFirst;
    const int inYear = first >= 0 ? std::clamp(FCarryMonths - first, 0, count) : 0;
    const int end = first + inYear;
    if (inYear > 0 && (first < note.MadeFrom || end > note.MadeTo)) {
      for (int k = 0; k < inYear; ++k) {
        TRetireAccountIncome*& entry = note.Entries[static_cast<size_t>(first + k)];
        if (!entry) {
          entry = &EntryForCarry(*aMonths[aIndex + 1 + k], aAct);
          note.Balances[static_cast<size_t>(first + k)] = entry->BalancePlace();
        }
      }
      // The months noted stay one run of months: joined when the two meet,
      // else the new one alone (the others keep their entries, looked at
      // again when carried into).
      if (note.MadeFrom < note.MadeTo && first <= note.MadeTo && note.MadeFrom <= end) {
        note.MadeFrom = std::min(note.MadeFrom, first);
        note.MadeTo = std::max(note.MadeTo, end);
      } else {
        note.MadeFrom = first;
        note.MadeTo = end;
      }
    }
    if (inYear > 0) {
      TRetireAccountIncome* const* entries = note.Entries.data() + first;
      for (int k = 0; k < inYear; ++k) entries[k]->SetBalance(updated[k].Balance);
    }
    for (int k = inYear; k < count; ++k) EntryForCarry(*aMonths[aIndex + 1 + k], aAct).SetBalance(updated[k].Balance);
  }
  FUpdatedBalances.Clear();
}

[[gnu::always_inline]] inline void TTaxWiseIncome::NoteCarryTargets(const TRetireAccount& aAct, int aIndex) {
  // The months [MadeFrom, MadeTo) have their entries noted, and a take's
  // k-th later balance goes to month first + k: a take whose later rows
  // all fall in the noted months from the month after on would have the
  // fill write each into its entry, and note nothing new.
  const int first = aIndex + 1 - FCarryFirst;
  for (const TCarryNote& note : FCarryNotes)
    if (note.Act == &aAct) {
      if (note.MadeFrom <= first && first < note.MadeTo)
        FUpdatedBalances.WriteTo(note.Balances.data() + first, note.MadeTo - first);
      return;
    }
}

TRetireAccountIncome& TTaxWiseIncome::EntryForCarry(TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAct) {
  // As UpdateBalance finds or makes it. Entries are only added to during
  // the year, so the account's first entry stays its first.
  TRetireAccountIncomes& entries = aPeriod.MonthAccounts();
  TRetireAccountIncome* entry = entries.ByAccountInline(&aAct);
  return entry ? *entry : *entries.Add(&aAct);
}

void TTaxWiseIncome::StartCarries(const TAnnualTaxationItem& aItem) {
  FCarryFirst = aItem.StartIdx();
  FCarryMonths = std::min(aItem.EndIdx() - aItem.StartIdx() + 1, kCarryMonths);
  FCarryNotes.clear();
}


bool TTaxWiseIncome::AllowsInBracket(TRetireSavingValues& aValues, int aYear, TRetireAccount& aAct,
                                     double aBracket) {
  // The answer depends on the year, the account and the bracket alone, and
  // a bracket pass asks it again for every month it fills: the answer noted
  // is read here, the rest kept apart.
  // Most fills of a pass ask the account the fill before asked.
  if (&aAct == FLastAllowAct && aYear == FAllowYear && aBracket == FAllowBracket) return FLastAllows;
  const int runIndex = aAct.ActIndex();
  if (aYear == FAllowYear && aBracket == FAllowBracket && runIndex >= 0 &&
      runIndex < static_cast<int>(FAllows.size())) {
    const TKnownAllow& known = FAllows[static_cast<size_t>(runIndex)];
    if (known.Round == FAllowRound && known.Act == &aAct) {
      FLastAllowAct = &aAct;
      FLastAllows = known.Allows;
      return known.Allows;
    }
  }
  return NoteAllowsInBracket(aValues, aYear, aAct, aBracket);
}

bool TTaxWiseIncome::NoteAllowsInBracket(TRetireSavingValues& aValues, int aYear, TRetireAccount& aAct,
                                         double aBracket) {
  if (aYear != FAllowYear || aBracket != FAllowBracket) {
    FAllowYear = aYear;
    FAllowBracket = aBracket;
    // The answers of the year and bracket before stop counting at once.
    if (++FAllowRound == 0) {
      for (TKnownAllow& known : FAllows) known = TKnownAllow{};
      FAllowRound = 1;
    }
  }
  const int runIndex = aAct.ActIndex();
  FLastAllowAct = &aAct;
  if (runIndex < 0 || runIndex >= static_cast<int>(FAllows.size()))
    return FLastAllows = AllowRetireTaxBracketDist(aValues, aYear, aAct, aBracket);
  TKnownAllow& known = FAllows[static_cast<size_t>(runIndex)];
  known.Allows = AllowRetireTaxBracketDist(aValues, aYear, aAct, aBracket);
  known.Act = &aAct;
  known.Round = FAllowRound;
  FLastAllows = known.Allows;
  return known.Allows;
}

TRetireAccountRequestType TTaxWiseIncome::FirstFillType(TRetireSavingValues& aValues,
                                                        const TRetireValuesTimePeriod& aPeriod) {
  // FirstReRequestType. The passes of a year only take from the accounts'
  // required money (the year's amounts are set as they calculate and in
  // their first month of the year), so once no account holds any, none does
  // for the rest of the year's passes.
  return FirstReRequestTypeNoting(aValues, aPeriod, FInheritedActs, FReRequestActs, FNoRMDMoneyLeft);
}

void TTaxWiseIncome::NoteFillRules(TRetireSavingValues& aValues, const TAnnualTaxationItem& aItem) {
  // The settings a fill reads hold for the run, the tax factor's start for
  // the year: noted once a year rather than at every month each pass fills.
  const TRetireActDistMgr& dist = aValues.DistMgr();
  FFill.Months = &aValues.MonthlyValues();
  FFill.High = dist.HighRequestType();
  FFill.Mode = aValues.RetireCalcs().GetTaxWiseDistMode();
  FFill.Passes = dist.AllowAccessToRestricedTaxFunds() ? 2 : 1;
  FFill.UseFactor = aItem.YearNo() >= FModel->TaxFactorYear() && FModel->TaxFactorRate() != rtfr100 &&
                    FModel->AdjustDistThresholdWithFactor();
  FFill.Factor = FFill.UseFactor ? FModel->TaxFactorRatePercentInverse() : 1;
}

Currency TTaxWiseIncome::FillShortfall(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem,
                                       TShortfallBracket* aBracket, int aIndex, Currency aShortfall) {
  // Every type a fill books (the fund's required money, the re-requests'
  // types up to the unrestricted need) is one the month's shortfall counts.
  static_assert(rartRequired < rartTransfer && rartRMDRequirements < rartTransfer &&
                rartRestrictedNeed < rartTransfer && rartUnrestrictedNeed < rartTransfer &&
                rartUnrestrictedNeed < rartGuaranteedAdj);
  TRetireValuesMonthlyMonies& months = *FFill.Months;
  TRetireValuesTimePeriod& period = *months[aIndex];
  const TDateTime date = period.Date();
  Currency need = aShortfall;
  // The bracket's rounded after-tax shortfall only where it may be the less.
  if (aBracket && !aBracket->AfterTaxShortfallCovers(need)) need = std::min(aBracket->AfterTaxShortfall(), need);
  const TRetireAccountRequestType first = FirstFillType(aValues, period);
  const TRetireAccountRequestType high = FFill.High;
  const int mode = FFill.Mode;
  const int passes = FFill.Passes;
  Currency booked;
  // The rate a bracket's test is asked at is the bracket's for the whole
  // fill; without a bracket it is the year's marginal one, which moves as
  // the fill books.
  const double bracketTested = !aBracket         ? 0
                               : FFill.UseFactor ? RoundToDecimals(aBracket->Bracket() * FFill.Factor, 2)
                                                 : aBracket->Bracket();
  for (int t = first; t <= high; ++t) {
    const auto type = static_cast<TRetireAccountRequestType>(t);
    for (int pass = 0; pass < passes; ++pass) {
      if (type == rartRestrictedNeed && FSideFund->HasDepositsForDate(date) && need > Currency()) {
        Currency balance;
        const Currency taken = FSideFund->WithdrawFromCurrYearDeposits(balance, need, date);
        if (taken > Currency()) {
          Currency excess;
          booked += BookTaxedIncome(rartRequired, aItem, excess, need, aBracket, period, 0, taken, *FSideFund);
          SyncSideFundBalances(aValues, date);
        }
        if (need <= kTenCents) return booked;
      }
      unsigned char* spent = FSpent.data();
      for (TRetireAccount* act : FReRequestActs) {
        // An account that provably pays nothing is not asked; asked for an
        // untaxed amount above the stop it would only be passed over. So
        // would the side fund on a date it holds nothing on (it answers
        // with what it holds, no more than nothing).
        const bool spentBefore = *spent++ != 0;
        if (spentBefore && need > kTenCents) continue;
        bool paysNothing;
        if (act == FSideFund) {
          // The fund's class answers both questions itself (final): it may
          // always be asked, and it is never taxed. Walked past in nearly
          // every fill, so asked here without the two virtual calls.
          paysNothing = !FSideFund->MayPayOnReRequest();
          if (need > kTenCents && (paysNothing || SideFundHoldsNothing(date, aIndex)) && !FSideFund->IsTaxable())
            continue;
        } else {
          paysNothing = !act->MayPayOnReRequestNow();
          if (need > kTenCents && paysNothing && !act->IsTaxable()) {
            // One that pays from its rows and finds them spent stays so
            // through the year's fills (see FSpent).
            if (act->ReRequestPayingRows()) spent[-1] = 1;
            continue;
          }
        }
        // DateInRange, read inline from the rows' bounds.
        const TActRetireMonths& rows = act->MonthlyValues();
        if (date < FStarts.Of(*act) || rows.IsEmpty() || !(rows.FirstRowDate() <= date && date <= rows.Last().Date()))
          continue;
        if (pass == 0 && (mode != 2 || (act->TaxDistModel() != rtdmAllTiers && act->PayoutAsNeeded()))) {
          const double tested = aBracket ? bracketTested : aItem.MarginalBracket();
          if (!AllowsInBracket(aValues, aItem.Year(), *act, tested)) continue;
        }
        if (type == rartRMDRequirements &&
            (act == FSideFund || !(FStarts.Of(*act) < date) || !act->HasRMDMoney()))
          continue;
        Currency gross, paid;
        bool again = true;
        for (int round = 0; again && round < kMaxRequestRounds; ++round) {
          double p = 0;
          again = false;
          if (act->IsTaxable()) {
            const bool capGains = act->TaxModel() == aitmCapitalGains;
            double rate;
            Currency room;
            if (capGains) {
              rate = FCapGainsRate;
              if (aBracket) room = aBracket->PreTaxShortfall();
            } else if (aBracket) {
              rate = aBracket->EffectiveBracket();
              room = aBracket->PreTaxShortfall();
            } else {
              const TRetireTaxCalc& calc = std::as_const(aItem).TaxCalc();
              rate = calc.GetEffecitveMarginalTaxBracket(aItem.GrossBracketIncome(), room).ToDouble();
            }
            gross = GrossUp(*act, p, need, rate, date);
            if (aBracket) {
              gross = std::min(gross, aBracket->PreTaxShortfall());
            } else if (!capGains) {
              again = room < gross;
              gross = std::min(gross, room);
            }
          } else {
            gross = need;
          }
          Currency balance;
          if (paysNothing && gross >= Currency()) {
            paid = Currency();
          } else {
            NoteCarryTargets(*act, aIndex);
            paid = act->ReRequestFunds(type, date, gross, p, balance, FUpdatedBalances);
            FUpdatedBalances.ForgetTargets();
          }
          if (paid > Currency()) {
            Currency excess;
            // The booking reads the balance of the row the take has just
            // found, the row of the date: read here inline, in place of its
            // call. A row found of the date lies within the rows' dates (they
            // are in date order, the first's kept with them), so the booking
            // would read that row too: EarlierMonthBalance's first answer, and
            // the last row's balance where that row is the last.
            const TActRetireMonth* found = act->MonthlyValues().FoundRowOf(date);
            const Currency rowBalance = found ? found->Balance() : Currency();
            booked += BookTaxedIncome(type, aItem, excess, need, aBracket, period, p, paid, *act,
                                      found ? &rowBalance : nullptr);
            TDateTime unused = -1;
            DepositExcess(*act, type, excess, date, unused);
          } else {
            again = false;
          }
          if (need <= Currency()) again = false;
          if (FUpdatedBalances.Count() > 0) CarryUpdatedBalances(months, *act, aIndex);
        }
        if (gross - paid <= kTenCents) return booked;
      }
    }
  }
  return booked;
}

Currency TTaxWiseIncome::BookTaxedIncome(TRetireAccountRequestType aRequestType, TAnnualTaxationItem& aItem,
                                         Currency& aExcess, Currency& aNeed, TShortfallBracket* aBracket,
                                         TRetireValuesTimePeriod& aPeriod, double aPercentTaxable,
                                         Currency aAmount, TRetireAccount& aAccount, const Currency* aRowBalance) {
  const Currency booked = BookPayment(aRequestType, aItem, aExcess, aNeed, aBracket, aPeriod, aPercentTaxable,
                                      aAmount, aAccount, false, false, aRowBalance);
  FYearEntries.NoteBooked(aAccount);
  return booked;
}

Currency TTaxWiseIncome::BookScheduledIncome(TAnnualTaxationItem& aItem, Currency& aNeed,
                                             TRetireValuesTimePeriod& aPeriod, double aPercentTaxable,
                                             Currency aAmount, TRetireAccount& aAccount, bool aFirstTaxes,
                                             bool aFreshEntry, TPaymentRoundings& aKept) {
  Currency excess;
  BookPayment(rartRequired, aItem, excess, aNeed, nullptr, aPeriod, aPercentTaxable, aAmount, aAccount, aFirstTaxes,
              aFreshEntry, nullptr, &aKept);
  return excess;
}

Currency TTaxWiseIncome::BookPayment(TRetireAccountRequestType aRequestType, TAnnualTaxationItem& aItem,
                                     Currency& aExcess, Currency& aNeed, TShortfallBracket* aBracket,
                                     TRetireValuesTimePeriod& aPeriod, double aPercentTaxable, Currency aAmount,
                                     TRetireAccount& aAccount, bool aFirstTaxes, bool aFreshEntry,
                                     const Currency* aRowBalance, TPaymentRoundings* aKept) {
  aExcess = Currency();
  if (aAmount == Currency()) {
    BookNothing(aRequestType, aNeed, aPeriod, aAccount);
    return Currency();
  }
  // Taxed straight into the year's payments, where the lines stay: the
  // entry and the account taxes read them there.
  TYearPayments& payments = aItem.Payments();
  TPaymentTiers& paymentTiers = payments.NextTiers();
  // A steady payer splits the same amount at the same share again: its kept
  // split is the rounding Cents makes of the same product.
  const Currency taxable = aPercentTaxable <= 0   ? Currency()
                          : aPercentTaxable >= 1 ? aAmount
                          : aKept                ? aKept->TaxedPart.Of(aAmount, aPercentTaxable)
                                                 : Cents(aPercentTaxable * aAmount.ToDouble());
  const Currency nonTaxable = aAmount - taxable;
  Currency afterTax, afterTaxUsed, nonTaxUsed;
  // Something paid has a taxed or an untaxed part (their sum is the amount).
  aItem.BookTaxInline(aAccount, afterTax, paymentTiers, FCapGainsRate, nonTaxable, taxable, aBracket, aKept);
  if (aRequestType == rartTransfer) {
    aExcess = afterTax + nonTaxable;
    afterTaxUsed = afterTax;
    nonTaxUsed = nonTaxable;
  } else {
    afterTaxUsed = std::min(afterTax, std::max(aNeed, Currency()));
    aNeed -= afterTax;
    nonTaxUsed = std::min(nonTaxable, std::max(aNeed, Currency()));
    aNeed -= nonTaxable;
    aExcess = (afterTax - afterTaxUsed) + (nonTaxable - nonTaxUsed);
    if (aExcess < kTenCents) [[likely]]
      aExcess = Currency();
    else
      aExcess = tax_detail::WholeCents(aExcess);
    if (FExcess == rheiIgnore && aExcess > Currency()) [[unlikely]] {
      aPeriod.AddIgnoredIncome(&aAccount, aExcess);
      aExcess = Currency();
    }
    aNeed = tax_detail::WholeCents(aNeed);
  }
  // Without a taxed part there are no tiers, and no tiers add nothing.
  const std::span<const TTaxBracketTier> tiers = paymentTiers.Lines();
  // The account has mostly just paid from its row of the month, its last:
  // that row's balance is the one BalanceForDate gives. An income with no
  // rows of either kind (a pension, Social Security) holds no balance.
  const TActRetireMonths& rows = aAccount.MonthlyValues();
  const TDateTime date = aPeriod.Date();
  Currency balance;
  if (aRowBalance) {
    balance = *aRowBalance;
  } else if (rows.IsEmpty()) {
    if (!aAccount.PreRetireValues().ItemizedValues().IsEmpty()) balance = aAccount.BalanceForDate(true, date);
  } else if (rows.Last().Date() == date && rows.FirstRowDate() <= date) {
    balance = rows.Last().Balance();
  } else {
    balance = EarlierMonthBalance(aAccount, rows, date);
  }
  const Currency altBalance = aAccount.IncomeBaseDeferred(date) ? aAccount.IncomeBaseForDate(date) : Currency();
  if (aFreshEntry)
    aPeriod.MonthAccounts().AddFreshPayment(&aAccount, aRequestType, aAmount, taxable, afterTaxUsed, nonTaxUsed, balance,
                                       altBalance, tiers);
  else
    aPeriod.MonthAccounts().AddPayment(&aAccount, aRequestType, aAmount, taxable, afterTaxUsed, nonTaxUsed, balance,
                                  altBalance, tiers);
  const int tiersFrom = paymentTiers.KeptCount();
  payments.AddWithTiersMade(&aAccount, aRequestType, aAmount, taxable, afterTaxUsed, nonTaxUsed, balance,
                            altBalance);
  // The month's account taxes read the lines where the year's payments
  // keep them, when first read: noted once the lines are kept.
  aPeriod.OwnActTaxes().NotePayment(paymentTiers, tiersFrom, paymentTiers.KeptCount(), &aAccount, nonTaxable,
                                    aFirstTaxes);
  // What the list's type totals took (AddPayment notes both parts).
  return afterTaxUsed + nonTaxUsed;
}

void TTaxWiseIncome::TaxTransfer(TRetireSavingValues& aValues, TTaxTransferMethods aMethods,
                                 TAnnualTaxationItem& aItem, TRetireAccount& aAct, int aIndex) {
  const int method = aAct.TaxTransferMethod();
  if (method < 0 || method > 7 || !(aMethods & TaxTransferMethodBit(method))) return;
  if (aAct.TaxTransferDisabled()) return;
  TRetireValuesTimePeriod& period = *aValues.MonthlyValues()[aIndex];
  const TDateTime date = period.Date();
  if (date < aAct.TaxTransferStartDate() || date > aAct.TaxTransferEndDate()) return;
  if (!dynamic_cast<ICashActDist*>(&aAct)) return;
  if (aAct._TaxTransferStartDate() < 0) {
    aAct.Set_TaxTransferStartDate(date);
    aAct.Set_TaxTransferStartYears(WholeYearsBetweenInclusive(Date(), date));
  }
  TRetireAccount* target = nullptr;
  for (TRetireAccount* act : FDistActs)
    if (act->ActKey() == aAct.TaxTransferTargetInternalName()) {
      target = act;
      break;
    }
  ITxDepostAct* deposits = target ? dynamic_cast<ITxDepostAct*>(target) : nullptr;
  if (!deposits) {
    // Reported once; the transfer stays off for the rest of the run.
    aAct.Errors().Add(rmtError, rmoNA, target ? kTargetNoDeposits : kTargetNotFound, aAct.ActName(false));
    aAct.SetTaxTransferDisabled(true);
    return;
  }
  Currency amount;
  if (!aAct.MonthlyValues().IsEmpty()) {
    if (method == rttmTaxBracketLimit) {
      amount = aItem.IncomeUnderBracket(aAct.TaxTransferBracket());
    } else {
      const Currency distributed = aItem.Payments().PreTaxPaidBy(&aAct);
      amount = TaxTransferDollarAmount(aAct, aAct._TaxTransferStartYears(),
                                       WholeYearsBetween(aAct._TaxTransferStartDate(), date), distributed);
    }
  }
  if (amount <= Currency()) return;
  double p = TaxableShareOn(aAct, date);
  Currency balance;
  FNoUpdates.Clear();
  const Currency paid = aAct.ReRequestFunds(rartTransfer, date, amount, p, balance, FNoUpdates);
  FNoUpdates.Clear();
  Currency net, none;
  BookTaxedIncome(rartTransfer, aItem, net, none, nullptr, period, p, paid, aAct);
  if (net > Currency()) deposits->TxDeposit(target, date, net);
  const TActRetireMonths& rows = target->MonthlyValues();
  if (!rows.IsEmpty()) period.MonthAccounts().UpdateBalance(target, rows.Items(rows.Count() - 1)->Balance());
  const Currency taxable = Cents(paid.ToDouble() * p);
  period.MonthAccounts().Transfers().AddWithdrawal(kTaxTransferSource, &aAct, date, target, paid, taxable);
  period.MonthAccounts().Transfers().AddDeposit(kTaxTransferSource, &aAct, date, target, paid, taxable, net);
}

bool TTaxWiseIncome::AllowRetireTaxBracketDist(TRetireSavingValues& aValues, int aYear, TRetireAccount& aAct,
                                               double aBracket) {
  TRetireActDistMgr& dist = aValues.DistMgr();
  if (dist.TaxWise.DistMethod() == twdcActType) {
    const int runIndex = aAct.ActIndex();
    if (runIndex >= 0 && runIndex < static_cast<int>(FCategories.size())) {
      const TActCategory& note = FCategories[static_cast<size_t>(runIndex)];
      if (note.Act == &aAct)
        return !note.HasOptions || dist.TaxWise.ActType.GetAllowsDist(aYear, note.Category, aBracket);
    }
    return dist.TaxWise.ActType.GetAllowsDist(aYear, aAct, aBracket);
  }
  return BracketAllowsDist(aAct.TaxDistModel(), aAct.TaxDistValue(), aBracket, FIncomeNeedBrackets);
}

void TTaxWiseIncome::SyncSideFundBalances(TRetireSavingValues& aValues, TDateTime aDate) {
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  const TActRetireMonths& rows = FSideFund->MonthlyValues();
  const int from = rows.IndexOfDate(aDate);
  if (from < 0) return;
  const int last = std::min(rows.Count(), months.Count());
  for (int i = from; i < last; ++i)
    if (TRetireAccountIncome* entry = months[i]->MonthAccounts().ByAccount(FSideFund)) {
      entry->SetBalance(rows.Items(i)->Balance());
      entry->SetAltBalance(rows.Items(i)->IncomeBase());
    }
}

void TTaxWiseIncome::SetShortfallTiers(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem) {
  TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
  Currency income = aItem.GrossBracketIncome();
  for (int i = aItem.StartIdx(); i <= aItem.EndIdx(); ++i) {
    TRetireValuesTimePeriod& period = *months[i];
    // The shortfall noted by the remaining-shortfall step, unless the month
    // was filled or booked into since.
    const TMonthShortfall& known = FYearShortfalls[static_cast<size_t>(i - aItem.StartIdx())];
    const Currency shortfall =
        known.Changed ? ShortfallOutsideBand(known.Need - period.MonthShortfallIncome()) : known.Shortfall;
    if (shortfall <= Currency()) continue;
    income += std::as_const(aItem).TaxCalc().GetMarginalIncomeTaxTiers(shortfall, income, period.ShortfallBrackets());
  }
}

}  // namespace kivu
