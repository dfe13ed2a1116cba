#pragma once
// Colour arithmetic for chart palettes and highlights. Colours are 24-bit
// values with red in the lowest byte, green in the next and blue in the third.
#include <span>
#include <vector>

#include "shared/highlight_colors.h"

namespace kivu {

constexpr int GetRValue(TColor aColor) { return aColor & 0xFF; }
constexpr int GetGValue(TColor aColor) { return (aColor >> 8) & 0xFF; }
constexpr int GetBValue(TColor aColor) { return (aColor >> 16) & 0xFF; }

// 0.3 red + 0.59 green + 0.11 blue.
double ColorLuminance(TColor aColor);
// Each channel plus the amount, kept within 0 to 255.
TColor ShiftColor(TColor aColor, int aAmount);
// Shifts by the amount; when that lands too light (luminance above 200) or
// too dark (below 55), shifts the other way by half the amount instead.
TColor AdjustColorBrightness(TColor aColor, int aAmount);
// A palette of n colours yields 3n colours: the entries, then lightened, then
// darkened. Raises EKIVUException for an empty palette or a negative index.
TColor GetPaletteColor(const std::vector<TColor>& aPalette, int aIndex);
// Each channel c1 + round((c2 - c1) * fraction), ties to even, within 0..255.
// A negative colour (a system colour) counts as black.
TColor BlendColors(TColor aColor1, TColor aColor2, double aFraction);
// Fills the entries from colour 1 (first) to colour 2 (last) in even steps.
void MakeColorGradient(TColor aColor1, TColor aColor2, std::span<TColor> aColors);

}  // namespace kivu
