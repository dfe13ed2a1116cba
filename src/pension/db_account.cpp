#include "pension/db_account.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <istream>

#include "pension/db_cash_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/income/person_income_history.h"
#include "model/model_exceptions.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/db_crediting_percent.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

constexpr std::uint32_t kTimerColor = 0x00FFE0C0;
constexpr std::uint32_t kFASColor = 0x00C0E0FF;
constexpr double kMoneyChange = 0.00999999999;

bool IsOneOf(TDBPlanCreditingMethod aMethod, std::initializer_list<int> aMethods) {
  return std::find(aMethods.begin(), aMethods.end(), static_cast<int>(aMethod)) != aMethods.end();
}

// Raises the account's and its default cash account's calculating counters
// for the scope.
class TCalcScope {
public:
  TCalcScope(std::function<void()> aEnter, std::function<void()> aExit) : FExit(std::move(aExit)) { aEnter(); }
  ~TCalcScope() { Release(); }
  void Release() {
    if (FExit) FExit();
    FExit = nullptr;
  }

private:
  std::function<void()> FExit;
};

}  // namespace

TDBAccount::TDBAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TPensionAccount(aActMgr, aPerson),
      FCashActs(std::make_unique<TDBCashAccounts>(aActMgr, this)),
      FHoldQualified(std::make_unique<THoldQualifiedHistoryItems>()),
      FOptions(std::make_unique<TDBActBaseOptions>(this)),
      FSSIL(std::make_unique<TDBActISSCrediting>(this)),
      FCashAct(std::make_unique<TDBCashAccount>(aActMgr, aPerson, this)),
      FCOLA(std::make_unique<TDBCOLAConfig>(this)),
      FReductionPrompt(std::make_unique<TDBReduceAccount>(this)),
      FDeferredRetire(std::make_unique<TDBActDeferredRetire>(this)) {
  FEarlyRetire = EarlyRetireClass();
  FCOLA->SetOnChange([this] { Changed(); });
  FDeferredRetire->SetOnChange([this] { Changed(); });
}

TDBAccount::~TDBAccount() {
  FHoldQualified.reset();
  FDeferredRetire.reset();
  FReductionPrompt.reset();
  FCOLA.reset();
  FCashAct.reset();
  FSSIL.reset();
  FEarlyRetire.reset();
  FOptions.reset();
  FCashActs.reset();
}

void TDBAccount::AssignTo(TPersistent& aDest) const {
  TPensionAccount::AssignTo(aDest);
  auto* dest = dynamic_cast<TDBAccount*>(&aDest);
  if (!dest) return;
  dest->FOptions->Assign(*FOptions);
  dest->FActiveOptionIdx = FActiveOptionIdx;
  dest->FFASExact = FFASExact;
  dest->FFASSimple = FFASSimple;
  dest->FFASManual = FFASManual;
  dest->FFASMethod = FFASMethod;
  dest->FCalcFAS = FCalcFAS;
  dest->FAddFunds = FAddFunds;
  dest->FCreditingValue = FCreditingValue;
  dest->FAnnualCrediting = FAnnualCrediting;
  dest->FFinalYearCrediting = FFinalYearCrediting;
  dest->FUseAnnualCrediting = FUseAnnualCrediting;
  dest->FMaxPercentCreditingUsed = FMaxPercentCreditingUsed;
  dest->FCreditingComputed = FCreditingComputed;
  dest->FPrePenaltyValue = FPrePenaltyValue;
  dest->FPrePenaltyComputed = FPrePenaltyComputed;
  dest->FAddCreditingYOS = FAddCreditingYOS;
  dest->FAddQualifyingYOS = FAddQualifyingYOS;
  dest->ScriptedAddCreditingYOS = ScriptedAddCreditingYOS;
  dest->ScriptedAddQualifyingYOS = ScriptedAddQualifyingYOS;
  dest->AlwaysConsiderSpouseAlive = AlwaysConsiderSpouseAlive;
  dest->FDivorceReduceMethod = FDivorceReduceMethod;
  dest->FDivorceReducePercent = FDivorceReducePercent;
  dest->FDivorceReduceFactor = FDivorceReduceFactor;
  dest->FDivorceReduceDollar = FDivorceReduceDollar;
  dest->FDivorcePercentYOS = FDivorcePercentYOS;
  dest->FSSIL->Assign(*FSSIL);
  dest->FCOLA->Assign(*FCOLA);
  dest->FReductionPrompt->Assign(*FReductionPrompt);
  dest->FDeferredRetire->Assign(*FDeferredRetire);
  dest->FCashAct->Assign(*FCashAct);
  dest->FCashActs->Assign(*FCashActs);
  dest->FEarlyRetire->Assign(*FEarlyRetire);
  dest->FNormalEligibility = FNormalEligibility;
  dest->FEarlyEligibility = FEarlyEligibility;
  dest->Changed();
}

// ---- plan and names ----

void TDBAccount::SetPlan(std::unique_ptr<TPensionPlan> aPlan) {
  if (aPlan.get() == Plan()) return;
  // The options belong to the old plan's options; Initialize builds the new ones.
  FOptions->Clear();
  FActiveOptionIdx = 0;
  FDBPlan = dynamic_cast<TDBPlan*>(aPlan.get());
  FCrediting = nullptr;
  TPensionAccount::SetPlan(std::move(aPlan));
}

std::string TDBAccount::AltActName() const {
  return (FDBPlan ? FDBPlan->CashAct().Name() : std::string()) + (Person() ? OwnerSuffix() : std::string());
}

bool TDBAccount::RunningScript() const { return TPensionAccount::RunningScript(); }

bool TDBAccount::AllowDateYOSMethod() {
  if (!FDBPlan || !Person()) return false;
  const TDBCrediting* rule = FDBPlan->Crediting().GetCreditingMethodForDOEDate(Person()->DOE());
  return rule && IsOneOf(rule->CreditingMethod(), {1, 2, 3, 5, 7, 9, 10}) &&
         FDBPlan->Crediting().ScriptAllowsDateYOSMethod();
}

bool TDBAccount::ShowCreditingAndQualifingYOS() {
  const bool federal = FDBPlan && FDBPlan->IsFederalPlan();
  return (!federal && FAddCreditingYOS > 0) || FAddQualifyingYOS > 0 ||
         std::fabs(QualifyingYOS() - CreditingYOS()) > 0.0001;
}

double TDBAccount::CreditingYOSThrough(TDateTime aDate) {
  return TPensionAccount::CreditingYOSThrough(aDate) + FAddCreditingYOS;
}

double TDBAccount::CreditingYOS() { return TPensionAccount::CreditingYOS() + FAddCreditingYOS; }

// ---- change and invalidation ----

void TDBAccount::Changed() {
  TPensionAccount::Changed();
  if (FDeferredRetire) FDeferredRetire->MarkChanged();
  ForgetKeptAccums();
}

void TDBAccount::Invalidate() {
  TPensionAccount::Invalidate();
  if (FCashAct) FCashAct->Invalidate();
  if (FCashActs)
    for (TDBCashAccount* act : *FCashActs) act->Invalidate();
  // Every input change of the projection invalidates every account; the
  // kept accumulations hold their own inputs and the household's edit count.
}

void TDBAccount::ForgetKeptAccums() {
  FCOLAScriptMemo.Forget();
  if (FCashAct) FCashAct->ForgetKeptAccum();
  if (FCashActs)
    for (TDBCashAccount* act : *FCashActs) act->ForgetKeptAccum();
}

// ---- dates ----

TDateTime TDBAccount::SeparationDate() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  if (ScriptedYOSEndDate() > 0) return ScriptedYOSEndDate();
  if (FDeferredRetire->Data().Election() == 1)
    return std::min(FDeferredRetire->SeparationDate(), person->RetireDate());
  return person->RetireDate();
}

double TDBAccount::SeparationAge() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  if (ScriptedYOSEndDate() > 0) return CalculateAge(person->DOB(), ScriptedYOSEndDate());
  if (FDeferredRetire->Data().Election() == 1)
    return std::min(FDeferredRetire->SeparationAge(), person->RetireAgeDbl());
  return person->RetireAgeDbl();
}

TDateTime TDBAccount::IncomeStartDate() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  if (FDeferredRetire->Data().Election() == 2)
    return std::max(FDeferredRetire->DelayDate(), person->RetireDate());
  return person->RetireDate();
}

TDateTime TDBAccount::FASDate() {
  TRetirePersonBase* person = Person();
  if (!person) return 0;
  if (FDeferredRetire->Data().Election() == 1)
    return std::min(FDeferredRetire->SeparationDate(), person->RetireDate());
  return person->RetireDate();
}

// ---- the calculation ----

void TDBAccount::ClearNotations() {
  FCrediting = FDBPlan && Person() ? FDBPlan->Crediting().GetCreditingMethodForDOEDate(Person()->DOE()) : nullptr;
  TPensionAccount::ClearNotations();
  COLAStartDate = 0;
  ScriptDelayedStartDate = -1;
  FSSOffsetValue = Currency();
  SSOffsetAge = 62;
  MinMonthlyValue = Currency();
  TRetireActMgr* mgr = ActMgr();
  FEndOfProjection = mgr ? mgr->RetireEndDate() : 0;
  PensionAdjAge = 0;
  FPensionAdjValue = Currency();
  if (FEarlyRetire) FEarlyRetire->Clear();
}

void TDBAccount::LogTimer(const std::string& aText) const { DebugMessage("Pension Calc Timer", kTimerColor, aText); }

void TDBAccount::Calculate() {
  const bool timing = IsLoggingOn();
  const auto started = std::chrono::steady_clock::now();
  if (FDBPlan && FDBPlan->COLA().Method() != comCOLArray) FDBPlan->COLA().COLAArray().clear();
  FCOLAArrayPos = 0;

  TCalcScope counters(
      [this] {
        EnterCalculating();
        FCashAct->EnterCalc();
      },
      [this] {
        ExitCalculating();
        FCashAct->ExitCalc();
      });
  FCashAct->Invalidate();
  TPensionAccount::Calculate();
  CreditingNote.clear();
  FInflationCalc = Plan() ? dynamic_cast<TCustomPensionInflationCalc*>(
                                Plan()->CustomPensionCalcs().ByType(cpcOverrideInflation, true))
                          : nullptr;

  double startYOS = 0;
  CalcBenefitStart(FBenefitStartDate, FBenefitStartAge, startYOS);
  TDateTime distStart = FBenefitStartDate;
  if (Person() && Person()->RetireDate() < FBenefitStartDate) distStart = PrevMonthLastDay(FBenefitStartDate);
  SetDistStartDate(distStart);
  if (UsesDeferredRetire()) FDeferredRetire->SeparationDate();
  CalcSurvivorBenefitAges();
  FReductionPrompt->Reset();
  RunHook(cpcBeforeCalculateValue);

  CalcFinalAverageSalary();
  CalcCrediting(0);
  CalcPrePenalty();

  FEarlyRetire->BeforeCalc();
  FEarlyRetire->Calculate(FDeferredRetire->SeparationDate(), FBenefitStartDate);
  if (TDBActPrimaryOption* primary = PrimaryOption()) primary->Calculate();
  DoAfterCalculateValue();
  CalcAltOptions();
  if (FActiveOptionIdx < 0 || FActiveOptionIdx >= FOptions->Count() || !FOptions->Items(FActiveOptionIdx)->Visible())
    FActiveOptionIdx = DefaultOptionIdx();

  SetupCOLA();
  FHasSupplement = std::fabs(FSSOffsetValue.ToDouble()) > kMoneyChange;
  FAdjustmentPending = std::fabs(FPensionAdjValue.ToDouble()) > kMoneyChange;

  FLastLivingStatus = rlsBothAlive;
  FCurrentMonthlyValue = FOptions->IsEmpty() ? Currency() : FOptions->Items(FActiveOptionIdx)->Values().MonthlyValue;
  FBaseMonthlyValue = FCurrentMonthlyValue;
  FLastRequestDate = -1;
  ForgetLane();
  SetCalcedRetireDate(StoredDistStartDate());
  AfterBenefitCalculated();
  FReducedCashAct = nullptr;
  if (ReductionSwitch) FindReducedCashAccount();
  // The cash accounts accumulate inside this calculation.
  FCashAct->Calculate();
  for (TDBCashAccount* act : *FCashActs) act->Calculate();
  counters.Release();

  FCashAct->UpdateValues();
  UpdateValues();
  UpdateNotations();
  DeferredPreRun();
  if (timing) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    LogTimer(Format("TDBAccount.Calculate [%s:%d]", {Plan() ? Plan()->PlanName() : std::string(), PlanID()}) +
             " " + std::to_string(ms) + " ms");
  }
}

void TDBAccount::FindReducedCashAccount() {
  std::vector<TDBCashAccount*> reducing;
  const auto consider = [&reducing](TDBCashAccount* aAct) {
    if (aAct->Active() && aAct->ActHasDist() && aAct->ReduceBalanceWithDist()) reducing.push_back(aAct);
  };
  consider(FCashAct.get());
  for (TDBCashAccount* act : *FCashActs) consider(act);
  if (reducing.size() > 1)
    throw ERetirePlanException(
        "Unable to handle more than one cash account that reduces the balance due to DB plan reduction.");
  FReducedCashAct = reducing.empty() ? nullptr : reducing.front();
}

// ---- final average salary ----

Currency TDBAccount::SalaryFor(int aMethod, TDateTime aRetireDate, int aAdjMonths) {
  TRetirePersonBase* person = Person();
  if (!person || !FCrediting) return Currency();
  TDateTime end = aRetireDate < 0 ? person->RetireDate() : aRetireDate;
  if (aAdjMonths > 0) end = LastDayOfMonth(IncMonth(end, -aAdjMonths));
  TFASCapFunc cap;
  if (FDBPlan && FDBPlan->SalaryCap().Method() != scvmNone) {
    const double cola = person->PreRetireCOLA();
    const TDBSalaryCap* salaryCap = &FDBPlan->SalaryCap();
    cap = [salaryCap, cola](int aYear) { return salaryCap->GetCapForYear(aYear, cola); };
  }
  // The detail lines carry client pay: only the diagnostic logger, and only
  // while it is switched on, receives them.
  std::vector<std::string> detail;
  const bool logging = aMethod == 0 && IsLoggingOn();
  const Currency fas =
      person->IncomeHistory().CalcFAS(aMethod, FCrediting->FASYears(), end, FAddFunds, cap, logging ? &detail : nullptr);
  if (logging) {
    std::string text = "Current Method";
    for (const std::string& line : detail) text += "\n\t" + line;
    DebugMessage("FAS Methods", kFASColor, text);
  }
  return fas;
}

Currency TDBAccount::CalcFASExact(TDateTime aRetireDate, int aAdjMonths) { return SalaryFor(0, aRetireDate, aAdjMonths); }

Currency TDBAccount::CalcFASSimple(TDateTime aRetireDate, int aAdjMonths) {
  return SalaryFor(1, aRetireDate, aAdjMonths);
}

void TDBAccount::CalcFinalAverageSalary() {
  if (!FCrediting || FCrediting->FASYears() == 0) {
    FFASExact = FFASSimple = Currency();
    return;
  }
  if (!RunHook(cpcDBCalcFAS)) {
    const TDateTime date = FASDate();
    FFASExact = CalcFASExact(date, 0);
    FFASSimple = CalcFASSimple(date, 0);
  }
  if (FCrediting->FASLimitMethod() != faslmNone && FCrediting->FASLimitValue() > Currency()) {
    double limit = FCrediting->FASLimitValue().ToDouble();
    double rate = 0;
    if (FCrediting->FASLimitMethod() == faslmIndexedDollar) rate = FCrediting->FASLimitCOLA();
    else if (FCrediting->FASLimitMethod() == faslmInflatedDollar && Person()) rate = Person()->PreRetireCOLA();
    const int retireYear = Person() ? Person()->RetireYear() : 0;
    if (rate > 0 && retireYear > FCrediting->FASLimitBaseYear())
      limit = RoundToDecimals(limit * std::pow(1 + rate / 100, retireYear - FCrediting->FASLimitBaseYear()), 0);
    const double factor = FCrediting->FASLimitRoundFactor();
    limit = factor > 1 ? RoundToDecimals(limit * factor, 0) / factor : RoundToDecimals(limit, 0);
    const Currency cap(limit);
    FFASExact = std::min(FFASExact, cap);
    FFASSimple = std::min(FFASSimple, cap);
  }
  FCalcFAS = true;
  if (FFASMethod != fasmManual) FFASManual = FFASExact;
  RunHook(cpcAfterFAS);
}

Currency TDBAccount::FAS() {
  CheckCalc();
  switch (FFASMethod) {
    case fasmSimple: return FFASSimple;
    case fasmManual: return FFASManual;
    case fasmExact: return FFASExact;
  }
  FFASMethod = fasmExact;
  return FFASExact;
}

Currency TDBAccount::FASCalc() {
  switch (FFASMethod) {
    case fasmSimple: return CalcFASSimple(FASDate(), 0);
    case fasmManual: return FFASManual;
    default: return CalcFASExact(FASDate(), 0);
  }
}

void TDBAccount::SetFAS(Currency aValue) {
  if (Calculating()) {
    FFASExact = FFASSimple = MoneyRoundCurrency(aValue);
    return;
  }
  FFASManual = aValue;
  FFASMethod = fasmManual;
  FCalcFAS = false;
  Changed();
}

void TDBAccount::RequireScript(const char* aName) const {
  if (!RunningScript())
    throw ERetirePlanException(std::string("Access to ") + aName + " denied. Value can only be set in scripting.");
}

void TDBAccount::SetFASExact(Currency aValue) {
  RequireScript("SetFASExact");
  FFASExact = aValue;
}

void TDBAccount::SetFASSimple(Currency aValue) {
  RequireScript("SetFASSimple");
  FFASSimple = aValue;
}

void TDBAccount::SetFASManual(Currency aValue) {
  if (std::fabs((aValue - FFASManual).ToDouble()) <= kMoneyChange) return;
  FFASManual = aValue;
  Changed();
}

void TDBAccount::SetFASMethod(TDBFASMethod aValue) {
  if (aValue == FFASMethod) return;
  FFASMethod = aValue;
  Changed();
}

void TDBAccount::SetAddFunds(Currency aValue) {
  if (aValue == FAddFunds) return;
  FAddFunds = aValue;
  Changed();
}

// ---- crediting ----

void TDBAccount::CalcCrediting(int aMonths) {
  FUseAnnualCrediting = false;
  FCreditingValue = FFinalYearCrediting = FAnnualCrediting = 0;
  if (HookActive(cpcOverrideCrediting)) {
    TScriptedVariables vars(1);
    vars[0].Init("aMonthsAdj", ScriptValue(aMonths));
    RunHook(cpcOverrideCrediting, vars);
    return;
  }
  if (FCreditingComputed) {
    if (PlanID() == -200 && !FCrediting) return;
    TRetirePersonBase* person = Person();
    TDateTime date = 0;
    double age = 0;
    double startYOS = 0;
    CalcBenefitStart(date, age, startYOS);
    if (aMonths > 0 && person) {
      date = LastDayOfMonth(IncMonth(date, aMonths));
      age = CalculateAge(person->DOB(), date);
    }
    if (!FCrediting || !person) return;

    TCreditingInputs in;
    in.YOS = person->RetireYOS();
    in.AddYOS = FAddCreditingYOS;
    in.Age = age;
    in.DOE = person->DOE();
    in.SepDate = date;
    in.FAS = FAS().ToDouble();
    in.RetireYear = person->RetireYear();
    const TEmploymentHistory& history = person->PlanHistory();
    for (int i = 0; i < history.Count(); ++i) {
      const TEmploymentHistoryItem& item = history.GetTier(i);
      TCreditingPeriod period;
      if (item.StartDate() >= 0) period.Start = item.StartDate();
      if (item.EndDate() > 0) period.End = item.EndDate();
      period.PercentEmployed = item.Percent();
      in.Periods.push_back(period);
    }

    if (FCrediting->CreditingMethod() == dbcmISS) {
      FMaxPercentCreditingUsed = false;
      if (in.FAS > 0) {
        FSSIL->Calculate();
        FCreditingValue = FSSIL->TotalValue().ToDouble() / in.FAS * 100;
        if (FCrediting->MaxPercent() > 0 && FCrediting->MaxPercent() < FCreditingValue) {
          FCreditingValue = FCrediting->MaxPercent();
          FMaxPercentCreditingUsed = true;
        }
      }
      FUseAnnualCrediting = !FMaxPercentCreditingUsed;
    } else {
      const TCreditingResult result = kivu::CalcCrediting(*FCrediting, in);
      FCreditingValue = result.Percent;
      FFinalYearCrediting = result.FinalYearCrediting;
      FAnnualCrediting = result.AnnualCrediting;
      FUseAnnualCrediting = result.UseAnnualCrediting;
      FMaxPercentCreditingUsed = result.MaxPercentUsed;
    }
  }
  FCreditingValue = RoundToDecimals(FCreditingValue, 4);
  RunHook(cpcAfterCrediting);
}

void TDBAccount::SetCreditingValue(double aValue) {
  FCreditingValue = RoundToDecimals(std::max(aValue, 0.0), 4);
  if (Calculating()) return;
  FCreditingComputed = false;
  Changed();
}

void TDBAccount::SetFinalYearCrediting(double aValue) {
  RequireScript("SetFinalYearCrediting");
  FFinalYearCrediting = aValue;
}

double TDBAccount::AnnualCrediting() {
  if (!RunningScript()) CheckCalc();
  return FAnnualCrediting;
}

void TDBAccount::SetAnnualCrediting(double aValue) {
  if (!Calculating()) throw ERetirePlanException("Unable to set AnnualCrediting.  Value not assignable.");
  FAnnualCrediting = aValue;
}

void TDBAccount::SetUseAnnualCrediting(bool aValue) {
  if (!Calculating()) throw ERetirePlanException("Unable to set UseAnnualCrediting.  Value not assignable.");
  FUseAnnualCrediting = aValue;
}

TDBPlanCreditingMethod TDBAccount::ActiveCreditingMethod() {
  CheckCalc();
  return FCrediting ? FCrediting->CreditingMethod() : dbcmNone;
}

// ---- pre-penalty value ----

void TDBAccount::CalcPrePenalty() {
  if (FPrePenaltyComputed && FCrediting) {
    double value = FCrediting->CreditingMethod() == dbcmISS
                       ? FSSIL->TotalValue().ToDouble()
                       : RoundToDecimals(FAS().ToDouble() * FCreditingValue / 100, 4);
    // A whole number of monthly cents.
    value = MoneyRound(value / 12) * 12;
    FPrePenaltyValue = Currency(RoundToDecimals(value, 4));
  }
  RunHook(cpcAfterCalcPrePenalty);
}

void TDBAccount::SetPrePenaltyValue(Currency aValue) {
  FPrePenaltyValue = std::max(aValue, Currency());
  if (Calculating()) return;
  FPrePenaltyComputed = false;
  Changed();
}

// ---- COLA ----

void TDBAccount::SetupCOLA() {
  FCOLAStarted = false;
  FFirstFullCOLADate = 0;
  FCOLAYearOffset = 0;
  TRetirePersonBase* person = Person();
  FRetireCOLARate = person ? person->RetireCOLA() / 100 : 0;
  const int retireMonth = person ? person->RetireMonth() : 1;
  const int planMonth = FDBPlan ? FDBPlan->COLA().Month() : 0;
  if (planMonth != 0) {
    FCOLAMonth = planMonth;
    if (FDBPlan->COLA().Prorate() && person) FFirstFullCOLADate = std::trunc(IncMonth(person->RetireDate(), 12));
    if (FCOLA->OverrideCOLA() && retireMonth < FCOLAMonth && FCOLA->Frequency() != 0) FCOLAYearOffset = -1;
  } else {
    FCOLAMonth = retireMonth;
  }
}

bool TDBAccount::HasCOLA() const {
  if (!FDBPlan) return false;
  const TDBCOLA& rule = FDBPlan->COLA();
  if (rule.AllowOverride() && FCOLA->OverrideCOLA()) {
    switch (FCOLA->Method()) {
      case dbccmInflation: return Person() && Person()->RetireCOLA() > 0;
      case dbccmFixedRateCompound:
      case dbccmFixedRateSimple: return FCOLA->FixedRate() > 0;
      default: return false;
    }
  }
  if (HookActive(cpcOverrideInflation)) return rule.ScriptHasCOLA();
  return rule.Method() != comUndefined;
}

// ---- values with change detection ----

void TDBAccount::SetAddCreditingYOS(double aValue) {
  const double years = FDBPlan ? FDBPlan->AddCreditingYOS().AdjustedYOS(aValue) : aValue;
  if (std::fabs(years - FAddCreditingYOS) <= 0.0001) return;
  FAddCreditingYOS = years;
  Changed();
}

void TDBAccount::SetAddQualifyingYOS(double aValue) {
  const double years = FDBPlan ? FDBPlan->AddQualifingYOS().AdjustedYOS(aValue) : aValue;
  if (std::fabs(years - FAddQualifyingYOS) <= 0.0001) return;
  FAddQualifyingYOS = years;
  Changed();
}

void TDBAccount::SetSSOffsetValue(Currency aValue) { FSSOffsetValue = MoneyRoundCurrency(aValue); }

void TDBAccount::SetPensionAdjValue(Currency aValue) { FPensionAdjValue = MoneyRoundCurrency(aValue); }

void TDBAccount::SetDivorceReduceMethod(std::uint8_t aValue) {
  if (aValue == FDivorceReduceMethod) return;
  FDivorceReduceMethod = aValue;
  Changed();
}

void TDBAccount::SetDivorceReducePercent(double aValue) {
  if (std::fabs(aValue - FDivorceReducePercent) <= 0.0001) return;
  FDivorceReducePercent = aValue;
  FDivorceReduceFactor = std::clamp(aValue / 100, 0.0, 1.0);
  Changed();
}

void TDBAccount::SetDivorceReduceDollar(Currency aValue) {
  if (std::fabs((aValue - FDivorceReduceDollar).ToDouble()) <= kMoneyChange) return;
  FDivorceReduceDollar = aValue;
  Changed();
}

void TDBAccount::SetDivorcePercentYOS(double aValue) {
  if (RoundToDecimals(aValue, 4) == RoundToDecimals(FDivorcePercentYOS, 4)) return;
  FDivorcePercentYOS = aValue;
  Changed();
}

bool TDBAccount::HasDivorceReduction() const {
  switch (FDivorceReduceMethod) {
    case 1: return FDivorceReducePercent > 0;
    case 2: return FDivorceReduceDollar > Currency();
    case 3: return FDivorceReducePercent > 0 && FDivorcePercentYOS > 0;
    default: return false;
  }
}

// ---- options and customisation ----

int TDBAccount::ActiveOptionID() const {
  if (FActiveOptionIdx < 0 || FActiveOptionIdx >= FOptions->Count()) return -1;
  return FOptions->Items(FActiveOptionIdx)->OptionID();
}

void TDBAccount::SetActiveOptionID(int aID) { SetActiveOptionIdx(FOptions->IndexByID(aID)); }

bool TDBAccount::OptionsCustomized() const { return FOptions->Customized(); }

bool TDBAccount::CustomizedPrimaryOption() {
  return !FCreditingComputed || !FPrePenaltyComputed || FFASMethod == fasmManual ||
         (PrimaryOption() && PrimaryOption()->Customized());
}

void TDBAccount::ClearCustomization() {
  if (!CustomizedPrimaryOption() && !OptionsCustomized()) return;
  FCreditingComputed = true;
  FPrePenaltyComputed = true;
  if (FFASMethod == fasmManual) FFASMethod = fasmExact;
  for (TDBActBaseOption* o : *FOptions) o->ClearCustomization();
  Changed();
}

void TDBAccount::Initialize() {
  TPensionAccount::Initialize();
  FOptions->Clear();
  if (!FDBPlan) return;
  FOptions->Add(std::make_unique<TDBActPrimaryOption>(this, &FDBPlan->PrimaryOption()));
  for (TDBPlanOption* option : FDBPlan->Options()) FOptions->Add(std::make_unique<TDBActOption>(this, option));
  FOptions->Sort([](const TDBActBaseOption& a, const TDBActBaseOption& b) {
    const TDBActOptionValues& x = a.Values();
    const TDBActOptionValues& y = b.Values();
    if (x.Primary != y.Primary) return x.Primary;
    return x.Order != y.Order ? x.Order < y.Order : x.OptionID < y.OptionID;
  });
  FActiveOptionIdx = 0;
}

void TDBAccount::SaveCustomValuesToStream(std::ostream& aStream) {
  SaveCustomValues(aStream, FOptions->ValuesList(), ActiveOptionID());
}

void TDBAccount::LoadCustomValuesFromStream(std::istream& aStream) {
  ClearCustomization();
  if (aStream.peek() == std::char_traits<char>::eof()) return;
  struct TLoadingScope {
    bool& Flag;
    explicit TLoadingScope(bool& aFlag) : Flag(aFlag) { Flag = true; }
    ~TLoadingScope() { Flag = false; }
  } loading(FLoading);
  int activeID = -1;
  TDBActOptionValuesList values = FOptions->ValuesList();
  LoadCustomValues(aStream, values, activeID);
  FOptions->SetValuesList(values);
  SetActiveOptionID(activeID);
  Changed();
}

}  // namespace kivu
