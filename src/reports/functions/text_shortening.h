#pragma once
// Shortening a text with "..." until it fits its label, remembered in the
// program's lists of shortened texts.
#include <string>

#include "reports/functions/text_measure.h"

namespace kivu {

// The text cut by characters with "..." appended until it is narrower than
// aLabelWidth; a text that fits comes back unchanged, and "..." is the
// shortest result. Remembers nothing.
std::string ShortenWithEllipsis(const TTextMeasure& aMeasure, double aLabelWidth, const std::string& aText);

// The shortened text, kept in the unnamed list; a text that fits loses its
// earlier record there.
std::string FormatTextWithEllipse(const TTextMeasure& aMeasure, double aLabelWidth, const std::string& aText);

// The shortened text made unique within the named list aName: a second
// full text that shortens alike ends in "2...", then "3..." … "9...",
// "A..." … "Z...".
std::string FormatNamedTextWithEllipse(const TTextMeasure& aMeasure, double aLabelWidth, const std::string& aName,
                                       const std::string& aText);

// Empties the unnamed list.
void ResetTruncatedLabels();

}  // namespace kivu
