#pragma once
// The number formats of the plan description texts.
#include <string>
#include <vector>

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
// Years and months in long units and lower case: "2 years", "30 years, 6 months".
std::string Y(double aYears);
// The first character as it is, the rest in lower case: "Early Retirement" →
// "Early retirement".
std::string FirstKeptRestLower(const std::string& aText);
// Items joined by aSeparator, the last one by aLastSeparator.
std::string JoinList(const std::vector<std::string>& aItems, const std::string& aSeparator,
                     const std::string& aLastSeparator);

}  // namespace kivu::descrip
