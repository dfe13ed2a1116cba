#include "pension/federal/fed_dur_rec.h"

#include <cmath>

#include "shared/month_boundaries.h"

namespace kivu {

namespace {

// Parts held as wide signed values while they are carried or borrowed.
TFedDurRec FromParts(long long aYears, long long aMonths, long long aDays) {
  while (aDays < 0) {
    aDays += 30;
    --aMonths;
  }
  while (aMonths < 0) {
    aMonths += 12;
    --aYears;
  }
  aMonths += aDays / 30;
  aDays %= 30;
  aYears += aMonths / 12;
  aMonths %= 12;
  TFedDurRec r;
  r.year = static_cast<std::int32_t>(aYears);
  r.month = static_cast<std::uint16_t>(aMonths);
  r.day = static_cast<std::uint16_t>(aDays);
  return r;
}

long double Frac(long double aValue) { return aValue - std::trunc(aValue); }

const char* const kWords[2][3] = {{"y", "m", "d"}, {" Year", " Month", " Day"}};

}  // namespace

TFedDurRec TFedDurRec::Create(std::int32_t aYear, std::uint16_t aMonth, std::uint16_t aDay) {
  return FromParts(aYear, aMonth, aDay);
}

TFedDurRec TFedDurRec::Create(double aYears) {
  // The small lift keeps 1/12 written as 0.0833 a whole month. The years are
  // taken from the lifted value too: otherwise 2.99995 would lose its last
  // year while its months and days wrap to zero.
  const long double b = static_cast<long double>(aYears) + 0.0001L;
  const long double months12 = b * 12;
  const long long years = static_cast<long long>(std::trunc(b));
  const long long months = static_cast<long long>(std::trunc(Frac(b) * 12));
  const long long days = static_cast<long long>(std::trunc(Frac(months12) * 30 + 0.5L));
  return FromParts(years, months, days);
}

TFedDurRec TFedDurRec::FromYMD(int aYear, int aMonth, int aDay) {
  if (aMonth == 2 && aDay >= (IsLeapYear(aYear) ? 29 : 28)) aDay = 30;
  if (aDay > 30) aDay = 30;
  TFedDurRec r;
  r.year = aYear;
  r.month = static_cast<std::uint16_t>(aMonth);
  r.day = static_cast<std::uint16_t>(aDay);
  return r;
}

TFedDurRec TFedDurRec::FromDate(TDateTime aDate) {
  int y = 0, m = 0, d = 0;
  DecodeDate(aDate, y, m, d);
  return FromYMD(y, m, d);
}

TDateTime TFedDurRec::Date() const { return EncodeDate(year, month, day); }

TFedDurRec TFedDurRec::ServiceBetween(const TFedDurRec& aEnd, const TFedDurRec& aStart) {
  return FromParts(static_cast<long long>(aEnd.year) - aStart.year, static_cast<long long>(aEnd.month) - aStart.month,
                   static_cast<long long>(aEnd.day) - aStart.day + 1);
}

void TFedDurRec::Normalize() { *this = FromParts(year, month, day); }

TFedDurRec operator+(const TFedDurRec& aLeft, const TFedDurRec& aRight) {
  return FromParts(static_cast<long long>(aLeft.year) + aRight.year,
                   static_cast<long long>(aLeft.month) + aRight.month,
                   static_cast<long long>(aLeft.day) + aRight.day);
}

TFedDurRec operator-(const TFedDurRec& aLeft, const TFedDurRec& aRight) {
  return FromParts(static_cast<long long>(aLeft.year) - aRight.year,
                   static_cast<long long>(aLeft.month) - aRight.month,
                   static_cast<long long>(aLeft.day) - aRight.day);
}

TFedDurRec operator*(const TFedDurRec& aLeft, double aRight) {
  const long double f = aRight;
  const long double y = aLeft.year * f;
  const long double m = aLeft.month * f;
  const long double d = aLeft.day * f;
  const long long years = static_cast<long long>(std::trunc(y));
  const long long months =
      static_cast<long long>(std::trunc(Frac(y) * 12)) + static_cast<long long>(std::trunc(m));
  const long long days = static_cast<long long>(std::trunc(Frac(m) * 30)) + static_cast<long long>(std::trunc(d));
  return FromParts(years, months, days);
}

std::string TFedDurRec::Text() const {
  return std::to_string(year) + "y " + std::to_string(month) + "m " + std::to_string(day) + "d";
}

std::string TFedDurRec::GetShortText() const { return GetDescription(0); }

std::string TFedDurRec::GetDescription(int aStyle) const {
  const int s = aStyle == 1 ? 1 : 0;
  const auto plural = [s](long long aCount) { return s == 1 && aCount > 1 ? "s" : ""; };
  if (IsZero()) return "None";
  std::string text;
  if (year >= 1) text = std::to_string(year) + kWords[s][0] + plural(year) + " ";
  if (year > 0 || month > 0) text += std::to_string(month) + kWords[s][1] + plural(month) + " ";
  return text + std::to_string(day) + kWords[s][2] + plural(day);
}

}  // namespace kivu
