#pragma once
// Which rows of the scenario editor show, which are enabled, how some are
// captioned and bounded by the payout method in force, and which payout
// method an editor falls back to. Pure functions of the facts and the
// editor values; the window maps the answer onto its layout by name.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gap_core/scenarios/scenario_editor_facts.h"
#include "gap_core/scenarios/scenario_editor_items.h"
#include "gap_core/scenarios/scenario_editor_values.h"

namespace kivu {

// What a rule decides for one layout element; unset parts are left alone.
struct TScenarioRowState {
  std::optional<bool> Visible;
  std::optional<bool> Enabled;
  std::optional<std::string> Caption;
};
// The range and format of the payout-rate editors by payout method.
struct TScenarioRateRule {
  double Max = 12;
  std::string Format;
  // The repository item the editor takes.
  TScenarioEditorItemKind Item = eriROR;
};

struct TScenarioEditorView {
  std::map<std::string, TScenarioRowState> Rows;
  // Rate editors (by data type) with their rule.
  std::map<TRetireScenarioDataType, TScenarioRateRule> Rates;
  // Editor values a rule changed (a rate held to its new range).
  TScenarioEditorValues Changed;

  void Show(const std::string& aName, bool aVisible) { Rows[aName].Visible = aVisible; }
  void Enable(const std::string& aName, bool aEnabled) { Rows[aName].Enabled = aEnabled; }
  void Caption(const std::string& aName, std::string aCaption) { Rows[aName].Caption = std::move(aCaption); }
  // Unset when no rule touched the element.
  std::optional<bool> Visible(const std::string& aName) const;
  std::optional<bool> Enabled(const std::string& aName) const;
  std::optional<std::string> CaptionOf(const std::string& aName) const;
};

// "Client" or "Spouse".
const char* ScenarioPersonName(TClientSpouse aCS);
// "DCPreTax" or "DCRoth".
const char* ScenarioActName(TSceanrioRetireActType aAct);
// A person's row group: "lgClientRetireAge".
std::string ScenarioRow(TClientSpouse aCS, const char* aRow);
// An account's row group: "lgClientDCPreTaxPayoutROR"; aRow empty names the account group.
std::string ScenarioActRow(TClientSpouse aCS, TSceanrioRetireActType aAct, const char* aRow);

// The payout methods in the order a replacement is sought.
const std::vector<TRetirePayoutMethod>& PayoutMethodPreferenceOrder();
bool IsPayoutPercentMethod(TRetirePayoutMethod aMethod);
bool IsPayoutDollarMethod(TRetirePayoutMethod aMethod);
// "Annuity Rate" for annuitizing, "Rate of Return" otherwise.
std::string PayoutRateCaption(TRetirePayoutMethod aMethod);
TScenarioRateRule PayoutRateRule(TRetirePayoutMethod aMethod);
// "Initial Payout Percent" for market responsive, "Payout Percent" otherwise.
std::string PayoutPercentCaption(TRetirePayoutMethod aMethod);
// "Reduction on First Death", "Reduction on Owner's Death"; empty for none.
std::string AnnuityReduceValueCaption(int aMethod);

// The method an editor holding aValue moves to when its items do not offer
// it: the first offered method of the preference order; nothing when the
// value is offered or no method is.
std::optional<int> RepairPayoutMethod(const std::vector<TScenarioChoice>& aOffered, std::optional<int> aValue);

// The visibility and captions set when the page is activated.
TScenarioEditorView ScenarioInitDefaultsView(const TScenarioEditorFacts& aFacts);
// The visibility, captions and ranges after a change. aScenarioActive: a
// scenario other than "Current Scenario" is shown.
TScenarioEditorView ScenarioUpdateControlsView(const TScenarioEditorFacts& aFacts,
                                               const TScenarioEditorValues& aValues, bool aScenarioActive);
// Which rows the active result page's configurable values leave enabled.
TScenarioEditorView ScenarioActiveAnalysisView(const TScenarioEditorFacts& aFacts,
                                               const TRetireSavingsSolutionSet& aCVS);

}  // namespace kivu
