#include "reports/store/custom_reports.h"

#include <algorithm>
#include <filesystem>

#include "settings/data_folders.h"
#include "shared/cmdline.h"
#include "shared/diag_logger.h"
#include "shared/file_routines.h"
#include "shared/ini_file.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr const char* kReportFilePrefix = "WQH";
constexpr std::uint32_t kLogColor = 0x000000C0;

// "/a/b/" contains "/a/b/c" but not "/a/bc".
bool InsideFolder(const std::string& aFolder, const std::string& aPath) {
  return aPath.size() > aFolder.size() && aPath.compare(0, aFolder.size(), aFolder) == 0;
}

void LogRefused(const std::string& aName, const std::string& aWhy) {
  DebugMessage("CustomReports", kLogColor, "Custom report file \"" + aName + "\" skipped: " + aWhy);
}

}  // namespace

std::string TKIVUCustomReports::CustomSupportPath() {
  const std::string folder = Trim(GetCmdLineValue("/CustomReports"));
  if (!folder.empty() && DirectoryExists(folder)) return IncludeTrailingPathDelimiter(folder);
  return GetCommonAppDataFolder() + "Reports/";
}

std::string TKIVUCustomReports::INIFileName() {
  return CustomSupportPath() + kReportFilePrefix + "Reports.INI";
}

std::string TKIVUCustomReports::INIFileMask() {
  const std::string name = INIFileName();
  return name.substr(0, name.rfind('.')) + "*.INI";
}

std::vector<std::string> TKIVUCustomReports::INIFileNames() {
  const std::string folder = CustomSupportPath();
  const std::string mask = ExtractFileName(INIFileMask());
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const std::string name = it->path().filename().string();
    if (MatchesMask(name, mask)) names.push_back(folder + name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::unique_ptr<TMemIniFile> TKIVUCustomReports::CreateINIFile(const std::string& aFileName) {
  auto ini = std::make_unique<TMemIniFile>();
  ini->SetFileName(aFileName);
  try {
    if (FileExists(aFileName)) ini->LoadFromFile(aFileName);
  } catch (const std::exception& e) {
    DebugMessage("CustomReports", kLogColor, "Custom report list \"" + aFileName + "\" cannot be read: " + e.what());
    ini->Clear();
  }
  return ini;
}

std::string TKIVUCustomReports::ResolveCustomFile(const std::string& aName) {
  const std::string name = Trim(aName);
  if (name.empty()) return {};
  if (name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) {
    LogRefused(name, "an absolute path is not a custom report");
    return {};
  }
  const std::string folder = GetLongFullPath(CustomSupportPath());
  if (folder.empty()) return {};
  const std::string base = IncludeTrailingPathDelimiter(folder);
  const std::string full = GetLongFullPath(base + name);
  if (full.empty() || !InsideFolder(base, full)) {
    LogRefused(name, "it lies outside the custom report folder " + base);
    return {};
  }
  return full;
}

std::string TKIVUCustomReports::CustomIconFileName(const std::string& aReportID) {
  const std::string name = Trim(aReportID);
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.find_last_of("/\\");
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return ResolveCustomFile((hasExt ? name.substr(0, dot) : name) + ".png");
}

}  // namespace kivu
