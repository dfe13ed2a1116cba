// The main window's import commands and the form-filling window: the
// backstage goes, the open calculators are closed (after the save question)
// since the import changes the clients under them, and the window runs
// modally. Each command is there only while its window's maker is installed.
#include "datamodules/master_dm.h"
#include "shared/diag_logger.h"
#include "shell/main/master_trace.h"
#include "ui/framework/import_windows.h"
#include "shell/main/master_form.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/modal_display.h"
#include "ui/import/smi_import_wizard.h"

namespace kivu {
namespace {

// The import may have added or changed clients and groups: the main
// window's client data is read again. What was imported is stored either
// way, so a failed re-read says so rather than leave the lists stale unseen.
void RefreshClientDataAfterImport() {
  if (!MasterDMCreated()) return;
  try {
    GetMasterDM().RefreshData();
  } catch (const std::exception& e) {
    Trace(std::string("RefreshData: ") + e.what());
    kui::Dialogs::current().message(
        QString::fromStdString("The client data could not be read again after the import:\r\n" +
                               std::string(e.what()) +
                               "\r\n\r\nThe imported clients are stored; load a client to see the updated list."),
        "Import", kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
  }
}

}  // namespace

void TfrmMaster::ImportFromFile() {
  Trace("ImportFromFile");
  if (LongRunInProgress()) return;
  if (!ImportWindowMakers().FileImport) return;
  if (BackstageView().IsShown()) BackstageView().CloseView();
  if (CheckForChangesToSave(false) == mrCancel) return;
  CloseChildren();
  {
    std::unique_ptr<TKIVUBaseForm> form =
        ImportWindowMakers().FileImport(this, [this](int aEmployerFileID) { EditEmployerFile(aEmployerFileID); });
    // The wizard's Help shows the active page's topic.
    if (auto* wizard = dynamic_cast<TfrmSMIImportEx*>(form.get()))
      wizard->OnHelp = [this](int aHelpContext) { ShowHelp(aHelpContext); };
    if (form) kui::ShowModalForm(form.get());
  }
  RefreshClientDataAfterImport();
}

void TfrmMaster::ImportFromDB() {
  Trace("ImportFromDB");
  if (LongRunInProgress()) return;
  if (!ImportWindowMakers().DBImport) return;
  if (BackstageView().IsShown()) BackstageView().CloseView();
  if (CheckForChangesToSave(false) == mrCancel) return;
  CloseChildren();
  {
    std::unique_ptr<TKIVUBaseForm> form = ImportWindowMakers().DBImport(this, FAgent.AgentID);
    if (form) kui::ShowModalForm(form.get());
  }
  RefreshClientDataAfterImport();
}

void TfrmMaster::ShowFormFiller() {
  Trace("ShowFormFiller");
  if (LongRunInProgress()) return;
  if (!ImportWindowMakers().FormFiller) return;
  if (BackstageView().IsShown()) BackstageView().CloseView();
  std::unique_ptr<TKIVUBaseForm> form = ImportWindowMakers().FormFiller(this);
  if (form) kui::ShowModalForm(form.get());
}

}  // namespace kivu
