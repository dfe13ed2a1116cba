#pragma once
// The custom report folder: an adviser's own template files beside the
// WQHReports*.INI files that list them. The list files are plain text that
// anyone may edit, so every name they give is resolved here and accepted
// only when it stays inside the folder.
#include <memory>
#include <string>
#include <vector>

namespace kivu {

class TMemIniFile;

class TKIVUCustomReports {
public:
  // "/CustomReports" (trimmed, with a final "/") when it names an existing
  // folder, else "Reports/" under the maker's common application data folder.
  static std::string CustomSupportPath();
  // The custom folder's "WQHReports.INI".
  static std::string INIFileName();
  // "WQHReports*.INI" in the custom folder.
  static std::string INIFileMask();
  // The full names of every list file in the custom folder, sorted.
  static std::vector<std::string> INIFileNames();
  // The file as an INI in memory (empty when it cannot be read).
  static std::unique_ptr<TMemIniFile> CreateINIFile(const std::string& aFileName);

  // The file a custom report ID, a cover file name or an icon name stands
  // for: its canonical full name when that lies inside the custom folder
  // (links followed). Anything else - "../x", an absolute path, a link that
  // leads out - gives "" and a log line, and is never opened.
  static std::string ResolveCustomFile(const std::string& aName);
  // The preview picture of a custom report: its file name with ".png",
  // resolved as above.
  static std::string CustomIconFileName(const std::string& aReportID);
};

}  // namespace kivu
