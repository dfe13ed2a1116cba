#pragma once
// Amounts, values and percentages as short texts without needless zeros,
// under the program's fixed en-US number format.
#include <string>

#include "shared/rtl/currency.h"

namespace kivu {

// "$1,234" for 1234.00, "$1,234.50" for 1234.5.
std::string TrimmedDollar(double aValue);
std::string TrimmedDollar(Currency aValue);
// Fixed-point text with aDecimals decimals, trailing zeros removed: "12.5", "3".
std::string TrimmedValue(double aValue, int aDecimals = 4);
// TrimmedValue followed by "%".
std::string TrimmedPercent(double aValue, int aDecimals = 4);
// A percent as the field holding it shows it: two decimals ("3.00%"), more
// only where the value has them, up to the aFieldDecimals the field keeps
// ("29.375%" of a four-decimal field); a field of fewer than two decimals
// shows exactly its own ("12.5%").
std::string FieldPercent(double aValue, int aFieldDecimals);
// Removes zeros after the first "." from the end, then the "." when nothing
// follows it; a text without "." is returned unchanged.
std::string TrimTrailingZeros(const std::string& aText);

}  // namespace kivu
