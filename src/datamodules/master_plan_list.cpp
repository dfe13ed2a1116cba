// The plan choosers every window shares: the library's plans (as the
// retirement-plans settings choose them) and the user's custom plans, in
// four lists with and without federal plans, all plans or DB plans only.
#include "datamodules/custom_plans_source.h"
#include "datamodules/master_dm.h"
#include "datamodules/user_prompts.h"
#include "gap_core/settings/pension_config.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_abstracts.h"
#include "plans/plan/pension_plan.h"
#include "settings/config.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

ICustomPensionPlans*& CustomPlans() {
  static ICustomPensionPlans* module = nullptr;
  return module;
}

}  // namespace

ICustomPensionPlans* SetCustomPensionPlansDM(ICustomPensionPlans* aModule) {
  ICustomPensionPlans* previous = CustomPlans();
  CustomPlans() = aModule;
  return previous;
}

ICustomPensionPlans* GetCustomPensionPlansDM() { return CustomPlans(); }

std::string TPlanChoiceItems::TextOf(int aValue) const {
  for (const TPlanChoiceItem& item : FItems)
    if (item.Value == aValue) return item.Text;
  return {};
}

void TPlanChoiceItems::EndUpdate() {
  if (FUpdating > 0 && --FUpdating == 0 && OnChanged) OnChanged(*this);
}

void TdmMaster::UpdatePensionPlanList() {
  TBusyCursorScope busy;
  RebuildPensionPlanList();
  if (OnPensionPlanListChanged) OnPensionPlanListChanged(*this);
}

void TdmMaster::RebuildPensionPlanList() {
  struct TUpdateScope {
    TPlanChoiceItems* Lists;
    explicit TUpdateScope(TPlanChoiceItems* aLists) : Lists(aLists) {
      for (int i = 0; i < 4; ++i) Lists[i].BeginUpdate();
    }
    ~TUpdateScope() {
      for (int i = 0; i < 4; ++i) Lists[i].EndUpdate();
    }
  } update(FPlanChoosers);

  bool showAll = true, appendID = false;
  std::vector<int> planIDs, stateIDs;
  if (TConfig* config = GetConfig()) {
    if (const auto* setup = config->Get<TPensionConfig>("PENSION_CONFIG")) {
      showAll = setup->ShowAllPlans();
      appendID = setup->AppendPlanNameWithID();
      planIDs = setup->ShowPlanIDS();
      stateIDs = setup->ShowStateIDs();
    }
  }
  TPensionPlanAbstracts plans;
  GetPensionPlans(plans, TPensionPlanCountrySet{ppcUS}, showAll, false, stateIDs, planIDs);
  if (ICustomPensionPlans* custom = GetCustomPensionPlansDM()) {
    TNamedIDList customPlans;
    custom->GetPlanList(customPlans, true);
    for (const TNamedID& p : customPlans) plans.Add(p.ID, p.Name, true, ppcUS, ppcPrivate, 0, pptDC, 0, 0, 0, "");
  }
  plans.Sort();

  FmdPensionPlansNoFed.clear();
  for (TPlanChoiceItems& list : FPlanChoosers) list.Clear();
  for (int i = 0; i < plans.Count(); ++i) {
    const TPensionPlanAbstract& plan = *plans.Items(i);
    const int id = plan.PlanID();
    const std::string text =
        appendID && id < kFirstCustomPlanID ? Format("%s [%d]", {plan.PlanName(), id}) : plan.PlanName();
    const bool db = plan.PlanType() == pptDB;
    if (plan.Category() != pccFederal) {
      FPlanChoosers[pcPensionPlansNoFed].Add(id, text);
      FmdPensionPlansNoFed.push_back({id, text.substr(0, 100), plan.UpdateDateTime()});
      if (db) FPlanChoosers[pcDBPlansNoFed].Add(id, text);
    }
    FPlanChoosers[pcPensionPlansWithFed].Add(id, text);
    if (db) FPlanChoosers[pcDBPlansWithFed].Add(id, text);
  }
}

void TdmMaster::PlanChooserButtonClick(TPlanChooser aChooser, int aButtonIndex, int aValue) {
  if (aButtonIndex != 1) return;
  const bool allPlans = aChooser == pcPensionPlansNoFed || aChooser == pcPensionPlansWithFed;
  if (allPlans && TPensionPlan::IsCustomPlan(aValue)) {
    if (OnEditCustomRetirePlan) OnEditCustomRetirePlan(*this, aValue);
    return;
  }
  if (OnShowSetup) OnShowSetup(*this, kRetirementPlansSetupName, "");
}

}  // namespace kivu
