#include "model/accounts/cash_value/cash_value_account.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/account_rule_links.h"
#include "model/accounts/act_transfers.h"
#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/checked_enum.h"
#include "model/contrib/custom_contrib_config.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

// Raises the counter for the life of the scope.
struct CounterScope {
  int& Counter;
  explicit CounterScope(int& aCounter) : Counter(aCounter) { ++Counter; }
  ~CounterScope() { --Counter; }
};

void RequireNotNegative(Currency aValue, const char* aWhat) {
  if (aValue < Currency()) throw EPensionRangeException(Format("%s %m cannot be negative", {aWhat, aValue}));
}

}  // namespace

// ---- Lifecycle ----

TCashValueAccount::TCashValueAccount(TRetireActMgr* aActMgr, TRetirePersonBase* aPerson, double aPayoutROR,
                                     TRetirePayoutMethod aPayoutMethod, TSavingsDistStartMethods aDistStartMethod,
                                     double aDistStartValue)
    : TRetireAccount(aActMgr, aPerson),
      FPayoutMethod(aPayoutMethod),
      FPayoutROR(aPayoutROR),
      FDistStartValue(aDistStartValue),
      FDistStartMethod(aDistStartMethod) {
  CheckEnumOrdinal(aPayoutMethod);
  CheckEnumOrdinal(aDistStartMethod);
  NoteReRequestPaysFromRows();
  FCustomContribChanges = std::make_unique<TCustomContribConfig>(
      aPerson, TNotifyEvent::Of<&TCashValueAccount::ContribChangesChanged>(this));
}

TCashValueAccount::~TCashValueAccount() {
  FCustomContribChanges.reset();
}

void TCashValueAccount::ContribChangesChanged(TKIVUObject*) { Changed(); }

void TCashValueAccount::Assign(const TPersistent& aSource) {
  if (const auto* src = dynamic_cast<const TCashValueAccount*>(&aSource); src && src != this) {
    FMonthlyPayoutFraction = src->FMonthlyPayoutFraction;
    FFirstMonthDone = src->FFirstMonthDone;
    FRunMonth = src->FRunMonth;
    FMonthOwner = nullptr;
    NotePlainMonths();
    FStartBalance = src->FStartBalance;
    FPayoutMethod = src->FPayoutMethod;
    FPayoutROR = src->FPayoutROR;
    FDistStartValue = src->FDistStartValue;
    FDistStartMethod = src->FDistStartMethod;
    FPayoutPercent = src->FPayoutPercent;
    FTaxCostBasis = src->FTaxCostBasis;
    FTaxMethod = src->FTaxMethod;
    FCustomContribChanges->Assign(*src->FCustomContribChanges);
    FAmortizeEndingBalance = src->FAmortizeEndingBalance;
    FPayoutDollar = src->FPayoutDollar;
    FPayoutTimeHorz = src->FPayoutTimeHorz;
    FPayoutAssetAlloc = src->FPayoutAssetAlloc;
    FDistStartYear = src->FDistStartYear;
    FMRState = src->FMRState;
    FMRPayoutPercent = src->FMRPayoutPercent;
    FAnnuityTaxableFraction = src->FAnnuityTaxableFraction;
    FActHasAccum = src->FActHasAccum;
    FSurvivorFactor = src->FSurvivorFactor;
    FGrowth = src->FGrowth;
    FMonthFactors = src->FMonthFactors;
    FRORTablesReady = src->FRORTablesReady;
    NoteLoopGrowReady();
    DropLongMonthFactors();
    FRMDAmount = src->FRMDAmount;
    FRetireBalance = src->FRetireBalance;
    FPayoutAmount = src->FPayoutAmount;
    FRetireCostBasis = src->FRetireCostBasis;
    FRMDDate = src->FRMDDate;
    FAnnuityReduceMethod = src->FAnnuityReduceMethod;
    FAnnuityReduceValue = src->FAnnuityReduceValue;
  }
  TRetireAccount::Assign(aSource);
}

// ---- Settings read through the calculation ----

const TRetireCalcSettings* TCashValueAccount::Settings() const {
  const TRetireActMgr* mgr = ActMgr();
  return mgr ? &mgr->Settings() : nullptr;
}

TRetirePayoutMethod TCashValueAccount::PayoutMethod() const {
  const TRetireCalcSettings* s = Settings();
  return s && s->UseDefaultPayoutMethod() ? s->DefaultPayoutMethod() : FPayoutMethod;
}

double TCashValueAccount::PayoutROR() const {
  const TRetireCalcSettings* s = Settings();
  if (!s || !s->UseDefaultPayoutROR()) return FPayoutROR;
  return s->DefaultPayoutMethod() != rpmAnnuitize ? s->DefaultPayoutROR() : s->DefaultAnnuityRate();
}

double TCashValueAccount::RetireROR() const {
  TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->RiskProfile().Active()) return mgr->RiskProfile().RetireROR();
  return PayoutROR();
}

TAnnuitySurvivorReduceMethod TCashValueAccount::AnnuityReduceMethod() const {
  const TRetireCalcSettings* s = Settings();
  return s && s->UseDefaultPayoutROR() ? s->DefaultAnnuityReduceMethod() : FAnnuityReduceMethod;
}

double TCashValueAccount::AnnuityReduceValue() const {
  const TRetireCalcSettings* s = Settings();
  return s && s->UseDefaultPayoutROR() ? s->DefaultAnnuityReduceValue() : FAnnuityReduceValue;
}

TClientSpouse TCashValueAccount::OwnerClientSpouse() const {
  if (!Person()) throw EKIVUException(ClassName() + " has no owner");
  return Person()->ClientSpouse();
}

bool TCashValueAccount::Annuitizing() const { return RETIRE_PAYOUT_ANNUITY_METHODS.Contains(PayoutMethod()); }

void TCashValueAccount::TakeRunMonthState() {
  FRunMonth.Method = PayoutMethod();
  FRunMonth.Annuitizing = RETIRE_PAYOUT_ANNUITY_METHODS.Contains(FRunMonth.Method);
  TRetireActMgr* mgr = ActMgr();
  FRunMonth.RiskProfileGrowth = mgr && mgr->RiskProfile().Active();
  FRunMonth.InheritedSince2020 = RMDYearInherited() >= 2020;
  const bool tenYearRule = !FRunMonth.Annuitizing && FRunMonth.InheritedSince2020 && RMDMethod() == 2;
  const TRetirePayoutMethod m = FRunMonth.Method;
  FRunMonth.PaysNothingItself = !tenYearRule && (m == rpmInterest || m == rpmAsNeeded || m == rpmOnlyRMD);
  NotePlainMonths();
}

// ---- Setters ----

void TCashValueAccount::SetPayoutMethod(TRetirePayoutMethod aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FPayoutMethod) return;
  FPayoutMethod = aValue;
  Changed();
}

void TCashValueAccount::SetPayoutROR(double aValue) {
  if (!std::isfinite(aValue)) throw EPensionRangeException("The rate of return in retirement must be a number");
  if (!ValuesDiffer(aValue, FPayoutROR)) return;
  FPayoutROR = aValue;
  FRORTablesReady = false;
  NoteLoopGrowReady();
  DropLongMonthFactors();
  Changed();
}

void TCashValueAccount::SetDistStartValue(double aValue) {
  if (!std::isfinite(aValue)) throw EPensionRangeException("The distribution start value must be a number");
  if (!CurrencyDiffers(Currency(aValue), Currency(FDistStartValue))) return;
  FDistStartValue = aValue;
  Changed();
}

void TCashValueAccount::SetDistStartMethod(TSavingsDistStartMethods aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FDistStartMethod) return;
  FDistStartMethod = aValue;
  Changed();
}

void TCashValueAccount::SetPayoutPercent(double aValue) {
  if (!std::isfinite(aValue) || aValue < 0 || aValue > 100)
    throw EPensionRangeException(Format("Payout percent %g is out of range (0 to 100)", {aValue}));
  if (!ValuesDiffer(aValue, FPayoutPercent)) return;
  FPayoutPercent = aValue;
  FMonthlyPayoutFraction = aValue * ROR_MONTHLY_RECIPOCAL;
  Changed();
}

void TCashValueAccount::SetTaxCostBasis(Currency aValue) {
  RequireNotNegative(aValue, "Cost basis");
  if (aValue == FTaxCostBasis) return;
  FTaxCostBasis = aValue;
  Changed();
}

void TCashValueAccount::SetTaxMethod(TRetireSavingsTaxBasis aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FTaxMethod) return;
  FTaxMethod = aValue;
  Changed();
}

void TCashValueAccount::SetAmortizeEndingBalance(Currency aValue) {
  RequireNotNegative(aValue, "Ending balance");
  if (!CurrencyDiffers(aValue, FAmortizeEndingBalance)) return;
  FAmortizeEndingBalance = aValue;
  Changed();
}

void TCashValueAccount::SetPayoutDollar(Currency aValue) {
  RequireNotNegative(aValue, "Monthly payout");
  if (!CurrencyDiffers(aValue, FPayoutDollar)) return;
  FPayoutDollar = aValue;
  Changed();
}

void TCashValueAccount::SetPayoutTimeHorz(TRetirePayoutTimeHorizons aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FPayoutTimeHorz) return;
  FPayoutTimeHorz = aValue;
  Changed();
}

void TCashValueAccount::SetPayoutAssetAlloc(TRetirePayoutAssetAlloc aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FPayoutAssetAlloc) return;
  FPayoutAssetAlloc = aValue;
  Changed();
}

void TCashValueAccount::SetAnnuityReduceMethod(TAnnuitySurvivorReduceMethod aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FAnnuityReduceMethod) return;
  FAnnuityReduceMethod = aValue;
  Changed();
}

void TCashValueAccount::SetAnnuityReduceValue(double aValue) {
  if (!std::isfinite(aValue)) throw EPensionRangeException("The annuity reduction must be a number");
  aValue = std::clamp(aValue, 0.0, 100.0);
  if (!ValuesDiffer(aValue, FAnnuityReduceValue)) return;
  FAnnuityReduceValue = aValue;
  Changed();
}

void TCashValueAccount::SetDistRateFunc(TRateForPeriodFunc aFunc) {
  FDistRateFunc = std::move(aFunc);
  FHasDistRateFunc = static_cast<bool>(FDistRateFunc);
  NotePlainMonths();
  MonthlyValues().SetUsesFixedDistROR(!FDistRateFunc);
}

// ---- Calculation ----

void TCashValueAccount::BuildGrowthTables() {
  FGrowth.Build(RetireROR());
  for (unsigned i = 0; i < kMonthLengths; ++i)
    for (int leap = 0; leap < 2; ++leap)
      FMonthFactors[i * 2 + static_cast<unsigned>(leap)] = FGrowth.Factor(kFirstMonthDays + static_cast<int>(i), leap != 0);
  FRORTablesReady = true;
  NoteLoopGrowReady();
  DropLongMonthFactors();
}

double TCashValueAccount::NoteLongMonthFactors(int aDays, bool aLeapYear) {
  const double factor = MonthGrowthFactor(aDays, aLeapYear);
  // The tables may have been built just now; only factors taken from them are noted.
  if (FRORTablesReady) {
    const unsigned leap = aLeapYear ? 1 : 0;
    FLongMonthFactors = {FMonthFactors[2 * 2 + leap], FMonthFactors[3 * 2 + leap]};
    FLongMonthsLeap = static_cast<std::int8_t>(leap);
  }
  return factor;
}

void TCashValueAccount::Calculate() {
  if (IsLoggingOn()) DiagLogger().Send(Format("%s: %s [%s]", {std::string("Calculate"), Name(), ClassName()}));
  ClearNotations();
  if (!FRORTablesReady) BuildGrowthTables();
  TRetirePersonBase* owner = Person();
  // Without an owner the account never reaches its start gate.
  SetCalcedRetireDate(owner ? owner->RetireDate() : MAX_DIST_REQUEST_DATE);
  FCostBasisTransfers.Clear();
  TRetireAccount::Calculate();
  RestartMonths();
  FTSPStandIn = false;
  FSurvivorFactor = PayoutMethod() == rpmAnnuitize && AnnuityReduceMethod() != asrmNone
                        ? 1 - AnnuityReduceValue() / 100
                        : 0;
  // Every method, an annuity included, starts at its own start date; at
  // retirement unless a later one is chosen.
  const TDateTime start = owner ? CalcDistStartDate(FDistStartMethod, FDistStartValue) : MAX_DIST_REQUEST_DATE;
  SetDistStartDate(start);
  FDistStartYear = owner ? YearOf(start) : 0;
}

TRetirementStatusSet TCashValueAccount::OwnerSetOf(const TRetirePersonBase* aOwner) {
  return aOwner ? TRetirementStatusSet{aOwner->ClientSpouse()} : TRetirementStatusSet{};
}

void TCashValueAccount::ClearPerson() {
  TRetireAccount::ClearPerson();
  FMonthOwner = nullptr;
  NotePlainMonths();
}

void TCashValueAccount::UpdateValues() {
  if (FUpdatingValues > 0) return;
  CounterScope updating(FUpdatingValues);
  TRetireAccount::UpdateValues();
  FRMDDate = Person() ? Person()->RetireDate() : -1;
  FActHasAccum = Active() && !PreRetireValues().ItemizedValues().IsEmpty();
  if (Person()) UpdateRMD(FRMDDate);
}

void TCashValueAccount::Invalidate() {
  TRetireAccount::Invalidate();
  FRetireBalance = Currency();
  FRORTablesReady = false;
  NoteLoopGrowReady();
  DropLongMonthFactors();
}

void TCashValueAccount::Changed() {
  TRetireAccount::Changed();
  if (FCustomContribChanges) FCustomContribChanges->UpdateValues();
}

Currency TCashValueAccount::RetireBalance() {
  if (Dirty() && !Calculating()) Calculate();
  return FRetireBalance;
}

bool TCashValueAccount::HasBalance() {
  const TActRetireMonths& rows = MonthlyValues();
  if (!rows.IsEmpty()) return rows.Last().Balance() > Currency();
  return RetireBalance() > Currency();
}

bool TCashValueAccount::HasRetireBalance() { return RetireBalance() > Currency() || MonthlyValues().HasBalance(); }

void TCashValueAccount::CalcPayout(Currency aBalance) {
  EnterCalculating();
  try {
    FixPayout(aBalance);
  } catch (...) {
    ExitCalculating();
    throw;
  }
  ExitCalculating();
}

void TCashValueAccount::FixPayout(Currency aBalance) {
  if (!Person()) throw EKIVUException(ClassName() + " has no owner: no payout can be computed");
  TRetirePersonBase& owner = *Person();
  FPayoutAmount = Currency();
  const TRetirePayoutMethod method = PayoutMethod();
  switch (method) {
    case rpmAnnuitize:
      FPayoutAmount = StoredDistStartDate() <= owner.RetireDate() + 1 ? Cents(RetireROR() * aBalance.ToDouble() / 1000)
                                                                      : Currency(-1);
      switch (TaxMethod()) {
        case rstbNoTaxes: FAnnuityTaxableFraction = 0; break;
        case rstbAboveCost:
        case rstbAboveCostsAndDep: FAnnuityTaxableFraction = TaxableFractionOf(FRetireBalance); break;
        default: FAnnuityTaxableFraction = 1; break;
      }
      break;
    case rpmAmortizeNoInflation:
    case rpmAmortizeWithInflation: {
      const TDateTime start = StoredDistStartDate();
      double balance = aBalance.ToDouble();
      // Growth from retirement to a later start, a month end at a time.
      for (TDateTime from = owner.RetireDate(), to = NextMonthLastDay(from); start >= to;
           from = to, to = NextMonthLastDay(to))
        balance = balance * GrowthFactor(static_cast<int>(Trunc(to) - Trunc(from)), IsLeapYearOf(to));
      FPayoutAmount = CalcAmortizedPayment(method == rpmAmortizeWithInflation, Cents(balance), RetireROR(),
                                           FAmortizeEndingBalance, Currency(), start);
      break;
    }
    case rpmDollarFlat:
    case rpmDollarCOLA: FPayoutAmount = FPayoutDollar; break;
    case rpmInterest:
    case rpmAsNeeded:
    case rpmPercentOfAct:
    case rpmOnlyRMD: break;
    case rpmMarketResponsive: {
      const TRetireCalcSettings* s = Settings();
      FMRState.Init(FPayoutAssetAlloc, FPayoutTimeHorz, s ? s->EffectiveRetireCOLA() : 1.0, RetireROR(),
                    FPayoutPercent);
      if (TDorvaliaRetireCalc::Available(FPayoutTimeHorz, FPayoutAssetAlloc)) {
        FMRPayoutPercent = FPayoutPercent;
        FPayoutAmount = Cents(aBalance.ToDouble() * FMRPayoutPercent / 1200);
      } else {
        FMRPayoutPercent = 0;
      }
      break;
    }
    case rpmTSPAnnuity:
      if (!TSPAnnuityPurchase(false, aBalance)) OpenTSPAnnuityStandIn(aBalance);
      break;
    default:
      throw EKIVUException(Format("Undefined retirement payout method in %s: %s",
                                  {ClassName(), std::string(EnumName(method))}));
  }
}

// The TSP annuity is bought by TSP accounts only. Another account whose
// method is the TSP annuity (the settings' default method may make it so)
// would otherwise stop the whole projection; it annuitizes its balance
// instead and says why.
void TCashValueAccount::OpenTSPAnnuityStandIn(Currency aBalance) {
  const TRetireCalcSettings* s = Settings();
  const double rate = s ? s->DefaultAnnuityRate() : 0;
  FTSPStandIn = true;
  FPayoutAmount = StoredDistStartDate() <= Person()->RetireDate() + 1 ? Cents(rate * aBalance.ToDouble() / 1000)
                                                                      : Currency(-1);
  const TAnnuitySurvivorReduceMethod reduce = s ? s->DefaultAnnuityReduceMethod() : asrmNone;
  FSurvivorFactor = reduce != asrmNone ? 1 - (s ? s->DefaultAnnuityReduceValue() : 0) / 100 : 0;
  FAnnuityTaxableFraction = TaxMethod() == rstbNoTaxes ? 0 : TaxMethod() == rstbFullyTaxable ? 1 : TaxableFractionOf(FRetireBalance);
  Errors().Add(rmtWarning, rmoInRetire, TSPAnnuityStandInWarning(Name()), Name());
}

std::string TSPAnnuityStandInWarning(const std::string& aActName) {
  return "Only TSP accounts can purchase a TSP annuity: " + aActName +
         " is annuitized at the default annuity rate instead.";
}

void TCashValueAccount::UpdateRMD(TDateTime aDate) {
  FRMDAmount = Currency();
  if (Annuitizing() || !Person()) return;
  TRetirePersonBase& owner = *Person();
  const int birthYear = owner.BirthYear();
  switch (RMDMethod()) {
    case 1: {
      // The distribution of a year uses the age the owner reaches in it.
      const double eoyAge = YearFracToDateYearEnd(owner.DOB(), aDate);
      if (IsRMDAge(birthYear, eoyAge) && FRetireBalance > Currency() && owner.RetireMonth() != 12)
        FRMDAmount = RMDCalc().QuickCalcRMD(birthYear, FRetireBalance, eoyAge);
      break;
    }
    case 2: {
      const int retireYear = owner.RetireYear();
      const Currency balance = PreRetireValues().AnnualValues().EOYBalance(retireYear - 1);
      if (owner.RetireMonth() < 12 && balance > Currency())
        FRMDAmount =
            RMDCalc().QuickCalcInheritedRMD(birthYear, RMDYearInherited(), balance, retireYear, RMDDeceasedBirthYear());
      break;
    }
    default: break;
  }
}

// ---- Taxes and cost basis ----

double TCashValueAccount::TaxableFractionOf(Currency aBalance) const {
  return TaxableFractionUnder(TaxMethod(), aBalance);
}

double TCashValueAccount::TaxableFractionUnder(TRetireSavingsTaxBasis aMethod, Currency aBalance) const {
  switch (aMethod) {
    case rstbNoTaxes: return 0;
    case rstbAboveCost:
    case rstbAboveCostsAndDep:
      if (aBalance <= Currency()) return 0;
      return std::clamp(1 - FRetireCostBasis.ToDouble() / aBalance.ToDouble(), 0.0, 1.0);
    case rstbFullyTaxable: return 1;
  }
  throw EKIVUException("Savings tax method undefined: " + std::string(EnumName(aMethod)));
}

void TCashValueAccount::ReduceCostBasis(double aFraction, Currency aAmount) {
  FRetireCostBasis = FRetireCostBasis - Cents((1 - aFraction) * aAmount.ToDouble());
}

double TCashValueAccount::TaxableFraction() {
  const TActRetireMonths& rows = MonthlyValues();
  return TaxableFractionOf(rows.IsEmpty() ? RetireBalance() : rows.Last().Balance());
}

double TCashValueAccount::TaxableFractionForDate(TDateTime aDate) {
  const TRetireSavingsTaxBasis method = TaxMethod();
  // Asked for every request: the fixed shares without a call.
  if (method == rstbNoTaxes) return 0;
  if (method == rstbFullyTaxable) return 1;
  // Only the share above the cost basis depends on the balance of the date.
  if (method != rstbAboveCost && method != rstbAboveCostsAndDep) return TaxableFractionUnder(method, Currency());
  const TActRetireMonth* row = MonthlyValues().ItemByDate(aDate);
  return TaxableFractionUnder(method, row ? row->Balance() : Currency());
}

Currency TCashValueAccount::EOYBalanceForYear(int aYear) const {
  const TActRetireMonths& rows = MonthlyValues();
  if (!rows.IsEmpty() && aYear >= rows.Items(0)->Year()) return rows.EOYBalance(aYear);
  const TPreRetireBalances& years = PreRetireValues().AnnualValues();
  if (!years.IsEmpty() && aYear >= years.Items(0)->Year() && aYear <= years.Last()->Year())
    return years.EOYBalance(aYear);
  return Currency();
}

}  // namespace kivu
