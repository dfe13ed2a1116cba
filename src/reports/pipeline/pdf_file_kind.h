#pragma once
// How the PDF device names the files it writes: its description and its
// default extension, as file dialogs and file names show them. No Qt, so
// the report records can offer the device's filter.
namespace kivu::report {

inline constexpr const char* kPdfDeviceDescription = "PDF File";
inline constexpr const char* kPdfDefaultExtension = "pdf";

}  // namespace kivu::report
