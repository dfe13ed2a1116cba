#pragma once
// Text measured as one unit per character, so expected shortenings can be
// worked out by hand.
#include <string_view>

#include "reports/functions/text_measure.h"

namespace kivu::test {

class FixedWidthMeasure : public TTextMeasure {
public:
  explicit FixedWidthMeasure(double aCharWidth = 1, double aLineHeight = 10)
      : FCharWidth(aCharWidth), FLineHeight(aLineHeight) {}
  double TextWidth(std::string_view aText) const override {
    double characters = 0;
    for (char c : aText)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return characters * FCharWidth;
  }
  double LineHeight() const override { return FLineHeight; }

private:
  double FCharWidth;
  double FLineHeight;
};

}  // namespace kivu::test
