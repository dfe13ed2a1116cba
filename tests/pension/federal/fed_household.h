#pragma once
// A member of one of the program's own federal plans (the seed plans 439,
// 440 and 441) under a fixed clock.
#include <memory>

#include "pension/federal_account.h"
#include "pension/pension_plan_source.h"
#include "model/accounts/retire_act_mgr.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "shared/rtl/clock.h"

namespace kivu::test {

// The CSRS offset with the amount the test sets.
class TFixedOffset : public IFedOffsetSource {
public:
  explicit TFixedOffset(double aValue) : Value(aValue) {}
  Currency OffsetValue() override { return Value; }
  Currency Value;
};

struct FedHousehold {
  explicit FedHousehold(TDateTime aToday) : Clock(aToday + 0.5) {
    RegisterBuiltInPlanData();
    DisconnectPensionData();
    Manager.SetPensionSource(psRes);
    Factory.SetPensionLoader(MakePensionLoader(Manager));
    SetPensionPlanLookup([this](int aPlanID, TPensionPlanType) { return Factory.CreatePension(aPlanID); });
    Person = std::make_unique<TRetirePerson>(&Mgr, csClient, nullptr);
    Person->SetFirstName("Ann");
    Person->SetRetireLifeExpectMethod(lemAge);
    Person->SetRetireLifeExpectAgeData(90);
  }
  ~FedHousehold() {
    Person.reset();
    SetPensionPlanLookup({});
    DisconnectPensionData();
    UnregisterBuiltInResource(kPensionDataResource);
  }

  // A member of the plan born on aDOB, employed from aDOE, retiring at the
  // end of the birth month at aRetireAge.
  TFederalAccount& Member(int aPlanID, TDateTime aDOB, TDateTime aDOE, int aRetireAge) {
    Person->SetDOB(aDOB);
    Person->SetDOE(aDOE);
    Person->SetRetireAgeInt(aRetireAge);
    Person->SetRetireMonth(MonthOf(aDOB));
    Person->SetPlanID(aPlanID);
    return *dynamic_cast<TFederalAccount*>(Person->DBAct());
  }

  ScopedFixedClock Clock;
  TPensionManager Manager;
  TPensionFactory Factory;
  TRetireActMgr Mgr;
  std::unique_ptr<TRetirePerson> Person;
};

}  // namespace kivu::test
