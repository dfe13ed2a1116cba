// The main window's backup and restore: the calculator windows closed (after
// the question when any is open), the database let go of while the backup
// or restore window runs, and the connection taken up again afterwards.
#include <QLineEdit>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "shared/diag_logger.h"
#include "shell/main/client_name_strip.h"
#include "shell/main/master_form.h"
#include "shell/main/master_trace.h"
#include "ui/data/backup_form.h"
#include "ui/data/restore_form.h"
#include "ui/framework/backstage.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/modal_display.h"

namespace kivu {
bool TfrmMaster::DisconnectDataAsk(const std::string& aQuestion, bool aDisconnect) {
  Trace("DisconnectData");
  if (!GetCalculatorWindows(false).empty() && !aQuestion.empty() &&
      kui::Dialogs::current().message(QString::fromStdString(aQuestion), "WQH", kui::MsgIcon::Question,
                                      kui::mbYes | kui::mbNo, kui::mbYes) != mrYes)
    return false;
  // The open client's changes go into the database before it is let go of;
  // silently, as the question already said so.
  if (FDBAccess && FDBAccess->Connected()) SaveData(false);
  CloseChildren();
  DisconnectData(aDisconnect);
  return true;
}

void TfrmMaster::DBBackup() {
  Trace("DBBackup");
  const std::int64_t size = FDBAccess && FDBAccess->Connected() ? FDBAccess->DBSize() : 0;
  if (!DisconnectDataAsk("Before backing up data, all WQH calculators must be closed and data must be saved. Do you "
                         "wish to continue?",
                         true))
    return;
  if (BackstageView().IsShown()) BackstageView().CloseView();
  const int clientID = MasterDMCreated() ? static_cast<int>(GetMasterDM().ClientID()) : -1;
  {
    TfrmBackupData form(this);
    form.SetDBSize(size);
    kui::ShowModalForm(&form);
  }
  ConnectAndLogin(true, clientID);
}

void TfrmMaster::DBRestore() {
  Trace("DBRestore");
  if (!DisconnectDataAsk("Restoring a data file will cause all data to be lost since the data was backed up. Do you "
                         "wish to continue?",
                         true))
    return;
  if (BackstageView().IsShown()) BackstageView().CloseView();
  {
    TfrmRestoreData form(this);
    kui::ShowModalForm(&form);
  }
  // The connection settings may name another file now: whatever client the
  // database holds opens, none is asked for.
  ConnectAndLogin(true, -1);
  ClientNameStrip().update();
}

}  // namespace kivu
