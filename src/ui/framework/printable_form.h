#pragma once
// The contract between a printing window and the report centre: which
// reports the window offers, which are enabled for the current data, the
// cover-page values and graphics, and the hooks around a print run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shared/integer_list.h"
#include "shared/variant.h"
#include "reports/centre/report_centre_contract.h"
#include "ui/framework/base_form.h"

namespace kivu {

namespace report {
class PipelineSet;
}

class TKIVUCalculatorReports;
class TReportsSetup;
class TSelectedReport;
class TSelectedReports;
class TKIVUReportGraphics;

enum TKIVUReportEnabled { treUnassigned, treTrue, treFalse };

// Callbacks the report centre hands to BeforePrint.
using TPrintSetStatus = std::function<void(const std::string& aStatus)>;
using TPrintGetCancel = std::function<bool()>;
using TKIVUReportInfoProc = std::function<void(TKIVUCalculatorReports& aReports)>;

class TfrmKIVUPrintable : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmKIVUPrintable(QWidget* aOwner = nullptr, Qt::WindowFlags aFlags = {});
  // Fires OnResetPrinter with the window and true first.
  ~TfrmKIVUPrintable() override;

  // Report languages the window can print in (base: the single ID 16).
  virtual TIntegerList& LanguageIDs();
  // The "Reports" settings object, fetched from the settings root when first
  // asked (null without a root or without that object).
  TReportsSetup* ReportSetup() const;
  virtual std::string ReportType() const = 0;
  virtual std::string CoverTitle() const = 0;
  virtual std::string CoverSubTitle() const { return {}; }
  virtual bool ShowClientInfoOnCover() const { return true; }
  virtual bool PrintAvailable() const { return FPrintAvailable; }
  virtual bool AllowPrintToFile() const { return true; }
  virtual bool CoverRequired() const { return false; }
  virtual bool ReportsOnlyAsActiveCalculator() const { return false; }
  virtual bool HasPrintConfig() const { return false; }
  virtual bool HasLiveImages() const { return false; }
  virtual bool CustomHandlePrinting() const { return false; }
  virtual bool SupportsOpenPDFReport() const { return true; }
  virtual bool SupportsReportColorScheme() const { return true; }
  virtual bool UseFileStreamForCreatingReports() const { return false; }
  virtual bool ClassSupportsAutoGenPreview() const { return true; }
  virtual bool ClassOverrideClientCoverInfo() const { return false; }

  // Adds this window's calculator entry, categories and reports.
  virtual void GetReportInfo(TKIVUCalculatorReports& aReports) = 0;
  virtual TKIVUReportEnabled GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                             std::string& aReportName, std::vector<std::string>& aProperties) = 0;
  // A window with print options fills the group.
  virtual void ConfigPrintOptions(QWidget* aGroup) { (void)aGroup; }
  virtual Variant GetClientCoverFieldValue(QObject* aSender, const std::string& aFieldName);
  virtual void FindConfigAlias(std::string& aReportType, std::string& aCategory) { (void)aReportType, (void)aCategory; }
  virtual void HandleCustomPrinting(QObject* aSender, bool aPreview, bool& aCancel) {
    (void)aSender, (void)aPreview, (void)aCancel;
  }
  virtual void RequestPrint(QObject* aSender) = 0;
  virtual bool GetPrintMultipleFiles() const { return false; }
  virtual void PrepareToPrint() {}
  virtual bool PreparePrint() = 0;
  virtual std::string DefaultReportIds() const { return {}; }
  virtual void BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus, TPrintGetCancel aGetPrintCancelled,
                           TKIVUReportInfoProc aGetReportInfo) {
    (void)aSender, (void)aSetStatus, (void)aGetPrintCancelled, (void)aGetReportInfo;
  }
  virtual void AfterPrint(QObject* aSender) { (void)aSender; }
  virtual void GetReportGraphics(TKIVUReportGraphics& aRGL) = 0;
  // The pipelines of the window's report data that its templates read.
  virtual void AddReportPipelines(report::PipelineSet& aPipelines) { (void)aPipelines; }
  virtual void CheckSelectedReports(QObject* aSender, const std::string& aReportType, const TSelectedReport& aReport,
                                    TSelectedReports& aSelectedReports) {
    (void)aSender, (void)aReportType, (void)aReport, (void)aSelectedReports;
  }
  virtual void SelectedReportsChanged(TSelectedReports& aSelectedReports) { (void)aSelectedReports; }
  virtual void AfterPrintPrepared() {}

  int DefaultOrientation() const { return 1; }

  std::function<void(TfrmKIVUPrintable*)> OnPrint, OnPrintStatusChanged, OnCancelPrint;
  std::function<void(TfrmKIVUPrintable*, bool)> OnResetPrinter;
  void DoPrint();
  void DoCancelPrint();
  void DoPrintStatusChanged();

protected:
  bool FPrintAvailable = false;

private:
  TIntegerList FLanguageIDs;
};

}  // namespace kivu
