#include "shared/color_routines.h"

#include <algorithm>
#include <cmath>

#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

int ClampChannel(long aValue) { return static_cast<int>(std::clamp<long>(aValue, 0, 255)); }

// Rounds half-way values to the even neighbour whatever the FPU mode is.
long RoundHalfEven(double aValue) {
  double lFloor = std::floor(aValue);
  double lDiff = aValue - lFloor;
  if (lDiff > 0.5) return static_cast<long>(lFloor) + 1;
  if (lDiff < 0.5) return static_cast<long>(lFloor);
  long lLow = static_cast<long>(lFloor);
  return (lLow % 2 == 0) ? lLow : lLow + 1;
}

TColor Channels(long aRed, long aGreen, long aBlue) {
  return RGBColor(ClampChannel(aRed), ClampChannel(aGreen), ClampChannel(aBlue));
}

}  // namespace

double ColorLuminance(TColor aColor) {
  return 0.3 * GetRValue(aColor) + 0.59 * GetGValue(aColor) + 0.11 * GetBValue(aColor);
}

TColor ShiftColor(TColor aColor, int aAmount) {
  return Channels(long{GetRValue(aColor)} + aAmount, long{GetGValue(aColor)} + aAmount,
                  long{GetBValue(aColor)} + aAmount);
}

TColor AdjustColorBrightness(TColor aColor, int aAmount) {
  TColor lResult = ShiftColor(aColor, aAmount);
  double lLum = ColorLuminance(lResult);
  if (lLum > 200 || lLum < 55) lResult = ShiftColor(aColor, -aAmount / 2);
  return lResult;
}

TColor GetPaletteColor(const std::vector<TColor>& aPalette, int aIndex) {
  if (aPalette.empty()) throw EKIVUException("A palette colour was asked of an empty palette.");
  if (aIndex < 0) throw EKIVUException("A palette colour index cannot be negative.");
  long lCount = static_cast<long>(aPalette.size());
  long lK = aIndex % (3 * lCount);
  TColor lEntry = aPalette[static_cast<size_t>(lK % lCount)];
  if (lK < lCount) return lEntry;
  if (lK < 2 * lCount) return AdjustColorBrightness(lEntry, 50);
  return AdjustColorBrightness(lEntry, -50);
}

TColor BlendColors(TColor aColor1, TColor aColor2, double aFraction) {
  if (aColor1 < 0) aColor1 = 0;
  if (aColor2 < 0) aColor2 = 0;
  auto lBlend = [aFraction](int aC1, int aC2) {
    return aC1 + RoundHalfEven((aC2 - aC1) * aFraction);
  };
  return Channels(lBlend(GetRValue(aColor1), GetRValue(aColor2)),
                  lBlend(GetGValue(aColor1), GetGValue(aColor2)),
                  lBlend(GetBValue(aColor1), GetBValue(aColor2)));
}

void MakeColorGradient(TColor aColor1, TColor aColor2, std::span<TColor> aColors) {
  const size_t lCount = aColors.size();
  if (lCount == 0) return;
  auto lStep = [lCount](int aC1, int aC2, size_t aI) {
    return aC1 + RoundHalfEven(static_cast<double>(aC2 - aC1) / static_cast<double>(lCount) *
                               static_cast<double>(aI));
  };
  for (size_t i = 1; i + 1 < lCount; ++i)
    aColors[i] = Channels(lStep(GetRValue(aColor1), GetRValue(aColor2), i),
                          lStep(GetGValue(aColor1), GetGValue(aColor2), i),
                          lStep(GetBValue(aColor1), GetBValue(aColor2), i));
  aColors[0] = aColor1;
  if (lCount > 1) aColors[lCount - 1] = aColor2;
}

}  // namespace kivu
