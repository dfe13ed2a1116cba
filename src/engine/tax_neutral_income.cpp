#include "engine/tax_neutral_income.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/month_balance.h"
#include "engine/person_months_fill.h"
#include "engine/plain_cash_months.h"
#include "engine/projection_act_kinds.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/side_fund_rows.h"
#include "model/accounts/plain_growth_months_grow.h"
#include "model/accounts/retire_account_may_pay.h"
#include "model/accounts/steady_pay_months_pay.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/retire_need_base.h"
#include "model/person/retire_person_base.h"
#include "shared/diag_logger.h"

namespace kivu {

void SortRetireActs(TRetireAccounts& aActs) {
  // Reversed first, then stably by kind: within a kind the reverse of the
  // given order, the same for the same input.
  aActs.Reverse();
  aActs.StableSortByKey([](const TRetireAccount& aAct) { return ScheduledOrderRank(aAct); });
}

int AccountOwnerIndex(const TRetireAccount& aAct) {
  const TRetirePersonBase* person = aAct.HasPerson() ? aAct.Person() : nullptr;
  return person ? static_cast<int>(person->ClientSpouse()) : 0;
}

void TTaxNeutralIncome::EmptyLists() {
  FDistActs.Clear();
  FDistSlots.clear();
  FReRequestActs.Clear();
  FProportional.clear();
  FUpdatedBalances.Clear();
  FAdjBalances.Clear();
  FYearFirst = -1;
}

void TTaxNeutralIncome::Prepare(TRetireSavingValues& aValues) {
  TRetireCalcs& calcs = aValues.RetireCalcs();
  TRetireActDistMgr& dist = aValues.DistMgr();
  FSideFund = &aValues.SideFundAct();
  FExcess = aValues.Settings().HandleExcessIncome();
  FHighType = dist.HighRequestType();
  FHighCS = calcs.HighCS();
  FEven = aValues.EvenDistributions();
  FInheritedActs = calcs.SavingsActs().HasInheritedActs();

  for (TRetireAccount* act : aValues.Accounts())
    if (act->IsStandalone()) act->Calculate();

  aValues.GetAccounts(FDistActs, [](const TRetireAccount& aAct) { return aAct.ActHasDist(); });
  SortRetireActs(FDistActs);
  FOwners.Build(FDistActs);
  for (TRetireAccount* act : FDistActs)
    if (act->Dirty()) act->Calculate();
  FStarts.Build(FDistActs);
  FDistSlots.clear();
  const TRetireActMgr& runMgr = calcs.ActMgr();
  for (TRetireAccount* act : FDistActs) {
    const int owner = std::min(FOwners.Of(*act), FHighCS);
    TCashValueAccount* cash = FCashKinds.CashValueOf(*act);
    const bool inRun = RunHoldsManager(*act, runMgr);
    FDistSlots.push_back({act, &FMonths[static_cast<size_t>(owner)], FStarts.Of(*act),
                          std::numeric_limits<TDateTime>::quiet_NaN(), inRun ? cash : nullptr, nullptr});
    FDistSlots.back().StartsDoneFrom = act->MonthStartsDoneFrom();
    if (!inRun) continue;
    if (!cash) FDistSlots.back().Plain = act->PlainGrowthMonths();
    FDistSlots.back().Steady = act->SteadyPayMonths();
  }

  FApartNumbers = TActSlotIndex::ApartNumbersOf(FDistSlots, [](const TDistSlot& aSlot) { return aSlot.Act; });
  FSlotFlows.assign(FDistSlots.size(), TEntryYearFlows{});
  FSideSlot = -1;
  for (size_t k = 0; k < FDistSlots.size(); ++k) {
    FSlotFlows[k].Account = FDistSlots[k].Act;
    if (FDistSlots[k].Act == FSideFund) FSideSlot = static_cast<int>(k);
  }
  FYearFirst = -1;

  aValues.GetAccounts(FReRequestActs, [](const TRetireAccount& aAct) {
    return aAct.ActHasDist() && const_cast<TRetireAccount&>(aAct).AllowReRequest();
  });
  dist.TaxNeutral.SortRetireActs(FReRequestActs);

  FPostRetOrder = calcs.Advanced() && dist.TaxNeutral.GetHasPostRetirementSortOrder(calcs.FirstRetireYear());
  const TRetireNeedBase* model = aValues.ActiveIncomeModel();
  FHasExpenses = model && model->CustomExpenses().HasActiveExpenses();
}

void TTaxNeutralIncome::CalcTaxNeutralIncome(TRetireSavingValues& aValues) {
  if (IsLoggingOn()) DiagLogger().Send("CalcTaxNeutralIncome");
  try {
    Prepare(aValues);
    NoteReRequestStarts();
    TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
    FPeriods = &months;
    for (int cs = 0; cs <= FHighCS; ++cs)
      FPersons[static_cast<size_t>(cs)] = &aValues.RetireCalcs().Persons(cs);
    bool first = true;
    for (const TRetireYearIndex& year : months.AnnualIndexes()) {
      FSideFund->ClearCurrYearDeposits();
      for (int i = year.StartIdx(); i <= year.EndIdx(); ++i) {
        if (i == std::max(year.StartIdx(), 1)) StartYearFlows(i);
        RunMonth(aValues, i, first);
        first = false;
      }
      // A month's run changes only itself and the months after it.
      if (FMonthsDone) {
        TellYearFlows(year.EndIdx());
        FMonthsDone->MonthsDone(year.EndIdx());
      }
    }
    // The run changed rows in place; their totals are worked out when asked.
    for (TRetireAccount* act : FDistActs) act->MonthlyValues().ForgetTotals();
  } catch (...) {
    EmptyLists();
    throw;
  }
}

void TTaxNeutralIncome::NoteReRequestStarts() {
  FReActs.clear();
  FReSlots.clear();
  for (TRetireAccount* act : FReRequestActs) {
    FReActs.push_back({act, act->ReRequestPayingRows(), FStarts.Of(*act), FCashKinds.CashValueOf(*act)});
    int slot = -1;
    for (size_t k = 0; k < FDistSlots.size() && slot < 0; ++k)
      if (FDistSlots[k].Act == act) slot = static_cast<int>(k);
    // Not paying in the scheduled pass: the year's sums would miss it.
    if (slot < 0) FYearOwnFlows = false;
    FReSlots.push_back(slot);
  }
}

void TTaxNeutralIncome::StartYearFlows(int aIndex) {
  for (TEntryYearFlows& flows : FSlotFlows) flows.Clear();
  FNoSlotFlows.Clear();
  FYearFirst = aIndex;
  // A slot a bit: more slots than bits keep no sums.
  FYearOwnFlows = FDistSlots.size() <= 64 && std::find(FReSlots.begin(), FReSlots.end(), -1) == FReSlots.end();
}

void TTaxNeutralIncome::TellYearFlows(int aLastIndex) {
  const int first = FYearFirst;
  FYearFirst = -1;
  if (first < 0 || !FYearOwnFlows) return;
  // The scheduled pass books a slot in the months from its start to its
  // last request date (the side fund in all): a slot whose dates fall
  // within the year books in some of its months only, and the months'
  // lists differ. An end not noted yet was never asked for, the slot's
  // start lying after every month so far.
  const TDateTime firstDate = (*FPeriods)[first]->Date();
  const TDateTime lastDate = (*FPeriods)[aLastIndex]->Date();
  std::uint64_t used = 0;
  for (size_t k = 0; k < FDistSlots.size(); ++k) {
    const TDistSlot& slot = FDistSlots[k];
    if (slot.Act != FSideFund) {
      // An end not noted (not a number) fails the test of the first date.
      if (!(slot.Start <= lastDate && firstDate <= slot.End)) continue;
      if (!(slot.Start <= firstDate && lastDate <= slot.End)) return;
    }
    used |= std::uint64_t{1} << k;
    // The scheduled pass booked the required type for every slot it booked.
    FSlotFlows[k].Present |= 1u << rartRequired;
  }
  FMonthsDone->YearFlowsBooked(first, aLastIndex, FSlotFlows, used);
}

void FillPersonMonths(const TRetireValuesMonthlyMonies& aPeriods, const std::array<TRetirePersonBase*, 2>& aPersons,
                      int aIndex, int aHighCS, std::array<TRetireMonthPersonInfo, 2>& aMonths) {
  FillPersonMonthsInRun(aPeriods, aPersons, aIndex, aHighCS, aMonths);
}

TRetireAccountRequestType FirstReRequestType(TRetireSavingValues& aValues, const TRetireValuesTimePeriod& aPeriod,
                                             bool aInheritedActs, const TRetireAccounts& aReRequestActs) {
  if (aInheritedActs) return rartRMDRequirements;
  return RMDRequiredIn(aValues, aPeriod) && aReRequestActs.AnyHasRMDMoney() ? rartRMDRequirements
                                                                            : rartRestrictedNeed;
}

bool RMDRequiredIn(TRetireSavingValues& aValues, const TRetireValuesTimePeriod& aPeriod) {
  return aPeriod.GetRMDRequired(csClient) || (aValues.RetireCalcs().HasSpouse() && aPeriod.GetRMDRequired(csSpouse));
}

void ReturnYearsSideFundDeposits(TRetireSideFundAct& aSideFund, TRetireValuesTimePeriod& aPeriod,
                                 TSideFundActAdjBalances& aAdjBalances) {
  // The year's held excess goes back to where it came from, as income the
  // household did not use.
  aAdjBalances.Clear();
  aSideFund.RemoveCurrYearDeposits(aAdjBalances);
  if (aAdjBalances.IsEmpty()) return;
  aPeriod.MonthAccounts().UpdateBalance(&aSideFund, Currency());
  for (const TSideFundActAdjBalance* back : aAdjBalances) aPeriod.AddIgnoredIncome(back->Act(), back->Balance());
}

void TTaxNeutralIncome::FillMonthRecords(int aIndex) {
  FillPersonMonthsInRun(*FPeriods, FPersons, aIndex, FHighCS, FMonths);
}

// Inline in the month loop, which books every paying account every month.
[[gnu::always_inline]] inline Currency TTaxNeutralIncome::BookIncome(TRetireAccountRequestType aRequestType,
                                                                     TRetireAccount& aAct, Currency aAmount,
                                                                     Currency& aNeed, TRetireValuesTimePeriod& aPeriod,
                                                                     TEntryYearFlows& aFlows, bool aFresh) {
  const TDateTime date = aPeriod.Date();
  const Currency afterTax = std::min(aAmount, std::max(aNeed, Currency()));
  const Currency before = aNeed;
  aNeed -= aAmount;
  if (aNeed < Currency() && FExcess == rheiIgnore) {
    aPeriod.AddIgnoredIncome(&aAct, -aNeed);
    aNeed = Currency();
  }
  const Currency balance = MonthBalance(aAct, date);
  const Currency altBalance = aAct.IncomeBaseDeferred(date) ? aAct.IncomeBaseForDate(date) : Currency();
  if (aFresh)
    aPeriod.MonthAccounts().AddFreshUntaxed(&aAct, aRequestType, aAmount, afterTax, balance, altBalance);
  else
    aPeriod.MonthAccounts().AddUntaxed(&aAct, aRequestType, aAmount, afterTax, balance, altBalance);
  aFlows.Add(aRequestType, {aAmount, Currency(), afterTax, Currency()});
  // The part of this payment beyond the need that was left before it.
  const Currency excess = -aNeed - std::max(-before, Currency());
  if (excess > Currency() && FExcess != rheiIgnore) FSideFund->AddDeposit(&aAct, aRequestType, excess, date);
  return afterTax;
}

namespace {

// The scheduled pass's booking of balances: fresh where the month's list
// takes it, as AddBalances would book it.
[[gnu::always_inline]] inline void BookBalancesOf(TRetireAccountIncomes& aEntries, TRetireAccount& aAct,
                                                  Currency aBalance, Currency aAltBalance, bool aFresh) {
  if (aFresh)
    aEntries.AddFreshBalances(&aAct, rartRequired, aBalance, aAltBalance);
  else
    aEntries.AddBalances(&aAct, rartRequired, aBalance, aAltBalance);
}

}  // namespace

[[gnu::always_inline]] inline void TTaxNeutralIncome::BookNothing(TRetireAccount& aAct, TRetireValuesTimePeriod& aPeriod,
                                                                  bool aFresh) {
  const TDateTime date = aPeriod.Date();
  const Currency balance = MonthBalance(aAct, date);
  const Currency altBalance = aAct.IncomeBaseDeferred(date) ? aAct.IncomeBaseForDate(date) : Currency();
  BookBalancesOf(aPeriod.MonthAccounts(), aAct, balance, altBalance, aFresh);
}

[[gnu::always_inline]] inline void TTaxNeutralIncome::BookGrownNothing(TRetireAccount& aAct,
                                                                       const TActRetireMonth& aRow,
                                                                       TRetireValuesTimePeriod& aPeriod, bool aFresh) {
  // The grown row is the account's last, of the month's date.
  const TDateTime date = aPeriod.Date();
  const Currency altBalance = aAct.IncomeBaseDeferred(date) ? aAct.IncomeBaseForDate(date) : Currency();
  BookBalancesOf(aPeriod.MonthAccounts(), aAct, aRow.Balance(), altBalance, aFresh);
}

// Inline in the month loop: most months bring no required money, and the
// question then costs less than the call.
[[gnu::always_inline]] inline bool TTaxNeutralIncome::RMDMoneyMayCome(bool aFirstOfRun, int aMonth,
                                                                      TDateTime aDate) const {
  if (aFirstOfRun || aMonth == 1 || aDate >= FNextStart) return true;
  // The client's record and, with a spouse (FHighCS 1), the spouse's.
  const auto changed = [this](size_t aCS) {
    const TRetireMonthPersonInfo& month = FMonths[aCS];
    const TMonthStates& last = FLastStates[aCS];
    return !(month.RetirementStatus == last.Retirement) || month.LivingStatus != last.Living;
  };
  return changed(0) || (FHighCS > 0 && changed(1));
}

// The scheduled pass of RunMonth, one copy inline for a month list that
// takes fresh bookings and one for any other, so that no booking asks which.
template <bool aFresh>
[[gnu::always_inline]] inline Currency TTaxNeutralIncome::ScheduledPass(TRetireValuesTimePeriod& aPeriod,
                                                                        Currency& aNeed) {
  const TDateTime date = aPeriod.Date();
  Currency booked;
  TEntryYearFlows* flows = FSlotFlows.data();
  TDistSlot* const end = FDistSlots.data() + FDistSlots.size();
  for (TDistSlot* it = FDistSlots.data(); it != end; ++it) {
    TDistSlot& slot = *it;
    TEntryYearFlows& slotFlows = *flows++;
    TRetireAccount* act = slot.Act;
    // A grown slot was started and within its request end when it grew.
    if (slot.Grown) {
      if (aNeed < Currency() && FExcess == rheiIgnore) {
        booked += BookIncome(rartRequired, *act, Currency(), aNeed, aPeriod, slotFlows, aFresh);
        continue;
      }
      if constexpr (!aFresh) {
        BookGrownNothing(*act, *slot.Grown, aPeriod, false);
        continue;
      }
      // The grown slots from here on, booked one after another (the
      // savings accounts come last in the scheduled order): between them
      // nothing else books into the list, and the need stays as it is.
      TRetireAccountIncomes::TFreshBalancesRun run(aPeriod.MonthAccounts());
      for (TDistSlot* grown = it;;) {
        TRetireAccount& grownAct = *grown->Act;
        if (grownAct.IncomeBaseDeferred(date)) [[unlikely]] {
          run.Close();
          BookGrownNothing(grownAct, *grown->Grown, aPeriod, true);
          run.Reopen();
        } else if (const Currency balance = grown->Grown->Balance(); !run.Add(&grownAct, balance)) [[unlikely]] {
          run.Close();
          aPeriod.MonthAccounts().AddFreshBalances(&grownAct, rartRequired, balance, Currency());
          run.Reopen();
        }
        if (it + 1 == end || !it[1].Grown) break;
        grown = ++it;
        ++flows;
      }
      run.Close();
      continue;
    }
    // Within the slot's dates once its end is noted; the first month asked
    // notes it.
    if (act != FSideFund && !(slot.Start <= date && date <= slot.End)) {
      if (!(slot.Start <= date) || !std::isnan(slot.End)) continue;
      slot.End = act->DistRequestEndDate();
      if (!(date <= slot.End)) continue;
    }
    double percentTaxable = 0;
    Currency amount;
    if (!(slot.Steady && slot.Steady->PayInRun(*slot.Record, amount, percentTaxable)))
      amount = act->RequestFunds(*slot.Record, percentTaxable);
    // Most accounts pay nothing in most months: such a payment only books
    // the account's balances (it moves no need and leaves no excess),
    // unless an ignored excess is still to be noted against it.
    // Every slot booked here has the required type (TellYearFlows notes it).
    if (amount == Currency() && !(aNeed < Currency() && FExcess == rheiIgnore))
      BookNothing(*act, aPeriod, aFresh);
    else
      booked += BookIncome(rartRequired, *act, amount, aNeed, aPeriod, slotFlows, aFresh);
  }
  return booked;
}

void TTaxNeutralIncome::RunMonth(TRetireSavingValues& aValues, int aIndex, bool aFirstOfRun) {
  TRetireValuesTimePeriod& period = *(*FPeriods)[aIndex];
  const TDateTime date = period.Date();
  FillMonthRecords(aIndex);
  if (RMDMoneyMayCome(aFirstOfRun, period.Month(), date)) NoteRMDMoneyMayCome(aFirstOfRun, period.Month(), date);
  if (FHasExpenses)
    if (const TRetireNeedBase* model = aValues.ActiveIncomeModel())
      model->CustomExpenses().ExpensesForDates(period, period.CustomExpenses());
  const bool december = period.Month() == 12;
  // A plain month is grown, and its request of nothing answered, only in a
  // month the scheduled pass below asks the account (up to the request end
  // it noted, from the account's first month of the run on): nothing the
  // months started or the requests before it read the row's taxed share.
  // Only a slot with Cash or Plain ever holds a grown row, and only from its
  // start on (the months come in order): any other slot's stays null as the
  // set-up made it.
  for (TDistSlot& slot : FDistSlots) {
    if (!(slot.Start <= date)) continue;
    if (slot.Cash) {
      TActRetireMonth* grown = nullptr;
      // Grown still holds the slot's month before: written every month
      // from the start on, and the account started no month of its own
      // while it was grown.
      if (date <= slot.End)
        grown = GrowPlainCashMonth(*slot.Cash, *slot.Record, december, slot.Grown != nullptr);
      slot.Grown = grown;
      if (grown) continue;
    } else if (slot.Plain) {
      TActRetireMonth* grown = nullptr;
      if (date <= slot.End) grown = slot.Plain->GrowInRun(*slot.Record, slot.Record->MonthFactorPlace);
      slot.Grown = grown;
      if (grown) {
        slot.Plain->Answer(*grown);
        continue;
      }
    }
    if (date < slot.StartsDoneFrom) slot.Act->InitMonth(*slot.Record);
  }

  // Scheduled incomes, 0 included: every paying account has an entry with
  // its balance in every month it pays in.
  const Currency totalNeed = period.TotalNeed();
  Currency need = totalNeed;
  // The month's entries are made by the bookings below, in the slots' order.
  const bool noEntriesBefore = period.MonthAccounts().Count() == 0;
  if (!noEntriesBefore) FYearOwnFlows = false;
  // Each slot's account, booked here at most once and by nothing else in
  // the pass (BookIncome books the slot's own account, the side fund's
  // deposits go to its rows), makes its entry fresh in a list that held none.
  // The after-tax amounts the pass books.
  const Currency booked = period.MonthAccounts().TakesFreshBookings(FApartNumbers) ? ScheduledPass<true>(period, need)
                                                                               : ScheduledPass<false>(period, need);
  if (need < Currency() && FExcess != rheiIgnore) period.AddBalanceToAct(FSideFund, -need);

  if (FPostRetOrder && (period.Month() == 1 || aFirstOfRun)) {
    aValues.DistMgr().TaxNeutral.SortRetireActs(period.Year(), FReRequestActs);
    NoteReRequestStarts();
  }

  // The month's after-tax income less transfers: in a month whose list
  // held no entry before the pass, the pass's own bookings (BookIncome, of
  // the required type) are all of it, their after-tax amounts the very
  // sums the list keeps of them.
  Currency income = booked;
  const Currency shortfall =
      noEntriesBefore ? ShortfallOutsideBand(totalNeed - income) : period.ShortfallOfNeed(totalNeed, income);
  need = totalNeed - income;
  if (shortfall > Currency()) ReRequestPasses(aValues, aIndex, need);

  if (period.Month() == 12) {
    for (size_t k = 0; k < FDistSlots.size(); ++k) {
      const TDistSlot& slot = FDistSlots[k];
      TRetireAccount* act = slot.Act;
      if (!(slot.Start < date) || !act->HasRMDMoney()) continue;
      const Currency amount = act->GetEOYRMDDist(date);
      if (amount > Currency()) BookIncome(rartRMDRequirements, *act, amount, need, period, FSlotFlows[k]);
    }
    if (FExcess == rheiSideFundForYear) ReturnYearsSideFundDeposits(*FSideFund, period, FAdjBalances);
  }
  if (need < Currency() && FExcess != rheiIgnore) period.AddBalanceToAct(FSideFund, -need);
}

void TTaxNeutralIncome::NoteRMDMoneyMayCome(bool aFirstOfRun, int aMonth, TDateTime aDate) {
  // An account's required money for a year is set as it calculates, in
  // the first month it pays in (its start, or its owner's retirement), in
  // January, and where the owner's household changes; in every other month
  // it only goes down.
  bool mayCome = aFirstOfRun || aMonth == 1 || aDate >= FNextStart;
  for (int cs = 0; cs <= FHighCS; ++cs) {
    const TRetireMonthPersonInfo& month = FMonths[static_cast<size_t>(cs)];
    TMonthStates& last = FLastStates[static_cast<size_t>(cs)];
    if (aFirstOfRun || !(month.RetirementStatus == last.Retirement) || month.LivingStatus != last.Living) {
      mayCome = true;
      last = {month.RetirementStatus, month.LivingStatus};
    }
  }
  if (!mayCome) return;
  FNoRMDMoneyLeft = false;
  if (aFirstOfRun || aDate >= FNextStart) {
    // The next start of a paying account after this month.
    FNextStart = std::numeric_limits<TDateTime>::infinity();
    for (const TDistSlot& slot : FDistSlots)
      if (slot.Start > aDate && slot.Start < FNextStart) FNextStart = slot.Start;
  }
}

TRetireAccountRequestType TTaxNeutralIncome::FirstType(TRetireSavingValues& aValues,
                                                       const TRetireValuesTimePeriod& aPeriod) {
  // FirstReRequestType, which walks the accounts for their required money:
  // once none holds any, none does until NoteRMDMoneyMayCome says it may.
  return FirstReRequestTypeNoting(aValues, aPeriod, FInheritedActs, FReRequestActs, FNoRMDMoneyLeft);
}

bool TTaxNeutralIncome::SideFundHoldsNothing(TDateTime aDate, int aIndex) const {
  return SideFundRowsHoldNothing(FSideFund->MonthlyValues(), aDate, aIndex);
}

void TTaxNeutralIncome::ReRequestPasses(TRetireSavingValues& aValues, int aIndex, Currency& aNeed) {
  TRetireValuesMonthlyMonies& months = *FPeriods;
  TRetireValuesTimePeriod& period = *months[aIndex];
  const TDateTime date = period.Date();

  const TRetireAccountRequestType first = FirstType(aValues, period);

  for (int t = first; t <= FHighType && aNeed > Currency(); ++t) {
    const auto type = static_cast<TRetireAccountRequestType>(t);
    TRetireAccountRequestType pass = type;
    bool even = false;
    Currency sum;
    do {
      if (FEven && !even && type == first) {
        // The proportional pass: each account with money its share of the need.
        FProportional.clear();
        sum = Currency();
        for (TRetireAccount* act : FReRequestActs) {
          if (!act->HasBalance()) continue;
          const TActRetireMonths& rows = act->MonthlyValues();
          if (rows.IsEmpty()) continue;
          const Currency last = rows.Items(rows.Count() - 1)->Balance();
          if (last <= Currency()) continue;
          FProportional.push_back({act, last});
          sum += last;
        }
        even = sum > Currency();
        pass = rartRestrictedNeed;
      } else if (even) {
        even = false;  // the remainder, in order
      }

      if (pass == rartRestrictedNeed && FSideFund->HasDepositsForDate(date)) {
        // This year's held excess pays first for a restricted need.
        Currency balance;
        const Currency taken = FSideFund->WithdrawFromCurrYearDeposits(balance, aNeed, date);
        if (taken > Currency()) {
          period.MonthAccounts().AddActValues(FSideFund, pass, taken, Currency(), Currency(), taken, balance, Currency());
          SlotFlows(FSideSlot).Add(pass, {taken, Currency(), Currency(), taken});
          if (FSideSlot < 0) FYearOwnFlows = false;
          aNeed -= taken;
          if (aNeed <= Currency()) return;
        }
      }

      for (const TReRequestAct& re : FReActs) {
        TRetireAccount* act = re.Act;
        // Once the early accounts run dry most of those asked are spent: an
        // account that provably pays nothing and changes nothing is passed
        // over (MayPayOnReRequestNow, asked of the rows noted for it), as is
        // the side fund on a date it holds nothing on (it would answer with
        // no more than nothing, which books nothing). The proportional pass
        // keeps its walk, which counts down its shares.
        if (!even && ((re.Rows ? !RowsMayPayOnReRequest(*re.Rows) : !act->MayPayOnReRequest()) ||
                      (act == FSideFund && SideFundHoldsNothing(date, aIndex))))
          continue;
        if (!even && pass == rartRMDRequirements && !act->HasRMDMoney()) continue;
        if (!(re.Start <= date && date <= act->DistRequestEndDate())) continue;
        // DateInRange, read inline from the rows' bounds, as the tax-wise pass does.
        const TActRetireMonths& rows = act->MonthlyValues();
        if (rows.IsEmpty() || !(rows.FirstRowDate() <= date && date <= rows.Last().Date())) continue;
        Currency requested = aNeed;
        Currency balance;
        if (even) {
          requested = Currency();
          if (sum > Currency()) {
            const auto it = std::find_if(FProportional.begin(), FProportional.end(),
                                         [act](const TProportionalAct& p) { return p.Act == act; });
            if (it != FProportional.end()) {
              const double share = std::ceil(it->Balance.ToDouble() / sum.ToDouble() * aNeed.ToDouble() - 1e-9);
              requested = std::min(Currency(share), aNeed);
              sum -= it->Balance;
              balance = it->Balance;
            }
          }
        }
        const double fraction = re.Cash ? re.Cash->TaxableFractionForDateNow(date) : act->TaxableFractionForDate(date);
        const Currency paid = act->ReRequestFunds(pass, date, requested, fraction, balance, FUpdatedBalances);
        if (paid > Currency())
          BookIncome(pass, *act, paid, aNeed, period,
                     SlotFlows(FReSlots[static_cast<size_t>(&re - FReActs.data())]));
        // Balances the payment changed in the months already laid out.
        for (int k = 0; k < FUpdatedBalances.Count(); ++k) {
          const int next = aIndex + 1 + k;
          if (next >= months.Count()) break;
          months[next]->MonthAccounts().UpdateBalance(act, FUpdatedBalances.Items(k).Balance);
        }
        FUpdatedBalances.Clear();
        if (aNeed <= Currency()) break;
      }
    } while (even);
  }
}

}  // namespace kivu
