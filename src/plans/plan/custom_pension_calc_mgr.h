#pragma once
// A plan's scripted custom calculations. This holds no calculations yet: it
// answers a count of 0, finds no active hook and runs nothing, while keeping
// the owner plan, the error event and the plan-level script globals that the
// calculations will use.
#include <string_view>

#include "model/model_enums.h"
#include "plans/custom/global_script_vars.h"
#include "plans/plan/plan_script_error.h"
#include "shared/enum_set.h"
#include "shared/rtl/kivu_object.h"

namespace kivu {

class TPensionPlan;

using TCustomPensionCalcTypesSet = TEnumSet<TCustomPensionCalcTypes>;

class TCustomPensionCalcMgr : public TKIVUObject {
public:
  explicit TCustomPensionCalcMgr(TPensionPlan* aOwnerPlan) : FOwnerPlan(aOwnerPlan) {}
  TCustomPensionCalcMgr(const TCustomPensionCalcMgr&) = delete;
  TCustomPensionCalcMgr& operator=(const TCustomPensionCalcMgr&) = delete;
  std::string ClassName() const override { return "TCustomPensionCalcMgr"; }

  TPensionPlan* OwnerPlan() const { return FOwnerPlan; }
  int Count() const { return 0; }
  // The number of active calculations.
  int ActiveCount() const { return 0; }
  // Whether a calculation of the type is active.
  bool Active(TCustomPensionCalcTypes) const { return false; }
  // Removes every calculation (there are none yet).
  void Clear() {}
  // Copies the manager's own settings only, never its calculations.
  void Assign(const TCustomPensionCalcMgr& aSource) { FErrorOccurred = aSource.FErrorOccurred; }
  bool ScriptContains(std::string_view) const { return false; }
  // The types of the calculations whose scripts contain the text.
  TCustomPensionCalcTypesSet ScriptContainsTypes(std::string_view) const { return {}; }
  // Runs the plan's active initialization calculation; nothing without one.
  void RunInitializePlan() {}

  bool ErrorOccurred() const { return FErrorOccurred; }
  TGlobalScriptVars& GlobalVars() { return FGlobalVars; }
  const TPensoinPlanScriptErrorEvent& OnScriptError() const { return FOnScriptError; }
  void SetOnScriptError(TPensoinPlanScriptErrorEvent aEvent) { FOnScriptError = std::move(aEvent); }

private:
  TPensionPlan* FOwnerPlan;
  bool FErrorOccurred = false;
  TGlobalScriptVars FGlobalVars;
  TPensoinPlanScriptErrorEvent FOnScriptError;
};

}  // namespace kivu
