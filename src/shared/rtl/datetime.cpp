#include "shared/rtl/datetime.h"

#include <cmath>

#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

// Serial day 0 (1899-12-30) counted from 0000-03-01, the start of a calendar
// whose years begin in March so that the leap day ends them. Every serial
// day from 0001-01-01 on is then a count of at least 306 days.
constexpr std::uint32_t kSerialToMarchYearZero = 693899;

// The serial day of a checked civil date of years 1 to 9999.
std::int32_t SerialDayFromCivil(int aYear, int aMonth, int aDay) {
  const bool janOrFeb = aMonth <= 2;
  const auto marchYear = static_cast<std::uint32_t>(aYear - (janOrFeb ? 1 : 0));
  const auto marchMonth = static_cast<std::uint32_t>(aMonth + (janOrFeb ? 9 : -3));  // 0 = March
  const std::uint32_t dayOfYear = (153 * marchMonth + 2) / 5 + static_cast<std::uint32_t>(aDay) - 1;
  const std::uint32_t days = 365 * marchYear + marchYear / 4 - marchYear / 100 + marchYear / 400 + dayOfYear;
  return static_cast<std::int32_t>(days) - static_cast<std::int32_t>(kSerialToMarchYearZero);
}


// The civil date of a serial day from 0001-01-01 to 9999-12-31, decoded with
// divisions by constants only (multiplications once compiled) and no branch:
// the date lookups of a monthly projection run this tens of thousands of
// times per recompute.
void CivilFromSerialDay(std::int32_t aSerialDay, int& aYear, int& aMonth, int& aDay) {
  const std::uint32_t days = static_cast<std::uint32_t>(aSerialDay + kSerialToMarchYearZero);
  const std::uint32_t centuryQuarters = 4 * days + 3;
  const std::uint32_t century = centuryQuarters / 146097;
  const std::uint32_t dayOfCentury = centuryQuarters % 146097 / 4;
  const std::uint32_t yearQuarters = 4 * dayOfCentury + 3;
  const std::uint32_t yearOfCentury = yearQuarters / 1461;
  const std::uint32_t dayOfYear = yearQuarters % 1461 / 4;  // 0 = March 1
  // Month 3..14 and day 0..30 of the March year in one fixed-point step.
  const std::uint32_t monthDay = 2141 * dayOfYear + 197913;
  const std::uint32_t month = monthDay / 65536;
  const std::uint32_t day = monthDay % 65536 / 2141;
  const std::uint32_t inNextCivilYear = dayOfYear >= 306;  // January or February
  aYear = static_cast<int>(100 * century + yearOfCentury + inNextCivilYear);
  aMonth = static_cast<int>(month - 12 * inNextCivilYear);
  aDay = static_cast<int>(day + 1);
}

// Kept out of line so that the decoding itself needs no stack frame.
[[noreturn, gnu::noinline, gnu::cold]] void RaiseDateDecodeError() {
  throw EConvertError("Invalid argument to date decode");
}

}  // namespace

bool IsLeapYear(int aYear) {
  return (aYear % 4 == 0) && ((aYear % 100 != 0) || (aYear % 400 == 0));
}

int DaysInAMonth(int aYear, int aMonth) {
  if (aMonth < 1 || aMonth > 12) throw EConvertError("Invalid argument to date encode");
  return DaysInCheckedMonth(aMonth, aMonth == 2 && IsLeapYear(aYear));
}

int DaysInAYear(int aYear) { return IsLeapYear(aYear) ? 366 : 365; }

bool TryEncodeDate(int aYear, int aMonth, int aDay, TDateTime& aResult) {
  if (aYear < 1 || aYear > 9999 || aMonth < 1 || aMonth > 12 || aDay < 1 ||
      aDay > DaysInCheckedMonth(aMonth, aMonth == 2 && IsLeapYear(aYear)))
    return false;
  aResult = static_cast<double>(SerialDayFromCivil(aYear, aMonth, aDay));
  return true;
}

TDateTime EncodeDate(int aYear, int aMonth, int aDay) {
  TDateTime result;
  if (!TryEncodeDate(aYear, aMonth, aDay, result))
    throw EConvertError("Invalid argument to date encode");
  return result;
}

TDateTime EncodeTime(int aHour, int aMin, int aSec, int aMSec) {
  if (aHour < 0 || aHour > 23 || aMin < 0 || aMin > 59 || aSec < 0 || aSec > 59 || aMSec < 0 ||
      aMSec > 999)
    throw EConvertError("Invalid argument to time encode");
  return (aHour * 3600000.0 + aMin * 60000.0 + aSec * 1000.0 + aMSec) / 86400000.0;
}

void DecodeDate(TDateTime aDate, int& aYear, int& aMonth, int& aDay) {
  // Written so that NaN fails the test too.
  if (!(aDate >= -693593.0 && aDate < 2958466.0)) RaiseDateDecodeError();
  // In that range the date's whole days convert as Trunc would, unchecked.
  CivilFromSerialDay(static_cast<std::int32_t>(aDate), aYear, aMonth, aDay);
}

void DecodeTime(TDateTime aTime, int& aHour, int& aMin, int& aSec, int& aMSec) {
  double frac = std::fabs(aTime - static_cast<double>(Trunc(aTime)));
  auto ms = static_cast<std::int64_t>(std::llround(frac * 86400000.0));
  if (ms >= 86400000) ms = 86399999;
  aHour = static_cast<int>(ms / 3600000);
  aMin = static_cast<int>(ms / 60000 % 60);
  aSec = static_cast<int>(ms / 1000 % 60);
  aMSec = static_cast<int>(ms % 1000);
}

int YearOf(TDateTime aDate) { int y, m, d; DecodeDate(aDate, y, m, d); return y; }
int MonthOf(TDateTime aDate) { int y, m, d; DecodeDate(aDate, y, m, d); return m; }
int DayOf(TDateTime aDate) { int y, m, d; DecodeDate(aDate, y, m, d); return d; }

int DayOfTheYear(TDateTime aDate) {
  int y, m, d;
  DecodeDate(aDate, y, m, d);
  return static_cast<int>(Trunc(aDate) - Trunc(EncodeDate(y, 1, 1))) + 1;
}

int DayOfTheWeek(TDateTime aDate) {
  // 1899-12-30 was a Saturday (6).
  std::int64_t n = (Trunc(aDate) + 5) % 7;
  if (n < 0) n += 7;
  return static_cast<int>(n) + 1;
}

TDateTime DateOf(TDateTime aDate) { return static_cast<double>(Trunc(aDate)); }
double TimeOf(TDateTime aDate) { return std::fabs(aDate - static_cast<double>(Trunc(aDate))); }

TDateTime IncMonth(TDateTime aDate, int aMonths) {
  int y, m, d;
  DecodeDate(aDate, y, m, d);
  std::int64_t total = static_cast<std::int64_t>(y) * 12 + (m - 1) + aMonths;
  int ny = static_cast<int>(total >= 0 ? total / 12 : (total - 11) / 12);
  int nm = static_cast<int>(total - static_cast<std::int64_t>(ny) * 12) + 1;
  if (ny < 1 || ny > 9999) throw EConvertError("Invalid argument to date encode");
  int nd = d > DaysInAMonth(ny, nm) ? DaysInAMonth(ny, nm) : d;
  const double time = aDate - static_cast<double>(Trunc(aDate));
  return EncodeDate(ny, nm, nd) + time;
}

TDateTime IncYear(TDateTime aDate, int aYears) { return IncMonth(aDate, aYears * 12); }

TDateTime StartOfTheMonth(TDateTime aDate) {
  int y, m, d;
  DecodeDate(aDate, y, m, d);
  return EncodeDate(y, m, 1);
}

TDateTime EndOfTheMonth(TDateTime aDate) {
  int y, m, d;
  DecodeDate(aDate, y, m, d);
  return EncodeDate(y, m, DaysInAMonth(y, m));
}

std::int64_t Trunc(double aValue) {
  if (!std::isfinite(aValue) || std::fabs(aValue) >= 9.2e18)
    throw EConvertError("Invalid floating point operation");
  return static_cast<std::int64_t>(aValue);
}

std::int64_t RoundExtended(long double aValue) {
  if (!std::isfinite(aValue) || std::fabs(aValue) >= 9.2e18L)
    throw EConvertError("Invalid floating point operation");
  return static_cast<std::int64_t>(std::rint(aValue));
}

std::int64_t Round(double aValue) { return RoundExtended(aValue); }

}  // namespace kivu
