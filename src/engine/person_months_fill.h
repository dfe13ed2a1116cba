#pragma once
// The month loops' fill of the persons' month records, inline for a loop
// that fills them every month of its run (FillPersonMonths out of line).
#include <array>
#include <cstddef>

#include "engine/retire_values_time_periods.h"
#include "model/accounts/retire_month_person_info.h"

namespace kivu {

class TRetirePersonBase;

// FillPersonMonths with the run's month list and persons at hand.
[[gnu::always_inline]] inline void FillPersonMonthsInRun(const TRetireValuesMonthlyMonies& aPeriods,
                                                         const std::array<TRetirePersonBase*, 2>& aPersons,
                                                         int aIndex, int aHighCS,
                                                         std::array<TRetireMonthPersonInfo, 2>& aMonths) {
  const TDateTime date = aPeriods[aIndex]->Date();
  const TDateTime previous = aIndex > 0 ? aPeriods[aIndex - 1]->Date() : date;
  const auto fill = [&](size_t aCS) {
    // Update fills every field of the month; what the record keeps from the
    // months before stays. The run's first month reads the person again,
    // the later ones take the person's dates from it.
    TRetireMonthPersonInfo& month = aMonths[aCS];
    month.Person = aPersons[aCS];
    month.Date = date;
    if (!month.TakeNotedMonth(previous, aIndex)) month.UpdateForRun(previous, aIndex);
  };
  // The client's record and, with a spouse (aHighCS 1), the spouse's.
  if (aHighCS >= 0) fill(0);
  if (aHighCS >= 1) fill(1);
}

}  // namespace kivu
