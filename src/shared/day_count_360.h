#pragma once
// Ages by the 30/360 rule from dates whose day numbers are worked out once:
// a projection takes several ages per person and month from the same dates.
#include <cstdint>

namespace kivu {

// A calendar date with its 30/360 day number.
struct TDate360 {
  std::int64_t Day = 0;  // the whole-day serial
  int Y = 0, M = 0, D = 0;
  std::int64_t Count360 = 0;
};

// Day of month under the 30/360 rule: the last days of February (29, and 28
// in a common year) and every 31st count as day 30.
inline int Adjusted360Day(int aMonth, int aDay, bool aLeapYear) {
  if (aMonth == 2) {
    if (aDay == 29 || (aDay == 28 && !aLeapYear)) return 30;
    return aDay;
  }
  return aDay == 31 ? 30 : aDay;
}

// aLeapYear only matters for February.
inline TDate360 MakeDate360(std::int64_t aDay, int aYear, int aMonth, int aDayOfMonth, bool aLeapYear) {
  return {aDay, aYear, aMonth, aDayOfMonth,
          (static_cast<std::int64_t>(aYear) * 12 + aMonth - 1) * 30 + (Adjusted360Day(aMonth, aDayOfMonth, aLeapYear) - 1)};
}

struct TCalendarDate;
TDate360 Date360Of(const TCalendarDate& aDate);

// Years between the dates; never negative, and the same whichever comes first.
inline double Age360(const TDate360& aStart, const TDate360& aEnd) {
  const bool swapped = aStart.Day > aEnd.Day;
  const TDate360& start = swapped ? aEnd : aStart;
  const TDate360& end = swapped ? aStart : aEnd;
  if (start.M == end.M && start.D == end.D) return end.Y - start.Y;
  const long double days = static_cast<long double>(end.Count360 - start.Count360);
  return static_cast<double>(days / 360.0L);
}

}  // namespace kivu
