#include "gap_core/scenarios/scenario_editor_rules.h"

#include <algorithm>

#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu {
namespace {

constexpr TSceanrioRetireActType kActs[] = {sratPreTax, sratRoth};

int P(TClientSpouse aCS) { return aCS == csSpouse ? 1 : 0; }

template <class T>
std::optional<T> Find(const std::map<std::string, TScenarioRowState>& aRows, const std::string& aName,
                      std::optional<T> TScenarioRowState::*aPart) {
  const auto found = aRows.find(aName);
  return found == aRows.end() ? std::nullopt : found->second.*aPart;
}

// The payout method the account's editor holds; the gap default for an
// account the configuration does not show.
TRetirePayoutMethod MethodInForce(const TScenarioEditorFacts& aFacts, const TScenarioEditorValues& aValues,
                                  TClientSpouse aCS, TSceanrioRetireActType aAct) {
  if (!aFacts.Person(aCS).Acts[aAct].Shown) return aFacts.GapPayoutMethod;
  return static_cast<TRetirePayoutMethod>(aValues.Int(SCENARIO_PAYOUT_METHOD[P(aCS)][aAct], 0));
}

// Applies the rate rule of a method to a rate editor, holding its value to the range.
void ApplyRateRule(TScenarioEditorView& aView, const TScenarioEditorValues& aValues, TRetireScenarioDataType aType,
                   const TScenarioRateRule& aRule) {
  aView.Rates[aType] = aRule;
  if (const std::optional<double> value = aValues.Get(aType)) {
    const double held = std::clamp(*value, 0.0, aRule.Max);
    if (held != *value) aView.Changed.Set(aType, held);
  }
}

}  // namespace

std::optional<bool> TScenarioEditorView::Visible(const std::string& aName) const {
  return Find(Rows, aName, &TScenarioRowState::Visible);
}
std::optional<bool> TScenarioEditorView::Enabled(const std::string& aName) const {
  return Find(Rows, aName, &TScenarioRowState::Enabled);
}
std::optional<std::string> TScenarioEditorView::CaptionOf(const std::string& aName) const {
  return Find(Rows, aName, &TScenarioRowState::Caption);
}

const char* ScenarioPersonName(TClientSpouse aCS) { return aCS == csSpouse ? "Spouse" : "Client"; }
const char* ScenarioActName(TSceanrioRetireActType aAct) { return aAct == sratRoth ? "DCRoth" : "DCPreTax"; }

std::string ScenarioRow(TClientSpouse aCS, const char* aRow) {
  return std::string("lg") + ScenarioPersonName(aCS) + aRow;
}

std::string ScenarioActRow(TClientSpouse aCS, TSceanrioRetireActType aAct, const char* aRow) {
  return std::string("lg") + ScenarioPersonName(aCS) + ScenarioActName(aAct) + aRow;
}

const std::vector<TRetirePayoutMethod>& PayoutMethodPreferenceOrder() {
  static const std::vector<TRetirePayoutMethod> order = {
      rpmAsNeeded,   rpmInterest,   rpmAmortizeWithInflation, rpmAmortizeNoInflation, rpmPercentOfAct, rpmOnlyRMD,
      rpmAnnuitize,  rpmDollarFlat, rpmDollarCOLA,            rpmMarketResponsive,    rpmTSPAnnuity};
  return order;
}

bool IsPayoutPercentMethod(TRetirePayoutMethod aMethod) {
  return aMethod == rpmPercentOfAct || aMethod == rpmMarketResponsive;
}
bool IsPayoutDollarMethod(TRetirePayoutMethod aMethod) { return aMethod == rpmDollarFlat || aMethod == rpmDollarCOLA; }

std::string PayoutRateCaption(TRetirePayoutMethod aMethod) {
  return aMethod == rpmAnnuitize ? "Annuity Rate" : "Rate of Return";
}

TScenarioRateRule PayoutRateRule(TRetirePayoutMethod aMethod) {
  if (aMethod == rpmAnnuitize) return {50, "$,0.00", eriAnnuityRate};
  if (aMethod >= rpmInterest && aMethod <= rpmOnlyRMD) return {12, ",0.0000%", eriROR};
  return {12, "0.0000%", eriROR};
}

std::string PayoutPercentCaption(TRetirePayoutMethod aMethod) {
  return aMethod == rpmMarketResponsive ? "Initial Payout Percent" : "Payout Percent";
}

std::string AnnuityReduceValueCaption(int aMethod) {
  if (aMethod == asrmFirstDemise) return "Reduction on First Death";
  if (aMethod == asrmOwnerDemise) return "Reduction on Owner's Death";
  return {};
}

std::optional<int> RepairPayoutMethod(const std::vector<TScenarioChoice>& aOffered, std::optional<int> aValue) {
  const auto offers = [&](int aMethod) {
    return std::any_of(aOffered.begin(), aOffered.end(), [&](const TScenarioChoice& c) { return c.Value == aMethod; });
  };
  if (aValue && offers(*aValue)) return std::nullopt;
  for (TRetirePayoutMethod method : PayoutMethodPreferenceOrder())
    if (offers(method)) return static_cast<int>(method);
  return std::nullopt;
}

TScenarioEditorView ScenarioInitDefaultsView(const TScenarioEditorFacts& aFacts) {
  TScenarioEditorView view;
  view.Show("lgCashBalance", aFacts.UseDefaultPayoutMethod);
  view.Show("lgIncomePercent", aFacts.ShowIncomePercent);
  view.Show("lgIncomeAdjGroup", aFacts.ShowIncomeAdj);
  if (aFacts.ShowIncomePercent) {
    view.Caption("lgPercentIncomeFirst", aFacts.HasSpouse ? "First Retiree" : "Percent of Income at Retirement");
    view.Show("lgPercentIncomeBoth", aFacts.HasSpouse);
    view.Show("lgPercentIncomeSurvivor", aFacts.HasSpouse);
  }
  view.Show("lgClientSSScenario", aFacts.ShowSSScenarios);
  view.Show("lgSpouse", aFacts.HasSpouse);
  for (TClientSpouse cs : aFacts.PersonsShown()) {
    const TScenarioPersonFacts& person = aFacts.Person(cs);
    view.Show(ScenarioRow(cs, "SSBenefit"), false);
    view.Show(ScenarioRow(cs, "SSStart"), person.ShowSSStartMethod);
    const bool adjust = person.LifeExpectMethod == lemIRSTablesPlusYears;
    const bool percentile = person.LifeExpectMethod == lemPercentile;
    view.Show(ScenarioRow(cs, "LifeAdj"), adjust);
    view.Show(ScenarioRow(cs, "LifeExpectPercentile"), percentile);
    view.Show(ScenarioRow(cs, "LifeExpectAge"), !adjust && !percentile);
    view.Show(ScenarioRow(cs, "DBOption"), person.ShowDBAct);
    for (TSceanrioRetireActType act : kActs) {
      const std::string group = ScenarioActRow(cs, act, "");
      view.Show(group, person.Acts[act].Shown);
      if (!person.Acts[act].Shown) continue;
      if (person.FedDBAct)
        view.Caption(group, act == sratRoth ? "TSP Roth Account" : "TSP Pre-Tax Account");
      else if (act == sratRoth)
        view.Caption(group, "Roth Account");
      else
        view.Caption(group, person.Acts[sratRoth].Shown ? "Pre-Tax Account" : "Retirement Plan");
    }
  }
  return view;
}

TScenarioEditorView ScenarioUpdateControlsView(const TScenarioEditorFacts& aFacts,
                                               const TScenarioEditorValues& aValues, bool aScenarioActive) {
  TScenarioEditorView view;
  // Taxation.
  const bool taxation = aFacts.TaxMethod != rtmNone;
  view.Show("lgTaxation", taxation);
  view.Show("lgFlatTax", false);
  if (taxation) {
    const bool taxWise = aFacts.TaxMethod == rtmTaxWise;
    for (const char* row : {"lgTaxFactorHeader", "lgTaxFactorYear", "lgTaxFactorRate", "lgFedTaxDeduct"})
      view.Show(row, taxWise);
    view.Show("lgStateTaxDeduct", taxWise && aFacts.HasStateTaxMethod);
    if (taxWise) {
      view.Caption("lgTaxFactorRate", "[" + TrimmedPercent(aFacts.TaxFactorRatePercent * 100, 4) + "]");
      view.Caption("lgTaxFactorYear", Format("[Year #%d]", {aFacts.TaxFactorYear}));
    }
    view.Show("lgTaxDistThreshold", aFacts.DistControl == twdcActType);
  }
  // Cash-balance defaults.
  if (aFacts.UseDefaultPayoutMethod) {
    const auto method = static_cast<TRetirePayoutMethod>(aValues.Int(rsdtDefaultCashActDistMethod, 0));
    if (aFacts.UseDefaultPayoutROR) {
      view.Caption("lgCashBalancePayoutROR", PayoutRateCaption(method));
      const TScenarioEditorItemKind item = method == rpmAnnuitize ? eriAnnuityRate : eriROR;
      const TScenarioEditorItemDef& def = ScenarioEditorItemDef(item);
      ApplyRateRule(view, aValues, rsdtDefaultCashActDistROR, {def.Max.value_or(12), def.Format, item});
    }
    // An annuity's survivor reduction needs a survivor.
    const bool reduce = aFacts.HasSpouse && method == rpmAnnuitize;
    view.Show("lgCashBalanceAnnuityReduceMethod", reduce);
    const int reduceMethod = aValues.Int(radtDefaultCashActAnnuityReduceMethod, 0);
    view.Show("lgCashBalanceAnnuityReduceValue", reduce && reduceMethod != 0);
    if (reduce && reduceMethod != 0)
      view.Caption("lgCashBalanceAnnuityReduceValue", AnnuityReduceValueCaption(reduceMethod));
  }
  view.Show("lgSpouse", aFacts.HasSpouse);

  for (TClientSpouse cs : aFacts.PersonsShown()) {
    const TScenarioPersonFacts& person = aFacts.Person(cs);
    const int p = P(cs);
    const std::optional<int> ssMethod = aValues.SSStartMethod(cs);
    view.Show(std::string("li") + ScenarioPersonName(cs) + "SSStartAge",
              person.ShowSSStartMethod && aScenarioActive &&
                  ssMethod.value_or(person.SSStartMethod) == sssmManualAge);
    for (TSceanrioRetireActType act : kActs) {
      const TScenarioActFacts& facts = person.Acts[act];
      const std::string group = ScenarioActRow(cs, act, "");
      if (!facts.Shown) {
        view.Show(group, false);
        continue;
      }
      // Contributions: one row by the contribution method.
      const int contribMethod = aValues.Int(SCENARIO_CONTRIB_METHOD[p][act], facts.ContribMethod);
      const bool dollars = facts.TakesContribs && contribMethod == 1;
      const bool percent = facts.TakesContribs && contribMethod == 0;
      const bool maximum = facts.TakesContribs && contribMethod == 2;
      view.Show(ScenarioActRow(cs, act, "ContribDollar"), dollars);
      view.Show(ScenarioActRow(cs, act, "ContribPercent"), percent);
      view.Show(ScenarioActRow(cs, act, "ContribMax"), maximum);
      view.Show(ScenarioActRow(cs, act, "AccumROR"), facts.ShowAccumROR);
      // Distributions.
      const TRetirePayoutMethod method = MethodInForce(aFacts, aValues, cs, act);
      const bool methodRow = facts.ShowPayoutMethod;
      const bool rateRow = facts.ShowPayoutROR;
      const bool dist = methodRow || rateRow;
      view.Show(ScenarioActRow(cs, act, "PayoutMethod"), methodRow);
      view.Show(ScenarioActRow(cs, act, "PayoutROR"), rateRow);
      view.Show(ScenarioActRow(cs, act, "DistOptions"), dist);
      if (dist) {
        view.Show(ScenarioActRow(cs, act, "PayoutPercent"), IsPayoutPercentMethod(method));
        view.Caption(ScenarioActRow(cs, act, "PayoutPercent"), PayoutPercentCaption(method));
        view.Show(ScenarioActRow(cs, act, "PayoutDollar"), IsPayoutDollarMethod(method));
        view.Show(ScenarioActRow(cs, act, "TSPAnnuity"), facts.CanTSPAnnuity && method == rpmTSPAnnuity);
        const bool reduce = rateRow && aFacts.HasSpouse && method == rpmAnnuitize;
        view.Show(ScenarioActRow(cs, act, "AnnuityReduceMethod"), reduce);
        const int reduceMethod = reduce ? aValues.Int(SCENARIO_ANNUITY_REDUCE_METHOD[p][act], 0) : 0;
        view.Show(ScenarioActRow(cs, act, "AnnuityReduceValue"), reduce && reduceMethod != 0);
        if (reduce && reduceMethod != 0)
          view.Caption(ScenarioActRow(cs, act, "AnnuityReduceValue"), AnnuityReduceValueCaption(reduceMethod));
      }
      if (rateRow) {
        view.Caption(ScenarioActRow(cs, act, "PayoutROR"), PayoutRateCaption(method));
        ApplyRateRule(view, aValues, SCENARIO_PAYOUT_ROR[p][act], PayoutRateRule(method));
      }
      view.Show(group, dollars || percent || maximum || facts.ShowAccumROR || dist);
    }
  }
  return view;
}

TScenarioEditorView ScenarioActiveAnalysisView(const TScenarioEditorFacts& aFacts,
                                               const TRetireSavingsSolutionSet& aCVS) {
  TScenarioEditorView view;
  const auto enabled = [&](TRetireSavingsSolution aValue) {
    return !aFacts.DisableNonRelevant || aCVS.Contains(aValue);
  };
  for (TClientSpouse cs : aFacts.PersonsShown()) {
    view.Enable(ScenarioRow(cs, "RetireAge"), true);
    view.Enable(ScenarioRow(cs, "RetireMonth"), enabled(cvRetireAge));
    view.Enable(ScenarioRow(cs, "LifeAdj"), enabled(cvLifeExpect));
    for (const char* row : {"PayoutMethod", "PayoutROR", "PayoutPercent"})
      view.Enable(ScenarioActRow(cs, sratPreTax, row), enabled(cvDCPayoutROR));
    view.Enable(ScenarioRow(cs, "DBOption"), enabled(cvDBOption));
  }
  return view;
}

}  // namespace kivu
