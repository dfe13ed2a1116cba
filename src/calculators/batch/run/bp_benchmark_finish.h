#pragma once
// The participant benchmark's finish after a complete run: the report
// module's options, ranges and tiers from the gap layout, the stored group
// history with this run's snapshot, the report data, and the history set
// written back.
#include <vector>

namespace kivu {

class TBatchGapReportLayout;
class TBPClient;
class TBPGapSummary;
class TDBAccess;
class TdmBPGapSumPrint;
class TEmployer;
class TPaycheck;

struct TBenchmarkFinishRun {
  TdmBPGapSumPrint& Module;
  TBPGapSummary& Summary;
  const TBatchGapReportLayout& Layout;
  const TBPClient* LastClient = nullptr;  // the last calculated client; null when none was
  const TPaycheck* Paycheck = nullptr;    // the run's reused paycheck
  const std::vector<const TEmployer*>& EmployersMet;

  // ---- the history set ----
  // The client database that keeps the module's HistoricalSet; null: the
  // main data module's (or the program's one). A set whose row is gone is written to a new
  // row, and the module's HistoricalSet then names that row.
  TDBAccess* DB = nullptr;
};

// Database errors and a stored set that cannot be read raise, and nothing is
// written.
void FinishParticipantBenchmark(const TBenchmarkFinishRun& aRun);

}  // namespace kivu
