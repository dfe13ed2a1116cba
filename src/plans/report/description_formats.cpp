#include "plans/report/description_formats.h"

#include <cmath>

#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/text_utils.h"
#include "shared/rtl/format.h"

namespace kivu::descrip {

std::string P(double aValue) { return TrimmedPercent(aValue, 4); }
std::string N(double aValue) { return TrimmedValue(aValue, 4); }
std::string G(double aValue) { return Format("%.6g", {aValue}); }
std::string D(TDateTime aValue) { return DateToStr(aValue); }
long long I(double aValue) { return static_cast<long long>(std::trunc(aValue)); }
std::string Dollar(Currency aValue) { return TrimmedDollar(aValue); }
std::string Y(double aYears) { return LowerCase(GetYearsDescription(aYears, false, false, true)); }

std::string FirstKeptRestLower(const std::string& aText) {
  if (aText.empty()) return aText;
  return aText.substr(0, 1) + LowerCase(aText.substr(1));
}

std::string JoinList(const std::vector<std::string>& aItems, const std::string& aSeparator,
                     const std::string& aLastSeparator) {
  std::string text;
  for (std::size_t i = 0; i < aItems.size(); ++i) {
    if (i > 0) text += i + 1 == aItems.size() ? aLastSeparator : aSeparator;
    text += aItems[i];
  }
  return text;
}

}  // namespace kivu::descrip
