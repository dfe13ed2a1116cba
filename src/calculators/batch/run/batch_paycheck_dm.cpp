#include "calculators/batch/run/batch_paycheck_dm.h"

#include <algorithm>
#include <new>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_client.h"
#include "calculators/batch/model/bp_gap_summary.h"
#include "calculators/batch/model/bp_printing_config.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "calculators/batch/record/bp_printing_dm.h"
#include "calculators/batch/run/bp_batch_selection.h"
#include "calculators/batch/run/bp_benchmark_finish.h"
#include "calculators/batch/run/bp_report_files.h"
#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "db/access/db_transaction.h"
#include "datamodules/master_dm.h"
#include "datamodules/user_prompts.h"
#include "model/social_security/ss_estimator.h"
#include "paycheck/paycheck.h"
#include "plans/tax/tax_tables.h"
#include "settings/config.h"
#include "settings/report_defs.h"
#include "settings/reports_setup.h"
#include "shared/date_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "reports/centre/report_centre_contract.h"

namespace kivu {

namespace {

constexpr const char* kProgramName = "WQH";

const TBPPrintingConfig& PrintingSettings() {
  static const TBPPrintingConfig builtIn;
  TConfig* config = GetConfig();
  const TBPPrintingConfig* settings = config ? config->Get<TBPPrintingConfig>("BP_PRINTING") : nullptr;
  return settings ? *settings : builtIn;
}

// The engine's own "Default" contribution-analysis layout, until the window
// loads the one the adviser chose.
void SetBuiltInPayLayout(TBPReportLayout& aLayout) {
  TBPPaycheckOptions& paycheck = aLayout.Paycheck();
  paycheck.ShowCurrentContrib = true;
  paycheck.ShowMaxContrib = false;
  paycheck.HideZeroValueFields = true;
  paycheck.ShowFICAMedicareOnOneLine = true;
  paycheck.ContribMethod = ecmPercent;
  paycheck.ContribValues = {0, 2.5, 5, 7.5, 10, 12.5, 15};
  TBPProjectionOptions& projection = aLayout.Projections();
  projection.ShowRetireYear = true;
  projection.ShowRetireYearDetails = true;
  projection.RemoveYearsCloseToRetire = 2.0;
  projection.Rates.Clear();
  // As in the layouts' presets, one rate shows its cost of waiting and distributions.
  for (double rate : {4.0, 6.0, 8.0, 10.0, 12.0}) projection.Rates.Add(rate, rate == 8.0, rate == 8.0);
  projection.Years = {20, 25};
  projection.UseEmployerRaises = true;
  projection.AnnualRaise = 3.0;
  projection.DisplayMethod = bprdmBoth;
  TBPPayoutOptions& payout = aLayout.Payout();
  payout.DisplayMethod = bprdmBoth;
  payout.Rates = {1.5, 2.5, 3.5, 5.5};
}

}  // namespace

TdmBatchPaycheck::TdmBatchPaycheck()
    : FBatchPayReportLayout(std::make_unique<TBPReportLayout>(0, "Default")),
      FBatchGapReportLayout(std::make_unique<TBatchGapReportLayout>(0, "Default")),
      FdmBPPrinting(std::make_unique<TdmBPPrinting>()),
      FBpGapSummary(std::make_unique<TBPGapSummary>()),
      FdmBPGapSumPrint(std::make_unique<TdmBPGapSumPrint>(FBatchGapReportLayout.get())),
      FReportDef(std::make_unique<TReportDef>()) {
  SetBuiltInPayLayout(*FBatchPayReportLayout);
  FdmBPPrinting->SetPaycheckReportLayout(FBatchPayReportLayout.get());
  FdmBPPrinting->SetGapReportLayout(FBatchGapReportLayout.get());
  FCalcContext.PayLayout = FBatchPayReportLayout.get();
  FCalcContext.GapLayout = FBatchGapReportLayout.get();
  FCalcContext.GenerationLog = &FGenerationLog;
  FCalcContext.ErrorLog = &FErrorLogError;
}

TdmBatchPaycheck::~TdmBatchPaycheck() {
  // The report module must not keep a client that goes with the engine.
  if (FdmBPPrinting) FdmBPPrinting->SetActiveClient(nullptr);
}

void TdmBatchPaycheck::SetProcessType(TBatchProcessType aValue) {
  FProcessType = aValue;
  FCalcContext.ProcessType = aValue;
  FdmBPPrinting->SetProcessType(aValue);
}

bool TdmBatchPaycheck::IncludeBatchGapBackground() const { return FdmBPPrinting->IncludeBatchGapBackground(); }
void TdmBatchPaycheck::SetIncludeBatchGapBackground(bool aValue) { FdmBPPrinting->SetIncludeBatchGapBackground(aValue); }

void TdmBatchPaycheck::SetCancelPrinting(bool aValue) {
  FCancelPrinting = aValue;
  FdmBPPrinting->SetCancelPrinting(aValue);
}

TDBAccess& TdmBatchPaycheck::DBAccess() const { return FDBAccess ? *FDBAccess : GetMasterDM().DBAccess(); }

// ---- the window's lists and counts ----

void TdmBatchPaycheck::OpenTables() {
  TDBAccess& db = DBAccess();
  auto tx = db.CreateTransaction(true);
  FEmployerList.clear();
  FGroupList.clear();
  FClientList.clear();
  {
    auto c = db.CreateCursor(tx.get(), "select Employer_ID,Employer_Name from EmployerInfo order by Employer_Name");
    for (c->Open(); !c->Eof(); c->Next())
      FEmployerList.push_back({static_cast<int>(c->Fields(0).AsInteger()), c->Fields(1).AsString()});
  }
  {
    auto c = db.CreateCursor(tx.get(), "select Group_Id,Group_Name,Group_Date from GroupInfo order by Group_Name");
    for (c->Open(); !c->Eof(); c->Next())
      FGroupList.push_back({static_cast<int>(c->Fields(0).AsInteger()), c->Fields(1).AsString(),
                            c->Fields(2).IsNull() ? 0 : c->Fields(2).AsDateTime()});
  }
  {
    auto c = db.CreateCursor(tx.get(),
                             "select ci.Client_Id,ci.Firstname,ci.Lastname,ci.Spousename,ci.SSN,ci.Encrypted from "
                             "ClientInfo ci join PersonInfo pi on pi.Client_Id=ci.Client_Id join PaycheckInfo py on "
                             "py.Person_Id=pi.Person_Id where pi.Person_Type_Id=0");
    for (c->Open(); !c->Eof(); c->Next()) {
      TBPClientItem item;
      item.ID = static_cast<int>(c->Fields(0).AsInteger());
      item.Firstname = c->Fields(1).AsString();
      item.Lastname = c->Fields(2).AsString();
      item.Spousename = c->Fields(3).AsString();
      item.SSN = c->Fields(4).AsString();
      item.Encrypted = c->Fields(5).AsBoolean();
      FClientList.push_back(std::move(item));
    }
  }
  tx->Commit();
}

TBPEmployerItems TdmBatchPaycheck::EmployerList() const { return FEmployerList; }

int TdmBatchPaycheck::GetPaycheckCount(const TBatchParameters& aParams) {
  return static_cast<int>(SelectBatchRows(DBAccess(), aParams, Now()).size());
}

TBPEmployerItems TdmBatchPaycheck::GetERsWithProblems(const TBatchParameters& aParams) {
  return EmployersWithProblems(DBAccess(), aParams);
}

TBPEmployerItems TdmBatchPaycheck::GetActiveEmployers() {
  TDBAccess& db = DBAccess();
  TBPEmployerItems result;
  auto tx = db.CreateTransaction(true);
  {
    auto c = db.CreateCursor(tx.get(),
                             "select ei.Employer_Id,ei.Employer_Name from EmployerInfo ei where exists (select "
                             "Paycheck_Id from PaycheckInfo py where py.Employer_Id=ei.Employer_Id)");
    for (c->Open(); !c->Eof(); c->Next())
      result.push_back({static_cast<int>(c->Fields(0).AsInteger()), c->Fields(1).AsString()});
  }
  tx->Commit();
  return result;
}

std::string TdmBatchPaycheck::GetEmployerName(int aID) {
  TDBAccess& db = DBAccess();
  std::string name;
  auto tx = db.CreateTransaction(true);
  {
    auto c = db.CreateCursor(tx.get(), "select Employer_Name from EmployerInfo where Employer_Id=:id");
    c->ParamByName("id").SetAsInteger(aID);
    c->Open();
    if (!c->Eof()) name = c->Fields(0).AsString();
  }
  tx->Commit();
  return name;
}

// ---- names and texts ----

std::string TdmBatchPaycheck::GetReportFileName(const TBPClient* aClient) const {
  if (!aClient) return BatchReportFileName(PrintingSettings(), nullptr, FProcessType);
  const TBPFileNameParticipant who{aClient->FirstName, aClient->LastName, aClient->KIVU_ID};
  return BatchReportFileName(PrintingSettings(), &who, FProcessType);
}

std::string TdmBatchPaycheck::GetReportTitle(const std::string& aName) const {
  const char* title = FProcessType == bptGap || FProcessType == bptGapWithPay ? "Participant  Gap"
                      : FProcessType == bptGapSummary                         ? "Participant Gap Summary"
                                                                              : "Contribution Analysis";
  return Format("%s %s report for %s", {kProgramName, title, aName});
}

std::string TdmBatchPaycheck::GetClientIDText(const TClientPersonPay& aRow) {
  return Format("%s %s [ID: %d]", {aRow.Client.Firstname, aRow.Client.Lastname, aRow.Client.ClientId});
}

// ---- the run ----

const TBPRetireAgeConfig& TdmBatchPaycheck::RetireAgeConfig() const {
  return FProcessType == bptPaycheck ? FBatchPayReportLayout->RetireAge() : FBatchGapReportLayout->RetireAge();
}

TDateTime TdmBatchPaycheck::MinimumRetireDate() const {
  switch (RetireAgeConfig().CloseToRetireAction) {
    case bgcraPush6Months: return EndOfTheMonth(IncMonth(Date(), 6));
    case bgcraPush1Year: return EndOfTheMonth(IncMonth(Date(), 12));
    default: return EndOfTheMonth(Date());
  }
}

void TdmBatchPaycheck::PreparePrint(IKIVUReportCentre& aSender) {
  if (!TaxTables().GetStateIDValid(DefaultStateID))
    throw EKIVUException("Default State not found: " + std::to_string(DefaultStateID));
  TConfig* config = GetConfig();
  if (TReportsSetup* reports = config ? config->Get<TReportsSetup>("Reports") : nullptr)
    *FReportDef = reports->ReportDefs().ActiveDef();
  ERContribCaptionColor = static_cast<std::uint32_t>(FReportDef->TeriaryFontColor);
  // Employer files edited since the last run count.
  ResetClientLoading();
  LoadData(aSender);
}

void TdmBatchPaycheck::AfterPrint() { FdmBPPrinting->AfterPrint(); }

void TdmBatchPaycheck::GetGraphics(TKIVUReportGraphics& aGraphics) {
  // The benchmark's group charts are drawn by its own report module.
  if (FProcessType == bptGapSummary)
    FdmBPGapSumPrint->GetGraphics(aGraphics);
  else
    FdmBPPrinting->GetGraphics(aGraphics);
}

void TdmBatchPaycheck::ApplyRetireAgeRules(TClientPersonPays& aRows) {
  const TBPRetireAgeConfig& config = RetireAgeConfig();
  const TDateTime today = Date();
  for (std::size_t i = aRows.size(); i-- > 0;) {
    const TDateTime dob = aRows.DOB(i);
    switch (config.RetireAgeMethod) {
      case bgramSSNormal: {
        int years = 0, months = 0;
        TSSEstimator::CalcSSFullRetireAge(dob, years, months);
        const int month = MonthOf(dob) + months;
        aRows.SetRetirement(i, years, month > 12 ? month - 12 : month);
        break;
      }
      case bgramCustomAge: aRows.SetRetirement(i, config.CustomRetireAge, MonthOf(dob)); break;
      default: break;
    }
    if (!config.SkipRetiredClients) continue;
    const int age = aRows.RetireAge(i), month = aRows.RetireMonth(i);
    if (CalculateAge(dob, today) > TBPClient::CalcRetireAge(dob, age, month)) {
      FGenerationLog.push_back(Format("%s: Removed because they are already retired (retire date: %s).",
                                      {GetClientIDText(aRows.Row(i)),
                                       DateToStr(TBPClient::CalcRetireDate(dob, age, month))}));
      aRows.Erase(i);
    }
  }
}

void TdmBatchPaycheck::LoadData(IKIVUReportCentre& aSender) {
  SetCancelPrinting(false);
  // However the run ends, nothing of it stays behind.
  struct TRunCleanUp {
    TdmBatchPaycheck& Engine;
    ~TRunCleanUp() {
      Engine.FActiveClient = nullptr;
      Engine.FActiveRow = TClientPersonPay();
      Engine.FdmBPPrinting->SetActiveClient(nullptr);
      Engine.FClient.reset();
      Engine.FPaycheck.reset();
      Engine.FPaycheckConfig.reset();
      Engine.FEmployersMet.clear();
    }
  } cleanUp{*this};
  TBatchParameters params;
  params.BatchListType = ListType;
  params.IncludeSpouse = ShowSpouse;
  params.ExcludeZeroIncome = ExcludeZeroValue;
  params.ExcludeClientWithSpouse = ExcludeClientsWithSpouse;
  params.ExcludeClientWithAccount = ExcludeClientsWithAccounts;
  params.ExcludeClientWithGapReportsMonths = ExcludeClientsWithGapReportMonths;
  params.IDs = FID;
  TClientPersonPays rows = SelectBatchRows(DBAccess(), params, Now());
  FdmBPPrinting->PreparePrint();
  FGenerationLog.clear();
  FErrorLogError.clear();
  FWarningLog.clear();
  FBpGapSummary->Clear();
  FPaycheckConfig = std::make_unique<TPaycheckConfig>();
  FPaycheckConfig->FICACalcMethod = fcmPaycheckIncome;
  FPaycheck = std::make_unique<TPaycheck>(FPaycheckConfig.get());
  FEmployersMet.clear();
  FRecordNumber = 0;
  if (SortOrder == bpsoLastFirstName)
    rows.SortByName();
  else if (SortOrder == bpsoID)
    rows.SortByID();
  ApplyRetireAgeRules(rows);
  FRecordCount = static_cast<int>(rows.size());
  RunRows(aSender, rows);
}

void TdmBatchPaycheck::RunRows(IKIVUReportCentre& aSender, const TClientPersonPays& aRows) {
  const std::string baseName = aSender.ReportFileName();
  const TDateTime minimumDate = MinimumRetireDate();
  const TBPReportFileGrouping files(ClientsPerFileMethod, ReportsPerFile);
  const bool archive = PrintingSettings().ArchiveParticipantReports;
  const bool summary = FProcessType == bptGapSummary;
  int printed = 0;
  bool fileOpen = false;
  bool complete = true;
  const TBPClient* lastCalculated = nullptr;
  const TClientPersonPay* row = &FActiveRow;
  for (std::size_t i = 0; i < aRows.size(); ++i) {
    ++FRecordNumber;
    aRows.Read(i, FActiveRow);
    FActiveClient = row;
    if (OnCalcProgress) {
      bool cancel = false;
      OnCalcProgress(FRecordNumber, FRecordCount,
                     Format("%s %s [KIVU ID: %d]", {row->Client.Firstname, row->Client.Lastname, row->Client.ClientId}),
                     cancel);
      if (cancel) {
        complete = false;
        break;
      }
    }
    // The last calculated client stays until the next one has loaded: the
    // benchmark's finish reads it.
    auto client = std::make_unique<TBPClient>(*FBatchGapReportLayout);
    FCalcContext.Counters.Clear();
    const bool loaded = FClientSteps.Load ? FClientSteps.Load(*client, *FPaycheck, *row)
                                          : LoadBatchClient(*client, *FPaycheck, *row);
    if (!loaded) continue;
    FdmBPPrinting->SetActiveClient(nullptr);
    FClient = std::move(client);
    if (const TEmployer* employer = FPaycheck->Employer();
        employer && std::find(FEmployersMet.begin(), FEmployersMet.end(), employer) == FEmployersMet.end())
      FEmployersMet.push_back(employer);
    if (FClient->RetireDate() < minimumDate) {
      FGenerationLog.push_back(Format("%s: Retirement date before minimum date. Changed from %s to %s",
                                      {GetClientIDText(*row), DateToStr(FClient->RetireDate()), DateToStr(minimumDate)}));
      FClient->SetRetireDate(minimumDate);
    }
    try {
      if (FClientSteps.Calculate)
        FClientSteps.Calculate(*FClient, *FPaycheck);
      else
        CalculateBatchClient(*FClient, *FPaycheck);
    } catch (const std::exception& e) {
      // The client is named by name and id; its SSN stays out of the log.
      FGenerationLog.push_back(GetClientIDText(*row) + ": the run stopped on an error: " + e.what());
      throw;
    }
    lastCalculated = FClient.get();
    FdmBPPrinting->SetActiveClient(FClient.get());
    // A participant benchmark prints nothing per client: its group report
    // keeps the run's own file name.
    if (!summary) {
      ++printed;
      if (aSender.PrintingToFile()) {
        const bool first = files.IsFirstReportInFile(printed);
        const bool last = files.IsLastReportInFile(printed, FRecordCount);
        aSender.SetStartPrintJob(first);
        aSender.SetEndPrintJob(last);
        if (first) {
          if (ClientsPerFileMethod == bprocOnePerFile)
            aSender.SetReportFileName(aSender.PrintDirectory() + GetReportFileName(FClient.get()));
          else
            aSender.SetReportFileName(NumberedReportFileName(baseName, files.FileNumber(printed)));
        }
        fileOpen = !last;
      } else {
        aSender.SetStartPrintJob(true);
        aSender.SetEndPrintJob(true);
      }
    }
    FdmBPPrinting->PrepareClientData();
    if (summary) {
      aSender.SetClientID(0);
    } else {
      aSender.SetClientID(archive ? FClient->KIVU_ID : 0);
      bool cancelled = false;
      try {
        aSender.PrintReport(GetReportTitle(FClient->Name()), false, cancelled);
      } catch (const std::bad_alloc&) {
        UserPrompts().ShowMessage(Format("Unable to create the reports: %s ran out of memory creating the reports. "
                                         "(Report file(s) that were created may have not been deleted).",
                                         {kProgramName}),
                                  "Out of Memory", piError);
        cancelled = true;
        fileOpen = false;
      }
      if (cancelled) SetCancelPrinting(true);
    }
    if (FCancelPrinting || (PreviewingReports && !summary)) {
      complete = false;
      break;
    }
  }
  // Rows that did not load after the last printed one leave its file open.
  if (fileOpen && !FCancelPrinting) aSender.EndOpenPrintJob();
  if (complete && summary) {
    const TBenchmarkFinishRun finish{*FdmBPGapSumPrint, *FBpGapSummary, *FBatchGapReportLayout, lastCalculated,
                                     FPaycheck.get(), FEmployersMet, &DBAccess()};
    if (FClientSteps.Finish)
      FClientSteps.Finish(finish);
    else
      FinishParticipantBenchmark(finish);
  }
}

}  // namespace kivu
