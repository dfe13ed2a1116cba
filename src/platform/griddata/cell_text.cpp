#include "platform/griddata/cell_text.h"

#include "shared/rtl/format.h"

namespace kivu::griddata {

std::string NumberText(double aValue, const std::string& aFormat) {
  return aFormat.empty() ? FloatToStr(aValue) : FormatFloat(aFormat, aValue);
}

std::string CellText(const Variant& aValue, const std::string& aFormat) {
  switch (aValue.Kind()) {
    case Variant::vkEmpty:
    case Variant::vkNull: return {};
    case Variant::vkBoolean: return aValue.AsBoolean() ? "True" : "False";
    case Variant::vkInteger:
      return aFormat.empty() ? IntToStr(aValue.AsInteger())
                             : FormatFloat(aFormat, static_cast<long double>(aValue.AsInteger()));
    case Variant::vkDouble: return NumberText(aValue.AsDouble(), aFormat);
    case Variant::vkCurrency:
      return aFormat.empty() ? CurrToStr(aValue.AsCurrency()) : FormatCurr(aFormat, aValue.AsCurrency());
    case Variant::vkDate: return FormatDateTime("ddddd", aValue.AsDate());
    case Variant::vkString: return aValue.AsString();
  }
  return {};
}

}  // namespace kivu::griddata
