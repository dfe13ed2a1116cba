#include "ui/dbimport/register_db_import.h"

#include "datamodules/master_dm.h"
#include "ui/dbimport/import_from_kivu_db.h"
#include "ui/framework/import_windows.h"

namespace kivu {

void RegisterDBImportWizard() {
  ImportWindowMakers().DBImport = [](QWidget* aOwner, int aAgentID) -> std::unique_ptr<TKIVUBaseForm> {
    if (!MasterDMCreated()) return nullptr;
    auto wizard = std::make_unique<TfrmImportFromKIVUDB>(aOwner, GetMasterDM().DBAccess());
    wizard->SetAgentID(aAgentID);
    return wizard;
  };
}

}  // namespace kivu
