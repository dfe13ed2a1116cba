#include "gap_core/scenarios/scenario_capture.h"

#include <algorithm>
#include <cmath>

#include "shared/money_routines.h"

namespace kivu {
namespace {

constexpr TSceanrioRetireActType kActs[] = {sratPreTax, sratRoth};

int Idx(TClientSpouse aCS) { return aCS == csSpouse ? 1 : 0; }

enum class TCompare { Money, Value, Exact };

Variant AsItemValue(TRetireScenarioDataType aType, double aValue) {
  switch (ScenarioDataKind(aType)) {
    case rsdkInteger:
      return Variant(static_cast<int>(std::lround(aValue)));
    case rsdkBool:
      return Variant(aValue != 0);
    default:
      return Variant(aValue);
  }
}

// Writes the values into a list, each only when asked for or when it differs
// from the list's defaults.
class TCapture {
public:
  TCapture(bool aAllValues, const TScenarioDataItems* aDefaults, TScenarioDataItems& aItems)
      : FAll(aAllValues), FDefaults(aDefaults), FItems(aItems) {}

  std::optional<double> Default(TRetireScenarioDataType aType) const {
    const TScenarioDataItem* item = FDefaults ? FDefaults->ByType(aType, false) : nullptr;
    if (!item || !item->Value().IsNumeric()) return std::nullopt;
    return item->Value().ToDouble();
  }
  static bool Differs(TCompare aHow, double aValue, double aDefault) {
    switch (aHow) {
      case TCompare::Money:
        return CurrencyDiffers(Currency(aValue), Currency(aDefault));
      case TCompare::Value:
        return ValuesDiffer(aValue, aDefault);
      case TCompare::Exact:
        break;
    }
    return aValue != aDefault;
  }
  bool Changed(TRetireScenarioDataType aType, TCompare aHow, double aValue) const {
    if (FAll) return true;
    const std::optional<double> def = Default(aType);
    return !def || Differs(aHow, aValue, *def);
  }
  void Store(TRetireScenarioDataType aType, double aValue) { FItems.Add(aType, AsItemValue(aType, aValue)); }
  // Stores the value when asked for or changed; an empty editor stores nothing.
  void Put(TRetireScenarioDataType aType, TCompare aHow, std::optional<double> aValue) {
    if (aValue && Changed(aType, aHow, *aValue)) Store(aType, *aValue);
  }
  bool All() const { return FAll; }

private:
  bool FAll;
  const TScenarioDataItems* FDefaults;
  TScenarioDataItems& FItems;
};

bool IsPercentPayout(int aMethod) { return aMethod == rpmPercentOfAct || aMethod == rpmMarketResponsive; }
bool IsDollarPayout(int aMethod) { return aMethod == rpmDollarFlat || aMethod == rpmDollarCOLA; }

}  // namespace

double EncodeScenarioSSStart(std::optional<int> aMethod, double aStartAge) {
  switch (aMethod.value_or(sssmNone)) {
    case sssmNone:
      return 0;
    case sssmRetireAge:
      return 1;
    case sssmNoPenalty:
      return 2;
    default:
      return aStartAge;
  }
}

TScenarioEditorValues ScenarioEditorValuesFromFacts(const TScenarioEditorFacts& f) {
  TScenarioEditorValues values;
  if (f.TaxMethod == rtmTaxWise) {
    values.Set(radtTaxFactorRate, f.TaxFactorRate);
    values.Set(radtTaxFactorYear, f.TaxFactorYear);
    values.Set(radtFedTaxDeduduct, f.FedDeduct);
    if (f.HasStateTaxMethod) values.Set(radtStateTaxDeduct, f.StateDeduct);
    if (f.DistControl == twdcActType) values.Set(radtTaxDistThreshold, f.ActTypeThreshold);
  }
  values.Set(rsdtInflationBeforeReitre, f.PreRetireCOLA);
  values.Set(rsdtInflationRetire, f.RetireCOLA);
  values.Set(rsdtAdjIncome, f.IncomeOffset);
  values.Set(rsdtRORSideFundPreRetire, f.SideFundPreRetire);
  values.Set(rsdtRORSideFundRetire, f.SideFundRetire);
  values.Set(rsdtIncomePercentFirst, f.IncomeFirst);
  values.Set(rsdtIncomePercentBoth, f.IncomeBoth);
  values.Set(rsdtIncomePercentSurvivor, f.IncomeSurvivor);
  values.Set(rsdtDefaultCashActDistMethod, f.DefaultPayoutMethod);
  values.Set(rsdtDefaultCashActDistROR,
             f.DefaultPayoutMethod == rpmAnnuitize ? f.DefaultAnnuityRate : f.DefaultPayoutROR);
  values.Set(rsdtDefaultCashActDistPayoutPercent,
             f.DefaultPayoutMethod == rpmAnnuitize ? f.DefaultAnnuityRate : f.DefaultPayoutPercent);
  values.Set(radtDefaultCashActAnnuityReduceMethod, f.DefaultAnnuityReduceMethod);
  values.Set(radtDefaultCashActAnnuityReduceValue, f.DefaultAnnuityReduceValue);
  if (f.ShowSSScenarios && f.SSScenarioID) values.Set(rsdtClientSSScenario, *f.SSScenarioID);
  for (TClientSpouse cs : f.PersonsShown()) {
    const TScenarioPersonFacts& p = f.Person(cs);
    const int i = Idx(cs);
    values.Set(SCENARIO_RETIRE_AGE[i], p.RetireAge);
    values.Set(SCENARIO_RETIRE_MONTH[i], p.RetireMonth - 1);
    values.Set(SCENARIO_ADJ_LIFE_EXPECT[i], p.LifeExpectAdjust);
    values.Set(SCENARIO_LIFE_EXPECT_AGE[i], p.LifeExpectAge);
    values.Set(SCENARIO_LIFE_EXPECT_PERCENTILE[i], p.LifeExpectPercentile);
    values.SetLifeExpectMethod(cs, p.LifeExpectMethod);
    const TSSStartMethod start = p.SSStartMethod == sssmScenario ? sssmNone : p.SSStartMethod;
    values.Set(SCENARIO_SS_START_AGE[i], start == sssmRetireAge ? p.RetireAgeYears : std::max(62.0, p.SSManualAge));
    values.SetSSStartMethod(cs, start);
    values.Set(SCENARIO_SS_VALUE[i], p.SSBenefit);
    if (p.ShowDBAct) values.Set(SCENARIO_DB_OPTION[i], p.DBOptionID);
    for (TSceanrioRetireActType act : kActs) {
      const TScenarioActFacts& a = p.Acts[act];
      if (!a.Shown) continue;
      values.Set(SCENARIO_CONTRIB_METHOD[i][act], a.ContribMethod);
      values.Set(SCENARIO_CONTRIB_PERCENT[i][act], a.ContribPercent);
      values.Set(SCENARIO_CONTRIB_DOLLAR[i][act], a.ContribDollar);
      values.Set(SCENARIO_ACCUM_ROR[i][act], a.AccumROR);
      values.Set(SCENARIO_PAYOUT_METHOD[i][act], a.PayoutMethod);
      values.Set(SCENARIO_PAYOUT_ROR[i][act], a.PayoutROR);
      values.Set(SCENARIO_PAYOUT_PERCENT[i][act], a.PayoutPercent);
      values.Set(SCENARIO_PAYOUT_DOLLAR[i][act], a.PayoutDollar);
      values.Set(SCENARIO_ANNUITY_REDUCE_METHOD[i][act], a.AnnuityReduceMethod);
      values.Set(SCENARIO_ANNUITY_REDUCE_VALUE[i][act], a.AnnuityReduceValue);
      if (p.FedDBAct) values.Set(SCENARIO_TSP_ANNUITY[i][act], a.TSPAnnuity);
    }
  }
  return values;
}

void CaptureScenarioItems(const TScenarioEditorFacts& f, const TScenarioEditorValues& v, bool aAllValues,
                          const TScenarioDataItems* aDefaults, TScenarioDataItems& aItems) {
  aItems.Clear();
  TCapture c(aAllValues, aAllValues ? nullptr : aDefaults, aItems);
  if (f.TaxMethod == rtmTaxWise) {
    c.Put(radtTaxFactorYear, TCompare::Exact, v.Get(radtTaxFactorYear));
    c.Put(radtTaxFactorRate, TCompare::Exact, v.Get(radtTaxFactorRate));
    c.Put(radtFedTaxDeduduct, TCompare::Money, v.Get(radtFedTaxDeduduct));
    if (f.HasStateTaxMethod) c.Put(radtStateTaxDeduct, TCompare::Money, v.Get(radtStateTaxDeduct));
    if (f.DistControl == twdcActType) c.Put(radtTaxDistThreshold, TCompare::Money, v.Get(radtTaxDistThreshold));
  }
  c.Put(rsdtInflationBeforeReitre, TCompare::Value, v.Get(rsdtInflationBeforeReitre));
  c.Put(rsdtInflationRetire, TCompare::Value, v.Get(rsdtInflationRetire));
  if (f.ShowIncomePercent) {
    c.Put(rsdtIncomePercentFirst, TCompare::Value, v.Get(rsdtIncomePercentFirst));
    if (f.HasSpouse) {
      c.Put(rsdtIncomePercentBoth, TCompare::Value, v.Get(rsdtIncomePercentBoth));
      c.Put(rsdtIncomePercentSurvivor, TCompare::Value, v.Get(rsdtIncomePercentSurvivor));
    }
  } else {
    // Compared like every other value: a what-if of no adjustment is kept
    // when the current data has one.
    c.Put(rsdtAdjIncome, TCompare::Value, v.Get(rsdtAdjIncome));
  }
  c.Put(rsdtRORSideFundPreRetire, TCompare::Value, v.Get(rsdtRORSideFundPreRetire));
  c.Put(rsdtRORSideFundRetire, TCompare::Value, v.Get(rsdtRORSideFundRetire));
  c.Put(rsdtDefaultCashActDistMethod, TCompare::Exact, v.Get(rsdtDefaultCashActDistMethod));
  c.Put(rsdtDefaultCashActDistROR, TCompare::Value, v.Get(rsdtDefaultCashActDistROR));
  c.Put(rsdtDefaultCashActDistPayoutPercent, TCompare::Value, v.Get(rsdtDefaultCashActDistPayoutPercent));
  c.Put(radtDefaultCashActAnnuityReduceMethod, TCompare::Exact, v.Get(radtDefaultCashActAnnuityReduceMethod));
  c.Put(radtDefaultCashActAnnuityReduceValue, TCompare::Exact, v.Get(radtDefaultCashActAnnuityReduceValue));
  if (f.ShowSSScenarios) c.Put(rsdtClientSSScenario, TCompare::Exact, v.Get(rsdtClientSSScenario));

  for (TClientSpouse cs : f.PersonsShown()) {
    const TScenarioPersonFacts& p = f.Person(cs);
    const int i = Idx(cs);
    c.Put(SCENARIO_RETIRE_AGE[i], TCompare::Money, v.Get(SCENARIO_RETIRE_AGE[i]));
    c.Put(SCENARIO_RETIRE_MONTH[i], TCompare::Exact, v.Get(SCENARIO_RETIRE_MONTH[i]));
    switch (p.LifeExpectMethod) {
      case lemIRSTablesPlusYears: {
        const std::optional<double> adj = v.Get(SCENARIO_ADJ_LIFE_EXPECT[i]);
        const std::optional<double> def = c.Default(SCENARIO_ADJ_LIFE_EXPECT[i]);
        if (adj && (c.All() || !def || std::fabs(*adj - *def) > 0.00999)) c.Store(SCENARIO_ADJ_LIFE_EXPECT[i], *adj);
        break;
      }
      case lemPercentile:
        c.Put(SCENARIO_LIFE_EXPECT_PERCENTILE[i], TCompare::Value, v.Get(SCENARIO_LIFE_EXPECT_PERCENTILE[i]));
        break;
      default:
        c.Put(SCENARIO_LIFE_EXPECT_AGE[i], TCompare::Value, v.Get(SCENARIO_LIFE_EXPECT_AGE[i]));
        break;
    }
    if (p.ShowSSStartMethod)
      c.Put(SCENARIO_SS_START_AGE[i], TCompare::Exact,
            EncodeScenarioSSStart(v.SSStartMethod(cs), v.Value(SCENARIO_SS_START_AGE[i])));
    c.Put(SCENARIO_SS_VALUE[i], TCompare::Exact, v.Get(SCENARIO_SS_VALUE[i]));
    if (p.ShowDBAct) c.Put(SCENARIO_DB_OPTION[i], TCompare::Exact, v.Get(SCENARIO_DB_OPTION[i]));
    for (TSceanrioRetireActType act : kActs) {
      const TScenarioActFacts& a = p.Acts[act];
      if (!a.Shown) continue;
      const int u = a.ContribMethod;
      const bool methodChanged = c.Changed(SCENARIO_CONTRIB_METHOD[i][act], TCompare::Exact, u);
      if (methodChanged) c.Store(SCENARIO_CONTRIB_METHOD[i][act], u);
      const std::optional<double> dollars = v.Get(SCENARIO_CONTRIB_DOLLAR[i][act]);
      if (dollars && (methodChanged || (u == 1 && c.Changed(SCENARIO_CONTRIB_DOLLAR[i][act], TCompare::Value, *dollars))))
        c.Store(SCENARIO_CONTRIB_DOLLAR[i][act], *dollars);
      const std::optional<double> percent = v.Get(SCENARIO_CONTRIB_PERCENT[i][act]);
      if (percent &&
          (methodChanged || (u == 0 && c.Changed(SCENARIO_CONTRIB_PERCENT[i][act], TCompare::Value, *percent))))
        c.Store(SCENARIO_CONTRIB_PERCENT[i][act], *percent);
      c.Put(SCENARIO_ACCUM_ROR[i][act], TCompare::Value, v.Get(SCENARIO_ACCUM_ROR[i][act]));
      const int m = v.Int(SCENARIO_PAYOUT_METHOD[i][act]);
      c.Put(SCENARIO_PAYOUT_METHOD[i][act], TCompare::Exact, m);
      c.Put(SCENARIO_PAYOUT_ROR[i][act], TCompare::Value, v.Get(SCENARIO_PAYOUT_ROR[i][act]));
      if (c.All() || IsPercentPayout(m))
        c.Put(SCENARIO_PAYOUT_PERCENT[i][act], TCompare::Value, v.Get(SCENARIO_PAYOUT_PERCENT[i][act]));
      if (c.All() || IsDollarPayout(m))
        c.Put(SCENARIO_PAYOUT_DOLLAR[i][act], TCompare::Value, v.Get(SCENARIO_PAYOUT_DOLLAR[i][act]));
      if (c.All() || m == rpmAnnuitize) {
        c.Put(SCENARIO_ANNUITY_REDUCE_METHOD[i][act], TCompare::Exact, v.Get(SCENARIO_ANNUITY_REDUCE_METHOD[i][act]));
        c.Put(SCENARIO_ANNUITY_REDUCE_VALUE[i][act], TCompare::Exact, v.Get(SCENARIO_ANNUITY_REDUCE_VALUE[i][act]));
      }
      if (p.FedDBAct && (c.All() || m == rpmTSPAnnuity))
        c.Put(SCENARIO_TSP_ANNUITY[i][act], TCompare::Value, v.Get(SCENARIO_TSP_ANNUITY[i][act]));
    }
  }
}

TScenarioEditorValues ScenarioEditorValuesFromItems(const TScenarioEditorFacts& f, const TScenarioDataItems& aItems,
                                                    const TScenarioEditorValues& aDefaultValues) {
  TScenarioEditorValues values = aDefaultValues;
  for (const TScenarioDataItem* item : aItems) {
    if (item->ItemType() != sitStandard || !item->Value().IsNumeric()) continue;
    values.Set(item->DataType(), item->Value().ToDouble());
  }
  for (TClientSpouse cs : f.PersonsShown()) {
    const TScenarioPersonFacts& p = f.Person(cs);
    const int i = Idx(cs);
    if (const TScenarioDataItem* start = aItems.ByType(SCENARIO_SS_START_AGE[i], false);
        start && start->Value().IsNumeric()) {
      const double code = start->Value().ToDouble();
      values.Set(SCENARIO_SS_START_AGE[i], aDefaultValues.Get(SCENARIO_SS_START_AGE[i]));
      if (code == 0 || code == 1) {
        values.SetSSStartMethod(cs, code == 0 ? sssmNone : sssmRetireAge);
        values.Set(SCENARIO_SS_START_AGE[i], p.RetireAgeYears);
      } else if (code == 2) {
        values.SetSSStartMethod(cs, sssmNoPenalty);
      } else if (code != 3) {
        values.SetSSStartMethod(cs, sssmManualAge);
        values.Set(SCENARIO_SS_START_AGE[i], code);
      }
    }
    if (p.ShowDBAct) {
      // 0: the client has chosen no option, which stays so.
      const std::optional<double> option = values.Get(SCENARIO_DB_OPTION[i]);
      const bool offered = (option && *option == 0) || std::any_of(p.DBOptions.begin(), p.DBOptions.end(), [&](const auto& o) {
                             return option && o.first == static_cast<int>(*option);
                           });
      if (!offered) {
        if (p.DBOptions.empty()) values.Set(SCENARIO_DB_OPTION[i], std::nullopt);
        else values.Set(SCENARIO_DB_OPTION[i], p.DBOptions.front().first);
      }
    }
    // An age of its own (the current data holds the table's age too).
    const std::optional<int> method = aDefaultValues.LifeExpectMethod(cs);
    const TScenarioDataItem* age = aItems.ByType(SCENARIO_LIFE_EXPECT_AGE[i], false);
    if (method && *method == lemIRSTables && age && age->Value().IsNumeric() &&
        ValuesDiffer(age->Value().ToDouble(), aDefaultValues.Value(SCENARIO_LIFE_EXPECT_AGE[i])))
      values.SetLifeExpectMethod(cs, lemAge);
  }
  return values;
}

}  // namespace kivu
