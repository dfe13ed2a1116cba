#pragma once
// The report centre's devices on Qt: the system's printers through
// QPrinter, the preview in the desktop's PDF viewer, errors in a message box.
// Without an installed printer a print says so instead of printing nowhere.
#include "reports/centre/report_centre_rules.h"
#include "ui/report_centre/report_generation.h"
#include "shell/print/report_preview_files.h"

namespace kivu {

class TQtReportPrinterCatalog : public TReportPrinterCatalog {
public:
  std::vector<std::string> PrinterNames() const override;
  std::string DefaultPrinterName() const override;
  std::vector<std::string> PaperNames(const std::string& aPrinter) const override;
  std::string CurrentPaperName(const std::string& aPrinter) const override;
};

class TQtReportOutputDevices : public TReportOutputDevices {
public:
  bool PrintArchive(const report::PageArchive& aArchive, const std::string& aDocName, int aCopies) override;
  bool PrintPdf(const std::string& aPdf, const std::string& aTitle) override;
  // Writes the PDF to a private preview file and opens it in the desktop's
  // viewer; the files go when these devices go (the report centre closes).
  void ShowPreview(const std::string& aPdf) override;
  void ShowError(const std::string& aText, const std::string& aCaption) override;
  // Told on the main window's status bar, which the adviser sees without a box to close.
  void PdfSaved(const std::string& aFileName) override;
  // Qt's print dialog; the device settings text is "paper=<page size id>;orientation=<0|1>".
  bool EditPrinterSettings(TMainPrinterSetup& aSetup) override;

private:
  TReportPreviewFiles FPreviews;
};

}  // namespace kivu
