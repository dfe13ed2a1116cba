// The defined-contribution account: settings, the accumulation run to
// retirement with its employee and employer deposits, and the interfaces
// through which the editors and the engine reach it.
#include "pension/dc_account.h"

#include <algorithm>
#include <cmath>

#include "pension/dc_accum_memo.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/act_accumulators.h"
#include "model/accum/cash_calc_retire_balance.h"
#include "model/accum/dc_accumulators.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/checked_enum.h"
#include "model/contrib/account_contrib_info.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/calc_contribution_value.h"
#include "model/contrib/cash_contrib_deposit_inc.h"
#include "model/contrib/contrib_change_events.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "plans/plan/pension_plan.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

constexpr double kDoubleChange = 0.0001;

bool DoublesDiffer(double a, double b) { return std::fabs(a - b) > kDoubleChange; }

const TDCProfitSharing& NoProfitSharing() {
  static const TDCProfitSharing none;
  return none;
}

}  // namespace

// ---- The pre-tax maximum ----

Currency TDPreTaxCMaxContribMgr::GetContrib(Currency aAnnualLimit, double aPercentOfMax) const {
  return MoneyRoundCurrency(TMaxContribMgr::GetContrib(aAnnualLimit, aPercentOfMax));
}

// ---- Lifecycle ----

TDCAccount::TDCAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson)
    : TPensionAccount(aActMgr, aPerson), FMaxContribMgr(this) {
  NoteReRequestPaysFromRows();
  // The account's one limit record serves the accumulation too; only the
  // neutral stand-in of tests leaves the account a record of its own.
  if (auto* record = dynamic_cast<TAccountContribInfo*>(&ContribInfo())) {
    FLimits = &record->Info();
  } else {
    FOwnLimits = std::make_unique<TAnnualContribInfo>();
    FLimits = FOwnLimits.get();
  }
  FIncInfo = std::make_unique<TCashContribDepositInc>(TNotifyEvent::Of<&TDCAccount::PartChanged>(this));
  FCustomContribChanges =
      std::make_unique<TCustomContribConfig>(aPerson, TNotifyEvent::Of<&TDCAccount::PartChanged>(this));
  FRothAct = std::make_unique<TDCRothAccount>(this, aPerson);
  FAccumulator = std::make_unique<TDCPreTaxAccumulator>(this, &FRothAct->Accumulator(), FLimits);
  FRetireCalc = std::make_unique<TCashCalcRetireBalance>(this, FLimits);
  FGrowth.Build(0);
}

TDCAccount::~TDCAccount() {
  FRetireCalc.reset();
  FAccumulator.reset();
  FRothAct.reset();
}

void TDCAccount::AssignTo(TPersistent& aDest) const {
  TPensionAccount::AssignTo(aDest);
  auto* dest = dynamic_cast<TDCAccount*>(&aDest);
  if (!dest || dest == this) return;
  dest->FContribMethod = FContribMethod;
  dest->FElectiveDollar = FElectiveDollar;
  dest->FPreTaxPercentOfMax = FPreTaxPercentOfMax;
  dest->FAllowRothAct = FAllowRothAct;
  dest->FProfitSharingClass = FProfitSharingClass;
  dest->FAccumROR = FAccumROR;
  dest->FRetireActBalance = FRetireActBalance;
  dest->FActBalance = FActBalance;
  dest->FPayoutMethod = FPayoutMethod;
  dest->FPayoutROR = FPayoutROR;
  dest->FPayoutPercent = FPayoutPercent;
  dest->FMonthlyPayoutFraction = FMonthlyPayoutFraction;
  dest->FPayoutDollar = FPayoutDollar;
  dest->FAmortizeEndingBalance = FAmortizeEndingBalance;
  dest->FDistStartMethod = FDistStartMethod;
  dest->FDistStartValue = FDistStartValue;
  dest->FPayoutTimeHorz = FPayoutTimeHorz;
  dest->FPayoutAssetAlloc = FPayoutAssetAlloc;
  dest->FAnnuityReduceMethod = FAnnuityReduceMethod;
  dest->FAnnuityReduceValue = FAnnuityReduceValue;
  dest->FHasLoan = FHasLoan;
  dest->FLoanNumPayments = FLoanNumPayments;
  dest->FLoanPayment = FLoanPayment;
  dest->FGrowth = FGrowth;
  dest->FSurvivorFactor = FSurvivorFactor;
  dest->FRothAct->Assign(*FRothAct);
  dest->FRetireCalc->Assign(*FRetireCalc);
  dest->FCustomContribChanges->Assign(*FCustomContribChanges);
  dest->FAccumulator->Assign(*FAccumulator);
  dest->FMaxContribMgr.Assign(FMaxContribMgr);
  dest->FIncInfo->Assign(*FIncInfo);
  // The copied calculators hold none of the kept run's state.
  if (dest->FAccumMemo) dest->FAccumMemo->Forget();
  dest->Changed();
}

void TDCAccount::SetPlan(std::unique_ptr<TPensionPlan> aPlan) {
  if (aPlan.get() == Plan()) return;
  FDCPlan = dynamic_cast<TDCPlan*>(aPlan.get());
  if (FDCPlan) {
    FLimits->Assign(FDCPlan->ContribLimits());
    FLimits->SetFundClass(FDCPlan->FundClass());
    // The account's own class number follows the plan's fund.
    if (FDCPlan->FundClass()) ContribInfo().SetFundClassID(FDCPlan->FundClass()->ID());
  }
  TPensionAccount::SetPlan(std::move(aPlan));
}

const TRetireCalcSettings* TDCAccount::Settings() const {
  const TRetireActMgr* mgr = ActMgr();
  return mgr ? &mgr->Settings() : nullptr;
}

void TDCAccount::Changed() {
  TPensionAccount::Changed();
  if (FRothAct) FRothAct->ParentChanged();
  if (FCustomContribChanges) FCustomContribChanges->UpdateValues();
}

void TDCAccount::Invalidate() {
  TPensionAccount::Invalidate();
  if (FRothAct) FRothAct->Invalidate();
}

// ---- Names and answers ----

std::string TDCAccount::AltActName() const {
  std::string name = FRothAct->Name();
  const TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->HasSpouse()) name = Format("%s (%s)", {name, OwnerLabel()});
  return name;
}

bool TDCAccount::ShowYOS() const { return FDCPlan && FDCPlan->RequiresDOEDOB(); }

bool TDCAccount::HasBalance() {
  const TActRetireMonths& rows = MonthlyValues();
  if (!rows.IsEmpty()) return rows.Last().Balance() > Currency();
  return RetireActBalance() > Currency();
}

bool TDCAccount::HasRetireBalance() { return RetireActBalance() > Currency() || MonthlyValues().HasBalance(); }

bool TDCAccount::IndexContribLimits() const {
  if (IsCustomPlan() && FDCPlan && FDCPlan->ContribLimits().CustomLimits())
    return FDCPlan->ContribLimits().IndexContribLimits();
  return TPensionAccount::IndexContribLimits();
}

bool TDCAccount::IndexERContribLimits() const {
  if (IsCustomPlan() && FDCPlan && FDCPlan->ContribLimits().CustomLimits())
    return FDCPlan->ContribLimits().IndexContribLimits() && FDCPlan->ContribLimits().IndexERContribLimits();
  return TPensionAccount::IndexERContribLimits();
}

// ---- Effective values ----

TRetirePayoutMethod TDCAccount::PayoutMethod() const {
  const TRetireCalcSettings* s = Settings();
  return s && s->UseDefaultPayoutMethod() ? s->DefaultPayoutMethod() : FPayoutMethod;
}

double TDCAccount::PayoutROR() const {
  const TRetireCalcSettings* s = Settings();
  if (!s || !s->UseDefaultPayoutROR()) return FPayoutROR;
  return s->DefaultPayoutMethod() != rpmAnnuitize ? s->DefaultPayoutROR() : s->DefaultAnnuityRate();
}

TAnnuitySurvivorReduceMethod TDCAccount::AnnuityReduceMethod() const {
  const TRetireCalcSettings* s = Settings();
  return s && s->UseDefaultPayoutROR() ? s->DefaultAnnuityReduceMethod() : FAnnuityReduceMethod;
}

double TDCAccount::AnnuityReduceValue() const {
  const TRetireCalcSettings* s = Settings();
  return s && s->UseDefaultPayoutROR() ? s->DefaultAnnuityReduceValue() : FAnnuityReduceValue;
}

double TDCAccount::RetireROR() const {
  TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->RiskProfile().Active()) return mgr->RiskProfile().RetireROR();
  return PayoutROR();
}

Currency TDCAccount::RetireActBalance() {
  if (Dirty() && FCalcCounter == 0 && !Calculating()) Calculate();
  return FRetireActBalance;
}

// ---- Setters ----

void TDCAccount::SetContribMethod(TRetireActDepMethod aValue) {
  CheckEnumOrdinal(aValue);
  Store(FContribMethod, static_cast<int>(aValue));
}

void TDCAccount::SetElectiveDollar(Currency aValue) {
  if (aValue < Currency()) throw EPensionRangeException("The elective contribution cannot be negative");
  if (!CurrencyDiffers(aValue, FElectiveDollar)) return;
  FElectiveDollar = aValue;
  Changed();
}

void TDCAccount::SetPreTaxPercentOfMax(double aValue) {
  if (!std::isfinite(aValue) || aValue < 0 || aValue > 100)
    throw EPensionRangeException(Format("The pre-tax share of the maximum %g is out of range (0 to 100)", {aValue}));
  if (!DoublesDiffer(aValue, FPreTaxPercentOfMax)) return;
  FPreTaxPercentOfMax = aValue;
  Changed();
  FRothAct->Changed();
}

void TDCAccount::SetAllowRothAct(bool aValue) {
  FRothAct->SetEnabled(aValue);
  Store(FAllowRothAct, aValue);
}

void TDCAccount::StoreAllowRothAct(bool aValue) {
  FRothAct->SetEnabledQuiet(aValue);
  FAllowRothAct = aValue;
}

void TDCAccount::SetProfitSharingClass(const std::string& aValue) {
  if (SameText(aValue, FProfitSharingClass)) return;
  FProfitSharingClass = aValue;
  Changed();
}

void TDCAccount::SetAccumROR(double aValue) {
  if (!std::isfinite(aValue)) throw EPensionRangeException("The rate of return must be a number");
  if (!DoublesDiffer(aValue, FAccumROR)) return;
  FAccumROR = aValue;
  Changed();
}

void TDCAccount::SetRetireActBalance(Currency aValue) {
  if (!CurrencyDiffers(aValue, FRetireActBalance)) return;
  FRetireActBalance = aValue;
  Changed();
}

void TDCAccount::SetActBalance(Currency aValue) {
  if (!CurrencyDiffers(aValue, FActBalance)) return;
  FActBalance = aValue;
  Changed();
}

void TDCAccount::SetPayoutMethod(TRetirePayoutMethod aValue) {
  CheckEnumOrdinal(aValue);
  Store(FPayoutMethod, aValue);
}

void TDCAccount::SetPayoutROR(double aValue) {
  if (!std::isfinite(aValue)) throw EPensionRangeException("The rate of return in retirement must be a number");
  if (!DoublesDiffer(aValue, FPayoutROR)) return;
  FPayoutROR = aValue;
  Changed();
}

void TDCAccount::SetPayoutPercent(double aValue) {
  if (!std::isfinite(aValue) || aValue < 0 || aValue > 100)
    throw EPensionRangeException(Format("Payout percent %g is out of range (0 to 100)", {aValue}));
  if (!DoublesDiffer(aValue, FPayoutPercent)) return;
  FPayoutPercent = aValue;
  FMonthlyPayoutFraction = aValue / 1200;
  Changed();
}

void TDCAccount::SetPayoutDollar(Currency aValue) {
  if (aValue < Currency()) throw EPensionRangeException("The monthly payout cannot be negative");
  if (!CurrencyDiffers(aValue, FPayoutDollar)) return;
  FPayoutDollar = aValue;
  Changed();
}

void TDCAccount::SetAmortizeEndingBalance(Currency aValue) {
  if (aValue < Currency()) throw EPensionRangeException("The ending balance cannot be negative");
  if (!CurrencyDiffers(aValue, FAmortizeEndingBalance)) return;
  FAmortizeEndingBalance = aValue;
  Changed();
}

void TDCAccount::SetDistStartMethod(TSavingsDistStartMethods aValue) {
  CheckEnumOrdinal(aValue);
  Store(FDistStartMethod, aValue);
}

void TDCAccount::SetDistStartValue(double aValue) {
  if (!std::isfinite(aValue)) throw EPensionRangeException("The distribution start value must be a number");
  if (std::fabs(aValue - FDistStartValue) <= 0.00999999999) return;
  FDistStartValue = aValue;
  Changed();
}

void TDCAccount::SetPayoutTimeHorz(TRetirePayoutTimeHorizons aValue) {
  CheckEnumOrdinal(aValue);
  Store(FPayoutTimeHorz, aValue);
}

void TDCAccount::SetPayoutAssetAlloc(TRetirePayoutAssetAlloc aValue) {
  CheckEnumOrdinal(aValue);
  Store(FPayoutAssetAlloc, aValue);
}

void TDCAccount::SetAnnuityReduceMethod(TAnnuitySurvivorReduceMethod aValue) {
  CheckEnumOrdinal(aValue);
  Store(FAnnuityReduceMethod, aValue);
}

void TDCAccount::SetAnnuityReduceValue(double aValue) {
  if (!std::isfinite(aValue)) throw EPensionRangeException("The annuity reduction must be a number");
  aValue = std::clamp(aValue, 0.0, 100.0);
  if (!DoublesDiffer(aValue, FAnnuityReduceValue)) return;
  FAnnuityReduceValue = aValue;
  Changed();
}

void TDCAccount::SetHasLoan(bool aValue) { Store(FHasLoan, aValue); }

void TDCAccount::SetLoanNumPayments(int aValue) {
  if (aValue < 0) throw EPensionRangeException("The number of loan payments cannot be negative");
  Store(FLoanNumPayments, aValue);
}

void TDCAccount::SetLoanPayment(Currency aValue) {
  if (aValue < Currency()) throw EPensionRangeException("The loan payment cannot be negative");
  if (!CurrencyDiffers(aValue, FLoanPayment)) return;
  FLoanPayment = aValue;
  Changed();
}

// ---- Derived ----

double TDCAccount::ContribValue() const {
  switch (FContribMethod) {
    case dccmPercent: return ElectivePercent();
    case dccmDollar: return FElectiveDollar.ToDouble();
    default: return 0;
  }
}

void TDCAccount::SetContribValue(double aValue) {
  if (FContribMethod == dccmPercent) SetElectivePercent(aValue);
  else if (FContribMethod == dccmDollar) SetElectiveDollar(Currency(aValue));
}

std::string TDCAccount::ContribValuePic() const {
  switch (FContribMethod) {
    case dccmPercent: return TrimmedPercent(ElectivePercent(), 4);
    case dccmDollar: return TrimmedDollar(FElectiveDollar);
    case dccmMaximum: return "Maximum";
    default: return "N/A";
  }
}

bool TDCAccount::HasContrib() const {
  return ElectivePercent() > 0 || FElectiveDollar > Currency() || FContribMethod == dccmMaximum;
}

Currency TDCAccount::DollarContribCalc() const {
  if (FContribMethod == dccmDollar) return FElectiveDollar;
  const TRetirePersonBase* owner = Person();
  if (!owner || owner->PayPerYear() < 1) return Currency();
  return Cents(owner->PayrollIncome().ToDouble() / owner->PayPerYear() * ElectivePercent() / 100);
}

TRetireActDepMethod TDCAccount::ContribMethodForDate(TDateTime aDate) const {
  if (FCustomContribChanges->Events().Count() > 0)
    if (const TContribChangeEvent* ev = FCustomContribChanges->Events().GetEventForDate(aDate))
      return ev->ContribMethod();
  return ContribMethod();
}

int TDCAccount::CustomContribChangeCount() const { return FCustomContribChanges->Events().Count(); }

bool TDCAccount::UsesMaxContribMethod() const {
  return FContribMethod == dccmMaximum ||
         (FIncInfo->Method() == sadimCustomize && FCustomContribChanges->Events().UsesContribMethod(radmMaximum));
}

bool TDCAccount::HasDepositInc() const {
  const TRetirePersonBase* owner = Person();
  return FIncInfo->HasDepositIncrease(owner ? owner->Raises() : 0, ContribMethod(), ContribValue(),
                                      &FCustomContribChanges->Events());
}

bool TDCAccount::CanHaveEEContrib() const {
  if (!FDCPlan) return false;
  const TEEContrib& rule = FDCPlan->EEContrib();
  return (AllowEEContrib() && rule.AllowElective()) ||
         (rule.Mandatory() && (rule.PreTaxPercent() > 0 || rule.DollarContrib() > Currency()));
}

bool TDCAccount::RequiresPreTaxPercentOfMax() const {
  if (!HasRothAct()) return false;
  const TDateTime today = Date();
  if (ContribMethodForDate(today) == radmMaximum && FRothAct->ContribMethodForDate(today) == radmMaximum) return true;
  for (const TContribChangeEvents* events :
       {&FCustomContribChanges->Events(), &FRothAct->CustomContribChanges().Events()})
    for (int i = 0; i < events->Count(); ++i) {
      const TDateTime d = events->Items(i)->Date();
      if (ContribMethodForDate(d) == radmMaximum && FRothAct->ContribMethodForDate(d) == radmMaximum) return true;
    }
  return false;
}

Currency TDCAccount::MaxEEAnnualContrib(bool aIncludeCatchup, bool aIncludeAge60Increase, double aCOLA) {
  const TRetirePersonBase* owner = Person();
  if (!owner) return Currency();
  const TRetireActMgr* mgr = ActMgr();
  const int year = mgr ? mgr->CurrentYear() : YearOf(Date());
  const int birthYear = owner->BirthYear();
  FLimits->UpdateLimitsForYear(year, birthYear, false, aIncludeCatchup && year >= birthYear + 50,
                               aIncludeAge60Increase, year >= owner->RMDYear(), aCOLA);
  return Currency(std::round(FLimits->EEAnnualLimit().TotalLimit().ToDouble()));
}

int TDCAccount::DepositPayPeriods() const {
  const TRetirePersonBase* owner = Person();
  int periods = owner ? owner->PayPerYear() : 12;
  if (FDCPlan) periods -= FDCPlan->EEContrib().SkipPaycheckDepSchedule().Count();
  return std::max(periods, 1);
}

// ---- What the accumulator reads ----

TDCERDepositTiming TDCAccount::ERDepositTiming() const {
  return FDCPlan ? FDCPlan->ERContrib().DepositTiming() : dedtWithDeposit;
}

double TDCAccount::QualifyingYears() const { return FDCPlan ? FDCPlan->QualifyingYears() : 0; }

const TDCProfitSharing& TDCAccount::ProfitSharing() const {
  return FDCPlan ? FDCPlan->ERContrib().ProfitSharing() : NoProfitSharing();
}

double TDCAccount::MaxYOSRequired() const { return FDCPlan ? FDCPlan->MaxYOSRequired() : 0; }

bool TDCAccount::RequiresContribAge() const {
  if (!FDCPlan) return false;
  return FDCPlan->EEContrib().PreTaxContribRequiresContribAge() || FDCPlan->ERContrib().RequiresAge() ||
         FDCPlan->ScriptedAgeRequired();
}

bool TDCAccount::HasRothAct() const { return FDCPlan && FDCPlan->HasRothAct(); }

// ---- ICashActContrib ----

Currency TDCAccount::AnnualContribDollar() const {
  const TRetirePersonBase* owner = Person();
  return FElectiveDollar * (owner ? owner->PayPerYear() : 12);
}

Currency TDCAccount::ContribLimit(bool aIncludeCatchup, bool aIncludeAge60Increase, bool /*aRMDAgeThisYear*/,
                                  double aCOLA) {
  return MaxEEAnnualContrib(aIncludeCatchup, aIncludeAge60Increase, aCOLA);
}

double TDCAccount::MaxContribSharePercent() const {
  if (FContribMethod != dccmMaximum) return 0;
  return RothPairOtherUsesMaximum() ? FPreTaxPercentOfMax : 100;
}

bool TDCAccount::RothPairOtherUsesMaximum() const {
  return FRothAct->Active() && FRothAct->ContribMethod() == radmMaximum;
}

// ---- ITxDepostAct ----

TClientSpouse TDCAccount::TxOwner() const {
  if (!Person()) throw EKIVUException(ClassName() + " has no owner");
  return Person()->ClientSpouse();
}

bool TDCAccount::TxHasMonth(TDateTime aDate) const { return MonthlyValues().IndexOfDate(aDate) >= 0; }

void TDCAccount::TxDeposit(const TRetireAccount* aTarget, TDateTime aDate, Currency aAmount) {
  if (aTarget != this) return;
  TActRetireMonths& rows = MonthlyValues();
  const int idx = rows.IndexOfDate(aDate);
  if (idx < 0)
    throw EKIVUException("Month not found to complete tranfer deposit for date: " + DateToStr(aDate) + " [" +
                         IntToStr(Trunc(aDate)) + "]");
  rows.DepositFundsByIdx(idx, false, radtTransfer, aAmount);
}

void TDCAccount::CheckTxSource(TRetireAccount& aSource) {
  if (std::fabs(aSource.TaxableFraction() - 1) > 1e-9 || !aSource.IsFullyTaxable())
    throw EKIVUException(Format("Unable to transfer from %s to %s: source account is not fully taxable.",
                                {aSource.Name(), Name()}));
}

// ---- The accumulation run ----

struct TDCAccount::TCounter {
  TDCAccount& Act;
  explicit TCounter(TDCAccount& aAct) : Act(aAct) {
    ++Act.FCalcCounter;
    Act.EnterCalculating();
    Act.FRothAct->SetCalculatingByParent(true);
  }
  ~TCounter() {
    Act.FRothAct->SetCalculatingByParent(false);
    Act.ExitCalculating();
    --Act.FCalcCounter;
  }
};

TDateTime TDCAccount::AccumToday() const { return FAccumToday > 0 ? FAccumToday : Date(); }

Currency TDCAccount::EEContribution(TAccumDate& aDate) {
  if (!FDCPlan) return Currency();
  const TEEContrib& rule = FDCPlan->EEContrib();
  if (!rule.PaycheckHasContribution(aDate.PaycheckNo)) return Currency();
  TRetirePersonBase* owner = Person();
  Currency amount;
  if (rule.AllowElective()) {
    TRetireActDepMethod method = ContribMethod();
    double percent = ElectivePercent();
    Currency dollar = FElectiveDollar;
    TCashContribDepositInc* inc = FIncInfo.get();
    TDateTime incFrom = AccumToday() + 1;
    if (FIncInfo->Method() == sadimCustomize)
      if (TContribChangeEvent* ev = FCustomContribChanges->Events().GetEventForDate(aDate.Date)) {
        method = ev->ContribMethod();
        percent = ev->PercentContrib();
        dollar = ev->DollarContrib();
        inc = &ev->IncInfo();
        incFrom = ev->Date() + 1;
      }
    const double share = method == radmMaximum && HasRothAct() && FRothAct->Active() &&
                                 FRothAct->ContribMethodForDate(aDate.Date) == radmMaximum
                             ? FPreTaxPercentOfMax
                             : 100;
    amount = TCalcContributionValue::CalcElectiveContribValue4(aDate.Date, incFrom,
                                                               FLimits->EEAnnualLimit().TotalLimit(), aDate.Salary,
                                                               Currency(), method, percent, dollar, inc, share,
                                                               &FMaxContribMgr);
  }
  if (owner && rule.HasEEPlanContrib1(owner->DOE(), aDate.Date))
    amount += rule.TotalContribution(aDate.YTDSalary, aDate.Salary, owner->DOE(), owner->AgeAtDOE(), aDate.Date,
                                     aDate.Age, aDate.YOS);
  return MoneyRoundCurrency(amount);
}

Currency TDCAccount::ERContribution(TAccumDate& aDate, Currency aEEContrib, Currency aEROutside) {
  if (!FDCPlan) return Currency();
  Currency amount;
  if (HookActive(cpcDCOverrideERContrib)) {
    TScriptedVariables vars(8);
    vars[0].Init("aDate", ScriptValue::Date(aDate.Date));
    vars[1].Init("aYOS", ScriptValue(aDate.YOS));
    vars[2].Init("aAge", ScriptValue(aDate.Age));
    vars[3].Init("aEEContrib", ScriptValue(aEEContrib.ToDouble()));
    vars[4].Init("aEROutsideContrib", ScriptValue(aEROutside.ToDouble()));
    vars[5].Init("aPaycheckSalary", ScriptValue(aDate.Salary.ToDouble()));
    vars[6].Init("aYTDSalary", ScriptValue(aDate.YTDSalary.ToDouble()));
    vars[7].Init("aERDeposit", ScriptValue(0.0), true);
    RunHook(cpcDCOverrideERContrib, vars);
    amount = Cents(vars[7].Value.AsDouble());
  } else {
    amount = Cents(FDCPlan->ERContrib()
                       .CalcERContrib(aDate, FLimits->AnnualSalaryLimit().ToDouble(), aEROutside.ToDouble(),
                                      aEEContrib.ToDouble())
                       .ToDouble());
  }
  return FLimits->GetERActualContrib(amount, aDate.YTDSalary, FAccumulator->TotalAccumBalance());
}

void TDCAccount::Calculate() {
  const bool timing = IsLoggingOn();
  if (timing) DiagLogger().Send("TDBAccount.Calculate: " + Name());
  {
    TCounter counter(*this);
    TActAccumulators list(ActMgr());
    TPensionAccount::Calculate();
    TRetirePersonBase* owner = Person();
    FRetireActBalance = Currency();
    FRMDRemaining = Currency();
    FAccumKept = false;
    if (owner) {
      const int periods = DepositPayPeriods();
      FMaxContribMgr.SetContribPerYear(periods);
      SetCalcedRetireDate(owner->RetireDate());
      SetDistStartDate(CalcDistStartDate(FDistStartMethod, FDistStartValue));
      // The clock is read once for the calculation (a read takes a lock):
      // the increase date and the kept accumulation's checks see one day.
      const TDateTime today = Date();
      // Yearly increases fall on the day after the owner's raise day.
      const TDateTime incDate = EncodeDate(YearOf(today), 1, 1) + owner->RaiseDayOfTheYear();
      FIncInfo->SetIncDate(incDate);
      FCustomContribChanges->Events().SetIncDate(incDate);

      FRothAct->SetEnabledQuiet(FAllowRothAct && HasRothAct());
      FRothAct->Init();
      if (FRothAct->Active()) {
        list.Add(&FRothAct->Accumulator());
        FRothAct->MaxContribMgr().SetContribPerYear(periods);
        FRothAct->CalculateOn(today);
      }

      FRetireCalc->SetPerson(owner);
      FRetireCalc->SetPayPerYear(owner->PayPerYear());
      FRetireCalc->SetAnnualPercentFee(FDCPlan ? FDCPlan->AnnualPercentFee() : 0);

      TDCPreTaxAccumulator& acc = *FAccumulator;
      TRetireActMgr* mgr = ActMgr();
      if (mgr && mgr->RiskProfile().Active()) {
        acc.SetOnGetRiskProfileRORFactor(
            [mgr](TRetireBaseAct* aAct, TDateTime aStart, TDateTime aEnd, TDateTime aRetire) {
              return mgr->RiskProfile().GetRORFactor(aAct, aRetire, aEnd, aStart);
            });
        acc.SetRetireDate(owner->RetireDate());
      } else {
        acc.SetOnGetRiskProfileRORFactor(nullptr);
      }
      acc.SetRateForPeriodFunc(FAccumRateFunc);
      acc.ContribConfig().FRolloverCatchupContrib = FRothAct->Enabled() && FRothAct->Active();
      acc.ContribConfig().FTargetActUniqueName = FRothAct->UniqueName();
      if (FDCPlan) FLimits->SetFundClass(FDCPlan->FundClass());

      if (AllowEEContrib())
        acc.SetOnGetEEDesiredContrib(
            [this](TBaseActAccumulator*, TDCContribConfig&, PAccumDate aAccumDate, Currency, Currency) {
              return EEContribution(*aAccumDate);
            });
      else acc.SetOnGetEEDesiredContrib(nullptr);
      if (AllowERContrib())
        acc.SetOnGetERContrib([this](TBaseActAccumulator*, PAccumDate aAccumDate, Currency aEEContrib,
                                     Currency aERBaseContrib, Currency, Currency) {
          return ERContribution(*aAccumDate, aEEContrib, aERBaseContrib);
        });
      else acc.SetOnGetERContrib(nullptr);

      const bool trueUp = FDCPlan && FDCPlan->ERContrib().MatchHasTrueUp();
      acc.SetERMatchHasTrueUp(trueUp);
      acc.ERMatchTrueUpTiers().Clear();
      if (trueUp) {
        const TDCERContrib& er = FDCPlan->ERContrib();
        if (er.TierMethod() == etmPercentMatching)
          for (const TContribTier* tier : er.Tiers()) acc.ERMatchTrueUpTiers().Add(tier->High(), tier->Percent());
        acc.FERMatchTrueUpMaxPercentOfIncome = er.MatchMaxPercent() / 100;
        acc.FERMatchTrueUpPercentMatch = er.MatchPercent() / 100;
      }
      acc.SetSSWBRequired(FDCPlan && FDCPlan->ERContrib().SSWB().Active());
      list.Add(&acc);
      RunHook(cpcBeforeCalculateValue);
      // The accumulation to retirement reads nothing a projection run
      // changes: while every input is as it was, the kept one stands.
      const bool keepable = TDCAccumMemo::Keepable(*this, today);
      if (keepable && !FAccumMemo) FAccumMemo = std::make_unique<TDCAccumMemo>();
      else if (!keepable && FAccumMemo) FAccumMemo->Forget();
      Currency balance, rothBalance;
      FAccumKept = keepable && FAccumMemo->TakeKept(*this, today);
      if (FAccumKept) {
        balance = FAccumMemo->Balance();
        rothBalance = FAccumMemo->RothBalance();
      } else {
        {
          // Every paycheck of both parts asks for today.
          struct TTodayScope {
            TDateTime& Today;
            ~TTodayScope() { Today = 0; }
          } today{FAccumToday = Date()};
          FRetireCalc->Calculate(list);
        }
        balance = acc.TotalAccumBalance();
        rothBalance = FRothAct->Accumulator().TotalAccumBalance();
        if (keepable) FAccumMemo->Keep(*this, balance, rothBalance);
      }

      if (FRothAct->Active()) FRothAct->TakeAccumulation(MoneyRoundCurrency(rothBalance));
      FRetireActBalance = MoneyRoundCurrency(balance);
      FRMDRemaining = FRetireCalc->AnnualRMD();
      RunHook(cpcAfterCalculateValue);
    }
  }
  UpdateValues();
  // An inactive Roth part is settled too, so that asking it never runs this
  // calculation again.
  FRothAct->UpdateValues();
  FSurvivorFactor =
      PayoutMethod() == rpmAnnuitize && AnnuityReduceMethod() != asrmNone ? 1 - AnnuityReduceValue() / 100 : 1;
  FRunMethod = PayoutMethodForMonth();
  BuildRateTables();
}

void TDCAccount::BuildRateTables() { FGrowth.Build(RetireROR()); }

}  // namespace kivu
