#pragma once
// Position searches in texts. Positions are 1-based; 0 means not found.
// Starts outside the text and empty texts give 0 and never read outside it.
#include <string>
#include <string_view>

namespace kivu {

// Start 0 or more: case-sensitive forward search from that 1-based offset
// (an offset below 1 gives 0). A negative start searches without regard to
// case from its absolute value.
int InStr(std::string_view aText, std::string_view aSubText, int aStart);
// Position of the last occurrence that ends at or before the start (0 means
// the end of the text); a negative start searches without regard to case.
int InStrRev(std::string_view aText, std::string_view aSubText, int aStart);

// Forward search without regard to case (letters a to z) from the offset.
int PosText(std::string_view aSubText, std::string_view aText, int aOffset);
// Backward searches: the first occurrence starting at or before the start.
int RevPos(std::string_view aSubText, std::string_view aText, int aStart);
int RevPosText(std::string_view aSubText, std::string_view aText, int aStart);

// Measures the width of a text the way some canvas would draw it.
class ITextWidthMeasure {
public:
  virtual ~ITextWidthMeasure() = default;
  virtual int TextWidth(const std::string& aText) const = 0;
};

// Breaks the text into lines no wider than the width, breaking after any of
// the break characters; a word wider than the width stays whole on its line.
std::string WrapTextToWidth(const ITextWidthMeasure& aCanvas, const std::string& aText,
                            const std::string& aLineBreak, int aWidth,
                            std::string_view aBreakChars);

}  // namespace kivu
