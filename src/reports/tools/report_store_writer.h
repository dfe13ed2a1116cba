#pragma once
// Writes the report store database ("WQHReports.FDB") from checked rows.
#include <string>
#include <vector>

#include "reports/tools/report_manifest.h"

namespace kivu::report {

inline constexpr const char* kReportStoreFileName = "WQHReports.FDB";

// Creates a new database in SQL dialect 3 at aFile (replacing none: the file
// must not exist) with the table Reports and one row per manifest row.
void WriteReportStore(const std::string& aFile, const std::vector<ReportStoreRow>& aRows);

// Copies the built store into a data folder when it is missing there or
// differs from the built one.
void InstallReportStore(const std::string& aBuiltFile, const std::string& aDataFolder);

}  // namespace kivu::report
