// The savings-needed solvers: the lump sum today or at retirement, and the
// deposit per saving period that grows into it, in total or per tax bracket.
#include <algorithm>
#include <cmath>

#include "engine/pre_retire_rors.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "shared/datetime_list.h"
#include "shared/diag_logger.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

enum TBracketCompare : int { bcBelow, bcAt, bcAbove };

bool BracketPasses(int aCompare, double aBracket, double aAgainst) {
  const bool equal = std::fabs(aBracket - aAgainst) <= 0.0001;
  switch (aCompare) {
    case bcBelow: return aBracket < aAgainst && !equal;
    case bcAt: return equal;
    default: return aBracket > aAgainst && !equal;
  }
}

}  // namespace

Currency TRetireSavingValues::SavingsNeededOf(TRetireTaxSavingsMethod aTaxMethod) {
  switch (aTaxMethod) {
    case rtsmPreTaxMoney: return SavingsNeededPreTax();
    case rtsmAfterTaxMoney: return SavingsNeededAfterTax();
    default: return RetireSavingsNeeded();
  }
}

Currency TRetireSavingValues::GetLumpSumSavingsNeeded(TRetireTaxSavingsMethod aTaxMethod, bool aAtRetirement,
                                                      int aYearsFromNow) {
  Currency c = SavingsNeededOf(aTaxMethod);
  if (!aAtRetirement && aYearsFromNow > 0 && FRetireCalcs.YearsUntilRetire() < aYearsFromNow) aAtRetirement = true;
  if (aAtRetirement || c <= Currency()) return c;

  TRiskProfileConfig& risk = FRetireCalcs.ActMgr().RiskProfile();
  const TDateTime retireStart = FRetireCalcs.RetireStartDate();
  const TDateTime end = IncMonth(DateOf(Date()), 12 * aYearsFromNow);
  TDateTime g = retireStart;
  while (g > end) {
    const TDateTime start = std::max(IncMonth(g + 1, -1) - 1, end);
    const double f = risk.Active()
                         ? risk.GetRORFactor(nullptr, retireStart, g, start)
                         : FPreRetireDailyRates->Factor(YearKindOf(g), static_cast<int>(std::trunc(g - start)),
                                                        FPreRetireROR);
    if (f != 0) c = Cents(c.ToDouble() / f);
    g = start;
  }
  return c;
}

Currency TRetireSavingValues::CalcAddMonthlySavings(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod,
                                                    double aYearsFromNow, double aBracket) {
  EnsureCalculated();
  const Currency target = aBracket >= 0 && aTaxMethod != rtsmNoTaxes ? CalcSavingsNeeded(aTaxMethod, false, aBracket)
                                                                     : SavingsNeededOf(aTaxMethod);
  TRetirePersonBase& person = FRetireCalcs.Persons(aCS);
  const int perYear = Settings().AddSavingsFreq() == asfPrePaycheck ? person.PayPerYear() : 12;
  const double yearsLeft = std::max(YearsUntilRetire() - aYearsFromNow, 0.0);
  const int n = static_cast<int>(std::trunc(perYear * yearsLeft));
  if (target <= Currency(0.01) || n == 0) return target;

  // The deposit dates: every saving date after the start day until the
  // retirement start.
  const TDateTime today = DateOf(Date());
  const TDateTime start =
      aYearsFromNow > 0 ? IncMonth(today, static_cast<int>(std::ceil(aYearsFromNow * 12))) : today;
  const TDateTime retireStart = FRetireCalcs.RetireStartDate();
  TDateTimeList schedule;
  schedule.GenerateDateList(perYear, start - 1, retireStart, true);
  if (!schedule.IsEmpty()) schedule.Delete(0);
  if (schedule.IsEmpty()) return target;

  int raiseNo = 0;
  if (FIncreaseMonthlySavings) {
    raiseNo = person.RaiseCheckNo();
    if (perYear == 12 && person.PayPerYear() != 12 && person.PayPerYear() > 0)
      raiseNo = static_cast<int>(std::ceil(static_cast<double>(person.RaiseCheckNo()) / person.PayPerYear() * 12));
  }

  // The growth of each date and whether the deposit rises there, worked out
  // once for the whole search.
  TRiskProfileConfig& risk = FRetireCalcs.ActMgr().RiskProfile();
  const int count = schedule.Count();
  std::vector<double> growth(static_cast<size_t>(count), 1.0);
  std::vector<bool> raise(static_cast<size_t>(count), false);
  for (int i = 0; i < count; ++i) {
    const TDateTimeClass& entry = *schedule.Items(i);
    const TDateTime date = entry.Date();
    const int days = entry.DaysSinceLast();
    if (days >= 1)
      growth[i] = risk.Active() ? risk.GetRORFactor(FSideFundAct.get(), retireStart, date, date - days)
                                : FPreRetireRORs->Find(YearKindOf(date), days, FPreRetireROR)->Factor;
    raise[i] = raiseNo > 0 && i > 0 && entry.NumInYear() == raiseNo && person.AllowRaiseForDate(date);
  }
  const double raiseFactor = person.RaiseFactor();
  auto futureValue = [&](Currency aDeposit) {
    Currency x = aDeposit;
    Currency balance;
    for (int i = 0; i < count; ++i) {
      if (raise[i]) x = Cents(x.ToDouble() * raiseFactor);
      balance = Cents(balance.ToDouble() * growth[i]) + x;
    }
    return balance;
  };

  Currency hi = Cents(target.ToDouble() / n);
  // Falling growth can leave the even share short of the target; widen the
  // upper bound until it reaches it.
  for (int k = 0; k < 60 && futureValue(hi) < target; ++k) hi = hi * 2.0 + Currency(0.01);
  Currency lo;
  Currency mid;
  do {
    mid = Cents((hi + lo).ToDouble() / 2);
    const Currency fv = futureValue(mid);
    if (target < fv) hi = mid;
    else if (target > fv) lo = mid;
    else {
      hi = mid;
      break;
    }
  } while (hi - lo >= Currency(0.011));
  if (IsLoggingOn())
    DiagLogger().SendMsgValue("CalcAddMonthlySavings FV", Format("%.2f", {futureValue(mid).ToDouble()}));
  return hi;
}

Currency TRetireSavingValues::AddMonthlySavingsForBrackets(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod,
                                                           int aCompare, double aBracket) {
  EnsureCalculated();
  // Only the tax-wise projection keeps brackets; without them there is
  // nothing to sum under the other methods.
  const IRetireTaxationBrackets* brackets = FTaxationBrackets;
  if (!brackets && Settings().TaxMethod() == rtmTaxWise) brackets = FTaxWiseIncome.get();
  if (!brackets) return Currency();
  Currency total;
  for (double bracket : brackets->ShortfallBracketRates())
    if (BracketPasses(aCompare, bracket, aBracket)) total += CalcAddMonthlySavings(aCS, aTaxMethod, 0, bracket);
  return total;
}

Currency TRetireSavingValues::GetAddMonthlySavingsBelowBracket(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod,
                                                               double aBracket) {
  return AddMonthlySavingsForBrackets(aCS, aTaxMethod, bcBelow, aBracket);
}

Currency TRetireSavingValues::GetAddMonthlySavingsAtBracket(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod,
                                                            double aBracket) {
  return AddMonthlySavingsForBrackets(aCS, aTaxMethod, bcAt, aBracket);
}

Currency TRetireSavingValues::GetAddMonthlySavingsAboveBracket(TClientSpouse aCS, TRetireTaxSavingsMethod aTaxMethod,
                                                               double aBracket) {
  return AddMonthlySavingsForBrackets(aCS, aTaxMethod, bcAbove, aBracket);
}

}  // namespace kivu
