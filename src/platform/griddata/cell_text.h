#pragma once
// Cell and footer texts of grid values in the program's number pictures.
#include <string>

#include "shared/variant.h"

namespace kivu::griddata {

// Whole dollars, negatives in parentheses, and the same with cents ("Show Pennies").
inline constexpr const char* kMoneyFormat = "$,0;($,0)";
inline constexpr const char* kMoneyPenniesFormat = "$,0.00;($,0.00)";
inline constexpr const char* kNumberFormat = ",0;(,0)";
inline constexpr const char* kNumberPenniesFormat = ",0.00;(,0.00)";
inline constexpr const char* kPercentFormat = ",0.00%;(,0.00%)";
inline constexpr const char* kFooterMoneyFormat = "$,0";
inline const char* MoneyFormat(bool aShowPennies) { return aShowPennies ? kMoneyPenniesFormat : kMoneyFormat; }
inline const char* NumberFormat(bool aShowPennies) { return aShowPennies ? kNumberPenniesFormat : kNumberFormat; }

// Empty and null give ""; numbers use the picture when one is given (else
// their plain text); dates show as short dates; Booleans as "True"/"False".
std::string CellText(const Variant& aValue, const std::string& aFormat);
// A sum in the picture; the plain number without one.
std::string NumberText(double aValue, const std::string& aFormat);

}  // namespace kivu::griddata
