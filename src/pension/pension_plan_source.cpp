#include "pension/pension_plan_source.h"

#include "plans/pension_manager.h"
#include "plans/plan/pension_plan.h"

namespace kivu {
namespace {

TCustomPlanTypeLookup& CustomLookup() {
  static TCustomPlanTypeLookup lookup;
  return lookup;
}

TPensionPlanLookup& PlanLookup() {
  static TPensionPlanLookup lookup;
  return lookup;
}

std::unique_ptr<TPensionPlan> EmptyPlan(int aPlanID, TPensionPlanType aPlanType) {
  std::unique_ptr<TPensionPlan> plan;
  switch (aPlanType) {
    case pptDB: plan = std::make_unique<TDBPlan>(); break;
    case pptDC: plan = std::make_unique<TDCPlan>(); break;
    default: return nullptr;
  }
  plan->SetPlanID(aPlanID);
  if (!TPensionPlan::IsCustomPlan(aPlanID)) {
    const std::string name = GetPensionPlanName(aPlanID);
    if (!name.empty()) plan->SetPlanName(name);
  }
  return plan;
}

}  // namespace

void SetCustomPlanTypeLookup(TCustomPlanTypeLookup aLookup) { CustomLookup() = std::move(aLookup); }

TPensionPlanType CustomPlanType(int aPlanID) { return CustomLookup() ? CustomLookup()(aPlanID) : pptNone; }

void SetPensionPlanLookup(TPensionPlanLookup aLookup) { PlanLookup() = std::move(aLookup); }

std::unique_ptr<TPensionPlan> GetPensionPlan(int aPlanID, TPensionPlanType aPlanType) {
  return PlanLookup() ? PlanLookup()(aPlanID, aPlanType) : EmptyPlan(aPlanID, aPlanType);
}

TPensionPlanType LookupPlanType(int aPlanID) {
  if (aPlanID <= 0) return pptNone;
  return TPensionPlan::IsCustomPlan(aPlanID) ? CustomPlanType(aPlanID) : PensionPlanType(aPlanID);
}

}  // namespace kivu
