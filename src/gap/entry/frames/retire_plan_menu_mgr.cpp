#include "gap/entry/frames/retire_plan_menu_mgr.h"

#include <QMenu>
#include <algorithm>

#include "gap/settings/pension_config.h"
#include "plans/pension_plan_abstracts.h"

namespace kivu {

TRetirePlanMenuMgr::TRetirePlanMenuMgr(QObject* aOwner, const TPensionConfig* aConfig)
    : QObject(aOwner), FConfig(aConfig) {}

void TRetirePlanMenuMgr::InitMenu(QMenu& aMenu, const TPensionPlanAbstracts& aPlans) {
  aMenu.clear();
  const bool all = !FConfig || FConfig->ShowAllPlans();
  for (int i = 0; i < aPlans.Count(); ++i) {
    const TPensionPlanAbstract* plan = aPlans.Items(i);
    QAction* action = aMenu.addAction(QString::fromStdString(plan->PlanName()));
    action->setData(plan->PlanID());
    action->setCheckable(true);
    const bool listed = FConfig && std::find(FConfig->ShowPlanIDS().begin(), FConfig->ShowPlanIDS().end(),
                                             plan->PlanID()) != FConfig->ShowPlanIDS().end();
    action->setChecked(all || listed);
  }
}

}  // namespace kivu
