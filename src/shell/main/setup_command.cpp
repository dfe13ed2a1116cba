// The ribbon's "Config...": the settings editor over every registered
// settings page, and on OK the changes handed to the open windows.
#include "db/access/db_access.h"
#include "shared/diag_logger.h"
#include "shell/main/master_form.h"
#include "datamodules/user_prompts.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/modal_display.h"
#include "ui/setup_pages/setup_window.h"

namespace kivu {

void TfrmMaster::EditSetup(const std::string& aInitialSetup, const std::string& aSetupDetails) {
  const bool hasDatabase = FDBAccess && FDBAccess->Connected();
  TfrmSetup setup(this, hasDatabase);
  // Without a page asked for: the active calculator's own page, else the page shown last.
  std::string initial = aInitialSetup;
  std::string details = aSetupDetails;
  if (initial.empty()) {
    details.clear();
    if (const TCalculateForm* active = ActiveCalculator()) initial = active->DefaultSetup();
  }
  setup.InitialSetup = initial.empty() ? FLastSetup : initial;
  setup.SetupDetails = details;
  if (kui::ShowModalForm(&setup) != mrOk) return;
  {
    TBusyCursorScope busy;
    tmrUpdateStatusBar->SetEnabled(false);  // restarts with the options just set
    tmrUpdateStatusBar->SetEnabled(true);
    if (setup.EmployerChanged()) EmployerFileChanged(-1);
    SetupChanged(setup.SetupChangedDataSet());
    FLastSetup = setup.ActiveSetup();
  }
  DiagLogger().SetEnabled(IsLoggingOn());
}

}  // namespace kivu
