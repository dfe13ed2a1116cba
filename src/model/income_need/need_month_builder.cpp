#include "model/income_need/need_month_builder.h"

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

void BuildIncomeNeedMonths(const TNeedTimeline& aTimeline, TRetireIncomeNeedList& aMonths) {
  if (aMonths.ItemClassName().empty()) return;
  const std::vector<TDateTime>& dates = aMonths.MonthDates(aTimeline.FirstRetireDate, aTimeline.LastLifeExpectDate);
  if (dates.empty()) return;
  const int dateCount = static_cast<int>(dates.size());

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
  int runStart = 0;
  int runYear = 0;
  for (int i = 0; i < dateCount; ++i) {
    const TDateTime d = dates[i];
    TRetireIncomeNeed& month =
        *aMonths.AddMonthRecord(i, aTimeline.RetirementStatus(d),
                                NeedIncomeTimePeriod(aTimeline.HasSpouse, aTimeline.BothRetiredDate,
                                                     aTimeline.FirstLifeExpectDate, d));
    if (indexAsAdded) {
      if (i == 0) {
        runYear = month.Year();
      } else if (month.Year() > runYear) {
        aMonths.AddAnnualIndex(runYear, runStart, i - 1);
        runStart = i;
        runYear = month.Year();
      }
    }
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

    for (int p = 0; p < personCount; ++p) {
      const auto cs = static_cast<TClientSpouse>(p);
      const TNeedPersonDates& person = aTimeline.Persons[p];
      run[p].Age += f;
      month.SetLivingStatus(cs, aTimeline.HasSpouse
                                    ? CalcNeedLivingStatus(cs, run[csClient].Alive, run[csSpouse].Alive)
                                    : rlsBothAlive);
      month.SetAlive(cs, run[p].Alive);
      month.SetEOYAge(cs, run[p].EOYAge);
      month.SetEOYDate(yearEnd);
      if (person.RetireDate <= d) {
        month.SetAge(cs, run[p].Age);
        month.SetRMDRequired(cs, run[p].RMDAge);
        if (person.RetireDate < d) {
          ++run[p].MonthsRetired;
          month.SetYearsRetired(cs, run[p].MonthsRetired / 12.0);
        }
      }
    }
    if (i == dateCount - 1 && aTimeline.DesireLifeExpectBalance > 0)
      month.CustomExpenses().Add(CUSTOM_EXPENSE_LIFE_EXPECT_BALANCE_ID, cettNotTaxed,
                                 Currency(aTimeline.DesireLifeExpectBalance));
  }
  if (indexAsAdded) aMonths.AddAnnualIndex(runYear, runStart, dateCount - 1);
  else aMonths.UpdateAnnualIndexes();
}

}  // namespace kivu
