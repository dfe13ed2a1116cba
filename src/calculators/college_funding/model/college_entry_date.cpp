#include "calculators/college_funding/model/college_entry_date.h"

#include <algorithm>

namespace kivu {

TDateTime DefaultEnrollmentDate(TDateTime aDOB, TDateTime aToday) {
  const int year = YearOf(aDOB) + 18 + (MonthOf(aDOB) >= 9 ? 1 : 0);
  return std::max(EncodeDate(year, 9, 1), DateOf(aToday) + 1);
}

TDateTime MinEnrollmentDate(TDateTime aDOB, TDateTime aToday) {
  return std::max(IncMonth(DateOf(aDOB), 144), DateOf(aToday));
}

TDateTime MaxEnrollmentDate(TDateTime aDOB) { return IncMonth(DateOf(aDOB), 960); }

}  // namespace kivu
