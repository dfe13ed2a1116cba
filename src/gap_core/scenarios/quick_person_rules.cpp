#include "gap_core/scenarios/quick_person_rules.h"

#include <algorithm>
#include <cmath>

#include "model/life_expectancy/life_expectancy_values.h"
#include "model/person/retire_person_base.h"
#include "shared/date_routines.h"
#include "shared/month_boundaries.h"

namespace kivu {

namespace {

int DayOfDate(TDateTime aDate) { return static_cast<int>(std::floor(aDate)); }

}  // namespace

TPersonSliderRange RetireAgeRange(TRetirePersonBase& aPerson) {
  const TDateTime dob = aPerson.DOB();
  const double age = aPerson.CurrentAge();
  TPersonSliderRange r;
  r.MinDate = LastDayOfMonthInt(CalculateDateEOM(dob, std::max(age, 40.0)));
  const int maxDate = LastDayOfMonthInt(IncMonth(CalculateDateEOM(dob, std::max(age, 85.0)), 11));
  r.MaxPosition = CountMonthsBetween(r.MinDate, maxDate);
  r.Position = std::clamp(CountMonthsBetween(r.MinDate, aPerson.RetireDate()), 1, std::max(1, r.MaxPosition));
  return r;
}

TPersonSliderRange LifeExpectRange(TRetirePersonBase& aPerson) {
  const TDateTime dob = aPerson.DOB();
  TPersonSliderRange r;
  r.MinDate = LastDayOfMonthInt(std::max(aPerson.RetireDate(), CalculateDate(dob, 60)));
  const int maxDate = LastDayOfMonthInt(CalculateDate(dob, 120));
  r.MaxPosition = CountMonthsBetween(r.MinDate, maxDate);
  r.Position =
      std::clamp(CountMonthsBetween(r.MinDate, aPerson.RetireLifeExpectDate()), 1, std::max(1, r.MaxPosition));
  return r;
}

TDateTime RetireDateAtPosition(int aMinDate, int aPosition) { return LastDayOfMonth(IncMonth(aMinDate, aPosition)); }

TDateTime LifeExpectDateAtPosition(int aMinDate, TDateTime aRetireDate, int aPosition) {
  const TDateTime atPosition = IncMonth(aMinDate + 1, aPosition) - 1;
  const TDateTime afterRetire = IncMonth(DayOfDate(aRetireDate) + 1, 1) - 1;
  return std::max(atPosition, afterRetire);
}

bool ApplyRetireDate(TRetirePersonBase& aPerson, TDateTime aDate) {
  const int age = WholeYearsBetween(aPerson.DOB(), aDate);
  const int month = MonthOf(aDate);
  if (aPerson.RetireAgeInt() == age && aPerson.RetireMonth() == month) return false;
  aPerson.SetRetireAgeInt(age);
  aPerson.SetRetireMonth(month);
  return true;
}

bool ApplyLifeExpectDate(TRetirePersonBase& aPerson, TDateTime aDate) {
  if (DayOfDate(aDate) == DayOfDate(aPerson.RetireLifeExpectDate())) return false;
  const TDateTime dob = aPerson.DOB();
  switch (aPerson.RetireLifeExpectMethod()) {
    case lemIRSTablesPlusYears: {
      const TDateTime base =
          LastDayOfMonth(CalculateDate(dob, aPerson.RetireAgeDbl() + aPerson.RetireLifeExpectIRSTableValue()));
      const int day = DayOfDate(aDate);
      const int baseDay = DayOfDate(base);
      aPerson.SetRetireLifeExpectAddYears(day > baseDay   ? CalculateAge(base, aDate)
                                          : day < baseDay ? -CalculateAge(aDate, base)
                                                          : 0);
      break;
    }
    case lemPercentile:
      aPerson.SetRetireLifeExpectProb(
          TLifeExpectancyValues::GetProbabilityOfLifeExpect(aPerson.RetireAgeDbl(), CalculateAge(dob, aDate)) * 100);
      break;
    case lemIRSTables:
    case lemAge:
      if (aPerson.RetireLifeExpectMethod() != lemAge) aPerson.SetRetireLifeExpectMethod(lemAge);
      aPerson.SetRetireLifeExpectAgeData(CalculateAge(dob, aDate));
      break;
  }
  return true;
}

TGapQuickChangeDataSet ApplyPersonSliders(TRetirePersonBase& aPerson, TGQCPersonDataTypeSet aMoved,
                                          int aRetireMinDate, int aRetirePosition, int aLifeMinDate,
                                          int aLifePosition) {
  TGapQuickChangeDataSet changed;
  if (aMoved.Contains(gqcpdtRetireAge) && ApplyRetireDate(aPerson, RetireDateAtPosition(aRetireMinDate, aRetirePosition)))
    changed.Include(gqcdRetireAge);
  if (aMoved.Contains(gqcpdtLifeExpect) &&
      ApplyLifeExpectDate(aPerson, LifeExpectDateAtPosition(aLifeMinDate, aPerson.RetireDate(), aLifePosition)))
    changed.Include(gqcdLifeExpect);
  return changed;
}

}  // namespace kivu
