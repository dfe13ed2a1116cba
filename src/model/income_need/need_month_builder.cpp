#include "model/income_need/need_month_builder.h"

#include <atomic>
#include <utility>

#include "model/accounts/account_rule_links.h"
#include "model/income_need/custom_expense_items.h"
#include "model/income_need/income_need_list.h"
#include "shared/date_routines.h"

namespace kivu {

TRetirementStatusSet TNeedTimeline::RetirementStatus(TDateTime aDate) const {
  if (!HouseholdHasSpouse) return TRetirementStatusSet{csClient};
  TRetirementStatusSet result;
  if (Persons[csClient].RetireDate <= aDate) result.Include(csClient);
  if (Persons[csSpouse].RetireDate <= aDate) result.Include(csSpouse);
  return result;
}

TRetireLivingStatus CalcNeedLivingStatus(TClientSpouse aPerson, bool aClientAlive, bool aSpouseAlive) {
  if (aClientAlive && aSpouseAlive) return rlsBothAlive;
  if (aPerson == csClient) return aClientAlive ? rlsClientAlone : rlsSpouseAlone;
  return aClientAlive ? rlsSpouseAlone : rlsClientAlone;
}

TIncomeTimePeriods NeedIncomeTimePeriod(bool aHasSpouse, TDateTime aBothRetiredDate, TDateTime aFirstLifeExpectDate,
                                        TDateTime aDate) {
  if (!aHasSpouse) return itpBothRetired;
  if (aDate <= aBothRetiredDate) return itpFirstRetired;
  if (aDate > aFirstLifeExpectDate) return itpSurvivor;
  return itpBothRetired;
}

namespace {

// What the builder works out for one month besides its date and days.
struct TNeedMonthStates {
  struct TPerson {
    TRetireLivingStatus Living = rlsBothAlive;
    bool Alive = false;
    // Retired on or before the month's date: the age and distribution
    // state are set.
    bool Retired = false;
    bool RMDRequired = false;
    // Retired before the month's date: the years retired are set.
    bool RetiredBefore = false;
    double EOYAge = 0;
    double Age = 0;
    double YearsRetired = 0;
  };
  TRetirementStatusSet RetireStatus;
  TIncomeTimePeriods IncomeStatus = itpFirstRetired;
  TDateTime EOYDate = 0;
  TPerPerson<TPerson> Persons{};
};

// Each year's run of records noted as the records come, as
// UpdateAnnualIndexes would find them; a build that keeps its months keeps
// the runs with them (aKept).
class TYearRuns {
public:
  explicit TYearRuns(std::vector<TKeptNeedMonths::TYearRun>* aKept = nullptr) : FKept(aKept) {
    if (FKept) FKept->clear();
  }
  void Note(TRetireIncomeNeedList& aMonths, int aIndex, int aYear) {
    if (aIndex == 0) {
      FYear = aYear;
    } else if (aYear > FYear) {
      Add(aMonths, aIndex - 1);
      FStart = aIndex;
      FYear = aYear;
    }
  }
  void Close(TRetireIncomeNeedList& aMonths, int aLastIndex) { Add(aMonths, aLastIndex); }

private:
  void Add(TRetireIncomeNeedList& aMonths, int aEnd) {
    aMonths.AddAnnualIndex(FYear, FStart, aEnd);
    if (FKept) FKept->push_back({FYear, FStart, aEnd});
  }

  std::vector<TKeptNeedMonths::TYearRun>* FKept;
  int FStart = 0;
  int FYear = 0;
};

inline void WriteStates(TRetireIncomeNeed& aMonth, const TNeedMonthStates& aStates, int aPersonCount) {
  aMonth.SetEOYDate(aStates.EOYDate);
  for (int p = 0; p < aPersonCount; ++p) {
    const auto cs = static_cast<TClientSpouse>(p);
    const TNeedMonthStates::TPerson& person = aStates.Persons[p];
    aMonth.SetLivingStatus(cs, person.Living);
    aMonth.SetAlive(cs, person.Alive);
    aMonth.SetEOYAge(cs, person.EOYAge);
    if (person.Retired) {
      aMonth.SetAge(cs, person.Age);
      aMonth.SetRMDRequired(cs, person.RMDRequired);
    }
    if (person.RetiredBefore) aMonth.SetYearsRetired(cs, person.YearsRetired);
  }
}

// Shared by the threads: a number is never given twice.
std::uint64_t NewKeptStamp() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

// The kept states written into the records, as the build below would
// write them.
void BuildKeptMonths(const TNeedTimeline& aTimeline, const TKeptNeedMonths& aKept, TRetireIncomeNeedList& aMonths) {
  const int dateCount = static_cast<int>(aKept.Months.size());
  aMonths.ClearAnnualIndexes();
  const TNeedRecordStates* const kept = aKept.Months.data();
  // The records of the last build are mostly there to be made new in one
  // walk, the year index and first retired dates taken as that build
  // found them; else they are added one by one.
  const bool aside = aMonths.AddMonthRecordsAside(
      [kept](int aIndex) -> const TNeedRecordStates& { return kept[aIndex]; }, aKept.FirstRetired, aKept.Stamp);
  if (aside) {
    for (const TKeptNeedMonths::TYearRun& run : aKept.YearRuns) aMonths.AddAnnualIndex(run.Year, run.Start, run.End);
  } else {
    TYearRuns runs;
    for (int i = 0; i < dateCount; ++i) {
      const TNeedRecordStates& states = kept[i];
      TRetireIncomeNeed& month = *aMonths.AddMonthRecord(i, states.RetireStatus, states.IncomeStatus);
      runs.Note(aMonths, i, month.Year());
      month.SetStates(states);
    }
    runs.Close(aMonths, dateCount - 1);
  }
  if (aTimeline.DesireLifeExpectBalance > 0)
    aMonths.Record(dateCount - 1)->CustomExpenses().Add(CUSTOM_EXPENSE_LIFE_EXPECT_BALANCE_ID, cettNotTaxed,
                                                        Currency(aTimeline.DesireLifeExpectBalance));
}

}  // namespace

void BuildIncomeNeedMonths(const TNeedTimeline& aTimeline, TRetireIncomeNeedList& aMonths) {
  if (aMonths.ItemClassName().empty()) return;
  const std::vector<TDateTime>& dates = aMonths.MonthDates(aTimeline.FirstRetireDate, aTimeline.LastLifeExpectDate);
  if (dates.empty()) return;
  const int dateCount = static_cast<int>(dates.size());
  // Into an empty list the months depend on the timeline alone (their
  // dates come from it too): the states of the last such build are taken
  // while it is the same.
  TKeptNeedMonths& kept = aMonths.KeptNeedMonths();
  if (aMonths.IsEmpty() && kept.Valid && kept.Timeline == aTimeline &&
      kept.Months.size() == static_cast<size_t>(dateCount)) {
    BuildKeptMonths(aTimeline, kept, aMonths);
    return;
  }

  const int personCount = aTimeline.HasSpouse ? 2 : 1;
  struct TRunning {
    double Age;
    double EOYAge;
    int MonthsRetired = 0;
    bool Alive = false;
    // Whether the year's end age is a distribution age: it changes only
    // with the year, so it is asked once a year.
    bool RMDAge = false;
  };
  TPerPerson<TRunning> run{};
  const TDateTime first = dates[0];
  for (int p = 0; p < personCount; ++p) {
    const TNeedPersonDates& person = aTimeline.Persons[p];
    run[p].Age = CalculateAge(person.DOB, first);
    run[p].EOYAge = YearFracToDateYearEnd(person.DOB, first);
    run[p].RMDAge = IsRMDAge(person.BirthYear, run[p].EOYAge);
  }
  int currentYear = YearOf(first);
  TDateTime yearEnd = EncodeDate(currentYear, 12, 31);

  if (aMonths.Count() > dateCount) aMonths.Truncate(dateCount);
  // Into an empty list, each year's run of records is noted as they come
  // (as UpdateAnnualIndexes would find them).
  const bool indexAsAdded = aMonths.IsEmpty();
  if (indexAsAdded) aMonths.ClearAnnualIndexes();
  // Kept only from a build into an empty list, whose months nothing else shapes.
  kept.Valid = false;
  kept.Stamp = 0;
  kept.Months.clear();
  kept.FirstRetired = {-1, -1};
  TYearRuns runs(indexAsAdded ? &kept.YearRuns : nullptr);
  for (int i = 0; i < dateCount; ++i) {
    const TDateTime d = dates[i];
    TRetireIncomeNeed& month =
        *aMonths.AddMonthRecord(i, aTimeline.RetirementStatus(d),
                                NeedIncomeTimePeriod(aTimeline.HasSpouse, aTimeline.BothRetiredDate,
                                                     aTimeline.FirstLifeExpectDate, d));
    if (indexAsAdded) runs.Note(aMonths, i, month.Year());
    if (month.Year() != currentYear) {
      currentYear = month.Year();
      for (int p = 0; p < personCount; ++p) {
        run[p].EOYAge += 1;
        run[p].RMDAge = IsRMDAge(aTimeline.Persons[p].BirthYear, run[p].EOYAge);
      }
      yearEnd = EncodeDate(currentYear, 12, 31);
    }
    const double f = i == 0 ? 0.0 : month.Days() / (month.LeapYear() ? 366.0 : 365.0);
    for (int p = 0; p < personCount; ++p) run[p].Alive = aTimeline.Persons[p].LifeExpectDate >= d;

    TNeedMonthStates states;
    states.RetireStatus = month.RetireStatus();
    states.IncomeStatus = month.IncomeStatus();
    states.EOYDate = yearEnd;
    for (int p = 0; p < personCount; ++p) {
      const auto cs = static_cast<TClientSpouse>(p);
      const TNeedPersonDates& person = aTimeline.Persons[p];
      TNeedMonthStates::TPerson& state = states.Persons[p];
      run[p].Age += f;
      state.Living = aTimeline.HasSpouse ? CalcNeedLivingStatus(cs, run[csClient].Alive, run[csSpouse].Alive)
                                         : rlsBothAlive;
      state.Alive = run[p].Alive;
      state.EOYAge = run[p].EOYAge;
      if (person.RetireDate <= d) {
        state.Retired = true;
        state.Age = run[p].Age;
        state.RMDRequired = run[p].RMDAge;
        if (person.RetireDate < d) {
          ++run[p].MonthsRetired;
          state.RetiredBefore = true;
          state.YearsRetired = run[p].MonthsRetired / 12.0;
        }
      }
    }
    WriteStates(month, states, personCount);
    if (indexAsAdded) {
      for (int p = 0; p < 2; ++p)
        if (kept.FirstRetired[p] < 0 && states.RetireStatus.Contains(static_cast<TClientSpouse>(p)))
          kept.FirstRetired[p] = i;
      // The record was made new before the states were written, so its
      // states are what writing them into any record made new leaves.
      kept.Months.push_back(month.States());
    }
    if (i == dateCount - 1 && aTimeline.DesireLifeExpectBalance > 0)
      month.CustomExpenses().Add(CUSTOM_EXPENSE_LIFE_EXPECT_BALANCE_ID, cettNotTaxed,
                                 Currency(aTimeline.DesireLifeExpectBalance));
  }
  if (indexAsAdded) {
    runs.Close(aMonths, dateCount - 1);
    kept.Timeline = aTimeline;
    kept.Valid = true;
    kept.Stamp = NewKeptStamp();
  } else {
    aMonths.UpdateAnnualIndexes();
  }
}

}  // namespace kivu
