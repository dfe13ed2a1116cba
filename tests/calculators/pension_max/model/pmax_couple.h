#pragma once
// A real projection of a small household under a fixed clock (15 March
// 2026): the client Ann, born 15 June 1962, retiring at 65 at the end of June
// 2027 and living to 90, paid 3,000 twice a month; her husband Bob, born 10
// February 1964, living to 92. Ann's defined-benefit plan (built in code)
// credits a flat benefit by years of service (3,720 a month at retirement)
// and offers two survivor options besides the single life: 50 % to the
// survivor at 90 % of the benefit and 100 % at 80 %.
#include <memory>
#include <string>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/pension_plan_source.h"
#include "pension/register_ss_act_kind.h"
#include "pension/social_security_act.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/clock.h"

namespace kivu::pmax_test {

inline constexpr int kPlanID = 601;
// The same plan with a cost-of-living rise of 2 % every January.
inline constexpr int kCOLAPlanID = 602;

inline void AddSurvivorOption(TDBPlan& aPlan, int aID, const std::string& aName, double aSpousePercent,
                              double aFactor) {
  TDBPlanOption* o = aPlan.Options().Add(aID, aID, aName, "", 100, aSpousePercent, dbspmReducedOption, 0, false);
  o->Table().SetRequiresSpouseDOB(false);
  o->Table().ClientAges() = {60, 70};
  o->Table().Grid() = {{static_cast<float>(aFactor)}, {static_cast<float>(aFactor)}};
}

// The names of Ann's options: the single life and the two survivor options.
inline constexpr char kSingle[] = "Unassigned";
inline constexpr char kJoint50[] = "Joint 50%";
inline constexpr char kJoint100[] = "Joint 100%";

// aExtraOptions adds 25 %, 66 % and 75 % survivor options at 95 %, 87 % and
// 85 % of the benefit.
struct PMaxCouple {
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  std::unique_ptr<TRetireCalcs> Calcs;

  explicit PMaxCouple(bool aExtraOptions = false) {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    SetPensionPlanLookup([aExtraOptions](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
      if (aPlanID != kPlanID && aPlanID != kCOLAPlanID) return nullptr;
      auto plan = std::make_unique<TDBPlan>();
      plan->SetPlanID(aPlanID);
      plan->SetPlanName("County Pension");
      TDBCrediting* rule = plan->Crediting().Add();
      rule->SetCreditingMethod(dbcmYOSFlat);
      rule->SetFASYears(3);
      rule->AddYOSCrediting(40, 2);
      AddSurvivorOption(*plan, 1, "Joint 50%", 50, 0.9);
      AddSurvivorOption(*plan, 2, "Joint 100%", 100, 0.8);
      if (aExtraOptions) {
        AddSurvivorOption(*plan, 3, "Joint 25%", 25, 0.95);
        AddSurvivorOption(*plan, 4, "Joint 66%", 66, 0.87);
        AddSurvivorOption(*plan, 5, "Joint 75%", 75, 0.85);
      }
      if (aPlanID == kCOLAPlanID) {
        plan->COLA().SetMethod(comCompound);
        plan->COLA().SetRate(2);
        plan->COLA().SetMonth(1);
      }
      return plan;
    });
    Calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    SetUp(Calcs->Client(), "Ann", EncodeDate(1962, 6, 15), 65, 6, 90);
    SetUp(Calcs->Spouse(), "Bob", EncodeDate(1964, 2, 10), 65, 2, 92);
    Calcs->Client().SetSpousesDOB(EncodeDate(1964, 2, 10));
    Calcs->Spouse().SetSpousesDOB(EncodeDate(1962, 6, 15));
    Calcs->SetHasSpouse(true);
    Person(csClient).SocialSecurity().SetStartMethod(sssmNone);
    Person(csSpouse).SocialSecurity().SetStartMethod(sssmNone);
    GivePlan(csClient);
  }
  ~PMaxCouple() {
    Calcs.reset();
    SetPensionPlanLookup({});
  }

  static void SetUp(TRetirePersonBase& p, const std::string& aName, TDateTime aDOB, int aRetireAge, int aRetireMonth,
                    double aLifeAge) {
    p.SetFirstName(aName);
    p.SetDOB(aDOB);
    p.SetDOE(EncodeDate(1996, 7, 1));
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(aRetireMonth);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(aLifeAge);
    p.SetPayPerYear(24);
    p.SetPayrollIncome(Currency(3000));
  }

  void GivePlan(TClientSpouse aCS, int aPlanID = kPlanID) {
    TRetirePerson& person = Person(aCS);
    person.SetOnGetPensionPlanType([](TRetirePerson&, int aID, bool& aAssigned, TPensionPlanType& aType) {
      aAssigned = true;
      aType = aID == kPlanID || aID == kCOLAPlanID ? pptDB : pptNone;
    });
    person.SetPlanID(aPlanID);
  }

  TRetirePerson& Person(TClientSpouse aCS) { return static_cast<TRetirePerson&>(Calcs->Persons(aCS)); }
  TDBAccount& Act(TClientSpouse aCS = csClient) { return *Person(aCS).DBAct(); }
  TDBActBaseOption* Option(const std::string& aName, TClientSpouse aCS = csClient) {
    return Act(aCS).Options().ByName(aName);
  }
};

}  // namespace kivu::pmax_test
