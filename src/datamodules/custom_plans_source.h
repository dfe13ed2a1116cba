#pragma once
// The user's custom pension plans as the plan choosers list them: the
// custom-plans data module answers through this interface once it is
// installed; until then there are no custom plans.
#include <string>

#include "plans/plan_name_list.h"

namespace kivu {

class ICustomPensionPlans {
public:
  virtual ~ICustomPensionPlans() = default;
  // Appends one entry (name, ID) per plan, visible ones only when asked.
  virtual void GetPlanList(TNamedIDList& aPlans, bool aOnlyVisible) = 0;
  virtual std::string GetPlanName(int aPlanID) = 0;
};

// Not owned; null: none. Returns the previous one.
ICustomPensionPlans* SetCustomPensionPlansDM(ICustomPensionPlans* aModule);
ICustomPensionPlans* GetCustomPensionPlansDM();

}  // namespace kivu
