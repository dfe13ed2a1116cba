#include "shared/amount_texts.h"

#include <algorithm>
#include <cmath>

#include "shared/rtl/format.h"

namespace kivu {
namespace {
std::string WithoutCents(std::string aText) {
  const size_t pos = aText.find(".00");
  if (pos != std::string::npos) aText.erase(pos, 3);
  return aText;
}
}  // namespace

std::string TrimmedDollar(double aValue) { return WithoutCents(Format("%m", {aValue})); }

std::string TrimmedDollar(Currency aValue) { return WithoutCents(Format("%m", {aValue})); }

std::string TrimmedValue(double aValue, int aDecimals) {
  return TrimTrailingZeros(Format("%." + IntToStr(aDecimals) + "f", {aValue}));
}

std::string TrimmedPercent(double aValue, int aDecimals) {
  return TrimmedValue(aValue, aDecimals) + "%";
}

std::string FieldPercent(double aValue, int aFieldDecimals) {
  constexpr int kShownDecimals = 2;
  const int decimals = std::max(aFieldDecimals, 0);
  // A value the field rounds to zero shows no minus sign.
  if (std::fabs(aValue) < 0.5 * std::pow(10.0, -decimals)) aValue = 0;
  const std::string text = Format("%." + IntToStr(decimals) + "f", {aValue});
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return text + "%";
  size_t end = text.size();
  const size_t shown = dot + 1 + static_cast<size_t>(std::min(kShownDecimals, decimals));
  while (end > shown && text[end - 1] == '0') --end;
  return text.substr(0, end) + "%";
}

std::string TrimTrailingZeros(const std::string& aText) {
  const size_t dot = aText.find('.');
  if (dot == std::string::npos) return aText;
  size_t end = aText.size();
  while (end > dot + 1 && aText[end - 1] == '0') --end;
  if (end == dot + 1) end = dot;
  return aText.substr(0, end);
}

}  // namespace kivu
