#include "plans/report/description_formats.h"

#include <cmath>

#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu::descrip {

std::string P(double aValue) { return TrimmedPercent(aValue, 4); }
std::string N(double aValue) { return TrimmedValue(aValue, 4); }
std::string G(double aValue) { return Format("%.6g", {aValue}); }
std::string D(TDateTime aValue) { return DateToStr(aValue); }
long long I(double aValue) { return static_cast<long long>(std::trunc(aValue)); }
std::string Dollar(Currency aValue) { return TrimmedDollar(aValue); }

}  // namespace kivu::descrip
