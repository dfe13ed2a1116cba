#pragma once
// A household of a manager and a retirement person under a fixed clock, with
// plans built in code: the person's plan types and plans come from the
// fixture's table instead of the plan library.
#include <functional>
#include <map>
#include <memory>

#include "pension/pension_plan_source.h"
#include "model/accounts/retire_act_mgr.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"

namespace kivu::test {

struct PensionHousehold {
  ScopedFixedClock Clock;
  TRetireActMgr Mgr;
  std::unique_ptr<TRetirePerson> Client = std::make_unique<TRetirePerson>(&Mgr, csClient, nullptr);
  std::unique_ptr<TRetirePerson> Spouse;
  // Plan ID -> how to build it; an ID without an entry has no plan.
  std::map<int, std::function<std::unique_ptr<TPensionPlan>()>> Plans;

  // Client born 15 July 1965, employed from 1 July 1995, retiring at 62 in
  // July (31 July 2027).
  // Today is aToday (15 June 2025 unless given) for the household's life.
  explicit PensionHousehold(TDateTime aToday = EncodeDate(2025, 6, 15) + 0.5) : Clock(aToday) {
    SetUp(*Client, "Ann", EncodeDate(1965, 7, 15), 62, 7);
    Client->SetDOE(EncodeDate(1995, 7, 1));
    SetPensionPlanLookup([this](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
      auto it = Plans.find(aPlanID);
      return it == Plans.end() ? nullptr : it->second();
    });
    SetCustomPlanTypeLookup([this](int aPlanID) { return TypeOf(aPlanID); });
    Client->SetOnGetPensionPlanType([this](TRetirePerson&, int aPlanID, bool& aAssigned, TPensionPlanType& aType) {
      aAssigned = true;
      aType = TypeOf(aPlanID);
    });
  }
  ~PensionHousehold() {
    Spouse.reset();
    Client.reset();
    SetPensionPlanLookup({});
    SetCustomPlanTypeLookup({});
  }

  TPensionPlanType TypeOf(int aPlanID) const {
    auto it = Plans.find(aPlanID);
    return it == Plans.end() ? pptNone : it->second()->PlanType();
  }

  static void SetUp(TRetirePerson& p, const std::string& aName, TDateTime aDOB, int aRetireAge, int aRetireMonth) {
    p.SetFirstName(aName);
    p.SetDOB(aDOB);
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(aRetireMonth);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(90);
  }

  TRetirePerson& AddSpouse() {
    Spouse = std::make_unique<TRetirePerson>(&Mgr, csSpouse, nullptr);
    SetUp(*Spouse, "Bob", EncodeDate(1966, 3, 10), 62, 3);
    Client->SetSpouse(Spouse.get());
    Spouse->SetSpouse(Client.get());
    Client->SetHasSpouse(true);
    Spouse->SetHasSpouse(true);
    return *Spouse;
  }

  // A DB plan with one crediting rule of the method, filled by aTiers.
  static std::unique_ptr<TDBPlan> DBPlan(int aPlanID, TDBPlanCreditingMethod aMethod = dbcmYOSAccum,
                                         std::function<void(TDBCrediting&)> aRule = {}) {
    auto plan = std::make_unique<TDBPlan>();
    plan->SetPlanID(aPlanID);
    plan->SetPlanName("Plan " + std::to_string(aPlanID));
    TDBCrediting* rule = plan->Crediting().Add();
    rule->SetCreditingMethod(aMethod);
    rule->SetFASYears(3);
    if (aRule) aRule(*rule);
    return plan;
  }
  void AddDBPlan(int aPlanID, TDBPlanCreditingMethod aMethod = dbcmYOSAccum,
                 std::function<void(TDBCrediting&)> aRule = {}) {
    Plans[aPlanID] = [=] { return DBPlan(aPlanID, aMethod, aRule); };
  }
  void AddDCPlan(int aPlanID) {
    Plans[aPlanID] = [=] {
      auto plan = std::make_unique<TDCPlan>();
      plan->SetPlanID(aPlanID);
      return plan;
    };
  }
};

}  // namespace kivu::test
