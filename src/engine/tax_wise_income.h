#pragma once
// The month-by-month distribution of a projection under the tax-wise
// method. Each calendar year gets a taxation item with its brackets,
// salaries and pre-tax need per bracket; every account's scheduled income
// is booked month by month with its tax; the shortfall left is then filled
// bracket by bracket in the tax-wise order of the year, grossed up for
// tax; December brings the required distributions and the configured tax
// transfers between accounts.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/act_owner_indexes.h"
#include "engine/act_slot_index.h"
#include "engine/act_start_dates.h"
#include "engine/annual_taxation_items.h"
#include "engine/cash_value_kinds.h"
#include "engine/projection_seams.h"
#include "engine/tax_wise_year_entries.h"
#include "engine/year_tax_tables.h"
#include "model/accounts/retire_accounts.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accum/side_fund_deposits.h"
#include "model/projection/act_retire_months.h"
#include "model/tax/kept_cents.h"
#include "model/tax/retire_tax_calc.h"
#include "model/tax/withdrawal_tiers.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireActMgr;
class TRetireIncomeDollarModel;
class TTaxWiseDistPriorities;
class TRetireSideFundAct;
class TRetireAccountIncome;
class TRetireValuesTimePeriod;
class TRetireValuesMonthlyMonies;
class TRetirePersonBase;
class TCashValueAccount;
class TPlainGrowthMonths;
class TSteadyPayMonths;

// The methods a tax transfer may run with, as a bit set of
// TRetireTaxTransferMethod ordinals.
using TTaxTransferMethods = unsigned;
inline constexpr TTaxTransferMethods TaxTransferMethodBit(int aMethod) { return 1u << aMethod; }

class TTaxWiseIncome : public IRetireDistributionLoop, public IRetireTaxationBrackets {
public:
  static constexpr const char* kTargetNotFound = "Unable to perform transfer: target account not found";
  static constexpr const char* kTargetNoDeposits = "Unable to perform transfer: target account does not accept deposits.";

  explicit TTaxWiseIncome(TRetireActMgr* aActMgr);
  ~TTaxWiseIncome() override;

  void Run(TRetireSavingValues& aValues) override { CalcTaxWiseIncome(aValues); }
  std::vector<double> ShortfallBracketRates() const override;

  void CalcTaxWiseIncome(TRetireSavingValues& aValues);
  // Told the end of each year as the run leaves it; none when null.
  void SetMonthsDone(IRunMonthsDone* aDone) { FMonthsDone = aDone; }

  TAnnualTaxationItems& TaxationItems() { return FItems; }
  const TRetireIncomeTaxTiers& IncomeNeedBrackets() const { return FIncomeNeedBrackets; }
  const TRetireAccounts& DistActs() const { return FDistActs; }
  const TRetireAccounts& TransferActs() const { return FTransferActs; }
  // How often the remaining-shortfall step visited a month (for tests).
  int RemainingShortfallVisits() const { return FRemainingVisits; }

private:
  void Setup(TRetireSavingValues& aValues);
  void SetupYear(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem);
  void RunYear(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem);
  void ScheduledIncome(TAnnualTaxationItem& aItem, TRetireValuesTimePeriod& aPeriod, int aIndex,
                       TDateTime& aFirstDeposit);
  void BracketPasses(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem);
  void RemainingShortfall(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem);
  void December(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem, int aIndex, Currency aNeed,
                TDateTime& aFirstDeposit);

  // FirstReRequestType of a month the year's passes fill.
  // Inline in the fill, which asks it once a month it fills.
  [[gnu::always_inline]] inline TRetireAccountRequestType FirstFillType(TRetireSavingValues& aValues,
                                                                        const TRetireValuesTimePeriod& aPeriod);
  // Fills the month's aShortfall (its shortfall as just read). Gives the
  // after-tax amount it booked into the month, all of it of request types
  // the month's shortfall counts.
  Currency FillShortfall(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem, TShortfallBracket* aBracket,
                         int aIndex, Currency aShortfall);
  // Books the payment into aPeriod and gives the after-tax amount its list
  // of entries took (into aRequestType's totals). aRowBalance, where given,
  // is the balance the booking would read for the account on the period's
  // date (see BookPayment).
  Currency BookTaxedIncome(TRetireAccountRequestType aRequestType, TAnnualTaxationItem& aItem, Currency& aExcess,
                           Currency& aNeed, TShortfallBracket* aBracket, TRetireValuesTimePeriod& aPeriod,
                           double aPercentTaxable, Currency aAmount, TRetireAccount& aAccount,
                           const Currency* aRowBalance = nullptr);
  // BookTaxedIncome of the scheduled pass, which books most payments of a
  // run, all of them required and outside any bracket: the booking made
  // for those, without the tests for the other kinds. Gives the excess.
  // Inline in the pass: a call for every payment saved and restored the
  // booking's registers each time. With aFirstTaxes the account has no
  // account taxes in the month yet; with aFreshEntry the month's list of
  // entries takes the account's first booking fresh (TakesFreshBookings).
  // aKept holds the roundings of the slot's payment before.
  [[gnu::always_inline]] inline Currency BookScheduledIncome(TAnnualTaxationItem& aItem, Currency& aNeed,
                                                             TRetireValuesTimePeriod& aPeriod, double aPercentTaxable,
                                                             Currency aAmount, TRetireAccount& aAccount,
                                                             bool aFirstTaxes, bool aFreshEntry,
                                                             TPaymentRoundings& aKept);
  // The booking both share; with aFirstTaxes the account is known to have
  // no account taxes in the month yet, with aFreshEntry its entry is booked
  // fresh; aRowBalance, where given, is the account's balance on the date
  // as the booking would read it from the account's rows; aKept, where
  // given, the roundings of the same payer's payment before.
  [[gnu::always_inline]] inline Currency BookPayment(TRetireAccountRequestType aRequestType,
                                                     TAnnualTaxationItem& aItem, Currency& aExcess, Currency& aNeed,
                                                     TShortfallBracket* aBracket, TRetireValuesTimePeriod& aPeriod,
                                                     double aPercentTaxable, Currency aAmount,
                                                     TRetireAccount& aAccount, bool aFirstTaxes = false,
                                                     bool aFreshEntry = false, const Currency* aRowBalance = nullptr,
                                                     TPaymentRoundings* aKept = nullptr);
  Currency GrossUp(TRetireAccount& aAct, double& aPercentTaxable, Currency aAmount, double aTaxRate,
                   TDateTime aDate) const;
  void TaxTransfer(TRetireSavingValues& aValues, TTaxTransferMethods aMethods, TAnnualTaxationItem& aItem,
                   TRetireAccount& aAct, int aIndex);
  bool AllowRetireTaxBracketDist(TRetireSavingValues& aValues, int aYear, TRetireAccount& aAct, double aBracket);
  // AllowRetireTaxBracketDist, noted per account for the year and bracket
  // last asked.
  [[gnu::always_inline]] inline bool AllowsInBracket(TRetireSavingValues& aValues, int aYear, TRetireAccount& aAct,
                                                    double aBracket);
  // AllowRetireTaxBracketDist, asked and noted.
  [[gnu::noinline]] bool NoteAllowsInBracket(TRetireSavingValues& aValues, int aYear, TRetireAccount& aAct,
                                             double aBracket);
  void SyncSideFundBalances(TRetireSavingValues& aValues, TDateTime aDate);
  void SetShortfallTiers(TRetireSavingValues& aValues, TAnnualTaxationItem& aItem);
  void DepositExcess(TRetireAccount& aAct, TRetireAccountRequestType aType, Currency aExcess, TDateTime aDate,
                     TDateTime& aFirstDeposit);
  void CarryUpdatedBalances(TRetireValuesMonthlyMonies& aMonths, TRetireAccount& aAct, int aIndex);
  // The account's entry in the period, made when it has none.
  [[gnu::noinline]] static TRetireAccountIncome& EntryForCarry(TRetireValuesTimePeriod& aPeriod, TRetireAccount& aAct);
  // Forgets the entries the carries of the year before wrote into.
  void StartCarries(const TAnnualTaxationItem& aItem);
  const TRetireMonthPersonInfo& RecordOf(const TRetireAccount& aAct) const;
  void BuildDistSlots();
  // Also which accounts the loop makes plain and steady months of: those
  // of aRunMgr, the run's manager, while it calculates.
  void NoteTaxShares(const TRetireActMgr& aRunMgr);
  // Each account's start date for the run, once Setup has calculated them.
  void NoteStartDates();
  // False when the list kept the order it had.
  bool SortForBracket(TRetireSavingValues& aValues, int aYear, double aRate);
  // Whether each account of the re-request list, by its place in the list,
  // was found spent and untaxed by a fill of the year: one that pays from
  // its rows (a savings or plan account) and holds nothing in them stays so
  // through the year's fills, which take from accounts and deposit only into
  // the side fund (December's transfers come after the year's last fill),
  // and its taxability is the run's. Such an account is passed over again
  // without its questions where a fill would pass it over; emptied as the
  // year starts and as the list changes order.
  std::vector<unsigned char> FSpent;
  void ForgetSpent();
  void EmptyLists();

  // How the scheduled pass's walk takes a slot in each month of a year,
  // settled as the year starts. A slot started before the year's first
  // month whose request end is noted and not before its last month is asked
  // every month of the year, so the walk need not test its dates each
  // month: it grows a savings-type (GrowCash) or other plain month
  // (GrowPlain) where it may, or only starts the month (StartAndPay) or not
  // even that (PayOnly) when its month starts do nothing from the year's
  // first month on. Any other slot, and every slot of a year whose months'
  // dates are not within its first and last, takes the general steps.
  enum class TYearWalk : unsigned char { General, GrowCash, GrowPlain, StartAndPay, PayOnly };

  // An account of the distribution list as the month loop reads it: its
  // owner's month record and whether it is the side fund stay for the run.
  // Kept small: every month walks them all.
  struct TDistSlot {
    TRetireAccount* Act = nullptr;
    const TRetireMonthPersonInfo* Record = nullptr;
    // The account's calculated retirement date, noted for the run, and the
    // date its requests end, noted the first month it is asked (the side
    // fund's requests never end).
    TDateTime Start = 0;
    TDateTime RequestEnd = 0;
    // The taxed share its scheduled request starts from: the share of its
    // payments when the same all run (1 or 0), or 0 when the request sets
    // its own (RequestSetsTaxShare); else it is worked out on the date.
    double Share = 0;
    bool AskShare = false;
    bool RequestEndNoted = false;
    bool SideFund = false;
    // A savings-type account, whose HasBalance is its last row's balance
    // once it has rows: the scheduled pass reads that row inline.
    bool CashKind = false;
    // The cash-value account of a savings-type slot, whose plain months
    // the pass makes itself (plain_cash_months.h), growing them by the
    // place its owner's record holds among the month factors; Grown is the
    // row the pass grew for it this month, null when the account made its
    // month itself.
    TCashValueAccount* Cash = nullptr;
    TActRetireMonth* Grown = nullptr;
    // The plain months another kind keeps for the pass (plain_growth_months.h).
    TPlainGrowthMonths* Plain = nullptr;
    // Cash and Plain as the run's set-up found them. The pass grows a plain
    // month only once the slot's request end is noted, so Cash and Plain
    // hold them from then on and are null before: the month's walk then
    // asks one pointer where it asked the note and the pointer.
    TCashValueAccount* CashOnceNoted = nullptr;
    TPlainGrowthMonths* PlainOnceNoted = nullptr;
    // The steady months a paying kind keeps for the pass (steady_pay_months.h).
    TSteadyPayMonths* Steady = nullptr;
    // The slot's bit among the year's notes (TTaxWiseYearEntries).
    std::uint64_t Bit = 0;
    // From this date on the account's month start does nothing, and the
    // pass asks none (TRetireAccount::MonthStartsDoneFrom).
    TDateTime StartsDoneFrom = std::numeric_limits<TDateTime>::infinity();
    // How the walk takes the slot in every month of the year it is in
    // (NoteYearSlots).
    TYearWalk Walk = TYearWalk::General;
    // The roundings of the slot's last scheduled payment: a steady payer's
    // next one mostly rounds the same amounts at the same rates.
    TPaymentRoundings Kept;
  };
  // Notes a slot's request end the first time the payers' loop meets it
  // (once a run); whether aDate lies within it. Out of line, so that the
  // loop keeps its registers for the months that pay.
  [[gnu::noinline]] static bool NoteRequestEnd(TDistSlot& aSlot, TDateTime aDate);
  TTaxWiseYearEntries FYearEntries;

  TAnnualTaxationItems FItems;
  TRetireIncomeTaxTiers FIncomeNeedBrackets;
  // The first year's table, as the need model gives it.
  TRetireTaxCalc FCalc;
  TYearTaxTables FYearTables;
  TRetireAccounts FDistActs;
  TRetireAccounts FReRequestActs;
  TRetireAccounts FTransferActs;
  TRetireUpdatedBalances FUpdatedBalances;
  TRetireUpdatedBalances FNoUpdates;
  TSideFundActAdjBalances FAdjBalances;
  std::array<TRetireMonthPersonInfo, 2> FMonths{};
  // The run's month list and persons, which every month fills its records from.
  const TRetireValuesMonthlyMonies* FPeriods = nullptr;
  IRunMonthsDone* FMonthsDone = nullptr;
  std::array<TRetirePersonBase*, 2> FPersons{};
  TActOwnerIndexes FOwners;
  TActStartDates FStarts;
  std::vector<TDistSlot> FDistSlots;
  // The slots' accounts' run numbers, for the months' fresh bookings.
  TApartNumbers FApartNumbers;
  // The slots that may pay in the month the scheduled pass is in, in list
  // order (room for them all).
  std::vector<TDistSlot*> FPayers;
  // The slots the scheduled pass walks in the year it is in, in list
  // order: the active accounts started by the year's last month and not
  // done before its first, and the side fund (room for them all).
  std::vector<TDistSlot*> FYearSlots;
  int FYearSlotCount = 0;
  // The year's last slots, from FCashTailFrom of FYearSlots on, when each
  // grows a savings-type plain month in every month of the year (GrowCash):
  // the walk grows them in a loop of their own after the others, as their
  // place in list order has it.
  int FCashTailFrom = 0;
  // With aDatesWithin every month of the year is dated from aFirstDate to
  // aLastDate.
  void NoteYearSlots(TDateTime aFirstDate, TDateTime aLastDate, bool aDatesWithin);
  // The scheduled pass's month start of the year's slots on aDate (a
  // December with aDecember): grows the plain months it may, starts the
  // others' months and notes the slots that may pay in FPayers, in list
  // order. Gives the end of those noted. Out of line, so that the bookings
  // after it keep their registers.
  // aMidMonth: no record of the month is a January or a December, and each
  // holds its growth place (MidMonth), so that the plain months ask neither.
  template <bool aMidMonth>
  [[gnu::noinline]] TDistSlot* const* StartSlotMonths(TDateTime aDate, bool aDecember);
  // Whether the month the persons' records were last filled for is, for
  // every record a slot reads, neither a January nor a December, with its
  // growth place found.
  bool MidMonth() const;
  // TYearWalk of aSlot for a year of months dated aFirstDate to aLastDate.
  static TYearWalk YearWalkOf(const TDistSlot& aSlot, TDateTime aFirstDate, TDateTime aLastDate);
  TCashValueKinds FCashKinds;
  // The priority list the tax-wise category sort last put the re-request
  // list in during this run, while sorting by it again cannot change it.
  const TTaxWiseDistPriorities* FSortedBy = nullptr;
  bool FReRequestRanked = false;
  // The sorts of the run so far: the list before and after, per priority
  // list. The facts a sort reads stay for the run, so the same list sorted
  // by the same priorities comes out the same; the years repeat the few
  // switches between the orders below and above the bracket threshold.
  struct TSortMemo {
    const TTaxWiseDistPriorities* Order = nullptr;
    std::vector<TRetireAccount*> Before;
    std::vector<TRetireAccount*> After;
  };
  std::vector<TSortMemo> FSortMemos;
  int FSortMemoCount = 0;
  // The year's shortfall per month as last read or worked out, and whether
  // the month was booked into after by a booking not counted in (December's).
  struct TMonthShortfall {
    Currency Shortfall;
    bool Changed = false;
    // The month's need, which the year's passes book against but never change.
    Currency Need;
    // The after-tax income the shortfall counts (ShortfallIncome), as read
    // and then with the fills' own bookings added: the sums are exact.
    Currency Income;
  };
  std::vector<TMonthShortfall> FYearShortfalls;
  // aKnown's shortfall, read again from aPeriod when the month was booked
  // into since.
  static Currency KnownShortfall(const TRetireValuesTimePeriod& aPeriod, TMonthShortfall& aKnown);
  // aKnown's income and shortfall read from aPeriod.
  static void ReadShortfall(const TRetireValuesTimePeriod& aPeriod, TMonthShortfall& aKnown);
  // aKnown's income and shortfall after a fill of its month that booked
  // aBooked (FillShortfall's answer).
  static void AddFilled(TMonthShortfall& aKnown, Currency aBooked);
  // Each re-request account's tax category, by run number: the bracket
  // test asks for it on every pass, and it stays for the run.
  struct TActCategory {
    const TRetireAccount* Act = nullptr;
    bool HasOptions = false;
    TRetireTaxWiseDistPriority Category = rtwdpFullyTaxable;
  };
  std::vector<TActCategory> FCategories;
  // The side fund's HoldsNothingOn(aDate) for month aIndex, its row looked
  // for where a row a month puts it first.
  bool SideFundHoldsNothing(TDateTime aDate, int aIndex) const;
  // The entries the year's carries of an account's later balances wrote
  // into, by month of the year: a take carries into every later month,
  // and the next month's take again.
  static constexpr int kCarryMonths = 12;
  struct TCarryNote {
    const TRetireAccount* Act = nullptr;
    std::array<TRetireAccountIncome*, kCarryMonths> Entries{};
    // Where each noted entry keeps its balance, for the take to write.
    std::array<Currency*, kCarryMonths> Balances{};
    // Months [MadeFrom, MadeTo) of the year have their entries noted: the
    // takes of a year mostly carry into months an earlier take reached.
    int MadeFrom = 0;
    int MadeTo = 0;
  };
  TCarryNote& CarryNoteOf(const TRetireAccount& aAct);
  // Tells FUpdatedBalances where a take from aAct in month aIndex may write
  // its later balances itself: the places of the entries its note holds
  // from the month after on, when its earlier carries noted them.
  void NoteCarryTargets(const TRetireAccount& aAct, int aIndex);
  std::vector<TCarryNote> FCarryNotes;
  int FCarryFirst = 0;
  int FCarryMonths = 0;
  // The bracket test's answers for FAllowYear and FAllowBracket, by run
  // number; an entry counts for its account only, and only when noted in
  // the current round (a new year or bracket starts the next).
  struct TKnownAllow {
    const TRetireAccount* Act = nullptr;
    bool Allows = false;
    unsigned Round = 0;
  };
  std::vector<TKnownAllow> FAllows;
  int FAllowYear = -1;
  double FAllowBracket = 0;
  unsigned FAllowRound = 0;
  // The account answered last, for FAllowYear and FAllowBracket, and its
  // answer.
  const TRetireAccount* FLastAllowAct = nullptr;
  bool FLastAllows = false;
  std::unique_ptr<TRetireIncomeDollarModel> FDefaultModel;
  // Set for the run.
  const TRetireIncomeDollarModel* FModel = nullptr;
  TRetireSideFundAct* FSideFund = nullptr;
  TRetireHandleExcessIncome FExcess = rheiDepositSideFund;
  double FMaxRate = 90;
  double FCapGainsRate = 0;
  bool FInheritedActs = false;
  bool FHasExpenses = false;
  int FHighCS = 0;
  // The year both persons are retired by, noted as the years are set up.
  int FBothRetiredYear = 0;
  int FRemainingVisits = 0;
  // No re-request account held required money when the year's passes last
  // asked.
  bool FNoRMDMoneyLeft = false;
  // What every fill of the year reads of the settings, noted as the year
  // starts its passes.
  struct TFillRules {
    TRetireValuesMonthlyMonies* Months = nullptr;
    TRetireAccountRequestType High = rartRestrictedNeed;
    int Mode = 0;
    int Passes = 1;
    double Factor = 1;
    bool UseFactor = false;
  };
  TFillRules FFill;
  void NoteFillRules(TRetireSavingValues& aValues, const TAnnualTaxationItem& aItem);
};

}  // namespace kivu
