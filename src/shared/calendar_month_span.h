#pragma once
// A calendar month with the serial days it spans: what a month of a
// projection is, worked out once from its date and handed on to whatever
// else needs the month of that date.

namespace kivu {

struct TCalendarMonthSpan {
  int Year = 0;
  int Month = 0;
  bool LeapYear = false;
  int FirstDay = 0;
  int EndDay = 0;  // one past the month's last day; an empty span holds no day

  bool Holds(int aDay) const { return aDay >= FirstDay && aDay < EndDay; }
};

}  // namespace kivu
