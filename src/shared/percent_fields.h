#pragma once
// How many decimals the program's percent fields keep, for showing a
// typed percent again as its field shows it (FieldPercent).

namespace kivu {

// A percent edit keeps four decimals unless it is made otherwise: rates of
// return, inflation, raises, contributions, percents of income, tax rates.
inline constexpr int kPercentFieldDecimals = 4;

}  // namespace kivu
