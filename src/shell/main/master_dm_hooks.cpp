// What the main data module asks of the main window: the open client's
// names shown again when the client changed, the settings window
// and the custom-plan editor from a plan chooser's button, and the values
// of the report disclaimer page.
#include <QString>

#include "datamodules/master_dm.h"
#include "shell/main/master_form.h"
#include "ui/framework/dialogs.h"

namespace kivu {

void TfrmMaster::HookMasterDMEvents() {
  TdmMaster& master = GetMasterDM();
  master.OnPensionPlanListChanged = [this](TdmMaster&) { PensionPlanListChanged(); };
  master.OnClientChanged = [this](TdmMaster&) { ClientChanged(); };
  master.OnShowSetup = [this](TdmMaster&, const std::string& aSetupName, const std::string& aDetails) {
    EditSetup(aSetupName, aDetails);
  };
  // A plan chooser's button on a custom plan opens the custom plan editor at it.
  master.OnEditCustomRetirePlan = [this](TdmMaster&, int aPlanID) { EditCustomRetirePlan(aPlanID); };
  master.OnGetDisclaimerPageFieldValue = [](const std::string&) { return Variant(std::string("unassigned")); };
}

}  // namespace kivu
