#include "pension/tsp_accounts/tsp_fund_growth.h"

#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/tsp_fund_rates.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "shared/date_routines.h"

namespace kivu {

namespace {

bool AllRatesSet(const TTSPFundRates& aRates) {
  for (TGFCSIFundType type : {tspG, tspF, tspC, tspS, tspI})
    if (!aRates.ByType(type)) return false;
  return true;
}

// A lifecycle fund of a mixed row that has quarters to read.
bool HasQuarters(const TBaseTSPLifeCycleFund* aFund) {
  return aFund && !aFund->IsCustom() && aFund->Allocs().Count() > 0;
}

}  // namespace

std::optional<double> TSPCustomFundRate(const TRetireCalcSettings* aSettings, const TTSPBaseAccount& aAct,
                                        const TTSPFundRates& aRates) {
  if (!aSettings || !aSettings->TSPUseDetailMode() || !aAct.IsCustomAlloc() || aAct.IsMixedAlloc()) return {};
  const TGFCSIFunds& funds = aAct.GFCSIFunds();
  if (funds.Count() == 0) return {};
  const double balance = funds.TotalBalance().ToDouble();
  const double shares = funds.TotalEEContribAlloc();
  if (balance <= 0 && shares <= 0) return {};
  double rate = 0;
  for (const TGFCSIFund* fund : funds) {
    const TTSPFundRate* fundRate = aRates.ByType(fund->FundType());
    if (!fundRate) return {};
    const double weight = balance > 0 ? fund->Balance().ToDouble() / balance
                                      : (fund->EEContribAlloc() > 0 ? fund->EEContribAlloc() / shares : 0);
    rate += weight * fundRate->Rate();
  }
  return rate;
}

std::optional<double> TSPMixedDailyFactor(const TTSPBaseAccount& aAct, const TTSPFundRates& aRates, TDateTime aDate) {
  if (!AllRatesSet(aRates)) return {};
  const TGFCSIFunds& funds = aAct.GFCSIFunds();
  const TTSPMixedAllocs& allocs = aAct.MixedAllocs();
  double balance = funds.TotalBalance().ToDouble(), shares = funds.TotalEEContribAlloc();
  for (const TTSPMixedAlloc* alloc : allocs)
    if (HasQuarters(alloc->Fund())) {
      balance += alloc->Balance().ToDouble();
      shares += alloc->Contrib().ToDouble();
    }
  const bool byBalance = balance > 0;
  const double total = byBalance ? balance : shares;
  if (total <= 0) return {};
  const bool leap = IsLeapYear(YearOf(aDate));
  double factor = 0;
  for (const TGFCSIFund* fund : funds) {
    const double weight = byBalance ? fund->Balance().ToDouble() : fund->EEContribAlloc();
    if (weight <= 0) continue;
    const TTSPFundRate* rate = aRates.ByType(fund->FundType());
    factor += weight / total * (leap ? rate->Rate366() : rate->Rate365());
  }
  for (const TTSPMixedAlloc* alloc : allocs) {
    if (!HasQuarters(alloc->Fund())) continue;
    const double weight = byBalance ? alloc->Balance().ToDouble() : alloc->Contrib().ToDouble();
    if (weight <= 0) continue;
    factor += weight / total * aRates.GetAllocROR(alloc->Fund()->GetTSPValuesForDate(aDate), leap);
  }
  return factor;
}

bool TSPGrowsByDatedMix(const TRetireCalcSettings* aSettings, const TBaseTSPLifeCycleFund* aFund,
                        const TTSPBaseAccount& aAct, const TTSPFundRates& aRates) {
  if (!aSettings || !aSettings->TSPUseDetailMode() || !aFund || !AllRatesSet(aRates)) return false;
  if (aFund->IsMixed()) return TSPMixedDailyFactor(aAct, aRates, 0).has_value();
  return HasQuarters(aFund);
}

std::vector<double> TSPDatedGrowthKey(const TRetireCalcSettings* aSettings, const TBaseTSPLifeCycleFund* aFund,
                                      const TTSPBaseAccount& aAct, const TTSPFundRates& aRates) {
  std::vector<double> key;
  if (!TSPGrowsByDatedMix(aSettings, aFund, aAct, aRates)) return key;
  key.push_back(aFund->ID());
  for (TGFCSIFundType type : {tspG, tspF, tspC, tspS, tspI}) key.push_back(aRates.ByType(type)->Rate());
  if (!aFund->IsMixed()) return key;
  for (const TGFCSIFund* fund : aAct.GFCSIFunds())
    key.insert(key.end(), {double(fund->FundType()), fund->Balance().ToDouble(), fund->EEContribAlloc()});
  for (const TTSPMixedAlloc* alloc : aAct.MixedAllocs())
    key.insert(key.end(), {double(alloc->Fund() ? alloc->Fund()->ID() : 0), alloc->Balance().ToDouble(),
                           alloc->Contrib().ToDouble()});
  return key;
}

}  // namespace kivu
