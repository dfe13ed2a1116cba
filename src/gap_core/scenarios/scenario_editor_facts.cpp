#include "gap_core/scenarios/scenario_editor_facts.h"

#include <cmath>

#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "gap_core/settings/default_setup.h"
#include "model/accounts/cash_value/cash_act_contribs.h"
#include "model/accounts/cash_value/cash_act_interfaces.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "model/accum/dc_accum_accounts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/ee_contrib.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_scenario.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "plans/plan/pension_plan.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

// The account's current settings, read through the interfaces it offers.
void ReadAccount(TScenarioActFacts& aFacts, IKIVUInterface* aAccount) {
  if (!aAccount) return;
  if (auto* contrib = dynamic_cast<ICashActContrib*>(aAccount)) {
    aFacts.ContribPercent = contrib->ContribPercent();
    aFacts.ContribDollar = contrib->ContribPerPaycheck().ToDouble();
  }
  if (auto* accum = dynamic_cast<IDCAccumAccount*>(aAccount)) aFacts.AccumROR = accum->AccumROR();
  if (auto* dist = dynamic_cast<IRetireActDistOptions*>(aAccount)) {
    aFacts.PayoutMethod = dist->PayoutMethod();
    if (dist->HasRetireROR()) aFacts.PayoutROR = dist->RetireROR();
  }
  if (auto* reduce = dynamic_cast<ICashActDist*>(aAccount)) {
    aFacts.AnnuityReduceMethod = reduce->AnnuityReduceMethod();
    aFacts.AnnuityReduceValue = reduce->AnnuityReduceValue();
  }
  if (auto* dc = dynamic_cast<TDCAccount*>(aAccount)) {
    aFacts.PayoutPercent = dc->PayoutPercent();
    aFacts.PayoutDollar = dc->PayoutDollar().ToDouble();
  }
  if (auto* tsp = dynamic_cast<TTSPBaseAccount*>(aAccount)) aFacts.TSPAnnuity = tsp->AnnuityOption();
}

void ReadPerson(TScenarioEditorFacts& aFacts, const TGapScenarioConfig& aConfig, TClientSpouse aCS) {
  TScenarioPersonFacts& p = aFacts.Persons[aCS == csSpouse ? 1 : 0];
  TRetirePerson* person = aConfig.Person(aCS);
  p.Exists = person != nullptr;
  if (!person) return;
  p.ShowDBAct = aConfig.GetShowDBAct(aCS);
  p.FedDBAct = aConfig.GetIsFedAct(aCS);
  p.ShowSSStartMethod = aConfig.GetShowSSStartMethod(aCS);
  p.LifeExpectMethod = person->RetireLifeExpectMethod();
  p.LifeExpectAdjust = person->RetireLifeExpectAddYears();
  p.LifeExpectPercentile = person->RetireLifeExpectProb();
  p.RetireAge = person->RetireAgeInt();
  p.RetireMonth = person->RetireMonth();
  p.RetireAgeYears = p.RetireAge + (p.RetireMonth - 1) / 12.0;
  // Worked out from the person's dates: a person whose data cannot give
  // them yet (no birth date) keeps the stored values.
  try {
    p.LifeExpectAge = person->RetireLifeExpectAgeData();
    p.RetireAgeYears = person->RetireAgeDbl();
  } catch (const EKIVUException&) {
    p.LifeExpectAge = person->StoredRetireLifeExpectAgeData();
  }
  const TSocialSecurityAct& ss = person->SocialSecurity();
  p.SSStartMethod = ss.StartMethod();
  p.SSManualAge = ss.ManualStartAge();
  p.SSShowsBenefit =
      (ss.StartMethod() == sssmRetireAge || ss.StartMethod() == sssmManualAge) && ss.ValueMethod() != ssvmCalculate;
  p.SSBenefit = ss.ManualValue().ToDouble();
  if (p.ShowDBAct && person->DBAct()) {
    TDBAccount* db = person->DBAct();
    p.PlanID = db->PlanID();
    p.DBOptionID = db->ActiveOptionID();
    for (TDBActBaseOption* option : db->Options())
      if (option->Visible()) p.DBOptions.emplace_back(option->OptionID(), std::string(option->Name()));
  }

  TFederalAccount* fed = aConfig.GetFedAct(aCS);
  TDCAccount* dc = aConfig.GetDCAct(aCS);
  for (TSceanrioRetireActType act : {sratPreTax, sratRoth}) {
    TScenarioActFacts& a = p.Acts[act];
    a.Shown = aConfig.GetShowDCAct(aCS, act);
    if (!a.Shown) continue;
    a.TakesContribs = fed != nullptr || (dc && dc->Plan() && dc->Plan()->EEContrib().AllowElective());
    a.ContribMethod = aConfig.GetContribMethod(aCS, act);
    a.ShowAccumROR = aConfig.GetShowDCAccumROR(aConfig.IncludeAccumROR(), aCS, act == sratRoth);
    a.ShowPayoutMethod = aConfig.GetShowDCPayoutMethod(aConfig.IncludeDistOptions(), aCS, act == sratRoth);
    a.ShowPayoutROR = aConfig.GetShowDCPayoutROR(aConfig.IncludeDistOptions(), aCS, rpmAsNeeded, act == sratRoth);
    a.CanTSPAnnuity = aConfig.GetShowTSPAnnuity(aCS, act == sratRoth, rpmTSPAnnuity);
    IKIVUInterface* account = nullptr;
    if (fed) account = act == sratPreTax ? static_cast<IKIVUInterface*>(&fed->TSPAct()) : &fed->TSPRothAct();
    else if (dc) account = act == sratPreTax ? static_cast<IKIVUInterface*>(dc) : &dc->RothAct();
    ReadAccount(a, account);
  }
}

}  // namespace

TScenarioEditorFacts BuildScenarioEditorFacts(const TGapScenarioConfig& aConfig, TDefaultSetup* aDefaults) {
  TScenarioEditorFacts f;
  TRetireCalcs& rc = aConfig.RC();
  const TRetireCalcSettings& s = rc.Settings();
  f.HasSpouse = aConfig.ShowSpouse();
  f.TaxMethod = s.TaxMethod();
  f.DistControl = rc.RetireValues().DistMgr().TaxWise.DistMethod();
  f.ActTypeThreshold = rc.RetireValues().DistMgr().TaxWise.ActType.BracketThreshold();
  TRetireNeedBase* model = rc.RetireValues().ActiveIncomeModel();
  if (auto* dollar = dynamic_cast<TRetireIncomeDollarModel*>(model)) {
    f.TaxFactorRatePercent = dollar->TaxFactorRatePercent();
    f.TaxFactorRate = dollar->TaxFactorRate();
    f.TaxFactorYear = dollar->TaxFactorYear();
    f.HasStateTaxMethod = dollar->StateTaxMethod() != stmNone;
    f.FedDeduct = dollar->FedDeduct().ToDouble();
    f.StateDeduct = dollar->StateDeduct().ToDouble();
  }
  if (auto* percent = dynamic_cast<TRetireIncomePercentModel*>(model)) {
    f.IncomeFirst = percent->FirstRetired();
    f.IncomeBoth = percent->BothRetired();
    f.IncomeSurvivor = percent->Survivor();
  }
  if (model) f.IncomeOffset = model->PercentOffset();
  f.ShowIncomePercent = aConfig.ShowIncomePercentMethod();
  f.ShowIncomeAdj = aConfig.ShowIncomeAdjValue();
  f.UseDefaultPayoutMethod = s.UseDefaultPayoutMethod();
  f.UseDefaultPayoutROR = s.UseDefaultPayoutROR();
  f.DefaultPayoutMethod = s.DefaultPayoutMethod();
  f.DefaultPayoutROR = s.DefaultPayoutROR();
  f.DefaultAnnuityRate = s.DefaultAnnuityRate();
  f.DefaultPayoutPercent = s.DefaultPayoutPercent();
  f.DefaultAnnuityReduceMethod = s.DefaultAnnuityReduceMethod();
  f.DefaultAnnuityReduceValue = s.DefaultAnnuityReduceValue();
  f.GapPayoutMethod = aDefaults ? aDefaults->GetGapPayoutMethod() : rpmAsNeeded;
  f.SideFundPreRetire = rc.RetireValues().PreRetireROR();
  f.SideFundRetire = rc.RetireValues().RetireROR();
  f.PreRetireCOLA = s.PreRetireCOLA();
  f.RetireCOLA = s.RetireCOLA();
  f.ShowSSScenarios = aConfig.ShowSSScenarios();
  if (f.ShowSSScenarios)
    if (TRetirePerson* client = aConfig.Person(csClient))
      if (const TSSScenario* held = client->SocialSecurity().StoredScenario(); held && held->ID() != -1) {
        f.SSScenarioID = held->ID();
        f.SSScenarioText = held->GetDescription(ssdtShort);
      }
  f.IncludeAccumROR = aConfig.IncludeAccumROR();
  f.IncludeDistOptions = aConfig.IncludeDistOptions();
  f.DisableNonRelevant = aConfig.DisableNonRelevantEditors();
  ReadPerson(f, aConfig, csClient);
  if (f.HasSpouse) ReadPerson(f, aConfig, csSpouse);
  return f;
}

}  // namespace kivu
