#include "shell/main/master_backstage.h"

#include "shell/main/master_trace.h"
#include "ui/framework/print_unavailable_reason.h"
#include "ui/framework/import_windows.h"

#include "shell/main/other_backstage_page.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <typeinfo>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "plans/pension_manager.h"
#include "plans/tax/tax_table_manager.h"
#include "reports/store/kivu_print_dm.h"
#include "shared/cmdline.h"
#include "shared/file_routines.h"
#include "shell/tools/about_form.h"
#include "shell/tools/support_frame.h"
#include "platform/async/ui_queue.h"
#include "shared/diag_logger.h"
#include "shared/diagnostic.h"
#include "shared/rtl/class_name.h"
#include "shell/main/program_messages.h"
#include "ui/framework/backstage.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/main_frame.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/messages.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/status_bar.h"

namespace kivu {

namespace {

// Places a page's widget so that it fills its tab.
QWidget* FillPage(QWidget* aPage, QWidget* aContent) {
  auto* layout = new QVBoxLayout(aPage);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(aContent);
  return aContent;
}

std::string JoinLines(const std::vector<std::string>& aLines) {
  std::string text;
  for (const std::string& line : aLines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

// The hourglass for the length of a scope.
struct TBusyCursor {
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { Restore(); }
  void Restore() {
    if (FActive) QApplication::restoreOverrideCursor();
    FActive = false;
  }
  bool FActive = true;
};

}  // namespace

std::string DatabaseInfoText(const std::function<std::vector<std::string>()>& aConnectionInfo, bool aDebugMode) {
  try {
    std::string text = "Connection: " + JoinLines(aConnectionInfo ? aConnectionInfo() : std::vector<std::string>{});
    if (aDebugMode) text += "\r\n" + JoinLines(GetDiagnostic().Lines());
    return text;
  } catch (const std::exception& e) {
    return "Unavailable (" + ShortClassName(typeid(e)) + ": " + e.what() + ")";
  }
}

TMasterBackstage::TMasterBackstage(kui::MainFrame& aFrame, TBackstageHost aHost)
    : QObject(&aFrame), FFrame(aFrame), FHost(std::move(aHost)) {
  setObjectName("MasterBackstage");
  tmrBatchPrintWindow = new kui::Timer(this, 100, false);
  tmrBatchPrintWindow->setObjectName("tmrBatchPrintWindow");
  tmrBatchPrintWindow->OnTimer = [this] { BatchPrintTimerTick(); };
  CreateTabs();
  kui::Backstage& view = FFrame.BackstageView();
  // The application button goes through the opening rules first.
  disconnect(&FFrame.RibbonBar(), &kui::Ribbon::ApplicationMenuRequested, &view, &kui::Backstage::Popup);
  connect(&FFrame.RibbonBar(), &kui::Ribbon::ApplicationMenuRequested, this, &TMasterBackstage::ApplicationMenuClick);
  connect(&view, &kui::Backstage::AboutToPopup, this, &TMasterBackstage::Popped);
  connect(&view, &kui::Backstage::Closed, this, &TMasterBackstage::ViewClosed);
  connect(&view, &kui::Backstage::ActiveTabChanged, this, &TMasterBackstage::TabChanged);
  FFrame.installEventFilter(this);
  FWindowReady = true;
}

TMasterBackstage::~TMasterBackstage() {
  async::cancelFor(this);
  FFrame.removeEventFilter(this);
}

void TMasterBackstage::CreateTabs() {
  kui::Backstage& view = FFrame.BackstageView();
  FClientTab = view.AddTab("bvtsClientManagement", "&Client Management", "C", {});
  FHelpTab = view.AddTab("bvtsHelpSupport", "Help && Support", "", {});
  FPrintTab = view.AddTab("bvtsPrint", "Print", "", {});
  FArchiveTab = view.AddTab("bvtsReportArchives", "Report Archives", "", {});
  FCaptureTab = view.AddTab("bvtsCapture", "Capture", "", {});
  FAboutTab = view.AddTab("bvtsAbout", "About", "A", {});
  FOtherTab = view.AddTab("bvtsOther", "Other", "", {});
  for (kui::BackstageTab* tab : {FClientTab, FAboutTab}) kui::Ribbon::SetKeyTip(tab->Button, tab->KeyTip);
  view.SetTabVisible(FCaptureTab, false);
  view.SetActiveTab(FClientTab, true);
}

bool TMasterBackstage::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == &FFrame && aEvent->type() == kui::MessageEvent::Type())
    return HandleMessage(static_cast<kui::MessageEvent&>(*aEvent));
  if (aWatched == &FFrame && (aEvent->type() == QEvent::Resize || aEvent->type() == QEvent::Move))
    PlaceBatchStatus();
  return QObject::eventFilter(aWatched, aEvent);
}

bool TMasterBackstage::HandleMessage(kui::MessageEvent& aMsg) {
  switch (aMsg.Msg) {
    case UM_REQUESTPRINT:
      RequestPrint();
      return true;
    case UM_HIDEBACKSTAGE:
      HideBackstage();
      return true;
    case UM_BATCH_LOADCLIENT:
      if (FHost.CloseChildren) FHost.CloseChildren();
      if (FHost.LoadClientFile) FHost.LoadClientFile(static_cast<int>(aMsg.WParam));
      if (IBatchPrintStatus* status = BatchPrintStatus()) status->AfterLoadClient();
      return true;
    case UM_BATCH_OPENCALC:
      if (FHost.OpenProgram) FHost.OpenProgram(reinterpret_cast<const TCalculateFormClass*>(aMsg.WParam));
      return true;
    case UM_BATCH_PREPARETOPRINT:
      if (TCalculateForm* calc = ActiveCalculator()) calc->PrepareToPrint();
      return true;
    case UM_BATCH_STARTPRINT:
      StartBatchPrintOfOpenCalculator();
      return true;
    case UM_BATCH_PRINTREPORTS:
      BatchPrintReports();
      return true;
    case UM_BATCH_CLOSEPRINT:
      HideBackstage();
      if (IBatchPrintStatus* status = BatchPrintStatus()) status->AfterClosePrintWindow();
      return true;
    case UM_BATCH_CLOSECALCS:
      if (FHost.CloseChildren) FHost.CloseChildren();
      return true;
    default:
      return false;
  }
}

TCalculateForm* TMasterBackstage::ActiveCalculator() const {
  return qobject_cast<TCalculateForm*>(FFrame.Mdi().ActiveChild());
}

void TMasterBackstage::UpdatePrintTab() {
  const auto* printable = qobject_cast<TfrmKIVUPrintable*>(FFrame.Mdi().ActiveChild());
  const bool enabled = FFrame.Mdi().ChildCount() > 0 && printable && printable->PrintAvailable();
  FFrame.BackstageView().SetTabEnabled(FPrintTab, enabled);
  // A disabled print command says why.
  FPrintTab->Button->setToolTip(enabled || !printable ? QString() : kui::PrintUnavailableReason(*printable));
}

void TMasterBackstage::RequestPrint() {
  Trace("RequestPrint");
  UpdatePrintTab();
  if (!FPrintTab->Button->isEnabled()) return;
  FPrintRequested = true;
  kui::Backstage& view = FFrame.BackstageView();
  if (view.ActiveTab() != FPrintTab) view.SetActiveTab(FPrintTab);
  ApplicationMenuClick();
  FPrintRequested = false;
}

void TMasterBackstage::ApplicationMenuClick() {
  Trace("RibbonApplicationMenuClick");
  kui::Backstage& view = FFrame.BackstageView();
  kui::BackstageTab* remembered = view.ActiveTab();
  UpdatePrintTab();
  const bool printEnabled = FPrintTab->Button->isEnabled();
  kui::BackstageTab* active = view.ActiveTab();
  const bool activeUsable = active && !active->Button->isHidden() && active->Button->isEnabled();
  if ((remembered == FPrintTab && !printEnabled) || !FPrintRequested || !activeUsable) {
    view.SetActiveTab(FClientTab, true);
    if (FHost.RefreshClientPage) FHost.RefreshClientPage();
  }
  view.Popup();
  if (printEnabled && view.ActiveTab() == FPrintTab) PrintReports(false);
}

void TMasterBackstage::Popped() {
  if (FHost.StartSplashFade) FHost.StartSplashFade();
  FFrame.RibbonBar().setFocus();
  SetCalculatorActionsEnabled(false);
  if (FHost.UpdateHelpContext) FHost.UpdateHelpContext();
}

void TMasterBackstage::ViewClosed() {
  if (FFrame.BackstageView().ActiveTab() == FPrintTab && ReportCentre()) {
    FReportCentre->ClosePrint();
    FReportCentre->SaveSettings();
  }
  SetCalculatorActionsEnabled(true);
  if (FHost.UpdateHelpContext) FHost.UpdateHelpContext();
}

void TMasterBackstage::SetCalculatorActionsEnabled(bool aEnabled) {
  if (!FHost.CalculatorActions) return;
  for (QAction* action : FHost.CalculatorActions()) action->setEnabled(aEnabled);
}

void TMasterBackstage::HideBackstage() { FFrame.BackstageView().CloseView(); }

void TMasterBackstage::CloseReportCentrePage(bool aBeginClose) {
  if (!ReportCentre()) return;
  FReportCentre->ClosePrint();
  if (aBeginClose) FReportCentre->BeginClose();
}

bool TMasterBackstage::FreeReportCentre() {
  if (!ReportCentre() || FReportCentre->Generating()) return false;
  CloseReportCentrePage(false);
  delete FReportCentreWidget.data();
  FReportCentre = nullptr;
  return true;
}

void TMasterBackstage::TabChanged(kui::BackstageTab* aNow, kui::BackstageTab* aBefore) {
  if (!FWindowReady || FSwitchingTab) return;
  kui::Backstage& view = FFrame.BackstageView();
  const bool visible = view.IsShown();
  if (aBefore == FPrintTab && visible) CloseReportCentrePage(true);
  if (aNow == FClientTab) {
    if (FHost.RefreshClientPage) FHost.RefreshClientPage();
  } else if (aNow == FPrintTab) {
    if (visible) PrintReports(false);
  } else if (aNow == FArchiveTab) {
    if (!FArchiveViewerWidget && PrintPageMakers().ArchiveViewer) {
      const TPageWidget<IArchiveViewer> made = PrintPageMakers().ArchiveViewer(view.Page(FArchiveTab));
      FArchiveViewerWidget = FillPage(view.Page(FArchiveTab), made.Widget);
      FArchiveViewer = made.Page;
      FArchiveViewer->OnRequestClose = [this] { HideBackstage(); };
    }
    if (FArchiveViewerWidget) FArchiveViewer->LoadArchiveList();
  }
  else if (aNow == FAboutTab) {
    ShowAboutPage();
  } else if (aNow == FHelpTab) {
    ShowSupportPage();
  }
  else if (aNow == FOtherTab) {
    ShowOtherPage();
  }
}

void TMasterBackstage::ShowOtherPage() {
  kui::Backstage& view = FFrame.BackstageView();
  if (!FOtherPage) {
    FOtherPage = new TframeOtherBackStageView(view.Page(FOtherTab));
    FOtherPage->OnDBBackup = [this] {
      if (FHost.DBBackup) FHost.DBBackup();
    };
    FOtherPage->OnDBRestore = [this] {
      if (FHost.DBRestore) FHost.DBRestore();
    };
    FOtherPage->OnImportFromFile = [this] {
      if (FHost.ImportFromFile) FHost.ImportFromFile();
    };
    FOtherPage->OnImportFromDB = [this] {
      if (FHost.ImportFromDB) FHost.ImportFromDB();
    };
    FOtherPage->OnFormFiller = [this] {
      if (FHost.FormFiller) FHost.FormFiller();
    };
    FOtherPage->DatabaseState = FHost.DatabaseState;
    FOtherPage->OnDisconnectData = FHost.DisconnectData;
    FOtherPage->OnConnectData = FHost.ConnectData;
    FillPage(view.Page(FOtherTab), FOtherPage);
    FOtherPage->show();
  }
  FOtherPage->SetBackupRestoreEnabled(FHost.BackupRestoreEnabled ? FHost.BackupRestoreEnabled() : false);
  const TImportWindowMakers& makers = ImportWindowMakers();
  FOtherPage->SetImportWindows(FHost.ImportFromFile && makers.FileImport, FHost.ImportFromDB && makers.DBImport,
                               FHost.FormFiller && makers.FormFiller);
  FOtherPage->UpdateDisplay();
}

TframeOtherBackStageView* TMasterBackstage::OtherPage() const { return FOtherPage; }

TfrmAboutKIVU* TMasterBackstage::AboutPage() const { return FAboutPage; }
TframeKIVUSupport* TMasterBackstage::SupportPage() const { return FSupportPage; }

namespace {

// A library's last update; one that cannot be read gives none.
TDateTime LastUpdate(const std::function<TDateTime()>& aRead) {
  try {
    return aRead();
  } catch (const std::exception& e) {
    Trace(std::string("Last update unavailable: ") + e.what());
    return 0;
  }
}

TDateTime FileDate(const std::string& aFileName) {
  TDateTime created = 0, written = 0, accessed = 0;
  return GetFileDates(aFileName, created, written, accessed) ? written : 0;
}

}  // namespace

void TMasterBackstage::ShowAboutPage() {
  kui::Backstage& view = FFrame.BackstageView();
  TDBAccess* db = FHost.DBAccess ? FHost.DBAccess() : nullptr;
  if (!FAboutPage) {
    FAboutPage = new TfrmAboutKIVU(view.Page(FAboutTab), db);
    FillPage(view.Page(FAboutTab), FAboutPage);
    FAboutPage->show();
  }
  if (PensionDataFromFile()) FAboutPage->SetPensionFileDate(FileDate(PensionManager().PensionFileName()));
  FAboutPage->UpdateControls();
  FAboutPage->SetDBInfo(DatabaseInfoText(
      [db] { return db && db->Connected() ? db->Info() : std::vector<std::string>{}; }, IsDebugMode()));
  FAboutPage->SetPensionFileUpdated(LastUpdate([] { return PensionDataLastUpdated(); }));
  FAboutPage->SetTaxFileUpdated(LastUpdate([] { return GetTaxTableManager().LastUpdated(); }));
  FAboutPage->SetReportFileUpdated(LastUpdate([] { return GetKIVUPrintDM().LastUpdated(); }));
}

void TMasterBackstage::ShowSupportPage() {
  if (FSupportPage) return;
  kui::Backstage& view = FFrame.BackstageView();
  const std::string help = FHost.HelpFolder ? FHost.HelpFolder() : std::string();
  FSupportPage = new TframeKIVUSupport(
      view.Page(FHelpTab), DefaultSupportFiles(help, QCoreApplication::applicationFilePath().toStdString()));
  FSupportPage->SetRibbon(&FFrame.RibbonBar());
  FillPage(view.Page(FHelpTab), FSupportPage);
  FSupportPage->show();
}

void TMasterBackstage::PrintReports(bool aAutoPrint) {
  Trace("PrintReports");
  kui::MdiHost& mdi = FFrame.Mdi();
  if (mdi.ChildCount() == 0) return;
  kui::Backstage& view = FFrame.BackstageView();
  if (ReportCentre()) {
    FReportCentre->ResetPreview();
  } else {
    if (!PrintPageMakers().ReportCentre) return;
    QWidget* page = view.Page(FPrintTab);
    const TPageWidget<IReportCentre> made = PrintPageMakers().ReportCentre(page);
    FReportCentreWidget = FillPage(page, made.Widget);
    FReportCentre = made.Page;
    FReportCentre->OnRequestClose = [this] { HideBackstage(); };
    made.Widget->show();
  }
  if (aAutoPrint) FReportCentre->OnAfterPrint = [this](bool aPreviewOnly) { AfterBatchPrint(aPreviewOnly); };
  else FReportCentre->OnAfterPrint = nullptr;
  TdmMaster* master = FHost.MasterDM ? FHost.MasterDM() : nullptr;
  if (master) master->OnGetCoverPageFieldValue = nullptr;
  FReportCentre->ClearReports();

  TBusyCursor busy;
  if (FHost.SaveChangedClient) FHost.SaveChangedClient();
  if (master) master->PreparePrint();
  QPointer<TfrmKIVUPrintable> child = qobject_cast<TfrmKIVUPrintable*>(mdi.Children().value(0));
  if (!child || !child->PreparePrint()) {
    async::enqueueInUiThread([this] { HideBackstage(); }, this);
    return;
  }
  child->GetReportInfo(FReportCentre->Reports());
  if (master && child->ClassOverrideClientCoverInfo())
    master->OnGetCoverPageFieldValue = [child](const std::string& aFieldName) {
      return child ? child->GetClientCoverFieldValue(nullptr, aFieldName) : Variant::Null();
    };
  FReportCentre->SetAutoPrint(aAutoPrint);
  if (aAutoPrint) {
    FReportCentre->SetAutoPrintOutput(FBatchPrintOutput);
    if (FBatchPrintOutput == tbpoPDF) FReportCentre->SetAutoPrintPath(FBatchPrintFolder);
    if (view.ActiveTab() != FPrintTab) {
      FSwitchingTab = true;
      view.SetActiveTab(FPrintTab, true);
      FSwitchingTab = false;
    }
  }
  busy.Restore();
  FReportCentre->PrepareDisplay();
  if (child) child->AfterPrintPrepared();
}

void TMasterBackstage::StartBatchPrint() {
  if (FHost.CheckForChangesToSave && !FHost.CheckForChangesToSave(false)) return;
  if (FHost.CloseChildren) FHost.CloseChildren();
  if (!PrintPageMakers().BatchPrintSetup || !PrintPageMakers().BatchPrintStatus) return;
  std::unique_ptr<IBatchPrintSetup> setup = PrintPageMakers().BatchPrintSetup(&FFrame);
  if (!setup->GetCanRunBatchProcess(true) || !setup->Execute()) return;
  FBatchPrintOutput = setup->PrintOutput();
  FBatchPrintFolder = setup->Directory();
  if (FBatchPrintFolder.empty() || FBatchPrintFolder.back() != '/') FBatchPrintFolder += '/';

  const TPageWidget<IBatchPrintStatus> made = PrintPageMakers().BatchPrintStatus(&FFrame);
  QWidget* window = made.Widget;
  window->setWindowFlags(Qt::Tool);
  window->setParent(&FFrame, window->windowFlags());
  FBatchStatusWidget = window;
  PlaceBatchStatus();
  window->show();
  FBatchStatus = made.Page;
  FBatchStatus->SetPrintSpeed(setup->PrintSpeed());
  FBatchStatus->SetClientList(FHost.GroupClientIDs ? FHost.GroupClientIDs(setup->GroupID()) : std::vector<int>{});
  FBatchStatus->SetCalcClass(setup->CalcClass());
  FBatchStatus->SetMainWindow(&FFrame);
  FBatchStatus->StartBatchProcess();
}

// The status window keeps to the main window's left and bottom edges: it is
// placed again whenever the main window moves or changes size.
void TMasterBackstage::PlaceBatchStatus() {
  QWidget* window = FBatchStatusWidget;
  if (!window) return;
  int top = FFrame.height() - window->height() - 2 * FHost.CaptionHeight;
  if (FFrame.Status().isVisible()) top -= FFrame.Status().height();
  window->move(FFrame.mapToGlobal(QPoint(0, top)));
}

void TMasterBackstage::StartBatchPrintOfOpenCalculator() {
  if (TCalculateForm* calc = ActiveCalculator()) calc->BeforeBatchPrint();
  UpdatePrintTab();
  kui::Backstage& view = FFrame.BackstageView();
  FSwitchingTab = true;
  view.SetActiveTab(FPrintTab, true);
  FSwitchingTab = false;
  view.Popup();
  PrintReports(true);
  tmrBatchPrintWindow->SetEnabled(true);
}

void TMasterBackstage::BatchPrintTimerTick() {
  tmrBatchPrintWindow->SetEnabled(false);
  IBatchPrintStatus* status = BatchPrintStatus();
  if (!status || !status->Running()) return;
  if (ReportCentre() && FReportCentre->Generating()) {
    tmrBatchPrintWindow->SetEnabled(true);
    return;
  }
  status->AfterLoadPrintWindow();
}

void TMasterBackstage::BatchPrintReports() {
  FBatchPrintReported = false;
  if (ReportCentre()) FReportCentre->PrintReports();
  // The after-print event may have told the status window already: it hears it once.
  if (IBatchPrintStatus* status = BatchPrintStatus(); status && !FBatchPrintReported) status->AfterPrintReports();
  FBatchPrintReported = false;
}

void TMasterBackstage::AfterBatchPrint(bool aPreviewOnly) {
  if (aPreviewOnly) return;
  IBatchPrintStatus* status = BatchPrintStatus();
  if (!status || !status->Running()) return;
  FBatchPrintReported = true;
  status->AfterPrintReports();
}

}  // namespace kivu
