#pragma once
// How the report functions measure text: one font on the report engine's
// layout device, so that preview, PDF and printer shorten and fit alike.
// Lengths are in whatever unit the implementation states; callers compare
// them only with lengths in that same unit.
#include <string_view>

namespace kivu {

class TTextMeasure {
public:
  virtual ~TTextMeasure() = default;
  // Width of the text on one line (UTF-8).
  virtual double TextWidth(std::string_view aText) const = 0;
  // Height of a line of text ("Ty").
  virtual double LineHeight() const = 0;
};

}  // namespace kivu
