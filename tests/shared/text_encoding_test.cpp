#include "shared/text_encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/text_utils.h"

namespace kivu {
namespace {

TEST(TextEncoding, DecodesByByteOrderMarkOrBytes) {
  EXPECT_EQ(DecodeTextBytes("\xEF\xBB\xBF" "caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(DecodeTextBytes("caf\xC3\xA9"), "caf\xC3\xA9");
  EXPECT_EQ(DecodeTextBytes("caf\xE9 \x80 \x93"), "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9C");  // Windows-1252
  EXPECT_EQ(DecodeTextBytes(std::string("\xFF\xFE" "a\0\xE9\0\xAC\x20", 8)), "a\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(DecodeTextBytes(std::string("\xFE\xFF\0a\xD8\x3D\xDE\x00", 8)), "a\xF0\x9F\x98\x80");
  EXPECT_EQ(DecodeTextBytes(""), "");
}

TEST(TextEncoding, WritesWindows1252UnlessACharacterHasNoForm) {
  EXPECT_EQ(EncodeTextFileBytes("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
  EXPECT_EQ(EncodeTextFileBytes("\xE2\x88\x9A"), "\xEF\xBB\xBF\xE2\x88\x9A");  // a square root sign
  EXPECT_EQ(DecodeTextBytes(EncodeTextFileBytes("\xE2\x88\x9A")), "\xE2\x88\x9A");
}

TEST(TextEncoding, StoredValuesAreUtf8CutBetweenCharacters) {
  struct Case {
    std::string Bytes;
    std::size_t Max;
    std::string Expected;
  };
  const Case cases[] = {
      {"caf\xC3\xA9", 10, "caf\xC3\xA9"},
      {"caf\xC3\xA9", 4, "caf"},   // the cut would split the e acute
      {"caf\xC3\xA9", 5, "caf\xC3\xA9"},
      {"caf\xE9", 10, "caf\xC3\xA9"},  // Windows-1252
      {"\xF8\xFF", 3, "\xC3\xB8"},
      {"\xE2\x82\xAC", 2, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    const std::string value = Utf8TextValue(c.Bytes, c.Max);
    EXPECT_EQ(value, c.Expected) << c.Bytes;
    EXPECT_EQ(Utf8TextValue(value, c.Max), value) << c.Bytes;
  }
}

TEST(TextEncoding, SplitsEveryLineBreak) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd\r\n"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\n\nb"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(TextUtils, CaseFoldingAndTrimming) {
  EXPECT_TRUE(SameText("ShowStartMsgs", "SHOWSTARTMSGS"));
  EXPECT_TRUE(SameText("Jos\xC3\xA9", "JOS\xC3\x89"));
  EXPECT_FALSE(SameText("Item1", "Item10"));
  EXPECT_LT(CompareText("apple", "Banana"), 0);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
  EXPECT_LT(CompareText("TSavingsAct_7", "tsavingsact_7S"), 0);  // a prefix first
  EXPECT_LT(CompareText("Item_1", "ItemA"), 0);  // letters compare folded: '_' before 'a'
  EXPECT_LT(CompareText("Jos\xC3\xA9", "jos\xC3\x89z"), 0);  // decoded text folds the same
  EXPECT_EQ(UpperCase("stra\xC3\x9F" "e \xC3\xBF"), "STRA\xC3\x9F" "E \xC5\xB8");
  EXPECT_EQ(Trim("\t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  x "), "x ");
  EXPECT_EQ(TrimRight("  x "), "  x");
}

// Every pair of a set of texts compares as their folded code points do:
// texts that differ in their ASCII start, that share it and go on in other
// characters, that hold bytes which are not UTF-8, or that end early.
TEST(TextUtils, CompareTextOrdersAsTheFoldedCodePoints) {
  const std::vector<std::string> texts = {"",
                                          "a",
                                          "A",
                                          "ab",
                                          "Ab\xC3\xA9",
                                          "aB\xC3\x89",
                                          "ac\xC3\xA9",
                                          "Ab\x80",
                                          "ab\xC0\x80",
                                          "ab\xC3",
                                          "TSavingsAct_10",
                                          "tsavingsact_1\xC3\xA9",
                                          "TSavingsAct_1",
                                          "Jos\xC3\xA9",
                                          "jos\xC3\x89z",
                                          "JOSE",
                                          "_x",
                                          "\xE2\x82\xAC",
                                          // Long shared starts, met eight bytes at a time.
                                          "TRetireSavingsAccount_12",
                                          "TRetireSavingsAccount_1",
                                          "tretiresavingsaccount_12S",
                                          "TRetireSavingsAccounT_2",
                                          "TRetireSavingsAccount_\xC3\xA9",
                                          "TRetireSavi\xC3\x89",
                                          "TRetireS",
                                          "TRetireS\xC3\xA9",
                                          "\xC3\xA9\xC3\xA9" "abcdefgh1",
                                          "\xC3\x89\xC3\xA9" "ABCDEFGH2",
                                          "\xC3\xA9\xC3\xA9" "abcdefgh"};
  const auto folded = [](const std::string& aText) { return Utf8ToCodePoints(LowerCase(aText)); };
  for (const std::string& a : texts)
    for (const std::string& b : texts) {
      const std::vector<std::uint32_t> fa = folded(a), fb = folded(b);
      const int expected = fa == fb ? 0 : std::lexicographical_compare(fa.begin(), fa.end(), fb.begin(), fb.end()) ? -1 : 1;
      const int got = CompareText(a, b);
      EXPECT_EQ(got < 0 ? -1 : got > 0 ? 1 : 0, expected) << '"' << a << "\" against \"" << b << '"';
    }
}

}  // namespace
}  // namespace kivu
