#pragma once
// TfrmKIVUPrint, the report centre: one window, a borderless child of the
// backstage's "Print" tab, through which every printable window prints. It
// shows the catalogue of the current request as a tree of calculators,
// categories and reports, lets the user pick reports, a cover page and an
// output, and drives generation and output.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/centre/report_centre_rules.h"
#include "reports/centre/report_tree.h"
#include "reports/records/report_catalogue.h"
#include "ui/framework/base_form.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QMenu;
class QPoint;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace kivu {

class TCalculatorReport;
class TMemIniFile;
class TReportGeneration;
class TReportOutputDevices;
class TReportPrinterSettingsList;
class TReportRunServices;
class TReportTreeChecks;
class TReportsSetup;
class TDBAccess;
namespace kui {
class Timer;
}

inline constexpr const char* kDisclaimerErrorsCaption = "Disclaimer Report(s) not Found";
inline constexpr const char* kReportStoreErrorCaption = "Report Store";
inline constexpr const char* kReportStoreErrorText =
    "The reports of the report store could not be loaded; only the other reports are listed.";

struct TKIVUPrintContext {
  TReportsSetup* ReportSetup = nullptr;
  TMemIniFile* SettingsIni = nullptr;  // the shared settings INI ("Printing", "Printer")
  const TReportPrinterCatalog* Printers = nullptr;
  TReportPrinterSettingsList* PrinterSettings = nullptr;  // remembered per-report settings, may be null
  TReportRunServices* Services = nullptr;
  TReportOutputDevices* Devices = nullptr;
  // The report store's reports of an entry (none in tests without a store).
  // A failure is shown once and the other reports are still listed.
  std::function<void(TKIVUCalculatorReport&)> LoadStoreReports;
  // The store holds a report of that ID (for the cover choice).
  std::function<bool(const std::string&)> ReportIDExists;
  std::function<std::string(int, const std::string&)> LoadTemplate;
};

class TfrmKIVUPrint : public TKIVUBaseForm {
  Q_OBJECT
public:
  TfrmKIVUPrint(QWidget* aOwner, TKIVUPrintContext aContext);
  ~TfrmKIVUPrint() override;

  TKIVUCalculatorReports& Reports() { return FReports; }
  TReportTree& Tree() { return FTree; }
  TReportGeneration& Generation() { return *FGeneration; }

  void PrepareDisplay();
  TKIVUBatchPrintOutput AutoPrintOutput() const;
  void SetAutoPrintOutput(TKIVUBatchPrintOutput aValue);
  TKIVUReportOutputOptions OutputOptions() const;
  void SelectOutput(TReportCentreOutput aOutput);
  TReportCentreOutput SelectedOutput() const { return FSelectedOutput; }
  void PrintReports();
  void ExecutePrint();
  void GeneratePreview();
  void CancelPrint();
  void ResetPreview();
  void RequestClose();
  bool GeneratingReport() const;
  bool PrintersAvailable() const;
  void UpdateControls(bool aEnable);
  // Writes the print log; a database error is logged and the counts stay.
  bool SavePrintEventLog(TDBAccess& aDB);
  void SaveSettings();
  // "Setup Printer...": the main printer of the run through the setup
  // dialog; a confirmed change drops the generated pages.
  bool EditPrinterSettings();
  // "Clear &All Custom Printer Settings", after asking.
  void ClearAllCustomPrinterSettings();
  void SelectAll();
  void ClearAll();
  // The user toggled a row (click or Space).
  void ToggleRow(TReportTreeNode& aRow);
  void ChooseCoverRecord();
  // The per-report printer menu at a screen point, for a tree row or, with
  // none, the cover; false when it does not open (fixed orientation).
  bool PopupPrinterMenu(TReportTreeNode* aRow, const QPoint& aGlobalPos);
  QMenu* PrinterMenu() const { return FPrinterMenu; }
  const std::vector<std::string>& DisclaimerErrors() const { return FDisclaimerErrors; }
  kui::Timer& DisclaimerTimer() { return *FTmrDisclaimerErrors; }

  bool FAutoPrint = false;
  std::string FAutoPrintPath;
  std::function<void()> FOnRequestClose;
  std::function<void(QObject*, bool)> FAfterPrintReports;

  // Controls by their names.
  QTreeWidget* treReports = nullptr;
  QCheckBox* chkCoverPage = nullptr;
  QCheckBox* chkGeneratePreview = nullptr;
  QCheckBox* chkSaveToArchive = nullptr;
  QPushButton* btnPrint = nullptr;
  QToolButton* btnOutput = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnClearAll = nullptr;
  QPushButton* btnPrinterSetup = nullptr;
  QWidget* lygSettings = nullptr;
  QCheckBox* chkPersistMainPrinter = nullptr;     // "Remember &Main Printer Settings"
  QCheckBox* chkPersistReportSettings = nullptr;  // "Remember &Individual Report Settings"

protected:
  void closeEvent(QCloseEvent* aEvent) override;

private:
  void LoadReportsToDisplay();
  void ShowTree();
  void SyncChecks();
  void ShowDisclaimerErrors();
  // The entry's store reports; false (after saying so) when the store fails.
  bool LoadStoreReports(TKIVUCalculatorReport& aEntry);

  TKIVUPrintContext FContext;
  TKIVUCalculatorReports FReports;
  TReportTree FTree;
  std::unique_ptr<TReportTreeChecks> FChecks;
  std::unique_ptr<TReportGeneration> FGeneration;
  std::unique_ptr<TCalculatorReport> FCoverRptProperties;
  std::vector<std::string> FDisclaimerErrors;
  std::vector<std::pair<QTreeWidgetItem*, TReportTreeNode*>> FItems;
  TReportCentreOutput FSelectedOutput = rcoPreview;
  bool FPreviewOnly = false;
  bool FCoverRequired = false;
  int FLoading = 0;
  kui::Timer* FTmrDisclaimerErrors = nullptr;
  kui::Timer* FTmrGenPreview = nullptr;
  QMenu* FPrinterMenu = nullptr;
};

}  // namespace kivu
