#include "model/accum/cash_calc_retire_balance.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/account_rule_links.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accum/accum_last_data.h"
#include "model/accum/act_accumulators.h"
#include "model/accum/base_act_accumulator.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/employment/employment_history.h"
#include "model/income/person_income_history.h"
#include "model/income/person_paychecks.h"
#include "model/person/retire_person_base.h"
#include "model/social_security/ss_year_consts.h"
#include "shared/date_routines.h"
#include "shared/datetime_list.h"
#include "shared/integer_list.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

int Today() { return static_cast<int>(Trunc(Date())); }

// aValue times aFactor, rounded once to cents.
Currency CentsOf(Currency aValue, double aFactor) { return Currency(MoneyRound(aValue.ToDouble() * aFactor)); }

// The date's parts, leap-year flag and quarter.
void SetDateParts(TAccumDate& aEntry, TDateTime aDate) {
  int y = 0, m = 0, d = 0;
  DecodeDate(aDate, y, m, d);
  aEntry.Date = aDate;
  aEntry.Year = static_cast<std::uint16_t>(y);
  aEntry.Month = static_cast<std::uint16_t>(m);
  aEntry.DayOfMonth = static_cast<std::uint16_t>(d);
  aEntry.IsLeapYear = IsLeapYear(y);
  aEntry.Quarter = (m + 2) / 3;
}

// The next date's parts and the year-end flag that follows from it.
void SetNextDate(TAccumDate& aEntry, TDateTime aNextDate) {
  int y = 0, m = 0, d = 0;
  DecodeDate(aNextDate, y, m, d);
  aEntry.NextDate = aNextDate;
  aEntry.NextYear = static_cast<std::uint16_t>(y);
  aEntry.NextMonth = static_cast<std::uint16_t>(m);
  aEntry.NextQuarter = static_cast<std::uint16_t>((m + 2) / 3);
  aEntry.LastInYear = aEntry.Year < aEntry.NextYear;
}

}  // namespace

TCashCalcRetireBalance::TCashCalcRetireBalance(TRetireAccount* aParentAct, TAnnualContribInfo* aLimits)
    : FParentAct(aParentAct), FContribLimits(aLimits) {
  if (!FParentAct) throw EKIVUException("A balance calculator needs the account it calculates.");
  FActMgr = FParentAct->ActMgr();
  FDatesGen = std::make_unique<TDateTimeList>();
  FDatesLeap = std::make_unique<TDateTimeList>();
  FRMDCalc = NewAccountRMDCalc();
  FLastData = std::make_unique<TAccumLastData>();
}

TCashCalcRetireBalance::~TCashCalcRetireBalance() = default;

void TCashCalcRetireBalance::Assign(const TCashCalcRetireBalance& aItem) {
  if (&aItem == this) return;
  FDatesGen->Assign(*aItem.FDatesGen);
  FDatesLeap->Assign(*aItem.FDatesLeap);
  FAnnualRMD = aItem.FAnnualRMD;
  FPayPerYear = aItem.FPayPerYear;
  FPayPerYearInverse = aItem.FPayPerYearInverse;
  FEmploymentAge = aItem.FEmploymentAge;
  FAge50Year = aItem.FAge50Year;
  FAge60Year = aItem.FAge60Year;
  FAge63Year = aItem.FAge63Year;
  // The distribution calculator keeps no settings of its own: a fresh one
  // is the copy.
  FRMDCalc = NewAccountRMDCalc();
  FEndDate = aItem.FEndDate;
  FLastData->Assign(*aItem.FLastData);
  FAnnualPercentFee = aItem.FAnnualPercentFee;
  FAnnualPercentFeeUsed = aItem.FAnnualPercentFeeUsed;
  FDates.clear();
  FKeptPaycheckCalendar = false;
  FKeptPerson = nullptr;
}

void TCashCalcRetireBalance::SetPayPerYear(int aValue) {
  if (aValue == FPayPerYear) return;
  FPayPerYear = aValue;
  FPayPerYearInverse = 1.0 / std::max(aValue, 1);
}

void TCashCalcRetireBalance::SetAnnualPercentFee(double aValue) {
  if (!ValuesDiffer(aValue, FAnnualPercentFee)) return;
  FAnnualPercentFee = aValue;
  FAnnualPercentFeeUsed = aValue / 100;
}

// ---- The run ----

void TCashCalcRetireBalance::Calculate(TActAccumulators& aActs) {
  if (!FPerson) throw EKIVUException("The retirement balance of " + FParentAct->Name() + " needs its person.");
  const TDateTime balanceDate = FDates.empty() ? aActs.BalanceDate() : FDates.front().Date;
  aActs.InitializeAll(balanceDate);
  FEmploymentAge = CalculateAge(FPerson->DOE(), FPerson->DOB());
  FAge50Year = FPerson->BirthYear() + 50;
  FAge60Year = FPerson->BirthYear() + 60;
  FAge63Year = FPerson->BirthYear() + 63;
  UpdateCalendar(aActs);
  FAnnualRMD = Currency();
  aActs.RunPeriods(FDates, [this](int aYear) { PrepareYear(aYear); });
  aActs.FinalizeAll(FPayPerYear);
}

void TCashCalcRetireBalance::PrepareYear(int aYear) {
  if (!FContribLimits) return;
  // The year of required distributions follows the distribution rules'
  // beginning age for the person's birth year (70½, 72, 73 or 75), asked at
  // the age the person reaches by the end of the year.
  const bool rmdYear = IsRMDAge(FPerson->BirthYear(), FPerson->EOYAge(aYear));
  FContribLimits->UpdateLimitsForYear(aYear, FPerson->BirthYear(), true, aYear >= FAge50Year,
                                      aYear >= FAge60Year && aYear <= FAge63Year, rmdYear, FPerson->PreRetireCOLA());
}

// ---- Staleness ----

void TCashCalcRetireBalance::UpdateCalendar(TActAccumulators& aActs) {
  FEndDate = FPerson->RetireDate();
  const TCalendarNeeds needs{aActs.MaxYOSRequired(), aActs.SSWBRequired(), aActs.RequiresAge()};
  if (!CalendarStale(aActs, needs)) {
    // Whether the wage base is wanted does not make the calendar stale; the
    // kept calendar gets it (or loses it) in place.
    FillWageBases(needs.SSWB);
    return;
  }
  TPersonPaychecks& paychecks = FPerson->IncomeHistory().Paychecks();
  const TDateTime firstPaycheck = paychecks.NextPaycheckDate(true, Today());
  if (FPerson->PayPerYear() == FPayPerYear && FPerson->RetireDate() >= firstPaycheck) {
    // The accounts make new accumulators for every run, so a kept
    // calendar is stale on their account alone; when it is entry for entry
    // the one a build would give, only the wage base is filled again.
    if (KeptPaycheckCalendarMatches(aActs, needs, paychecks)) FillWageBases(needs.SSWB);
    else BuildPaycheckCalendar(aActs, needs);
  } else {
    BuildGenericCalendar(aActs, needs);
  }
  for (TBaseActAccumulator* a : aActs) a->SetDirty(false);
  StoreLastData(aActs, needs);
  ++FBuildCount;
}

bool TCashCalcRetireBalance::CalendarStale(TActAccumulators& aActs, const TCalendarNeeds& aNeeds) const {
  if (FDates.empty() || aActs.Dirty()) return true;
  return InputsChanged(aActs, aNeeds);
}

bool TCashCalcRetireBalance::KeptPaycheckCalendarMatches(TActAccumulators& aActs, const TCalendarNeeds& aNeeds,
                                                         TPersonPaychecks& aPaychecks) {
  // Years of service are left to a build: their inputs are not all kept.
  if (!FKeptPaycheckCalendar || FKeptPerson != FPerson || FDates.empty() || aNeeds.MaxYOS > 0 ||
      FLastData->FMaxYOSRequired > 0 || InputsChanged(aActs, aNeeds))
    return false;
  const TDateTime start = aActs.InitialDate();
  const int first = aPaychecks.IndexOfNextDate(false, start);
  const int last = aPaychecks.IndexOfPriorDate(true, FEndDate);
  if (first < 0 || last < 0 || last < first) return false;
  const bool endEntry = Trunc(FEndDate) != Trunc(aPaychecks.Items(last)->Date);
  const std::size_t count = static_cast<std::size_t>(last - first + 1) + 1 + (endEntry ? 1 : 0);
  if (FDates.size() != count || FDates.front().Date != start) return false;
  for (int i = first; i <= last; ++i) {
    const TPersonPaycheck& check = *aPaychecks.Items(i);
    const TAccumDate& entry = FDates[static_cast<std::size_t>(i - first + 1)];
    if (entry.Date != check.Date || entry.PaycheckNo != check.CheckNo || entry.Salary != check.Income ||
        !entry.HasDeposit)
      return false;
  }
  const TAccumDate& end = FDates.back();
  if (endEntry && (end.Date != FEndDate || end.HasDeposit)) return false;
  if (last + 1 < aPaychecks.Count()) return end.NextDate == aPaychecks.Items(last + 1)->Date;
  EnsureSchedules(false);
  return end.NextDate == NextScheduleDate(end.Date, end.Month == 12 && end.DayOfMonth == 31);
}

bool TCashCalcRetireBalance::InputsChanged(TActAccumulators& aActs, const TCalendarNeeds& aNeeds) const {
  const TAccumLastData& last = *FLastData;
  TRetirePersonBase& p = *FPerson;
  if (Today() != last.FDate || FPayPerYear != last.FPayPerYear) return true;
  if (CurrencyDiffers(p.PayrollIncome(), last.FPayrollIncome) || CurrencyDiffers(p.AddIncome(), last.FAddIncome) ||
      last.AddIncomeScheduleChanged(p.AddIncomeChecks()))
    return true;
  if (ValuesDiffer(p.Raises(), last.FRaises) || p.RaiseCheckNo() != last.FRaiseCheckNo) return true;
  if (aActs.InitialDate() != last.FInitDate || FEndDate != last.FEndDate) return true;
  if (aNeeds.Age != last.FRequiresAge || (aNeeds.Age && p.DOB() != last.FDOB)) return true;
  if (p.RaiseMethod() != last.FRaiseMethod ||
      (p.RaiseMethod() == prrmWaitUntilDate && p.RaiseStartDate() != last.FRaiseStartDate))
    return true;
  // Whether the wage base is wanted is left out: it is filled either way
  // when asked for and costs nothing to keep.
  if (aNeeds.MaxYOS > 0) {
    if (p.YOSMethod() != last.FYOSMethod || p.PlanHistory().Different(*last.FPlanHistory) || p.DOE() != last.FDOE ||
        p.YOSDate() != last.FYOSDate || ValuesDiffer(p.YOSThroughDate(), last.FYOSThroughDate) ||
        ValuesDiffer(aNeeds.MaxYOS, last.FMaxYOSRequired))
      return true;
  }
  return false;
}

void TCashCalcRetireBalance::StoreLastData(TActAccumulators& aActs, const TCalendarNeeds& aNeeds) {
  TAccumLastData& last = *FLastData;
  TRetirePersonBase& p = *FPerson;
  last.FDate = Today();
  last.FPayPerYear = FPayPerYear;
  last.FPayrollIncome = p.PayrollIncome();
  last.FAddIncome = p.AddIncome();
  last.FRaises = p.Raises();
  last.FRaiseCheckNo = p.RaiseCheckNo();
  last.FInitDate = aActs.InitialDate();
  last.FEndDate = FEndDate;
  last.FDOB = p.DOB();
  last.FRaiseMethod = p.RaiseMethod();
  last.FYOSMethod = p.YOSMethod();
  last.FPlanHistory->Assign(p.PlanHistory());
  last.FYOSThroughDate = p.YOSThroughDate();
  last.FDOE = p.DOE();
  last.FYOSDate = p.YOSDate();
  last.FRaiseStartDate = p.RaiseStartDate();
  last.FMaxYOSRequired = aNeeds.MaxYOS;
  last.FRequiresAge = aNeeds.Age;
  last.AssignAddIncomeSchedule(p.AddIncomeChecks());
}

// ---- Builders ----

void TCashCalcRetireBalance::EnsureSchedules(bool aRebuild) {
  if (!aRebuild && FDatesGen->Count() > 0 && FDatesLeap->Count() > 0) return;
  FDatesGen->CreateGenericYearSchedule(std::max(FPayPerYear, 1), false);
  FDatesLeap->CreateGenericYearSchedule(std::max(FPayPerYear, 1), true);
}

TDateTime TCashCalcRetireBalance::NextScheduleDate(TDateTime aDate, bool aFollowingYear) const {
  const int year = YearOf(aDate) + (aFollowingYear ? 1 : 0);
  return (IsLeapYear(year) ? *FDatesLeap : *FDatesGen).GetNextDate(aDate);
}

double TCashCalcRetireBalance::YOSAt(TDateTime aDate, const TCalendarNeeds& aNeeds, double aLast) const {
  if (aNeeds.MaxYOS <= 0 || aDate <= FPerson->DOE()) return aLast;
  if (aLast >= aNeeds.MaxYOS) return aLast;
  return RoundToDecimals(FPerson->YOSThrough(aDate), 4);
}

void TCashCalcRetireBalance::BuildGenericCalendar(TActAccumulators& aActs, const TCalendarNeeds& aNeeds) {
  TRetirePersonBase& p = *FPerson;
  FKeptPaycheckCalendar = false;
  EnsureSchedules(FLastData->FPayPerYear != FPayPerYear);
  const TDateTime start = aActs.InitialDate();
  const bool startIsYesterday = Trunc(start) == Today() - 1;
  // The person's raise paycheck in this calendar's frequency.
  const int raiseCheck = static_cast<int>(
      std::ceil(static_cast<double>(FPayPerYear) * p.RaiseCheckNo() / std::max(p.PayPerYear(), 1)));
  int check = FPayPerYear == 1 ? 0 : (IsLeapYear(YearOf(start)) ? *FDatesLeap : *FDatesGen).DateNoInYear(start);
  const TDateTime firstRaiseDate = start + (startIsYesterday ? 2 : 1);
  Currency pay = startIsYesterday ? p.PayrollIncome() : p.PaycheckIncomeForDate(start);
  Currency addIncome = p.AddIncome() > Currency() ? p.AddIncome() : Currency();
  const TIntegerList& addChecks = p.AddIncomeChecks();
  const bool scheduledAdd = addIncome > Currency() && !addChecks.IsEmpty();
  if (addIncome > Currency() && !scheduledAdd) pay += addIncome;
  if (scheduledAdd && !startIsYesterday && p.PayrollIncome() > Currency())
    addIncome = CentsOf(addIncome, pay / p.PayrollIncome());

  FDates.clear();
  TAccumDate& first = FDates.emplace_back();
  SetDateParts(first, start);
  first.YOS = YOSAt(start, aNeeds, 0);
  if (aNeeds.Age) first.Age = CalculateAge(start, p.DOB());

  TDateTime date = start;
  while (date < FEndDate) {
    if (++check > FPayPerYear) check = 1;
    const TDateTime next = NextScheduleDate(date, false);
    if (next <= date) break;  // an empty schedule: nothing more can follow
    date = next;
    if (check == raiseCheck && date >= firstRaiseDate && p.RaiseFactor() > 1 && p.AllowRaiseForDate(date)) {
      pay = CentsOf(pay, p.RaiseFactor());
      if (scheduledAdd) addIncome = CentsOf(addIncome, p.RaiseFactor());
    }
    const Currency periodPay = scheduledAdd && addChecks.ValueExists(check) ? pay + addIncome : pay;
    const double lastYOS = FDates.back().YOS;
    TAccumDate& entry = FDates.emplace_back();
    if (date > FEndDate) {
      SetDateParts(entry, FEndDate);
      entry.HasDeposit = false;
    } else {
      SetDateParts(entry, date);
      entry.Salary = periodPay;
      entry.PaycheckNo = check;
      entry.HasDeposit = true;
    }
    entry.YOS = YOSAt(entry.Date, aNeeds, lastYOS);
    if (aNeeds.Age) entry.Age = CalculateAge(entry.Date, p.DOB());
  }
  FinishCalendar(aNeeds, true);
}

void TCashCalcRetireBalance::BuildPaycheckCalendar(TActAccumulators& aActs, const TCalendarNeeds& aNeeds) {
  TRetirePersonBase& p = *FPerson;
  TPersonPaychecks& paychecks = p.IncomeHistory().Paychecks();
  const TDateTime start = aActs.InitialDate();
  const int first = paychecks.IndexOfNextDate(false, start);
  const int last = paychecks.IndexOfPriorDate(true, FEndDate);
  FKeptPaycheckCalendar = false;
  if (first < 0 || last < 0 || last < first) return;

  FDates.clear();
  TAccumDate& opening = FDates.emplace_back();
  SetDateParts(opening, start);
  opening.YOS = YOSAt(start, aNeeds, 0);
  if (aNeeds.Age) opening.Age = CalculateAge(start, p.DOB());
  for (int i = first; i <= last; ++i) {
    const TPersonPaycheck& check = *paychecks.Items(i);
    const double lastYOS = FDates.back().YOS;
    TAccumDate& entry = FDates.emplace_back();
    SetDateParts(entry, check.Date);
    entry.PaycheckNo = check.CheckNo;
    entry.Salary = check.Income;
    entry.HasDeposit = true;
    entry.YOS = YOSAt(entry.Date, aNeeds, lastYOS);
    if (aNeeds.Age) entry.Age = CalculateAge(entry.Date, p.DOB());
  }
  if (Trunc(FEndDate) != Trunc(paychecks.Items(last)->Date)) {
    const double lastYOS = FDates.back().YOS;
    TAccumDate& entry = FDates.emplace_back();
    SetDateParts(entry, FEndDate);
    entry.HasDeposit = false;
    entry.YOS = YOSAt(entry.Date, aNeeds, lastYOS);
    if (aNeeds.Age) entry.Age = CalculateAge(entry.Date, p.DOB());
  }
  FinishCalendar(aNeeds, false);
  // The last entry looks ahead to the paycheck after the last one used; past
  // the end of the projection, to the next date of the generic schedule.
  TAccumDate& end = FDates.back();
  if (last + 1 < paychecks.Count()) {
    SetNextDate(end, paychecks.Items(last + 1)->Date);
  } else {
    EnsureSchedules(false);
    SetNextDate(end, NextScheduleDate(end.Date, end.Month == 12 && end.DayOfMonth == 31));
  }
  FKeptPaycheckCalendar = true;
  FKeptPerson = FPerson;
}

void TCashCalcRetireBalance::FillWageBases(bool aWanted) {
  Currency wageBase;
  for (TAccumDate& e : FDates) {
    if (aWanted && e.FirstInYear) wageBase = GetSSILForYear(e.Year);
    e.SSWB = aWanted ? wageBase : Currency();
  }
}

void TCashCalcRetireBalance::FinishCalendar(const TCalendarNeeds& aNeeds, bool aGeneric) {
  TAccumDate& first = FDates.front();
  first.Number = 1;
  first.FirstInMonth = true;
  first.FirstInYear = true;
  first.Days = 0;
  for (std::size_t k = 1; k < FDates.size(); ++k) {
    TAccumDate& e = FDates[k];
    const TAccumDate& prev = FDates[k - 1];
    e.Number = static_cast<int>(k) + 1;
    e.Days = static_cast<int>(Trunc(e.Date) - Trunc(prev.Date));
    e.FirstInYear = e.Year > prev.Year;
    e.FirstInMonth = aGeneric ? e.FirstInYear || e.Month != prev.Month : e.Month != prev.Month || FPayPerYear == 1;
    e.IsLastDate = false;
  }
  Currency mtd, ytd;
  for (TAccumDate& e : FDates) {
    mtd = e.FirstInMonth ? e.Salary : mtd + e.Salary;
    ytd = e.FirstInYear ? e.Salary : ytd + e.Salary;
    e.MTDSalary = mtd;
    e.YTDSalary = ytd;
  }
  FillWageBases(aNeeds.SSWB);
  for (std::size_t k = 0; k + 1 < FDates.size(); ++k) {
    TAccumDate& e = FDates[k];
    TAccumDate& next = FDates[k + 1];
    SetNextDate(e, next.Date);
    next.PrevDate = e.Date;
    next.PrevAge = e.Age;
  }
  TAccumDate& last = FDates.back();
  last.IsLastDate = true;
  if (aGeneric) SetNextDate(last, NextScheduleDate(last.Date, last.Month == 12 && last.DayOfMonth == 31));
}

}  // namespace kivu
