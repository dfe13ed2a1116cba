#include "shared/text_searches.h"

#include <cstdlib>

namespace kivu {
namespace {

char UpperAZ(char aC) { return (aC >= 'a' && aC <= 'z') ? static_cast<char>(aC - 'a' + 'A') : aC; }

std::string UpperAZ(std::string_view aText) {
  std::string lResult(aText);
  for (char& lC : lResult) lC = UpperAZ(lC);
  return lResult;
}

int PosFrom(std::string_view aSubText, std::string_view aText, int aOffset) {
  if (aOffset < 1 || aText.empty() || aSubText.empty()) return 0;
  if (static_cast<size_t>(aOffset) > aText.size()) return 0;
  size_t lFound = aText.find(aSubText, static_cast<size_t>(aOffset - 1));
  return lFound == std::string_view::npos ? 0 : static_cast<int>(lFound) + 1;
}

}  // namespace

int PosText(std::string_view aSubText, std::string_view aText, int aOffset) {
  return PosFrom(UpperAZ(aSubText), UpperAZ(aText), aOffset);
}

int RevPos(std::string_view aSubText, std::string_view aText, int aStart) {
  if (aSubText.empty() || aText.empty() || aSubText.size() > aText.size()) return 0;
  // Later than this the sub-text would run past the end of the text.
  const long lLastFit = static_cast<long>(aText.size() - aSubText.size()) + 1;
  long lP = aStart > lLastFit ? lLastFit : aStart;
  for (; lP >= 1; --lP)
    if (aText.compare(static_cast<size_t>(lP - 1), aSubText.size(), aSubText) == 0)
      return static_cast<int>(lP);
  return 0;
}

int RevPosText(std::string_view aSubText, std::string_view aText, int aStart) {
  return RevPos(UpperAZ(aSubText), UpperAZ(aText), aStart);
}

int InStr(std::string_view aText, std::string_view aSubText, int aStart) {
  if (aStart >= 0) return PosFrom(aSubText, aText, aStart);
  return PosText(aSubText, aText, -static_cast<long>(aStart) > 0x7FFFFFFF ? 0x7FFFFFFF : -aStart);
}

int InStrRev(std::string_view aText, std::string_view aSubText, int aStart) {
  if (aText.empty() || aSubText.empty()) return 0;
  long lS = aStart == 0 ? static_cast<long>(aText.size()) : std::labs(static_cast<long>(aStart));
  long lFrom = lS - static_cast<long>(aSubText.size()) + 1;
  if (lFrom < 1) return 0;
  if (lFrom > 0x7FFFFFFF) lFrom = 0x7FFFFFFF;
  return aStart >= 0 ? RevPos(aSubText, aText, static_cast<int>(lFrom))
                     : RevPosText(aSubText, aText, static_cast<int>(lFrom));
}

std::string WrapTextToWidth(const ITextWidthMeasure& aCanvas, const std::string& aText,
                            const std::string& aLineBreak, int aWidth,
                            std::string_view aBreakChars) {
  if (aWidth < 1 || aCanvas.TextWidth(aText) <= aWidth) return aText;
  auto lTrimmed = [](std::string_view aPart) {
    size_t lB = aPart.find_first_not_of(" \t\r\n");
    if (lB == std::string_view::npos) return std::string();
    size_t lE = aPart.find_last_not_of(" \t\r\n");
    return std::string(aPart.substr(lB, lE - lB + 1));
  };
  const std::string_view lText(aText);
  std::string lResult;
  size_t lLineStart = 0;
  bool lHaveBreak = false;
  size_t lLastBreak = 0;
  for (size_t i = 0; i < lText.size(); ++i) {
    const bool lAtEnd = i + 1 == lText.size();
    if (!lAtEnd && aBreakChars.find(lText[i]) == std::string_view::npos) continue;
    if (aCanvas.TextWidth(lTrimmed(lText.substr(lLineStart, i - lLineStart + 1))) < aWidth) {
      lHaveBreak = true;
      lLastBreak = i;
      continue;
    }
    size_t lLineEnd = lHaveBreak ? lLastBreak : i;
    lResult.append(lText.substr(lLineStart, lLineEnd - lLineStart + 1));
    lLineStart = lLineEnd + 1;
    if (lLineStart < lText.size()) lResult.append(aLineBreak);
    i = lLineEnd;  // scanning goes on after the line's end
    lHaveBreak = false;
  }
  if (lLineStart < lText.size()) lResult.append(lText.substr(lLineStart));
  return lResult;
}

}  // namespace kivu
