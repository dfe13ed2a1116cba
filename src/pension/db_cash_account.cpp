#include "pension/db_cash_account.h"

#include <algorithm>
#include <cmath>

#include "pension/db_account.h"
#include "pension/db_cash_accum_memo.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accum/act_accumulators.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "model/accum_date_script_object.h"
#include "model/contrib/account_contrib_info.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/model_exceptions.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "plans/plan/pension_plan.h"
#include "shared/money_routines.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

TDBCashAccount::TAdjContribHandler& AdjContribHandler() {
  static TDBCashAccount::TAdjContribHandler handler;
  return handler;
}

std::uint64_t& AdjContribHandlerChanges() {
  static std::uint64_t changes = 0;
  return changes;
}

}  // namespace

// ---- TDBBaseCashAccount ----

TDBBaseCashAccount::TDBBaseCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TCashValueAccount(aActMgr, aPerson, 0, rpmAsNeeded, sdsmAtRetirement, 0) {
  SetTaxMethod(rstbFullyTaxable);
}

void TDBBaseCashAccount::Assign(const TPersistent& aSource) {
  if (const auto* src = dynamic_cast<const TDBBaseCashAccount*>(&aSource); src && src != this)
    FUseForRetireIncome = src->FUseForRetireIncome;
  TCashValueAccount::Assign(aSource);
}

std::string TDBBaseCashAccount::UniqueName() const {
  std::string name = ClassName() + "_" + std::to_string(Person() ? static_cast<int>(Person()->ClientSpouse()) : 0);
  if (ActID() > 0) name += "_" + std::to_string(ActID());
  return name;
}

void TDBBaseCashAccount::SetUseForRetireIncome(bool aValue) {
  if (aValue == FUseForRetireIncome) return;
  FUseForRetireIncome = aValue;
  Changed();
}

void TDBBaseCashAccount::AssignRetireBalance(Currency aValue) {
  SetRetireBalance(MoneyRoundCurrency(aValue));
  if (!Person()) return;
  SetDistStartDate(CalcDistStartDate(DistStartMethod(), DistStartValue()));
  CalcPayout(MoneyRoundCurrency(aValue));
}

// ---- Script triggers ----

bool CashActScriptFires(TCashActScriptFreq aFreq, double aValue, const TAccumDate& aDate) {
  switch (aFreq) {
    case casfEveryTime: return true;
    case casfPaymentInYear: return aDate.PaycheckNo == static_cast<int>(aValue);
    case casfEveryN: {
      // A period below one has no multiples: the trigger never fires.
      const int n = static_cast<int>(std::trunc(aValue));
      return n >= 1 && aDate.Number % n == 0;
    }
    case casfOnce: return aDate.Number == static_cast<int>(aValue);
    case casfOnAge: return aDate.PrevAge < aValue && aValue <= aDate.Age;
    case casfOnDate: return aDate.PrevDate < aValue && aValue <= aDate.Date;
    default: return false;
  }
}

TCashActScriptEvent* TCashActScriptevents::Add(TCashActScriptFreq aFreq, double aValue) {
  for (TCashActScriptEvent* ev : FItems)
    if (ev->Freq == aFreq && std::fabs(ev->Value - aValue) <= 0.0001) return ev;
  TCashActScriptEvent* ev = FItems.AddNew();
  ev->Freq = aFreq;
  ev->Value = aValue;
  return ev;
}

void TCashActScriptevents::Assign(const TCashActScriptevents& aEvents) {
  if (&aEvents == this) return;
  Clear();
  for (const TCashActScriptEvent* ev : aEvents) Add(ev->Freq, ev->Value);
}

bool TCashActScriptevents::HasEventType(TCashActScriptFreq aFreq) const {
  return std::any_of(FItems.begin(), FItems.end(), [aFreq](const TCashActScriptEvent* ev) { return ev->Freq == aFreq; });
}

// ---- Fixed income ----

TDBCashActFixedIncomeChange* TDBCashActFixedIncomeChanges::AddChange(TDBCashActFixedIncomeChangeType aType,
                                                                     double aValue, Currency aIncome) {
  auto change = std::make_unique<TDBCashActFixedIncomeChange>();
  change->ChangeType = aType;
  change->ChangeValue = aValue;
  change->Income = aIncome;  // a currency holds four decimals
  int at = FItems.Count();
  while (at > 0 && FItems.Items(at - 1)->ChangeValue > aValue) --at;
  return FItems.Insert(at, std::move(change));
}

void TDBCashActFixedIncomeChanges::Assign(const TDBCashActFixedIncomeChanges& aItems) {
  if (&aItems == this) return;
  Clear();
  for (int i = 0; i < aItems.Count(); ++i) {
    const TDBCashActFixedIncomeChange* c = aItems.Items(i);
    AddChange(c->ChangeType, c->ChangeValue, c->Income);
  }
}

void TDBCashActFixedIncome::Assign(const TDBCashActFixedIncome& aItem) {
  if (&aItem == this) return;
  IsFixedIncome = aItem.IsFixedIncome;
  StartDate = aItem.StartDate;
  EndDate = aItem.EndDate;
  Income = aItem.Income;
  FChanges.Assign(aItem.FChanges);
}

Currency TDBCashActFixedIncome::IncomeFor(TDateTime aDate, double aAge, double aYearsInRetire) const {
  for (int i = FChanges.Count() - 1; i >= 0; --i) {
    const TDBCashActFixedIncomeChange* c = FChanges.Items(i);
    const double reached = c->ChangeType == fictDate ? aDate : c->ChangeType == fictAge ? aAge : aYearsInRetire;
    if (c->ChangeValue <= reached) return c->Income;
  }
  return Income;
}

// ---- TDBCashAccount ----

TDBCashAccount::TDBCashAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, TDBAccount* aOwnerAct)
    : TDBBaseCashAccount(aActMgr, aPerson) {
  FDBAct = aOwnerAct;
  // Its months grow by its own rule until payouts begin (UseStandardGrowth).
  FOwnMonthGrowth = true;
  // Its month steps and payout gate are its own.
  FOwnMonthSteps = true;
  if (auto* record = dynamic_cast<TAccountContribInfo*>(&ContribInfo())) {
    FLimits = &record->Info();
  } else {
    FOwnLimits = std::make_unique<TAnnualContribInfo>();
    FLimits = FOwnLimits.get();
  }
  FAccum = std::make_unique<TDBCashActAccumulator>(this, FLimits);
  FRetireCalc = std::make_unique<TCashCalcRetireBalance>(this, FLimits);
}

TDBCashAccount::~TDBCashAccount() {
  FRetireCalc.reset();
  FAccum.reset();
}

void TDBCashAccount::Assign(const TPersistent& aSource) {
  if (const auto* src = dynamic_cast<const TDBCashAccount*>(&aSource); src && src != this) {
    FUseDBPlanDef = src->FUseDBPlanDef;
    FActActive = src->FActActive;
    FActHasAccum = src->FActHasAccum;
    FAllowDist = src->FAllowDist;
    FInterestCredit = src->FInterestCredit;
    FName = src->FName;
    FScriptFreq = src->FScriptFreq;
    FScriptFreqValue = src->FScriptFreqValue;
    FScriptEvents.Assign(src->FScriptEvents);
    FRetireEEBalance = src->FRetireEEBalance;
    FRetireERBalance = src->FRetireERBalance;
    FFixedIncome.Assign(src->FFixedIncome);
    FRequiresAge = src->FRequiresAge;
    FRequiresYOS = src->FRequiresYOS;
    FCustomPayoutROR = src->FCustomPayoutROR;
    FCustomMonthlyFactor = src->FCustomMonthlyFactor;
    FReduceBalanceWithDist = src->FReduceBalanceWithDist;
    FNormalPayoutStartDate = src->FNormalPayoutStartDate;
    FAllowPreRetireWithdrawal = src->FAllowPreRetireWithdrawal;
    FAllowRetireWithdrawal = src->FAllowRetireWithdrawal;
    FIncludeInFootnote = src->FIncludeInFootnote;
    FAccum->Assign(*src->FAccum);
    FRetireCalc->Assign(*src->FRetireCalc);
    SetActID(src->ActID());
  }
  TDBBaseCashAccount::Assign(aSource);
}

// ---- Effective values ----

bool TDBCashAccount::DBCalculating() const { return FDBAct && FDBAct->Calculating(); }

bool TDBCashAccount::Active() const {
  if (!FUseDBPlanDef) return FActActive;
  const TDBPlan* plan = FDBAct ? FDBAct->DBPlan() : nullptr;
  if (!plan) return false;
  // A plan whose scripts set the retirement balance decides in its
  // calculation whether the account is there.
  if (plan->Scripted().HasRetireActBalance() && !DBCalculating() && FDBAct->Dirty() && !UpdatingValues())
    FDBAct->Calculate();
  return FActActive && plan->HasRetireActBalance();
}

bool TDBCashAccount::ActHasAccum() const {
  if (!Active()) return false;
  if (FUseDBPlanDef) return FDBAct->DBPlan()->CashAct().HasAccum();
  return FActHasAccum;
}

bool TDBCashAccount::ActHasDist() const {
  const bool fixed = FFixedIncome.IsFixedIncome;
  const bool result = Active() && (FAllowDist || fixed) && (UseForRetireIncome() || fixed) &&
                      TDBBaseCashAccount::ActHasDist();
  if (result && FUseDBPlanDef) return FDBAct->DBPlan()->CashAct().ShowLumpSumPayoutOptions();
  return result;
}

bool TDBCashAccount::AssignPayoutOptions() const { return Active() && FAllowDist && !FFixedIncome.IsFixedIncome; }

bool TDBCashAccount::IncludeCashActBalanceInFootnote() const {
  if (FUseDBPlanDef && FDBAct && FDBAct->DBPlan()) return FDBAct->DBPlan()->CashAct().IncludeCashActBalanceInFootnote() != 0;
  return FIncludeInFootnote;
}

bool TDBCashAccount::Visible() const { return FDBAct && FDBAct->DBPlan() && FDBAct->DBPlan()->HasRetireActBalance(); }

std::string TDBCashAccount::ActName(bool aWithOwner) const {
  std::string name = FName;
  if (name.empty() && FDBAct && FDBAct->DBPlan()) name = FDBAct->DBPlan()->CashAct().Name();
  if (!aWithOwner) return name;
  const TRetirePersonBase* owner = Person();
  return std::string(owner && owner->ClientSpouse() == csSpouse ? "Spouse" : "Client") + " " + name;
}

std::string TDBCashAccount::Name() const {
  const std::string name =
      FUseDBPlanDef && FDBAct && FDBAct->DBPlan() ? FDBAct->DBPlan()->CashAct().Name() : FName;
  return name + (Person() ? OwnerSuffix() : std::string());
}

TRetireAccount* TDBCashAccount::ParentAccount() const { return FDBAct; }

TDateTime TDBCashAccount::DistRequestEndDate() {
  if (FFixedIncome.IsFixedIncome && FFixedIncome.EndDate > 0) return FFixedIncome.EndDate;
  return TDBBaseCashAccount::DistRequestEndDate();
}

bool TDBCashAccount::RequiresAge() const {
  return FRequiresAge || CashActContribMethodUsesAge(FAccum->EEContrib().ContribMethod()) ||
         FScriptFreq == casfOnAge || FScriptEvents.HasEventType(casfOnAge);
}

bool TDBCashAccount::RequiresYOS() const {
  return FRequiresYOS || CashActContribMethodUsesYOS(FAccum->EEContrib().ContribMethod());
}

bool TDBCashAccount::AllowsRetireDist() const {
  if (FUseDBPlanDef) return FDBAct && FDBAct->DBPlan() && FDBAct->DBPlan()->CashAct().AllowRetireTx();
  return FAllowDist;
}

Currency TDBCashAccount::RetireBalance() {
  if (Calculating() || DBCalculating()) return TDBBaseCashAccount::RetireBalanceStored();
  return TDBBaseCashAccount::RetireBalance();
}

bool TDBCashAccount::HasRetireBalance() {
  if (Dirty() && FDBAct && !DBCalculating()) FDBAct->Calculate();
  return TDBBaseCashAccount::HasRetireBalance();
}

void TDBCashAccount::SetCustomPayoutROR(double aValue) {
  if (!std::isfinite(aValue) || aValue <= -100)
    throw EPensionRangeException("The rate before the normal payout start must be a number above -100");
  if (std::fabs(aValue - FCustomPayoutROR) <= 0.0001) return;
  FCustomPayoutROR = aValue;
  FCustomMonthlyFactor = std::pow(1 + aValue / 100, 1.0 / 12);
}

void TDBCashAccount::ForgetKeptAccum() {
  if (FAccumMemo) FAccumMemo->Forget();
}

void TDBCashAccount::Invalidate() {
  TDBBaseCashAccount::Invalidate();
  FNormalPayoutStartDate = 0;
  FCustomPayoutROR = 0;
  FCustomMonthlyFactor = 1;
}

void TDBCashAccount::AssignRetireBalance(Currency aValue) {
  TActRetireMonths& rows = MonthlyValues();
  if (!rows.IsEmpty()) {
    rows.Items(rows.Count() - 1)->SetBalance(MoneyRoundCurrency(aValue));
    if (Person()) {
      SetDistStartDate(CalcDistStartDate(DistStartMethod(), DistStartValue()));
      CalcPayout(MoneyRoundCurrency(aValue));
    }
    return;
  }
  TDBBaseCashAccount::AssignRetireBalance(aValue);
}

// ---- The gates of the month ----

bool TDBCashAccount::UseStandardGrowth(const TRetireMonthPersonInfo& aMonth, double& aFactor) {
  if (aMonth.Date >= FNormalPayoutStartDate) {
    aFactor = 1.0;
    return true;
  }
  aFactor = FCustomMonthlyFactor;
  return false;
}

bool TDBCashAccount::AllowRMDCalc(const TRetireMonthPersonInfo& aMonth) { return aMonth.Date > FNormalPayoutStartDate; }

bool TDBCashAccount::AllowPayout(const TRetireMonthPersonInfo& aMonth) { return aMonth.Date >= FNormalPayoutStartDate; }

// ---- The calculation ----

namespace {

// The date object a plan hook sees during one account's calculation on this
// thread, kept for all its dates. When the calculation ends, also by an
// error, every name is cleared and the date freed, so that a value a script
// kept reads as freed rather than as memory the calendar or the program has
// since reused. Calculations a hook runs nest their own.
struct THookDateScope {
  explicit THookDateScope(const TDBCashAccount* aAccount) : Account(aAccount), Outer(Innermost()) { Innermost() = this; }
  ~THookDateScope() {
    Innermost() = Outer;
    if (Date && Calcs) Calcs->AddCashActObjectsToScript(nullptr, nullptr, nullptr);
  }
  THookDateScope(const THookDateScope&) = delete;
  THookDateScope& operator=(const THookDateScope&) = delete;

  static THookDateScope*& Innermost() {
    thread_local THookDateScope* innermost = nullptr;
    return innermost;
  }
  static THookDateScope* Of(const TDBCashAccount* aAccount) {
    for (THookDateScope* s = Innermost(); s; s = s->Outer)
      if (s->Account == aAccount) return s;
    return nullptr;
  }

  const TDBCashAccount* Account;
  THookDateScope* Outer;
  TCustomPensionCalcMgr* Calcs = nullptr;
  std::unique_ptr<TKIVUObject> Date;
};

}  // namespace


bool TDBCashAccount::PlanHookActive() const {
  return FDBAct && FDBAct->HookActive(cpcDBCashActAdjContrib);
}

void TDBCashAccount::SetAdjContribHandler(TAdjContribHandler aHandler) {
  AdjContribHandler() = std::move(aHandler);
  ++AdjContribHandlerChanges();
}

std::uint64_t TDBCashAccount::AdjContribHandlerCount() { return AdjContribHandlerChanges(); }

void TDBCashAccount::ScriptEventHandler(TAccumDate& aAccumDate) {
  bool fires = CashActScriptFires(FScriptFreq, FScriptFreqValue, aAccumDate);
  for (const TCashActScriptEvent* ev : FScriptEvents)
    if (!fires) fires = CashActScriptFires(ev->Freq, ev->Value, aAccumDate);
  if (!fires) return;
  if (const TAdjContribHandler& handler = AdjContribHandler()) {
    handler(*this, aAccumDate, *FAccum);
    return;
  }
  // Inside a calculation the three objects stay for all its dates (see
  // THookDateScope): the date is one object, made each date's own. The
  // names are set before every run, in case a calculation a hook ran
  // cleared them. Outside one, they exist for this run only.
  TCustomPensionCalcMgr& calcs = FDBAct->Plan()->CustomPensionCalcs();
  THookDateScope* scope = THookDateScope::Of(this);
  std::unique_ptr<TKIVUObject> runDate;
  TKIVUObject* date;
  if (scope && scope->Date && RetargetAccumDateScriptObject(*scope->Date, aAccumDate)) {
    date = scope->Date.get();
  } else if (scope) {
    scope->Calcs = &calcs;
    scope->Date = MakeAccumDateScriptObject(aAccumDate);
    date = scope->Date.get();
  } else {
    runDate = MakeAccumDateScriptObject(aAccumDate);
    date = runDate.get();
  }
  struct TClearRunObjects {
    TCustomPensionCalcMgr* Calcs;
    ~TClearRunObjects() {
      if (Calcs) Calcs->AddCashActObjectsToScript(nullptr, nullptr, nullptr);
    }
  } clear{scope ? nullptr : &calcs};
  calcs.AddCashActObjectsToScript(date, FAccum.get(), this);
  FDBAct->RunHook(cpcDBCashActAdjContrib);
}

void TDBCashAccount::Calculate() {
  if (!DBCalculating()) {
    if (FDBAct) FDBAct->Calculate();
    else UpdateValues();
    return;
  }
  if (!Active()) {
    UpdateValues();
    return;
  }
  TDBBaseCashAccount::Calculate();
  ++FCalcCounter;
  EnterCalculating();
  try {
    if (FFixedIncome.IsFixedIncome && FFixedIncome.StartDate > 0) {
      SetDistStartDate(FFixedIncome.StartDate);
      SetCalcedRetireDate(FFixedIncome.StartDate);
    }
    if (ActHasAccum() && Person()) {
      TActAccumulators list(ActMgr());
      FRetireCalc->SetPerson(Person());
      FRetireCalc->SetPayPerYear(FAccum->PayPerYearSet() ? FAccum->PayPerYear() : Person()->PayPerYear());
      if (PlanHookActive() && (FScriptFreq != casfNever || !FScriptEvents.IsEmpty()))
        FAccum->SetBeforeDateHandler([this](TAccumDate& aDate) { ScriptEventHandler(aDate); });
      else FAccum->SetBeforeDateHandler(nullptr);
      list.Add(FAccum.get());
      // The hook before every paycheck makes this the costly part of the
      // DB account's calculation, which every projection run repeats.
      if (!FAccumMemo) FAccumMemo = std::make_unique<TDBCashAccumMemo>();
      if (!FAccumMemo->TakeKept(*this)) {
        const THookDateScope hookDate(this);
        FRetireCalc->Calculate(list);
        FAccumMemo->Keep(*this);
      }
      FRetireEEBalance = FAccum->AccumEEBalance();
      FRetireERBalance = FAccum->AccumERBalance();
      SetRetireBalance(MoneyRoundCurrency(FAccum->TotalAccumBalance()));
    }
  } catch (...) {
    ExitCalculating();
    --FCalcCounter;
    throw;
  }
  ExitCalculating();
  --FCalcCounter;
  if (Person() && !(FFixedIncome.IsFixedIncome && FFixedIncome.StartDate > 0))
    SetDistStartDate(CalcDistStartDate(DistStartMethod(), DistStartValue()));
  UpdateValues();
}

void TDBCashAccount::InitMonth(const TRetireMonthPersonInfo& aMonth) {
  if (AllowsRetireDist()) {
    TDBBaseCashAccount::InitMonth(aMonth);
    return;
  }
  MonthlyValues().AddMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1.0);
}

Currency TDBCashAccount::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  if (!FFixedIncome.IsFixedIncome) return TDBBaseCashAccount::RequestFunds(aMonth, aPercentTaxable);
  aPercentTaxable = 1.0;
  TActRetireMonths& rows = MonthlyValues();
  const TRetirePersonBase* owner = Person();
  if (rows.IsEmpty() || !owner || !aMonth.RetirementStatus.Contains(owner->ClientSpouse())) return Currency();
  const bool started = FFixedIncome.StartDate == 0 || FFixedIncome.StartDate <= aMonth.Date;
  const bool notEnded = FFixedIncome.EndDate == 0 || FFixedIncome.EndDate >= aMonth.Date;
  const Currency amount =
      started && notEnded ? FFixedIncome.IncomeFor(aMonth.Date, aMonth.PersonAge, aMonth.YearsRetired) : Currency();
  TActRetireMonth& row = *rows.Items(rows.Count() - 1);
  row.SetDistNoBalanceAdj(rartRequired, amount);
  row.SetPercentTaxable(1.0);
  return amount;
}

Currency TDBCashAccount::ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                                        double aPercentTaxable, Currency& aBalance,
                                        TRetireUpdatedBalances& aUpdatedBalances) {
  if (aDate < FNormalPayoutStartDate) {
    const TActRetireMonth* row = MonthlyValues().ItemByDate(aDate);
    aBalance = row ? row->Balance() : Currency();
    return Currency();
  }
  return TDBBaseCashAccount::ReRequestFunds(aRequestType, aDate, aRequested, aPercentTaxable, aBalance,
                                            aUpdatedBalances);
}

// ---- TDBCashAccounts ----

TDBCashAccount* TDBCashAccounts::ByID(int aID) const {
  for (TDBCashAccount* act : *this)
    if (act->ActID() == aID) return act;
  return nullptr;
}

TDBCashAccount* TDBCashAccounts::ByName(const std::string& aName) const {
  for (TDBCashAccount* act : *this)
    if (SameText(act->OwnName(), aName)) return act;
  return nullptr;
}

TDBCashAccount* TDBCashAccounts::Add(int aID, const std::string& aName) {
  if (TDBCashAccount* found = ByID(aID)) return found;
  auto act = std::make_unique<TDBCashAccount>(FActMgr, FDBAct ? FDBAct->Person() : nullptr, FDBAct);
  act->SetActID(aID);
  act->SetOwnName(aName);
  act->SetUseDBPlanDef(false);
  return TOwnedList<TDBCashAccount>::Add(std::move(act));
}

void TDBCashAccounts::SetItem(int aIndex, std::unique_ptr<TDBCashAccount> aAccount) {
  if (aIndex < 0 || aIndex >= Count()) RaiseListIndexError(aIndex);
  if (!aAccount) throw EKIVUException("A cash account list cannot hold nil");
  if (FDBAct && FDBAct->Calculating())
    throw EKIVUException("A cash account cannot be replaced while its defined-benefit account calculates");
  aAccount->SetDBAct(FDBAct);
  std::unique_ptr<TDBCashAccount> old = Extract(aIndex);
  Insert(aIndex, std::move(aAccount));
}

void TDBCashAccounts::Assign(const TDBCashAccounts& aItems) {
  if (&aItems == this) return;
  for (const TDBCashAccount* src : aItems) {
    TDBCashAccount* target = ByID(src->ActID());
    if (!target) target = Add(src->ActID(), src->OwnName());
    target->Assign(*src);
  }
}

}  // namespace kivu
