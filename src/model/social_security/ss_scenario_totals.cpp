// A scenario's totals without its months. A comparison of thousands of
// scenarios reads only each one's lifetime income and first and last months;
// building every month of each is most of the cost of the sweep. Without the
// earnings test and with only file, spousal, survivor and current-benefit
// actions a person's payment stays the same from one change of the actions in
// effect (or of the year's COLA, or the end of life) to the next, so the walk
// goes from change to change, working each run of months out as the month
// engine works out its first month, and sums the months as the month list
// sums them. The months themselves are built when first asked for.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/social_security/ss_month_calendar.h"
#include "model/social_security/ss_scenario.h"
#include "shared/month_boundaries.h"

namespace kivu {

namespace {

// One person's state during the walk; each thread keeps two from scenario
// to scenario.
struct TTotalsPerson {
  TSSPersonScenario* Part = nullptr;
  const TSSPerson* Who = nullptr;
  const TSSMonthCalendar* Calendar = nullptr;
  bool Active = false, TakesPart = false, HasErrors = false;
  TDateTime EndDate = -1, StartDate = -1;
  int NextActionDate = kSSNoNextActionDate;
  // The day InEffect was gathered for; -1: not gathered.
  int GatheredDay = -1;
  std::vector<TSSAction*> InEffect;
  TSSScenarioIncomeTypes Entries;
  std::vector<double> Paid;
  // The growth table of each action paid.
  std::vector<std::pair<const TSSAction*, std::vector<TSSGrowthTable::TYear>*>> Tables;
  // The month's payment while the actions in effect stay the same.
  bool HasEntries = false, PastEnd = false;
  double Value = 0;

  TTotalsPerson() {
    InEffect.reserve(8);
    Entries.Reserve(8);
    Paid.reserve(8);
    Tables.reserve(8);
  }
};

// Whole-dollar amounts below this sum exactly in a double in any order.
constexpr double kExactSumLimit = 4503599627370496.0;  // 2^52

bool WholeBelowLimit(double aValue) {
  return std::fabs(aValue) < kExactSumLimit && aValue == static_cast<double>(static_cast<std::int64_t>(aValue));
}

// Adds aCount months of aValue to aTotal as one after the other would.
double AddMonths(double aTotal, double aValue, int aCount) {
  const double many = aValue * aCount;
  if (WholeBelowLimit(aValue) && WholeBelowLimit(aTotal) && std::fabs(aTotal) + std::fabs(many) < kExactSumLimit)
    return aTotal + many;
  for (int i = 0; i < aCount; ++i) aTotal += aValue;
  return aTotal;
}

// The first day number after aDate (a positive day).
int DayAfter(TDateTime aDate) { return static_cast<int>(aDate) + 1; }

bool MonthEngineAction(TSSActionType aType) {
  return aType != ssaFile && aType != ssaSpousal && aType != ssaSurvivor && aType != ssaCurrBenefits;
}

}  // namespace

bool TSSScenario::TotalsSuffice(TDateTime aStart) const {
  for (TClientSpouse cs : {csClient, csSpouse}) {
    if (cs == csSpouse && !HasSpouse()) continue;
    const TSSActions& actions = GetPerson(cs).Actions();
    for (int i = 0; i < actions.Count(); ++i)
      if (MonthEngineAction(actions.Items(i)->ActionType())) return false;
    // An earnings history is read (and briefly extended) through a working
    // copy only: it goes to the month engine, which makes one.
    const TSSPerson& who = FData->GetPerson(cs);
    if (who.FBenefitMethod == ssbmHistoricalIncome || who.EarningsTestMayApply(aStart, FNow)) return false;
  }
  return true;
}

void TSSScenario::CalculateTotals() {
  if (!FIsDirty1) return;
  TDateTime start;
  int lastYear;
  RunSpan(start, lastYear);
  if (!TotalsSuffice(start)) {
    Calculate();
    return;
  }
  const TDateTime today = DateOf(FNow);
  const double cola = FData->EffectiveCOLA();
  thread_local TTotalsPerson persons[2];
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TTotalsPerson& p = persons[cs == csSpouse ? 1 : 0];
    p.Part = &GetPerson(cs);
    p.Who = &FData->GetPerson(cs);
    p.Part->FMonthlyIncomes.Clear();
    p.Part->FTotals = {};
    p.Active = cs == csClient || HasSpouse();
    p.HasErrors = p.Part->HasErrors(FNow);
    p.Tables.clear();
    p.Calendar = nullptr;
  }
  const bool inError = persons[0].HasErrors || (HasSpouse() && persons[1].HasErrors);
  const int count = HasSpouse() ? 2 : 1;
  if (!inError) {
    for (int i = 0; i < count; ++i) {
      TSSMonthCalendar& calendar = SSThreadCalendar(i == 1 ? csSpouse : csClient);
      calendar.Prepare(persons[i].Who, persons[i].Who->FSSDayOfMonth, today, lastYear);
      persons[i].Calendar = &calendar;
    }
    const TSSMonthCalendar& months = *persons[0].Calendar;
    // The actions in effect. A set gathered earlier still holds while no
    // action date has been reached (the month engine gathers the same set
    // afresh each January).
    auto gather = [&](TTotalsPerson& p, int aMonth) {
      if (!p.TakesPart) return;
      const int day = months[aMonth].Day;
      if (p.GatheredDay >= 0 && p.GatheredDay <= day && p.NextActionDate > day) return;
      p.Part->Actions().GetActionsForDate(months[aMonth].First, p.InEffect, p.NextActionDate);
      p.GatheredDay = day;
    };
    thread_local TSSGrowthTable growth;
    growth.Begin(cola);
    auto grown = [&](TTotalsPerson& p, const TSSAction& a, int aExponent) -> const TSSGrowthTable::TYear& {
      std::vector<TSSGrowthTable::TYear>* table = nullptr;
      for (const auto& [action, t] : p.Tables)
        if (action == &a) table = t;
      if (!table) {
        table = &growth.Table(a.Income());
        p.Tables.emplace_back(&a, table);
      }
      return TSSGrowthTable::Year(*table, a.Income(), aExponent, cola);
    };
    // The month's entries and payment, and each action's first payment.
    auto price = [&](TTotalsPerson& p, int aMonth, int aExponent) {
      // One action in effect: the month's only benefit.
      if (p.InEffect.size() == 1) {
        TSSAction& a = *p.InEffect.front();
        const TSSGrowthTable::TYear& y = grown(p, a, aExponent);
        p.HasEntries = true;
        p.PastEnd = months[aMonth].First > p.EndDate;
        p.Value = p.PastEnd ? 0.0 : y.SolePayment;
        if (a.IncomeFV() == 0) a.SetIncomeFV(p.Value);
        return;
      }
      p.Entries.Clear();
      const TSSAction* prev = nullptr;
      for (TSSAction* a : p.InEffect) {
        SSAddMonthEntry(p.Entries, prev, *a, grown(p, *a, aExponent).Grown);
        prev = a;
      }
      p.HasEntries = p.Entries.Count() > 0;
      if (!p.HasEntries) return;
      p.PastEnd = months[aMonth].First > p.EndDate;
      if (p.Entries.Count() == 1) {
        TSSAction& a = *p.Entries.Items(0).FAction;
        p.Value = p.PastEnd ? 0.0 : grown(p, a, aExponent).SolePayment;
        if (a.IncomeFV() == 0) a.SetIncomeFV(p.Value);
        return;
      }
      SSSplitMonthPayment(p.Entries, p.PastEnd, p.Paid);
      TSSIncomeTypes kinds;
      for (int k = 0; k < p.Entries.Count(); ++k) {
        TSSAction& a = *p.Entries.Items(k).FAction;
        const double paid = p.Paid[static_cast<std::size_t>(k)];
        kinds.Add(a.ActionType(), paid);
        if (a.IncomeFV() == 0) a.SetIncomeFV(paid);
      }
      p.Value = kinds.Total();
    };
    auto book = [](TTotalsPerson& p, int aFirst, int aCount) {
      TSSPersonTotals& t = p.Part->FTotals;
      const TSSMonthStamp& first = (*p.Calendar)[aFirst].Pay;
      const TSSMonthStamp& last = (*p.Calendar)[aFirst + aCount - 1].Pay;
      if (t.Months == 0) {
        t.FirstDate = first.Date;
        t.FirstAge = first.Age;
        t.FirstYear = first.Year;
      }
      t.LastDate = last.Date;
      t.LastYear = last.Year;
      t.Months += aCount;
      t.Income = AddMonths(t.Income, p.Value, aCount);
    };

    const int firstYear = YearOf(start);
    for (int year = firstYear; year <= lastYear; ++year) {
      // The calendar knows the year's bounds: no date to encode.
      const int january = months.IndexOfMonth(year + 1, 1);
      const TDateTime nextYear = months[january].First;
      TDateTime yearLast = -1;
      bool anyone = false;
      TDateTime month = 0;
      for (int i = 0; i < count; ++i) {
        TTotalsPerson& p = persons[i];
        const TSSPerson& who = *p.Who;
        if (year < who.FLifeExpectYear)
          p.EndDate = nextYear - 1;
        else if (year == who.FLifeExpectYear)
          p.EndDate = who.FLifeExpectDate;
        else
          p.EndDate = -1;
        p.StartDate = p.EndDate > 0 ? start : -1;
        const TSSActions& actions = p.Part->Actions();
        const bool tookPart = p.TakesPart && year > firstYear;
        p.TakesPart = p.Active && actions.Count() > 0 && p.EndDate >= actions.First()->Date() && !p.HasErrors;
        p.HasEntries = false;
        if (!p.TakesPart || !tookPart) {
          p.InEffect.clear();
          p.NextActionDate = kSSNoNextActionDate;
          p.GatheredDay = -1;
        }
        yearLast = std::max(yearLast, p.EndDate);
        if (p.TakesPart) {
          month = anyone ? std::min(month, p.StartDate) : p.StartDate;
          anyone = true;
        }
      }
      start = nextYear;
      if (!anyone) continue;
      int m = year == firstYear ? months.IndexOf(FirstDayOfMonth(month)) : months.IndexOfMonth(year, 1);
      bool walk = true;
      for (;;) {
        bool inEffect = false;
        for (int i = 0; i < count; ++i) {
          gather(persons[i], m);
          inEffect = inEffect || !persons[i].InEffect.empty();
        }
        if (inEffect) break;
        ++m;
        if (months[m].First > yearLast) {
          walk = false;
          break;
        }
      }
      if (!walk) continue;
      const int exponent = std::max(0, year - FCurrYear);
      for (int i = 0; i < count; ++i) price(persons[i], m, exponent);
      while (months[m].First <= yearLast) {
        // The run of months up to the next change of anyone's payment: the
        // first day of a month that reaches an action date, passes an end
        // of life or the year's last day.
        int limit = DayAfter(yearLast);
        for (int i = 0; i < count; ++i) {
          const TTotalsPerson& p = persons[i];
          limit = std::min(limit, p.NextActionDate);
          if (p.HasEntries && !p.PastEnd) limit = std::min(limit, DayAfter(p.EndDate));
        }
        // No day of change falls after the next January's first.
        int end = january;
        if (limit < months[january].Day)
          for (end = m + 1; months[end].Day < limit;) ++end;
        for (int i = 0; i < count; ++i)
          if (persons[i].HasEntries) book(persons[i], m, end - m);
        m = end;
        if (months[m].First > yearLast) break;
        for (int i = 0; i < count; ++i)
          if (persons[i].NextActionDate <= months[m].Day) gather(persons[i], m);
        for (int i = 0; i < count; ++i) price(persons[i], m, exponent);
      }
    }
  }
  FIsDirty1 = false;
  FMonthsPending = true;
  if (!inError) FCalcTimeValue = true;
}

}  // namespace kivu
