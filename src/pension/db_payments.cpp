// The monthly payments of a defined-benefit account into the projection: the
// active option's benefit for the month's living status, its cost-of-living
// adjustments, the temporary supplement, the one-time adjustment, the
// minimum payment and the guarantee periods; and the same payments over
// given lifetimes for the option comparison.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/model_exceptions.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_month_grow.h"
#include "plans/plan/db_cola_apply.h"
#include "plans/plan/db_options.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

constexpr int kSurvivorLossNotation = 1001;
constexpr int kBenefitStartNotation = 1007;

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }
// Asked every month, mostly of dates a month or more apart: two dates two
// days or more apart are never on one day (no day's dates, the one around
// zero included, span two), so the truncation is left for near dates.
bool SameDay(TDateTime a, TDateTime b) {
  if (a == b) return true;
  return std::fabs(a - b) < 2 && std::trunc(a) == std::trunc(b);
}

// The 27th of the COLA month in each year, after aFrom and not after aTo.
int COLADatesBetween(TDateTime aFrom, TDateTime aTo, int aCOLAMonth) {
  if (aCOLAMonth < 1 || aCOLAMonth > 12 || aTo <= aFrom) return 0;
  // Asked for every COLA month of every run: only the first and the last
  // year need their date looked at, every year between has its date inside.
  const int first = YearOf(aFrom);
  const int last = YearOf(aTo);
  const auto inside = [&](int aYear) {
    const TDateTime date = EncodeDate(aYear, aCOLAMonth, 27);
    return date > aFrom && date <= aTo ? 1 : 0;
  };
  if (last == first) return inside(first);
  return inside(first) + (last - first - 1) + inside(last);
}

}  // namespace

void TDBAccount::ResetRequests() {
  ForgetLane();
  TPensionAccount::ResetRequests();
  FOptions->ResetRequests();
}

// ---- cost-of-living adjustments ----

Currency TDBAccount::ApplyCOLA(int aYear, int aMonth, TDateTime aDate, double aPaymentPercent, double aClientAge,
                               Currency aCurrentValue, Currency aBaseValue) {
  if (aMonth != FCOLAMonth || !FDBPlan) return aCurrentValue;
  TRetirePersonBase* person = Person();
  const TDateTime retireDate = person ? person->RetireDate() : 0;
  const double retireAge = person ? person->RetireAgeDbl() : 0;
  const int retireMonth = person ? person->RetireMonth() : 1;
  int months = ((aMonth - retireMonth) % 12 + 12) % 12;
  if (months == 0) months = 12;
  const double f = aDate < FFirstFullCOLADate ? months / 12.0 * aPaymentPercent / 100 : aPaymentPercent / 100;
  const double c = aCurrentValue.ToDouble();
  const double b = aBaseValue.ToDouble();

  if (FCOLA->OverrideCOLA()) {
    if (FCOLA->Method() == dbccmNoCOLA) return aCurrentValue;
    if (FCOLA->Frequency() != 0) {
      // Frequency 1 is every other year, 2 every third year.
      const int period = FCOLA->Frequency() + 1;
      const int years = aYear + FCOLAYearOffset - YearOf(retireDate);
      if (aYear <= YearOf(retireDate) || years % period != 0) return aCurrentValue;
    }
    const double r = FCOLA->EffectiveFixedRate();
    double result;
    switch (FCOLA->Method()) {
      case dbccmFixedRateCompound: result = c * (f < 1 ? 1 + f * (r - 1) : r); break;
      case dbccmFixedRateSimple: result = c + MoneyRound(f * (r - 1) * b); break;
      default: {
        double rate = FRetireCOLARate;
        if (FCOLA->MaxCOLA() > 0) rate = std::min(rate, FCOLA->MaxCOLA() / 100);
        rate *= FCOLA->EffectivePercentOfCOLA();
        result = (f * rate + 1) * c;
      }
    }
    return Cents(result);
  }

  const TDBCOLA& rule = FDBPlan->COLA();
  const double yearsRetired = aClientAge - retireAge + 0.0001;
  const double service = person ? person->RetireYOS() : 0;
  const bool noRequirements = rule.Requirements().IsEmpty();
  const bool met = rule.Method() == comUndefined || FCOLAStarted || noRequirements ||
                   rule.Requirements().QualifiesForCOLA(retireAge, aClientAge, service, yearsRetired);
  const int colaDates = COLADatesBetween(retireDate, aDate, FCOLAMonth);

  if (FInflationCalc) {
    if (!met) return aCurrentValue;
    FInflationCalc->Age = aClientAge;
    FInflationCalc->Years = std::trunc(yearsRetired);
    FInflationCalc->CalendarYear = aYear;
    FInflationCalc->Date = aDate;
    FInflationCalc->InitialValue = aPaymentPercent / 100 * b;
    FInflationCalc->PreviousValue = FInflationCalc->Value = c * 12;
    FInflationCalc->COLARate = FRetireCOLARate;
    FInflationCalc->COLAEventCount = colaDates;
    if (!FCOLAScriptMemo.TakeKept(*this, *FInflationCalc)) {
      RunHook(cpcOverrideInflation);
      FCOLAScriptMemo.Keep(*this, *FInflationCalc);
    }
    return Cents(FInflationCalc->Value / 12);
  }

  const TCOLAMethod method = rule.Method();
  if (method == comInflationCustom) {
    if (!FCOLAStarted && COLAStartDate > 0 && aDate >= COLAStartDate)
      FCOLAStarted = COLADatesBetween(COLAStartDate - 1, aDate, FCOLAMonth) > 0;
  } else if (method != comCOLArray && !FCOLAStarted) {
    FCOLAStarted = noRequirements || met;
  }
  if (method != comCOLArray && !FCOLAStarted) return aCurrentValue;

  TDBCOLAIncrease step;
  step.Benefit = aCurrentValue;
  step.InitialBenefit = aBaseValue;
  step.InflationRate = FRetireCOLARate;
  // The proration is already part of the paid share.
  step.PaidPercent = f * 100;
  step.WithinFirstYear = false;
  step.Qualified = true;
  // The array's rates are read in turn, one for each increase, and start
  // again with the first once all are used (the array wraps the index).
  if (method == comCOLArray) step.IncreaseIndex = rule.COLAArrayCount() > 0 ? FCOLAArrayPos++ : -1;
  step.COLADateCount = colaDates;
  const TRetireCalcSettings* settings = ActMgr() ? ActMgr()->CalcSettings() : nullptr;
  step.GrowthFactor = settings ? settings->EffectiveRetireCOLA() : 1;
  if (method == comCOLArray && step.IncreaseIndex < 0) return aCurrentValue;
  return ApplyDBCOLA(rule, step);
}

Currency TDBAccount::BringForwardByCOLA(Currency aValue) {
  TRetirePersonBase* person = Person();
  if (!person || FLastRequestDate <= 0) return aValue;
  FCOLAStarted = false;
  const Currency start = aValue;
  // Month ends from the one after retirement; the year and month are
  // carried along rather than decoded from each date again.
  int year = 0, month = 0, day = 0;
  DecodeDate(person->RetireDate(), year, month, day);
  for (;;) {
    if (++month > 12) {
      month = 1;
      ++year;
    }
    const TDateTime date = EncodeDate(year, month, DaysInAMonth(year, month));
    if (date > FLastRequestDate + 0.5) break;
    aValue = ApplyCOLA(year, month, date, 100, CalculateAge(person->DOB(), date), aValue, start);
  }
  return aValue;
}

// ---- the month's payment ----

// A month the general path would only pay at the last payment (in the COLA
// month, the last payment as the COLA raises it): the payments have begun
// and this is not their first month, the living status is the last one (or
// the spouse is taken as alive), no supplement or one-time adjustment still
// to come, no payment hook, no scripted option with a last word, no cash
// account reduced by the payments, and not the run before retirement.
// Asked every month: inline in the payment.
[[gnu::always_inline]] inline bool TDBAccount::SteadyMonth(const TRetireMonthPersonInfo& aMonth,
                                                           const TDBActBaseOption& aOption) const {
  if (FLastRequestDate <= 0 || FPreRun || FHasSupplement || FAdjustmentPending || FReducedCashAct) return false;
  if (aMonth.LivingStatus != FLastLivingStatus && !AlwaysConsiderSpouseAlive) return false;
  if (FBenefitStartDate > 0 && FBenefitStartDate > aMonth.Date) return false;
  if (SameDay(aMonth.Date, StoredDistStartDate())) return false;
  // The option's script and the plan's hook were asked by a month before
  // of this run, for this option of this plan.
  if (&aOption == FLaneOption && Plan() == FLanePlan) return FLaneSteady;
  return LaneSteady(aOption);
}

Currency TDBAccount::SteadyCOLAMonth(const TRetireMonthPersonInfo& aMonth, const TDBActBaseOption& aOption) {
  // The general path's steps for such a month: the last payment raised by
  // the COLA, the minimum applied, its row appended and the lane opened
  // with the raised payment; none of its other steps would change anything.
  FSteadyMonths.Close();
  const TRetireLivingStatus s = aMonth.LivingStatus;
  const TDateTime date = aMonth.Date;
  const double percent = s == rlsClientAlone   ? aOption.ClientPercent()
                         : s == rlsSpouseAlone ? aOption.SpousePercent()
                                               : 100;
  const Currency c =
      ApplyCOLA(aMonth.Year, aMonth.Month, date, percent, aMonth.PersonAge, FCurrentMonthlyValue, FBaseMonthlyValue);
  Currency paid = std::max(Currency(), c);
  if (MinMonthlyValue > Currency() && MinMonthlyValue > paid) paid = MinMonthlyValue;
  TActRetireMonths& rows = aOption.MonthlyValues();
  rows.AddPaidMonth(date, aMonth.MonthSpan, aMonth.PersonAge, paid);
  FLastLivingStatus = s;
  FCurrentMonthlyValue = c;
  if (&aOption != FLaneOption || Plan() != FLanePlan) NoteLane(aOption);
  FLastRequestDate = date;
  NoteSteadyMonths(rows, paid, date);
  return paid;
}

void TDBAccount::NoteSteadyMonthsAfterOwn(const TDBActBaseOption& aOption, TActRetireMonths& aRows,
                                          TDateTime aDate) {
  // SteadyMonth's questions of the account alone, as the next month would
  // ask them of the state this month left: what it asks of the month (its
  // living status, the COLA month, the benefit start, the payments' first
  // day) the lane asks each month itself or NoteSteadyMonths settles for
  // every later date.
  if (FLastRequestDate <= 0 || FPreRun || FHasSupplement || FAdjustmentPending || FReducedCashAct) return;
  if (!(&aOption == FLaneOption && Plan() == FLanePlan ? FLaneSteady : LaneSteady(aOption))) return;
  // What the steady month would pay.
  Currency paid = std::max(Currency(), FCurrentMonthlyValue);
  if (MinMonthlyValue > Currency() && MinMonthlyValue > paid) paid = MinMonthlyValue;
  NoteSteadyMonths(aRows, paid, aDate);
}

void TDBAccount::NoteSteadyMonths(TActRetireMonths& aRows, Currency aPaid, TDateTime aDate) {
  // Later months are later dates of the run: a benefit start or the
  // payments' first month after this one cannot come. A date a day or more
  // past the start is on a later day, one not past it on no later day: only
  // a date less than a day past it needs the days themselves.
  const TDateTime start = StoredDistStartDate();
  const bool laterDay = aDate >= start + 1 || (aDate > start && std::floor(aDate) > std::floor(start));
  if (!laterDay || (FBenefitStartDate > 0 && FBenefitStartDate > aDate)) return;
  FSteadyMonths.Open(*this, aRows, aPaid, 1, FLastLivingStatus, FOwnCOLAMonth != 0 ? FOwnCOLAMonth : FCOLAMonth,
                     SteadyPayChangeAge(), &FLastRequestDate);
}

double TDBAccount::SteadyPayChangeAge() const { return std::numeric_limits<double>::infinity(); }

bool TDBAccount::LaneSteady(const TDBActBaseOption& aOption) const {
  const TDBPlanBaseOption* scripted = aOption.PlanOption();
  if (scripted && scripted->Scripted()) return false;
  return !HookActive(cpcAfterRequestFunds);
}

void TDBAccount::NoteLane(const TDBActBaseOption& aOption) {
  FLaneOption = &aOption;
  FLanePlan = Plan();
  FLaneSteady = LaneSteady(aOption);
}

Currency TDBAccount::RequestFunds(const TRetireMonthPersonInfo& aMonth, double& aPercentTaxable) {
  CheckCalc();
  aPercentTaxable = 1;
  if (FOptions->IsEmpty()) return Currency();
  TDBActBaseOption& option = *ActiveOption();
  TActRetireMonths& rows = option.MonthlyValues();
  const TRetireLivingStatus s = aMonth.LivingStatus;
  const TDateTime date = aMonth.Date;
  if (SteadyMonth(aMonth, option)) {
    if (aMonth.Month == (FOwnCOLAMonth != 0 ? FOwnCOLAMonth : FCOLAMonth)) return SteadyCOLAMonth(aMonth, option);
    // Nothing but the month changes: the payment is the last one, the
    // minimum applied, and every step of the general path below would
    // leave it so.
    Currency paid = std::max(Currency(), FCurrentMonthlyValue);
    if (MinMonthlyValue > Currency() && MinMonthlyValue > paid) paid = MinMonthlyValue;
    rows.AddPaidMonth(date, aMonth.MonthSpan, aMonth.PersonAge, paid);
    FLastLivingStatus = s;
    FLastRequestDate = date;
    if (!FSteadyMonths.IsOpen()) NoteSteadyMonths(rows, paid, date);
    return paid;
  }
  // What this month pays is worked out anew: the months after it are the
  // account's own until one of them is steady again.
  FSteadyMonths.Close();
  const TDBActBaseOption& primary = *FOptions->Items(0);
  const TDBPlanOption* planOption = option.IsPrimary() ? nullptr : static_cast<TDBActOption&>(option).PlanOption();
  bool guarantee = false;

  Currency c;
  if (s == FLastLivingStatus || AlwaysConsiderSpouseAlive) {
    c = FCurrentMonthlyValue;
  } else if (option.IsPrimary()) {
    if (s != rlsSpouseAlone) {
      c = FCurrentMonthlyValue;
    } else if (FDBPlan && FDBPlan->PrimaryOption().SpouseHasPercent()) {
      const double percent = option.SpousePercent();
      c = Cents(percent * FCurrentMonthlyValue.ToDouble() / 100);
      FBaseMonthlyValue = Cents(percent * primary.Values().MonthlyValue.ToDouble() / 100);
    } else if (FDBPlan && rows.Count() + 1 < FDBPlan->PrimaryOption().GuaranteeCount()) {
      c = FCurrentMonthlyValue;
      guarantee = true;
    } else {
      FBaseMonthlyValue = Currency();
    }
  } else if (s == rlsClientAlone) {
    c = std::fabs(option.ClientPercent() - 100) < 0.0001
            ? FCurrentMonthlyValue
            : BringForwardByCOLA(option.GetClientValueFromBothValue(FBaseMonthlyValue));
  } else if (s == rlsSpouseAlone) {
    if (planOption && rows.Count() + 1 < planOption->GuaranteeCount()) {
      c = FCurrentMonthlyValue;
      guarantee = true;
    } else {
      Currency basis = FCurrentMonthlyValue;
      if (planOption && planOption->SpousePercentMethod() == dbspmUmodifiedOption)
        basis = FLastRequestDate > 0 ? BringForwardByCOLA(primary.Values().MonthlyValue) : primary.Values().MonthlyValue;
      c = option.GetSpouseValueFromBothValue(basis);
    }
  } else {
    c = FCurrentMonthlyValue;
  }

  Currency amount;
  bool rowAdded = false;
  if (!SameDay(date, StoredDistStartDate())) {
    Currency a;
    if (FBenefitStartDate > 0 && FBenefitStartDate > date && !FPreRun) {
      rows.AddMonthInCents(date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1);
      rowAdded = true;
      if (!guarantee) FLastLivingStatus = s;
    } else {
      if (FLastRequestDate > 0) {
        const double percent = s == rlsClientAlone   ? option.ClientPercent()
                               : s == rlsSpouseAlone ? option.SpousePercent()
                                                     : 100;
        // Every ApplyCOLA leaves the value as it is outside its COLA month,
        // most months of a run.
        if (aMonth.Month == (FOwnCOLAMonth != 0 ? FOwnCOLAMonth : FCOLAMonth))
          c = ApplyCOLA(aMonth.Year, aMonth.Month, date, percent, aMonth.PersonAge, c, FBaseMonthlyValue);
        TActRetireMonth* row = nullptr;
        if (!FPreRun) {
          row = rows.Items(rows.AddMonthInCents(date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1));
          rowAdded = true;
        }
        if (HookActive(cpcAfterRequestFunds)) {
          TScriptedVariables vars(8);
          vars[0].Init("Date", ScriptValue(date));
          vars[1].Init("Requested", ScriptValue(0.0));
          vars[2].Init("Granted", ScriptValue(c.ToDouble()), true);
          vars[3].Init("Balance", ScriptValue(0.0), true);
          vars[4].Init("Status", ScriptValue(static_cast<int>(s)));
          vars[5].Init("aCurrAge", ScriptValue(aMonth.PersonAge));
          vars[6].Init("aSpouseCurrAge", ScriptValue(aMonth.SpouseAge), false, true);
          vars[7].Init("YearsRetired", ScriptValue(aMonth.YearsRetired), false, true);
          RunHook(cpcAfterRequestFunds, vars);
          c = Cents(vars[2].Value.AsDouble());
          if (FDBPlan->HasRetireActBalance() && vars[3].Value.AsDouble() > 0)
            throw ERetirePlanException("Unable to handle Balance value from pension script: " +
                                       CustomCalcDisplayName(cpcAfterRequestFunds));
        }
        if (FHasSupplement) {
          if (s == rlsSpouseAlone) FHasSupplement = false;
          else if (SSOffsetAge > aMonth.PersonAge) {
            if (Person() && date > Person()->RetireDate()) a = FSSOffsetValue;
          } else FHasSupplement = false;
        }
        if (FAdjustmentPending && aMonth.PersonAge >= PensionAdjAge) {
          const double factor = s == rlsClientAlone   ? option.ClientPercent() / 100
                                : s == rlsSpouseAlone ? (planOption ? planOption->SpousePercent() / 100 : 0)
                                                      : 1;
          c = std::max(c + Cents(FPensionAdjValue.ToDouble() * factor), Currency());
          FAdjustmentPending = false;
        }
        Currency paid = std::max(Currency(), c + a);
        if (MinMonthlyValue > Currency() && MinMonthlyValue > paid) {
          paid = MinMonthlyValue;
          a = MinMonthlyValue - c;
        }
        if (row) row->SetDistNoBalanceAdj(rartRequired, paid);
      }
      if (!guarantee) FLastLivingStatus = s;
      FCurrentMonthlyValue = c;
      amount = std::max(c + a, Currency());
      if (!FPreRun && (&option != FLaneOption || Plan() != FLanePlan)) NoteLane(option);
    }
  } else if (!FPreRun) {
    rows.AddMonthInCents(date, aMonth.MonthSpan, aMonth.PersonAge, Currency(), Currency(), 1);
    rowAdded = true;
  }
  FLastRequestDate = date;

  // The option's own last word on the participant's and the projection's
  // last month.
  TDBPlanBaseOption* scripted = option.PlanOption();
  if (rowAdded && scripted && scripted->Scripted()) {
    option.IniScirpting();
    scripted->CompileScript();
    std::vector<TDBOptionScriptCalc> procs;
    if (Person() && SameDay(date, Person()->RetireLifeExpectDate()) &&
        scripted->ScriptedCalc(dboscLastParticipantRequest))
      procs.push_back(dboscLastParticipantRequest);
    if (FEndOfProjection > 0 && SameDay(date, FEndOfProjection) && scripted->ScriptedCalc(dboscLastRequest))
      procs.push_back(dboscLastRequest);
    for (TDBOptionScriptCalc proc : procs) {
      Currency total;
      for (const TActRetireMonth* row : rows) total += row->TotalDist();
      TScriptedVariables vars(2);
      vars[0].Init("aTotalDist", ScriptValue(total.ToDouble()));
      vars[1].Init("aCurrDist", ScriptValue(amount.ToDouble()), true);
      scripted->ExecScriptMethod(proc, vars);
      const Currency returned = Cents(vars[1].Value.AsDouble());
      if (std::fabs((returned - amount).ToDouble()) > 0.00999999999) {
        amount = std::max(returned, Currency());
        if (!FPreRun && !rows.IsEmpty()) rows.Last().SetDistNoBalanceAdj(rartRequired, amount);
        FCurrentMonthlyValue = amount;
      }
    }
  }

  if (amount > Currency() && FReducedCashAct && !FReducedCashAct->MonthlyValues().IsEmpty()) {
    TActRetireMonths& cash = FReducedCashAct->MonthlyValues();
    cash.Items(cash.Count() - 1)->IncDist2(rartGuaranteedAdj, amount, true, false);
  }
  // A month worked out anew (mostly the COLA month) leaves the account as a
  // steady month would: the months after it may pay through the lane from
  // here, not only from the first steady month after it.
  NoteSteadyMonthsAfterOwn(option, rows, date);
  return amount;
}

void TDBAccount::DeferredPreRun() {
  TRetirePersonBase* person = Person();
  if (!person || !FDBPlan || FDeferredRetire->Data().Election() != 1) return;
  const TDBPlanDeferredRetire& rule = FDBPlan->DeferredRetire();
  const bool runs = rule.CalcsOccur() == 1 ||
                    (rule.UserSelectsCalcTimeForSeparationBefore() && FDeferredRetire->Data().SeparationStartBenefitStart() != 0);
  if (!runs || FBenefitStartDate <= 0 || FBenefitStartDate > person->RetireDate()) return;
  struct TPreRunScope {
    bool& Flag;
    explicit TPreRunScope(bool& aFlag) : Flag(aFlag) { Flag = true; }
    ~TPreRunScope() { Flag = false; }
  } preRun(FPreRun);
  for (TDateTime date = LastDayOfMonth(FBenefitStartDate); date <= person->RetireDate() + 0.5;
       date = NextMonthLastDay(date)) {
    TRetireMonthPersonInfo month;
    month.Person = person;
    month.Date = date;
    month.Year = YearOf(date);
    month.Month = MonthOf(date);
    month.PersonAge = CalculateAge(person->DOB(), date);
    double taxable = 1;
    RequestFunds(month, taxable);
  }
}

// ---- option income over given lifetimes ----

// Everything a valuation moves is put back on every way out: the active
// option, the reduction switch and the person's life expectancy settings.
class TDBAccount::TLifetimeValuation {
public:
  TLifetimeValuation(TDBAccount& aAct, TRetirePersonBase& aPerson)
      : FAct(aAct), FPerson(aPerson), FActive(aAct.FActiveOptionIdx), FMethod(aPerson.RetireLifeExpectMethod()),
        FAgeData(aPerson.RetireLifeExpectAgeData()) {}
  TLifetimeValuation(const TLifetimeValuation&) = delete;
  TLifetimeValuation& operator=(const TLifetimeValuation&) = delete;
  ~TLifetimeValuation() {
    FPerson.SetRetireLifeExpectMethod(FMethod);
    if (FMethod == lemAge) FPerson.SetRetireLifeExpectAgeData(FAgeData);
    FAct.FActiveOptionIdx = FActive;
    FAct.ReductionSwitch = true;
    FAct.Changed();
  }

  // The account brought up to date for the first option without the
  // reduction, then the person's own life expectancy moved to the month of
  // aClientLifeDate (every option after that is valued at the same one).
  void MoveLifeExpectancy(int aFirstOptionIdx, TDateTime aClientLifeDate) {
    FAct.ReductionSwitch = false;
    FAct.FActiveOptionIdx = aFirstOptionIdx;
    FAct.CheckCalc();
    TRetirePersonBase& person = FPerson;
    person.SetRetireLifeExpectMethod(lemAge);
    person.SetRetireLifeExpectAgeData(CalculateAge(person.DOB(), aClientLifeDate));
    for (int unchanged = 0; unchanged < 21 && person.RetireLifeExpectDate() < aClientLifeDate;) {
      const TDateTime before = person.RetireLifeExpectDate();
      person.IncLifeExpectDate();
      unchanged = person.RetireLifeExpectDate() == before ? unchanged + 1 : 0;
    }
    for (int unchanged = 0; unchanged < 21 && person.RetireLifeExpectDate() > aClientLifeDate;) {
      const TDateTime before = person.RetireLifeExpectDate();
      person.DecLifeExpectDate();
      unchanged = person.RetireLifeExpectDate() == before ? unchanged + 1 : 0;
    }
  }

  // One option's payments over the given lifetimes, month by month, each
  // handed to aMonth with its date, days, leap flag, ages and income.
  template <class TMonthSink>
  static void Payments(TDBAccount& aAct, int aOptionIdx, TDateTime aClientLifeDate, TDateTime aSpouseLifeDate,
                       TMonthSink&& aMonth) {
    TRetirePersonBase* person = aAct.Person();
    // The calculation starts the payments from the active option's value.
    aAct.FActiveOptionIdx = aOptionIdx;
    aAct.OptionMonthlyValues(aOptionIdx).Clear();
    aAct.Changed();
    aAct.CheckCalc();
    aAct.FActiveOptionIdx = aOptionIdx;
    aAct.OptionMonthlyValues(aAct.ActiveIndexInRange()).Clear();

    const TDateTime start = aAct.StoredDistStartDate();
    const bool atRetirement = SameDay(start, person->RetireDate());
    double clientAge = atRetirement ? person->RetireAgeDbl() : CalculateAge(person->DOB(), start);
    double spouseAge = atRetirement ? person->RetireSpouseAge()
                                    : (person->SpousesDOBValid() ? CalculateAge(person->SpousesDOB(), start) : 0);
    const TDateTime last = std::max(aClientLifeDate, aSpouseLifeDate);
    TDateTime previous = start;
    // The months after the first are month ends; the year, month and the
    // month's first day are carried along rather than worked out from each
    // date again (a new year is encoded, which refuses a year past 9999).
    int year = 0, monthNo = 0, day = 0;
    DecodeDate(start, year, monthNo, day);
    bool leap = IsLeapYear(year);
    TDateTime monthStart = EncodeDate(year, monthNo, 1);
    // RequestFunds reads the record only: the fields set below are all that
    // differ from month to month.
    TRetireMonthPersonInfo month;
    month.Person = person;
    for (TDateTime date = start; date <= last + 0.5;) {
      const int days = static_cast<int>(std::trunc(date) - std::trunc(previous));
      clientAge += days / (leap ? 366.0 : 365.0);
      spouseAge += days / (leap ? 366.0 : 365.0);
      month.Date = date;
      month.Year = year;
      month.Month = monthNo;
      month.LeapYear = leap;
      month.PersonAge = clientAge;
      month.SpouseAge = spouseAge;
      const bool client = aClientLifeDate >= monthStart;
      const bool spouse = aSpouseLifeDate >= monthStart;
      month.LivingStatus = client && spouse ? rlsBothAlive : client ? rlsClientAlone : rlsSpouseAlone;
      double taxable = 1;
      const Currency income = aAct.RequestFunds(month, taxable);
      aMonth(date, days, leap, clientAge, spouseAge, income);
      previous = date;
      if (++monthNo > 12) {
        monthNo = 1;
        ++year;
        leap = IsLeapYear(year);
        monthStart = EncodeDate(year, 1, 1);
      } else {
        monthStart += DaysInCheckedMonth(monthNo - 1, leap);
      }
      date = monthStart + (DaysInCheckedMonth(monthNo, leap) - 1);
    }
  }

private:
  TDBAccount& FAct;
  TRetirePersonBase& FPerson;
  int FActive;
  TLifeExpectMethod FMethod;
  double FAgeData;
};

void TDBAccount::MonthlyIncomeOverLifetimes(int aOptionIdx, TDateTime aClientLifeDate, TDateTime aSpouseLifeDate,
                                            TPensionMonthlyValuesList& aMonthlyValues) {
  TLifetimeValuation::Payments(*this, aOptionIdx, aClientLifeDate, aSpouseLifeDate,
                               [&](TDateTime aDate, int aDays, bool aLeap, double aClientAge, double aSpouseAge,
                                   Currency aIncome) {
                                 aMonthlyValues.Add(aDate, aDays, aLeap, aClientAge, aSpouseAge, aIncome);
                               });
}

void TDBAccount::GetMonthlyIncome(int aOptionIdx, TDateTime aClientLifeDate, TDateTime aSpouseLifeDate,
                                  TPensionMonthlyValuesList& aMonthlyValues) {
  aMonthlyValues.Clear();
  TRetirePersonBase* person = Person();
  if (!person) return;
  TLifetimeValuation valuation(*this, *person);
  valuation.MoveLifeExpectancy(aOptionIdx, aClientLifeDate);
  MonthlyIncomeOverLifetimes(aOptionIdx, aClientLifeDate, aSpouseLifeDate, aMonthlyValues);
}

Currency TDBAccount::GetLifetimeIncome(int aOptionIdx) {
  TRetirePersonBase* person = Person();
  if (!person) return Currency();
  const TDateTime client = person->RetireLifeExpectDate();
  TRetirePersonBase* spouse = person->HasSpouse() ? person->Spouse() : nullptr;
  const TDateTime spouseDate = spouse ? spouse->RetireLifeExpectDate() : client;
  TPensionMonthlyValuesList list;
  GetMonthlyIncome(aOptionIdx, client, spouseDate, list);
  return list.TotalIncome();
}

Currency TDBAccount::GetClientIncomeThroughDate(int aOptionIdx, TDateTime aLifeExpectDate) {
  TPensionMonthlyValuesList list;
  GetMonthlyIncome(aOptionIdx, aLifeExpectDate, aLifeExpectDate, list);
  return list.IncomeThroughDate(aLifeExpectDate);
}

std::vector<Currency> TDBAccount::GetClientIncomesThroughDate(const std::vector<int>& aOptionIdxs,
                                                              TDateTime aLifeExpectDate) {
  std::vector<Currency> incomes(aOptionIdxs.size());
  TRetirePersonBase* person = Person();
  if (!person || aOptionIdxs.empty()) return incomes;
  // Each option recalculates the account at the moved life expectancy, so
  // moving it once serves them all; each move and each put-back would make
  // every account of the person stale.
  TLifetimeValuation valuation(*this, *person);
  valuation.MoveLifeExpectancy(aOptionIdxs.front(), aLifeExpectDate);
  // Only the income through the date is wanted: it is summed as the months
  // come, in their order, without keeping the months.
  for (std::size_t i = 0; i < aOptionIdxs.size(); ++i) {
    Currency total;
    bool through = true;
    TLifetimeValuation::Payments(*this, aOptionIdxs[i], aLifeExpectDate, aLifeExpectDate,
                                 [&](TDateTime aDate, int, bool, double, double, Currency aIncome) {
                                   if (through && aDate > aLifeExpectDate) through = false;
                                   if (through) total += aIncome;
                                 });
    incomes[i] = total;
  }
  return incomes;
}

// ---- notes ----

void TDBAccount::UpdateNotations() {
  TPensionAccount::UpdateNotations();
  TRetirePersonBase* person = Person();
  const TDBActBaseOption* active = ActiveOption();
  if (!person || !FDBPlan || !active) return;
  if (active->SpousePercent() <= 0) {
    const TDBPlanPrimaryOption& primary = FDBPlan->PrimaryOption();
    if (primary.SpouseBenefitLoss() == 0)
      Notations().AddNotation(kSurvivorLossNotation,
                              "Important Information: When electing a retirement option with no survivor benefit, "
                              "the survivor may lose benefits if the participant dies first. Consult the plan "
                              "document for more information.");
    else if (primary.SpouseBenefitLoss() == 2) {
      std::string text;
      for (const std::string& line : primary.SpouseBenefitLossNotes()) text += (text.empty() ? "" : "\n") + line;
      Notations().AddNotation(kSurvivorLossNotation, text);
    }
  }
  const auto monthText = [](TDateTime aDate) { return FormatDateTime("mmmm, yyyy", aDate); };
  const std::string plan = FDBPlan->PlanShortName();
  if (FDeferredRetire->Data().Election() == 1 && !SameDay(FDeferredRetire->SeparationDate(), person->RetireDate())) {
    Notations().AddNotation(kBenefitStartNotation,
                            Format("The participant separates from service from %s in %s, but the monthly income "
                                   "from does not start until %s.",
                                   {plan, monthText(FDeferredRetire->SeparationDate()),
                                    monthText(StoredDistStartDate() + 1)}));
  } else if (FBenefitStartDate > person->RetireDate() && FBenefitStartDate < person->RetireLifeExpectDate()) {
    Notations().AddNotation(kBenefitStartNotation, Format("The monthly income from %s begins in %s.",
                                                          {plan, monthText(FBenefitStartDate)}));
  }
}

}  // namespace kivu
