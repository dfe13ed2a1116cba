#pragma once
// Calendar values as day counts: whole days since 1899-12-30, the time of day
// as the fraction. Years 1 to 9999 of the proleptic Gregorian calendar.
#include <cstdint>
#include <string>

namespace kivu {

using TDateTime = double;

bool IsLeapYear(int aYear);
int DaysInAMonth(int aYear, int aMonth);
// DaysInAMonth for a month 1..12 already checked, inline for hot loops.
inline int DaysInCheckedMonth(int aMonth, bool aLeapYear) {
  static constexpr signed char kDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                               {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
  return kDays[aLeapYear ? 1 : 0][aMonth - 1];
}
int DaysInAYear(int aYear);

// Raises EConvertError for a date that cannot exist.
TDateTime EncodeDate(int aYear, int aMonth, int aDay);
bool TryEncodeDate(int aYear, int aMonth, int aDay, TDateTime& aResult);
TDateTime EncodeTime(int aHour, int aMin, int aSec, int aMSec);
void DecodeDate(TDateTime aDate, int& aYear, int& aMonth, int& aDay);
void DecodeTime(TDateTime aTime, int& aHour, int& aMin, int& aSec, int& aMSec);

int YearOf(TDateTime aDate);
int MonthOf(TDateTime aDate);
int DayOf(TDateTime aDate);
int DayOfTheYear(TDateTime aDate);
// 1 = Monday … 7 = Sunday (ISO).
int DayOfTheWeek(TDateTime aDate);

// The calendar date without the time of day.
TDateTime DateOf(TDateTime aDate);
double TimeOf(TDateTime aDate);

// Months away; a day beyond the end of the target month becomes its last
// day. The time of day is kept.
TDateTime IncMonth(TDateTime aDate, int aMonths = 1);
TDateTime IncYear(TDateTime aDate, int aYears = 1);
TDateTime StartOfTheMonth(TDateTime aDate);
TDateTime EndOfTheMonth(TDateTime aDate);

// Whole-number conversions with the run-time library's rules.
std::int64_t Trunc(double aValue);
// Nearest whole number, ties to even.
std::int64_t Round(double aValue);
std::int64_t RoundExtended(long double aValue);

}  // namespace kivu
