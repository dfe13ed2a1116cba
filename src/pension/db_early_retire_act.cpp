#include "pension/db_early_retire_act.h"

#include <algorithm>
#include <cmath>

#include "model/accounts/act_notations.h"
#include "pension/db_account.h"
#include "model/model_exceptions.h"
#include "model/person/retire_person_base.h"
#include "plans/plan/db_early_penalty.h"
#include "plans/plan/pension_plan.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"

namespace kivu {

void TDBEarlyRetire::Clear() {
  FCalculated = false;
  FRetireAllowed = true;
  FIsEarly = false;
  FPenaltyPercent = 0;
  FPenaltyValue = Currency();
  FMonthsEarly = 0;
}

void TDBEarlyRetire::Assign(const TDBEarlyRetire& aItem) {
  FRetireAllowed = aItem.FRetireAllowed;
  FIsEarly = aItem.FIsEarly;
  FPenaltyPercent = aItem.FPenaltyPercent;
  FPenaltyValue = aItem.FPenaltyValue;
  FMonthsEarly = aItem.FMonthsEarly;
}

bool TDBEarlyRetire::IsEarly() {
  if (FAct->Calculating() && !FAct->RunningScript() && !FCalculated && FAct->Person())
    Calculate(FAct->Person()->RetireDate(), FAct->StoredBenefitStartDate());
  return FIsEarly;
}

void TDBEarlyRetire::RequireCalculation() const {
  if (!FAct->Calculating()) throw ERetirePlanException("Only able to set value via scripting.");
}

void TDBEarlyRetire::SetIsEarly(bool aValue) {
  RequireCalculation();
  FIsEarly = aValue;
}

void TDBEarlyRetire::SetRetireAllowed(bool aValue) {
  RequireCalculation();
  FRetireAllowed = aValue;
}

void TDBEarlyRetire::SetMonthsEarly(int aValue) {
  RequireCalculation();
  FMonthsEarly = aValue;
}

void TDBEarlyRetire::SetPenaltyPercent(double aValue) {
  RequireCalculation();
  FPenaltyPercent = RoundToDecimals(aValue, 4);
  FPenaltyValue = Currency(MoneyRound(FAct->PrePenaltyValue().ToDouble() * FPenaltyPercent / 100));
}

void TDBEarlyRetire::SetPenaltyValue(Currency aValue) {
  RequireCalculation();
  FPenaltyValue = MoneyRoundCurrency(aValue);
  const double prePenalty = FAct->PrePenaltyValue().ToDouble();
  FPenaltyPercent = prePenalty > 0 ? RoundToDecimals(FPenaltyValue.ToDouble() / prePenalty * 100, 4) : 0;
}

double TDBEarlyRetire::PenaltyPercentFor(double aAge) {
  const TDBPlanEarlyRetire& rules = FAct->DBPlan()->EarlyRetire();
  if (rules.PenaltyMethod() == 0) return 0;
  const double crediting = FAct->CreditingYOS();
  if (rules.PenaltyBaseOnYOS() && !rules.YOSPenalties().ByYOS(crediting)) {
    FRetireAllowed = false;
    return 0;
  }
  return EarlyPenaltyPercent(rules, FMonthsEarly, aAge, crediting);
}

void TDBEarlyRetire::Calculate(TDateTime aRetireDate, TDateTime aBenefitDate) {
  Clear();
  TRetirePersonBase* person = FAct->Person();
  TDBPlan* plan = FAct->DBPlan();
  if (!person || !plan) {
    FCalculated = true;
    return;
  }
  const TDBPlanEarlyRetire& rules = plan->EarlyRetire();
  const double age = CalculateAge(person->DOB(), aBenefitDate);
  const double yos = FAct->QualifyingYOSThrough(aRetireDate);

  TDBRetireAgeElgibilityOptions normal;
  FAct->CalcNormalRetireOptions(normal);
  FAct->Notations().Remove(RETIREMENT_EARLIER_THAN_ALLOWED);

  FMonthsEarly = kivu::MonthsEarly(rules, YearsShortOfNormal(rules, age, yos, person->SSFRA()), age);
  const bool scripts = FAct->RunningScript();
  if (!scripts) FAct->RunHook(cpcAfterCalcYearsEarly);
  FIsEarly = FMonthsEarly > 0;

  if (FIsEarly) {
    if (!rules.Allowed()) {
      FRetireAllowed = false;
    } else {
      TDBRetireAgeElgibilityOptions early;
      FAct->CalcEarlyRetireOptions(early);
      if (FAct->DeferredRetire().Data().Election() == 0 &&
          std::trunc(person->RetireDate()) == std::trunc(FAct->StoredBenefitStartDate()))
        FRetireAllowed = aRetireDate >= early.SameLeaveAndBenefitDate;
      else
        FRetireAllowed = aRetireDate >= early.EarliestLeaveDate && aBenefitDate >= early.DeferredStartDate;
    }
    if (FRetireAllowed) {
      if (FAct->HookActive(cpcCalculatePenalty)) {
        if (!plan->CustomPensionCalcs().RunningScript(cpcCalculatePenalty)) FAct->RunHook(cpcCalculatePenalty);
      } else {
        FPenaltyPercent = PenaltyPercentFor(age);
        FPenaltyValue = Currency(MoneyRound(FAct->PrePenaltyValue().ToDouble() * FPenaltyPercent / 100));
      }
    }
  } else {
    FRetireAllowed = true;
  }

  FCalculated = true;
  if (scripts) return;
  FAct->RunHook(cpcAfterCalculatePenalty);
  if (!FRetireAllowed) {
    FAct->Notations().AddNotation(RETIREMENT_EARLIER_THAN_ALLOWED,
                                  "Warning: Retirement is earlier than retirement plan permits. Unable to calculate "
                                  "values.");
  } else if (FIsEarly && rules.ShowPenaltyWarning() && FPenaltyValue == Currency() &&
             FAct->PrePenaltyValue() > Currency()) {
    FAct->Notations().AddNotation(RETIREMENT_EARLIER_THAN_ALLOWED,
                                  "Warning: Retirement is early (based on client's retirement age and YOS) but a "
                                  "penalty could not be calculated.");
  }
}

double TDBEarlyRetire::EarliestRetirementAge(double aAge, Currency aYOS) const {
  const TDBPlan* plan = FAct->DBPlan();
  TRetirePersonBase* person = FAct->Person();
  double r = 99;
  if (!plan || !person) return r;
  const double y = aYOS.ToDouble();
  for (const TDBPlanNormalRequirement* req : plan->EarlyRetire().NormalRequirements()) {
    if (req->YOS() > y) continue;
    r = std::min(r, std::max({req->AgePlusYOS() - y, req->GetRequiredAge(person->SSFRA()), 0.0}));
    if (aAge >= r) return std::max(r, 0.0);
  }
  for (const TDBPlanEarlyRequirement* req : plan->EarlyRetire().EarlyRequirements()) {
    if (req->YOS() > y) continue;
    r = std::min(r, std::max({req->AgePlusYOS() - y, req->Age(), 0.0}));
    if (aAge >= r) return std::max(r, 0.0);
  }
  return r;
}

}  // namespace kivu
