#pragma once
// TdmBatchPaycheck: the engine behind the Batch Processing window. For one
// run it reads the paychecks, persons and clients once, keeps what the
// selection asks for, joins them into one row per paycheck, drops retired
// clients, then loads, calculates and prints one client at a time through
// the report centre; a participant benchmark run collects one summary row
// per client and finishes the group summary after the last. UI thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calculators/batch/model/bp_batch_calc.h"
#include "calculators/batch/model/bp_layout_config.h"
#include "calculators/batch/run/bp_batch_rows.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class IKIVUReportCentre;
class TDBAccess;
struct TReportDef;
class TBatchGapReportLayout;
class TBPClient;
class TBPGapSummary;
class TBPReportLayout;
class TdmBPGapSumPrint;
class TdmBPPrinting;
class TEmployer;
class TKIVUReportGraphics;
class TPaycheck;
class TBPClientLoadState;
class TClientPersonPays;
class TRetireCalcs;
struct TPaycheckConfig;
struct TBenchmarkFinishRun;

class TdmBatchPaycheck {
public:
  TdmBatchPaycheck();
  ~TdmBatchPaycheck();
  TdmBatchPaycheck(const TdmBatchPaycheck&) = delete;
  TdmBatchPaycheck& operator=(const TdmBatchPaycheck&) = delete;

  // ---- run settings, set by the window before a run ----
  TBatchProcessType ProcessType() const { return FProcessType; }
  void SetProcessType(TBatchProcessType aValue);  // also the report data module's
  bool IncludeBatchGapBackground() const;
  void SetIncludeBatchGapBackground(bool aValue);
  bool CancelPrinting() const { return FCancelPrinting; }
  void SetCancelPrinting(bool aValue);  // also the report data module's
  const std::vector<int>& ID() const { return FID; }
  void SetID(const std::vector<int>& aIDs) { FID = aIDs; }
  TBatchImportListType ListType = biltAll;
  bool ShowSpouse = false;
  bool ExcludeZeroValue = false;
  bool ExcludeClientsWithSpouse = false;
  bool ExcludeClientsWithAccounts = false;
  int ExcludeClientsWithGapReportMonths = 0;
  TBPSortOrder SortOrder = bpsoNone;
  TBPReportOutputConfig ClientsPerFileMethod = bprocManyPerFile;
  int ReportsPerFile = 100;
  bool PreviewingReports = false;
  int DefaultStateID = 78;
  int DefaultEmployerID = 0;
  TBPCalcProgress OnCalcProgress;

  // ---- owned objects ----
  TBPReportLayout& BatchPayReportLayout() const { return *FBatchPayReportLayout; }
  TBatchGapReportLayout& BatchGapReportLayout() const { return *FBatchGapReportLayout; }
  TdmBPPrinting& BPPrinting() const { return *FdmBPPrinting; }
  TBPGapSummary& GapSummary() const { return *FBpGapSummary; }
  TdmBPGapSumPrint& dmBPGapSumPrint() const { return *FdmBPGapSumPrint; }
  const std::vector<std::string>& GenerationLog() const { return FGenerationLog; }
  const std::vector<std::string>& ErrorLog() const { return FErrorLogError; }
  const std::vector<std::string>& WarningLog() const { return FWarningLog; }

  // ---- run state ----
  // The row being processed; null outside a run. Valid until the next row
  // begins.
  const TClientPersonPay* ActiveClient() const { return FActiveClient; }
  int RecordNumber() const { return FRecordNumber; }
  int RecordCount() const { return FRecordCount; }
  // Test hook: the per-client projection and solver counts of the last client.
  const TBatchCalcCounters& CalcCounters() const { return FCalcContext.Counters; }

  // ---- operations for the window ----
  void OpenTables();
  TBPEmployerItems EmployerList() const;
  int GetPaycheckCount(const TBatchParameters& aParams);
  // The employer files the selection uses whose raise is not configured.
  TBPEmployerItems GetERsWithProblems(const TBatchParameters& aParams);
  TBPEmployerItems GetActiveEmployers();
  std::string GetEmployerName(int aID);
  // Runs the whole batch into the report centre that asked to print.
  void PreparePrint(IKIVUReportCentre& aSender);
  void AfterPrint();
  void GetGraphics(TKIVUReportGraphics& aGraphics);

  // The report file name of a client (null: the run's own name).
  std::string GetReportFileName(const TBPClient* aClient) const;
  std::string GetReportTitle(const std::string& aName) const;
  static std::string GetClientIDText(const TClientPersonPay& aRow);

  // ---- the run's reads and steps ----
  // Test hook: the database a run reads; unset, the main data module's.
  void SetDBAccess(TDBAccess* aDB) {
    FDBAccess = aDB;
    SetClientDatabase(aDB);
  }
  TDBAccess& DBAccess() const;
  // A group and a client of the window's lookup lists (OpenTables). The
  // SSN is for the picker's masked column only.
  struct TBPGroupItem {
    int ID = 0;
    std::string Name;
    TDateTime Date = 0;
  };
  struct TBPClientItem {
    int ID = 0;
    std::string Firstname, Lastname, Spousename, SSN;
    bool Encrypted = false;
  };
  const std::vector<TBPGroupItem>& GroupList() const { return FGroupList; }
  const std::vector<TBPClientItem>& ClientList() const { return FClientList; }
  // The active report definition of the "Reports" settings, copied by
  // PreparePrint (its tertiary font colour goes into the report texts).
  const TReportDef& ReportDef() const { return *FReportDef; }
  // The retirement-age settings of the process type's layout.
  const TBPRetireAgeConfig& RetireAgeConfig() const;
  // The last day of the month a run's retirement dates may not lie before.
  TDateTime MinimumRetireDate() const;
  // Test hook: replaces loading and calculating one client and the
  // benchmark's finish (unset: LoadBatchClient, CalculateBatchClient and
  // FinishParticipantBenchmark).
  struct TBatchClientSteps {
    std::function<bool(TBPClient&, TPaycheck&, const TClientPersonPay&)> Load;
    std::function<void(TBPClient&, TPaycheck&)> Calculate;
    std::function<void(const TBenchmarkFinishRun&)> Finish;
  };
  void SetClientSteps(TBatchClientSteps aSteps) { FClientSteps = std::move(aSteps); }

  // ---- one client (loading and calculating) ----
  // False when the client has no usable employer file; the row is skipped.
  bool LoadBatchClient(TBPClient& aClient, TPaycheck& aPaycheck, const TClientPersonPay& aRow);
  void CalculateBatchClient(TBPClient& aClient, TPaycheck& aPaycheck);

  // ---- loading one client ----
  // The employer file of the ID from the run's cache, read on first use;
  // null when no employer file has it.
  TEmployer* FindEmployer(int aEmployerID);
  bool IncludeRothInProjection(const TBPClient& aClient, bool aHasRothContrib, const TEmployer& aEmployer,
                               bool aHasRothBalance) const;
  bool GapHasRothAct(const TPaycheck& aPaycheck, TRetireCalcs& aCalcs) const;
  // Forgets the employer files read and the prepared client select; a run
  // calls it before its first client, so that edited employer files count.
  // The paycheck must not keep an employer of the cache past it.
  void ResetClientLoading();
  // Test hook: the client database loading reads (the program's open
  // database when none is set).
  void SetClientDatabase(TDBAccess* aDB);
  // The colour of the "Employer Contribution" caption: the tertiary font
  // colour of the report definition the run prints with.
  std::uint32_t ERContribCaptionColor = 0;
  // Test hook: told of each step CalculateBatchClient takes ("gap",
  // "summary", "rows") with the client's projection, before the step runs.
  std::function<void(const std::string& aStep, TBPClient& aClient, TRetireCalcs& aCalcs)> OnCalcStep;

private:
  void LoadData(IKIVUReportCentre& aSender);
  // Steps 7 and 9 of a run: the retirement-age rules and the removal of
  // retired clients.
  void ApplyRetireAgeRules(TClientPersonPays& aRows);
  void RunRows(IKIVUReportCentre& aSender, const TClientPersonPays& aRows);

  TBatchProcessType FProcessType = bptPaycheck;
  bool FCancelPrinting = false;
  std::vector<int> FID;
  std::unique_ptr<TBPReportLayout> FBatchPayReportLayout;
  std::unique_ptr<TBatchGapReportLayout> FBatchGapReportLayout;
  std::unique_ptr<TdmBPPrinting> FdmBPPrinting;
  std::unique_ptr<TBPGapSummary> FBpGapSummary;
  std::unique_ptr<TdmBPGapSumPrint> FdmBPGapSumPrint;
  std::vector<std::string> FGenerationLog, FErrorLogError, FWarningLog;
  const TClientPersonPay* FActiveClient = nullptr;
  // The full row in hand, made from the run's compact rows.
  TClientPersonPay FActiveRow;
  int FRecordNumber = 0;
  int FRecordCount = 0;
  TBatchCalcContext FCalcContext;
  TDBAccess* FDBAccess = nullptr;
  TBPEmployerItems FEmployerList;
  std::vector<TBPGroupItem> FGroupList;
  std::vector<TBPClientItem> FClientList;
  std::unique_ptr<TReportDef> FReportDef;
  TBatchClientSteps FClientSteps;
  // The run's reused paycheck and its settings, the last client and the
  // employer files met (run state; null outside a run).
  std::unique_ptr<TPaycheckConfig> FPaycheckConfig;
  std::unique_ptr<TPaycheck> FPaycheck;
  std::unique_ptr<TBPClient> FClient;
  std::vector<const TEmployer*> FEmployersMet;

  // ---- loading one client ----
  TBPClientLoadState& LoadState();
  void ConfigBatchRetireCalcs(TBPClient& aClient, TPaycheck& aPaycheck, TRetireCalcs& aCalcs);
  void AddGapSummaryRow(TBPClient& aClient, TRetireCalcs& aCalcs);
  // Shared ownership only so that the engine's own source need not see the type.
  std::shared_ptr<TBPClientLoadState> FClientLoadState;
  TDBAccess* FClientDB = nullptr;
};

}  // namespace kivu
