#pragma once
// Generation and output of the report centre: the checked rows of the tree
// become one report of sections (stand-alone reports first, each on its
// own), which is run once into a page archive; the archive is then
// published to the printer, or to one PDF in memory that serves the
// preview, the printer, a file, the client's archive record, the upload and
// the "/PDF" folder.
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reports/centre/report_centre_rules.h"
#include "reports/centre/report_tree.h"
#include "reports/engine/page_archive.h"
#include "reports/engine/pdf_device.h"
#include "reports/pipeline/pipeline.h"
#include "reports/store/child_report_items.h"
#include "reports/store/report_count_log.h"
#include "settings/reports_setup.h"

class QWidget;

namespace kivu {

class TCalculatorReport;
class TDBAccess;
class TKIVUCalculatorReports;
class TKIVUReportGraphic;
class TReportsSetup;
class TfrmKIVUPrintable;
namespace report {
class Template;
class PipelineSet;
}
namespace report::ui {
class TppKIVUCancelDialog;
}

inline constexpr const char* kAdviserStampName = "lblInvisibleAgentInfo";

// What a run needs of the program around it: the open client and the
// adviser, the main data module's preparation and its common pipelines
// (plMaster, plClient, plAgent), the client database.
class TReportRunServices {
public:
  virtual ~TReportRunServices() = default;
  virtual TReportClientNames Client() const = 0;  // ClientID 0: no client open
  virtual std::string AdviserFullName() const = 0;
  virtual void BeforePrint() = 0;
  virtual void AddCommonPipelines(report::PipelineSet& aPipelines) = 0;
  // The pipelines of a window's report data (none by default).
  virtual void AddWindowPipelines(TfrmKIVUPrintable* aWindow, report::PipelineSet& aPipelines) {
    (void)aWindow, (void)aPipelines;
  }
  virtual TDBAccess* ClientDB() = 0;
};

// The main printer as the setup dialog edits it: the device settings are
// the device's own text (empty for the printer's defaults), the orientation
// 0 portrait or 1 landscape applies when there are none.
struct TMainPrinterSetup {
  std::string PrinterName;
  std::string DeviceSettings;
  int Orientation = 1;
};

// The devices and side services of publication, so tests and CI run without
// a printer queue or the partner site.
class TReportOutputDevices {
public:
  // The printer setup dialog over the setup; false when it is cancelled
  // (or, as here, when no dialog exists).
  virtual bool EditPrinterSettings(TMainPrinterSetup& aSetup) {
    (void)aSetup;
    return false;
  }
  virtual ~TReportOutputDevices() = default;
  virtual bool PrintArchive(const report::PageArchive& aArchive, const std::string& aDocName, int aCopies) = 0;
  virtual bool PrintPdf(const std::string& aPdf, const std::string& aTitle) = 0;
  virtual void ShowPreview(const std::string& aPdf) = 0;
  // The upload of the files through the installed partner upload, which
  // reports its own success or failure; without one, an error says so.
  virtual bool UploadPDFs(const std::vector<std::string>& aFileNames);
  virtual void ShowError(const std::string& aText, const std::string& aCaption) = 0;
  // After a PDF file is written, as the after-PDF choice says: the file in
  // its associated program, or its folder with the file selected.
  virtual void OpenPdfFile(const std::string& aFileName);
  virtual void OpenPdfFolder(const std::string& aFileName);
  // A PDF file written with no action to follow: the adviser is told where it went.
  virtual void PdfSaved(const std::string& aFileName) { (void)aFileName; }
};

// The report language a run prints in: the templates' phrases come from it.
// A run selects its language before the windows prepare their data and
// the default language again when it ends, however it ends. Installed at
// start-up (nothing is selected without it).
inline constexpr int kDefaultReportLanguage = 16;
using TReportLanguageSelector = std::function<void(int aLanguageID)>;
void SetReportLanguageSelector(TReportLanguageSelector aSelector);

// The program's version text that the adviser stamp carries.
std::string ReportReleaseName();
// "Agent: %s; Date: %s; KIVU Version: %s"; without the agent part when the
// adviser has no name.
std::string AdviserStampText(const std::string& aAdviser, const std::string& aDate, const std::string& aRelease);
// Puts the stamp (white, size 1, at 0,0) first into the first visible band
// among header, title, footer, page style and detail, replacing an older one.
void AddAdviserStamp(report::Template& aTemplate, const std::string& aText);

// Report scripts' chart pictures: "Name_B" asks for the bitmap of "Name",
// any other name for the metafile; every catalogue window may fill it.
void DrawRAPChartImage(const TKIVUCalculatorReports& aCatalogue, const std::string& aImageName,
                       TKIVUReportGraphic& aDrawImage);

// Template bytes by source: 2 the report store, 3 a custom file (resolved
// inside the custom folder); anything else raises "Report type not supported".
std::string LoadReportToStream(int aSource, const std::string& aReportID);

// The page style every report of the centre prints over: the JPEG resource
// "REPORTPAGESTYLE" when the program carries one, else none.
inline constexpr const char* kReportPageStyleResource = ":/res/REPORTPAGESTYLE.jpg";
QImage LoadReportPageStyle();

// The preview outline: one "Report" node holding each section's caption at
// its first page; pages of no section caption are left out.
std::vector<report::PdfOutlineItem> ReportOutline(const report::PageArchive& aArchive);

class TReportGeneration {
public:
  TReportGeneration(TReportTree& aTree, TKIVUCalculatorReports& aCatalogue, TReportsSetup& aSetup,
                    TReportRunServices& aServices, TReportOutputDevices& aDevices);
  ~TReportGeneration();

  // Template bytes of a report (LoadReportToStream unless replaced).
  std::function<std::string(int aSource, const std::string& aReportID)> LoadTemplate;
  // The cancel dialog's owner; the dialog is shown while generating.
  QWidget* DialogOwner = nullptr;
  // The report centre the windows' print hooks are given (their sender).
  QObject* ReportCentre = nullptr;
  bool ShowCancelDialog = true;
  // Pending window messages processed while the cancel dialog is up.
  std::function<void()> ProcessMessages;
  // Seen by the cancel dialog's status and by tests.
  std::function<void(const std::string&)> OnStatus;
  std::function<void(bool aPreviewOnly)> AfterPrintReports;
  // Shows a published preview in the window's own viewer; without one the
  // devices show it.
  std::function<void(const std::string& aPdf)> OnShowPreview;
  // A PDF file was written (whatever the after-PDF choice does next).
  std::function<void(const std::string& aFileName)> OnPdfFileWritten;

  // The picture behind every page (none: nothing is drawn). While there is
  // one, small white-filled texts, memos and regions let it show through,
  // and pictures too when the setup allows transparent images.
  QImage PageStylePicture;
  // The printers per-report settings are checked against (none: settings are not applied).
  const TReportPrinterCatalog* Printers = nullptr;
  // State the window sets before a run.
  const TCalculatorReport* Cover = nullptr;  // printed first when CoverChecked
  bool CoverChecked = false;
  bool PreviewOnly = false;
  // The language chosen for the reports; 0: none chosen, the default language.
  int ReportLanguage = 0;
  bool PrintDirectlyToPrinter = false;
  int Copies = 1;
  std::string ReportFileName;  // the PDF file of trooPDF
  // A batch run's ReportFileName, reserved as an empty file: the next
  // LoadReports gives it back when it ends without writing it.
  void UseReservedReportFile(const std::string& aFileName) {
    ReportFileName = aFileName;
    FReservedReportFile = aFileName;
  }
  // The folder of one-file-per-report output, with a trailing "/", for a
  // window that names its own files.
  std::string PrintDirectory;
  // What follows a written PDF file (only when every calculator allows it).
  TAfterCreatePDFAction AfterPdfAction = acpaNone;
  std::string CmdLinePdfFolder;  // "/PDF:<folder>"
  // A window that prints by itself prints several jobs into one archive:
  // a job with StartPrintJob begins a new archive, and the archive is
  // published after a job with EndPrintJob. Other runs are one job of both.
  bool StartPrintJob = true;
  bool EndPrintJob = true;
  // The client whose report log and archive get the reports; -1 (each run
  // starts so): the open client's get the run's. Set by a window that
  // prints by itself, each job for a client above 0 logs for that client
  // and keeps its own pages in that client's archive; 0 logs and archives
  // nothing.
  int ClientID = -1;
  // Publishes the pages of a job that started a print job none has ended
  // yet (a window that prints by itself, after its last job).
  void EndOpenPrintJob();

  // Generates and publishes with the options; returns at once while a run
  // is under way (a second Print, a timer or a close arriving meanwhile).
  void LoadReports(TKIVUReportOutputOptions aOptions);
  // Publishes the last generation again: its PDF or, without one, its archive.
  bool Republish(TKIVUReportOutputOptions aOptions);
  // Runs the prepared report once, for a window that prints by itself (from
  // its HandleCustomPrinting); the cancel dialog is shown for the job when
  // asked. Without a prepared report nothing runs.
  void PrintReport(const std::string& aDocumentName, bool aShowCancelDialog, bool& aCancelled);
  // The window of the tree's single calculator when that window prints by itself.
  TfrmKIVUPrintable* CustomPrintingWindow() const;
  // While a window prints by itself: whether the run writes a file, and
  // whether it only previews.
  bool RunPrintsToFile() const;
  bool RunPreviews() const;
  const std::string& DocumentName() const { return FDocumentName; }
  void CancelPrint();
  void ResetPreview();
  bool GeneratingReport() const { return FGenerating; }
  bool PrintCancelled() const { return FPrintCancelled; }
  void ClearPrintCancelled() { FPrintCancelled = false; }
  // Every calculator of the tree lets its PDFs be opened after creation.
  bool CalculatorsSupportOpenPDF() const;

  const std::string& PdfStream() const { return FPdf; }
  bool HasArchive() const;
  int ReportGenIdx() const { return FReportGenIdx; }
  bool Archived(int aGenIdx) const;
  const std::string& CategoryName() const { return FCategoryName; }
  TKIVUCalculatorREportCountLog& PrintLog() { return FPrintLog; }
  TKIVUCalculatorREportCountLog& PreviewLog() { return FPreviewLog; }
  std::string ReportDescriptionText() const;
  // The size of the last generation's page archive as stored (0 without one).
  long long ArchiveSize() const;
  // The page archive's temporary file while one exists ("" when in memory).
  std::string ArchiveFileName() const;

private:
  struct Run;
  bool RunReport(Run& aRun, const std::vector<TReportTreeNode*>& aRows, bool aWithCover,
                 TKIVUReportOutputOptions aOptions);
  void AddStorePipelines(report::PipelineSet& aPipelines, const std::vector<TfrmKIVUPrintable*>& aWindows,
                         bool aWithCover);
  // One job of the prepared run; false when it was cancelled.
  bool PrintJob(Run& aRun);
  // Keeps and publishes the pages gathered since the job that started them.
  void PublishJobPages(Run& aRun);
  // A job for the client of ClientID: its report log row and, with its own
  // pages, an archive entry.
  void LogAndArchiveJob(const Run& aRun, const report::PageArchive& aPages);
  // The client the run's log and archive go to (0: none).
  int RunClientID() const;
  void KeepArchive(report::PageArchive aArchive, const std::vector<TfrmKIVUPrintable*>& aWindows);
  void PublishArchive(TKIVUReportOutputOptions aOptions);
  void PublishPdf(TKIVUReportOutputOptions aOptions);
  void SendPDFStreamToArchive();
  void SendPDFStreamToUpload();
  void WriteReportFile();
  void CountReports(const std::vector<TReportTreeNode*>& aRows, bool aWithCover, bool aPreviewing);
  void OpenCancelDialog(TKIVUReportOutputOptions aOptions);
  void SetStatus(const std::string& aStatus);
  bool CheckCancelled();
  std::vector<TfrmKIVUPrintable*> Windows(const std::vector<TReportTreeNode*>& aRows) const;
  void ReleaseArchive();

  TReportTree& FTree;
  TKIVUCalculatorReports& FCatalogue;
  TReportsSetup& FSetup;
  TReportRunServices& FServices;
  TReportOutputDevices& FDevices;
  std::unique_ptr<report::ui::TppKIVUCancelDialog> FCancelDlg;
  Run* FCurrentRun = nullptr;  // the prepared run while a window prints by itself
  std::string FDocumentName;
  bool FGenerating = false;
  bool FPrintCancelled = false;
  std::optional<report::PageArchive> FArchive;
  mutable std::optional<long long> FArchiveSize;
  std::string FArchiveFile;  // set when the archive is kept in a private temporary file
  std::string FPdf;
  std::string FReservedReportFile;
  int FReportGenIdx = 0;
  std::vector<int> FArchiveReportIDs;
  std::string FCategoryName;
  std::vector<TReportTreeNode*> FLastRows;
  // The table-of-contents entries of the run: one per checked report.
  TChildReportItems FChildReports;
  TKIVUCalculatorREportCountLog FPrintLog;
  TKIVUCalculatorREportCountLog FPreviewLog;
};

}  // namespace kivu
