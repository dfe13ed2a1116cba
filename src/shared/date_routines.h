#pragma once
// Ages, spans between dates and dates a number of years away. Ages and year
// spans use the 30/360 day count; every routine works on the calendar date of
// its arguments unless a comment says the time of day is kept. An impossible
// calendar date raises EConvertError.
#include <cstdint>

#include "shared/month_boundaries.h"
#include "shared/rtl/datetime.h"

namespace kivu {

// Years between the dates by the 30/360 rule; never negative, and the same
// whichever date comes first.
double CalculateAge(TDateTime aStartDate, TDateTime aEndDate);
// A date's calendar parts, split once so that many ages can be taken from
// it (a projection works out several ages per person and month).
struct TCalendarDate {
  explicit TCalendarDate(TDateTime aDate);
  TCalendarDate(int aYear, int aMonth, int aDay);
  std::int64_t Day;  // the whole-day serial
  int Y, M, D;
};
// CalculateAge of the dates the parts were split from.
double CalculateAge(const TCalendarDate& aStart, const TCalendarDate& aEnd);
// CalculateAge counting the end day itself (end date + 1 day).
double CalculateYears(TDateTime aStartDate, TDateTime aEndDate);
// The names plan scripts also know these two by.
inline double CalculateAgeYears(TDateTime aStartDate, TDateTime aEndDate) {
  return CalculateAge(aStartDate, aEndDate);
}
inline double CalculateYOSYears(TDateTime aStartDate, TDateTime aEndDate) {
  return CalculateYears(aStartDate, aEndDate);
}

// Completed years from the start to the end date (the age in whole years when
// the start is a birth date).
int WholeYearsBetween(TDateTime aStartDate, TDateTime aEndDate);
int WholeYearsBetweenInclusive(TDateTime aStartDate, TDateTime aEndDate);

// 12 × (year difference) + (month difference); may be negative.
int CountMonthsBetween(TDateTime aStartDate, TDateTime aEndDate);
inline int GetMonthCount(TDateTime aStartDate, TDateTime aEndDate) {
  return CountMonthsBetween(aStartDate, aEndDate);
}
// CountMonthsBetween plus 1 when the start's day of month is smaller than the end's.
int GetMonthCountInclusive(TDateTime aStartDate, TDateTime aEndDate);
// How often aMonth/aDay falls between the dates, both included; 29 February
// counts in every year.
int CountDOYBetween(TDateTime aStartDate, TDateTime aEndDate, std::uint16_t aMonth,
                    std::uint16_t aDay);
// Years from the date to the end of aYear, each half year counting 0.5.
double YearFracToYearEnd(std::uint16_t aYear, TDateTime aDate);
double YearFracToDateYearEnd(TDateTime aDate, TDateTime aEndDate);

// The date aYears away: whole years by months (a day past the target month's
// end becomes its last day), the fraction by days of the year. The time of
// day of aStartDate is kept, except when a negative fraction reaches back
// past 1 January, which counts from 31 December of the year before.
TDateTime CalculateDate(TDateTime aStartDate, double aYears);
// A month end near CalculateDate: a result before the 10th falls back to the
// previous month's end, any other to its own month's end.
TDateTime CalculateDateEOM(TDateTime aStartDate, double aYears);
// Last day of month aMonth in the year the person born on aDOB has reached
// aAge. aMonth outside 1 to 12 raises EConvertError.
TDateTime CalculateDateOfRetire(TDateTime aDOB, int aAge, int aMonth);
// Retirement age in whole years and the calendar month of retirement.
void GetRetireAgeFromDates(TDateTime aDOB, TDateTime aRetireDate, int& aRetireAge,
                           int& aRetireMonth);

// The earliest date an editor offers for a person: birth date + 180 months.
TDateTime GetMinDateFromDOB(TDateTime aDOB);
// The smallest of aDate, the birth date + 1,080 months and today + 12 months.
TDateTime GetMaxDateFromDOB(TDateTime aDOB, TDateTime aDate);
// Within the earliest and latest valid birth dates, both included.
bool IsValidDOB(TDateTime aDate);

}  // namespace kivu
