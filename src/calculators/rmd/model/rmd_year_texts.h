#pragma once
// How the RMD calculator shows a projected year: its number, the ages and
// the divisor, the same in the grid and in the report.
#include <string>

#include "calculators/rmd/model/rmd_setup.h"

namespace kivu {

struct TRMDYear;

// The calendar year, or the row number from 1 when years are sequential.
int RMDYearNumber(const TRMDYear& aYear, int aIndex, TRMDYearType aType);
// An age: empty (grid) or "-" (report) when not positive; with fractional
// ages the age cut to hundredths (",0.00"), else the whole years.
std::string RMDAgeText(double aAge, bool aFractional, bool aForReport);
// The divisor with one decimal and no trailing zeros; empty when not positive.
std::string RMDFactorText(double aFactor);
// Money with cents ("$#,##0.00"); empty when not positive where asked.
std::string RMDMoneyText(double aValue, bool aEmptyWhenNotPositive);

}  // namespace kivu
