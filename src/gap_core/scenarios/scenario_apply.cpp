#include "gap_core/scenarios/scenario_apply.h"

#include <cmath>

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "gap_core/scenarios/gap_scenario_config.h"
#include "pension/db_account.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "pension/federal_account.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "model/social_security/ss_scenario.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "shared/money_routines.h"

namespace kivu {
namespace {

constexpr TSceanrioRetireActType kActs[] = {sratPreTax, sratRoth};

int Idx(TClientSpouse aCS) { return aCS == csSpouse ? 1 : 0; }

template <class TEnum>
TEnum AsEnum(double aValue) {
  return static_cast<TEnum>(static_cast<int>(std::lround(aValue)));
}

// Writes the value when it differs, so applying the current data changes nothing.
template <class TGet, class TSet>
void SetIf(std::optional<double> aValue, TGet aGet, TSet aSet) {
  if (aValue && ValuesDiffer(*aValue, aGet())) aSet(*aValue);
}

// One plan account's values. The accounts of the three kinds keep the same
// settings under slightly different names.
template <class TAct>
void ApplyAccount(TAct& aAct, const TScenarioEditorValues& v, int i, TSceanrioRetireActType act,
                  const TRetireCalcSettings& aSettings) {
  if (const auto method = v.Get(SCENARIO_CONTRIB_METHOD[i][act]);
      method && static_cast<int>(aAct.ContribMethod()) != static_cast<int>(*method))
    aAct.SetContribMethod(AsEnum<TRetireActDepMethod>(*method));
  if constexpr (std::is_base_of_v<TTSPBaseAccount, TAct>)
    SetIf(v.Get(SCENARIO_CONTRIB_DOLLAR[i][act]), [&] { return aAct.ContribDollar().ToDouble(); },
          [&](double d) { aAct.SetContribDollar(Currency(d)); });
  else
    SetIf(v.Get(SCENARIO_CONTRIB_DOLLAR[i][act]), [&] { return aAct.ElectiveDollar().ToDouble(); },
          [&](double d) { aAct.SetElectiveDollar(Currency(d)); });
  SetIf(v.Get(SCENARIO_CONTRIB_PERCENT[i][act]), [&] { return aAct.ContribPercent(); },
        [&](double d) { aAct.SetContribPercent(d); });
  if (!aSettings.UseDefaultAccumROR())
    SetIf(v.Get(SCENARIO_ACCUM_ROR[i][act]), [&] { return aAct.AccumROR(); }, [&](double d) { aAct.SetAccumROR(d); });
  if (aSettings.UseDefaultPayoutMethod()) return;
  if (const auto method = v.Get(SCENARIO_PAYOUT_METHOD[i][act]);
      method && static_cast<int>(*method) != static_cast<int>(aAct.StoredPayoutMethod()))
    aAct.SetPayoutMethod(AsEnum<TRetirePayoutMethod>(*method));
  // Under the settings' default rate the accounts keep their own rates.
  if (!aSettings.UseDefaultPayoutROR()) {
    SetIf(v.Get(SCENARIO_PAYOUT_ROR[i][act]), [&] { return aAct.PayoutROR(); }, [&](double d) { aAct.SetPayoutROR(d); });
    SetIf(v.Get(SCENARIO_PAYOUT_PERCENT[i][act]), [&] { return aAct.PayoutPercent(); },
          [&](double d) { aAct.SetPayoutPercent(d); });
  }
  SetIf(v.Get(SCENARIO_PAYOUT_DOLLAR[i][act]), [&] { return aAct.PayoutDollar().ToDouble(); },
        [&](double d) { aAct.SetPayoutDollar(Currency(d)); });
  if (const auto method = v.Get(SCENARIO_ANNUITY_REDUCE_METHOD[i][act]);
      method && static_cast<int>(*method) != static_cast<int>(aAct.AnnuityReduceMethod()))
    aAct.SetAnnuityReduceMethod(AsEnum<TAnnuitySurvivorReduceMethod>(*method));
  SetIf(v.Get(SCENARIO_ANNUITY_REDUCE_VALUE[i][act]), [&] { return aAct.AnnuityReduceValue(); },
        [&](double d) { aAct.SetAnnuityReduceValue(d); });
  if constexpr (std::is_base_of_v<TTSPBaseAccount, TAct>)
    if (const auto option = v.Get(SCENARIO_TSP_ANNUITY[i][act]);
        option && static_cast<int>(*option) != static_cast<int>(aAct.AnnuityOption()))
      aAct.SetAnnuityOption(AsEnum<TFedTSPAnnuityOption>(*option));
}

void ApplyLifeExpectancy(TRetirePerson& aPerson, const TScenarioEditorValues& v, TClientSpouse aCS) {
  const int i = Idx(aCS);
  if (const std::optional<int> method = v.LifeExpectMethod(aCS);
      method && *method >= lemIRSTables && *method <= lemPercentile && *method != aPerson.RetireLifeExpectMethod())
    aPerson.SetRetireLifeExpectMethod(static_cast<TLifeExpectMethod>(*method));
  switch (aPerson.RetireLifeExpectMethod()) {
    case lemIRSTablesPlusYears:
      SetIf(v.Get(SCENARIO_ADJ_LIFE_EXPECT[i]), [&] { return aPerson.RetireLifeExpectAddYears(); },
            [&](double d) { aPerson.SetRetireLifeExpectAddYears(d); });
      break;
    case lemPercentile:
      SetIf(v.Get(SCENARIO_LIFE_EXPECT_PERCENTILE[i]), [&] { return aPerson.RetireLifeExpectProb(); },
            [&](double d) { aPerson.SetRetireLifeExpectProb(d); });
      break;
    default:
      // The tables' age follows the retirement age: a person the values keep
      // on the tables gets no age of its own.
      if (aPerson.RetireLifeExpectMethod() == lemIRSTables && v.LifeExpectMethod(aCS)) break;
      if (const auto age = v.Get(SCENARIO_LIFE_EXPECT_AGE[i]);
          age && std::fabs(*age - aPerson.RetireLifeExpectAgeCalc()) > 0.005) {
        if (aPerson.RetireLifeExpectMethod() != lemAge) aPerson.SetRetireLifeExpectMethod(lemAge);
        aPerson.SetRetireLifeExpectAgeData(*age);
      }
      break;
  }
}

void ApplyPerson(TGapScenarioConfig& aConfig, const TScenarioEditorValues& v, TClientSpouse aCS) {
  TRetirePerson* person = aConfig.Person(aCS);
  if (!person) return;
  const int i = Idx(aCS);
  if (const auto age = v.Get(SCENARIO_RETIRE_AGE[i]);
      age && *age > 0 && std::lround(*age) != person->RetireAgeInt())
    person->SetRetireAgeInt(static_cast<int>(std::lround(*age)));
  if (const auto month = v.Get(SCENARIO_RETIRE_MONTH[i]);
      month && *month >= 0 && *month <= 11 && static_cast<int>(*month) + 1 != person->RetireMonth())
    person->SetRetireMonth(static_cast<int>(*month) + 1);
  ApplyLifeExpectancy(*person, v, aCS);

  TSocialSecurityAct& ss = person->SocialSecurity();
  if (aConfig.GetShowSSStartMethod(aCS)) {
    if (const std::optional<int> method = v.SSStartMethod(aCS);
        method && *method >= sssmNone && *method <= sssmManualAge && *method != ss.StartMethod())
      ss.SetStartMethod(static_cast<TSSStartMethod>(*method));
    if (ss.StartMethod() == sssmManualAge)
      SetIf(v.Get(SCENARIO_SS_START_AGE[i]), [&] { return ss.ManualStartAge(); },
            [&](double d) { ss.SetManualStartAge(d); });
  }
  const bool showsBenefit =
      (ss.StartMethod() == sssmRetireAge || ss.StartMethod() == sssmManualAge) && ss.ValueMethod() != ssvmCalculate;
  if (showsBenefit)
    SetIf(v.Get(SCENARIO_SS_VALUE[i]), [&] { return ss.ManualValue().ToDouble(); },
          [&](double d) { ss.SetManualValue(Currency(d)); });

  const TRetireCalcSettings& useDefaultPayout = aConfig.RC().Settings();
  TFederalAccount* fed = aConfig.GetFedAct(aCS);
  TDCAccount* dc = aConfig.GetDCAct(aCS);
  for (TSceanrioRetireActType act : kActs) {
    if (!aConfig.GetShowDCAct(aCS, act)) continue;
    if (fed && act == sratPreTax) ApplyAccount(fed->TSPAct(), v, i, act, useDefaultPayout);
    else if (fed) ApplyAccount(fed->TSPRothAct(), v, i, act, useDefaultPayout);
    else if (dc && act == sratPreTax) ApplyAccount(*dc, v, i, act, useDefaultPayout);
    else if (dc) ApplyAccount(dc->RothAct(), v, i, act, useDefaultPayout);
  }
  if (aConfig.GetShowDBAct(aCS) && person->DBAct())
    if (const auto option = v.Get(SCENARIO_DB_OPTION[i]);
        option && static_cast<int>(*option) != person->DBAct()->ActiveOptionID())
      person->DBAct()->SetActiveOptionID(static_cast<int>(*option));
}

void ApplyCashDefaults(TRetireCalcs& aRC, const TScenarioEditorValues& v) {
  TRetireCalcSettings& s = aRC.Settings();
  if (!s.UseDefaultPayoutMethod()) return;
  bool changed = false;
  if (const auto method = v.Get(rsdtDefaultCashActDistMethod)) {
    const auto m = AsEnum<TRetirePayoutMethod>(*method);
    changed = m != s.DefaultPayoutMethod();
    s.SetDefaultPayoutMethod(m);
  }
  if (s.UseDefaultPayoutROR()) {
    const double rate = v.Value(rsdtDefaultCashActDistROR);
    if (s.DefaultPayoutMethod() != rpmAnnuitize) {
      changed = changed || ValuesDiffer(rate, s.DefaultPayoutROR());
      s.SetDefaultPayoutROR(rate);
      if (s.DefaultPayoutMethod() == rpmPercentOfAct || s.DefaultPayoutMethod() == rpmMarketResponsive) {
        const double percent = v.Value(rsdtDefaultCashActDistPayoutPercent);
        changed = changed || ValuesDiffer(percent, s.DefaultPayoutPercent());
        s.SetDefaultPayoutPercent(percent);
      }
    } else {
      changed = changed || CurrencyDiffers(Currency(rate), Currency(s.DefaultAnnuityRate()));
      s.SetDefaultAnnuityRate(rate);
      if (aRC.HasSpouse()) {
        const auto method = AsEnum<TAnnuitySurvivorReduceMethod>(v.Value(radtDefaultCashActAnnuityReduceMethod));
        changed = changed || method != s.DefaultAnnuityReduceMethod();
        s.SetDefaultAnnuityReduceMethod(method);
        if (method != asrmNone) {
          const double value = v.Value(radtDefaultCashActAnnuityReduceValue);
          changed = changed || ValuesDiffer(value, s.DefaultAnnuityReduceValue());
          s.SetDefaultAnnuityReduceValue(value);
        }
      }
    }
  }
  if (changed) aRC.Invalidate();
}

// The client's claiming scenario, while the client claims through one: a
// chosen scenario other than the one held takes its place; none chosen
// drops the one held.
void ApplyClaimingScenario(TGapScenarioConfig& aConfig, const TScenarioEditorValues& v) {
  if (!aConfig.ShowSSScenarios()) return;
  TRetirePerson* client = aConfig.Person(csClient);
  if (!client) return;
  TSocialSecurityAct& ss = client->SocialSecurity();
  const TSSScenario* held = ss.StoredScenario();
  const int heldID = held ? held->ID() : -1;
  const std::optional<double> chosen = v.Get(rsdtClientSSScenario);
  const int chosenID = chosen && *chosen > 0 ? static_cast<int>(std::lround(*chosen)) : -1;
  if (chosenID != heldID) ss.SetChosenScenarioID(chosenID);
}

}  // namespace

void ApplyScenarioEditorValues(TGapScenarioConfig& aConfig, const TScenarioEditorValues& v) {
  TRetireCalcs& rc = aConfig.RC();
  TRetireSavingValues& values = rc.RetireValues();
  TRetireNeedBase* model = values.ActiveIncomeModel();
  if (rc.Settings().TaxMethod() == rtmTaxWise) {
    if (auto* dollar = dynamic_cast<TRetireIncomeDollarModel*>(model)) {
      if (const auto rate = v.Get(radtTaxFactorRate); rate && *rate >= rtfr50 && *rate <= rtfr300)
        dollar->SetTaxFactorRate(AsEnum<TRetireTaxFactorRate>(*rate));
      if (const auto year = v.Get(radtTaxFactorYear)) dollar->SetTaxFactorYear(static_cast<int>(std::lround(*year)));
      if (const auto fed = v.Get(radtFedTaxDeduduct)) dollar->SetFedDeduct(Currency(*fed));
      if (dollar->StateTaxMethod() != stmNone)
        if (const auto state = v.Get(radtStateTaxDeduct)) dollar->SetStateDeduct(Currency(*state));
    }
    TTaxWisePriorityConfig& taxWise = values.DistMgr().TaxWise;
    if (taxWise.DistMethod() == twdcActType)
      if (const auto threshold = v.Get(radtTaxDistThreshold)) taxWise.ActType.SetBracketThreshold(*threshold);
  }
  TRetireCalcSettings& s = rc.Settings();
  SetIf(v.Get(rsdtInflationBeforeReitre), [&] { return s.PreRetireCOLA(); }, [&](double d) { s.SetPreRetireCOLA(d); });
  SetIf(v.Get(rsdtInflationRetire), [&] { return s.RetireCOLA(); }, [&](double d) { s.SetRetireCOLA(d); });
  if (aConfig.ShowIncomePercentMethod()) {
    if (auto* percent = dynamic_cast<TRetireIncomePercentModel*>(model)) {
      SetIf(v.Get(rsdtIncomePercentFirst), [&] { return percent->FirstRetired(); },
            [&](double d) { percent->SetFirstRetired(d); });
      if (rc.HasSpouse()) {
        SetIf(v.Get(rsdtIncomePercentBoth), [&] { return percent->BothRetired(); },
              [&](double d) { percent->SetBothRetired(d); });
        SetIf(v.Get(rsdtIncomePercentSurvivor), [&] { return percent->Survivor(); },
              [&](double d) { percent->SetSurvivor(d); });
      }
    }
  } else if (model) {
    SetIf(v.Get(rsdtAdjIncome), [&] { return model->PercentOffset(); }, [&](double d) { model->SetPercentOffset(d); });
  }
  SetIf(v.Get(rsdtRORSideFundPreRetire), [&] { return values.PreRetireROR(); },
        [&](double d) { values.SetPreRetireROR(d); });
  SetIf(v.Get(rsdtRORSideFundRetire), [&] { return values.RetireROR(); }, [&](double d) { values.SetRetireROR(d); });
  ApplyCashDefaults(rc, v);
  ApplyClaimingScenario(aConfig, v);
  ApplyPerson(aConfig, v, csClient);
  if (rc.HasSpouse()) ApplyPerson(aConfig, v, csSpouse);
}

}  // namespace kivu
