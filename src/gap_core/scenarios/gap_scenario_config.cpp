#include "gap_core/scenarios/gap_scenario_config.h"

#include "engine/retire_calcs.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/cash_value/cash_value_account.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "plans/plan/pension_plan.h"

namespace kivu {

TGapScenarioConfig::TGapScenarioConfig(TRetireCalcs& aRC) : FRC(&aRC), FRCSettings(&aRC.Settings()) {}

bool TGapScenarioConfig::PersonExists(TClientSpouse aCS) const { return aCS == csClient || FRC->HasSpouse(); }

TRetirePerson* TGapScenarioConfig::Person(TClientSpouse aCS) const {
  if (!PersonExists(aCS)) return nullptr;
  return dynamic_cast<TRetirePerson*>(&FRC->Persons(aCS));
}

TPensionPlanType TGapScenarioConfig::PlanType(TClientSpouse aCS) const {
  const TRetirePerson* person = Person(aCS);
  return person ? person->PlanType() : pptNone;
}

bool TGapScenarioConfig::GetIsFedAct(TClientSpouse aCS) const { return GetFedAct(aCS) != nullptr; }

TFederalAccount* TGapScenarioConfig::GetFedAct(TClientSpouse aCS) const {
  const TRetirePerson* person = Person(aCS);
  if (!person || person->PlanType() != pptDB || !person->DBAct()) return nullptr;
  const TPensionPlan* plan = person->DBAct()->Plan();
  if (!plan || !plan->IsFederalPlan()) return nullptr;
  return dynamic_cast<TFederalAccount*>(person->DBAct());
}

TDCAccount* TGapScenarioConfig::GetDCAct(TClientSpouse aCS) const {
  const TRetirePerson* person = Person(aCS);
  return person && person->PlanType() == pptDC ? person->DCAct() : nullptr;
}

bool TGapScenarioConfig::GetShowDBAct(TClientSpouse aCS) const { return PlanType(aCS) == pptDB; }

bool TGapScenarioConfig::GetShowDCAct(TClientSpouse aCS, TSceanrioRetireActType aActType) const {
  if (const TFederalAccount* fed = GetFedAct(aCS)) return aActType == sratPreTax || fed->TSPRothAct().Active();
  if (const TDCAccount* dc = GetDCAct(aCS)) return aActType == sratPreTax || dc->RothAct().Active();
  return false;
}

int TGapScenarioConfig::GetContribMethod(TClientSpouse aCS, TSceanrioRetireActType aActType) const {
  if (const TFederalAccount* fed = GetFedAct(aCS))
    return aActType == sratPreTax ? fed->TSPAct().ContribMethod() : fed->TSPRothAct().ContribMethod();
  if (!GetShowDCAct(aCS, aActType)) return 0;
  if (const TDCAccount* dc = GetDCAct(aCS))
    return aActType == sratPreTax ? dc->ContribMethod() : dc->RothAct().ContribMethod();
  return 0;
}

bool TGapScenarioConfig::GetShowDCAccumROR(bool aAllow, TClientSpouse aCS, bool /*aAct*/) const {
  if (!aAllow || (aCS == csSpouse && !ShowSpouse())) return false;
  if (GetIsFedAct(aCS)) return !FRCSettings->UseDefaultAccumROR();
  if (PlanType(aCS) == pptDC) return !FRCSettings->UseDefaultAccumROR() && FIncludeAccumROR;
  return false;
}

bool TGapScenarioConfig::GetShowDCPayoutMethod(bool aAllow, TClientSpouse aCS, bool /*aAct*/) const {
  if (!aAllow || !PersonExists(aCS)) return false;
  if (GetIsFedAct(aCS) || PlanType(aCS) == pptDC) return !FRCSettings->UseDefaultPayoutMethod();
  return false;
}

bool TGapScenarioConfig::GetShowDCPayoutROR(bool aAllow, TClientSpouse aCS, TRetirePayoutMethod /*aPayoutMethod*/,
                                            bool /*aAct*/) const {
  if (!aAllow || !PersonExists(aCS)) return false;
  return !FRCSettings->UseDefaultPayoutROR();
}

bool TGapScenarioConfig::GetShowTSPAnnuity(TClientSpouse aCS, bool aAct, TRetirePayoutMethod aPayoutMethod) const {
  if (aPayoutMethod != rpmTSPAnnuity || !FIncludeDistOptions) return false;
  const TFederalAccount* fed = GetFedAct(aCS);
  if (!fed) return false;
  return !aAct || fed->TSPRothAct().Active();
}

bool TGapScenarioConfig::ShowIncomePercentMethod() const {
  const auto* model = dynamic_cast<const TRetireIncomePercentModel*>(FRC->RetireValues().ActiveIncomeModel());
  return model && model->PercentMethod() == rpimPercent;
}

bool TGapScenarioConfig::ShowSpouse() const { return FRC->HasSpouse(); }

bool TGapScenarioConfig::ShowSSScenarios() const {
  const TRetirePerson* client = Person(csClient);
  return client && client->SocialSecurity().StartMethod() == sssmScenario;
}

bool TGapScenarioConfig::GetShowSSStartMethod(TClientSpouse aCS) const {
  const TRetirePerson* person = Person(aCS);
  if (!person) return false;
  const TSocialSecurityAct& ss = person->SocialSecurity();
  switch (ss.StartMethod()) {
    case sssmNone:
    case sssmRetireAge:
    case sssmNoPenalty:
    case sssmManualAge:
      return ss.ValueMethod() == ssvmCalculate;
    default:
      return false;
  }
}

bool TGapScenarioConfig::GetShowSavingsPayoutMethod(const TCashValueAccount& /*aAct*/) const {
  return !FRCSettings->UseDefaultPayoutMethod() && FIncludeDistOptions;
}

bool TGapScenarioConfig::GetShowSavingsPayoutROR(const TCashValueAccount& aAct) const {
  if (aAct.PayoutMethod() == rpmAnnuitize) return true;
  return !FRCSettings->UseDefaultPayoutROR() && FIncludeDistOptions;
}

bool TGapScenarioConfig::GetShowSavingsAccumROR(const TCashValueAccount& /*aAct*/) const {
  return !FRCSettings->UseDefaultAccumROR() && FIncludeAccumROR;
}

}  // namespace kivu
