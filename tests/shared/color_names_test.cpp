#include "shared/color_names.h"

#include <gtest/gtest.h>

namespace kivu {
namespace {

TEST(ColorNames, BasicNamesWinThenCssKeywordsWithTheGrayFormThenTheChannels) {
  struct Case {
    TColor Color;
    const char* Name;
  };
  const Case cases[] = {
      {RGBColor(0, 0, 0), "Black"},
      {RGBColor(0xC0, 0xDC, 0xC0), "MoneyGreen"},
      {RGBColor(0xA6, 0xCA, 0xF0), "SkyBlue"},
      {RGBColor(0xA0, 0xA0, 0xA4), "MedGray"},
      {RGBColor(0x00, 0xFF, 0xFF), "Aqua"},     // also cyan
      {RGBColor(0xFF, 0x00, 0xFF), "Fuchsia"},  // also magenta
      {RGBColor(0x80, 0x80, 0x80), "Gray"},     // also grey
      {RGBColor(0xF0, 0xF8, 0xFF), "Aliceblue"},
      {RGBColor(0x2F, 0x4F, 0x4F), "Darkslategray"},
      {RGBColor(0xD3, 0xD3, 0xD3), "Lightgray"},
      {RGBColor(0x9A, 0xCD, 0x32), "Yellowgreen"},
      {RGBColor(0x87, 0xCE, 0xEB), "135.206.235"},  // the CSS skyblue is not offered
      {RGBColor(1, 2, 3), "1.2.3"},
      {RGBColor(2, 16, 237), "2.16.237"},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorDisplayName(c.Color), c.Name) << c.Name;
}

TEST(ColorNames, TheNamedListHoldsEachColourOnceWithItsShownName) {
  const auto& named = NamedColors();
  ASSERT_FALSE(named.empty());
  EXPECT_EQ(named.front().first, "Black");
  EXPECT_EQ(named[19].first, "MedGray");
  EXPECT_EQ(named[20].first, "Aliceblue");
  for (std::size_t i = 0; i < named.size(); ++i) {
    EXPECT_EQ(ColorDisplayName(named[i].second), named[i].first);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(named[i].second, named[j].second) << named[i].first;
  }
  // cyan, magenta, grey and the six "grey" spellings share a named value.
  EXPECT_EQ(named.size(), 20u + 130u - 9u);
}

}  // namespace
}  // namespace kivu
