#include "shared/highlight_colors.h"

namespace kivu {
namespace {

struct THighlight {
  const char* Name;
  TColor Color;
};

constexpr THighlight kPalette[kHighlightColorCount] = {
    {"None", RGBColor(0, 0, 0)},          {"Yellow", RGBColor(252, 231, 84)},
    {"Light Yellow", RGBColor(253, 244, 181)}, {"Red", RGBColor(249, 128, 128)},
    {"Light Red", RGBColor(241, 187, 187)}, {"Blue", RGBColor(82, 181, 247)},
    {"Light Blue", RGBColor(181, 218, 245)}, {"Green", RGBColor(136, 211, 117)},
    {"Light Green", RGBColor(202, 247, 190)}, {"Orange", RGBColor(233, 113, 50)},
    {"Light Orange", RGBColor(250, 165, 122)}, {"Fucia", RGBColor(228, 158, 221)},
    {"Light Fucia", RGBColor(242, 206, 239)},
};

}  // namespace

TColor HighlightColorByID(int aID) {
  return aID >= 0 && aID < kHighlightColorCount ? kPalette[aID].Color : clNone;
}

std::string HighlightColorName(int aID) {
  return aID >= 0 && aID < kHighlightColorCount ? kPalette[aID].Name : "";
}

}  // namespace kivu
