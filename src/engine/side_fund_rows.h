#pragma once
// Whether the side fund holds nothing on a month's date, as the re-request
// passes of both month loops ask it of nearly every month they fill.
#include "model/projection/act_retire_months.h"

namespace kivu {

// The side fund's rows start with the projection's months, so the month's
// index aIndex is the first guess at its row, read inline: a row of the
// month's date whose next row falls on another day is the one IndexOfDate
// gives.
inline bool SideFundRowsHoldNothing(const TActRetireMonths& aRows, TDateTime aDate, int aIndex) {
  const int count = aRows.Count();
  if (aIndex >= 0 && aIndex < count) {
    const TActRetireMonth& row = *aRows.Items(aIndex);
    if (row.Date() == aDate && (aIndex == count - 1 || aRows.Items(aIndex + 1)->DateInt() != row.DateInt()))
      return row.Balance() <= Currency();
  }
  const int idx = aRows.IndexOfDate(aDate, aIndex);
  return idx < 0 || aRows.Items(idx)->Balance() <= Currency();
}

}  // namespace kivu
