// The month-by-month side of the defined-contribution account: the opening
// row of the payout, the monthly growth, the payout of each method, extra
// requests and the required distribution left at a year's end.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "model/accounts/account_rule_links.h"
#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/retire_account_may_pay.h"
#include "pension/dc_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_act_msgs.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accounts/risk_profile.h"
#include "model/model_exceptions.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_month_grow.h"
#include "model/projection/act_retire_months.h"
#include "model/projection/maximum_withdrawal_covers.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

TActRetireMonth& LastRow(TActRetireMonths& aRows) { return *aRows.Items(aRows.Count() - 1); }

bool WithinADay(TDateTime a, TDateTime b) { return std::fabs(Trunc(a) - Trunc(b)) <= 1; }

// Trunc, inline for the dates that exist; Trunc itself raises for the rest.
std::int64_t WholeDays(TDateTime aDate) {
  if (!(std::fabs(aDate) < 9.2e18)) return Trunc(aDate);
  return static_cast<std::int64_t>(aDate);
}

}  // namespace

// The TSP annuity is bought by TSP accounts only; under it the account
// annuitizes its balance (see OpenPayout).
TRetirePayoutMethod TDCAccount::PayoutMethodForMonth() {
  const TRetirePayoutMethod method = PayoutMethod();
  return method == rpmTSPAnnuity ? rpmAnnuitize : method;
}

double TDCAccount::MonthFactor(const TRetireMonthPersonInfo& aMonth, TDateTime aLastDate) {
  // The owner (asked for before every month) and its retirement date are
  // read only by the growth that needs them: most months grow by the tables.
  if (FDistRateFunc) return FDistRateFunc(aLastDate, aMonth.Date, Person()->RetireDate());
  TRetireActMgr* mgr = ActMgr();
  if (mgr && mgr->RiskProfile().Active())
    return mgr->RiskProfile().GetRORFactor(this, Person()->RetireDate(), aMonth.Date, aLastDate);
  return FGrowth.Factor(aMonth.DaysFromStart, aMonth.LeapYear);
}

void TDCAccount::OpenPayout(const TRetireMonthPersonInfo& aMonth, Currency aBalance) {
  TRetirePersonBase& owner = *Person();
  const TRetirePayoutMethod stated = PayoutMethod();
  if (static_cast<int>(stated) < PAYOUTMETHOD_LO || static_cast<int>(stated) > PAYOUTMETHOD_HI)
    throw EKIVUException("undefined");
  const TRetireCalcSettings* s = Settings();
  FRunMethod = PayoutMethodForMonth();
  FMonthlyPayment = Currency();
  double annuityRate = PayoutROR();
  if (stated == rpmTSPAnnuity) {
    // Annuitized at the settings' default annuity rate and survivor
    // reduction instead of stopping the whole projection.
    annuityRate = s ? s->DefaultAnnuityRate() : 0;
    const TAnnuitySurvivorReduceMethod reduce = s ? s->DefaultAnnuityReduceMethod() : asrmNone;
    FSurvivorFactor = reduce != asrmNone ? 1 - (s ? s->DefaultAnnuityReduceValue() : 0) / 100 : 1;
    Errors().Add(rmtWarning, rmoInRetire, TSPAnnuityStandInWarning(Name()), Name());
  }
  switch (FRunMethod) {
    case rpmAnnuitize: FMonthlyPayment = Cents(annuityRate * aBalance.ToDouble() * 0.001); break;
    case rpmAmortizeNoInflation:
    case rpmAmortizeWithInflation:
      if (WithinADay(StoredDistStartDate(), owner.RetireDate()))
        FMonthlyPayment = CalcAmortizedPayment(FRunMethod == rpmAmortizeWithInflation, aBalance, RetireROR(),
                                               FAmortizeEndingBalance,
                                               Currency(FDCPlan ? FDCPlan->AnnualPercentFee() : 0),
                                               owner.RetireDate());
      break;
    case rpmDollarFlat:
    case rpmDollarCOLA: FMonthlyPayment = FPayoutDollar; break;
    case rpmMarketResponsive: {
      FMRState.Init(FPayoutAssetAlloc, FPayoutTimeHorz, s ? s->EffectiveRetireCOLA() : 1.0, RetireROR(),
                    FPayoutPercent);
      const TDateTime start = StoredDistStartDate();
      FMRStartYear = YearOf(start) + (MonthOf(start) >= 7 ? 1 : 0);
      if (TDorvaliaRetireCalc::Available(FPayoutTimeHorz, FPayoutAssetAlloc)) {
        FMRPercent = FPayoutPercent;
        FMonthlyPayment = Cents(FMRPercent / 1200 * aBalance.ToDouble());
      } else {
        FMRPercent = 0;
      }
      break;
    }
    default: break;
  }
  (void)aMonth;
}

void TDCAccount::InitMonth(const TRetireMonthPersonInfo& aMonth) {
  if (Dirty()) Calculate();
  if (!Person()) {
    FPlainMonths.Close();
    return;
  }
  TActRetireMonths& rows = MonthlyValues();
  if (rows.IsEmpty()) {
    Currency balance = RetireActBalance();
    OpenPayout(aMonth, balance);
    if (FRunMethod == rpmAnnuitize) balance = Currency();
    rows.AddMonth(aMonth.Date, aMonth.PersonAge, balance, 0, 1.0);
    NotePlainMonths();
    return;
  }
  // The list is not empty here.
  const TActRetireMonth& last = rows.Last();
  const Currency balance = last.Balance();
  if (aMonth.IsRMDAge && FRunMethod != rpmAnnuitize && last.Year() != aMonth.Year)
    FRMDRemaining = RMDCalc().QuickCalcRMD(aMonth.SurvivorBirthYear, balance, aMonth.SurvivorEOYAge);
  if (FRunMethod == rpmAnnuitize) {
    rows.AddMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1);
    return;
  }
  // The last balance grown by the month's factor, its interest rounded to
  // the cent; the common row is made here without a call.
  const double factor = MonthFactor(aMonth, last.Date());
  if (!rows.GrowInPlace(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, factor))
    rows.AddGrownMonth(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, factor);
  NotePlainMonths();
}

void TDCAccount::NotePlainMonths() {
  TRetirePersonBase* owner = Person();
  TRetireActMgr* mgr = ActMgr();
  const TDateTime start = StoredDistStartDate();
  const bool asked = FRunMethod == rpmAsNeeded || FRunMethod == rpmInterest || FRunMethod == rpmOnlyRMD;
  if (!owner || !asked || FDistRateFunc || (mgr && mgr->RiskProfile().Active()) || HookActive(cpcAfterRequestFunds) ||
      !(std::fabs(start) < 9.2e18)) {
    FPlainMonths.Close();
    return;
  }
  // The growth of 28 to 31 days, as MonthFactor reads it from the tables.
  std::array<double, 8> factors{};
  for (int days = 0; days < 4; ++days)
    for (int leap = 0; leap < 2; ++leap)
      factors[static_cast<size_t>(days * 2 + leap)] = FGrowth.Factor(28 + days, leap != 0);
  const bool fee = FDistFeeFunc || (FDCPlan && FDCPlan->AnnualPercentFee() > 0);
  FPlainMonths.Open(*this, owner->ClientSpouse(), factors, static_cast<TDateTime>(WholeDays(start)), fee, 1.0, &FRMDRemaining);
}

Currency TDCAccount::MethodPayout(const TRetireMonthPersonInfo& aMonth, Currency aBalance) {
  // The owner and the settings are looked up by the methods that read them:
  // most months of most accounts pay by a method that reads neither.
  const TDateTime start = StoredDistStartDate();
  switch (FRunMethod) {
    case rpmAnnuitize: {
      const TRetireCalcSettings* s = Settings();
      Currency amount = FMonthlyPayment;
      const TRetireActMgr* mgr = ActMgr();
      const TAnnuitySurvivorReduceMethod reduce =
          PayoutMethod() == rpmTSPAnnuity ? (s ? s->DefaultAnnuityReduceMethod() : asrmNone) : AnnuityReduceMethod();
      if (mgr && mgr->HasSpouse() && FSurvivorFactor < 1 && aMonth.LivingStatus != rlsBothAlive &&
          (reduce == asrmFirstDemise || (reduce == asrmOwnerDemise && aMonth.LivingStatus == rlsSpouseAlone)))
        amount = Cents(amount.ToDouble() * FSurvivorFactor);
      return amount;
    }
    case rpmAmortizeNoInflation:
    case rpmAmortizeWithInflation: {
      TRetirePersonBase& owner = *Person();
      if (aMonth.Date > owner.RetireDate() && WithinADay(aMonth.Date, start))
        FMonthlyPayment = CalcAmortizedPayment(FRunMethod == rpmAmortizeWithInflation, aBalance, RetireROR(),
                                               FAmortizeEndingBalance,
                                               Currency(FDCPlan ? FDCPlan->AnnualPercentFee() : 0), start);
      else if (FRunMethod == rpmAmortizeWithInflation && aMonth.Month == owner.RetireRaiseMonth())
        FMonthlyPayment = Cents(FMonthlyPayment.ToDouble() * (1 + owner.RetireCOLA() / 100));
      if (Trunc(aMonth.Date) <= Trunc(start)) return Currency();
      return std::max(std::min(FMonthlyPayment, aBalance), Currency());
    }
    case rpmMarketResponsive:
      if (!TDorvaliaRetireCalc::Available(FPayoutTimeHorz, FPayoutAssetAlloc)) return Currency();
      if (aMonth.Month == 1 && aMonth.Year > FMRStartYear) {
        FMRPercent = TDorvaliaRetireCalc::CalcPayoutPercent(FMRState, aMonth.Year - FMRStartYear,
                                                            12 * FMonthlyPayment.ToDouble(), FMRPercent,
                                                            aBalance.ToDouble());
        FMonthlyPayment = Cents(aBalance.ToDouble() * FMRPercent / 1200);
      }
      return std::max(std::min(FMonthlyPayment, aBalance), Currency());
    case rpmPercentOfAct: return std::max(Cents(aBalance.ToDouble() * FMonthlyPayoutFraction), Currency());
    case rpmDollarFlat: return std::max(std::min(FPayoutDollar, aBalance), Currency());
    case rpmDollarCOLA: {
      const TRetireCalcSettings* s = Settings();
      Currency amount = FPayoutDollar;
      const int n = CountDOYBetween(start, aMonth.Date, static_cast<std::uint16_t>(MonthOf(start + 1)), 1);
      if (n >= 2) amount = Cents(amount.ToDouble() * std::pow(s ? s->EffectiveRetireCOLA() : 1.0, n - 1));
      return std::max(std::min(amount, aBalance), Currency());
    }
    case rpmInterest:
    case rpmAsNeeded:
    case rpmOnlyRMD: return Currency();
    default:
      throw EKIVUException("Unhandled distribution type for TDCAccount.RequestFunds #2: " +
                           std::string(EnumName(FRunMethod)));
  }
}

Currency TDCAccount::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  aPercentTaxable = 1.0;
  TRetirePersonBase* owner = Person();
  TActRetireMonths& rows = MonthlyValues();
  if (!owner || rows.IsEmpty() || aMonth.Date < WholeDays(StoredDistStartDate()) ||
      !aMonth.RetirementStatus.Contains(owner->ClientSpouse()))
    return Currency();
  TActRetireMonth& row = LastRow(rows);
  row.SetPercentTaxable(1.0);
  const Currency balance = row.Balance();
  // The methods that pay only when asked pay nothing here, without the call.
  const bool paysItself = FRunMethod != rpmInterest && FRunMethod != rpmAsNeeded && FRunMethod != rpmOnlyRMD;
  const Currency paid = paysItself ? MethodPayout(aMonth, balance) : Currency();
  if (FRunMethod == rpmAnnuitize) row.SetDistNoBalanceAdj(rartRequired, paid);
  else row.SetDistAndBalance(rartRequired, paid, balance - paid);
  if (FRMDRemaining > Currency()) FRMDRemaining = MoneyRoundCurrency(std::max(FRMDRemaining - paid, Currency()));
  if (aMonth.Month == 12) {
    const double fee = FDistFeeFunc ? FDistFeeFunc(aMonth.Date) : FDCPlan ? FDCPlan->AnnualPercentFee() : 0;
    if (fee > 0) row.AssessFee(fee);
  }
  Currency granted = paid;
  if (HookActive(cpcAfterRequestFunds)) {
    TScriptedVariables vars(7);
    vars[0].Init("Date", ScriptValue::Date(aMonth.Date));
    vars[1].Init("Requested", ScriptValue(0.0));
    vars[2].Init("Granted", ScriptValue(row.TotalDist().ToDouble()), true);
    vars[3].Init("Balance", ScriptValue(row.Balance().ToDouble()), true);
    vars[4].Init("Status", ScriptValue(static_cast<int>(aMonth.LivingStatus)));
    vars[5].Init("YearsRetired", ScriptValue(aMonth.YearsRetired));
    vars[6].Init("aCurrAge", ScriptValue(aMonth.PersonAge));
    RunHook(cpcAfterRequestFunds, vars);
    granted = Cents(vars[2].Value.AsDouble());
    row.SetDistNoBalanceAdj(rartRequired, granted);
    row.SetBalance(Cents(vars[3].Value.AsDouble()));
  }
  return granted;
}

Currency TDCAccount::ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate, Currency aRequested,
                                    double /*aPercentTaxable*/, Currency& aBalance,
                                    TRetireUpdatedBalances& aUpdatedBalances) {
  if (aRequested < Currency())
    throw EPensionRangeException(Format("%s cannot pay a negative request of %m", {Name(), aRequested}));
  aBalance = Currency();
  TActRetireMonths& rows = MonthlyValues();
  // The tax-wise fills ask for the months of a year in turn.
  const int g = rows.IndexOfDateNear(aDate);
  if (g < 0) return Currency();
  TActRetireMonth& row = *rows.Items(g);
  aBalance = row.Balance();
  if (aDate < Trunc(StoredDistStartDate()) || rows.Count() < 2 || FRunMethod == rpmAnnuitize) return Currency();
  Currency wanted;
  switch (aRequestType) {
    case rartRMDRequirements:
      if ((FRunMethod == rpmAsNeeded || FRunMethod == rpmOnlyRMD) && FRMDRemaining > Currency())
        wanted = std::min(aRequested, FRMDRemaining);
      break;
    case rartRestrictedNeed:
      // Interest leaves the balance at retirement in the account.
      if (FRunMethod == rpmInterest) wanted = std::min(aRequested, row.Balance() - FRetireActBalance);
      else if (FRunMethod == rpmAsNeeded) wanted = std::min(aRequested, row.Balance());
      break;
    case rartUnrestrictedNeed:
    case rartTransfer: wanted = std::min(aRequested, row.Balance()); break;
    default: break;
  }
  wanted = std::max(wanted, Currency());
  // What the later rows let the row give, without their walk where they
  // let it give all that is wanted.
  if (wanted > Currency())
    wanted = MoneyRoundCurrency(MaximumWithdrawalCovers(rows, g, wanted) ? wanted
                                                                         : std::min(wanted, rows.GetMaximumWithdrawal(g)));
  Currency taken;
  if (wanted > Currency()) taken = TakeRequestFromRow(rows, g, aRequestType, wanted, FRMDRemaining, aUpdatedBalances);
  aBalance = row.Balance();
  return taken;
}

// Required distributions included: they too take nothing once the rows are spent.
bool TDCAccount::MayPayOnReRequest() { return RowsMayPayOnReRequest(MonthlyValues()); }

Currency TDCAccount::GetEOYRMDDist(TDateTime /*aDate*/) {
  if (Dirty() && !Calculating()) Calculate();
  TActRetireMonths& rows = MonthlyValues();
  if (FRMDRemaining <= Currency() || rows.IsEmpty()) return Currency();
  const Currency remaining = FRMDRemaining;
  LastRow(rows).IncDist2(rartEOYRMD, remaining, true, false);
  FRMDRemaining = Currency();
  return remaining;
}

}  // namespace kivu
