#pragma once
// How a report image's name decides where its picture comes from.
#include <string>
#include <string_view>

namespace kivu::report {

struct ImageNameRule {
  enum class TKind {
    LeftAlone,  // "image…" or "…COVER…": the template's own picture
    Live,       // "imgLive…": asked from the window each time it prints
    Named       // a named graphic, asked once per section
  };
  TKind Kind = TKind::LeftAlone;
  std::string GraphicName;  // the name asked for (Named only)
  bool UseBitmap = false;   // a trailing "_B" asks for the bitmap
};

// "imgLive…" (any case) prints live; a name beginning "image" (any case) or
// holding "COVER" (upper-cased) is left alone. Otherwise a trailing "_B"
// (case-sensitive) is cut and asks for the bitmap; then, when the first
// underscore is the second-to-last character and a digit follows it, both
// are cut: "Chart_2_B" → bitmap "Chart", "Sales_Chart_2" stays as it is.
ImageNameRule ClassifyReportImageName(std::string_view aName);

}  // namespace kivu::report
