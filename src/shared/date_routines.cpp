#include "shared/date_routines.h"

#include <algorithm>
#include <cmath>

#include "shared/day_count_360.h"
#include "shared/program_constants.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

struct Ymd {
  int Y, M, D;
};

Ymd Split(TDateTime aDate) {
  Ymd r{};
  DecodeDate(aDate, r.Y, r.M, r.D);
  return r;
}

// Month and day as one comparable number.
int MonthDayKey(int aMonth, int aDay) { return aMonth * 100 + aDay; }

}  // namespace

TCalendarDate::TCalendarDate(TDateTime aDate) {
  DecodeDate(aDate, Y, M, D);  // first: a date out of range says so
  Day = Trunc(aDate);
}

TCalendarDate::TCalendarDate(int aYear, int aMonth, int aDay)
    : Day(Trunc(EncodeDate(aYear, aMonth, aDay))), Y(aYear), M(aMonth), D(aDay) {}

TDate360 Date360Of(const TCalendarDate& aDate) {
  return MakeDate360(aDate.Day, aDate.Y, aDate.M, aDate.D, aDate.M == 2 && IsLeapYear(aDate.Y));
}

double CalculateAge(const TCalendarDate& aStart, const TCalendarDate& aEnd) {
  return Age360(Date360Of(aStart), Date360Of(aEnd));
}

double CalculateAge(TDateTime aStartDate, TDateTime aEndDate) {
  return CalculateAge(TCalendarDate(aStartDate), TCalendarDate(aEndDate));
}

double CalculateYears(TDateTime aStartDate, TDateTime aEndDate) {
  return CalculateAge(aStartDate, aEndDate + 1);
}

int WholeYearsBetween(TDateTime aStartDate, TDateTime aEndDate) {
  const Ymd start = Split(aStartDate);
  const Ymd end = Split(aEndDate);
  int years = end.Y - start.Y;
  if (MonthDayKey(end.M, end.D) < MonthDayKey(start.M, start.D)) --years;
  return years;
}

int WholeYearsBetweenInclusive(TDateTime aStartDate, TDateTime aEndDate) {
  return WholeYearsBetween(aStartDate, aEndDate + 1);
}

int CountMonthsBetween(TDateTime aStartDate, TDateTime aEndDate) {
  const Ymd start = Split(aStartDate);
  const Ymd end = Split(aEndDate);
  return 12 * (end.Y - start.Y) + (end.M - start.M);
}

int GetMonthCountInclusive(TDateTime aStartDate, TDateTime aEndDate) {
  const Ymd start = Split(aStartDate);
  const Ymd end = Split(aEndDate);
  return 12 * (end.Y - start.Y) + (end.M - start.M) + (start.D < end.D ? 1 : 0);
}

int CountDOYBetween(TDateTime aStartDate, TDateTime aEndDate, std::uint16_t aMonth,
                    std::uint16_t aDay) {
  const Ymd start = Split(aStartDate);
  const Ymd end = Split(aEndDate);
  const int key = MonthDayKey(aMonth, aDay);
  int n = end.Y - start.Y + 1;
  if (key < MonthDayKey(start.M, start.D)) --n;
  if (key > MonthDayKey(end.M, end.D)) --n;
  return n;
}

double YearFracToYearEnd(std::uint16_t aYear, TDateTime aDate) {
  const int year = YearOf(aDate);
  const int doy = DayOfTheYear(aDate);
  const long double firstHalf = IsLeapYear(year) ? 182.0L : 181.0L;
  constexpr long double kSecondHalf = 184.0L;
  long double frac;
  if (MonthOf(aDate) <= 6)
    frac = (firstHalf - doy) / firstHalf * 0.5L + 0.5L;
  else
    frac = (kSecondHalf - (doy - firstHalf)) / kSecondHalf * 0.5L;
  return static_cast<double>(static_cast<long double>(aYear - year) + frac);
}

double YearFracToDateYearEnd(TDateTime aDate, TDateTime aEndDate) {
  return YearFracToYearEnd(static_cast<std::uint16_t>(YearOf(aEndDate)), aDate);
}

TDateTime CalculateDate(TDateTime aStartDate, double aYears) {
  const std::int64_t wholeYears = Trunc(aYears);
  if (wholeYears > 10000 || wholeYears < -10000) throw EConvertError("Invalid argument to date encode");
  const TDateTime base = IncMonth(aStartDate, static_cast<int>(wholeYears) * 12);
  long double f = static_cast<long double>(aYears) - static_cast<long double>(wholeYears);
  if (f == 0) return base;

  const int year = YearOf(base);
  const long double n = DaysInAYear(year);
  const long double doy = DayOfTheYear(base);
  if (f > 0) {
    const long double rem = n - doy;
    if (rem / n >= f) return base + static_cast<double>(RoundExtended(n * f));
    const long double nextYearDays = DaysInAYear(year + 1);
    const std::int64_t extra = static_cast<std::int64_t>(std::trunc(nextYearDays * (f - rem / n)));
    return base + static_cast<double>(rem) + static_cast<double>(extra);
  }
  f = -f;
  if (doy / n >= f) return base - static_cast<double>(RoundExtended(n * f));
  const long double priorYearDays = DaysInAYear(year - 1);
  return EncodeDate(year - 1, 12, 31) -
         static_cast<double>(RoundExtended(priorYearDays * (f - doy / n)));
}

TDateTime CalculateDateEOM(TDateTime aStartDate, double aYears) {
  const TDateTime d = CalculateDate(aStartDate, aYears);
  return DayOf(d) < 10 ? PrevMonthLastDay(d) : EndOfTheMonth(d);
}

TDateTime CalculateDateOfRetire(TDateTime aDOB, int aAge, int aMonth) {
  // Month 0 would otherwise slip through as "the day before 1 January".
  if (aMonth < 1 || aMonth > 12) throw EConvertError("Invalid argument to date encode");
  const Ymd dob = Split(aDOB);
  const long long wideYear = static_cast<long long>(dob.Y) + aAge + (dob.M > aMonth ? 1 : 0);
  if (wideYear < 1 || wideYear > 9999) throw EConvertError("Invalid argument to date encode");
  const int year = static_cast<int>(wideYear);
  return aMonth == 12 ? EncodeDate(year, 12, 31) : EncodeDate(year, aMonth + 1, 1) - 1;
}

void GetRetireAgeFromDates(TDateTime aDOB, TDateTime aRetireDate, int& aRetireAge,
                           int& aRetireMonth) {
  const double age = CalculateAge(aDOB, aRetireDate);
  aRetireAge = static_cast<int>(Trunc(age));
  const long double monthPart = (static_cast<long double>(age) - aRetireAge) * 12.0L;
  aRetireMonth = MonthOf(aDOB) + static_cast<int>(RoundExtended(monthPart));
  if (aRetireMonth > 12) aRetireMonth -= 12;
}

TDateTime GetMinDateFromDOB(TDateTime aDOB) { return IncMonth(DateOf(aDOB), 180); }

TDateTime GetMaxDateFromDOB(TDateTime aDOB, TDateTime aDate) {
  return std::min({DateOf(aDate), IncMonth(DateOf(aDOB), 1080), IncMonth(Date(), 12)});
}

// A plausible birth date lies from 1 January of the current year less 106
// through 1 January of the current year less 17, both included, so the window
// moves with the years (in 2026: 1920-01-01 to 2009-01-01). The lower bound
// never reaches the invalid-spouse marker, which stays invalid.
bool IsValidDOB(TDateTime aDate) {
  const TDateTime d = DateOf(aDate);
  const int year = YearOf(Date());
  const TDateTime first = std::max(EncodeDate(year - 106, 1, 1), kInvalidSpouseDOB + 1);
  const TDateTime last = EncodeDate(year - 17, 1, 1);
  return first <= d && d <= last;
}

}  // namespace kivu
