#include "pension/tsp_accounts/year_pay_dates.h"

#include "shared/datetime_list.h"

namespace kivu {

namespace {

// The entry's date in aYear, with the schedule's February rule: month-end
// schedules built in a common year pay on 29 February in a leap year.
TDateTime ProjectEntry(const TDateTimeClass& aEntry, int aYear, int aPaysPerYear, bool aFebruaryRule) {
  const TDateTime date = aEntry.DateForYear(aYear);
  if (aFebruaryRule && (aPaysPerYear == 12 || aPaysPerYear == 6) && IsLeapYear(aYear) && aEntry.Month() == 2 &&
      aEntry.Day() == 28)
    return date + 1;
  return date;
}

}  // namespace

TYearPayDates::TYearPayDates(const TDateTimeList& aSchedule) : FSchedule(aSchedule) {}

void TYearPayDates::Project(int aYear) {
  FYear = aYear;
  FDates.clear();
  FDates.reserve(static_cast<std::size_t>(FSchedule.Count()));
  for (const TDateTimeClass* entry : FSchedule)
    FDates.push_back({ProjectEntry(*entry, aYear, FSchedule.PaysPerYear(), true), entry->NumInYear()});
  const TDateTimeClass& first = *FSchedule.Items(0);
  FNextYearFirst = {ProjectEntry(first, aYear + 1, FSchedule.PaysPerYear(), true), first.NumInYear()};
}

TDateTime TYearPayDates::Next(TDateTime aDate, int& aNumInYear) {
  // An empty or a dated (not generic) list is left to the list itself.
  if (FSchedule.IsEmpty() || !FSchedule.IsGenericYear()) return FSchedule.GetNextDate(aDate, aNumInYear);
  const int year = YearOf(aDate);
  if (year != FYear || FDates.empty()) Project(year);
  for (const TPayDate& d : FDates)
    if (d.Date > aDate) {
      aNumInYear = d.NumInYear;
      return d.Date;
    }
  aNumInYear = FNextYearFirst.NumInYear;
  return FNextYearFirst.Date;
}

}  // namespace kivu
