#include "pension/db_cash_act_accumulator.h"

#include <algorithm>
#include <cmath>

#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "model/accounts/pre_retire_values.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/income/annual_incomes.h"
#include "model/income/catchup_income_limit.h"
#include "model/income/person_income_history.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

Currency PercentOf(Currency aPay, double aPercent) { return Cents(aPay.ToDouble() * aPercent / 100); }

constexpr const char* kMethodNames[] = {
    "cacmNone",         "cacmPercent",          "cacmDollar",     "cacmTieredAgePercent", "cacmTieredYOSPercent",
    "cacmDollarPercent", "cacmPercentAboveSSWB", "cacmERMatch",    "cacmTieredIncome",     "cacmTieredYOSIncome",
    "cacmEmploymentDate", "cacmEmploymentAge",   "cacmMTDSalaryTiers"};

}  // namespace

std::string CashActContribMethodName(TCashActContribMethod aMethod) {
  const int i = static_cast<int>(aMethod);
  if (i >= 0 && i < static_cast<int>(std::size(kMethodNames))) return kMethodNames[i];
  return std::to_string(i);
}

// ---- The contribution rules ----

TDBCashActContrib::TDBCashActContrib(TRetireAccount* aParentAct) : FParentAct(aParentAct) {}

void TDBCashActContrib::Assign(const TDBCashActContrib& aItem) {
  if (&aItem == this) return;
  FPercent = aItem.FPercent;
  FDollar = aItem.FDollar;
  FAnnualDollarContribInc = aItem.FAnnualDollarContribInc;
  FAnnualDollarContribIncCheckNo = aItem.FAnnualDollarContribIncCheckNo;
  FContribMethod = aItem.FContribMethod;
  FTierConfig = aItem.FTierConfig;
  FTiers.Assign(aItem.FTiers);
  FYOSIncomeTiers.Assign(aItem.FYOSIncomeTiers);
  FBalance = aItem.FBalance;
  FPercentDollarOffset = aItem.FPercentDollarOffset;
}

void TDBCashActContrib::Clear() {
  FPercent = 0;
  FDollar = Currency();
  FAnnualDollarContribInc = 0;
  FAnnualDollarContribIncCheckNo = 0;
  FContribMethod = cacmNone;
  FBalance = Currency();
  FPercentDollarOffset = Currency();
  FTiers.Clear();
  FYOSIncomeTiers.Clear();
}

void TDBCashActContrib::SetDollar(Currency aValue) { FDollar = MoneyRoundCurrency(aValue); }

void TDBCashActContrib::CheckDollarIncrease(const TAccumDate& aDate) {
  if (FContribMethod == cacmDollar && aDate.PaycheckNo == FAnnualDollarContribIncCheckNo && aDate.Number > 1 &&
      FAnnualDollarContribInc > 0)
    FDollar = Cents(FDollar.ToDouble() * (1 + FAnnualDollarContribInc / 100));
}

Currency TDBCashActContrib::GetContrib(const TAccumDate& aDate) {
  const Currency pay = aDate.Salary;
  const TRetirePersonBase* owner = FParentAct->Person();
  switch (FContribMethod) {
    case cacmNone:
    case cacmERMatch: return Currency();
    case cacmPercent: return PercentOf(pay, FPercent);
    case cacmDollar: return FDollar;
    case cacmTieredAgePercent: return PercentOf(pay, FTiers.GetContribAgePercentContrib(aDate.Age));
    case cacmTieredYOSPercent: return PercentOf(pay, FTiers.GetYOSPercentContrib(aDate.YOS));
    case cacmDollarPercent: return PercentOf(pay, FPercent) + FDollar;
    case cacmPercentAboveSSWB:
      if (aDate.YTDSalary > aDate.SSWB) return PercentOf(std::min(aDate.YTDSalary - aDate.SSWB, pay), FPercent);
      return Currency();
    case cacmTieredIncome: return FTiers.GetTieredIncomeContrib(aDate.YTDSalary, pay);
    case cacmTieredYOSIncome:
      return FYOSIncomeTiers.GetTieredYOSIncomeContrib(static_cast<int>(std::trunc(aDate.YOS)), aDate.YTDSalary, pay);
    case cacmEmploymentDate:
      return PercentOf(pay, FTiers.GetEmploymentDatePercentContrib(owner ? owner->DOE() : 0));
    case cacmEmploymentAge:
      return PercentOf(pay, FTiers.GetEmploymentAgePercentContrib(
                                owner ? CalculateAge(owner->DOB(), owner->DOE()) : 0));
    case cacmMTDSalaryTiers: return FTiers.GetMTDSalaryContrib(aDate.MTDSalary, pay);
  }
  throw EKIVUException(Format("Unknown COntribution Method in %s: %s",
                              {ClassName() + ".GetContrib", CashActContribMethodName(FContribMethod)}));
}

void TDBEECashActContrib::Assign(const TDBEECashActContrib& aItem) {
  TDBCashActContrib::Assign(aItem);
  FRateChanges = aItem.FRateChanges;
}

void TDBEECashActContrib::AssignPlanContrib(const TEEContrib& aContrib) {
  Clear();
  TierConfig() = const_cast<TEEContrib&>(aContrib).Config();
  switch (aContrib.PreTaxMethod()) {
    case ptmNone: SetContribMethod(cacmNone); break;
    case ptmPercent:
      SetContribMethod(cacmPercent);
      FRateChanges = aContrib.RateChanges();
      SetPercentDollarOffset(Currency(aContrib.DollarOffset()));
      SetPercent(aContrib.PreTaxPercent());
      if (FRateChanges) Tiers().Assign(aContrib.TieredContribs());
      break;
    case ptmTierredIncome: SetContribMethod(cacmTieredIncome); Tiers().Assign(aContrib.TieredContribs()); break;
    case ptmEmploymentAge: SetContribMethod(cacmEmploymentAge); Tiers().Assign(aContrib.TieredContribs()); break;
    case ptmEmploymentYOS: SetContribMethod(cacmTieredYOSPercent); Tiers().Assign(aContrib.TieredContribs()); break;
    case ptmEmploymentDate: SetContribMethod(cacmEmploymentDate); Tiers().Assign(aContrib.TieredContribs()); break;
    case ptmTieredYOSIncome:
      SetContribMethod(cacmTieredYOSIncome);
      YOSIncomeTiers().Assign(aContrib.YOSIncomeTiers());
      break;
    case ptmContribAge: SetContribMethod(cacmTieredAgePercent); Tiers().Assign(aContrib.TieredContribs()); break;
    case ptmDollar: SetContribMethod(cacmDollar); SetDollar(aContrib.DollarContrib()); break;
    default: break;
  }
}

void TDBERCashActContrib::Assign(const TDBERCashActContrib& aItem) {
  TDBCashActContrib::Assign(aItem);
  FERMatchPercent = aItem.FERMatchPercent;
  FERMaxMatchPercent = aItem.FERMaxMatchPercent;
}

Currency TDBERCashActContrib::MatchContrib(Currency aEEContrib, Currency aPay) const {
  const double m = std::min(FERMatchPercent / 100, 1.0);
  Currency amount = Cents(aEEContrib.ToDouble() * m);
  if (amount > Currency() && FERMaxMatchPercent > 0)
    amount = std::min(amount, Cents(m * std::min(FERMaxMatchPercent / 100, 1.0) * aPay.ToDouble()));
  return amount;
}

// ---- The accumulator ----

TDBCashActAccumulator::TDBCashActAccumulator(TRetireAccount* aParentAct, TAnnualContribInfo* aContribLimits)
    : TBaseActAccumulator(aParentAct, aContribLimits),
      FCashAct(dynamic_cast<TDBCashAccount*>(aParentAct)),
      FEEContrib(aParentAct),
      FERContrib(aParentAct) {
  if (!FCashAct) throw EKIVUException("The cash-account accumulator needs a DB cash account.");
}

void TDBCashActAccumulator::AssignTo(TBaseActAccumulator& aItem) const {
  TBaseActAccumulator::AssignTo(aItem);
  auto* item = dynamic_cast<TDBCashActAccumulator*>(&aItem);
  if (!item) return;
  item->FUsePaycheckValues = FUsePaycheckValues;
  item->FPayPerYear = FPayPerYear;
  item->FPayPerYearSet = FPayPerYearSet;
  item->FEEContrib.Assign(FEEContrib);
  item->FERContrib.Assign(FERContrib);
  item->FStartMonthsBeforeRetire = FStartMonthsBeforeRetire;
  item->FStartYearsBeforeRetire = FStartYearsBeforeRetire;
  item->FStartMonthsFromNow = FStartMonthsFromNow;
  item->FStartDate = FStartDate;
  item->FContribsStopMethod = FContribsStopMethod;
  item->FCustomContribStopDate = FCustomContribStopDate;
  item->FInterestAccrueMethod = FInterestAccrueMethod;
  item->FInterestAccrueMonth = FInterestAccrueMonth;
  item->FFundClassID = FFundClassID;
}

void TDBCashActAccumulator::Initialize(TDateTime aBalanceDate) {
  if (FContribLimits) FContribLimits->SetFundClassID(FFundClassID);
  const TDateTime retire = FPerson ? FPerson->RetireDate() : aBalanceDate;
  switch (FContribsStopMethod) {
    case cacsmCustomDate: FContribEndDate = FCustomContribStopDate; break;
    case cacsmSeparation: FContribEndDate = FCashAct->DBAct() ? FCashAct->DBAct()->SeparationDate() : retire; break;
    default: FContribEndDate = retire; break;
  }
  TDateTime start;
  if (FStartMonthsBeforeRetire >= 1) start = IncMonth(retire + 1, -FStartMonthsBeforeRetire) - 1;
  else if (FStartYearsBeforeRetire >= 1) start = IncMonth(retire + 1, -12 * FStartYearsBeforeRetire) - 1;
  else if (FStartMonthsFromNow < 1) start = FStartDate > 0 ? FStartDate : aBalanceDate;
  else {
    // Late in a month the move lands in the right month only from a few
    // days on.
    const TDateTime today = Date();
    const bool late = DayOf(today) >= 28;
    start = IncMonth(today + (late ? 5 : 0), FStartMonthsFromNow) - (late ? 5 : 0);
  }
  FAccumStartDate = start;
  FBalance = Currency();
  TBaseActAccumulator::Initialize(start);
  FInterestCredit = FCashAct->InterestCredit();
  FEEBalance = FEEContrib.Balance();
  FERBalance = FERContrib.Balance();
  FOpenEE = FEEBalance;
  FOpenER = FERBalance;
  FOpenTotal = FBalance;
  FRequiresAge = FCashAct->RequiresAge();
  FMaxYOSRequired = FCashAct->RequiresYOS() ? 99 : 0;
  FHasBeforeDate = static_cast<bool>(FBeforeDate);
  FSSWBRequired =
      FEEContrib.ContribMethod() == cacmPercentAboveSSWB || FERContrib.ContribMethod() == cacmPercentAboveSSWB;
}

void TDBCashActAccumulator::AfterActInitialized() {
  TBaseActAccumulator::AfterActInitialized();
  // The plan's hook may set either rule before any date, so with a hook
  // both deposit phases run from the start.
  FHasEEContrib = FHasBeforeDate || FEEContrib.ContribMethod() != cacmNone;
  FHasERContrib = FHasBeforeDate || FERContrib.ContribMethod() != cacmNone;
}

void TDBCashActAccumulator::InitForYear(int aYear) {
  TBaseActAccumulator::InitForYear(aYear);
  FContribConfig->FIncomeAllowsCatchUp = !FPerson || CatchUpMayBePreTax(FPerson->IncomeHistory().Annual(), aYear);
  FContribConfig->FTaxType = rattPreTax;
}

void TDBCashActAccumulator::InitForDate(PAccumDate aAccumDate) {
  TBaseActAccumulator::InitForDate(aAccumDate);
  FEEContrib.CheckDollarIncrease(*aAccumDate);
  FERContrib.CheckDollarIncrease(*aAccumDate);
  if (FHasBeforeDate && FBeforeDate) {
    const double ror = FROR;
    FBeforeDate(*aAccumDate);
    // SetROR rebuilds the rate tables; the period's rate follows.
    if (std::fabs(FROR - ror) > 0.0001) CalcPeriodROR(aAccumDate);
  }
}

Currency TDBCashActAccumulator::GetEEDesiredContrib(PAccumDate aAccumDate, Currency, Currency) {
  if (aAccumDate->Date > FContribEndDate || aAccumDate->Date <= FAccumStartDate) return Currency();
  return FEEContrib.GetContrib(*aAccumDate);
}

Currency TDBCashActAccumulator::GetERContrib(PAccumDate aAccumDate, Currency aEEContrib, Currency,
                                             Currency, Currency aActBalance) {
  if (aAccumDate->Date > FContribEndDate || aAccumDate->Date <= FAccumStartDate) return Currency();
  const Currency amount = FERContrib.ContribMethod() == cacmERMatch
                              ? FERContrib.MatchContrib(aEEContrib, aAccumDate->Salary)
                              : FERContrib.GetContrib(*aAccumDate);
  if (!FContribLimits) return amount;
  return FContribLimits->GetERActualContrib(amount, aAccumDate->YTDSalary, aActBalance);
}

// ---- Interest ----

bool TDBCashActAccumulator::AccrualDate(const TAccumDate& aDate) const {
  if (FInterestAccrueMethod == caicmAnnual)
    return aDate.Month == FInterestAccrueMonth && (aDate.IsLastDate || aDate.NextMonth != aDate.Month);
  return aDate.IsLastDate || aDate.NextQuarter != aDate.Quarter;
}

Currency TDBCashActAccumulator::AccruedInterest(const TAccumDate& aDate, int aKind) const {
  if (!AccrualDate(aDate)) return Currency();
  // The row of the same day a year earlier (a month end maps to the month
  // end); the first year of the accumulation has none and credits on the
  // opening balance.
  TDateTime before = IncMonth(aDate.Date, -12);
  if (Trunc(aDate.Date) == Trunc(LastDayOfMonth(aDate.Date))) before = LastDayOfMonth(before);
  const int i = FAccumValues->IndexOfDate(before);
  Currency base;
  if (i >= 0) {
    const TPreRetireBalance* row = FAccumValues->Items(i);
    base = aKind == 0 ? row->EEBalance() : aKind == 1 ? row->ERBalance() : row->Balance();
  } else {
    base = aKind == 0 ? FOpenEE : aKind == 1 ? FOpenER : FOpenTotal;
  }
  const double divisor = FInterestAccrueMethod == caicmAnnual ? 100 : 400;
  return Cents(FROR / divisor * base.ToDouble());
}

Currency TDBCashActAccumulator::CalcEEInterest(PAccumDate aAccumDate) {
  if (FInterestAccrueMethod == caicmNormal) return TBaseActAccumulator::CalcEEInterest(aAccumDate);
  return AccruedInterest(*aAccumDate, 0);
}

Currency TDBCashActAccumulator::CalcERInterest(PAccumDate aAccumDate) {
  if (FInterestAccrueMethod == caicmNormal) return TBaseActAccumulator::CalcERInterest(aAccumDate);
  return AccruedInterest(*aAccumDate, 1);
}

Currency TDBCashActAccumulator::CalcInterest(PAccumDate aAccumDate, bool aDepositInterest) {
  if (FInterestAccrueMethod == caicmNormal) return TBaseActAccumulator::CalcInterest(aAccumDate, aDepositInterest);
  return AccruedInterest(*aAccumDate, 2) + FActualLoanPayment;
}

}  // namespace kivu
