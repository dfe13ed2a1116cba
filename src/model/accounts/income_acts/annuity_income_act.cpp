#include "model/accounts/income_acts/annuity_income_act.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/pre_retire_values.h"
#include "model/accounts/retire_account_clean_in_run.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/checked_enum.h"
#include "model/model_exceptions.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_month_grow.h"
#include "model/projection/act_retire_months.h"
#include "shared/date_routines.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

Currency RoundedTimes(Currency aValue, double aFactor) {
  return Currency(MoneyRound(static_cast<double>(aValue.ToExtended() * aFactor)));
}

// A month's index into the [regular, initial] rate pairs.
int RateIndex(TDateTime aInitEnd, TDateTime aDate) { return aInitEnd >= aDate ? 1 : 0; }

}  // namespace

TRetireAnnuityIncomeAct::TRetireAnnuityIncomeAct(TRetireActMgr* aActMgr, int aActID)
    : TRetireAccount(aActMgr, nullptr) {
  ++FLoadCount;
  SetActID(aActID);
  SetMayDeferIncomeBase();
  FTaxableFraction = 1.0;
  FDeposits = std::make_unique<TAnnuityActTxDeposits>();
  FIncomeBase =
      std::make_unique<TAnnuityActIncomeBase>(TNotifyEvent::Of<&TRetireAnnuityIncomeAct::IncomeBaseChanged>(this));
  TPreRetireValues& pre = PreRetireValues();
  pre.SetHasContrib(false);
  pre.SetHasEEContrib(false);
  pre.SetHasERContrib(false);
  pre.SetShowBalanceAccum(false);
  pre.ExtraValueCaption = "Income Base Balance";
  SetPerson(PayoutPerson());
  FIBSimpleInterest = {};
  --FLoadCount;
}

TRetireAnnuityIncomeAct::~TRetireAnnuityIncomeAct() {
  FDeposits.reset();
  FIncomeBase.reset();
}

void TRetireAnnuityIncomeAct::IncomeBaseChanged(TKIVUObject*) { Changed(); }

void TRetireAnnuityIncomeAct::Changed() {
  if (Loading())
    SetDirty(true);
  else
    TRetireAccount::Changed();
}

// ---- Persons ----

TRetirePersonBase* TRetireAnnuityIncomeAct::OwnerPerson() const {
  const TRetireActMgr* mgr = ActMgr();
  if (!mgr || !mgr->Client()) return nullptr;
  // An owner spouse the household no longer has falls back to the client.
  if (FAnuityOwner == csSpouse && mgr->HasSpouse()) return mgr->Spouse();
  return mgr->Client();
}

TRetirePersonBase* TRetireAnnuityIncomeAct::PayoutPerson() const {
  const TRetireActMgr* mgr = ActMgr();
  if (!mgr) return nullptr;
  if (FPayoutTerm == raptJointLife || FPayoutTerm == raptPeriodCertain) return mgr->Client();
  return OwnerPerson();
}

// ---- Settings ----

#define KIVU_ANNUITY_SETTER(Name, Type, Field, Differs) \
  void TRetireAnnuityIncomeAct::Set##Name(Type aValue) {  \
    if (!(Differs)) return;                               \
    Field = aValue;                                       \
    SettingChanged();                                     \
  }

KIVU_ANNUITY_SETTER(Active, bool, FActive, aValue != FActive)
KIVU_ANNUITY_SETTER(InitAccumROR, double, FInitAccumROR, ValuesDiffer(aValue, FInitAccumROR))
KIVU_ANNUITY_SETTER(AvgAccumROR, double, FAvgAccumROR, ValuesDiffer(aValue, FAvgAccumROR))
KIVU_ANNUITY_SETTER(PayoutPercent, double, FPayoutPercent, ValuesDiffer(aValue, FPayoutPercent))
KIVU_ANNUITY_SETTER(RegPaymentsReducePrincipal, bool, FRegPaymentsReducePrincipal,
                    aValue != FRegPaymentsReducePrincipal)
KIVU_ANNUITY_SETTER(ReturnOfPrincipal, bool, FReturnOfPrincipal, aValue != FReturnOfPrincipal)
KIVU_ANNUITY_SETTER(PayoutCustomCOLA, double, FPayoutCustomCOLA, ValuesDiffer(aValue, FPayoutCustomCOLA))
KIVU_ANNUITY_SETTER(AllowBalanceDist, bool, FAllowBalanceDist, aValue != FAllowBalanceDist)
KIVU_ANNUITY_SETTER(PercentTaxed, double, FPercentTaxed, ValuesDiffer(aValue, FPercentTaxed))
KIVU_ANNUITY_SETTER(WaitForAccrualMonth, bool, FWaitForAccrualMonth, aValue != FWaitForAccrualMonth)
KIVU_ANNUITY_SETTER(HasIncomeBaseBalance, bool, FHasIncomeBaseBalance, aValue != FHasIncomeBaseBalance)

#undef KIVU_ANNUITY_SETTER

template <class T>
static bool EnumChanged(T aValue, T aOld) {
  CheckEnumOrdinal(aValue);
  return aValue != aOld;
}

void TRetireAnnuityIncomeAct::SetAnnuityClass(TRetireAnnuityClass aValue) {
  if (!EnumChanged(aValue, FAnnuityClass)) return;
  FAnnuityClass = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetCurrBalance(Currency aValue) {
  if (aValue < Currency())
    throw EPensionRangeException(Format("Annuity account balance %m cannot be negative", {aValue}));
  if (!CurrencyDiffers(aValue, FCurrBalance)) return;
  FCurrBalance = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetAccumROREndMethod(TRetireAnnuityInitROREndMethod aValue) {
  if (!EnumChanged(aValue, FAccumROREndMethod)) return;
  FAccumROREndMethod = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetInitAccumRORYears(Currency aValue) {
  if (!ValuesDiffer(aValue.ToDouble(), FInitAccumRORYears.ToDouble())) return;
  FInitAccumRORYears = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetInitAccumRORDate(TDateTime aValue) {
  if (aValue == FInitAccumRORDate) return;
  FInitAccumRORDate = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetIntAccuralFreq(TRetireAnnuityIntAccuralFreq aValue) {
  if (!EnumChanged(aValue, FIntAccuralFreq)) return;
  FIntAccuralFreq = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetIntAccuralMonth(int aValue) {
  if (aValue < 0 || aValue > 11)
    throw EPensionRangeException(Format("Interest crediting month %d is out of range (0 to 11)", {aValue}));
  if (aValue == FIntAccuralMonth) return;
  FIntAccuralMonth = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetPayoutFreq(TRetireAnnuityPayoutFreq aValue) {
  if (!EnumChanged(aValue, FPayoutFreq)) return;
  FPayoutFreq = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetPayoutTerm(TRetireAnnuityPayoutTerm aValue) {
  if (!EnumChanged(aValue, FPayoutTerm)) return;
  FPayoutTerm = aValue;
  SetPerson(PayoutPerson());
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetAnuityOwner(TClientSpouse aValue) {
  CheckEnumOrdinal(aValue);
  if (aValue == FAnuityOwner && Person()) return;
  FAnuityOwner = aValue;
  SetPerson(PayoutPerson());
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetPayoutYears(int aValue) {
  if (aValue < 0) throw EPensionRangeException(Format("Annuity payout years %d cannot be negative", {aValue}));
  if (aValue == FPayoutYears) return;
  FPayoutYears = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetSurvivorReduction(double aValue) {
  aValue = std::clamp(aValue, 0.0, 100.0);
  if (!ValuesDiffer(aValue, FSurvivorReduction)) return;
  FSurvivorReduction = aValue;
  FSurvivorFactor = 1 - aValue / 100;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetStartMethod(TRetireAnnuityStartMethod aValue) {
  if (!EnumChanged(aValue, FStartMethod)) return;
  FStartMethod = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetStartAge(double aValue) {
  if (!(aValue >= 0) || aValue > 150)
    throw EPensionRangeException(Format("Annuity start age %g is out of range (0 to 150)", {aValue}));
  if (!ValuesDiffer(aValue, FStartAge)) return;
  FStartAge = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetStartDate(TDateTime aValue) {
  if (aValue < 0) aValue = 0;
  if (aValue == FStartDate) return;
  FStartDate = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetPayoutCOLAMethod(TRetireAnnuityCOLAMethod aValue) {
  if (!EnumChanged(aValue, FPayoutCOLAMethod)) return;
  FPayoutCOLAMethod = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetTaxBasis(TRetireAnnuityTaxBasis aValue) {
  if (!EnumChanged(aValue, FTaxBasis)) return;
  FTaxBasis = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetAnnuityPayoutMethod(TRetireAnnuityPayoutMethod aValue) {
  if (!EnumChanged(aValue, FPayoutMethod)) return;
  FPayoutMethod = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetPayoutDollarMonthly(Currency aValue) {
  if (aValue < Currency())
    throw EPensionRangeException(Format("Annuity payment %m cannot be negative", {aValue}));
  if (!CurrencyDiffers(aValue, FPayoutDollarMonthly)) return;
  FPayoutDollarMonthly = aValue;
  SettingChanged();
}

void TRetireAnnuityIncomeAct::SetIncomeBaseSimpleInterest(Currency aRegular, Currency aInitial) {
  FIBSimpleInterest = {aRegular, aInitial};
}

// ---- Copy ----

void TRetireAnnuityIncomeAct::AssignTo(TPersistent& aDest) const {
  auto* dest = dynamic_cast<TRetireAnnuityIncomeAct*>(&aDest);
  if (!dest || dest == this) return;
  ++dest->FLoadCount;
  dest->FActive = FActive;
  dest->FAnnuityClass = FAnnuityClass;
  dest->FCurrBalance = FCurrBalance;
  dest->FInitAccumROR = FInitAccumROR;
  dest->FAvgAccumROR = FAvgAccumROR;
  dest->FAccumROREndMethod = FAccumROREndMethod;
  dest->FInitAccumRORYears = FInitAccumRORYears;
  dest->FInitAccumRORDate = FInitAccumRORDate;
  dest->FIntAccuralFreq = FIntAccuralFreq;
  dest->FIntAccuralMonth = FIntAccuralMonth;
  dest->FPayoutPercent = FPayoutPercent;
  dest->FPayoutFreq = FPayoutFreq;
  dest->FPayoutTerm = FPayoutTerm;
  dest->FAnuityOwner = FAnuityOwner;
  dest->FPayoutYears = FPayoutYears;
  dest->FSurvivorReduction = FSurvivorReduction;
  dest->FRegPaymentsReducePrincipal = FRegPaymentsReducePrincipal;
  dest->FReturnOfPrincipal = FReturnOfPrincipal;
  dest->FStartMethod = FStartMethod;
  dest->FStartAge = FStartAge;
  dest->FStartDate = FStartDate;
  dest->FPayoutCOLAMethod = FPayoutCOLAMethod;
  dest->FPayoutCustomCOLA = FPayoutCustomCOLA;
  dest->FAllowBalanceDist = FAllowBalanceDist;
  dest->FTaxBasis = FTaxBasis;
  dest->FPercentTaxed = FPercentTaxed;
  dest->FPayoutMethod = FPayoutMethod;
  dest->FPayoutDollarMonthly = FPayoutDollarMonthly;
  dest->FWaitForAccrualMonth = FWaitForAccrualMonth;
  dest->FHasIncomeBaseBalance = FHasIncomeBaseBalance;
  dest->FIncomeBase->Assign(*FIncomeBase);
  dest->FSurvivorFactor = std::clamp(1 - FSurvivorReduction / 100, 0.0, 1.0);
  dest->SetPerson(dest->PayoutPerson());
  dest->SetDirty(true);
  --dest->FLoadCount;
}

// ---- Account answers ----

bool TRetireAnnuityIncomeAct::IncomeBaseDeferredOn(TDateTime aDate) const {
  if (!FHasIncomeBaseBalance) return false;
  auto* self = const_cast<TRetireAnnuityIncomeAct*>(this);
  const TDateTime start = self->DistStartDate();
  TRetirePersonBase* p = PayoutPerson();
  return p && p->RetireDate() < start && start >= aDate;
}

Currency TRetireAnnuityIncomeAct::IncomeBaseForDate(TDateTime aDate) const {
  const TActRetireMonths& rows = MonthlyValues();
  const TActRetireMonth* row = rows.IsEmpty() ? nullptr : rows.ItemByDate(aDate);
  return row ? row->IncomeBase() : Currency();
}

bool TRetireAnnuityIncomeAct::ActHasAccum() const {
  return FActive && (FCurrBalance > Currency() || FIncomeBase->CurrBalance() > Currency());
}

bool TRetireAnnuityIncomeAct::HasBalance() {
  if (FAnnuityClass == racLifetimeIncomeRider || FReturnOfPrincipal) return true;
  // Noted until the account calculates, is marked dirty or has its rows
  // cleared, and used only while a run goes on. Known clean in the run, the
  // account is not dirty (Dirty is the base flag, whose setting clears the
  // note) and its manager calculates: the note holds, read without the
  // call for the manager.
  // The rest out of line, so that this question, asked of every month the
  // account pays nothing in, needs no stack frame.
  if (FHasBalanceNoted && KnownCleanInRun()) return FHasBalanceNote;
  return HasBalanceAnew();
}

bool TRetireAnnuityIncomeAct::HasBalanceAnew() {
  const TRetireActMgr* mgr = ActMgr();
  const bool inRun = mgr && mgr->Calculating() && !TRetireAccount::Dirty();
  if (FHasBalanceNoted && inRun) return FHasBalanceNote;
  TRetirePersonBase* p = PayoutPerson();
  const bool result = p && p->RetireDate() < PayoutStartDate();
  FHasBalanceNote = result;
  FHasBalanceNoted = inRun;
  return result;
}

double TRetireAnnuityIncomeAct::TaxableFraction() {
  switch (FTaxBasis) {
    case ratbTaxFree: return 0;
    case ratbPercentTaxed: return FPercentTaxed / 100;
    default: return 1;
  }
}

TRetireSavingsTaxBasis TRetireAnnuityIncomeAct::TaxMethod() const {
  switch (FTaxBasis) {
    case ratbTaxFree: return rstbNoTaxes;
    case ratbPercentTaxed: return rstbAboveCost;
    default: return rstbFullyTaxable;
  }
}

TDateTime TRetireAnnuityIncomeAct::DistRequestEndDate() {
  Recalc();
  return FEndDate;
}

Currency TRetireAnnuityIncomeAct::PayoutBalance() {
  Recalc();
  return FPayoutBalance;
}

Currency TRetireAnnuityIncomeAct::PayoutIncomeBaseBalance() {
  Recalc();
  return FPayoutIncomeBase;
}

Currency TRetireAnnuityIncomeAct::PayoutPayment() {
  Recalc();
  return FPayoutPayment;
}

Currency TRetireAnnuityIncomeAct::PayoutValue() {
  Recalc();
  return FPayoutValue;
}

int TRetireAnnuityIncomeAct::AccrualMonth() {
  Recalc();
  return FAccrualMonth;
}

bool TRetireAnnuityIncomeAct::IsPaymentMonth(int aMonth) {
  Recalc();
  return aMonth >= 1 && aMonth <= 12 && FPaymentMonths[aMonth - 1];
}

TDateTime TRetireAnnuityIncomeAct::CalcedInitROREndDate() const {
  return AnnuityInitRatePeriodEnd(FAccumROREndMethod, FInitAccumRORDate, FInitAccumRORYears.ToDouble());
}

// ---- Dates ----

TDateTime TRetireAnnuityIncomeAct::PayoutStartDate() const {
  TRetireActMgr* mgr = ActMgr();
  TRetirePersonBase* client = mgr ? mgr->Client() : nullptr;
  if (!client) throw EKIVUException("Annuity account " + Name() + " has no household");
  TDateTime start = 0;
  switch (FStartMethod) {
    case rasmRetirement: start = OwnerPerson()->RetireDate(); break;
    case rasmFirstRetirement: start = mgr->FirstRetireDate(); break;
    case rasmSecondRetirement: start = mgr->BothRetiredDate(); break;
    case rasmSpecificDate: start = LastDayOfMonth(FStartDate); break;
    case rasmOwnersAge: start = LastDayOfMonth(CalculateDate(OwnerPerson()->DOB(), FStartAge)); break;
    case rasmClientsAge: start = LastDayOfMonth(CalculateDate(client->DOB(), FStartAge)); break;
    case rasmSpousesAge:
      if (!mgr->HasSpouse())
        throw EKIVUException("Annuity account " + Name() + " starts at the spouse's age, but the household has no spouse");
      start = LastDayOfMonth(CalculateDate(mgr->Spouse()->DOB(), FStartAge));
      break;
  }
  // Payments never start before the payout person retires: an earlier start
  // would never set the payment.
  if (TRetirePersonBase* p = PayoutPerson()) start = std::max(start, p->RetireDate());

  const bool annual = FHasIncomeBaseBalance ? FIncomeBase->InterestAccuralFreq() == raiafAnnually
                                            : FIntAccuralFreq == raiafAnnually;
  if (FWaitForAccrualMonth && annual) {
    const int m = (FIntAccuralFreq == raiafAnnually ? FIntAccuralMonth : FIncomeBase->InterestAccuralMonth()) + 1;
    const int year = YearOf(start) + (m < MonthOf(start) ? 1 : 0);
    start = LastDayOfMonth(EncodeDate(year, m, 1));
  }
  return start;
}

TDateTime TRetireAnnuityIncomeAct::PayoutEndDate(TDateTime aStart) const {
  TRetirePersonBase* p = PayoutPerson();
  switch (FPayoutTerm) {
    case raptSingleLife: return p->RetireLifeExpectDate();
    case raptSingleLifePeriodCertain:
      return PrevMonthLastDay(std::max(IncMonth(aStart, 12 * FPayoutYears), p->RetireLifeExpectDate()));
    case raptJointLife: return ActMgr()->RetireEndDate();
    case raptPeriodCertain: return PrevMonthLastDay(IncMonth(aStart, 12 * FPayoutYears));
  }
  return MAX_DIST_REQUEST_DATE;
}

// ---- Calculation ----

Currency TRetireAnnuityIncomeAct::PercentPayment(Currency aBase) const {
  return Currency(MoneyRound(aBase.ToDouble() * FPayoutPercent / 100 * AnnuityPaymentShare(FPayoutFreq)));
}

void TRetireAnnuityIncomeAct::ComputeGrowthFactors() {
  for (int i = 0; i < 2; ++i) {
    const double r = (i == 1 ? FInitAccumROR : FAvgAccumROR) / 100;
    FActMonthlyFactor[i] = std::pow(1 + r, 1.0 / 12);
    FActAnnualFactor[i] = 1 + r;
    const double ib = FIncomeBase->GetActROR(i == 1) / 100;
    FIBMonthlyFactor[i] = FIncomeBase->SimpleROR() ? 1 + ib / 12 : std::pow(1 + ib, 1.0 / 12);
    FIBAnnualFactor[i] = 1 + ib;
  }
}

void TRetireAnnuityIncomeAct::ResetProjectionState() {
  FSteadyMonths.Close();
  FPayoutStarted = false;
  FPayoutPayment = FCalcedPayment;
  FPayoutValue = FCalcedPayment * static_cast<double>(AnnuityPaymentsPerYear(FPayoutFreq));
  FPayoutIncomeBase = FStartIncomeBase;
}

void TRetireAnnuityIncomeAct::Calculate() {
  if (IsLoggingOn()) DiagLogger().Send("TRetireAnnuityIncomeAct.Calculate");
  FHasBalanceNoted = false;
  TRetireAccount::Calculate();
  // The contract class is a setting: a rider stays a rider.
  PreRetireValues().SetShowExtraValue(FHasIncomeBaseBalance);
  SetPerson(PayoutPerson());
  TRetirePersonBase* p = Person();
  if (!p) throw EKIVUException("Annuity account " + Name() + " has no household");

  const TDateTime retire = p->RetireDate();
  const TDateTime start = PayoutStartDate();
  SetDistStartDate(start);
  SetCalcedRetireDate(retire);
  FEndDate = PayoutEndDate(start);

  FDeposits->Clear();
  FCalcedPayment = Currency();
  AccumulateToPayoutStart(start);

  FActMonthlyFactor = FActAnnualFactor = FIBMonthlyFactor = FIBAnnualFactor = {1, 1};
  if (start != retire)
    ComputeGrowthFactors();
  else
    FCalcedPayment = FPayoutMethod == rapmDollar
                         ? FPayoutDollarMonthly
                         : PercentPayment(FHasIncomeBaseBalance ? FStartIncomeBase : FPayoutBalance);

  if (FIntAccuralFreq == raiafAnnually)
    FAccrualMonth = FIntAccuralMonth + 1;
  else if (FHasIncomeBaseBalance && FIncomeBase->InterestAccuralFreq() == raiafAnnually)
    FAccrualMonth = FIncomeBase->InterestAccuralMonth() + 1;
  else
    FAccrualMonth = 0;

  // Payments from the month after retirement, every 1, 3, 6 or 12 months.
  FPaymentMonths.fill(false);
  const int first = MonthOf(retire) % 12;  // 0-based month after retirement
  const int step = AnnuityMonthsBetweenPayments(FPayoutFreq);
  for (int i = 0; i < AnnuityPaymentsPerYear(FPayoutFreq); ++i) FPaymentMonths[(first + i * step) % 12] = true;

  // The yearly increase goes with the first payment on or after each
  // anniversary month of the retirement.
  FCOLAActive = FPayoutCOLAMethod != racmNone;
  FCOLAMonth = MonthOf(retire);
  FCOLALag = 0;
  while (FCOLALag < 12 && !FPaymentMonths[(FCOLAMonth - 1 + FCOLALag) % 12]) ++FCOLALag;
  FCOLAFactor = FPayoutCOLAMethod == racmRetireCOLA ? 1 + p->RetireCOLA() / 100 : 1 + FPayoutCustomCOLA / 100;

  switch (FTaxBasis) {
    case ratbTaxFree: FTaxableFraction = 0; break;
    case ratbPercentTaxed: FTaxableFraction = FPercentTaxed / 100; break;
    case ratbFullyTaxable: FTaxableFraction = 1.0; break;
    default:
      throw EKIVUException("TRetireAnnuityIncomeAct: tax method undefined: " +
                           std::string(EnumName(static_cast<TRetireSavingsTaxBasis>(FTaxBasis))));
  }
  ResetProjectionState();
  UpdateValues();
}

void TRetireAnnuityIncomeAct::BeforeProjection() {
  FHasBalanceNoted = false;
  Recalc();
  ResetProjectionState();
}

namespace {

// The month of a filled record is the month of its date; a record handed in
// with its date alone is decoded. Asked twice a month of every run.
inline int MonthOfRecord(const TRetireMonthPersonInfo& aMonth) {
  return aMonth.Year != 0 && aMonth.Month >= 1 && aMonth.Month <= 12 ? aMonth.Month : MonthOf(aMonth.Date);
}

// Trunc(a) == Trunc(b), without truncating two ordinary dates that are the
// same or two days or more apart; any other pair is truncated, as Trunc
// refuses what it refuses.
inline bool SameDayOf(TDateTime a, TDateTime b) {
  if (std::fabs(a) < 1e15 && std::fabs(b) < 1e15) {
    if (a == b) return true;
    if (std::fabs(a - b) >= 2) return false;
  }
  return Trunc(a) == Trunc(b);
}

}  // namespace

bool TRetireAnnuityIncomeAct::ColaDue(TDateTime aDate, int aMonth) const {
  if (!FCOLAActive || FCOLALag >= 12) return false;
  if (aMonth != (FCOLAMonth - 1 + FCOLALag) % 12 + 1) return false;
  const TDateTime anniversary = LastDayOfMonth(IncMonth(LastDayOfMonth(aDate), -FCOLALag));
  return anniversary > const_cast<TRetireAnnuityIncomeAct*>(this)->CalcedRetireDate();
}

inline TDateTime TRetireAnnuityIncomeAct::MonthDistStartDate() {
  return KnownCleanInRun() ? StoredDistStartDate() : DistStartDate();
}

void TRetireAnnuityIncomeAct::InitMonth(const TRetireMonthPersonInfo& aMonth) {
  // A month of the payout, in a run the account is known clean in, only
  // carries the balance (and the income base) into its row: the commonest
  // month, kept apart from the growth before the payout.
  if (KnownCleanInRun() && !(aMonth.Date < StoredDistStartDate())) {
    if (FHasIncomeBaseBalance) {
      InitPayoutMonthWithIncomeBase(aMonth);
      return;
    }
    TActRetireMonths& rows = MonthlyValues();
    const Currency b = rows.IsEmpty() ? FPayoutBalance : rows.Last().Balance();
    // A found growth place means the record's span holds its date, a day
    // that exists: the append need not ask again.
    rows.AppendMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, b, Currency(), 1,
                            aMonth.MonthFactorPlace >= 0);
    return;
  }
  InitMonthInFull(aMonth);
}

void TRetireAnnuityIncomeAct::InitPayoutMonthWithIncomeBase(const TRetireMonthPersonInfo& aMonth) {
  TActRetireMonths& rows = MonthlyValues();
  const Currency b = rows.IsEmpty() ? FPayoutBalance : rows.Last().Balance();
  const int i = rows.AppendMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, b, Currency(), 1,
                                        aMonth.MonthFactorPlace >= 0);
  rows.Items(i)->SetIncomeBase(FPayoutIncomeBase);
}

void TRetireAnnuityIncomeAct::InitMonthInFull(const TRetireMonthPersonInfo& aMonth) {
  Recalc();
  TActRetireMonths& rows = MonthlyValues();
  Currency b = rows.IsEmpty() ? FPayoutBalance : rows.Last().Balance();
  Currency income = FPayoutIncomeBase;
  bool creditedYear = false;
  const int month = MonthOfRecord(aMonth);
  if (aMonth.Date < MonthDistStartDate()) {
    // Between the payout person's retirement and the first payment.
    const int act = RateIndex(CalcedInitROREndDate(), aMonth.Date);
    if (FIntAccuralFreq == raiafMonthly) {
      if (aMonth.DaysFromStart >= 1) b = RoundedTimes(b, FActMonthlyFactor[act]);
    } else if (month == FAccrualMonth) {
      b = RoundedTimes(b, FActAnnualFactor[act]);
      creditedYear = true;
    }
    if (FHasIncomeBaseBalance) {
      const int ib = RateIndex(FIncomeBase->CalcedInitROREndDate(), aMonth.Date);
      const bool simple = FIncomeBase->SimpleROR();
      if (FIncomeBase->InterestAccuralFreq() == raiafMonthly) {
        income = simple ? income + FIBSimpleInterest[ib] : RoundedTimes(income, FIBMonthlyFactor[ib]);
      } else if (month == FAccrualMonth) {
        income = simple ? income + FIBSimpleInterest[ib] : RoundedTimes(income, FIBAnnualFactor[ib]);
        creditedYear = true;
      }
    }
  }
  const int i = rows.AppendMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, b, Currency(), 1);
  if (FHasIncomeBaseBalance) {
    rows.Items(i)->SetIncomeBase(income);
    FPayoutIncomeBase = income;
  }
  if (creditedYear && !FDeposits->IsEmpty()) FDeposits->Clear();
}

Currency TRetireAnnuityIncomeAct::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  // The months after this one are the account's own until it finds one
  // steady again.
  FSteadyMonths.Close();
  Recalc();
  TActRetireMonths& rows = MonthlyValues();
  TActRetireMonth* last = rows.IsEmpty() ? nullptr : &rows.Last();
  if (!FPayoutStarted && rows.Count() > 1) FPayoutStarted = true;
  const TDateTime start = MonthDistStartDate();
  if (FPayoutStarted && SameDayOf(aMonth.Date, start)) {
    FDeposits->Clear();
    if (FPayoutMethod == rapmDollar)
      FPayoutPayment = FPayoutDollarMonthly;
    else
      FPayoutPayment = PercentPayment(FHasIncomeBaseBalance ? FPayoutIncomeBase : last ? last->Balance() : FPayoutBalance);
    FPayoutValue = FPayoutPayment * static_cast<double>(AnnuityPaymentsPerYear(FPayoutFreq));
  }
  aPercentTaxable = FTaxableFraction;
  if (!FPayoutStarted || aMonth.Date < start || aMonth.Date > FEndDate) return Currency();
  const int month = MonthOfRecord(aMonth);
  if (!FPaymentMonths[month - 1]) return Currency();
  if (ColaDue(aMonth.Date, month)) FPayoutPayment = RoundedTimes(FPayoutPayment, FCOLAFactor);
  Currency amount = FPayoutPayment;
  if (FPayoutTerm == raptJointLife && aMonth.LivingStatus != rlsBothAlive && FSurvivorReduction > 0)
    amount = RoundedTimes(amount, FSurvivorFactor);
  if (amount > Currency() && last)
    last->SetDistAndBalance(rartRequired, amount, std::max(Currency(), last->Balance() - amount));
  if (last) NoteSteadyMonths(aMonth, amount, start);
  return amount;
}

void TRetireAnnuityIncomeAct::NoteSteadyMonths(const TRetireMonthPersonInfo& aMonth, Currency aPaid,
                                               TDateTime aStart) {
  // Later months are later dates of the run: past the payout's first day,
  // each pays the payment in force (reduced for the survivor by the living
  // status; nothing, for a payment of nothing) unless it is the COLA month.
  if (!KnownCleanInRun() || !FPayoutStarted || aMonth.Year == 0 || !(aMonth.Date > aStart) ||
      SameDayOf(aMonth.Date, aStart))
    return;
  for (const bool pays : FPaymentMonths)
    if (!pays) return;
  const int colaMonth = FCOLAActive && FCOLALag < 12 ? (FCOLAMonth - 1 + FCOLALag) % 12 + 1 : 0;
  FSteadyMonths.OpenOnMonthRows(*this, MonthlyValues(), aPaid, FTaxableFraction, aMonth.LivingStatus, colaMonth,
                                FEndDate, !(aPaid > Currency()) && !HasBalance());
}

Currency TRetireAnnuityIncomeAct::ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate,
                                                 Currency aRequested, double, Currency& aBalance,
                                                 TRetireUpdatedBalances& aUpdatedBalances) {
  aBalance = Currency();
  if (aDate <= CalcedRetireDate()) return Currency();
  TActRetireMonths& rows = MonthlyValues();
  const int idx = rows.IndexOfDate(aDate);
  if (idx < 0 || rows.Items(idx)->Balance() <= Currency()) return Currency();
  Currency amount = std::min(aRequested, rows.Items(idx)->Balance());
  if (amount > Currency()) amount = std::min(amount, rows.EstMaxDist(idx, TRetireAccountRequestTypeSet{}));
  if (amount > Currency()) {
    TActRetireMonth* row = rows.Items(idx);
    row->IncDist2(aRequestType, amount, true, true);
    aBalance = row->Balance();
    Currency prev = row->Balance();
    for (int i = idx + 1; i < rows.Count(); ++i) {
      TActRetireMonth* later = rows.Items(i);
      later->SetInterest(Currency(MoneyRound((later->MonthlyRate() - 1) * prev.ToDouble())));
      later->SetBalance(prev + later->Interest() + later->TotalDeposits() - later->TotalDist());
      prev = later->Balance();
      aUpdatedBalances.Add(later->Date(), prev);
    }
  }
  return amount;
}

}  // namespace kivu
