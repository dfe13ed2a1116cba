#include "shared/text_searches.h"

#include <gtest/gtest.h>

#include <climits>

namespace kivu {
namespace {

TEST(TextSearches, ForwardAndBackward) {
  struct Case { const char* name; int got; int want; };
  const Case kCases[] = {
      {"InStr start 0", InStr("xabcx", "abc", 0), 0},
      {"InStr start 1", InStr("xabcx", "abc", 1), 2},
      {"InStr start past match", InStr("xabcx", "abc", 3), 0},
      {"InStr no case", InStr("xABCx", "abc", -1), 2},
      {"InStr case kept", InStr("xABCx", "abc", 1), 0},
      {"InStrRev start 0", InStrRev("abxab", "ab", 0), 4},
      {"InStrRev start 4", InStrRev("abxab", "ab", 4), 1},
      {"InStrRev no case", InStrRev("abxab", "AB", -5), 4},
      {"RevPos no fit", RevPos("abcd", "abcxabce", 5), 0},
      {"RevPos found", RevPos("abc", "abcxabce", 8), 5},
      {"PosText", PosText("B", "abab", 3), 4},
      {"RevPosText", RevPosText("A", "abab", 2), 1},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.got, c.want) << c.name;
}

// Starts beyond the text, empty texts and extreme starts stay inside the text.
TEST(TextSearches, OutOfRangeGivesZero) {
  struct Case { const char* name; int got; int want; };
  const Case kCases[] = {
      {"InStr past end", InStr("abc", "c", 9), 0},
      {"InStr empty text", InStr("", "a", 1), 0},
      {"InStr empty sub", InStr("abc", "", 1), 0},
      {"InStr min int", InStr("abc", "a", INT_MIN), 0},
      {"InStrRev past end", InStrRev("abxab", "ab", 50), 4},
      {"InStrRev past end no case", InStrRev("abxab", "AB", -50), 4},
      {"InStrRev empty sub", InStrRev("abc", "", 0), 0},
      {"InStrRev empty text", InStrRev("", "a", 0), 0},
      {"InStrRev sub longer", InStrRev("ab", "abc", 0), 0},
      {"InStrRev min int", InStrRev("abc", "c", INT_MIN), 3},
      {"RevPos past end", RevPos("ab", "xab", 100), 2},
      {"RevPos empty sub", RevPos("", "abc", 2), 0},
      {"RevPos negative", RevPos("a", "abc", -3), 0},
      {"RevPosText past end", RevPosText("ce", "ABCE", 40), 3},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.got, c.want) << c.name;
}

// One character is ten units wide.
class TFixedWidth : public ITextWidthMeasure {
public:
  int TextWidth(const std::string& aText) const override {
    return static_cast<int>(aText.size()) * 10;
  }
};

TEST(TextSearches, WrapToWidth) {
  const TFixedWidth lCanvas;
  struct Case { const char* text; int width; const char* want; };
  const Case kCases[] = {
      {"short text", 100, "short text"},
      {"short text", 0, "short text"},
      {"one two three", 80, "one two \rthree"},
      {"extraordinary a b", 50, "extraordinary \ra b"},
      {"ab extraordinary cd", 50, "ab \rextraordinary \rcd"},
      {"long-winded words", 70, "long-\rwinded \rwords"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(WrapTextToWidth(lCanvas, c.text, "\r", c.width, " -"), c.want) << c.text;
}

}  // namespace
}  // namespace kivu
