#pragma once
// The month-by-month distribution of a projection without income tax
// (no taxes, or a flat tax): each month every account is asked for its
// scheduled income, the rest of the need is drawn from the accounts that
// can pay more in the tax-neutral order, and income beyond the need goes to
// the side fund or is recorded as ignored. Every amount counts fully
// against the need.
//
// The lists of a run are kept from one run to the next (emptied, not
// freed), and one month record per person is filled in place, so a
// recompute of the same household allocates nothing per month.
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/act_owner_indexes.h"
#include "engine/act_start_dates.h"
#include "engine/cash_value_kinds.h"
#include "engine/projection_seams.h"
#include "engine/retire_account_income.h"
#include "model/accounts/retire_accounts.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accum/side_fund_deposits.h"
#include "model/projection/act_retire_months.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetirePersonBase;
class TRetireValuesMonthlyMonies;
class TRetireValuesTimePeriod;
class TRetireSideFundAct;
class TCashValueAccount;
class TPlainGrowthMonths;
class TSteadyPayMonths;

// Orders accounts by kind for the scheduled incomes: the side fund, Social
// Security, known incomes, annuity incomes, lump sums, defined-benefit and
// federal pensions, the FERS supplement, defined-contribution accounts,
// cash-value accounts; an account of no known kind first. Within a kind
// the accounts come in the reverse of their order in aActs.
void SortRetireActs(TRetireAccounts& aActs);

// Fills the month record of each person up to aHighCS for the monthly
// period aIndex of the run's aPeriods, filled in place so a recompute
// allocates nothing. Index 0 starts a run: the persons are read again
// there, not in its later months. The run's persons are noted once by the
// caller, which fills every month of the run.
void FillPersonMonths(const TRetireValuesMonthlyMonies& aPeriods, const std::array<TRetirePersonBase*, 2>& aPersons,
                      int aIndex, int aHighCS, std::array<TRetireMonthPersonInfo, 2>& aMonths);

// Under rheiSideFundForYear, at the year's end: the side fund's deposits of
// the year go back to their accounts as income the household did not use.
void ReturnYearsSideFundDeposits(TRetireSideFundAct& aSideFund, TRetireValuesTimePeriod& aPeriod,
                                 TSideFundActAdjBalances& aAdjBalances);

// The first request type of a month's re-requests: required distributions
// first when inherited accounts exist, or when a person must draw them and
// an account holds such money; else the restricted need.
TRetireAccountRequestType FirstReRequestType(TRetireSavingValues& aValues, const TRetireValuesTimePeriod& aPeriod,
                                             bool aInheritedActs, const TRetireAccounts& aReRequestActs);
// Whether a person must draw required distributions in the month.
bool RMDRequiredIn(TRetireSavingValues& aValues, const TRetireValuesTimePeriod& aPeriod);
// FirstReRequestType for a loop that notes in aNoneLeft that no account
// holds required money any more: while it stays set, the accounts are not
// walked for it again.
inline TRetireAccountRequestType FirstReRequestTypeNoting(TRetireSavingValues& aValues,
                                                          const TRetireValuesTimePeriod& aPeriod, bool aInheritedActs,
                                                          const TRetireAccounts& aReRequestActs, bool& aNoneLeft) {
  if (aInheritedActs) return rartRMDRequirements;
  if (aNoneLeft || !RMDRequiredIn(aValues, aPeriod)) return rartRestrictedNeed;
  if (aReRequestActs.AnyHasRMDMoney()) return rartRMDRequirements;
  aNoneLeft = true;
  return rartRestrictedNeed;
}

class TTaxNeutralIncome : public IRetireDistributionLoop {
public:
  void Run(TRetireSavingValues& aValues) override { CalcTaxNeutralIncome(aValues); }
  void CalcTaxNeutralIncome(TRetireSavingValues& aValues);
  // Told the end of each year as the run leaves it; none when null.
  void SetMonthsDone(IRunMonthsDone* aDone) { FMonthsDone = aDone; }

  // The lists of the last run (for tests and diagnostics).
  const TRetireAccounts& DistActs() const { return FDistActs; }
  const TRetireAccounts& ReRequestActs() const { return FReRequestActs; }

private:
  struct TProportionalAct {
    TRetireAccount* Act;
    Currency Balance;
  };

  void Prepare(TRetireSavingValues& aValues);
  void FillMonthRecords(int aIndex);
  void RunMonth(TRetireSavingValues& aValues, int aIndex, bool aFirstOfRun);
  // The month's scheduled pass: every paying account asked for its
  // scheduled income and booked, into a list that takes fresh bookings
  // when aFresh. Returns the after-tax amounts booked; aNeed is the need
  // left.
  template <bool aFresh>
  Currency ScheduledPass(TRetireValuesTimePeriod& aPeriod, Currency& aNeed);
  void ReRequestPasses(TRetireSavingValues& aValues, int aIndex, Currency& aNeed);
  // aFlows: the account's sums of the year's flows. Returns the after-tax
  // amount booked.
  // aFresh: the scheduled pass books into a list that takes fresh bookings
  // (TRetireAccountIncomes::TakesFreshBookings).
  Currency BookIncome(TRetireAccountRequestType aRequestType, TRetireAccount& aAct, Currency aAmount, Currency& aNeed,
                      TRetireValuesTimePeriod& aPeriod, TEntryYearFlows& aFlows, bool aFresh = false);
  // BookIncome of a scheduled payment of nothing, with no ignored excess
  // to note: the account's entry takes its balances alone.
  // aFresh: the scheduled pass books into a list that takes fresh bookings
  // (TRetireAccountIncomes::TakesFreshBookings).
  void BookNothing(TRetireAccount& aAct, TRetireValuesTimePeriod& aPeriod, bool aFresh);
  // BookNothing of a month the loop grew, its balance read from the row.
  void BookGrownNothing(TRetireAccount& aAct, const TActRetireMonth& aRow, TRetireValuesTimePeriod& aPeriod,
                        bool aFresh);
  void EmptyLists();
  // FirstReRequestType of the month, with what the months before found.
  TRetireAccountRequestType FirstType(TRetireSavingValues& aValues, const TRetireValuesTimePeriod& aPeriod);
  // At the start of a month, after its records are filled: forgets that no
  // account held required money when some may have come by this month.
  void NoteRMDMoneyMayCome(bool aFirstOfRun, int aMonth, TDateTime aDate);
  // Whether NoteRMDMoneyMayCome has anything to do in the month: false
  // where it would change nothing.
  bool RMDMoneyMayCome(bool aFirstOfRun, int aMonth, TDateTime aDate) const;
  // Whether the side fund's row of the date holds nothing (or there is none).
  bool SideFundHoldsNothing(TDateTime aDate, int aIndex) const;

  // Kept across runs.
  TRetireAccounts FDistActs;
  TRetireAccounts FReRequestActs;
  std::vector<TProportionalAct> FProportional;
  TRetireUpdatedBalances FUpdatedBalances;
  TSideFundActAdjBalances FAdjBalances;
  std::array<TRetireMonthPersonInfo, 2> FMonths{};
  TActOwnerIndexes FOwners;
  // What the month loop reads of each paying account, in the order of
  // FDistActs and side by side: the account, its owner's month record (the
  // loop hands it to every account twice a month), its start date, and the
  // last date it is asked for income, noted the first time the run asks
  // (not a number before): it holds for the run as the start date does.
  // A cash-value account, whose plain months the loop makes itself
  // (plain_cash_months.h), has Cash set, grown by the factor its owner's
  // record places; Grown is the row the loop grew for it this month, null
  // when the account made its month itself.
  struct TDistSlot {
    TRetireAccount* Act;
    const TRetireMonthPersonInfo* Record;
    TDateTime Start;
    TDateTime End;
    TCashValueAccount* Cash = nullptr;
    TActRetireMonth* Grown = nullptr;
    // The plain months another kind keeps for the loop (not a cash-value account's).
    TPlainGrowthMonths* Plain = nullptr;
    // The steady months a paying kind keeps for the loop (steady_pay_months.h).
    TSteadyPayMonths* Steady = nullptr;
    // From this date on the account's month start does nothing, and the
    // loop asks none (TRetireAccount::MonthStartsDoneFrom).
    TDateTime StartsDoneFrom = std::numeric_limits<TDateTime>::infinity();
  };
  std::vector<TDistSlot> FDistSlots;
  // The slots' accounts' run numbers, for the months' fresh bookings.
  TApartNumbers FApartNumbers;
  TCashValueKinds FCashKinds;
  // The start date of every paying account by its run number (for the
  // re-request list, whose order changes).
  TActStartDates FStarts;
  // What the re-request passes read of each re-requested account, by its
  // place in FReRequestActs, noted again whenever that list is sorted: the
  // account, its start date and, for a kind whose request pays from its
  // rows, those rows (TRetireAccount::ReRequestPayingRows, null for another
  // kind). The passes walk past mostly spent accounts every month short and
  // ask the rows whether they may pay without going through the account.
  // Cash is the account as a cash-value one (null for another kind), whose
  // taxable fraction of the date they ask inline.
  struct TReRequestAct {
    TRetireAccount* Act;
    const TActRetireMonths* Rows;
    TDateTime Start;
    TCashValueAccount* Cash;
  };
  std::vector<TReRequestAct> FReActs;
  void NoteReRequestStarts();
  // The year's sums of each account's flows: begun with the year's first
  // month after the retirement-start period, handed to the roll-up at the
  // year's end when every month of it listed the accounts the first did,
  // in the same order, and took flows only from this loop's bookings.
  void StartYearFlows(int aIndex);
  void TellYearFlows(int aLastIndex);
  // The sums of a slot; those of no slot go to FNoSlotFlows, whose year
  // keeps no sums (see StartYearFlows).
  TEntryYearFlows& SlotFlows(int aSlot) { return aSlot >= 0 ? FSlotFlows[static_cast<size_t>(aSlot)] : FNoSlotFlows; }
  TEntryYearFlows FNoSlotFlows;
  // By slot of FDistSlots.
  std::vector<TEntryYearFlows> FSlotFlows;
  // The slot of each re-requested account, by its place in FReRequestActs,
  // and the side fund's (-1 for none).
  std::vector<int> FReSlots;
  int FSideSlot = -1;
  // The year's first month, -1 while no year's sums are kept.
  int FYearFirst = -1;
  bool FYearOwnFlows = false;
  // Set for the run.
  TRetireValuesMonthlyMonies* FPeriods = nullptr;
  IRunMonthsDone* FMonthsDone = nullptr;
  std::array<TRetirePersonBase*, 2> FPersons{};
  TRetireSideFundAct* FSideFund = nullptr;
  TRetireHandleExcessIncome FExcess = rheiDepositSideFund;
  TRetireAccountRequestType FHighType = rartRestrictedNeed;
  bool FPostRetOrder = false;
  bool FHasExpenses = false;
  bool FEven = false;
  bool FInheritedActs = false;
  int FHighCS = 0;
  // No re-requested account held required money in a month since it last
  // may have come (see NoteRMDMoneyMayCome).
  bool FNoRMDMoneyLeft = false;
  // The next start date of a paying account after the month, and the
  // states of each person's record in the month before.
  TDateTime FNextStart = 0;
  struct TMonthStates {
    TRetirementStatusSet Retirement;
    TRetireLivingStatus Living = rlsBothAlive;
  };
  std::array<TMonthStates, 2> FLastStates{};
};

}  // namespace kivu
