// The Batch Processing window's answers to the print page and the run:
// which reports it offers, the checks before printing, the batch run with
// its progress dialog and cancel, and the report log afterwards.
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "calculators/batch/model/bg_report_layout.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "calculators/batch/record/bp_gap_sum_print.h"
#include "calculators/batch/record/bp_printing_dm.h"
#include "calculators/batch/window/batch_paycheck_window.h"
#include "calculators/batch/window/bp_history_panel.h"
#include "calculators/batch/window/bp_print_config_editor.h"
#include "calculators/batch/window/bp_progress_dlg.h"
#include "reports/pipeline/pipeline.h"
#include "reports/records/report_catalogue.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_rules.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/long_run_guard.h"

namespace kivu {

namespace {

QString QStr(const std::string& aText) { return QString::fromStdString(aText); }

bool HoldsProperty(const std::vector<std::string>& aProperties, const char* aName) {
  return std::any_of(aProperties.begin(), aProperties.end(),
                     [aName](const std::string& aProperty) { return SameText(Trim(aProperty), aName); });
}

bool RefusePrint(const char* aText, const char* aCaption) {
  kui::Dialogs::current().message(aText, aCaption, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
  return false;
}

}  // namespace

std::string TfrmChildBatchPaycheck::ReportType() const {
  return SelectedProcessType() == bptGapSummary ? "BatchGapSum" : "BatchProc";
}

std::string TfrmChildBatchPaycheck::CoverTitle() const {
  switch (SelectedProcessType()) {
    case bptGap: return "Retirement Gap Analysis Report";
    case bptGapSummary: return "Participant Benchmark Report";
    case bptGapWithPay: return "Retirement Gap Analysis Report with Contribution Analysis";
    default: return "Contribution Analysis Report";
  }
}

bool TfrmChildBatchPaycheck::PrintAvailable() const {
  return TCalculateForm::PrintAvailable() && !FRunning && FPaycheckCount >= 1 && FlbxERFiles->count() == 0 &&
         (SelectedProcessType() != bptGapSummary || HistoricalSetID() > 0);
}

bool TfrmChildBatchPaycheck::HasPrintConfig() const {
  FPrintConfig->SetBatchProcess(SelectedProcessType());
  FPrintConfig->UpdateControls();
  return SelectedProcessType() != bptGapSummary;
}

void TfrmChildBatchPaycheck::ConfigPrintOptions(QWidget* aGroup) {
  TCalculateForm::ConfigPrintOptions(aGroup);
  FPrintConfig->SetBatchProcess(SelectedProcessType());
  FPrintConfig->PrepareLayout(aGroup);
}

bool TfrmChildBatchPaycheck::GetPrintMultipleFiles() const {
  return SelectedProcessType() != bptGapSummary && FPrintConfig->ClientsPerFileMethod() == bprocOnePerFile;
}

bool TfrmChildBatchPaycheck::UseFileStreamForCreatingReports() const {
  if (FPrintConfig->ClientsPerFileMethod() == bprocOnePerFile) return false;
  return FBPConfig->UseFileStream(FPrintConfig->ReportsPerFile());
}

bool TfrmChildBatchPaycheck::SupportsOpenPDFReport() const {
  return SelectedProcessType() == bptGapSummary || FPaycheckCount == 1;
}

TIntegerList& TfrmChildBatchPaycheck::LanguageIDs() {
  TIntegerList& ids = TCalculateForm::LanguageIDs();
  if (SelectedProcessType() == bptGap) ids.Add(13);
  return ids;
}

void TfrmChildBatchPaycheck::GetReportInfo(TKIVUCalculatorReports& aReports) {
  std::string description = "Contribution Analysis Reports";
  switch (SelectedProcessType()) {
    case bptGap:
    case bptGapWithPay: description = "Participant Gap Reports"; break;
    case bptGapSummary: description = "Participant Gap Summary Report"; break;
    default: break;
  }
  aReports.Add(this, ReportType(), description);
}

TKIVUReportEnabled TfrmChildBatchPaycheck::GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                                           std::string& aReportName,
                                                           std::vector<std::string>& aProperties) {
  (void)aCategory;
  (void)aReportName;
  const TBatchProcessType t = SelectedProcessType();
  if (t == bptGapSummary) return treTrue;
  if (!SameText(aReportType, ReportType())) return treUnassigned;
  if (aProperties.empty()) return treTrue;
  if (HoldsProperty(aProperties, "BatchPay")) return t == bptPaycheck || t == bptGapWithPay ? treTrue : treFalse;
  if (HoldsProperty(aProperties, "BatchGap")) return t == bptGap || t == bptGapWithPay ? treTrue : treFalse;
  return treFalse;
}

Variant TfrmChildBatchPaycheck::GetClientCoverFieldValue(QObject* aSender, const std::string& aFieldName) {
  (void)aSender;
  const TClientPersonPay* row = FdmBatchPaycheck->ActiveClient();
  if (!row) return Variant::Null();
  const TBPClientRec& client = row->Client;
  if (SameText(aFieldName, "ClientAndSpouseName")) return Variant(client.Firstname + " " + client.Lastname);
  if (SameText(aFieldName, "FullAddress"))
    return Variant(FormatFullAddress(client.Address, client.City, client.State, client.Zip));
  if (SameText(aFieldName, "EMail")) return Variant(row->Person.Email);
  if (SameText(aFieldName, "HomePhone")) return Variant(client.HomePhone);
  if (SameText(aFieldName, "ClientEmployer"))
    return Variant(FdmBatchPaycheck->GetEmployerName(row->Paycheck.EmployerId));
  return Variant::Null();
}

void TfrmChildBatchPaycheck::GetReportGraphics(TKIVUReportGraphics& aRGL) { FdmBatchPaycheck->GetGraphics(aRGL); }

void TfrmChildBatchPaycheck::AddReportPipelines(report::PipelineSet& aPipelines) {
  if (SelectedProcessType() == bptGapSummary) {
    for (report::Pipeline* pipeline : FdmBatchPaycheck->dmBPGapSumPrint().Pipelines().Items())
      aPipelines.Add(*pipeline);
    return;
  }
  for (report::Pipeline* pipeline : FdmBatchPaycheck->BPPrinting().Pipelines()) aPipelines.Add(*pipeline);
}

bool TfrmChildBatchPaycheck::PreparePrint() {
  if (FRunning) return false;
  const TBatchProcessType t = SelectedProcessType();
  if (FPaycheckCount == 0)
    return RefusePrint("There are no paychecks in the selected criteria and therefore they can not be printed.",
                       "No Paychecks to Process");
  auto layoutMissing = [](QComboBox& aCombo) {
    if (aCombo.count() > 0 && aCombo.currentIndex() >= 0) return false;
    RefusePrint("Select a \"Report Layout\" for printing.", "No Report Layout Selected");
    if (aCombo.isEnabled()) aCombo.setFocus();
    return true;
  };
  if (t != bptPaycheck && layoutMissing(*FicbBatchGapConfigs)) return false;
  if ((t == bptPaycheck || t == bptGapWithPay) && layoutMissing(*FicbContribAnalysisConfig)) return false;
  return true;
}

void TfrmChildBatchPaycheck::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus,
                                         TPrintGetCancel aGetPrintCancelled, TKIVUReportInfoProc aGetReportInfo) {
  TCalculateForm::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  ShowReportLog(false);
  const TBatchProcessType t = SelectedProcessType();
  FdmBatchPaycheck->SetProcessType(t);
  if (t != bptGapSummary) return;
  if (aSetStatus) aSetStatus("Loading Data");
  bool cancel = false;
  RunBatch(aSender, false, cancel);
}

void TfrmChildBatchPaycheck::HandleCustomPrinting(QObject* aSender, bool aPreview, bool& aCancel) {
  RunBatch(aSender, aPreview, aCancel);
}

void TfrmChildBatchPaycheck::RunBatch(QObject* aSender, bool aPreview, bool& aCancel) {
  if (FRunning) return;
  auto* centre = dynamic_cast<IKIVUReportCentre*>(aSender);
  if (!centre) throw EKIVUException("The batch run needs the report centre that prints it");
  // While the run lets window messages through, nothing may close this
  // window or the main window, or start another run.
  TLongRunGuard guard;
  FRunning = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::unique_ptr<TfrmBPProgressDlg> dialog;
  struct TRunEnd {
    TfrmChildBatchPaycheck& Window;
    std::unique_ptr<TfrmBPProgressDlg>& Dialog;
    ~TRunEnd() {
      Window.FfrmBPProgressDlg = nullptr;
      Dialog.reset();
      Window.FdmBatchPaycheck->OnCalcProgress = nullptr;
      Window.FRunning = false;
      QApplication::restoreOverrideCursor();
    }
  } end{*this, dialog};

  TdmBatchPaycheck& engine = *FdmBatchPaycheck;
  engine.ClientsPerFileMethod = FPrintConfig->ClientsPerFileMethod();
  engine.ReportsPerFile = std::max(FPrintConfig->ReportsPerFile(), 1);
  if (!aPreview) {
    dialog = std::make_unique<TfrmBPProgressDlg>(this);
    FfrmBPProgressDlg = dialog.get();
    dialog->show();
  }
  const TBatchParameters params = BuildBatchParameters();
  const TBatchProcessType t = SelectedProcessType();
  engine.ListType = params.BatchListType;
  engine.SetID(params.IDs);
  engine.ShowSpouse = params.IncludeSpouse;
  engine.ExcludeZeroValue = params.ExcludeZeroIncome;
  engine.ExcludeClientsWithSpouse = params.ExcludeClientWithSpouse;
  engine.ExcludeClientsWithAccounts = params.ExcludeClientWithAccount;
  engine.ExcludeClientsWithGapReportMonths = params.ExcludeClientWithGapReportsMonths;
  engine.PreviewingReports = aPreview;
  engine.SortOrder = static_cast<TBPSortOrder>(std::max(FicbSortOrder->currentIndex(), 0));
  engine.SetIncludeBatchGapBackground(FPrintConfig->IncludeBatchGapBackground());
  engine.SetProcessType(t);
  if (t != bptPaycheck) {
    engine.BatchGapReportLayout().Assign(*SelectedBatchGapLayout());
    const int set = HistoricalSetID();
    engine.dmBPGapSumPrint().SetHistoricalSet(t == bptGapSummary && set > 0 ? set : -1);
  }
  if (t == bptPaycheck || t == bptGapWithPay) {
    engine.BatchPayReportLayout().Assign(*SelectedContribAnalysisLayout());
    if (engine.BatchPayReportLayout().Projections().AccumType == artAbridged)
      engine.BatchPayReportLayout().Projections().ConfigAbrAvalues();
  }
  engine.OnCalcProgress = [this](int aCheckNumber, int aCheckCount, const std::string& aName, bool& aCancelRun) {
    CalcProgress(aCheckNumber, aCheckCount, aName, aCancelRun);
  };
  engine.SetCancelPrinting(false);
  engine.SetProcessType(t);
  engine.PreparePrint(*centre);
  if (dialog) {
    aCancel = dialog->Cancel();
    if (aCancel) {
      engine.SetCancelPrinting(true);
      DoCancelPrint();
    }
  }
  // The snapshot the run stored is offered for the next comparison.
  if (!aCancel && t == bptGapSummary) FHistory->RunFinished(engine.dmBPGapSumPrint().HistoricalSet());
}

void TfrmChildBatchPaycheck::CalcProgress(int aCheckNumber, int aCheckCount, const std::string& aName,
                                          bool& aCancel) {
  TfrmBPProgressDlg* dialog = FfrmBPProgressDlg;
  if (!dialog) return;
  dialog->StartUpdate();
  dialog->SetClientName(aName);
  dialog->SetPosition(aCheckNumber);
  dialog->SetCount(aCheckCount);
  dialog->SetProgress(Format("Calculating Paycheck %d of %d", {aCheckNumber, aCheckCount}), aCancel);
}

void TfrmChildBatchPaycheck::AfterPrint(QObject* aSender) {
  TCalculateForm::AfterPrint(aSender);
  FdmBatchPaycheck->AfterPrint();
  const std::vector<std::string>& log = FdmBatchPaycheck->GenerationLog();
  QStringList lines;
  for (const std::string& line : log) lines << QStr(line);
  FmemReportGenLog->setPlainText(lines.join('\n'));
  ShowReportLog(!log.empty());
  if (log.empty()) return;
  QString text;
  if (log.size() == 1) {
    text = "The following log item was noted when generating the report(s):\n\n    " + lines.front();
  } else {
    text = QStr(Format("A log was generated during report generation. The log can be viewed in \"%s\" tab located in "
                       "the %s calculator.",
                       {std::string("Report Generation Log"), ClassGetName()}));
  }
  kui::Dialogs::current().message(text, "Report Generation Log", kui::MsgIcon::Information, kui::mbOK, kui::mbOK);
}

}  // namespace kivu
