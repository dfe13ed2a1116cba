#pragma once
// TfrmKIVUPrint, the report centre: one window, a borderless child of the
// backstage's "Print" tab, through which every printable window prints. It
// shows the catalogue of the current request as a tree of calculators,
// categories and reports, lets the user pick reports, a cover page and an
// output, and drives generation and output.
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPoint>
#include <QPointer>

#include "reports/centre/report_centre_rules.h"
#include "reports/centre/report_tree.h"
#include "ui/report_centre/cover_page_chooser.h"
#include "reports/records/report_catalogue.h"
#include "ui/framework/base_form.h"
#include "ui/framework/printable_form.h"

class QCheckBox;
class QComboBox;
class QCloseEvent;
class QAction;
class QLabel;
class QMenu;
class QPoint;
class QPushButton;
class QRadioButton;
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
class TDBDataSet;
class TfrmKIVUPrintSort;
class TKIVUReportIcons;
class TfrmCoverPagePreview;
namespace kui {
class PdfViewer;
}
class TfrmReportPreview;
namespace kui {
class Timer;
}

// Set on the check cell of a report that belongs to a radio group.
inline constexpr int kRadioRole = Qt::UserRole + 1;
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
  // The report store's preview pictures by report ID, emptied on every
  // catalogue load (none without a store).
  std::function<TKIVUReportIcons*()> ReportIcons;
  // The store's reports carry preview pictures.
  std::function<bool()> HasPreviewImages;
  // The store's cover pages with their pictures.
  std::function<void(TKIVUReportIcons&)> GetCoverPageInfo;
  // Every report of the store for the entry's type, whatever its window
  // hides (the sort window's list); none in tests without a store.
  std::function<void(TKIVUCalculatorReport&)> LoadAllStoreReports;
  // The main data module's data sets by name, for the debug window.
  std::function<std::vector<std::pair<std::string, TDBDataSet*>>()> MasterDataSets;
  // The "Print File Directory" folder chooser of one-file-per-report output,
  // from the initial folder; nothing when cancelled. A Qt folder dialog
  // when not set.
  std::function<std::optional<std::string>(const std::string& aInitialFolder)> ChoosePrintDirectory;
};

// The report centre; a window that prints by itself is handed it as the
// sender of HandleCustomPrinting and reaches it through IKIVUReportCentre.
class TfrmKIVUPrint : public TKIVUBaseForm, public IKIVUReportCentre {
  Q_OBJECT
public:
  TfrmKIVUPrint(QWidget* aOwner, TKIVUPrintContext aContext);
  ~TfrmKIVUPrint() override;

  TKIVUCalculatorReports& Reports() { return FReports; }
  TReportTree& Tree() { return FTree; }
  TReportGeneration& Generation() { return *FGeneration; }

  void PrepareDisplay();
  // Forgets the listed reports and the tree that shows them. Also done when a
  // listed window is destroyed, so nothing here points at a closed window.
  void ClearReports();
  TKIVUBatchPrintOutput AutoPrintOutput() const;
  void SetAutoPrintOutput(TKIVUBatchPrintOutput aValue);
  TKIVUReportOutputOptions OutputOptions() const;
  void SelectOutput(TReportCentreOutput aOutput);
  TReportCentreOutput SelectedOutput() const { return FSelectedOutput; }
  void PrintReports();
  // The Print button: the action of the chosen output, after storing the choice.
  void ExecutePrint();
  // "Save as PDF": one file per report when the single calculator's window
  // asks for that, otherwise one file.
  void atSaveAsPDFExecute();
  // The save dialog, then the last generation's PDF (or archive) published
  // to the chosen file, or a new generation.
  void PrintToFile();
  // The folder of one file per report, then a new generation.
  void PrintToMultipleFiles();
  // The upload of the last generation's PDF (or archive), or a new generation.
  void atUploadPDFToWQHExecute();
  // The after-PDF choice of the "Open PDF" / "Open Folder" / "Take No Action" buttons.
  TAfterCreatePDFAction AfterPdfChoice() const;
  void GeneratePreview();
  // For a window that prints by itself: one job of the prepared report
  // (its HandleCustomPrinting is given this window as sender).
  void PrintReport(const std::string& aDocumentName, bool aShowCancelDialog, bool& aCancelled) override;
  std::string ReportFileName() const override;
  void SetReportFileName(const std::string& aFileName) override;
  bool PrintingToFile() const override;
  bool PreviewingReport() const override;
  bool StartPrintJob() const override;
  void SetStartPrintJob(bool aValue) override;
  bool EndPrintJob() const override;
  void SetEndPrintJob(bool aValue) override;
  void EndOpenPrintJob() override;
  std::string PrintDirectory() const override;
  int ClientID() const override;
  void SetClientID(int aClientID) override;
  void CancelPrint();
  // A preview still waiting on its timer is dropped: once the print view
  // closes, the windows of the catalogue may close before it would fire.
  void StopAutoPreview();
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
  // The configuration menu before it shows: enabled items and the settings' toggles.
  void UpdateConfigMenu();
  // The menu's toggles back into the report settings (when it closes).
  void StoreConfigMenuToggles();
  // The remembered report lists: the ticked optional reports become each
  // category's default selection; the default selection ticked again; the
  // sort window; the stored orders of the listed calculators emptied, after asking.
  void SaveDefaultReportList();
  void SelectStoredDefaultReports();
  void EditDefaultSortOrder();
  void ClearSuCustomizedSortOrder();
  // Runs the sort window modally; ShowModalForm unless a test answers it.
  std::function<TModalResult(TfrmKIVUPrintSort&)> FRunSortWindow;
  // "Show Debug Window..." of the debug group: the main data module's data
  // sets, a window owned by the report centre.
  void ShowDebugWindow();
  QWidget* DebugWindow() const { return FfrmDebug; }
  // The cover layout menu's choice; a changed layout chooses the cover again.
  void SelectCoverLayout(int aLayout);
  void SelectAll();
  void ClearAll();
  // The user toggled a row (click or Space).
  void ToggleRow(TReportTreeNode& aRow);
  void ChooseCoverRecord();
  // The per-report printer menu at a screen point, for a tree row or, with
  // none, the cover; false when it does not open (fixed orientation).
  bool PopupPrinterMenu(TReportTreeNode* aRow, const QPoint& aGlobalPos);
  QMenu* PrinterMenu() const { return FPrinterMenu; }
  // The hover picture: the mouse over the tree's viewport, and leaving it.
  void TreeMouseMoved(const QPoint& aViewportPos);
  void TreeMouseLeft();
  // The preview timer's tick: the picture of the report row under the mouse.
  void ShowReportPreview();
  void HideReportPreview();
  TfrmReportPreview* PreviewPopup() const { return FfrmPreview; }
  kui::Timer& PreviewTimer() { return *FTmrPreviewReport; }
  const std::string& PreviewReportID() const { return FPreviewReportID; }
  // The cover button: the chooser of the cover orientation's cover pages.
  void SelectReportCover();
  TfrmCoverPagePreview* CoverChooser() const;
  // The chooser's selection becomes the cover of its orientation.
  void CoverSelected();
  const TCalculatorReport* CoverRecord() const { return FCoverRptProperties.get(); }
  // The debug group (a double click on the settings area) and its status line.
  void ToggleDebugGroup();
  void UpdateDebugStatus();
  kui::Timer& DebugStatusTimer() { return *FTmrPDFStreamStatus; }
  const std::vector<std::string>& DisclaimerErrors() const { return FDisclaimerErrors; }
  kui::Timer& DisclaimerTimer() { return *FTmrDisclaimerErrors; }
  // The right-hand preview: the last generated report in the viewer, with
  // its page count; empty after a preview reset.
  kui::PdfViewer& PreviewViewer() const { return *FViewer; }
  int PreviewPageCount() const;
  QWidget* lygPreview = nullptr;

  bool FAutoPrint = false;
  std::string FAutoPrintPath;
  std::function<void()> FOnRequestClose;
  std::function<void(QObject*, bool)> FAfterPrintReports;

  // Controls by their names.
  QTreeWidget* treReports = nullptr;
  QCheckBox* chkCoverPage = nullptr;
  // The preview options group: the check box below and the preview-generation button.
  QWidget* lygPreviewOptions = nullptr;
  QCheckBox* chkGeneratePreview = nullptr;
  QPushButton* btnGeneratePreview = nullptr;
  QCheckBox* chkSaveToArchive = nullptr;
  QPushButton* btnPrint = nullptr;
  QToolButton* btnOutput = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnClearAll = nullptr;
  QPushButton* btnPrinterSetup = nullptr;
  QPushButton* btnSelectCover = nullptr;
  QWidget* lygSettings = nullptr;
  // Debug information: the printable size of a new report and the archive's state.
  QWidget* lygDebug = nullptr;
  QLabel* lblDebugPrintable = nullptr;
  QLabel* lblDebugStatus = nullptr;
  QCheckBox* chkPersistMainPrinter = nullptr;     // "Remember &Main Printer Settings"
  QCheckBox* chkPersistReportSettings = nullptr;  // "Remember &Individual Report Settings"
  // The report configuration menu and its items.
  QToolButton* btnReportConfig = nullptr;
  QMenu* pumReportConfig = nullptr;
  QAction* atAutoGenPreview = nullptr;        // "Auto-&Generate Preview on Open"
  QAction* atPrintDirectly = nullptr;         // "Print Directly to Printer"
  QAction* atAlwaysSelectCover = nullptr;     // "Alwa&ys Select Cover Report on Open"
  QAction* atShowReportPreview = nullptr;     // "Show Report Previe&w"
  QAction* atClearAllPrinterSettings = nullptr;  // "Clear &All Custom Printer Settings"
  QAction* atSaveDefaultReports = nullptr;    // "Set Current &Selected Reports as Default Selection"
  QAction* atSelectDefaultReports = nullptr;  // "Select &Default Reports"
  QAction* atReorderReports = nullptr;        // "&Re-Order Reports..."
  QAction* atClearSortOrder = nullptr;        // "&Clear Customized Sort Order"
  QPushButton* btnShowDebugWindow = nullptr;  // "Show Debug Window...", debug mode only
  // The cover layout menu: automatic, portrait or landscape.
  QToolButton* btnCoverLayout = nullptr;
  QMenu* pumCoverLayout = nullptr;
  // The calculators' own print options: one "<description> Options" group
  // per window with a print configuration, hidden while it holds nothing.
  QWidget* lygCalculatorOptions = nullptr;
  QComboBox* icbColorThemes = nullptr;  // "Color Scheme", shown when every calculator follows it
  QCheckBox* chkFooterShowContinue = nullptr;  // "Show "Continue..." in Footer"
  QComboBox* cbxFooterContinueLocation = nullptr;
  QWidget* lygPDFSettings = nullptr;  // shown for PDF output when every calculator lets its PDFs be opened
  QRadioButton* rbOpenPDF = nullptr;
  QRadioButton* rbOpenFolder = nullptr;
  QRadioButton* rbNoAction = nullptr;
  QLabel* lblPdfSaved = nullptr;  // "The report was saved as <file>." after a PDF file is written

protected:
  void closeEvent(QCloseEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  // The window's state a run reads: cover, direct printing, after-PDF choice.
  void PrepareRun();
  TKIVUReportOutputOptions ArchiveOutput() const;
  // Every window of the checked reports may generate its preview on opening.
  bool CheckedWindowsSupportAutoGenPreview() const;
  // Every catalogue entry's window follows the report colour scheme.
  bool CalculatorsSupportColorScheme() const;
  void UpdateColorThemes();
  void RebuildCalculatorOptionGroups();
  void LoadReportsToDisplay();
  // After the adviser changed the ticked reports: remembered, and the
  // automatic preview made again.
  void SelectionChanged();
  // The ticked reports by (report type, category), kept for the next visit
  // while "Remember Individual Report Settings" is on.
  std::pair<std::string, std::string> SelectionKey(const TReportTreeNode& aRow) const;
  void RememberSelection();
  void RestoreSelection();
  // The name "Save as PDF" offers: by the naming setting when auto-naming,
  // else "<client> – <report set> – <date>.pdf".
  std::string SuggestedPdfName() const;
  // "The report was saved as <file>." under the settings.
  void PdfFileWritten(const std::string& aFileName);
  void SetDebugGroupVisible(bool aVisible);
  void SetHotItem(QTreeWidgetItem* aItem);
  void ShowTree();
  void SyncChecks();
  void ShowDisclaimerErrors();
  // The (report type, category) pair after the entry's window's alias mapping.
  std::pair<std::string, std::string> AliasedPair(TfrmKIVUPrintable* aWindow, const std::string& aReportType,
                                                  const std::string& aCategory) const;
  // The catalogue asked of its windows again and the tree rebuilt.
  void ReloadReportTree();
  TfrmKIVUPrintable* WindowOfReportType(const std::string& aReportType) const;
  // The entry's store reports; false (after saying so) when the store fails.
  bool LoadStoreReports(TKIVUCalculatorReport& aEntry);

  TKIVUPrintContext FContext;
  TKIVUCalculatorReports FReports;
  TReportTree FTree;
  std::unique_ptr<TReportTreeChecks> FChecks;
  std::unique_ptr<TReportGeneration> FGeneration;
  std::unique_ptr<TCalculatorReport> FCoverRptProperties;
  std::vector<std::string> FDisclaimerErrors;
  std::map<std::pair<std::string, std::string>, std::set<std::string>> FRememberedSelection;
  std::vector<std::pair<QTreeWidgetItem*, TReportTreeNode*>> FItems;
  TReportCentreOutput FSelectedOutput = rcoPreview;
  bool FPreviewOnly = false;
  bool FCoverRequired = false;
  int FLoading = 0;
  kui::Timer* FTmrDisclaimerErrors = nullptr;
  kui::Timer* FTmrGenPreview = nullptr;
  kui::Timer* FTmrPreviewReport = nullptr;
  kui::Timer* FTmrPDFStreamStatus = nullptr;
  TfrmReportPreview* FfrmPreview = nullptr;
  kui::PdfViewer* FViewer = nullptr;
  QPointer<TfrmCoverPagePreview> FfrmSelectReportCover;
  std::string FPreviewReportID;
  QPoint FPreviewMousePos;
  QTreeWidgetItem* FHotItem = nullptr;  // the row under the mouse, shown bold
  QMenu* FPrinterMenu = nullptr;
  QPointer<QWidget> FfrmDebug;
};

}  // namespace kivu
