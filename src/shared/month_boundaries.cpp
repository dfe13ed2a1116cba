#include "shared/month_boundaries.h"

#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

// The date's calendar month from one decoding: the projections ask for month
// boundaries every month, and the first day's serial is the date's whole
// days less its day of the month, with nothing to encode.
struct TMonthSpan {
  int Year, Month;
  std::int64_t FirstDay;  // serial of the 1st
  int Days;
};

TMonthSpan MonthSpanOf(TDateTime aDate) {
  int y, m, d;
  DecodeDate(aDate, y, m, d);  // raises for a date out of range
  // In range the whole days convert as Trunc would.
  const std::int64_t first = static_cast<std::int64_t>(aDate) - d + 1;
  return {y, m, first, DaysInCheckedMonth(m, m == 2 && IsLeapYear(y))};
}

}  // namespace

TDateTime FirstDayOfMonth(TDateTime aDate) { return static_cast<TDateTime>(MonthSpanOf(aDate).FirstDay); }

TDateTime LastDayOfMonth(TDateTime aDate) {
  const TMonthSpan month = MonthSpanOf(aDate);
  return static_cast<TDateTime>(month.FirstDay + month.Days - 1);
}

int LastDayOfMonthInt(TDateTime aDate) {
  const TMonthSpan month = MonthSpanOf(aDate);
  return static_cast<int>(month.FirstDay + month.Days - 1);
}

bool IsLastDayOfMonth(TDateTime aDate) { return DayOf(DateOf(aDate) + 1) == 1; }

int GetDaysInMonth(TDateTime aDate) {
  int y, m, d;
  DecodeDate(aDate, y, m, d);
  return DaysInAMonth(y, m);
}

TDateTime FirstDayOfNextMonth(TDateTime aDate) {
  const TMonthSpan month = MonthSpanOf(aDate);
  return static_cast<TDateTime>(month.FirstDay + month.Days);
}

TDateTime NextMonthLastDay(std::uint16_t aMonthCount, TDateTime aDate) {
  if (aMonthCount == 0) return aDate;
  const TMonthSpan month = MonthSpanOf(aDate);
  if (aMonthCount == 1) {
    // The month after: its last day is both months' days on from the 1st.
    if (month.Month < 12) {
      const bool leap = month.Month + 1 == 2 && IsLeapYear(month.Year);
      return static_cast<TDateTime>(month.FirstDay + month.Days + DaysInCheckedMonth(month.Month + 1, leap) - 1);
    }
    if (month.Year < 9999) return static_cast<TDateTime>(month.FirstDay + 31 + 31 - 1);
  }
  const std::int64_t total = static_cast<std::int64_t>(month.Year) * 12 + (month.Month - 1) + aMonthCount;
  const int year = static_cast<int>(total / 12);
  const int monthOfYear = static_cast<int>(total % 12) + 1;
  if (year > 9999) throw EConvertError("Invalid argument to date encode");
  return EncodeDate(year, monthOfYear, DaysInAMonth(year, monthOfYear));
}

TDateTime NextMonthLastDay(TDateTime aDate) { return NextMonthLastDay(1, aDate); }

TDateTime PrevMonthLastDay(TDateTime aDate) { return static_cast<TDateTime>(MonthSpanOf(aDate).FirstDay - 1); }

TDateTime PriorMonthsLastDay(int aCount, TDateTime aDate) {
  if (aCount <= 0) return aDate;
  return EndOfTheMonth(IncMonth(StartOfTheMonth(aDate), -aCount));
}

TDateTime EndOfYear(TDateTime aDate) { return EncodeDate(YearOf(aDate), 12, 31); }

TDateTime EndOfThisYear() { return EndOfYear(Date()); }

TDateTime EndOfPriorYear(TDateTime aDate) { return EncodeDate(YearOf(aDate) - 1, 12, 31); }

bool IsLeapYearOf(TDateTime aDate) { return IsLeapYear(YearOf(aDate)); }

}  // namespace kivu
