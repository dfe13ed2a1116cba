#include "reports/tools/report_manifest.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "reports/pipeline/report_errors.h"
#include "reports/engine/report_template.h"
#include "shared/ini_file.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu::report {

namespace fs = std::filesystem;

namespace {

std::string RowName(const std::string& aSection) { return "Report " + aSection; }

bool ReadFlag(const TMemIniFile& aIni, const std::string& aSection, const std::string& aKey, bool aDefault) {
  const std::string text = UpperCase(Trim(aIni.ReadString(aSection, aKey, "")));
  if (text.empty()) return aDefault;
  if (text == "T" || text == "TRUE" || text == "1" || text == "Y") return true;
  if (text == "F" || text == "FALSE" || text == "0" || text == "N") return false;
  throw EKIVUException(RowName(aSection) + ": " + aKey + " is \"" + text + "\", not T or F");
}

int ReadNumber(const TMemIniFile& aIni, const std::string& aSection, const std::string& aKey, int aDefault) {
  const std::string text = Trim(aIni.ReadString(aSection, aKey, ""));
  if (text.empty()) return aDefault;
  int value = 0;
  if (!TryStrToInt(text, value)) throw EKIVUException(RowName(aSection) + ": " + aKey + " is \"" + text + "\", not a number");
  return value;
}

// A file the manifest names: relative, inside the manifest's folder.
std::string ReadDataFile(const fs::path& aBase, const std::string& aSection, const std::string& aName) {
  const fs::path relative(aName);
  if (relative.is_absolute() || aName.find("..") != std::string::npos)
    throw EKIVUException(RowName(aSection) + ": the file \"" + aName + "\" must lie inside " + aBase.string());
  std::ifstream in(aBase / relative, std::ios::binary);
  if (!in) throw EKIVUException(RowName(aSection) + ": the file \"" + aName + "\" cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// "\n" in a manifest value separates the lines of a multi-line column.
std::string Lines(const std::string& aValue) {
  std::string text;
  for (std::size_t i = 0; i < aValue.size(); ++i) {
    if (aValue[i] == '\\' && i + 1 < aValue.size() && aValue[i + 1] == 'n') {
      text += "\r\n";
      ++i;
    } else {
      text += aValue[i];
    }
  }
  return text;
}

}  // namespace

std::vector<ReportStoreRow> ReadReportManifest(const std::string& aManifestFile) {
  std::ifstream probe(aManifestFile);
  if (!probe) throw EKIVUException("The report manifest " + aManifestFile + " cannot be read");
  TMemIniFile ini(aManifestFile);
  const fs::path base = fs::path(aManifestFile).parent_path();
  std::vector<ReportStoreRow> rows;
  std::set<int> ids;
  for (const auto& section : ini.ReadSections()) {
    ReportStoreRow row;
    if (!TryStrToInt(Trim(section), row.ReportID) || row.ReportID <= 0)
      throw EKIVUException(RowName(section) + ": the section name must be the report's numeric ID");
    if (!ids.insert(row.ReportID).second) throw EKIVUException(RowName(section) + ": the ID appears twice");
    row.ReportName = ini.ReadString(section, "ReportName", "");
    row.Category = ini.ReadString(section, "Category", "");
    row.TypeOfReport = UpperCase(Trim(ini.ReadString(section, "TypeOfReport", "")));
    if (row.ReportName.empty() || row.Category.empty() || row.TypeOfReport.empty())
      throw EKIVUException(RowName(section) + ": ReportName, Category and TypeOfReport are required");
    row.ReportOrder = ReadNumber(ini, section, "ReportOrder", 0);
    row.IsParentReport = ReadFlag(ini, section, "IsParentReport", false);
    row.ParentReportID = ReadNumber(ini, section, "ParentReport_ID", 0);
    row.Orientation = ReadNumber(ini, section, "Orientation", 0);
    row.FixedOrientation = ReadFlag(ini, section, "Fixed_Orientation", false);
    row.Params = ini.ReadString(section, "Params", "");
    row.Properties = Lines(ini.ReadString(section, "Properties", ""));
    const std::string revised = Trim(ini.ReadString(section, "RevisedDate", ""));
    if (revised.empty()) throw EKIVUException(RowName(section) + ": RevisedDate is required (a fixed date keeps builds alike)");
    row.RevisedDate = ini.ReadDateTime(section, "RevisedDate", -1);
    if (row.RevisedDate < 1) throw EKIVUException(RowName(section) + ": RevisedDate \"" + revised + "\" is not a date");
    row.Standalone = ReadFlag(ini, section, "Standalone", false);
    row.GroupName = ini.ReadString(section, "GroupName", "");
    row.Visible = ReadFlag(ini, section, "Visible", true);
    row.ClearParentMargins = ReadFlag(ini, section, "ClearParentMargins", false);
    row.TemplateFile = Trim(ini.ReadString(section, "Template", ""));
    if (row.TemplateFile.empty()) throw EKIVUException(RowName(section) + ": Template is required");
    row.TheReport = ReadDataFile(base, section, row.TemplateFile);
    try {
      Template::Parse(row.TheReport, row.TemplateFile);
    } catch (const TemplateError& e) {
      throw EKIVUException(RowName(section) + ": the template does not parse: " + e.what());
    }
    const std::string icon = Trim(ini.ReadString(section, "Icon", ""));
    if (!icon.empty()) row.Icon = ReadDataFile(base, section, icon);
    rows.push_back(std::move(row));
  }
  for (const auto& row : rows) {
    if (row.ParentReportID == 0) continue;
    bool found = false;
    for (const auto& parent : rows) found = found || (parent.ReportID == row.ParentReportID && parent.IsParentReport);
    if (!found)
      throw EKIVUException(RowName(std::to_string(row.ReportID)) + ": the parent report " +
                           std::to_string(row.ParentReportID) + " is not a parent report of the manifest");
  }
  return rows;
}

void CheckDisclosureReports(const std::vector<ReportStoreRow>& aRows) {
  std::map<std::pair<std::string, std::string>, bool> groups;
  for (const auto& row : aRows) {
    if (row.IsParentReport) continue;
    bool& has = groups[{row.TypeOfReport, row.Category}];
    has = has || row.ReportName.find("Disclosure") != std::string::npos ||
          row.ReportName.find("Disclaimer") != std::string::npos;
  }
  for (const auto& [key, has] : groups) {
    if (!has)
      throw EKIVUException("The category \"" + key.second + "\" of report type \"" + key.first +
                           "\" has no report whose name contains \"Disclosure\" or \"Disclaimer\"");
  }
}

}  // namespace kivu::report
