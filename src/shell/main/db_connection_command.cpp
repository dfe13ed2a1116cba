// The ribbon's "DB Connection": the connection editor, and on OK the
// client reopened on the new connection.
#include "shell/conn/conn_windows.h"
#include "shell/main/master_form.h"

namespace kivu {

void TfrmMaster::EditDBConnection() {
  TfrmDBConnEditor editor(this);
  if (editor.ShowModal() != mrOk) return;
  // Reconnecting closes every window: their changes are offered first.
  if (CheckForChangesToSave(false) == mrCancel) return;
  ResetConnection();
}

}  // namespace kivu
