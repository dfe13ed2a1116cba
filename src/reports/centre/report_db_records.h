#pragma once
// What a report run writes into the client database: the archive record of
// a published PDF, the report log and the print event log. Each write is
// one transaction; an error rolls it back and reaches the caller.
#include <cstdint>
#include <string>
#include <vector>

namespace kivu {

class TDBAccess;
class TKIVUCalculatorREportCountLog;

inline constexpr const char* kUnassignedCalculator = "Unassigned Calculator";

struct TReportArchiveEntry {
  std::int64_t ClientID = 0;
  std::vector<std::string> CalculatorTitles;  // one per printed report, repeats allowed
  std::vector<std::string> ReportCaptions;
  std::string Pdf;
};

// The titles without repeats, in first-seen order, joined by ", ".
std::string JoinCalculatorTitles(const std::vector<std::string>& aTitles);

// A new ReportArchive row of type 1 holding the compressed PDF; returns its
// ID. The joined titles are the keywords of the next PDF.
std::int64_t SendPDFStreamToArchive(TDBAccess& aDB, const TReportArchiveEntry& aEntry);

// One ReportLogInfo row per distinct, non-empty report type.
void SaveReportLog(TDBAccess& aDB, std::int64_t aClientID, const std::vector<std::string>& aReportTypes);

// Writes every entry of the print log with its report counts, then empties
// the log; on an error nothing is written and the log keeps its entries.
void SavePrintEventLog(TDBAccess& aDB, TKIVUCalculatorREportCountLog& aPrintLog);

}  // namespace kivu
