#include "shared/color_routines.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

constexpr TColor kBlack = RGBColor(0, 0, 0);
constexpr TColor kWhite = RGBColor(255, 255, 255);

TColor Gray(int aV) { return RGBColor(aV, aV, aV); }

TEST(ColorRoutines, BlendRoundsHalfToEvenAndCaps) {
  struct Case { TColor c1, c2; double f; TColor want; };
  const Case kCases[] = {
      {kBlack, kWhite, 0.5, Gray(128)},   // 127.5 -> 128
      {kBlack, kWhite, 1.5, Gray(255)},   // capped
      {kBlack, Gray(5), 0.5, Gray(2)},    // 2.5 -> 2
      {kBlack, Gray(7), 0.5, Gray(4)},    // 3.5 -> 4
      {-5, kWhite, 0.5, Gray(128)},       // a system colour counts as black
      {RGBColor(10, 20, 30), RGBColor(30, 20, 10), 0.25, RGBColor(15, 20, 25)},
      {kWhite, kBlack, -1.0, Gray(255)},  // never spills into the next channel
  };
  for (const auto& c : kCases) EXPECT_EQ(BlendColors(c.c1, c.c2, c.f), c.want) << c.f;
}

TEST(ColorRoutines, GradientFromBlackToWhite) {
  std::vector<TColor> lColors(5, -1);
  MakeColorGradient(kBlack, kWhite, lColors);
  EXPECT_EQ(lColors, (std::vector<TColor>{Gray(0), Gray(51), Gray(102), Gray(153), Gray(255)}));
  std::vector<TColor> lOne(1, -1);
  MakeColorGradient(kWhite, kBlack, lOne);
  EXPECT_EQ(lOne[0], kWhite);
}

TEST(ColorRoutines, ShiftAndBrightness) {
  EXPECT_DOUBLE_EQ(ColorLuminance(RGBColor(100, 0, 0)), 30.0);
  EXPECT_EQ(ShiftColor(RGBColor(250, 3, 100), 10), RGBColor(255, 13, 110));
  EXPECT_EQ(ShiftColor(RGBColor(250, 3, 100), -10), RGBColor(240, 0, 90));
  // Too light after lightening: darkened by half the amount (cut towards zero).
  EXPECT_EQ(AdjustColorBrightness(Gray(180), 51), Gray(155));
  // Too dark after darkening: lightened by half the amount.
  EXPECT_EQ(AdjustColorBrightness(Gray(60), -51), Gray(85));
  EXPECT_EQ(AdjustColorBrightness(Gray(100), 50), Gray(150));
}

TEST(ColorRoutines, PaletteColorsCycleThroughThreeShades) {
  const std::vector<TColor> lPalette{Gray(10), RGBColor(100, 50, 0), Gray(170), Gray(30)};
  const TColor lSecond = lPalette[1];
  EXPECT_EQ(GetPaletteColor(lPalette, 5), AdjustColorBrightness(lSecond, 50));
  EXPECT_EQ(GetPaletteColor(lPalette, 5), RGBColor(150, 100, 50));
  EXPECT_EQ(GetPaletteColor(lPalette, 13), lSecond);
  EXPECT_EQ(GetPaletteColor(lPalette, 9), AdjustColorBrightness(lSecond, -50));
  // The lightened third colour would be too light, so it is darkened by 25.
  EXPECT_EQ(GetPaletteColor(lPalette, 6), Gray(145));
}

TEST(ColorRoutines, PaletteColorRejectsBadInput) {
  EXPECT_THROW(GetPaletteColor({}, 0), EKIVUException);
  EXPECT_THROW(GetPaletteColor({kWhite}, -1), EKIVUException);
}

}  // namespace
}  // namespace kivu
