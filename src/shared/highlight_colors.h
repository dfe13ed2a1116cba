#pragma once
// The shared highlight palette that grids and pages offer by id.
#include <cstdint>
#include <string>

namespace kivu {

// Colours as integers with red in the lowest byte.
using TColor = std::int32_t;
// The value that stands for "no colour".
inline constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor RGBColor(int aRed, int aGreen, int aBlue) {
  return static_cast<TColor>((aRed & 0xFF) | ((aGreen & 0xFF) << 8) | ((aBlue & 0xFF) << 16));
}

inline constexpr int kHighlightColorCount = 13;
// Ids 0 ("None") to 12; any other id gives clNone.
TColor HighlightColorByID(int aID);
// "None", "Yellow", ... "Light Fucia"; "" for an id outside the palette.
std::string HighlightColorName(int aID);

}  // namespace kivu
