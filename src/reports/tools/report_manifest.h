#pragma once
// The manifest of the built-in reports (data/reports/reports.ini): one
// section per Report_ID with the store's columns, the template file and an
// optional icon. Reading it checks every row and parses every template, so
// a broken manifest fails the build with a message naming the row.
#include <optional>
#include <string>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu::report {

struct ReportStoreRow {
  int ReportID = 0;
  std::string ReportName;
  std::string Category;
  std::string TypeOfReport;  // upper case
  int ReportOrder = 0;
  bool IsParentReport = false;
  int ParentReportID = 0;
  int Orientation = 0;
  bool FixedOrientation = false;
  std::string Params;
  std::string Properties;  // name=value lines
  TDateTime RevisedDate = 0;
  bool Standalone = false;
  std::string GroupName;
  bool Visible = true;
  bool ClearParentMargins = false;
  std::string TemplateFile;  // as the manifest names it
  std::string TheReport;     // the template's bytes
  std::optional<std::string> Icon;  // PNG bytes
};

// Reads and checks the manifest; template and icon paths are relative to
// the manifest's folder and must stay inside it. Raises EKIVUException.
std::vector<ReportStoreRow> ReadReportManifest(const std::string& aManifestFile);

// Every (report type, category) of listed reports needs a report whose name
// contains "Disclosure" or "Disclaimer"; raises naming the first that lacks one.
void CheckDisclosureReports(const std::vector<ReportStoreRow>& aRows);

}  // namespace kivu::report
