#include "shell/print/report_centre_page.h"

#include <QCheckBox>
#include <QObject>
#include <memory>

#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "reports/centre/remembered_printer_settings.h"
#include "ui/report_centre/kivu_print.h"
#include "ui/report_centre/select_files_dir.h"
#include "ui/report_centre/store_report_loader.h"
#include "reports/store/kivu_print_dm.h"
#include "settings/config.h"
#include "settings/reports_setup.h"
#include "shared/diag_logger.h"
#include "shell/print/master_report_services.h"
#include "shell/print/print_pages.h"
#include "shell/print/qt_report_devices.h"

namespace kivu {

namespace {

// Owned by the window (a child object), so it goes with the page.
class TReportCentrePage : public QObject, public IReportCentre {
public:
  explicit TReportCentrePage(QWidget* aParent)
      : FServices(GetMasterDM()), FWindow(new TfrmKIVUPrint(aParent, Context())) {
    setParent(FWindow);
    LoadRememberedPrinterSettings(PersistMainPrinter(), PersistReportSettings());
    FWindow->FAfterPrintReports = [this](QObject*, bool aPreviewOnly) {
      if (OnAfterPrint) OnAfterPrint(aPreviewOnly);
    };
    FWindow->FOnRequestClose = [this] {
      if (OnRequestClose) OnRequestClose();
    };
  }
  TfrmKIVUPrint* Window() const { return FWindow; }

  void ResetPreview() override { FWindow->ResetPreview(); }
  void ClearReports() override { FWindow->ClearReports(); }
  TKIVUCalculatorReports& Reports() override { return FWindow->Reports(); }
  void SetAutoPrint(bool aValue) override { FWindow->FAutoPrint = aValue; }
  void SetAutoPrintOutput(TKIVUBatchPrintOutput aValue) override { FWindow->SetAutoPrintOutput(aValue); }
  void SetAutoPrintPath(const std::string& aValue) override { FWindow->FAutoPrintPath = aValue; }
  // A print run closes the window when it ends; the next request shows it again.
  void PrepareDisplay() override {
    FWindow->show();
    FWindow->PrepareDisplay();
  }
  // Stops a run under way, then writes the print log.
  void ClosePrint() override {
    FWindow->StopAutoPreview();
    if (FWindow->GeneratingReport()) FWindow->CancelPrint();
    SavePrintLog();
    FWindow->HideReportPreview();
  }
  void BeginClose() override { SavePrintLog(); }
  void SaveSettings() override {
    FWindow->SaveSettings();
    SetPrinterPersistence(PersistMainPrinter(), PersistReportSettings());
  }
  bool Generating() const override { return FWindow->GeneratingReport(); }
  void PrintReports() override { FWindow->PrintReports(); }
  void CancelPrint() override {
    if (FWindow->GeneratingReport()) FWindow->CancelPrint();
  }

private:
  TKIVUPrintContext Context() {
    TKIVUPrintContext context;
    context.ReportSetup = &NewRowSettings<TReportsSetup>("Reports");
    if (TConfig* config = GetConfig()) context.SettingsIni = config->FileINIFile();
    context.Printers = &FPrinters;
    context.PrinterSettings = &RememberedPrinterSettings();
    context.Services = &FServices;
    context.ChoosePrintDirectory = [this](const std::string& aInitialFolder) -> std::optional<std::string> {
      TfrmPrintFilesDir dialog(FWindow);
      dialog.SetIncludeFileTypes(true);
      dialog.SetFilter("PDF File (*.PDF)|*.PDF|");
      dialog.SetFilterIndex(0);
      dialog.SetDirectory(QString::fromStdString(aInitialFolder));
      if (dialog.exec() != QDialog::Accepted || dialog.Directory().isEmpty()) return std::nullopt;
      return dialog.Directory().toStdString();
    };
    context.Devices = &FDevices;
    // The store module is made on first use, when a catalogue first loads.
    context.LoadStoreReports = [](TKIVUCalculatorReport& aEntry) { LoadStoreReports(GetKIVUPrintDM(), aEntry); };
    context.LoadAllStoreReports = [](TKIVUCalculatorReport& aEntry) { LoadAllStoreReports(GetKIVUPrintDM(), aEntry); };
    context.MasterDataSets = [] { return GetMasterDM().DataSets(); };
    context.ReportIcons = []() -> TKIVUReportIcons* { return &GetKIVUPrintDM().ReportIcons(); };
    context.HasPreviewImages = [] { return GetKIVUPrintDM().HasPreviewImages(); };
    context.GetCoverPageInfo = [](TKIVUReportIcons& aIcons) {
      try {
        GetKIVUPrintDM().GetCoverPageInfo(aIcons, true);
      } catch (const std::exception& e) {
        // The chooser then lists no covers; the chosen cover stays.
        if (IsLoggingOn()) DebugMessage("TfrmKIVUPrint", 0, std::string("report store: ") + e.what());
      }
    };
    context.ReportIDExists = [](const std::string& aReportID) {
      try {
        return GetKIVUPrintDM().ReportIDExists(aReportID);
      } catch (const std::exception& e) {
        if (IsLoggingOn()) DebugMessage("TfrmKIVUPrint", 0, std::string("report store: ") + e.what());
        return false;
      }
    };
    return context;
  }
  bool PersistMainPrinter() const { return FWindow->chkPersistMainPrinter->isChecked(); }
  bool PersistReportSettings() const { return FWindow->chkPersistReportSettings->isChecked(); }
  void SavePrintLog() {
    if (TDBAccess* db = FServices.ClientDB()) FWindow->SavePrintEventLog(*db);
  }

  TMasterReportRunServices FServices;
  TQtReportPrinterCatalog FPrinters;
  TQtReportOutputDevices FDevices;
  TfrmKIVUPrint* FWindow;
};

}  // namespace

void RegisterReportCentrePage() {
  PrintPageMakers().ReportCentre = [](QWidget* aParent) {
    auto* page = new TReportCentrePage(aParent);
    return TPageWidget<IReportCentre>{page->Window(), page};
  };
}

}  // namespace kivu
