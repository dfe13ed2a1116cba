#pragma once
// How the Roth conversion's overview and reports write their amounts.
#include <string>

#include "shared/rtl/format.h"

namespace kivu {

// Whole dollars ("$1,235").
inline std::string RothMoneyText(Currency aValue) { return Format("%.0m", {aValue}); }

// A value that does not apply to the analysis.
inline constexpr const char* kRothNA = "N/A";

}  // namespace kivu
