#pragma once
// Merges the custom report folder's list files (WQHReports*.INI) into one
// catalogue entry: the "*" section for every calculator, then the section
// of the entry's report type, then a replacement cover. File names the
// lists give are resolved only inside the custom folder; an item whose file
// is missing or lies outside is skipped.
#include <memory>
#include <string>
#include <vector>

#include "reports/store/kivu_print_dm.h"

namespace kivu {

class TCalculatorReport;
class TKIVUCalculatorReport;
class TKIVUReportIcons;
class TMemIniFile;

// Reads one list file into the entry. aFilter is the entry's window's say on
// a new report (none takes every report); a custom report with a picture
// beside it adds its icon to aIcons (may be null). A "ReplaceCover" section
// naming an existing file replaces aCover.
void MergeCustomReportFile(TKIVUCalculatorReport& aEntry, const TMemIniFile& aIni, const std::string& aIniFileName,
                           const TReportEnableFilter& aFilter, TKIVUReportIcons* aIcons,
                           std::unique_ptr<TCalculatorReport>& aCover);
// Every list file of the custom folder, in name order.
void MergeCustomReports(TKIVUCalculatorReport& aEntry, const TReportEnableFilter& aFilter, TKIVUReportIcons* aIcons,
                        std::unique_ptr<TCalculatorReport>& aCover);

}  // namespace kivu
