#pragma once
// The one table that maps the font names the program's layouts ask for to
// fonts installed on this system, so windows, reports and charts agree.
#include <string>
#include <string_view>

namespace kivu {

struct TFontSubstitute {
  std::string Family;  // the installed family
  int Weight = 400;    // 100..900; light faces keep their lightness
};

// Light faces keep their lightness; Semilight is set as normal.
// A name without a stand-in is returned as it is, at normal weight.
// Letter case of the asked name does not matter.
TFontSubstitute SubstituteFont(std::string_view aFontName);

}  // namespace kivu
