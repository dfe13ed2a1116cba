#pragma once
// The per-client calculation steps of a batch run: the participant gap run
// and the contribution-analysis rows with their tables. The run engine loads
// a client and its paycheck, builds the one-person projection and calls
// these with the run's context.
#include <string>
#include <vector>

#include "calculators/batch/model/bp_layout_config.h"

namespace kivu {

class TBPClient;
class TBPPrintingConfig;
class TBPReportLayout;
class TBatchGapReportLayout;
class TPaycheck;
class TRetireCalcs;

// Test hook: how many projections and shortfall solves one client cost; the
// engine clears it per client and the benchmark reports it.
struct TBatchCalcCounters {
  int Projections = 0;
  int SolverCalls = 0;
  void Clear() { *this = TBatchCalcCounters(); }
};

// What the steps read of the run: its process type and the two layouts the
// window chose, and where their log lines go.
struct TBatchCalcContext {
  TBatchProcessType ProcessType = bptPaycheck;
  const TBPReportLayout* PayLayout = nullptr;
  const TBatchGapReportLayout* GapLayout = nullptr;
  std::vector<std::string>* GenerationLog = nullptr;
  std::vector<std::string>* ErrorLog = nullptr;
  TBatchCalcCounters Counters;

  // ---- contribution-analysis rows ----
  // The batch printing settings ("BP_PRINTING"); none: the adviser's.
  const TBPPrintingConfig* Printing = nullptr;
};

// The participant gap run of one loaded client: solvability, the funding
// loop, the five gap paychecks, the automatic-increase search and the
// average incomes, all on the client's gap values.
void RunGapForClient(TBatchCalcContext& aContext, TBPClient& aClient, TPaycheck& aPaycheck,
                     TRetireCalcs& aCalcs);

// The contribution-analysis rows of one loaded client: scenario columns,
// headers, paycheck rows, footnotes, then the accumulation, payout and
// cost-to-wait tables.
void RunBatchPaycheckValues(TBatchCalcContext& aContext, TRetireCalcs& aCalcs, TPaycheck& aPaycheck,
                            TBPClient& aClient);

}  // namespace kivu
