#include "gap_core/results/variable_parameters.h"

#include <algorithm>

#include "shared/amount_texts.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {
constexpr char kApostrophe[] = "\xE2\x80\x99";  // ’
constexpr char kPossessive[] = "\xE2\x80\x99s";  // ’s

bool IsPossessive(const std::string& aName) { return SameText(aName, "'s") || SameText(aName, kPossessive); }
}  // namespace

std::string TVariableParameters::Parse(const std::string& aText) {
  Clear();
  std::string result = aText;
  size_t open = result.find('<');
  while (open != std::string::npos) {
    const size_t close = result.find('>', open + 1);
    if (close == std::string::npos) break;
    Add(open == 0 ? vpBefore : vpAfter, result.substr(open + 1, close - open - 1));
    result.erase(open, close - open + 1);
    open = result.find('<', open);
  }
  return result;
}

const TVariableParameter& TVariableParameters::Add(TVariablePos aPosition, const std::string& aParamText) {
  const size_t colon = aParamText.find(':');
  std::string name = aParamText;
  int value = 0;
  if (colon != std::string::npos && colon >= 1) {
    name = aParamText.substr(0, colon);
    value = StrToIntDef(aParamText.substr(colon + 1), -1);
  }
  FItems.push_back(std::make_unique<TVariableParameter>(aPosition, value, name));
  return *FItems.back();
}

std::string TVariableParameters::AddParams(const std::string& aValue) const {
  std::string result = aValue;
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it) {
    const TVariableParameter& p = **it;
    std::string addition;
    if (IsPossessive(p.Param())) {
      if (!aValue.empty()) addition = (aValue.back() == 's' || aValue.back() == 'S') ? kApostrophe : kPossessive;
    } else if (SameText(p.Param(), "a")) {
      if (!aValue.empty()) {
        char first = aValue.front();
        if (first >= 'A' && first <= 'Z') first = static_cast<char>(first - 'A' + 'a');
        addition = std::string("aeiouy").find(first) != std::string::npos ? "an " : "a ";
      }
    }
    if (addition.empty()) continue;
    if (p.Position() == vpAfter) result += addition;
    else result = addition + result;
  }
  return result;
}

std::string TVariableParameters::FormattedPercent(int aDefaultDecimals, double aPercent) {
  // An unreadable "d" (-1) or a negative one shows whole percents.
  const int decimals = std::max(0, DecimalsParam(aDefaultDecimals));
  std::string text = TrimmedPercent(aPercent, decimals);
  const int article = IndexOfParam("a");
  if (article >= 0) {
    const bool an = (aPercent >= 11 && aPercent < 12) || (aPercent >= 18 && aPercent < 19) ||
                    (!text.empty() && text.front() == '8');
    text = (an ? "an " : "a ") + text;
    FItems.erase(FItems.begin() + article);
  }
  return text;
}

int TVariableParameters::DecimalsParam(int aDefault) const {
  const int index = IndexOfParam("d");
  return index >= 0 ? FItems[static_cast<size_t>(index)]->Value() : aDefault;
}

int TVariableParameters::IndexOfParam(const std::string& aName) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (SameText(FItems[static_cast<size_t>(i)]->Param(), aName)) return i;
  return -1;
}

}  // namespace kivu
