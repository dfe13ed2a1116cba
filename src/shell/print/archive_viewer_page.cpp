#include "shell/print/archive_viewer_page.h"

#include <QObject>

#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "ui/report_centre/print_archive.h"
#include "settings/reports_setup.h"
#include "shell/print/print_pages.h"

namespace kivu {

namespace {

// Owned by the window (a child object), so it goes with the page.
class TArchiveViewerPage : public QObject, public IArchiveViewer {
public:
  explicit TArchiveViewerPage(QWidget* aParent) : FWindow(new TfrmArchiveViewer(aParent, Context())) {
    setParent(FWindow);
    FWindow->FOnRequestClose = [this] {
      if (OnRequestClose) OnRequestClose();
    };
  }
  TfrmArchiveViewer* Window() const { return FWindow; }
  void LoadArchiveList() override { FWindow->LoadArchiveList(); }

private:
  static TArchiveViewerContext Context() {
    TArchiveViewerContext context;
    context.ClientDB = []() -> TDBAccess* { return MasterDMCreated() ? &GetMasterDM().DBAccess() : nullptr; };
    context.ActiveClientID = []() -> std::int64_t { return MasterDMCreated() ? GetMasterDM().ClientID() : 0; };
    context.ReportSetup = &NewRowSettings<TReportsSetup>("Reports");
    return context;
  }
  TfrmArchiveViewer* FWindow;
};

}  // namespace

void RegisterArchiveViewerPage() {
  PrintPageMakers().ArchiveViewer = [](QWidget* aParent) {
    auto* page = new TArchiveViewerPage(aParent);
    return TPageWidget<IArchiveViewer>{page->Window(), page};
  };
}

}  // namespace kivu
