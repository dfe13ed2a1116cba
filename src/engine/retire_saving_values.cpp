#include "engine/retire_saving_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "engine/pre_retire_rors.h"
#include "engine/retire_calcs.h"
#include "engine/retire_roll_up.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/person_links.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

// The account a person's link is, or null. The cast across the classes
// searches the hierarchy on every call, and a run collects its accounts
// several times; its answer only depends on the link's class and on which
// part of the object the link is, so it is noted by those, per thread.
TRetireAccount* AccountOfLink(IRetirePersonAccount* aLink) {
  if (!aLink) return nullptr;
  struct TCastNote {
    const std::type_info* Type;
    std::ptrdiff_t FromTop;  // the link's place in its whole object
    std::ptrdiff_t Shift;    // from the link to the account
    bool IsAccount;
  };
  thread_local std::vector<TCastNote> notes;
  const std::type_info* type = &typeid(*aLink);
  char* const link = reinterpret_cast<char*>(aLink);
  const std::ptrdiff_t fromTop = link - static_cast<char*>(dynamic_cast<void*>(aLink));
  for (const TCastNote& note : notes)
    if (note.Type == type && note.FromTop == fromTop)
      return note.IsAccount ? reinterpret_cast<TRetireAccount*>(link + note.Shift) : nullptr;
  TRetireAccount* act = dynamic_cast<TRetireAccount*>(aLink);
  notes.push_back({type, fromTop, act ? reinterpret_cast<char*>(act) - link : 0, act != nullptr});
  return act;
}

// Ends the manager's calculation however a run leaves.
struct TCalcsScope {
  TRetireActMgr& Mgr;
  explicit TCalcsScope(TRetireActMgr& aMgr) : Mgr(aMgr) { Mgr.EnterCalcs(); }
  ~TCalcsScope() { Mgr.ExitCalcs(); }
  TCalcsScope(const TCalcsScope&) = delete;
  TCalcsScope& operator=(const TCalcsScope&) = delete;
};

// Holds the models' notifications back while the run sets their inputs.
struct TUpdateScope {
  TRetireActMgr& Mgr;
  explicit TUpdateScope(TRetireActMgr& aMgr) : Mgr(aMgr) { Mgr.BeginUpdate(); }
  ~TUpdateScope() { Mgr.EndUpdate(); }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;
};

// The lump sums at retirement that cover the shortfalls of aMonths up to
// the last one, one for each method of aMethods, worked out in one walk:
// the shortfalls and growth are the same for every method. When asked, the
// periods show the last method's savings.
void SavingsNeededFrom(TRetireSavingValues& aValues, TRetireValuesMonthlyMonies& aMonths,
                       std::span<const TRetireTaxSavingsMethod> aMethods, std::span<Currency> aResults,
                       bool aUpdatePeriods, double aBracket) {
  std::fill(aResults.begin(), aResults.end(), Currency());
  // The months by their slots, unchecked: nothing here adds or removes one
  // (the rates and the savings are written into the months in place).
  const std::span<const std::unique_ptr<TRetireIncomeNeed>> slots = aMonths.RecordSlots();
  const auto monthAt = [slots](int aIndex) -> TRetireValuesTimePeriod& {
    return static_cast<TRetireValuesTimePeriod&>(*slots[static_cast<size_t>(aIndex)]);
  };
  int last = -1;
  for (int i = static_cast<int>(slots.size()) - 1; i >= 0; --i)
    if (monthAt(i).MonthShortfall() > Currency()) {
      last = i;
      break;
    }
  if (last < 0) return;

  TRiskProfileConfig& risk = aValues.RetireCalcs().ActMgr().RiskProfile();
  aMonths.SetRetireRate(risk.Active() ? risk.RetireRORsWithOffsets(&aValues.SideFundAct()) : aValues.RetireROR());

  const bool flatTax = aValues.Settings().TaxMethod() != rtmTaxWise;
  auto amountToFund = [&](const TRetireValuesTimePeriod& aPeriod, Currency aShortfall,
                          TRetireTaxSavingsMethod aTaxMethod) {
    if (aShortfall <= Currency()) return Currency();
    if (aTaxMethod == rtsmNoTaxes) return aShortfall;
    // Under the flat tax the shortfall is after-tax money and grosses up by
    // the flat rate; the tax-wise run leaves its brackets in the period.
    if (flatTax)
      return aTaxMethod == rtsmPreTaxMoney ? aShortfall * aValues.Settings().FlatTaxInverseRate() : aShortfall;
    Currency x;
    for (const TTaxBracketTier* tier : aPeriod.ShortfallBrackets()) {
      if (aBracket >= 0 && std::fabs(tier->TaxRate() - aBracket) > 0.0001) continue;
      x += aTaxMethod == rtsmPreTaxMoney ? tier->PreTaxIncome() : tier->AfterTaxIncome();
    }
    return x;
  };
  auto growth = [&](int i) {
    const double rate = monthAt(i).MonthlyRate();
    return rate > 0 ? rate : 1.0;
  };

  // The last method's amount of each month is kept for the periods.
  thread_local std::vector<Currency> toFund;
  toFund.assign(static_cast<size_t>(last) + 1, Currency());
  double discount = 1;
  for (int i = 1; i <= last; ++i) {
    discount *= growth(i);
    const TRetireValuesTimePeriod& period = monthAt(i);
    const Currency shortfall = period.MonthShortfall();
    for (size_t m = 0; m < aMethods.size(); ++m) {
      const Currency x = amountToFund(period, shortfall, aMethods[m]);
      if (m + 1 == aMethods.size()) toFund[static_cast<size_t>(i)] = x;
      if (x != Currency()) aResults[m] += Cents(x.ToDouble() / discount);
    }
  }
  if (aUpdatePeriods && !aResults.empty()) {
    const Currency result = aResults.back();
    monthAt(0).SetNewSavingsBalance(result);
    monthAt(0).SetNewSavingsIncome(Currency());
    Currency balance = result;
    for (int i = 1; i <= last; ++i) {
      balance = Cents(balance.ToDouble() * growth(i));
      const Currency x = toFund[static_cast<size_t>(i)];
      TRetireValuesTimePeriod& month = monthAt(i);
      month.SetNewSavingsBalance(balance);
      month.SetNewSavingsIncome(x);
      balance -= x;
    }
  }
}

}  // namespace

TRetireSavingValues::TRetireSavingValues(TRetireCalcs& aRetireCalcs)
    : FRetireCalcs(aRetireCalcs),
      FAccounts(std::make_unique<TRetireAccounts>()),
      FSideFundAct(std::make_unique<TRetireSideFundAct>(&aRetireCalcs.ActMgr())) {
  TRetireActMgr* mgr = &aRetireCalcs.ActMgr();
  FIncomeModels =
      std::make_unique<TRetireIncomeModels>(mgr, TNotifyEvent::Of<&TRetireSavingValues::ModelsChanged>(this));
  FMonthlyValues = std::make_unique<TRetireValuesMonthlyMonies>(rmtMonthly, mgr, FSideFundAct.get());
  FAnnualValues = std::make_unique<TRetireValuesTimePeriods>(rmtAnnualTotal, mgr, FSideFundAct.get());
  FMonthlyAvgs = std::make_unique<TRetireValuesTimePeriods>(rmtMonthlyAverage, mgr, FSideFundAct.get());
  FAverages = std::make_unique<TRetireAverageValuesTimePeriod>(mgr, FSideFundAct.get());
  FTotals = std::make_unique<TRetireAverageValuesTimePeriod>(mgr, FSideFundAct.get());
  // The context wires its change to the context's data-changed handler.
  FDistMgr = std::make_unique<TRetireActDistMgr>();
  FTaxNeutralIncome = std::make_unique<TTaxNeutralIncome>();
  FTaxWiseIncome = std::make_unique<TTaxWiseIncome>(mgr);
  FDistributionLoop = FTaxNeutralIncome.get();
  FPreRetireRORs = std::make_unique<TPreRetireRORs>();
  FPreRetireDailyRates = std::make_unique<TPreRetireDailyRates>();
}

TRetireSavingValues::~TRetireSavingValues() = default;

TRetireCalcSettings& TRetireSavingValues::Settings() const { return FRetireCalcs.Settings(); }

void TRetireSavingValues::Assign(const TRetireSavingValues& aItem) {
  if (&aItem == this) return;
  FRetireSavingsNeeded = aItem.FRetireSavingsNeeded;
  FSavingsNeededPreTax = aItem.FSavingsNeededPreTax;
  FSavingsNeededAfterTax = aItem.FSavingsNeededAfterTax;
  FSideFundAct->Assign(*aItem.FSideFundAct);
  FInitialNeed = aItem.FInitialNeed;
  FPreRetireROR = aItem.FPreRetireROR;
  FRetireROR = aItem.FRetireROR;
  FYearsUntilRetire = aItem.FYearsUntilRetire;
  FIncreaseMonthlySavings = aItem.FIncreaseMonthlySavings;
  FEvenDistributions = aItem.FEvenDistributions;
  FIncomeModels->Assign(*aItem.FIncomeModels);
  FDistMgr->Assign(*aItem.FDistMgr);
  FDirty = true;
}

// ---- Income-need models ----

void TRetireSavingValues::ModelsChanged(TKIVUObject*) { Changed(); }

// ---- Settings ----

void TRetireSavingValues::SetInitialNeed(Currency aValue) {
  if (!CurrencyDiffers(aValue, FInitialNeed)) return;
  FInitialNeed = aValue;
  Changed();
}

void TRetireSavingValues::SetRetireROR(double aValue) {
  if (!ValuesDiffer(aValue, FRetireROR)) return;
  FRetireROR = aValue;
  Changed();
}

void TRetireSavingValues::SetPreRetireROR(double aValue) {
  if (!ValuesDiffer(aValue, FPreRetireROR)) return;
  FPreRetireROR = aValue;
  Changed();
}

void TRetireSavingValues::SetIncreaseMonthlySavings(bool aValue) {
  if (aValue == FIncreaseMonthlySavings) return;
  FIncreaseMonthlySavings = aValue;
  Changed();
}

// ---- Change tracking ----

void TRetireSavingValues::Invalidate() {
  FDirty = true;
  for (TRetireNeedBase* model : FIncomeModels->Models()) model->Invalidate();
}

void TRetireSavingValues::Changed() {
  Invalidate();
  if (FOnChanged.Assigned()) FOnChanged(this);
}

bool TRetireSavingValues::Dirty() const {
  if (FDirty) return true;
  if (FMonthlyValues->Count() != FRetireCalcs.RetireMonthCount()) return true;
  if (const TRetireNeedBase* model = ActiveIncomeModel(); model && model->Dirty()) return true;
  return FRetireCalcs.SavingsActs().NeedsRecalc() || FRetireCalcs.KnownIncomeActs().NeedsRecalc() ||
         FRetireCalcs.LumpSumActs().NeedsRecalc() || FRetireCalcs.AnnuityIncomeActs().NeedsRecalc();
}

void TRetireSavingValues::EnsureCalculated() {
  if (!FRetireCalcs.ActMgr().Calculating() && Dirty()) Calculate();
}

void TRetireSavingValues::EnsurePeriods() {
  EnsureCalculated();
  if (!FPeriodsMissing || FRetireCalcs.ActMgr().Calculating()) return;
  // The savings step of the last run changed the months after the run, so
  // the periods come from a new full run, not from those months.
  const bool saved = FRollUpPeriods;
  FRollUpPeriods = true;
  FDirty = true;
  try {
    Calculate();
  } catch (...) {
    FRollUpPeriods = saved;
    throw;
  }
  FRollUpPeriods = saved;
}

void TRetireSavingValues::AccountLeaving(TRetireAccount* aAct) {
  if (aAct == FSideFundAct.get()) return;
  FAccounts->Remove(aAct);
  FMonthlyValues->RemoveAccount(aAct);
  FAnnualValues->RemoveAccount(aAct);
  FMonthlyAvgs->RemoveAccount(aAct);
  FAverages->RemoveAccount(aAct);
  FTotals->RemoveAccount(aAct);
  FDirty = true;
}

// ---- The run ----

void TRetireSavingValues::Calculate() {
  try {
    CollectAccounts(*FAccounts, true);
    const TDateTime today = Date();
    const TDateTime start = FRetireCalcs.RetireStartDate();
    FYearsUntilRetire = today < start ? RoundToDecimals(CalculateYears(today, start), 2) : 0;
    if (!FRetireCalcs.HasSpouse()) {
      FRetireCalcs.SavingsActs().ResetOwners();
      FRetireCalcs.KnownIncomeActs().ResetOwners();
    }
    RunProjection();
    if (Settings().TaxMethod() != rtmNone) {
      FRetireSavingsNeeded = Currency(-1);
      // Both in one walk; the periods show the after-tax savings.
      const TRetireTaxSavingsMethod methods[] = {rtsmPreTaxMoney, rtsmAfterTaxMoney};
      Currency needed[2];
      SavingsNeededFrom(*this, *FMonthlyValues, methods, needed, true, -1);
      FSavingsNeededPreTax = needed[0];
      FSavingsNeededAfterTax = needed[1];
    } else {
      FRetireSavingsNeeded = CalcSavingsNeeded(rtsmNoTaxes, true, -1);
      FSavingsNeededPreTax = Currency(-1);
      FSavingsNeededAfterTax = Currency(-1);
    }
    FDirty = false;
    ++FCalculateCount;
  } catch (...) {
    // Nothing half-made stays readable as a result; the next read runs again.
    FDirty = true;
    FMonthlyValues->Clear();
    FAnnualValues->Clear();
    FMonthlyAvgs->Clear();
    FAverages->Clear();
    FTotals->Clear();
    FRetireSavingsNeeded = FSavingsNeededPreTax = FSavingsNeededAfterTax = Currency(-1);
    throw;
  }
}

namespace {

// The accounts a collection took, found by address: an account reached
// through its person and its kind's list again is taken once. A run
// collects its accounts several times, and looking each one up in the
// list taken so far was most of a collection's cost.
class TTakenActs {
public:
  // Whether aAct is taken already; a set that has grown full answers
  // through aTaken, the list it stands for.
  bool Contains(const TRetireAccount* aAct, const TRetireAccounts& aTaken) const {
    if (FFull) return aTaken.Contains(aAct);
    for (std::size_t i = SlotOf(aAct);; i = (i + 1) % kSlots) {
      if (FSlots[i] == aAct) return true;
      if (!FSlots[i]) return false;
    }
  }
  void Add(const TRetireAccount* aAct) {
    if (FFull) return;
    if (++FCount > kSlots / 2) {
      FFull = true;
      return;
    }
    std::size_t i = SlotOf(aAct);
    while (FSlots[i]) i = (i + 1) % kSlots;
    FSlots[i] = aAct;
  }

private:
  static constexpr std::size_t kSlots = 64;
  static std::size_t SlotOf(const TRetireAccount* aAct) {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(aAct) >> 4) * 0x9E3779B97F4A7C15ull >> 58);
  }
  std::array<const TRetireAccount*, kSlots> FSlots{};
  std::size_t FCount = 0;
  bool FFull = false;
};

}  // namespace

void TRetireSavingValues::CollectAccounts(TRetireAccounts& aActs, bool aIncludeInactive,
                                          const TCheckActFunc& aCheckAct) const {
  aActs.Clear();
  TTakenActs taken;
  auto consider = [&](TRetireAccount* aAct) {
    if (!aAct || taken.Contains(aAct, aActs)) return;
    if (!aIncludeInactive && !aAct->Active()) return;
    if (aCheckAct && !aCheckAct(*aAct)) return;
    aActs.AddRef(aAct);
    taken.Add(aAct);
  };
  consider(FSideFundAct.get());
  for (int cs = 0; cs <= FRetireCalcs.HighCS(); ++cs)
    for (IRetirePersonAccount* link : FRetireCalcs.Persons(cs).Accounts())
      consider(AccountOfLink(link));
  for (TRetireAccount* act : FRetireCalcs.SavingsActs()) consider(act);
  for (TRetireAccount* act : FRetireCalcs.KnownIncomeActs()) consider(act);
  for (TRetireAccount* act : FRetireCalcs.LumpSumActs()) consider(act);
  for (TRetireAccount* act : FRetireCalcs.AnnuityIncomeActs()) consider(act);
}

namespace {

// What a hand-over of an account's row balances tells, and whom.
struct THandOver {
  TRetireAccount& Act;
  TRollUpInRun* Follow;
  bool& Followed;
};

// UpdateBalance, with what it changes told, for a period whose entry of the
// account does not hold the balance already (or that has none): out of
// line, so that the walk over the periods keeps its own state in registers
// for the periods whose entry holds it, nearly all of them.
[[gnu::noinline]] void HandOverBalance(const THandOver& aHand, int aIndex, TRetireValuesTimePeriod& aPeriod,
                                       Currency aBalance) {
  TRetireAccountIncomes& entries = aPeriod.MonthAccounts();
  TRetireAccountIncome* entry = entries.ByAccount(&aHand.Act);
  if (!entry) {
    if (aHand.Follow && aHand.Followed) aHand.Followed = aHand.Follow->EntryAdded(aIndex);
    entry = entries.Add(&aHand.Act);
  } else if (entry->Balance() == aBalance) {
    return;
  } else if (aHand.Follow && aHand.Followed) {
    aHand.Followed = aHand.Follow->BalanceChanged(aIndex, &aHand.Act, aBalance);
  }
  entry->SetBalance(aBalance);
}

// Each period takes the balance of the account's row of its day (the last
// row of that day, as ItemByDate finds it). The periods and the rows both
// run in date order, so one walk over the rows finds them all; a period out
// of that order is looked up. aFollow, when given, hears of every balance
// that changes and every entry made; aFollowed goes false once it cannot
// follow one.
void HandOverRowBalances(TRetireValuesMonthlyMonies& aMonths, TRetireAccount& aAct, TRollUpInRun* aFollow,
                         bool& aFollowed) {
  const THandOver handOver{aAct, aFollow, aFollowed};
  const TActRetireMonths& rows = aAct.MonthlyValues();
  const int rowCount = rows.Count();
  // An entry that holds the balance already is left as it is.
  auto hand = [&](int aIndex, TRetireValuesTimePeriod& aPeriod, Currency aBalance) __attribute__((always_inline)) {
    const TRetireAccountIncome* entry = aPeriod.MonthAccounts().ByAccountInline(&aAct);
    if (entry && entry->Balance() == aBalance) [[likely]]
      return;
    HandOverBalance(handOver, aIndex, aPeriod, aBalance);
  };
  int at = -1;  // the last row on or before the day of the period before
  int atDay = std::numeric_limits<int>::min();  // its whole days
  // The whole days of the row after it, while there is one: each row's
  // date is read once, as the walk reaches it.
  int nextDay = rowCount > 0 ? rows.RowAt(0).DateInt() : 0;
  int lastDay = std::numeric_limits<int>::min();
  // Neither the hand-over nor the roll-up's notes add or remove a period
  // or a row, so both are read by their places unchecked.
  const std::span<const std::unique_ptr<TRetireIncomeNeed>> periods = aMonths.RecordSlots();
  const int count = static_cast<int>(periods.size());
  for (int i = 0; i < count; ++i) {
    TRetireValuesTimePeriod& period = static_cast<TRetireValuesTimePeriod&>(*periods[static_cast<size_t>(i)]);
    const TDateTime date = period.Date();
    // The whole days as the rows count them, for the dates that exist.
    const bool plain = std::fabs(date) < 9.2e18;
    const int day = plain ? static_cast<int>(static_cast<std::int64_t>(date)) : 0;
    if (!plain || day < lastDay) [[unlikely]] {
      if (TActRetireMonth* row = rows.ItemByDate(date)) hand(i, period, row->Balance());
      continue;
    }
    lastDay = day;
    while (at + 1 < rowCount && nextDay <= day) {
      ++at;
      atDay = nextDay;
      if (at + 1 < rowCount) nextDay = rows.RowAt(at + 1).DateInt();
    }
    if (at >= 0 && atDay == day) hand(i, period, rows.RowAt(at).Balance());
  }
}

// The roll-up built as the run goes, for one projection at a time on a
// thread (kept, so that its layout is not made again every run).
struct TRunRollUp {
  TRollUpInRun RollUp;
  bool Busy = false;
};
thread_local TRunRollUp RunRollUp;

// Both built-in loops tell aDone of the years they finish while the scope
// lasts, and the roll-up is free again after it.
class TRollUpScope {
public:
  TRollUpScope(TTaxNeutralIncome& aNeutral, TTaxWiseIncome& aTaxWise, IRunMonthsDone* aDone)
      : FNeutral(aNeutral), FTaxWise(aTaxWise) {
    FNeutral.SetMonthsDone(aDone);
    FTaxWise.SetMonthsDone(aDone);
  }
  ~TRollUpScope() {
    FNeutral.SetMonthsDone(nullptr);
    FTaxWise.SetMonthsDone(nullptr);
  }
  TRollUpScope(const TRollUpScope&) = delete;
  TRollUpScope& operator=(const TRollUpScope&) = delete;

private:
  TTaxNeutralIncome& FNeutral;
  TTaxWiseIncome& FTaxWise;
};

}  // namespace

void TRetireSavingValues::RunProjection() {
  TRetireActMgr& mgr = FRetireCalcs.ActMgr();
  TCalcsScope calcs(mgr);
  PrepareProjection();
  FAnnualValues->Clear();
  FMonthlyAvgs->Clear();
  FAverages->Clear();
  FTotals->Clear();
  // A copy: an account may register a sub-account while it prepares.
  std::vector<TRetireAccount*> registered(mgr.Accounts().begin(), mgr.Accounts().end());
  for (TRetireAccount* act : registered) act->BeforeProjection();
  // The projection's own loop follows the tax method; a loop set from
  // outside runs whatever the method.
  const bool builtIn = FDistributionLoop == FTaxNeutralIncome.get();
  const bool taxWise = builtIn && Settings().TaxMethod() == rtmTaxWise;
  // The built-in loops have each year built as soon as they are done with
  // its months, which are then still in cache; a loop set from outside
  // leaves the roll-up until after it.
  TRunRollUp& inRun = RunRollUp;
  const bool byRun = FRollUpPeriods && builtIn && !inRun.Busy;
  struct TFree {
    TRunRollUp* Held;
    ~TFree() {
      if (Held) Held->Busy = false;
    }
  } release{byRun ? &inRun : nullptr};
  if (byRun) {
    inRun.Busy = true;
    inRun.RollUp.Begin(*FMonthlyValues, *FAnnualValues, *FMonthlyAvgs);
  }
  {
    TRollUpScope scope(*FTaxNeutralIncome, *FTaxWiseIncome, byRun ? &inRun.RollUp : nullptr);
    (taxWise ? static_cast<IRetireDistributionLoop&>(*FTaxWiseIncome) : *FDistributionLoop).Run(*this);
  }
  // Accounts whose rows stand for their period balances hand them over; the
  // years built follow what they can.
  bool followed = byRun;
  TRollUpInRun* follow = byRun ? &inRun.RollUp : nullptr;
  for (TRetireAccount* act : *FAccounts)
    if (act->ReportsOwnBalance()) HandOverRowBalances(*FMonthlyValues, *act, follow, followed);
  // The accounts' closing and the need model's change no month's figures:
  // the years built stand.
  for (TRetireAccount* act : registered)
    if (mgr.IsValidAct(act)) act->AfterProjection();
  if (TRetireNeedBase* model = ActiveIncomeModel()) model->AfterCalculate();
  FPeriodsMissing = !FRollUpPeriods;
  if (FPeriodsMissing) return;
  if (!followed || !inRun.RollUp.Finish(FTotals.get(), FAverages.get())) {
    // What the years built cannot follow: they are all built again from the
    // finished months.
    if (byRun) {
      FAnnualValues->Clear();
      FMonthlyAvgs->Clear();
    }
    RollUpPeriods();
  }
  // Each year's result period shows the tax table it was taxed by.
  if (taxWise) FTaxWiseIncome->TaxationItems().CopyTaxTiersToPeriods(*FAnnualValues);
}

void TRetireSavingValues::RollUpPeriods() {
  kivu::RollUpPeriods(*FMonthlyValues, FAnnualValues.get(), FTotals.get(), FAverages.get(), *FMonthlyAvgs);
}

void TRetireSavingValues::PrepareProjection() {
  FRetireCalcs.SetAccountIndexes();
  // The run's other accounts take the numbers after those, so that every
  // account of the run finds its entry in a period by its number.
  int next = FRetireCalcs.SavingsActs().Count() + FRetireCalcs.KnownIncomeActs().Count() +
             FRetireCalcs.LumpSumActs().Count();
  for (TRetireAccount* act : *FAccounts)
    if (!FRetireCalcs.SavingsActs().Contains(act) && !FRetireCalcs.KnownIncomeActs().Contains(act) &&
        !FRetireCalcs.LumpSumActs().Contains(act))
      act->SetActIndex(next++);
  FRetireCalcs.SavingsActs().ResetRequests();
  FRetireCalcs.KnownIncomeActs().ResetRequests();
  if (ValuesDiffer(FPreRetireROR, Settings().PreRetireROR())) {
    Settings().SetPreRetireROR(FPreRetireROR);
    FRetireCalcs.KnownIncomeActs().InvalidateAll();
  }
  FRetireCalcs.LumpSumActs().ResetRequests();
  FRetireCalcs.AnnuityIncomeActs().ResetRequests();
  FRetireCalcs.ResetRequests();
  FMonthlyValues->Clear();
  BuildIncomeNeed();
  FSideFundAct->ResetRequests();
  FSideFundAct->SetROR(FRetireROR);
  FSideFundAct->Calculate();
}

void TRetireSavingValues::BuildIncomeNeed() {
  FMonthlyValues->Clear();
  TRetireNeedBase* model = ActiveIncomeModel();
  if (!model) throw EKIVUException("No income need model serves the chosen income need method.");
  TUpdateScope hold(FRetireCalcs.ActMgr());
  model->SetHasSpouse(FRetireCalcs.HasSpouse());
  model->SetPreRetireCOLA(Settings().PreRetireCOLA());
  model->SetRetireCOLA(Settings().RetireCOLA());
  model->UpdateDataAndIncomes(FMonthlyValues->AsIncomeNeeds());
  model->SetIsAfterTaxIncome(Settings().TaxMethod() != rtmNone);
}

Currency TRetireSavingValues::CalcSavingsNeeded(TRetireTaxSavingsMethod aTaxMethod, bool aUpdatePeriods,
                                                double aBracket) {
  Currency needed;
  SavingsNeededFrom(*this, *FMonthlyValues, std::span(&aTaxMethod, 1), std::span(&needed, 1), aUpdatePeriods,
                    aBracket);
  return needed;
}

Currency TRetireSavingValues::RetirementIncomeForYear(int aYear) const {
  if (aYear < FRetireCalcs.FirstRetireYear()) return Currency();
  // The yearly taxation items of the tax-wise method are not kept yet.
  if (Settings().TaxMethod() == rtmTaxWise) return Currency();
  if (FRetireCalcs.ActMgr().Calculating() || FPeriodsMissing) {
    Currency total;
    for (int i = 0; i < FMonthlyValues->Count(); ++i) {
      const TRetireValuesTimePeriod& p = *FMonthlyValues->Items(i);
      if (p.Year() == aYear) total += p.GetTotalIncome({}, {}, rittAfterTax, {});
    }
    return total;
  }
  const TRetireValuesTimePeriod* year = FAnnualValues->ByYear(aYear);
  return year ? year->GetTotalIncome({}, {}, rittAfterTax, {}) : Currency();
}

// ---- Results ----

TRetireValuesMonthlyMonies& TRetireSavingValues::MonthlyValues() {
  EnsureCalculated();
  return *FMonthlyValues;
}
TRetireValuesTimePeriods& TRetireSavingValues::AnnualValues() {
  EnsurePeriods();
  return *FAnnualValues;
}
TRetireValuesTimePeriods& TRetireSavingValues::MonthlyAvgs() {
  EnsurePeriods();
  return *FMonthlyAvgs;
}
TRetireValuesTimePeriod& TRetireSavingValues::Averages() {
  EnsurePeriods();
  return *FAverages;
}
TRetireValuesTimePeriod& TRetireSavingValues::GetTotals() {
  EnsurePeriods();
  return *FTotals;
}
Currency TRetireSavingValues::RetireSavingsNeeded() {
  EnsureCalculated();
  return FRetireSavingsNeeded;
}
Currency TRetireSavingValues::SavingsNeededPreTax() {
  EnsureCalculated();
  return FSavingsNeededPreTax;
}
Currency TRetireSavingValues::SavingsNeededAfterTax() {
  EnsureCalculated();
  return FSavingsNeededAfterTax;
}
double TRetireSavingValues::YearsUntilRetire() {
  EnsureCalculated();
  return FYearsUntilRetire;
}
bool TRetireSavingValues::HasShortfall() { return Averages().Shortfall() > Currency(); }

Currency TRetireSavingValues::RetireBalance() {
  EnsureCalculated();
  Currency total;
  for (TRetireAccount* act : *FAccounts)
    if (auto* savings = dynamic_cast<TSavingsAct*>(act); savings && savings->Active()) total += savings->RetireBalance();
  return total;
}

Currency TRetireSavingValues::LastRowBalance(TRetireAccount& aAct) {
  TActRetireMonths& rows = aAct.MonthlyValues();
  return rows.IsEmpty() ? Currency() : rows.Items(rows.Count() - 1)->Balance();
}

Currency TRetireSavingValues::FinalBalanceTotal() {
  EnsureCalculated();
  Currency total;
  for (TRetireAccount* act : *FAccounts)
    if (act->Active()) total += LastRowBalance(*act);
  return total;
}

Currency TRetireSavingValues::GetLifeExpectBalancePreTax() {
  EnsureCalculated();
  Currency total;
  for (TRetireAccount* act : *FAccounts) {
    if (!act->Active() || act->MonthlyValues().IsEmpty() || !act->ActHasDist() || act->TaxModel() != aitmIncome)
      continue;
    const Currency b = LastRowBalance(*act);
    if (act->IsFullyTaxable()) total += b;
    else if (act->TaxableFraction() >= 0) total += Cents(b.ToDouble() * act->TaxableFraction());
  }
  return total;
}

Currency TRetireSavingValues::GetLifeExpectBalanceAfterTax() const {
  Currency total;
  for (TRetireAccount* act : *FAccounts) {
    if (!act->Active() || act->MonthlyValues().IsEmpty() || !act->ActHasDist()) continue;
    const Currency b = LastRowBalance(*act);
    if (act->IsTaxFree()) total += b;
    else if (!act->IsFullyTaxable() && act->TaxableFraction() > 0)
      total += Cents(b.ToDouble() * (1 - act->TaxableFraction()));
  }
  return total;
}

Currency TRetireSavingValues::GetLifeExpectBalanceCapitalGains() const {
  Currency total;
  for (TRetireAccount* act : *FAccounts) {
    if (!act->Active() || act->MonthlyValues().IsEmpty() || act->TaxModel() != aitmCapitalGains) continue;
    const Currency b = LastRowBalance(*act);
    if (act->IsFullyTaxable()) total += b;
    else if (act->TaxableFraction() >= 0) total += Cents(b.ToDouble() * act->TaxableFraction());
  }
  return total;
}

Currency TRetireSavingValues::GetBalanceAtRetireEnd() {
  if (FDirty) Calculate();
  Currency total;
  const TDateTime end = FRetireCalcs.RetireEndDate();
  for (TRetireAccount* act : *FAccounts)
    if (act->Active()) total += act->BalanceForDate(true, end);
  return total;
}

Currency TRetireSavingValues::CurrBalance() const {
  Currency total;
  for (TRetireAccount* act : *FAccounts)
    if (auto* savings = dynamic_cast<TSavingsAct*>(act); savings && savings->Active()) total += savings->Balance();
  return total;
}

Currency TRetireSavingValues::CurrRetireSavings() const {
  const int periods =
      Settings().AddSavingsFreq() == asfPrePaycheck ? FRetireCalcs.Client().PayPerYear() : 12;
  Currency total;
  for (TRetireAccount* act : *FAccounts) {
    auto* savings = dynamic_cast<TSavingsAct*>(act);
    if (!savings || !savings->Active() || !savings->Person()) continue;
    TRetirePersonBase& owner = *savings->Person();
    const int n = savings->DepType() == radmPercentOfPay ? owner.PayPerYear() : savings->DepPerYear();
    if (n < 1 || periods < 1) continue;
    switch (savings->DepType()) {
      case radmPercentOfPay: {
        if (savings->DepPercent() <= 0) break;
        const Currency c = owner.PayrollIncome() * (savings->DepPercent() * 0.01);
        total += n == periods ? MoneyRoundCurrency(c) : Cents(n * c.ToDouble() / periods);
        break;
      }
      case radmDollar: {
        const Currency dollar = savings->DepDollar();
        total += dollar == Currency() || n == periods ? dollar : Cents(dollar.ToDouble() * n / periods);
        break;
      }
      case radmMaximum:
        total += Cents(savings->CurrAnnualEEMaxContrib().ToDouble() / periods);
        break;
    }
  }
  return total;
}

bool TRetireSavingValues::GetHasIgnoredIncome() {
  return FSideFundAct->HasDeposits() || Averages().IgnoredIncome() > Currency();
}

int TRetireSavingValues::RerequestActListCount() const {
  int n = 0;
  for (TRetireAccount* act : *FAccounts)
    if (act->Active() && act->AllowReRequest()) ++n;
  return n;
}

}  // namespace kivu
