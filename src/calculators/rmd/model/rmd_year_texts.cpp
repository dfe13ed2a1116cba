#include "calculators/rmd/model/rmd_year_texts.h"

#include <cmath>

#include "model/rmd/rmd_account.h"
#include "shared/rtl/format.h"

namespace kivu {

int RMDYearNumber(const TRMDYear& aYear, int aIndex, TRMDYearType aType) {
  return aType == rytSequential ? aIndex + 1 : aYear.Year;
}

std::string RMDAgeText(double aAge, bool aFractional, bool aForReport) {
  if (!(aAge > 0)) return aForReport ? "-" : "";
  if (aFractional) return FormatFloat(",0.00", std::trunc(aAge * 100 + 1e-9) / 100);
  return std::to_string(static_cast<int>(std::trunc(aAge)));
}

std::string RMDFactorText(double aFactor) {
  if (!(aFactor > 0)) return {};
  std::string text = FormatFloat("0.0", aFactor);
  if (text.size() > 2 && text.substr(text.size() - 2) == ".0") text.resize(text.size() - 2);
  return text;
}

std::string RMDMoneyText(double aValue, bool aEmptyWhenNotPositive) {
  if (aEmptyWhenNotPositive && !(aValue > 0)) return {};
  return FormatFloat("$#,##0.00;-$#,##0.00", aValue);
}

}  // namespace kivu
