#include "gap_core/input/setup_page_values.h"

#include "engine/retire_act_dist_mgr.h"
#include "engine/retire_calcs.h"
#include "gap_core/input/setup_page_rules.h"
#include "gap_core/settings/pension_config.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"

namespace kivu {

void AssignSetupValues(const TSetupPageValues& aValues, const TPensionConfig& aGapSettings, TRetireCalcs& aCalcs) {
  const TSetupPageValues& v = aValues;
  aCalcs.SetHasSpouse(v.SpouseIncluded);
  aCalcs.Client().SetFirstName(v.ClientFirstName.empty() ? "Client" : v.ClientFirstName);
  if (aCalcs.HasSpouse()) aCalcs.Spouse().SetFirstName(v.SpouseFirstName.empty() ? "Spouse" : v.SpouseFirstName);

  TRetireCalcSettings& s = aCalcs.Settings();
  s.SetTaxMethod(v.TaxWise ? rtmTaxWise : rtmNone);
  s.SetIndexContribLimits(aGapSettings.IndexAnnualLimits());
  s.SetTSPUsesDefaultSettings(aGapSettings.UseDefaultSettingsOnTSP());
  s.SetUseDefaultAccumROR(v.UseDefaultAccumRate);
  s.SetDefaultAccumROR(v.DefaultAccumRate);
  s.SetUseDefaultPayoutMethod(v.UseDefaultDistMethod);
  s.SetDefaultPayoutMethod(static_cast<TRetirePayoutMethod>(v.DistMethod));
  s.SetUseDefaultPayoutROR(v.UseDefaultDistMethod && v.UseDefaultDistValues && aGapSettings.UseDefaultSettingsOnTSP());
  s.SetDefaultPayoutROR(v.PayoutRate);
  s.SetDefaultAnnuityRate(v.AnnuityRate);
  s.SetDefaultAnnuityReduceMethod(static_cast<TAnnuitySurvivorReduceMethod>(v.AnnuityReduceMethod));
  s.SetDefaultAnnuityReduceValue(v.AnnuityReduceValue);
  s.SetDefaultPayoutPercent(v.PayoutPercent);
  s.SetDefaultPayoutAssetAlloc(static_cast<TRetirePayoutAssetAlloc>(v.AssetAlloc));
  s.SetDefaultPayoutTimeHorz(static_cast<TRetirePayoutTimeHorizons>(v.TimeHorizon));
  s.SetDefaultPayoutDollar(v.PayoutDollar);
  s.SetTrackAssetClasses(v.TrackAssetClasses);
  s.SetHandleExcessIncome(static_cast<TRetireHandleExcessIncome>(HandleExcessIncomeFromStored(v.HandleExcessIncome)));

  TRetireSavingValues& values = aCalcs.RetireValues();
  TRetireActDistMgr& dist = values.DistMgr();
  dist.TaxWise.SetDistMethod(v.SpecificAccountControl ? twdcActBracket : twdcActType);
  dist.TaxWise.ActType.SetBracketThreshold(v.TaxThreshold);
  dist.SetAllowAccessToRestricedDistFunds(v.RestrictedDistFunds);
  dist.SetAllowAccessToRestricedTaxFunds(v.RestrictedTaxFunds);

  values.SetPreRetireROR(v.SideFundPreRetireROR);
  values.SetRetireROR(v.SideFundRetireROR);
  values.SetIncreaseMonthlySavings(v.IncreaseMonthlySavings);

  TRetireSideFundAct& sideFund = values.SideFundAct();
  sideFund.SetTaxDistModel(static_cast<TRetireTaxTierInclusion>(v.TierInclusionModel));
  if (IsTierCountModel(v.TierInclusionModel)) sideFund.SetTaxDistValue(v.TierCount);
  else if (IsTierValueModel(v.TierInclusionModel)) sideFund.SetTaxDistValue(v.TierValue);
}

}  // namespace kivu
