// The month-by-month side of the cash-value account: the opening row and the
// monthly growth, the payout of each method, extra requests and the
// required distribution left at a year's end.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/accounts/account_rule_links.h"
#include "model/accounts/act_transfers.h"
#include "model/accounts/cash_value/cash_value_account.h"
#include "model/accounts/retire_account_clean_in_run.h"
#include "model/accounts/retire_account_may_pay.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accounts/risk_profile.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_exceptions.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_month_grow.h"
#include "model/projection/act_retire_months.h"
#include "model/projection/maximum_withdrawal_covers.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// MoneyRound and the conversion to Currency after it. Whole cents of less
// than 10^12 come back unchanged from the round trip through double and
// the conversion (their error stays far below a ten-thousandth), so they
// are made in integers (by way of double, which holds them exactly and
// converts to an integer more cheaply); only other amounts take the round trip.
Currency Cents(double aValue) {
  const long double cents = std::rint(static_cast<long double>(aValue) * 100.0L);
  if (std::fabs(cents) < 1e12L)
    return Currency::FromRaw(static_cast<std::int64_t>(static_cast<double>(cents)) * 100);
  return Currency(MoneyRound(aValue));
}

// The methods whose month pays nothing unless asked (see MethodPayout).
constexpr TRetirePayoutMethodSet METHODS_PAYING_NOTHING_ITSELF{rpmInterest, rpmAsNeeded, rpmOnlyRMD};

TActRetireMonth& LastRow(TActRetireMonths& aRows) { return *aRows.Items(aRows.Count() - 1); }

// Trunc, inline for the dates that exist; Trunc itself raises for the rest.
std::int64_t WholeDays(TDateTime aDate) {
  if (!(std::fabs(aDate) < 9.2e18)) return Trunc(aDate);
  return static_cast<std::int64_t>(aDate);
}

// The first year an inherited account must be empty by its end: the year of
// the tenth anniversary of the death.
int TenYearRuleFinalYear(int aYearInherited) { return aYearInherited + 10; }

}  // namespace

// ---- Month set-up ----

// The month's growth by the rate function or the risk profile, else by the
// tables of the account's own rate (the month asks the account's own
// growth first, see InitMonth).
double TCashValueAccount::MonthGrowth(const TRetireMonthPersonInfo& aMonth, TDateTime aLastDate,
                                      TRetirePersonBase& aOwner) {
  // The retirement date is read only by the growth that needs it.
  if (FDistRateFunc) return FDistRateFunc(aLastDate, aMonth.Date, aOwner.RetireDate());
  if (FRunMonth.RiskProfileGrowth) {
    if (TRetireActMgr* mgr = ActMgr())
      return mgr->RiskProfile().GetRORFactor(this, aOwner.RetireDate(), aMonth.Date,
                                             aMonth.Date - aMonth.DaysFromStart);
  }
  return GrowthFactor(aMonth.DaysFromStart, aMonth.LeapYear);
}

void TCashValueAccount::UpdateRMDForJanuary(const TRetireMonthPersonInfo& aMonth, Currency aLastBalance) {
  switch (RMDMethod()) {
    case 1:
      // Last year's closing balance over the period at the age the survivor
      // reaches this year.
      if (aMonth.IsRMDAge)
        FRMDAmount = RMDCalc().QuickCalcRMD(aMonth.SurvivorBirthYear, aLastBalance, aMonth.SurvivorEOYAge);
      break;
    case 2:
      // Under the ten-year rule the year's minimum is the yearly required
      // distribution when the owner died on or after the beginning date;
      // what the month payouts leave of it is paid at the year end.
      FRMDAmount = RMDCalc().QuickCalcInheritedRMD(Person()->BirthYear(), RMDYearInherited(),
                                                   EOYBalanceForYear(aMonth.Year - 1), aMonth.Year,
                                                   RMDDeceasedBirthYear());
      break;
    default: break;
  }
}

void TCashValueAccount::InitMonth(const TRetireMonthPersonInfo& aMonth) {
  // Most months of a run: the opening row made, nothing to calculate, no
  // annuity and growth by the tables. Such a month grows the last row; the
  // commonest of them (not January, 28 to 31 days in the kind of year of the
  // month before, the account's own growth) here, with no call and no stack
  // frame. Every other month takes the longer steps, which come to the same
  // row.
  if (!FPlainMonths || !KnownCleanInRun()) return InitMonthInFull(aMonth);
  const auto slot = static_cast<unsigned>(aMonth.DaysFromStart - kFirstMonthDays);
  const auto leap = static_cast<std::int8_t>(aMonth.LeapYear);
  if (!FOwnMonthGrowth && aMonth.Month != 1 && slot < kMonthLengths && FLongMonthsLeap == leap) {
    // The factors of the kind of year are noted, so the tables are built: a
    // month of 30 or 31 days reads the month line, February the tables.
    const double factor =
        slot >= 2 ? FLongMonthFactors[slot - 2] : FMonthFactors[slot * 2 + static_cast<unsigned>(leap)];
    TActRetireMonths& rows = MonthlyValues();
    if (!rows.IsEmpty() && rows.GrowInPlace(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, factor)) return;
  }
  InitPlainMonth(aMonth);
}

void TCashValueAccount::JanuaryRequired(const TRetireMonthPersonInfo& aMonth, Currency aLastBalance) {
  if (aLastBalance > Currency() && RMDMethod() != 0 && AllowRMDCalc(aMonth)) UpdateRMDForJanuary(aMonth, aLastBalance);
}

void TCashValueAccount::InitPlainMonth(const TRetireMonthPersonInfo& aMonth) {
  TActRetireMonths& rows = MonthlyValues();
  if (rows.IsEmpty()) return InitMonthInFull(aMonth);
  // January's required distribution first, as the full step works it out.
  if (aMonth.Month == 1) JanuaryRequired(aMonth, rows.Last().Balance());
  double factor = 1;
  if (UseStandardGrowth(aMonth, factor)) factor = LongMonthGrowthFactor(aMonth.DaysFromStart, aMonth.LeapYear);
  // The row made here, without a call, when it is the common one.
  if (!rows.GrowInPlace(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, factor))
    rows.AddGrownMonth(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, factor);
}

void TCashValueAccount::InitMonthInFull(const TRetireMonthPersonInfo& aMonth) {
  if (!KnownCleanInRun() && Dirty()) Calculate();
  TActRetireMonths& rows = MonthlyValues();
  if (rows.IsEmpty()) {
    // No opening row, no owner of it.
    FMonthOwner = nullptr;
    NotePlainMonths();
  }
  TRetirePersonBase* owner = MonthOwner();
  if (!owner) return;
  if (rows.IsEmpty()) {
    FFirstMonthDone = false;
    NotePlainMonths();
  }

  if (!FFirstMonthDone) {
    if (!aMonth.RetirementStatus.Contains(owner->ClientSpouse())) return;
    TakeRunMonthState();
    Currency balance = RetireBalance();
    if (ActHasDist()) CalcPayout(balance);
    TSPAnnuityPurchase(true, balance);
    rows.AddMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, balance, Currency(), 1.0);
    FStartBalance = balance;
    FFirstMonthDone = true;
    FMonthOwner = owner;
    NotePlainMonths();
    return;
  }

  const bool annuitized = FRunMonth.Annuitizing && aMonth.Date > StoredDistStartDate();
  const TActRetireMonth& last = LastRow(rows);
  if (aMonth.Month == 1 && !annuitized && last.Balance() > Currency() && RMDMethod() != 0 && AllowRMDCalc(aMonth))
    UpdateRMDForJanuary(aMonth, last.Balance());
  if (annuitized) {
    rows.AddMonthInCents(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1);
    return;
  }
  // The account's own growth, else its rates; most months grow by the
  // tables alone, without a call.
  double factor = 1;
  if (UseStandardGrowth(aMonth, factor))
    factor = FHasDistRateFunc || FRunMonth.RiskProfileGrowth ? MonthGrowth(aMonth, last.Date(), *owner)
                                                             : LongMonthGrowthFactor(aMonth.DaysFromStart, aMonth.LeapYear);
  rows.AddGrownMonth(aMonth.Date, aMonth.MonthSpan, aMonth.PersonAge, factor);
}

// ---- The month's own payout ----

Currency TCashValueAccount::BookRequired(Currency aAmount, Currency aBalance) {
  const Currency amount = std::max(std::min(aAmount, aBalance), Currency());
  LastRow(MonthlyValues()).SetDistAndBalance(rartRequired, amount, aBalance - amount);
  return amount;
}

Currency TCashValueAccount::TenYearRulePayout(const TRetireMonthPersonInfo& aMonth, Currency aBalance) {
  const int finalYear = TenYearRuleFinalYear(RMDYearInherited());
  // Whatever is left goes in December of the final year, or at once when
  // distributions only begin after it.
  if (aMonth.Year > finalYear || (aMonth.Year == finalYear && aMonth.Month == 12))
    FPayoutAmount = aBalance;
  else if (aBalance > Currency() && (aMonth.Month == 1 || MonthlyValues().Count() == 1))
    FPayoutAmount = InheritedDistAmount(aMonth.Year, aMonth.Month, aBalance, aMonth.Date);
  return BookRequired(FPayoutAmount, aBalance);
}

Currency TCashValueAccount::AnnuityPayment(const TRetireMonthPersonInfo& aMonth,
                                           TAnnuitySurvivorReduceMethod aReduceMethod) {
  if (FPayoutAmount < Currency()) {
    // An annuity bought after retirement is priced on the balance then.
    const TActRetireMonths& rows = MonthlyValues();
    const Currency base = rows.IsEmpty() ? RetireBalance() : rows.Items(rows.Count() - 1)->Balance();
    const TRetireCalcSettings* s = Settings();
    const double rate = FTSPStandIn ? (s ? s->DefaultAnnuityRate() : 0) : PayoutROR();
    FPayoutAmount = Cents(rate * base.ToDouble() / 1000);
  }
  Currency amount = FPayoutAmount;
  const bool reduced = aMonth.LivingStatus == rlsBothAlive ? false
                       : aReduceMethod == asrmFirstDemise
                           ? true
                           : aReduceMethod == asrmOwnerDemise && aMonth.LivingStatus == rlsSpouseAlone;
  if (Person()->HasSpouse() && FSurvivorFactor < 1 && reduced) amount = Cents(amount.ToDouble() * FSurvivorFactor);
  if (amount > Currency()) LastRow(MonthlyValues()).SetDistAndBalance(rartRequired, amount, Currency());
  return amount;
}

Currency TCashValueAccount::MethodPayout(const TRetireMonthPersonInfo& aMonth, Currency aBalance,
                                         TRetirePersonBase& aOwner, const TRetireCalcSettings* aSettings,
                                         TRetirePayoutMethod aMethod) {
  TRetirePersonBase& owner = aOwner;
  const TRetireCalcSettings* s = aSettings;
  const double cola = s ? s->EffectiveRetireCOLA() : 1.0;
  const TRetirePayoutMethod method = aMethod;
  switch (method) {
    case rpmAnnuitize: return AnnuityPayment(aMonth, AnnuityReduceMethod());
    case rpmAmortizeNoInflation:
    case rpmAmortizeWithInflation:
      if (method == rpmAmortizeWithInflation && aMonth.Month == owner.RetireRaiseMonth())
        FPayoutAmount = Cents(FPayoutAmount.ToDouble() * cola);
      return BookRequired(FPayoutAmount, aBalance);
    case rpmDollarFlat:
    case rpmDollarCOLA: {
      Currency amount = FPayoutAmount;
      if (method == rpmDollarCOLA) {
        // Raised on each anniversary of the first payout month.
        const TDateTime start = StoredDistStartDate();
        const TDateTime firstPaid = FirstDayOfNextMonth(start);
        const int raises = CountDOYBetween(start, aMonth.Date, static_cast<std::uint16_t>(MonthOf(firstPaid)),
                                           static_cast<std::uint16_t>(DayOf(firstPaid))) -
                           1;
        if (raises > 0) amount = Cents(amount.ToDouble() * std::pow(cola, raises));
      }
      return BookRequired(amount, aBalance);
    }
    case rpmPercentOfAct: return BookRequired(Cents(MonthlyPayoutFraction() * aBalance.ToDouble()), aBalance);
    case rpmMarketResponsive:
      if (aMonth.Month == 1 && aMonth.Year > FDistStartYear &&
          TDorvaliaRetireCalc::Available(FMRState.TimeHorz, FMRState.AssetAlloc)) {
        FMRPayoutPercent = TDorvaliaRetireCalc::CalcPayoutPercent(FMRState, aMonth.Year - FDistStartYear,
                                                                  12 * FPayoutAmount.ToDouble(), FMRPayoutPercent,
                                                                  aBalance.ToDouble());
        FPayoutAmount = Cents(FMRPayoutPercent / 1200 * aBalance.ToDouble());
      }
      return BookRequired(FPayoutAmount, aBalance);
    case rpmInterest:
    case rpmAsNeeded:
    case rpmOnlyRMD: return Currency();
    default: {
      if (method == rpmTSPAnnuity && FTSPStandIn) {
        const TRetireCalcSettings* st = Settings();
        return AnnuityPayment(aMonth, st ? st->DefaultAnnuityReduceMethod() : asrmNone);
      }
      Currency amount, balance = aBalance;
      if (!TSPAnnuityPayment(aMonth, amount, balance))
        throw EKIVUException("undefined method to handle request funds: " + std::to_string(static_cast<int>(method)));
      LastRow(MonthlyValues()).SetDistAndBalance(rartRequired, amount, balance);
      return amount;
    }
  }
}

double TCashValueAccount::PercentTaxable(Currency aAmount, const TRetireCalcSettings* aSettings,
                                         bool aAnnuitizing) {
  const TRetireCalcSettings* s = aSettings;
  if (aAmount <= Currency() || !s || s->TaxMethod() == rtmNone) return 0;
  if (IsFullyTaxable()) return 1;
  if (aAnnuitizing) return FAnnuityTaxableFraction;
  switch (TaxMethod()) {
    case rstbAboveCost:
    case rstbAboveCostsAndDep: {
      const double fraction = TaxableFractionOf(LastRow(MonthlyValues()).Balance() + aAmount);
      ReduceCostBasis(fraction, aAmount);
      return fraction;
    }
    default: return TaxableFractionOf(Currency());
  }
}

Currency TCashValueAccount::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  // Most months of most accounts pay nothing and are taxed at nothing: the
  // months after the first of a method that pays only when asked, without
  // cost basis to take in or a fee to charge. Such a month is settled here
  // from the account's own fields, with no call and no stack frame; every
  // other month takes the full request, asked the same questions in the
  // same order (the payout check is asked once either way).
  TActRetireMonths& rows = MonthlyValues();
  if (!FQuietMonths || !FCostBasisTransfers.IsEmpty() || rows.IsEmpty() || (aMonth.Month == 12 && FDistAnnualFeeFunc))
    return RequestFundsInFull(aMonth, aPercentTaxable);
  // The months' owner, as MonthOwner finds it once the months have begun.
  TRetirePersonBase* owner = FMonthOwner;
  const TDateTime start = StoredDistStartDate();
  // A later month: two days or more after a start that exists (see RequestFundsInFull).
  if (!(aMonth.Date - start >= 2 && std::fabs(start) < 9.2e18)) return RequestFundsInFull(aMonth, aPercentTaxable);
  aPercentTaxable = 0;
  if (!aMonth.RetirementStatus.Contains(owner->ClientSpouse()) || !AllowPayout(aMonth)) return Currency();
  rows.Last().SetPercentTaxable(0);
  return Currency();
}

Currency TCashValueAccount::RequestFundsInFull(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  // The rare steps and the payout go out of line (members' lambdas share the
  // members' access).
  const auto foldTransfers = [](TCashValueAccount& aSelf) __attribute__((noinline)) {
    aSelf.FRetireCostBasis += aSelf.FCostBasisTransfers.Total();
    aSelf.FCostBasisTransfers.Clear();
  };
  const auto assessFee = [](TCashValueAccount& aSelf, TActRetireMonth& aRow, TDateTime aDate)
                             __attribute__((noinline)) { aRow.AssessFee(aSelf.FDistAnnualFeeFunc(aDate)); };
  aPercentTaxable = 0;
  if (!FCostBasisTransfers.IsEmpty()) foldTransfers(*this);
  TRetirePersonBase* owner = MonthOwner();
  TActRetireMonths& rows = MonthlyValues();
  if (!owner || rows.IsEmpty()) return Currency();
  const TDateTime start = StoredDistStartDate();
  if (start > aMonth.Date || !aMonth.RetirementStatus.Contains(owner->ClientSpouse())) return Currency();
  // No payout in the opening month of distributions that start at retirement.
  // Two days or more after a start that exists the whole days differ
  // (each date is less than a day from its own), so the months after the
  // first need not cut the dates.
  const bool laterMonth = aMonth.Date - start >= 2 && std::fabs(start) < 9.2e18;
  if (!laterMonth) {
    const auto openingMonth = [](TDateTime aStart, TDateTime aDate, TRetirePersonBase& aOwner)
                                  __attribute__((noinline)) {
      const std::int64_t startDay = WholeDays(aStart);
      return startDay == WholeDays(aDate) && startDay == WholeDays(aOwner.RetireDate());
    };
    if (openingMonth(start, aMonth.Date, *owner)) return Currency();
  }

  if (!AllowPayout(aMonth)) return Currency();
  // The month's row: paying books on it and adds no row.
  TActRetireMonth& row = LastRow(rows);
  if (FFirstMonthDone && FRunMonth.PaysNothingItself) {
    // Most months of most accounts: nothing paid, taxed at nothing.
    if (aMonth.Month == 12 && FDistAnnualFeeFunc) assessFee(*this, row, aMonth.Date);
    row.SetPercentTaxable(0);
    return Currency();
  }
  const auto pay = [](TCashValueAccount& aSelf, const TRetireMonthPersonInfo& aMonth2, TRetirePersonBase& aOwner,
                      TActRetireMonth& aRow, double& aPercent) __attribute__((noinline)) {
    const Currency balance = aRow.Balance();
    const TRetirePayoutMethod method = aSelf.MonthPayoutMethod();
    const bool annuitizing = RETIRE_PAYOUT_ANNUITY_METHODS.Contains(method);
    const bool inheritedSince2020 =
        aSelf.FFirstMonthDone ? aSelf.FRunMonth.InheritedSince2020 : aSelf.RMDYearInherited() >= 2020;
    const bool tenYearRule = !annuitizing && inheritedSince2020 && aSelf.RMDMethod() == 2;
    // The methods that pay nothing of themselves read no settings: a payout
    // of nothing is taxed at nothing.
    const bool paysItself = tenYearRule || !METHODS_PAYING_NOTHING_ITSELF.Contains(method);
    const TRetireCalcSettings* settings = paysItself ? aSelf.Settings() : nullptr;
    const Currency amount = !paysItself  ? Currency()
                            : tenYearRule ? aSelf.TenYearRulePayout(aMonth2, balance)
                                          : aSelf.MethodPayout(aMonth2, balance, aOwner, settings, method);

    if (amount > Currency() && aSelf.FRMDAmount > Currency())
      aSelf.FRMDAmount = std::max(aSelf.FRMDAmount - amount, Currency());
    if (aMonth2.Month == 12 && aSelf.FDistAnnualFeeFunc) aRow.AssessFee(aSelf.FDistAnnualFeeFunc(aMonth2.Date));
    // Nothing paid is taxed at nothing.
    aPercent = amount > Currency() ? aSelf.PercentTaxable(amount, settings, annuitizing) : 0;
    aRow.SetPercentTaxable(aPercent);
    return amount;
  };
  return pay(*this, aMonth, *owner, row, aPercentTaxable);
}

// ---- Requests beyond the month's own payout ----

Currency TakeRequestFromRow(TActRetireMonths& aRows, int aIndex, TRetireAccountRequestType aType, Currency aAmount,
                            Currency& aRMDLeft, TRetireUpdatedBalances& aUpdatedBalances) {
  // Takes what the row holds and carries every later row forward.
  const Currency taken = aRows.TakeDist(aIndex, aType, aAmount, aUpdatedBalances);
  if (aRMDLeft > Currency()) aRMDLeft = std::max(aRMDLeft - taken, Currency());
  return taken;
}

Currency TCashValueAccount::ReRequestFunds(TRetireAccountRequestType aRequestType, TDateTime aDate,
                                           Currency aRequested, double aPercentTaxable, Currency& aBalance,
                                           TRetireUpdatedBalances& aUpdatedBalances) {
  if (aRequested < Currency())
    throw EPensionRangeException(Format("%s cannot pay a negative request of %m", {Name(), aRequested}));
  aBalance = Currency();
  TActRetireMonths& rows = MonthlyValues();
  // The row is looked for only when the account can pay at all; most
  // requests are for the month just laid out, the last row, and the fills'
  // for the months of a year in turn.
  const int g =
      StoredDistStartDate() > aDate || rows.Count() < 2 || MonthAnnuitizing() ? -1 : rows.IndexOfDateNear(aDate);
  if (g < 0) {
    if (!rows.IsEmpty()) aBalance = rows.Last().Balance();
    return Currency();
  }
  TActRetireMonth& row = *rows.Items(g);
  Currency wanted;
  if (aDate > FRMDDate) {
    switch (aRequestType) {
      case rartRMDRequirements:
        if (FRMDAmount > Currency()) wanted = std::min(FRMDAmount, aRequested);
        break;
      case rartRestrictedNeed: {
        // Interest leaves the principal in the account.
        const TRetirePayoutMethod method = MonthPayoutMethod();
        if (method == rpmInterest)
          wanted = std::min(std::max(row.Balance() - FStartBalance, Currency()), aRequested);
        else if (method == rpmAsNeeded)
          wanted = std::min(std::max(row.Balance(), Currency()), aRequested);
        break;
      }
      case rartUnrestrictedNeed:
      case rartTransfer: wanted = std::min(aRequested, row.Balance()); break;
      default: break;
    }
  }
  // Whole cents, as the balances and most requests are, round to themselves.
  if (wanted != Currency() && wanted.Raw() % 100 != 0) wanted = MoneyRoundCurrency(wanted);
  // What the later rows let the row give. The last row (the tax-neutral
  // passes' month) gives its balance, which GetMaximumWithdrawal hands back
  // through a double unchanged for any balance below 2^50 ten-thousandths;
  // an earlier row (the tax-wise fills') mostly far more than is wanted.
  if (wanted > Currency()) {
    constexpr std::int64_t kExactRaw = std::int64_t{1} << 50;
    const Currency lastBalance = rows.Last().Balance();
    if (g == rows.Count() - 1 && lastBalance.Raw() < kExactRaw && lastBalance.Raw() > -kExactRaw)
      wanted = std::min(wanted, lastBalance);
    else if (!MaximumWithdrawalCovers(rows, g, wanted))
      wanted = std::min(wanted, rows.GetMaximumWithdrawal(g));
  }
  Currency taken;
  if (wanted > Currency()) {
    taken = TakeRequestFromRow(rows, g, aRequestType, wanted, FRMDAmount, aUpdatedBalances);
    const TRetireSavingsTaxBasis taxMethod = TaxMethod();
    if (taxMethod == rstbAboveCost || taxMethod == rstbAboveCostsAndDep) ReduceCostBasis(aPercentTaxable, taken);
  }
  aBalance = row.Balance();
  return taken;
}

bool TCashValueAccount::MayPayOnReRequest() { return RowsMayPayOnReRequest(MonthlyValues()); }

Currency TCashValueAccount::GetEOYRMDDist(TDateTime) {
  TActRetireMonths& rows = MonthlyValues();
  if (FRMDAmount <= Currency() || rows.Count() <= 1) return Currency();
  const Currency amount = FRMDAmount;
  FRMDAmount = Currency();
  TActRetireMonth& last = LastRow(rows);
  const double fraction = TaxableFractionOf(last.Balance());
  const Currency before = last.Dist(rartEOYRMD);
  last.IncDist2(rartEOYRMD, amount, true, Annuitizing());
  const Currency taken = last.Dist(rartEOYRMD) - before;
  ReduceCostBasis(fraction, taken);
  return taken;
}

}  // namespace kivu
