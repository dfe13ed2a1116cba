// The "Setup" tab's "Editors" group and its "Employer Files.." command:
// the employer window over the active calculator's employer file; and the
// custom plan editor that calculators and plan choosers ask for.
#include <QAction>
#include <QKeySequence>

#include "settings/agent_setup.h"
#include "shared/cmdline.h"
#include "settings/config.h"
#include "datamodules/master_dm.h"
#include "shell/main/agent_editor_form.h"
#include "shell/main/custom_plans_form.h"
#include "shell/main/employer_form.h"
#include "shell/main/master_form.h"
#include "shell/services/update_commands.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/modal_display.h"
#include "ui/framework/ribbon.h"

namespace kivu {

void TfrmMaster::CreateSetupTab() {
  kui::RibbonTab* setup = RibbonBar().AddTab("tabSetup", "Setup", "S");
  kui::RibbonGroup* editors = setup->AddGroup("dxbEditors", "Editors");
  QAction* employers = AddBasicAction("actEmployerFiles", "Employer Files..");
  employers->setToolTip(QString::fromStdString(TfrmEmployer::ClassDescription()));
  editors->AddButton(employers, "dxbEmployerFiles", kui::ButtonSize::Small);
  connect(employers, &QAction::triggered, this, [this] {
    const TCalculateForm* active = ActiveCalculator();
    EditEmployerFile(active ? active->ActiveEmployerFileID() : 0);
  });
  QAction* plans = AddBasicAction("actRetirementPlans", "Retirement Plans...");
  plans->setShortcut(QKeySequence("Ctrl+Shift+P"));
  plans->setToolTip(QString::fromStdString(TfrmCustomPensionPlans::ClassDescription()));
  addAction(plans);
  editors->AddButton(plans, "dxbRetirementPlans", kui::ButtonSize::Small);
  connect(plans, &QAction::triggered, this, [this] { EditCustomRetirePlan(-1); });
  // Only an administrator edits the advisers (SetLoggedInAgent shows it).
  QAction* agents = AddBasicAction("actAgents", "Agents...");
  agents->setVisible(false);
  editors->AddButton(agents, "dxbAgents", kui::ButtonSize::Small);
  connect(agents, &QAction::triggered, this, [this] { EditAgents(); });
  // Annuity products have no editor of their own yet.
  QAction* annuities = AddBasicAction("actAnnuityProducts", "Annuity Products...");
  annuities->setVisible(false);
  editors->AddButton(annuities, "dxbAnnuityProducts", kui::ButtonSize::Small);

  // "System": the settings, the update check (hidden until its window is
  // installed) and the connection.
  kui::RibbonGroup* system = setup->AddGroup("dxbSystem", "System");
  for (QAction* action : {FBasicItems[1], FBasicItems[2]})
    system->AddButton(action, "dxb" + action->objectName(), kui::ButtonSize::Small);
  QAction* update = AddBasicAction("actCheckForUpdate", "Check for Update");
  const TUpdateCommands& updates = UpdateCommands();
  update->setVisible(static_cast<bool>(updates.CheckForUpdates));
  update->setToolTip(QString::fromStdString(updates.Description));
  system->AddButton(update, "dxbCheckForUpdate", kui::ButtonSize::Small);
  connect(update, &QAction::triggered, this, [this] { CheckForUpdates(true); });
}

TUpdateCommandHost TfrmMaster::UpdateHost() {
  TUpdateCommandHost host;
  host.Owner = this;
  host.DisconnectData = [self = QPointer<TfrmMaster>(this)] {
    if (self) self->DisconnectData(true);
  };
  host.EndProgram = [self = QPointer<TfrmMaster>(this)] {
    if (self) self->EndProgram(0);
  };
  return host;
}

void TfrmMaster::CheckForUpdates(bool aForceUpdate) {
  const TUpdateCommands& updates = UpdateCommands();
  if (updates.CheckForUpdates) updates.CheckForUpdates(UpdateHost(), aForceUpdate);
}

void TfrmMaster::SetLoggedInAgent(const TLoggedInAgent& aAgent) {
  FAgent = aAgent;
  if (QAction* agents = findChild<QAction*>("actAgents")) agents->setVisible(FAgent.AdminRights);
  // The developer tabs show in debug mode, and to an administrator only.
  SetDebugTabsShown(IsDebugMode());
}

void TfrmMaster::EditAgents() {
  if (!FAgent.AdminRights) return;
  TfrmAgentEditor form(this, FAgent.AgentID);
  if (kui::ShowModalForm(&form) != mrOk) return;
  try {
    form.SaveChanges();
    // The reports name the adviser from here on.
    if (const auto& names = form.LoggedInNames())
      if (TAgentSetup* agents = GetConfig() ? GetConfig()->Get<TAgentSetup>("Agents") : nullptr)
        agents->SetAdviserName(names->first, names->second);
  } catch (const std::exception& e) {
    kui::Dialogs::current().message(QString::fromStdString(std::string("The advisers could not all be saved:\r\n") + e.what()),
                                    TfrmAgentEditor::kCaption, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
  }
}

void TfrmMaster::EditEmployerFile(int aEmployerFileID) {
  TfrmEmployer form(this);
  form.SetEmployerID(aEmployerFileID);
  form.OnFileChanged = [this](TfrmEmployer*, int aFileID) { EmployerFileChanged(aFileID); };
  form.OnEditSetup = [this](TfrmEmployer*, const std::string& aCategory, const std::string& aPage) {
    EditSetup(aCategory, aPage);
  };
  form.OnEditCustomRetirePlan = [this](TfrmEmployer*, int aPlanID) { EditCustomRetirePlan(aPlanID); };
  kui::ShowModalForm(&form);
}

void TfrmMaster::EditCustomRetirePlan(int aPlanID) {
  // Without a plan asked for: the active calculator's plan.
  int plan = aPlanID;
  if (plan < 0) {
    const TCalculateForm* active = ActiveCalculator();
    plan = Mdi().ChildCount() == 0 || !active ? -1 : active->PensionPlanID();
  }
  TfrmCustomPensionPlans form(this);
  form.LoadPensionPlan(plan);
  kui::ShowModalForm(&form);
  if (!form.ModifiedPlan()) return;
  GetMasterDM().UpdatePensionPlanList();
  for (TCalculateForm* calculator : GetCalculatorWindows(false)) calculator->CustomPlansChanged();
}

}  // namespace kivu
