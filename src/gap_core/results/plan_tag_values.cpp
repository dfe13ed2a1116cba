#include "gap_core/results/plan_tag_values.h"

#include "engine/retire_calcs.h"
#include "pension/dc_account.h"
#include "pension/retire_person/retire_person.h"

namespace kivu {

TTagPlanValues PlanTagValuesOf(TRetirePersonBase& aPerson) {
  TTagPlanValues values;
  auto* person = dynamic_cast<TRetirePerson*>(&aPerson);
  TPensionAccount* act = person ? person->DefaultPensionAct() : nullptr;
  if (!act || !act->Plan()) return values;
  values.PlanType = act->PlanType();
  values.PlanName = act->ActName(false);
  if (auto* dc = dynamic_cast<TDCAccount*>(act)) {
    values.PreRetireROR = dc->AccumROR();
    values.RetireROR = dc->PayoutROR();
    values.RetireBalance = dc->RetireActBalance();
  }
  return values;
}

TTagPlanValuesSource PlanTagValuesSource(const TRetireCalcs* aCalcs) {
  return [aCalcs](TClientSpouse aCS) {
    if (!aCalcs || aCS > aCalcs->HighCS()) return TTagPlanValues{};
    return PlanTagValuesOf(aCalcs->Persons(aCS));
  };
}

}  // namespace kivu
