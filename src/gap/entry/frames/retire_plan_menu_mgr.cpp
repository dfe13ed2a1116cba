#include "gap/entry/frames/retire_plan_menu_mgr.h"

#include <QMenu>
#include <algorithm>

#include "gap_core/settings/pension_config.h"
#include "plans/pension_plan_abstracts.h"

namespace kivu {

TRetirePlanMenuMgr::TRetirePlanMenuMgr(QObject* aOwner, TPensionConfig* aConfig)
    : QObject(aOwner), FConfig(aConfig) {}

bool TRetirePlanMenuMgr::Shown(int aPlanID) const {
  if (!FConfig || FConfig->ShowAllPlans()) return true;
  const std::vector<int>& ids = FConfig->ShowPlanIDS();
  return std::find(ids.begin(), ids.end(), aPlanID) != ids.end();
}

void TRetirePlanMenuMgr::InitMenu(QMenu& aMenu, const TPensionPlanAbstracts& aPlans) {
  aMenu.clear();
  FMenu = &aMenu;
  FPlanIDs.clear();
  for (int i = 0; i < aPlans.Count(); ++i) {
    const TPensionPlanAbstract* plan = aPlans.Items(i);
    QAction* action = aMenu.addAction(QString::fromStdString(plan->PlanName()));
    action->setData(plan->PlanID());
    action->setCheckable(true);
    action->setChecked(Shown(plan->PlanID()));
    FPlanIDs.push_back(plan->PlanID());
    connect(action, &QAction::triggered, this, [this, action] { Toggled(*action); });
  }
}

void TRetirePlanMenuMgr::PrepareForPopup() {
  FDataChanged = false;
  if (!FMenu) return;
  for (QAction* action : FMenu->actions())
    if (action->isCheckable()) action->setChecked(Shown(action->data().toInt()));
}

void TRetirePlanMenuMgr::Toggled(QAction& aAction) {
  if (!FConfig) return;
  const int id = aAction.data().toInt();
  if (aAction.isChecked() == Shown(id)) return;
  // Showing every plan turns into the list of every plan of the menu, from
  // which the one unchecked goes.
  std::vector<int> ids = FConfig->ShowAllPlans() ? FPlanIDs : FConfig->ShowPlanIDS();
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (aAction.isChecked()) ids.push_back(id);
  FConfig->SetShowAllPlans(false);
  FConfig->SetShowPlanIDS(std::move(ids));
  FDataChanged = true;
}

}  // namespace kivu
