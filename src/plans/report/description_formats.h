#pragma once
// The number formats of the plan description texts.
#include <string>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu::descrip {

// Up to four decimals, trailing zeros removed, then "%": 2.5 → "2.5%".
std::string P(double aValue);
// The same without "%".
std::string N(double aValue);
// General format with at most six significant digits: 2.5 → "2.5".
std::string G(double aValue);
// The short date.
std::string D(TDateTime aValue);
// Truncated to a whole number.
long long I(double aValue);
// Money with the first ".00" removed: 60000 → "$60,000".
std::string Dollar(Currency aValue);

}  // namespace kivu::descrip
