#pragma once
// A couple in a projection whose client is a member of the program's own
// example plan with twenty survivor options (plan 903), under a fixed clock.
#include <memory>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "pension/db_account.h"
#include "pension/pension_plan_source.h"
#include "pension/register_ss_act_kind.h"
#include "model/accum/savings_act.h"
#include "model/accum/savings_acts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "bindings/program_script_libraries.h"
#include "shared/rtl/clock.h"

namespace kivu::test {

inline constexpr int kSurvivorOptionsPlan = 903;

struct DBOptionHousehold {
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  TPensionManager Plans;
  TPensionFactory Factory;
  std::unique_ptr<TRetireCalcs> Calcs;

  explicit DBOptionHousehold(int aPlanID = kSurvivorOptionsPlan) {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    // The seed plans' scripts use the program's script libraries.
    RegisterProgramScriptLibraries();
    RegisterBuiltInPlanData();
    Plans.SetPensionSource(psRes);
    Factory.SetPensionLoader(MakePensionLoader(Plans));
    SetPensionPlanLookup([this](int aID, TPensionPlanType) { return Factory.CreatePension(aID); });
    Calcs = std::make_unique<TRetireCalcs>(false, &NewRetirePerson);
    Person(Calcs->Client(), "Ann", EncodeDate(1966, 5, 10), 62, 90, Currency(8000));
    Person(Calcs->Spouse(), "Bob", EncodeDate(1967, 1, 20), 62, 92, Currency(3000));
    Calcs->Client().SetSpousesDOB(Calcs->Spouse().DOB());
    Calcs->Spouse().SetSpousesDOB(Calcs->Client().DOB());
    Calcs->SetHasSpouse(true);
    Calcs->RetireValues().SetRetireROR(5);
    TRetireIncomePercentModel& need = Calcs->RetireValues().IncomeModels().PercentModel();
    need.SetFirstRetired(85);
    need.SetBothRetired(85);
    need.SetSurvivor(85);
    TSavingsAct* savings = Calcs->SavingsActs().AddAccount(1);
    savings->SetClientSpouseID(csClient);
    savings->SetBalance(Currency(60000));
    savings->SetPreRetireInt(6);
    savings->SetPayoutROR(4.5);
    TRetirePersonBase& client = Calcs->Client();
    client.SetDOE(EncodeDate(1998, 6, 1));
    client.SetPlanID(aPlanID);
    if (TDBAccount* act = DBAct()) {
      act->SetFASMethod(fasmManual);
      act->SetFASManual(Currency(90000));
    }
  }
  ~DBOptionHousehold() {
    Calcs.reset();
    SetPensionPlanLookup({});
    UnregisterBuiltInResource(kPensionDataResource);
  }

  TDBAccount* DBAct() const { return static_cast<TRetirePerson&>(Calcs->Client()).DBAct(); }

  static void Person(TRetirePersonBase& p, const char* aName, TDateTime aDOB, int aRetireAge, double aLifeAge,
                     Currency aMonthlyPay) {
    p.SetFirstName(aName);
    p.SetDOB(aDOB);
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(MonthOf(aDOB));
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(aLifeAge);
    p.SetPayPerYear(12);
    p.SetRaises(3);
    p.SetPayrollIncome(aMonthlyPay);
  }
};

}  // namespace kivu::test
