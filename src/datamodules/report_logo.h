#pragma once
// The company logo that reports print at the top right, as JPEG bytes.
#include <string>

namespace kivu {

// The built-in picture resource "REPORTLOGOTOPRIGHT".
const std::string& ReportLogoTopRightJpeg();
// The bytes of a picture resource by name, through the installed source;
// empty for a name the program does not carry.
std::string ReportLogoBytes(const std::string& aResourceName);

}  // namespace kivu
