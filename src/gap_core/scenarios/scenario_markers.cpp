#include "gap_core/scenarios/scenario_markers.h"

#include "gap_core/scenarios/scenario_editor_rules.h"

namespace kivu {
namespace {

constexpr TSceanrioRetireActType kActs[] = {sratPreTax, sratRoth};

std::vector<TScenarioMarkerDef> MakeMarkers() {
  std::vector<TScenarioMarkerDef> m;
  const auto one = [&](std::string aName, TRetireScenarioDataType aType) {
    m.push_back({"btnChange" + std::move(aName), aType, {}, false});
  };
  const auto set = [&](std::string aName, TRetireScenarioDataTypeSet aTypes) {
    m.push_back({"btnChange" + std::move(aName), rsdtInflationBeforeReitre, aTypes, true});
  };
  one("TaxFactorYear", radtTaxFactorYear);
  one("TaxFactorRate", radtTaxFactorRate);
  one("FedTaxDeduct", radtFedTaxDeduduct);
  one("StateTaxDeduct", radtStateTaxDeduct);
  one("TaxDistThreshold", radtTaxDistThreshold);
  one("BeforeInflation", rsdtInflationBeforeReitre);
  one("RetireInflation", rsdtInflationRetire);
  one("IncomeAdj", rsdtAdjIncome);
  one("PercentIncomeFirst", rsdtIncomePercentFirst);
  one("PercentIncomeBoth", rsdtIncomePercentBoth);
  one("PercentIncomeSurvivor", rsdtIncomePercentSurvivor);
  one("PreRetireInt", rsdtRORSideFundPreRetire);
  one("RetireInt", rsdtRORSideFundRetire);
  one("CashBalanceDistMethod", rsdtDefaultCashActDistMethod);
  one("CashBalancePayoutROR", rsdtDefaultCashActDistROR);
  one("CashBalancePayoutPercent", rsdtDefaultCashActDistPayoutPercent);
  one("CashBalanceAnnuityReduceMethod", radtDefaultCashActAnnuityReduceMethod);
  one("CashBalanceAnnuityReduceValue", radtDefaultCashActAnnuityReduceValue);
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const int p = cs == csSpouse ? 1 : 0;
    const std::string person = ScenarioPersonName(cs);
    one(person + "RetireAge", SCENARIO_RETIRE_AGE[p]);
    one(person + "RetireMonth", SCENARIO_RETIRE_MONTH[p]);
    one(person + "SSStart", SCENARIO_SS_START_AGE[p]);
    one(person + "SSBenefit", SCENARIO_SS_VALUE[p]);
    if (cs == csClient) one("ClientSSScenario", rsdtClientSSScenario);
    one(person + "LifeAdj", SCENARIO_ADJ_LIFE_EXPECT[p]);
    one(person + "LifeExpectAge", SCENARIO_LIFE_EXPECT_AGE[p]);
    one(person + "LifeExpectPercentile", SCENARIO_LIFE_EXPECT_PERCENTILE[p]);
    for (TSceanrioRetireActType act : kActs) {
      const std::string a = person + ScenarioActName(act);
      set(a + "ContribDollar", {SCENARIO_CONTRIB_DOLLAR[p][act], SCENARIO_CONTRIB_METHOD[p][act]});
      set(a + "ContribPercent", {SCENARIO_CONTRIB_PERCENT[p][act], SCENARIO_CONTRIB_METHOD[p][act]});
      one(a + "ContribMax", SCENARIO_CONTRIB_METHOD[p][act]);
      one(a + "AccumROR", SCENARIO_ACCUM_ROR[p][act]);
      one(a + "PayoutMethod", SCENARIO_PAYOUT_METHOD[p][act]);
      one(a + "PayoutROR", SCENARIO_PAYOUT_ROR[p][act]);
      one(a + "PayoutPercent", SCENARIO_PAYOUT_PERCENT[p][act]);
      one(a + "PayoutDollar", SCENARIO_PAYOUT_DOLLAR[p][act]);
      one(a + "TSPAnnuity", SCENARIO_TSP_ANNUITY[p][act]);
      one(a + "AnnuityReduceMethod", SCENARIO_ANNUITY_REDUCE_METHOD[p][act]);
      one(a + "AnnuityReduceValue", SCENARIO_ANNUITY_REDUCE_VALUE[p][act]);
    }
    one(person + "DBOption", SCENARIO_DB_OPTION[p]);
  }
  one("SpecialExpenses", radtSpecialExpenseActive);
  return m;
}

}  // namespace

const std::vector<TScenarioMarkerDef>& ScenarioMarkerDefs() {
  static const std::vector<TScenarioMarkerDef> markers = MakeMarkers();
  return markers;
}

void RegisterScenarioMarkers(TScenarioChangeImages& aImages,
                             const std::function<void*(const std::string& aName)>& aItemOf) {
  for (const TScenarioMarkerDef& def : ScenarioMarkerDefs()) {
    void* item = aItemOf(def.Name);
    if (def.IsSet) aImages.Add(def.DataTypes, item);
    else aImages.Add(def.DataType, item);
  }
}

bool ScenarioMarkerShows(const TScenarioChangeImage& aMarker, const TRetireScenarioDataTypeSet& aChanges) {
  if (aMarker.FHasDataSet) return !(aMarker.FDataTypes * aChanges).IsEmpty();
  return aChanges.Contains(aMarker.FDataType);
}

std::vector<std::string> ScenarioMarkersShown(bool aCurrentActive, const TRetireScenarioDataTypeSet& aChanges,
                                              double aIncomeOffset) {
  std::vector<std::string> shown;
  for (const TScenarioMarkerDef& def : ScenarioMarkerDefs()) {
    bool show;
    if (aCurrentActive) {
      show = !def.IsSet && def.DataType == rsdtAdjIncome && aIncomeOffset != 0;
    } else {
      TScenarioChangeImage marker;
      marker.FDataType = def.DataType;
      marker.FDataTypes = def.DataTypes;
      marker.FHasDataSet = def.IsSet;
      show = ScenarioMarkerShows(marker, aChanges);
    }
    if (show) shown.push_back(def.Name);
  }
  return shown;
}

}  // namespace kivu
