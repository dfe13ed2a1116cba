#pragma once
// Text laid out inside a circle: each line as wide as the circle's chord at
// that height, the block placed so that the space above it and below it
// come out as even as the trial steps allow.
#include <string>
#include <vector>

#include "reports/functions/text_measure.h"

namespace kivu {

struct TCircleTextLine {
  std::string Text;
  double Top = 0;     // from the top of the paint box
  double Width = 0;   // of the text
  double Height = 0;  // line height of its font
  int Font = 0;       // 0: header (or the only font), 1: body
};

struct TCircleTextLayout {
  double Diameter = 0;  // the paint box's smaller side
  double Margin = 0;
  double CentreX = 0;   // lines are centred on it
  std::vector<TCircleTextLine> Lines;
};

// The filled circle of a header and a body below it (margin 5 % of the
// diameter). All lengths in the measures' unit.
TCircleTextLayout PMaxDrawMainCircle(double aBoxWidth, double aBoxHeight, const TTextMeasure& aHeaderFont,
                                     const TTextMeasure& aBodyFont, const std::string& aHeader,
                                     const std::string& aBody);
// One text centred in the circle (margin 4 %).
TCircleTextLayout PMaxCircleVCenterText(double aBoxWidth, double aBoxHeight, const TTextMeasure& aFont,
                                        const std::string& aBody);

}  // namespace kivu
