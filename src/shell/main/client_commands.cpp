// The main window's client commands: new, modify, load, delete and save,
// on the Home tab's "Client" group, the main window's shortcuts and the
// "&Client Management" page of the backstage view.
#include <QAction>
#include <QVBoxLayout>

#include "datamodules/master_dm.h"
#include "settings/ini_file_config.h"
#include "settings/mru_clients_setup.h"
#include "shared/diag_logger.h"
#include "shared/integer_list.h"
#include "shell/main/client_delete.h"
#include "shell/main/client_load.h"
#include "shell/main/client_name_strip.h"
#include "shell/main/client_page.h"
#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/master_trace.h"
#include "shell/main/new_client_dialog.h"
#include "shell/main/program_messages.h"
#include "shell/services/client_notes.h"
#include "ui/framework/backstage.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/messages.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/ribbon.h"

namespace kivu {

void TfrmMaster::CreateClientCommands() {
  kui::RibbonGroup* client = FHomeTab->AddGroup("dxbClient", "Client");
  QAction* create = AddBasicAction("actNew", "New");
  create->setShortcut(QKeySequence("Ctrl+N"));
  QAction* load = AddBasicAction("actLoad", "Load");
  load->setShortcut(QKeySequence("Ctrl+L"));
  QAction* save = AddBasicAction("actSave", "&Save");
  save->setShortcut(QKeySequence("Ctrl+S"));
  for (QAction* action : {create, load, save}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    client->AddButton(action, "dxb" + action->objectName(), kui::ButtonSize::Small);
  }
  connect(create, &QAction::triggered, this, [this] { NewEditClient(false); });
  connect(load, &QAction::triggered, this, [this] { LoadClient(); });
  connect(save, &QAction::triggered, this, [this] { SaveData(true); });
}

void TfrmMaster::HideBackstageSoon() { kui::PostMessage(this, UM_HIDEBACKSTAGE); }

void TfrmMaster::CreateClientPage() {
  TClientPageCommands commands;
  commands.HideBackstage = [this] { HideBackstageSoon(); };
  commands.NewClient = [this] { NewEditClient(false); };
  commands.LoadClient = [this] { LoadClient(); };
  commands.ModifyClient = [this] { NewEditClient(true); };
  commands.DeleteClients = [this] { DeleteClientFiles(); };
  commands.QuickNote = [this] { AddQuickNote(); };
  commands.SaveChanges = [this] { SaveData(true); };
  commands.OpenRecentClient = [this](int aClientID) { OpenRecentClient(aClientID); };
  commands.Configure = [this] {
    EditSetup(kRibbonBarSetupPage);
    UpdateClientPage();
  };
  QWidget* page = BackstageView().Page(FBackstage->ClientTab());
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  FClientPage = new TClientManagementPage(page, std::move(commands));
  layout->addWidget(FClientPage);
}

void TfrmMaster::UpdateClientPage() {
  if (!FClientPage) return;
  TClientPageState state;
  const bool connected = FDBAccess && FDBAccess->Connected() && MasterDMCreated();
  if (connected) state.ActiveClientName = GetMasterDM().ClientSpouseName();
  state.RecentEnabled = !FMRUSetup || FMRUSetup->Enabled();
  if (FMRUSetup && state.RecentEnabled && connected) {
    std::vector<int> list;
    for (int i = 0; i < FMRUSetup->Count(); ++i) list.push_back(FMRUSetup->GetClientID(i));
    const std::vector<int> ids =
        RecentClientIDs(list, static_cast<int>(GetMasterDM().ClientID()), FMRUSetup->SaveCount());
    std::vector<std::int64_t> wanted(ids.begin(), ids.end());
    std::vector<TClientNameItem> names;
    GetMasterDM().GetClientNames(wanted, names);
    for (const TClientNameItem& name : names) state.Recent.push_back({name.Text, static_cast<int>(name.ClientID)});
  }
  state.SaveEnabled = connected && HasDataChanged(false);
  FClientPage->Update(state);
}

void TfrmMaster::OpenRecentClient(int aClientID) {
  if (CheckForChangesToSave(false) == mrCancel) return;
  CloseChildren();
  HideBackstageSoon();
  LoadClientFile(aClientID);
}

void TfrmMaster::LoadClient(const TLoadFormFactory& aFactory) {
  Trace("LoadClient");
  FBackstage->HideBackstage();
  if (CheckForChangesToSave(false) == mrCancel) return;
  CloseChildren();
  std::unique_ptr<TKIVUBaseLoadForm> form = aFactory ? aFactory(this) : std::make_unique<TfrmLoadClient>(this);
  form->SetClientID(static_cast<int>(GetMasterDM().ClientID()));
  if (kui::ShowModalForm(form.get()) == mrOk) LoadClientFile(form->ClientID());
}

void TfrmMaster::NewEditClient(bool aModify) {
  Trace("NewEditClient");
  FBackstage->HideBackstage();
  if (!aModify && CheckForChangesToSave(false) == mrCancel) return;
  // Renaming closes the calculators: each changed one is asked first, and
  // Cancel leaves them all open and the client unrenamed.
  if (aModify && !AskChangedCalculators()) return;
  CloseChildren();
  if (!aModify) CloseChildren();
  {
    TfrmNewName form(this, aModify);
    kui::ShowModalForm(&form);
  }
  if (!aModify && FMRUSetup && MasterDMCreated()) FMRUSetup->AddMRUID(static_cast<int>(GetMasterDM().ClientID()));
}

void TfrmMaster::AddQuickNote() {
  TfrmClientNotes form(this);
  kui::ShowModalForm(&form);
}

void TfrmMaster::DeleteClientFiles() {
  if (CheckForChangesToSave(false) == mrCancel) return;
  TfrmDeleteClient form(this);
  form.RemoveClientIDs().Add(static_cast<int>(GetMasterDM().ClientID()));
  if (kui::ShowModalForm(&form) != mrOk || form.SelectionCount() == 0) return;
  if (form.DeleteAction() == cdaGroupName) {
    GetMasterDM().DeleteGroups(form.GroupIDs(), form.DeleteClientsInGroup());
  } else {
    std::vector<std::int64_t> ids;
    for (int id : form.ClientIDs()) ids.push_back(id);
    GetMasterDM().DeleteClients(ids);
  }
  GetMasterDM().NotifyClientChanged();
}

void TfrmMaster::ClientChanged() {
  if (pbClientsName) pbClientsName->update();
  UpdateClientPage();
}

}  // namespace kivu
