#include "calculators/pension_max/model/pension_max_calcs.h"

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "pension/db_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"

namespace kivu {

TPensionMaxCalcs::TPensionMaxCalcs(TRetireCalcs* aRetireCalcs) : FRetireCalcs(aRetireCalcs) {
  if (!FRetireCalcs) {
    FOwnedRetireCalcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    FRetireCalcs = FOwnedRetireCalcs.get();
    FRetireCalcs->Settings().SetTaxMethod(rtmNone);
    FRetireCalcs->RetireValues().IncomeModels().SetIncomeMethod(ritnmPercent);
    InstallEnteredOptionsPlan(csClient);
    InstallEnteredOptionsPlan(csSpouse);
  }
  FPersons[0] = std::make_unique<TPMaxPerson>(csClient, *FRetireCalcs);
  FPersons[1] = std::make_unique<TPMaxPerson>(csSpouse, *FRetireCalcs);
}

TPensionMaxCalcs::~TPensionMaxCalcs() {
  FPersons[1].reset();
  FPersons[0].reset();
  FOwnedRetireCalcs.reset();
}

void TPensionMaxCalcs::InstallEnteredOptionsPlan(TClientSpouse aCS) {
  auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(aCS));
  if (!person) return;
  person->SetOnGetPensionPlanType([](TRetirePerson&, int aPlanID, bool& aAssigned, TPensionPlanType& aPlanType) {
    aAssigned = aPlanID == kPMaxEnteredOptionsPlanID;
    aPlanType = aAssigned ? pptDB : pptNone;
  });
  TRetireCalcs* calcs = FRetireCalcs;
  person->SetOnGetPensionAct([calcs](TRetirePerson& aSender, int aPlanID, TPensionPlanType aPlanType,
                                     std::unique_ptr<TPensionAccount>& aPensionPlan) {
    aPensionPlan.reset();
    if (aPlanType != pptDB || aPlanID != kPMaxEnteredOptionsPlanID) return;
    auto plan = std::make_unique<TDBPlan>();
    plan->SetPlanID(kPMaxEnteredOptionsPlanID);
    plan->COLA().SetAllowOverride(true);
    auto act = std::make_unique<TDBAccount>(&calcs->ActMgr(), &aSender);
    act->SetPlan(std::move(plan));
    aPensionPlan = std::move(act);
  });
  person->SetCustomizeSpouseLifeExpect(true);
}

}  // namespace kivu
