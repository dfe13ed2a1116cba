#pragma once
// Where a person's plan IDs find their plans: the plan type of a built-in or
// custom plan ID and the plan object an account is bound to. The built-in
// type comes from the plan library; the custom-plan type and the plan object
// come from replaceable look-ups, so the client database's custom plans and
// the plan definitions can be installed by their own modules (and tests can
// install their own plans).
#include <functional>
#include <memory>

#include "model/plan_enums.h"

namespace kivu {

class TPensionPlan;

using TCustomPlanTypeLookup = std::function<TPensionPlanType(int aPlanID)>;
using TPensionPlanLookup = std::function<std::unique_ptr<TPensionPlan>(int aPlanID, TPensionPlanType aPlanType)>;

// Until a look-up is installed, a custom plan ID has no type.
void SetCustomPlanTypeLookup(TCustomPlanTypeLookup aLookup);
TPensionPlanType CustomPlanType(int aPlanID);

// Until a look-up is installed, a plan is an empty plan of its type with the
// plan library's ID and name.
void SetPensionPlanLookup(TPensionPlanLookup aLookup);
std::unique_ptr<TPensionPlan> GetPensionPlan(int aPlanID, TPensionPlanType aPlanType);

// The plan type of an ID: a custom ID through the custom look-up, any other
// through the plan library.
TPensionPlanType LookupPlanType(int aPlanID);

}  // namespace kivu
